#pragma once
// The program's windows: each has a name, exists once, is created on first reference and shown when
// created; looking it up never creates it.
#include "platform/Messages.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace platform
{

enum class CloseReason { User, Program };

class Form : public QWidget
{
    Q_OBJECT
  public:
    explicit Form(const QString &name, QWidget *parent = nullptr);
    ~Form() override;

    // A close asked by the program itself: no questions. Returns whether the window went.
    bool unload();
    // A close asked by the user (close box, main window's close): runs the window's questions.
    bool requestClose();

    // The MDI frame around the window, or null for a top-level window.
    QMdiSubWindow *subWindow() const;
    // Geometry of the window in the main window's client area (or on screen), in twips.
    void setFormGeometryTwips(double left, double top, double width, double height);
    QRect formGeometryPx() const;
    // Shows the window in front, as the active one; a minimised window is restored first, to the
    // state it had before. A window that was hidden starts at its first control, unless keepKeys
    // (the window put back as it was).
    void bringToFront(bool keepKeys = false);
    // Hides the window, a child window with its frame (which would otherwise stay on the screen,
    // empty). It stays loaded.
    void hideWindow();

    bool isUnloading() const { return unloading_; }

    // A message box that is this window's own question. Until it closes the window stays: an
    // unload the program asks meanwhile (a queued handler of the window's own, another window)
    // waits, and runs once the question has closed and the code that asked it has given the event
    // loop its turn; a close the user asks is refused. The code after the box finds the window as
    // it left it.
    MsgAnswer ask(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                  const QString &title = QString());
    // One of the window's own questions is open.
    bool isAsking() const { return questions_ > 0; }

    // The scale at which the window shows its pictures: their own size (1), unless the window
    // takes its fixed sizes at its controls' scale on a small screen.
    virtual double pictureScale() const { return 1.0; }

    // The frames of the window's steps, one shown at a time: a step frame that shows gets the
    // focus on its first control.
    void setStepFrames(const QList<QWidget *> &frames);
    // What the user works in now: the step frame shown, else the whole window.
    QWidget *workArea() const;

    // Runs right after creation: puts the window in place, runs its load handler, shows it.
    void afterCreate();
    // A window whose load failed goes at once, never shown: the next reference makes it afresh.
    void discardUnloaded();

  protected:
    // A child of the main window (true) or a top-level window.
    virtual bool isChildWindow() const { return true; }
    // Shown the moment it is created (the container window never is).
    virtual bool showOnCreate() const { return true; }
    // The window's load handler.
    virtual void formLoad() {}
    // A fixed frame around a child window (a dialog): no minimise or maximise box, and neither its
    // border nor its system menu sizes it. It is never maximised: opened while another child
    // window is maximised, it keeps its size and shows over that window.
    void useFixedFrame();

    // Return false to refuse the close. Runs for every close; reason tells who asked.
    virtual bool queryUnload(CloseReason reason);
    // Runs once the close is accepted, before the window goes.
    virtual void formUnload() {}
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab go round the controls of this window only.
    bool focusNextPrevChild(bool next) override;
    // A dialog: an Escape that no control takes for itself (an open list closes first) closes it
    // as its close box does, through its own questions.
    void setClosesOnEscape(bool on) { closesOnEscape_ = on; }
    // Enter presses the focused button, else the window's default button; Escape closes a dialog.
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

  private:
    CloseReason pendingReason_ = CloseReason::User;
    bool unloading_ = false;
    int questions_ = 0;
    bool unloadAfterQuestion_ = false;
    bool closesOnEscape_ = false;
    QList<QPointer<QWidget>> stepFrames_;
    QObject *stepFrameWatch_ = nullptr;
    // The child window the user worked in when this one was opened over it, and its control with
    // the keys: whatever hides this window (its close box, Ctrl+F4, the program) while the keys
    // are in it gives them back there (focus::leaveHidden). Every child window's frame is watched
    // for it from the moment the window is made (forms::attachChild), so no window can miss it.
    QPointer<Form> opener_;
    QPointer<QWidget> openerControl_;
    // The control that had the keys when the window was last hidden: a window put back as it was
    // gets them there again.
    QPointer<QWidget> keysWhenHidden_;
    void noteOpener();
    friend class FrameWatch;
};

// While one lives a modal loop is open (a message box): no window is deleted until the last one
// has ended. A window unloaded meanwhile leaves the screen and the loaded windows at once; its object,
// frame and controls go once every such loop has closed and the code that opened it has given the
// event loop its turn, so that code never touches freed memory after its box.
class ModalScope
{
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;
    // A modal loop is open.
    static bool open();
};

// The picture scale of the window a control lies in; 1 outside any window.
double pictureScaleOf(const QWidget *control);

namespace forms
{

// The main window's client area that child windows go into (set by the main window). Ctrl+F4 in
// the main window closes its active child window.
void setMdiArea(QMdiArea *area);
QMdiArea *mdiArea();

void registerForm(Form *form);
void forgetForm(Form *form);

// A loaded window by name, ignoring case; null when none. Never creates.
Form *find(const QString &name);
bool isLoaded(const QString &name);
QList<Form *> loadedInOrder();

// Puts a new window into the main window's client area (hidden until shown).
void attachChild(Form *form);

// A window set aside while another of its kind is made in its place: hidden and no longer loaded.
// putBack brings it back as it was, when the new one could not be made; unload() ends it.
void setAside(Form *form);
void putBack(Form *form);

// Created on first reference, shown when created, once.
template <class T> T *get()
{
    if (auto *f = qobject_cast<T *>(find(T::kFormName)))
        return f;
    auto *f = new T();
    f->setObjectName(T::kFormName);
    registerForm(f);
    try {
        f->afterCreate();
    } catch (...) {
        f->discardUnloaded();
        throw;
    }
    return f;
}

template <class T> T *peek()
{
    return qobject_cast<T *>(find(T::kFormName));
}

} // namespace forms
} // namespace platform
