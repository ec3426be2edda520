#pragma once
// What the plastic-pipe and the flexible-conduit wizards share: each kind has a product table,
// a picture table, a piece-length table and a fastening table of one layout, and both count
// pieces and fastening points by one rule. Plain functions on values and list models: a test
// calls them without a window.
#include "platform/ReportList.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace TubeSteps
{

struct Item {
    QString name;
    QString article;
    bool operator==(const Item &) const = default;
};

// One kind: its catalog tables and the words its rows and refusals use.
struct Kind {
    QString products;       // ТипТруба / ТипРукав
    QString pictures;       // КартинкиТруба / КартинкиРукав
    QString lengths;        // ДлинаТруба / ДлинаРукав
    QString fastenings;     // Труба_Соединитель / Рукав_Соединитель
    QString defaultPicture; // shown for a product without a picture row
    QString rowKey;         // the product row's key in the section list
    QString rowType;        // its Тип
    QString chooseProduct;  // refusal when no product is chosen
    QString noPieceLength;  // refusal when the catalog gives no usable piece length
};
const Kind &pipe();
const Kind &conduit();

inline constexpr int kArticleColumn = 1;
inline constexpr int kQuantityColumn = 2;
inline constexpr int kTypeColumn = 3;
inline constexpr int kSectionColumn = 4;

inline const QString kNoLength = QStringLiteral("Вы не указали длину трассы!");
inline const QString kRefusalTitle = QStringLiteral("Некорректные данные!");

// ---- Catalog ----

// Every product of the kind, in table order.
QList<Item> allProducts(const Kind &kind);
// Article and name of the product's first catalog row; nullopt when it has none.
std::optional<Item> product(const Kind &kind, const QString &name);
// The product's picture path, the kind's default picture when it has no row or an empty path.
QString picturePath(const Kind &kind, const QString &name);
// Length of one catalog piece of the product (metres); nullopt when it has no row.
std::optional<QVariant> pieceLength(const Kind &kind, const QString &name);

// Variant numbers that the product's fastening parts carry and that have a button (1 to 4),
// ascending.
QList<int> fasteningVariants(const Kind &kind, const QString &product);
// The parts of one fastening variant, in table order.
QList<Item> fasteningParts(const Kind &kind, const QString &product, int variant);

// ---- Counting ----

// Pieces that cover a route: the route length over the length of one piece, rounded up, on
// the numbers as written (a started piece is a whole piece). nullopt when the route length
// is not a number above 0, the piece length not a number above 0, or the pieces would be
// beyond what the program counts.
std::optional<std::int64_t> pieceCount(const QString &routeLength, const QVariant &pieceLength);

// What confirming step 1 with these values gives: the product row's values and the piece
// count, or the refusal to show.
struct ProductChoice {
    QString refusal;
    bool uncountable = false; // the refusal is of a route longer than the program counts
    Item item;
    std::int64_t pieces = 0;
};
ProductChoice checkProductChoice(const Kind &kind, const QString &routeLength, const QString &name);

inline constexpr double kMaxFasteningPitch = 1.5;

// Fastening points along a route: the whole part of length / pitch, plus one, on the numbers
// as written. Empty text for a pitch of 0 (laid without fastening) or when either text is no
// number.
QString fasteningCount(const QString &routeLength, const QString &pitch);
// Whether the two numbers give fastening points, but more than the program counts.
bool tooManyFastenings(const QString &routeLength, const QString &pitch);

// The pitch box's rule: not a number, or a pitch whose size exceeds 1,5 m, is refused with the
// message to show; an accepted pitch is written back as its absolute value.
struct PitchCheck {
    bool accepted = false;
    QString text;
    QString message;
};
PitchCheck checkPitch(const QString &text);

// ---- Rows ----

// Headers "Наименование", "Артикул" and one row per item (text name, sub-item 1 article).
void fillItems(platform::ReportModel &list, const QList<Item> &items);

// The product row: key and Тип of the kind, Шт the piece count.
void addProductRow(platform::ReportModel &section, const Kind &kind, const Item &item, const QString &pieces,
                   const QString &sectionCaption);

// One "krep" + i row per composition row i (from 1), Тип "Крепеж", Шт the count; nothing
// when the count is empty.
void addFasteningRows(platform::ReportModel &section, const platform::ReportModel &composition, const QString &count,
                      const QString &sectionCaption);
int removeFasteningRows(platform::ReportModel &section);
// The composition listed again from the section's "krep" rows, last row first, with their
// Шт; no row while the count is 0 or empty. The list is emptied first.
void restoreFasteningComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                                 const QString &count);

} // namespace TubeSteps
