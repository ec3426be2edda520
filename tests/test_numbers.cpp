// Number text in the Russian format, halves to even, whole-number division.
#include "platform/RuNumber.h"

#include <gtest/gtest.h>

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
        {"1,0", true, 1.0, "1"},    {"-2,5", true, -2.5, "2,5"},
        {"1.5", true, 1.5, "1,5"},  {"  3 ", true, 3.0, "3"},
        {"0,30", true, 0.3, "0,3"}, {"", false, 0, nullptr},
        {"abc", false, 0, nullptr}, {"1,2,3", false, 0, nullptr},
        {"12a", false, 0, nullptr}, {"1234567,125", true, 1234567.125, "1234567,125"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        const auto v = parseNumber(QString::fromUtf8(c.input));
        ASSERT_EQ(v.has_value(), c.isNumber);
        if (!c.isNumber)
            continue;
        EXPECT_DOUBLE_EQ(*v, c.value);
        EXPECT_EQ(formatNumber(std::abs(*v)), QString::fromUtf8(c.writtenBack));
    }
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
