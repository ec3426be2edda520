#include "app/Application.h"
#include "app/Global.h"
#include "platform/Fonts.h"
#include "platform/MenuBarStyle.h"
#include "platform/QtTranslations.h"

int main(int argc, char *argv[])
{
    app::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kanvelo"));
    // The program ends through its own exit question, not when a window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutes();
    platform::installQtTranslations();
    platform::installMenuBarKeysStyle();
    return Global::Main();
}
