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
};

// Per window: its controls and the scaling so far. Lives with the window.
struct ScaleSet {
    QList<ScaledControl> controls;
    double factorX = 1.0, factorY = 1.0, fontFactor = 1.0;
    // Places the control at its design geometry and keeps it for every rescale.
    void add(QWidget *widget, const platform::TwipRect &design);
    void add(QWidget *widget); // design geometry = its geometry now
    // The control's design geometry as the scaling so far gives it; empty for a control not here.
    platform::TwipRect scaled(const QWidget *widget) const;
};

// Per window class: the remembered outer size; outlives the window.
struct RememberedSize {
    double widthTwips = 0;
    double heightTwips = 0;
};

// The wizard windows' operation; the tray wizard's variant buttons are set to 1000 x 1000.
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
