// Number text in the Russian format, halves to even, whole-number division.
#include "TestSupport.h"

#include "platform/RuNumber.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(Numbers, TextRoundTripAndRounding)
{
    struct Case {
        const char *input;
        bool isNumber;
        double value;
        const char *writtenBack; // the absolute value written back
    };
    const Case cases[] = {
        {"1,0", true, 1.0, "1"},
        {"-2,5", true, -2.5, "2,5"},
        {"1.5", true, 1.5, "1,5"},
        {"  3 ", true, 3.0, "3"},
        {"0,30", true, 0.3, "0,3"},
        {"", false, 0, nullptr},
        {"abc", false, 0, nullptr},
        {"1,2,3", false, 0, nullptr},
        {"12a", false, 0, nullptr},
        {"1234567,125", true, 1234567.125, "1234567,125"},
        // Written back plain, never with an exponent.
        {"0,0000001", true, 1e-7, "0,0000001"},
        {"1E-7", true, 1e-7, "0,0000001"},
        {"-1,5e-3", true, -0.0015, "0,0015"},
        {"1E+20", true, 1e20, "100000000000000000000"},
        {"0,1234567890123456789", true, 0.1234567890123456789, "0,123456789012346"},
        {"123456789012345678", true, 123456789012345678.0, "123456789012346000"},
        {"999999999999999", true, 999999999999999.0, "999999999999999"},
        {"1E-308", true, 1e-308, nullptr}, // 307 zeros after the comma, below
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        const auto v = parseNumber(QString::fromUtf8(c.input));
        ASSERT_EQ(v.has_value(), c.isNumber);
        if (!c.isNumber)
            continue;
        EXPECT_DOUBLE_EQ(*v, c.value);
        if (c.writtenBack) {
            EXPECT_EQ(formatNumber(std::abs(*v)), QString::fromUtf8(c.writtenBack));
        }
        // What is written back is written back alike when read again.
        EXPECT_EQ(formatNumber(*parseNumber(formatNumber(*v))), formatNumber(*v));
    }
    EXPECT_EQ(formatNumber(1e-308), QStringLiteral("0,") + QString(307, QLatin1Char('0')) + QStringLiteral("1"));
    EXPECT_EQ(formatNumber(-2.5e-7), QStringLiteral("-0,00000025"));
    EXPECT_EQ(formatNumber(0.1 + 0.2), QStringLiteral("0,3")); // 15 significant digits
    EXPECT_EQ(formatNumber(-0.0), QStringLiteral("0"));

    const std::pair<double, std::int64_t> rounding[] = {{2.5, 2},   {3.5, 4},    {0.5, 0},  {1.5, 2},
                                                        {-2.5, -2}, {2.4999, 2}, {2.51, 3}, {7.0, 7}};
    for (auto [x, r] : rounding)
        EXPECT_EQ(roundHalfEven(x), r) << x;

    EXPECT_EQ(intDiv(7, 2), 3);
    EXPECT_EQ(intDiv(2.5, 1.5), 1);                         // 2 \ 2
    EXPECT_EQ(intDiv(9, 3.5), 2);                           // 9 \ 4
    EXPECT_FALSE(intDiv(5, 0.4).has_value());               // the divisor rounds to 0
    EXPECT_EQ(intDiv(5'000'000'000.0, 2), 2'500'000'000LL); // 64-bit
}

TEST(Numbers, CountsAreExactOrRefused)
{
    // a / b on the numbers as written: whole part and the fraction left against one half;
    // "none" when the whole part is beyond the largest count.
    const struct {
        const char *a, *b;
        std::optional<std::int64_t> whole, up, rounded;
    } cases[] = {
        {"0,3", "0,1", 3, 3, 3},
        {"7", "2", 3, 4, 4},
        {"5", "2", 2, 3, 2}, // 2,5: halves to even
        {"9,01", "3", 3, 4, 3},
        {"1E-308", "3", 0, 1, 0}, // a tiny route: no whole piece, one started
        {"0", "3", 0, 0, 0},
        {"999999999999999", "1", 999999999999999, 999999999999999, 999999999999999},
        {"1000000000000000", "1", std::nullopt, std::nullopt, std::nullopt},
        {"1E+20", "3", std::nullopt, std::nullopt, std::nullopt},
        {"1", "1E-28", std::nullopt, std::nullopt, std::nullopt},
        {"1000000", "1E-12", std::nullopt, std::nullopt, std::nullopt},
        {"1E+40", "1", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        const std::optional<Decimal> a = Decimal::parse(QString::fromUtf8(c.a));
        const std::optional<Decimal> b = Decimal::parse(QString::fromUtf8(c.b));
        ASSERT_TRUE(a && b);
        const std::optional<Quotient> q = divide(*a, *b);
        ASSERT_EQ(q.has_value(), c.whole.has_value());
        if (!q)
            continue;
        EXPECT_EQ(q->whole, *c.whole);
        EXPECT_EQ(q->up(), *c.up);
        EXPECT_EQ(q->rounded(), *c.rounded);
    }
    EXPECT_FALSE(divide(Decimal{-1, 0}, Decimal{1, 0}));
    EXPECT_FALSE(divide(Decimal{1, 0}, Decimal{0, 0}));

    // What a box accepts: lengths and quantities up to the largest count, pitches that put no
    // more than that on a metre (0 is no fastening), tiny lengths.
    const struct {
        NumberKind kind;
        double value;
        bool accepted;
    } inputs[] = {
        {NumberKind::Length, 999999999999999.0, true},
        {NumberKind::Length, 1e15, false},
        {NumberKind::Length, -1e20, false},
        {NumberKind::Length, 1e-308, true},
        {NumberKind::Quantity, 1e30, false},
        {NumberKind::Quantity, -2.5, true},
        // A quantity is kept as its nearest whole number, halves to even: that is what is checked.
        {NumberKind::Quantity, 999999999999999.4, true},
        {NumberKind::Quantity, -999999999999999.4, true},
        {NumberKind::Quantity, 999999999999998.6, true},
        {NumberKind::Quantity, 999999999999999.5, false},
        {NumberKind::Quantity, 999999999999999.6, false},
        {NumberKind::Length, 999999999999999.4, false},
        {NumberKind::Pitch, 0, true},
        {NumberKind::Pitch, 2e-15, true},
        {NumberKind::Pitch, 1e-15, false},
        {NumberKind::Pitch, 1e-28, false},
        {NumberKind::Pitch, 2.5, true},
    };
    for (const auto &i : inputs)
        EXPECT_EQ(countableInput(i.kind, i.value), i.accepted) << static_cast<int>(i.kind) << " " << i.value;
    EXPECT_EQ(uncountableMessage(NumberKind::Length), QStringLiteral("Длина трассы слишком велика!"));
    EXPECT_EQ(uncountableMessage(NumberKind::Pitch), QStringLiteral("Шаг крепления слишком мал!"));
    EXPECT_EQ(uncountableMessage(NumberKind::Quantity), QStringLiteral("Слишком большое количество!"));
}

// A quantity box keeps the number as typed made whole, halves to even, without its sign: on its
// digits, never on the double nearest to them, which would round once on the way in and again to
// the whole number (2,5000000000000001 is the double 2,5, and 999999999999997,45 the double
// 999999999999997,5). Beyond the largest count there is no quantity; text is none either.
TEST(Numbers, QuantitiesAreMadeWholeAsTyped)
{
    const QString zeros = QString(40, QLatin1Char('0'));
    const struct {
        QString typed;
        std::optional<std::int64_t> kept;
    } cases[] = {
        {QStringLiteral("999999999999998,55"), 999999999999999},
        {QStringLiteral("999999999999997,45"), 999999999999997},
        {QStringLiteral("2,5000000000000001"), 3},
        {QStringLiteral("999999999999999,49999999"), 999999999999999},
        {QStringLiteral("999999999999999,4999999999999999999999"), 999999999999999},
        {QStringLiteral("1,4999999999999999999"), 1},
        {QStringLiteral("2,5"), 2},
        {QStringLiteral("3,5"), 4},
        {QStringLiteral("0,5"), 0},
        {QStringLiteral("-2,5"), 2},
        {QStringLiteral("-3,5000000000000001"), 4},
        {QStringLiteral("2,50000000000000001"), 3},
        {QStringLiteral("2.50000000000000001"), 3},
        {QStringLiteral("25000000000000001E-16"), 3},
        {QStringLiteral("0,25E1"), 2},
        // Beyond the 30 digits a number keeps: what they leave out still decides a half.
        {QStringLiteral("2,5") + zeros + QStringLiteral("1"), 3},
        {QStringLiteral("4,") + QString(40, QLatin1Char('9')), 5},
        {QStringLiteral("3,4") + QString(40, QLatin1Char('9')), 3},
        {QStringLiteral("3,5") + zeros, 4},
        {QStringLiteral("0,") + zeros + QStringLiteral("5"), 0},
        {QStringLiteral("1E-308"), 0},
        {QStringLiteral("7"), 7},
        {QStringLiteral("999999999999999"), 999999999999999},
        {QStringLiteral("999999999999999,5"), std::nullopt},
        {QStringLiteral("999999999999999,50000000000000001"), std::nullopt},
        {QStringLiteral("-999999999999999,5"), std::nullopt},
        {QStringLiteral("1000000000000000"), std::nullopt},
        {QStringLiteral("1E+30"), std::nullopt},
        {QStringLiteral("1E400"), std::nullopt},
        {QStringLiteral("1E-400"), std::nullopt},
        {QStringLiteral("2,5x"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(quantityValue(c.typed), c.kept);
        // A box refuses as uncountable exactly the numbers it would not keep.
        EXPECT_EQ(countableText(NumberKind::Quantity, c.typed), c.kept.has_value());
    }
    // Lengths keep their own rule: the number as read, up to the largest count, never made whole.
    const std::pair<QString, bool> lengths[] = {
        {QStringLiteral("999999999999999"), true},
        {QStringLiteral("999999999999998,55"), true},
        {QStringLiteral("1000000000000000"), false},
        {QStringLiteral("abc"), false},
    };
    for (const auto &[typed, accepted] : lengths)
        EXPECT_EQ(countableText(NumberKind::Length, typed), accepted) << typed.toStdString();
}

// What a box accepts is what is counted: the input's reading and the counting's are one. Leading
// and trailing zeros are no digits, however many; a number with more significant digits than any
// box keeps is taken to 30 of them; what is no number to one is no number to the other.
TEST(Numbers, OneReadingForInputAndCounting)
{
    const QString zeros29 = QString(29, QLatin1Char('0'));
    const struct {
        QString text;
        bool isNumber;
        long long units; // the number as written: units × 10^-scale
        int scale;
    } cases[] = {
        {QStringLiteral("10,") + zeros29, true, 10, 0},
        {QStringLiteral("10.") + zeros29, true, 10, 0},
        {zeros29 + QStringLiteral("12,5"), true, 125, 1},
        {QStringLiteral("0,") + zeros29 + QStringLiteral("1"), true, 1, 30},
        {QStringLiteral("1") + QString(40, QLatin1Char('0')) + QStringLiteral(",0"), true, 1, -40},
        {QStringLiteral("-0,") + zeros29, true, 0, 0},
        {QStringLiteral("-0"), true, 0, 0},
        {QStringLiteral("2,50E+1"), true, 25, 0},
        {QStringLiteral("1E-308"), true, 1, 308},
        // 31 and 33 significant digits: taken to 30, halves to even.
        {QStringLiteral("1,") + zeros29 + QStringLiteral("1"), true, 1, 0},
        {QStringLiteral("123456789012345678901234567890,5"), true, 0, 0},
        {QString(), false, 0, 0},
        {QStringLiteral("abc"), false, 0, 0},
        {QStringLiteral("1,2,3"), false, 0, 0},
        {QStringLiteral("1E"), false, 0, 0},
        {QStringLiteral("E5"), false, 0, 0},
        {QStringLiteral("1 000"), false, 0, 0},
        {QStringLiteral("1E400"), false, 0, 0},
        {QStringLiteral("1E-400"), false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const std::optional<double> v = parseNumber(c.text);
        const std::optional<Decimal> d = Decimal::parse(c.text);
        ASSERT_EQ(v.has_value(), c.isNumber);
        ASSERT_EQ(d.has_value(), c.isNumber);
        if (!c.isNumber)
            continue;
        EXPECT_DOUBLE_EQ(d->toDouble(), *v);
        if (c.units != 0 || c.scale != 0) {
            EXPECT_EQ(static_cast<long long>(d->units), c.units);
            EXPECT_EQ(d->scale, c.scale);
        }
    }
    // A number closer to 0 than any double is none to either, yet it is no text: a box says so.
    const std::pair<QString, bool> tiny[] = {
        {QStringLiteral("1E-400"), true},
        {QStringLiteral("-1e-400"), true},
        {QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1"), true},
        {QStringLiteral("1E-308"), false},
        {QStringLiteral("0E-400"), false},
        {QStringLiteral("1E400"), false},
        {QStringLiteral("abc"), false},
        {QStringLiteral("1E-400x"), false},
        {QString(), false},
    };
    for (const auto &[text, tooSmall] : tiny)
        EXPECT_EQ(tooSmallNumber(text), tooSmall) << text.toStdString();
    // 123456789012345678901234567890,5 keeps its 30 digits and goes to the even one: …890.
    const std::optional<Decimal> long33 = Decimal::parse(QStringLiteral("123456789012345678901234567890,5"));
    ASSERT_TRUE(long33);
    EXPECT_EQ(long33->scale, 0);
    EXPECT_TRUE(long33->units == static_cast<__int128>(123456789012345678LL) * 1000000000000LL + 901234567890LL);
    // A count from a long form: 10,000…0 m of tray in 3 m pieces is 4 pieces.
    const std::optional<Quotient> q = divide(*Decimal::parse(QStringLiteral("10,") + zeros29), Decimal{3, 0});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->up(), 4);
}

// A computed value made a whole count is checked: beyond what the program counts (and beyond 64
// bits) there is no count, never a wrapped or clamped one; halves go to the even neighbour.
TEST(Numbers, WholeCountsAreChecked)
{
    EXPECT_EQ(wholeCount(2.5), 2);
    EXPECT_EQ(wholeCount(-3.5), -4);
    EXPECT_EQ(wholeCount(999999999999999.0), 999999999999999);
    EXPECT_FALSE(wholeCount(1e15));
    EXPECT_FALSE(wholeCount(1e19));
    EXPECT_FALSE(wholeCount(-1e300));
    EXPECT_FALSE(wholeCount(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(wholeCount(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(intDiv(1e19, 2));
    EXPECT_FALSE(intDiv(4, 1e300));
    // Places and sizes keep a defined value whatever they are given.
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
}

// Sums of counts are exact: every digit of a whole sum up to 2^53 - 1 is written, a sum beyond it
// has no text at all; fractions add as written and are written to 15 significant digits while a
// fraction is left to show.
TEST(Numbers, SumsAreExactOrHaveNoText)
{
    const struct {
        const char *what;
        std::vector<const char *> terms; // a leading '-' takes the number away
        std::optional<const char *> text;
        std::optional<std::int64_t> whole;
    } cases[] = {
        {"three of the largest count",
         {"999999999999999", "999999999999999", "999999999999999"},
         "2999999999999997",
         2999999999999997},
        {"2^53 - 1", {"9007199254740990", "1"}, "9007199254740991", 9007199254740991},
        {"2^53", {"9007199254740991", "1"}, std::nullopt, std::nullopt},
        {"far beyond", {"999999999999999", "1E+30"}, std::nullopt, std::nullopt},
        {"tenths", {"0,1", "0,2"}, "0,3", 0},
        // Sums that doubles get wrong: short of the whole number, just past a half (which then
        // rounds the other way), or off in the fifteenth digit.
        {"0,7 + 0,1", {"0,7", "0,1"}, "0,8", 1},
        {"ten times 0,1", std::vector<const char *>(10, "0,1"), "1", 1},
        {"a hundred times 0,1", std::vector<const char *>(100, "0,1"), "10", 10},
        {"a half reached from above", {"0,2", "2,1", "0,2"}, "2,5", 2},
        {"a half reached from below", {"0,6", "0,7", "0,2"}, "1,5", 2},
        {"a fifteenth digit that halves to even", {"10000000000000,1", "0,25"}, "10000000000000,4", 10000000000000},
        {"metres", {"1,5", "1.5", "2,25"}, "5,25", 5},
        {"halves to even", {"2,5"}, "2,5", 2},
        {"taken away", {"5", "-7,5"}, "-2,5", -2},
        {"a fraction to 15 digits", {"99999999999999,9", "0,01"}, "99999999999999,9", 100000000000000},
        {"a fraction that would round to a count", {"99999999999999,9", "0,06"}, std::nullopt, 100000000000000},
        {"a fraction with no place left", {"100000000000000,5"}, std::nullopt, 100000000000000},
        {"tiny places", {"0,000000000000000001", "1"}, "1", 1},
        {"no number", {"12", "abc"}, std::nullopt, std::nullopt},
        {"nothing", {}, "0", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ExactSum s;
        for (const char *t : c.terms) {
            const QString text = QString::fromUtf8(t);
            if (text.startsWith(QLatin1Char('-')))
                s.subtract(text.mid(1));
            else
                s.add(text);
        }
        const std::optional<QString> text = s.text();
        ASSERT_EQ(text.has_value(), c.text.has_value());
        if (text) {
            EXPECT_EQ(*text, QString::fromUtf8(*c.text));
        }
        EXPECT_EQ(s.whole(), c.whole);
    }
    EXPECT_EQ(kMaxExactSum, (std::int64_t{1} << 53) - 1);
}
