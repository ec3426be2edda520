#include "storage/SaveLoad.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "sections/NewPart_Step5.h"
#include "sections/NewPart_Step5_KK.h"
#include "sections/NewPart_Step5_Rukav.h"
#include "sections/NewPart_Step5_Trube.h"
#include "sections/frmContainer.h"
#include "wizards/channel/fraStep3KK.h"
#include "wizards/channel/fraStep4KK.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/conduit/Step2Rukav.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/pipe/Step2Trube.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QPlainTextEdit>

#include <unicode/uchar.h>

namespace storage
{

namespace
{

QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString columnList(const QStringList &columns)
{
    return columns.join(QStringLiteral(", "));
}

} // namespace

const QList<ProjectFamily> &families()
{
    static const QList<ProjectFamily> f = {
        {QStringLiteral("Лоток"),
         wizards::tray::frmProjectTrassa::kFormName,
         QStringLiteral("Проект"),
         QStringLiteral("ПроектСпецификация"),
         QStringLiteral("ТекущийПроект"),
         QStringLiteral("ТекущийПроектСпецификация"),
         {"Участок", "Шаг", "ТипЛотка", "Лоток", "Крышка", "ДлинаТрассы", "КолЛотков", "КолКрышек", "ТипПодвеса",
          "ВысотаПодвеса", "ШагПодвеса", "КолТрасс", "КолПодвесов", "КолСоединителей", "Переходник"},
         &NewPart_Step5::trayKind,
         [](platform::ReportListView *l, const QString &c) { NewPart_Step5::FillLoadedSectionSpec(l, c); }},
        {QStringLiteral("Кабель-канал"),
         wizards::channel::frmProjectKK::kFormName,
         QStringLiteral("ПроектКК"),
         QStringLiteral("ПроектСпецификацияКК"),
         QStringLiteral("ТекущийПроектКК"),
         QStringLiteral("ТекущийПроектСпецификацияКК"),
         {"Участок", "Шаг", "ТипИсполнения", "ТипКК", "КК", "Крышка", "КрышкаНаименование", "ДлинаТрассы", "КолКК",
          "КолКрышек", "КолСоединителей", "ЭУИ1", "ЭУИ2"},
         &NewPart_Step5_KK::channelKind,
         [](platform::ReportListView *l, const QString &c) { SaveLoadKK::FillLoadedSectionSpecKK(l, c); }},
        {QStringLiteral("Труба"),
         wizards::pipe::frmProjectTrube::kFormName,
         QStringLiteral("ПроектТруба"),
         QStringLiteral("ПроектСпецификацияТруба"),
         QStringLiteral("ТекущийПроектТруба"),
         QStringLiteral("ТекущийПроектСпецификацияТруба"),
         {"Участок", "Шаг", "ТипИсполнения", "ТипТруба", "Труба", "ДлинаТрассы", "КолТруба", "КолКрепеж", "ШагКрепеж"},
         &NewPart_Step5_Trube::kindTrube,
         [](platform::ReportListView *l, const QString &c) { SaveLoadTrube::FillLoadedSectionSpecTrube(l, c); }},
        {QStringLiteral("Рукав"),
         wizards::conduit::frmProjectRukav::kFormName,
         QStringLiteral("ПроектРукав"),
         QStringLiteral("ПроектСпецификацияРукав"),
         QStringLiteral("ТекущийПроектРукав"),
         QStringLiteral("ТекущийПроектСпецификацияРукав"),
         {"Участок", "Шаг", "Рукав", "ДлинаТрассы", "КолРукав", "КолКрепеж", "ШагКрепеж"},
         &NewPart_Step5_Rukav::kindRukav,
         [](platform::ReportListView *l, const QString &c) { SaveLoadRukav::FillLoadedSectionSpecRukav(l, c); }},
    };
    return f;
}

const ProjectFamily *familyOf(const QString &word)
{
    for (const ProjectFamily &f : families()) {
        if (f.word == word)
            return &f;
    }
    return nullptr;
}

namespace
{
const QStringList kSpecColumns = {QStringLiteral("Участок"), QStringLiteral("Наименование"), QStringLiteral("Артикул"),
                                  QStringLiteral("Шт"),      QStringLiteral("Тип"),          QStringLiteral("Ключ")};
}

namespace
{
enum class Drawn {
    Itself,
    AsControl, // a control or a line break: a broken entry in the load list
    AsNothing  // nothing of its own, or only a blank or a placeholder box
};

// How a character of a name shows, from Unicode's own character data (ICU's, so that a character
// of a newer Unicode than the program knows counts as unassigned): format characters (a zero-width
// space, a direction override), default-ignorable code points (fillers, joiners, variation
// selectors, tags), unassigned, private-use and surrogate code points (a box or nothing,
// depending on the font) and the Specials block (the object replacement and the replacement
// characters) show nothing that tells two names apart.
Drawn drawnAs(char32_t c)
{
    const UChar32 u = static_cast<UChar32>(c);
    switch (u_charType(u)) {
    case U_CONTROL_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
        return Drawn::AsControl;
    case U_FORMAT_CHAR:
    case U_SURROGATE:
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED:
        return Drawn::AsNothing;
    default:
        break;
    }
    if (u_hasBinaryProperty(u, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || ublock_getCode(u) == UBLOCK_SPECIALS)
        return Drawn::AsNothing;
    // Symbols whose glyph is a blank by design, which no property of Unicode sets apart: the
    // braille blank, the null notehead and the Khitan filler.
    if (c == 0x2800 || c == 0x1D159 || c == 0x16FE4)
        return Drawn::AsNothing;
    return Drawn::Itself;
}

bool combiningMark(char32_t c)
{
    const int8_t type = u_charType(static_cast<UChar32>(c));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK;
}

// The code points of a text; a surrogate without its partner stands as itself.
QList<char32_t> codePoints(const QString &s)
{
    QList<char32_t> out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
            out << QChar::surrogateToUcs4(u, s[i + 1].unicode());
            ++i;
        } else {
            out << u;
        }
    }
    return out;
}

// The form a name is saved and compared in: without the blanks around it, in NFC, every space
// character a plain space (a no-break or a wide space looks like one in the load list).
QString nameForm(const QString &name)
{
    QString out = name.trimmed().normalized(QString::NormalizationForm_C);
    for (QChar &c : out) {
        if (c.category() == QChar::Separator_Space)
            c = QLatin1Char(' ');
    }
    return out;
}
} // namespace

