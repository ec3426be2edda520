/*
 * Connects the hanger catalog to the main tray window's step 2. RebuildHangerButtons enables the
 * variant buttons of one kind, and FillHangerComposition lists the parts of the chosen variant
 * with its picture. AddHangerRows then sets the tray and lid quantities and moves the composition
 * into the section list. The fra2Upr procedures drive the window's hangerStrip state and hand
 * placement of the strip to TrayLayout.
 */
#include "wizards/tray/Step2.h"

#include "platform/MainFrame.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayFrames.h"
#include "wizards/tray/TrayLayout.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/TrayPartsRows.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QIcon>

namespace Step2
{

using wizards::tray::frmProjectTrassa;
using wizards::tray::trassa;

namespace
{

void showVariants(const QString &ownKind, const QString &kind, const QString &tray, const QString &height)
{
    // Each public Show procedure passes its own kind, so only the one matching the requested kind
    // does anything; RebuildHangerButtons can therefore call all three in turn.
    if (kind != ownKind)
        return;
    frmProjectTrassa *w = trassa();
    for (const TrayPartsCatalog::HangerVariant &v :
         TrayPartsCatalog::hangerVariants(tray, kind, platform::numberOr0(height))) {
        platform::Button *b = w->Command1.value(v.index());
        // QList::value returns a null pointer for an index outside the list, so such a variant is
        // skipped.
        if (!b)
            continue;
        b->setEnabled(true);
        // A missing picture leaves the button without one.
        b->setIcon(QIcon(platform::loadPicture(v.picture)));
        b->setToolTip(v.title);
    }
}

} // namespace

void ShowWallHangerVariants(const QString &kind, const QString &tray, const QString &height)
{
    showVariants(TrayPartsCatalog::kWallKind, kind, tray, height);
}

void ShowCeilingHangerVariants(const QString &kind, const QString &tray, const QString &height)
{
    showVariants(TrayPartsCatalog::kCeilingKind, kind, tray, height);
}

void ShowFloorHangerVariants(const QString &kind, const QString &tray, const QString &height)
{
    showVariants(TrayPartsCatalog::kFloorKind, kind, tray, height);
}

bool RebuildHangerButtons(const QString &kind, const QString &tray, const QString &height)
{
    // An unknown kind returns before the reset, leaving the buttons as they were.
    if (!TrayPartsCatalog::isHangerKind(kind))
        return false;
    // The reset comes first because the Show procedures only enable buttons and never disable
    // them.
    fra1UPR::ResetHangerButtons();
    ShowWallHangerVariants(kind, tray, height);
    ShowCeilingHangerVariants(kind, tray, height);
    ShowFloorHangerVariants(kind, tray, height);
    fra2Upr::ClearHangerButtonDefaults();
    return true;
}

void FillHangerComposition(const QString &tray, int variant, const QString &kind, platform::ReportListView *list)
{
    TrayPartsRows::fillComposition(*list->list(), TrayPartsCatalog::hangerComposition(tray, variant, kind));
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
    ReadHangerTierCount(tray, variant, kind);
    frmProjectTrassa *w = trassa();
    Step1::LoadImage(w->Image1, TrayPartsCatalog::hangerVariantPicture(kind, variant));
    CenterInfoImage();
}

void AddHangerRows(platform::ReportListView *section, platform::ReportListView *composition)
{
    frmProjectTrassa *w = trassa();
    platform::ReportModel *rows = section->list();
    // Example: 2 tiers and a tray factor of "15" give a tray quantity of "30". A row index of 0 or
    // below means the row was not found, and it is skipped.
    const double tiers = platform::numberOr0(w->lblKolTrassKoef->text());
    const int lot = TrayRules::trayRowOf(rows);
    if (lot > 0)
        rows->setCell(lot, TrayPartsRows::kQuantityColumn,
                      platform::formatNumber(tiers * platform::numberOr0(w->lblKolLotkovKoef->text())));
    const int lid = TrayRules::lidRowOf(rows);
    // The lid quantity is written only while the lid box is checked, even if a lid row exists.
    if (lid > 0 && w->chkKrushka->value() == 1)
        rows->setCell(lid, TrayPartsRows::kQuantityColumn,
                      platform::formatNumber(tiers * platform::numberOr0(w->lblKolKrushekKoef->text())));
    TrayPartsRows::addHangerRows(
        *rows, *composition->list(),
        {w->lblKolPodvesovKoef->text(), w->lblKolTrassKoef->text(), w->txtVusotaPodvesa->text()},
        platform::panelText(5));
    // After the rows are added, the info list is emptied of both headers and rows.
    w->lvwInf->list()->clearHeaders();
    w->lvwInf->list()->clearRows();
}

} // namespace Step2

namespace fra2Upr
{

using wizards::tray::frmProjectTrassa;
using wizards::tray::trassa;

void ShiftHangerButtonsLeft(int firstShown)
{
    frmProjectTrassa *w = trassa();
    // The strip scrolls only if firstShown matches its current first column; a mismatched value
    // just places the strip again.
    if (w->hangerStrip.firstColumn() == firstShown)
        w->hangerStrip.scrollLeft();
    wizards::tray::TrayLayout::PlaceHangerStrip(*w);
}

void ShiftHangerButtonsRight(int lastShown)
{
    frmProjectTrassa *w = trassa();
    if (w->hangerStrip.lastColumn() == lastShown)
        w->hangerStrip.scrollRight();
    wizards::tray::TrayLayout::PlaceHangerStrip(*w);
}

void ScrollHangerButtonsLeft()
{
    const HangerCarousel &strip = trassa()->hangerStrip;
    // The arrow is disabled at the strip's end; a scroll there would leave the nine columns.
    if (strip.leftEnabled())
        ShiftHangerButtonsLeft(strip.firstColumn());
}

void ScrollHangerButtonsRight()
{
    const HangerCarousel &strip = trassa()->hangerStrip;
    // Example: with columns 2 to 6 shown, passing 6 scrolls the strip to columns 1 to 5.
    if (strip.rightEnabled())
        ShiftHangerButtonsRight(strip.lastColumn());
}

} // namespace fra2Upr
