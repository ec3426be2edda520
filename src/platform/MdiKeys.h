#pragma once
// Ctrl+Tab and Ctrl+F6 (with Shift, backwards) go from child window to child window of the main
// window, as on the system's platform, wherever the keys are in the main window: also when the
// active child window has no control that takes the keys (the banner), so they are never held
// there.
class QMdiArea;

namespace platform::mdikeys
{

// Starts watching the keys for the area (once per application).
void watch(QMdiArea *area);

// The next child window the user can work in, after (or before) the active one, round from the
// last to the first, made active with the focus on a control of it. A window without a control
// to work with is passed over. Returns whether another window became active.
bool activateNext(QMdiArea *area, bool forward);

} // namespace platform::mdikeys
