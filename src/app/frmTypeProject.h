/*
 * Declares the chooser window: its four type options, its OK button, and the box with its preview
 * label.
 */
#pragma once
// The project-type chooser.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QFrame>
#include <QLabel>

namespace app
{

class frmTypeProject : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmTypeProject");
    frmTypeProject();

    QLabel *lblTypeProject;
    platform::OptionButton *optTypeKK, *optTypeLotok, *optTypeTrub, *optTypeRukav;
    platform::Button *cmdOk;
    QFrame *pctType;
    QLabel *imgType;

    // Tells whether a form of this name is loaded. Being static, it needs no chooser instance.
    static bool FormLoadByName(const QString &name);
    // Unloads the given form. cmdOk_Click passes the chooser itself on both of its paths.
    void unl(platform::Form *form);

    void optTypeLotok_Click();
    void optTypeKK_Click();
    void optTypeTrub_Click();
    void optTypeRukav_Click();
    void cmdOk_Click();

  protected:
    void formLoad() override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    void showPreview(const QString &path);
};

} // namespace app
