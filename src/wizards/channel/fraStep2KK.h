#pragma once
// Step 2 of the channel wizard, the frame's side: a variant's parts, removing the connector
// rows, and going back to step 1.
#include "platform/ReportList.h"
#include "wizards/channel/Step1KK.h"

namespace fraStep2KK
{

// The parts of one connector variant, in table order.
QList<Step1KK::Item> connectorParts(const QString &channel, int variant);
// Replaces the list's headers and rows by "Наименование", "Артикул" and these parts.
void fillComposition(platform::ReportModel &list, const QList<Step1KK::Item> &parts);

// Window procedures.
void FillConnectorCompositionKK(const QString &channel, int variant, platform::ReportListView *list);
void RemoveConnectorRowsKK(platform::ReportListView *list);
void ResetStep2FrameKK();

} // namespace fraStep2KK
