#include "reference/ReferenceForm.h"

#include "app/MDIForm1.h"

#include <QMdiSubWindow>

namespace reference
{

ReferenceForm::ReferenceForm(const QString &name, const QString &caption, RESIZE::RememberedSize &size)
    : platform::Form(name), size_(size)
{
    setWindowTitle(caption);
}

void ReferenceForm::formLoad()
{
    if (app::MDIForm1 *m = app::MDIForm1::instance())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
    RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeToolFormControls);
}

bool ReferenceForm::queryUnload(platform::CloseReason reason)
{
    if (reason == platform::CloseReason::Program)
        return true;
    if (QMdiSubWindow *sw = subWindow())
        sw->hide();
    else
        hide();
    return false;
}

void ReferenceForm::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    if (RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeToolFormControls))
        layoutControls();
}

} // namespace reference
