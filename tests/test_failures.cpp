// A database failure in a command: the command says why, the program runs on with every window and
// the project as they were, and the same command works once the cause is gone.
#include "ChannelTestSupport.h"
#include "StorageTestSupport.h"
#include "TrayTestSupport.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "app/frmSplash.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "platform/Handlers.h"
#include "reference/Secheniy.h"
#include "reference/frmKatalog.h"
#include "reference/frmSecheniy.h"
#include "sections/frmContainer.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <algorithm>

using platform::MsgIcon;
using platform::ownVisible;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kBlocker = QStringLiteral("AnotherProgram");
const QString kSection1 = QStringLiteral("Участок №1");
const QString kSection2 = QStringLiteral("Участок №2");
const QString kSpecTable = QStringLiteral("ТекущийПроектСпецификация");

// 10 m of the perforated 200x50 tray on wall hangers, designed up to the step given.
test::TrayDesign wallHungTray(int lastStep)
{
    test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 200х50"), QStringLiteral("10")};
    d.hangerKind = QStringLiteral("Настенный");
    d.lastStep = lastStep;
    return d;
}

// What makes the database refuse: a trigger that aborts a write to a table, another program's
// lock (a write lock stops writes, an exclusive one reads as well), a table the command needs
// gone (a database of another make), the database file removed or replaced by another while the
// program runs (its writes are refused, its reads still see the file it opened).
enum class Cause { Trigger, WriteLock, ExclusiveLock, MissingTable, FileRemoved, FileReplaced };

struct Case {
    const char *command;
    Cause cause;
    const char *table;      // the trigger's or the missing table
    const char *firstWords; // of the message; null when the command needs no database
};

const char *causeName(Cause c)
{
    switch (c) {
    case Cause::Trigger:
        return "Trigger";
    case Cause::WriteLock:
        return "WriteLock";
    case Cause::ExclusiveLock:
        return "ExclusiveLock";
    case Cause::MissingTable:
        return "MissingTable";
    case Cause::FileRemoved:
        return "FileRemoved";
    case Cause::FileReplaced:
        return "FileReplaced";
    }
    return "";
}

QString causeText(const Case &c)
{
    switch (c.cause) {
    case Cause::Trigger:
        return QStringLiteral("база данных отклонила запись");
    case Cause::WriteLock:
    case Cause::ExclusiveLock:
        return QStringLiteral("база данных занята другой программой");
    case Cause::MissingTable:
        return QStringLiteral("в базе данных нет таблицы ") + QString::fromUtf8(c.table);
    case Cause::FileRemoved:
    case Cause::FileReplaced:
        return QStringLiteral("файл базы данных удалён или заменён другим");
    }
    return QString();
}

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.command << " with " << causeName(c.cause) << " " << c.table;
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return std::string(info.param.command) + "_" + causeName(info.param.cause) + "_" + std::to_string(info.index);
}

