// Asking the Wayland display named by WAYLAND_DISPLAY whether it answers, before Qt is told to
// draw there: Qt takes the name as it stands, and aborts on anything but a live compositor, or
// waits for a silent one without end.
#pragma once

#include <chrono>

namespace trabadillo {

// True when WAYLAND_DISPLAY names a socket of this user's (in XDG_RUNTIME_DIR unless the name
// is a whole path, as Wayland's own library reads it) whose compositor answers within
// `deadline`.
bool waylandDisplayAnswers(std::chrono::milliseconds deadline);

}  // namespace trabadillo
