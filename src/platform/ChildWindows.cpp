#include "platform/ChildWindows.h"

#include "platform/Focus.h"
#include "platform/Forms.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QWindowStateChangeEvent>

#include <utility>

namespace platform::childwindows
{

namespace
{

const char *const kMaximisedBeforeMinimised = "maximisedBeforeMinimised";
constexpr Qt::WindowStates kSizeStates = Qt::WindowMinimized | Qt::WindowMaximized;

// A frame of a fixed size (Form::useFixedFrame): a dialog.
bool hasFixedFrame(const QMdiSubWindow *sw)
{
    return sw->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint);
}

Form *formIn(const QMdiSubWindow *sw)
{
    return sw ? qobject_cast<Form *>(sw->widget()) : nullptr;
}

// A child window's frame. Qt hides a frame while it maximises, restores or minimises it and shows it
// again at once; the hide would move the keys on to the next control of the frame, and only a
// maximise puts them back. They stay where they are instead, as the frame comes back with them.
// The frame is leaving the screen while maximised (below).
void leaveMaximised(QMdiSubWindow *sw);

class ChildFrame : public QMdiSubWindow
{
  public:
    // A frame leaves the screen at its normal size: Qt keeps one maximised frame's buttons in the
    // menu bar, and a hidden maximised frame would keep them there for a window nobody sees. The set
    // stays maximised, and the frame is maximised again when it comes back as the active one.
    void setVisible(bool visible) override
    {
        if (!visible && changing_ == 0 && !isHidden() && isMaximized())
            leaveMaximised(this);
        QMdiSubWindow::setVisible(visible);
    }

    // Its size state is on its way to a new one: a hide meanwhile is part of the change.
    bool changingState() const { return changing_ > 0; }

  protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::WindowStateChange)
            return QMdiSubWindow::event(event);
        // Asked to maximise while minimised (its title bar's button), Qt brings a frame back at its
        // normal size only: it is maximised as asked.
        const auto *change = static_cast<const QWindowStateChangeEvent *>(event);
        const bool maximise = !change->isOverride() && (change->oldState() & Qt::WindowMinimized) && isMaximized();
        bool handled = false;
        {
            const QScopedValueRollback<int> changing(changing_, changing_ + 1);
            handled = QMdiSubWindow::event(event);
        }
        if (maximise && !isMaximized() && !isMinimized() && !isHidden())
            showMaximized();
        return handled;
    }
    bool focusNextPrevChild(bool next) override { return changing_ > 0 || QMdiSubWindow::focusNextPrevChild(next); }

  private:
    int changing_ = 0;
};

// The main window's title follows the active child window (below).
void updateTitle();

class Owner : public QObject
{
  public:
    using QObject::QObject;
    QPointer<QMdiArea> area;
    // The last window activated: the area names none while the main window is not the active one.
    QPointer<QMdiSubWindow> current;
    // The window last told that it shows as the active one (Form::becameActive), while it still
    // shows so.
    QPointer<QMdiSubWindow> told;
    bool maximised = false;
    // The owner's own changes of size state, which say nothing of the user's wish, and the
    // activations they bring, which are no switch of the user's.
    int adjusting = 0;
    bool quiet = false;

    void activated(QMdiSubWindow *to)
    {
        // None: the main window lost the keys (a message box, another program); no child window
        // became active.
        if (!to || quiet || adjusting || !area || to->mdiArea() != area)
            return;
        const QPointer<QMdiSubWindow> from = current;
        current = to;
        applyState(to);
        updateTitle();
        // Told once the area has finished switching, and only when the switch still stands then.
        if (from && from != to)
            QMetaObject::invokeMethod(
                this, [this, from] { tellLeft(from); }, Qt::QueuedConnection);
        tellActive(to);
    }

