#include "platform/RuNumber.h"

#include <QLocale>
#include <cmath>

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

} // namespace platform
