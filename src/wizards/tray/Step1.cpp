/*
 * Implements step 1 of the tray wizard. Catalog reads go through ProductTypeCatalog for types,
 * pictures and trays, and through direct queries for lids and product rows. refusalOf validates
 * the step's entries before the window calls AddProductRows. The window procedures fill the combos
 * and lists, load pictures, and centre each picture in its box through centredPosition.
 * FillProductListByType and ClearListItems belong to the same step but sit in the Global and
 * fra1UPR namespaces.
 */
#include "wizards/tray/Step1.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/ProductTypeCatalog.h"
#include "wizards/tray/frmProjectTrassa.h"

namespace Step1
{

using platform::TwipRect;

using ProductTypeCatalog::firstColumn;

namespace
{

bool trayInCatalog(const QString &tray)
{
    // An exact-name match against ТипЛоток; a single row is enough to count the tray as present.
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT 1 FROM ТипЛоток WHERE Наименование = ? LIMIT 1"), {tray});
    return rs.recordCount() > 0;
}

void setFirstColumnShare(platform::ReportListView *list)
{
    // The first column gets 60% of the list's current width, converted to twips.
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
}

void fillTrayList(platform::ReportListView *list, const QList<TrayItem> &trays)
{
    // The caption is always set on the main tray window's info panel, whichever list is passed in.
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    w->lblVuborInf->setText(QStringLiteral("Выберите лоток:"));
    w->lblVuborInf->show();
    platform::ReportModel *m = list->list();
    // Headers and rows are both cleared, so whatever the list showed before is fully replaced by
    // the two tray columns.
    m->clearHeaders();
    m->clearRows();
    m->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    for (const TrayItem &t : trays)
        m->addRow(QString(), t.name, {t.article});
    setFirstColumnShare(list);
}

} // namespace

QStringList executionTypes()
{
    return ProductTypeCatalog::executionTypes(ProductTypeCatalog::Table::Tray);
}

QList<TrayItem> traysOf(const QString &execution, const QString &type)
{
    return ProductTypeCatalog::productsAs<TrayItem>(ProductTypeCatalog::Table::Tray, execution, type);
}

QStringList trayTypesOf(const QString &execution)
{
    return ProductTypeCatalog::typesOf(ProductTypeCatalog::Table::Tray, execution);
}

QString executionPicture(const QString &execution)
{
    return ProductTypeCatalog::executionPicture(ProductTypeCatalog::Table::Tray, execution);
}

QString typePicture(const QString &execution, const QString &type)
{
    return ProductTypeCatalog::typePicture(ProductTypeCatalog::Table::Tray, execution, type);
}

QStringList lidsOf(const QString &tray)
{
    return firstColumn(QStringLiteral("SELECT КрышкаНаименование FROM Лоток_Крышка WHERE ЛотокНаименование = ? "
                                      "GROUP BY КрышкаНаименование ORDER BY КрышкаНаименование"),
                       {tray});
}

std::optional<ProductRows> productRows(const QString &tray, const QString &lid, bool lidWanted)
{
    // If the name occurs more than once, the row with the lowest rowid is used.
    db::RecordSet own = db::RecordSet::query(
        QStringLiteral("SELECT Артикул, Наименование FROM ТипЛоток WHERE Наименование = ? ORDER BY rowid"), {tray});
    own.moveFirst();
    if (own.eof())
        return std::nullopt;
    ProductRows rows{own.text(0), own.text(1), {}, {}};
    if (lid.isEmpty())
        return lidWanted ? std::nullopt : std::optional<ProductRows>(rows);
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT ЛотокАртикул, ЛотокНаименование, КрышкаАртикул, КрышкаНаименование FROM Лоток_Крышка "
                       "WHERE ЛотокНаименование = ? AND КрышкаНаименование = ? ORDER BY rowid"),
        {tray, lid});
    rs.moveFirst();
    if (rs.eof())
        return lidWanted ? std::nullopt : std::optional<ProductRows>(rows);
    // A matching tray-lid pair replaces the tray's article and name with the values from the pair
    // table.
    rows.trayArticle = rs.text(0);
    rows.trayName = rs.text(1);
    if (lidWanted) {
        rows.lidArticle = rs.text(2);
        rows.lidName = rs.text(3);
    }
    return rows;
}

QString refusalOf(const QString &length, const QString &tray, const QString &lid, bool lidWanted)
{
    // A length that is no positive number is no length: the counts need one.
    const std::optional<double> l = platform::parseNumber(length);
    // Inputs such as "abc", "0" or "-5" are all refused. The checks run in the order length, tray,
    // lid, so the message names the first field that fails.
    if (!l || *l <= 0)
        return QStringLiteral("Вы не указали длину трассы!");
    if (tray.isEmpty() || !trayInCatalog(tray))
        return QStringLiteral("Выберите лоток!");
    if (lidWanted && !productRows(tray, lid, true))
        return QStringLiteral("Выберите крышку!");
    return QString();
}

