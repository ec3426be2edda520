#pragma once
// Catalog reads of the tray wizard's steps 2 to 4: hanger variants and their parts,
// connector variants, accessories and adapters of a tray. Plain values in, plain values
// out; the window puts them into its buttons and lists.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace TrayPartsCatalog
{

// Variant buttons of step 2 (Command1) and step 3 (Command2).
inline constexpr int kHangerButtons = 18;
inline constexpr int kConnectorButtons = 3;

inline const QString kWallKind = QStringLiteral("Настенный");
inline const QString kCeilingKind = QStringLiteral("Потолочный");
inline const QString kFloorKind = QStringLiteral("Напольный");
inline const QString kWireTrayType = QStringLiteral("Проволочный");

// True for the three hanger kinds the variant lists know.
bool isHangerKind(const QString &kind);
// Picture prefix of a kind: "н", "п", "нап"; empty for any other text.
QString hangerPicturePrefix(const QString &kind);
// Ceiling and floor variants depend on whether the hanger hangs lower than 1 m.
bool hangerKindUsesHeight(const QString &kind);

// "\Pictures\Подвесы\" + prefix + button + ".jpg": the variant button's picture.
QString hangerButtonPicture(const QString &kind, int button);
// "\Pictures\Картинки\" + prefix + button + ".jpg": the chosen variant in the information
// panel; a text that is neither wall nor ceiling kind takes the floor prefix.
QString hangerVariantPicture(const QString &kind, int button);

struct HangerVariant {
    int button = 0;  // Подвесы.Кнопка, 1 to 18
    QString picture; // the button's picture path
    QString title;   // the picture's own title, the button's tooltip; empty when the file is missing
    int index() const { return button - 1; } // index of its Command1 button
};

// Variants of one kind that the tray offers at this height, in button order. Ceiling and
// floor variants marked "-1" need a height above 1 m, those marked "0" at most 1 m, those
// without a mark (NULL or empty) suit any height; wall variants ignore the height. A button
// number outside 1 to 18 has no button and is left out; any other kind gives none.
QList<HangerVariant> hangerVariants(const QString &tray, const QString &kind, double height);

// One part of a variant: name, article and quantity per hanger (or per connector) as the
// number text the composition list shows.
struct Part {
    QString name;
    QString article;
    QString quantity;
};

// Parts of a hanger variant in catalog order.
QList<Part> hangerComposition(const QString &tray, int button, const QString &kind);
// Tiers (parallel routes) one hanger of the variant carries; nullopt when the variant has
// no row or no tier count.
std::optional<double> hangerTierCount(const QString &tray, int button, const QString &kind);

// Connector pictures: "п" for the wire tray type, "н" for any other text.
QString connectorPicturePrefix(const QString &trayType);
struct ConnectorButton {
    int index = 0;   // Command2 index, 0 to 2; the variant number is index + 1
    QString picture; // "\Pictures\Соединители\" + prefix + variant + ".jpg"
    QString title;   // the picture's own title; empty when the file is missing
};
QList<ConnectorButton> connectorButtons(const QString &trayType);
// Parts of one connector of the variant, in catalog order; empty when the tray lacks it.
QList<Part> connectorComposition(const QString &tray, int variant);

struct Accessory {
    QString name;
    QString article;
    QString kitsPerPiece; // КС_на_1Шт as number text
};
// The tray's accessories in catalog order.
QList<Accessory> accessories(const QString &tray);

// Names of the tray's adapters, sorted.
QStringList adapterNames(const QString &tray);
struct Adapter {
    QString name;
    QString article;
    double kitsPerPiece = 0;
};
// The adapter of this name (the name alone identifies it); nullopt when there is none.
std::optional<Adapter> adapter(const QString &name);

} // namespace TrayPartsCatalog
