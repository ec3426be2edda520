#pragma once
// The flexible-conduit section: step rows, specification rows, the lists of the sections, the
// next section, the reload after a switch, the restore and the switch.
#include "sections/NewPart_Step5.h"

namespace NewPart_Step5_Rukav
{
void StoreSectionStepsRukav();
void StoreSectionSpecRukav(platform::ReportListView *list);
QString MakeSpecKeyRukav(const QString &caption, const QString &type, const QString &itemKey);
void FillAllSectionsSpecRukav(platform::ReportListView *list);
void FillOtherSectionsSpecRukav(platform::ReportListView *list, const QString &caption);
void StartNextSectionRukav();
void FillSectionSpecRukav(platform::ReportListView *list, const QString &caption, int dropped);
void RestoreSectionRukav(const QString &caption);
void NewSectionRukav();
void GoToSectionRukav();
const NewPart_Step5::SectionKind &kindRukav();
} // namespace NewPart_Step5_Rukav
