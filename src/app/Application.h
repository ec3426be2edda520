#pragma once
// The program's application object: the last resort for an error that escapes an event no
// handler boundary wraps. A database failure is told and the program runs on; any other error is
// reported and ends the program, instead of tearing it down with no word.
#include <QApplication>

namespace app
{

class Application : public QApplication
{
  public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace app
