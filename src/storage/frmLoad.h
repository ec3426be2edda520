#pragma once
// The load dialog: a saved project of a chosen kind opened at its first section.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace storage
{

struct ProjectFamily;

class frmLoad : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmLoad");
    frmLoad();

    QLabel *Label2, *lblNameLoad, *Label1;
    platform::ComboBox *cboTypeProj, *cboNameLoad;
    QPlainTextEdit *txtComment;
    platform::Button *cmdLoad;

    void cboTypeProj_Click();
    void cboNameLoad_Click();
    void cmdLoad_Click();

    // Each returns whether the project was loaded.
    bool LoadProjectFromDialog();
    bool LoadProjectFromDialogKK();
    bool LoadProjectFromDialogTrube();
    bool LoadProjectFromDialogRukav();

  protected:
    void formLoad() override;

  private:
    bool loadFamily(const ProjectFamily &f);
};

} // namespace storage
