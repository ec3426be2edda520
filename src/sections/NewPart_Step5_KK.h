#pragma once
// The cable-channel section: step rows, specification rows, the lists of the sections, the
// next section, the reload after a switch, the restore and the switch.
#include "sections/NewPart_Step5.h"

namespace NewPart_Step5_KK
{
void StoreSectionStepsKK();
void StoreSectionSpecKK(platform::ReportListView *list);
QString MakeSpecKeyKK(const QString &caption, const QString &type, const QString &itemKey);
void FillAllSectionsSpecKK(platform::ReportListView *list);
void FillOtherSectionsSpecKK(platform::ReportListView *list, const QString &caption);
void StartNextSectionKK();
void FillSectionSpecKK(platform::ReportListView *list, const QString &caption, int dropped);
void RestoreSectionKK(const QString &caption);
// The stored wiring-device quantities back into the device list.
void CopyDeviceQtyKK(platform::ReportListView *spec, platform::ReportListView *devices);
void NewSectionKK();
void GoToSectionKK();
const NewPart_Step5::SectionKind &channelKind();
} // namespace NewPart_Step5_KK
