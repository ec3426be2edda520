// The specification tab's commands: grouping, the connecting-kit corrections, the whole
// project's list, column sorting and the export to a text file and a workbook.
#include "TubeTestSupport.h"
#include "app/frmTypeProject.h"
#include "db/Db.h"
#include "platform/OutputFile.h"
#include "platform/Paths.h"
#include "sections/ProjectSpec.h"
#include "sections/SectionStore.h"
#include "specification/Excel88.h"
#include "specification/WorkbookCheck.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/TrayFrames.h"
#include "wizards/tray/TrayRules.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <thread>

namespace
{

using platform::ownEnabled;
using platform::ownVisible;
using test::listRows;
using wizards::tray::frmProjectTrassa;

// The single connecting-kit name. Kit rows are recognised by this exact text, and selecting it in
// the kit box makes the panel show the double kit as its partner.
const QString kSingle = QStringLiteral("Соединительный комплект одинарный RQ55");
// The double connecting-kit name, which is the partner of the single kit. It sorts before the
// single kit in a grouped list because "двойной" comes before "одинарный".
const QString kDouble = QStringLiteral("Соединительный комплект двойной RQD55");

// A clock fixed at 10.12.2026 09:05:07 that SetUp installs in the services. Export names are built
// from it: the workbook gets "… 09_05_07.xlsx" and the text file gets "…202607.TXT", which ends in
// the seconds alone. A test moves `t` to reach other names, so addSecs(1) gives "…202608.TXT",
// while addSecs(60) gives the same "07" text name again.
class FakeWallClock : public platform::WallClock
{
  public:
    QDateTime t{QDate(2026, 12, 10), QTime(9, 5, 7)};
    QDateTime now() override { return t; }
};

// One list row in the order that fill() hands it over. `key` becomes the row key, `name` the row's
// own text, and the other four fields the sub-cells under the headers Артикул, Шт, Тип and Участок
// №.
struct Row {
    QString key, name, article, qty, type, section;
};

// Replaces everything in the list with the given rows under five fixed headers. A second call
// leaves only its own rows, and the tests depend on that when they refill a list in the middle of
// a test.
void fill(platform::ReportListView *list, const std::vector<Row> &rows)
{
    // The view's model. The tests read and write rows through it by 1-based row number, and a
    // cell's column 0 is the row text.
    platform::ReportModel *m = list->list();
    m->clearRows();
    m->setHeaders({"Наименование", "Артикул", "Шт", "Тип", "Участок №"});
    for (const Row &r : rows)
        m->addRow(r.key, r.name, {r.article, r.qty, r.type, r.section});
}

// "text|sub1|sub2" of every row, keys left out.
QStringList grouped(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << (QStringList{r.text} + r.sub).join(QLatin1Char('|'));
    return out;
}

// One member of a workbook (a zip file), empty when it is missing.
QByteArray unzip(const QString &book, const QString &member)
{
    // Runs the external unzip tool with -p, which prints the member to standard output. A missing
    // member, a failed run or a timeout after kWaitMs all give empty bytes, because only standard
    // output is read.
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), book, member});
    p.waitForFinished(test::kWaitMs);
    return p.readAllStandardOutput();
}

// The cells of one sheet of a workbook as address → text (shared strings resolved); the
// addresses of the cells that hold a number, not a text, go to numbers when it is given.
QMap<QString, QString> readSheet(const QString &book, int sheet = 1, QSet<QString> *numbers = nullptr)
{
    // The lambda takes the same name as the free function, so the free one is reached with `::`.
    auto unzip = [&](const QString &member) { return ::unzip(book, member); };
    QStringList shared;
    // Shared strings are numbered by their order in the part. Each <t> text is appended, so index
    // n of `shared` answers a cell whose value is n.
    QXmlStreamReader s(unzip(QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == QLatin1String("t"))
            shared << s.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader x(unzip(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
    // A <v> carries no address of its own. `at` and `type` keep the attributes of the last <c>
    // start element, so each value is filed under its own cell.
    QString at, type;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("c")) {
            at = x.attributes().value(QLatin1String("r")).toString();
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.name() == QLatin1String("v")) {
            const QString v = x.readElementText();
            // For t="s" the value is an index into the shared strings, and a bad index gives an
            // empty string. Any other type keeps the stored text as it is, so a number reads back
            // in the file's form, for example "2.5".
            cells[at] = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
            // A cell with no t attribute or with t="n" holds a number. Cells with t="s" or t="str"
            // are texts and are never counted as numbers.
            if (numbers && (type.isEmpty() || type == QLatin1String("n")))
                numbers->insert(at);
        } else if (x.name() == QLatin1String("mergeCell")) {
            // Merged ranges share the map with the cells under the key "merge:REF", so a test can
            // check a merge with contains("merge:C1:E1").
            cells[QStringLiteral("merge:") + x.attributes().value(QLatin1String("ref")).toString()] =
                QStringLiteral("1");
        }
    }
    return cells;
}

// Reads a whole file. A file that is missing or cannot be read gives empty bytes, so checking a
// file that was never written against an empty expectation passes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixture for every windowed test here. It resets the two wizard windows' shared state and
// fixes the wall clock before each test, so names and contents do not depend on earlier tests or
// on the real time.
class SpecOutputTest : public test::TubeTest
{
  protected:
    // The base SetUp runs first, then the static state of both wizards is cleared. Without that,
    // one test's choices in a wizard window would carry into the next window opened. The fake
    // clock goes into the services last, where the export code takes its time from.
    void SetUp() override
    {
        TubeTest::SetUp();
        wizards::tray::frmProjectTrassa::state() = {};
        wizards::channel::frmProjectKK::state() = {};
        wall = std::make_shared<FakeWallClock>();
        platform::services().wallClock = wall;
    }

    // Starts the main window if none exists yet, then picks the tray project type in the chooser
    // and confirms. Events are processed so the tray window exists before peek(), which only
    // returns an open form and does not create one.
    frmProjectTrassa *openTrayWindow()
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        chooser->optTypeLotok->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        return platform::forms::peek<frmProjectTrassa>();
    }

    // A wire tray at its last step, on the specification tab, with the given section rows.
    frmProjectTrassa *trayOnSpecTab(const std::vector<Row> &rows)
    {
        frmProjectTrassa *w = openTrayWindow();
        EXPECT_TRUE(w->cboTipIspolneniyLotok->selectText(QStringLiteral("Оцинкованная сталь")));
        EXPECT_TRUE(w->cboTipLotka->selectText(QStringLiteral("Проволочный")));
        const platform::ReportModel *m = w->lvwInf->list();
        for (int i = 1; i <= m->count(); ++i)
            if (m->row(i).text == QStringLiteral("Лоток проволочный 200х60"))
                w->lvwInf_ItemClick(i);
        w->cmdYes->runClickHandler();
        fra2Upr::GoToConnectorStep();
        w->fra3->setEnabled(false);
        w->fra4->show();
        w->fra3->hide();
        fill(w->lvwSpec, rows);
        w->TabStrip1->selectTab(2);
        return w;
    }

    // Does the same as openTrayWindow but with the cable-channel type chosen, and returns the
    // channel wizard window.
    wizards::channel::frmProjectKK *openChannelWindow()
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        chooser->optTypeKK->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        return platform::forms::peek<wizards::channel::frmProjectKK>();
    }

    // The export folder under the program path. Several tests empty or remove it to check that an
    // export makes it again and picks free names inside it.
    QString folder() const { return platform::programPath(QStringLiteral("\\Спецификации")); }

    // Shared with the services, so a test that changes `t` changes the time every export sees.
    std::shared_ptr<FakeWallClock> wall;
};

// One section of rows chosen to exercise grouping. The kit is split across an accessory row of 7
// and an adapter row of 3, which group to 10. Shpilka M8 has an empty quantity, which counts 0,
// and a second article "KSH-M8-1" with the same name, which stays a separate product. The quantity
// "2,5" keeps its decimal comma.
const std::vector<Row> kSection = {
    {"lot", "Лоток проволочный 200х60", "KWT-200-60", "12", "Лоток", "Участок №1"},
    {"acs1", kSingle, "TBX42-RQ-55", "7", "Аксессуар", "Участок №1"},
    {"per1", kSingle, "TBX42-RQ-55", "3", "Переходник", "Участок №1"},
    {"pod1", "Шпилька М8", "KSH-M8", "", "Подвес", "Участок №1"},
    {"pod2", "Шпилька М8", "KSH-M8-1", "2,5", "Подвес", "Участок №1"},
    {"soed1", "Винт М6х10 с гайкой", "KVG-M6-10", "8", "Соединитель", "Участок №1"},
};

// Checks that grouping sums rows by name and article and lists them sorted by name. It also checks
// that cmdSgrup toggles between the plain and grouped lists, and that Finish groups only when the
// plain list is shown.
TEST_F(SpecOutputTest, SectionGroupingSumsByNameAndArticleInTheirOrder)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    w->cmdSgrup->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecGroup));
    EXPECT_FALSE(ownVisible(w->lvwSpec));
    // The grouped list takes the plain list's place exactly, so the two swap without moving
    // anything else on the tab.
    EXPECT_EQ(w->lvwSpecGroup->geometry(), w->lvwSpec->geometry());
    EXPECT_TRUE(ownEnabled(w->fraZamena));
    EXPECT_EQ(w->lvwSpecGroup->list()->headers(), (QStringList{"Наименование", "Артикул", "Шт"}));
    // Accessory and adapter kit rows are one product; an empty quantity counts 0.
    EXPECT_EQ(grouped(w->lvwSpecGroup),
              (QStringList{"Винт М6х10 с гайкой|KVG-M6-10|8", "Лоток проволочный 200х60|KWT-200-60|12",
                           kSingle + "|TBX42-RQ-55|10", "Шпилька М8|KSH-M8|0", "Шпилька М8|KSH-M8-1|2,5"}));
    // Grouped rows carry no keys, since each one may stand for several section rows.
    for (const platform::ReportRow &r : w->lvwSpecGroup->list()->rows())
        EXPECT_TRUE(r.key.isEmpty());
    // The working table "Группировка" holds one record per section row, here 6, while the grouped
    // list shows only 5 lines.
    EXPECT_EQ(test::rowCount(QStringLiteral("Группировка")), 6);

    // The toggle returns to the plain list and disables the kit panel.
    w->cmdSgrup->runClickHandler();
    EXPECT_FALSE(ownVisible(w->lvwSpecGroup));
    EXPECT_TRUE(ownVisible(w->lvwSpec));
    EXPECT_FALSE(ownEnabled(w->fraZamena));

    // Finish groups once; a second press only disables the kit panel.
    w->cmdFinish->runClickHandler();
    EXPECT_TRUE(ownVisible(w->lvwSpecGroup));
    EXPECT_TRUE(ownEnabled(w->fraZamena));
    // Edits the first grouped row's quantity (column 2, Шт), so a regroup on the next Finish would
    // show up as a changed value.
    w->lvwSpecGroup->list()->setCell(1, 2, QStringLiteral("99"));
    w->cmdFinish->runClickHandler();
    EXPECT_TRUE(ownVisible(w->lvwSpecGroup));
    EXPECT_FALSE(ownEnabled(w->fraZamena));
    EXPECT_EQ(w->lvwSpecGroup->list()->cell(1, 2), QStringLiteral("99"));
}

TEST_F(SpecOutputTest, RegroupingLeavesNothingOfTheLastGrouping)
{
    // The first two presses group and then ungroup. The third press groups a list that was
    // refilled in between, so any row left over from the first grouping would still show.
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    w->cmdSgrup->runClickHandler();
    w->cmdSgrup->runClickHandler();
    // The name contains an apostrophe, which has to come back unchanged from the "Группировка"
    // table.
    fill(w->lvwSpec, {{"lot", "Лоток д'Артаньяна", "KWT-1", "1", "Лоток", "Участок №1"}});
    w->cmdSgrup->runClickHandler();
    EXPECT_EQ(grouped(w->lvwSpecGroup), QStringList{"Лоток д'Артаньяна|KWT-1|1"});
    // A table record holds name, article, quantity and type, one more field than the grouped list
    // shows.
    EXPECT_EQ(test::tableRows(QStringLiteral("Группировка")), QStringList{"Лоток д'Артаньяна|KWT-1|1|Лоток"});
    // An empty list groups into the headers alone.
    w->cmdSgrup->runClickHandler();
    w->lvwSpec->list()->clearRows();
    w->cmdSgrup->runClickHandler();
    EXPECT_EQ(w->lvwSpecGroup->list()->count(), 0);
    EXPECT_EQ(w->lvwSpecGroup->list()->headers().size(), 3);
}

