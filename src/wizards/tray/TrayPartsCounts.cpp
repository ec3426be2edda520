/*
 * Implements the header's quantity and input rules on top of the platform number helpers. Texts
 * are read with numberOr0 or parseNumber, and results are written back with formatNumber or
 * formatInt. Integer results pass through wholeCount, intDiv or quantityValue, whose nullopt marks
 * a count the program refuses. checkMeasure holds the one validation that both measure boxes
 * share.
 */
#include "wizards/tray/TrayPartsCounts.h"

#include "platform/RuNumber.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/TrayRules.h"

#include <cmath>

namespace TrayPartsCounts
{

namespace
{

MeasureCheck checkMeasure(const QString &text, const QString &tooLarge, const QString &notPositive)
{
    MeasureCheck c;
    const std::optional<double> v = platform::parseNumber(text);
    // A parse failure is either a number too small for a double, which is reported as not
    // positive, or real text.
    if (!v) {
        // A number too small for a double is no text: it is as good as 0 here.
        c.message = platform::tooSmallNumber(text) ? notPositive : QStringLiteral("Вы ввели текст!");
        return c;
    }
    // The limit applies to the value kept, which drops the sign.
    const double a = std::abs(*v);
    // For example, "-3" has a = 3 and is refused as too large, while "-1,5" is accepted and
    // written back as 1,5.
    if (a > 2.5) {
        c.message = tooLarge;
        return c;
    }
    // This is checked after the upper limit, so "-0" also lands here.
    if (a == 0) {
        c.message = notPositive;
        return c;
    }
    c.accepted = true;
    c.text = platform::formatNumber(a);
    return c;
}

} // namespace

Kit connectingKit(const QString &trayType)
{
    if (trayType == TrayPartsCatalog::kWireTrayType)
        return {QStringLiteral("Соединительный комплект одинарный RQ55"), QStringLiteral("TBX42-RQ-55")};
    return {QStringLiteral("Комплект соединительный КС М6х10"), QStringLiteral("TBP7Q-NV-8-30")};
}

QString hangerPartQuantity(const QString &partName, const QString &perHanger, const QString &hangerCount,
                           const QString &tiers, const QString &height)
{
    if (partName.startsWith(QStringLiteral("Профиль"))) {
        // A profile falls back to H × the per-hanger quantity only when profileCount gives
        // nothing.
        if (const std::optional<QString> n = TrayRules::profileCount(tiers, height, hangerCount))
            return *n;
    }
    // Unreadable texts count as 0. H "4" with 2 per hanger gives "8"; an empty H gives "0".
    return platform::formatNumber(platform::numberOr0(hangerCount) * platform::numberOr0(perHanger));
}

double connectorCount(double tiers, double trays)
{
    // For example, 2 tiers and 5 tray pieces need 2 × 4 = 8 connectors.
    return tiers * (trays - 1);
}

QString connectorPartQuantity(double connectorCount, const QString &perConnector)
{
    return platform::formatNumber(connectorCount * platform::numberOr0(perConnector));
}

QString perHangerQuantity(const QString &rowQuantity, const QString &hangerCount)
{
    const std::optional<std::int64_t> q =
        platform::intDiv(platform::numberOr0(rowQuantity), platform::numberOr0(hangerCount));
    // 12 Шт over 4 hangers gives "3". 3 over 4 gives 0 and so shows "1"; a nullopt from intDiv
    // also shows "1".
    return q && *q > 1 ? platform::formatInt(*q) : QStringLiteral("1");
}

std::optional<QString> perConnectorQuantity(const QString &rowQuantity, const QString &connectorCount)
{
    const std::optional<std::int64_t> q =
        platform::intDiv(platform::numberOr0(rowQuantity), platform::numberOr0(connectorCount));
    // A quotient that intDiv refuses yields no quantity, so the caller can skip the part.
    if (!q)
        return std::nullopt;
    return platform::formatInt(*q);
}

std::optional<std::int64_t> addAccessoryKits(std::int64_t running, double kitsPerPiece, double quantity, double tiers)
{
    // The running total is added before rounding, so each step stays whole: 0,5 kits × (3 pieces ×
    // 2 tiers) + 1 = 4.
    return platform::wholeCount(kitsPerPiece * (quantity * tiers) + static_cast<double>(running));
}

double adapterQuantity(double tiers)
{
    return 2 * tiers;
}

std::optional<std::int64_t> adapterKits(double kitsPerPiece, double tiers)
{
    return platform::wholeCount(2 * kitsPerPiece * tiers);
}

MeasureCheck checkHangerHeight(const QString &text)
{
    return checkMeasure(text, QStringLiteral("Высота подвеса не может быть больше 2,5м!"),
                        QStringLiteral("Высота подвеса должна быть больше 0!"));
}

MeasureCheck checkHangerPitch(const QString &text)
{
    return checkMeasure(text, QStringLiteral("Шаг крепления не может быть больше 2,5м!"),
                        QStringLiteral("Шаг крепления должен быть больше 0!"));
}

std::optional<QString> countText(const QString &text)
{
    const std::optional<std::int64_t> n = platform::quantityValue(text);
    if (!n)
        return std::nullopt;
    return platform::formatInt(*n);
}

} // namespace TrayPartsCounts
