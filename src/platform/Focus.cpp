#include "platform/Focus.h"

#include "platform/ChildWindows.h"
#include "platform/Forms.h"
#include "platform/Handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace platform::focus
{

bool usable(const QWidget *control, const QWidget *window)
{
    return control && window && control != window && window->isAncestorOf(control) && control->isVisibleTo(window) &&
           control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
}

namespace
{

// The chosen option of the exclusive group an option belongs to, when it can take the focus.
QWidget *chosenOptionOf(QWidget *control, const QWidget *window)
{
    auto *option = qobject_cast<QAbstractButton *>(control);
    QButtonGroup *group = option ? option->group() : nullptr;
    if (!group || !group->exclusive())
        return control;
    QAbstractButton *chosen = group->checkedButton();
    if (!chosen || chosen == option || !chosen->isVisibleTo(window) || !chosen->isEnabled())
        return control;
    return chosen;
}

bool sameGroup(const QWidget *a, const QWidget *b)
{
    const auto *x = qobject_cast<const QAbstractButton *>(a);
    const auto *y = qobject_cast<const QAbstractButton *>(b);
    return x && y && x->group() && x->group() == y->group() && x->group()->exclusive();
}

void give(QWidget *control, Qt::FocusReason reason)
{
    if (!control)
        return;
    // Put there as by Tab, the control shows that it has the keys, also when it got them
    // already (a child window that activates focuses its control without showing it).
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        control->update();
    }
    if (control->window()->focusWidget() != control)
        control->setFocus(reason);
}

} // namespace

QWidget *firstControl(QWidget *area, QWidget *window)
{
    if (!area || !window)
        return nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if ((area == window || area->isAncestorOf(w)) && usable(w, window))
            return chosenOptionOf(w, window);
    return nullptr;
}

QWidget *lastControl(QWidget *window)
{
    if (!window)
        return nullptr;
    for (QWidget *w = window->previousInFocusChain(); w && w != window; w = w->previousInFocusChain())
        if (usable(w, window))
            return chosenOptionOf(w, window);
    return nullptr;
}

QWidget *nextControl(QWidget *window, QWidget *from, bool forward)
{
    if (!window || !from)
        return nullptr;
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // An option group is one stop.
        if (usable(w, window) && !sameGroup(w, from))
            return chosenOptionOf(w, window);
    }
    return nullptr;
}

QPushButton *defaultButton(QWidget *window)
{
    if (!window)
        return nullptr;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisibleTo(window) && b->isEnabled())
            return b;
    return nullptr;
}

namespace
{
// The window a child window's frame holds, when both are shown and the window is not unloading.
Form *formOf(QMdiSubWindow *subWindow)
{
    if (!subWindow || subWindow->isHidden())
        return nullptr;
    auto *f = qobject_cast<Form *>(subWindow->widget());
    return f && !f->isUnloading() && !f->isHidden() ? f : nullptr;
}
} // namespace

Form *workableForm(QMdiSubWindow *subWindow)
{
    Form *f = formOf(subWindow);
    return f && firstControl(f, f) ? f : nullptr;
}

namespace
{

struct Pending {
    QPointer<Form> form;
    Reason reason;
    QPointer<QWidget> widget;
    bool tabStripHadFocus = false;
};

// Holds what is to be settled once the current event has been handled.
class Keeper : public QObject
{
  public:
    using QObject::QObject;
    QList<Pending> pending;
    bool any = false;
    bool scheduled = false;

    void schedule(int delayMs = 0)
    {
        if (scheduled)
            return;
        scheduled = true;
        QTimer::singleShot(delayMs, this, [this] { settle(); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow *>(watched)) {
            any = true;
            schedule();
        }
        return false;
    }

  private:
    void settle();
};

Keeper &keeper()
{
    static QPointer<Keeper> k;
    if (!k)
        k = new Keeper(qApp);
    return *k;
}

// The child window the user works in: the active one, else the front-most one that has a control
// to work with.
Form *workingForm(QMdiArea *area, bool mayPickAnother)
{
    QMdiSubWindow *active = childwindows::active();
    if (Form *f = formOf(active))
        return f;
    // The user is on a minimised window, the keys on its frame.
    if (!mayPickAnother || (active && active->isMinimized()))
        return nullptr;
    const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (Form *f = workableForm(*it))
            return f;
    return nullptr;
}

void Keeper::settle()
{
    scheduled = false;
    // A message box or an open list of a combo box has the keys now; settle once it has gone.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        schedule(50);
        return;
    }
    const QList<Pending> requests = pending;
    const bool anyWindow = any;
    pending.clear();
    any = false;
    QMdiArea *area = forms::mdiArea();
    if (!area)
        return;
    // A window opened is the one the user works in, else the window a closed one goes back to.
    Form *form = nullptr;
    QPointer<QWidget> backTo;
    for (auto it = requests.crbegin(); it != requests.crend() && !form; ++it)
        if ((it->reason == Reason::Created || it->reason == Reason::Opened) && it->form &&
            workableForm(it->form->subWindow()))
            form = it->form;
    for (auto it = requests.crbegin(); it != requests.crend() && !form; ++it)
        if (it->reason == Reason::Back && it->form && workableForm(it->form->subWindow())) {
            form = it->form;
            backTo = it->widget;
        }
    if (!form)
        form = workingForm(area, anyWindow || !requests.isEmpty());
    if (!form)
        return;
    QWidget *strictArea = nullptr;
    QPointer<QWidget> placedForNow;
    bool keepTabStrip = false;
    bool lenient = anyWindow;
    bool created = false;
    for (const Pending &p : requests) {
        if (p.form != form)
            continue;
        switch (p.reason) {
        case Reason::Created:
            created = true;
            break;
        case Reason::Opened:
        case Reason::Back:
            lenient = true;
            break;
        case Reason::FrameShown:
            if (p.widget && p.widget->isVisibleTo(form)) {
                strictArea = p.widget;
                keepTabStrip = p.tabStripHadFocus;
            }
            break;
        case Reason::Lost:
            if (!strictArea)
                strictArea = form->workArea();
            if (p.widget)
                placedForNow = p.widget;
            break;
        }
    }
    if (!strictArea && !lenient && !created)
        return;

