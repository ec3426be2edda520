#pragma once
// Ctrl+Tab and Ctrl+F6 (with Shift, backwards) go from child window to child window of the main
// window (childwindows::activateNext), wherever the keys are in the main window: also when the
// active child window has no control that takes the keys (the banner), so they are never held
// there. F6 (the desktop's key for the next pane of a window) takes the keys from the child window
// to the main window's other pane, the status bar's control, and F6, Ctrl+F6, Ctrl+Tab or Escape
// there gives them back to the window and control they came from (with two panes, Shift+F6,
// Ctrl+Shift+F6 and Ctrl+Shift+Tab go the same way).
class QMdiArea;
class QWidget;

namespace platform::mdikeys
{

// Starts watching the keys for the area (once per application).
void watch(QMdiArea *area);

// The status bar's control that F6 goes to (the section chooser); null for none. Every way out of
// it gives the keys back to the window and control they came from, by F6 or with the mouse: F6,
// Shift+F6, Ctrl+F6, Ctrl+Shift+F6, Ctrl+Tab, Ctrl+Shift+Tab, Escape, and a choice from its list
// that leaves the window where it was (a choice refused or cancelled at its question); a choice
// that makes a new window starts there.
void setPane(QWidget *control);

} // namespace platform::mdikeys