// One kit correction. `kit` is chosen in cmbKS, and empty means none is chosen. `replace`, `add`
// and `remove` are typed into txtZam, txtDob and txtUd. `removeButton` presses cmdUd instead of
// cmdPodtvZam.
struct KitCase {
    const char *what;
    std::vector<Row> rows; // the section list
    QString kit, replace, add, remove;
    // Whether the correction is confirmed with the remove button rather than the replace-and-add
    // button.
    bool removeButton;
    QString message;   // expected refusal, empty when none
    QStringList after; // grouped rows afterwards
    QString count;     // "В проекте шт." afterwards
};

// Runs the kit panel's replace, add and remove commands over a table of cases. Replacing moves the
// count from the chosen kit to its partner, for example a single of 10 with 4 replaced leaves 6
// singles and makes a double row of 4. Adding raises the chosen kit and removing lowers it. A new
// partner row goes at the end of the otherwise sorted grouped list, and txtDost shows the chosen
// kit's count afterwards.
TEST_F(SpecOutputTest, KitCorrections)
{
    const Row single{"acs1", kSingle, "TBX42-RQ-55", "10", "Аксессуар", "Участок №1"};
    const Row dbl{"acs2", kDouble, "TBX42-RQD", "5", "Аксессуар", "Участок №1"};
    const Row tray{"lot", "Лоток проволочный 200х60", "KWT-200-60", "12", "Лоток", "Участок №1"};
    // The largest count a kit box keeps: fifteen nines. Several cases start at or near it to test
    // the refusal of one more.
    const Row largestSingle{"acs1", kSingle, "TBX42-RQ-55", "999999999999999", "Аксессуар", "Участок №1"};
    const Row largestAdapterKits{"per1", kSingle, "TBX42-RQ-55", "999999999999999", "Переходник", "Участок №1"};
    const Row largestTray{"lot", "Лоток проволочный 200х60", "KWT-200-60", "999999999999999", "Лоток", "Участок №1"};
    // One kit's rows near the largest count while the other kit is edited, and each kit brought
    // up to the largest count and one beyond it: only the rows a change writes are checked.
    const auto singleOf = [&](const char *q) {
        return Row{"acs1", kSingle, "TBX42-RQ-55", q, "Аксессуар", "Участок №1"};
    };
    const auto doubleOf = [&](const char *q) {
        return Row{"acs2", kDouble, "TBX42-RQD", q, "Аксессуар", "Участок №1"};
    };
    // The refusal for a result past the largest count. Its dialog is titled "Ошибка", while the
    // other refusals here are titled "Проверка".
    const QString tooMany = QStringLiteral("Слишком большое количество!");
    // Prefixes of grouped rows, so each expectation only appends the quantity.
    const QString s = kSingle + "|TBX42-RQ-55|", d = kDouble + "|TBX42-RQD|",
                  t = "Лоток проволочный 200х60|KWT-200-60|12";
    // Worked example for the first case: 999999999999998 singles with 3 replaced leave
    // 999999999999995, and the double rises from 5 to 8. Worked example for "single added one
    // beyond the largest": 999999999999990 + 10 passes fifteen nines, so the command is refused
    // and nothing changes. The "replace too many" refusal names the most that can be replaced
    // after a tab, here 10.
    const std::vector<KitCase> cases = {
        {"single near the largest, 3 of it replaced",
         {tray, singleOf("999999999999998"), doubleOf("5")},
         kSingle,
         "3",
         "0",
         "0",
         false,
         {},
         {t, d + "8", s + "999999999999995"},
         "999999999999995"},
        {"single near the largest, 2 added to the double",
         {tray, singleOf("999999999999998"), doubleOf("5")},
         kDouble,
         "0",
         "2",
         "0",
         false,
         {},
         {t, d + "7", s + "999999999999998"},
         "7"},
        {"double at the largest, 10 added to the single",
         {tray, singleOf("10"), doubleOf("999999999999999")},
         kSingle,
         "0",
         "10",
         "0",
         false,
         {},
         {t, d + "999999999999999", s + "20"},
         "20"},
        {"double at the largest, 3 of it replaced and 1 added",
         {tray, singleOf("10"), doubleOf("999999999999999")},
         kDouble,
         "3",
         "1",
         "0",
         false,
         {},
         {t, d + "999999999999997", s + "13"},
         "999999999999997"},
        {"single added up to the largest",
         {tray, singleOf("999999999999990"), doubleOf("5")},
         kSingle,
         "0",
         "9",
         "0",
         false,
         {},
         {t, d + "5", s + "999999999999999"},
         "999999999999999"},
        {"single added one beyond the largest",
         {tray, singleOf("999999999999990"), doubleOf("5")},
         kSingle,
         "0",
         "10",
         "0",
         false,
         tooMany,
         {t, d + "5", s + "999999999999990"},
         "999999999999990"},
        {"single replaced and added up to the largest",
         {tray, singleOf("999999999999990"), doubleOf("5")},
         kSingle,
         "4",
         "13",
         "0",
         false,
         {},
         {t, d + "9", s + "999999999999999"},
         "999999999999999"},
        {"single replaced and added one beyond the largest",
         {tray, singleOf("999999999999990"), doubleOf("5")},
         kSingle,
         "4",
         "14",
         "0",
         false,
         tooMany,
         {t, d + "5", s + "999999999999990"},
         "999999999999990"},
        {"doubles replaced by singles up to the largest",
         {tray, singleOf("999999999999996"), doubleOf("5")},
         kDouble,
         "3",
         "0",
         "0",
         false,
         {},
         {t, d + "2", s + "999999999999999"},
         "2"},
        {"doubles replaced by singles one beyond the largest",
         {tray, singleOf("999999999999997"), doubleOf("5")},
         kDouble,
         "3",
         "0",
         "0",
         false,
         tooMany,
         {t, d + "5", s + "999999999999997"},
         "5"},
        {"singles replaced by a new double row at the largest",
         {tray, singleOf("999999999999999")},
         kSingle,
         "999999999999999",
         "0",
         "0",
         false,
         {},
         {t, s + "0", d + "999999999999999"},
         "0"},
        {"replace 4", {tray, single}, kSingle, "4", "0", "0", false, {}, {t, s + "6", d + "4"}, "6"},
        {"replace 4 add 2", {tray, single}, kSingle, "4", "2", "0", false, {}, {t, s + "8", d + "4"}, "8"},
        {"add 3", {tray, single}, kSingle, "0", "3", "0", false, {}, {t, s + "13"}, "13"},
        {"double row not last", {single, dbl, tray}, kSingle, "4", "0", "0", false, {}, {t, d + "9", s + "6"}, "6"},
        {"replace all", {tray, single}, kSingle, "10", "0", "0", false, {}, {t, s + "0", d + "10"}, "0"},
        {"replace too many",
         {tray, single},
         kSingle,
         "11",
         "0",
         "0",
         false,
         "Нельзя заменить больше\t10",
         {t, s + "10"},
         "10"},
        {"double absent add 2", {tray, single}, kDouble, "0", "2", "0", false, {}, {t, s + "10", d + "2"}, "2"},
        {"double absent replace 1",
         {tray, single},
         kDouble,
         "1",
         "0",
         "0",
         false,
         "Нельзя заменить больше\t0",
         {t, s + "10"},
         "0"},
        {"absent add 0", {tray}, kDouble, "0", "0", "0", false, {}, {t, d + "0"}, "0"},
        {"remove 3", {tray, single}, kSingle, "0", "0", "3", true, {}, {t, s + "7"}, "7"},
        {"remove all", {tray, single}, kSingle, "0", "0", "10", true, {}, {t, s + "0"}, "0"},
        {"remove too many",
         {tray, single},
         kSingle,
         "0",
         "0",
         "11",
         true,
         "Нельзя удалить больше\t10",
         {t, s + "10"},
         "10"},
        {"no kit",
         {tray, single},
         QString(),
         "0",
         "0",
         "0",
         false,
         "Выберите соединительный комплект!",
         {t, s + "10"},
         ""},
        {"no kit remove",
         {tray, single},
         QString(),
         "0",
         "0",
         "0",
         true,
         "Выберите соединительный комплект!",
         {t, s + "10"},
         ""},
        // Kits of two rows of the largest count: a sum a double cannot add exactly, corrected exactly.
        {"remove 1 from a sum beyond 15 digits",
         {tray, largestSingle, largestAdapterKits},
         kSingle,
         "0",
         "0",
         "1",
         true,
         {},
         {t, s + "1999999999999997"},
         "1999999999999997"},
        // Another product's sum beyond the largest count is no concern of the kits.
        {"add 3 beside a tray sum beyond the largest count",
         {largestTray, largestTray, largestTray, single},
         kSingle,
         "0",
         "3",
         "0",
         false,
         {},
         {"Лоток проволочный 200х60|KWT-200-60|2999999999999997", s + "13"},
         "13"},
    };
    // Each case gets a fresh tray window. Finish groups the list and enables the kit panel, which
    // every command here needs.
    for (const KitCase &c : cases) {
        SCOPED_TRACE(c.what);
        frmProjectTrassa *w = trayOnSpecTab(c.rows);
        w->cmdFinish->runClickHandler();
        ASSERT_TRUE(ownEnabled(w->fraZamena));
        if (!c.kit.isEmpty()) {
            // Choosing a kit fills the partner's name and article labels, and the replace command
            // uses them to build the partner's row.
            ASSERT_TRUE(w->cmbKS->selectText(c.kit));
            EXPECT_EQ(w->lblzamna2->text(), c.kit == kSingle ? kDouble : kSingle);
            EXPECT_EQ(w->lblartzam->text(), c.kit == kSingle ? "TBX42-RQ-55" : "TBX42-RQD");
        }
        w->txtZam->setText(c.replace);
        w->txtDob->setText(c.add);
        w->txtUd->setText(c.remove);
        // The expected message is registered before the click, so a message that is not shown, or
        // an extra one, leaves allAnswered() false.
        if (!c.message.isEmpty())
            msgs->expect(c.message);
        (c.removeButton ? w->cmdUd : w->cmdPodtvZam)->runClickHandler();
        EXPECT_TRUE(msgs->allAnswered());
        if (!c.message.isEmpty()) {
            // A count beyond what the program counts is an input error like any other.
            EXPECT_EQ(msgs->lastShown().title,
                      c.message == tooMany ? QStringLiteral("Ошибка") : QStringLiteral("Проверка"));
            EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
        }
        EXPECT_EQ(grouped(w->lvwSpecGroup), c.after);
        EXPECT_EQ(w->txtDost->text(), c.count);
        // Nothing reaches the section list.
        EXPECT_EQ(w->lvwSpec->list()->count(), static_cast<int>(c.rows.size()));
        // Closes the window, so the next case's openTrayWindow builds a new one from reset state.
        w->unload();
    }
}

// Checks that Return in a kit count box runs the command that box belongs to. The replace and add
// boxes confirm with cmdPodtvZam and the remove box with cmdUd, so the results match the click
// cases above.
TEST_F(SpecOutputTest, EnterInAKitCountPressesItsConfirmButton)
{
    const Row single{"acs1", kSingle, "TBX42-RQ-55", "10", "Аксессуар", "Участок №1"};
    const Row tray{"lot", "Лоток проволочный 200х60", "KWT-200-60", "12", "Лоток", "Участок №1"};
    const QString s = kSingle + "|TBX42-RQ-55|", d = kDouble + "|TBX42-RQD|",
                  t = "Лоток проволочный 200х60|KWT-200-60|12";
    const struct {
        const char *what;
        // A pointer to member, so one loop can reach each of the three boxes of a new window.
        platform::ValidatingEdit *frmProjectTrassa::*box;
        const char *typed;
        QStringList after;
    } cases[] = {
        {"replace", &frmProjectTrassa::txtZam, "4", {t, s + "6", d + "4"}},
        {"add", &frmProjectTrassa::txtDob, "3", {t, s + "13"}},
        {"remove", &frmProjectTrassa::txtUd, "3", {t, s + "7"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frmProjectTrassa *w = trayOnSpecTab({tray, single});
        w->cmdFinish->runClickHandler();
        ASSERT_TRUE(w->cmbKS->selectText(kSingle));
        platform::ValidatingEdit *box = w->*c.box;
        // The box gets focus first and events are processed, so the key events reach it.
        // selectAll() then makes the typed digits replace whatever the box held.
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grouped(w->lvwSpecGroup), c.after);
        EXPECT_TRUE(msgs->allAnswered());
        w->unload();
    }
}

// Checks that the three count boxes round a typed number half to even and drop a minus sign. For
// example "2,5" keeps "2", "3,5" keeps "4", "2,6" keeps "3" and "-2,6" keeps "3". A non-number and
// an empty box are both refused with the message "Вы ввели текст!".
TEST_F(SpecOutputTest, KitCountBoxesTakeWholeNumbersWithoutSign)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    const std::vector<std::pair<QString, QString>> cases = {{"2,6", "3"}, {"2,5", "2"},  {"3,5", "4"},
                                                            {"-4", "4"},  {"-2,6", "3"}, {"7", "7"}};
    for (platform::ValidatingEdit *box : {w->txtZam, w->txtDob, w->txtUd}) {
        for (const auto &[typed, kept] : cases) {
            box->setText(typed);
            EXPECT_TRUE(box->validateNow());
            EXPECT_EQ(box->text(), kept);
        }
        for (const QString &bad : {QStringLiteral("abc"), QString()}) {
            box->setText(bad);
            msgs->expect(QStringLiteral("Вы ввели текст!"));
            EXPECT_FALSE(box->validateNow());
            EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Ошибка"));
            EXPECT_TRUE(box->refused());
        }
        // Leaves the box holding a valid "0" before the next box is tried.
        box->setText(QStringLiteral("0"));
        box->validateNow();
    }
}

