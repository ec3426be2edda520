/*
 * Scales a window's registered controls by cumulative factors applied to each control's kept
 * design geometry and font size, so every rescale starts from the design and not from the current
 * size. LoadRule reads the screen into the shared globals. On a screen below 1280 x 800 in either
 * direction it scales by the screen-to-design ratios and records the window's outer size.
 * ResizeRule then scales by the ratio of the new outer size to the remembered one and stores the
 * new size. Both operations go through scaleControls.
 */
#include "platform/RESIZE.h"

#include "platform/Forms.h"
#include "platform/Services.h"

#include <QComboBox>
#include <cmath>

namespace RESIZE
{

void ScaleSet::add(QWidget *widget, const platform::TwipRect &design)
{
    ScaledControl c;
    c.widget = widget;
    c.design = design;
    // A combo box takes its design place and width but keeps its current height, which
    // keptHeightPx records below.
    if (qobject_cast<QComboBox *>(widget))
        widget->setGeometry(QRect(design.toPx().topLeft(), QSize(design.toPx().width(), widget->height())));
    else
        platform::setGeometryTwips(widget, design);
    // pointSizeF is -1 for a font sized in pixels, and the > 0 check in scaleControls then leaves
    // that font alone.
    c.designFontPt = widget->font().pointSizeF();
    c.keepsHeight = qobject_cast<QComboBox *>(widget) != nullptr;
    c.keptHeightPx = widget->height();
    controls.append(c);
}

void ScaleSet::add(QWidget *widget)
{
    add(widget, platform::geometryTwips(widget));
}

void ScaleSet::keepSize(QWidget *widget, double widthTwips, double heightTwips)
{
    // Every entry for the widget is updated, since add does not reject duplicates.
    for (ScaledControl &c : controls) {
        if (c.widget == widget) {
            c.keptWidthTwips = widthTwips;
            c.keptHeightTwips = heightTwips;
        }
    }
}

platform::TwipRect ScaleSet::scaled(const QWidget *widget) const
{
    // Only the first entry for the widget counts. Its design geometry is multiplied by the
    // cumulative factors.
    for (const ScaledControl &c : controls)
        if (c.widget == widget)
            return {c.design.left * factorX, c.design.top * factorY, c.design.width * factorX,
                    c.design.height * factorY};
    return {};
}

void ScaleSet::keepFixedSizes(bool designedSizesFit)
{
    fixedFactorX = designedSizesFit ? 1.0 : factorX;
    fixedFactorY = designedSizesFit ? 1.0 : factorY;
    fixedFontFactor = designedSizesFit ? 1.0 : fontFactor;
    // A combo box keeps its height through every rescale, as the style draws it whatever the
    // font: it is one of the fixed sizes.
    for (ScaledControl &c : controls) {
        if (c.keepsHeight && c.widget)
            c.widget->resize(c.widget->width(),
                             platform::twipsToPx(platform::pxToTwips(c.keptHeightPx) * fixedFactorY));
    }
}

bool ScaleSet::roomEnough(const QWidget *part, double heightTwips) const
{
    // Example: a design height of 1000 twips at factorY 0.8 scales to 800, so at least 480 is
    // needed. For a widget not added, the scaled height is 0, so any positive height passes.
    return heightTwips > 0 && heightTwips >= kLeastRoomShare * scaled(part).height;
}

static void scaleControls(double fx, double fy, platform::Form *form, ScaleSet &set)
{
    set.factorX *= fx;
    set.factorY *= fy;
    // The font follows the mean of both factors: fx 0.8 and fy 0.6 give 0.7.
    set.fontFactor *= (fx + fy) / 2.0;
    for (ScaledControl &c : set.controls) {
        QWidget *w = c.widget;
        if (!w)
            continue; // a control that is gone is passed over
        const platform::TwipRect d = c.design;
        // Design times cumulative factor, so repeated resizes do not accumulate rounding.
        platform::TwipRect r{d.left * set.factorX, d.top * set.factorY, d.width * set.factorX, d.height * set.factorY};
        QRect px = r.toPx();
        if (c.keepsHeight)
            px.setHeight(w->height());
        if (c.keptWidthTwips > 0)
            px.setSize(QSize(platform::twipsToPx(c.keptWidthTwips), platform::twipsToPx(c.keptHeightTwips)));
        w->setGeometry(px);
        if (c.designFontPt > 0) {
            QFont f = w->font();
            // Never below 1 point.
            f.setPointSizeF(std::max(1.0, c.designFontPt * set.fontFactor));
            w->setFont(f);
        }
    }
    // Only the load pass moves and resizes the window, by this step's factors rather than the
    // cumulative ones; ResizeRule clears ResizeMoveForm.
    if (ResizeMoveForm && form) {
        const platform::TwipRect g = platform::TwipRect::fromPx(form->formGeometryPx());
        form->setFormGeometryTwips(g.left * fx, g.top * fy, g.width * fx, g.height * fy);
    }
}

void ResizeToolFormControls(double fx, double fy, platform::Form *form, ScaleSet &set)
{
    scaleControls(fx, fy, form, set);
}

void ResizeFormControls(double fx, double fy, platform::Form *form, ScaleSet &set)
{
    scaleControls(fx, fy, form, set);
}

bool LoadRule(platform::Form *form, ScaleSet &set, RememberedSize &size, Operation op)
{
    ResizeMoveForm = true;
    // Cleared so that ResizeRule lets the first resize after loading pass without scaling.
    ResizeEnabled = false;
    const platform::ScreenMetrics m = platform::services().screen->metrics();
    ScreenTwipsPerPixelX = m.twipsPerPixelX;
    ScreenTwipsPerPixelY = m.twipsPerPixelY;
    ScreenWidthPx = m.widthPx;
    ScreenHeightPx = m.heightPx;
    // Example: 1024 x 768 gives fx 0.8 and fy 0.96. A side at or above the design size still
    // scales: 1366 x 768 gives fx about 1.067.
    if (ScreenHeightPx < kDesignHeightPx || ScreenWidthPx < kDesignWidthPx) {
        op(static_cast<double>(ScreenWidthPx) / kDesignWidthPx, static_cast<double>(ScreenHeightPx) / kDesignHeightPx,
           form, set);
        // The size is recorded after scaling, so the next resize is measured against the scaled
        // window.
        const platform::TwipRect g = platform::TwipRect::fromPx(form->formGeometryPx());
        size.heightTwips = g.height;
        size.widthTwips = g.width;
        return true;
    }
    return false;
}

bool ResizeRule(platform::Form *form, ScaleSet &set, RememberedSize &size, Operation op)
{
    // No size has been remembered yet, as when LoadRule did not scale: the layout runs unscaled.
    if (size.widthTwips == 0)
        return true;
    if (!ResizeEnabled) {
        ResizeEnabled = true;
        // The first call after loading only enables scaling and skips the layout.
        return false;
    }
    ResizeMoveForm = false;
    const platform::TwipRect g = platform::TwipRect::fromPx(form->formGeometryPx());
    if (size.widthTwips <= 0 || size.heightTwips <= 0)
        return true;
    // Example: a remembered width of 12000 twips and a width now of 15000 give fx 1.25.
    op(g.width / size.widthTwips, g.height / size.heightTwips, form, set);
    size.heightTwips = g.height;
    size.widthTwips = g.width;
    return true;
}

} // namespace RESIZE
