// Documents handed to the real desktop: a fixture desktop (its own XDG data and config folders,
// with the system's MIME database and nothing else of the system's) that knows no program for
// them, and one that registers a program which writes down every file it is given. The real tools
// run once with each way xdg-mime types a file: file(1) by content, and the Perl MIME tools most
// desktops have, by name first. They take as long as the machine makes them take: the tests wait
// for what they do, and only their own bound, far past any working desktop, ends a wait.
#include "RefTestSupport.h"

#include "platform/DesktopOpener.h"
#include "platform/ReportList.h"
#include "platform/Sprav.h"
#include "specification/Excel88.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

using platform::MsgAnswer;

namespace
{

const QString kNoProgram = QStringLiteral("Незарегестрированный тип файла");
const QString kPdf = QStringLiteral("application/pdf");
const QString kXlsx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
const QString kXls = QStringLiteral("application/vnd.ms-excel");

// Environment variables set for one test and put back afterwards.
class ScopedEnv
{
  public:
    ~ScopedEnv()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->wasSet)
                qputenv(it->name.constData(), it->value);
            else
                qunsetenv(it->name.constData());
        }
    }
    void set(const char *name, const QString &value)
    {
        remember(name);
        qputenv(name, QFile::encodeName(value));
    }
    void unset(const char *name)
    {
        remember(name);
        qunsetenv(name);
    }

  private:
    struct Saved {
        QByteArray name;
        bool wasSet;
        QByteArray value;
    };
    void remember(const char *name) { saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)}); }
    std::vector<Saved> saved_;
};

// How long a test waits for the desktop's tools at most: past the opener's own deadlines, so a
// slow machine ends a wait with the opener's outcome rather than the test's.
constexpr int kToolsWaitMs = 240000;

// Runs the event loop until the condition holds or the tools' bound has passed.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < kToolsWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// A stand-in tool that hangs does not hang for ever: it gives up by itself after this, and says
// so by the file it writes then. Far past the short deadlines the tests give the opener, so only
// an opener that failed to stop it lets it get there, and that opener fails its test in seconds
// rather than at the tools' bound.
constexpr int kStandInGivesUpS = 30;

// A deadline the test cannot outwait: the other deadline of the case is the one tested.
constexpr int kOutOfReachMs = std::numeric_limits<int>::max();

// The process ids a stand-in wrote, as far as it has written whole lines.
QStringList idsIn(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray all = f.readAll();
    all.truncate(all.lastIndexOf('\n') + 1);
    return QString::fromUtf8(all).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// What the desktop says of the file's program, once it has answered.
std::optional<platform::DesktopProgram> programFor(const QString &file, const platform::DesktopWaits &waits = {})
{
    std::optional<platform::DesktopProgram> got;
    platform::askDesktopProgram(file, waits, [&got](platform::DesktopProgram p) { got = p; });
    waitFor([&] { return got.has_value(); });
    return got;
}

using Said = platform::DesktopProgram::Said;

// The real opener, with what it told each caller written down.
class RecordingOpener : public platform::DocumentOpener
{
  public:
    explicit RecordingOpener(std::shared_ptr<platform::DocumentOpener> real) : real_(std::move(real)) {}
    void open(const QString &pathOrUrl, Done done) override
    {
        real_->open(pathOrUrl, [this, done](platform::OpenResult r) {
            results.push_back(r);
            if (done)
                done(r);
        });
    }
    std::vector<platform::OpenResult> results;

  private:
    std::shared_ptr<platform::DocumentOpener> real_;
};

// Whether a process has ended: gone, or ended and not yet reaped by whoever adopted it.
bool processEnded(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray fields = stat.readAll();
    const qsizetype name = fields.lastIndexOf(')');
    return name < 0 || fields.mid(name + 2, 1) == "Z";
}

int rowOf(const platform::ReportListView *list, const QString &text)
{
    for (int i = 1; i <= list->list()->count(); ++i)
        if (list->list()->row(i).text == text)
            return i;
    return 0;
}

} // namespace

class DesktopFixture : public test::RefTest
{
  protected:
    void SetUp() override
    {
        RefTest::SetUp();
        ASSERT_TRUE(desktop.isValid());
        const QString d = desktop.path();
        for (const char *sub : {"data-home/applications", "data", "config-home", "config"})
            ASSERT_TRUE(QDir(d).mkpath(QString::fromLatin1(sub)));
        env.set("XDG_DATA_HOME", d + QStringLiteral("/data-home"));
        // The system's MIME database stays, each folder of it alone in a data folder of its own:
        // the tools that type files need it, and the system's programs and associations stay out.
        QStringList dataDirs{d + QStringLiteral("/data")};
        QString systemDirs = qEnvironmentVariable("XDG_DATA_DIRS");
        if (systemDirs.isEmpty())
            systemDirs = QStringLiteral("/usr/local/share:/usr/share");
        for (const QString &folder : systemDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (!QFileInfo::exists(folder + QStringLiteral("/mime/globs2")))
                continue;
            const QString own = d + QStringLiteral("/mime-") + QString::number(dataDirs.size());
            ASSERT_TRUE(QDir().mkpath(own));
            ASSERT_TRUE(QFile::link(folder + QStringLiteral("/mime"), own + QStringLiteral("/mime")));
            dataDirs << own;
        }
        env.set("XDG_DATA_DIRS", dataDirs.join(QLatin1Char(':')));
        env.set("XDG_CONFIG_HOME", d + QStringLiteral("/config-home"));
        env.set("XDG_CONFIG_DIRS", d + QStringLiteral("/config"));
        // A plain desktop, whatever session runs the tests: no desktop of its own, no session bus.
        for (const char *v : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
                              "MATE_DESKTOP_SESSION_ID", "LXQT_SESSION_CONFIG", "XDG_MENU_PREFIX", "BROWSER"})
            env.unset(v);
        env.set("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("unix:path=") + d + QStringLiteral("/no-bus"));
        // xdg-open uses the desktop's associations only where there is a display to show on.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            env.set("DISPLAY", QStringLiteral(":97"));
        platform::services().opener = platform::makeDesktopOpener();
        main();
    }

