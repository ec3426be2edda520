#pragma once
// Saved projects: the copies between a kind's working tables and its saved-project tables, the
// saved names and comments, and the section chooser after a load. The database rows are the
// state; nothing is kept here between calls.
#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{
class ComboBox;
class ReportListView;
} // namespace platform
class QPlainTextEdit;

namespace NewPart_Step5
{
struct SectionKind;
}

namespace storage
{

// One project kind: its word, its window, its four tables and the step columns they share.
struct ProjectFamily {
    QString word;     // "Лоток", "Кабель-канал", "Труба", "Рукав"
    QString formName; // the kind's wizard window
    QString savedSteps, savedSpec, workSteps, workSpec;
    QStringList stepColumns;
    const NewPart_Step5::SectionKind &(*section)();
    // The loaded section's list filled and the step lists brought in line with it.
    std::function<void(platform::ReportListView *, const QString &)> fillLoaded;
};

const QList<ProjectFamily> &families();
// The family of a kind word; null for any other text.
const ProjectFamily *familyOf(const QString &word);

// The longest project name, in characters: the load dialog's list still shows it whole.
constexpr int kMaxProjectNameLength = 100;
// A typed project name as it is saved (the blanks around it dropped, in Unicode's composed form
// NFC, in which it is also counted, every space character a plain space), or why it cannot be:
// empty, a control or a line break, a character that by Unicode's character data shows nothing of
// its own or only a placeholder (format, default-ignorable, unassigned, private-use and surrogate
// code points, the Specials block; also the few symbols drawn blank, such as the braille blank),
// an accent with no letter before it, too long. Names saved earlier load as they are stored.
struct ProjectName {
    QString name;
    QString refusal; // the message; empty when the name can be saved
};
ProjectName checkProjectName(const QString &typed);

// The stored names of the family's saved projects that are this name (compared without the
// blanks around them, in NFC and with plain spaces; in either of its tables), as they are stored,
// in name order.
QStringList savedNameForms(const ProjectFamily &f, const QString &name);
void deleteSavedProject(const ProjectFamily &f, const QString &name);
// Every working row copied under the name; the comment goes on every step row.
void saveProjectSteps(const ProjectFamily &f, const QString &name, const QString &comment);
void saveProjectSpec(const ProjectFamily &f, const QString &name);
// The saved names, in name order.
QStringList savedProjectNames(const ProjectFamily &f);
// Adds the saved names to the combo; tells the user when there are none.
void fillSavedProjectNames(const ProjectFamily &f, platform::ComboBox *names);
// The kind word, a blank and the comment of the combo's name; nothing when no name is chosen.
void showSavedProjectComment(const ProjectFamily &f, QPlainTextEdit *comment, const platform::ComboBox *names);
// Adds the saved project's rows to the working tables; returns the step rows copied.
int loadProjectIntoWorking(const ProjectFamily &f, const QString &name);
void clearCurrentProject(const ProjectFamily &f);
// Panel 7 set to the highest stored section number and the chooser listing 1 up to it.
void fillSectionCombo(const ProjectFamily &f);

} // namespace storage

// The kinds' names for the operations above.
namespace SaveLoad
{
void ClearCurrentProject();
void FillSectionCombo();
} // namespace SaveLoad
namespace SaveLoadKK
{
void ClearCurrentProjectKK();
void FillSectionComboKK();
void FillLoadedSectionSpecKK(platform::ReportListView *list, const QString &caption);
} // namespace SaveLoadKK
namespace SaveLoadTrube
{
void ClearCurrentProjectTrube();
void FillSectionComboTrube();
void FillLoadedSectionSpecTrube(platform::ReportListView *list, const QString &caption);
} // namespace SaveLoadTrube
namespace SaveLoadRukav
{
void ClearCurrentProjectRukav();
void FillSectionComboRukav();
void FillLoadedSectionSpecRukav(platform::ReportListView *list, const QString &caption);
} // namespace SaveLoadRukav
