/*
 * Serves step 2's frame. connectorParts reads one connector variant's parts from КК_Соединитель,
 * and fillComposition puts them in the information frame's list. RemoveConnectorRowsKK drops the
 * section's "soed" rows, and ResetStep2FrameKK returns the window to step 1 with the variant
 * buttons disabled and the connector count cleared.
 */
#include "wizards/channel/fraStep2KK.h"

#include "db/Db.h"
#include "platform/Twips.h"
#include "wizards/channel/frmProjectKK.h"

#include <QIcon>

namespace fraStep2KK
{

QList<Step1KK::Item> connectorParts(const QString &channel, int variant)
{
    QList<Step1KK::Item> out;
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT НаименованиеСоединитель, АртикулСоединитель FROM КК_Соединитель "
                                            "WHERE Наименование = ? AND Кнопка = ? ORDER BY rowid"),
                             {channel, variant});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

void fillComposition(platform::ReportModel &list, const QList<Step1KK::Item> &parts)
{
    list.clearHeaders();
    list.clearRows();
    list.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул")});
    // Composition rows carry no key; only the section's rows are keyed.
    for (const Step1KK::Item &p : parts)
        list.addRow(QString(), p.name, {p.article});
}

void FillConnectorCompositionKK(const QString &channel, int variant, platform::ReportListView *list)
{
    fillComposition(*list->list(), connectorParts(channel, variant));
    // Column 0 gets 60 % of the list's width, with the pixel width converted to twips.
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
}

void RemoveConnectorRowsKK(platform::ReportListView *list)
{
    list->list()->removeByPrefix(QStringLiteral("soed"));
}

void ResetStep2FrameKK()
{
    wizards::channel::frmProjectKK *w = wizards::channel::kk();
    w->fraStep1KK->setEnabled(true);
    w->fraStep1KK->show();
    w->fraStep2KK->hide();
    for (platform::Button *b : w->Command2) {
        b->setEnabled(false);
        // Icons go together with the enabling, so no variant's icon remains on a disabled button.
        b->setIcon(QIcon());
    }
    w->lblKolSoedKoefKK->setText(QString());
}

} // namespace fraStep2KK
