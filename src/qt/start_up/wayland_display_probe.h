// Asking the Wayland display named by WAYLAND_DISPLAY whether it answers, and offers what the
// game draws with, before Qt is told to draw there: Qt takes the name as it stands, and aborts
// on anything but a live compositor, crashes on one that offers no surfaces, or waits for a
// silent one without end.
#pragma once

#include <chrono>

namespace trabadillo {

enum class WaylandAnswer {
    Serves,     // a compositor of this user's, with surfaces and windows (wl_compositor, xdg_wm_base)
    Nowhere,    // no socket of this user's there, or nothing that answers as a compositor in time
    Lacks,      // a compositor that answers, but offers no surfaces or no windows to put them in
};

// Asks the socket WAYLAND_DISPLAY names (in XDG_RUNTIME_DIR unless the name is a whole path, as
// Wayland's own library reads it) within `deadline`.
WaylandAnswer askWaylandDisplay(std::chrono::milliseconds deadline);

}  // namespace trabadillo
