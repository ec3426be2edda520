#include "platform/Forms.h"

#include "platform/Handlers.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform
{

namespace
{
struct Registry {
    QPointer<QMdiArea> area;
    QList<QPointer<Form>> forms;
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
        sw->show();
    } else {
        show();
    }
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
    const bool gone = subWindow() ? subWindow()->close() : close();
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

void Form::bringToFront()
{
    if (QMdiSubWindow *sw = subWindow()) {
        sw->show();
        sw->raise();
        if (QMdiArea *a = sw->mdiArea())
            a->setActiveSubWindow(sw);
    } else {
        show();
        raise();
        activateWindow();
    }
}

namespace forms
{

void setMdiArea(QMdiArea *area)
{
    reg().area = area;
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

void attachChild(Form *form)
{
    if (!mdiArea())
        return;
    QMdiSubWindow *sw = mdiArea()->addSubWindow(form);
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setObjectName(form->objectName() + QStringLiteral("_frame"));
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
    form->bringToFront();
}

} // namespace forms
} // namespace platform
