/*
 * Stores and restores the flexible-conduit kind of section, which has two wizard steps. Saving
 * records a step-1 row and, once the fastening step is reached, a step-2 row in the conduit step
 * table, tagged with the caption in status panel 5. Specification rows go to the shared store with
 * this kind's keyword list. Restoring reads the caption's rows in step order and replays them into
 * the conduit form. kindRukav bundles the tables and routines as SectionKind callbacks for the
 * shared newSection and goToSection.
 */
#include "sections/NewPart_Step5_Rukav.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "wizards/conduit/RukavLayout.h"
#include "wizards/conduit/Step2Rukav.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/tray/Step1.h"

#include <QPixmap>

namespace NewPart_Step5_Rukav
{

using namespace NewPart_Step5;
using wizards::conduit::frmProjectRukav;

namespace
{
const QString kStepTable = QStringLiteral("ТекущийПроектРукав");
const QString kSpecTable = QStringLiteral("ТекущийПроектСпецификацияРукав");
const QString kLogo = QStringLiteral("\\Pictures\\Emblem.jpg");

// Built once on first use. The same list serves both MakeSpecKeyRukav and StoreSectionSpecRukav.
const QList<KeyWord> &conduitWords()
{
    static const QList<KeyWord> w = {
        {QStringLiteral("Рукав"), QStringLiteral("Rukav")},
        {QStringLiteral("Крепеж"), QString(), 5},
    };
    return w;
}

// May return null; the callers here either test the result or pass it on.
frmProjectRukav *openConduit()
{
    return platform::forms::peek<frmProjectRukav>();
}

void showLogo(frmProjectRukav *w)
{
    w->img1Rukav->setPixmap(QPixmap());
    Step1::LoadImage(w->img1Rukav, kLogo);
    Step1::CenterImageInPicture(w->img1Rukav, w->pct1Rukav);
}
} // namespace

void StoreSectionStepsRukav()
{
    frmProjectRukav *w = openConduit();
    if (!w)
        return;
    // On tab 1, a visible step frame sets the step number. If neither frame is visible, or another
    // tab is selected, the stored label stands.
    if (w->TbsRukav->selectedTab() == 1) {
        if (platform::ownVisible(w->fraStep1Rukav))
            w->lblNumStepRukav->setText(QStringLiteral("1"));
        else if (platform::ownVisible(w->fraStep2Rukav))
            w->lblNumStepRukav->setText(QStringLiteral("2"));
    }
    // An empty label clamps to step 1, and the clamp keeps progress[k - 1] in range. For example,
    // k = 2 stores two rows and passes {50, 100}.
    const int k = std::clamp(w->lblNumStepRukav->text().toInt(), 1, 2);
    const QString c = platform::panelText(5);
    QList<StepRowData> rows{
        {{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("Рукав"), QStringLiteral("ДлинаТрассы")},
         {c, 1, w->lblRukav->text(), w->txtDlinaTrassuRukav->text()}}};
    if (k >= 2)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("КолРукав"),
                      QStringLiteral("КолКрепеж"), QStringLiteral("ШагКрепеж")},
                     {c, 2, w->lblKolRukavKoef->text(), w->lblKolSoedKoefRukav->text(), w->txtStepRukav->text()}});
    static const QList<QList<double>> progress = {{100}, {50, 100}};
    addStepRows(kStepTable, rows, progress[k - 1]);
}

QString MakeSpecKeyRukav(const QString &caption, const QString &type, const QString &itemKey)
{
    return makeStoredKey(conduitWords(), caption, type, itemKey);
}

void StoreSectionSpecRukav(platform::ReportListView *list)
{
    storeSpecRows(kSpecTable, list, conduitWords());
}

void FillAllSectionsSpecRukav(platform::ReportListView *list)
{
    fillAllSections(kSpecTable, list);
}

void FillOtherSectionsSpecRukav(platform::ReportListView *list, const QString &caption)
{
    fillOtherSections(kSpecTable, list, caption);
}

void StartNextSectionRukav()
{
    startNextSection();
}