    // A program for the given types that writes each file it is given, one a line.
    void registerProgram(const QStringList &types)
    {
        const QString d = desktop.path();
        const QString script = d + QStringLiteral("/viewer.sh");
        QFile s(script);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly));
        s.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + QFile::encodeName(marker()) + "'\n");
        s.close();
        ASSERT_TRUE(s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QFile entry(d + QStringLiteral("/data-home/applications/kanvelo-test-viewer.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Test viewer\nExec=" + QFile::encodeName(script) +
                    " %f\nMimeType=" + types.join(QLatin1Char(';')).toUtf8() + ";\n");
        entry.close();
        QFile list(d + QStringLiteral("/config-home/mimeapps.list"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("[Default Applications]\n");
        for (const QString &t : types)
            list.write(t.toUtf8() + "=kanvelo-test-viewer.desktop\n");
    }

    QString marker() const { return desktop.path() + QStringLiteral("/opened.txt"); }

    // A line of shell that writes down the file given, as the desktop's program would open it.
    QByteArray writeDownTheFile() const { return "printf '%s\\n' \"$1\" >> '" + QFile::encodeName(marker()) + "'\n"; }

    // The given xdg-mime and xdg-open (by default one that writes down what it is given), first on
    // the search path.
    void installTools(const QByteArray &xdgMime, const QByteArray &xdgOpen = {})
    {
        installScripts(
            QStringLiteral("bin"),
            {{"xdg-mime", xdgMime}, {"xdg-open", xdgOpen.isEmpty() ? "#!/bin/sh\n" + writeDownTheFile() : xdgOpen}});
    }

    // Scripts put in a folder of the fixture desktop, first on the search path.
    void installScripts(const QString &folder, const std::vector<std::pair<const char *, QByteArray>> &scripts)
    {
        const QString bin = desktop.path() + QLatin1Char('/') + folder;
        ASSERT_TRUE(QDir().mkpath(bin));
        for (const auto &[name, script] : scripts) {
            QFile f(bin + QLatin1Char('/') + QString::fromLatin1(name));
            QFile::remove(f.fileName());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(script);
            f.close();
            ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        if (!qEnvironmentVariable("PATH").startsWith(bin))
            env.set("PATH", bin + QLatin1Char(':') + qEnvironmentVariable("PATH"));
    }

    // A document of no type anyone knows: no name to go by, and data no type starts with.
    QString untypedFile() const
    {
        const QString path = desktop.path() + QStringLiteral("/Документ без типа");
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QByteArray("\x01\x7f\xfe\x02 kanvelo \x00\x03\x04\x05\x06\x07\x10\x11\x12\x13", 23));
        return path;
    }

    // The files the program was given, once n of them have come, or once the program has said
    // anything (a file that does not open is said so), or after a bounded wait.
    QStringList openedFiles(int n) const
    {
        QStringList lines;
        waitFor([&] {
            QFile f(marker());
            lines.clear();
            if (f.open(QIODevice::ReadOnly))
                lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            return lines.size() >= n || !msgs->shown.empty();
        });
        return lines;
    }

    QString document(const char *relative) const
    {
        return QFileInfo(platform::resolvePath(QString::fromUtf8(relative))).absoluteFilePath();
    }

    // A plain list exported as the specification tab's "Excel" exports it.
    Excel88::ExportResult exportList()
    {
        platform::ReportListView list;
        list.list()->setHeaders({"Наименование", "Артикул", "Шт", "Тип", "Участок №"});
        list.list()->addRow(
            QStringLiteral("k"), QStringLiteral("Лоток проволочный 200х60"),
            {QStringLiteral("KWT-200-60"), QStringLiteral("6"), QStringLiteral("Лоток"), QStringLiteral("Участок №1")});
        return Excel88::ExportSpecListToExcel(&list);
    }

    QTemporaryDir desktop;
    ScopedEnv env;
};

// How xdg-mime types a file: with file(1), by content, or, where the Perl MIME tools are installed
// (as on most desktops), with their mimetype, by name first; those also under the bare C locale
// of a service or a container, where they read names in ASCII unless told otherwise.
enum class Typing { File, MimeInfo, MimeInfoInTheCLocale };

static std::string typingName(Typing t)
{
    return t == Typing::File ? "ByContent" : t == Typing::MimeInfo ? "ByMimeInfo" : "ByMimeInfoInTheCLocale";
}
static void PrintTo(Typing t, std::ostream *os)
{
    *os << typingName(t);
}

// The desktop's real tools, run once with each way of typing files.
class DesktopHandOffTest : public DesktopFixture, public ::testing::WithParamInterface<Typing>
{
  protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam() == Typing::File) {
            // Tools that are not there, as far as xdg-mime and xdg-open can tell.
            installScripts(QStringLiteral("hidden"),
                           {{"mimetype", "#!/bin/sh\nexit 127\n"}, {"mimeopen", "#!/bin/sh\nexit 127\n"}});
        } else if (QStandardPaths::findExecutable(QStringLiteral("mimetype")).isEmpty()) {
            GTEST_SKIP() << "mimetype is not installed (libfile-mimeinfo-perl)";
        }
        if (GetParam() == Typing::MimeInfoInTheCLocale)
            env.set("LC_ALL", QStringLiteral("C"));
    }
};