QPointF centredPosition(const TwipRect &scale, double imageWidth, double imageHeight)
{
    // Halved as a whole number, towards zero: an overhang of 301 starts 150 before the origin.
    const std::int64_t dx = platform::roundHalfEven(scale.width - imageWidth) / 2;
    // Another example: an overhang of -300.5 rounds to -300 (half to even) and halves to -150.
    const std::int64_t dy = platform::roundHalfEven(scale.height - imageHeight) / 2;
    return {scale.left + static_cast<double>(dx), scale.top + static_cast<double>(dy)};
}

void CenterImageInPicture(QLabel *image, QWidget *box)
{
    // The picture at its own size, or at its window's scale where the window takes its fixed sizes so.
    const double pictureScale = platform::pictureScaleOf(box);
    const QPixmap picture = image->pixmap();
    // The picture is stretched only when a scale applies. A label that was stretched before
    // returns to the picture's own size, and otherwise its size is left unchanged.
    if (pictureScale != 1.0 && !picture.isNull()) {
        image->setScaledContents(true);
        image->resize((QSizeF(picture.size()) * pictureScale).toSize());
    } else if (image->hasScaledContents()) {
        image->setScaledContents(false);
        image->resize(picture.isNull() ? QSize(0, 0) : picture.size());
    }
    // The box's inner area is its scale; children are placed from the box's outer corner.
    const QRect inner = box->contentsRect();
    // The origin is (0, 0), so the result is relative to the inner area and is shifted by that
    // area's corner afterwards.
    const TwipRect scale{0, 0, platform::pxToTwips(inner.width()), platform::pxToTwips(inner.height())};
    const QPointF p = centredPosition(scale, platform::pxToTwips(image->width()), platform::pxToTwips(image->height()));
    image->move(inner.left() + platform::twipsToPx(p.x()), inner.top() + platform::twipsToPx(p.y()));
}

void LoadImage(QLabel *image, const QString &relative)
{
    const QPixmap p = platform::loadPictureOrDefault(relative);
    image->setPixmap(p);
    // A null picture leaves a 0×0 label, which centres to the middle of the box.
    image->resize(p.isNull() ? QSize(0, 0) : p.size());
}

void FillExecutionTypes(platform::ComboBox *combo)
{
    // Entries are appended to whatever the combo already holds.
    for (const QString &e : executionTypes())
        combo->addEntry(e);
}

void FillProductListByExecution(const QString &execution, platform::ReportListView *list, platform::ComboBox *typeCombo,
                                QLabel *image, QLabel *box)
{
    // With no type given, traysOf returns the trays of every type of this execution.
    fillTrayList(list, traysOf(execution));
    typeCombo->clearEntries();
    for (const QString &t : trayTypesOf(execution))
        typeCombo->addEntry(t);
    // The picture is loaded before centring because centring measures the label's new size.
    LoadImage(image, executionPicture(execution));
    CenterImageInPicture(image, box);
}

void FillLidCombo(const QString &tray, platform::ComboBox *lidCombo, platform::CheckBox *lidBox)
{
    const QStringList lids = lidsOf(tray);
    if (!lids.isEmpty()) {
        lidBox->show();
        lidCombo->show();
        lidCombo->clearEntries();
        for (const QString &k : lids)
            lidCombo->addEntry(k);
        return;
    }
    // The box is unchecked before it is hidden, so a hidden box cannot leave a lid requested.
    lidBox->setValue(0);
    lidBox->hide();
    lidCombo->hide();
    lidCombo->clearEntries();
}

void AddProductRows(const QString &tray, platform::ReportListView *list, const QString &lid)
{
    // The lid choice is read from the main window's chkKrushka, not from a parameter.
    const bool lidWanted = wizards::tray::trassa()->chkKrushka->value() == 1;
    const std::optional<ProductRows> rows = productRows(tray, lid, lidWanted);
    if (!rows)
        return; // the confirmation refuses such a choice before it gets here
    // Status-bar panel 5 supplies the section column for both rows.
    const QString section = platform::panelText(5);
    platform::ReportModel *m = list->list();
    // The keys "lot" and "krush" mark the tray and lid rows, and the second column is left empty.
    m->addRow(QStringLiteral("lot"), rows->trayName, {rows->trayArticle, QString(), QStringLiteral("Лоток"), section});
    if (lidWanted)
        m->addRow(QStringLiteral("krush"), rows->lidName,
                  {rows->lidArticle, QString(), QStringLiteral("Крышка"), section});
    setFirstColumnShare(list);
}

} // namespace Step1

namespace Global
{

void FillProductListByType(const QString &execution, const QString &type, platform::ReportListView *list, QLabel *image,
                           QLabel *box)
{
    // Unlike FillProductListByExecution, this leaves the type combo alone, because the chosen type
    // comes from it.
    Step1::fillTrayList(list, Step1::traysOf(execution, type));
    Step1::LoadImage(image, Step1::typePicture(execution, type));
    Step1::CenterImageInPicture(image, box);
}

} // namespace Global

namespace fra1UPR
{

void ClearListItems(platform::ReportListView *list)
{
    platform::ReportModel *m = list->list();
    const int n = m->count();
    // Goes from the count down to 1, so each removal leaves the positions not yet visited in
    // place.
    for (int i = n; i >= 1; --i)
        m->removeAt(i);
}

} // namespace fra1UPR