    // The window that became the active one hears it once it has the set's state: once each time
    // it becomes so, and again each time it shows anew as the active one (shown again after it
    // was hidden, restored from minimised, maximised or restored by the user), so that it can fit
    // itself to what it shows in.
    void tellActive(QMdiSubWindow *to)
    {
        if (told == to || to != current || to->isHidden() || to->isMinimized())
            return;
        told = to;
        const QPointer<Form> form = formIn(to);
        if (form && !form->isUnloading())
            runHandler([&] { form->becameActive(); });
    }

    // The window that becomes active takes the set's state: only the active window is maximised.
    void applyState(QMdiSubWindow *to)
    {
        if (to->isHidden() || to->isMinimized())
            return;
        ++adjusting;
        if (hasFixedFrame(to)) {
            if (to->isMaximized())
                to->showNormal();
        } else {
            // The area raises a window it restores: the others first, then this one on top.
            if (maximised)
                for (QMdiSubWindow *other : area->subWindowList())
                    if (other != to && !other->isHidden() && other->isMaximized())
                        other->showNormal();
            if (maximised && !to->isMaximized())
                to->showMaximized();
            else if (!maximised && to->isMaximized())
                to->showNormal();
            to->raise();
        }
        // A frame shows itself again as its state changes, and puts the keys in itself: the
        // window that became active takes them back.
        if (area->activeSubWindow() != to)
            area->setActiveSubWindow(to);
        --adjusting;
    }

    void stateChanged(QMdiSubWindow *sw, Qt::WindowStates was, Qt::WindowStates now)
    {
        if ((was & kSizeStates) == (now & kSizeStates))
            return;
        // Restored from minimised, the window comes back maximised when it was so before.
        if ((now & Qt::WindowMinimized) && !(was & Qt::WindowMinimized))
            sw->setProperty(kMaximisedBeforeMinimised, bool(was & Qt::WindowMaximized));
        if (hasFixedFrame(sw)) {
            // Nor is a fixed frame maximised any other way: undone now that the change has run its
            // course (the frame says so once it is done).
            if ((now & Qt::WindowMaximized) && !(was & Qt::WindowMaximized) && sw->isMaximized()) {
                sw->showNormal();
                return;
            }
        } else if (!adjusting) {
            if ((now & Qt::WindowMaximized) && !(now & Qt::WindowMinimized))
                maximised = true;
            else if (sw == current)
                maximised = false;
        }
        // Minimised, it shows no more; maximised or restored by the user, it shows anew.
        if (sw == told && ((now & Qt::WindowMinimized) || !adjusting))
            told = nullptr;
        if (!adjusting)
            tellActive(sw);
    }

    // With no other window left on the screen to work in, the user works maximised no more.
    void frameHidden(const QMdiSubWindow *sw)
    {
        // Shown again, it becomes the active window anew.
        if (told == sw)
            told = nullptr;
        if (!area)
            return;
        for (const QMdiSubWindow *other : area->subWindowList())
            if (other != sw && !other->isHidden() && !other->isMinimized())
                return;
        maximised = false;
    }

    void restoreFrame(QMdiSubWindow *sw)
    {
        if (!sw->isMinimized())
            return;
        ++adjusting;
        if (sw->property(kMaximisedBeforeMinimised).toBool()) {
            maximised = true;
            sw->showMaximized();
        } else {
            sw->setWindowState(sw->windowState() & ~Qt::WindowMinimized);
        }
        --adjusting;
    }

    // A press of the mouse activates the window it lands in at once, but the user has left the
    // window before only if the other one is still the active one once the press is over: a
    // button that shows this window again (the save dialog's own "Сохранить") takes nothing away,
    // however long it is held.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!leftDuringPress.isEmpty() && !pressEndQueued && pressOver(event)) {
            pressEndQueued = true;
            // Looked at once the event has done its work (the click a release makes).
            QMetaObject::invokeMethod(
                this, [this, released = event->type() == QEvent::MouseButtonRelease] { pressEnded(released); },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QList<QPointer<QMdiSubWindow>> leftDuringPress;
    bool pressEndQueued = false;

    // The button came up; or the program never heard it come up (a message box shown during the
    // press took it, or the pointer was over another program), and the user has gone on: the
    // pointer moves with no button held, a key is pressed, or a window of the program becomes
    // active again with no button held.
    static bool pressOver(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::WindowActivate:
            return QGuiApplication::mouseButtons() == Qt::NoButton;
        case QEvent::MouseMove:
            return static_cast<const QMouseEvent *>(event)->buttons() == Qt::NoButton;
        case QEvent::KeyPress:
            return true;
        default:
            return false;
        }
    }

