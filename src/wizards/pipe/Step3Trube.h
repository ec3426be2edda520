#pragma once
// The plastic-pipe wizard's fastening step (step 3): variant buttons, the composition of the
// chosen variant, and one specification row per part at the number of fastening points.
#include "platform/ReportList.h"

#include <QLabel>

namespace Step3Trube
{
// One enabled button per fastening variant of the pipe; without any, the note says so.
void SetupConnectorButtonsTrube(const QString &pipe, QLabel *note);
void AddConnectorRowsTrube(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count);
} // namespace Step3Trube

namespace fraStep3Trube
{
void FillConnectorCompositionTrube(const QString &pipe, int variant, platform::ReportListView *list);
void RemoveFasteningRowsTrube(platform::ReportListView *section);
// Back to step 2: the accessory frame shown and enabled, the composition and picture cleared.
void ResetStep3FrameTrube();
// The composition listed again from the section's fastening rows, at the window's count.
void RestoreConnectorCompositionTrube(platform::ReportListView *section, platform::ReportListView *composition);
} // namespace fraStep3Trube