INSTANTIATE_TEST_SUITE_P(Typing, DesktopHandOffTest,
                         ::testing::Values(Typing::File, Typing::MimeInfo, Typing::MimeInfoInTheCLocale),
                         [](const ::testing::TestParamInfo<Typing> &typing) { return typingName(typing.param); });

// Fake desktop tools, for what the real ones do only on some desktops.
class DesktopToolsTest : public DesktopFixture
{
};

TEST_P(DesktopHandOffTest, NoProgramForTheTypeIsSaidByEveryCaller)
{
    app::MDIForm1 *m = main();
    const std::pair<const char *, std::function<void()>> callers[] = {
        {"Способы_Монтажа", [&] { m->SpMon_Click(); }},
        {"Таблица_Замены", [&] { m->TableZam_Click(); }},
        {"Вызов справки", [&] { m->Spr_Click(); }},
        {"каталог", [&] { openKatalog()->cmdPDF->runClickHandler(); }},
        {"паспорт",
         [&] {
             reference::frmPasport *p = openPasport();
             ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Кабельные лотки")));
             p->lvwPasp_ItemClick(rowOf(p->lvwPasp, QStringLiteral("Паспорт. Лотки лестничные")));
         }},
        {"сертификат",
         [&] {
             reference::frmSert *s = openSert();
             ASSERT_TRUE(s->cboSertGroup->selectText(QStringLiteral("Пожарная безопасность")));
             s->lvwSert_ItemClick(1);
             s->lvwSertList_ItemClick(s->lvwSertList->item(0));
         }},
        {"экспорт", [&] { EXPECT_TRUE(exportList().ok); }},
        {"документ без типа", [&] { Sprav::OpenDocument(untypedFile()); }},
    };
    for (const auto &[caller, act] : callers) {
        SCOPED_TRACE(caller);
        if (caller == std::string("паспорт"))
            msgs->expect(QStringLiteral("Открыть паспорт изделий?\r\nПаспорт. Лотки лестничные"), MsgAnswer::Yes);
        const std::size_t before = msgs->shown.size();
        msgs->expect(kNoProgram);
        act();
        ASSERT_TRUE(waitFor([&] { return msgs->allAnswered(); }));
        ASSERT_GT(msgs->shown.size(), before);
        EXPECT_EQ(msgs->shown.back().text, kNoProgram);
        EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Kanvelo"));
        EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::None);
    }

    // A file that is not there: nothing is said.
    const std::size_t before = msgs->shown.size();
    Sprav::OpenDocument(dir.path() + QStringLiteral("/Txt/Нет такого.pdf"));
    QCoreApplication::processEvents();
    EXPECT_EQ(msgs->shown.size(), before);
}

TEST_P(DesktopHandOffTest, TheRegisteredProgramOpensTheDocumentsAndTheWorkbook)
{
    registerProgram({kPdf, kXlsx, kXls});
    // Each way of typing files is the one walked: the replacement table is a workbook by its
    // content and an old workbook by its name.
    QProcess typing;
    typing.setProcessEnvironment(platform::desktopToolEnvironment());
    typing.start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("filetype"), document("\\Txt\\Замены.xls")});
    ASSERT_TRUE(typing.waitForFinished(kToolsWaitMs));
    EXPECT_EQ(QString::fromLocal8Bit(typing.readAllStandardOutput()).trimmed(),
              GetParam() == Typing::File ? kXlsx : kXls);
    const auto asked = programFor(document("\\Txt\\Manual.pdf"));
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->said, Said::Program);
    EXPECT_EQ(asked->entry, QStringLiteral("kanvelo-test-viewer.desktop"));

    app::MDIForm1 *m = main();
    m->Spr_Click();
    ASSERT_EQ(openedFiles(1), QStringList{document("\\Txt\\Manual.pdf")});
    // The replacement table is a workbook under its old extension: typed by its content or by its
    // name, it goes to the program of the type the desktop gives it.
    m->TableZam_Click();
    ASSERT_EQ(openedFiles(2).value(1), document("\\Txt\\Замены.xls"));
    openKatalog()->cmdPDF->runClickHandler();
    ASSERT_EQ(openedFiles(3).value(2), document("\\Txt\\Katalog.pdf"));
    const Excel88::ExportResult r = exportList();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(openedFiles(4).value(3), QFileInfo(r.workbook).absoluteFilePath());
    EXPECT_TRUE(msgs->shown.empty());
}

