#include "platform/MdiKeys.h"

#include "platform/ChildWindows.h"
#include "platform/Focus.h"
#include "platform/Forms.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace platform::mdikeys
{

namespace
{

// Backwards when Shift is held.
bool isSwitchKey(const QKeyEvent *key, bool *forward)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_F6:
        *forward = !(mods & Qt::ShiftModifier);
        return true;
    case Qt::Key_Backtab:
        *forward = false;
        return true;
    default:
        return false;
    }
}

// F6 or Shift+F6, no other modifier.
bool isPaneKey(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    return key->key() == Qt::Key_F6 && mods == Qt::NoModifier;
}

// Seen before QMdiArea's own handling, which would go into any child window, also one the keys
// cannot leave, and which hears nothing while no control of the main window has the keys.
class Watch : public QObject
{
  public:
    using QObject::QObject;
    QPointer<QMdiArea> area;
    QPointer<QWidget> pane;
    // Where the keys were when F6 took them to the pane.
    focus::Memo cameFrom;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!area || !widget || widget->window() != area->window())
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (paneKey(widget, key)) {
            event->accept();
            if (event->type() == QEvent::KeyPress)
                togglePane();
            return true;
        }
        bool forward = true;
        if (!isSwitchKey(key, &forward))
            return false;
        // The key is ours: no shortcut of a control takes it.
        event->accept();
        if (event->type() != QEvent::KeyPress)
            return true;
        // Ctrl+F6 or Ctrl+Tab from the pane is a way out of it, as F6 is: back where the keys came
        // from.
        if (onPane(widget) && cameFrom.subWindow)
            leavePane();
        else
            childwindows::activateNext(forward);
        return true;
    }

  private:
    bool onPane(const QWidget *widget) const
    {
        return pane && widget && (widget == pane || pane->isAncestorOf(widget));
    }

    // F6 anywhere in the main window; Escape on the pane itself (its open list takes Escape first).
    bool paneKey(const QWidget *widget, const QKeyEvent *key) const
    {
        if (!pane || !pane->isVisible() || !pane->isEnabled())
            return false;
        if (isPaneKey(key))
            return true;
        return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
               onPane(widget);
    }

    void togglePane()
    {
        if (onPane(QApplication::focusWidget())) {
            leavePane();
            return;
        }
        cameFrom = focus::remember();
        area->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        pane->setFocus(Qt::ShortcutFocusReason);
    }

    void leavePane()
    {
        focus::restore(cameFrom);
        cameFrom = {};
    }

  public:
    // The keys came to the pane from a control of the main window (a click on the pane): they
    // go back there as from F6. Given back to the pane by a message box or by the desktop, they
    // came from nowhere new.
    void focusChanged(QWidget *old, QWidget *now)
    {
        if (!area || !onPane(now) || !old || onPane(old) || old->window() != area->window())
            return;
        cameFrom = focus::remember();
        cameFrom.control = old;
    }

    // A choice from the pane's list that left the keys on it (the window stayed: the choice was
    // refused or cancelled) ends there.
    void chosen()
    {
        QWidget *focused = area ? area->window()->focusWidget() : nullptr;
        if (onPane(focused))
            leavePane();
    }
};

// One for the application, whichever of the area or the pane is named first.
Watch *theWatch()
{
    static QPointer<Watch> w;
    if (!w) {
        w = new Watch(qApp);
        QObject::connect(qApp, &QApplication::focusChanged, w,
                         [watch = w.data()](QWidget *old, QWidget *now) { watch->focusChanged(old, now); });
    }
    return w;
}

} // namespace

void watch(QMdiArea *area)
{
    // Installed again, it goes first: before the filter of an area made since.
    qApp->installEventFilter(theWatch());
    theWatch()->area = area;
}

void setPane(QWidget *control)
{
    Watch *w = theWatch();
    if (w->pane)
        QObject::disconnect(w->pane, nullptr, w, nullptr);
    w->pane = control;
    w->cameFrom = {};
    // After the pane's own handler, which has made its choice by now.
    if (auto *combo = qobject_cast<QComboBox *>(control))
        QObject::connect(combo, &QComboBox::activated, w, [w] { w->chosen(); });
}

} // namespace platform::mdikeys
