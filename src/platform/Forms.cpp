#include "platform/Forms.h"

#include "platform/ChildWindows.h"
#include "platform/Focus.h"
#include "platform/Handlers.h"
#include "platform/MdiKeys.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

#include <utility>

namespace platform
{

namespace
{
struct Registry {
    QPointer<QMdiArea> area;
    QList<QPointer<Form>> forms;
    int modalLoops = 0;
    // Windows and frames whose deletion waits for the modal loops to close.
    QList<QPointer<QObject>> deleteAfterModal;
};
Registry &reg()
{
    static Registry r;
    return r;
}
} // namespace

Form::Form(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
}

Form::~Form()
{
    forms::forgetForm(this);
}

ModalScope::ModalScope()
{
    ++reg().modalLoops;
}

ModalScope::~ModalScope()
{
    if (--reg().modalLoops > 0)
        return;
    // Asked from the code that opened the loop: Qt deletes them once that code has returned to the
    // event loop.
    const QList<QPointer<QObject>> waiting = std::exchange(reg().deleteAfterModal, {});
    for (const QPointer<QObject> &o : waiting)
        if (o)
            o->deleteLater();
}

bool ModalScope::open()
{
    return reg().modalLoops > 0;
}

namespace
{
// A deferred delete that comes while a modal loop is open waits for it to close.
bool heldWhileModal(QObject *object, QEvent *event)
{
    if (event->type() != QEvent::DeferredDelete || !ModalScope::open())
        return false;
    if (!reg().deleteAfterModal.contains(object))
        reg().deleteAfterModal.append(object);
    return true;
}
} // namespace

bool Form::event(QEvent *event)
{
    if (heldWhileModal(this, event))
        return true;
    return QWidget::event(event);
}

namespace
{
// Runs its work when the code that made it has returned to the event loop it ran from: the moment
// Qt delivers a deferred delete, which the loop of a message box opened after it does not deliver.
class WhenBackInLoop : public QObject
{
  public:
    explicit WhenBackInLoop(std::function<void()> work) : QObject(qApp), work_(std::move(work)) { deleteLater(); }

    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::DeferredDelete)
            if (const std::function<void()> work = std::exchange(work_, nullptr))
                work();
        return QObject::event(event);
    }

  private:
    std::function<void()> work_;
};
} // namespace

MsgAnswer Form::ask(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    ++questions_;
    const MsgAnswer answer = msgBox(text, buttons, icon, title);
    if (--questions_ == 0 && unloadAfterQuestion_ && !unloadWhenBack_) {
        unloadWhenBack_ = true;
        new WhenBackInLoop([form = QPointer<Form>(this)] {
            if (!form)
                return;
            form->unloadWhenBack_ = false;
            // Asking again (a question of an outer loop): the end of that one unloads it.
            if (form->unloading_ || form->isAsking())
                return;
            form->unloadAfterQuestion_ = false;
            form->unload();
        });
    }
    return answer;
}

QMdiSubWindow *Form::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

bool Form::queryUnload(CloseReason)
{
    return true;
}

void Form::afterCreate()
{
    if (isChildWindow())
        forms::attachChild(this);
    formLoad();
    if (!showOnCreate() || unloading_)
        return;
    if (QMdiSubWindow *sw = subWindow()) {
        sw->setWindowTitle(windowTitle());
        childwindows::showInFront(this);
    } else {
        show();
    }
    focus::request(this, focus::Reason::Created);
}

