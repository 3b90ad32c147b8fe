// The design's units on screen. Twips to logical pixels: 1440 twips an inch at 96 logical
// pixels an inch, and Qt's own scaling takes it from there on high-density screens. Colours:
// the design's &H00BBGGRR& values.
#pragma once

#include <cmath>

#include <QColor>
#include <QRect>

#include "core/controls/controls.h"

namespace trabadillo {

inline constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(int twips) { return int(std::nearbyint(twips / kTwipsPerPixel)); }
inline double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// Both edges are mapped and rounded, so that pieces that touch in twips touch on screen.
inline QRect pixelRect(const Placement &placement)
{
    const int left = twipsToPixels(placement.Left);
    const int top = twipsToPixels(placement.Top);
    const int right = twipsToPixels(placement.Left + placement.Width);
    const int bottom = twipsToPixels(placement.Top + placement.Height);
    return QRect(left, top, right - left, bottom - top);
}

inline QColor fromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace trabadillo
