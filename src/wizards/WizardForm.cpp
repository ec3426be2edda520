#include "wizards/WizardForm.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/frmSave.h"

namespace wizards
{

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

WizardForm::WizardForm(const Kind &kind, RESIZE::RememberedSize &size)
    : platform::Form(kind.formName), kind_(kind), size_(size)
{
    setWindowTitle(QStringLiteral("Проект"));
    closeFlag_ = new QLabel(QStringLiteral("0"), this);
    closeFlag_->setObjectName(kind.closeFlagName);
    closeFlag_->hide();
    sectionList_ = new platform::ReportListView(this);
    sectionList_->setObjectName(kind.sectionListName);
}

void WizardForm::formLoad()
{
    RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeFormControls);
    if (platform::MainFrame *m = platform::mainFrame())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
}

bool WizardForm::queryUnload(platform::CloseReason reason)
{
    if (reason == platform::CloseReason::Program)
        return true;
    closeFlag_->setText(QStringLiteral("1"));
    // The window's own questions: it stays until they are answered, whatever comes meanwhile.
    if (ask(QStringLiteral("Вы хотите сохранить проект?"), MsgButtons::OkCancel, MsgIcon::Question,
            QStringLiteral("Сохранение...")) == MsgAnswer::Ok) {
        // The save stores the active section: the box being edited is asked first, as on leaving
        // it. Closing without saving needs no value of the window.
        if (!platform::validateFromOutside(this))
            return false;
        if (sectionList_->list()->count() > 0)
            platform::forms::get<storage::frmSave>()->bringToFront();
        else
            ask(QStringLiteral("Текущий участок пуст. Операция невозможна!"), MsgButtons::Ok, MsgIcon::Critical,
                QStringLiteral("Некорректные данные!"));
        return false;
    }
    if (ask(QStringLiteral("Вы хотите закрыть проект?"), MsgButtons::OkCancel, MsgIcon::Question,
            QStringLiteral("Сохранение...")) != MsgAnswer::Ok)
        return false;
    // The working tables are emptied while the window still stands: a refusal keeps the project open.
    db::Transaction tx;
    if (kind_.clearKindTables)
        kind_.clearKindTables();
    NewPart_Step5::ClearAllWorkingTables();
    tx.commit();
    projectClosed_ = true;
    return true;
}

void WizardForm::formUnload()
{
    if (!projectClosed_)
        return;
    // The project is gone, and its save dialog with it: caption, count and chooser reset.
    if (auto *save = platform::forms::peek<storage::frmSave>())
        save->unload();
    platform::setPanelText(5, QStringLiteral("Участок №"));
    platform::setPanelText(7, QStringLiteral("0"));
    sections::container()->cboPart->clearEntries();
}

void WizardForm::resizeEvent(QResizeEvent *event)
{
    platform::Form::resizeEvent(event);
    resizeAndLayOut();
}

bool WizardForm::resizeAndLayOut()
{
    if (!RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeFormControls))
        return false;
    layoutControls();
    if (!laidOut_) {
        laidOut_ = true;
        layoutControls();
    }
    return true;
}

} // namespace wizards
