#pragma once
// Step-1 catalog queries over the product-type tables the wizards share: each lists products by
// execution type (ТипИсполнение) and type (Тип), with Наименование, Артикул and the execution
// and type pictures (Картинка1, Картинка2).
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace ProductTypeCatalog
{

// The first column of a catalog query's rows, and of its first row (empty without one); the
// values bound.
QStringList firstColumn(const QString &sql, const QVariantList &params);
QString firstValue(const QString &sql, const QVariantList &params);

// The tables of that shape; the caller names one, so no table name ever comes from data.
enum class Table { Tray, Channel, Pipe };

struct Product {
    QString name;
    QString article;
};

QStringList executionTypes(Table table);
// Products of an execution type, of one type when the type is not empty, in table order.
QList<Product> productsOf(Table table, const QString &execution, const QString &type = QString());
QStringList typesOf(Table table, const QString &execution);
QString executionPicture(Table table, const QString &execution);
// Of the whole execution type when the type is empty.
QString typePicture(Table table, const QString &execution, const QString &type);

// The execution type and type a product of this name is listed under: of the given execution
// type when the name is listed under it, else its first listing; nullopt when it is not listed.
struct Listing {
    QString execution;
    QString type;
};
std::optional<Listing> listingOf(Table table, const QString &name, const QString &execution = QString());

// productsOf as a list of the caller's own {name, article} item type.
template <typename Item> QList<Item> productsAs(Table table, const QString &execution, const QString &type = QString())
{
    QList<Item> out;
    for (const Product &p : productsOf(table, execution, type))
        out.append(Item{p.name, p.article});
    return out;
}

} // namespace ProductTypeCatalog
