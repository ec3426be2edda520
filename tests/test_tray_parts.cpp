// Tray steps 2 to 4 without the window: hanger variants and their parts, connectors,
// accessories with the connecting kit, adapters, the hanger strip, and the demo catalog.
#include "TestSupport.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "platform/ReportList.h"
#include "wizards/tray/HangerCarousel.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/TrayPartsCounts.h"
#include "wizards/tray/TrayPartsRows.h"

#include <set>

using platform::ReportModel;
namespace cat = TrayPartsCatalog;
namespace counts = TrayPartsCounts;
namespace rows = TrayPartsRows;

namespace
{

// Caption that the add functions write into every row's section column; the tests check it after
// them.
const QString kSection = QStringLiteral("Участок №1");
const QString kShowcaseTray = QStringLiteral("Лоток перфорированный 200х50");
// Holds apostrophes, so the catalog lookups given this name pass only if the quotes don't break
// their queries.
const QString kNorthTray = QStringLiteral("Лоток перфорированный 150х50 ГЦ серии 'Север'");

// A section list as step 1 leaves it: the tray row and the lid row, quantities empty.
void addTrayAndLid(ReportModel &section)
{
    // Row 1 is keyed "lot" and row 2 "krush". The cells are article, quantity, type and section.
    // The quantity is left empty so tests can see whether the lid row's count gets filled.
    section.addRow(QStringLiteral("lot"), QStringLiteral("Лоток"),
                   {QStringLiteral("L"), QString(), QStringLiteral("Лоток"), kSection});
    section.addRow(QStringLiteral("krush"), QStringLiteral("Крышка"),
                   {QStringLiteral("K"), QString(), QStringLiteral("Крышка"), kSection});
}

// Rows after the first `from` as "key name article qty type".
QStringList rowsFrom(const ReportModel &m, int from)
{
    QStringList out;
    // Rows are numbered from 1 to count() inclusive, and the loop starts at `from` itself:
    // rowsFrom(m, 3) skips the tray and lid rows.
    for (int i = from; i <= m.count(); ++i) {
        const platform::ReportRow &r = m.row(i);
        // Cells 1 to 3 are the article, quantity and type columns, in the order addTrayAndLid
        // fills them.
        out << QStringList{r.key, r.text, r.cell(1), r.cell(2), r.cell(3)}.join(QLatin1Char('|'));
    }
    return out;
}

std::set<int> buttons(const QList<cat::HangerVariant> &variants)
{
    // A set, so the order of the variants and repeated buttons don't matter.
    std::set<int> out;
    for (const cat::HangerVariant &v : variants)
        out.insert(v.button);
    return out;
}

} // namespace

