#pragma once
// Quantity rules of the tray wizard's steps 2 to 4 and the input rules of their boxes.
// Counts arrive as the number texts of the window's labels or as numbers, and leave as
// number texts in the Russian format. Nothing here divides by a count that may be 0.
#include <QString>

#include <cstdint>
#include <optional>

namespace TrayPartsCounts
{

// A connecting kit: fixed in the program, not catalog data.
struct Kit {
    QString name;
    QString article;
};
// The ordinary kit, or the single wire-tray kit for the tray type "Проволочный".
Kit connectingKit(const QString &trayType);

// Шт of one hanger part in the section list: the profile count (TrayRules::profileCount) for
// a part whose name begins with "Профиль", else H × the quantity per hanger. The counts are
// the texts of the window's labels and boxes: hangers H, tiers T, height h in metres. A
// profile at a height of 0 is counted like any other part.
QString hangerPartQuantity(const QString &partName, const QString &perHanger, const QString &hangerCount,
                           const QString &tiers, const QString &height);

// Connectors between N tray pieces on T tiers: T × (N − 1).
double connectorCount(double tiers, double trays);
// Шт of one connector part: C × the quantity per connector.
QString connectorPartQuantity(double connectorCount, const QString &perConnector);

// Going back a step lists the parts again from the section rows:
// per hanger, Шт \ H, shown as "1" when that is 1 or less or H is 0;
QString perHangerQuantity(const QString &rowQuantity, const QString &hangerCount);
// per connector, Шт \ C; nullopt when C is 0 (the part cannot be told back).
std::optional<QString> perConnectorQuantity(const QString &rowQuantity, const QString &connectorCount);

// The running connecting-kit count of the accessories, made whole after every row:
// round(k × (q × T) + S), halves to even; nullopt when it is beyond what the program counts.
std::optional<std::int64_t> addAccessoryKits(std::int64_t running, double kitsPerPiece, double quantity, double tiers);
// An adapter is fitted at both ends of each tier: 2 × T pieces and round(2 × k × T) kits (nullopt
// beyond what the program counts).
double adapterQuantity(double tiers);
std::optional<std::int64_t> adapterKits(double kitsPerPiece, double tiers);

// Input of the hanger height and pitch boxes (metres, at most 2,5 and above 0).
struct MeasureCheck {
    bool accepted = false;
    QString text;    // when accepted: the absolute value written back
    QString message; // when refused: the error box's text, titled "Ошибка"
};
MeasureCheck checkHangerHeight(const QString &text);
MeasureCheck checkHangerPitch(const QString &text);

// Count boxes (accessory quantity, kit corrections): the absolute value made whole, halves
// to even, on the digits as typed (platform::quantityValue); nullopt when the text is not a
// number or a quantity beyond what the program counts.
std::optional<QString> countText(const QString &text);

} // namespace TrayPartsCounts
