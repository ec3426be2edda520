#pragma once
// The save dialog: the open project saved under a name with a comment.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

class QMdiSubWindow;

namespace storage
{

struct ProjectFamily;

class frmSave : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSave");
    frmSave();

    QLabel *lblProjName, *Label1;
    QLineEdit *txtProjName;
    QPlainTextEdit *txtComment;
    platform::Button *cmdOkSave, *cmdCanSave;

    // The default comment: the date, a tab and the time.
    static QString DefaultComment();

    void cmdOkSave_Click();
    void cmdCanSave_Click();
    void unl(platform::Form *form);

    void SaveProjectFromDialog();
    void SaveProjectFromDialogKK();
    void SaveProjectFromDialogTrube();
    void SaveProjectFromDialogRukav();

    // Another child window became active: the dialog goes.
    void anotherWindowActivated() override;

  protected:
    void formLoad() override;

  private:
    void saveFamily(const ProjectFamily &f);
};

} // namespace storage
