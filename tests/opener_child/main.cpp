// The program in small, for what its end does to the desktop's tools, seen from outside it: opens
// the one file it is given with the desktop's opener, writes each outcome it is told on a line of
// its own, and ends as the program ends (its event loop left, its application gone) when a line
// comes on its standard input or that input closes.
#include "app/Application.h"
#include "platform/Services.h"

#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app::Application app(argc, argv);
    if (argc != 2)
        return 2;
    platform::services().opener->open(QString::fromLocal8Bit(argv[1]), [](platform::OpenResult r) {
        std::printf("%d\n", static_cast<int>(r));
        std::fflush(stdout);
    });
    QSocketNotifier told(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&told, &QSocketNotifier::activated, &app, [&told] {
        told.setEnabled(false);
        platform::endProgram(0);
    });
    return app.exec();
}
