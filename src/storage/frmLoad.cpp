/*
 * The load dialog for saved projects. The user first picks a kind from the words in families(),
 * which fills the name combo. Picking a name shows its saved comment. The Load button then sends
 * the kind word to loadFamily. That call empties the kind's working tables, copies the saved rows
 * into them and rebuilds the kind's wizard window at section 1, all under one database
 * transaction. The only state the handlers share is the text of the two combos.
 */
#include "storage/frmLoad.h"

#include "db/Db.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/SaveLoad.h"
#include "storage/frmSave.h"
#include "wizards/WizardForm.h"

#include <QGuiApplication>
#include <QMdiSubWindow>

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

// The caption that every load opens at; restore, fillLoaded and fillOthers all receive this same
// section.
const QString kFirstSection = QStringLiteral("Участок №1");
} // namespace

frmLoad::frmLoad() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Загрузка проекта..."));
    // Sizes and positions are given in twips and converted to pixels by TwipRect::toPx.
    setFixedSize(TwipRect{0, 0, 5355, 2880}.toPx().size());

    auto label = [this](const char *name, const QString &text, const TwipRect &r) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r.toPx());
        l->setFont(tahoma(8.25, true));
        return l;
    };
    auto combo = [this](const char *name, const TwipRect &r) {
        auto *c = new platform::ComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(r.toPx());
        c->setFont(tahoma(8.25, false));
        // Not editable, so the text is only ever a listed entry or empty, and familyOf and the
        // name lookups see exact stored strings.
        c->setEditable(false);
        return c;
    };
    lblNameLoad = label("lblNameLoad", QStringLiteral("Выберите проект:"), {240, 720, 1590, 195});
    cmdLoad = new platform::Button(QStringLiteral("Загрузить"), this);
    cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    cmdLoad->setGeometry(TwipRect{3480, 240, 1455, 495}.toPx());
    cmdLoad->setFont(tahoma(9, true));
    cboNameLoad = combo("cboNameLoad", {240, 960, 3015, 315});
    txtComment = new QPlainTextEdit(this);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    txtComment->setGeometry(TwipRect{240, 1680, 5055, 735}.toPx());
    txtComment->setFont(tahoma(8.25, false));
    txtComment->setReadOnly(true);
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1 = label("Label1", QStringLiteral("Комментарий:"), {240, 1440, 1200, 195});
    Label2 = label("Label2", QStringLiteral("Выберите тип проекта:"), {240, 120, 2040, 195});
    cboTypeProj = combo("cboTypeProj", {240, 360, 3015, 315});

    setTabOrder(cmdLoad, cboNameLoad);
    setTabOrder(cboNameLoad, txtComment);
    setTabOrder(txtComment, cboTypeProj);

    cboTypeProj->onClick = [this] { cboTypeProj_Click(); };
    cboNameLoad->onClick = [this] { cboNameLoad_Click(); };
    cmdLoad->onClick = [this] { cmdLoad_Click(); };
    setClosesOnEscape(true);
}

void frmLoad::formLoad()
{
    useFixedFrame();
    // Cleared first so that loading the form again does not list each kind twice.
    cboTypeProj->clearEntries();
    for (const ProjectFamily &f : families())
        cboTypeProj->addEntry(f.word);
}

