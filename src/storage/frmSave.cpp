#include "storage/frmSave.h"

#include "db/Db.h"
#include "platform/Handlers.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/SaveLoad.h"
#include "wizards/WizardForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace storage
{

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::TwipRect;

namespace
{
QFont tahoma(double pt, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

const QString kTitle = QStringLiteral("Сохранение...");
} // namespace

frmSave::frmSave() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Сохранение Проекта"));
    setFixedSize(TwipRect{0, 0, 5460, 3000}.toPx().size());

    lblProjName = new QLabel(QStringLiteral("Введите имя проекта:"), this);
    lblProjName->setObjectName(QStringLiteral("lblProjName"));
    lblProjName->setGeometry(TwipRect{240, 600, 1935, 195}.toPx());
    lblProjName->setFont(tahoma(8.25, true));

    txtProjName = new QLineEdit(this);
    txtProjName->setObjectName(QStringLiteral("txtProjName"));
    txtProjName->setGeometry(TwipRect{120, 840, 2655, 495}.toPx());
    txtProjName->setFont(tahoma(8.25, false));

    cmdOkSave = new platform::Button(QStringLiteral("OK"), this);
    cmdOkSave->setObjectName(QStringLiteral("cmdOkSave"));
    cmdOkSave->setGeometry(TwipRect{3360, 240, 1455, 615}.toPx());
    cmdOkSave->setFont(tahoma(9, true));
    cmdOkSave->onClick = [this] { cmdOkSave_Click(); };

    cmdCanSave = new platform::Button(QStringLiteral("Cancel"), this);
    cmdCanSave->setObjectName(QStringLiteral("cmdCanSave"));
    cmdCanSave->setGeometry(TwipRect{3360, 1080, 1455, 615}.toPx());
    cmdCanSave->setFont(tahoma(9, true));
    cmdCanSave->onClick = [this] { cmdCanSave_Click(); };

    txtComment = new QPlainTextEdit(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setGeometry(TwipRect{120, 1920, 5055, 735}.toPx());
    txtComment->setFont(tahoma(8.25, false));
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComment->setTabChangesFocus(true);

    Label1 = new QLabel(QStringLiteral("Введите комментарий:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipRect{240, 1680, 1995, 195}.toPx());
    Label1->setFont(tahoma(8.25, true));

    // Enter on the name saves, Escape leaves the dialog as its close box does.
    platform::pressOnEnter(txtProjName, cmdOkSave);
    setClosesOnEscape(true);

    setTabOrder(txtProjName, cmdOkSave);
    setTabOrder(cmdOkSave, cmdCanSave);
    setTabOrder(cmdCanSave, txtComment);
}

QString frmSave::DefaultComment()
{
    const QDateTime now = platform::services().wallClock->now();
    return now.date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\t') +
           now.time().toString(QStringLiteral("H:mm:ss"));
}

void frmSave::formLoad()
{
    useFixedFrame();
    // Set once per opening: a comment typed and then left for a moment (a message box, another
    // program) is kept.
    txtComment->setPlainText(DefaultComment());
    if (QMdiSubWindow *sw = subWindow()) {
        // Queued: the dialog must not go while the frame is still switching windows.
        connect(
            sw->mdiArea(), &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow *w) { platform::runHandler([&] { onSubWindowActivated(w); }); }, Qt::QueuedConnection);
    }
}

void frmSave::onSubWindowActivated(QMdiSubWindow *activated)
{
    // None active means the main window lost the focus (a message box, another program): no other
    // child window became active. Nor did one when this dialog is the active one again by the time
    // the news comes: a button ("Сохранить") has brought it back to the front.
    QMdiSubWindow *own = subWindow();
    if (!activated || activated == own || isUnloading() || (own && own->mdiArea()->activeSubWindow() == own))
        return;
    unl(this);
}

void frmSave::unl(platform::Form *form)
{
    form->unload();
}

void frmSave::cmdCanSave_Click()
{
    hideWindow();
    txtProjName->clear();
    unl(this);
}

void frmSave::cmdOkSave_Click()
{
    // The save stores the project's active section: a value its box refuses is never stored.
    if (!NewPart_Step5::projectInputAccepted())
        return;
    const QString word = sections::container()->lblTproject->text();
    if (word == QStringLiteral("Кабель-канал"))
        SaveProjectFromDialogKK();
    else if (word == QStringLiteral("Лоток"))
        SaveProjectFromDialog();
    else if (word == QStringLiteral("Труба"))
        SaveProjectFromDialogTrube();
    else if (word == QStringLiteral("Рукав"))
        SaveProjectFromDialogRukav();
}

void frmSave::SaveProjectFromDialog()
{
    saveFamily(families()[0]);
}
void frmSave::SaveProjectFromDialogKK()
{
    saveFamily(families()[1]);
}
void frmSave::SaveProjectFromDialogTrube()
{
    saveFamily(families()[2]);
}
void frmSave::SaveProjectFromDialogRukav()
{
    saveFamily(families()[3]);
}

void frmSave::saveFamily(const ProjectFamily &f)
{
    // Every box below is the dialog's own question: while one is open the dialog stays, and an
    // unload asked meanwhile (another child window became active) waits for it to close. The
    // project's window may go meanwhile, so it is looked at again after each box.
    const ProjectName checked = checkProjectName(txtProjName->text());
    if (!checked.refusal.isEmpty()) {
        ask(checked.refusal, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
        return;
    }
    const QString name = checked.name;
    // The kind's own window must be the open project: without it the store would add nothing and
    // an empty or stale project would be reported as saved.
    const QPointer<wizards::WizardForm> wizard = qobject_cast<wizards::WizardForm *>(platform::forms::find(f.formName));
    if (!wizard || wizard->sectionList()->list()->count() == 0) {
        ask(QStringLiteral("Текущий участок пуст. Операция невозможна!"), MsgButtons::Ok, MsgIcon::Critical,
            QStringLiteral("Некорректные данные!"));
        return;
    }
    // The same name saved by an earlier version in another form of its letters is this project.
    QStringList stored;
    try {
        stored = savedNameForms(f, name);
    } catch (const db::DbError &e) {
        ask(QStringLiteral("Проект не сохранён: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical, kTitle);
        return;
    }
    const bool overwrite = !stored.isEmpty();
    if (overwrite && ask(QStringLiteral("Уже существуе! Переписать?"), MsgButtons::OkCancel, MsgIcon::Question,
                         QStringLiteral("Проверка")) != MsgAnswer::Ok)
        return;
    // The project closed while the question was open: there is nothing left to save.
    if (!wizard || wizard->isUnloading() || platform::forms::find(f.formName) != wizard)
        return;

    // A save asked for by the close question closes the project once it is saved.
    const bool closing = wizard->closeFlag()->text().toInt() == 1;
    // The old copy goes, the active section is stored and both copies are made together, or
    // nothing changes at all: a refused statement never leaves a project half-written or lost.
    // A project that closes leaves its working tables empty in the same write, so that none of its
    // rows wait there for the next project when the emptying is refused.
    try {
        db::Transaction tx;
        for (const QString &form : stored)
            deleteSavedProject(f, form);
        const NewPart_Step5::SectionKind &kind = f.section();
        kind.deleteRows();
        kind.storeSteps();
        kind.storeSpec();
        saveProjectSteps(f, name, txtComment->toPlainText());
        saveProjectSpec(f, name);
        if (closing) {
            clearCurrentProject(f);
            NewPart_Step5::ClearAllWorkingTables();
        }
        tx.commit();
    } catch (const db::DbError &e) {
        ask(QStringLiteral("Проект не сохранён: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical, kTitle);
        return;
    }

    if (overwrite) {
        hideWindow();
        txtProjName->clear();
    }
    ask(QStringLiteral("Проект успешно сохранен!"), MsgButtons::Ok, MsgIcon::None, kTitle);
    unl(this);
    if (!wizard || wizard->isUnloading() || !closing)
        return;
    wizard->unload();
    platform::setPanelText(5, QStringLiteral("Участок №"));
    platform::setPanelText(7, QStringLiteral("0"));
    sections::container()->cboPart->clearEntries();
}

} // namespace storage
