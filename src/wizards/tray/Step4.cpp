/*
 * Accessory and adapter actions of step 4. Each reads the window's state and hands it to
 * TrayPartsRows or TrayPartsCatalog. That state is the lid box chkKrushka, the section and lid
 * count labels, and the tray type combo. FillAccessoryList also sets the list's column
 * proportions. FillAdapterCombo only appends, so the combo is expected to be empty beforehand, as
 * Step3::ResetStep4Frame leaves it.
 */
#include "wizards/tray/Step4.h"

#include "platform/MainFrame.h"
#include "platform/RuNumber.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/frmProjectTrassa.h"

using wizards::tray::frmProjectTrassa;
using wizards::tray::trassa;

namespace fra4Upr
{

void FillAccessoryList(const QString &tray, platform::ReportListView *list)
{
    frmProjectTrassa *w = trassa();
    // The lid counts as present only when chkKrushka's value is exactly 1. Counts are parsed from
    // the label texts through numberOr0.
    TrayPartsRows::fillAccessoryList(*list->list(), tray, w->chkKrushka->value() == 1,
                                     platform::numberOr0(w->lblKolTrassKoef->text()),
                                     platform::numberOr0(w->lblKolKrushekKoef->text()));
    // The four columns take 0.6 + 0.16 + 0.1 + 0.13 = 0.99 of the list's width in twips.
    const double width = platform::pxToTwips(list->width());
    list->setColumnWidthTwips(0, 0.6 * width);
    // Article, quantity and kits share the rest, so the kits column shows without scrolling.
    list->setColumnWidthTwips(1, 0.16 * width);
    list->setColumnWidthTwips(2, 0.1 * width);
    list->setColumnWidthTwips(3, 0.13 * width);
    // The pick display, fed from lblItem's text, applies only to the step-4 list lvwAks, not to
    // other lists filled the same way.
    if (list == w->lvwAks)
        TrayPartsRows::showPick(list, w->lblItem->text());
}

void AddAccessoryRows(platform::ReportListView *section, platform::ReportListView *accessories)
{
    frmProjectTrassa *w = trassa();
    TrayPartsRows::addAccessoryRows(*section->list(), *accessories->list(),
                                    platform::numberOr0(w->lblKolTrassKoef->text()), w->cboTipLotka->text(),
                                    platform::panelText(5));
}

} // namespace fra4Upr

namespace Step4_1
{

void FillAdapterCombo(const QString &tray)
{
    // Read before the box changes: a refused read adds nothing.
    const QStringList names = TrayPartsCatalog::adapterNames(tray);
    platform::ComboBox *combo = trassa()->cboPerehodnik;
    // "Нет" goes in ahead of the adapter names, so the first entry always means no adapter.
    combo->addEntry(QStringLiteral("Нет"));
    for (const QString &name : names)
        combo->addEntry(name);
}

void AddAdapterRows(platform::ReportListView *section, platform::CheckBox *used, platform::ComboBox *adapter)
{
    frmProjectTrassa *w = trassa();
    // The adapter counts as used only when the box's value is exactly 1. The adapter is taken from
    // the combo's text, not its index.
    TrayPartsRows::addAdapterRows(*section->list(), used->value() == 1, adapter->text(),
                                  platform::numberOr0(w->lblKolTrassKoef->text()), w->cboTipLotka->text(),
                                  platform::panelText(5));
}

} // namespace Step4_1
