#include "app/Application.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <exception>

namespace app
{

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        ReportUnhandledError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportUnhandledError(QStringLiteral("неизвестная ошибка"));
    }
    return false;
}

void ReportUnhandledError(const QString &description)
{
    platform::msgBox(QStringLiteral("Ошибка выполнения программы: ") + description, platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical);
    platform::services().programExit->exit(1);
}

} // namespace app
