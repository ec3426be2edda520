#pragma once
// The working tables of the open project: emptying them and deleting a section's rows.
#include <QString>
#include <QStringList>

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
