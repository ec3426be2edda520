#pragma once
// The specification tab of the pipe window: switching between the wizard page and the
// specification page.
namespace platform
{
class ReportListView;
}

namespace SpecificationTrube
{
// Tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (1 to 3; none for another value).
void ShowSpecTabTrube(int tab, int step);
// Grouping of the section list and of the all-sections list into their grouped lists.
void GroupSectionSpecTrube(platform::ReportListView *grouped, const platform::ReportListView *source);
void GroupProjectSpecTrube(platform::ReportListView *grouped, const platform::ReportListView *source);
// The grouped list shown in the plain list's place, in front of the other controls.
void ShowGroupViewTrube(platform::ReportListView *grouped, platform::ReportListView *plain);
} // namespace SpecificationTrube
