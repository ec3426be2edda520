/*
 * Runs every GoogleTest case inside the program's application object, set up as the program sets
 * itself up, offscreen unless told otherwise.
 */
#include "app/Application.h"
#include "platform/Fonts.h"
#include "platform/MenuBarStyle.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    app::Application app(argc, argv);
    // Tests close windows freely; the last one closing must not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutes();
    platform::installMenuBarKeysStyle();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
