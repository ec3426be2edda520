/*
 * Stores and restores the cable-channel kind of section. Saving turns the open channel form's
 * wizard state into one row per reached step in the kind's step table, each tagged with the
 * caption in status panel 5, and hands specification rows to the shared store along with this
 * kind's keyword list. Restoring reads one caption's rows back in step order and replays them into
 * the form's frames, labels and lists. channelKind packs the two table names and these routines
 * into a SectionKind as callbacks, which the shared newSection and goToSection then drive.
 */
#include "sections/NewPart_Step5_KK.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "sections/frmContainer.h"
#include "wizards/channel/KKLayout.h"
#include "wizards/channel/Step1KK.h"
#include "wizards/channel/Step2KK.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/channel/Step4KK.h"
#include "wizards/channel/fraStep3KK.h"
#include "wizards/channel/fraStep4KK.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/Step1.h"

#include <QPixmap>

namespace NewPart_Step5_KK
{

using namespace NewPart_Step5;
using wizards::channel::frmProjectKK;

namespace
{
const QString kStepTable = QStringLiteral("ТекущийПроектКК");
const QString kSpecTable = QStringLiteral("ТекущийПроектСпецификацияКК");
const QString kLogo = QStringLiteral("\\Pictures\\Emblem.jpg");

// Built once on first use and returned by reference. The same list serves both MakeSpecKeyKK and
// StoreSectionSpecKK.
const QList<KeyWord> &channelWords()
{
    static const QList<KeyWord> w = {
        {QStringLiteral("Кабель-канал"), QStringLiteral("kk")},
        {QStringLiteral("Крышка"), QStringLiteral("krush")},
        {QStringLiteral("Соединитель"), QString(), 5},
        {QStringLiteral("ЭУИ"), QString(), 4},
        {QStringLiteral("ЭУИ_Соед"), QString(), 4},
        {QStringLiteral("Аксессуар"), QString(), 5},
    };
    return w;
}

// May return null. StoreSectionStepsKK, FillSectionSpecKK and the kind's callbacks either test the
// result or pass it on, rather than opening the form.
frmProjectKK *openChannel()
{
    return platform::forms::peek<frmProjectKK>();
}

// Empties the headers as well as the rows, so a later fill starts with no columns.
void clearList(platform::ReportListView *list)
{
    list->list()->clearHeaders();
    list->list()->clearRows();
}

// Blanks the picture before loading the emblem, then centres the emblem in its frame.
void showLogo(frmProjectKK *w)
{
    w->img1KK->setPixmap(QPixmap());
    Step1::LoadImage(w->img1KK, kLogo);
    Step1::CenterImageInPicture(w->img1KK, w->pct1KK);
}
} // namespace

void StoreSectionStepsKK()
{
    frmProjectKK *w = openChannel();
    if (!w)
        return;
    // On tab 1, the step is the first visible frame from 1 to 3, or 4 if none is visible. On any
    // other tab, the number already in lblNumStepKK stands.
    if (w->TbsKK->selectedTab() == 1) {
        int step = 4;
        if (platform::ownVisible(w->fraStep1KK))
            step = 1;
        else if (platform::ownVisible(w->fraStep2KK))
            step = 2;
        else if (platform::ownVisible(w->fraStep3KK))
            step = 3;
        w->lblNumStepKK->setText(QString::number(step));
    }
    // An empty or non-numeric label gives toInt 0, which clamps to 1, so step 1 is still stored.
    // The clamp also keeps progress[k - 1] in range.
    const int k = std::clamp(w->lblNumStepKK->text().toInt(), 1, 4);
    const QString c = platform::panelText(5);
    // Each row pairs a list of column names with values in the same order. The caption in Участок
    // ties every row to the active section.
    QList<StepRowData> rows{{{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("ТипИсполнения"),
                              QStringLiteral("ТипКК"), QStringLiteral("КК"), QStringLiteral("Крышка"),
                              QStringLiteral("КрышкаНаименование"), QStringLiteral("ДлинаТрассы")},
                             {c, 1, w->cboTipIspolneniyKK->text(), w->cboTipKK->text(), w->lblKK->text(),
                              w->chkKrushkaKK->value(), w->cboKrushKK->text(), w->txtDlinaTrassuKK->text()}}};
    if (k >= 2)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("КолСоединителей"),
                      QStringLiteral("КолКК"), QStringLiteral("КолКрышек")},
                     {c, 2, w->lblKolSoedKoefKK->text(), w->lblKolKKKoef->text(), w->lblKolKrushekKoefKK->text()}});
    // A step-3 row holds no field values; it records only that the section reached step 3.
    if (k >= 3)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг")}, {c, 3}});
    if (k >= 4)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("ЭУИ1"), QStringLiteral("ЭУИ2")},
                     {c, 4, w->optEUI1->value(), w->optEUI2->value()}});
    // Each k has one progress list, with one entry per row appended. For example, k = 3 stores
    // three rows and passes {50, 50, 100}.
    static const QList<QList<double>> progress = {{100}, {50, 100}, {50, 50, 100}, {33, 66, 66, 100}};
    addStepRows(kStepTable, rows, progress[k - 1]);
}

