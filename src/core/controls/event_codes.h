// The desktop's codes of the keys the game looks at, of the mouse buttons, and of the
// modifier keys held (added together), as the window's handlers receive them.
#pragma once

namespace trabadillo {

inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyP = 80;     // "posición": the whole position, spoken
inline constexpr int kKeyApps = 93;  // the context-menu key
inline constexpr int kKeyF10 = 121;
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

}  // namespace trabadillo