// Every table of the database, each as its rows sorted (a section stored again may change the order).
QStringList allTables()
{
    QStringList out;
    for (const QString &t : db::textColumn(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        QStringList rows = test::tableRows(t);
        rows.sort();
        out << t + QStringLiteral(": ") + rows.join(QLatin1Char(';'));
    }
    return out;
}

std::string lines(const QStringList &l)
{
    return l.join(QLatin1Char('\n')).toStdString();
}

frmProjectTrassa *tray()
{
    return platform::forms::peek<frmProjectTrassa>();
}

// A perforated tray through step 1: two specification rows, not yet stored.
void designSection(frmProjectTrassa *w, const QString &length)
{
    test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 200х50"), length};
    d.lastStep = 1;
    test::designTray(w, d);
}

// The user picks a section in the chooser.
void pickSection(const QString &caption)
{
    platform::ComboBox *c = sections::container()->cboPart;
    const int i = c->findText(caption);
    ASSERT_GE(i, 0) << caption.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// What the user sees of the program: the windows and what the commands change in them.
QStringList scene()
{
    QStringList out;
    for (const platform::Form *f : platform::forms::loadedInOrder())
        out << f->objectName() + (ownVisible(f->subWindow() ? static_cast<const QWidget *>(f->subWindow()) : f)
                                      ? QStringLiteral(" shown")
                                      : QStringLiteral(" hidden"));
    out.sort();
    out << QStringLiteral("panels: ") + app::panelText(5) + QStringLiteral(" / ") + app::panelText(7);
    out << QStringLiteral("chooser: ") + test::entries(sections::container()->cboPart).join(QLatin1Char(','));
    out << QStringLiteral("progress: %1, ").arg(sections::container()->ProgressBar1->valueD()) + app::panelText(2);
    if (frmProjectTrassa *w = tray()) {
        // The very window the user worked in, not one made again.
        out << QStringLiteral("tray window %1").arg(reinterpret_cast<quintptr>(w));
        out << QStringLiteral("section: ") + test::listRows(w->lvwSpec).join(QLatin1Char(';'));
        out << QStringLiteral("others: ") + test::listRows(w->lvwSpecAll).join(QLatin1Char(';'));
        out << QStringLiteral("grouped: %1 %2").arg(ownVisible(w->lvwSpecGroup)).arg(ownVisible(w->lvwSpecAllGroup));
        out << QStringLiteral("step 1 shown: %1").arg(ownVisible(w->fra1));
    }
    if (auto *k = platform::forms::peek<reference::frmKatalog>())
        out << QStringLiteral("hits: %1 %2").arg(ownVisible(k->listFind)).arg(k->listFind->count());
    if (auto *s = platform::forms::peek<reference::frmSecheniy>())
        out << QStringLiteral("cable sizes: ") + test::entries(s->cboTip).join(QLatin1Char(','));
    if (storage::frmLoad *l = test::loadDialog())
        out << QStringLiteral("comment: ") + l->txtComment->toPlainText();
    return out;
}

// Warnings of an error that reached the application object past the boundary.
QStringList g_escaped;
QtMessageHandler g_previousHandler = nullptr;

void noteEscapes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.contains(QStringLiteral("escaped an event handler")))
        g_escaped << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

void watchEscapes()
{
    g_escaped.clear();
    g_previousHandler = qInstallMessageHandler(noteEscapes);
}

// Nothing went through Qt's event dispatch: the boundary stopped it.
void expectNoEscape()
{
    qInstallMessageHandler(g_previousHandler);
    EXPECT_TRUE(g_escaped.isEmpty()) << g_escaped.join(QLatin1Char('\n')).toStdString();
}

class DatabaseFailureTest : public test::TrayTest, public ::testing::WithParamInterface<Case>
{
  protected:
    struct Command {
        std::function<void()> prepare;      // brings the program to where the user gives the command
        std::function<void()> act;          // the user's command
        std::function<void()> worked;       // checks what it did
        std::function<void()> asks = [] {}; // the questions the command asks first, and the answers
    };

    void SetUp() override
    {
        watchEscapes();
        TrayTest::SetUp();
        // Another program's lock is waited for a moment only.
        db::setBusyTimeout(50);
        startMain();
    }

    void TearDown() override
    {
        {
            QSqlDatabase other = QSqlDatabase::database(kBlocker, false);
            if (other.isOpen())
                other.rollback();
            other.close();
        }
        QSqlDatabase::removeDatabase(kBlocker);
        TrayTest::TearDown();
        expectNoEscape();
    }

    QSqlDatabase anotherProgram()
    {
        if (!QSqlDatabase::contains(kBlocker)) {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBlocker);
            d.setDatabaseName(dbPath);
            EXPECT_TRUE(d.open());
        }
        return QSqlDatabase::database(kBlocker);
    }

    void run(const QString &sql)
    {
        QSqlQuery q(anotherProgram());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    void impose(const Case &c)
    {
        const QString table = QString::fromUtf8(c.table);
        switch (c.cause) {
        case Cause::Trigger:
            return run(QStringLiteral("CREATE TRIGGER Отказ BEFORE INSERT ON \"%1\" BEGIN SELECT RAISE(ABORT, "
                                      "'refused'); END")
                           .arg(table));
        case Cause::WriteLock:
            return run(QStringLiteral("BEGIN IMMEDIATE"));
        case Cause::ExclusiveLock:
            return run(QStringLiteral("BEGIN EXCLUSIVE"));
        case Cause::MissingTable:
            return run(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1_\"").arg(table));
        case Cause::FileRemoved:
            ASSERT_TRUE(QFile::rename(dbPath, aside()));
            return;
        case Cause::FileReplaced:
            ASSERT_TRUE(QFile::rename(dbPath, aside()));
            ASSERT_TRUE(QFile::copy(aside(), dbPath));
            return;
        }
    }

    // The database file the program opened, while another file or none stands in its place.
    QString aside() const { return dbPath + QStringLiteral(".aside"); }

    void lift(const Case &c)
    {
        switch (c.cause) {
        case Cause::Trigger:
            return run(QStringLiteral("DROP TRIGGER Отказ"));
        case Cause::WriteLock:
        case Cause::ExclusiveLock:
            return run(QStringLiteral("ROLLBACK"));
        case Cause::MissingTable:
            return run(QStringLiteral("ALTER TABLE \"%1_\" RENAME TO \"%1\"").arg(QString::fromUtf8(c.table)));
        case Cause::FileRemoved:
        case Cause::FileReplaced:
            QFile::remove(dbPath);
            ASSERT_TRUE(QFile::rename(aside(), dbPath));
            return;
        }
    }

    static void click(QWidget *button) { test::userClick(button); }

    // A tray project through step 1 of its first section, on the specification tab.
    void newTrayProject()
    {
        frmProjectTrassa *w = openTrayWindow();
        ASSERT_NE(w, nullptr);
        designSection(w, QStringLiteral("10"));
        w->TabStrip1->selectTab(2);
    }

    // A tray project through the hanger step of its first section, on the specification tab: the
    // grouping and the export show only once the hangers have given the tray's quantity.
    void trayProjectWithHangers()
    {
        frmProjectTrassa *w = openTrayWindow();
        ASSERT_NE(w, nullptr);
        test::designTray(w, wallHungTray(2));
        w->TabStrip1->selectTab(2);
        ASSERT_TRUE(ownVisible(w->cmdSgrup));
    }

    // Two stored sections, the second one active and rebuilt from the tables.
    void twoStoredSections()
    {
        frmProjectTrassa *w = openTrayWindow();
        ASSERT_NE(w, nullptr);
        designSection(w, QStringLiteral("10"));
        w->TabStrip1->selectTab(2);
        w->cmdNovUchast->runClickHandler();
        ASSERT_NE(tray(), nullptr);
        designSection(tray(), QStringLiteral("20"));
        ASSERT_TRUE(sections::container()->cboPart->selectText(kSection1));
        ASSERT_TRUE(sections::container()->cboPart->selectText(kSection2));
        ASSERT_EQ(app::panelText(5), kSection2);
        ASSERT_EQ(app::panelText(7), QStringLiteral("2"));
        ASSERT_NE(tray(), nullptr);
        tray()->TabStrip1->selectTab(2);
    }

    // The tray project saved as "Проба" with the comment given (none: the dialog's own) and closed;
    // the load dialog open on the tray projects.
    void savedProjectInLoadDialog(const QString &comment)
    {
        ASSERT_NO_FATAL_FAILURE(newTrayProject());
        tray()->cmdSave->runClickHandler();
        msgs->expect(QStringLiteral("Проект успешно сохранен!"));
        ASSERT_NO_FATAL_FAILURE(test::typeAndSave(QStringLiteral("Проба"), comment));
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), platform::MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
        ASSERT_NE(tray(), nullptr);
        tray()->subWindow()->close();
        app::MDIForm1::instance()->menuItem(QStringLiteral("LoadProject"))->trigger();
        ASSERT_NE(test::loadDialog(), nullptr);
        ASSERT_TRUE(test::loadDialog()->cboTypeProj->selectText(QStringLiteral("Лоток")));
    }

    Command command(const QString &name)
    {
        if (name == QLatin1String("Grouping"))
            return {[this] { trayProjectWithHangers(); },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        click(tray()->cmdSgrup);
                    },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        EXPECT_TRUE(ownVisible(tray()->lvwSpecGroup));
                        EXPECT_GT(tray()->lvwSpecGroup->list()->count(), 0);
                    }};
        if (name == QLatin1String("FinishProject"))
            return {[this] {
                        ASSERT_NO_FATAL_FAILURE(newTrayProject());
                        tray()->opt2->setValue(true);
                    },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        click(tray()->cmdFinish);
                    },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        EXPECT_TRUE(ownVisible(tray()->lvwSpecAllGroup));
                        EXPECT_EQ(tray()->lvwSpecAll->list()->count(), tray()->lvwSpec->list()->count());
                    }};
        if (name == QLatin1String("NewSection"))
            return {[this] { twoStoredSections(); },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        click(tray()->cmdNovUchast);
                    },
                    [] {
                        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №3"));
                        EXPECT_EQ(app::panelText(7), QStringLiteral("3"));
                        ASSERT_NE(tray(), nullptr);
                        EXPECT_EQ(tray()->lvwSpec->list()->count(), 0);
                        EXPECT_EQ(tray()->lvwSpecAll->list()->count(), test::rowCount(kSpecTable));
                    }};
        if (name == QLatin1String("SectionSwitch"))
            return {[this] { twoStoredSections(); }, [] { pickSection(kSection1); },
                    [] {
                        EXPECT_EQ(app::panelText(5), kSection1);
                        ASSERT_NE(tray(), nullptr);
                        EXPECT_EQ(tray()->txtDlinaTrassu->text(), QStringLiteral("10"));
                        EXPECT_EQ(tray()->lvwSpecAll->list()->count() + tray()->lvwSpec->list()->count(),
                                  test::rowCount(kSpecTable));
                    }};
        if (name == QLatin1String("Export"))
            return {[this] { trayProjectWithHangers(); },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        click(tray()->cmdExcel);
                    },
                    [this] {
                        ASSERT_FALSE(opener->opened.isEmpty());
                        EXPECT_TRUE(QFileInfo::exists(opener->opened.last()));
                    }};
        if (name == QLatin1String("CatalogSearch"))
            return {[] {
                        app::MDIForm1::instance()->menuItem(QStringLiteral("Kat"))->trigger();
                        auto *k = platform::forms::peek<reference::frmKatalog>();
                        ASSERT_NE(k, nullptr);
                        k->txtFind->setText(QStringLiteral("лоток"));
                    },
                    [] {
                        auto *k = platform::forms::peek<reference::frmKatalog>();
                        ASSERT_NE(k, nullptr);
                        click(k->cmdFind);
                    },
                    [] {
                        auto *k = platform::forms::peek<reference::frmKatalog>();
                        ASSERT_NE(k, nullptr);
                        EXPECT_TRUE(ownVisible(k->listFind));
                        EXPECT_GT(k->listFind->count(), 0);
                    }};
        if (name == QLatin1String("CalculatorOpens"))
            return {[] {}, [] { app::MDIForm1::instance()->menuItem(QStringLiteral("Sechenie"))->trigger(); },
                    [] {
                        auto *s = platform::forms::peek<reference::frmSecheniy>();
                        ASSERT_NE(s, nullptr);
                        EXPECT_TRUE(ownVisible(s->subWindow()));
                        EXPECT_GT(s->cboMarka->count(), 0);
                    }};
        if (name == QLatin1String("CalculatorCableSizes"))
            // A second brand picked after a first: the sizes of the first stay until the second's are read.
            return {[] {
                        app::MDIForm1::instance()->menuItem(QStringLiteral("Sechenie"))->trigger();
                        auto *s = platform::forms::peek<reference::frmSecheniy>();
                        ASSERT_NE(s, nullptr);
                        s->cboMarka->selectIndex(0);
                    },
                    [] {
                        auto *s = platform::forms::peek<reference::frmSecheniy>();
                        ASSERT_NE(s, nullptr);
                        platform::ComboBox *brand = s->cboMarka;
                        brand->setCurrentIndex(1);
                        emit brand->activated(1);
                    },
                    [] {
                        auto *s = platform::forms::peek<reference::frmSecheniy>();
                        ASSERT_NE(s, nullptr);
                        EXPECT_EQ(test::entries(s->cboTip), Secheniy::cableSizes(s->cboMarka->entry(1)));
                        EXPECT_NE(test::entries(s->cboTip), Secheniy::cableSizes(s->cboMarka->entry(0)));
                    }};
        if (name == QLatin1String("Load"))
            // A saved project loaded with no project open: the dialog stays until it is loaded.
            return {[this] {
                        ASSERT_NO_FATAL_FAILURE(savedProjectInLoadDialog(QString()));
                        ASSERT_TRUE(test::loadDialog()->cboNameLoad->selectText(QStringLiteral("Проба")));
                    },
                    [] {
                        ASSERT_NE(test::loadDialog(), nullptr);
                        click(test::loadDialog()->cmdLoad);
                    },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        EXPECT_EQ(test::loadDialog(), nullptr);
                        EXPECT_EQ(app::panelText(5), kSection1);
                        EXPECT_EQ(tray()->lvwSpec->list()->count(), test::rowCount(kSpecTable));
                    }};
        if (name == QLatin1String("LoadChoice"))
            // The user picks a saved project in the load dialog: its comment shows.
            return {[this] { savedProjectInLoadDialog(QStringLiteral("Первый этаж")); },
                    [] {
                        ASSERT_NE(test::loadDialog(), nullptr);
                        platform::ComboBox *names = test::loadDialog()->cboNameLoad;
                        names->setCurrentIndex(names->findText(QStringLiteral("Проба")));
                        emit names->activated(names->currentIndex());
                    },
                    [] {
                        ASSERT_NE(test::loadDialog(), nullptr);
                        EXPECT_EQ(test::loadDialog()->txtComment->toPlainText(), QStringLiteral("Лоток Первый этаж"));
                    }};
        if (name == QLatin1String("CloseProject"))
            return {[this] { newTrayProject(); },
                    [] {
                        ASSERT_NE(tray(), nullptr);
                        tray()->subWindow()->close();
                    },
                    [] {
                        EXPECT_EQ(tray(), nullptr);
                        EXPECT_EQ(test::rowCount(kSpecTable), 0);
                        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
                    },
                    [this] {
                        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), platform::MsgAnswer::Cancel);
                        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
                    }};
        ADD_FAILURE() << "no command " << name.toStdString();
        return {[] {}, [] {}, [] {}};
    }
};