QString MakeSpecKeyKK(const QString &caption, const QString &type, const QString &itemKey)
{
    return makeStoredKey(channelWords(), caption, type, itemKey);
}

void StoreSectionSpecKK(platform::ReportListView *list)
{
    storeSpecRows(kSpecTable, list, channelWords());
}

void FillAllSectionsSpecKK(platform::ReportListView *list)
{
    fillAllSections(kSpecTable, list);
}

void FillOtherSectionsSpecKK(platform::ReportListView *list, const QString &caption)
{
    fillOtherSections(kSpecTable, list, caption);
}

void StartNextSectionKK()
{
    startNextSection();
}

// Takes each specification row whose key starts with roz and copies its column-2 cell to every
// device row with the same text, so duplicate device texts all receive it. Rows are 1-based and
// are walked from last to first. Afterwards it nudges the progress bar to a near-zero value and
// puts Ready. in panel 2.
void CopyDeviceQtyKK(platform::ReportListView *spec, platform::ReportListView *devices)
{
    const platform::ReportModel *s = spec->list();
    platform::ReportModel *d = devices->list();
    const int n = s->count();
    const int m = d->count();
    for (int i = n; i >= 1; --i) {
        if (!s->row(i).key.startsWith(QStringLiteral("roz")))
            continue;
        for (int j = m; j >= 1; --j) {
            if (d->row(j).text == s->row(i).text)
                d->setCell(j, 2, s->cell(i, 2));
        }
    }
    sections::container()->ProgressBar1->setValueD(0.0001);
    platform::setPanelText(2, QStringLiteral("Ready."));
}

void FillSectionSpecKK(platform::ReportListView *list, const QString &caption, int dropped)
{
    fillOneSection(kSpecTable, list, caption);
    // Any non-zero dropped counts as true. The three restores below read the refilled lvwSpecKK,
    // so they must run after the fill.
    correctCountAfterSwitch(caption, dropped != 0);
    if (frmProjectKK *w = openChannel()) {
        fraStep3KK::RestoreConnectorCompositionKK(w->lvwSpecKK, w->lvwInfKK);
        fraStep4KK::RestoreAccessoryQuantitiesKK(w->lvwSpecKK, w->lvwAkskk);
        CopyDeviceQtyKK(w->lvwSpecKK, w->lvwAksKKeui);
    }
}

namespace
{

// Column 2 holds the execution type, 3 the channel type, 4 the channel, 5 the lid flag, 6 the lid
// name and 7 the route length.
void replayStep1(frmProjectKK *w, const db::RecordSet &rs)
{
    // Combos are changed only when a value was stored, so an empty field keeps the current
    // selection.
    if (!rs.text(2).isEmpty())
        w->cboTipIspolneniyKK->selectText(rs.text(2));
    if (!rs.text(3).isEmpty())
        w->cboTipKK->selectText(rs.text(3));
    w->lblKK->setText(rs.text(4));
    // The lid combo must be filled from the restored channel before the lid name in column 6 can
    // be selected from it.
    Step1KK::FillLidComboKK(w->lblKK->text(), w->cboKrushKK, w->chkKrushkaKK);
    // Only a stored 1 ticks the lid. Null, 0 or any other value leaves the box as FillLidComboKK
    // left it.
    const int lid = rs.field(5).toInt() == 1 ? 1 : 0;
    // A lid is ticked only where the channel still has lids to choose from.
    if (lid == 1 && w->cboKrushKK->count() > 0) {
        w->chkKrushkaKK->show();
        w->chkKrushkaKK->setValue(1);
    }
    if (!rs.text(6).isEmpty())
        w->cboKrushKK->selectText(rs.text(6));
    w->txtDlinaTrassuKK->setText(rs.text(7));
}

} // namespace

