#pragma once
// The reference windows fill the main window's client area, scale on small screens and
// are hidden, not closed, when the user closes them.
#include "app/RESIZE.h"
#include "platform/Forms.h"

namespace reference
{

class ReferenceForm : public platform::Form
{
    Q_OBJECT
  public:
    ReferenceForm(const QString &name, const QString &caption, RESIZE::RememberedSize &size);
    RESIZE::ScaleSet &scaleSet() { return scale_; }

  protected:
    void formLoad() override;
    bool queryUnload(platform::CloseReason reason) override;
    void resizeEvent(QResizeEvent *event) override;
    // The window's own layout after a rescale; nothing by default.
    virtual void layoutControls() {}

    RESIZE::ScaleSet scale_;
    RESIZE::RememberedSize &size_;
};

} // namespace reference
