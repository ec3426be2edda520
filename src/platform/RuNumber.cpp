#include "platform/RuNumber.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace platform
{

QString formatNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also folds -0
    if (!std::isfinite(value))
        return QString::number(value);
    // The 15 significant digits, then the comma put in its place: never an exponent, which a box
    // would write back and the bill and the stored project would show.
    const QString e = QString::number(std::abs(value), 'e', 14);
    const qsizetype mark = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(mark);
    digits.remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int before = e.mid(mark + 1).toInt() + 1; // digits before the comma
    QString s = value < 0 ? QStringLiteral("-") : QString();
    if (before <= 0)
        s += QStringLiteral("0,") + QString(-before, QLatin1Char('0')) + digits;
    else if (before >= digits.size())
        s += digits + QString(before - digits.size(), QLatin1Char('0'));
    else
        s += digits.left(before) + QLatin1Char(',') + digits.mid(before);
    return s;
}

QString formatInt(std::int64_t value)
{
    return QString::number(value);
}

namespace
{

using i128 = __int128;

// Digits a number keeps exactly: twice what a box writes back.
constexpr int kMaxDigits = 30;
// An exponent beyond this is read as this: every number it reaches lies far beyond a double.
constexpr int kExponentLimit = 100000;

// A text read as a number: what it is as written, and the double nearest to it. Empty text, text
// that is no number and a number beyond a double's range (or so small a double holds only 0) is
// nothing.
struct Reading {
    Decimal decimal;
    double value = 0;
    int rest = 0; // the digits beyond the 30 kept, as readDecimal tells them
};

// The digits of a text in plain decimal notation: an optional sign, digits with at most one
// decimal comma or point, an optional exponent. Leading and trailing zeros are no digits: they
// only place the separator, so 10,000…0 is 10 whatever the number of zeros. Beyond 30 significant
// digits the number is taken to 30, halves to the even neighbour.
// *rest, when asked, says what the digits left out amounted to: 0 none, 1 some (the kept number
// is below the written one), -1 the kept number rounded up past the written one.
std::optional<Decimal> readDecimal(const QString &s, int *rest = nullptr)
{
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    i128 units = 0;
    int scale = 0;      // places after the separator, less the digits left out before it
    int digits = 0;     // significant digits kept
    int zeros = 0;      // zeros after the last digit kept, not yet known to be significant
    int zerosAfter = 0; // how many of them stand after the separator
    bool afterSeparator = false, anyDigit = false;
    int dropped = -1;         // the first digit beyond the 30 kept, -1 while none
    bool droppedRest = false; // a digit other than 0 after it
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            const int d = c.unicode() - u'0';
            if (d == 0) {
                if (units == 0) {
                    // A leading zero: only the separator's place.
                    if (afterSeparator)
                        ++scale;
                } else {
                    ++zeros;
                    if (afterSeparator)
                        ++zerosAfter;
                }
                continue;
            }
            // A digit other than 0: the zeros before it are significant.
            for (int z = 0; z <= zeros; ++z) {
                const int digit = z < zeros ? 0 : d;
                const bool fraction = z < zeros ? z >= zeros - zerosAfter : afterSeparator;
                if (digits < kMaxDigits) {
                    units = units * 10 + digit;
                    ++digits;
                    if (fraction)
                        ++scale;
                } else {
                    if (dropped < 0)
                        dropped = digit;
                    else if (digit != 0)
                        droppedRest = true;
                    // A digit left out before the separator still counts a place.
                    if (!fraction)
                        --scale;
                }
            }
            zeros = zerosAfter = 0;
        } else if ((c == u',' || c == u'.') && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    // Trailing zeros before the separator multiply the number; after it they change nothing.
    scale -= zeros - zerosAfter;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
            expNegative = s[i++] == u'-';
        if (i >= s.size())
            return std::nullopt;
        int exponent = 0;
        for (; i < s.size(); ++i) {
            if (s[i] < u'0' || s[i] > u'9')
                return std::nullopt;
            exponent = std::min(kExponentLimit, exponent * 10 + (s[i].unicode() - u'0'));
        }
        scale += expNegative ? exponent : -exponent;
    }
    if (i < s.size())
        return std::nullopt;
    const bool roundedUp = dropped > 5 || (dropped == 5 && (droppedRest || units % 2 != 0));
    if (roundedUp)
        units += 1;
    if (rest)
        *rest = roundedUp ? -1 : (dropped > 0 || droppedRest ? 1 : 0);
    // One way of writing each number: no zeros at the end of the units.
    while (units != 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    Decimal d;
    d.units = negative ? -units : units;
    d.scale = units == 0 ? 0 : scale;
    return d;
}

std::optional<Reading> read(const QString &text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    int rest = 0;
    std::optional<Decimal> d = readDecimal(s, &rest);
    if (!d)
        return std::nullopt;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    // Beyond a double, or below its smallest number: no number the program works with.
    if (!ok || !std::isfinite(v) || ((v == 0) != (d->units == 0)))
        return std::nullopt;
    return Reading{*d, v, rest};
}

} // namespace

