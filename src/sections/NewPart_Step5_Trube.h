#pragma once
// The plastic-pipe section: step rows, specification rows, the lists of the sections, the
// next section, the reload after a switch, the restore and the switch.
#include "sections/NewPart_Step5.h"

namespace NewPart_Step5_Trube
{
void StoreSectionStepsTrube();
void StoreSectionSpecTrube(platform::ReportListView *list);
QString MakeSpecKeyTrube(const QString &caption, const QString &type, const QString &itemKey);
void FillAllSectionsSpecTrube(platform::ReportListView *list);
void FillOtherSectionsSpecTrube(platform::ReportListView *list, const QString &caption);
void StartNextSectionTrube();
void FillSectionSpecTrube(platform::ReportListView *list, const QString &caption, int dropped);
void RestoreSectionTrube(const QString &caption);
void NewSectionTrube();
void GoToSectionTrube();
const NewPart_Step5::SectionKind &kindTrube();
} // namespace NewPart_Step5_Trube