// addAccessoryRows adds a row for each accessory with a non-zero quantity. The row is keyed "acs"
// plus the accessory's 1-based position and holds quantity × tiers. Quantity × kits × tiers is
// summed into the connecting-kit count, and the running sum is rounded to a whole number after
// each row, halves to the even number. The kit row comes only when that count is non-zero and is
// keyed one past the last accessory.
TEST(TraySteps, AccessoryKitCountIsMadeWholeAfterEveryRow)
{
    struct Row {
        const char *quantity;
        const char *kits;
    };
    struct Case {
        const char *what;
        double tiers;
        std::vector<Row> accessories;
        const char *trayType;
        std::vector<const char *> expected; // "key|qty" of the rows added, kit row last
        std::int64_t kits;
    };
    // Worked sums: 0,5 rounds to 0, and 0 + 0,5 rounds to 0 again; 1,5 and 2,5 both give 2; 1 +
    // 0,5 = 1,5 gives 2. With two tiers, 3 pieces give 6, and 6 × 2 = 12 kits.
    const Case cases[] = {
        {"two halves round to the even 0 each time",
         1,
         {{"1", "0,5"}, {"1", "0,5"}},
         "Перфорированный",
         {"acs1|1", "acs2|1"},
         0},
        {"one and a half gives 2", 1, {{"1", "1,5"}}, "Перфорированный", {"acs1|1", "acs2|2"}, 2},
        {"two and a half gives 2", 1, {{"1", "2,5"}}, "Перфорированный", {"acs1|1", "acs2|2"}, 2},
        {"a half after an odd count goes to the even sum",
         1,
         {{"1", "1"}, {"1", "0,5"}},
         "Перфорированный",
         {"acs1|1", "acs2|1", "acs3|2"},
         2},
        {"tiers multiply quantity and kits", 2, {{"3", "2"}}, "Лестничный", {"acs1|6", "acs2|12"}, 12},
        {"keys keep the positions of the rows with a quantity",
         1,
         {{"0", "1"}, {"2", "1"}, {"0", "2"}, {"0", "0,5"}, {"1", "1,5"}},
         "Перфорированный",
         {"acs2|2", "acs5|1", "acs6|4"}, // 0, 2, 2, 2, round(3,5) = 4
         4},
        {"no quantity, no rows", 3, {{"0", "2"}, {"0", "1"}}, "Перфорированный", {}, 0},
        {"counts beyond 32 bits",
         1,
         {{"5000000000", "1"}},
         "Проволочный",
         {"acs1|5000000000", "acs2|5000000000"},
         5'000'000'000LL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ReportModel accessories, section;
        addTrayAndLid(section);
        // Each accessory row has no key and holds article, quantity and kits per piece, with
        // decimals written with a comma.
        for (std::size_t i = 0; i < c.accessories.size(); ++i)
            accessories.addRow(QString(), QStringLiteral("Поворот %1").arg(i + 1),
                               {QStringLiteral("A%1").arg(i + 1), QString::fromUtf8(c.accessories[i].quantity),
                                QString::fromUtf8(c.accessories[i].kits)});
        const std::int64_t kits =
            rows::addAccessoryRows(section, accessories, c.tiers, QString::fromUtf8(c.trayType), kSection);
        EXPECT_EQ(kits, c.kits);
        QStringList got;
        // Rows 1 and 2 are the tray and the lid, so the added rows start at 3.
        for (int i = 3; i <= section.count(); ++i)
            got << section.row(i).key + QLatin1Char('|') + section.cell(i, rows::kQuantityColumn);
        QStringList want;
        for (const char *e : c.expected)
            want << QString::fromUtf8(e);
        EXPECT_EQ(got, want);
        for (int i = 3; i <= section.count(); ++i) {
            EXPECT_EQ(section.cell(i, rows::kTypeColumn), QStringLiteral("Аксессуар"));
            EXPECT_EQ(section.cell(i, rows::kSectionColumn), kSection);
        }
        // The kit row is the last row and takes the name and article that connectingKit gives for
        // the tray type.
        if (c.kits != 0) {
            const counts::Kit kit = counts::connectingKit(QString::fromUtf8(c.trayType));
            EXPECT_EQ(section.row(section.count()).text, kit.name);
            EXPECT_EQ(section.cell(section.count(), rows::kArticleColumn), kit.article);
        }
        EXPECT_EQ(section.cell(1, rows::kQuantityColumn), QString()); // the tray and lid rows stay as they were
        EXPECT_EQ(section.cell(2, rows::kQuantityColumn), QString());
    }
    // The kit is chosen by the exact type text: "проволочный" in lower case gets the other kit,
    // the same one an empty type gets.
    EXPECT_EQ(counts::connectingKit(QStringLiteral("Проволочный")).name,
              QStringLiteral("Соединительный комплект одинарный RQ55"));
    EXPECT_EQ(counts::connectingKit(QStringLiteral("Проволочный")).article, QStringLiteral("TBX42-RQ-55"));
    EXPECT_EQ(counts::connectingKit(QStringLiteral("проволочный")).name,
              QStringLiteral("Комплект соединительный КС М6х10"));
    EXPECT_EQ(counts::connectingKit(QString()).article, QStringLiteral("TBP7Q-NV-8-30"));
}

// HangerCarousel shows five of nine columns, each column holding two buttons, index i and i + 9.
// After reset, columns 0–4 show and cmdRight is off. Each scrollLeft moves the view one column on,
// up to 4–8, and each scrollRight moves it one column back. A scroll whose arrow is off returns
// false and leaves the view as it was. defaultArrow is Right after a scrollLeft, Left after a
// scrollRight and None after reset.
TEST(TraySteps, HangerStripScrollsFourColumnsAndBack)
{
    HangerCarousel strip;
    strip.reset();
    const double x0 = 3000;
    // Collects the columns of the shown buttons and checks that the partner of each shown button,
    // in the other row, shows with it.
    auto shownColumns = [&strip] {
        std::set<int> cols;
        for (int i = 0; i < HangerCarousel::kButtons; ++i) {
            if (strip.isShown(i)) {
                cols.insert(HangerCarousel::columnOf(i));
                EXPECT_TRUE(strip.isShown(i < 9 ? i + 9 : i - 9)) << "a column shows as a whole";
            }
        }
        return cols;
    };
    EXPECT_EQ(shownColumns(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(strip.rightEnabled());
    EXPECT_TRUE(strip.leftEnabled());
    EXPECT_FALSE(strip.scrollRight()) << "cmdRight is disabled at the start";
    // Index 6 lies in column 6, outside columns 0–4 at the start.
    EXPECT_FALSE(strip.isShown(6)); // a variant in column 6 ...

    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(strip.scrollLeft());
        std::set<int> want;
        for (int c = click; c < click + 5; ++c)
            want.insert(c);
        EXPECT_EQ(shownColumns(), want);
        EXPECT_TRUE(strip.rightEnabled());
        EXPECT_EQ(strip.leftEnabled(), click < 4);
        EXPECT_EQ(strip.defaultArrow(), HangerCarousel::Arrow::Right);
        // The first shown column stands right of cmdRight, one pitch between columns.
        EXPECT_EQ(strip.buttonLeft(click, x0), x0);
        EXPECT_EQ(strip.buttonLeft(click + 9, x0), x0);
        EXPECT_EQ(strip.buttonLeft(click + 4, x0), x0 + 4 * 1440);
        if (click == 2) {
            EXPECT_TRUE(strip.isShown(6)); // ... shows after two clicks
        }
    }
    EXPECT_FALSE(strip.scrollLeft()) << "cmdLeft is disabled at columns 4 to 8";
    EXPECT_EQ(strip.firstColumn(), 4);

    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        ASSERT_TRUE(strip.scrollRight());
        EXPECT_EQ(strip.firstColumn(), 4 - click);
        EXPECT_EQ(strip.lastColumn(), 8 - click);
        EXPECT_TRUE(strip.leftEnabled());
        EXPECT_EQ(strip.rightEnabled(), click < 4);
        EXPECT_EQ(strip.defaultArrow(), HangerCarousel::Arrow::Left);
    }
    EXPECT_FALSE(strip.scrollRight());
    EXPECT_EQ(shownColumns(), (std::set<int>{0, 1, 2, 3, 4}));

    // Any layout puts a scrolled strip back at its start.
    strip.scrollLeft();
    // Even with the view scrolled four columns over, reset brings back the starting state.
    strip.scrollLeft();
    strip.scrollLeft();
    strip.scrollLeft();
    strip.reset();
    EXPECT_EQ(shownColumns(), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(strip.rightEnabled());
    EXPECT_TRUE(strip.leftEnabled());
    EXPECT_EQ(strip.defaultArrow(), HangerCarousel::Arrow::None);

    // buttonTop gives the upper row the top passed in and the lower row a top 1320 twips lower;
    // index 13 is 4 + 9.
    EXPECT_EQ(HangerCarousel::buttonTop(4, 500), 500);
    EXPECT_EQ(HangerCarousel::buttonTop(13, 500), 500 + 1320);
    // stripLeft(2400) gives 3000, 600 twips further on.
    EXPECT_EQ(HangerCarousel::stripLeft(2400), 3000);
    // cmdLeft stands right after the fifth button of 1000 twips.
    EXPECT_EQ(HangerCarousel::leftArrowLeft(x0), strip.buttonLeft(4, x0) + 1000);
}

// Arguments are part, per hanger, hangers, tiers and height. A part whose name does not start with
// "Профиль" gets per hanger × hangers, and tiers don't enter: 4 × 11 = 44 even on two tiers, and
// 0,5 × 11 = 5,5 keeps its fraction.
TEST(TraySteps, HangerPartQuantities)
{
    struct Case {
        const char *part, *perHanger, *tiers, *height, *quantity;
    };
    // The profile counts themselves are the counting rules' own cases.
    const Case cases[] = {
        {"Профиль перфорированный 2,5 м", "1", "1", "1", "5"},
        {"Профиль перфорированный 2,5 м", "1", "2", "1,26", "22"},
        {"Гайка М8 с фланцем", "4", "2", "1", "44"},
        {"Шпилька с профилем", "0,5", "1", "1", "5,5"}, // "Профиль" only at the start of the name
        // A height of 0 never divides: the profile is counted like any other part.
        {"Профиль перфорированный 2,5 м", "1", "1", "0", "11"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(counts::hangerPartQuantity(QString::fromUtf8(c.part), QString::fromUtf8(c.perHanger),
                                             QStringLiteral("11"), QString::fromUtf8(c.tiers),
                                             QString::fromUtf8(c.height)),
                  QString::fromUtf8(c.quantity));
    }
}

// perHangerQuantity divides the stored total by the hanger count and gives "1" when the result
// falls below 1 or the count is empty or below 1: 8 and 4 give 2, 5 and 4 give 1, and 0 gives 1.
// perConnectorQuantity gives 12 / 6 = 2, but no value at all for a divisor of 0, an empty one or
// 0,4.
TEST(TraySteps, QuantitiesRecoveredFromSectionRowsNeverDivideByZero)
{
    EXPECT_EQ(counts::perHangerQuantity(QStringLiteral("5"), QStringLiteral("4")), QStringLiteral("1"));
    EXPECT_EQ(counts::perHangerQuantity(QStringLiteral("8"), QStringLiteral("4")), QStringLiteral("2"));
    EXPECT_EQ(counts::perHangerQuantity(QStringLiteral("0"), QStringLiteral("4")), QStringLiteral("1"));
    EXPECT_EQ(counts::perHangerQuantity(QStringLiteral("8"), QString()), QStringLiteral("1"));
    EXPECT_EQ(counts::perHangerQuantity(QStringLiteral("8"), QStringLiteral("0,4")), QStringLiteral("1"));
    EXPECT_EQ(counts::perConnectorQuantity(QStringLiteral("12"), QStringLiteral("6")), QStringLiteral("2"));
    EXPECT_FALSE(counts::perConnectorQuantity(QStringLiteral("12"), QStringLiteral("0")).has_value());
    EXPECT_FALSE(counts::perConnectorQuantity(QStringLiteral("12"), QString()).has_value());
    EXPECT_FALSE(counts::perConnectorQuantity(QStringLiteral("12"), QStringLiteral("0,4")).has_value());

    ReportModel section, composition;
    addTrayAndLid(section);
    // Stored at 8 with an empty hanger count, this part comes back as 1. The soed1 row and the
    // tray and lid rows are not hanger parts and don't appear.
    section.addRow(QStringLiteral("pod1"), QStringLiteral("Консоль"), {QStringLiteral("C"), QStringLiteral("8")});
    section.addRow(QStringLiteral("soed1"), QStringLiteral("Пластина"), {QStringLiteral("P"), QStringLiteral("0")});
    rows::restoreHangerComposition(section, composition, QString());
    ASSERT_EQ(composition.count(), 1);
    EXPECT_EQ(composition.cell(1, 2), QStringLiteral("1"));
    composition.clearRows();
    // A divisor of "0" gives no value, so the connector row is skipped; the headers are still set.
    rows::restoreConnectorComposition(section, composition, QStringLiteral("0"));
    EXPECT_EQ(composition.count(), 0);
    EXPECT_EQ(composition.headers(), (QStringList{"Наименование", "Артикул", "Шт"}));
}

// Height and pitch accept a comma or a dot, drop a minus sign, and write the number back with a
// comma and no needless zeros, so "0.50" gives "0,5". Once the sign is gone, a value above 2,5 or
// not above 0 is refused with the message of its own check. Text that is not a number, the empty
// string included, gets "Вы ввели текст!".
TEST(TraySteps, HeightAndPitchAndCountInput)
{
    struct Case {
        const char *text;
        const char *accepted; // nullptr: refused
        const char *heightMessage;
        const char *pitchMessage;
    };
    const Case cases[] = {
        {"2,5", "2,5", nullptr, nullptr},
        {"1,0", "1", nullptr, nullptr},
        {"-2", "2", nullptr, nullptr},
        {"0.50", "0,5", nullptr, nullptr},
        {"2,51", nullptr, "Высота подвеса не может быть больше 2,5м!", "Шаг крепления не может быть больше 2,5м!"},
        {"-3", nullptr, "Высота подвеса не может быть больше 2,5м!", "Шаг крепления не может быть больше 2,5м!"},
        {"0", nullptr, "Высота подвеса должна быть больше 0!", "Шаг крепления должен быть больше 0!"},
        {"-0,0", nullptr, "Высота подвеса должна быть больше 0!", "Шаг крепления должен быть больше 0!"},
        {"abc", nullptr, "Вы ввели текст!", "Вы ввели текст!"},
        {"", nullptr, "Вы ввели текст!", "Вы ввели текст!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const counts::MeasureCheck h = counts::checkHangerHeight(QString::fromUtf8(c.text));
        const counts::MeasureCheck p = counts::checkHangerPitch(QString::fromUtf8(c.text));
        EXPECT_EQ(h.accepted, c.accepted != nullptr);
        EXPECT_EQ(p.accepted, c.accepted != nullptr);
        if (c.accepted) {
            EXPECT_EQ(h.text, QString::fromUtf8(c.accepted));
            EXPECT_EQ(p.text, QString::fromUtf8(c.accepted));
        } else {
            EXPECT_EQ(h.message, QString::fromUtf8(c.heightMessage));
            EXPECT_EQ(p.message, QString::fromUtf8(c.pitchMessage));
        }
    }
    // A quantity beyond what the program counts is no count: never a clamped one.
    const std::pair<const char *, const char *> countCases[] = {
        {"-2,6", "3"},     {"2,5", "2"},     {"3,5", "4"}, {"7", "7"}, {"999999999999999", "999999999999999"},
        {"1E30", nullptr}, {"1E15", nullptr}};
    // countText drops the sign and rounds halves to the even whole number: 2,5 gives 2, 3,5 gives
    // 4, and −2,6 gives 3. 999999999999999 is still counted; 1E15, 1E30 and a word give no value.
    for (auto [in, out] : countCases)
        EXPECT_EQ(counts::countText(QString::fromUtf8(in)),
                  out ? std::optional<QString>(QString::fromUtf8(out)) : std::nullopt)
            << in;
    EXPECT_FALSE(counts::countText(QStringLiteral("пять")).has_value());
}

// RestoreAccessoryQuantities copies the stored quantity of the section row with exactly the same
// name and divides it by a positive divisor: 6 / 2 = 3 and 6 / 4 = 1,5 with its fraction. 1, 0 and
// −2 leave 6.
TEST(TraySteps, RestoreAccessoryQuantitiesDividesByTheGivenDivisor)
{
    const QString name = QStringLiteral("Тройник 150х50 ПФ ГЦ 'Север'");
    ReportModel section;
    addTrayAndLid(section);
    section.addRow(QStringLiteral("acs2"), name, {QStringLiteral("KA-T"), QStringLiteral("6")});
    section.addRow(QStringLiteral("acs3"), QStringLiteral("заглушка"), {QStringLiteral("KA-Z"), QStringLiteral("4")});
    section.addRow(QStringLiteral("acs4"), QStringLiteral("Комплект соединительный КС М6х10"),
                   {QStringLiteral("TBP7Q-NV-8-30"), QStringLiteral("9")});
    // Has the same name as the third accessory but is keyed as a hanger part; it is not read, so
    // that accessory stays at 0.
    section.addRow(QStringLiteral("pod1"), QStringLiteral("Заглушка"), {QStringLiteral("X"), QStringLiteral("5")});
    section.addRow(QStringLiteral("acs5"), QStringLiteral("Поворот"), {QStringLiteral("KA-90"), QString()});

    struct Case {
        double divisor;
        const char *tee;
    };
    const Case cases[] = {{2, "3"}, {1, "6"}, {0, "6"}, {-2, "6"}, {4, "1,5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.divisor);
        ReportModel accessories;
        accessories.addRow(QString(), QStringLiteral("Поворот"), {QStringLiteral("KA-90"), QStringLiteral("0")});
        accessories.addRow(QString(), name, {QStringLiteral("KA-T"), QStringLiteral("0")});
        accessories.addRow(QString(), QStringLiteral("Заглушка"), {QStringLiteral("KA-Z"), QStringLiteral("0")});
        Step4::RestoreAccessoryQuantities(section, accessories, c.divisor);
        EXPECT_EQ(accessories.cell(2, rows::kQuantityColumn), QString::fromUtf8(c.tee));
        EXPECT_EQ(accessories.cell(3, rows::kQuantityColumn), QStringLiteral("0")) << "names match case and all";
        EXPECT_EQ(accessories.cell(1, rows::kQuantityColumn), QString()) << "an empty count is copied, not divided";
    }
}

// A section brought back shows in its accessory list what it stored: the catalog's starting
// quantities (a fitting's lid at T × K) give way to 0 where the section has no row, the lid's own
// accessory shows the lid's count unless the stored kits say it was left at 0.
TEST(TraySteps, RestoredAccessoryListShowsWhatTheSectionStored)
{
    const QString lid = QStringLiteral("Крышка лотка 200х50 ПФ");
    const QString corner = QStringLiteral("Поворот 90° 200х50 ПФ, Крышка");
    const QString turn = QStringLiteral("Поворот 90° 200х50 ПФ");
    const QString kit = QStringLiteral("Комплект соединительный КС М6х10");
    struct Case {
        const char *name;
        const char *lidKits;   // КС_на_1Шт of the lid's own accessory
        const char *storedKit; // the kit row's Шт, none when null
        const char *lidShown;
    };
    const Case cases[] = {
        {"a lid without kits shows the lid's count", "0", "4", "5"},
        {"a lid whose kits were counted", "1", "14", "5"},
        {"a lid left at 0 brings no kits", "1", "4", "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportModel section;
        addTrayAndLid(section); // the lid row "krush" with its count
        section.setCell(2, rows::kQuantityColumn, QStringLiteral("5"));
        section.addRow(QStringLiteral("acs1"), turn, {QStringLiteral("KA-90"), QStringLiteral("4")});
        if (c.storedKit)
            section.addRow(QStringLiteral("acs8"), kit,
                           {QStringLiteral("TBP7Q-NV-8-30"), QString::fromUtf8(c.storedKit)});
        ReportModel accessories;
        accessories.addRow(QString(), turn, {QStringLiteral("KA-90"), QStringLiteral("0"), QStringLiteral("1")});
        accessories.addRow(QString(), lid,
                           {QStringLiteral("KA-K"), QStringLiteral("10"), QString::fromUtf8(c.lidKits)});
        accessories.addRow(QString(), corner, {QStringLiteral("KA-K90"), QStringLiteral("10"), QStringLiteral("0")});
        // 2 is the tier count that the stored quantities are divided by.
        rows::restoreStoredQuantities(section, accessories, 2, QStringLiteral("Перфорированный"));
        EXPECT_EQ(accessories.cell(1, rows::kQuantityColumn), QStringLiteral("2")); // 4 on 2 tiers
        EXPECT_EQ(accessories.cell(2, rows::kQuantityColumn), QString::fromUtf8(c.lidShown));
        // The fitting's lid starts at 10, but the section has no row for it, so it shows 0.
        EXPECT_EQ(accessories.cell(3, rows::kQuantityColumn), QStringLiteral("0"));
    }
}

// Runs with AppTest's setup, for the tests that read the catalog tables.
class TrayPartsData : public test::AppTest
{
};

// hangerVariants offers one set of ceiling and floor buttons for a height of 1 and another just
// above 1; wall variants stay the same at 1 and at 2,5. A kind it does not know, or a tray name
// not in the catalog, gives no variants. Each variant's picture is the button picture for its
// kind, has a title and loads.
TEST_F(TrayPartsData, HeightDecidesWhichCeilingAndFloorVariantsAreOffered)
{
    struct Case {
        QString tray;
        QString kind;
        double height;
        std::set<int> buttons;
    };
    const QString ceiling = cat::kCeilingKind;
    const Case cases[] = {
        {kShowcaseTray, ceiling, 1, {1, 3, 4, 6, 7, 8, 10, 15, 17, 18}},
        {kShowcaseTray, ceiling, 1.01, {2, 3, 5, 6, 7, 9, 11, 16, 17, 18}},
        {kNorthTray, ceiling, 1, {1, 3, 4, 6, 7, 8, 15, 17, 18}},
        {kNorthTray, ceiling, 1.01, {2, 3, 5, 6, 7, 9, 16, 17, 18}},
        {QStringLiteral("Лоток лестничный 300х100"), cat::kFloorKind, 1, {1}},
        {QStringLiteral("Лоток лестничный 300х100"), cat::kFloorKind, 1.01, {2, 3}},
        {QStringLiteral("Лоток лестничный 300х100"), cat::kWallKind, 1, {1, 2, 3}},
        {QStringLiteral("Лоток лестничный 300х100"), cat::kWallKind, 2.5, {1, 2, 3}},
        {QStringLiteral("Лоток лестничный 300х100"), QStringLiteral("Подвесной"), 1, {}},
        {QStringLiteral("Лоток лестничный 300"), cat::kWallKind, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.tray + u' ' + c.kind + u' ' + QString::number(c.height)).toStdString());
        const QList<cat::HangerVariant> variants = cat::hangerVariants(c.tray, c.kind, c.height);
        EXPECT_EQ(buttons(variants), c.buttons);
        for (const cat::HangerVariant &v : variants) {
            EXPECT_EQ(v.picture, cat::hangerButtonPicture(c.kind, v.button));
            EXPECT_FALSE(v.title.isEmpty()) << v.picture.toStdString();
            EXPECT_FALSE(platform::loadPicture(v.picture).isNull()) << v.picture.toStdString();
        }
    }
    // At height 2 the last variant is button 18, and index() is the button number less one.
    const QList<cat::HangerVariant> beam = cat::hangerVariants(kNorthTray, ceiling, 2);
    ASSERT_FALSE(beam.isEmpty());
    EXPECT_EQ(beam.last().button, 18);
    EXPECT_EQ(beam.last().index(), 17);
    EXPECT_EQ(beam.last().picture, QStringLiteral("\\Pictures\\Подвесы\\п18.jpg"));
    EXPECT_EQ(beam.last().title, QStringLiteral("Подвес к балке на струбцине, два яруса"));
    // The variant picture lies in another folder than the button picture of the same button. A
    // kind it does not know still gets a path.
    EXPECT_EQ(cat::hangerVariantPicture(ceiling, 18), QStringLiteral("\\Pictures\\Картинки\\п18.jpg"));
    EXPECT_EQ(cat::hangerVariantPicture(QStringLiteral("что-то"), 2), QStringLiteral("\\Pictures\\Картинки\\нап2.jpg"));
}

// Rows for buttons 0, 14, 19 and −3 are added with a NULL БольшеМетра. At height 1 only 14 of them
// is offered, beside 1 and 3 from the data. Button 14 has no title and no picture that loads, but
// it is still a variant.
TEST_F(TrayPartsData, ButtonsWithoutAPlaceOrAPictureAreHandled)
{
    const QString tray = QStringLiteral("Лоток перфорированный 50х50");
    for (int button : {0, 14, 19, -3}) {
        db::execute(
            QStringLiteral("INSERT INTO Подвесы (Лоток, ТипПодвеса, Кнопка, НаименованиеАкс, Артикул,"
                           " КолВо_Шт, КолВоТрасс, БольшеМетра) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)"),
            {tray, cat::kCeilingKind, button, QStringLiteral("Анкер забивной М8"), QStringLiteral("KAZ-M8"), 2, 1});
    }
    const QList<cat::HangerVariant> variants = cat::hangerVariants(tray, cat::kCeilingKind, 1);
    EXPECT_EQ(buttons(variants), (std::set<int>{1, 3, 14}));
    const cat::HangerVariant &unpictured = variants.last();
    EXPECT_EQ(unpictured.button, 14);
    EXPECT_TRUE(unpictured.title.isEmpty());
    EXPECT_TRUE(platform::loadPicture(unpictured.picture).isNull());
}

// hangerComposition lists the parts of button 18. hangerTierCount gives its tiers and no value for
// a button the tray lacks. The floor kind has no composition for button 18 of this tray.
TEST_F(TrayPartsData, HangerCompositionBecomesSectionRowsAndComesBack)
{
    // The nine-part beam hanger of a tray whose name holds apostrophes.
    const QList<cat::Part> parts = cat::hangerComposition(kNorthTray, 18, cat::kCeilingKind);
    ASSERT_EQ(parts.size(), 9);
    EXPECT_EQ(parts[0].name, QStringLiteral("Струбцина для балки М8"));
    EXPECT_EQ(parts[3].name, QStringLiteral("Траверса ТР-200"));
    EXPECT_EQ(parts[4].name, QStringLiteral("Профиль перфорированный 2,5 м"));
    EXPECT_EQ(parts[4].article, QStringLiteral("KPP-2500"));
    EXPECT_EQ(parts[5].quantity, QStringLiteral("8"));
    EXPECT_EQ(cat::hangerTierCount(kNorthTray, 18, cat::kCeilingKind), 2.0);
    EXPECT_EQ(cat::hangerTierCount(kNorthTray, 17, cat::kCeilingKind), 1.0);
    EXPECT_FALSE(cat::hangerTierCount(kNorthTray, 12, cat::kCeilingKind).has_value());
    EXPECT_TRUE(cat::hangerComposition(kNorthTray, 18, cat::kFloorKind).isEmpty());

    ReportModel composition, section;
    rows::fillComposition(composition, parts);
    EXPECT_EQ(composition.headers(), (QStringList{"Наименование", "Артикул", "Шт"}));
    addTrayAndLid(section);
    // addHangerRows keys the parts pod1 to pod9 in their order and multiplies each per-hanger
    // count by the 11 hangers: 2 × 11 = 22, 8 × 11 = 88 and 4 × 11 = 44. The profile follows its
    // own counting rule, giving 10 here.
    rows::addHangerRows(section, composition, {QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("1")},
                        kSection);
    EXPECT_EQ(rowsFrom(section, 3), (QStringList{
                                        "pod1|Струбцина для балки М8|KSB-M8|22|Подвес",
                                        "pod2|Шпилька резьбовая М8х1000|KSR-M8-1000|22|Подвес",
                                        "pod3|Соединитель шпильки М8|KSS-M8|22|Подвес",
                                        "pod4|Траверса ТР-200|KTR-200|22|Подвес",
                                        "pod5|Профиль перфорированный 2,5 м|KPP-2500|10|Подвес",
                                        "pod6|Гайка М8 с фланцем|KGF-M8|88|Подвес",
                                        "pod7|Шайба М8 увеличенная|KSU-M8|88|Подвес",
                                        "pod8|Болт М8х20 с гайкой|KBG-M8-20|22|Подвес",
                                        "pod9|Винт М6х10 с гайкой|KVG-M6-10|44|Подвес",
                                    }));
    EXPECT_EQ(section.cell(11, rows::kSectionColumn), kSection);

    // Back from step 3: the parts again, last row first, per hanger.
    ReportModel again;
    // Lists the pod rows last first, each divided by 11: the screw's 44 gives 4, the clamp's 22
    // gives 2, and the profile's 10 comes back as 1.
    rows::restoreHangerComposition(section, again, QStringLiteral("11"));
    ASSERT_EQ(again.count(), 9);
    EXPECT_EQ(again.row(1).text, QStringLiteral("Винт М6х10 с гайкой"));
    EXPECT_EQ(again.cell(1, 2), QStringLiteral("4"));
    EXPECT_EQ(again.cell(5, 2), QStringLiteral("1")); // the profiles: 10 \ 11
    EXPECT_EQ(again.cell(9, 1), QStringLiteral("KSB-M8"));
    EXPECT_EQ(again.cell(9, 2), QStringLiteral("2"));
}

// connectorButtons gives the wire tray type its own three buttons and pictures; an empty type and
// "Лестничный" both get one other set.
TEST_F(TrayPartsData, ConnectorsOfATrayAndTheirRows)
{
    const QString wire = QStringLiteral("Лоток проволочный 150х60 НЖ");
    const QList<cat::ConnectorButton> wireButtons = cat::connectorButtons(cat::kWireTrayType);
    ASSERT_EQ(wireButtons.size(), 3);
    EXPECT_EQ(wireButtons[2].picture, QStringLiteral("\\Pictures\\Соединители\\п3.jpg"));
    EXPECT_EQ(wireButtons[0].title, QStringLiteral("Соединение комплектом RQ55"));
    for (const QString &type : {QString(), QStringLiteral("Лестничный")}) {
        const QList<cat::ConnectorButton> b = cat::connectorButtons(type);
        EXPECT_EQ(b[0].picture, QStringLiteral("\\Pictures\\Соединители\\н1.jpg"));
        EXPECT_EQ(b[1].title, QStringLiteral("Соединение угловой накладкой"));
    }
    EXPECT_TRUE(cat::connectorComposition(wire, 3).isEmpty()) << "this tray has no variant 3";
    const QList<cat::Part> parts = cat::connectorComposition(wire, 2);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0].name, QStringLiteral("Соединитель угловой для проволочного лотка СУ-60"));

    // Two tiers of four tray pieces: six connectors.
    const double c = counts::connectorCount(2, 4);
    EXPECT_EQ(c, 6);
    ReportModel composition, section;
    rows::fillComposition(composition, parts);
    addTrayAndLid(section);
    section.addRow(QStringLiteral("pod1"), QStringLiteral("Консоль"), {QStringLiteral("C"), QStringLiteral("4")});
    // addConnectorRows keys the parts soed1 and soed2 after the rows already there and multiplies
    // each part's count by the 6 connectors, giving 12 for each.
    rows::addConnectorRows(section, composition, c, kSection);
    EXPECT_EQ(rowsFrom(section, 4),
              (QStringList{"soed1|Соединитель угловой для проволочного лотка СУ-60|KSU-W-60|12|Соединитель",
                           "soed2|Соединительный комплект одинарный RQ55|TBX42-RQ-55|12|Соединитель"}));
    ReportModel again;
    // Lists the soed rows last first, with 12 / 6 = 2 for each.
    rows::restoreConnectorComposition(section, again, QStringLiteral("6"));
    ASSERT_EQ(again.count(), 2);
    EXPECT_EQ(again.row(1).text, QStringLiteral("Соединительный комплект одинарный RQ55"));
    EXPECT_EQ(again.cell(1, 2), QStringLiteral("2"));
    // Returns how many rows it took out and leaves the tray, lid and pod1 rows.
    EXPECT_EQ(rows::removeConnectorRows(section), 2);
    EXPECT_EQ(section.count(), 3);
}

// fillAccessoryList fills four columns, the last holding kits per piece. The lid and the turn's
// lid start at 2 × 3 = 6, and the last row at 0.
TEST_F(TrayPartsData, AccessoriesWithLidsAndAdapters)
{
    const QString tray = QStringLiteral("Лоток перфорированный 100х50");
    ReportModel list;
    rows::fillAccessoryList(list, tray, true, 2, 3);
    EXPECT_EQ(list.headers(), (QStringList{"Наименование", "Артикул", "Шт", "КС_на_1Шт"}));
    ASSERT_EQ(list.count(), 7);
    EXPECT_EQ(list.row(1).text, QStringLiteral("Поворот 90° 100х50 ПФ"));
    EXPECT_EQ(list.cell(2, 3), QStringLiteral("1,5"));
    EXPECT_EQ(list.row(5).text, QStringLiteral("Крышка лотка 100х50 ПФ"));
    EXPECT_EQ(list.cell(5, 2), QStringLiteral("6")); // T × K
    EXPECT_EQ(list.row(6).text, QStringLiteral("Поворот 90° 100х50 ПФ, Крышка"));
    EXPECT_EQ(list.cell(6, 2), QStringLiteral("6"));
    EXPECT_EQ(list.cell(7, 2), QStringLiteral("0"));

    // "Добавить" needs an accessory at the chosen position.
    EXPECT_FALSE(rows::setAccessoryQuantity(list, QString(), QStringLiteral("5")));
    EXPECT_FALSE(rows::setAccessoryQuantity(list, QStringLiteral("8"), QStringLiteral("5")));
    EXPECT_TRUE(rows::setAccessoryQuantity(list, QStringLiteral("4"), QStringLiteral("3")));

    ReportModel section;
    addTrayAndLid(section);
    section.addRow(QStringLiteral("per0"), QStringLiteral("старый переходник"), {});
    // Takes out the old per0 row, so the added rows follow the lid directly.
    rows::removeAccessoryRows(section);
    // On 2 tiers the end caps at row 4, set to 3 above, give 6, and the turn's lid gives 6 × 2 =
    // 12. The lid accessory puts its own 6 into the lid row instead of a row of its own, so there
    // is no acs5. The kit row acs8 follows the seven accessories.
    const std::int64_t kits = rows::addAccessoryRows(section, list, 2, QStringLiteral("Перфорированный"), kSection);
    EXPECT_EQ(section.cell(2, rows::kQuantityColumn), QStringLiteral("6")); // the lid row takes the lid's count
    // End caps: 3 × 2 pieces at 0,5 kits each.
    EXPECT_EQ(kits, 3);
    EXPECT_EQ(rowsFrom(section, 3), (QStringList{"acs4|Заглушка торцевая 100х50 ПФ|KA-Z-P-1005|6|Аксессуар",
                                                 "acs6|Поворот 90° 100х50 ПФ, Крышка|KA-K90-P-1005|12|Аксессуар",
                                                 "acs8|Комплект соединительный КС М6х10|TBP7Q-NV-8-30|3|Аксессуар"}));

    // Without a lid row the lid's count is not lost.
    ReportModel noLid;
    noLid.addRow(QStringLiteral("lot"), QStringLiteral("Лоток"), {});
    // Without a krush row, the lid accessory gets a row of its own, acs5, after acs4.
    rows::addAccessoryRows(noLid, list, 1, QStringLiteral("Перфорированный"), kSection);
    EXPECT_EQ(noLid.row(2).key, QStringLiteral("acs4"));
    EXPECT_EQ(noLid.row(3).key, QStringLiteral("acs5"));
    EXPECT_EQ(noLid.row(3).text, QStringLiteral("Крышка лотка 100х50 ПФ"));

    // A section brought back from the working tables: its lid row, keyed with the section
    // number, still takes the lid's count.
    ReportModel reloaded;
    addTrayAndLid(reloaded);
    // Keys with the section number appended still lead the lid's count into row 2. The count of 5
    // is tray, lid, acs4, acs6 and the kit row.
    reloaded.setKey(1, QStringLiteral("lot11"));
    reloaded.setKey(2, QStringLiteral("krush11"));
    rows::addAccessoryRows(reloaded, list, 2, QStringLiteral("Перфорированный"), kSection);
    EXPECT_EQ(reloaded.cell(2, rows::kQuantityColumn), QStringLiteral("6"));
    EXPECT_EQ(reloaded.count(), 5);

    // The list is refilled, not appended to: 5 rows after the earlier 7.
    rows::fillAccessoryList(list, tray, false, 2, 3);
    EXPECT_EQ(list.count(), 5) << "no lid, no lid accessories";
    for (int i = 1; i <= list.count(); ++i) {
        EXPECT_FALSE(list.row(i).text.contains(QStringLiteral("Крышка")));
        EXPECT_EQ(list.cell(i, 2), QStringLiteral("0"));
    }

    // Adapters.
    EXPECT_EQ(cat::adapterNames(QStringLiteral("Лоток проволочный 200х60")),
              (QStringList{"Переходник 100/200х60 ПР", "Переходник 200х60/300х100 ПР"}));
    EXPECT_TRUE(cat::adapterNames(QStringLiteral("Лоток проволочный 150х60 НЖ")).isEmpty());
    // "Нет" and an empty choice count as no adapter.
    EXPECT_FALSE(rows::adapterChosen(QStringLiteral("Нет")));
    EXPECT_FALSE(rows::adapterChosen(QString()));
    EXPECT_TRUE(rows::adapterChosen(QStringLiteral("Переходник 100/200х60 ПР")));

    ReportModel wire;
    addTrayAndLid(wire);
    // The adapter row per0 is followed by per1, holding the connecting kit of the wire tray type.
    EXPECT_TRUE(
        rows::addAdapterRows(wire, true, QStringLiteral("Переходник 100/200х60 ПР"), 1, cat::kWireTrayType, kSection));
    EXPECT_EQ(rowsFrom(wire, 3), (QStringList{"per0|Переходник 100/200х60 ПР|KAD-W-1020-06|2|Переходник",
                                              "per1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|2|Переходник"}));

    const QString north = QStringLiteral("Переходник 150/200х50 ГЦ 'Север'");
    ASSERT_EQ(cat::adapterNames(kNorthTray), QStringList{north});
    ReportModel sheet;
    EXPECT_TRUE(rows::addAdapterRows(sheet, true, north, 3, QStringLiteral("Перфорированный"), kSection));
    EXPECT_EQ(rowsFrom(sheet, 1), (QStringList{"per0|" + north + "|KAD-P-1520-05-HDZ|6|Переходник",
                                               "per1|Комплект соединительный КС М6х10|TBP7Q-NV-8-30|3|Переходник"}));

    ReportModel none;
    // A name the catalog does not list, or a choice flagged off, adds nothing and returns false.
    EXPECT_FALSE(
        rows::addAdapterRows(none, true, QStringLiteral("Переходник набранный вручную"), 1, QString(), kSection));
    EXPECT_FALSE(rows::addAdapterRows(none, false, north, 1, QString(), kSection));
    EXPECT_EQ(none.count(), 0);
}

// Checks the demo tables against what the other tests rely on. Each tray has variants of each kind
// at heights 0,5 to 2,5, each variant with one to nine parts, a tier count and a picture that
// loads.
TEST_F(TrayPartsData, DemoCatalogCoversEveryTray)
{
    const QStringList trays = test::tableRows(QStringLiteral("ТипЛоток"), QStringLiteral("Наименование"));
    ASSERT_GE(trays.size(), 10);
    int withoutConnector3 = 0, withoutAdapters = 0, scrolled = 0;
    for (const QString &tray : trays) {
        SCOPED_TRACE(tray.toStdString());
        for (const QString &kind : {cat::kWallKind, cat::kCeilingKind, cat::kFloorKind}) {
            for (double height : {0.5, 1.0, 1.5, 2.5}) {
                const QList<cat::HangerVariant> v = cat::hangerVariants(tray, kind, height);
                EXPECT_FALSE(v.isEmpty()) << kind.toStdString() << " at " << height;
                for (const cat::HangerVariant &x : v) {
                    const int n = static_cast<int>(cat::hangerComposition(tray, x.button, kind).size());
                    EXPECT_GE(n, 1);
                    EXPECT_LE(n, 9) << "stored hanger keys stay distinct up to nine parts";
                    EXPECT_TRUE(cat::hangerTierCount(tray, x.button, kind).has_value());
                    EXPECT_FALSE(platform::loadPicture(cat::hangerVariantPicture(kind, x.button)).isNull());
                }
            }
        }
        std::set<int> ceiling;
        for (double height : {1.0, 1.5})
            for (const cat::HangerVariant &x : cat::hangerVariants(tray, cat::kCeilingKind, height))
                ceiling.insert(x.button);
        // Buttons are numbered from 1 and strip indexes from 0, hence b − 1. A column of 5 or more
        // lies outside the starting view.
        if (std::any_of(ceiling.begin(), ceiling.end(), [](int b) { return HangerCarousel::columnOf(b - 1) >= 5; }))
            ++scrolled;
        EXPECT_FALSE(cat::connectorComposition(tray, 1).isEmpty());
        EXPECT_FALSE(cat::connectorComposition(tray, 2).isEmpty());
        // Counted rather than checked per tray: some trays lack connector 3 or adapters.
        withoutConnector3 += cat::connectorComposition(tray, 3).isEmpty() ? 1 : 0;
        EXPECT_GE(cat::accessories(tray).size(), 5);
        withoutAdapters += cat::adapterNames(tray).isEmpty() ? 1 : 0;
        // Each adapter name a tray lists must lead to an adapter record.
        for (const QString &a : cat::adapterNames(tray))
            EXPECT_TRUE(cat::adapter(a).has_value());
    }
    EXPECT_EQ(scrolled, 2) << "two trays need the strip scrolled";
    EXPECT_GE(withoutConnector3, 1);
    EXPECT_GE(withoutAdapters, 1);

    std::set<QString> kits;
    int lidFirst = 0, lidLater = 0, plain = 0;
    for (const QString &tray : trays) {
        for (const cat::Accessory &a : cat::accessories(tray)) {
            kits.insert(a.kitsPerPiece);
            // Names with "Крышка" first, "Крышка" later and no "Крышка" at all must each occur, as
            // in the lid and fitting-lid accessories above.
            lidFirst += a.name.startsWith(QStringLiteral("Крышка")) ? 1 : 0;
            lidLater += a.name.indexOf(QStringLiteral("Крышка")) > 0 ? 1 : 0;
            plain += a.name.contains(QStringLiteral("Крышка")) ? 0 : 1;
        }
    }
    // The kits per piece across the catalog are exactly these five values, halves among them.
    EXPECT_EQ(kits, (std::set<QString>{"0", "0,5", "1", "1,5", "2"}));
    EXPECT_GT(lidFirst, 0);
    EXPECT_GT(lidLater, 0);
    EXPECT_GT(plain, 0);

    // Both arrow pictures must load and have a title.
    for (const QString &arrow : {HangerCarousel::kLeftArrowPicture, HangerCarousel::kRightArrowPicture}) {
        EXPECT_FALSE(platform::loadPicture(arrow).isNull());
        EXPECT_FALSE(platform::pictureTitle(arrow).isEmpty());
    }
}
