#pragma once
// The never-shown window that holds the controls the status bar shows: the section
// chooser, the progress bar and the project-kind label.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/ProgressBar.h"

#include <QLabel>

namespace sections
{

class frmContainer : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmContainer");
    frmContainer();

    platform::ComboBox *cboPart;
    platform::ProgressBar *ProgressBar1;
    QLabel *lblTproject;

    // Chooser click: the section switch of the open project's kind.
    void cboPart_Click();
    void GoToSection();
    void GoToSectionKK();
    void GoToSectionTrube();
    void GoToSectionRukav();

  protected:
    bool isChildWindow() const override { return false; }
    bool showOnCreate() const override { return false; }
    bool queryUnload(platform::CloseReason reason) override;
};

// The container, created on first reference.
frmContainer *container();

} // namespace sections
