#pragma once
// The keyboard: the focus is always on a control of the window the user works in, Tab stays within
// that window, and a window or step frame that shows puts the focus on its first control in tab
// order.
#include <QPointer>
#include <functional>

class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QWidget;

namespace platform
{

class Form;

namespace focus
{

// A control the user can reach with Tab in this window: shown and enabled up to the window, and
// taking the focus by Tab.
bool usable(const QWidget *control, const QWidget *window);

// The first control of area (a window, or a frame in it) in the window's tab order. An option of
// a group is entered at the group's chosen option, as the platform's option groups are.
QWidget *firstControl(QWidget *area, QWidget *window);
// The last control of the window in tab order.
QWidget *lastControl(QWidget *window);
// The control after (or before) from in the window's tab order, round from the last to the first.
QWidget *nextControl(QWidget *window, QWidget *from, bool forward);

// The window a child window's frame holds, when both are shown, the window is not unloading and it
// has a control to work with.
Form *workableForm(QMdiSubWindow *subWindow);

// The window's default button (the one Enter presses), when one is shown and enabled.
QPushButton *defaultButton(QWidget *window);

// Why the focus of a window is to be settled once the current event has been handled.
enum class Reason {
    Created,    // the window was created and shown, or shown again after it was hidden
    Opened,     // the window was brought to the front
    FrameShown, // a step frame of the window was shown
    Lost,       // the focused control was hidden or disabled; widget: where the focus went for now
    Back,       // a window opened over this one went while the user worked in it; widget: where the
                // keys were
};
// widget: the frame shown, where the focus went for now when it was lost, or where the keys go back.
// A window created or brought to the front is the active one once the event has been handled,
// whatever took the activation meanwhile (the menu bar giving the keys back to where they were);
// else the window a closed one gives the keys back to; else the active one.
void request(Form *form, Reason reason, QWidget *widget = nullptr);
// Where the keys go is still to be settled (a window just shown, a box just closed): what the
// user sees is not yet what they will work in.
bool settling();
// Some window closed or hid, or a message box closed: the window the user now works in keeps or
// gets the focus.
void requestAny();

// Where the focus was when a message box opened; restored when it closes.
struct Memo {
    QPointer<QWidget> window;
    QPointer<QMdiSubWindow> subWindow;
    QPointer<QWidget> control;
};
Memo remember();
void restore(const Memo &memo);

// Tab from outside every child window (the status bar's section chooser, the menu) goes into the
// active child window; with none to go to, it stays. Returns whether it was handled.
bool tabIntoActiveWindow(bool forward);

// A line edit that takes Enter itself: the handler runs on Enter, and Enter goes no further (the
// window's default button is not pressed).
void onEnterKey(QLineEdit *edit, std::function<void()> handler);

// Watches a child window's frame: a frame that hides leaves the focus to be settled.
void watchSubWindow(QMdiSubWindow *subWindow);

// A child window's frame is being hidden (its close box, Ctrl+F4, the program's own hide or
// close) while a control in it has the keys: they leave it at once, before any key can reach a
// window nobody sees. They go to backControl in backTo (the window it was opened over, when that
// is still there to work in), else to the window the user now works in, where its keys were;
// with none, to the main window itself, where a key does nothing. Returns the control that had
// the keys, or null when they were elsewhere.
QWidget *leaveHidden(QWidget *frame, Form *backTo, QWidget *backControl);

} // namespace focus
} // namespace platform
