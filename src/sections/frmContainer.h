#pragma once
// The never-shown window that holds the controls the status bar shows: the section
// chooser, the progress bar and the project-kind label.
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/ProgressBar.h"

#include <QLabel>
#include <QPointer>

namespace sections
{

class frmContainer : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmContainer");
    frmContainer();
    ~frmContainer() override;

    // The container owns the chooser and the progress bar for its whole life, also while the main
    // window's status bar shows them: it takes them back before the status bar goes, and they go
    // with the container.
    QPointer<platform::ComboBox> cboPart;
    QPointer<platform::ProgressBar> ProgressBar1;
    QLabel *lblTproject;

    // Called by the main window before its status bar goes.
    void takeBackControls();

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
