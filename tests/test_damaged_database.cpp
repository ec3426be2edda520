// A damaged database file: a read that fails after its first rows fails as a whole and says why; no
// list, tree or project is made from the rows read before the damage.
#include "StorageTestSupport.h"
#include "TrayTestSupport.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "reference/frmKatalog.h"
#include "sections/frmContainer.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QtEndian>

using platform::ownVisible;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kDamaged = QStringLiteral("файл базы данных повреждён");
const char *const kStopped = "Команда не выполнена: ";
const char *const kNotLoaded = "Проект не загружен: ";
const QString kInspector = QStringLiteral("Inspector");

// Zeroes a leaf page of a table in the middle of its leaves, so that a read in table order gets
// its first rows before it meets the damage. The file's change counter moves on, as after another
// program's write, so that a connection already open reads the pages again.
void zeroLeafPage(const QString &path, const QString &table)
{
    int pageSize = 0;
    QList<qint64> leaves;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kInspector);
        d.setDatabaseName(path);
        ASSERT_TRUE(d.open());
        QSqlQuery q(d);
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toInt();
        ASSERT_TRUE(
            q.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path")));
        q.addBindValue(table);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        while (q.next())
            leaves << q.value(0).toLongLong();
        q = QSqlQuery();
        d.close();
    }
    QSqlDatabase::removeDatabase(kInspector);
    ASSERT_GE(leaves.size(), 2) << table.toStdString() << " fits one page: no rows come before the damage";
    const qint64 page = leaves.at(leaves.size() / 2);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek((page - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(pageSize, '\0')), pageSize);
    // The change counter (offset 24) and the number it is valid for (offset 92), big-endian.
    ASSERT_TRUE(f.seek(24));
    const quint32 counter = qFromBigEndian<quint32>(f.read(4).constData()) + 1;
    char bytes[4];
    qToBigEndian(counter, bytes);
    for (const qint64 at : {24, 92}) {
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write(bytes, 4), 4);
    }
    f.close();
}

frmProjectTrassa *tray()
{
    return platform::forms::peek<frmProjectTrassa>();
}

reference::frmKatalog *katalog()
{
    return platform::forms::peek<reference::frmKatalog>();
}

struct Case {
    const char *command;
    const char *table; // the table with the zeroed page
    const char *firstWords;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.command << " with " << c.table << " damaged";
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    return std::string(info.param.command) + "_" + std::to_string(info.index);
}

class DamagedDatabaseTest : public test::TrayTest, public ::testing::WithParamInterface<Case>
{
  protected:
    struct Command {
        std::function<void()> prepare; // brings the program to where the user gives the command
        std::function<void()> act;     // the user's command
        std::function<void()> nothingPartial;
    };

    void SetUp() override
    {
        TrayTest::SetUp();
        test::useFixedWallClock();
        startMain();
    }