TEST_P(DatabaseFailureTest, SaysWhyRunsOnAndWorksOnceTheCauseIsGone)
{
    const Case &c = GetParam();
    const Command cmd = command(QString::fromUtf8(c.command));
    ASSERT_NO_FATAL_FAILURE(cmd.prepare());
    ASSERT_TRUE(msgs->allAnswered());
    msgs->shown.clear();
    const auto tables = allTables();
    const QStringList before = scene();

    impose(c);
    cmd.asks();
    if (c.firstWords)
        msgs->expect(QString::fromUtf8(c.firstWords) + causeText(c));
    ASSERT_NO_FATAL_FAILURE(cmd.act());
    EXPECT_TRUE(msgs->allAnswered());
    const auto critical = std::count_if(msgs->shown.begin(), msgs->shown.end(),
                                        [](const test::Prompt &p) { return p.icon == MsgIcon::Critical; });
    if (c.firstWords) {
        EXPECT_EQ(critical, 1);
        EXPECT_EQ(lines(scene()), lines(before));
        // A section the switch did not reach is not shown as the active one.
        if (QLatin1String(c.command) == QLatin1String("SectionSwitch")) {
            EXPECT_EQ(sections::container()->cboPart->text(), app::panelText(5));
        }
    } else {
        EXPECT_EQ(critical, 0);
        cmd.worked();
    }
    // The program runs on.
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_NE(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    lift(c);
    EXPECT_EQ(lines(allTables()), lines(tables));
    if (c.firstWords) {
        cmd.asks();
        ASSERT_NO_FATAL_FAILURE(cmd.act());
        cmd.worked();
    }
    EXPECT_TRUE(msgs->allAnswered());
}

const char *const kStopped = "Команда не выполнена: ";

INSTANTIATE_TEST_SUITE_P(
    Commands, DatabaseFailureTest,
    ::testing::Values(Case{"Grouping", Cause::Trigger, "Группировка", kStopped},
                      Case{"Grouping", Cause::WriteLock, "", kStopped},
                      Case{"FinishProject", Cause::Trigger, "ТекущийПроектАктивныйУчастокСпецификация", kStopped},
                      Case{"FinishProject", Cause::WriteLock, "", kStopped},
                      Case{"FinishProject", Cause::Trigger, "ГруппировкаAll", kStopped},
                      // The store is refused: the window stays.
                      Case{"NewSection", Cause::Trigger, "ТекущийПроект", "Участок не сохранён: "},
                      Case{"NewSection", Cause::WriteLock, "", "Участок не сохранён: "},
                      // The store done, the new window cannot be made: the old one comes back.
                      Case{"NewSection", Cause::MissingTable, "ТипЛоток", kStopped},
                      Case{"SectionSwitch", Cause::Trigger, "ТекущийПроектСпецификация", "Участок не сохранён: "},
                      Case{"SectionSwitch", Cause::WriteLock, "", "Участок не сохранён: "},
                      Case{"SectionSwitch", Cause::MissingTable, "ТипЛоток", kStopped},
                      Case{"SectionSwitch", Cause::MissingTable, "Лоток_Крышка", kStopped},
                      // The export needs no database: it works whatever holds it.
                      Case{"Export", Cause::ExclusiveLock, "", nullptr},
                      Case{"Export", Cause::Trigger, "Группировка", nullptr},
                      // A trigger cannot refuse a read: the lock that stops readers, or a missing table.
                      // The tables are emptied before the window goes: a refusal keeps the project open.
                      Case{"CloseProject", Cause::WriteLock, "", kStopped},
                      // Nothing of the load stays when its window cannot be made: no rows of it wait in the
                      // working tables for the next project.
                      Case{"Load", Cause::WriteLock, "", "Проект не загружен: "},
                      Case{"Load", Cause::Trigger, "ТекущийПроектСпецификация", "Проект не загружен: "},
                      Case{"Load", Cause::MissingTable, "ТипЛоток", "Проект не загружен: "},
                      Case{"Load", Cause::MissingTable, "Лоток_Крышка", "Проект не загружен: "},
                      // The comment of a project chosen while another program holds the database.
                      Case{"LoadChoice", Cause::ExclusiveLock, "", kStopped},
                      // A file removed or replaced under the program refuses the writes.
                      Case{"Grouping", Cause::FileReplaced, "", kStopped},
                      Case{"NewSection", Cause::FileRemoved, "", "Участок не сохранён: "},
                      Case{"SectionSwitch", Cause::FileReplaced, "", "Участок не сохранён: "},
                      Case{"Load", Cause::FileRemoved, "", "Проект не загружен: "},
                      Case{"Load", Cause::FileReplaced, "", "Проект не загружен: "},
                      Case{"CatalogSearch", Cause::ExclusiveLock, "", kStopped},
                      Case{"CatalogSearch", Cause::MissingTable, "Каталог", kStopped},
                      Case{"CalculatorOpens", Cause::ExclusiveLock, "", kStopped},
                      Case{"CalculatorCableSizes", Cause::ExclusiveLock, "", kStopped},
                      Case{"CalculatorCableSizes", Cause::MissingTable, "Кабели", kStopped}),
    caseName);

// ---- The boundary itself: every place Qt calls a control's handler ----

const QString kNoTable = QStringLiteral("Команда не выполнена: в базе данных нет таблицы НетТакойТаблицы");

// A window with one control of each kind; each handler runs a statement the database refuses
// until the table is made.
class TryForm : public platform::Form
{
  public:
    TryForm() : platform::Form(QStringLiteral("frmTry"))
    {
        resize(400, 300);
        cmd = new platform::Button(QStringLiteral("Далее"), this);
        cmd->setGeometry(10, 10, 100, 24);
        other = new platform::Button(QStringLiteral("Другая"), this);
        other->setGeometry(120, 10, 100, 24);
        combo = new platform::ComboBox(this);
        combo->setGeometry(10, 40, 100, 24);
        combo->addEntry(QStringLiteral("один"));
        combo->addEntry(QStringLiteral("два"));
        check = new platform::CheckBox(QStringLiteral("Флажок"), this);
        check->setGeometry(10, 70, 100, 24);
        option = new platform::OptionButton(QStringLiteral("Вариант"), this);
        option->setGeometry(120, 70, 100, 24);
        tabs = new platform::TabStrip(this);
        tabs->addTab(QStringLiteral("Расчёт Трассы"));
        tabs->addTab(QStringLiteral("Спецификация"));
        tabs->setGeometry(10, 100, 250, 30);
        box = new platform::ValidatingEdit(this);
        box->setGeometry(10, 140, 100, 24);
        list = new platform::ReportListView(this);
        list->setGeometry(10, 170, 300, 100);
        list->list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    }
    platform::Button *cmd, *other;
    platform::ComboBox *combo;
    platform::CheckBox *check;
    platform::OptionButton *option;
    platform::TabStrip *tabs;
    platform::ValidatingEdit *box;
    platform::ReportListView *list;
    std::function<void()> onClose;

  protected:
    bool queryUnload(platform::CloseReason reason) override
    {
        if (reason == platform::CloseReason::User && onClose)
            onClose();
        return true;
    }
};

struct Entry {
    const char *name;
    // Sets the handler to h and returns what the user does to run it.
    std::function<std::function<void()>(TryForm *, std::function<void()> h)> wire;
};

void PrintTo(const Entry &e, std::ostream *os)
{
    *os << e.name;
}

class HandlerBoundaryTest : public test::AppTest, public ::testing::WithParamInterface<Entry>
{
  protected:
    void SetUp() override
    {
        watchEscapes();
        AppTest::SetUp();
        main = startMain();
        w = new TryForm();
        platform::forms::registerForm(w);
        w->afterCreate();
        main->activateWindow();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        if (platform::forms::isLoaded(QStringLiteral("frmTry")))
            w->unload();
        AppTest::TearDown();
        expectNoEscape();
    }
    app::MDIForm1 *main = nullptr;
    TryForm *w = nullptr;
    int ran = 0;
    std::function<void()> refused()
    {
        return [this] {
            db::execute(QStringLiteral("DELETE FROM НетТакойТаблицы"));
            ++ran;
        };
    }
};

TEST_P(HandlerBoundaryTest, ADatabaseFailureIsToldAndTheProgramRunsOn)
{
    const std::function<void()> fire = GetParam().wire(w, refused());
    msgs->expect(kNoTable);
    fire();
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_TRUE(platform::forms::isLoaded(QStringLiteral("frmTry")));

    db::execute(QStringLiteral("CREATE TABLE НетТакойТаблицы (x)"));
    fire();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(msgs->shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HandlerBoundaryTest,
    ::testing::Values(
        Entry{"ButtonClick",
              [](TryForm *f, std::function<void()> h) {
                  f->cmd->onClick = h;
                  return [f] { test::userClick(f->cmd); };
              }},
        Entry{"ComboChoice",
              [](TryForm *f, std::function<void()> h) {
                  f->combo->onClick = h;
                  return [f] {
                      f->combo->setCurrentIndex(1);
                      emit f->combo->activated(1);
                  };
              }},
        Entry{"CheckBoxClick",
              [](TryForm *f, std::function<void()> h) {
                  f->check->onClick = h;
                  return [f] { test::userClick(f->check); };
              }},
        Entry{"OptionClick",
              [](TryForm *f, std::function<void()> h) {
                  f->option->onClick = h;
                  return [f] {
                      f->option->setValue(false);
                      test::userClick(f->option);
                  };
              }},
        Entry{"TabClick",
              [](TryForm *f, std::function<void()> h) {
                  f->tabs->onClick = h;
                  return [f] {
                      const int other = f->tabs->currentIndex() == 0 ? 1 : 0;
                      test::userClick(f->tabs, f->tabs->tabRect(other).center());
                  };
              }},
        Entry{"TabKey",
              [](TryForm *f, std::function<void()> h) {
                  f->tabs->onClick = h;
                  return [f] {
                      f->tabs->setFocus();
                      QTest::keyClick(f->tabs, f->tabs->currentIndex() == 0 ? Qt::Key_Right : Qt::Key_Left);
                  };
              }},
        Entry{"FocusLeavingABox",
              [](TryForm *f, std::function<void()> h) {
                  f->box->onLostFocus = h;
                  return [f] {
                      f->box->setFocus();
                      f->cmd->setFocus();
                  };
              }},
        Entry{"ColumnHeaderClick",
              [](TryForm *f, std::function<void()> h) {
                  f->list->onColumnClick = [h](int) { h(); };
                  return [f] {
                      QHeaderView *header = f->list->header();
                      test::userClick(header->viewport(), QPoint(header->sectionPosition(0) + 5, header->height() / 2));
                  };
              }},
        Entry{"UserClosesTheWindow",
              [](TryForm *f, std::function<void()> h) {
                  f->onClose = h;
                  return [f] { f->subWindow()->close(); };
              }}),
    [](const ::testing::TestParamInfo<Entry> &p) { return std::string(p.param.name); });

class HandlerNestingTest : public HandlerBoundaryTest
{
};

// A control set in code by a running handler: its failure stops that handler as a whole.
TEST_F(HandlerNestingTest, AHandlerRunFromAnotherStopsItsCaller)
{
    int after = 0;
    w->combo->onClick = refused();
    w->cmd->onClick = [&] {
        w->combo->selectIndex(0);
        ++after;
    };
    msgs->expect(kNoTable);
    test::userClick(w->cmd);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(msgs->shown.size(), 1u);
}

// A command that Qt runs inside another one's open transaction (in a message box's event loop, or
// as the other moves the focus) and fails: the transaction is rolled back, and the command that
// opened it is refused its further writes.
TEST_F(HandlerNestingTest, ATransactionOpenBelowAFailedCommandIsRolledBack)
{
    const auto rows = [] { return test::rowCount(QStringLiteral("Группировка")); };
    const int before = rows();
    const std::pair<const char *, std::function<void()>> inside[] = {
        {"message box loop",
         [this] {
             QEventLoop box;
             QTimer::singleShot(0, &box, [&] {
                 test::userClick(w->other);
                 box.quit();
             });
             box.exec();
         }},
        {"focus moved", [this] { w->other->setFocus(Qt::OtherFocusReason); }},
    };
    w->other->onClick = refused();
    w->box->onLostFocus = refused();
    // The buttons take no focus, so the box keeps it until a command moves it.
    w->cmd->setFocusPolicy(Qt::NoFocus);
    w->other->setFocusPolicy(Qt::NoFocus);
    for (const auto &step : inside) {
        SCOPED_TRACE(step.first);
        const std::function<void()> &runInside = step.second; // a name the handler below can take
        w->box->setFocus();
        w->cmd->onClick = [&] {
            db::Transaction tx;
            db::execute(QStringLiteral("INSERT INTO Группировка (Наименование) VALUES ('до')"));
            runInside();
            db::execute(QStringLiteral("INSERT INTO Группировка (Наименование) VALUES ('после')"));
            tx.commit();
        };
        msgs->expect(kNoTable);
        msgs->expect(QStringLiteral("Команда не выполнена: изменения отменены из-за ошибки при записи"));
        test::userClick(w->cmd);
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(exitHook->code, -1);
    }

    // The next write works as ever.
    {
        db::Transaction tx;
        db::execute(QStringLiteral("INSERT INTO Группировка (Наименование) VALUES ('снова')"));
        tx.commit();
    }
    EXPECT_EQ(rows(), before + 1);
}

// "Вы хотите сохранить проект?" answered OK, the project saved in the dialog: the project closes
// with its working tables emptied in the same write. Where the emptying is refused, nothing is
// saved and the project stays open, rather than closing with its rows left for the next project.
class SaveOnCloseTest : public test::TrayTest
{
};

TEST_F(SaveOnCloseTest, TheProjectClosesOnlyWithItsWorkingTablesEmptied)
{
    watchEscapes();
    startMain();
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    designSection(w, QStringLiteral("10"));
    w->TabStrip1->selectTab(2);
    // The whole-project list leaves the active section's rows in their scratch table.
    w->opt2->setValue(true);
    w->cmdFinish->runClickHandler();
    const QString scratch = QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация");
    ASSERT_GT(test::rowCount(scratch), 0);
    db::execute(QStringLiteral("CREATE TRIGGER Отказ BEFORE DELETE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'refused'); "
                               "END")
                    .arg(scratch));
    const auto tables = allTables();

    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"));
    w->subWindow()->close();
    ASSERT_NE(test::saveDialog(), nullptr);
    msgs->expect(QStringLiteral("Проект не сохранён: база данных отклонила запись"));
    test::typeAndSave(QStringLiteral("Проба"));
    EXPECT_EQ(tray(), w);
    EXPECT_EQ(app::panelText(5), kSection1);
    EXPECT_EQ(lines(allTables()), lines(tables));

    db::execute(QStringLiteral("DROP TRIGGER Отказ"));
    msgs->expect(QStringLiteral("Проект успешно сохранен!"));
    test::typeAndSave(QStringLiteral("Проба"));
    EXPECT_EQ(tray(), nullptr);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    for (const QString &t : {QStringLiteral("ТекущийПроект"), kSpecTable, scratch})
        EXPECT_EQ(test::rowCount(t), 0) << t.toStdString();
    EXPECT_EQ(test::rowCount(QStringLiteral("ПроектСпецификация")), 1);
    EXPECT_EQ(exitHook->code, -1);
    expectNoEscape();
}

// Moving between a wizard's steps reads the next step's lists. Where the database refuses the
// read, the step shown, the quantities the user gave and the section's rows stay as they were,
// and the same command works once the cause is gone.

// Another program holds the whole database while the user clicks.
void clickWhileLocked(test::ScriptedMessages &msgs, const QString &dbPath, QWidget *button)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kBlocker);
        other.setDatabaseName(dbPath);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        msgs.expect(QStringLiteral("Команда не выполнена: база данных занята другой программой"));
        test::userClick(button);
        other.rollback();
        other.close();
    }
    QSqlDatabase::removeDatabase(kBlocker);
}

