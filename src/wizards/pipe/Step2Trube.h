#pragma once
// Step 2 of the plastic-pipe wizard: the pipe's accessories (couplings, bends, branches) with
// a quantity each, their pictures and descriptions, and the note text.
#include "platform/ReportList.h"
#include "wizards/TubeSteps.h"

namespace platform
{
class TextBox;
}

namespace Step2Trube
{

// The accessories the catalog gives for a pipe, in table order.
QList<TubeSteps::Item> accessoriesOf(const QString &pipe);
// Headers "Наименование", "Артикул", "Шт" and one row per accessory at quantity "0".
void fillAccessoryList(platform::ReportModel &list, const QList<TubeSteps::Item> &accessories);
// One "acs" + i row per accessory i (from 1) whose quantity is not 0, Тип "Аксессуар", Шт as
// the list shows it; the indexes of accessories at 0 are skipped.
void addAccessoryRows(platform::ReportModel &section, const platform::ReportModel &accessories,
                      const QString &sectionCaption);

// Window procedures.
void LoadNoteTextTrube(platform::TextBox *box);
void ShowProductDescriptionTrube(const QString &name, platform::TextBox *box);
void AddAccessoryRowsTrube(platform::ReportListView *section, platform::ReportListView *accessories);

} // namespace Step2Trube

namespace fraStep2Trube
{
// Fills the list with the pipe's accessories at "0"; the accessory last clicked is forgotten,
// as its index belonged to the list before.
void FillAccessoryListTrube(const QString &pipe, platform::ReportListView *list);
void RemoveAccessoryRowsTrube(platform::ReportListView *section);
// Back to step 1: the step-1 frame shown and enabled, the fastening buttons reset.
void ResetStep2FrameTrube();
} // namespace fraStep2Trube

namespace fraStep3Trube
{
// The quantities of the section's accessory rows copied into the accessory rows of the same name.
void RestoreAccessoryQuantitiesTrube(platform::ReportListView *section, platform::ReportListView *accessories);
} // namespace fraStep3Trube
