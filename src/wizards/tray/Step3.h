#pragma once
// Step 3 of the tray wizard: connectors. Also the rebuilds of the step lists from the rows
// already in the section list, used by the back buttons and the section restore.
#include "platform/ReportList.h"

#include <QString>

namespace fra3Upr
{
// C = T × (N − 1) into lblKolSoedKoef.
void ComputeConnectorCount();
// The connector variant's parts (per connector) into the list.
void FillConnectorComposition(const QString &tray, int variant, platform::ReportListView *list);
void RemoveConnectorRows(platform::ReportListView *list);
// One "soed" row per composition part, C × its quantity; the composition list is emptied.
void AddConnectorRows(platform::ReportListView *section, platform::ReportListView *composition);
// The hanger parts of the section's "pod" rows, per hanger, added to the composition list.
void RestoreHangerComposition(platform::ReportListView *section, platform::ReportListView *composition);
} // namespace fra3Upr

namespace Step3
{
// The three connector buttons' pictures and tooltips for the tray type.
void SetupConnectorButtons(const QString &trayType);
// The rows of step 4: accessories with their kit ("acs"), then the adapter ("per").
void RemoveAccessoryRows(platform::ReportListView *list);
} // namespace Step3

namespace fra4Upr
{
// The connector parts of the section's "soed" rows, per connector, added to the composition list.
void RestoreConnectorComposition(platform::ReportListView *section, platform::ReportListView *composition);
} // namespace fra4Upr
