#pragma once
// Step 2 of the tray wizard: hanger kind, height, pitch and variant. The window's procedures
// over the catalog reads (TrayPartsCatalog), the rules (TrayRules, TrayPartsCounts) and the
// rows (TrayPartsRows).
#include "platform/ReportList.h"
#include "wizards/tray/TrayRules.h"
#include "wizards/tray/fraVuborUPR.h"

#include <QString>

namespace Step2
{

// Enable the variant buttons of one kind at this height; each acts only for its own kind.
// The callers reset the buttons first.
void ShowWallHangerVariants(const QString &kind, const QString &tray, const QString &height);
void ShowCeilingHangerVariants(const QString &kind, const QString &tray, const QString &height);
void ShowFloorHangerVariants(const QString &kind, const QString &tray, const QString &height);
// Resets the variant buttons and enables those of the kind; false for a text that is no kind.
bool RebuildHangerButtons(const QString &kind, const QString &tray, const QString &height);

// The variant's parts into the list, its tier count and its picture.
void FillHangerComposition(const QString &tray, int variant, const QString &kind, platform::ReportListView *list);
// The tray and lid quantities, then one "pod" row per composition part; the composition
// list is emptied.
void AddHangerRows(platform::ReportListView *section, platform::ReportListView *composition);

using fraVuborUPR::CenterInfoImage;
using fraVuborUPR::ClearInfoPanel;
using TrayRules::ComputeProfileCount;
using TrayRules::ReadHangerTierCount;

} // namespace Step2

namespace fra2Upr
{
// The variant strip one column on: later columns (cmdLeft) or earlier ones (cmdRight).
void ScrollHangerButtonsLeft();
void ScrollHangerButtonsRight();
// Moves the strip on from the first (last) shown column and places it.
void ShiftHangerButtonsLeft(int firstShown);
void ShiftHangerButtonsRight(int lastShown);
} // namespace fra2Upr
