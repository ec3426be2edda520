#pragma once
// Qt's own texts (the context menu of a text box, a child window's system menu, a standard
// button without a text of ours) in Russian, like the rest of the interface, whatever the
// machine's locale.
#include <QString>

class QTranslator;

namespace platform
{

// The folder of Qt's translations on this machine.
QString qtTranslationsFolder();

// Loads Qt's Russian translation from the folder and installs it on the application, which owns
// it. Null, and Qt's English texts, where the translation is missing or unreadable.
QTranslator *installQtTranslations(const QString &folder = qtTranslationsFolder());

} // namespace platform
