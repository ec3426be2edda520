#pragma once
// Step 1 of the flexible-conduit wizard: the conduit from the list of all conduits and the
// route length.
#include "platform/ReportList.h"

#include <QLabel>

namespace Step1Rukav
{
// Every conduit into the choice list, the default conduit picture centred.
void FillProductListRukav(platform::ReportListView *list, QLabel *image, QLabel *box);
void ShowProductPictureRukav(const QString &name, QLabel *image, QLabel *box);
void ClearListItemsRukav(platform::ReportListView *list);
// The piece count for the route length into the count label; false, and the label unchanged,
// when the catalog gives no usable piece length.
bool ComputeProductCountRukav(const QString &length, QLabel *count, const QString &product);
void AddProductRowsRukav(const QString &name, platform::ReportListView *list, const QString &count);
} // namespace Step1Rukav
