#pragma once
// The flexible-conduit wizard's fastening step (step 2): variant buttons, the composition of the
// chosen variant, the fastening pitch and one specification row per part at the number of
// fastening points. The count rule serves the pipe window too.
#include "platform/ReportList.h"

#include <QLabel>
#include <QLineEdit>

namespace Step2Rukav
{
// One enabled button per fastening variant of the conduit, with its tooltip.
void SetupConnectorButtonsRukav(const QString &conduit, QLabel *note);
// The number of fastening points for the pitch in the box and the route length into the count
// label: empty for a pitch of 0.
void ComputeFasteningCountRukav(QLineEdit *pitch, QLabel *count, const QString &routeLength);
void AddConnectorRowsRukav(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count);
} // namespace Step2Rukav

namespace fraStep2Rukav
{
void FillConnectorCompositionRukav(const QString &conduit, int variant, platform::ReportListView *list);
void RemoveFasteningRowsRukav(platform::ReportListView *section);
// Back to step 1: the step-1 frame shown and enabled, the composition cleared, the default
// conduit picture.
void ResetStep2FrameRukav();
// The composition listed again from the section's fastening rows, at the window's count.
void RestoreConnectorCompositionRukav(platform::ReportListView *section, platform::ReportListView *composition);
} // namespace fraStep2Rukav
