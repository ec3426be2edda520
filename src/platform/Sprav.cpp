#include "platform/Sprav.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QDir>

void Sprav::OpenDocument(const QString &path)
{
    // A missing association is reported (a type nobody can name has none either), and so are a
    // desktop too slow to answer, a desktop whose opener does not run and one whose opener says it
    // failed, any of which would otherwise leave the user waiting for a file that never opens; a
    // missing file or any other failure is silent, and so is a second click on a file still on its
    // way.
    platform::services().opener->open(path, [path](platform::OpenResult r) {
        const auto failed = [&path](const QString &why) {
            platform::msgBox(QStringLiteral("Не удалось открыть файл ") + QDir::toNativeSeparators(path) + why,
                             platform::MsgButtons::Ok, platform::MsgIcon::Critical);
        };
        if (r == platform::OpenResult::NoAssociation)
            platform::msgBox(QStringLiteral("Незарегестрированный тип файла"));
        else if (r == platform::OpenResult::NoAnswer)
            failed(QStringLiteral(": система не ответила вовремя."));
        else if (r == platform::OpenResult::CannotStart)
            failed(QStringLiteral(": программа xdg-open не запускается."));
        else if (r == platform::OpenResult::Refused)
            failed(QStringLiteral(": программа xdg-open сообщила об ошибке."));
    });
}
