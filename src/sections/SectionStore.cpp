#include "sections/SectionStore.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/RuNumber.h"
#include "sections/frmContainer.h"
#include "wizards/WizardForm.h"

#include <QGuiApplication>

namespace NewPart_Step5
{

using platform::MsgButtons;
using platform::MsgIcon;

int sectionNumber(const QString &caption)
{
    // The prefix is 9 characters, so a 10-character caption has one digit. "Участок №7" gives "7",
    // and "Участок №12" (11 characters) gives "12".
    const QString digits = caption.length() == 10 ? caption.right(1) : caption.right(2);
    bool ok = false;
    const int n = digits.toInt(&ok);
    // A negative value or non-digits give 0, which callers treat as no section.
    return ok && n >= 0 ? n : 0;
}

QString sectionCaption(int number)
{
    return kCaptionPrefix + QString::number(number);
}

int sectionCount()
{
    bool ok = false;
    // Trimmed first; a negative value or non-number counts as 0 sections.
    const int n = platform::panelText(7).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

BusyScope::BusyScope()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    platform::setPanelText(2, QStringLiteral("Loading..."));
    progress(0.0001);
}

BusyScope::~BusyScope()
{
    progress(0.0001);
    platform::setPanelText(2, QStringLiteral("Ready."));
    QGuiApplication::restoreOverrideCursor();
}

void BusyScope::progress(double value)
{
    sections::container()->ProgressBar1->setValueD(value);
}

void addStepRows(const QString &table, const QList<StepRowData> &rows, const QList<double> &progress)
{
    BusyScope busy;
    // There is no transaction here; rows go in one at a time. A progress list shorter than rows
    // leaves the bar where it is for the remaining rows, and the bar ends at 100 either way.
    for (int i = 0; i < rows.size(); ++i) {
        db::addRow(table, rows[i].fields, rows[i].values);
        if (i < progress.size())
            busy.progress(progress[i]);
    }
    busy.progress(100);
}

QString makeStoredKey(const QList<KeyWord> &words, const QString &caption, const QString &type, const QString &itemKey)
{
    const QString n = QString::number(sectionNumber(caption));
    for (const KeyWord &w : words) {
        if (w.type != type)
            continue;
        // The first word whose type matches wins. With an empty word, cut 3, item key "ABCDE" and
        // caption "Участок №4", the result is "ABC4".
        return (w.word.isEmpty() ? itemKey.left(w.cut) : w.word) + n;
    }
    // An empty key is returned when no word matches the type.
    return QString();
}

void storeSpecRows(const QString &table, const platform::ReportListView *list, const QList<KeyWord> &words)
{
    BusyScope busy;
    const platform::ReportModel *m = list->list();
    const int n = m->count();
    static const QStringList fields = {QStringLiteral("Участок"), QStringLiteral("Наименование"),
                                       QStringLiteral("Артикул"), QStringLiteral("Шт"),
                                       QStringLiteral("Тип"),     QStringLiteral("Ключ")};
    // Model rows are addressed from 1 to count. The caption is read from panel 5 for every row.
    for (int i = 1; i <= n; ++i) {
        const platform::ReportRow &r = m->row(i);
        const QString caption = platform::panelText(5);
        const QString key = makeStoredKey(words, caption, r.cell(3), r.key);
        const QString qty = r.cell(2);
        // The column is numeric: a quantity goes in as its value, an empty one as 0.
        QVariant q = 0;
        if (!qty.isEmpty()) {
            const std::optional<double> v = platform::parseNumber(qty);
            // A quantity that does not parse is stored as its text, and quantityText shows it back
            // unchanged.
            q = v ? QVariant(*v) : QVariant(qty);
        }
        db::addRow(table, fields, {caption, r.text, r.cell(1), q, r.cell(3), key});
        busy.progress(100 / i);
    }
}

namespace
{

QString selectSpec(const QString &table)
{
    return QStringLiteral("SELECT Наименование, Артикул, Шт, Тип, Ключ, Участок FROM \"%1\"").arg(table);
}

QString quantityText(const QVariant &v)
{
    // A NULL quantity is shown as 0.
    if (v.isNull())
        return QStringLiteral("0");
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? platform::formatNumber(d) : v.toString();
}

void fillFrom(platform::ReportListView *list, const db::RecordSet &rs0)
{
    // Works on a copy and rewinds it, so the set's current position does not matter.
    db::RecordSet rs = rs0;
    platform::ReportModel *m = list->list();
    m->clearHeaders();
    m->clearRows();
    m->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                   QStringLiteral("Тип"), QStringLiteral("Участок №")});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString section = rs.text(5);
        // The list key is the stored key followed by the section number, as readRows in the
        // project list forms it.
        m->addRow(rs.text(4) + QString::number(sectionNumber(section)), rs.text(0),
                  {rs.text(1), quantityText(rs.field(2)), rs.text(3), section});
    }
}

} // namespace

