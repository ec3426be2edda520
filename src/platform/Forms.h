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

    // Another child window became active while this one was the active one, and the switch still
    // stands once the area has finished it (childwindows): this window is not told when none is
    // active (a message box, another program) or when it is itself brought back.
    virtual void anotherWindowActivated() {}
    // This window became the active child window (childwindows), once the set's state (maximised
    // or not) has been applied to it: once each time it becomes so, and again each time it shows
    // anew as the active one (shown again after it was hidden, restored from minimised, maximised
    // or restored by the user); not while it is minimised, nor when it is shown behind the window
    // the user works in.
    virtual void becameActive() {}

    // A message box that is this window's own question. Until it closes the window stays: an
    // unload the program asks meanwhile (a queued handler of the window's own, another window)
    // waits, and runs once the last of its questions has closed and the code that asked them has
    // returned to the event loop it ran from (a second question asked right after the first
    // keeps it waiting); a close the user asks is refused. The code after the box finds the
    // window as it left it.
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
    bool unloadWhenBack_ = false;
    bool closesOnEscape_ = false;
    QList<QPointer<QWidget>> stepFrames_;
    QObject *stepFrameWatch_ = nullptr;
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