    void pressEnded(bool released)
    {
        pressEndQueued = false;
        // Pressed again since the release: that press decides.
        if (released && QGuiApplication::mouseButtons() != Qt::NoButton)
            return;
        const QList<QPointer<QMdiSubWindow>> left = std::exchange(leftDuringPress, {});
        qApp->removeEventFilter(this);
        for (const QPointer<QMdiSubWindow> &from : left)
            tellLeft(from, true);
    }

    // A window the user left for another one hears of it, unless it has come back since or is
    // gone from the screen (its own code hid it); while the user's press is on, once it is over.
    void tellLeft(const QPointer<QMdiSubWindow> &from, bool pressIsOver = false)
    {
        if (!from || from == current || from->isHidden())
            return;
        if (!pressIsOver && QGuiApplication::mouseButtons() != Qt::NoButton) {
            if (leftDuringPress.isEmpty())
                qApp->installEventFilter(this);
            if (!leftDuringPress.contains(from))
                leftDuringPress.append(from);
            return;
        }
        const QPointer<Form> form = formIn(from);
        if (!form || form->isUnloading() || form->isHidden())
            return;
        runHandler([&] { form->anotherWindowActivated(); });
    }
};

Owner &owner()
{
    static QPointer<Owner> o;
    if (!o)
        o = new Owner(qApp);
    return *o;
}

void leaveMaximised(QMdiSubWindow *sw)
{
    Owner &o = owner();
    ++o.adjusting;
    sw->showNormal();
    --o.adjusting;
}

// The title of the window the area lies in: "Kanvelo - [caption]" while the active child window
// shows maximised, "Kanvelo" otherwise. For a main window with a menu bar Qt keeps a title of its own
// while a frame is maximised (its buttons in the menu bar), made of what it remembers of earlier
// frames, hidden ones among them, and writes it whenever a frame changes and whenever the title
// changes. As an application-wide filter this one hears of every change of the title first: one
// written by anyone else is put right on the spot, and no frame hears of any, so none writes again.
class TitleKeeper : public QObject
{
  public:
    using QObject::QObject;
    QPointer<QWidget> top;

    void update()
    {
        // The write comes back through the filter, which finds the title right and stops there.
        if (const QString title = wanted(); top && top->windowTitle() != title)
            top->setWindowTitle(title);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
            if (watched == top) {
                update();
                return true;
            }
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            break;
        default:
            return false;
        }
        // A frame shown, hidden, maximised, restored or given another caption.
        const auto *sw = qobject_cast<QMdiSubWindow *>(watched);
        if (sw && top && sw->window() == top)
            update();
        return false;
    }

  private:
    QString wanted() const
    {
        const QMdiSubWindow *sw = owner().current;
        if (!sw || sw->isHidden() || !sw->isMaximized())
            return kAppTitle;
        return kAppTitle + QStringLiteral(" - [") + sw->windowTitle() + QLatin1Char(']');
    }
};

TitleKeeper &titleKeeper()
{
    static QPointer<TitleKeeper> k;
    if (!k)
        k = new TitleKeeper(qApp);
    return *k;
}

void updateTitle()
{
    titleKeeper().update();
}

// A window shown while the main window it lies in is minimised would take the keys where no one
// sees them.
void restoreTopLevel(QWidget *window)
{
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
}

const char *const kFrameWatchName = "childWindowFrame";

// Watches a child window's frame: its hides, which take the keys out of sight, and the keys that
// reach it while it is the active window and minimised.
class FrameWatch : public QObject
{
  public:
    FrameWatch(Form *form, QMdiSubWindow *frame) : QObject(form), form_(form), frame_(frame)
    {
        setObjectName(QLatin1String(kFrameWatchName));
    }

