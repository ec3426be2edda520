/*
 * Places the conduit window's controls in twips. LayoutWindow builds a fresh geometry, lets the
 * shared tube layout place the window level from the window's size converted from pixels, and then
 * lays out the step-1 frame on the same geometry. The two frame layouts below find the already
 * loaded window and do nothing when none is loaded. Step 1 derives each place from the frame's
 * size and from controls placed just before, so the order of its calls matters.
 */
#include "wizards/conduit/RukavLayout.h"

#include "platform/Twips.h"
#include "wizards/TubeWizard.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/tray/TrayLayout.h"

namespace wizards::conduit
{

namespace
{

using tray::TwipsGeometry;

// Top of the vertical divider lines in twips; each line runs from here down to the frame height
// plus this value.
constexpr double kLineTop = 120;

void layoutStep1(TwipsGeometry &g, frmProjectRukav &w)
{
    const double W = g.width(w.fraStep1Rukav);
    const double H = g.height(w.fraStep1Rukav);

    // Chained placement. With W = 10000, the label starts at 100 and is 1500 wide, and the box
    // then starts at 100 + 1500 + 100 = 1700 with the label's width.
    g.set(w.lblDlTrassuRukav, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblDlTrassuRukav)});
    g.set(w.txtDlinaTrassuRukav,
          {g.left(w.lblDlTrassuRukav) + g.width(w.lblDlTrassuRukav) + 0.01 * W, g.top(w.lblDlTrassuRukav),
           g.width(w.lblDlTrassuRukav), g.height(w.txtDlinaTrassuRukav)});
    g.setLeft(w.lblMRukav,
              g.left(w.txtDlinaTrassuRukav) + g.width(w.txtDlinaTrassuRukav) + 0.05 * g.width(w.txtDlinaTrassuRukav));
    g.setTop(w.lblMRukav, g.top(w.txtDlinaTrassuRukav));
    const double line1 = g.left(w.lblMRukav) + g.width(w.lblMRukav) + 0.01 * W;
    g.setVLine(w.Line1Rukav, line1, kLineTop, H + kLineTop);
    g.set(w.lblVuborRukav, {line1 + 0.025 * W, g.top(w.lblDlTrassuRukav), 0.3 * W, g.height(w.lblVuborRukav)});
    // The chosen conduit under its caption, not over it.
    g.set(w.lblRukav, {g.left(w.lblVuborRukav), g.top(w.lblVuborRukav) + 1.5 * g.height(w.lblVuborRukav),
                       g.width(w.lblVuborRukav), g.height(w.lblRukav)});
    // The second divider sits 2.5% of the width right of the chosen-conduit label, and the confirm
    // button is placed from it.
    const double line4 = g.left(w.lblRukav) + g.width(w.lblRukav) + 0.025 * W;
    g.setVLine(w.Line4Rukav, line4, kLineTop, H + kLineTop);
    // Vertically centred: top = H/2 − height/2.
    g.setTop(w.cmdYes1Rukav, 0.5 * H - 0.5 * g.height(w.cmdYes1Rukav));
    g.setLeft(w.cmdYes1Rukav, tray::centredButtonLeft(line4, W, g.width(w.cmdYes1Rukav)));
    tube::confirmColour(w.cmdYes1Rukav);
}

// A null result means the window isn't loaded, and the callers then skip all placement.
frmProjectRukav *loadedWindow()
{
    return platform::forms::peek<frmProjectRukav>();
}

} // namespace

namespace RukavLayout
{

void LayoutWindow(frmProjectRukav &w)
{
    TwipsGeometry g;
    // The window's size in pixels goes into twips, the unit every place here uses.
    tube::layoutWindow(g, w.tube(), platform::pxToTwips(w.width()), platform::pxToTwips(w.height()));
    // Reads the step-1 frame's size through g, so it runs after the window-level placement.
    layoutStep1(g, w);
}

} // namespace RukavLayout

} // namespace wizards::conduit

// The frame layouts address the one conduit window; they never create it.
void Step1Rukav::LayoutStep1FrameRukav()
{
    if (auto *w = wizards::conduit::loadedWindow()) {
        wizards::tray::TwipsGeometry g;
        wizards::conduit::layoutStep1(g, *w);
    }
}

void SpecificationRukav::LayoutStep2FrameRukav()
{
    if (auto *w = wizards::conduit::loadedWindow()) {
        wizards::tray::TwipsGeometry g;
        // The shared fastening layout works from the window's tube data alone.
        wizards::tube::layoutFasteningFrame(g, w->tube());
    }
}
