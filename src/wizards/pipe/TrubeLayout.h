#pragma once
// Placement of the pipe window's controls: the window level and the step-1 frame on every
// resize, the accessory and fastening frames when their step is entered.
namespace wizards::pipe
{
class frmProjectTrube;
namespace TrubeLayout
{
// The resize handler's placement (after the proportional rescale).
void LayoutWindow(frmProjectTrube &w);
} // namespace TrubeLayout
} // namespace wizards::pipe

namespace fraStep1Trube
{
void LayoutStep1FrameTrube();
}
namespace Step1Trube
{
// The accessory frame in the step-1 frame's place, its buttons and the note box; the
// fastening controls placed with the accessory frame's size.
void LayoutStep2FrameTrube();
} // namespace Step1Trube
namespace Step2Trube
{
void LayoutStep3FrameTrube();
}
