#pragma once
// Numbers as the controls show them: Russian format whatever the machine's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform
{

// Decimal comma, no group separator, up to 15 significant digits, no trailing zeros, and never an
// exponent: 0,0000001 is written so, 1E+20 as its 21 digits.
QString formatNumber(double value);
QString formatInt(std::int64_t value);

// Accepts a decimal comma or point, an optional sign and an optional exponent; empty or other text
// is not a number, nor is one beyond a double's range. Input and counting share this one reading:
// what it accepts, Decimal::parse reads as written.
std::optional<double> parseNumber(const QString &text);

// Whether the text is a number as written, other than 0, that lies closer to 0 than any double
// ("1E-400"): parseNumber takes it for none, yet it is no text. A box refuses it with its own
// message for a number too small, never with the one for text.
bool tooSmallNumber(const QString &text);

// Reads a number, or 0 when the text is not one (captions of count labels).
double numberOr0(const QString &text);

// Rounds to the nearest whole number, halves to the even neighbour (2,5 -> 2, 3,5 -> 4). Defined
// for every double (beyond 64 bits the nearest end of the range, NaN 0): for places and sizes.
// A count is made whole by wholeCount.
std::int64_t roundHalfEven(double value);

// A computed value made a whole count, halves to even: nullopt when it is not finite or the
// count would be beyond kMaxCount in size. Never wrapped, never clamped.
std::optional<std::int64_t> wholeCount(double value);

// Whole-number division a \ b: both operands rounded half to even, fraction dropped.
// A divisor that rounds to 0, or an operand beyond kMaxCount, gives nullopt: every caller decides
// what that means.
std::optional<std::int64_t> intDiv(double a, double b);

// ---- What the program can count ----

// The largest count the program keeps and shows exactly: 15 significant digits. Every count
// (pieces, fastenings, quantities) stays within it; one beyond it is refused, never wrapped or
// clamped.
inline constexpr std::int64_t kMaxCount = 999'999'999'999'999;

// Whether a number is a count the program can keep exactly: finite and at most kMaxCount in size.
bool countable(double count);

// What a number typed into a box stands for, for the one rule on what can be counted.
enum class NumberKind { Length, Pitch, Quantity };

// The message for a number of this kind whose counts cannot be computed exactly:
// "Длина трассы слишком велика!", "Шаг крепления слишком мал!", "Слишком большое количество!".
QString uncountableMessage(NumberKind kind);

// The message for a number of this kind too small to count at all (tooSmallNumber):
// "Длина трассы слишком мала!", "Шаг крепления слишком мал!", "Слишком малое количество!".
QString tooSmallMessage(NumberKind kind);

// Whether a value of this kind can be counted: a length of at most kMaxCount in size, a quantity
// whose nearest whole number (halves to even) is, a pitch of 0 or one that puts at most kMaxCount
// fastenings on a metre. A tiny length above 0 is a route: the pieces that cover it are counted
// (one). For a number already a double; what a box holds is checked as typed (countableText).
bool countableInput(NumberKind kind, double value);

// The whole number a quantity box keeps for its text: the number as written, without its sign,
// made its nearest whole number, halves to even, on the digits as typed. A double would round
// first and then again: 2,5000000000000001 is 3, not the 2 of the double 2,5, and
// 999999999999997,45 is …997, not the …998 of the double …997,5. nullopt for text that is no
// number (parseNumber) and for a whole number beyond kMaxCount. The box's check and the value it
// writes back, and so every count made from it, come from this one reading.
std::optional<std::int64_t> quantityValue(const QString &text);

// Whether a box's text of this kind can be counted: a quantity by quantityValue, a length or a
// pitch by countableInput on the number the text reads as. false for text that is no number.
bool countableText(NumberKind kind, const QString &text);

// A number as written: units × 10^-scale, exact where a double is not (0,3 is three tenths, and
// 1E-308 is no 0). Leading and trailing zeros are no digits ("10,000…0" is 10); up to 30
// significant digits, far more than a box writes back (15), beyond which it is taken to 30,
// halves to even. The scale may be negative for large numbers. parse reads every text
// parseNumber accepts, and nothing else.
struct Decimal {
    __int128 units = 0;
    int scale = 0;
    static std::optional<Decimal> parse(const QString &text);
    double toDouble() const;
};

// The largest whole number a sum of counts may reach and still be shown, exported and computed
// with exactly: 2^53 - 1, the last whole number a double holds with all its neighbours (a workbook
// keeps its numbers as doubles). A sum beyond it is refused, never shown rounded.
inline constexpr std::int64_t kMaxExactSum = 9'007'199'254'740'991;

// A sum of numbers as written, kept exactly. Doubles hold whole numbers up to 2^53 exactly, but
// not tenths: a hundred times 0,1 adds up to 9,99999999999998 in them, and 0,2 + 2,1 + 0,2 to just
// over 2,5, which rounds to 3; nor a term of more digits than they keep. Whole numbers add as whole
// numbers, fractions in units of their smallest place (0,1 + 0,2 is 0,3). A term that is no number,
// or a sum too large to keep, spoils the sum: it has no text and no value from then on.
class ExactSum
{
  public:
    // Adds or takes away a number as parseNumber reads it; false (and the sum spoilt) for a text
    // that is no number.
    bool add(const QString &text);
    bool subtract(const QString &text);
    // Whether every term so far was a number and the sum stays within what it can keep.
    bool exact() const { return !spoilt_; }
    // The sum as the lists write it: a whole number with all its digits up to kMaxExactSum in size;
    // one with a fraction to 15 significant digits, halves to even, while its whole part has at
    // most 14 digits, so that a fraction is left to show. nullopt for anything else: the sum cannot
    // be shown as it is.
    std::optional<QString> text() const;
    // The sum made a whole number, halves to even; nullopt when it is spoilt or beyond kMaxExactSum.
    std::optional<std::int64_t> whole() const;

  private:
    void addDecimal(Decimal d);
    __int128 units_ = 0; // the sum × 10^scale_
    int scale_ = 0;
    bool spoilt_ = false;
};

// a / b, exactly, for a of 0 or more and b above 0.
struct Quotient {
    std::int64_t whole = 0; // the whole part, at most kMaxCount
    int fraction = 0;       // what is left against one half: 0 nothing, 1 below, 2 exactly, 3 above
    // Rounded up: a started piece is a whole piece.
    std::int64_t up() const { return whole + (fraction != 0 ? 1 : 0); }
    // The nearest whole number, halves to the even one.
    std::int64_t rounded() const { return whole + ((fraction == 3 || (fraction == 2 && whole % 2 != 0)) ? 1 : 0); }
};
// nullopt when a is below 0, b is not above 0, or the whole part is beyond kMaxCount.
std::optional<Quotient> divide(const Decimal &a, const Decimal &b);

} // namespace platform