void FillSectionSpecRukav(platform::ReportListView *list, const QString &caption, int dropped)
{
    // The list is filled first, then the count is corrected with any non-zero dropped taken as
    // true. The composition is rebuilt afterwards from the refilled lvwSpecRukav.
    fillOneSection(kSpecTable, list, caption);
    correctCountAfterSwitch(caption, dropped != 0);
    // The fastening composition belongs to the fastening step; at step 1 the choice list keeps
    // its conduits and their columns.
    if (frmProjectRukav *w = openConduit(); w && platform::ownVisible(w->fraStep2Rukav)) {
        w->lvwInfRukav->list()->clearHeaders();
        w->lvwInfRukav->list()->clearRows();
        fraStep2Rukav::RestoreConnectorCompositionRukav(w->lvwSpecRukav, w->lvwInfRukav);
    }
}

// The value k from highestStoredStep decides whether the fastening frame is shown and whether rows
// past step 1 are replayed.
void RestoreSectionRukav(const QString &caption)
{
    frmProjectRukav *w = platform::forms::get<frmProjectRukav>();
    BusyScope busy;
    const int k = highestStoredStep(kStepTable, caption);
    // For a k outside 1..2, only a message is shown and the form is left as it was.
    if (k < 1 || k > 2) {
        platform::msgBox(QStringLiteral("нет проектов"));
        return;
    }
    if (k == 2)
        showLogo(w);
    busy.progress(30);
    if (k == 2) {
        w->fraStep1Rukav->hide();
        w->fraStep2Rukav->show();
    }
    // Step order matters: the step-1 row sets lblRukav, which SetupConnectorButtonsRukav reads
    // when the next row is replayed.
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Участок, Шаг, Рукав, ДлинаТрассы, КолРукав, КолКрепеж, ШагКрепеж "
                                            "FROM ТекущийПроектРукав WHERE Участок = ? ORDER BY Шаг, rowid"),
                             {caption});
    busy.progress(60);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A step-1 row sets the route length and the conduit. At k = 1 the loop stops here;
        // otherwise it moves on to the next row.
        if (rs.field(1).toInt() == 1) {
            w->txtDlinaTrassuRukav->setText(rs.text(3));
            w->lblRukav->setText(rs.text(2));
            busy.progress(100);
            if (k == 1)
                break;
            continue;
        }
        // Every row not of step 1 is replayed as the fastening step. That means quantities,
        // fastening step, layout, buttons, and a choice list emptied and refilled with the
        // composition.
        w->lblKolRukavKoef->setText(rs.text(4));
        showLogo(w);
        w->txtStepRukav->setText(rs.text(6));
        w->lblKolSoedKoefRukav->setText(rs.text(5));
        w->lblVuborInfRukav->setText(QStringLiteral("Состав крепежа:"));
        SpecificationRukav::LayoutStep2FrameRukav();
        Step2Rukav::SetupConnectorButtonsRukav(w->lblRukav->text(), w->lblPrimechRukav);
        w->lvwInfRukav->list()->clearHeaders();
        w->lvwInfRukav->list()->clearRows();
        fraStep2Rukav::RestoreConnectorCompositionRukav(w->lvwSpecRukav, w->lvwInfRukav);
    }
    if (k == 2)
        busy.progress(100);
}

const SectionKind &kindRukav()
{
    // Built once on first call. sectionList yields null while the form is not open, whereas
    // otherSectionsList fetches the form through get.
    static const SectionKind k = [] {
        SectionKind s;
        s.stepTable = kStepTable;
        s.specTable = kSpecTable;
        s.sectionList = []() -> platform::ReportListView * {
            frmProjectRukav *w = openConduit();
            return w ? w->lvwSpecRukav : nullptr;
        };
        s.deleteRows = [] { DeleteSectionRowsRukav(); };
        s.storeSteps = [] { StoreSectionStepsRukav(); };
        s.storeSpec = [] {
            if (frmProjectRukav *w = openConduit())
                StoreSectionSpecRukav(w->lvwSpecRukav);
        };
        s.window = []() -> platform::Form * { return openConduit(); };
        s.otherSectionsList = [] { return platform::forms::get<frmProjectRukav>()->lvwSpecAllRukav; };
        s.restore = [](const QString &c) { RestoreSectionRukav(c); };
        s.reload = [](platform::ReportListView *l, const QString &c, int d) { FillSectionSpecRukav(l, c, d); };
        s.fillOthers = [](platform::ReportListView *l, const QString &c) { FillOtherSectionsSpecRukav(l, c); };
        s.fillAll = [](platform::ReportListView *l) { FillAllSectionsSpecRukav(l); };
        return s;
    }();
    return k;
}

void NewSectionRukav()
{
    newSection(kindRukav());
}

void GoToSectionRukav()
{
    goToSection(kindRukav());
}

} // namespace NewPart_Step5_Rukav
