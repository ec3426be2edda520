#pragma once
// The tray wizard's step frames going back: each reset shows the previous frame again and
// clears what the step being left had put into the shared controls.
namespace fra1UPR
{
// Every hanger variant button disabled and without picture; places and tooltips stay.
void ResetHangerButtons();
} // namespace fra1UPR

namespace fra2Upr
{
void ResetStep2Frame(); // back to step 1
}

namespace fraVuborUPR
{
void ResetStep3Frame(); // back to step 2
}

namespace Step3
{
void ResetStep4Frame(); // back to step 3
}
