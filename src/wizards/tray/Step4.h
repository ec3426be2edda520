#pragma once
// Step 4 of the tray wizard: accessories, their connecting kit and the adapter.
// Step4::RestoreAccessoryQuantities is in TrayPartsRows.h.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "wizards/tray/TrayPartsRows.h"

#include <QString>

namespace fra4Upr
{
// The tray's accessories, quantities "0" (the lid accessories T × K, or left out without a lid).
void FillAccessoryList(const QString &tray, platform::ReportListView *list);
// Accessory rows, the lid's quantity and the accessories' connecting-kit row.
void AddAccessoryRows(platform::ReportListView *section, platform::ReportListView *accessories);
} // namespace fra4Upr

namespace Step4_1
{
// Appends "Нет" and the tray's adapters to cboPerehodnik.
void FillAdapterCombo(const QString &tray);
// The adapter row and its kit row when the box is ticked and the combo names an adapter.
void AddAdapterRows(platform::ReportListView *section, platform::CheckBox *used, platform::ComboBox *adapter);
} // namespace Step4_1
