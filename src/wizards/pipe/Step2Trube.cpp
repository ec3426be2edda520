/*
 * Loads a pipe's accessories from the catalog, lists them at quantity "0" for the user to edit,
 * and turns every nonzero quantity into a section specification row keyed "acs" plus its list row
 * number. accessoriesOf feeds fillAccessoryList. The quantities then live only in the list's
 * quantity column until addAccessoryRows copies them out. RemoveAccessoryRowsTrube drops those
 * rows by the same prefix, so removing before adding keeps one row per accessory. When the filled
 * list is the loaded window's lvwAksTrube, FillAccessoryListTrube also checks the remembered pick
 * in lblItemTrube and resets it to row 1 if that row no longer names the same accessory.
 */
#include "wizards/pipe/Step2Trube.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/RuNumber.h"
#include "wizards/TubeWizard.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/TrayPartsRows.h"
#include "wizards/tray/fraVuborUPR.h"

namespace Step2Trube
{

namespace
{
// Key prefix of every accessory row in the section; RemoveAccessoryRowsTrube matches the literal
// "acs", so the two must stay equal.
const QString kAccessoryKey = QStringLiteral("acs");
} // namespace

QList<TubeSteps::Item> accessoriesOf(const QString &pipe)
{
    QList<TubeSteps::Item> out;
    // The pipe name is a bound parameter; ORDER BY rowid keeps table order, so list row i is the
    // i-th catalog accessory and an unknown pipe gives an empty list.
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT НаименованиеАкс, АртикулАкс FROM Труба_Аксессуары "
                                                           "WHERE Наименование = ? ORDER BY rowid"),
                                            {pipe});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

void fillAccessoryList(platform::ReportModel &list, const QList<TubeSteps::Item> &accessories)
{
    // Headers and rows are both cleared so a refill for another pipe leaves no earlier rows
    // behind.
    list.clearHeaders();
    list.clearRows();
    list.setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    for (const TubeSteps::Item &a : accessories)
        list.addRow(QString(), a.name, {a.article, QStringLiteral("0")});
}

void addAccessoryRows(platform::ReportModel &section, const platform::ReportModel &accessories,
                      const QString &sectionCaption)
{
    // Rows are 1-based and i is both the row read and the key suffix: quantities "2", "0", "1" in
    // rows 1 to 3 give section rows "acs1" and "acs3" only.
    for (int i = 1; i <= accessories.count(); ++i) {
        const QString quantity = accessories.cell(i, TubeSteps::kQuantityColumn);
        if (platform::numberOr0(quantity) == 0)
            continue;
        // The cells follow the specification's columns Артикул, Шт, Тип, Участок №; the quantity
        // is copied as the list shows it, not reformatted.
        section.addRow(
            kAccessoryKey + QString::number(i), accessories.row(i).text,
            {accessories.cell(i, TubeSteps::kArticleColumn), quantity, QStringLiteral("Аксессуар"), sectionCaption});
    }
}

void LoadNoteTextTrube(platform::TextBox *box)
{
    box->setText(QString());
    box->setText(fraVuborUPR::noteText());
}

void ShowProductDescriptionTrube(const QString &name, platform::TextBox *box)
{
    // When the catalog has no description for the name, the box shows fraVuborUPR::kNoDescription.
    box->setText(fraVuborUPR::productDescription(name).value_or(fraVuborUPR::kNoDescription));
}

void AddAccessoryRowsTrube(platform::ReportListView *section, platform::ReportListView *accessories)
{
    // The caption written into each added row's section column is platform::panelText(5).
    addAccessoryRows(*section->list(), *accessories->list(), platform::panelText(5));
}

} // namespace Step2Trube

namespace fraStep2Trube
{

void FillAccessoryListTrube(const QString &pipe, platform::ReportListView *list)
{
    Step2Trube::fillAccessoryList(*list->list(), Step2Trube::accessoriesOf(pipe));
    wizards::tube::firstColumnShare(list);
    // peek gives the window only if it is loaded; without it the list is filled and no pick is
    // kept or shown.
    auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>();
    if (w && list == w->lvwAksTrube &&
        !TrayPartsRows::pickStillNames(*list->list(), w->lblItemTrube->text(), w->lblKolAksTrube->text())) {
        // The pick belonged to another pipe's list: "Добавить" goes to row 1 again, as before
        // any click.
        w->lblKolAksTrube->setText(QStringLiteral("Аксессуар"));
        w->lblItemTrube->setText(QStringLiteral("1"));
        w->txtKolAksTrube->setText(QStringLiteral("0"));
    }
    // Runs after any reset above, so the row shown chosen is the pick that survived or row 1.
    if (w && list == w->lvwAksTrube)
        TrayPartsRows::showPick(list, w->lblItemTrube->text());
}

void RemoveAccessoryRowsTrube(platform::ReportListView *section)
{
    // Removes exactly the rows addAccessoryRows keyed, leaving the product and fastening rows in
    // place.
    section->list()->removeByPrefix(QStringLiteral("acs"));
}

void ResetStep2FrameTrube()
{
    // Without a loaded window there is nothing to reset.
    auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>();
    if (!w)
        return;
    w->fraStep1Trube->setEnabled(true);
    w->fraStep1Trube->show();
    w->fraStep2Trube->hide();
    // The fastening variant buttons and the count label are cleared so a later step 3 starts from
    // nothing.
    wizards::tube::resetVariantButtons(w->tube());
    w->lblKolSoedKoefTrube->setText(QString());
}

} // namespace fraStep2Trube

namespace fraStep3Trube
{

void RestoreAccessoryQuantitiesTrube(platform::ReportListView *section, platform::ReportListView *accessories)
{
    // The pipe's section rows hold the quantities as entered: nothing to divide.
    Step4::RestoreAccessoryQuantities(*section->list(), *accessories->list(), 1);
}

} // namespace fraStep3Trube
