/*
 * Reads the Подвесы, Соединители, Аксессуары and Переходники tables through parameterised
 * db::RecordSet queries and turns each row into plain values. valueText converts the cells the
 * lists show, so numbers come out in the Russian number format and NULL as empty text. wholeNumber
 * screens the button numbers that become widget indices. Picture paths are built from a kind- or
 * type-dependent prefix and a button number, and their titles come from platform::pictureTitle.
 * The functions share no state; each call runs its own query.
 */
#include "wizards/tray/TrayPartsCatalog.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"

#include <cmath>

namespace TrayPartsCatalog
{

namespace
{

// A catalog value as the lists show it: numbers in the Russian format, NULL as empty text.
QString valueText(const QVariant &v)
{
    // NULL is checked first, so a NULL number shows as empty text rather than as 0.
    if (v.isNull())
        return QString();
    // Only these numeric types go through formatNumber. A number stored as text, or a value of any
    // other type, comes back by toString unchanged, so "1.5" stored as text keeps its point.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return platform::formatNumber(v.toDouble());
    default:
        return v.toString();
    }
}

// A button number as stored; nullopt for NULL, text or a fraction.
std::optional<int> wholeNumber(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Each test refuses a value that cannot be a button: unparsable text, inf or NaN, a fraction
    // such as 2.5, or a magnitude above 1e6. The last test also keeps the cast below within int
    // range.
    if (!ok || !std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e6)
        return std::nullopt;
    return static_cast<int>(d);
}

// Takes the recordset by value and walks it from the first row. The query must select name,
// article and quantity as fields 0, 1 and 2, in that order.
QList<Part> parts(db::RecordSet rs)
{
    QList<Part> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(Part{valueText(rs.field(0)), valueText(rs.field(1)), valueText(rs.field(2))});
    return out;
}

} // namespace

bool isHangerKind(const QString &kind)
{
    return kind == kWallKind || kind == kCeilingKind || kind == kFloorKind;
}

QString hangerPicturePrefix(const QString &kind)
{
    if (kind == kWallKind)
        return QStringLiteral("н");
    if (kind == kCeilingKind)
        return QStringLiteral("п");
    if (kind == kFloorKind)
        return QStringLiteral("нап");
    return QString();
}

bool hangerKindUsesHeight(const QString &kind)
{
    return kind == kCeilingKind || kind == kFloorKind;
}

QString hangerButtonPicture(const QString &kind, int button)
{
    return QStringLiteral("\\Pictures\\Подвесы\\") + hangerPicturePrefix(kind) + QString::number(button) +
           QStringLiteral(".jpg");
}

QString hangerVariantPicture(const QString &kind, int button)
{
    const QString prefix = kind == kCeilingKind ? QStringLiteral("п")
                           : kind == kWallKind  ? QStringLiteral("н")
                                                : QStringLiteral("нап");
    return QStringLiteral("\\Pictures\\Картинки\\") + prefix + QString::number(button) + QStringLiteral(".jpg");
}

QList<HangerVariant> hangerVariants(const QString &tray, const QString &kind, double height)
{
    // Any other kind returns at once, without running a query.
    if (!isHangerKind(kind))
        return {};
    db::RecordSet rs;
    if (hangerKindUsesHeight(kind)) {
        // The height picks the mark: 1.5 gives "-1", while exactly 1 or less, 0 included, gives
        // "0". The bound values follow the placeholders' order of kind, tray, mark.
        const QString mark = height > 1 ? QStringLiteral("-1") : QStringLiteral("0");
        // An empty mark is "any height" whether the catalog left it NULL or empty.
        rs = db::RecordSet::query(QStringLiteral("SELECT Подвесы.Кнопка FROM Подвесы"
                                                 " WHERE Подвесы.ТипПодвеса = ? AND Подвесы.Лоток = ?"
                                                 " AND (Подвесы.БольшеМетра = ? OR Подвесы.БольшеМетра IS NULL"
                                                 " OR Подвесы.БольшеМетра = '')"
                                                 " GROUP BY Подвесы.Кнопка ORDER BY Подвесы.Кнопка"),
                                  {kind, tray, mark});
    } else {
        // Wall variants ignore the height; here the bound values follow tray first, then kind.
        rs = db::RecordSet::query(QStringLiteral("SELECT Подвесы.Кнопка FROM Подвесы"
                                                 " WHERE Подвесы.Лоток = ? AND Подвесы.ТипПодвеса = ?"
                                                 " GROUP BY Подвесы.Кнопка ORDER BY Подвесы.Кнопка"),
                                  {tray, kind});
    }
    QList<HangerVariant> out;
    // GROUP BY gives one row per button number, so each button appears at most once and in
    // ascending order.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const std::optional<int> button = wholeNumber(rs.field(0));
        // A NULL, text or fractional button, or one outside 1 to kHangerButtons, would index no
        // Command1 button and is dropped. A row for button 19, say, is silently left out.
        if (!button || *button < 1 || *button > kHangerButtons)
            continue; // no button stands for it
        HangerVariant v;
        v.button = *button;
        v.picture = hangerButtonPicture(kind, *button);
        v.title = platform::pictureTitle(v.picture);
        out.append(v);
    }
    return out;
}

