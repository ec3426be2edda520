/*
 * Stores and restores the pipe kind of section, which has three wizard steps. Saving writes one
 * row per reached step to the pipe step table, tagged with the caption in status panel 5.
 * Specification rows go to the shared store with this kind's keyword list. Restoring reads the
 * caption's rows in step order and replays them into the pipe form, switching between the emblem
 * and kPipePicture as the steps advance. kindTrube bundles the tables and routines as SectionKind
 * callbacks for the shared newSection and goToSection.
 */
#include "sections/NewPart_Step5_Trube.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "wizards/pipe/Step2Trube.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/TrubeLayout.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/Step1.h"

#include <QPixmap>

namespace NewPart_Step5_Trube
{

using namespace NewPart_Step5;
using wizards::pipe::frmProjectTrube;

namespace
{
const QString kStepTable = QStringLiteral("ТекущийПроектТруба");
const QString kSpecTable = QStringLiteral("ТекущийПроектСпецификацияТруба");
const QString kLogo = QStringLiteral("\\Pictures\\Emblem.jpg");
const QString kPipePicture = QStringLiteral("\\Pictures\\Trube\\Общая.jpg");

// Built once on first use. The same list serves both MakeSpecKeyTrube and StoreSectionSpecTrube.
const QList<KeyWord> &pipeWords()
{
    static const QList<KeyWord> w = {
        {QStringLiteral("Труба"), QStringLiteral("Trube")},
        {QStringLiteral("Крепеж"), QString(), 5},
        {QStringLiteral("Аксессуар"), QString(), 5},
    };
    return w;
}

// May return null; the callers here either test the result or pass it on.
frmProjectTrube *openPipe()
{
    return platform::forms::peek<frmProjectTrube>();
}

void clearList(platform::ReportListView *list)
{
    list->list()->clearHeaders();
    list->list()->clearRows();
}

// Blanks the picture, loads path and centres the image in its frame. It is used both for the
// emblem and for kPipePicture.
void showPicture(frmProjectTrube *w, const QString &path)
{
    w->img1Trube->setPixmap(QPixmap());
    Step1::LoadImage(w->img1Trube, path);
    Step1::CenterImageInPicture(w->img1Trube, w->pct1Trube);
}
} // namespace

void StoreSectionStepsTrube()
{
    frmProjectTrube *w = openPipe();
    if (!w)
        return;
    // On tab 1, the first visible frame from 1 to 3 gives the step number. Any other tab keeps the
    // stored label.
    if (w->TbsTrube->selectedTab() == 1) {
        // With no step frame showing the step recorded last stands.
        const QList<QGroupBox *> frames = {w->fraStep1Trube, w->fraStep2Trube, w->fraStep3Trube};
        for (int i = 0; i < frames.size(); ++i) {
            if (platform::ownVisible(frames[i])) {
                w->lblNumStepTrube->setText(QString::number(i + 1));
                break;
            }
        }
    }
    // An empty or non-numeric label clamps to step 1, and the clamp keeps progress[k - 1] in
    // range.
    const int k = std::clamp(w->lblNumStepTrube->text().toInt(), 1, 3);
    const QString c = platform::panelText(5);
    QList<StepRowData> rows{{{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("ТипИсполнения"),
                              QStringLiteral("ТипТруба"), QStringLiteral("Труба"), QStringLiteral("ДлинаТрассы")},
                             {c, 1, w->cboTipIspolneniyTrube->text(), w->cboTipTrube->text(), w->lblTrube->text(),
                              w->txtDlinaTrassuTrube->text()}}};
    if (k >= 2)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("КолТруба")},
                     {c, 2, w->lblKolTrubeKoef->text()}});
    if (k >= 3)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("КолКрепеж"),
                      QStringLiteral("ШагКрепеж")},
                     {c, 3, w->lblKolSoedKoefTrube->text(), w->txtStepTrube->text()}});
    // One entry per row stored. For example, k = 2 passes {50, 100} and k = 3 passes {33, 66,
    // 100}.
    static const QList<QList<double>> progress = {{100}, {50, 100}, {33, 66, 100}};
    addStepRows(kStepTable, rows, progress[k - 1]);
}

QString MakeSpecKeyTrube(const QString &caption, const QString &type, const QString &itemKey)
{
    return makeStoredKey(pipeWords(), caption, type, itemKey);
}

void StoreSectionSpecTrube(platform::ReportListView *list)
{
    storeSpecRows(kSpecTable, list, pipeWords());
}

void FillAllSectionsSpecTrube(platform::ReportListView *list)
{
    fillAllSections(kSpecTable, list);
}

void FillOtherSectionsSpecTrube(platform::ReportListView *list, const QString &caption)
{
    fillOtherSections(kSpecTable, list, caption);
}

void StartNextSectionTrube()
{
    startNextSection();
}

void FillSectionSpecTrube(platform::ReportListView *list, const QString &caption, int dropped)
{
    fillOneSection(kSpecTable, list, caption);
    // Any non-zero dropped counts as true. The accessory quantities below are restored whenever
    // the form is open, reading the refilled lvwSpecTrube.
    correctCountAfterSwitch(caption, dropped != 0);
    if (frmProjectTrube *w = openPipe()) {
        fraStep3Trube::RestoreAccessoryQuantitiesTrube(w->lvwSpecTrube, w->lvwAksTrube);
        // The fastening composition belongs to the fastening step; at the first steps the choice
        // list keeps the pipes the restore listed.
        if (platform::ownVisible(w->fraStep3Trube))
            fraStep3Trube::RestoreConnectorCompositionTrube(w->lvwSpecTrube, w->lvwInfTrube);
    }
}

