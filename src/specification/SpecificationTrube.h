#pragma once
// The specification tab of the pipe window: switching between the wizard page and the
// specification page.
namespace SpecificationTrube
{
// Tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (1 to 3; none for another value).
void ShowSpecTabTrube(int tab, int step);
} // namespace SpecificationTrube
