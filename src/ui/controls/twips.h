#pragma once
// Window geometry is designed in twips (1/1440 inch); one logical pixel is
// 15 twips and Qt's high-DPI scaling does the rest.

#include <QRect>
#include <cmath>

namespace ui {

inline constexpr double TwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

inline QRect twipsRect(double left, double top, double width, double height)
{
    return {px(left), px(top), px(width), px(height)};
}

} // namespace ui