// The value k from highestStoredStep decides which frame ends up shown and how each row is
// replayed.
void RestoreSectionKK(const QString &caption)
{
    frmProjectKK *w = wizards::channel::kk();
    BusyScope busy;
    const int k = highestStoredStep(kStepTable, caption);
    // For a k outside 1..4, only a message is shown and the form is left as it was.
    if (k < 1 || k > 4) {
        platform::msgBox(QStringLiteral("нет проектов"));
        return;
    }
    busy.progress(30);
    // Frames before step k are hidden and frame k is shown; at k = 1 no frame changes. At k = 4
    // the note text is loaded as well.
    if (k >= 2)
        w->fraStep1KK->hide();
    if (k >= 3)
        w->fraStep2KK->hide();
    if (k >= 4)
        w->fraStep3KK->hide();
    if (k == 2)
        w->fraStep2KK->show();
    else if (k == 3)
        w->fraStep3KK->show();
    else if (k == 4) {
        w->fraStep4KK->show();
        Step3KK::LoadNoteTextKK(w->txtOpisKK);
    }
    // Rows are ordered by step so the step-1 row, which sets lblKK, is replayed before later steps
    // read lblKK to fill buttons and lists. Within one step, rowid keeps insertion order.
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral(
            "SELECT Участок, Шаг, ТипИсполнения, ТипКК, КК, Крышка, КрышкаНаименование, ДлинаТрассы, КолКК, "
            "КолКрышек, КолСоединителей, ЭУИ1, ЭУИ2 FROM ТекущийПроектКК WHERE Участок = ? ORDER BY Шаг, rowid"),
        {caption});
    busy.progress(60);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int step = rs.field(1).toInt();
        if (step == 1) {
            replayStep1(w, rs);
            if (k == 1)
                break;
        } else if (step == 2 || k == 2) {
            // At k = 3, the step-2 row restores only its three quantities and the emblem; the
            // step-3 branch does the layout.
            if (k == 3) {
                w->lblKolKKKoef->setText(rs.text(8));
                w->lblKolKrushekKoefKK->setText(rs.text(9));
                w->lblKolSoedKoefKK->setText(rs.text(10));
                showLogo(w);
                continue;
            }
            w->lblKolSoedKoefKK->setText(rs.text(10));
            showLogo(w);
            w->lblKolKKKoef->setText(rs.text(8));
            w->lblKolKrushekKoefKK->setText(rs.text(9));
            w->lblVuborInfKK->setText(QStringLiteral("Состав соединителя:"));
            // The step-2 layout and the clearing of the choice list happen only when step 2 is the
            // final step. At k = 4, only labels and buttons are restored here.
            if (k == 2)
                Step1KK::LayoutStep2FrameKK();
            Step2KK::SetupConnectorButtonsKK(w->lblKK->text(), w->lblPrimechKK, w->lblKolSoedKoefKK, w->lblKolKKKoef);
            if (k == 2)
                clearList(w->lvwInfKK);
        } else if (step == 3 || k == 3) {
            Step2KK::LayoutStep3FrameKK();
            if (k == 3) {
                w->lblKolAksKK->setText(QStringLiteral("Аксессуар"));
                clearList(w->lvwInfKK);
                fraStep3KK::FillAccessoryListKK(w->lblKK->text(), w->lvwAkskk);
            }
            w->lblVuborInfKK->setText(QString());
            w->txtOpisKK->show();
            Step3KK::LoadNoteTextKK(w->txtOpisKK);
        } else {
            // Reached by rows whose step is not 1, 2 or 3, while k is neither 2 nor 3.
            Step3KK::LayoutStep4FrameKK();
            w->lblKolKKeui->setText(QStringLiteral("ЭУИ"));
            clearList(w->lvwInfKK);
            Step4KK::EnableMountingOptionsKK(w->lblKK->text(), w->lvwAksKKeui, w->optEUI1, w->optEUI2);
            // Stored flags can only switch options on; a false field leaves whatever
            // EnableMountingOptionsKK set.
            if (rs.field(11).toBool())
                w->optEUI1->setValue(true);
            if (rs.field(12).toBool())
                w->optEUI2->setValue(true);
            fraStep4KK::FillDeviceListKK(w->lblKK->text(), w->lvwAksKKeui);
        }
    }
    if (k != 3)
        busy.progress(100);
}

const SectionKind &channelKind()
{
    // Built once on first call. The callbacks look up the form each time they run, so sectionList
    // yields null while the form is not open, whereas otherSectionsList always goes through kk().
    static const SectionKind k = [] {
        SectionKind s;
        s.stepTable = kStepTable;
        s.specTable = kSpecTable;
        s.sectionList = []() -> platform::ReportListView * {
            frmProjectKK *w = openChannel();
            return w ? w->lvwSpecKK : nullptr;
        };
        s.deleteRows = [] { DeleteSectionRowsKK(); };
        s.storeSteps = [] { StoreSectionStepsKK(); };
        s.storeSpec = [] {
            if (frmProjectKK *w = openChannel())
                StoreSectionSpecKK(w->lvwSpecKK);
        };
        s.window = []() -> platform::Form * { return openChannel(); };
        s.otherSectionsList = [] { return wizards::channel::kk()->lvwSpecAllKK; };
        s.restore = [](const QString &c) { RestoreSectionKK(c); };
        s.reload = [](platform::ReportListView *l, const QString &c, int d) { FillSectionSpecKK(l, c, d); };
        s.fillOthers = [](platform::ReportListView *l, const QString &c) { FillOtherSectionsSpecKK(l, c); };
        s.fillAll = [](platform::ReportListView *l) { FillAllSectionsSpecKK(l); };
        return s;
    }();
    return k;
}

void NewSectionKK()
{
    newSection(channelKind());
}

void GoToSectionKK()
{
    goToSection(channelKind());
}

} // namespace NewPart_Step5_KK