// Checks the whole-project list, which reads the other sections from the stored project table and
// adds the active section from the wizard's own list. Sections are ordered by number (1, 2, 3,
// 10), not as text. Each key is the row key followed by its section number: "Лоток1" in section 1
// becomes "Лоток11", and "lot" in section 3 becomes "lot3". The stored section-3 row "Устаревший"
// is replaced by the wizard's rows.
TEST_F(SpecOutputTest, WholeProjectListsStoredSectionsByNumberAndTheActiveOneAsShown)
{
    frmProjectTrassa *w = trayOnSpecTab({{"lot", "Лоток В", "C", "", "Лоток", "Участок №3"},
                                         {"pod1", "Шпилька М8", "KSH-M8", "6", "Подвес", "Участок №3"}});
    // Panel 5 of the main window names the active section.
    app::setPanelText(5, QStringLiteral("Участок №3"));
    const QStringList fields{"Участок", "Наименование", "Артикул", "Шт", "Тип", "Ключ"};
    for (const QVariantList &v : std::vector<QVariantList>{{"Участок №10", "Лоток Б", "B", 4.0, "Лоток", "Лоток10"},
                                                           {"Участок №2", "Лоток Б", "B", 2.0, "Лоток", "Лоток2"},
                                                           {"Участок №1", "Лоток А", "A", 1.5, "Лоток", "Лоток1"},
                                                           {"Участок №3", "Устаревший", "OLD", 9.0, "Лоток", "Лоток3"}})
        db::addRow(QStringLiteral("ТекущийПроектСпецификация"), fields, v);
    w->opt2->setValue(true);
    w->cmdFinish->runClickHandler();
    // Stored numbers come out with a decimal comma and without ".0": 1.5 reads "1,5" and 4.0 reads
    // "4". The wizard's empty quantity reads "0".
    EXPECT_EQ(listRows(w->lvwSpecAll),
              (QStringList{"Лоток11|Лоток А|A|1,5|Лоток|Участок №1", "Лоток22|Лоток Б|B|2|Лоток|Участок №2",
                           "lot3|Лоток В|C|0|Лоток|Участок №3", "pod13|Шпилька М8|KSH-M8|6|Подвес|Участок №3",
                           "Лоток1010|Лоток Б|B|4|Лоток|Участок №10"}));
    // The active section's rows are also written to their own table, with the original keys.
    EXPECT_EQ(test::tableRows(QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация")),
              (QStringList{"Участок №3|Лоток В|C|0|Лоток|lot", "Участок №3|Шпилька М8|KSH-M8|6|Подвес|pod1"}));
    ASSERT_TRUE(ownVisible(w->lvwSpecAllGroup));
    EXPECT_EQ(grouped(w->lvwSpecAllGroup),
              (QStringList{"Лоток А|A|1,5", "Лоток Б|B|6", "Лоток В|C|0", "Шпилька М8|KSH-M8|6"}));
    // One record per listed row, five in all, while the grouped list shows four lines because
    // "Лоток Б" sums 4 + 2 = 6.
    EXPECT_EQ(test::rowCount(QStringLiteral("ГруппировкаAll")), 5);
    // With the grouped list shown, a second finish rebuilds the plain list behind it only.
    w->lvwSpec->list()->setCell(1, 2, QStringLiteral("5"));
    w->cmdFinish->runClickHandler();
    EXPECT_FALSE(ownEnabled(w->fraZamena));
    EXPECT_EQ(w->lvwSpecAll->list()->cell(3, 2), QStringLiteral("5"));
    EXPECT_EQ(grouped(w->lvwSpecAllGroup).at(2), QStringLiteral("Лоток В|C|0"));
}

// Sections 1 to 99 in number order whichever is active: the active one, from the wizard, in its
// own place, once.
TEST_F(SpecOutputTest, WholeProjectPutsTheActiveSectionInItsPlaceByNumber)
{
    // The wizard row has an empty section, yet it is listed under the caption that panel 5 gives
    // for the active section.
    frmProjectTrassa *w = trayOnSpecTab({{"lot", "Лоток В", "C", "1", "Лоток", ""}});
    // Stored section numbers, deliberately out of order and with gaps.
    const QList<int> stored{11, 2, 99, 10, 3, 9, 1};
    for (int s : stored)
        db::addRow(QStringLiteral("ТекущийПроектСпецификация"),
                   {"Участок", "Наименование", "Артикул", "Шт", "Тип", "Ключ"},
                   {NewPart_Step5::sectionCaption(s), "Лоток", "A", 1.0, "Лоток", "lot"});
    for (int active : {1, 3, 4, 12, 50, 99}) {
        SCOPED_TRACE(active);
        // The active section changes between passes while the stored rows stay the same.
        app::setPanelText(5, NewPart_Step5::sectionCaption(active));
        NewPart_Step5::BuildProjectSpec(w->lvwSpecAll, w->lvwSpec);
        // The expected order is the stored numbers plus the active one if it is not stored, sorted
        // as numbers. For active 4 that gives 1, 2, 3, 4, 9, 10, 11, 99, so the wizard's row
        // should be row 4.
        QList<int> want = stored;
        if (!want.contains(active))
            want << active;
        std::sort(want.begin(), want.end());
        QStringList captions, listed;
        for (int s : want)
            captions << NewPart_Step5::sectionCaption(s);
        for (const platform::ReportRow &r : w->lvwSpecAll->list()->rows())
            listed << r.cell(4);
        EXPECT_EQ(listed, captions);
        // The 1-based row of the active section. The stored "Лоток" row of that section must be
        // gone and the wizard's "Лоток В" must stand there instead.
        const int at = static_cast<int>(want.indexOf(active)) + 1;
        EXPECT_EQ(w->lvwSpecAll->list()->row(at).text, QStringLiteral("Лоток В"));
    }
}

// Checks the layout of the kit panel. The replace and add controls sit inside Shape1 and the
// remove controls inside Shape2, the two boxes do not overlap, and the kit line sits above both
// boxes and below the frame's caption.
TEST_F(SpecOutputTest, KitPanelBoxesTheReplaceAndTheRemoveGroupsEachWithItsButton)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    w->cmdFinish->runClickHandler();
    ASSERT_TRUE(ownVisible(w->fraZamena));
    ASSERT_TRUE(w->cmbKS->selectText(kSingle));
    // The article is kept for the replace but not shown; the count is the program's own.
    EXPECT_EQ(w->lblartzam->text(), QStringLiteral("TBX42-RQ-55"));
    EXPECT_FALSE(ownVisible(w->lblartzam));
    EXPECT_TRUE(ownVisible(w->lblzamna2));
    // The current count is shown for reading only, while the replace box takes input.
    EXPECT_FALSE(ownEnabled(w->txtDost));
    EXPECT_TRUE(ownEnabled(w->txtZam));

    const QRect frame = w->fraZamena->rect();
    // The frame's line runs through the middle of its caption.
    const int line = w->fraZamena->fontMetrics().height() / 2 + 1;
    const QRect replace = w->Shape1->geometry(), remove = w->Shape2->geometry();
    EXPECT_FALSE(replace.intersects(remove));
    // Each control is named in the failure message, so a misplaced one can be found at once.
    for (QWidget *c : std::initializer_list<QWidget *>{w->lblDost, w->txtDost, w->lblZam, w->txtZam, w->lblDob,
                                                       w->txtDob, w->cmdPodtvZam})
        EXPECT_TRUE(replace.contains(c->geometry())) << c->objectName().toStdString();
    for (QWidget *c : std::initializer_list<QWidget *>{w->lblUd, w->txtUd, w->cmdUd})
        EXPECT_TRUE(remove.contains(c->geometry())) << c->objectName().toStdString();
    // The kit line above both boxes; everything shown inside the frame, below its caption.
    for (QWidget *c : std::initializer_list<QWidget *>{w->cmbKS, w->lblzamNA, w->lblzamna2}) {
        // The kit line ends above the higher of the two boxes.
        EXPECT_LE(c->geometry().bottom(), std::min(replace.top(), remove.top())) << c->objectName().toStdString();
        EXPECT_TRUE(frame.contains(c->geometry())) << c->objectName().toStdString();
        EXPECT_GT(c->y(), line) << c->objectName().toStdString();
    }
    EXPECT_TRUE(frame.contains(replace));
    EXPECT_TRUE(frame.contains(remove));
    EXPECT_LT(w->lblzamNA->x(), w->lblzamna2->x());
    EXPECT_LT(w->cmbKS->geometry().right(), w->lblzamNA->x());
}

// Checks that a column click sorts the whole-project list by that column as text, and that a
// second click reverses the order. The tests do not depend on which direction the first click
// gives.
TEST_F(SpecOutputTest, ColumnClicksSortAsTextAndTurnTheOrderRound)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    fill(w->lvwSpecAll, {{"a1", "Б", "2", "9", "Лоток", "Участок №1"},
                         {"a2", "А", "1", "10", "Лоток", "Участок №1"},
                         {"a3", "В", "3", "100", "Лоток", "Участок №2"}});
    auto column = [](const platform::ReportListView *l, int c) {
        QStringList out;
        for (int i = 1; i <= l->list()->count(); ++i)
            out << l->list()->cell(i, c);
        return out;
    };
    w->lvwSpecAll->onColumnClick(2);
    const QStringList first = column(w->lvwSpecAll, 2);
    w->lvwSpecAll->onColumnClick(2);
    const QStringList second = column(w->lvwSpecAll, 2);
    EXPECT_NE(first, second);
    // Of the two orders, the ascending one as text is "10", "100", "9", because the characters are
    // compared one by one.
    QStringList ascending = first == QStringList{"10", "100", "9"} ? first : second;
    EXPECT_EQ(ascending, (QStringList{"10", "100", "9"})); // as text
    // Rows listed again take their place in the order of the last click.
    NewPart_Step5::BuildProjectSpec(w->lvwSpecAll, w->lvwSpec);
    QStringList rebuilt = {"12", "7", "3", "0", "2,5", "8"}; // the section's quantities, as listed
    rebuilt.sort();
    if (second != ascending)
        std::reverse(rebuilt.begin(), rebuilt.end());
    EXPECT_EQ(column(w->lvwSpecAll, 2), rebuilt);
    // The section list of the tray window has no sort.
    const QStringList before = column(w->lvwSpec, 0);
    // The section list may have no click handler at all, so it is only called when one is set.
    if (w->lvwSpec->onColumnClick)
        w->lvwSpec->onColumnClick(0);
    EXPECT_EQ(column(w->lvwSpec, 0), before);

    // The comma operator closes the tray window first and then opens the channel window, whose
    // four lists each have to sort too.
    auto *kk = (w->unload(), openChannelWindow());
    for (platform::ReportListView *l : {kk->lvwSpecKK, kk->lvwSpecAllKK, kk->lvwSpecGroupKK, kk->lvwSpecAllGroupKK}) {
        fill(l, {{"k", "Б", "2", "9", "", ""}, {"k", "А", "1", "10", "", ""}});
        l->onColumnClick(0);
        const QStringList once = column(l, 0);
        l->onColumnClick(0);
        // Two rows swap on the second click whichever order the first click gave.
        EXPECT_EQ(column(l, 0), (QStringList{once.at(1), once.at(0)}));
    }
}

