// Counting rules of a tray section: trays, lids, hangers, tiers and perforated profiles.
#include "TestSupport.h"

#include "db/Db.h"
#include "wizards/tray/TrayRules.h"

using namespace TrayRules;

namespace
{

enum class Rule { Trays, Lids, Hangers, Tiers, Profiles };

// A lid row written "Исключение|Длина" ("NULL" for a missing value), "-" when there is none.
LidRule lidRow(const QString &text)
{
    if (text == QLatin1String("-"))
        return {};
    const QStringList f = text.split(QLatin1Char('|'));
    const auto value = [](const QString &v) {
        return v == QLatin1String("NULL") ? QVariant() : QVariant(v.toDouble());
    };
    return {true, value(f.value(0)), value(f.value(1))};
}

QString show(const std::optional<std::int64_t> &v)
{
    return v ? QString::number(*v) : QStringLiteral("none");
}
QString show(const std::optional<QString> &v)
{
    return v ? *v : QStringLiteral("none");
}

} // namespace

TEST(TrayRules, CasesOfTheCountingRules)
{
    struct Case {
        Rule rule;
        const char *a, *b, *c;
        const char *expected; // "none" when the rule gives no count
    };
    const Case cases[] = {
        // Trays of 3 m for a route length.
        {Rule::Trays, "0,5", "", "", "1"},
        {Rule::Trays, "3", "", "", "1"},
        {Rule::Trays, "3,01", "", "", "2"},
        {Rule::Trays, "6", "", "", "2"},
        {Rule::Trays, "6,5", "", "", "3"},
        {Rule::Trays, "7", "", "", "3"},
        {Rule::Trays, "8", "", "", "3"},
        {Rule::Trays, "9", "", "", "3"},
        {Rule::Trays, "9,01", "", "", "4"},
        {Rule::Trays, "1,0", "", "", "1"},
        {Rule::Trays, "abc", "", "", "none"},
        {Rule::Trays, "1E-308", "", "", "1"},   // a tiny route still takes a tray
        {Rule::Trays, "1E+20", "", "", "none"}, // beyond counting: no count rather than a wrapped one
        // Lids: wanted, trays, the lid's row.
        {Rule::Lids, "0", "4", "1|1", "0"},
        {Rule::Lids, "1", "4", "1|1", "12"},
        {Rule::Lids, "1", "5", "1|2", "6"},
        {Rule::Lids, "1", "4", "0|3", "4"},
        {Rule::Lids, "1", "4", "NULL|NULL", "4"},
        {Rule::Lids, "1", "4", "1|NULL", "4"},
        {Rule::Lids, "1", "4", "1|0", "4"},
        {Rule::Lids, "1", "4", "1|0.4", "4"}, // a length that rounds to 0
        {Rule::Lids, "1", "4", "-", "4"},
        // Hangers: length, pitch.
        {Rule::Hangers, "10", "1", "", "11"},
        {Rule::Hangers, "10", "2,5", "", "5"},
        {Rule::Hangers, "2,4", "2,5", "", "2"},
        {Rule::Hangers, "0,5", "1", "", "2"},
        {Rule::Hangers, "1", "1", "", "2"},
        {Rule::Hangers, "0,3", "0,1", "", "4"},
        {Rule::Hangers, "0,7", "0,1", "", "8"},
        {Rule::Hangers, "1.5", "0,3", "", "6"},
        {Rule::Hangers, "10", "0", "", "none"},
        {Rule::Hangers, "10", "", "", "none"},
        {Rule::Hangers, "1E-308", "1", "", "2"},
        {Rule::Hangers, "1000000", "1E-12", "", "none"},
        {Rule::Hangers, "999999999999999", "1", "", "none"},
        // Tiers of a variant: its value, or one tier without one.
        {Rule::Tiers, "2", "", "", "2"},
        {Rule::Tiers, "1", "", "", "1"},
        {Rule::Tiers, "NULL", "", "", "1"},
        {Rule::Tiers, "-", "", "", "1"},
        // Profiles: tiers, height, hangers.
        {Rule::Profiles, "1", "1", "11", "5"},
        {Rule::Profiles, "1", "1,25", "11", "5"},
        {Rule::Profiles, "1", "1,26", "11", "11"},
        {Rule::Profiles, "2", "1,26", "11", "22"},
        {Rule::Profiles, "2", "1", "11", "10"},
        {Rule::Profiles, "1", "1,5", "11", "11"},
        {Rule::Profiles, "2", "1,5", "11", "22"},
        {Rule::Profiles, "1", "0,8", "11", "3"},
        {Rule::Profiles, "1", "0,5", "11", "2"},
        {Rule::Profiles, "1", "0,2", "36", "3"}, // 2,5 / 0,2 = 12,5 goes to 12
        {Rule::Profiles, "1", "0", "11", "none"},
        {Rule::Profiles, "1", "1E-308", "11", "0"}, // pieces beyond counting: no whole profile
    };
    for (const Case &c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b), cc = QString::fromUtf8(c.c);
        SCOPED_TRACE((QStringList{a, b, cc}.join(QStringLiteral(" / "))).toStdString());
        QString got;
        switch (c.rule) {
        case Rule::Trays:
            got = show(trayCount(a));
            break;
        case Rule::Lids:
            got = lidCount(a == QLatin1String("1"), b, lidRow(cc));
            break;
        case Rule::Hangers:
            got = show(hangerCount(a, b));
            break;
        case Rule::Tiers:
            got = a == QLatin1String("-") ? tierCount(std::nullopt)
                                          : tierCount(a == QLatin1String("NULL") ? QVariant() : QVariant(a.toInt()));
            break;
        case Rule::Profiles:
            got = show(profileCount(a, b, cc));
            break;
        }
        EXPECT_EQ(got, QString::fromUtf8(c.expected));
    }
}

