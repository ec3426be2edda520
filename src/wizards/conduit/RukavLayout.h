#pragma once
// Placement of the conduit window's controls: the window level and the step-1 frame on every
// resize, the fastening frame when its step is entered.
namespace wizards::conduit
{
class frmProjectRukav;
namespace RukavLayout
{
// The resize handler's placement (after the proportional rescale).
void LayoutWindow(frmProjectRukav &w);
} // namespace RukavLayout
} // namespace wizards::conduit

namespace Step1Rukav
{
void LayoutStep1FrameRukav();
}
namespace SpecificationRukav
{
// The fastening frame in the step-1 frame's place, with its controls.
void LayoutStep2FrameRukav();
} // namespace SpecificationRukav
