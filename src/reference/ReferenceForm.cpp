#include "reference/ReferenceForm.h"

#include "platform/MainFrame.h"
#include "platform/Paths.h"

#include <QMdiSubWindow>

namespace reference
{

QString documentPath(const QString &relative)
{
    // A file that is not there is handed over all the same: the opener says nothing of it.
    const QString real = platform::resolvePath(relative);
    return real.isEmpty() ? platform::programPath(relative) : real;
}

ReferenceForm::ReferenceForm(const QString &name, const QString &caption, RESIZE::RememberedSize &size)
    : platform::Form(name), size_(size)
{
    setWindowTitle(caption);
}

void ReferenceForm::formLoad()
{
    // The window starts at its design size: scaled by screen over design size here and by
    // client area over that on its activation, its controls end up fitting the client area.
    setFormGeometryTwips(0, 0, platform::pxToTwips(RESIZE::kDesignWidthPx),
                         platform::pxToTwips(RESIZE::kDesignHeightPx));
    if (RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeToolFormControls)) {
        // The scaling resized the window: that first resize only arms the later ones. (A window
        // not yet shown gets its resize only when it shows, merged with the one that fills the
        // client area, which would then be the one that only arms.)
        RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeToolFormControls);
    }
}

void ReferenceForm::becameActive()
{
    Form_Activate();
}

void ReferenceForm::Form_Activate()
{
    if (platform::MainFrame *m = platform::mainFrame())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
    // The frame sizes its window later when it has just been shown; the layout below needs the
    // client area's size now.
    if (QMdiSubWindow *sw = subWindow()) {
        const QRect inner = sw->contentsRect();
        if (inner.isValid() && geometry() != inner)
            setGeometry(inner);
    }
    afterActivate();
}

bool ReferenceForm::queryUnload(platform::CloseReason reason)
{
    if (reason == platform::CloseReason::Program)
        return true;
    hideWindow();
    return false;
}

void ReferenceForm::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    if (RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeToolFormControls))
        layOut([this] { layoutControls(); });
}

void ReferenceForm::layOut(const std::function<void()> &layout)
{
    scale_.keepFixedSizes(true);
    layout();
    if (laidOutWithRoom())
        return;
    scale_.keepFixedSizes(false);
    if (scale_.fixedSizesScaled())
        layout();
}

bool ReferenceForm::roomEnough(const QWidget *part) const
{
    return scale_.roomEnough(part, platform::pxToTwips(part->height()));
}

double ReferenceForm::outerWidthTwips() const
{
    return platform::pxToTwips(formGeometryPx().width());
}

double ReferenceForm::outerHeightTwips() const
{
    return platform::pxToTwips(formGeometryPx().height());
}

double ReferenceForm::layoutWidthTwips() const
{
    return clientWidthTwips() + (outerWidthTwips() - clientWidthTwips()) * scale_.fixedFactorX;
}

double ReferenceForm::layoutHeightTwips() const
{
    return clientHeightTwips() + (outerHeightTwips() - clientHeightTwips()) * scale_.fixedFactorY;
}

double ReferenceForm::clientWidthTwips() const
{
    return platform::pxToTwips(width());
}

double ReferenceForm::clientHeightTwips() const
{
    return platform::pxToTwips(height());
}

void ReferenceForm::redesign(QWidget *w, const platform::TwipRect &design)
{
    for (RESIZE::ScaledControl &c : scale_.controls) {
        if (c.widget == w) {
            c.design = design;
            return;
        }
    }
}

platform::TwipRect ReferenceForm::designOf(const QWidget *w) const
{
    for (const RESIZE::ScaledControl &c : scale_.controls)
        if (c.widget == w)
            return c.design;
    return platform::geometryTwips(w);
}

} // namespace reference
