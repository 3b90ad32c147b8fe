// Asking the X display named by DISPLAY whether it answers, on a connection of the game's own
// that stays open until Qt has made its own. An X server whose last client leaves resets itself
// and drops connections meanwhile (xvfb-run, or startx with the game alone, as on a kiosk):
// a question asked and hung up before Qt connects would leave Qt nothing to connect to.
#pragma once

#include <chrono>
#include <string>

namespace trabadillo {

struct XDisplayAnswer {
    enum class Kind {
        Answers,       // its connection held
        Silent,        // refused the connection, hung up, or said nothing in time
        Refused,       // it answered that the game may not draw there
        NoSuchScreen,  // DISPLAY names a screen it does not have
        NoThread,      // no thread could be made to ask it in
    };
    Kind kind = Kind::Silent;
    std::string reason;  // the server's own words, when it refused, cleaned for a terminal
};

// Once the display has answered within `deadline`, its connection held, and its screen there.
XDisplayAnswer holdXDisplayConnection(std::chrono::milliseconds deadline);

// Hangs up the connection held, once Qt holds its own.
void releaseXDisplayConnection();

}  // namespace trabadillo
