/*
 * Step 2 of the channel wizard: the connector variants a channel offers, shown on the Command2
 * buttons, plus the connector count and the connector rows of the section list.
 * SetupConnectorButtonsKK reads the variants from КК_Соединитель and the count from the pieces
 * label. AddConnectorRowsKK then copies each row of a composition list into the section, with that
 * count, and empties the information list.
 */
#include "wizards/channel/Step2KK.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/RuNumber.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/TrayLayout.h"

#include <QIcon>
#include <algorithm>

namespace Step2KK
{

// Distinct pairs of button number and caption, ordered by button number.
QList<Variant> connectorVariants(const QString &channel)
{
    QList<Variant> out;
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Кнопка, ТекстКнопка FROM КК_Соединитель "
                                                           "WHERE Наименование = ? GROUP BY Кнопка, ТекстКнопка "
                                                           "ORDER BY Кнопка, ТекстКнопка"),
                                            {channel});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.field(0).toInt(), rs.text(1)});
    return out;
}

QString connectorCountText(const QString &pieces)
{
    // The pieces are a count the first step checked; a text that is none gives no count.
    const std::optional<std::int64_t> n = platform::wholeCount(platform::numberOr0(pieces));
    if (!n)
        return QString();
    // One connector fewer than the pieces, never below 0: 3 pieces give 2, 1 piece gives 0.
    return platform::formatInt(std::max<std::int64_t>(0, *n - 1));
}

void addConnectorRows(platform::ReportModel &section, const platform::ReportModel &composition, const QString &count,
                      const QString &sectionCaption)
{
    // An empty count counts as "0", and a zero count adds no rows.
    const QString c = count.isEmpty() ? QStringLiteral("0") : count;
    if (platform::numberOr0(c) == 0)
        return;
    // Composition rows are 1-based; row i becomes key "soed" plus i, with the name from column 0
    // and the article from column 1.
    for (int i = 1; i <= composition.count(); ++i)
        section.addRow(QStringLiteral("soed") + QString::number(i), composition.cell(i, 0),
                       {composition.cell(i, 1), c, QStringLiteral("Соединитель"), sectionCaption});
}

void SetupConnectorButtonsKK(const QString &channel, QLabel *note, QLabel *count, QLabel *pieces)
{
    const QList<Variant> variants = connectorVariants(channel);
    // With no variants the note says so, the count is 0, and the buttons are left as they were.
    if (variants.isEmpty()) {
        note->setText(kNoConnectors);
        count->setText(QStringLiteral("0"));
        return;
    }
    const QList<platform::Button *> &buttons = wizards::channel::kk()->Command2;
    // Three buttons: a channel with more variants offers its first three.
    const int shown = std::min<int>(variants.size(), buttons.size());
    for (int k = 0; k < shown; ++k) {
        platform::Button *b = buttons[k];
        b->setText(variants[k].caption);
        b->setEnabled(true);
        // The button lists the parts of the variant it shows, whatever its number.
        b->setProperty("variant", variants[k].button);
        wizards::tray::setBackColour(b, 255, 203, 49);
        QFont f = b->font();
        f.setPointSizeF(8);
        f.setBold(true);
        f.setFamilies(
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        b->setFont(f);
    }
    // Buttons past the shown variants are disabled and lose their icon; their captions stay.
    for (int k = shown; k < buttons.size(); ++k) {
        buttons[k]->setEnabled(false);
        buttons[k]->setIcon(QIcon());
    }
    count->setText(connectorCountText(pieces->text()));
}

void AddConnectorRowsKK(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count)
{
    if (count->text().isEmpty())
        count->setText(QStringLiteral("0"));
    addConnectorRows(*section->list(), *composition->list(), count->text(), platform::panelText(5));
    // After adding, the loaded window's information list is emptied of headers and rows.
    platform::ReportModel *inf = wizards::channel::kk()->lvwInfKK->list();
    inf->clearHeaders();
    inf->clearRows();
}

} // namespace Step2KK
