/*
 * Converts layout measurements between twips and pixels at a fixed 15 to one and places widgets by
 * rectangles given in twips. Pixels to twips is exact; twips to pixels rounds, so a twip rectangle
 * read back after setGeometryTwips may differ by up to half a pixel.
 */
#pragma once
// Layout arithmetic is kept in twips, as the windows were designed; 15 twips to a pixel.
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform
{

constexpr int kTwipsPerPixel = 15;

inline int twipsToPx(double twips)
{
    // nearbyint rounds halves to even in the default rounding mode: 22.5 twips is 1.5 px and
    // becomes 2, and 37.5 twips is 2.5 px and also becomes 2.
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}
inline double pxToTwips(int px)
{
    return static_cast<double>(px) * kTwipsPerPixel;
}

struct TwipRect {
    double left = 0, top = 0, width = 0, height = 0;
    QRect toPx() const
    {
        // Only width and height are clamped at zero; negative positions stay as computed.
        return QRect(twipsToPx(left), twipsToPx(top), std::max(0, twipsToPx(width)), std::max(0, twipsToPx(height)));
    }
    static TwipRect fromPx(const QRect &r)
    {
        return {pxToTwips(r.x()), pxToTwips(r.y()), pxToTwips(r.width()), pxToTwips(r.height())};
    }
    bool operator==(const TwipRect &) const = default;
};

inline void setGeometryTwips(QWidget *w, const TwipRect &r)
{
    w->setGeometry(r.toPx());
}
inline TwipRect geometryTwips(const QWidget *w)
{
    return TwipRect::fromPx(w->geometry());
}

} // namespace platform