std::optional<double> parseNumber(const QString &text)
{
    const std::optional<Reading> r = read(text);
    return r ? std::optional<double>(r->value) : std::nullopt;
}

double numberOr0(const QString &text)
{
    return parseNumber(text).value_or(0.0);
}

std::int64_t roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // Beyond 64 bits the cast would be undefined: the nearest end of the range stands for it.
    constexpr double kEdge = 9223372036854775808.0; // 2^63
    if (value >= kEdge)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -kEdge)
        return std::numeric_limits<std::int64_t>::min();
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::optional<std::int64_t> wholeCount(double value)
{
    // roundHalfEven takes every other double to the end of the range, beyond kMaxCount.
    if (std::isnan(value))
        return std::nullopt;
    const std::int64_t n = roundHalfEven(value);
    if (n > kMaxCount || n < -kMaxCount)
        return std::nullopt;
    return n;
}

std::optional<std::int64_t> intDiv(double a, double b)
{
    const std::optional<std::int64_t> ra = wholeCount(a);
    const std::optional<std::int64_t> rb = wholeCount(b);
    if (!ra || !rb || *rb == 0)
        return std::nullopt;
    return *ra / *rb;
}

bool tooSmallNumber(const QString &text)
{
    const QString s = text.trimmed();
    if (s.isEmpty() || read(s))
        return false;
    const std::optional<Decimal> d = readDecimal(s);
    return d && d->units != 0 && d->scale > 0;
}

bool countable(double count)
{
    return std::isfinite(count) && std::abs(count) <= static_cast<double>(kMaxCount);
}

QString uncountableMessage(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Length:
        return QStringLiteral("Длина трассы слишком велика!");
    case NumberKind::Pitch:
        return QStringLiteral("Шаг крепления слишком мал!");
    case NumberKind::Quantity:
        break;
    }
    return QStringLiteral("Слишком большое количество!");
}

QString tooSmallMessage(NumberKind kind)
{
    switch (kind) {
    case NumberKind::Length:
        return QStringLiteral("Длина трассы слишком мала!");
    case NumberKind::Pitch:
        return QStringLiteral("Шаг крепления слишком мал!");
    case NumberKind::Quantity:
        break;
    }
    return QStringLiteral("Слишком малое количество!");
}

bool countableInput(NumberKind kind, double value)
{
    if (!std::isfinite(value))
        return false;
    const double a = std::abs(value);
    if (kind == NumberKind::Pitch)
        return a == 0 || a * static_cast<double>(kMaxCount) >= 1.0;
    // A quantity is kept as its nearest whole number: that is what must be countable, so that
    // 999999999999999,375 is taken as 999999999999999 and 999999999999999,5 is refused.
    if (kind == NumberKind::Quantity)
        return wholeCount(a).has_value();
    return a <= static_cast<double>(kMaxCount);
}

