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
