#pragma once
// Proportional scaling of the eight resizable windows on screens below 1280 x 800.
#include "platform/Twips.h"

#include <QList>
#include <QPointer>

namespace platform
{
class Form;
}

namespace RESIZE
{

constexpr int kDesignWidthPx = 1280;
constexpr int kDesignHeightPx = 800;

// Shared by the eight windows.
inline int ScreenTwipsPerPixelX = 15;
inline int ScreenTwipsPerPixelY = 15;
inline int ScreenWidthPx = 1280;
inline int ScreenHeightPx = 800;
inline bool ResizeMoveForm = false;
inline bool ResizeEnabled = false;

// A control the scaling moves: its design geometry (twips) and font size are kept,
// and every rescale is computed from them, so repeated resizes do not drift.
struct ScaledControl {
    QPointer<QWidget> widget;
    platform::TwipRect design;
    double designFontPt = 0;
    bool keepsHeight = false; // combo boxes: height follows the font
    int keptHeightPx = 0;     // and the height they keep
    // A size the window keeps for the control whatever the factors; 0: none.
    double keptWidthTwips = 0, keptHeightTwips = 0;
};

// Per window: its controls and the scaling so far. Lives with the window.
struct ScaleSet {
    QList<ScaledControl> controls;
    double factorX = 1.0, factorY = 1.0, fontFactor = 1.0;
    // The fixed sizes of the window's own layout (a header strip's height, a step frame's
    // height, a strip of fixed-size buttons, a fixed font size) stay as designed while the
    // window holds them. A window scaled for a small screen that cannot hold them takes them at
    // its controls' scale, as the whole design would look on a screen of the window's size; on a
    // screen of the design size or larger the factors are 1 either way. Each layout says, before
    // it places anything, whether the designed sizes fit; the combo boxes' heights follow at once.
    double fixedFactorX = 1.0, fixedFactorY = 1.0, fixedFontFactor = 1.0;
    void keepFixedSizes(bool designedSizesFit);
    // The designed sizes fit while each part a layout sizes from what they leave (an information
    // frame, a list, a note box) keeps this share of its designed height at the window's scale:
    // below it, what the part was designed to show no longer shows.
    static constexpr double kLeastRoomShare = 0.6;
    bool roomEnough(const QWidget *part, double heightTwips) const;
    bool fixedSizesScaled() const { return fixedFactorX != 1.0 || fixedFactorY != 1.0; }
    double fixedWidth(double twips) const { return twips * fixedFactorX; }
    double fixedHeight(double twips) const { return twips * fixedFactorY; }
    double fixedFontSize(double points) const { return points * fixedFontFactor; }
    // Places the control at its design geometry and keeps it for every rescale.
    void add(QWidget *widget, const platform::TwipRect &design);
    void add(QWidget *widget); // design geometry = its geometry now
    // The control, already added, keeps this size through every rescale; its place still scales.
    void keepSize(QWidget *widget, double widthTwips, double heightTwips);
    // The control's design geometry as the scaling so far gives it; empty for a control not here.
    platform::TwipRect scaled(const QWidget *widget) const;
};

// Per window class: the remembered outer size; outlives the window.
struct RememberedSize {
    double widthTwips = 0;
    double heightTwips = 0;
};

// The wizard windows' operation.
void ResizeFormControls(double factorX, double factorY, platform::Form *form, ScaleSet &set);
// The reference windows' operation.
void ResizeToolFormControls(double factorX, double factorY, platform::Form *form, ScaleSet &set);

using Operation = void (*)(double, double, platform::Form *, ScaleSet &);

// In the load handler, before the window shows: scales it on a small screen.
// Returns whether it scaled.
bool LoadRule(platform::Form *form, ScaleSet &set, RememberedSize &size, Operation op);
// At the start of the resize handler. Returns whether the window's own layout runs.
bool ResizeRule(platform::Form *form, ScaleSet &set, RememberedSize &size, Operation op);

} // namespace RESIZE
