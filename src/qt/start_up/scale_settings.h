// The scales from the environment that Qt draws every window with: QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI.
#pragma once

namespace trabadillo {

// Whether `value` is a scale the game's windows fit a screen with: a number from 0.25 to 8.
// The largest window is about 300 by 340 pixels: at 8 times it is 2,400 by 2,700, on a large
// screen; at a quarter it is 75 by 85, small but still there to see and close. Beyond (a
// thousand times, a thousandth) a window is too large to draw or too small to find.
bool isUsableScaleFactor(const char *value);

// Whether `value` is a list of such scales, one a screen, as Qt reads it: "1.5;2" or
// "HDMI-1=1.5;DP-1=2".
bool isUsableScreenScaleFactors(const char *value);

// Whether `value` is a font resolution from 24 to 480 dots an inch: a quarter to five times
// the usual 96. Far beyond, the text fills gigabytes of glyphs and no window can hold it.
bool isUsableFontDpi(const char *value);

// Each setting that is no such value counts as absent, with one line on standard error
// saying so. Called before the application is made, when Qt reads them.
void dropUnusableScaleSettings();

}  // namespace trabadillo
