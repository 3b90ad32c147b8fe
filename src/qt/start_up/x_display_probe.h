// Asking the X display named by DISPLAY whether it answers, on a connection of the game's own
// that stays open until Qt has made its own. An X server whose last client leaves resets itself
// and drops connections meanwhile (xvfb-run, or startx with the game alone, as on a kiosk):
// a question asked and hung up before Qt connects would leave Qt nothing to connect to.
#pragma once

#include <chrono>

namespace trabadillo {

// True once the display has answered within `deadline`, its connection then held; false when
// it refuses, or accepts and stays silent that long (a stopped server, a stuck remote one).
bool holdXDisplayConnection(std::chrono::milliseconds deadline);

// Hangs up the connection held, once Qt holds its own.
void releaseXDisplayConnection();

}  // namespace trabadillo
