/*
 * Declares the About box: a top-level dialog with fixed labels, a two-line separator and two
 * buttons. It also declares their click handlers and the key and event hooks that route Escape,
 * Enter and clicks on the link label to those handlers.
 */
#pragma once
// The About box.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QFrame>
#include <QLabel>

namespace app
{

class frmAbout : public platform::Form
{
    Q_OBJECT
  public:
    // The name handed to the base form when the box is built.
    static inline const QString kFormName = QStringLiteral("frmAbout");
    static inline const QString kVersion = QStringLiteral("2.5.19");
    static inline const QString kMakerUrl = QStringLiteral("http://www.kanvelo.example");
    frmAbout();

    QLabel *picIcon, *lblTitle, *lblVersion, *lblDescription, *lblDisclaimer, *lblURL;
    platform::Button *cmdOK, *cmdSysInfo;
    QFrame *Line1[2]; // the separator

    void cmdOk_Click();
    void cmdSysInfo_Click();
    void lblURL_Click();
    void StartSysInfo();

  protected:
    // Not a child window: formLoad instead makes the main window its parent with dialog flags.
    bool isChildWindow() const override { return false; }
    void formLoad() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace app