// A name that the real xdg-open's echo misreads ("\b" a backspace, "\c" the end of its output).
TEST_P(DesktopHandOffTest, ADocumentWhoseNameHoldsABackslashOpens)
{
    registerProgram({kPdf});
    const QString file = desktop.path() + QStringLiteral("/Паспорт \\b лотки\\c.pdf");
    ASSERT_TRUE(QFile::copy(document("\\Txt\\Manual.pdf"), file));
    Sprav::OpenDocument(file);
    EXPECT_EQ(openedFiles(1), QStringList{file});
    EXPECT_TRUE(msgs->shown.empty());
}

TEST_F(DesktopToolsTest, ADesktopThatDoesNotAnswerInTimeIsStoppedStartsNothingAndTheUserIsTold)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString noAnswer = QStringLiteral(": система не ответила вовремя.");
    const QString pids = desktop.path() + QStringLiteral("/pids.txt");
    const QString gaveUp = desktop.path() + QStringLiteral("/gave-up.txt");
    // xdg-mime writes down its own process and the one it waits on, which ends only when it gives
    // up (and then says so).
    const QByteArray hangs = "{ sleep " + QByteArray::number(kStandInGivesUpS) + "; echo >> '" +
                             QFile::encodeName(gaveUp) + "'; } &\necho $$ $! >> '" + QFile::encodeName(pids) +
                             "'\nwait\n";
    const QByteArray typeOnly = "[ \"$2\" = filetype ] && echo application/pdf && exit 0\n";
    const QByteArray answers = "[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n";
    struct Case {
        const char *name;
        QByteArray xdgMime;
        platform::DesktopWaits waits;
        bool hangs;    // xdg-mime never answers; else it answers at once, but the program is busy past
                       // the deadline right after the command
        bool workbook; // the export's workbook rather than the manual
        // The late answer is handled before the deadline's own timer, not after it: the answer is
        // what is late, not only the timer that says so.
        bool answerBeforeTimer = false;
    };
    const Case cases[] = {
        {"the answers are heard after the question's deadline",
         answers,
         {.questionMs = 300, .associationMs = kOutOfReachMs},
         false,
         false},
        {"the answers are heard after the deadline of both",
         answers,
         {.questionMs = kOutOfReachMs, .associationMs = 300},
         false,
         false},
        {"the answer is heard after the question's deadline, before its timer",
         answers,
         {.questionMs = 300, .associationMs = kOutOfReachMs},
         false,
         false,
         true},
        {"the answer is heard after the deadline of both, before its timer",
         answers,
         {.questionMs = kOutOfReachMs, .associationMs = 300},
         false,
         false,
         true},
        {"the type is never named", hangs, {.questionMs = 300, .associationMs = kOutOfReachMs}, true, false},
        {"the type is named, the program never",
         typeOnly + hangs,
         {.questionMs = 300, .associationMs = kOutOfReachMs},
         true,
         false},
        {"the program is never named, and both questions run out of time",
         typeOnly + hangs,
         {.questionMs = kOutOfReachMs, .associationMs = 300},
         true,
         false},
        {"never answers for the workbook", hangs, {.questionMs = 300, .associationMs = kOutOfReachMs}, true, true},
    };
    startMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        QFile::remove(pids);
        QFile::remove(gaveUp);
        installTools("#!/bin/sh\n" + c.xdgMime);
        platform::services().opener = platform::makeDesktopOpener(c.waits);
        msgs->expectContaining(noAnswer);
        // Anything the opener or the tools do ends a wait: a broken opener fails in seconds.
        const auto anyOutcome = [&] {
            return !msgs->shown.empty() || QFileInfo::exists(marker()) || QFileInfo::exists(gaveUp);
        };
        QString file = manual;
        // The opener's deadlines, its only precise timers.
        std::optional<test::HeldTimers> deadlineHeld;
        if (c.answerBeforeTimer)
            deadlineHeld.emplace([](const QTimer *t) { return t->timerType() == Qt::PreciseTimer; });
        {
            // No deadline is heard of until the tool that hangs has written down what it started:
            // the processes checked below are the ones the opener has to stop.
            test::HeldTimers held([](const QTimer *) { return true; });
            if (c.workbook) {
                const Excel88::ExportResult r = exportList();
                ASSERT_TRUE(r.ok);
                file = QFileInfo(r.workbook).absoluteFilePath();
            } else {
                main()->Spr_Click();
            }
            // The command returns while the desktop is still being asked.
            EXPECT_TRUE(msgs->shown.empty());
            if (c.hangs) {
                ASSERT_TRUE(waitFor([&] { return idsIn(pids).size() >= 2 || anyOutcome(); }));
                ASSERT_EQ(idsIn(pids).size(), 2) << "the tool was stopped before it said what it started";
            } else {
                // Busy: no events handled until the deadline has long passed.
                QThread::msleep(static_cast<unsigned long>(qMin(c.waits.questionMs, c.waits.associationMs)) * 3);
            }
        }
        ASSERT_TRUE(waitFor(anyOutcome));
        deadlineHeld.reset();
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown.back().text, QStringLiteral("Не удалось открыть файл ") + file + noAnswer);
        EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Kanvelo"));
        EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
        // The tool given up on is stopped, and so is what it started.
        const QStringList ids = idsIn(pids);
        EXPECT_TRUE(waitFor([&] {
            return QFileInfo::exists(gaveUp) ||
                   std::all_of(ids.begin(), ids.end(), [](const QString &id) { return processEnded(id.toLongLong()); });
        }));
        for (const QString &id : ids)
            EXPECT_TRUE(processEnded(id.toLongLong())) << "process " << id.toStdString();
        ASSERT_FALSE(QFileInfo::exists(gaveUp)) << "what the tool started outlived it";
        // Nothing is handed to the desktop after the deadline.
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        EXPECT_FALSE(QFileInfo::exists(marker()));
        msgs->shown.clear();
    }
    // What the desktop said, for whoever asks it.
    const auto asked = programFor(manual, {.questionMs = 200});
    ASSERT_TRUE(asked.has_value());
    EXPECT_EQ(asked->said, Said::Late);
}

