#pragma once
// What the four kinds' section modules share: the caption rule, the busy display of long
// database work, the specification rows written and read back, the numbering and the switch.
#include "platform/ReportList.h"

#include <QString>
#include <functional>

namespace platform
{
class Form;
}

namespace NewPart_Step5
{

// Captions run from "Участок №1" to "Участок №99"; a higher number could not be read back.
inline constexpr int kMaxSection = 99;
inline const QString kCaptionPrefix = QStringLiteral("Участок №");

// The section number of a caption: its last character when it is 10 characters long, else its
// last two; 0 when they are no number.
int sectionNumber(const QString &caption);
QString sectionCaption(int number);
// Panel 7 as a whole number (0 when it holds none).
int sectionCount();

// Hourglass, "Loading..." and the progress bar at rest while it lives; the default pointer,
// "Ready." and the bar at rest again when it goes, whether the work ended or failed.
class BusyScope
{
  public:
    BusyScope();
    ~BusyScope();
    void progress(double value);
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;
};

// One step row: field names and values of the same length.
struct StepRowData {
    QStringList fields;
    QVariantList values;
};
// Adds a section's step rows, moving the bar through the given values after each row.
void addStepRows(const QString &table, const QList<StepRowData> &rows, const QList<double> &progress);

// The stored key of a specification row, by the kind's words: a fixed word or a cut of the item
// key, followed by the section number; empty for a type the kind does not know.
struct KeyWord {
    QString type;
    QString word; // fixed word; empty when the item key is cut
    int cut = 0;
};
QString makeStoredKey(const QList<KeyWord> &words, const QString &caption, const QString &type, const QString &itemKey);
// Writes every row of the list into the kind's specification table under panel 5's caption.
void storeSpecRows(const QString &table, const platform::ReportListView *list, const QList<KeyWord> &words);

// The specification rows read back into a list, keyed by their stored key and section number.
void fillAllSections(const QString &table, platform::ReportListView *list);
void fillOtherSections(const QString &table, platform::ReportListView *list, const QString &caption);
void fillOneSection(const QString &table, platform::ReportListView *list, const QString &caption);

// The chooser refilled with sections 1 to the count of panel 7.
void fillChooser();
// Panel 5 set to a caption, sized to its text.
void setActiveCaption(const QString &caption);

// The section count and the chooser after a switch, then panel 5: the count grows when a section
// above it was stored and shrinks when the dropped section was the last counted one.
void correctCountAfterSwitch(const QString &caption, bool dropped);

// The next section: numbering in panel 5, the count in panel 7 and the chooser. False, with a
// message, when the next number would be beyond the last readable one.
bool nextSectionAllowed();
void startNextSection();

// What the new-section command and the switch need of one kind.
struct SectionKind {
    QString stepTable, specTable;
    std::function<platform::ReportListView *()> sectionList; // of the open window, null when none
    std::function<void()> deleteRows, storeSteps, storeSpec;
    std::function<platform::Form *()> window;                      // the open wizard, null when none
    std::function<platform::ReportListView *()> otherSectionsList; // creates the window when needed
    std::function<void(const QString &)> restore;
    std::function<void(platform::ReportListView *, const QString &, int)> reload;
    std::function<void(platform::ReportListView *, const QString &)> fillOthers;
    std::function<void(platform::ReportListView *)> fillAll;
};

// Delete, step rows and specification rows of the active section in one transaction; on a
// failure nothing is changed, the user is told and false comes back.
// The highest step stored for a caption; 0 when it has no rows.
int highestStoredStep(const QString &table, const QString &caption);

bool writeActiveSection(const SectionKind &kind);
// Makes the wizard window formName afresh with build (the next section, the chosen one, a loaded
// project) in place of old, the window open now (none when no project is open). The old window
// stays aside until build has ended: when build fails, the half-made window goes, the old one
// comes back as it was with the caption, the count and the chooser, and the failure goes on.
void replaceWindow(const QString &formName, platform::Form *old, const std::function<void()> &build);
// "Новый участок": refuses an empty section, writes it, starts the next one in a fresh window.
void newSection(const SectionKind &kind);
// The chooser's switch to the section it shows. The open window's box being edited is asked
// first; when it refuses nothing is stored and the chooser shows the active section again.
void goToSection(const SectionKind &kind);

// The guard of every command of another window that stores, switches or reads the open project's
// window (the section chooser, the save dialog, the menu, the main window's close): the box being
// edited there is asked as if the focus left it now (platform::validateFromOutside). False, after
// the box's own message, with the box red and the focus in it, when it refuses; true when no
// project is open.
bool projectInputAccepted();
// The chooser shows the active section's entry (panel 5) again, running nothing.
void showActiveSectionInChooser();

} // namespace NewPart_Step5
