/*
 * Serves step 3's frame: it fills the accessory list from КК_Аксессуары, removes the section's
 * "acs" rows, goes back to step 2, and rebuilds step 2's connector composition from the section's
 * "soed" rows. FillAccessoryListKK also checks that the remembered pick in lblItemKK and
 * lblKolAksKK still names a row of the new list, and resets the pick when it does not.
 */
#include "wizards/channel/fraStep3KK.h"

#include "db/Db.h"
#include "platform/RuNumber.h"
#include "platform/Twips.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/TrayPartsRows.h"

namespace fraStep3KK
{

QList<Step1KK::Item> accessoriesOf(const QString &channel)
{
    QList<Step1KK::Item> out;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT НаименованиеАкс, АртикулАкс FROM КК_Аксессуары WHERE Наименование = ? ORDER BY rowid"),
        {channel});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

void fillAccessoryList(platform::ReportModel &list, const QString &channel)
{
    // Read before the list changes: a refused read leaves the quantities the user gave.
    const QList<Step1KK::Item> accessories = accessoriesOf(channel);
    list.clearHeaders();
    list.clearRows();
    list.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    // Every accessory starts at "0", which addAccessoryRows skips, so only accessories given a
    // quantity reach the section.
    for (const Step1KK::Item &a : accessories)
        list.addRow(QString(), a.name, {a.article, QStringLiteral("0")});
}

void restoreConnectorComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                                 const QString &connectorCount)
{
    // Headers go in even when the count is 0, so the list keeps its three columns with no rows.
    composition.addHeader(QStringLiteral("Наименование"));
    composition.addHeader(QStringLiteral("Артикул"));
    composition.addHeader(QStringLiteral("Шт"));
    if (platform::numberOr0(connectorCount) == 0)
        return;
    for (int i = section.count(); i >= 1; --i) {
        const platform::ReportRow &r = section.row(i);
        // Section cells 1 and 2 are Артикул and Шт, so each composition row gets the same three
        // columns as its headers.
        if (r.key.startsWith(QStringLiteral("soed")))
            composition.addRow(QString(), r.text, {r.cell(1), r.cell(2)});
    }
}

void FillAccessoryListKK(const QString &channel, platform::ReportListView *list)
{
    fillAccessoryList(*list->list(), channel);
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    // Only lvwAkskk carries a pick; filling any other list skips both the check and showPick.
    if (list == w->lvwAkskk &&
        !TrayPartsRows::pickStillNames(*list->list(), w->lblItemKK->text(), w->lblKolAksKK->text())) {
        // The pick belonged to another channel's list: back to the window's first state.
        w->lblKolAksKK->setText(QStringLiteral("Аксессуар"));
        // Row "1" is step 3's first pick, whereas step 4 resets its pick to empty.
        w->lblItemKK->setText(QStringLiteral("1"));
        w->txtKolAksKK->setText(QStringLiteral("0"));
    }
    if (list == w->lvwAkskk)
        TrayPartsRows::showPick(list, w->lblItemKK->text());
}

void RemoveAccessoryRowsKK(platform::ReportListView *list)
{
    list->list()->removeByPrefix(QStringLiteral("acs"));
}

void ResetStep3FrameKK()
{
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    w->fraStep2KK->show();
    w->fraStep2KK->setEnabled(true);
    w->fraStep3KK->hide();
    // lvwInfKK is left empty here; cmdBack3KK_Click refills it with the connector composition.
    w->lvwInfKK->list()->clearHeaders();
    w->lvwInfKK->list()->clearRows();
    Step1KK::LoadImageKK(w->img1KK, Step1KK::kDefaultPicture);
}

void RestoreConnectorCompositionKK(platform::ReportListView *section, platform::ReportListView *composition)
{
    // The connector count comes from step 2's lblKolSoedKoefKK, so a count of 0 gives headers
    // only.
    restoreConnectorComposition(*section->list(), *composition->list(),
                                wizards::channel::kk()->lblKolSoedKoefKK->text());
    composition->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(composition->width()));
}

} // namespace fraStep3KK
