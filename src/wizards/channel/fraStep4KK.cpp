/*
 * Serves step 4's frame: it fills the device list from the channel's КК_ЭУИ rows, removes the
 * section's device and mounting-part rows, goes back to step 3, and puts the accessory quantities
 * back into step 3's list. FillDeviceListKK checks the remembered pick in lblItemKKeui and
 * lblKolKKeui against the new list, and clears it when it no longer fits.
 */
#include "wizards/channel/fraStep4KK.h"

#include "db/Db.h"
#include "platform/Twips.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/TrayPartsRows.h"

namespace fraStep4KK
{

QList<Step1KK::Item> devicesOf(const QString &channel)
{
    QList<Step1KK::Item> out;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT НаименованиеЭУИ, АртикулЭУИ FROM КК_ЭУИ WHERE Наименование = ? ORDER BY rowid"),
        {channel});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

void fillDeviceList(platform::ReportModel &list, const QString &channel)
{
    // Read before the list changes: a refused read leaves the quantities the user gave.
    const QList<Step1KK::Item> devices = devicesOf(channel);
    list.clearHeaders();
    list.clearRows();
    list.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    // Every device starts at "0", which addDeviceRows and moduleTotal both skip.
    for (const Step1KK::Item &d : devices)
        list.addRow(QString(), d.name, {d.article, QStringLiteral("0")});
}

void removeDeviceRows(platform::ReportModel &section)
{
    section.removeByPrefix(QStringLiteral("roz"));
    // Both prefixes go because addDeviceRows adds "roz" device rows and, with a variant, "eui"
    // part rows; a new confirmation then adds them afresh.
    section.removeByPrefix(QStringLiteral("eui"));
}

void FillDeviceListKK(const QString &channel, platform::ReportListView *list)
{
    fillDeviceList(*list->list(), channel);
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    if (list == w->lvwAksKKeui &&
        !TrayPartsRows::pickStillNames(*list->list(), w->lblItemKKeui->text(), w->lblKolKKeui->text())) {
        // The pick belonged to another list: nothing is picked in this one.
        w->lblKolKKeui->setText(QStringLiteral("ЭУИ"));
        // Empty, unlike step 3's "1": no device counts as picked until the user clicks one.
        w->lblItemKKeui->setText(QString());
        w->txtKolKKeui->setText(QStringLiteral("0"));
    }
    if (list == w->lvwAksKKeui)
        TrayPartsRows::showPick(list, w->lblItemKKeui->text());
}

void RemoveDeviceRowsKK(platform::ReportListView *list)
{
    removeDeviceRows(*list->list());
}

void ResetStep4FrameKK()
{
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    w->fraStep3KK->show();
    w->fraStep3KK->setEnabled(true);
    w->fraStep4KK->hide();
    w->lvwInfKK->list()->clearHeaders();
    w->lvwInfKK->list()->clearRows();
    // The caption and quantity box go back to their first state; lblItemKKeui is left as it is and
    // rechecked the next time the list is filled.
    w->lblKolKKeui->setText(QStringLiteral("ЭУИ"));
    w->txtKolKKeui->setText(QStringLiteral("0"));
    Step1KK::LoadImageKK(w->img1KK, Step1KK::kDefaultPicture);
}

void RestoreAccessoryQuantitiesKK(platform::ReportListView *section, platform::ReportListView *accessories)
{
    Step4::RestoreAccessoryQuantities(*section->list(), *accessories->list(), 1);
}

} // namespace fraStep4KK
