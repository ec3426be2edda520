#pragma once
// Step 3 of the channel wizard, the frame's side: the accessory list, removing the accessory
// rows, going back to step 2 and the connector composition rebuilt from the section list.
#include "platform/ReportList.h"
#include "wizards/channel/Step1KK.h"

namespace fraStep3KK
{

QList<Step1KK::Item> accessoriesOf(const QString &channel);
// The channel's accessories under "Наименование", "Артикул", "Шт", each with quantity "0".
void fillAccessoryList(platform::ReportModel &list, const QString &channel);
// The connector parts of the section's "soed" rows, last row first, with their Шт; none while
// the connector count is 0. The caller empties the list first.
void restoreConnectorComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                                 const QString &connectorCount);

// Window procedures.
void FillAccessoryListKK(const QString &channel, platform::ReportListView *list);
void RemoveAccessoryRowsKK(platform::ReportListView *list);
void ResetStep3FrameKK();
void RestoreConnectorCompositionKK(platform::ReportListView *section, platform::ReportListView *composition);

} // namespace fraStep3KK