TEST_F(DesktopToolsTest, ASlowDesktopStillOpensTheDocumentAndSaysNothing)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    // Each question takes a while, both together longer than a fast desktop ever takes.
    installTools("#!/bin/sh\nsleep 2\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n");
    platform::services().opener = platform::makeDesktopOpener();
    main()->Spr_Click();
    EXPECT_EQ(openedFiles(1), QStringList{manual});
    EXPECT_TRUE(msgs->shown.empty());
}

TEST_F(DesktopToolsTest, ADocumentClickedAgainIsOpenedOnceWhileTheDesktopIsAskedAndAgainOnceItHasAnswered)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString table = document("\\Txt\\Замены.xls");
    const QString answer = desktop.path() + QStringLiteral("/answer");
    const QString closed = desktop.path() + QStringLiteral("/viewer-closed");
    // The desktop answers when the test lets it; the viewer stays open until the test closes it.
    installTools("#!/bin/sh\nwhile [ ! -e '" + QFile::encodeName(answer) +
                     "' ]; do sleep 0.05; done\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n",
                 "#!/bin/sh\n" + writeDownTheFile() + "while [ ! -e '" + QFile::encodeName(closed) +
                     "' ]; do sleep 0.05; done\n");
    auto *recording = new RecordingOpener(platform::makeDesktopOpener());
    platform::services().opener = std::shared_ptr<platform::DocumentOpener>(recording);
    using platform::OpenResult;
    app::MDIForm1 *m = main();

    // While the desktop is asked: the repeat is dropped at once, another document is not.
    m->Spr_Click();
    m->Spr_Click();
    m->TableZam_Click();
    EXPECT_EQ(recording->results, std::vector<OpenResult>{OpenResult::InProgress});
    QFile(answer).open(QIODevice::WriteOnly);
    const QStringList opened = openedFiles(2);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened.contains(manual));
    EXPECT_TRUE(opened.contains(table));

    // Once the desktop has answered, the document is the viewer's: a click hands it again while
    // the first viewer is still open.
    Sprav::OpenDocument(manual);
    ASSERT_TRUE(waitFor([&] { return openedFiles(0).size() == 3 || recording->results.size() > 1; }));
    EXPECT_EQ(openedFiles(0).value(2), manual);
    EXPECT_EQ(recording->results, std::vector<OpenResult>{OpenResult::InProgress});

    // The viewers close: each hand-off went well, and nothing is said.
    QFile(closed).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitFor([&] { return recording->results.size() == 4; }));
    EXPECT_EQ(recording->results,
              (std::vector<OpenResult>{OpenResult::InProgress, OpenResult::Ok, OpenResult::Ok, OpenResult::Ok}));
    EXPECT_EQ(openedFiles(0).size(), 3);
    EXPECT_TRUE(msgs->shown.empty());
}

// The program, in small, run as a program of its own: it opens the file with the desktop's
// opener, writes each outcome it is told on a line, and ends as the program ends when told to.
class ProgramRun
{
  public:
    explicit ProgramRun(const QString &file)
    {
        process_.setProgram(QStringLiteral(KANVELO_OPENER_CHILD));
        process_.setArguments({file});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
    }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends it as the user ends the program, and waits until it has ended; false if it did not end
    // well.
    bool end()
    {
        process_.write("end\n");
        process_.closeWriteChannel();
        return process_.waitForFinished(kToolsWaitMs) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    // The outcomes it was told.
    QByteArray told() { return process_.readAllStandardOutput(); }

  private:
    QProcess process_;
};

TEST_F(DesktopToolsTest, EndingTheProgramWhileTheDesktopIsAskedStopsTheToolAndAllItStarted)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString pids = desktop.path() + QStringLiteral("/pids.txt");
    const QString gaveUp = desktop.path() + QStringLiteral("/gave-up.txt");
    // xdg-mime starts a shell that starts a sleep, as the real one starts its helpers, writes down
    // its own process and that shell's, and waits for them; they end only when they give up.
    installTools("#!/bin/sh\n{ sleep " + QByteArray::number(kStandInGivesUpS) + "; echo >> '" +
                 QFile::encodeName(gaveUp) + "'; } &\necho $$ $! >> '" + QFile::encodeName(pids) + "'\nwait\n");
    ProgramRun program(manual);
    ASSERT_TRUE(waitFor([&] { return idsIn(pids).size() >= 2 || !program.running(); }));
    const QStringList ids = idsIn(pids);
    ASSERT_EQ(ids.size(), 2);

