#include "platform/Sprav.h"

#include "platform/Messages.h"
#include "platform/Services.h"

#include <QDir>

void Sprav::OpenDocument(const QString &path)
{
    // A missing association is reported (a type nobody can name has none either), and so is a
    // desktop too slow to answer, which would otherwise leave the user waiting for a file that
    // never opens; a missing file or any other failure is silent.
    platform::services().opener->open(path, [path](platform::OpenResult r) {
        if (r == platform::OpenResult::NoAssociation)
            platform::msgBox(QStringLiteral("Незарегестрированный тип файла"));
        else if (r == platform::OpenResult::NoAnswer)
            platform::msgBox(QStringLiteral("Не удалось открыть файл ") + QDir::toNativeSeparators(path) +
                                 QStringLiteral(": система не ответила вовремя."),
                             platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    });
}
