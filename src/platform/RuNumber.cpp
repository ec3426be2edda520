#include "platform/RuNumber.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace platform
{

QString formatNumber(double value)
{
    if (value == 0.0)
        return QStringLiteral("0"); // also folds -0
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    // 'g' writes exponents as e+15; keep the mantissa's comma and show E as the original did.
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

QString formatInt(std::int64_t value)
{
    return QString::number(value);
}

std::optional<double> parseNumber(const QString &text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    for (QChar c : s) {
        // Only plain decimal notation: digits, one separator, a leading sign, an exponent.
        if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return std::nullopt;
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double numberOr0(const QString &text)
{
    return parseNumber(text).value_or(0.0);
}

std::int64_t roundHalfEven(double value)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::optional<std::int64_t> intDiv(double a, double b)
{
    const std::int64_t ra = roundHalfEven(a);
    const std::int64_t rb = roundHalfEven(b);
    if (rb == 0)
        return std::nullopt;
    return ra / rb;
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

bool countableInput(NumberKind kind, double value)
{
    if (!std::isfinite(value))
        return false;
    const double a = std::abs(value);
    if (kind == NumberKind::Pitch)
        return a == 0 || a * static_cast<double>(kMaxCount) >= 1.0;
    return a <= static_cast<double>(kMaxCount);
}

namespace
{

using i128 = __int128;

constexpr int kMaxDigits = 30;
// Beyond any double: parseNumber has refused what lies further out.
constexpr int kMaxExponent = 400;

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

std::optional<Decimal> Decimal::parse(const QString &textIn)
{
    if (!parseNumber(textIn))
        return std::nullopt;
    const QString s = textIn.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    Decimal d;
    int digits = 0;
    bool afterSeparator = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            if (d.units == 0 && c == u'0') {
                // Leading zeros carry no digit, only the place of the separator.
                if (afterSeparator)
                    ++d.scale;
                continue;
            }
            if (++digits > kMaxDigits)
                return std::nullopt;
            d.units = d.units * 10 + c.digitValue();
            if (afterSeparator)
                ++d.scale;
        } else if ((c == u',' || c == u'.') && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        bool ok = false;
        const int exponent = s.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > kMaxExponent)
            return std::nullopt;
        d.scale -= exponent;
    }
    if (d.units == 0)
        d.scale = 0;
    // A large number is written out in whole units while that stays exact.
    if (d.scale < 0) {
        if (const std::optional<i128> whole = timesPow10(d.units, -d.scale)) {
            d.units = *whole;
            d.scale = 0;
        }
    }
    if (negative)
        d.units = -d.units;
    return d;
}

double Decimal::toDouble() const
{
    return static_cast<double>(units) / std::pow(10.0, scale);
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

} // namespace platform