// Checks the export of the grouped list. The text file holds every grouped row, including quantity
// 0. The title-block sheet leaves out the row with quantity 0 but keeps its position number. The
// export carries a kit correction, so 4 of the 10 singles become a double row at the end.
TEST_F(SpecOutputTest, GroupedExportWritesTheTextFileAndTheTitleBlockSheet)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    w->cmdSgrup->runClickHandler();
    ASSERT_TRUE(w->cmbKS->selectText(kSingle));
    w->txtZam->setText("4");
    w->cmdPodtvZam->runClickHandler();   // the export carries the correction
    // rmdir succeeds only on an empty folder that exists, so the export has to make the folder
    // again.
    ASSERT_TRUE(QDir().rmdir(folder())); // made again by the export
    w->cmdExcel->runClickHandler();

    // The text file's name runs the date straight into the seconds; the workbook's name has the
    // full time.
    const QString text = folder() + "/Спецификация от 10.12.202607.TXT";
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    const QByteArray expected = Excel88::toAnsi(
        QStringLiteral(
            "Поз.\tАртикул\tНаименование\tКол-во\r\n1\tKVG-M6-10\tВинт М6х10 с гайкой\t8\r\n"
            "2\tKWT-200-60\tЛоток проволочный 200х60\t12\r\n3\tTBX42-RQ-55\t%1\t6\r\n4\tKSH-M8\tШпилька М8\t0\r\n"
            "5\tKSH-M8-1\tШпилька М8\t2,5\r\n6\tTBX42-RQD\t%2\t4\r\n")
            .arg(kSingle, kDouble));
    EXPECT_EQ(fileBytes(text), expected);
    EXPECT_EQ(static_cast<unsigned char>(expected.at(0)), 0xCFu); // "П" as one byte
    ASSERT_TRUE(QFile::exists(book));
    // No temporary ".part" file is left beside the workbook.
    EXPECT_FALSE(QFile::exists(book + ".part"));
    // The workbook is opened once, through the test opener.
    EXPECT_EQ(opener->opened, QStringList{book});

    const QMap<QString, QString> c = readSheet(book);
    EXPECT_EQ(c.value("C1"), "Поз.");
    EXPECT_EQ(c.value("F1"), "Артикул");
    EXPECT_EQ(c.value("P1"), "Наименование");
    EXPECT_EQ(c.value("AG1"), "Кол-во");
    EXPECT_EQ(c.value("AJ1"), "Примечание");
    EXPECT_EQ(c.value("A32"), "Взам. Инв. №");
    EXPECT_EQ(c.value("A36"), "Подпись и дата");
    EXPECT_EQ(c.value("C47"), "Н.контр.");
    EXPECT_EQ(c.value("AK42"), "Листов");
    // Cells hold only texts and numbers, so the date is compared as the number stored in the cell.
    EXPECT_EQ(c.value("N45"), "46366"); // 10.12.2026 as a date value
    // Row 4 (quantity 0) is left out and its number not reused.
    const std::vector<std::array<QString, 4>> body = {{"1", "KVG-M6-10", "Винт М6х10 с гайкой", "8"},
                                                      {"2", "KWT-200-60", "Лоток проволочный 200х60", "12"},
                                                      {"3", "TBX42-RQ-55", kSingle, "6"},
                                                      {"5", "KSH-M8-1", "Шпилька М8", "2.5"},
                                                      {"6", "TBX42-RQD", kDouble, "4"}};
    for (std::size_t i = 0; i < body.size(); ++i) {
        const QString r = QString::number(i + 2);
        EXPECT_EQ(c.value("C" + r), body[i][0]);
        EXPECT_EQ(c.value("F" + r), body[i][1]);
        EXPECT_EQ(c.value("P" + r), body[i][2]);
        EXPECT_EQ(c.value("AG" + r), body[i][3]);
    }
    // Five body rows fill rows 2 to 6, and row 7 stays empty because the zero-quantity row is left
    // out.
    EXPECT_FALSE(c.contains("C7"));
    for (const char *m :
         {"merge:C1:E1", "merge:F36:O36", "merge:A32:A35", "merge:P37:AN38", "merge:AF45:AN47", "merge:N45:O45"})
        EXPECT_TRUE(c.contains(m)) << m;
    // Restored after the work.
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Checks the plain export from the pipe window. It writes six columns (position, article, name,
// quantity, type and section) to both files. The workbook table starts in column C and leaves out
// rows with quantity 0, but keeps their numbers, so "Клипса 20" is position 3 in row 3.
TEST_F(SpecOutputTest, PlainExportWritesTheDetailedFileAndTheTable)
{
    auto *w = openPipeWindow();
    fill(w->lvwSpecTrube, {{"Trube", "Труба гофрированная 20", "PG-20", "50", "Труба", "Участок №1"},
                           {"acs1", "Муфта 20", "MF-20", "0", "Аксессуар", "Участок №1"},
                           {"krep1", "Клипса 20", "KL-20", "100", "Крепеж", "Участок №1"}});
    w->TbsTrube->selectTab(2);
    w->cmdExcelTrube->runClickHandler();
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    EXPECT_EQ(fileBytes(folder() + "/Спецификация от 10.12.202607.TXT"),
              Excel88::toAnsi("Поз.\tАртикул\tНаименование\tКол-во\tТип\tУчасток№\r\n"
                              "1\tPG-20\tТруба гофрированная 20\t50\tТруба\tУчасток №1\r\n"
                              "2\tMF-20\tМуфта 20\t0\tАксессуар\tУчасток №1\r\n"
                              "3\tKL-20\tКлипса 20\t100\tКрепеж\tУчасток №1\r\n"));
    const QMap<QString, QString> c = readSheet(book);
    const QStringList heads{"Поз.", "Артикул", "Наименование", "Кол-во", "Тип", "Участок№"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c.value(QChar('C' + i) + QStringLiteral("1")), heads[i]);
    EXPECT_EQ((QStringList{c["C2"], c["D2"], c["E2"], c["F2"], c["G2"], c["H2"]}),
              (QStringList{"1", "PG-20", "Труба гофрированная 20", "50", "Труба", "Участок №1"}));
    EXPECT_EQ((QStringList{c["C3"], c["D3"], c["E3"], c["F3"], c["G3"], c["H3"]}),
              (QStringList{"3", "KL-20", "Клипса 20", "100", "Крепеж", "Участок №1"}));
    EXPECT_FALSE(c.contains("C4"));
    EXPECT_EQ(opener->opened, QStringList{book});
}

// Checks that the export writes whichever list the scope and the toggle show. First the grouped
// section list, where SK-16 sums 10 + 5 = 15 as position 2. Then the plain list, where the second
// SK-16 row is position 3. Then the grouped whole-project list.
TEST_F(SpecOutputTest, ExportChoosesTheShownListOfTheScope)
{
    auto *w = openConduitWindow();
    fill(w->lvwSpecRukav, {{"Rukav", "Металлорукав 16", "MR-16", "25", "Рукав", "Участок №1"},
                           {"krep1", "Скоба 16", "SK-16", "10", "Крепеж", "Участок №1"},
                           {"krep2", "Скоба 16", "SK-16", "5", "Крепеж", "Участок №1"}});
    w->TbsRukav->selectTab(2);
    const QString text = folder() + "/Спецификация от 10.12.202607.TXT";
    w->cmdFinishRukav->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecGroupRukav));
    w->cmdExcelRukav->runClickHandler();
    EXPECT_TRUE(fileBytes(text).contains(Excel88::toAnsi("2\tSK-16\tСкоба 16\t15\r\n")));
    w->cmdSgrupRukav->runClickHandler(); // back to the plain list
    EXPECT_TRUE(ownVisible(w->lvwSpecRukav));
    // A second later, so the second export gets the "…08" names instead of a numbered copy.
    wall->t = wall->t.addSecs(1);
    w->cmdExcelRukav->runClickHandler();
    EXPECT_TRUE(fileBytes(folder() + "/Спецификация от 10.12.202608.TXT").contains("\tSK-16\t"));
    EXPECT_TRUE(fileBytes(folder() + "/Спецификация от 10.12.202608.TXT").contains("\r\n3\tSK-16\t"));
    // "Прочие участки": the whole project, grouped, then exported.
    w->opt2Rukav->setValue(true);
    app::setPanelText(5, QStringLiteral("Участок №1"));
    w->cmdFinishRukav->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecAllGroupRukav));
    EXPECT_EQ(grouped(w->lvwSpecAllGroupRukav), (QStringList{"Металлорукав 16|MR-16|25", "Скоба 16|SK-16|15"}));
    EXPECT_EQ(w->lvwSpecAllGroupRukav->geometry(), w->lvwSpecAllRukav->geometry());
    // Two exports ran, so two workbooks were opened; grouping the whole project opens none.
    EXPECT_EQ(opener->opened.size(), 2);
}