ProjectName checkProjectName(const QString &typed)
{
    // One form for every name: a letter typed as a base and a combining accent is the same letter
    // as the one typed whole, counts as one character and finds the same project.
    ProjectName out{nameForm(typed), QString()};
    if (out.name.isEmpty()) {
        out.refusal = QStringLiteral("Вы не ввели имя проекта!");
        return out;
    }
    const QList<char32_t> points = codePoints(out.name);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const Drawn drawn = drawnAs(points[i]);
        // A tab, a line break or an escape code would show as a broken entry in the load list.
        if (drawn == Drawn::AsControl) {
            out.refusal = QStringLiteral("Имя проекта не должно содержать управляющих символов!");
            return out;
        }
        // A zero-width space or an object replacement character would save a second project that
        // looks like the first; a direction override would show the name turned round; an accent
        // that begins the name has no letter to sit on and shows alone or on a dotted circle.
        if (drawn == Drawn::AsNothing || (i == 0 && combiningMark(points[i]))) {
            out.refusal = QStringLiteral("Имя проекта не должно содержать невидимых символов!");
            return out;
        }
    }
    if (out.name.toUcs4().size() > kMaxProjectNameLength)
        out.refusal = QStringLiteral("Имя проекта слишком длинное! Не более %1 символов.").arg(kMaxProjectNameLength);
    return out;
}

QStringList savedNameForms(const ProjectFamily &f, const QString &name)
{
    // Either table: rows left in one of them alone would otherwise join the next save's. Earlier
    // versions saved names as typed, so a name may be stored in another form of the same letters
    // or with the blanks the user typed around it.
    QStringList forms;
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT ИмяПроекта FROM %1 UNION SELECT ИмяПроекта FROM %2 ORDER BY 1")
                                 .arg(quoted(f.savedSteps), quoted(f.savedSpec)));
    const QString wanted = nameForm(name);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString stored = rs.text(0);
        if (nameForm(stored) == wanted)
            forms << stored;
    }
    return forms;
}

void deleteSavedProject(const ProjectFamily &f, const QString &name)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM %1 WHERE ИмяПроекта = ?").arg(quoted(f.savedSteps)), {name});
    db::execute(QStringLiteral("DELETE FROM %1 WHERE ИмяПроекта = ?").arg(quoted(f.savedSpec)), {name});
    tx.commit();
}

void saveProjectSteps(const ProjectFamily &f, const QString &name, const QString &comment)
{
    NewPart_Step5::BusyScope busy;
    db::execute(QStringLiteral("INSERT INTO %1 (ИмяПроекта, %2, Комментарий) SELECT ?, %2, ? FROM %3 ORDER BY rowid")
                    .arg(quoted(f.savedSteps), columnList(f.stepColumns), quoted(f.workSteps)),
                {name, comment});
    busy.progress(100);
}

void saveProjectSpec(const ProjectFamily &f, const QString &name)
{
    NewPart_Step5::BusyScope busy;
    db::execute(QStringLiteral("INSERT INTO %1 (ИмяПроекта, %2) SELECT ?, %2 FROM %3 ORDER BY rowid")
                    .arg(quoted(f.savedSpec), columnList(kSpecColumns), quoted(f.workSpec)),
                {name});
}

QStringList savedProjectNames(const ProjectFamily &f)
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT ИмяПроекта FROM %1 GROUP BY ИмяПроекта ORDER BY ИмяПроекта").arg(quoted(f.savedSteps)));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

