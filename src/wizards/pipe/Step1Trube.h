#pragma once
// Step 1 of the plastic-pipe wizard: execution type, pipe type, pipe and route length.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "wizards/TubeSteps.h"

#include <QLabel>

namespace Step1Trube
{

// Catalog queries.
QStringList executionTypes();
// Pipes of an execution type, of one pipe type when the type is not empty, in table order.
QList<TubeSteps::Item> pipesOf(const QString &execution, const QString &type = QString());
QStringList pipeTypesOf(const QString &execution);
QString executionPicture(const QString &execution);
QString typePicture(const QString &execution, const QString &type);

// Window procedures.
void FillExecutionTypesTrube(platform::ComboBox *combo);
void FillProductListByExecutionTrube(const QString &execution, platform::ReportListView *list,
                                     platform::ComboBox *typeCombo, QLabel *image, QLabel *box);
void FillProductListByTypeTrube(const QString &execution, const QString &type, platform::ReportListView *list,
                                QLabel *image, QLabel *box);
void ShowProductPictureTrube(const QString &name, QLabel *image, QLabel *box);
void ClearListItemsTrube(platform::ReportListView *list);
// The piece count for the route length into the count label; false, and the label unchanged,
// when the catalog gives no usable piece length.
bool ComputeProductCountTrube(const QString &length, QLabel *count, const QString &product);
void AddProductRowsTrube(const QString &name, platform::ReportListView *list, const QString &count);

} // namespace Step1Trube