// Sums are exact wherever they show: the grouped list of a section and of the whole project, the
// text file and the workbook. A sum beyond what the program counts exactly (2^53 - 1) stops the
// command with the product named; no rounded figure is shown or exported.
TEST_F(SpecOutputTest, SumsAreExactInTheListTheTextFileAndTheWorkbookOrRefused)
{
    // Checks that grouped sums are exact in the list, the text file and the workbook, and that a
    // sum past 2^53 − 1 is refused. The refusal names the product and leaves the plain list shown.
    const QString name = QStringLiteral("Муфта труба-труба 20 мм"), article = QStringLiteral("TA-MT-20");
    const QString pipe = QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм");
    const QString largest = QStringLiteral("999999999999999");
    const QStringList three(3, largest);
    QStringList upToTheLimit(9, largest);
    // Worked sum: nine times 999999999999999 makes 8999999999999991, and adding 7199254741000
    // gives 9007199254740991, which is 2^53 − 1.
    upToTheLimit << QStringLiteral("7199254741000"); // 9007199254740991 in all
    // One more unit takes the sum past 2^53 − 1.
    const QStringList pastTheLimit = upToTheLimit + QStringList{QStringLiteral("1")};
    // Tenths that doubles add up wrong: sixty of 0,1 is 5,99999999999999 in them, and
    // 10000000000000,1 + 0,25 a hair below 10000000000000,35, so that the fifteenth digit goes the
    // wrong way.
    const QStringList tenths(60, QStringLiteral("0,1"));
    // Worked sum: 10000000000000,1 + 0,25 is exactly 10000000000000,35, and shown to one decimal
    // it must read 10000000000000,4.
    const QStringList fifteenthDigit{QStringLiteral("10000000000000,1"), QStringLiteral("0,25")};
    struct Case {
        const char *what;
        bool project; // each quantity a section of its own, "Прочие участки" chosen
        QStringList quantities;
        QString sum; // empty: refused
        // Whether the workbook holds the sum as its text: it has more digits than a reader shows.
        bool asText;
    };
    const Case cases[] = {
        {"a section, three rows of the largest count", false, three, "2999999999999997", true},
        {"the project, three sections of the largest count", true, three, "2999999999999997", true},
        {"the project, up to 2^53 - 1", true, upToTheLimit, "9007199254740991", true},
        {"a section, past 2^53 - 1", false, pastTheLimit, {}, false},
        {"the project, past 2^53 - 1", true, pastTheLimit, {}, false},
        {"a section, sixty rows of 0,1", false, tenths, "6", false},
        {"the project, sixty sections of 0,1", true, tenths, "6", false},
        {"a section, a fifteenth digit that halves to even", false, fifteenthDigit, "10000000000000,4", false},
        {"the project, a fifteenth digit that halves to even", true, fifteenthDigit, "10000000000000,4", false},
    };
    // The fixed clock gives every case the same two names, so the folder is emptied first.
    const QString text = folder() + "/Спецификация от 10.12.202607.TXT";
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Stored quantities of earlier cases are deleted, so the project sum holds only this
        // case's quantities.
        db::execute(QStringLiteral("DELETE FROM ТекущийПроектСпецификацияТруба"));
        for (const QString &f : QDir(folder()).entryList(QDir::Files))
            QFile::remove(folder() + "/" + f);
        auto *w = openPipeWindow();
        ASSERT_NE(w, nullptr);
        const int n = static_cast<int>(c.quantities.size());
        // The pipe itself, whose quantity the spec tab waits for.
        std::vector<Row> rows{
            {"Trube", pipe, "TG-PVC-20", "10", "Труба", NewPart_Step5::sectionCaption(c.project ? n : 1)}};
        // In the project cases the first n − 1 quantities are stored, one per section, and the
        // last one is a wizard row of the active section n. In the section cases every quantity is
        // a wizard row of section 1.
        for (int i = 0; i < n; ++i) {
            const QString section = NewPart_Step5::sectionCaption(c.project ? i + 1 : 1);
            if (c.project && i < n - 1)
                db::addRow(QStringLiteral("ТекущийПроектСпецификацияТруба"),
                           {"Участок", "Наименование", "Артикул", "Шт", "Тип", "Ключ"},
                           {section, name, article, platform::numberOr0(c.quantities[i]), "Аксессуар", "acs1"});
            else
                rows.push_back(
                    {QStringLiteral("acs%1").arg(i + 1), name, article, c.quantities[i], "Аксессуар", section});
        }
        fill(w->lvwSpecTrube, rows);
        app::setPanelText(5, NewPart_Step5::sectionCaption(c.project ? n : 1));
        w->TbsTrube->selectTab(2);
        if (c.project)
            w->opt2Trube->setValue(true);
        if (c.sum.isEmpty())
            msgs->expect(
                QStringLiteral("Команда не выполнена: общее количество «%1» (%2) слишком велико").arg(name, article));
        // The click goes through the test's user-click helper rather than calling the handler
        // directly.
        test::userClick(w->cmdFinishTrube);
        QCoreApplication::processEvents();
        EXPECT_TRUE(msgs->allAnswered());
        platform::ReportListView *groupedList = c.project ? w->lvwSpecAllGroupTrube : w->lvwSpecGroupTrube;
        // The grouped list is shown only when the sum was accepted.
        EXPECT_EQ(ownVisible(groupedList), !c.sum.isEmpty());

        test::userClick(w->cmdExcelTrube);
        QCoreApplication::processEvents();
        const QByteArray written = fileBytes(text);
        if (!c.sum.isEmpty()) {
            EXPECT_EQ(grouped(groupedList), (QStringList{name + "|" + article + "|" + c.sum, pipe + "|TG-PVC-20|10"}));
            EXPECT_EQ(written, Excel88::toAnsi("Поз.\tАртикул\tНаименование\tКол-во\r\n1\t" + article + "\t" + name +
                                               "\t" + c.sum + "\r\n2\tTG-PVC-20\t" + pipe + "\t10\r\n"));
            QSet<QString> numbers;
            const QMap<QString, QString> cells = readSheet(book, 1, &numbers);
            // Compared with a decimal point, the form the workbook stores.
            EXPECT_EQ(cells.value("AG2"), QString(c.sum).replace(QLatin1Char(','), QLatin1Char('.')));
            // A sum of more digits than a reader shows is its text, so that nobody reads it
            // rounded; one it shows whole is a number, like the pipe's 10 below it.
            EXPECT_EQ(numbers.contains("AG2"), !c.asText);
            EXPECT_TRUE(numbers.contains("AG3"));
            // A whole quantity that a reader shows whole carries the number format "0" (built-in 1),
            // so that no reader writes it as 1E+15.
            EXPECT_TRUE(unzip(book, QStringLiteral("xl/styles.xml")).contains("numFmtId=\"1\""));
        } else {
            // The plain list that stays shown goes out row by row, each quantity as it stands.
            const QStringList lines = QString::fromLatin1(written).split("\r\n", Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            const QStringList asTheyStand = c.quantities + QStringList{QStringLiteral("10")};
            // The header line is skipped. Each later line's quantity must be one of the inputs or
            // the pipe's 10, never a rounded sum.
            for (const QString &line : lines.mid(1))
                EXPECT_TRUE(asTheyStand.contains(line.section(QLatin1Char('\t'), 3, 3))) << line.toStdString();
            const QMap<QString, QString> cells = readSheet(book);
            for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
                // In the plain table, column F holds the quantities below its header F1.
                if (it.key().startsWith(QLatin1Char('F')) && it.key() != QStringLiteral("F1")) {
                    EXPECT_TRUE(asTheyStand.contains(it.value())) << it.key().toStdString();
                }
            }
        }
        // The window is closed and its events are processed, so the next case opens a new one.
        w->unload();
        QCoreApplication::processEvents();
    }
}

// Checks that the channel window's Finish groups only once: a second press with the grouped list
// shown keeps the old 10. Ungrouping and then grouping again picks up the edited 11.
TEST_F(SpecOutputTest, ChannelAndPipeFinishGroupOnceAndToggleBack)
{
    auto *kk = openChannelWindow();
    fill(kk->lvwSpecKK, {{"kk", "Кабель-канал 40х25", "KK-40", "10", "Кабель-канал", "Участок №1"},
                         {"acs1", "Угол 40х25", "UG-40", "2", "Аксессуар", "Участок №1"},
                         {"acs2", "Угол 40х25", "UG-40", "1", "Аксессуар", "Участок №1"}});
    kk->TbsKK->selectTab(2);
    kk->cmdFinishKK->runClickHandler();
    ASSERT_TRUE(ownVisible(kk->lvwSpecGroupKK));
    EXPECT_EQ(grouped(kk->lvwSpecGroupKK), (QStringList{"Кабель-канал 40х25|KK-40|10", "Угол 40х25|UG-40|3"}));
    kk->lvwSpecKK->list()->setCell(1, 2, "11");
    kk->cmdFinishKK->runClickHandler(); // already grouped: nothing
    EXPECT_EQ(grouped(kk->lvwSpecGroupKK).first(), "Кабель-канал 40х25|KK-40|10");
    kk->cmdSgrupKK->runClickHandler();
    EXPECT_FALSE(ownVisible(kk->lvwSpecGroupKK));
    EXPECT_TRUE(ownVisible(kk->lvwSpecKK));
    kk->cmdSgrupKK->runClickHandler();
    EXPECT_EQ(grouped(kk->lvwSpecGroupKK).first(), "Кабель-канал 40х25|KK-40|11");
}

TEST_F(SpecOutputTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWritten)
{
    // The export folder has to exist and be empty at this point. A file of the same name then
    // stands in its way, so making the folder fails.
    ASSERT_TRUE(QDir().rmdir(folder()));
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    auto *w = openPipeWindow();
    fill(w->lvwSpecTrube, {{"Trube", "Труба гофрированная 20", "PG-20", "50", "Труба", "Участок №1"}});
    w->TbsTrube->selectTab(2);
    // The status text is set before the export, so the check afterwards shows it was put back
    // after the failure.
    app::setPanelText(2, QStringLiteral("Ready."));
    // The message needs only to contain the words, since the rest of the text carries the path.
    msgs->expectContaining(QStringLiteral("Не удалось создать папку"));
    w->cmdExcelTrube->runClickHandler();
    EXPECT_TRUE(opener->opened.isEmpty());
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Checks that 37 grouped products fill body rows 2 to 36 of the first sheet, which is 35 products.
// The rest go on at row 2 of a second sheet, numbered on from 36, and each sheet carries its own
// title block.
TEST_F(SpecOutputTest, ALongGroupedListGoesOnToAFurtherSheet)
{
    auto *w = openPipeWindow();
    std::vector<Row> rows;
    // Names and articles are zero-padded to two digits, so their text order matches the numbers
    // when grouped. The first row's key is "Trube".
    for (int i = 1; i <= 37; ++i)
        rows.push_back({i == 1 ? "Trube" : "acs", QStringLiteral("Изделие %1").arg(i, 2, 10, QLatin1Char('0')),
                        QStringLiteral("A%1").arg(i, 2, 10, QLatin1Char('0')), "1", "Аксессуар", "Участок №1"});
    fill(w->lvwSpecTrube, rows);
    w->TbsTrube->selectTab(2);
    w->cmdSgrupTrube->runClickHandler();
    w->cmdExcelTrube->runClickHandler();
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    const QMap<QString, QString> first = readSheet(book, 1), second = readSheet(book, 2);
    EXPECT_EQ(first.value("P36"), "Изделие 35");
    EXPECT_EQ(first.value("C37"), QString()); // the title block stays clear
    EXPECT_EQ(second.value("C2"), "36");
    EXPECT_EQ(second.value("P3"), "Изделие 37");
    EXPECT_EQ(second.value("C47"), "Н.контр.");
}

// Writes the first `limit` bytes of the file of call `failOn` (0 = the first file an export
// writes; a negative limit counts back from its size) and then reports a full disk.
class FailingWriter : public platform::FileWriter
{
  public:
    // `failOn` is the 0-based number of the write call that fails; `limit` is how many bytes of
    // that file are written.
    FailingWriter(int failOn, qsizetype limit) : failOn_(failOn), limit_(limit) {}
    int write(const QString &path, const QByteArray &data) override
    {
        // Calls other than the chosen one go through the real writer unchanged.
        if (calls_++ != failOn_)
            return real_->write(path, data);
        partial = path;
        // A negative limit counts back from the size, so 100 bytes with a limit of −1 writes 99.
        // An error from the real writer wins; otherwise ENOSPC reports a full disk.
        const int error = real_->write(path, data.left(limit_ < 0 ? data.size() + limit_ : limit_));
        return error != 0 ? error : ENOSPC;
    }
    // The path the failing call was given, so a test can check that nothing is left at it.
    QString partial; // the file that failed, as the writer was asked to write it

  private:
    int failOn_;
    qsizetype limit_;
    int calls_ = 0;
    std::shared_ptr<platform::FileWriter> real_ = platform::makeRealFileWriter();
};

// Every file of the folder, hidden ones too, by name.
QStringList folderFiles(const QString &folder)
{
    // Hidden files are included, so a working file starting with a dot would be counted too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

const std::vector<Row> kOneTray = {{"lot", "Лоток А", "KWT-A", "12", "Лоток", "Участок №1"}};

// Checks that exports never overwrite a file already in the folder. A second export in the same
// second gets " (2)" after the workbook name. The text name depends only on the date and seconds,
// so the file written beforehand and each export a minute later push the text files to (2), (3)
// and (4).
TEST_F(SpecOutputTest, ExportsInTheSameSecondOrMinuteTakeTheNextFreeName)
{
    // A text file that is already there and has to stay as it is.
    const QString someone = folder() + "/Спецификация от 10.12.202607.TXT";
    {
        QFile f(someone);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    frmProjectTrassa *w = trayOnSpecTab(kOneTray);
    w->cmdExcel->runClickHandler(); // 09:05:07
    w->lvwSpec->list()->setCell(1, 0, QStringLiteral("Лоток Б"));
    w->cmdExcel->runClickHandler(); // the same second
    w->lvwSpec->list()->setCell(1, 0, QStringLiteral("Лоток В"));
    wall->t = wall->t.addSecs(60);
    w->cmdExcel->runClickHandler(); // a minute later: the text file's name is taken again

    EXPECT_EQ(fileBytes(someone), "earlier");
    const QString stem = folder() + "/Спецификация от 10.12.2026";
    // The third export is a minute later, so its workbook name is free again without a number.
    const QStringList books{stem + " 09_05_07.xlsx", stem + " 09_05_07 (2).xlsx", stem + " 09_06_07.xlsx"};
    const QStringList texts{stem + "07 (2).TXT", stem + "07 (3).TXT", stem + "07 (4).TXT"};
    EXPECT_EQ(opener->opened, books);
    const QStringList names{"Лоток А", "Лоток Б", "Лоток В"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i].toStdString());
        EXPECT_EQ(readSheet(books[i]).value("E2"), names[i]);
        EXPECT_EQ(fileBytes(texts[i]),
                  Excel88::toAnsi("Поз.\tАртикул\tНаименование\tКол-во\tТип\tУчасток№\r\n1\tKWT-A\t" + names[i] +
                                  "\t12\tЛоток\tУчасток №1\r\n"));
    }
    // Seven files remain: the earlier one plus three text files and three workbooks. No temporary
    // file is left.
    EXPECT_EQ(folderFiles(folder()).size(), 7); // nothing left aside
}

// Checks that writeNewFile picks a free name without a race. Eight threads write ten files each
// into one folder, and all 80 must end up under distinct names with their own contents.
TEST_F(SpecOutputTest, NamesAreTakenWithoutRaceWhenManyWriteAtOnce)
{
    // Writers at once, as several running programs would: each file gets a name of its own.
    constexpr int kThreads = 8, kEach = 10;
    std::vector<std::thread> threads;
    std::vector<std::vector<platform::WrittenFile>> written(kThreads);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                written[t].push_back(platform::writeNewFile(folder(), QStringLiteral("Спецификация"),
                                                            QStringLiteral(".TXT"), QByteArray::number(t * 100 + i)));
        });
    for (std::thread &t : threads)
        t.join();
    QSet<QString> names;
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i) {
            // A failed write names its cause in the assertion message.
            ASSERT_TRUE(written[t][i].ok()) << written[t][i].cause.toStdString();
            names.insert(written[t][i].file);
            EXPECT_EQ(fileBytes(written[t][i].file), QByteArray::number(t * 100 + i));
        }
    // 80 distinct names, and the folder holds exactly 80 files.
    EXPECT_EQ(names.size(), kThreads * kEach);
    EXPECT_EQ(folderFiles(folder()).size(), kThreads * kEach);
}