// The table is missing while the user clicks, as in a database of another make.
void clickWithout(test::ScriptedMessages &msgs, const QString &table, QWidget *button)
{
    db::execute(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%1_\"").arg(table));
    msgs.expect(QStringLiteral("Команда не выполнена: в базе данных нет таблицы ") + table);
    test::userClick(button);
    db::execute(QStringLiteral("ALTER TABLE \"%1_\" RENAME TO \"%1\"").arg(table));
}

class ChannelStepFailureTest : public test::ChannelTest
{
  protected:
    void SetUp() override
    {
        watchEscapes();
        ChannelTest::SetUp();
        db::setBusyTimeout(50);
    }
    void TearDown() override
    {
        ChannelTest::TearDown();
        expectNoEscape();
    }
};

TEST_F(ChannelStepFailureTest, ARefusedReadKeepsTheStepTheAccessoriesAndTheSection)
{
    wizards::channel::frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    walkMainChannelToStep4(w, false);
    ASSERT_TRUE(ownVisible(w->fraStep4KK));
    const QStringList section = test::listRows(w->lvwSpecKK);
    const QStringList accessories = test::listRows(w->lvwAkskk);
    ASSERT_EQ(section.filter(QStringLiteral("Угол внешний 100х60")).size(), 1);

    // Back to step 3.
    clickWhileLocked(*msgs, dbPath, w->cmdBack4KK);
    EXPECT_TRUE(ownVisible(w->fraStep4KK));
    EXPECT_FALSE(ownVisible(w->fraStep3KK));
    EXPECT_EQ(test::listRows(w->lvwSpecKK), section);
    EXPECT_EQ(test::listRows(w->lvwAkskk), accessories);
    test::userClick(w->cmdBack4KK);
    ASSERT_TRUE(ownVisible(w->fraStep3KK));
    EXPECT_EQ(test::listRows(w->lvwAkskk), accessories);

    // On to step 4 again, its devices' table missing.
    clickWithout(*msgs, QStringLiteral("КК_ЭУИ"), w->cmdYes3KK);
    EXPECT_TRUE(ownVisible(w->fraStep3KK));
    EXPECT_FALSE(ownVisible(w->fraStep4KK));
    EXPECT_EQ(test::listRows(w->lvwSpecKK), section);
    test::userClick(w->cmdYes3KK);
    EXPECT_TRUE(ownVisible(w->fraStep4KK));
    EXPECT_EQ(test::listRows(w->lvwSpecKK), section);
    EXPECT_EQ(exitHook->code, -1);
}

