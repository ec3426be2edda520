#pragma once
// The splash window shown while the program starts.
#include "platform/Forms.h"
#include "platform/ProgressBar.h"

#include <QLabel>
#include <QTimer>

namespace app
{

class frmSplash : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSplash");
    // A maximum the bar never passes during the five-second wait (about 41 ticks).
    static constexpr int kBarMaximum = 50;
    frmSplash();

    QLabel *Picture1;
    QLabel *Label1;
    platform::ProgressBar *ProgressBar1;
    QTimer *Timer1;

    void Timer1_Timer();

  protected:
    bool isChildWindow() const override { return false; }
    bool showOnCreate() const override { return false; }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace app
