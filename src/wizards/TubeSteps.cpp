/*
 * Implements the steps shared by the pipe and conduit wizards. Two static Kind records name each
 * kind's tables and texts. The catalog functions quote those table names into the SQL and bind
 * every value. The counting functions parse the text fields into TrayRules::Decimal and divide
 * with platform::divide, so counts follow the digits as written rather than binary doubles. The
 * row functions write product and "krep"-keyed fastening rows into a section ReportModel, and
 * removeFasteningRows and restoreFasteningComposition later find those rows again by their key
 * prefix.
 */
#include "wizards/TubeSteps.h"

#include "db/Db.h"
#include "platform/RuNumber.h"
#include "wizards/tray/TrayRules.h"

#include <cmath>
#include <limits>

namespace TubeSteps
{

namespace
{

using TrayRules::Decimal;

const QString kFasteningType = QStringLiteral("Крепеж");
const QString kFasteningKey = QStringLiteral("krep");
// Caps the variant numbers queried at the number of variant buttons, so a catalog variant above 4
// is never offered.
constexpr int kVariantButtons = 4;

QString table(const QString &name)
{
    // Wraps the name in double quotes as an SQL identifier; every caller passes a table name taken
    // from a Kind record.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// Reads the first two columns of each row as name and article, in the order the query returns
// them.
QList<Item> items(const QString &sql, const QVariantList &params)
{
    QList<Item> out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

} // namespace

// The function-local static is built on first call, and the returned reference stays valid for the
// rest of the program.
const Kind &pipe()
{
    static const Kind k{QStringLiteral("ТипТруба"),
                        QStringLiteral("КартинкиТруба"),
                        QStringLiteral("ДлинаТруба"),
                        QStringLiteral("Труба_Соединитель"),
                        QStringLiteral("\\Pictures\\Trube\\Общая.jpg"),
                        QStringLiteral("Trube"),
                        QStringLiteral("Труба"),
                        QStringLiteral("Выберите трубу!"),
                        QStringLiteral("Для выбранной трубы в каталоге не указана длина!")};
    return k;
}

const Kind &conduit()
{
    static const Kind k{QStringLiteral("ТипРукав"),
                        QStringLiteral("КартинкиРукав"),
                        QStringLiteral("ДлинаРукав"),
                        QStringLiteral("Рукав_Соединитель"),
                        QStringLiteral("\\Pictures\\Rukav\\Rukav.jpg"),
                        QStringLiteral("Rukav"),
                        QStringLiteral("Рукав"),
                        QStringLiteral("Выберите металлорукав!"),
                        QStringLiteral("Для выбранного металлорукава в каталоге не указана длина!")};
    return k;
}

QList<Item> allProducts(const Kind &kind)
{
    // Only the table name goes into the text, and ordering by rowid keeps the catalog's order.
    return items(QStringLiteral("SELECT Наименование, Артикул FROM %1 ORDER BY rowid").arg(table(kind.products)), {});
}

std::optional<Item> product(const Kind &kind, const QString &name)
{
    const QList<Item> rows =
        items(QStringLiteral("SELECT Наименование, Артикул FROM %1 WHERE Наименование = ? ORDER BY rowid LIMIT 1")
                  .arg(table(kind.products)),
              {name});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

QString picturePath(const Kind &kind, const QString &name)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Общая FROM %1 WHERE Наименование = ? ORDER BY rowid LIMIT 1").arg(table(kind.pictures)),
        {name});
    rs.moveFirst();
    // A picture row with an empty path falls back to the default picture, the same as a missing
    // row.
    if (rs.eof() || rs.text(0).isEmpty())
        return kind.defaultPicture;
    return rs.text(0);
}

std::optional<QVariant> pieceLength(const Kind &kind, const QString &name)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Длина FROM %1 WHERE Наименование = ? ORDER BY rowid LIMIT 1").arg(table(kind.lengths)),
        {name});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    // The raw field is returned, so a row with a NULL length still counts as present;
    // pieceLengthOf refuses such a value afterwards.
    return rs.field(0);
}