    childwindows::activate(form->subWindow());
    if (backTo && usable(backTo, form) && !created && !strictArea) {
        give(backTo, Qt::OtherFocusReason);
        return;
    }
    QWidget *focused = form->window()->focusWidget();
    const bool focusedHere = usable(focused, form);
    if (created) {
        // A new window starts at the first control of what the user works in.
    } else if (strictArea) {
        // Where the focus went when its control was hidden is no choice of the user's.
        if (focusedHere && (strictArea == form || strictArea->isAncestorOf(focused)) &&
            (!placedForNow || focused != placedForNow))
            return;
        // The user switching tabs with the keys stays on the tab strip.
        if (focusedHere && keepTabStrip && qobject_cast<QTabBar *>(focused))
            return;
    } else if (focusedHere) {
        return;
    }
    QWidget *first = firstControl(strictArea ? strictArea : form->workArea(), form);
    give(first ? first : firstControl(form, form), Qt::TabFocusReason);
}

} // namespace

void request(Form *form, Reason reason, QWidget *widget)
{
    if (!form)
        return;
    Keeper &k = keeper();
    // The user on the window's tab strip, not the focus put there for now when its control hid.
    const QWidget *focused = form->window()->focusWidget();
    bool onTabStrip = qobject_cast<const QTabBar *>(focused) && form->isAncestorOf(focused);
    for (const Pending &p : k.pending)
        if (p.reason == Reason::Lost && p.widget == focused)
            onTabStrip = false;
    k.pending.append({form, reason, widget, onTabStrip});
    k.schedule();
}

bool settling()
{
    return keeper().scheduled;
}

void requestAny()
{
    Keeper &k = keeper();
    k.any = true;
    k.schedule();
}

Memo remember()
{
    Memo m;
    m.window = QApplication::activeWindow();
    if (QMdiArea *area = forms::mdiArea()) {
        m.subWindow = childwindows::active();
        m.control = area->window()->focusWidget();
    }
    return m;
}

void restore(const Memo &memo)
{
    // The window the box spoke for is active again, whether or not the desktop gives it back.
    if (memo.window && !QApplication::activeWindow() && memo.window->isVisible())
        memo.window->activateWindow();
    childwindows::activate(memo.subWindow);
    if (QWidget *c = memo.control; c && c->isVisibleTo(c->window()) && c->isEnabled())
        give(c, Qt::OtherFocusReason);
    requestAny();
}

bool tabIntoActiveWindow(bool forward)
{
    QMdiArea *area = forms::mdiArea();
    if (!area)
        return false;
    Form *form = workingForm(area, true);
    if (!form)
        return true;
    childwindows::activate(form->subWindow());
    give(forward ? firstControl(form->workArea(), form) : lastControl(form),
         forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

namespace
{
class EnterKey : public QObject
{
  public:
    EnterKey(QLineEdit *edit, std::function<void()> handler) : QObject(edit), handler_(std::move(handler)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        runHandler(handler_);
        return true;
    }

  private:
    std::function<void()> handler_;
};
} // namespace

void onEnterKey(QLineEdit *edit, std::function<void()> handler)
{
    edit->installEventFilter(new EnterKey(edit, std::move(handler)));
}

void watchSubWindow(QMdiSubWindow *subWindow)
{
    subWindow->installEventFilter(&keeper());
}

QWidget *leaveHidden(QWidget *frame, Form *backTo, QWidget *backControl)
{
    // The main window's own focus child: it says where the keys are also while a message box has
    // them.
    QWidget *focused = frame ? frame->window()->focusWidget() : nullptr;
    if (!focused || (focused != frame && !frame->isAncestorOf(focused)))
        return nullptr;
    QMdiArea *area = forms::mdiArea();
    Form *to = backTo && backTo->subWindow() != frame ? formOf(backTo->subWindow()) : nullptr;
    QWidget *control = to ? backControl : nullptr;
    if (!to && area)
        to = workingForm(area, true);
    if (to && !usable(control, to))
        control = usable(to->focusWidget(), to) ? to->focusWidget() : firstControl(to->workArea(), to);
    if (!to || !control) {
        // Nowhere to work in: the main window keeps the keys, a control of none.
        focused->clearFocus();
        requestAny();
        return focused;
    }
    childwindows::activate(to->subWindow());
    give(control, Qt::OtherFocusReason);
    // Settled again once the close or hide has run its course: the area may activate another window.
    request(to, Reason::Back, control);
    return focused;
}

} // namespace platform::focus