TEST(TrayRules, NumbersAreReadAsWritten)
{
    // Three tenths: the trailing zero is no digit.
    const std::optional<Decimal> d = Decimal::parse(QStringLiteral("0,30"));
    ASSERT_TRUE(d);
    EXPECT_EQ(static_cast<long long>(d->units), 3);
    EXPECT_EQ(d->scale, 1);
    EXPECT_TRUE(Decimal::parse(QStringLiteral("1E-3")));
    EXPECT_DOUBLE_EQ(Decimal::parse(QStringLiteral("1E-3"))->toDouble(), 0.001);
    EXPECT_DOUBLE_EQ(Decimal::parse(QStringLiteral("-2,5"))->toDouble(), -2.5);
    EXPECT_FALSE(Decimal::parse(QStringLiteral("1,2,3")));
    EXPECT_FALSE(Decimal::parse(QString()));
}

class TrayRulesDbTest : public test::AppTest
{
};

TEST_F(TrayRulesDbTest, LidAndTierRowsAreReadByName)
{
    const struct {
        const char *lid;
        const char *lids; // for four trays
    } lids[] = {
        {"Крышка лестничного лотка 300 (1 м)", "12"}, // pieces of 1 m
        {"Крышка лотка 100", "4"},                    // one lid per tray
        {"Крышка лотка 300 ГЦ усиленная", "4"},       // no mark at all
        {"Крышка лотка 150 ГЦ серии 'Север'", "4"},   // an apostrophe in the name
        {"Крышка, которой нет в каталоге", "4"},
    };
    for (const auto &l : lids) {
        SCOPED_TRACE(l.lid);
        EXPECT_EQ(lidCount(true, QStringLiteral("4"), readLidRule(QString::fromUtf8(l.lid))),
                  QString::fromUtf8(l.lids));
    }

    // A tray of the test's own, so the demo catalog's hangers do not interfere.
    const QString tray = QStringLiteral("Лоток испытательный серии 'Тест'");
    db::execute(QStringLiteral("INSERT INTO Подвесы (Лоток, ТипПодвеса, Кнопка, НаименованиеАкс, КолВоТрасс) "
                               "VALUES (?, 'Потолочный', 3, 'Шпилька', 2), (?, 'Потолочный', 3, 'Гайка', 2)"),
                {tray, tray});
    EXPECT_EQ(readTierCount(tray, 3, QStringLiteral("Потолочный")), QStringLiteral("2"));
    EXPECT_EQ(readTierCount(tray, 4, QStringLiteral("Потолочный")), QStringLiteral("1"));
    EXPECT_EQ(readTierCount(tray, 3, QStringLiteral("Настенный")), QStringLiteral("1"));
}

TEST_F(TrayRulesDbTest, HangerKindsAreAppendedInTableOrder)
{
    platform::ComboBox combo;
    fra2Upr::FillHangerTypeCombo(&combo);
    fra2Upr::FillHangerTypeCombo(&combo);
    const QStringList kinds{QStringLiteral("Настенный"), QStringLiteral("Потолочный"), QStringLiteral("Напольный")};
    EXPECT_EQ(combo.entries(), kinds + kinds);
    EXPECT_TRUE(combo.text().isEmpty());
}
