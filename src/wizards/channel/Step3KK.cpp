/*
 * Turns step 3's accessory list into keyed section rows, and fills the information frame's text
 * box with a product description or the note text. The window procedures unwrap the list views and
 * pass panelText(5) as every row's section caption.
 */
#include "wizards/channel/Step3KK.h"

#include "platform/MainFrame.h"
#include "platform/RuNumber.h"
#include "wizards/tray/fraVuborUPR.h"

namespace Step3KK
{

void addAccessoryRows(platform::ReportModel &section, const platform::ReportModel &accessories,
                      const QString &sectionCaption)
{
    for (int i = 1; i <= accessories.count(); ++i) {
        const platform::ReportRow &a = accessories.row(i);
        // Rows whose Шт numberOr0 reads as 0 are skipped, and the key keeps the list index i, so
        // keys can skip numbers: quantities 2, 0, 1 give "acs1" and "acs3".
        if (platform::numberOr0(a.cell(2)) == 0)
            continue;
        section.addRow(QStringLiteral("acs") + QString::number(i), a.text,
                       {a.cell(1), a.cell(2), QStringLiteral("Аксессуар"), sectionCaption});
    }
}

void AddAccessoryRowsKK(platform::ReportListView *section, platform::ReportListView *accessories)
{
    addAccessoryRows(*section->list(), *accessories->list(), platform::panelText(5));
}

void ShowProductDescriptionKK(const QString &name, platform::TextBox *box)
{
    box->setText(fraVuborUPR::productDescription(name).value_or(kNoDescription));
}

void LoadNoteTextKK(platform::TextBox *box)
{
    box->setText(QString());
    box->setText(fraVuborUPR::noteText());
}

} // namespace Step3KK
