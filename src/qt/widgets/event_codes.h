// Qt's keys, mouse buttons and modifiers as the game's handlers know them.
#pragma once

#include <Qt>

#include "core/controls/event_codes.h"

namespace trabadillo {

inline int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return kLeftButton;
    case Qt::RightButton: return kRightButton;
    case Qt::MiddleButton: return kMiddleButton;
    default: return 0;
    }
}

inline int shiftCode(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? kShiftMask : 0) | (modifiers & Qt::ControlModifier ? kCtrlMask : 0)
        | (modifiers & Qt::AltModifier ? kAltMask : 0);
}

// 0 for a key the game never looks at.
inline int keyCode(int key)
{
    switch (key) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_P: return kKeyP;
    case Qt::Key_Menu: return kKeyApps;
    case Qt::Key_F10: return kKeyF10;
    default: return 0;
    }
}

}  // namespace trabadillo
