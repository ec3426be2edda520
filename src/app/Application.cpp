#include "app/Application.h"

#include "platform/Handlers.h"

#include <QtDebug>
#include <exception>

namespace app
{

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A handler that Qt called without the boundary: told as the boundary tells it, and logged
        // as the fault it is (the error went through Qt's own code on its way here).
        qWarning("An error escaped an event handler to the application object");
        platform::handleEscapedError(std::current_exception());
    }
    return false;
}

} // namespace app
