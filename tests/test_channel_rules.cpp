// The channel wizard's counting rules, class rule, catalog reads and list rows, without the window.
#include "TestSupport.h"
#include "TrayTestSupport.h"

#include "db/Db.h"
#include "wizards/channel/Step1KK.h"
#include "wizards/channel/Step2KK.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/channel/Step4KK.h"
#include "wizards/channel/fraStep1KK.h"
#include "wizards/channel/fraStep3KK.h"
#include "wizards/channel/fraStep4KK.h"
#include "wizards/tray/TrayPartsRows.h"

#include <optional>

using platform::ReportModel;

namespace
{

// Section label that each added row carries as its last cell, so every expected row in the row
// tests ends with it.
const QString kSection = QStringLiteral("Участок №1");
// Channel name under which addTestDevices inserts its rows, so fillDeviceList for it reads exactly
// those five devices.
const QString kTestChannel = QStringLiteral("Кабель-канал испытательный 50х50");

// Flattens each row into "key|text|sub…", so a whole model compares as one ordered string list.
// For example, key "soed1", text "A" and sub {"art-A","4",…} give "soed1|A|art-A|4|…". An empty
// sub gives just "kk|K".
QStringList rowsOf(const ReportModel &m)
{
    QStringList out;
    for (const platform::ReportRow &r : m.rows())
        out << (QStringList{r.key, r.text} + r.sub).join(QLatin1Char('|'));
    return out;
}

// A channel of the test's own: devices A to E with 1, 2, 0, no and 1,5 modules.
void addTestDevices()
{
    // Each row is name, article and modules; the null QVariant is the "no module value" device and
    // 1.5 the fractional one. kTestChannel is put in front of each row to fill the first of the
    // four placeholders.
    const QVariantList rows[] = {{QStringLiteral("Прибор А"), QStringLiteral("PA"), 1},
                                 {QStringLiteral("Прибор Б"), QStringLiteral("PB"), 2},
                                 {QStringLiteral("Прибор В"), QStringLiteral("PV"), 0},
                                 {QStringLiteral("Прибор Г"), QStringLiteral("PG"), QVariant()},
                                 {QStringLiteral("Прибор Д"), QStringLiteral("PD"), 1.5}};
    for (const QVariantList &r : rows)
        db::execute(QStringLiteral("INSERT INTO КК_ЭУИ (Наименование, НаименованиеЭУИ, АртикулЭУИ, Модули) "
                                   "VALUES (?, ?, ?, ?)"),
                    QVariantList{kTestChannel} + r);
}

} // namespace

// Fixture for the cases that read or write catalog tables; the plain TEST cases here touch no
// table themselves.
class ChannelRulesTest : public test::AppTest
{
};