namespace
{

// v × 10^n when it stays below 10^36; nullopt beyond.
std::optional<i128> timesPow10(i128 v, int n)
{
    static const i128 kLimit = [] {
        i128 l = 1;
        for (int i = 0; i < 36; ++i)
            l *= 10;
        return l;
    }();
    for (int i = 0; i < n; ++i) {
        if (v >= kLimit / 10)
            return std::nullopt;
        v *= 10;
    }
    return v;
}

// The remainder r of a division by d against one half.
int fractionOf(i128 r, i128 d)
{
    if (r == 0)
        return 0;
    const i128 rest = d - r;
    return r < rest ? 1 : (r == rest ? 2 : 3);
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString &text)
{
    const std::optional<Reading> r = read(text);
    if (!r)
        return std::nullopt;
    Decimal d = r->decimal;
    // A large number is written out in whole units while that stays exact.
    if (d.scale < 0) {
        const bool negative = d.units < 0;
        if (const std::optional<i128> whole = timesPow10(negative ? -d.units : d.units, -d.scale)) {
            d.units = negative ? -*whole : *whole;
            d.scale = 0;
        }
    }
    return d;
}

double Decimal::toDouble() const
{
    // In steps, so that neither power of ten leaves a double's range on the way.
    double v = static_cast<double>(units);
    for (int s = scale; s != 0;) {
        const int step = std::clamp(s, -300, 300);
        v = step > 0 ? v / std::pow(10.0, step) : v * std::pow(10.0, -step);
        s -= step;
    }
    return v;
}

std::optional<Quotient> divide(const Decimal &a, const Decimal &b)
{
    if (a.units < 0 || b.units <= 0)
        return std::nullopt;
    // a / b = (a.units / b.units) × 10^k
    const int k = b.scale - a.scale;
    i128 num = a.units;
    i128 den = b.units;
    if (k < 0) {
        const std::optional<i128> d = timesPow10(den, -k);
        if (!d) {
            // The divisor outweighs the dividend by more than 10^6: nothing whole, a fraction
            // left when there is anything to divide.
            return Quotient{0, num == 0 ? 0 : 1};
        }
        den = *d;
    }
    i128 q = num / den;
    i128 r = num % den;
    // Long division for the powers of ten of k, bounded by the largest count.
    for (int i = 0; i < k && (q != 0 || r != 0); ++i) {
        q = q * 10 + (r * 10) / den;
        r = (r * 10) % den;
        if (q > kMaxCount)
            return std::nullopt;
    }
    if (q > kMaxCount)
        return std::nullopt;
    return Quotient{static_cast<std::int64_t>(q), fractionOf(r, den)};
}

namespace
{

// The most places a sum keeps after its comma, and the size its units stay below: 10^36 leaves
// 128 bits room for the sum of two terms.
constexpr int kMaxSumScale = 36;

i128 powerOf10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// v × 10^n for a v of either sign, while it stays below 10^36 in size.
std::optional<i128> widened(i128 v, int n)
{
    const std::optional<i128> w = timesPow10(v < 0 ? -v : v, n);
    if (!w)
        return std::nullopt;
    return v < 0 ? -*w : *w;
}

int digitCount(i128 v)
{
    int n = 1;
    for (; v >= 10; v /= 10)
        ++n;
    return n;
}

// q + 1 when the rest r of a division by p is above one half, or exactly one half and q is odd.
i128 roundedHalfEven(i128 q, i128 r, i128 p)
{
    return (2 * r > p || (2 * r == p && q % 2 != 0)) ? q + 1 : q;
}

} // namespace

bool ExactSum::add(const QString &text)
{
    const std::optional<Decimal> d = Decimal::parse(text);
    if (!d) {
        spoilt_ = true;
        return false;
    }
    addDecimal(*d);
    return true;
}

bool ExactSum::subtract(const QString &text)
{
    std::optional<Decimal> d = Decimal::parse(text);
    if (!d) {
        spoilt_ = true;
        return false;
    }
    d->units = -d->units;
    addDecimal(*d);
    return true;
}

void ExactSum::addDecimal(Decimal d)
{
    // A number that cannot be written out in units of 10^-36 or more (beyond 10^36, or with a
    // place below 10^-36) is beyond every sum this keeps.
    if (spoilt_ || d.scale < 0 || d.scale > kMaxSumScale) {
        spoilt_ = true;
        return;
    }
    const int scale = std::max(scale_, d.scale);
    const std::optional<i128> a = widened(units_, scale - scale_);
    const std::optional<i128> b = widened(d.units, scale - d.scale);
    const i128 limit = powerOf10(kMaxSumScale);
    if (!a || !b || *b >= limit || *b <= -limit) {
        spoilt_ = true;
        return;
    }
    i128 sum = *a + *b;
    if (sum >= limit || sum <= -limit) {
        spoilt_ = true;
        return;
    }
    int s = scale;
    while (s > 0 && sum % 10 == 0) {
        sum /= 10;
        --s;
    }
    units_ = sum;
    scale_ = sum == 0 ? 0 : s;
}

std::optional<QString> ExactSum::text() const
{
    if (spoilt_)
        return std::nullopt;
    const bool negative = units_ < 0;
    i128 u = negative ? -units_ : units_;
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (scale_ == 0) {
        if (u > kMaxExactSum)
            return std::nullopt;
        return sign + formatInt(static_cast<std::int64_t>(u));
    }
    // A fraction keeps at least one of the 15 digits after its comma.
    const i128 kWholeLimit = powerOf10(14);
    if (u / powerOf10(scale_) >= kWholeLimit)
        return std::nullopt;
    int scale = scale_;
    if (const int drop = digitCount(u) - 15; drop > 0) {
        const i128 p = powerOf10(drop);
        u = roundedHalfEven(u / p, u % p, p);
        scale -= drop;
    }
    while (scale > 0 && u % 10 == 0) {
        u /= 10;
        --scale;
    }
    const i128 p = powerOf10(scale);
    const i128 whole = u / p;
    // Rounded up to 10^14 it would read as a count that nothing counted.
    if (whole >= kWholeLimit)
        return std::nullopt;
    QString s = sign + formatInt(static_cast<std::int64_t>(whole));
    if (scale > 0)
        s += QLatin1Char(',') + QStringLiteral("%1").arg(static_cast<qlonglong>(u % p), scale, 10, QLatin1Char('0'));
    return s;
}

std::optional<std::int64_t> ExactSum::whole() const
{
    if (spoilt_)
        return std::nullopt;
    const bool negative = units_ < 0;
    const i128 u = negative ? -units_ : units_;
    const i128 p = powerOf10(scale_);
    const i128 n = roundedHalfEven(u / p, u % p, p);
    if (n > kMaxExactSum)
        return std::nullopt;
    return static_cast<std::int64_t>(negative ? -n : n);
}

std::optional<std::int64_t> quantityValue(const QString &text)
{
    const std::optional<Reading> r = read(text);
    if (!r)
        return std::nullopt;
    const i128 units = r->decimal.units < 0 ? -r->decimal.units : r->decimal.units;
    const int scale = r->decimal.scale;
    i128 whole = 0;
    if (scale <= 0) {
        const std::optional<i128> w = timesPow10(units, -scale);
        if (!w)
            return std::nullopt;
        whole = *w;
    } else if (scale <= kMaxDigits) {
        // Places beyond the 30 digits kept are below a tenth of the whole (the units stay below
        // 10^30): such a number is 0.
        const i128 p = powerOf10(scale);
        const i128 q = units / p, rest = units % p;
        // Exactly one half as kept: the digits left out, if any, say on which side the number
        // as written lies; only a true half goes to the even neighbour.
        if (2 * rest == p && r->rest != 0)
            whole = r->rest > 0 ? q + 1 : q;
        else
            whole = roundedHalfEven(q, rest, p);
    }
    if (whole > kMaxCount)
        return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

bool countableText(NumberKind kind, const QString &text)
{
    if (kind == NumberKind::Quantity)
        return quantityValue(text).has_value();
    const std::optional<double> v = parseNumber(text);
    return v && countableInput(kind, *v);
}

} // namespace platform
