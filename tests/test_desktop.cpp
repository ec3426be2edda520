// What a desktop with a window manager shows: the main window's frame on the work area, message
// boxes that belong to a window and show their titles whole.
#include "TestSupport.h"

#include "app/MDIForm1.h"
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QExposeEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace platform;

class DesktopTest : public test::AppTest
{
  protected:
    app::MDIForm1 *m = nullptr;
    void TearDown() override
    {
        m = nullptr;
        AppTest::TearDown();
    }
    void restartMain()
    {
        delete m;
        m = startMain();
    }
    // The status bar's bottom edge on the screen.
    int statusBarBottom() const
    {
        QStatusBar *bar = m->StatusBar1();
        return bar->mapTo(m, QPoint(0, bar->height() - 1)).y() + m->geometry().top();
    }
};

// A 30-px panel at the bottom, at the top, at the left; frames of openbox and of a thicker kind.
TEST_F(DesktopTest, MainWindowFillsTheWorkAreaWithItsFrame)
{
    const QRect areas[] = {{0, 0, 1280, 770}, {0, 30, 1280, 770}, {60, 0, 1220, 800}};
    const QMargins frames[] = {{1, 20, 1, 5}, {4, 30, 4, 4}, {0, 0, 0, 0}};
    for (const QRect &area : areas) {
        for (const QMargins &frame : frames) {
            SCOPED_TRACE(testing::Message() << "area " << area.x() << "," << area.y() << " " << area.width() << "x"
                                            << area.height() << ", frame " << frame.left() << "," << frame.top() << ","
                                            << frame.right() << "," << frame.bottom());
            screen->m.workAreaPx = area;
            screen->frame = frame;
            restartMain();
            EXPECT_EQ(m->geometry(), area.marginsRemoved(frame));
            EXPECT_EQ(outerRect(m, frame), area);
            EXPECT_LE(statusBarBottom(), area.bottom() - frame.bottom());
            // Dragging an edge: the window snaps back, frame and all.
            m->resize(500, 300);
            EXPECT_EQ(m->geometry(), area.marginsRemoved(frame));
        }
    }
}

// A window manager that tells its frame only once it has framed the window.
TEST_F(DesktopTest, MainWindowFitsAgainOnceTheWindowManagerHasFramedIt)
{
    screen->m.workAreaPx = QRect(0, 0, 1280, 770);
    screen->frame = QMargins();
    restartMain();
    ASSERT_EQ(m->geometry(), QRect(0, 0, 1280, 770));
    ASSERT_NE(m->windowHandle(), nullptr);

    screen->frame = QMargins(1, 20, 1, 5);
    QExposeEvent expose{QRegion(m->rect())};
    QCoreApplication::sendEvent(m->windowHandle(), &expose);
    EXPECT_EQ(m->geometry(), QRect(1, 20, 1278, 745));
    EXPECT_LE(statusBarBottom(), 764);

    // A panel that starts after the program.
    screen->m.workAreaPx = QRect(0, 30, 1280, 740);
    emit QGuiApplication::primaryScreen()->availableGeometryChanged(QRect());
    EXPECT_EQ(m->geometry(), QRect(1, 50, 1278, 715));
}

namespace
{
struct ShownBox {
    QPointer<QWidget> parent;
    int width = 0;
    QString title;
    bool staysOnTop = false;
};

// Shows a box through the real message service and reads it while it is up.
ShownBox showRealBox(const QString &text, const QString &title)
{
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.parent = box->parentWidget();
        seen.width = box->width();
        seen.title = box->windowTitle();
        seen.staysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageService().show(text, title, MsgIcon::None, MsgButtons::Ok);
    return seen;
}
} // namespace

TEST_F(DesktopTest, EveryMessageBoxBelongsToAWindow)
{
    m = startMain();
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m, test::kWaitMs));

    // The active window.
    ShownBox seen = showRealBox(QStringLiteral("Выберите лоток!"), QStringLiteral("Некорректные данные!"));
    EXPECT_EQ(seen.parent, m);
    EXPECT_EQ(seen.title, QStringLiteral("Некорректные данные!"));

    // No window active, as right after another box has closed: the main window.
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other, test::kWaitMs));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    seen = showRealBox(QStringLiteral("Проект успешно сохранен!"), QStringLiteral("Сохранение..."));
    EXPECT_EQ(seen.parent, m);

    // A top-level window of its own that is active: the box speaks for it.
    auto *about = forms::get<app::frmAbout>();
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about, test::kWaitMs));
    seen = showRealBox(QStringLiteral("Текст"), QString());
    EXPECT_EQ(seen.parent, about);
}

// An error the start-up reports while the splash is on the screen: the splash stays above every
// other window, and the box over it must too, or the user is left before a splash that never goes.
TEST_F(DesktopTest, ABoxOverTheSplashShowsAboveIt)
{
    auto *splash = forms::get<app::frmSplash>();
    splash->show();
    splash->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(splash, test::kWaitMs));
    ShownBox seen = showRealBox(QStringLiteral("Файл базы данных не найден"), QString());
    EXPECT_EQ(seen.parent, splash);
    EXPECT_TRUE(seen.staysOnTop);
    splash->unload();

    // Over any other window the box keeps its usual place.
    m = startMain();
    m->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m, test::kWaitMs));
    seen = showRealBox(QStringLiteral("Выберите лоток!"), QString());
    EXPECT_EQ(seen.parent, m);
    EXPECT_FALSE(seen.staysOnTop);
}

TEST_F(DesktopTest, MessageBoxIsWideEnoughForItsTitle)
{
    m = startMain();
    QFont bold = QApplication::font();
    bold.setBold(true);
    // Room for the title beside the window's icon and three buttons, each a title bar high.
    const int squares = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    for (const QString &title :
         {QStringLiteral("Kanvelo"), QStringLiteral("Ошибка"), QStringLiteral("Некорректные данные!"),
          QStringLiteral("Закрытие программы."), QStringLiteral("Предупреждение...")}) {
        SCOPED_TRACE(title.toStdString());
        const ShownBox seen = showRealBox(QStringLiteral("Да"), title);
        EXPECT_EQ(seen.title, title);
        EXPECT_GE(seen.width, QFontMetrics(bold).horizontalAdvance(title) + squares);
    }
}
