#pragma once
// The working tables of the open project: emptying them and deleting a section's rows.
#include "sections/SectionStore.h"

#include <QString>
#include <QStringList>

namespace platform
{
class CheckBox;
class ComboBox;
class ReportListView;
} // namespace platform

namespace NewPart_Step5
{

// The nine working tables, in the order they are emptied.
const QStringList &workingTables();

// Empties all nine working tables in one transaction.
void ClearAllWorkingTables();

// Deletes the active section's rows (caption of status panel 5) from the kind's two tables.
void DeleteSectionRows();
// The same for a given caption; used by the kinds' twins.
void deleteSectionRowsOf(const QString &stepTable, const QString &specTable, const QString &caption);

// The tray section: step rows, specification rows and their keys, the lists of the sections, the
// next section, the reload after a switch or a load, the restore and the switch.
void StoreSectionSteps(platform::CheckBox *adapter);
void StoreSectionSpec();
QString MakeSpecKey(const QString &caption, const QString &type, const QString &itemKey);
void FillAllSectionsSpec(platform::ReportListView *list);
void FillOtherSectionsSpec(platform::ReportListView *list, const QString &caption);
void StartNextSection();
void FillSectionSpec(platform::ReportListView *list, const QString &caption, int dropped);
void FillLoadedSectionSpec(platform::ReportListView *list, const QString &caption);
void RestoreSection(const QString &caption);
void LoadSectionAdapter(const QString &caption, platform::ComboBox *adapter);
// The tray window's "Новый участок" and the chooser's switch of a tray project.
void NewSection();
void GoToSection();
const SectionKind &trayKind();

} // namespace NewPart_Step5

namespace NewPart_Step5_KK
{
void DeleteSectionRowsKK();
}
namespace NewPart_Step5_Trube
{
void DeleteSectionRowsTrube();
}
namespace NewPart_Step5_Rukav
{
void DeleteSectionRowsRukav();
}
