#pragma once
// The specification tab of the conduit window: switching between the wizard page and the
// specification page. The fastening frame's layout of the same module is in
// wizards/conduit/RukavLayout.h.
namespace SpecificationRukav
{
// Tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (1 or 2; none for another value).
void ShowSpecTabRukav(int tab, int step);
} // namespace SpecificationRukav