void Form::discardUnloaded()
{
    unloading_ = true;
    forms::forgetForm(this);
    if (QMdiSubWindow *sw = subWindow()) {
        sw->hide();
        sw->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

void Form::useFixedFrame()
{
    if (QMdiSubWindow *sw = subWindow())
        sw->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
}

bool Form::unload()
{
    pendingReason_ = CloseReason::Program;
    bool gone = false;
    if (isAsking() && !unloading_) {
        // Its question may be one of its own close (the close questions), and Qt lets a second
        // close of a window that is closing do nothing: the close handling hears this one itself.
        QCloseEvent asked;
        QCoreApplication::sendEvent(this, &asked);
        gone = asked.isAccepted();
    } else {
        gone = subWindow() ? subWindow()->close() : close();
    }
    pendingReason_ = CloseReason::User;
    return gone;
}

bool Form::requestClose()
{
    pendingReason_ = CloseReason::User;
    return subWindow() ? subWindow()->close() : close();
}

void Form::closeEvent(QCloseEvent *event)
{
    if (unloading_) {
        event->accept();
        return;
    }
    const CloseReason reason = pendingReason_;
    if (isAsking()) {
        unloadAfterQuestion_ = unloadAfterQuestion_ || reason == CloseReason::Program;
        event->ignore();
        return;
    }
    // A failure while the window asks stops the close: the window stays.
    bool agreed = false;
    runHandler([&] { agreed = queryUnload(reason); });
    if (!agreed) {
        event->ignore();
        return;
    }
    unloading_ = true;
    event->accept();
    forms::forgetForm(this); // no longer loaded from this moment on
    runHandler([this] { formUnload(); });
    if (QMdiSubWindow *sw = subWindow()) {
        sw->setAttribute(Qt::WA_DeleteOnClose);
        if (!sw->isHidden())
            sw->hide();
    }
    deleteLater();
}

void Form::setFormGeometryTwips(double left, double top, double width, double height)
{
    const QRect r(twipsToPx(left), twipsToPx(top), std::max(0, twipsToPx(width)), std::max(0, twipsToPx(height)));
    if (QMdiSubWindow *sw = subWindow())
        sw->setGeometry(r);
    else
        setGeometry(r);
}

QRect Form::formGeometryPx() const
{
    if (QMdiSubWindow *sw = subWindow())
        return sw->geometry();
    return geometry();
}

void Form::hideWindow()
{
    // The frame first: its watch gives the keys back before the window itself goes.
    if (QMdiSubWindow *sw = subWindow())
        sw->hide();
    hide();
}

void Form::bringToFront(bool keepKeys)
{
    // Hidden, the window kept the control its hiding moved the keys to, which is no choice of the
    // user's.
    const bool shownAgain = !keepKeys && (isHidden() || (subWindow() && subWindow()->isHidden()));
    if (subWindow()) {
        childwindows::showInFront(this);
    } else {
        // Shown while minimised, it would take the keys where no one sees them.
        if (isMinimized())
            setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
    }
    if (QWidget *kept = keepKeys ? childwindows::keysWhenHidden(this) : nullptr)
        focus::request(this, focus::Reason::Back, kept);
    else
        focus::request(this, shownAgain ? focus::Reason::Created : focus::Reason::Opened);
}

namespace
{
// Tells the window when one of its step frames shows.
class StepFrameWatch : public QObject
{
  public:
    explicit StepFrameWatch(Form *form) : QObject(form), form_(form) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            focus::request(form_, focus::Reason::FrameShown, static_cast<QWidget *>(watched));
        return false;
    }

  private:
    Form *form_;
};
} // namespace

void Form::setStepFrames(const QList<QWidget *> &frames)
{
    if (!stepFrameWatch_)
        stepFrameWatch_ = new StepFrameWatch(this);
    stepFrames_.clear();
    for (QWidget *f : frames) {
        stepFrames_.append(f);
        f->installEventFilter(stepFrameWatch_);
    }
}

QWidget *Form::workArea() const
{
    for (const QPointer<QWidget> &f : stepFrames_)
        if (f && f->isVisibleTo(this))
            return f;
    return const_cast<Form *>(this);
}

bool Form::focusNextPrevChild(bool next)
{
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QWidget *focused = focusWidget();
    if (focused && !focus::usable(focused, this) && isAncestorOf(focused)) {
        // The focused control was hidden or disabled: the next one takes the focus for now, and
        // the window settles it once the handler that did so has ended. A control hidden (a step
        // or a tab left) hands the focus to the first control of what shows instead.
        QWidget *to = focus::nextControl(this, focused, true);
        if (to)
            to->setFocus(reason);
        else
            focused->clearFocus();
        focus::request(this, focus::Reason::Lost, focused->isVisibleTo(this) ? nullptr : to);
        return true;
    }
    QWidget *to = focused && isAncestorOf(focused)
                      ? focus::nextControl(this, focused, next)
                      : (next ? focus::firstControl(workArea(), this) : focus::lastControl(this));
    // A window without a control to go to lets the key through (a key closes the splash).
    if (!to)
        return false;
    if (to != focused)
        to->setFocus(reason);
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (closesOnEscape_ && plain && event->key() == Qt::Key_Escape) {
        event->accept();
        runHandler([this] { requestClose(); });
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && plain) {
        QWidget *focused = focusWidget();
        auto *button = qobject_cast<QPushButton *>(focused);
        if (!button || !focus::usable(button, this))
            button = focus::defaultButton(this);
        if (button) {
            event->accept();
            button->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

double pictureScaleOf(const QWidget *control)
{
    for (const QWidget *w = control; w; w = w->parentWidget())
        if (const auto *form = qobject_cast<const Form *>(w))
            return form->pictureScale();
    return 1.0;
}

namespace forms
{

namespace
{
QKeySequence closeChildKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_F4);
}
} // namespace

void setMdiArea(QMdiArea *area)
{
    reg().area = area;
    childwindows::own(area);
    mdikeys::watch(area);
    const QString name = QStringLiteral("closeChildKey");
    if (!area || area->findChild<QShortcut *>(name, Qt::FindDirectChildrenOnly))
        return;
    // Ctrl+F4 closes the active child window as its close box does, on every desktop (Qt's own key
    // for it is Ctrl+W on some).
    auto *key = new QShortcut(closeChildKey(), area);
    key->setObjectName(name);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, area, [] {
        if (QMdiSubWindow *sw = childwindows::active())
            sw->close();
    });
}
QMdiArea *mdiArea()
{
    return reg().area;
}

void registerForm(Form *form)
{
    forgetForm(form);
    reg().forms.append(form);
}

void forgetForm(Form *form)
{
    reg().forms.removeIf([form](const QPointer<Form> &p) { return p.isNull() || p.data() == form; });
}

Form *find(const QString &name)
{
    for (const QPointer<Form> &p : reg().forms) {
        if (p && !p->isUnloading() && p->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return p;
    }
    return nullptr;
}

bool isLoaded(const QString &name)
{
    return find(name) != nullptr;
}

QList<Form *> loadedInOrder()
{
    QList<Form *> out;
    for (const QPointer<Form> &p : reg().forms)
        if (p && !p->isUnloading())
            out.append(p);
    return out;
}

namespace
{
// The frame of a child window is deleted with it, never while a modal loop is open.
class FrameHold : public QObject
{
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override { return heldWhileModal(watched, event); }
};
} // namespace

void attachChild(Form *form)
{
    if (!mdiArea())
        return;
    QMdiArea *area = mdiArea();
    QMdiSubWindow *sw = childwindows::newFrame();
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setWidget(form);
    area->addSubWindow(sw);
    focus::watchSubWindow(sw);
    sw->setObjectName(form->objectName() + QStringLiteral("_frame"));
    childwindows::adopt(form);
    sw->installEventFilter(new FrameHold(form));
    // Ctrl+F4 is the main window's key (setMdiArea); where Qt gives it to the window's menu as well
    // the key would be ambiguous and close nothing.
    if (QMenu *menu = sw->systemMenu())
        for (QAction *a : menu->actions())
            if (QList<QKeySequence> keys = a->shortcuts(); keys.removeAll(closeChildKey()) > 0)
                a->setShortcuts(keys);
    sw->hide();
}

void setAside(Form *form)
{
    forgetForm(form);
    if (QMdiSubWindow *sw = form->subWindow())
        sw->hide();
    else
        form->hide();
}

void putBack(Form *form)
{
    registerForm(form);
    form->bringToFront(true);
}

} // namespace forms
} // namespace platform
