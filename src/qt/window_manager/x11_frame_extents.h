// The frame a window manager will draw around a window, asked for before the window is shown.
#pragma once

#include <chrono>
#include <optional>

#include <QMargins>

class QWidget;

namespace trabadillo {

// Asks the X11 window manager for the borders and title bar it will give `window`
// (_NET_REQUEST_FRAME_EXTENTS) and waits up to `patience` for its answer, in Qt's logical
// pixels. Creates the native window, but does not show it. Empty when not on X11, with no
// window manager that offers the request, or when the answer does not come in time.
std::optional<QMargins> frameExtentsBeforeShowing(QWidget &window,
                                                  std::chrono::milliseconds patience);

}  // namespace trabadillo