    ASSERT_TRUE(program.end());
    // Nobody was told anything, and nothing the desktop was asked with is left running.
    EXPECT_EQ(program.told(), QByteArray());
    EXPECT_TRUE(waitFor([&] {
        return QFileInfo::exists(gaveUp) ||
               std::all_of(ids.begin(), ids.end(), [](const QString &id) { return processEnded(id.toLongLong()); });
    }));
    for (const QString &id : ids)
        EXPECT_TRUE(processEnded(id.toLongLong())) << "process " << id.toStdString();
    EXPECT_FALSE(QFileInfo::exists(gaveUp));
    EXPECT_FALSE(QFileInfo::exists(marker()));
}

TEST_F(DesktopToolsTest, AHandOffOutlivesTheProgram)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString started = desktop.path() + QStringLiteral("/started");
    const QString viewerUp = desktop.path() + QStringLiteral("/viewer-up");
    // xdg-open writes down its process, then starts its viewer only once the program has ended.
    installTools("#!/bin/sh\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n",
                 "#!/bin/sh\necho $$ > '" + QFile::encodeName(started) + "'\nwhile [ ! -e '" +
                     QFile::encodeName(viewerUp) + "' ]; do sleep 0.05; done\n" + writeDownTheFile());
    ProgramRun program(manual);
    ASSERT_TRUE(waitFor([&] { return !idsIn(started).isEmpty() || !program.running(); }));
    const QStringList xdgOpen = idsIn(started);
    ASSERT_EQ(xdgOpen.size(), 1);

    ASSERT_TRUE(program.end());
    QFile(viewerUp).open(QIODevice::WriteOnly);
    ASSERT_TRUE(waitFor([&] { return !openedFiles(0).isEmpty() || processEnded(xdgOpen.front().toLongLong()); }));
    EXPECT_EQ(openedFiles(0), QStringList{manual});
    // Nobody is told of a hand-off once the program has ended.
    EXPECT_EQ(program.told(), QByteArray());
}

TEST_F(DesktopToolsTest, AHandOffThatCannotStartIsSaid)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString bin = desktop.path() + QStringLiteral("/only");
    const QByteArray named = "#!/bin/sh\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n";
    const QString cannotStart =
        QStringLiteral("Не удалось открыть файл ") + manual + QStringLiteral(": программа xdg-open не запускается.");
    struct Case {
        const char *name;
        QByteArray xdgMime; // empty: none
        QByteArray xdgOpen; // empty: none
        bool executable;    // xdg-open may be run
        QString message;
    };
    const Case cases[] = {
        {"xdg-open missing", named, {}, true, cannotStart},
        {"xdg-open not executable", named, "#!/bin/sh\nexit 0\n", false, cannotStart},
        {"xdg-open does not run", named, "#!/nonexistent/interpreter\nexit 0\n", true, cannotStart},
        {"neither tool: nothing here opens the file", {}, {}, true, kNoProgram},
    };
    startMain();
    // Nothing is found on the search path but the tools of the case (each its own shell's builtins).
    ASSERT_TRUE(QDir().mkpath(bin));
    env.set("PATH", bin);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &[name, script, runs] :
             {std::tuple{"xdg-mime", c.xdgMime, true}, std::tuple{"xdg-open", c.xdgOpen, c.executable}}) {
            QFile f(bin + QLatin1Char('/') + QLatin1String(name));
            f.remove();
            if (script.isEmpty())
                continue;
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(script);
            f.close();
            ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         (runs ? QFileDevice::ExeOwner : QFileDevice::Permissions())));
        }
        platform::services().opener = platform::makeDesktopOpener();
        msgs->expect(c.message);
        main()->Spr_Click();
        ASSERT_TRUE(waitFor([&] { return msgs->allAnswered(); }));
        ASSERT_EQ(msgs->shown.size(), 1u);
        EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Kanvelo"));
        EXPECT_EQ(msgs->shown.back().icon,
                  c.message == kNoProgram ? platform::MsgIcon::None : platform::MsgIcon::Critical);
        msgs->shown.clear();
    }
}

