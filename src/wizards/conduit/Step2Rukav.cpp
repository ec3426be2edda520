/*
 * Step-2 (fastening) routines of the conduit wizard. The routines that need the window look it up
 * and, without it, do nothing or use an empty count. The others work only on the lists and labels
 * passed in. ResetStep2FrameRukav is the back path that restores step 1's frame and picture.
 */
#include "wizards/conduit/Step2Rukav.h"

#include "platform/MainFrame.h"
#include "wizards/TubeSteps.h"
#include "wizards/TubeWizard.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/tray/Step1.h"

namespace
{
wizards::conduit::frmProjectRukav *loadedWindow()
{
    return platform::forms::peek<wizards::conduit::frmProjectRukav>();
}
} // namespace

namespace Step2Rukav
{

// The note label is not used. The window's font factor goes to the buttons so they match the
// current scale.
void SetupConnectorButtonsRukav(const QString &conduit, QLabel *)
{
    // A conduit without fastening variants gets no message: the buttons stay disabled.
    if (auto *w = loadedWindow())
        wizards::tube::setupVariantButtons(w->tube(), conduit, w->scaleSet().fontFactor, true);
}

void ComputeFasteningCountRukav(QLineEdit *pitch, QLabel *count, const QString &routeLength)
{
    // The count comes from the route length and the raw pitch text, and it replaces the label's
    // text.
    count->setText(TubeSteps::fasteningCount(routeLength, pitch->text()));
}

void AddConnectorRowsRukav(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count)
{
    // The part rows use the count label's current text, so the count must be computed before this
    // call.
    TubeSteps::addFasteningRows(*section->list(), *composition->list(), count->text(), platform::panelText(5));
}

} // namespace Step2Rukav

namespace fraStep2Rukav
{

void FillConnectorCompositionRukav(const QString &conduit, int variant, platform::ReportListView *list)
{
    // The variant number is 1-based here; the variant buttons pass index + 1.
    wizards::tube::fillVariantComposition(TubeSteps::conduit(), conduit, variant, list);
}

void RemoveFasteningRowsRukav(platform::ReportListView *section)
{
    TubeSteps::removeFasteningRows(*section->list());
}

void ResetStep2FrameRukav()
{
    auto *w = loadedWindow();
    // Without a loaded window, nothing is reset.
    if (!w)
        return;
    w->fraStep1Rukav->show();
    w->fraStep1Rukav->setEnabled(true);
    w->fraStep2Rukav->hide();
    // The choice list is left empty; the back handler refills it with conduits afterwards.
    w->lvwInfRukav->list()->clearHeaders();
    w->lvwInfRukav->list()->clearRows();
    Step1::LoadImage(w->img1Rukav, TubeSteps::conduit().defaultPicture);
}

void RestoreConnectorCompositionRukav(platform::ReportListView *section, platform::ReportListView *composition)
{
    // Rebuilt from scratch, as the pipe's: columns added to a list that has some would double them.
    const auto *w = loadedWindow();
    // With no window, the composition is restored with an empty count.
    TubeSteps::restoreFasteningComposition(*section->list(), *composition->list(),
                                           w ? w->lblKolSoedKoefRukav->text() : QString());
}

} // namespace fraStep2Rukav
