#pragma once
// The specification tab of the channel window: switching between the wizard page and the
// specification page.
namespace SpecificationKK
{

// tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (none for a step outside 1 to 4).
void ShowSpecTabKK(int tab, int step);

} // namespace SpecificationKK
