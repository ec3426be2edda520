#include "platform/Sprav.h"

#include "platform/Messages.h"
#include "platform/Services.h"

void Sprav::OpenDocument(const QString &path)
{
    // Only a missing association is reported; a missing file or other failure is silent.
    platform::services().opener->open(path, [](platform::OpenResult r) {
        if (r == platform::OpenResult::NoAssociation)
            platform::msgBox(QStringLiteral("Незарегестрированный тип файла"));
    });
}
