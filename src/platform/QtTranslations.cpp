/*
 * Loads Qt's own qtbase_ru catalogue from a folder and installs it on the application instance,
 * which is the translator's parent.
 */
#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform
{

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QTranslator *installQtTranslations(const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), folder) || !QCoreApplication::installTranslator(translator)) {
        // On a failed load or install the translator is deleted at once, so none is left attached
        // to the application.
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace platform