    // A tray project of many sections saved as "Проба" and closed: each saved table spans pages.
    void savedProject()
    {
        frmProjectTrassa *w = openTrayWindow();
        ASSERT_NE(w, nullptr);
        test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 200х50"), QStringLiteral("10")};
        d.lastStep = 1;
        test::designTray(w, d);
        w->TabStrip1->selectTab(2);
        w->cmdSave->runClickHandler();
        msgs->expect(QStringLiteral("Проект успешно сохранен!"));
        test::typeAndSave(QStringLiteral("Проба"));
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), platform::MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
        ASSERT_NE(tray(), nullptr);
        tray()->subWindow()->close();
        ASSERT_EQ(tray(), nullptr);
        // The first section again as sections 2 to 60.
        for (const QString &t : {QStringLiteral("Проект"), QStringLiteral("ПроектСпецификация")}) {
            db::execute(QStringLiteral("CREATE TEMP TABLE Копия AS SELECT * FROM \"%1\"").arg(t));
            for (int i = 2; i <= 60; ++i) {
                db::execute(QStringLiteral("UPDATE Копия SET Участок = ?"), {QStringLiteral("Участок №%1").arg(i)});
                db::execute(QStringLiteral("INSERT INTO \"%1\" SELECT * FROM Копия").arg(t));
            }
            db::execute(QStringLiteral("DROP TABLE Копия"));
        }
        app::MDIForm1::instance()->menuItem(QStringLiteral("LoadProject"))->trigger();
        ASSERT_NE(test::loadDialog(), nullptr);
        ASSERT_TRUE(test::loadDialog()->cboTypeProj->selectText(QStringLiteral("Лоток")));
    }

    void expectNoProjectLoaded()
    {
        EXPECT_EQ(tray(), nullptr);
        EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроект")), 0);
        EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроектСпецификация")), 0);
        EXPECT_EQ(sections::container()->cboPart->count(), 0);
    }

    Command command(const QString &name)
    {
        if (name == QLatin1String("CatalogSearch"))
            return {[] {
                        app::MDIForm1::instance()->menuItem(QStringLiteral("Kat"))->trigger();
                        ASSERT_NE(katalog(), nullptr);
                        katalog()->txtFind->setText(QStringLiteral("о"));
                    },
                    [] { test::userClick(katalog()->cmdFind); },
                    [] {
                        ASSERT_NE(katalog(), nullptr);
                        EXPECT_FALSE(ownVisible(katalog()->listFind));
                        EXPECT_EQ(katalog()->listFind->count(), 0);
                        EXPECT_TRUE(ownVisible(katalog()->TreeView1));
                    }};
        if (name == QLatin1String("LoadChoice"))
            // The user picks the project: its comment is read.
            return {[this] { ASSERT_NO_FATAL_FAILURE(savedProject()); },
                    [] {
                        platform::ComboBox *names = test::loadDialog()->cboNameLoad;
                        const int i = names->findText(QStringLiteral("Проба"));
                        ASSERT_GE(i, 0);
                        names->setCurrentIndex(i);
                        emit names->activated(i);
                    },
                    [this] {
                        ASSERT_NE(test::loadDialog(), nullptr);
                        EXPECT_EQ(test::loadDialog()->txtComment->toPlainText(), QString());
                        expectNoProjectLoaded();
                    }};
        if (name == QLatin1String("Load"))
            return {[this] {
                        ASSERT_NO_FATAL_FAILURE(savedProject());
                        ASSERT_TRUE(test::loadDialog()->cboNameLoad->selectText(QStringLiteral("Проба")));
                    },
                    [] { test::userClick(test::loadDialog()->cmdLoad); },
                    [this] {
                        EXPECT_NE(test::loadDialog(), nullptr);
                        expectNoProjectLoaded();
                    }};
        ADD_FAILURE() << "no command " << name.toStdString();
        return {[] {}, [] {}, [] {}};
    }
};

TEST_P(DamagedDatabaseTest, SaysTheFileIsDamagedAndShowsNothingOfIt)
{
    const Case &c = GetParam();
    const Command cmd = command(QString::fromLatin1(c.command));
    ASSERT_NO_FATAL_FAILURE(cmd.prepare());
    ASSERT_TRUE(msgs->allAnswered());
    msgs->shown.clear();

    ASSERT_NO_FATAL_FAILURE(zeroLeafPage(dbPath, QString::fromUtf8(c.table)));
    msgs->expect(QString::fromUtf8(c.firstWords) + kDamaged);
    cmd.act();
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(msgs->shown.size(), 1u);
    cmd.nothingPartial();
    // The program runs on.
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_NE(app::MDIForm1::instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Reads, DamagedDatabaseTest,
                         ::testing::Values(Case{"CatalogSearch", "Каталог", kStopped},
                                           Case{"LoadChoice", "Проект", kStopped}, Case{"Load", "Проект", kNotLoaded},
                                           Case{"Load", "ПроектСпецификация", kNotLoaded}),
                         caseName);

// The catalog tree is built at start-up: a damaged catalog is said there, and the program does not
// start with part of it.
class DamagedCatalogStartupTest : public test::AppTest
{
  protected:
    void SetUp() override
    {
        openDb = false;
        AppTest::SetUp();
    }
};

TEST_F(DamagedCatalogStartupTest, StartUpSaysWhyAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(zeroLeafPage(dbPath, QStringLiteral("Каталог")));
    Global::StartupOptions options;
    options.databasePath = dbPath;
    options.lockPath = dir.path() + QStringLiteral("/kanvelo.lock");
    msgs->expect(QStringLiteral("Ошибка при загрузке главного окна: ") + kDamaged);
    EXPECT_EQ(Global::Startup(options), 1);
    EXPECT_TRUE(msgs->allAnswered());
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown.at(0).icon, platform::MsgIcon::Critical);
    EXPECT_EQ(app::MDIForm1::instance(), nullptr);
    EXPECT_FALSE(db::isOpen());
}

} // namespace
