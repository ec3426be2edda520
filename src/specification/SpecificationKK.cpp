/*
 * Lays out the channel window's specification tab and passes its grouping calls to SpecGrouping.
 * For tab 2, ShowSpecTabKK hides the step frames and places, in twips within the tab strip, the
 * section list, the all-sections list, their options and a column of five buttons. Any other tab
 * shows one step frame and the information frame and hides those controls. This page has no kit
 * panel, and each layout gives the grouped lists their plain lists' geometry. The grouping
 * functions take their lists from the caller and raise the grouped list when it is shown.
 */
#include "specification/SpecificationKK.h"
#include "specification/SpecGrouping.h"

#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/TrayLayout.h"

#include <algorithm>

namespace SpecificationKK
{

using wizards::channel::frmProjectKK;

namespace
{

void showSpecPage(frmProjectKK &w)
{
    wizards::tray::TwipsGeometry g;
    for (QWidget *f : {static_cast<QWidget *>(w.fraStep1KK), static_cast<QWidget *>(w.fraStep2KK),
                       static_cast<QWidget *>(w.fraStep3KK), static_cast<QWidget *>(w.fraStep4KK),
                       static_cast<QWidget *>(w.fraInfKK)})
        f->hide();
    w.lvwSpecKK->show();
    w.lvwSpecAllKK->show();
    QWidget *t = w.TbsKK;
    QWidget *s = w.lvwSpecKK;
    QWidget *a = w.lvwSpecAllKK;
    g.setLeft(w.opt1KK, 10);
    // The list right of its option's designed width (the option itself outgrows it below), the
    // buttons right of the list, inside the tab strip.
    // The fixed offsets, scaled like the rest when the window cannot hold them as designed.
    const RESIZE::ScaleSet &scale = w.scaleSet();
    // The larger of 1.2 times the option's scaled designed width and the wider whole caption.
    // Example: opt1KK at 10 with a scaled width of 1000 and captions of 900 twips gives 10 + 1200
    // = 1210.
    const double listLeft =
        g.left(w.opt1KK) +
        std::max(1.2 * scale.scaled(w.opt1KK).width,
                 platform::pxToTwips(std::max(w.opt1KK->wholeCaptionWidth(), w.opt2KK->wholeCaptionWidth())));
    // Width is what the strip leaves after listLeft, the finish button and a scaled 1100, held at
    // 0 when the window is too narrow.
    g.set(s,
          {listLeft, g.top(t) + scale.fixedHeight(500),
           std::max(0.0, g.width(t) - listLeft - g.width(w.cmdFinishKK) - scale.fixedWidth(1100)), 0.3 * g.height(t)});
    g.setTop(w.opt1KK, g.top(s));
    // Height fills up to 0.8 of the strip below the section list, held at 0: a 6000 high strip
    // gives the section list 1800 and this list 4800 − 1800 = 3000.
    g.set(a, {g.left(s), g.top(s) + g.height(s) + scale.fixedHeight(100), g.width(s),
              std::max(0.0, 0.8 * g.height(t) - g.height(s))});
    g.setLeft(w.opt2KK, 10);
    g.setTop(w.opt2KK, g.top(a));
    // The options then fill the strip left of the lists, so their captions stay whole when the
    // window is scaled down.
    for (platform::OptionButton *o : {w.opt1KK, w.opt2KK})
        g.setWidth(o, std::max(0.0, g.left(s) - g.left(o)));
    // The grouped lists lie over their plain lists whenever they show.
    for (auto [grouped, plain] : {std::pair<QWidget *, QWidget *>{w.lvwSpecGroupKK, s}, {w.lvwSpecAllGroupKK, a}})
        g.set(grouped, g.get(plain));
    w.opt1KK->show();
    w.opt2KK->show();
    const double buttonsLeft = g.left(s) + g.width(s) + scale.fixedWidth(500);
    const double buttonPitch = scale.fixedHeight(1000);
    // Unlike the tray page, this helper also shows each button as it places it.
    const auto button = [&](platform::Button *b, double top, int r, int gr, int bl) {
        g.setTop(b, top);
        g.setLeft(b, buttonsLeft);
        wizards::tray::setBackColour(b, r, gr, bl);
        b->show();
    };
    // Each top reads the button above it, so the order of these calls is the order on screen.
    button(w.cmdFinishKK, g.top(s), 255, 255, 255);
    button(w.cmdExcelKK, g.top(w.cmdFinishKK) + buttonPitch, 212, 212, 212);
    button(w.cmdSaveKK, g.top(w.cmdExcelKK) + buttonPitch, 255, 203, 49);
    button(w.cmdSgrupKK, g.top(w.cmdSaveKK) + buttonPitch, 255, 255, 255);
    button(w.cmdNovUchastKK, g.top(w.cmdSgrupKK) + buttonPitch, 255, 203, 49);
}

// Shows the frame for steps 1 to 4 (none otherwise) and fraInfKK, then hides every specification
// control, grouped lists included.
void showWizardPage(frmProjectKK &w, int step)
{
    switch (step) {
    case 1:
        w.fraStep1KK->show();
        break;
    case 2:
        w.fraStep2KK->show();
        break;
    case 3:
        w.fraStep3KK->show();
        break;
    case 4:
        w.fraStep4KK->show();
        break;
    default:
        break;
    }
    w.fraInfKK->show();
    for (QWidget *c :
         {static_cast<QWidget *>(w.lvwSpecKK), static_cast<QWidget *>(w.lvwSpecGroupKK),
          static_cast<QWidget *>(w.lvwSpecAllKK), static_cast<QWidget *>(w.lvwSpecAllGroupKK),
          static_cast<QWidget *>(w.opt1KK), static_cast<QWidget *>(w.opt2KK), static_cast<QWidget *>(w.cmdNovUchastKK),
          static_cast<QWidget *>(w.cmdFinishKK), static_cast<QWidget *>(w.cmdExcelKK),
          static_cast<QWidget *>(w.cmdSaveKK), static_cast<QWidget *>(w.cmdSgrupKK)})
        c->hide();
}

} // namespace

void ShowSpecTabKK(int tab, int step)
{
    frmProjectKK *w = wizards::channel::kk();
    if (tab == 2)
        showSpecPage(*w);
    else
        showWizardPage(*w, step);
}

} // namespace SpecificationKK

// The caller chooses the source list; the section scope groups it through the section scratch
// table.
void SpecificationKK::GroupSectionSpecKK(platform::ReportListView *grouped, const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Section, grouped, source);
}

void SpecificationKK::GroupProjectSpecKK(platform::ReportListView *grouped, const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Project, grouped, source);
}

// Passes true, so the grouped list is raised over the other controls.
void SpecificationKK::ShowGroupViewKK(platform::ReportListView *grouped, platform::ReportListView *plain)
{
    SpecGrouping::showInPlaceOf(grouped, plain, true);
}
