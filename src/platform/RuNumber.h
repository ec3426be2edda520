#pragma once
// Numbers as the controls show them: Russian format whatever the machine's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform
{

// Decimal comma, no group separator, up to 15 significant digits, no trailing zeros.
QString formatNumber(double value);
QString formatInt(std::int64_t value);

// Accepts a decimal comma or point and an optional sign; empty or other text is not a number.
std::optional<double> parseNumber(const QString &text);

// Reads a number, or 0 when the text is not one (captions of count labels).
double numberOr0(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour (2,5 -> 2, 3,5 -> 4).
std::int64_t roundHalfEven(double value);

// Whole-number division a \ b: both operands rounded half to even, fraction dropped.
// A divisor that rounds to 0 gives nullopt: every caller decides what that means.
std::optional<std::int64_t> intDiv(double a, double b);

} // namespace platform