void frmLoad::cboTypeProj_Click()
{
    // Cleared before the lookup, so the names of the previous kind go even when the new kind has
    // no saved projects or the read fails.
    cboNameLoad->clearEntries();
    // familyOf returns null for an empty text, and then nothing is listed.
    if (const ProjectFamily *f = familyOf(cboTypeProj->text())) {
        try {
            fillSavedProjectNames(*f, cboNameLoad);
        } catch (const db::DbError &e) {
            ask(QStringLiteral("Список проектов не прочитан: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical,
                QStringLiteral("Загрузка..."));
        }
    }
}

void frmLoad::cboNameLoad_Click()
{
    if (const ProjectFamily *f = familyOf(cboTypeProj->text())) {
        try {
            showSavedProjectComment(*f, txtComment, cboNameLoad);
        } catch (const db::DbError &) {
            // The comment shown is of the project chosen before; the failure goes on to say why.
            txtComment->clear();
            // Rethrown after clearing, so the box no longer shows the comment of the previous name
            // while the error is reported.
            throw;
        }
    }
}

void frmLoad::cmdLoad_Click()
{
    const QString word = cboTypeProj->text();
    bool loaded = false;
    // Any other text, such as an empty kind combo, loads nothing and leaves the kind label as it
    // was.
    if (word == QStringLiteral("Лоток"))
        loaded = LoadProjectFromDialog();
    else if (word == QStringLiteral("Кабель-канал"))
        loaded = LoadProjectFromDialogKK();
    else if (word == QStringLiteral("Труба"))
        loaded = LoadProjectFromDialogTrube();
    else if (word == QStringLiteral("Рукав"))
        loaded = LoadProjectFromDialogRukav();
    // The label names the kind of the open window, so it changes only with a loaded project.
    if (loaded)
        sections::container()->lblTproject->setText(word);
}

bool frmLoad::LoadProjectFromDialog()
{
    return loadFamily(families()[0]);
}
bool frmLoad::LoadProjectFromDialogKK()
{
    return loadFamily(families()[1]);
}
bool frmLoad::LoadProjectFromDialogTrube()
{
    return loadFamily(families()[2]);
}
bool frmLoad::LoadProjectFromDialogRukav()
{
    return loadFamily(families()[3]);
}

bool frmLoad::loadFamily(const ProjectFamily &f)
{
    // A window of another kind would stay open beside the loaded one, with the project-kind label
    // no longer naming it: that project has to be closed first.
    for (const ProjectFamily &other : families()) {
        // Only windows of the other kinds block the load; the kind's own open window is handled by
        // the question below.
        if (other.formName != f.formName && platform::forms::isLoaded(other.formName)) {
            ask(QStringLiteral("Вначале необходимо закрыть текущий проект!"), MsgButtons::Ok, MsgIcon::Critical,
                QStringLiteral("Предупреждение..."));
            return false;
        }
    }
    const bool open = platform::forms::isLoaded(f.formName);
    const QString name = cboNameLoad->text();
    if (name.isEmpty()) {
        ask(QStringLiteral("Вы не выбрали проект!"), MsgButtons::Ok, MsgIcon::Critical,
            QStringLiteral("Предупреждение!"));
        return false;
    }
    // Asked only when the kind's window is open. Cancel closes the dialog as well as refusing the
    // load.
    if (open && ask(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите продолжить?"), MsgButtons::OkCancel,
                    MsgIcon::Question, QStringLiteral("Проверка")) != MsgAnswer::Ok) {
        unload();
        return false;
    }

    // The kind's working tables are replaced and the project's window made from them as one
    // command: a refused statement, or a window that cannot be made, leaves the tables, the open
    // window, the caption, the count and the chooser as they were.
    const NewPart_Step5::SectionKind &kind = f.section();
    // Kept so the catch can undo the progress that loadProjectIntoWorking sets to 100.
    const double progress = sections::container()->ProgressBar1->valueD();
    try {
        db::Transaction tx;
        clearCurrentProject(f);
        // Zero step rows means the name is no longer in the saved table, for example deleted after
        // the list was filled. Throwing abandons the transaction, so the clear above is not kept.
        if (loadProjectIntoWorking(f, name) == 0)
            throw db::DbError(QStringLiteral("проект не найден в базе данных"));
        // The commit is the last step of the window build. If restore, the fills or the chooser
        // throw DbError, the transaction is never committed and the catch reports the failure.
        NewPart_Step5::replaceWindow(f.formName, platform::forms::find(f.formName), [&] {
            // Order matters: the section is restored before its list is filled, then the other
            // sections and the chooser follow.
            kind.restore(kFirstSection);
            f.fillLoaded(kind.sectionList(), kFirstSection);
            kind.fillOthers(kind.otherSectionsList(), kFirstSection);
            fillSectionCombo(f);
            tx.commit();
        });
    } catch (const db::DbError &e) {
        // The progress bar the copy moved is back where it was.
        sections::container()->ProgressBar1->setValueD(progress);
        ask(QStringLiteral("Проект не загружен: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical,
            QStringLiteral("Загрузка..."));
        return false;
    }
    // The dialog closes only after a successful load; after a failure it stays open for another
    // choice.
    unload();
    // The save dialog belonged to the project the loaded one replaced.
    if (auto *save = platform::forms::peek<frmSave>())
        save->unload();
    if (platform::Form *w = platform::forms::find(f.formName)) {
        if (QMdiSubWindow *sw = w->subWindow()) {
            // Minimized and maximized flags are cleared, so the restored window sits at the left
            // edge and keeps its vertical position.
            sw->setWindowState(sw->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
            sw->move(0, sw->y());
        }
    }
    return true;
}

} // namespace storage
