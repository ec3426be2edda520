#pragma once
// Step 1 of the tray wizard: execution type, tray type, tray, lid and route length.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPointF>
#include <optional>

namespace Step1
{

// Catalog queries.
struct TrayItem {
    QString name;
    QString article;
    bool operator==(const TrayItem &) const = default;
};
QStringList executionTypes();
// Trays of an execution type, of one tray type when the type is not empty.
QList<TrayItem> traysOf(const QString &execution, const QString &type = QString());
QStringList trayTypesOf(const QString &execution);
QString executionPicture(const QString &execution);
QString typePicture(const QString &execution, const QString &type);
QStringList lidsOf(const QString &tray);

// The rows a confirmed step 1 puts into the section list.
struct ProductRows {
    QString trayArticle, trayName;
    QString lidArticle, lidName; // empty when the tray goes without a lid
};
// Tray and, when lidWanted, the lid's row; nullopt when the catalog has no such tray or,
// with lidWanted, no such lid for it.
std::optional<ProductRows> productRows(const QString &tray, const QString &lid, bool lidWanted);

// Why the step cannot be confirmed with these values; empty when it can.
QString refusalOf(const QString &length, const QString &tray, const QString &lid, bool lidWanted);

// Centring rule of every wizard's product picture: the box's inner area (scale) and the
// picture's size in twips give the picture's place.
QPointF centredPosition(const platform::TwipRect &scale, double imageWidth, double imageHeight);

// Window procedures.
void FillExecutionTypes(platform::ComboBox *combo);
void FillProductListByExecution(const QString &execution, platform::ReportListView *list, platform::ComboBox *typeCombo,
                                QLabel *image, QLabel *box);
void FillLidCombo(const QString &tray, platform::ComboBox *lidCombo, platform::CheckBox *lidBox);
void AddProductRows(const QString &tray, platform::ReportListView *list, const QString &lid);
void CenterImageInPicture(QLabel *image, QWidget *box);

// Loads a picture by its "\…" path into an image control, the emblem when it is missing.
void LoadImage(QLabel *image, const QString &relative);

} // namespace Step1

namespace Global
{
void FillProductListByType(const QString &execution, const QString &type, platform::ReportListView *list, QLabel *image,
                           QLabel *box);
}

namespace fra1UPR
{
void ClearListItems(platform::ReportListView *list);
}
