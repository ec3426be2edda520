#pragma once
// Step 4 of the channel wizard, the frame's side: the device list, removing the device rows,
// going back to step 3 and the accessory quantities put back into the step-3 list.
#include "platform/ReportList.h"
#include "wizards/channel/Step1KK.h"

namespace fraStep4KK
{

QList<Step1KK::Item> devicesOf(const QString &channel);
// The channel's devices under "Наименование", "Артикул", "Шт", each with quantity "0".
void fillDeviceList(platform::ReportModel &list, const QString &channel);
// Removes the "roz" rows, then the "eui" rows.
void removeDeviceRows(platform::ReportModel &section);

// Window procedures.
void FillDeviceListKK(const QString &channel, platform::ReportListView *list);
void RemoveDeviceRowsKK(platform::ReportListView *list);
void ResetStep4FrameKK();
void RestoreAccessoryQuantitiesKK(platform::ReportListView *section, platform::ReportListView *accessories);

} // namespace fraStep4KK
