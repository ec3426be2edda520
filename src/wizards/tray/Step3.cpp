/*
 * Connector step actions on the tray window: each function reads counts and choices from the
 * window's labels, passes them to TrayPartsCatalog or TrayPartsRows, and writes the result back to
 * a label or list view. The labels are the shared state between steps. ComputeConnectorCount
 * writes lblKolSoedKoef, and AddConnectorRows and fra4Upr::RestoreConnectorComposition read that
 * label later. So the count has to be computed before rows are added or restored from it.
 */
#include "wizards/tray/Step3.h"

#include "platform/MainFrame.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/TrayPartsCounts.h"
#include "wizards/tray/TrayPartsRows.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QIcon>

using wizards::tray::frmProjectTrassa;
using wizards::tray::trassa;

namespace fra3Upr
{

void ComputeConnectorCount()
{
    frmProjectTrassa *w = trassa();
    // The inputs are the section count and tray count labels, read through numberOr0. By the
    // header's formula, T = 2 and N = 5 give 2 × 4 = 8 connectors.
    const double c = TrayPartsCounts::connectorCount(platform::numberOr0(w->lblKolTrassKoef->text()),
                                                     platform::numberOr0(w->lblKolLotkovKoef->text()));
    w->lblKolSoedKoef->setText(platform::formatNumber(c));
}

void FillConnectorComposition(const QString &tray, int variant, platform::ReportListView *list)
{
    TrayPartsRows::fillComposition(*list->list(), TrayPartsCatalog::connectorComposition(tray, variant));
    // The first column takes 60% of the list's width, with the pixel width converted to twips
    // first.
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
}

void RemoveConnectorRows(platform::ReportListView *list)
{
    TrayPartsRows::removeConnectorRows(*list->list());
}

void AddConnectorRows(platform::ReportListView *section, platform::ReportListView *composition)
{
    frmProjectTrassa *w = trassa();
    // The connector count is read back from the label that ComputeConnectorCount wrote.
    TrayPartsRows::addConnectorRows(*section->list(), *composition->list(),
                                    platform::numberOr0(w->lblKolSoedKoef->text()), platform::panelText(5));
    // Once the rows are in the section, the information list loses both its headers and its rows,
    // so nothing from this step stays on show.
    w->lvwInf->list()->clearHeaders();
    w->lvwInf->list()->clearRows();
}

void RestoreHangerComposition(platform::ReportListView *section, platform::ReportListView *composition)
{
    // The hanger count goes through as the label's raw text, not parsed.
    TrayPartsRows::restoreHangerComposition(*section->list(), *composition->list(),
                                            trassa()->lblKolPodvesovKoef->text());
}

} // namespace fra3Upr

namespace Step3
{

void SetupConnectorButtons(const QString &trayType)
{
    frmProjectTrassa *w = trassa();
    // Entries whose index is outside Command2 get a null from value() and are skipped. Buttons
    // that have no entry keep their current picture and tooltip.
    for (const TrayPartsCatalog::ConnectorButton &c : TrayPartsCatalog::connectorButtons(trayType)) {
        platform::Button *b = w->Command2.value(c.index);
        if (!b)
            continue;
        // A missing picture leaves the button without one.
        b->setIcon(QIcon(platform::loadPicture(c.picture)));
        b->setToolTip(c.title);
    }
}

void RemoveAccessoryRows(platform::ReportListView *list)
{
    TrayPartsRows::removeAccessoryRows(*list->list());
}

} // namespace Step3

namespace fra4Upr
{

void RestoreConnectorComposition(platform::ReportListView *section, platform::ReportListView *composition)
{
    // The connector count label goes through as raw text, so its value must still be the one used
    // when the rows were added.
    TrayPartsRows::restoreConnectorComposition(*section->list(), *composition->list(),
                                               trassa()->lblKolSoedKoef->text());
}

} // namespace fra4Upr