void fillAllSections(const QString &table, platform::ReportListView *list)
{
    fillFrom(list, db::RecordSet::query(selectSpec(table) + QStringLiteral(" ORDER BY rowid")));
}

void fillOtherSections(const QString &table, platform::ReportListView *list, const QString &caption)
{
    // Ordered by caption text, so "Участок №10" comes before "Участок №2".
    fillFrom(list,
             db::RecordSet::query(selectSpec(table) + QStringLiteral(" WHERE NOT Участок = ? ORDER BY Участок, rowid"),
                                  {caption}));
}

void fillOneSection(const QString &table, platform::ReportListView *list, const QString &caption)
{
    fillFrom(list,
             db::RecordSet::query(selectSpec(table) + QStringLiteral(" WHERE Участок = ? ORDER BY rowid"), {caption}));
}

void fillChooser()
{
    platform::ComboBox *c = sections::container()->cboPart;
    c->clearEntries();
    // A count of 0 leaves the chooser empty.
    const int count = sectionCount();
    for (int i = 1; i <= count; ++i)
        c->addEntry(sectionCaption(i));
}

void setActiveCaption(const QString &caption)
{
    platform::setPanelText(5, caption);
}

void correctCountAfterSwitch(const QString &caption, bool dropped)
{
    // left is the section being left, read before panel 5 is changed. With count 3: dropping
    // section 3 gives 2, dropping section 2 keeps 3, and leaving a stored section 4 gives 4.
    const int left = sectionNumber(platform::panelText(5));
    int count = sectionCount();
    if (dropped) {
        // Only the last counted section leaves the count: lowering it for a section below would
        // hide the highest stored section from the chooser.
        if (count == left)
            count -= 1;
    } else if (count < left) {
        count += 1;
    }
    // The chooser is refilled before the caption is set, so the caption is matched against the new
    // entries.
    platform::setPanelText(7, QString::number(count));
    fillChooser();
    setActiveCaption(caption);
}