TEST_F(DesktopToolsTest, AHelperThatFloodsItsAnswerIsCutOffAndTheFileStillOpens)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const std::pair<const char *, QByteArray> floods[] = {
        {"endless lines", "#!/bin/sh\nexec yes viewer.desktop\n"},
        {"one endless line", "#!/bin/sh\nexec tr '\\0' x < /dev/zero\n"},
        {"a long line, then the end", "#!/bin/sh\nhead -c 100000 /dev/zero | tr '\\0' x\necho\n"},
        {"its errors flooded, then an answer", "#!/bin/sh\nhead -c 50000000 /dev/zero >&2\n[ \"$2\" = filetype ] && "
                                               "echo application/pdf || echo v.desktop\n"},
    };
    startMain();
    for (const auto &[name, script] : floods) {
        SCOPED_TRACE(name);
        QFile::remove(marker());
        installTools(script);
        // Cut off long before the deadline: the helper said too much to be an answer.
        const auto asked = programFor(manual);
        ASSERT_TRUE(asked.has_value());
        const bool answers = std::string(name).find("errors") != std::string::npos;
        ASSERT_EQ(asked->said, answers ? Said::Program : Said::Unknown);
        // The desktop's own opener still gets the file, and nothing is said.
        main()->Spr_Click();
        EXPECT_EQ(openedFiles(1), QStringList{manual});
        EXPECT_TRUE(msgs->shown.empty());
    }
}

TEST_F(DesktopToolsTest, ADocumentWhoseTypeNobodyCanNameIsNeverAskedAboutAndHasNoProgram)
{
    const QString untyped = untypedFile();
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString questions = desktop.path() + QStringLiteral("/questions.txt");
    struct Case {
        const char *name;
        QByteArray filetype; // what xdg-mime does when asked for the file's type
        QString file;
        QString type; // the type whose program is asked for; empty: none is
    };
    const Case cases[] = {
        {"xdg-mime says nothing", "exit 0", untyped, {}},
        {"xdg-mime fails, as without a MIME database", "exit 4", untyped, {}},
        {"xdg-mime says what is no type", "echo 'No mimeinfo database found'; exit 0", untyped, {}},
        {"xdg-mime fails, Qt names the type", "exit 4", manual, kPdf},
    };
    startMain();
    auto *recording = new RecordingOpener(platform::makeDesktopOpener());
    platform::services().opener = std::shared_ptr<platform::DocumentOpener>(recording);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        QFile::remove(questions);
        // Every question is written down; a type asked about has a program.
        installTools("#!/bin/sh\necho \"$*\" >> '" + QFile::encodeName(questions) +
                     "'\nif [ \"$2\" = filetype ]; then\n" + c.filetype + "\nfi\necho viewer.desktop\n");
        const auto asked = programFor(c.file);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->said, c.type.isEmpty() ? Said::NoType : Said::Program);

        QFile::remove(questions);
        recording->results.clear();
        if (c.type.isEmpty())
            msgs->expect(kNoProgram);
        Sprav::OpenDocument(c.file);
        ASSERT_TRUE(waitFor([&] { return !recording->results.empty(); }));
        QStringList heard{QStringLiteral("query filetype ") + c.file};
        if (!c.type.isEmpty())
            heard << QStringLiteral("query default ") + c.type;
        QFile q(questions);
        ASSERT_TRUE(q.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(q.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), heard);
        if (c.type.isEmpty()) {
            EXPECT_EQ(recording->results.front(), platform::OpenResult::NoAssociation);
            ASSERT_TRUE(msgs->allAnswered());
            ASSERT_EQ(msgs->shown.size(), 1u);
            // Nothing is handed to the desktop blind.
            EXPECT_FALSE(QFileInfo::exists(marker()));
        } else {
            EXPECT_EQ(recording->results.front(), platform::OpenResult::Ok);
            EXPECT_TRUE(msgs->shown.empty());
            EXPECT_EQ(openedFiles(1), QStringList{c.file});
        }
        msgs->shown.clear();
    }
}

