// Which of the desktop's display systems the game draws on, chosen before Qt starts: X11
// wherever there is an X display that answers (on a Wayland desktop, its Xwayland), since there
// the window manager places the windows in the middle and frames them as the game asks, which a
// Wayland client cannot ask for; Wayland where it is all there is; the player's own
// QT_QPA_PLATFORM always. Whatever cannot serve ends the game with one line, never with Qt's
// abort or a wait without end.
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
    bool waylandReachable = false;  // a compositor of this user's answers there, and serves
    // Why the X display cannot serve, where it says more than its silence: its own words when
    // it refuses the game, or that it has no such screen.
    std::string xRefusal;
    bool xScreenMissing = false;
    bool waylandLacks = false;  // its compositor answers, but offers no surfaces or windows
    bool starved = false;  // the system allows the game no thread, or too little memory for Qt's
};

DisplayChoice chooseDisplay(const DisplayFacts &facts);

// The facts of this process's environment and machine. An X display that answers is held on
// a connection of the game's own until letGoOfDisplayChoice().
DisplayFacts displayFacts();

// Names the platform chosen for this run; false, after one line on standard error, when
// there is nothing to draw on. Called before the application is made.
bool setUpDisplay();
// Once the application is made and Qt holds its own connection: the game's own is hung up, and
// the name goes again, so that the programs the game starts (the browser with the help page)
// choose for themselves.
void letGoOfDisplayChoice();

}  // namespace trabadillo
