// Start-up: single instance, the five-second splash, a missing database, a failing load.
#include "TestSupport.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "app/frmSplash.h"
#include "app/frmTypeProject.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "reference/frmKatalog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

using platform::MsgAnswer;

// Fixture that clears openDb before the base SetUp runs, then points Startup at the test's
// database file and at a lock file inside the test's own directory, so no two tests share a lock.
class StartupTest : public test::AppTest
{
  protected:
    void SetUp() override
    {
        openDb = false;
        AppTest::SetUp();
        options.databasePath = dbPath;
        options.lockPath = dir.path() + QStringLiteral("/kanvelo.lock");
    }
    // Handed to Global::Startup by each test, which may change databasePath or lockPath before the
    // call.
    Global::StartupOptions options;
};

TEST_F(StartupTest, SecondInstanceIsRefusedBeforeAnyWindow)
{
    QLockFile running(options.lockPath);
    // tryLock(0) gives up at once instead of waiting; the lock must be held before Startup is
    // called, or Startup would take it itself.
    ASSERT_TRUE(running.tryLock(0));
    msgs->expect(QStringLiteral("Проект уже запущен!"));
    // Startup returns 0 when another instance holds the lock, and does so after one message and
    // before any window or database.
    EXPECT_EQ(Global::Startup(options), 0);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("Kanvelo"));
    EXPECT_EQ(msgs->shown[0].icon, platform::MsgIcon::None);
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(platform::forms::isLoaded(QStringLiteral("frmSplash")));
    EXPECT_FALSE(db::isOpen());
}

TEST_F(StartupTest, ALockThatCannotBeWrittenIsNoOtherInstance)
{
    // A lock inside a folder that does not exist cannot be created; Startup treats that as no
    // other instance and goes on.
    options.lockPath = dir.path() + QStringLiteral("/нет такой папки/kanvelo.lock");
    // -1 is what a start that reaches the main window returns, as in the tests below.
    EXPECT_EQ(Global::Startup(options), -1);
    EXPECT_NE(app::MDIForm1::instance(), nullptr);
}

TEST_F(StartupTest, MainWindowAppearsFiveSecondsAfterTheSplash)
{
    EXPECT_EQ(Global::Startup(options), -1);
    app::MDIForm1 *m = app::MDIForm1::instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    // t0 = 1000; the wait stops at the first reading at or past t0 + 5.
    EXPECT_GE(clock->t, 1005.0);
    // The reading before the last was still under 1005, so the last is less than one step past it;
    // 1e-9 absorbs the rounding of the summed steps.
    EXPECT_LT(clock->t, 1005.0 + clock->step + 1e-9);
    EXPECT_FALSE(platform::forms::isLoaded(QStringLiteral("frmSplash")));
    // The catalog window exists, hidden, with its tree built.
    auto *k = platform::forms::peek<reference::frmKatalog>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->subWindow()->isHidden());
    // A non-empty tree shows the catalog was read from the database during start-up.
    EXPECT_GT(k->TreeView1->topLevelItemCount(), 0);
}

TEST_F(StartupTest, SlowDatabaseOpenShowsTheMainWindowAtOnce)
{
    // The clock jumps seven seconds before its call with index 2, so the five seconds have passed
    // before the wait begins and not one tick is spent waiting.
    clock->jumpBeforeCall[2] = 7.0; // the open took seven seconds
    EXPECT_EQ(Global::Startup(options), -1);
    EXPECT_EQ(clock->ticks, 0);
    ASSERT_NE(app::MDIForm1::instance(), nullptr);
}

TEST_F(StartupTest, KeyOnTheSplashClosesItButTheWaitRunsOn)
{
    bool closedEarly = false;
    // At tick 3 a Space on the splash unloads it; the check runs at once, while the wait is still
    // going.
    clock->onTick = [&](int tick) {
        if (tick == 3) {
            auto *splash = platform::forms::peek<app::frmSplash>();
            ASSERT_NE(splash, nullptr);
            QTest::keyClick(splash, Qt::Key_Space);
            closedEarly = !platform::forms::isLoaded(QStringLiteral("frmSplash"));
        }
    };
    EXPECT_EQ(Global::Startup(options), -1);
    EXPECT_TRUE(closedEarly);
    // The wait still runs its full five seconds after the splash is gone.
    EXPECT_GE(clock->t, 1005.0);
    ASSERT_NE(app::MDIForm1::instance(), nullptr);
}

TEST_F(StartupTest, AnErrorWhileTheSplashWaitsEndsTheProgramAsReported)
{
    // An event handled during the wait fails as a fault of the program would.
    clock->onTick = [](int tick) {
        // The throw is queued, so it is raised from the event loop that runs during the wait.
        if (tick == 3)
            QMetaObject::invokeMethod(
                qApp, [] { throw std::logic_error("сбой"); }, Qt::QueuedConnection);
    };
    msgs->expect(QStringLiteral("Ошибка выполнения программы: сбой"));
    EXPECT_EQ(Global::Startup(options), 1);
    // The exit hook receives the same code that Startup returns.
    EXPECT_EQ(exitHook->code, 1);
    // Ended there: no main window made, the splash gone, the database closed, the wait cut short.
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(platform::forms::isLoaded(QStringLiteral("frmSplash")));
    EXPECT_FALSE(db::isOpen());
    // Fewer than ten ticks shows the wait ended at the fault, not at its five seconds.
    EXPECT_LT(clock->ticks, 10);
    // The next start is not taken for another instance.
    QLockFile again(options.lockPath);
    // Taking the lock again succeeds only if the failed start released it.
    EXPECT_TRUE(again.tryLock(0));
}

