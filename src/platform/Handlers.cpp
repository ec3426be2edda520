/*
 * Turns an exception that escaped a handler Qt called into its outcome. runHandler catches
 * everything and passes it to handleEscapedError, which rethrows it to sort it by type. A Failure
 * runs the cleanup set through setFailureCleanup, is logged and shown, and the program goes on.
 * Any other error is shown and the program ends with code 1.
 */
#include "platform/Handlers.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QtDebug>

namespace platform
{

namespace
{
std::function<void()> g_cleanup;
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
    // An empty handler counts as having run to its end.
    if (!handler)
        return true;
    // Its caller is Qt's own code: nothing may unwind into it.
    try {
        handler();
        return true;
    } catch (...) {
        handleEscapedError(std::current_exception());
        return false;
    }
}

} // namespace platform
