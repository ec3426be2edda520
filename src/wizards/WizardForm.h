#pragma once
// What the four wizard windows share: the window filling the main window's client area,
// its scaling, the close flag and the close questions.
#include "platform/Forms.h"
#include "platform/RESIZE.h"
#include "platform/ReportList.h"

#include <QLabel>
#include <algorithm>
#include <functional>

namespace wizards
{

class WizardForm : public platform::Form
{
    Q_OBJECT
  public:
    struct Kind {
        QString formName;
        QString closeFlagName;   // lblclose, lblcloseKK, …
        QString sectionListName; // lvwSpec, lvwSpecKK, …
        std::function<void()> clearKindTables;
    };

    WizardForm(const Kind &kind, RESIZE::RememberedSize &size);

    QLabel *closeFlag() const { return closeFlag_; }
    platform::ReportListView *sectionList() const { return sectionList_; }
    RESIZE::ScaleSet &scaleSet() { return scale_; }
    double pictureScale() const override { return std::min(scale_.fixedFactorX, scale_.fixedFactorY); }

  protected:
    // Load: scaling on a small screen, then the window fills the main window's client area.
    void formLoad() override;
    bool queryUnload(platform::CloseReason reason) override;
    void formUnload() override;
    void resizeEvent(QResizeEvent *event) override;
    // The window's own layout after a rescale.
    virtual void layoutControls() {}
    // A resize as the window handles it: the rescale, then the window's own layout. The first
    // layout runs twice: it sizes the picture box from the box's design-time place, the second
    // from the place the first gave it, so the box ends inside its frame on any screen.
    // Returns whether the layout ran.
    bool resizeAndLayOut();

    Kind kind_;
    RESIZE::ScaleSet scale_;
    RESIZE::RememberedSize &size_;
    QLabel *closeFlag_;
    platform::ReportListView *sectionList_;

  private:
    bool projectClosed_ = false;
    bool laidOut_ = false;
};

} // namespace wizards
