#pragma once
// Geometry is written in twips (1440 per inch), as the layouts give it;
// the screen works in pixels at 96 dots per inch, 15 twips to a pixel.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace kw {

constexpr int twips(double value) { return int(value >= 0 ? value / 15.0 + 0.5 : value / 15.0 - 0.5); }
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace kw
