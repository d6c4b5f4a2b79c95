#pragma once
// Window geometry is designed in twips (1/1440 inch); one logical pixel is
// 15 twips at the program's designed size, and the zoom (zoom.h) makes a
// twip that many times larger.

#include <QRect>
#include <cmath>

namespace ui {

inline constexpr double TwipsPerPixel = 15.0;

namespace zoom {
// The size shown now as a factor of the design: 1 at 100%.
double factor();
} // namespace zoom

// A length in twips as pixels at the size shown now.
inline int px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel * zoom::factor())); }

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace ui