TEST_F(SpecOutputTest, TabsAndLineBreaksInsideAValueBecomeSpacesInTheTextFile)
{
    // Each tab, CR and LF inside a value becomes one space, so "\r\n" leaves two spaces and
    // "Лоток\r" becomes "Лоток ". The tab and CRLF can then stand only for the file's columns and
    // lines.
    frmProjectTrassa *w =
        trayOnSpecTab({{"lot", "Лоток\tпроволочный\r\n200х60", "KWT\n200", "12", "Лоток\r", "Участок\t№1"}});
    w->cmdExcel->runClickHandler();
    EXPECT_EQ(fileBytes(folder() + "/Спецификация от 10.12.202607.TXT"),
              Excel88::toAnsi("Поз.\tАртикул\tНаименование\tКол-во\tТип\tУчасток№\r\n"
                              "1\tKWT 200\tЛоток проволочный  200х60\t12\tЛоток \tУчасток №1\r\n"));
}

// Checks the text converter against a table of characters and their expected single bytes. A
// letter followed by its combining mark comes out as one byte. A character the code page does not
// have, including a lone combining mark, comes out as one '?'.
TEST(TextExport, EveryCharacterOfTheCodePageIsWrittenAsItsOwnByte)
{
    struct Case {
        const char *what;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"quotes and marks", QStringLiteral("‚„•™‰†‡‹›"), "\x82\x84\x95\x99\x89\x86\x87\x8B\x9B"},
        {"signs", QStringLiteral("¤¦¬¶") + QChar(0x00AD), "\xA4\xA6\xAC\xB6\xAD"},
        {"Ukrainian", QStringLiteral("ҐґЄєІіЇї"), "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF"},
        {"Serbian and Macedonian", QStringLiteral("ЂЃѓЉЊЌЋЏђљњќћџЈјЅѕ"),
         "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA3\xBC\xBD\xBE"},
        {"Russian", QStringLiteral("АЯаяЁё№«»"), "\xC0\xDF\xE0\xFF\xA8\xB8\xB9\xAB\xBB"},
        {"a letter and its combining mark", QStringLiteral("и\u0306е\u0308"), "\xE9\xB8"},
        {"what the code page lacks, one ? each", QStringLiteral("✓ẞ😀\u0301"), "????"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Excel88::toAnsi(c.text), c.bytes) << c.what;
    // Against the code page as Qt's own converter knows it, where Qt has one.
    QStringDecoder cp1251("windows-1251");
    if (cp1251.isValid()) {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const QByteArray byte(1, static_cast<char>(b));
            const QString ch = cp1251.decode(byte);
            // Byte 0x98 is left out of the round trip.
            if (b != 0x98) {
                EXPECT_EQ(Excel88::toAnsi(ch), byte) << b;
            }
        }
    }
}

// Checks that the text file keeps typographic signs as single bytes. The row is given as raw
// bytes, not through toAnsi, so the converter is not compared with itself. The workbook keeps the
// same name as Unicode.
TEST_F(SpecOutputTest, ARowWithTypographicSignsIsWholeInTheTextFileAsInTheWorkbook)
{
    const QString name = QStringLiteral("Изделие 05 „Офис“™ • 5‰");
    frmProjectTrassa *w = trayOnSpecTab({{"lot", name, "IZ-05", "1", "Лоток", "Участок №1"}});
    w->cmdExcel->runClickHandler();
    EXPECT_EQ(fileBytes(folder() + "/Спецификация от 10.12.202607.TXT"),
              Excel88::toAnsi("Поз.\tАртикул\tНаименование\tКол-во\tТип\tУчасток№\r\n") +
                  "1\tIZ-05\t\xC8\xE7\xE4\xE5\xEB\xE8\xE5 05 \x84\xCE\xF4\xE8\xF1\x93\x99 \x95 5\x89"
                  "\t1\t\xCB\xEE\xF2\xEE\xEA\t\xD3\xF7\xE0\xF1\xF2\xEE\xEA \xB9"
                  "1\r\n");
    EXPECT_EQ(readSheet(folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx").value("E2"), name);
}

// The file-size limit of this process for as long as it lives; SIGXFSZ ignored meanwhile, so a
// write past the limit fails with EFBIG as on a full disk rather than ending the tests.
class FileSizeLimit
{
  public:
    // The current limits are saved first, so the destructor can put them back. SIGXFSZ is ignored
    // before the soft limit is lowered, so the first write past the limit already fails instead of
    // ending the process.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = saved_;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // Puts the limit back before the old handler, so the signal stays ignored while the limit is
    // still low.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit saved_{};
    // The handler that was in place before, put back on destruction.
    void (*oldHandler_)(int) = SIG_DFL;
};

// Writes the text file whole, after which no file may grow past `limit` bytes: the disk is full
// for the workbook, which the library writes itself.
class DiskFullAfterText : public platform::FileWriter
{
  public:
    explicit DiskFullAfterText(qsizetype limit) : limit_(limit) {}
    // Writes through the real writer in full, then sets the limit. Only the text file passes
    // through here, so the workbook, which the library writes itself, is the file that hits the
    // limit.
    int write(const QString &path, const QByteArray &data) override
    {
        const int error = real_->write(path, data);
        full = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(limit_));
        return error;
    }
    // Holds the limit until a test resets it.
    std::unique_ptr<FileSizeLimit> full;

  private:
    qsizetype limit_;
    std::shared_ptr<platform::FileWriter> real_ = platform::makeRealFileWriter();
};

struct WriteFailure {
    const char *what;
    int failOn;      // 0: the text file, 1: the workbook
    // The byte count for the text case goes to FailingWriter. The workbook case turns it into the
    // limit, counting back from the size of a workbook that was written whole.
    qsizetype limit; // bytes written before the disk is full; negative: that many short of the end
    QString file;    // named in the message
    QString cause;
};

// Checks that a failed export leaves nothing under the failed name and nothing else aside, leaves
// the earlier files as they were, and shows one message naming the file and the cause. Each case
// first makes a good export for the same second, so the failing one has to take the " (2)" names.
TEST_F(SpecOutputTest, AFailedWriteLeavesNothingUnderTheFinalNameAndSaysWhyOnce)
{
    const QString stem = folder() + "/Спецификация от 10.12.2026";
    const QString text = stem + "07.TXT", book = stem + " 09_05_07.xlsx";
    // Two causes: ENOSPC from the writer reads as a full disk, and a write past the file-size
    // limit as a file too large.
    const QString full = QStringLiteral("диск заполнен"),
                  tooLarge = QStringLiteral("файл больше, чем позволяет система");
    const std::vector<WriteFailure> cases = {
        {"text, nothing written", 0, 0, stem + "07 (2).TXT", full},
        {"text, part of the header", 0, 10, stem + "07 (2).TXT", full},
        {"text, all but the last byte", 0, -1, stem + "07 (2).TXT", full},
        {"workbook, nothing written", 1, 0, stem + " 09_05_07 (2).xlsx", tooLarge},
        {"workbook, part of it", 1, 1000, stem + " 09_05_07 (2).xlsx", tooLarge},
        // The library's working files are cut short, its archive not: read back, the workbook is not whole.
        {"workbook, all but the last byte", 1, -1, stem + " 09_05_07 (2).xlsx",
         QStringLiteral("книга записана не полностью (возможно, на диске не хватило места)")},
    };
    frmProjectTrassa *w = trayOnSpecTab(kOneTray);
    for (const WriteFailure &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &f : folderFiles(folder()))
            QFile::remove(folder() + "/" + f);
        opener->opened.clear();
        // The real writer goes back in before the good export, since the previous case left a
        // failing one installed.
        platform::services().fileWriter = platform::makeRealFileWriter();
        w->cmdExcel->runClickHandler(); // an earlier export of the same second
        const QByteArray earlierText = fileBytes(text), earlierBook = fileBytes(book);
        ASSERT_FALSE(earlierBook.isEmpty());

        std::shared_ptr<FailingWriter> failing;
        std::shared_ptr<DiskFullAfterText> workbookFails;
        if (c.failOn == 0) {
            failing = std::make_shared<FailingWriter>(0, c.limit);
            platform::services().fileWriter = failing;
        } else {
            // Worked limit: an earlier workbook of N bytes with a limit of −1 allows N − 1 bytes.
            workbookFails = std::make_shared<DiskFullAfterText>(c.limit < 0 ? earlierBook.size() + c.limit : c.limit);
            platform::services().fileWriter = workbookFails;
        }
        msgs->expect("Не удалось записать файл " + QDir::toNativeSeparators(c.file) + ": " + c.cause);
        w->cmdExcel->runClickHandler();
        // Lifts the file-size limit right after the export, so later files in the test can grow.
        if (workbookFails)
            workbookFails->full.reset();
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Экспорт в Excel"));
        if (failing) {
            // The failed text file had a path and is gone from it.
            EXPECT_FALSE(failing->partial.isEmpty());
            EXPECT_FALSE(QFile::exists(failing->partial));
        }
        EXPECT_FALSE(QFile::exists(c.file));
        EXPECT_EQ(fileBytes(text), earlierText);
        EXPECT_EQ(fileBytes(book), earlierBook);
        // A failed workbook keeps the text file, which was whole; nothing is left aside.
        QStringList left{QFileInfo(text).fileName(), QFileInfo(book).fileName()};
        // A failed workbook keeps its text file, which was written whole, under the (2) name.
        if (c.failOn == 1)
            left << QFileInfo(stem + "07 (2).TXT").fileName();
        left.sort();
        EXPECT_EQ(folderFiles(folder()), left);
        // Only the earlier workbook was opened.
        EXPECT_EQ(opener->opened, QStringList{book}); // the failed one is not opened
        EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// Checks that the workbook is put together beside its final name. An unusable TMPDIR does not stop
// the export, and none of the library's working files are left in the folder.
TEST_F(SpecOutputTest, TheWorkbookIsMadeBesideItsFinalNameNotInTheTemporaryFolder)
{
    // A temporary folder that cannot be used (on a full disk, or missing) does not matter.
    const std::optional<QByteArray> tmp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    // `dir` is the fixture's directory. The folder named under it does not exist.
    qputenv("TMPDIR", QFile::encodeName(dir.filePath(QStringLiteral("нет такой папки"))));
    frmProjectTrassa *w = trayOnSpecTab(kOneTray);
    w->cmdExcel->runClickHandler();
    // As it was: an empty TMPDIR is no unset one for the programs later tests start.
    if (tmp)
        qputenv("TMPDIR", *tmp);
    else
        qunsetenv("TMPDIR");
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    EXPECT_EQ(opener->opened, QStringList{book});
    EXPECT_EQ(readSheet(book).value("E2"), QStringLiteral("Лоток А"));
    // Nothing of the library's working files is left beside it.
    EXPECT_EQ(folderFiles(folder()), (QStringList{QStringLiteral("Спецификация от 10.12.2026 09_05_07.xlsx"),
                                                  QStringLiteral("Спецификация от 10.12.202607.TXT")}));
}

// Checks IsWholeWorkbook on a real workbook and on broken copies of it: empty, cut in half, short
// by one byte, one byte changed inside the first sheet's data, and a zip header with nothing after
// it.
TEST_F(SpecOutputTest, AWorkbookIsTakenOnlyWhenItReadsBackWhole)
{
    frmProjectTrassa *w = trayOnSpecTab(kSection);
    w->cmdSgrup->runClickHandler();
    w->cmdExcel->runClickHandler();
    const QByteArray book = fileBytes(folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx");
    ASSERT_TRUE(Excel88::IsWholeWorkbook(book));
    // The sheet's name inside the zip. The byte 40 places after it is changed, which the comment
    // on the next line places inside the sheet's packed data.
    const qsizetype sheet = book.indexOf("xl/worksheets/sheet1.xml");
    ASSERT_GT(sheet, 0);
    QByteArray flipped = book;
    flipped[sheet + 40] = static_cast<char>(flipped[sheet + 40] ^ 0x55); // inside the sheet's packed data
    const std::pair<const char *, QByteArray> broken[] = {
        {"nothing", QByteArray()},
        {"cut in its middle", book.left(book.size() / 2)},
        {"without its last byte", book.chopped(1)},
        {"a byte of a part changed", flipped},
        {"no zip at all", QByteArray("PK\x03\x04 not really")},
    };
    for (const auto &[what, bytes] : broken)
        EXPECT_FALSE(Excel88::IsWholeWorkbook(bytes)) << what;
}

// The attributes of each start element of that name, in document order. The name is compared
// without a prefix, so "col" also finds "xdr:col".
std::vector<QXmlStreamAttributes> elements(const QByteArray &xml, const QString &name)
{
    std::vector<QXmlStreamAttributes> out;
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == name)
            out.push_back(x.attributes());
    return out;
}

// Texts of the elements of that name (prefix left off), in order.
QStringList texts(const QByteArray &xml, const QString &name)
{
    QStringList out;
    QXmlStreamReader x(xml);
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == name)
            out << x.readElementText();
    return out;
}

// The width a column of that many characters has in the file: whole pixels of a 7-pixel digit
// plus 5 pixels of padding, in 1/256 of a character.
double storedWidth(double characters)
{
    // Worked width for 1.86 characters: 13.02 + 0.5 floors to 13 pixels, plus 5 makes 18. Then 18
    // / 7 · 256 = 658.29 floors to 658, and 658 / 256 gives 2.5703125. For 5 characters: 35 + 5 =
    // 40 pixels, and 1462 / 256 gives 5.7109375.
    return std::floor((std::floor(characters * 7 + 0.5) + 5) / 7 * 256) / 256;
}

// A cell range "AK42:AN42" as 1-based rows and columns.
QRect cellRange(const QString &ref)
{
    // A single cell without a colon counts as its own range.
    const QStringList ends = ref.split(':');
    // Letters give the column in base 26 from A = 1, and the digits that follow give the row.
    // "AK42" is 1 · 26 + 11 = 37, so QPoint(37, 42).
    auto cell = [](const QString &c) {
        int i = 0, column = 0;
        for (; c[i].isLetter(); ++i)
            column = column * 26 + (c[i].unicode() - 'A' + 1);
        return QPoint(column, c.mid(i).toInt());
    };
    // QRect from two corners, so right() and bottom() are the last column and row inside the
    // range.
    return QRect(cell(ends[0]), cell(ends.value(1, ends[0])));
}

// Border lines of a sheet: "h r c" is the line above cell (row r, column c), "v r c" the line
// left of it.
QString hLine(int row, int column)
{
    return QStringLiteral("h %1 %2").arg(row).arg(column);
}
QString vLine(int row, int column)
{
    return QStringLiteral("v %1 %2").arg(row).arg(column);
}

// The lines a spreadsheet's border settings leave on a sheet, set range by range as Excel sets
// them: the four edges drawn, the lines inside the range drawn or removed.
struct BorderLines {
    QSet<QString> lines;
    // Vertical lines run on columns left to right + 1 and horizontal lines on rows top to bottom +
    // 1. The edges are always drawn, and the inside lines are drawn or removed as flagged.
    // Removing lets a later range clear lines an earlier one drew, so the order of calls counts.
    // Worked example: outline("A32:A35") draws vertical lines at columns 1 and 2 on rows 32 to 35
    // and horizontal lines above rows 32 and 36, and removes those above rows 33 to 35.
    void set(const QString &ref, bool insideVertical, bool insideHorizontal)
    {
        const QRect r = cellRange(ref);
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int column = r.left(); column <= r.right() + 1; ++column) {
                const bool edge = column == r.left() || column == r.right() + 1;
                if (edge || insideVertical)
                    lines.insert(vLine(row, column));
                else
                    lines.remove(vLine(row, column));
            }
        for (int row = r.top(); row <= r.bottom() + 1; ++row)
            for (int column = r.left(); column <= r.right(); ++column) {
                const bool edge = row == r.top() || row == r.bottom() + 1;
                if (edge || insideHorizontal)
                    lines.insert(hLine(row, column));
                else
                    lines.remove(hLine(row, column));
            }
    }
    // Outline and a line under every row, no vertical line inside.
    void grid(const QString &ref) { set(ref, false, true); }
    // Only the edges; every inside line of the range is removed.
    void outline(const QString &ref) { set(ref, false, false); }
    // Every line of the range, inside and out.
    void allLines(const QString &ref) { set(ref, true, true); }
};