TEST_F(DesktopToolsTest, AHandOffThatEndsAtOnceSaysWhetherTheFileOpened)
{
    const QString manual = document("\\Txt\\Manual.pdf");
    const QString ended = desktop.path() + QStringLiteral("/ended.txt");
    const QString release = desktop.path() + QStringLiteral("/release");
    const QByteArray named = "#!/bin/sh\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n";
    const QByteArray unknown = "#!/bin/sh\n[ \"$2\" = filetype ] && echo application/pdf || exit 4\n";
    // The viewer stays open until the test closes it (or gives up by itself), then xdg-open ends.
    const QByteArray stays = "n=0\nwhile [ ! -e '" + QFile::encodeName(release) + "' ] && [ $n -lt " +
                             QByteArray::number(kStandInGivesUpS * 20) +
                             " ]; do sleep 0.05; n=$((n+1)); done\necho >> '" + QFile::encodeName(ended) + "'\n";
    const QString refused = QStringLiteral("Не удалось открыть файл ") + manual +
                            QStringLiteral(": программа xdg-open сообщила об ошибке.");
    struct Case {
        const char *name;
        QByteArray xdgMime;
        QByteArray xdgOpenEnd; // what xdg-open does once it has been given the file
        int watchMs;           // 0: the program's own
        platform::OpenResult result;
        QString message; // empty: nothing is said
    };
    using platform::OpenResult;
    const Case cases[] = {
        {"no method, for a type with a program", named, "exit 3\n", 0, OpenResult::NoAssociation, kNoProgram},
        {"no method, the desktop's program unknown", unknown, "exit 3\n", 0, OpenResult::NoAssociation, kNoProgram},
        {"a wrong argument", named, "exit 1\n", 0, OpenResult::Refused, refused},
        {"the file not found under the name it read", named, "exit 2\n", 0, OpenResult::Refused, refused},
        {"the program it started failed", named, "exit 4\n", 0, OpenResult::Refused, refused},
        {"the file not readable", named, "exit 5\n", 0, OpenResult::Refused, refused},
        {"opened, and the viewer closed at once", named, "exit 0\n", 0, OpenResult::Ok, {}},
        {"opened, the viewer still open", named, stays, 300, OpenResult::Ok, {}},
        {"no method, but only after the watch", named, stays + "exit 3\n", 300, OpenResult::Ok, {}},
    };
    startMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        QFile::remove(ended);
        QFile::remove(release);
        installTools(c.xdgMime, "#!/bin/sh\n" + writeDownTheFile() + c.xdgOpenEnd);
        auto *recording = new RecordingOpener(c.watchMs ? platform::makeDesktopOpener({.watchMs = c.watchMs})
                                                        : platform::makeDesktopOpener());
        platform::services().opener = std::shared_ptr<platform::DocumentOpener>(recording);
        if (!c.message.isEmpty())
            msgs->expect(c.message);
        main()->Spr_Click();
        ASSERT_TRUE(waitFor([&] { return !recording->results.empty() || QFileInfo::exists(ended); }));
        ASSERT_EQ(recording->results.size(), 1u);
        EXPECT_EQ(recording->results.front(), c.result);
        // Handed once, as it is named.
        EXPECT_EQ(openedFiles(1), QStringList{manual});
        // The viewer is never waited for: the hand-off is told while it is still open.
        ASSERT_FALSE(QFileInfo::exists(ended));
        ASSERT_TRUE(msgs->allAnswered());
        EXPECT_EQ(msgs->shown.size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Kanvelo"));
            EXPECT_EQ(msgs->lastShown().icon,
                      c.message == kNoProgram ? platform::MsgIcon::None : platform::MsgIcon::Critical);
        }
        // An xdg-open that ends later changes nothing, and says nothing.
        if (c.xdgOpenEnd.contains("while")) {
            QFile(release).open(QIODevice::WriteOnly);
            ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(ended); }));
        }
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        EXPECT_EQ(recording->results.size(), 1u);
        EXPECT_EQ(msgs->shown.size(), c.message.isEmpty() ? 0u : 1u);
        msgs->shown.clear();
    }
}

// A name with a backslash, which xdg-open's own echo would misread ("\b" a backspace, "\c" the end
// of its output): the desktop gets the file it was asked for.
TEST_F(DesktopToolsTest, ANameWithABackslashIsHandedInAFormXdgOpenReadsWhole)
{
    const QString file = desktop.path() + QStringLiteral("/Паспорт \\b лотки\\c.pdf");
    ASSERT_TRUE(QFile::copy(document("\\Txt\\Manual.pdf"), file));
    const QByteArray named = "#!/bin/sh\n[ \"$2\" = filetype ] && echo application/pdf || echo viewer.desktop\n";
    const QByteArray url = "file://" + QFile::encodeName(file).toPercentEncoding("/").replace("%5C", "%5C%5C");
    struct Case {
        const char *name;
        QByteArray xdgOpenEnd;
        QStringList handed; // what xdg-open is given, in turn
        QString message;    // empty: nothing is said
    };
    const Case cases[] = {
        // A desktop's own opener reads the plain name whole: it is not given another.
        {"read whole", "exit 0\n", {file}, {}},
        // One that misreads it finds no such file: it gets the form that passes its echo.
        {"misread", "case \"$1\" in file://*) exit 0 ;; esac\nexit 2\n", {file, QString::fromLatin1(url)}, {}},
        {"not found either way",
         "exit 2\n",
         {file, QString::fromLatin1(url)},
         QStringLiteral("Не удалось открыть файл ") + file +
             QStringLiteral(": программа xdg-open сообщила об ошибке.")},
    };
    startMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(marker());
        installTools(named, "#!/bin/sh\n" + writeDownTheFile() + c.xdgOpenEnd);
        auto *recording = new RecordingOpener(platform::makeDesktopOpener());
        platform::services().opener = std::shared_ptr<platform::DocumentOpener>(recording);
        if (!c.message.isEmpty())
            msgs->expect(c.message);
        Sprav::OpenDocument(file);
        ASSERT_TRUE(waitFor([&] { return !recording->results.empty(); }));
        EXPECT_EQ(recording->results.front(),
                  c.message.isEmpty() ? platform::OpenResult::Ok : platform::OpenResult::Refused);
        EXPECT_EQ(openedFiles(0), c.handed);
        ASSERT_TRUE(msgs->allAnswered());
        EXPECT_EQ(msgs->shown.size(), c.message.isEmpty() ? 0u : 1u);
        msgs->shown.clear();
    }
}
