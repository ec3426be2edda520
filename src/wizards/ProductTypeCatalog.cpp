/*
 * Runs the step-1 catalog queries against one of three product-type tables. The enum picks a fixed
 * table name, which is put into the statement text, while every execution type, type and product
 * name is passed as a bound "?" value. Results are read through db::RecordSet in one of four
 * forms: a first column, a first value, name and article pairs, or one listing row.
 */
#include "wizards/ProductTypeCatalog.h"

#include "db/Db.h"

namespace ProductTypeCatalog
{

namespace
{

// Each enumerator returns inside the switch, so the code after it is never reached for a valid
// Table.
QString tableName(Table table)
{
    switch (table) {
    case Table::Tray:
        return QStringLiteral("ТипЛоток");
    case Table::Channel:
        return QStringLiteral("ТипКК");
    case Table::Pipe:
        return QStringLiteral("ТипТруба");
    }
    Q_UNREACHABLE();
    return QString();
}

// The statement with %1 replaced by the table's fixed name; every value stays bound.
QString onTable(Table table, const char *sql)
{
    // Only %1 is replaced, so each value placeholder "?" in the statement stays for binding.
    return QString::fromUtf8(sql).arg(tableName(table));
}

} // namespace

QStringList firstColumn(const QString &sql, const QVariantList &params)
{
    return db::textColumn(sql, params);
}

QString firstValue(const QString &sql, const QVariantList &params)
{
    db::RecordSet rs = db::RecordSet::query(sql, params);
    rs.moveFirst();
    // Returns an empty string when the query gives no row.
    return rs.eof() ? QString() : rs.text(0);
}

QStringList executionTypes(Table table)
{
    return firstColumn(onTable(table, "SELECT ТипИсполнение FROM %1 GROUP BY ТипИсполнение ORDER BY ТипИсполнение"),
                       {});
}

QList<Product> productsOf(Table table, const QString &execution, const QString &type)
{
    // The type filter is added only for a non-empty type, and its value is appended in the same
    // order as its "?".
    QString sql = onTable(table, "SELECT Наименование, Артикул FROM %1 WHERE ТипИсполнение = ?");
    QVariantList params{execution};
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND Тип = ?");
        params << type;
    }
    // Ordering by rowid keeps the rows in the table's own order.
    sql += QStringLiteral(" ORDER BY rowid");
    QList<Product> out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

QStringList typesOf(Table table, const QString &execution)
{
    return firstColumn(onTable(table, "SELECT Тип FROM %1 WHERE ТипИсполнение = ? GROUP BY Тип ORDER BY Тип"),
                       {execution});
}

QString executionPicture(Table table, const QString &execution)
{
    // Grouping and ordering by picture return the alphabetically first distinct picture of the
    // execution type.
    return firstValue(onTable(table, "SELECT Картинка1 FROM %1 WHERE ТипИсполнение = ? "
                                     "GROUP BY Картинка1 ORDER BY Картинка1"),
                      {execution});
}

QString typePicture(Table table, const QString &execution, const QString &type)
{
    // An empty type drops the Тип condition, giving a picture for the whole execution type.
    if (type.isEmpty())
        return firstValue(onTable(table, "SELECT Картинка2 FROM %1 WHERE ТипИсполнение = ? "
                                         "GROUP BY Картинка2 ORDER BY Картинка2"),
                          {execution});
    return firstValue(onTable(table, "SELECT Картинка2 FROM %1 WHERE ТипИсполнение = ? AND Тип = ? "
                                     "GROUP BY Картинка2 ORDER BY Картинка2"),
                      {execution, type});
}

std::optional<Listing> listingOf(Table table, const QString &name, const QString &execution)
{
    // "ТипИсполнение IS NOT ?" sorts as 0 for rows of the given execution type and 1 for the
    // others, so a matching row wins and rowid breaks ties. For example, a name listed under A at
    // rowid 1 and under B at rowid 5, asked with B, returns B. When no row matches, every row
    // sorts as 1 and the first row in table order is returned.
    db::RecordSet rs = db::RecordSet::query(onTable(table, "SELECT ТипИсполнение, Тип FROM %1 WHERE Наименование = ? "
                                                           "ORDER BY ТипИсполнение IS NOT ?, rowid LIMIT 1"),
                                            {name, execution});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return Listing{rs.text(0), rs.text(1)};
}

} // namespace ProductTypeCatalog
