#pragma once
// The program's application object: an error that no handler traps is reported and ends
// the program, instead of tearing it down with no word.
#include <QApplication>

namespace app
{

class Application : public QApplication
{
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows the error in a critical box and ends the program with exit code 1.
void ReportUnhandledError(const QString &description);

} // namespace app
