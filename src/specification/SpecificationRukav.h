#pragma once
// The specification tab of the conduit window: switching between the wizard page and the
// specification page. The fastening frame's layout of the same module is in
// wizards/conduit/RukavLayout.h.
namespace platform
{
class ReportListView;
}

namespace SpecificationRukav
{
// Tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (1 or 2; none for another value).
void ShowSpecTabRukav(int tab, int step);
// Grouping of the section list and of the all-sections list into their grouped lists.
void GroupSectionSpecRukav(platform::ReportListView *grouped, const platform::ReportListView *source);
void GroupProjectSpecRukav(platform::ReportListView *grouped, const platform::ReportListView *source);
// The grouped list shown in the plain list's place, in front of the other controls.
void ShowGroupViewRukav(platform::ReportListView *grouped, platform::ReportListView *plain);
} // namespace SpecificationRukav
