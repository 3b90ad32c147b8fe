// Qt's scale for every window, taken from QT_SCALE_FACTOR in the environment.
#pragma once

namespace trabadillo {

// Whether `value` is a scale Qt can draw with: a positive finite number.
bool isUsableScaleFactor(const char *value);

// A QT_SCALE_FACTOR that is no such number (-1 crashes Qt as the splash is drawn, nan leaves
// an invisible splash that waits for ever) counts as absent, with one line on standard error
// saying so. Called before the application is made, when Qt reads it.
void dropUnusableScaleFactor();

}  // namespace trabadillo
