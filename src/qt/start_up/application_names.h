// The names the desktop knows the game by: its title, and its launcher's, by which a Wayland
// desktop matches the window to the launcher and its icon (X11 by the window's class, which
// the launcher names too).
#pragma once

namespace trabadillo {

// The launcher's file name, without ".desktop"; the package installs it under that name.
inline constexpr char kLauncherName[] = "org.example.trabadillo";

void nameTheApplication();

}  // namespace trabadillo