TEST_F(StartupTest, MissingDatabaseIsReportedAndNotCreated)
{
    // The missing folder means nothing can be written there; the check below proves the open did
    // not create the file.
    const QString missing = dir.path() + QStringLiteral("/нет такой папки/NormDB.sqlite");
    options.databasePath = missing;
    msgs->expectContaining(missing);
    EXPECT_EQ(Global::Startup(options), 1);
    EXPECT_EQ(msgs->shownAt(0).icon, platform::MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(platform::forms::isLoaded(QStringLiteral("frmSplash")));
}

TEST_F(StartupTest, FileThatIsNoDatabaseIsReported)
{
    const QString bogus = dir.path() + QStringLiteral("/bogus.sqlite");
    QFile f(bogus);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Plain text in place of a database file, so the open fails and the message must name the
    // file.
    f.write("this is not a database at all, just some text long enough to be a header......");
    f.close();
    options.databasePath = bogus;
    msgs->expectContaining(QStringLiteral("bogus.sqlite"));
    EXPECT_EQ(Global::Startup(options), 1);
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
}

TEST_F(StartupTest, FailingMainWindowLoadEndsCleanly)
{
    // A database without the catalog table: the tree cannot be built.
    {
        // Opened, altered and closed before Startup, so Startup opens a database that has no
        // catalog table.
        Global::OpenDatabase(dbPath);
        db::execute(QStringLiteral("DROP TABLE Каталог"));
        db::close();
    }
    msgs->expectContaining(QStringLiteral("Каталог"));
    EXPECT_EQ(Global::Startup(options), 1);
    EXPECT_EQ(msgs->shownAt(0).icon, platform::MsgIcon::Critical);
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(db::isOpen());
}

TEST_F(StartupTest, SplashBarNeverPassesItsMaximum)
{
    auto *splash = platform::forms::get<app::frmSplash>();
    // Two hundred ticks, called directly, far more than the wait takes; the bar must stay below
    // its maximum and the interval must not change.
    for (int i = 0; i < 200; ++i)
        splash->Timer1_Timer();
    EXPECT_EQ(splash->Timer1->interval(), 100);
    EXPECT_LT(splash->ProgressBar1->valueD(), splash->ProgressBar1->maximumD());
    splash->unload();
}

namespace
{

// The real end of the program: the event loop stops.
class LoopExit : public platform::ProgramExit
{
  public:
    // Stops the running event loop with the code, which Global::Main then returns.
    void exit(int code) override { QCoreApplication::exit(code); }
};

struct ProjectKind {
    const char *name;
    // Pointer to the chooser's option button for this kind, selected through chooser->*option.
    platform::OptionButton *app::frmTypeProject::*option;
    // Form name whose loading after OK shows the kind's window was opened.
    const char *window;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const ProjectKind &kind, std::ostream *os)
{
    *os << kind.name;
}

} // namespace

class ProgramEndTest : public StartupTest, public ::testing::WithParamInterface<ProjectKind>
{
};

// A user's whole run through the program's own entry point: the start, a project of the kind
// and the About box (a top-level window, as the hidden container is) opened, the exit agreed.
// When it returns, no window of the program is left, deleted or waiting to be.
TEST_P(ProgramEndTest, NoWindowOutlivesTheProgram)
{
    // Replaces the exit service, so the program's end stops the loop that Main runs.
    platform::services().programExit = std::make_shared<LoopExit>();
    bool walked = false;
    // Runs inside Main's event loop and queues itself again until start-up has shown the main
    // window.
    std::function<void()> walk = [&] {
        app::MDIForm1 *m = app::MDIForm1::instance();
        if (!m || !m->isVisible()) {
            QTimer::singleShot(0, walk); // the start-up is not over yet
            return;
        }
        m->NewProject_Click();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        (chooser->*GetParam().option)->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        // Read after processEvents, so whatever the OK click queued has run first.
        walked = platform::forms::isLoaded(QString::fromLatin1(GetParam().window));
        m->Vers_Click();
        // Queued before close(), since closing the main window asks this question.
        msgs->expect(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите выйти?"));
        m->close();
    };
    QTimer::singleShot(0, walk);
    // 0 comes from the exit path through LoopExit, after the walk.
    EXPECT_EQ(Global::Main(options), 0);
    EXPECT_TRUE(walked);
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    // Both the form registry and Qt's widget list must be empty of program windows, so deleted and
    // pending-delete windows count as left.
    EXPECT_TRUE(platform::forms::loadedInOrder().isEmpty());
    QStringList left;
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<platform::Form *>(w) || qobject_cast<QMainWindow *>(w))
            left << w->objectName();
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

// Each case is named by its kind's name, one run per project kind.
INSTANTIATE_TEST_SUITE_P(Kinds, ProgramEndTest,
                         ::testing::Values(ProjectKind{"Tray", &app::frmTypeProject::optTypeLotok, "frmProjectTrassa"},
                                           ProjectKind{"Channel", &app::frmTypeProject::optTypeKK, "frmProjectKK"},
                                           ProjectKind{"Pipe", &app::frmTypeProject::optTypeTrub, "frmProjectTrube"},
                                           ProjectKind{"Conduit", &app::frmTypeProject::optTypeRukav,
                                                       "frmProjectRukav"}),
                         [](const ::testing::TestParamInfo<ProjectKind> &p) { return std::string(p.param.name); });