// The lines the title-block sheet shows, as its border procedures draw and remove them in order.
QSet<QString> titleBlockLines()
{
    // The ranges are applied in a fixed order. The lines of the whole title block are drawn first,
    // then the grids inside it, and finally the outlines, which clear the lines inside single
    // boxes such as AK42:AN42.
    BorderLines b;
    for (const char *g : {"C1:E36", "F1:O36", "P1:AF36", "AG1:AI36", "AJ1:AN36"})
        b.grid(g);
    b.allLines("P37:AN47");
    for (const char *g :
         {"C37:D40", "E37:F40", "G37:H40", "I37:J40", "K37:M40", "N37:O40", "G42:J47", "K42:M47", "N42:O47"})
        b.grid(g);
    for (const char *o :
         {"A32:A35", "B32:B35", "A36:A42", "B36:B42", "A43:A47", "B43:B47", "C41:D41", "E41:F41", "G41:H41", "I41:J41",
          "K41:M41", "N41:O41", "C42:F42", "C43:F43", "C44:F44", "C45:F45", "C46:F46", "C47:F47", "AK42:AN42"})
        b.outline(o);
    return b.lines;
}

// The border lines a sheet of a workbook shows: a line between two cells shows when either cell's
// style has it; lines inside a merged cell do not show.
QSet<QString> shownLines(const QString &book, int sheet)
{
    // Which edges each border of the styles has, and which border each cell format uses.
    std::vector<int> borders;
    // For each cell format, by position within cellXfs, the index of the border it uses.
    std::vector<std::size_t> formats;
    enum { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    QXmlStreamReader st(unzip(book, QStringLiteral("xl/styles.xml")));
    // <xf> elements also stand outside cellXfs, so only those inside it are cell formats.
    bool inFormats = false;
    while (!st.atEnd()) {
        const QXmlStreamReader::TokenType t = st.readNext();
        if (t == QXmlStreamReader::EndElement && st.name() == QLatin1String("cellXfs"))
            inFormats = false;
        if (t != QXmlStreamReader::StartElement)
            continue;
        if (st.name() == QLatin1String("cellXfs"))
            inFormats = true;
        else if (st.name() == QLatin1String("xf") && inFormats)
            formats.push_back(st.attributes().value(QLatin1String("borderId")).toUInt());
        else if (st.name() == QLatin1String("border"))
            borders.push_back(0);
        else if (!st.attributes().value(QLatin1String("style")).isEmpty() && !borders.empty()) {
            const int edge = st.name() == QLatin1String("left")     ? Left
                             : st.name() == QLatin1String("right")  ? Right
                             : st.name() == QLatin1String("top")    ? Top
                             : st.name() == QLatin1String("bottom") ? Bottom
                                                                    : 0;
            borders.back() |= edge;
        }
    }
    QSet<QString> lines, inside;
    const QByteArray xml = unzip(book, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
    for (const QXmlStreamAttributes &a : elements(xml, "c")) {
        const QRect at = cellRange(a.value(QLatin1String("r")).toString());
        const std::size_t format = a.value(QLatin1String("s")).toUInt();
        // A missing style or an index out of range falls back to format 0 or border 0.
        const std::size_t border = format < formats.size() ? formats[format] : 0;
        const int edges = border < borders.size() ? borders[border] : 0;
        const int row = at.top(), column = at.left();
        // A cell's left edge is the vertical line at its own column and its right edge the one at
        // the next column. Top and bottom follow the same rule with rows.
        if (edges & Left)
            lines.insert(vLine(row, column));
        if (edges & Right)
            lines.insert(vLine(row, column + 1));
        if (edges & Top)
            lines.insert(hLine(row, column));
        if (edges & Bottom)
            lines.insert(hLine(row + 1, column));
    }
    // Lines inside a merged range are dropped whichever cell drew them, since the merge shows as
    // one box.
    for (const QXmlStreamAttributes &a : elements(xml, "mergeCell")) {
        const QRect m = cellRange(a.value(QLatin1String("ref")).toString());
        for (int row = m.top(); row <= m.bottom(); ++row)
            for (int column = m.left(); column <= m.right(); ++column) {
                if (column > m.left())
                    inside.insert(vLine(row, column));
                if (row > m.top())
                    inside.insert(hLine(row, column));
            }
    }
    return lines - inside;
}

// The page set-up of sheet `sheet` of a title-block workbook.
void expectTitleBlockPage(const QString &book, int sheet)
{
    // Checks one sheet's columns, paper, fit-to-page and print area, its merges, its border lines
    // against the border procedures, and where its logo lies.
    const QByteArray xml = unzip(book, QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
    ASSERT_FALSE(xml.isEmpty());
    QStringList cols;
    for (const QXmlStreamAttributes &a : elements(xml, "col"))
        cols << a.value("min").toString() + "-" + a.value("max").toString() + ":" +
                    QString::number(a.value("width").toDouble());
    const QString narrow = QString::number(storedWidth(1.86)), wide = QString::number(storedWidth(5));
    EXPECT_EQ(cols, (QStringList{"1-13:" + narrow, "14-15:" + wide, "16-40:" + narrow})); // A:M, N:O, P:AN
    const std::vector<QXmlStreamAttributes> page = elements(xml, "pageSetup");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].value("paperSize"), QStringLiteral("9")); // A4
    EXPECT_EQ(page[0].value("orientation"), QStringLiteral("portrait"));
    // A missing attribute counts as its default of 1.
    for (const char *fit : {"fitToWidth", "fitToHeight"}) // 1 when left out
        EXPECT_TRUE(page[0].value(fit).isEmpty() || page[0].value(fit) == QStringLiteral("1")) << fit;
    // No scale may be set, so fitting to one page decides the size.
    EXPECT_TRUE(page[0].value("scale").isEmpty());
    const std::vector<QXmlStreamAttributes> fit = elements(xml, "pageSetUpPr");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].value("fitToPage"), QStringLiteral("1"));
    // Print area of this sheet.
    const QByteArray workbook = unzip(book, "xl/workbook.xml");
    QStringList areas;
    QXmlStreamReader x(workbook);
    // localSheetId counts sheets from 0, so sheet 2's print area has id 1.
    while (!x.atEnd())
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("definedName") &&
            x.attributes().value("name") == QLatin1String("_xlnm.Print_Area") &&
            x.attributes().value("localSheetId").toInt() == sheet - 1)
            areas << x.readElementText();
    ASSERT_EQ(areas.size(), 1);
    EXPECT_TRUE(areas[0].endsWith("!$A$1:$AN$47")) << areas[0].toStdString();

    // Merges: the five bands of the head and every body row, the side bands, the title block;
    // none overlaps another.
    QSet<QString> merges;
    std::vector<QRect> rects;
    for (const QXmlStreamAttributes &a : elements(xml, "mergeCell")) {
        const QString ref = a.value("ref").toString();
        merges.insert(ref);
        rects.push_back(cellRange(ref));
    }
    // Twelve fixed merges plus five bands for each of the 36 body rows, 192 in all.
    QStringList expected{"A32:A35",  "A36:A42",   "A43:A47",   "P37:AN38",  "P39:AN41",  "P42:AE44",
                         "P45:AE47", "AF43:AH44", "AI43:AJ44", "AK43:AN44", "AF45:AN47", "N45:O45"};
    for (int r = 1; r <= 36; ++r)
        for (const char *band : {"C%1:E%1", "F%1:O%1", "P%1:AF%1", "AG%1:AI%1", "AJ%1:AN%1"})
            expected << QString::fromLatin1(band).arg(r);
    EXPECT_EQ(merges, QSet<QString>(expected.begin(), expected.end()));
    // Each pair of merges is compared once.
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].intersects(rects[j]));

    // The border lines as the border procedures draw and remove them: among them, "Листов" in
    // AK42 stands in one box, which the range over the whole title block divided before.
    QSet<QString> expectedLines = titleBlockLines();
    // Lines inside merges do not show, so they are taken out of the expected set as well.
    for (const QString &m : merges) {
        const QRect r = cellRange(m);
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int column = r.left(); column <= r.right(); ++column) {
                if (column > r.left())
                    expectedLines.remove(vLine(row, column));
                if (row > r.top())
                    expectedLines.remove(hLine(row, column));
            }
    }
    // The expected count keeps the set built above fixed, so a change in titleBlockLines shows
    // here too.
    EXPECT_EQ(expectedLines.size(), 2005);
    const QSet<QString> shown = shownLines(book, sheet);
    // The lines that differ are listed as text, so the failure message names them.
    EXPECT_EQ(QStringList((shown - expectedLines).values()).join(", ").toStdString(), "") << "lines not drawn";
    EXPECT_EQ(QStringList((expectedLines - shown).values()).join(", ").toStdString(), "") << "lines missing";

    // The logo lies inside AF45:AN47, in the title block and the print area.
    const QByteArray drawing = unzip(book, QStringLiteral("xl/drawings/drawing%1.xml").arg(sheet));
    // The anchor's from and to cells, each as a 0-based column and row.
    const QStringList c = texts(drawing, "col"), r = texts(drawing, "row");
    ASSERT_EQ(c.size(), 2) << drawing.toStdString();
    ASSERT_EQ(r.size(), 2);
    const int af = 31, an = 39; // 0-based columns
    EXPECT_GE(c[0].toInt(), af);
    EXPECT_LE(c[1].toInt(), an);
    EXPECT_GE(r[0].toInt(), 44); // row 45
    EXPECT_LE(r[1].toInt(), 46); // row 47
}