QList<Part> hangerComposition(const QString &tray, int button, const QString &kind)
{
    // ORDER BY rowid keeps the parts in the order they are stored in the table, which becomes the
    // composition list's order.
    return parts(db::RecordSet::query(QStringLiteral("SELECT Подвесы.НаименованиеАкс, Подвесы.Артикул, Подвесы.КолВо_Шт"
                                                     " FROM Подвесы WHERE Подвесы.Лоток = ? AND Подвесы.Кнопка = ?"
                                                     " AND Подвесы.ТипПодвеса = ? ORDER BY rowid"),
                                      {tray, button, kind}));
}

std::optional<double> hangerTierCount(const QString &tray, int button, const QString &kind)
{
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Подвесы.КолВоТрасс FROM Подвесы"
                                                           " WHERE Подвесы.Лоток = ? AND Подвесы.Кнопка = ?"
                                                           " AND Подвесы.ТипПодвеса = ?"
                                                           " GROUP BY Подвесы.КолВоТрасс ORDER BY Подвесы.КолВоТрасс"),
                                            {tray, button, kind});
    // Distinct tier counts arrive smallest first. NULLs and values that do not parse are passed
    // over, so the smallest readable count wins when a variant's rows disagree.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant v = rs.field(0);
        if (v.isNull())
            continue;
        // The value goes through valueText and back through parseNumber, so a number stored as
        // text is also read in the Russian format.
        if (const std::optional<double> t = platform::parseNumber(valueText(v)))
            return t;
    }
    return std::nullopt;
}

QString connectorPicturePrefix(const QString &trayType)
{
    return trayType == kWireTrayType ? QStringLiteral("п") : QStringLiteral("н");
}

QList<ConnectorButton> connectorButtons(const QString &trayType)
{
    const QString prefix = connectorPicturePrefix(trayType);
    QList<ConnectorButton> out;
    // Always makes kConnectorButtons entries, whatever the catalog holds. Pictures are numbered
    // from 1, so index 0 shows variant 1.
    for (int i = 0; i < kConnectorButtons; ++i) {
        ConnectorButton b;
        b.index = i;
        b.picture =
            QStringLiteral("\\Pictures\\Соединители\\") + prefix + QString::number(i + 1) + QStringLiteral(".jpg");
        b.title = platform::pictureTitle(b.picture);
        out.append(b);
    }
    return out;
}

QList<Part> connectorComposition(const QString &tray, int variant)
{
    return parts(db::RecordSet::query(
        QStringLiteral("SELECT Соединители.НаименованиеАкс, Соединители.Артикул, Соединители.КолВо_Шт"
                       " FROM Соединители WHERE Соединители.Лоток = ? AND Соединители.Кнопка = ? ORDER BY rowid"),
        {tray, variant}));
}

QList<Accessory> accessories(const QString &tray)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Аксессуары.КС_на_1Шт, Аксессуары.Артикул, Аксессуары.Наименование"
                                            " FROM Аксессуары WHERE Аксессуары.Лоток = ? ORDER BY rowid"),
                             {tray});
    QList<Accessory> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append(Accessory{valueText(rs.field(2)), valueText(rs.field(1)), valueText(rs.field(0))});
    return out;
}

QStringList adapterNames(const QString &tray)
{
    // GROUP BY lists each name once, even when several rows share it.
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Переходники.Наименование FROM Переходники"
                                                           " WHERE Переходники.Лоток = ?"
                                                           " GROUP BY Переходники.Наименование"
                                                           " ORDER BY Переходники.Наименование"),
                                            {tray});
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << valueText(rs.field(0));
    return out;
}

std::optional<Adapter> adapter(const QString &name)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Переходники.Артикул, Переходники.КС_на_1Шт FROM Переходники"
                                            " WHERE Переходники.Наименование = ? ORDER BY rowid"),
                             {name});
    // A recordset at bof is taken as no row for the name and gives nullopt before any field is
    // read.
    if (rs.bof())
        return std::nullopt;
    rs.moveFirst();
    // When several rows share the name, the first by rowid is used. A NULL or unreadable КС_на_1Шт
    // becomes 0 kits per piece.
    return Adapter{name, valueText(rs.field(0)), platform::numberOr0(valueText(rs.field(1)))};
}

} // namespace TrayPartsCatalog
