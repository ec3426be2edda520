#pragma once
// The specification tab of the channel window: switching between the wizard page and the
// specification page.
namespace platform
{
class ReportListView;
}

namespace SpecificationKK
{

// tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (none for a step outside 1 to 4).
void ShowSpecTabKK(int tab, int step);

// Grouping of the section list and of the all-sections list into their grouped lists.
void GroupSectionSpecKK(platform::ReportListView *grouped, const platform::ReportListView *source);
void GroupProjectSpecKK(platform::ReportListView *grouped, const platform::ReportListView *source);
// The grouped list shown in the plain list's place, in front of the other controls.
void ShowGroupViewKK(platform::ReportListView *grouped, platform::ReportListView *plain);
} // namespace SpecificationKK
