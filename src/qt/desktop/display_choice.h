// Which of the desktop's display systems the game draws on, chosen before Qt starts: X11
// wherever there is an X display (on a Wayland desktop, its Xwayland), since there the window
// manager places the windows in the middle and frames them as the game asks, which a Wayland
// client cannot ask for; Wayland where it is all there is; the player's own QT_QPA_PLATFORM
// always.
#pragma once

#include <string>

namespace trabadillo {

struct DisplayChoice {
    std::string platform;  // the Qt platform to name, or empty to leave the choice as it stands
    std::string failure;   // the line to print when there is nothing to draw on, or empty
};

struct DisplayFacts {
    std::string chosenPlatform;  // QT_QPA_PLATFORM as the player set it
    bool xDisplayNamed = false;  // DISPLAY
    bool xDisplayReachable = false;
    bool waylandNamed = false;  // WAYLAND_DISPLAY
    bool waylandSupported = false;  // Qt's Wayland platform is installed
};

DisplayChoice chooseDisplay(const DisplayFacts &facts);

// The facts of this process's environment and machine.
DisplayFacts displayFacts();

// Names the platform chosen for this run; false, after one line on standard error, when
// there is nothing to draw on. Called before the application is made.
bool setUpDisplay();
// Once the application is made: the name goes again, so that the programs the game starts
// (the browser with the help page) choose for themselves.
void forgetDisplayChoice();

}  // namespace trabadillo
