/*
 * Handlers for the pipe window's fastening step, passing the pipe's kind and controls to the
 * shared tube-wizard helpers. One function sets up the variant buttons, one lists a variant's
 * parts in the information list, two add or remove the section's fastening rows, and two go back
 * to step 2 or list the composition again. Each function that needs the window gets it through
 * loadedWindow and returns, or uses an empty count, when the window is not loaded.
 */
#include "wizards/pipe/Step3Trube.h"

#include "platform/MainFrame.h"
#include "wizards/TubeSteps.h"
#include "wizards/TubeWizard.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/Step1.h"

namespace
{
wizards::pipe::frmProjectTrube *loadedWindow()
{
    return platform::forms::peek<wizards::pipe::frmProjectTrube>();
}
} // namespace

namespace Step3Trube
{

void SetupConnectorButtonsTrube(const QString &pipe, QLabel *note)
{
    auto *w = loadedWindow();
    if (!w)
        return;
    // When setupVariantButtons reports that the pipe has no fastening variant, the note tells the
    // user instead.
    if (!wizards::tube::setupVariantButtons(w->tube(), pipe, w->scaleSet().fontFactor, false))
        note->setText(QStringLiteral("Для выбронного типа трубы крепёж не доступен."));
}

void AddConnectorRowsTrube(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count)
{
    // The count label's text is the quantity given to each fastening row; the caption of the rows'
    // section column comes from platform::panelText(5).
    TubeSteps::addFasteningRows(*section->list(), *composition->list(), count->text(), platform::panelText(5));
}

} // namespace Step3Trube

namespace fraStep3Trube
{

void FillConnectorCompositionTrube(const QString &pipe, int variant, platform::ReportListView *list)
{
    // variant arrives 1-based from Command2_Click, which adds 1 to the button index.
    wizards::tube::fillVariantComposition(TubeSteps::pipe(), pipe, variant, list);
}

void RemoveFasteningRowsTrube(platform::ReportListView *section)
{
    TubeSteps::removeFasteningRows(*section->list());
}

void ResetStep3FrameTrube()
{
    auto *w = loadedWindow();
    if (!w)
        return;
    w->fraStep2Trube->show();
    w->fraStep2Trube->setEnabled(true);
    w->fraStep3Trube->hide();
    // Headers and rows are both cleared, so the composition of the last variant does not stay in
    // step 2's information list.
    w->lvwInfTrube->list()->clearHeaders();
    w->lvwInfTrube->list()->clearRows();
    Step1::LoadImage(w->img1Trube, TubeSteps::pipe().defaultPicture);
}

void RestoreConnectorCompositionTrube(platform::ReportListView *section, platform::ReportListView *composition)
{
    const auto *w = loadedWindow();
    // Without a loaded window the composition is restored with an empty count.
    TubeSteps::restoreFasteningComposition(*section->list(), *composition->list(),
                                           w ? w->lblKolSoedKoefTrube->text() : QString());
}

} // namespace fraStep3Trube
