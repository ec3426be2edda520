/*
 * Back navigation between the tray wizard's step frames. Each reset shows and enables the previous
 * frame and hides the one being left. It also clears what that step put into controls the steps
 * share: the information list lvwInf, the picture area and the count labels. Steps 3 and 4 also
 * reload the emblem into Image1 and centre it again.
 */
#include "wizards/tray/TrayFrames.h"

#include "wizards/tray/Step1.h"
#include "wizards/tray/fraVuborUPR.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QIcon>

namespace
{
// The emblem's path in the pictures folder, handed to Step1::LoadImage as is.
const QString kEmblem = QStringLiteral("\\Pictures\\Emblem.jpg");

// Both headers and rows are removed, so the next step can set up its own columns.
void clearInfoList(platform::ReportListView *list)
{
    list->list()->clearHeaders();
    list->list()->clearRows();
}
} // namespace

namespace fra1UPR
{

void ResetHangerButtons()
{
    // Every button in Command1 is disabled and its icon replaced with an empty one.
    for (platform::Button *b : wizards::tray::trassa()->Command1) {
        b->setEnabled(false);
        b->setIcon(QIcon());
    }
}

} // namespace fra1UPR

namespace fra2Upr
{

void ResetStep2Frame()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    // Step 1's frame is enabled as well as shown, so its controls take input again.
    w->fra1->setEnabled(true);
    w->fra1->show();
    w->fra2->hide();
    fra1UPR::ResetHangerButtons();
    // Emptying the hanger type combo means step 2 starts from a fresh list when it is entered
    // again.
    w->cboTipPodvesa->clearEntries();
    clearInfoList(w->lvwInf);
    w->Picture1->clear();
    w->lblKolTrassKoef->setText(QString());
    w->lblKolLotkovKoef->setText(QString());
    w->lblKolKrushekKoef->setText(QString());
    // The per-metre and height entries go back to "1", not to empty as the count labels do.
    w->txtKrMetr->setText(QStringLiteral("1"));
    w->lblKolPodvesovKoef->setText(QString());
    w->txtVusotaPodvesa->setText(QStringLiteral("1"));
}

} // namespace fra2Upr

namespace fraVuborUPR
{

void ResetStep3Frame()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    w->fra2->show();
    w->fra2->setEnabled(true);
    fra1UPR::ResetHangerButtons();
    w->fra3->hide();
    clearInfoList(w->lvwInf);
    // The information caption goes back to step 2's wording for the hanger composition.
    w->lblVuborInf->setText(QStringLiteral("Состав подвеса:"));
    Step1::LoadImage(w->Image1, kEmblem);
    // Centring comes after the load, so it works with the emblem's size rather than the previous
    // picture's.
    CenterInfoImage();
}

} // namespace fraVuborUPR

namespace Step3
{

void ResetStep4Frame()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    w->fra3->show();
    w->fra3->setEnabled(true);
    w->fra4->hide();
    clearInfoList(w->lvwInf);
    // The quantity entry goes back to its plain caption, with quantity "0" and no picked item.
    w->lblKol88->setText(QStringLiteral("Наименование"));
    w->txtKol88->setText(QStringLiteral("0"));
    w->lblItem->setText(QString());
    Step1::LoadImage(w->Image1, kEmblem);
    fraVuborUPR::CenterInfoImage();
    // Clearing the adapter combo and unticking the adapter box lets FillAdapterCombo's appends
    // start again from an empty list.
    w->cboPerehodnik->clearEntries();
    w->chPerehodnik->setValue(0);
}

} // namespace Step3