class TrayStepFailureTest : public test::TrayTest
{
  protected:
    void SetUp() override
    {
        watchEscapes();
        TrayTest::SetUp();
    }
    void TearDown() override
    {
        TrayTest::TearDown();
        expectNoEscape();
    }
};

// Step 3 confirmed again after a step back from step 4, while a table of step 4's lists is missing.
TEST_F(TrayStepFailureTest, ARefusedReadKeepsStepThreeAndTheSection)
{
    for (const QString &table : {QStringLiteral("Аксессуары"), QStringLiteral("Переходники")}) {
        SCOPED_TRACE(table.toStdString());
        frmProjectTrassa *w = openTrayWindow();
        ASSERT_NE(w, nullptr);
        test::designTray(w, wallHungTray(3));
        ASSERT_TRUE(ownVisible(w->fra4));
        w->cmdBack4->runClickHandler();
        ASSERT_TRUE(ownVisible(w->fra3));
        const QStringList section = test::listRows(w->lvwSpec);
        ASSERT_FALSE(section.filter(QStringLiteral("|Соединитель")).isEmpty());

        clickWithout(*msgs, table, w->cmdPodtverdity3);
        EXPECT_TRUE(ownVisible(w->fra3));
        EXPECT_FALSE(ownVisible(w->fra4));
        EXPECT_EQ(test::listRows(w->lvwSpec), section);

        test::userClick(w->cmdPodtverdity3);
        EXPECT_TRUE(ownVisible(w->fra4));
        // The same rows (the composition comes back last row first, numbered anew).
        const auto rows = [](const QStringList &keyed) {
            QStringList out;
            for (const QString &r : keyed)
                out << r.section(QLatin1Char('|'), 1);
            out.sort();
            return out;
        };
        EXPECT_EQ(lines(rows(test::listRows(w->lvwSpec))), lines(rows(section)));
        EXPECT_EQ(test::entries(w->cboPerehodnik).count(QStringLiteral("Нет")), 1);
        EXPECT_EQ(exitHook->code, -1);
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), platform::MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
        w->subWindow()->close();
        QCoreApplication::processEvents();
    }
}

} // namespace