bool nextSectionAllowed()
{
    const int c = sectionNumber(platform::panelText(5));
    const int m = sectionCount();
    // With active 2 and count 5, next is 6; with active 5 and count 5, it is also 6; active 99
    // gives 100, which is refused.
    const int next = c < m ? m + 1 : c + 1;
    if (next <= kMaxSection)
        return true;
    platform::msgBox(QStringLiteral("В проекте уже %1 участков. Новый участок невозможен!").arg(kMaxSection),
                     MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
    return false;
}

void startNextSection()
{
    const int c = sectionNumber(platform::panelText(5));
    const int m = sectionCount();
    const int next = c < m ? m + 1 : c + 1;
    setActiveCaption(sectionCaption(next));
    // The count becomes m + 1 whatever next is: active 3 with count 5 gives caption №6 and count
    // 6.
    platform::setPanelText(7, QString::number(m + 1));
    fillChooser();
}

bool writeActiveSection(const SectionKind &kind)
{
    try {
        // Old rows are deleted before storing, so the rewritten section replaces its earlier rows.
        // Only db::DbError is caught; any other exception propagates.
        db::Transaction tx;
        kind.deleteRows();
        kind.storeSteps();
        kind.storeSpec();
        tx.commit();
        return true;
    } catch (const db::DbError &e) {
        platform::msgBox(QStringLiteral("Участок не сохранён: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical,
                         QStringLiteral("Сохранение..."));
        return false;
    }
}

void replaceWindow(const QString &formName, platform::Form *old, const std::function<void()> &build)
{
    // Saved before build, because the builds passed in change the caption, the count and the
    // chooser.
    const QString caption = platform::panelText(5);
    const QString count = platform::panelText(7);
    const QStringList chooser = sections::container()->cboPart->entries();
    if (old)
        platform::forms::setAside(old);
    try {
        build();
    } catch (...) {
        // The made != old check keeps the window being put back from being unloaded.
        if (platform::Form *made = platform::forms::find(formName); made && made != old)
            made->unload();
        if (old)
            platform::forms::putBack(old);
        // These are restored only when they differ, because refilling the chooser clears its
        // placeholder.
        if (platform::panelText(5) != caption || platform::panelText(7) != count ||
            sections::container()->cboPart->entries() != chooser) {
            platform::setPanelText(7, count);
            fillChooser();
            setActiveCaption(caption);
        }
        // The section picked was not reached: the chooser must not offer it as the active one.
        showActiveSectionInChooser();
        throw;
    }
    // The old window is unloaded only after build succeeds, so it is still available to be put
    // back until then.
    if (old)
        old->unload();
}

namespace
{
// The open wizard window and its name, which the window made in its place takes.
void replaceOpenWindow(const SectionKind &kind, const std::function<void()> &build)
{
    platform::Form *old = kind.window();
    replaceWindow(old ? old->objectName() : QString(), old, build);
}
} // namespace

void newSection(const SectionKind &kind)
{
    platform::ReportListView *list = kind.sectionList();
    if (!list)
        return;
    // An empty section is refused before anything is written.
    if (list->list()->count() == 0) {
        platform::msgBox(QStringLiteral("Текущий участок пуст. Операция невозможна!"), MsgButtons::Ok,
                         MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
        return;
    }
    // The number is checked before writing, so a refused next number leaves the store untouched.
    if (!nextSectionAllowed() || !writeActiveSection(kind))
        return;
    replaceOpenWindow(kind, [&] {
        // The other sections are listed first, which creates the window, and then the numbering
        // moves on.
        kind.fillAll(kind.otherSectionsList());
        startNextSection();
    });
}

bool projectInputAccepted()
{
    for (platform::Form *f : platform::forms::loadedInOrder()) {
        // Only wizard forms are asked, in load order, and the first one that refuses stops the
        // loop.
        if (qobject_cast<wizards::WizardForm *>(f) && !platform::validateFromOutside(f))
            return false;
    }
    return true;
}

void showActiveSectionInChooser()
{
    platform::ComboBox *c = sections::container()->cboPart;
    // Blocks the chooser's signals so that moving its index runs no switch.
    const QSignalBlocker block(c);
    const QString caption = platform::panelText(5);
    const int entry = c->findText(caption, Qt::MatchExactly);
    // findText gives -1 for a caption with no entry, and index -1 leaves nothing selected.
    c->setCurrentIndex(entry);
    // A section never stored is no entry yet; the chooser names it all the same, until it is filled
    // again.
    c->setPlaceholderText(entry < 0 ? caption : QString());
}

void goToSection(const SectionKind &kind)
{
    if (!kind.sectionList())
        return;
    // Picked in the status bar, the focus left the project's window without asking its box.
    if (!projectInputAccepted()) {
        showActiveSectionInChooser();
        return;
    }
    // Looked up after the box's question: a project closed while a box was up is not switched.
    platform::ReportListView *list = kind.sectionList();
    if (!list)
        return;
    const QString target = sections::container()->cboPart->text();
    const QString active = platform::panelText(5);
    const int n = sectionNumber(target);
    const int c = sectionNumber(active);
    const int m = sectionCount();
    // A chooser text that is not a readable caption gives 0 and nothing happens.
    if (n < 1)
        return;
    if (list->list()->count() > 0) {
        if (!writeActiveSection(kind)) {
            showActiveSectionInChooser();
            return;
        }
        replaceOpenWindow(kind, [&] {
            kind.restore(target);
            // Restore, reload and fill use the target caption. reload gets 0 here, where the
            // empty-section path below passes 1.
            kind.reload(kind.sectionList(), target, 0);
            kind.fillOthers(kind.otherSectionsList(), target);
        });
        return;
    }
    // The user stays where he is: the chooser shows so again.
    if (platform::msgBox(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"),
                         MsgButtons::OkCancel, MsgIcon::Question,
                         QStringLiteral("Сохранение...")) != platform::MsgAnswer::Ok) {
        showActiveSectionInChooser();
        return;
    }
    // The project closed while the question was up: there is no section left to leave.
    if (!kind.window())
        return;
    // For example, when the active section is №3, the count is 3 and the chooser shows №3, there
    // is nowhere to go.
    if (n == c && c == m) {
        platform::msgBox(QStringLiteral("Выберите другой участок для перехода!"), MsgButtons::Ok, MsgIcon::Critical,
                         QStringLiteral("Некорректные данные!"));
        showActiveSectionInChooser();
        return;
    }
    // Only the last counted section is deleted; an empty section below it keeps its stored rows.
    if (c == m) {
        // The last counted section leaves the project: rows an earlier store left of it go too, so
        // that nothing the chooser no longer offers stays in the lists or the saved project.
        try {
            kind.deleteRows();
        } catch (const db::DbError &e) {
            platform::msgBox(QStringLiteral("Участок не удалён: ") + e.message(), MsgButtons::Ok, MsgIcon::Critical,
                             QStringLiteral("Сохранение..."));
            showActiveSectionInChooser();
            return;
        }
    }
    // The empty section is not written on this path; the window is rebuilt for the target with
    // reload given 1.
    replaceOpenWindow(kind, [&] {
        kind.restore(target);
        kind.reload(kind.sectionList(), target, 1);
        kind.fillOthers(kind.otherSectionsList(), target);
    });
}

} // namespace NewPart_Step5