QList<int> fasteningVariants(const Kind &kind, const QString &product)
{
    QList<int> out;
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Кнопка FROM %1 WHERE Наименование = ? AND Кнопка BETWEEN 1 AND ? "
                                            "GROUP BY Кнопка ORDER BY Кнопка")
                                 .arg(table(kind.fastenings)),
                             {product, kVariantButtons});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(rs.field(0).toInt());
    return out;
}

QList<Item> fasteningParts(const Kind &kind, const QString &product, int variant)
{
    return items(QStringLiteral("SELECT НаименованиеСоединитель, АртикулСоединитель FROM %1 "
                                "WHERE Наименование = ? AND Кнопка = ? ORDER BY rowid")
                     .arg(table(kind.fastenings)),
                 {product, variant});
}

namespace
{

// The catalog's piece length as a number above 0, as written.
std::optional<Decimal> pieceLengthOf(const QVariant &pieceLength)
{
    // A NULL length, as from a NULL catalog field, gives no length.
    if (pieceLength.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = pieceLength.toDouble(&ok);
    // "!(d > 0)" rejects NaN as well as 0 and negatives, and isfinite rejects infinity.
    if (!ok || !(d > 0) || !std::isfinite(d))
        return std::nullopt;
    // The double is formatted back to text and parsed, so the Decimal holds the digits
    // formatNumber writes. A positive value whose text parses to zero units is refused.
    const std::optional<Decimal> p = Decimal::parse(platform::formatNumber(d));
    if (!p || p->units <= 0)
        return std::nullopt;
    return p;
}

} // namespace

// Worked example: route "10" over a piece length of 3 gives 3.33…, which rounds up to 4 pieces,
// while route "9" gives exactly 3.
std::optional<std::int64_t> pieceCount(const QString &routeLength, const QVariant &pieceLength)
{
    const std::optional<Decimal> l = Decimal::parse(routeLength);
    const std::optional<Decimal> p = pieceLengthOf(pieceLength);
    // The route length must also parse as a Decimal above zero units, not only as a number.
    if (!l || l->units <= 0 || !p)
        return std::nullopt;
    const std::optional<platform::Quotient> q = platform::divide(*l, *p);
    // A failed division, or a rounded-up count above platform::kMaxCount, gives no count.
    if (!q || q->up() > platform::kMaxCount)
        return std::nullopt;
    return q->up();
}

ProductChoice checkProductChoice(const Kind &kind, const QString &routeLength, const QString &name)
{
    ProductChoice c;
    // The double parse only decides whether a route length was given. The count itself re-parses
    // the text as a Decimal in pieceCount.
    const std::optional<double> l = platform::parseNumber(routeLength);
    // A route of no length needs no pipe: 0 is refused like an empty box.
    if (!l || *l <= 0) {
        c.refusal = kNoLength;
        return c;
    }
    // An empty name skips the catalog query and goes straight to the choose-product refusal.
    const std::optional<Item> item = name.isEmpty() ? std::nullopt : product(kind, name);
    if (!item) {
        c.refusal = kind.chooseProduct;
        return c;
    }
    const std::optional<QVariant> d = pieceLength(kind, name);
    // A length row that exists but holds no usable number gets the same refusal as a missing row.
    if (!d || !pieceLengthOf(*d)) {
        c.refusal = kind.noPieceLength;
        return c;
    }
    const std::optional<std::int64_t> n = pieceCount(routeLength, *d);
    // The route and piece length have already passed their checks, so a failure here is refused as
    // a count beyond range. It is flagged uncountable so the caller puts the refusal on the route
    // box.
    if (!n) {
        c.refusal = platform::uncountableMessage(platform::NumberKind::Length);
        c.uncountable = true;
        return c;
    }
    c.item = *item;
    c.pieces = *n;
    return c;
}

QString fasteningCount(const QString &routeLength, const QString &pitch)
{
    const std::optional<Decimal> l = Decimal::parse(routeLength);
    const std::optional<Decimal> p = Decimal::parse(pitch);
    // A pitch of zero units means laying without fastening, and gives empty text, so no fastening
    // rows are added.
    if (!l || !p || p->units == 0)
        return QString();
    // Signs are dropped before dividing: route "-10" over pitch "2" counts like 10 / 2.
    const Decimal al{l->units < 0 ? -l->units : l->units, l->scale};
    const Decimal ap{p->units < 0 ? -p->units : p->units, p->scale};
    const std::optional<platform::Quotient> q = platform::divide(al, ap);
    // Worked example: 10 / 1.5 = 6.67, whose whole part 6 plus one gives 7 points. A result whose
    // point count exceeds kMaxCount gives empty text.
    if (!q || q->whole + 1 > platform::kMaxCount)
        return QString();
    return platform::formatInt(q->whole + 1);
}

bool tooManyFastenings(const QString &routeLength, const QString &pitch)
{
    const std::optional<Decimal> p = Decimal::parse(pitch);
    // True only when both texts parse and the pitch is non-zero, yet fasteningCount still returns
    // empty; that means the division failed or the count passed the cap.
    return Decimal::parse(routeLength) && p && p->units != 0 && fasteningCount(routeLength, pitch).isEmpty();
}

PitchCheck checkPitch(const QString &text)
{
    PitchCheck c;
    // Text that does not parse as a number is refused with the "text entered" message.
    const std::optional<double> v = platform::parseNumber(text);
    if (!v) {
        c.message = QStringLiteral("Вы ввели текст!");
        return c;
    }
    // The limit holds for the pitch kept, which drops the sign.
    if (std::abs(*v) > kMaxFasteningPitch) {
        c.message = QStringLiteral("Шаг крепления не может быть больше 1,5м!");
        return c;
    }
    c.accepted = true;
    // The accepted pitch text is the absolute value as formatNumber writes it, so "-1,2" comes
    // back as the formatted 1.2.
    c.text = platform::formatNumber(std::abs(*v));
    return c;
}

void fillItems(platform::ReportModel &list, const QList<Item> &rows)
{
    // Headers and rows are both cleared first, so a refill never adds to an earlier list.
    list.clearHeaders();
    list.clearRows();
    list.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    for (const Item &i : rows)
        list.addRow(QString(), i.name, {i.article});
}

void addProductRow(platform::ReportModel &section, const Kind &kind, const Item &item, const QString &pieces,
                   const QString &sectionCaption)
{
    // The cells go into columns 1 to 4 in order: article, pieces, type, section caption. This
    // matches kArticleColumn through kSectionColumn.
    section.addRow(kind.rowKey, item.name, {item.article, pieces, kind.rowType, sectionCaption});
}

void addFasteningRows(platform::ReportModel &section, const platform::ReportModel &composition, const QString &count,
                      const QString &sectionCaption)
{
    if (count.isEmpty())
        return;
    // Composition rows count from 1, so the keys run from "krep1" to "krepN". Each article is read
    // from the composition's kArticleColumn.
    for (int i = 1; i <= composition.count(); ++i)
        section.addRow(kFasteningKey + QString::number(i), composition.row(i).text,
                       {composition.cell(i, kArticleColumn), count, kFasteningType, sectionCaption});
}

int removeFasteningRows(platform::ReportModel &section)
{
    // Rows are matched by the "krep" prefix, whatever their index, so rows from an earlier and
    // longer composition go as well.
    return section.removeByPrefix(kFasteningKey);
}

void restoreFasteningComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                                 const QString &count)
{
    composition.clearHeaders();
    composition.clearRows();
    composition.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    // The list is left emptied with its headers set when the count is 0 or empty text.
    if (platform::numberOr0(count) == 0)
        return;
    // The section is walked from its last row back to the first, which lists the restored parts in
    // reverse order.
    for (int i = section.count(); i >= 1; --i) {
        const platform::ReportRow &r = section.row(i);
        if (r.key.startsWith(kFasteningKey))
            composition.addRow(QString(), r.text, {r.cell(kArticleColumn), r.cell(kQuantityColumn)});
    }
}

} // namespace TubeSteps