    // The child window the user worked in when this one was shown over it, and its control with
    // the keys: whatever hides this window (its close box, Ctrl+F4, the program) while the keys
    // are in it gives them back there.
    QPointer<Form> opener;
    QPointer<QWidget> openerControl;
    QPointer<QWidget> keysWhenHidden;

    void noteOpener()
    {
        QMdiSubWindow *active = owner().current;
        if (!active || active == frame_ || active->isHidden())
            return;
        Form *form = formIn(active);
        if (!form || form->isUnloading() || form->isHidden())
            return;
        opener = form;
        openerControl = form->focusWidget();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != frame_)
            return false;
        switch (event->type()) {
        case QEvent::Hide:
            // Sent before Qt moves the keys on by itself, which would be to the next control of
            // the same hidden window. A frame hidden with the main window (minimised) hears it
            // from the window system and keeps the keys; a frame maximised, minimised or restored
            // hides and shows itself again while its size state is on its way to the new one, which
            // is no hide of the user's or the program's.
            if (!event->spontaneous() && !changingState()) {
                owner().frameHidden(frame_);
                keysWhenHidden = focus::leaveHidden(frame_, opener, openerControl);
            }
            break;
        case QEvent::KeyPress:
            return minimisedKey(static_cast<QKeyEvent *>(event));
        default:
            break;
        }
        return false;
    }

  private:
    // The keys on a minimised window's frame: Enter restores it, with the keys back on its control;
    // Tab goes nowhere, as no control of it shows.
    bool minimisedKey(const QKeyEvent *key)
    {
        if (!frame_->isMinimized() || (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
            return false;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            owner().restoreFrame(frame_);
            if (form_->isHidden())
                form_->show();
            activate(frame_);
            owner().applyState(frame_);
            focus::request(form_, focus::Reason::Back, form_->focusWidget());
            return true;
        }
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
        }
    }

    bool changingState() const
    {
        const auto *frame = dynamic_cast<const ChildFrame *>(frame_);
        return frame && frame->changingState();
    }

    Form *form_;
    QMdiSubWindow *frame_;
};

FrameWatch *watchOf(const Form *form)
{
    return form ? form->findChild<FrameWatch *>(QLatin1String(kFrameWatchName), Qt::FindDirectChildrenOnly) : nullptr;
}

// A window the keys can go to by Ctrl+F6: shown (minimised too), with a control to work in.
bool reachable(const QMdiSubWindow *sw)
{
    const Form *form = formIn(sw);
    if (!form || sw->isHidden() || form->isUnloading() || (form->isHidden() && !sw->isMinimized()))
        return false;
    return focus::firstControl(const_cast<Form *>(form), const_cast<Form *>(form)) != nullptr;
}

} // namespace

void own(QMdiArea *area)
{
    Owner &o = owner();
    if (o.area == area)
        return;
    if (o.area)
        QObject::disconnect(o.area, nullptr, &o, nullptr);
    o.area = area;
    o.current = nullptr;
    o.maximised = false;
    TitleKeeper &title = titleKeeper();
    qApp->removeEventFilter(&title);
    title.top = area ? area->window() : nullptr;
    if (!area)
        return;
    area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    QObject::connect(area, &QMdiArea::subWindowActivated, &o, [&o](QMdiSubWindow *sw) { o.activated(sw); });
    qApp->installEventFilter(&title);
    title.update();
}

QMdiSubWindow *newFrame()
{
    return new ChildFrame;
}

void adopt(Form *form)
{
    QMdiSubWindow *sw = form->subWindow();
    if (!sw)
        return;
    sw->installEventFilter(new FrameWatch(form, sw));
    QObject::connect(sw, &QMdiSubWindow::windowStateChanged, &owner(),
                     [sw](Qt::WindowStates was, Qt::WindowStates now) { owner().stateChanged(sw, was, now); });
}