// Checks the page setup on both sheets of a 37-row grouped export, the second of which holds the
// two products past the first sheet's 35.
TEST_F(SpecOutputTest, TheTitleBlockSheetHasClearColumnsAndPrintsOnOneA4Page)
{
    auto *w = openPipeWindow();
    std::vector<Row> rows;
    for (int i = 1; i <= 37; ++i)
        rows.push_back({i == 1 ? "Trube" : "acs", QStringLiteral("Изделие %1").arg(i), QStringLiteral("A%1").arg(i),
                        "1", "Аксессуар", "Участок №1"});
    fill(w->lvwSpecTrube, rows);
    w->TbsTrube->selectTab(2);
    w->cmdSgrupTrube->runClickHandler();
    w->cmdExcelTrube->runClickHandler();
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    for (int sheet : {1, 2}) {
        SCOPED_TRACE(sheet);
        expectTitleBlockPage(book, sheet);
    }
}

// Runs a program to its end within a bounded time; its standard output, or nothing on failure.
// The bound is for a program that hangs: LibreOffice's first start in a new profile takes some
// seconds on an idle machine and can take minutes on a busy one.
std::optional<QByteArray> run(const QString &program, const QStringList &args,
                              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // The wait is ten times the usual one. A program that overruns it is killed and waited for, so
    // no process is left running.
    if (!p.waitForFinished(10 * test::kWaitMs)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    // A crash or a non-zero exit counts as failure, so a partly written output is never used.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// A workbook as LibreOffice prints it: its pages, their size, the text as laid out, and where
// each word lies on the page.
struct Printed {
    // Pages and page size come from pdfinfo, `text` from pdftotext -layout, and the word boxes
    // from pdftotext -bbox. Coordinates are in points from the top left of the page.
    int pages = 0;
    QSizeF pageSize; // points
    QString text;
    struct Word {
        QString text;
        double left, right, top, bottom;
    };
    std::vector<Word> words;
    // The words that read so; a word's centre and height.
    std::vector<Word> find(const QString &w) const
    {
        std::vector<Word> out;
        for (const Word &x : words)
            if (x.text == w)
                out.push_back(x);
        return out;
    }
    // The horizontal middle of a word's box.
    static double centre(const Word &w) { return (w.left + w.right) / 2; }
    static double height(const Word &w) { return w.bottom - w.top; }
};

// LibreOffice with a profile of its own (so that it neither uses nor disturbs another one) turns
// the workbook into a PDF, read back with poppler-utils. nullopt, after saying why, when a tool
// failed.
std::optional<Printed> printWorkbook(const QString &book)
{
    // Either command name is accepted.
    QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    QTemporaryDir work;
    // LibreOffice works on a copy in a temporary folder, so the files it makes land there and are
    // removed with the folder.
    if (!work.isValid() || !QFile::copy(book, work.filePath("book.xlsx"))) {
        ADD_FAILURE() << "no room to print in";
        return std::nullopt;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // HOME and UserInstallation both point into the temporary folder.
    env.insert("HOME", work.path());
    const auto converted = run(office,
                               {"--headless", "--norestore", "--nolockcheck",
                                "-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
                                "--convert-to", "pdf", "--outdir", work.path(), work.filePath("book.xlsx")},
                               env);
    // The PDF takes the input's base name in --outdir.
    const QString pdf = work.filePath("book.pdf");
    if (!converted || !QFile::exists(pdf)) {
        ADD_FAILURE() << "LibreOffice did not convert the workbook in time";
        return std::nullopt;
    }
    const auto info = run(pdfinfo, {pdf});
    const auto shown = run(pdftotext, {"-layout", pdf, "-"});
    const auto boxes = run(pdftotext, {"-bbox", pdf, "-"});
    if (!info || !shown || !boxes) {
        ADD_FAILURE() << "poppler-utils could not read the PDF";
        return std::nullopt;
    }
    Printed p;
    const QString i = QString::fromUtf8(*info);
    // The page count and the size in points are read from pdfinfo's text.
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(i);
    const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(i);
    if (!pages.hasMatch() || !size.hasMatch()) {
        ADD_FAILURE() << i.toStdString();
        return std::nullopt;
    }
    p.pages = pages.captured(1).toInt();
    p.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    p.text = QString::fromUtf8(*shown);
    QXmlStreamReader x(*boxes);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("word")) {
            // The attributes are copied before readElementText(), which moves the reader past the
            // element.
            const QXmlStreamAttributes a = x.attributes();
            const double left = a.value("xMin").toDouble(), right = a.value("xMax").toDouble();
            const double top = a.value("yMin").toDouble(), bottom = a.value("yMax").toDouble();
            p.words.push_back({x.readElementText(), left, right, top, bottom});
        }
    }
    return p;
}

bool canPrint()
{
    // Needs soffice or libreoffice, together with both pdftotext and pdfinfo.
    return !(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() &&
             QStandardPaths::findExecutable(QStringLiteral("libreoffice")).isEmpty()) &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The widest quantities the program writes: the largest a box keeps, and the largest grouped sum,
// 2^53 - 1, which nine rows of the first and one more make.
const QString kWidestCount = QStringLiteral("999999999999999");
const QString kWidestSum = QStringLiteral("9007199254740991");

// A real reader opens the workbook and prints it: the whole form on one A4 page, every text and
// number of the cells shown, each quantity whole within its band "Кол-во" (a number too wide for
// its cells would print as "###", a text would be cut at the band's edge).
TEST_F(SpecOutputTest, LibreOfficePrintsTheTitleBlockWholeOnOneA4Page)
{
    // The test is skipped rather than failed on a machine without the tools.
    if (!canPrint())
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";

    std::vector<Row> rows = kSection;
    // Nine caps of fifteen nines and one of 7199254741000 sum to 9007199254740991, the widest
    // grouped sum. The nut adds a row of fifteen nines of its own.
    for (int i = 1; i <= 10; ++i)
        rows.push_back({QStringLiteral("acs%1").arg(i + 1), "Заглушка 200", "ZG-200",
                        i < 10 ? kWidestCount : QStringLiteral("7199254741000"), "Аксессуар", "Участок №1"});
    rows.push_back({"soed2", "Гайка М6", "GM-6", kWidestCount, "Соединитель", "Участок №1"});
    frmProjectTrassa *w = trayOnSpecTab(rows);
    w->cmdSgrup->runClickHandler();
    // The sum must not be refused, since it is exactly 2^53 − 1.
    ASSERT_TRUE(msgs->allAnswered());
    w->cmdExcel->runClickHandler();
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    ASSERT_TRUE(QFile::exists(book));
    const std::optional<Printed> p = printWorkbook(book);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->pages, 1);
    EXPECT_EQ(qRound(p->pageSize.width()), 595); // A4 portrait
    EXPECT_EQ(qRound(p->pageSize.height()), 842);

    const QString &t = p->text;
    EXPECT_FALSE(t.contains("###")) << t.toStdString();
    for (const QString &s : {QStringLiteral("Поз."),         QStringLiteral("Артикул"),
                             QStringLiteral("Наименование"), QStringLiteral("Кол-во"),
                             QStringLiteral("Примечание"),   QStringLiteral("Изм"),
                             QStringLiteral("Кол.уч."),      QStringLiteral("№ Док."),
                             QStringLiteral("Подпись"),      QStringLiteral("Дата"),
                             QStringLiteral("Утвердил"),     QStringLiteral("ГИП"),
                             QStringLiteral("Рук. раб."),    QStringLiteral("Разраб"),
                             QStringLiteral("Н.контр."),     QStringLiteral("Стадия"),
                             QStringLiteral("Листов"),       QStringLiteral("10.12.2026"),
                             QStringLiteral("KVG-M6-10"),    QStringLiteral("Лоток проволочный 200х60"),
                             QStringLiteral("KSH-M8-1"),     QStringLiteral("12")})
        EXPECT_TRUE(t.contains(s)) << s.toStdString();

    // The bands P:AF, AG:AI and AJ:AN are 17, 3 and 5 columns of one width, their captions
    // centred: the column's width and the band AG:AI follow from where the captions stand.
    const auto name = p->find("Наименование"), count = p->find("Кол-во"), note = p->find("Примечание");
    ASSERT_TRUE(name.size() == 1 && count.size() == 1 && note.size() == 1);
    // Worked layout: Кол-во is centred in AG:AI (3 columns) and Примечание in AJ:AN (5 columns),
    // so their centres are 1.5 + 2.5 = 4 columns apart. Наименование is centred in P:AF (17
    // columns), 8.5 + 1.5 = 10 columns from Кол-во. The band runs 1.5 columns to each side of
    // Кол-во's centre.
    const double column = (Printed::centre(note[0]) - Printed::centre(count[0])) / 4;
    EXPECT_NEAR(Printed::centre(count[0]) - Printed::centre(name[0]), 10 * column, 1);
    const double bandLeft = Printed::centre(count[0]) - 1.5 * column;
    const double bandRight = Printed::centre(count[0]) + 1.5 * column;
    // Each quantity has to appear once and lie wholly inside the Кол-во band.
    for (const QString &q : {kWidestSum, kWidestCount, QStringLiteral("12")}) {
        SCOPED_TRACE(q.toStdString());
        const auto shown = p->find(q);
        ASSERT_EQ(shown.size(), 1u) << t.toStdString();
        EXPECT_GE(shown[0].left, bandLeft);
        EXPECT_LE(shown[0].right, bandRight);
    }
    // A quantity that fits keeps the sheet's type: only a long one is set smaller.
    const auto twelve = p->find("12");
    ASSERT_EQ(twelve.size(), 1u);
    // A short quantity prints at the caption's height, within half a point.
    EXPECT_NEAR(Printed::height(twelve[0]), Printed::height(count[0]), 0.5);
    EXPECT_LT(Printed::height(p->find(kWidestSum)[0]), Printed::height(count[0]));
}

// The plain table prints every quantity whole too: the widest a box keeps, and the widest the
// program writes anywhere.
TEST_F(SpecOutputTest, LibreOfficePrintsThePlainTableWithEveryQuantityWhole)
{
    if (!canPrint())
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed";

    // Plain export of the pipe window, with quantities of fifteen nines and of 2^53 − 1 beside
    // short ones.
    auto *w = openPipeWindow();
    fill(w->lvwSpecTrube, {{"Trube", "Труба гофрированная 20", "PG-20", "50", "Труба", "Участок №1"},
                           {"acs1", "Муфта 20", "MF-20", kWidestCount, "Аксессуар", "Участок №1"},
                           {"acs2", "Муфта 25", "MF-25", kWidestSum, "Аксессуар", "Участок №1"},
                           {"krep1", "Клипса 20", "KL-20", "100", "Крепеж", "Участок №1"}});
    w->TbsTrube->selectTab(2);
    w->cmdExcelTrube->runClickHandler();
    const QString book = folder() + "/Спецификация от 10.12.2026 09_05_07.xlsx";
    ASSERT_TRUE(QFile::exists(book));
    const std::optional<Printed> p = printWorkbook(book);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->text.contains("###")) << p->text.toStdString();
    // Each quantity is found exactly once as a whole word, so none is cut, wrapped or printed as
    // "###".
    for (const QString &q : {kWidestCount, kWidestSum, QStringLiteral("50"), QStringLiteral("100")})
        EXPECT_EQ(p->find(q).size(), 1u) << q.toStdString() << "\n" << p->text.toStdString();
}

} // namespace