void fillSavedProjectNames(const ProjectFamily &f, platform::ComboBox *names)
{
    const QStringList list = savedProjectNames(f);
    if (list.isEmpty()) {
        platform::msgBox(QStringLiteral("У Вас нет сохранённых проектов!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::None, QString());
        return;
    }
    for (const QString &n : list)
        names->addEntry(n);
}

void showSavedProjectComment(const ProjectFamily &f, QPlainTextEdit *comment, const platform::ComboBox *names)
{
    const QString name = names->text();
    if (name.isEmpty())
        return;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Комментарий FROM %1 WHERE ИмяПроекта = ? AND Комментарий IS NOT NULL ORDER BY rowid")
            .arg(quoted(f.savedSteps)),
        {name});
    comment->setPlainText(f.word + QLatin1Char(' ') + (rs.eof() ? QString() : rs.text(0)));
}

int loadProjectIntoWorking(const ProjectFamily &f, const QString &name)
{
    db::Transaction tx;
    const QString cols = columnList(f.stepColumns);
    const int steps =
        db::execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE ИмяПроекта = ? ORDER BY rowid")
                        .arg(quoted(f.workSteps), cols, quoted(f.savedSteps)),
                    {name});
    const QString spec = columnList(kSpecColumns);
    db::execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE ИмяПроекта = ? ORDER BY rowid")
                    .arg(quoted(f.workSpec), spec, quoted(f.savedSpec)),
                {name});
    tx.commit();
    sections::container()->ProgressBar1->setValueD(100);
    return steps;
}

void clearCurrentProject(const ProjectFamily &f)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM %1").arg(quoted(f.workSteps)));
    db::execute(QStringLiteral("DELETE FROM %1").arg(quoted(f.workSpec)));
    tx.commit();
}

void fillSectionCombo(const ProjectFamily &f)
{
    int highest = 1;
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Участок FROM %1 ORDER BY rowid").arg(quoted(f.workSteps)));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        highest = std::max(highest, NewPart_Step5::sectionNumber(rs.text(0)));
    platform::setPanelText(7, QString::number(highest));
    NewPart_Step5::fillChooser();
}

} // namespace storage

namespace
{
const storage::ProjectFamily &family(int i)
{
    return storage::families()[i];
}

// The loaded section's rows, panel 5 and an empty chooser, which the load refills next.
void fillLoaded(const QString &table, platform::ReportListView *list, const QString &caption)
{
    NewPart_Step5::fillOneSection(table, list, caption);
    sections::container()->cboPart->clearEntries();
    NewPart_Step5::setActiveCaption(caption);
}
} // namespace

void SaveLoad::ClearCurrentProject()
{
    storage::clearCurrentProject(family(0));
}
void SaveLoad::FillSectionCombo()
{
    storage::fillSectionCombo(family(0));
}

void SaveLoadKK::ClearCurrentProjectKK()
{
    storage::clearCurrentProject(family(1));
}
void SaveLoadKK::FillSectionComboKK()
{
    storage::fillSectionCombo(family(1));
}
void SaveLoadKK::FillLoadedSectionSpecKK(platform::ReportListView *list, const QString &caption)
{
    fillLoaded(family(1).workSpec, list, caption);
    if (auto *w = platform::forms::peek<wizards::channel::frmProjectKK>()) {
        fraStep3KK::RestoreConnectorCompositionKK(w->lvwSpecKK, w->lvwInfKK);
        fraStep4KK::RestoreAccessoryQuantitiesKK(w->lvwSpecKK, w->lvwAkskk);
        NewPart_Step5_KK::CopyDeviceQtyKK(w->lvwSpecKK, w->lvwAksKKeui);
    }
}

void SaveLoadTrube::ClearCurrentProjectTrube()
{
    storage::clearCurrentProject(family(2));
}
void SaveLoadTrube::FillSectionComboTrube()
{
    storage::fillSectionCombo(family(2));
}
void SaveLoadTrube::FillLoadedSectionSpecTrube(platform::ReportListView *list, const QString &caption)
{
    fillLoaded(family(2).workSpec, list, caption);
    if (auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>()) {
        fraStep3Trube::RestoreAccessoryQuantitiesTrube(w->lvwSpecTrube, w->lvwAksTrube);
        // As after a section switch: at the fastening step the choice list shows the fastening
        // composition; at the first steps it keeps the pipes the restore listed.
        if (platform::ownVisible(w->fraStep3Trube))
            fraStep3Trube::RestoreConnectorCompositionTrube(w->lvwSpecTrube, w->lvwInfTrube);
    }
}

void SaveLoadRukav::ClearCurrentProjectRukav()
{
    storage::clearCurrentProject(family(3));
}
void SaveLoadRukav::FillSectionComboRukav()
{
    storage::fillSectionCombo(family(3));
}
void SaveLoadRukav::FillLoadedSectionSpecRukav(platform::ReportListView *list, const QString &caption)
{
    fillLoaded(family(3).workSpec, list, caption);
    // At step 1 the choice list holds the conduits: the fastening composition belongs to step 2.
    if (auto *w = platform::forms::peek<wizards::conduit::frmProjectRukav>();
        w && platform::ownVisible(w->fraStep2Rukav)) {
        w->lvwInfRukav->list()->clearHeaders();
        w->lvwInfRukav->list()->clearRows();
        fraStep2Rukav::RestoreConnectorCompositionRukav(w->lvwSpecRukav, w->lvwInfRukav);
    }
}
