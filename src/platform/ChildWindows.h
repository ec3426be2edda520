#pragma once
// The one owner of the main window's child windows as a set: which one is active, where the keys
// go when one hides, and which one shows maximised. Every child window goes through it: its frame
// is taken in when made, it is shown and brought to the front here, and every activation (by the
// program, the keys or the mouse) is heard here, once the area has switched.
//
// Maximised is a state of the set, not of one window: while the user works maximised, the window
// that becomes active shows maximised and the one before goes back to its normal size (a dialog of
// a fixed size excepted: it keeps its size and shows over the maximised window, which stays so).
// The user sets it by maximising or restoring the active window; a window that hides or closes
// leaves it as it is, so the window the user comes back to is maximised again; with no other
// window left on the screen it ends. The area's own maximising of the window it activates is off.
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform
{

class Form;

namespace childwindows
{

// Takes charge of the area's child windows (forms::setMdiArea), and of the title of the window
// the area lies in: "Kanvelo - [caption]" while the active child window shows maximised, "Kanvelo"
// otherwise, never the caption of a hidden or closed window.
void own(QMdiArea *area);

// A new, empty frame for a child window (forms::attachChild). While its size state changes (maximised,
// restored, minimised) it hides and shows itself again, and the keys stay on the control they are on.
QMdiSubWindow *newFrame();

// A child window's frame, from the moment it is made (forms::attachChild): its activations, its
// hides and its size state are watched from then on, so that no window can miss them.
void adopt(Form *form);

// Shows the window in front as the active one (a new window, or one brought to the front): the
// main window and the frame are first restored from minimised, the frame to the state it had
// (maximised or not). The window it is shown over, and that window's control with the keys, are
// where the keys go back when this one hides while they are in it.
void showInFront(Form *form);

// Makes the frame the active child window.
void activate(QMdiSubWindow *frame);

// The active child window: the last one activated, also while a message box or another program
// has the keys (the area then names none). Null when it is hidden or gone.
QMdiSubWindow *active();

// Whether the user works maximised now.
bool maximised();

// Whether the owner is changing a frame's size state now: the frame hides and shows itself again
// meanwhile and moves the keys on its own, which is no leaving of a control by the user.
bool changingSize();

// Ctrl+F6: the next child window with a control to work in, after (or before) the active one,
// round from the last to the first, made active with the keys on a control of it. A minimised one
// is reached too and stays minimised, with the keys on its frame: Enter there restores it, to the
// state it had, and its control gets them back. Returns whether another window became active.
bool activateNext(bool forward);

// Runs show, which shows a child window behind the one the user works in: the activation that
// showing it brings goes straight back and no window hears of it (nothing is maximised, the user's
// window keeps its keys and does not count as left).
void showBehind(const std::function<void()> &show);

// The control that had the keys when the window was last hidden: a window put back as it was
// gets them there again.
QWidget *keysWhenHidden(const Form *form);

} // namespace childwindows
} // namespace platform
