#pragma once
// Step 3 of the channel wizard: the accessory rows, and the information frame's description
// and note text that steps 3 and 4 show.
#include "platform/ReportList.h"
#include "platform/TextBox.h"

namespace Step3KK
{

inline const QString kNoDescription = QStringLiteral("Описание не найдено!");

// One "acs" + i row per accessory i (from 1) whose quantity is not 0; Шт as listed.
void addAccessoryRows(platform::ReportModel &section, const platform::ReportModel &accessories,
                      const QString &sectionCaption);

// Window procedures.
void AddAccessoryRowsKK(platform::ReportListView *section, platform::ReportListView *accessories);
void ShowProductDescriptionKK(const QString &name, platform::TextBox *box);
void LoadNoteTextKK(platform::TextBox *box);

} // namespace Step3KK
