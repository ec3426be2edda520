#pragma once
// Placement of the channel window's controls: on every resize the banner, the tab strip, the
// step frames and the information frame with their contents; each other step frame also when
// it is shown. Positions by fractions of a frame's size and fixed offsets, in twips.
namespace wizards::channel
{
class frmProjectKK;

namespace KKLayout
{
// The resize handler's placement (after the proportional rescale).
void LayoutWindow(frmProjectKK &w);
} // namespace KKLayout

} // namespace wizards::channel

// The step layouts act on the loaded channel window and never create it.
namespace fraStep1KK
{
void LayoutStep1FrameKK();
}
namespace Step1KK
{
void LayoutStep2FrameKK();
}
namespace Step2KK
{
void LayoutStep3FrameKK();
}
namespace Step3KK
{
void LayoutStep4FrameKK();
}