// A positive length gives one piece per started two metres: "4,5" is 2.25, which gives 3, and
// "2,0001" gives 2. Both comma and dot parse ("1.5" gives 1). Zero, empty, negative or unreadable
// text gives no count, and so does 3E+20. A tiny positive 1E-308 still gives one piece.
TEST(ChannelCounts, OnePiecePerStartedTwoMetres)
{
    // Each case holds the length text and the expected count; nullopt marks lengths that must give
    // no count.
    const struct {
        const char *length;
        std::optional<std::int64_t> pieces;
    } cases[] = {
        {"0,5", 1},
        {"1,0", 1},
        {"2", 1},
        {"2,0", 1},
        {"2,0001", 2},
        {"3", 2},
        {"4", 2},
        {"4,5", 3},
        {"5", 3},
        {"10", 5},
        {"4,0000000000000001", 3},
        {"1.5", 1},
        {"0", std::nullopt},
        {"0,0", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"-3", std::nullopt},
        {"3E+20", std::nullopt}, // beyond any route: no count rather than a wrapped one
        {"1E-308", 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Step1KK::channelPieces(QString::fromUtf8(c.length)), c.pieces) << c.length;
}

TEST(ChannelCounts, ConnectorsLidsAndMountingSets)
{
    // Connectors join neighbouring pieces, so there is one fewer than the pieces: 5 gives 4. One
    // piece, zero pieces or empty text gives "0".
    const struct {
        const char *pieces;
        const char *connectors;
    } joints[] = {{"5", "4"}, {"1", "0"}, {"2", "1"}, {"", "0"}, {"0", "0"}};
    for (const auto &c : joints)
        EXPECT_EQ(Step2KK::connectorCountText(QString::fromUtf8(c.pieces)), QString::fromUtf8(c.connectors))
            << c.pieces;

    // The count passes through only while lids are on and a lid name is set; either missing gives
    // "0".
    EXPECT_EQ(Step1KK::lidCountText(true, QStringLiteral("Крышка"), QStringLiteral("4")), QStringLiteral("4"));
    EXPECT_EQ(Step1KK::lidCountText(false, QStringLiteral("Крышка"), QStringLiteral("4")), QStringLiteral("0"));
    EXPECT_EQ(Step1KK::lidCountText(true, QString(), QStringLiteral("4")), QStringLiteral("0"));

    // Sets are modules divided by two, rounded up: 5 gives 3 and 7 gives 4. The 70000 case checks
    // counts past 16 bits.
    const std::pair<std::int64_t, std::int64_t> sets[] = {{0, 0}, {1, 1}, {2, 1},        {4, 2},
                                                          {5, 3}, {7, 4}, {70000, 35000}};
    for (const auto &[modules, expected] : sets)
        EXPECT_EQ(Step4KK::mountingSets(modules), expected) << modules;

    // The selected option, else variant 1 while the options are on, else none.
    EXPECT_EQ(Step4KK::chosenVariant(true, false, true), 1);
    EXPECT_EQ(Step4KK::chosenVariant(false, true, true), 2);
    EXPECT_EQ(Step4KK::chosenVariant(false, false, true), 1);
    EXPECT_EQ(Step4KK::chosenVariant(false, false, false), 0);
}

TEST(ChannelClass, TypeWordsAreComparedExactly)
{
    // Only these exact words match: the three decor words give class 1 and "Перфорированный" gives
    // 2. Lower or upper case, a trailing space, another word or an empty string falls to 3.
    const std::pair<const char *, int> cases[] = {
        {"Декор дуб", 1},  {"Декор сосна", 1}, {"Декор напольный", 1}, {"Перфорированный", 2}, {"декор дуб", 3},
        {"Декор дуб ", 3}, {"ДЕКОР СОСНА", 3}, {"перфорированный", 3}, {"Магистральный", 3},   {"", 3},
    };
    for (const auto &[word, cls] : cases)
        EXPECT_EQ(fraStep1KK::classOfType(QString::fromUtf8(word)), cls) << word;
}

TEST_F(ChannelRulesTest, ClassOfEveryDemoTypeAndOfTheLastRowRead)
{
    // The class comes from the catalog type of the named channel. A name the catalog lacks gives
    // 3.
    const std::pair<const char *, int> cases[] = {
        {"Кабель-канал 40х25 декор дуб", 1},
        {"Кабель-канал 40х25 декор сосна", 1},
        {"Кабель-канал напольный 75х17 декор", 1},
        {"Кабель-канал перфорированный 40х40", 2},
        {"Кабель-канал 100х60", 3},
        {"Кабель-канал парапетный 140х70 серии 'Офис'", 3},
        {"Кабель-канал напольный 90х20 алюминиевый", 3},
        {"Кабель-канал, которого нет", 3},
    };
    for (const auto &[name, cls] : cases)
        EXPECT_EQ(fraStep1KK::GetChannelClassKK(QString::fromUtf8(name)), cls) << name;

    // Two rows of one name: the row read last decides.
    const QString twin = QStringLiteral("Кабель-канал двойной записи");
    // Two rows share one name, a decor type first and then "Магистральный".
    for (const char *type : {"Декор дуб", "Магистральный"})
        db::execute(QStringLiteral("INSERT INTO ТипКК (ТипИсполнение, Тип, Наименование, Артикул) VALUES (?, ?, ?, ?)"),
                    {QStringLiteral("Декоративные"), QString::fromUtf8(type), twin, QStringLiteral("KK-X")});
    // The result is 3, the class of the later row's type, not 1.
    EXPECT_EQ(fraStep1KK::GetChannelClassKK(twin), 3);
    // A third row with a decor type becomes the last one read, so the class turns to 1.
    db::execute(QStringLiteral("INSERT INTO ТипКК (ТипИсполнение, Тип, Наименование, Артикул) VALUES (?, ?, ?, ?)"),
                {QStringLiteral("Декоративные"), QStringLiteral("Декор сосна"), twin, QStringLiteral("KK-X")});
    EXPECT_EQ(fraStep1KK::GetChannelClassKK(twin), 1);
}

// The 'Офис' names contain apostrophes; every read below must still match them exactly.
TEST_F(ChannelRulesTest, CatalogReadsWithApostrophesBound)
{
    const QString office = QStringLiteral("Кабель-канал парапетный 140х70 серии 'Офис'");
    // Name and article pairs, compared in this order.
    EXPECT_EQ(Step1KK::channelsOf(QStringLiteral("Парапетные")),
              (QList<Step1KK::Item>{{QStringLiteral("Кабель-канал парапетный 100х50"), QStringLiteral("KK-P-10050")},
                                    {office, QStringLiteral("KK-P-14070-OF")}}));
    EXPECT_EQ(Step1KK::channelTypesOf(QStringLiteral("Напольные")),
              (QStringList{QStringLiteral("Декор напольный"), QStringLiteral("Напольный")}));
    EXPECT_EQ(Step1KK::lidsOf(office), QStringList{QStringLiteral("Крышка парапетного канала 140 серии 'Офис'")});
    EXPECT_EQ(Step1KK::lidItem(QStringLiteral("Крышка парапетного канала 140 серии 'Офис'"))->article,
              QStringLiteral("KR-P-140-OF"));
    EXPECT_FALSE(Step1KK::lidItem(QStringLiteral("Крышка, которой нет")));
    // The picture path is built from the product's article; the aluminium channel instead expects
    // kDefaultPicture.
    EXPECT_EQ(Step1KK::productPicture(office), QStringLiteral("\\Pictures\\КК\\Products\\KK-P-14070-OF.jpg"));
    EXPECT_EQ(Step1KK::productPicture(QStringLiteral("Кабель-канал напольный 90х20 алюминиевый")),
              Step1KK::kDefaultPicture);
    EXPECT_EQ(Step2KK::connectorVariants(office), (QList<Step2KK::Variant>{{1, QStringLiteral("Комплект стыковой")}}));
    // An empty text means nothing is refused for count 3 with this channel and its lid.
    EXPECT_EQ(Step1KK::refusalOf(QStringLiteral("3"), office, true,
                                 QStringLiteral("Крышка парапетного канала 140 серии 'Офис'")),
              QString());
    EXPECT_TRUE(Step4KK::variantInfo(1).has_value());
    EXPECT_EQ(Step4KK::variantInfo(2)->picture, QStringLiteral("\\Pictures\\КК\\Крепление2.jpg"));
    // Variant 0, the "none" of chosenVariant, has no info.
    EXPECT_FALSE(Step4KK::variantInfo(0).has_value());
    EXPECT_EQ(Step4KK::mountingParts(2).size(), 3);
    // This channel has no module sum, while the 'Офис' channel sums to 9.0.
    EXPECT_FALSE(Step4KK::moduleSum(QStringLiteral("Кабель-канал 16х16")).has_value());
    EXPECT_EQ(Step4KK::moduleSum(office), 9.0);
}

TEST_F(ChannelRulesTest, DeviceRowsAndMountingParts)
{
    addTestDevices();
    const struct {
        const char *name;
        QStringList quantities; // per device A to E
        // Variant number passed to addDeviceRows; 0 means no mounting parts.
        int variant;
        // Device rows are keyed "roz" plus the device's position, so skipped devices leave gaps.
        // Part rows are keyed "eui" from 0 and carry the set count. In the first case A 3×1 plus B
        // 1×2 makes 5 modules, which gives 3 sets.
        QStringList rows;
    } cases[] = {
        {"A three and B one, variant 2: five modules, three sets",
         {"3", "1", "0", "0", "0"},
         2,
         {"roz1|Прибор А|PA|3|ЭУИ|Участок №1", "roz2|Прибор Б|PB|1|ЭУИ|Участок №1",
          "eui0|Суппорт на 2 модуля 45х45|SP-2M|3|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|3|ЭУИ_Соед|Участок №1",
          "eui2|Накладка декоративная на суппорт 45х90|ND-2M|3|ЭУИ_Соед|Участок №1"}},
        {"four modules give two sets",
         {"4", "0", "0", "0", "0"},
         1,
         {"roz1|Прибор А|PA|4|ЭУИ|Участок №1", "eui0|Коробка монтажная на 2 модуля|KM-2M|2|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|2|ЭУИ_Соед|Участок №1"}},
        {"one module gives one set",
         {"1", "0", "0", "0", "0"},
         1,
         {"roz1|Прибор А|PA|1|ЭУИ|Участок №1", "eui0|Коробка монтажная на 2 модуля|KM-2M|1|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|1|ЭУИ_Соед|Участок №1"}},
        {"no modules and no module value: device rows alone",
         {"0", "0", "2", "5", "0"},
         1,
         {"roz3|Прибор В|PV|2|ЭУИ|Участок №1", "roz4|Прибор Г|PG|5|ЭУИ|Участок №1"}},
        {"positions 2 and 4 keep their numbers, parts from 0",
         {"0", "1", "0", "1", "0"},
         1,
         {"roz2|Прибор Б|PB|1|ЭУИ|Участок №1", "roz4|Прибор Г|PG|1|ЭУИ|Участок №1",
          "eui0|Коробка монтажная на 2 модуля|KM-2M|1|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|1|ЭУИ_Соед|Участок №1"}},
        {"three devices of 1,5 modules: 4,5 made 4, two sets",
         {"0", "0", "0", "0", "3"},
         1,
         {"roz5|Прибор Д|PD|3|ЭУИ|Участок №1", "eui0|Коробка монтажная на 2 модуля|KM-2M|2|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|2|ЭУИ_Соед|Участок №1"}},
        {"no variant: no mounting parts", {"2", "0", "0", "0", "0"}, 0, {"roz1|Прибор А|PA|2|ЭУИ|Участок №1"}},
        {"no quantities: no rows", {"0", "0", "0", "0", "0"}, 1, {}},
        {"counts beyond 16 bits",
         {"0", "40000", "0", "0", "0"},
         1,
         {"roz2|Прибор Б|PB|40000|ЭУИ|Участок №1", "eui0|Коробка монтажная на 2 модуля|KM-2M|40000|ЭУИ_Соед|Участок №1",
          "eui1|Рамка на 2 модуля 45х45|RM-2M|40000|ЭУИ_Соед|Участок №1"}},
    };
    for (const auto &c : cases) {
        ReportModel devices;
        fraStep4KK::fillDeviceList(devices, kTestChannel);
        ASSERT_EQ(devices.count(), 5);
        // Cells are addressed at rows 1 to 5 for the five rows that count() reports; column 2
        // holds the quantity.
        for (int i = 1; i <= 5; ++i)
            devices.setCell(i, 2, c.quantities[i - 1]);
        ReportModel section;
        // The leading "kk" row stands for the channel itself. Added rows must come after it, and
        // removal must leave it in place.
        section.addRow(QStringLiteral("kk"), kTestChannel, {});
        Step4KK::addDeviceRows(section, devices, kTestChannel, c.variant, kSection);
        QStringList rows = rowsOf(section);
        // Drops the "kk" row so that only the added rows are compared.
        rows.removeFirst();
        EXPECT_EQ(rows, c.rows) << c.name;
        // Removal must take out every device and part row, whatever the case added.
        fraStep4KK::removeDeviceRows(section);
        EXPECT_EQ(section.count(), 1) << c.name;
    }
}

TEST(ChannelRows, ConnectorAndAccessoryRowsByPosition)
{
    ReportModel composition;
    composition.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    for (const char *p : {"A", "B", "C"})
        composition.addRow(QString(), QString::fromLatin1(p), {QStringLiteral("art-") + QString::fromLatin1(p)});

    // A count other than zero or empty gives one row per composition part; "0" and "" give none.
    const std::pair<const char *, int> counts[] = {{"4", 3}, {"0", 0}, {"", 0}};
    for (const auto &[count, rows] : counts) {
        ReportModel section;
        Step2KK::addConnectorRows(section, composition, QString::fromLatin1(count), kSection);
        EXPECT_EQ(section.count(), rows) << count;
    }
    ReportModel section;
    Step2KK::addConnectorRows(section, composition, QStringLiteral("4"), kSection);
    // Keys run soed1 to soed3 by position, each row with the count text as its quantity.
    EXPECT_EQ(rowsOf(section),
              (QStringList{"soed1|A|art-A|4|Соединитель|Участок №1", "soed2|B|art-B|4|Соединитель|Участок №1",
                           "soed3|C|art-C|4|Соединитель|Участок №1"}));

    // Going back lists them again, last row first, with their quantity; none while C is 0.
    ReportModel restored;
    // Restoring adds a "Шт" header and lists the rows last first. A count of "0" gives no rows but
    // still three headers.
    fraStep3KK::restoreConnectorComposition(section, restored, QStringLiteral("4"));
    EXPECT_EQ(restored.headers(), (QStringList{"Наименование", "Артикул", "Шт"}));
    EXPECT_EQ(rowsOf(restored), (QStringList{"|C|art-C|4", "|B|art-B|4", "|A|art-A|4"}));
    ReportModel none;
    fraStep3KK::restoreConnectorComposition(section, none, QStringLiteral("0"));
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(none.headers().size(), 3);

    // Accessories with a quantity, by their position.
    ReportModel accessories;
    // The quantity is the second sub cell; B with "0" is skipped, and the keys keep positions as
    // acs1 and acs3.
    for (const auto &[name, q] : {std::pair{"A", "3"}, {"B", "0"}, {"C", "1"}})
        accessories.addRow(QString(), QString::fromLatin1(name),
                           {QStringLiteral("acc-") + name, QString::fromLatin1(q)});
    ReportModel withAcs;
    withAcs.addRow(QStringLiteral("kk"), QStringLiteral("K"), {});
    Step3KK::addAccessoryRows(withAcs, accessories, kSection);
    EXPECT_EQ(rowsOf(withAcs),
              (QStringList{"kk|K", "acs1|A|acc-A|3|Аксессуар|Участок №1", "acs3|C|acc-C|1|Аксессуар|Участок №1"}));

    // Their quantities back into a fresh list, one name twice: both rows get it.
    ReportModel fresh;
    for (const char *name : {"A", "C", "A"})
        fresh.addRow(QString(), QString::fromLatin1(name), {QString(), QStringLiteral("0")});
    // Quantities are matched by name, so both "A" rows get 3.
    Step4::RestoreAccessoryQuantities(withAcs, fresh, 1);
    EXPECT_EQ(rowsOf(fresh), (QStringList{"|A||3", "|C||1", "|A||3"}));

    // "Добавить" into a position: a position beyond the list changes nothing.
    EXPECT_TRUE(TrayPartsRows::setAccessoryQuantity(fresh, QStringLiteral("2"), QStringLiteral("7")));
    EXPECT_EQ(fresh.cell(2, 2), QStringLiteral("7"));
    EXPECT_FALSE(TrayPartsRows::setAccessoryQuantity(fresh, QStringLiteral("4"), QStringLiteral("7")));
    // True for C at position 2, false for A there and for an empty position.
    EXPECT_TRUE(TrayPartsRows::pickStillNames(fresh, QStringLiteral("2"), QStringLiteral("C")));
    EXPECT_FALSE(TrayPartsRows::pickStillNames(fresh, QStringLiteral("2"), QStringLiteral("A")));
    EXPECT_FALSE(TrayPartsRows::pickStillNames(fresh, QString(), QStringLiteral("A")));
}
