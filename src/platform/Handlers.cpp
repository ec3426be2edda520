#include "platform/Handlers.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QThread>
#include <QtDebug>

namespace platform
{

namespace
{
std::function<void()> g_cleanup;
// The event-loop level of the innermost handler running; -1 when none runs.
int g_runningLevel = -1;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}
} // namespace

void setFailureCleanup(std::function<void()> cleanup)
{
    g_cleanup = std::move(cleanup);
}

void handleEscapedError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Failure &e) {
        if (g_cleanup)
            g_cleanup();
        qWarning().noquote() << "Command stopped:" << e.message();
        msgBox(kCommandFailed + e.message(), MsgButtons::Ok, MsgIcon::Critical);
    } catch (const std::exception &e) {
        msgBox(QStringLiteral("Ошибка выполнения программы: ") + QString::fromUtf8(e.what()), MsgButtons::Ok,
               MsgIcon::Critical);
        endProgram(1);
    } catch (...) {
        msgBox(QStringLiteral("Ошибка выполнения программы: неизвестная ошибка"), MsgButtons::Ok, MsgIcon::Critical);
        endProgram(1);
    }
}

bool runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return true;
    const int level = loopLevel();
    if (g_runningLevel == level) {
        // Called from the handler that runs: a failure stops that one as a whole.
        handler();
        return true;
    }
    const int outer = g_runningLevel;
    g_runningLevel = level;
    std::exception_ptr error;
    try {
        handler();
    } catch (...) {
        error = std::current_exception();
    }
    g_runningLevel = outer;
    if (!error)
        return true;
    handleEscapedError(error);
    return false;
}

} // namespace platform
