/*
 * Lays out the tray window's specification tab and passes its grouping calls to SpecGrouping.
 * ShowSpecTab picks between two pages. The specification page hides the step frames and places
 * both lists, their option buttons, a column of buttons and, for a wire tray at step 4, the kit
 * panel. The wizard page shows one step frame and hides all of those. Places are in twips through
 * TwipsGeometry, and each fixed offset is scaled through the window's ScaleSet. The group and show
 * functions act on the tray window that trassa() returns.
 */
#include "specification/Specification.h"

#include "platform/RuNumber.h"
#include "specification/SpecGrouping.h"
#include "wizards/tray/TrayLayout.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <algorithm>

namespace Specification
{

using wizards::tray::frmProjectTrassa;

// A row counts as a kit row when its name begins with one of these names. A new kit row gets the
// matching article, and the kit panel's combo lists both names.
const QString kSingleKit = QStringLiteral("Соединительный комплект одинарный RQ55");
const QString kDoubleKit = QStringLiteral("Соединительный комплект двойной RQD55");
const QString kSingleKitArticle = QStringLiteral("TBX42-RQ-55");
const QString kDoubleKitArticle = QStringLiteral("TBX42-RQD");

namespace
{

// Each placement reads the ones before it: the options place the list, the list places the
// all-sections list, and the list's final left and width place the options' width and the buttons.
void showSpecPage(frmProjectTrassa &w)
{
    wizards::tray::TwipsGeometry g;
    for (QWidget *f : {static_cast<QWidget *>(w.fra1), static_cast<QWidget *>(w.fra2), static_cast<QWidget *>(w.fra3),
                       static_cast<QWidget *>(w.fra4), static_cast<QWidget *>(w.fraVubor)})
        f->hide();
    w.lvwSpec->show();
    w.lvwSpecAll->show();
    w.opt1->show();
    w.opt2->show();
    g.setLeft(w.opt1, 10);
    QWidget *t = w.TabStrip1;
    QWidget *s = w.lvwSpec;
    QWidget *a = w.lvwSpecAll;
    QWidget *k = w.fraZamena;
    // The fixed offsets, scaled like the rest when the window cannot hold them as designed.
    const RESIZE::ScaleSet &scale = w.scaleSet();
    // The list keeps its place right of the option's designed width, which the option itself
    // outgrows below, or of the width its caption needs whole.
    const double designedLeft = g.left(w.opt1) + 1.2 * scale.scaled(w.opt1).width;
    // Example: opt1 at 10 with a scaled width of 1000 and captions needing 1500 twips gives
    // designedLeft 1210 and listLeft 1510. The list's width then loses the extra 300, so its right
    // edge stays where it was designed.
    const double listLeft = std::max(
        designedLeft,
        g.left(w.opt1) + platform::pxToTwips(std::max(w.opt1->wholeCaptionWidth(), w.opt2->wholeCaptionWidth())));
    g.set(s,
          {listLeft, g.top(t) + scale.fixedHeight(500),
           g.width(t) - scale.fixedWidth(2000) - g.width(w.cmdFinish) - (listLeft - designedLeft), 0.3 * g.height(t)});
    g.setTop(w.opt1, g.top(s));
    // The kit panel's height is kept free below the list, also while the panel stays hidden.
    g.set(a, {g.left(s), g.top(s) + g.height(s) + scale.fixedHeight(100), g.width(s),
              std::max(0.0, 0.8 * g.height(t) - g.height(s) - g.height(k))});
    g.setLeft(w.opt2, 10);
    g.setTop(w.opt2, g.top(a));
    // The options then fill the strip left of the lists, so their captions stay whole when the
    // window is scaled down.
    for (platform::OptionButton *o : {w.opt1, w.opt2})
        g.setWidth(o, std::max(0.0, g.left(s) - g.left(o)));
    w.cmdSgrup->show();
    w.cmdExcel->show();
    w.cmdNovUchast->show();
    // The buttons form one column right of the list, one scaled pitch apart, starting at the
    // list's top; each top below reads the button above, so the order of the calls is the order on
    // screen.
    const double buttonsLeft = g.left(s) + g.width(s) + scale.fixedWidth(500);
    const double buttonPitch = scale.fixedHeight(1000);
    const auto button = [&](platform::Button *b, double top, int r, int gr, int bl) {
        g.setTop(b, top);
        g.setLeft(b, buttonsLeft);
        wizards::tray::setBackColour(b, r, gr, bl);
    };
    button(w.cmdFinish, g.top(s), 255, 255, 255);
    button(w.cmdExcel, g.top(w.cmdFinish) + buttonPitch, 212, 212, 212);
    button(w.cmdSave, g.top(w.cmdExcel) + buttonPitch, 255, 203, 49);
    button(w.cmdSgrup, g.top(w.cmdSave) + buttonPitch, 255, 255, 255);
    button(w.cmdNovUchast, g.top(w.cmdSgrup) + buttonPitch, 255, 203, 49);
    w.cmdSave->show();
    w.cmdFinish->show();
    // The kit panel appears only when the type box reads «Проволочный» and the step label reads 4.
    // It sits under the all-sections list, disabled, and its combo is cleared before the two kits
    // go in, so a second visit does not list them twice.
    if (w.cboTipLotka->text() == QStringLiteral("Проволочный") && platform::numberOr0(w.lblNumStep->text()) == 4) {
        g.setTop(k, g.top(a) + g.height(a) + scale.fixedHeight(100));
        // Half the width difference moves the panel left: a 4000 wide panel under a 3000 wide list
        // starts 500 left of the list.
        g.setLeft(k, g.left(s) - static_cast<double>(platform::roundHalfEven(g.width(k) - g.width(s)) / 2));
        k->show();
        k->setEnabled(false);
        w.cmbKS->clearEntries();
        w.cmbKS->addEntry(kSingleKit);
        w.cmbKS->addEntry(kDoubleKit);
    }
}

// Hides every specification control, the grouped lists and the kit panel included, so nothing from
// the specification page stays over the wizard frames.
void showWizardPage(frmProjectTrassa &w, int step)
{
    switch (step) {
    case 1:
        w.fra1->show();
        break;
    case 2:
        w.fra2->show();
        break;
    case 3:
        w.fra3->show();
        break;
    case 4:
        w.fra4->show();
        break;
    default:
        break;
    }
    w.fraVubor->show();
    for (QWidget *c :
         {static_cast<QWidget *>(w.lvwSpec), static_cast<QWidget *>(w.lvwSpecAll), static_cast<QWidget *>(w.opt1),
          static_cast<QWidget *>(w.opt2), static_cast<QWidget *>(w.cmdNovUchast), static_cast<QWidget *>(w.cmdSgrup),
          static_cast<QWidget *>(w.cmdExcel), static_cast<QWidget *>(w.cmdSave), static_cast<QWidget *>(w.cmdFinish),
          static_cast<QWidget *>(w.lvwSpecAllGroup), static_cast<QWidget *>(w.lvwSpecGroup),
          static_cast<QWidget *>(w.fraZamena)})
        c->hide();
}

} // namespace

void ShowSpecTab(int tab, int step)
{
    frmProjectTrassa *w = wizards::tray::trassa();
    if (tab == 2)
        showSpecPage(*w);
    else
        showWizardPage(*w, step);
}

// The section scope reads lvwSpec and the project scope reads lvwSpecAll, both from the tray
// window.
void GroupSectionSpec(platform::ReportListView *grouped)
{
    SpecGrouping::group(SpecGrouping::Scope::Section, grouped, wizards::tray::trassa()->lvwSpec);
}

void GroupProjectSpec(platform::ReportListView *grouped)
{
    SpecGrouping::group(SpecGrouping::Scope::Project, grouped, wizards::tray::trassa()->lvwSpecAll);
}

// Passes false, so the grouped list takes the plain list's place without being raised; the
// channel, conduit and pipe windows pass true.
void ShowSectionGroupView()
{
    frmProjectTrassa *w = wizards::tray::trassa();
    SpecGrouping::showInPlaceOf(w->lvwSpecGroup, w->lvwSpec, false);
}

void ShowProjectGroupView()
{
    frmProjectTrassa *w = wizards::tray::trassa();
    SpecGrouping::showInPlaceOf(w->lvwSpecAllGroup, w->lvwSpecAll, false);
}

} // namespace Specification
