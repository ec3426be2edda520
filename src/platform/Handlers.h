#pragma once
// Where Qt calls into the program: a control's click, a list's item click, a menu command, a
// timer, a close, a focus-out check. Every such call goes through runHandler, the one place where
// a failure stops: nothing of it crosses Qt's event dispatch.
#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

namespace platform
{

// A failure of the world outside the program (the database refusing a statement), told to the
// user in words while the program runs on. Its text is the cause as a user reads it.
class Failure : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
    explicit Failure(const QString &cause) : std::runtime_error(cause.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The first words of the message about a command that a failure stopped; the cause follows.
inline const QString kCommandFailed = QStringLiteral("Команда не выполнена: ");

// Runs a handler that Qt called; nothing of it unwinds into Qt's code. A Failure stops the
// handler: what it began is undone (its transactions roll back as they go, and the cleanup below
// rolls back one that a handler further out left open: that handler is then refused its further
// writes), the user reads "Команда не выполнена: " and the cause, and every window stays as the
// handler left it. Any other error is a fault of the program: it is reported and the program
// ends. A control's handler that the program itself runs (a choice made in code) is called
// directly, so its failure stops its caller as a whole. Returns whether it ran to its end.
bool runHandler(const std::function<void()> &handler);

// What an error that escaped a handler comes to: runHandler's end, and the application object's
// last resort for an event that no handler wraps.
void handleEscapedError(std::exception_ptr error);

// Undoes what a failed handler left open; the database layer sets it when it opens.
void setFailureCleanup(std::function<void()> cleanup);

} // namespace platform