void showInFront(Form *form)
{
    QMdiSubWindow *sw = form->subWindow();
    if (!sw)
        return;
    restoreTopLevel(sw->window());
    if (FrameWatch *w = watchOf(form))
        w->noteOpener();
    owner().restoreFrame(sw);
    // Hidden with its frame (Form::hideWindow): the frame alone would show empty.
    if (form->isHidden() && !sw->isMinimized())
        form->show();
    sw->show();
    sw->raise();
    // Made before the main window shows (the catalog at start-up), it is activated when it shows.
    if (sw->isVisible())
        activate(sw);
}

void activate(QMdiSubWindow *frame)
{
    Owner &o = owner();
    if (!frame || !o.area || frame->mdiArea() != o.area || frame->isHidden())
        return;
    if (o.area->activeSubWindow() != frame)
        o.area->setActiveSubWindow(frame);
    // The area still counts a window it has hidden as its active one: shown again, it brings no
    // activation of the area's.
    if (o.current != frame) {
        o.activated(frame);
    } else if (!o.quiet) {
        o.applyState(frame);
        o.tellActive(frame);
    }
}

QMdiSubWindow *active()
{
    QMdiSubWindow *sw = owner().current;
    return sw && !sw->isHidden() ? sw : nullptr;
}

bool maximised()
{
    return owner().maximised;
}

bool changingSize()
{
    return owner().adjusting > 0;
}

bool activateNext(bool forward)
{
    QMdiArea *area = owner().area;
    if (!area)
        return false;
    const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
    const qsizetype n = windows.size();
    if (n == 0)
        return false;
    QMdiSubWindow *from = active();
    const qsizetype at = windows.indexOf(from);
    const qsizetype start = at < 0 ? (forward ? -1 : 0) : at;
    QMdiSubWindow *to = nullptr;
    for (qsizetype step = 1; step <= n && !to; ++step) {
        QMdiSubWindow *sw = windows[((start + (forward ? step : -step)) % n + n) % n];
        if (sw != from && reachable(sw))
            to = sw;
    }
    if (!to) {
        // Nothing else to go to: the window the user works in keeps (or gets back) the keys.
        focus::requestAny();
        return false;
    }
    if (!to->isMinimized()) {
        formIn(to)->bringToFront();
        return true;
    }
    to->raise();
    activate(to);
    to->setFocus(Qt::OtherFocusReason);
    return true;
}

void showBehind(const std::function<void()> &show)
{
    Owner &o = owner();
    QMdiArea *area = o.area;
    QMdiSubWindow *working = active();
    QList<QPointer<QMdiSubWindow>> shownBefore;
    if (area)
        for (QMdiSubWindow *sw : area->subWindowList())
            if (!sw->isHidden())
                shownBefore.append(sw);
    const QSignalBlocker blocker(area);
    const bool wasQuiet = o.quiet;
    o.quiet = true;
    try {
        show();
    } catch (...) {
        o.quiet = wasQuiet;
        throw;
    }
    if (area && working && !working->isHidden()) {
        area->setActiveSubWindow(working);
        // Behind the window the user works in; a dialog in front stands over a window the user
        // works in too (a maximised one covers the rest), so behind that one as well.
        QMdiSubWindow *behind = working;
        if (hasFixedFrame(working)) {
            const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
            for (auto it = stack.crbegin(); it != stack.crend(); ++it)
                if (*it != working && shownBefore.contains(*it) && !(*it)->isHidden() && !(*it)->isMinimized() &&
                    !hasFixedFrame(*it)) {
                    behind = *it;
                    break;
                }
        }
        for (QMdiSubWindow *sw : area->subWindowList())
            if (!sw->isHidden() && !shownBefore.contains(sw))
                sw->stackUnder(behind);
    }
    o.quiet = wasQuiet;
}

QWidget *keysWhenHidden(const Form *form)
{
    FrameWatch *w = watchOf(form);
    return w ? w->keysWhenHidden.data() : nullptr;
}

} // namespace platform::childwindows
