#pragma once
// The whole project's specification for "Завершить расчёт проекта": every stored section of
// the kind and the active section as the wizard shows it now.
#include <QString>

namespace platform
{
class ReportListView;
}

namespace NewPart_Step5
{
// Fills allList from the kind's specification table (every section but the active one) and
// the active section's rows from sectionList, passed through
// ТекущийПроектАктивныйУчастокСпецификация, all by section number, the active section in its
// own place. Sort settings of allList are kept.
void buildProjectSpecOf(const QString &specTable, platform::ReportListView *allList,
                        const platform::ReportListView *sectionList);
void BuildProjectSpec(platform::ReportListView *allList, const platform::ReportListView *sectionList);
} // namespace NewPart_Step5

namespace NewPart_Step5_KK
{
void BuildProjectSpecKK(platform::ReportListView *allList, const platform::ReportListView *sectionList);
}
namespace NewPart_Step5_Trube
{
void BuildProjectSpecTrube(platform::ReportListView *allList, const platform::ReportListView *sectionList);
}
namespace NewPart_Step5_Rukav
{
void BuildProjectSpecRukav(platform::ReportListView *allList, const platform::ReportListView *sectionList);
}
