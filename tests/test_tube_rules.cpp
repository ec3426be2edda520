// Counting rules and catalog queries of the pipe and conduit wizards, without a window.
#include "TestSupport.h"

#include "db/Db.h"
#include "wizards/TubeSteps.h"
#include "wizards/pipe/Step1Trube.h"
#include "wizards/pipe/Step2Trube.h"

#include <limits>

using TubeSteps::Item;

namespace
{

// Flattens each report row into one string of key, text and then the sub cells joined with '|'.
// The row keyed "acs2" with text "A2" and sub cells {"a2", "3", "Аксессуар", "Участок №3"} gives
// "acs2|A2|a2|3|Аксессуар|Участок №3". An empty key leaves a leading '|'.
QStringList rowsOf(const platform::ReportModel &m)
{
    QStringList out;
    for (const platform::ReportRow &r : m.rows())
        out << (QStringList{r.key, r.text} + r.sub).join(QLatin1Char('|'));
    return out;
}

} // namespace

// The expected count is the route length divided by the piece length, rounded up: "7" over 3 is
// 2.33 and gives 3, "6" over 3 gives exactly 2, and "6,01" over 3 gives 3. A length that is zero,
// negative, unreadable or empty, a piece length that is zero, negative, null or text, and a
// quotient as large as "1E40" over 3 give no count.
TEST(TubeRules, PiecesCoverTheRouteRoundedUp)
{
    struct Case {
        const char *length;
        // A QVariant, so that cases can pass a null value or text as well as a number.
        QVariant pieceLength;
        std::optional<std::int64_t> pieces;
    };
    // A default-constructed, invalid variant that stands for a missing piece length.
    const QVariant none;
    const Case cases[] = {
        {"2", 3, 1},      {"1,5", 3, 1},
        {"0,5", 100, 1},  {"2,5", 3, 1},
        {"6", 3, 2},      {"7", 3, 3},
        {"10", 3, 4},     {"9,9", 3, 4}, // a started pipe is a pipe: 9 m of pipe leave 0,9 m bare
        {"6,01", 3, 3},   {"120", 50, 3},
        {"100", 50, 2},   {"10", 2.5, 4},
        {"0,3", 0.1, 3},  {"1.5", 3, 1},
        {"0", 3, {}},     {"-4", 3, {}},
        {"abc", 3, {}},   {"", 3, {}},
        {"10", 0, {}},    {"10", -3, {}},
        {"10", none, {}}, {"10", QStringLiteral("x"), {}},
        {"1E40", 3, {}},  {"1E-308", 3, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TubeSteps::pieceCount(QString::fromUtf8(c.length), c.pieceLength), c.pieces)
            << c.length << " / " << c.pieceLength.toString().toStdString();
}

// The expected text is the whole number of pitches in the route plus one point: "10" at "1,5" is
// 6.67, floored to 6, giving "7". "3" at "1,5" is exactly 2, giving "3". A pitch of "-1" counts
// like 1 and gives "11". A zero pitch or unreadable text gives an empty string.
TEST(TubeRules, FasteningPointsAlongTheRoute)
{
    struct Case {
        const char *length, *pitch, *count;
    };
    const Case cases[] = {
        {"10", "1,5", "7"},
        {"3", "1,5", "3"},
        {"0,5", "1", "1"},
        {"0,3", "0,1", "4"}, // exact on the numbers as
                             // written
        {"10", "0", ""},
        {"10", "0,0", ""},
        {"10", "-1", "11"},
        {"12", "1.2", "11"},
        {"abc", "1", ""},
        {"10", "", ""},
        {"1,0", "1,0", "2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TubeSteps::fasteningCount(QString::fromUtf8(c.length), QString::fromUtf8(c.pitch)),
                  QString::fromUtf8(c.count))
            << c.length << " / " << c.pitch;
    // A tiny route has its one point; points beyond what the program counts are no count.
    EXPECT_EQ(TubeSteps::fasteningCount(QStringLiteral("1E-308"), QStringLiteral("1")), QStringLiteral("1"));
    // A quotient of 10^18 pitches is past what the program counts, so the result is the empty
    // string rather than a number.
    EXPECT_EQ(TubeSteps::fasteningCount(QStringLiteral("1000000"), QStringLiteral("1E-12")), QString());
}

// An accepted pitch is written back with a decimal comma, so "1.5" becomes "1,5", and a minus sign
// is dropped, so "-1" becomes "1". Its size is checked after that: "-2" is refused with the
// too-large message, the same as "1,51". Non-numbers and the empty string get the typed-text
// message.
TEST(TubeRules, PitchBoxAcceptsUpToOneAndAHalfMetres)
{
    struct Case {
        const char *text;
        bool accepted;
        // Compared with k.text when the case is accepted and with k.message when it is refused.
        const char *result; // the text written back, or the message
    };
    const Case cases[] = {
        {"1,5", true, "1,5"},
        {"1.5", true, "1,5"},
        {"0", true, "0"},
        {"-1", true, "1"},
        {"0,75", true, "0,75"},
        {"1,51", false, "Шаг крепления не может быть больше 1,5м!"},
        {"-2", false, "Шаг крепления не может быть больше 1,5м!"},
        {"abc", false, "Вы ввели текст!"},
        {"", false, "Вы ввели текст!"},
    };
    for (const Case &c : cases) {
        const TubeSteps::PitchCheck k = TubeSteps::checkPitch(QString::fromUtf8(c.text));
        EXPECT_EQ(k.accepted, c.accepted) << c.text;
        EXPECT_EQ(c.accepted ? k.text : k.message, QString::fromUtf8(c.result)) << c.text;
    }
}

class TubeCatalogTest : public test::AppTest
{
};

// The length is checked before the product. An empty or "0" length is refused even with a valid
// pipe name, and an empty or unknown name is refused only once the length is given. A refused
// choice has 0 pieces. An accepted one has an empty refusal and a count, such as 4 pieces for 10 m
// of the PVC 20 mm pipe.
TEST_F(TubeCatalogTest, ProductChoiceIsRefusedUntilItCanBeCounted)
{
    const QString pvc20 = QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм");
    const QString north = QStringLiteral("Труба гофрированная ПНД 32 мм серии 'Север'");
    struct Case {
        const TubeSteps::Kind &kind;
        QString length, name, refusal;
        std::int64_t pieces;
    };
    const Case cases[] = {
        {TubeSteps::pipe(), QString(), pvc20, QStringLiteral("Вы не указали длину трассы!"), 0},
        {TubeSteps::pipe(), QStringLiteral("0"), pvc20, QStringLiteral("Вы не указали длину трассы!"), 0},
        {TubeSteps::pipe(), QStringLiteral("10"), QString(), QStringLiteral("Выберите трубу!"), 0},
        {TubeSteps::pipe(), QStringLiteral("10"), QStringLiteral("Труба 99 мм"), QStringLiteral("Выберите трубу!"), 0},
        {TubeSteps::pipe(), QStringLiteral("10"), pvc20, QString(), 4},
        {TubeSteps::pipe(), QStringLiteral("60"), north, QString(), 3},
        {TubeSteps::conduit(), QStringLiteral("120"), QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"), QString(), 3},
        {TubeSteps::conduit(), QStringLiteral("5"), QString(), QStringLiteral("Выберите металлорукав!"), 0},
    };
    for (const Case &c : cases) {
        const TubeSteps::ProductChoice k = TubeSteps::checkProductChoice(c.kind, c.length, c.name);
        EXPECT_EQ(k.refusal, c.refusal) << c.name.toStdString() << " " << c.length.toStdString();
        EXPECT_EQ(k.pieces, c.pieces) << c.name.toStdString();
    }

    // A piece length that is missing or 0 cannot give a count.
    const QString noLength = QStringLiteral("Для выбранной трубы в каталоге не указана длина!");
    // Setting the stored piece length to 0 turns the accepted 10 m choice above into the
    // missing-length refusal.
    db::execute(QStringLiteral("UPDATE ДлинаТруба SET Длина = 0 WHERE Наименование = ?"), {pvc20});
    EXPECT_EQ(TubeSteps::checkProductChoice(TubeSteps::pipe(), QStringLiteral("10"), pvc20).refusal, noLength);
    // Deleting the product's length row entirely gives that same refusal.
    db::execute(QStringLiteral("DELETE FROM ДлинаТруба WHERE Наименование = ?"), {north});
    EXPECT_EQ(TubeSteps::checkProductChoice(TubeSteps::pipe(), QStringLiteral("10"), north).refusal, noLength);
}

// The catalog cascade runs from execution type to pipe type to pipes, each pipe being a name with
// its article.
TEST_F(TubeCatalogTest, PipeCascadeAndFasteningVariants)
{
    EXPECT_EQ(Step1Trube::executionTypes(),
              (QStringList{QStringLiteral("Гладкая жёсткая"), QStringLiteral("Гофрированная")}));
    EXPECT_EQ(Step1Trube::pipeTypesOf(QStringLiteral("Гофрированная")),
              (QStringList{QStringLiteral("ПВХ"), QStringLiteral("ПНД"), QStringLiteral("ПП")}));
    EXPECT_EQ(
        Step1Trube::pipesOf(QStringLiteral("Гофрированная"), QStringLiteral("ПНД")),
        (QList<Item>{{QStringLiteral("Труба гофрированная ПНД 20 мм с зондом"), QStringLiteral("TF-PND-20")},
                     {QStringLiteral("Труба гофрированная ПНД 32 мм серии 'Север'"), QStringLiteral("TF-PND-32-N")}}));
    // Called with the execution type alone, pipesOf returns all six smooth rigid pipes.
    EXPECT_EQ(Step1Trube::pipesOf(QStringLiteral("Гладкая жёсткая")).size(), 6);
    EXPECT_EQ(Step1Trube::typePicture(QStringLiteral("Гофрированная"), QStringLiteral("ПП")),
              QStringLiteral("\\Pictures\\Trube\\Gofra_PP.jpg"));
    // For this product, picturePath returns the shared "Общая.jpg" path.
    EXPECT_EQ(TubeSteps::picturePath(TubeSteps::pipe(), QStringLiteral("Труба гладкая жёсткая ПВХ 32 мм")),
              QStringLiteral("\\Pictures\\Trube\\Общая.jpg"));

    // One button per variant number, whatever the number of parts a variant has.
    struct Case {
        const TubeSteps::Kind &kind;
        QString product;
        QList<int> variants;
    };
    // An empty list means the product has no fastening variants, so no buttons are shown for it.
    const Case cases[] = {
        {TubeSteps::pipe(), QStringLiteral("Труба гладкая жёсткая ПВХ 16 мм"), {1, 2, 3, 4}},
        {TubeSteps::pipe(), QStringLiteral("Труба гладкая жёсткая ПВХ 25 мм"), {1, 2, 3}},
        {TubeSteps::pipe(), QStringLiteral("Труба гофрированная ПНД 32 мм серии 'Север'"), {1, 2}},
        {TubeSteps::pipe(), QStringLiteral("Труба гофрированная ПП 40 мм"), {}},
        {TubeSteps::conduit(), QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"), {1, 2, 3, 4}},
        {TubeSteps::conduit(), QStringLiteral("Металлорукав РЗ-ЦХ 32 мм"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TubeSteps::fasteningVariants(c.kind, c.product), c.variants) << c.product.toStdString();
    // A number beyond the four buttons has no button.
    db::execute(QStringLiteral("UPDATE Рукав_Соединитель SET Кнопка = 5 WHERE Наименование = ? AND Кнопка = 4"),
                {QStringLiteral("Металлорукав РЗ-ЦХ 20 мм")});
    // Once the variant numbered 4 is renumbered 5, it drops out and leaves {1, 2, 3}.
    EXPECT_EQ(TubeSteps::fasteningVariants(TubeSteps::conduit(), QStringLiteral("Металлорукав РЗ-ЦХ 20 мм")),
              (QList<int>{1, 2, 3}));
    // Variant 3 of this pipe lists three parts in the order shown, each with its article.
    EXPECT_EQ(TubeSteps::fasteningParts(TubeSteps::pipe(), QStringLiteral("Труба гладкая жёсткая ПВХ 16 мм"), 3),
              (QList<Item>{{QStringLiteral("Клипса-держатель 16 мм"), QStringLiteral("TK-KD-16")},
                           {QStringLiteral("Шуруп 4х30 с дюбелем 6х30"), QStringLiteral("TK-SH-430")},
                           {QStringLiteral("Шайба 4"), QStringLiteral("TK-SHB-4")}}));
}

// Works on report models alone, without the catalog.
TEST(TubeRows, AccessoryAndFasteningRows)
{
    // Quantities for accessories 2 and 5 of seven: two rows, keyed by their positions.
    platform::ReportModel accessories;
    Step2Trube::fillAccessoryList(
        accessories,
        {{"A1", "a1"}, {"A2", "a2"}, {"A3", "a3"}, {"A4", "a4"}, {"A5", "a5"}, {"A6", "a6"}, {"A7", "a7"}});
    // Column 2 takes the quantity. Rows 2 and 5 are A2 and A5, and they become keys acs2 and acs5.
    accessories.setCell(2, 2, QStringLiteral("3"));
    accessories.setCell(5, 2, QStringLiteral("12"));
    platform::ReportModel section;
    section.addRow(QStringLiteral("Trube"), QStringLiteral("P"), {QStringLiteral("p"), QStringLiteral("4")});
    // Only accessories with a quantity are appended, after the rows already in the section. Each
    // is labelled "Аксессуар" and the section name.
    Step2Trube::addAccessoryRows(section, accessories, QStringLiteral("Участок №3"));
    EXPECT_EQ(rowsOf(section),
              (QStringList{QStringLiteral("Trube|P|p|4"), QStringLiteral("acs2|A2|a2|3|Аксессуар|Участок №3"),
                           QStringLiteral("acs5|A5|a5|12|Аксессуар|Участок №3")}));

    // A variant of three parts at 7 fastening points; an empty count adds nothing.
    platform::ReportModel composition;
    TubeSteps::fillItems(composition, {{"K1", "k1"}, {"K2", "k2"}, {"K3", "k3"}});
    // With an empty count nothing is added, so the section keeps its three rows.
    TubeSteps::addFasteningRows(section, composition, QString(), QStringLiteral("Участок №3"));
    EXPECT_EQ(section.count(), 3);
    // Each part of the variant becomes a row keyed krep1, krep2 and so on, labelled "Крепеж",
    // carrying the count 7.
    TubeSteps::addFasteningRows(section, composition, QStringLiteral("7"), QStringLiteral("Участок №3"));
    EXPECT_EQ(rowsOf(section).mid(3), (QStringList{QStringLiteral("krep1|K1|k1|7|Крепеж|Участок №3"),
                                                   QStringLiteral("krep2|K2|k2|7|Крепеж|Участок №3"),
                                                   QStringLiteral("krep3|K3|k3|7|Крепеж|Участок №3")}));

    // Listed again from the section, last row first; nothing at a count of 0 or none.
    platform::ReportModel again;
    again.setHeaders({QStringLiteral("Наименование")});
    again.addRow(QString(), QStringLiteral("old"));
    // Replaces the stale "old" row, extends the headers to three, and lists the fastening parts in
    // reverse order with the given count.
    TubeSteps::restoreFasteningComposition(section, again, QStringLiteral("7"));
    EXPECT_EQ(again.headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")}));
    EXPECT_EQ(rowsOf(again),
              (QStringList{QStringLiteral("|K3|k3|7"), QStringLiteral("|K2|k2|7"), QStringLiteral("|K1|k1|7")}));
    // A count of "0" or none empties the list but keeps its three headers.
    for (const QString &count : {QStringLiteral("0"), QString()}) {
        TubeSteps::restoreFasteningComposition(section, again, count);
        EXPECT_EQ(again.count(), 0);
        EXPECT_EQ(again.headers().size(), 3);
    }
    // Removes the three krep rows and reports how many were removed. The part row and the two
    // accessory rows stay.
    EXPECT_EQ(TubeSteps::removeFasteningRows(section), 3);
    EXPECT_EQ(section.count(), 3);
}
