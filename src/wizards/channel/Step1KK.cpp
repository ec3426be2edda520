/*
 * Step 1 of the channel wizard: catalog lookups, the piece, lid and refusal rules, and the
 * procedures that fill the window's controls from them. Channel lists, types and pictures come
 * through ProductTypeCatalog for the channel table. Lids, single products and product pictures
 * come from direct queries on КК_Крышка, ТипКК and КартинкиKK. An execution type fills the channel
 * list and the type combo, and a channel fills the lid combo. refusalOf tells why the values
 * cannot be confirmed, the counts come from the length, and addProductRows appends the channel and
 * lid rows to a section list.
 */
#include "wizards/channel/Step1KK.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/ProductTypeCatalog.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayRules.h"

namespace Step1KK
{

using ProductTypeCatalog::firstColumn;
using ProductTypeCatalog::firstValue;

namespace
{

// The first row's first two columns as an Item; nullopt when the query returns no row.
std::optional<Item> firstItem(const QString &sql, const QVariantList &params)
{
    db::RecordSet rs = db::RecordSet::query(sql, params);
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return Item{rs.text(0), rs.text(1)};
}

void setFirstColumnShare(platform::ReportListView *list)
{
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
}

// Sets the loaded channel window's caption whatever list is passed. Headers and rows are rebuilt,
// and each channel becomes a row with an empty key, its name, then its article.
void fillChannelList(platform::ReportListView *list, const QList<Item> &channels)
{
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    w->lblVuborInfKK->setText(QStringLiteral("Выберите кабель-канал:"));
    w->lblVuborInfKK->show();
    platform::ReportModel *m = list->list();
    m->clearHeaders();
    m->clearRows();
    m->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    for (const Item &c : channels)
        m->addRow(QString(), c.name, {c.article});
    setFirstColumnShare(list);
}

} // namespace

QStringList executionTypes()
{
    return ProductTypeCatalog::executionTypes(ProductTypeCatalog::Table::Channel);
}

QList<Item> channelsOf(const QString &execution, const QString &type)
{
    return ProductTypeCatalog::productsAs<Item>(ProductTypeCatalog::Table::Channel, execution, type);
}

QStringList channelTypesOf(const QString &execution)
{
    return ProductTypeCatalog::typesOf(ProductTypeCatalog::Table::Channel, execution);
}

QString executionPicture(const QString &execution)
{
    return ProductTypeCatalog::executionPicture(ProductTypeCatalog::Table::Channel, execution);
}

QString typePicture(const QString &execution, const QString &type)
{
    return ProductTypeCatalog::typePicture(ProductTypeCatalog::Table::Channel, execution, type);
}

// Lid names for the channel, each once and sorted.
QStringList lidsOf(const QString &channel)
{
    return firstColumn(QStringLiteral("SELECT НаименованиеКрыш FROM КК_Крышка WHERE Наименование = ? "
                                      "GROUP BY НаименованиеКрыш ORDER BY НаименованиеКрыш"),
                       {channel});
}

std::optional<Item> channelItem(const QString &channel)
{
    // When several rows share a name, the first by rowid wins.
    return firstItem(QStringLiteral("SELECT Наименование, Артикул FROM ТипКК WHERE Наименование = ? ORDER BY rowid"),
                     {channel});
}

// HAVING filters the grouped name and article pairs; a lid name with several articles gives the
// first in sort order.
std::optional<Item> lidItem(const QString &lid)
{
    return firstItem(QStringLiteral("SELECT НаименованиеКрыш, АртикулКрыш FROM КК_Крышка "
                                    "GROUP BY НаименованиеКрыш, АртикулКрыш HAVING НаименованиеКрыш = ? "
                                    "ORDER BY НаименованиеКрыш, АртикулКрыш"),
                     {lid});
}

QString productPicture(const QString &name)
{
    const QString path =
        firstValue(QStringLiteral("SELECT Общая FROM КартинкиKK WHERE Наименование = ? ORDER BY rowid"), {name});
    return path.isEmpty() ? kDefaultPicture : path;
}

std::optional<std::int64_t> channelPieces(const QString &length)
{
    // On the number as written, so 4,0000000000000001 m is three pieces, not two.
    const std::optional<TrayRules::Decimal> l = TrayRules::Decimal::parse(length);
    // Text that does not parse and a length of 0 or less give no count.
    if (!l || l->units <= 0)
        return std::nullopt;
    // Divided by 2 and rounded up: 5 m gives 3, 4 m gives 2, 0,5 m gives 1. A failed division or a
    // count above kMaxCount gives none.
    const std::optional<platform::Quotient> q = platform::divide(*l, TrayRules::Decimal{2, 0});
    if (!q || q->up() > platform::kMaxCount)
        return std::nullopt;
    return q->up();
}

QString lidCountText(bool lidWanted, const QString &lid, const QString &pieces)
{
    // The pieces text only when a lid is wanted and named; otherwise "0", whatever the pieces.
    return lidWanted && !lid.isEmpty() ? pieces : QStringLiteral("0");
}

QString refusalOf(const QString &length, const QString &channel, bool lidWanted, const QString &lid)
{
    // Checked in order, length, then channel, then lid, and the first failure wins. A length that
    // parses as a positive number but gives no count, such as one too long, gets the uncountable
    // message; empty, zero or negative text gets the missing-length one.
    if (!channelPieces(length)) {
        const std::optional<double> l = platform::parseNumber(length);
        return l && *l > 0 ? platform::uncountableMessage(platform::NumberKind::Length)
                           : QStringLiteral("Вы не указали длину трассы!");
    }
    // The channel must exist in ТипКК, not just be non-empty.
    if (channel.isEmpty() || !channelItem(channel))
        return QStringLiteral("Выберите кабель-канал!");
    // A lid asked for but not chosen would silently leave the section without one.
    if (lidWanted && (lid.isEmpty() || !lidItem(lid)))
        return QStringLiteral("Выберите крышку!");
    return QString();
}

void addProductRows(platform::ReportModel &section, const QString &channel, bool lidWanted, const QString &lid,
                    const QString &pieces, const QString &lids, const QString &sectionCaption)
{
    // Each row carries the name, then article, count, kind and section caption.
    const std::optional<Item> c = channelItem(channel);
    if (!c)
        return;
    section.addRow(QStringLiteral("kk"), c->name, {c->article, pieces, QStringLiteral("Кабель-канал"), sectionCaption});
    if (!lidWanted || lid.isEmpty())
        return;
    // A lid unknown to the catalog adds no row and raises no error.
    if (const std::optional<Item> k = lidItem(lid))
        section.addRow(QStringLiteral("krush"), k->name, {k->article, lids, QStringLiteral("Крышка"), sectionCaption});
}

void LoadImageKK(QLabel *image, const QString &relative)
{
    // An empty path or a picture that fails to load falls back to the default; if that fails too,
    // the control gets an empty pixmap and a 0 × 0 size.
    QPixmap p = relative.isEmpty() ? QPixmap() : platform::loadPicture(relative);
    if (p.isNull())
        p = platform::loadPicture(kDefaultPicture);
    image->setPixmap(p);
    image->resize(p.isNull() ? QSize(0, 0) : p.size());
}

void FillExecutionTypesKK(platform::ComboBox *combo)
{
    for (const QString &e : executionTypes())
        combo->addEntry(e);
}

void FillProductListByExecutionKK(const QString &execution, platform::ReportListView *list,
                                  platform::ComboBox *typeCombo, QLabel *image, QLabel *box)
{
    fillChannelList(list, channelsOf(execution));
    // The type combo is emptied before refilling, so switching execution leaves no stale types.
    typeCombo->clearEntries();
    for (const QString &t : channelTypesOf(execution))
        typeCombo->addEntry(t);
    LoadImageKK(image, executionPicture(execution));
    Step1::CenterImageInPicture(image, box);
}

void FillProductListByTypeKK(const QString &execution, const QString &type, platform::ReportListView *list,
                             QLabel *image, QLabel *box)
{
    fillChannelList(list, channelsOf(execution, type));
    LoadImageKK(image, typePicture(execution, type));
    Step1::CenterImageInPicture(image, box);
}

void FillLidComboKK(const QString &channel, platform::ComboBox *lidCombo, platform::CheckBox *lidBox)
{
    const QStringList lids = lidsOf(channel);
    if (!lids.isEmpty()) {
        lidBox->show();
        lidCombo->show();
        lidCombo->clearEntries();
        for (const QString &k : lids)
            lidCombo->addEntry(k);
        return;
    }
    // A channel without lids unticks the box, so AddProductRowsKK adds no lid row for it.
    lidBox->setValue(0);
    lidBox->hide();
    lidCombo->hide();
    lidCombo->clearEntries();
}

void ShowProductPictureKK(const QString &name, QLabel *image, QLabel *box)
{
    LoadImageKK(image, productPicture(name));
    Step1::CenterImageInPicture(image, box);
}

void AddProductRowsKK(const QString &channel, platform::ReportListView *list, platform::CheckBox *lidBox,
                      platform::ComboBox *lidCombo, const QString &pieces, const QString &lids)
{
    // A lid is wanted when the box's value is 1; the section caption comes from
    // platform::panelText(5).
    addProductRows(*list->list(), channel, lidBox->value() == 1, lidCombo->text(), pieces, lids,
                   platform::panelText(5));
    setFirstColumnShare(list);
}

void ClearListItemsKK(platform::ReportListView *list)
{
    platform::ReportModel *m = list->list();
    // Removes from the last row down with 1-based indices, so row i still exists when it is
    // reached.
    for (int i = m->count(); i >= 1; --i)
        m->removeAt(i);
}

void ComputeProductCountKK(platform::ValidatingEdit *length, QLabel *pieces)
{
    // The confirmation refuses a length without a count before it gets here.
    if (const std::optional<std::int64_t> n = channelPieces(length->text()))
        pieces->setText(platform::formatInt(*n));
}

void ComputeLidCountKK(platform::CheckBox *lidBox, platform::ComboBox *lidCombo, QLabel *pieces, QLabel *lids)
{
    // Reads the pieces label, so ComputeProductCountKK must run first.
    lids->setText(lidCountText(lidBox->value() == 1, lidCombo->text(), pieces->text()));
}

} // namespace Step1KK