// The value k from highestStoredStep picks which frame is shown and how each row is replayed.
void RestoreSectionTrube(const QString &caption)
{
    frmProjectTrube *w = platform::forms::get<frmProjectTrube>();
    BusyScope busy;
    const int k = highestStoredStep(kStepTable, caption);
    // For a k outside 1..3, only a message is shown and the form is left as it was.
    if (k < 1 || k > 3) {
        platform::msgBox(QStringLiteral("нет проектов"));
        return;
    }
    // Only at k = 2 is the emblem shown before the replay. At k = 3, the later rows show
    // kPipePicture instead.
    if (k == 2)
        showPicture(w, kLogo);
    busy.progress(30);
    // At k = 2 frame 2 is shown. At k = 3 frame 2 is hidden and frame 3 shown. At k = 1 no frame
    // changes.
    if (k >= 2)
        w->fraStep1Trube->hide();
    if (k == 2)
        w->fraStep2Trube->show();
    if (k == 3) {
        w->fraStep2Trube->hide();
        w->fraStep3Trube->show();
    }
    // Rows are ordered by step so the step-1 row sets lblTrube before later rows read it to fill
    // the accessory list and the buttons. Within one step, rowid keeps insertion order.
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral(
            "SELECT Участок, Шаг, ТипИсполнения, ТипТруба, Труба, ДлинаТрассы, КолТруба, КолКрепеж, ШагКрепеж "
            "FROM ТекущийПроектТруба WHERE Участок = ? ORDER BY Шаг, rowid"),
        {caption});
    busy.progress(60);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int step = rs.field(1).toInt();
        if (step == 1) {
            // Combos are changed only when a value was stored, so an empty field keeps the current
            // selection.
            if (!rs.text(2).isEmpty())
                w->cboTipIspolneniyTrube->selectText(rs.text(2));
            if (!rs.text(3).isEmpty())
                w->cboTipTrube->selectText(rs.text(3));
            w->txtDlinaTrassuTrube->setText(rs.text(5));
            w->lblTrube->setText(rs.text(4));
            // For k of 1 or 2, the bar reaches 100 once the step-1 row is replayed. At k = 1 the
            // loop then stops.
            if (k <= 2)
                busy.progress(100);
            if (k == 1)
                break;
        } else if (step == 2 || k == 2) {
            Step1Trube::LayoutStep2FrameTrube();
            w->lblKolAksTrube->setText(QStringLiteral("Аксессуар"));
            clearList(w->lvwInfTrube);
            fraStep2Trube::FillAccessoryListTrube(w->lblTrube->text(), w->lvwAksTrube);
            // The note text replaces the choice-list caption only when step 2 is the final step.
            if (k == 2) {
                w->lblVuborInfTrube->setText(QString());
                w->txtOpisTrube->show();
                Step2Trube::LoadNoteTextTrube(w->txtOpisTrube);
            }
            w->lblKolTrubeKoef->setText(rs.text(6));
            if (k == 3)
                showPicture(w, kPipePicture);
        } else {
            // Rows past step 2 while k is 3 restore the fastening quantity and step, lay out the
            // step-3 frame, set its buttons, and empty the choice list.
            showPicture(w, kPipePicture);
            w->txtStepTrube->setText(rs.text(8));
            w->lblKolSoedKoefTrube->setText(rs.text(7));
            w->lblVuborInfTrube->setText(QStringLiteral("Состав крепежа:"));
            Step2Trube::LayoutStep3FrameTrube();
            Step3Trube::SetupConnectorButtonsTrube(w->lblTrube->text(), w->lblPrimechTrube);
            clearList(w->lvwInfTrube);
        }
    }
    if (k == 2)
        busy.progress(100);
}

const SectionKind &kindTrube()
{
    // Built once on first call. sectionList yields null while the form is not open, whereas
    // otherSectionsList fetches the form through get.
    static const SectionKind k = [] {
        SectionKind s;
        s.stepTable = kStepTable;
        s.specTable = kSpecTable;
        s.sectionList = []() -> platform::ReportListView * {
            frmProjectTrube *w = openPipe();
            return w ? w->lvwSpecTrube : nullptr;
        };
        s.deleteRows = [] { DeleteSectionRowsTrube(); };
        s.storeSteps = [] { StoreSectionStepsTrube(); };
        s.storeSpec = [] {
            if (frmProjectTrube *w = openPipe())
                StoreSectionSpecTrube(w->lvwSpecTrube);
        };
        s.window = []() -> platform::Form * { return openPipe(); };
        s.otherSectionsList = [] { return platform::forms::get<frmProjectTrube>()->lvwSpecAllTrube; };
        s.restore = [](const QString &c) { RestoreSectionTrube(c); };
        s.reload = [](platform::ReportListView *l, const QString &c, int d) { FillSectionSpecTrube(l, c, d); };
        s.fillOthers = [](platform::ReportListView *l, const QString &c) { FillOtherSectionsSpecTrube(l, c); };
        s.fillAll = [](platform::ReportListView *l) { FillAllSectionsSpecTrube(l); };
        return s;
    }();
    return k;
}

void NewSectionTrube()
{
    newSection(kindTrube());
}

void GoToSectionTrube()
{
    goToSection(kindTrube());
}

} // namespace NewPart_Step5_Trube
