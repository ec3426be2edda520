/*
 * Places the pipe window's controls through a TwipsGeometry, working in twips from each frame's
 * width W and height H. Within a frame, most controls take their left or top from a control placed
 * just before, so the order of the set calls is part of the layout. Moving a line moves every
 * control that reads it afterwards. The window layout and step 1 run together on every resize.
 * Steps 2 and 3 run through free functions that find the loaded window and do nothing when there
 * is none. Each vertical separator runs from kLineTop to H + kLineTop.
 */
#include "wizards/pipe/TrubeLayout.h"

#include "platform/Twips.h"
#include "wizards/TubeWizard.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/TrayLayout.h"

#include <algorithm>

namespace wizards::pipe
{

namespace
{

using tray::TwipsGeometry;
using tube::half;

// Top of each vertical separator line; the lines are H long from here.
constexpr double kLineTop = 120;

void layoutStep1(TwipsGeometry &g, frmProjectTrube &w)
{
    const double W = g.width(w.fraStep1Trube);
    const double H = g.height(w.fraStep1Trube);

    // At the design frame (W 19050, H 3118) this gives left 190.5, top 467.7 and width 2857.5,
    // which are the table's 190, 468 and 2858.
    g.set(w.lblTipIspolneniyTrube, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblTipIspolneniyTrube)});
    // The combo sits one 0.01 W gap right of its label: 190.5 + 2857.5 + 190.5 = 3238.5, the
    // table's 3239.
    g.set(w.cboTipIspolneniyTrube,
          {g.left(w.lblTipIspolneniyTrube) + g.width(w.lblTipIspolneniyTrube) + 0.01 * W,
           g.top(w.lblTipIspolneniyTrube), g.width(w.lblTipIspolneniyTrube), g.height(w.cboTipIspolneniyTrube)});
    // The gaps between the rows follow the frame's width.
    g.set(w.lblTipTrube, {g.left(w.lblTipIspolneniyTrube),
                          g.top(w.cboTipIspolneniyTrube) + g.height(w.cboTipIspolneniyTrube) + 0.005 * W,
                          g.width(w.lblTipIspolneniyTrube), g.height(w.lblTipTrube)});
    g.set(w.cboTipTrube, {g.left(w.cboTipIspolneniyTrube), g.top(w.lblTipTrube), g.width(w.cboTipIspolneniyTrube),
                          g.height(w.cboTipTrube)});
    w.cboTipTrube->raise();
    g.set(w.lblDlTrassuTrube, {g.left(w.lblTipTrube), g.top(w.cboTipTrube) + g.height(w.cboTipTrube) + 0.005 * W,
                               g.width(w.lblTipTrube), g.height(w.lblDlTrassuTrube)});
    g.set(w.txtDlinaTrassuTrube,
          {g.left(w.lblDlTrassuTrube) + g.width(w.lblDlTrassuTrube) + 0.01 * W, g.top(w.lblDlTrassuTrube),
           g.width(w.lblDlTrassuTrube), g.height(w.txtDlinaTrassuTrube)});
    // 3239 + 2858 + 0.05 * 2858 ≈ 6240, the table's 6239 for the metre label.
    g.setLeft(w.lblMTrube,
              g.left(w.txtDlinaTrassuTrube) + g.width(w.txtDlinaTrassuTrube) + 0.05 * g.width(w.txtDlinaTrassuTrube));
    g.setTop(w.lblMTrube, g.top(w.txtDlinaTrassuTrube));
    // The first separator sits 0.01 W after the metre label: 6239 + 315 + 190.5 ≈ 6744.
    const double line1 = g.left(w.lblMTrube) + g.width(w.lblMTrube) + 0.01 * W;
    g.setVLine(w.Line1Trube, line1, kLineTop, H + kLineTop);
    g.set(w.lblVuborTrube, {line1 + 0.025 * W, g.top(w.lblTipIspolneniyTrube), 0.3 * W, g.height(w.lblVuborTrube)});
    g.set(w.lblTrube,
          {g.left(w.lblVuborTrube), g.top(w.lblDlTrassuTrube), g.width(w.lblVuborTrube), g.height(w.lblTrube)});
    // 7221 + 5715 (0.3 W) + 476 ≈ 13412, the table's place for the second separator.
    const double line4 = g.left(w.lblTrube) + g.width(w.lblTrube) + 0.025 * W;
    g.setVLine(w.Line4Trube, line4, kLineTop, H + kLineTop);
    g.setTop(w.cmdYes1Trube, 0.5 * H - 0.5 * g.height(w.cmdYes1Trube));
    // With the design sizes the confirm button lands at 14963, midway between line4 (13412) and
    // the frame's right edge (19050).
    g.setLeft(w.cmdYes1Trube, tray::centredButtonLeft(line4, W, g.width(w.cmdYes1Trube)));
    tube::confirmColour(w.cmdYes1Trube);
}

void layoutStep2(TwipsGeometry &g, frmProjectTrube &w)
{
    // The accessory frame takes the step-1 frame's top and size at left 0, so it occupies the same
    // place the step-1 frame leaves when hidden.
    g.set(w.fraStep2Trube, {0, g.top(w.fraStep1Trube), g.width(w.fraStep1Trube), g.height(w.fraStep1Trube)});
    const double W = g.width(w.fraStep2Trube);
    const double H = g.height(w.fraStep2Trube);

    // The fastening controls of step 3, placed with this frame's size: three buttons after a
    // fixed gap.
    g.set(w.lblKolSoedTrube, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblKolSoedTrube)});
    g.set(w.lblKolSoedKoefTrube,
          {g.left(w.lblKolSoedTrube) + g.width(w.lblKolSoedTrube) + 0.01 * W, g.top(w.lblKolSoedTrube),
           0.5 * g.width(w.lblKolSoedTrube), g.height(w.lblKolSoedKoefTrube)});
    // This gap is a fixed width taken from the scale set, unlike the other gaps, which are
    // fractions of W.
    const double line7 = g.left(w.lblKolSoedKoefTrube) + g.width(w.lblKolSoedKoefTrube) + w.scaleSet().fixedWidth(500);
    g.setVLine(w.Line7Trube, line7, kLineTop, H + kLineTop);
    // Each button after the first starts 0.05 W after the one before and takes button 0's top, so
    // all three buttons line up vertically.
    g.setLeft(w.Command2[0], line7 + 0.05 * W);
    g.setTop(w.Command2[0], half(H - g.height(w.Command2[0])));
    for (int i = 1; i <= 2; ++i) {
        g.setLeft(w.Command2[i], g.left(w.Command2[i - 1]) + g.width(w.Command2[i - 1]) + 0.05 * W);
        g.setTop(w.Command2[i], g.top(w.Command2[0]));
    }
    const double line8 = g.left(w.Command2[2]) + g.width(w.Command2[2]) + 0.05 * W;
    g.setVLine(w.Line8Trube, line8, kLineTop, H + kLineTop);

    // At H 3118 the confirm button's top is 779.5, and the back button's top is 780 + 735 + 311.8
    // ≈ 1827, matching the table.
    g.setTop(w.cmdYes2Trube, 0.25 * H);
    g.setLeft(w.cmdYes2Trube, tray::centredButtonLeft(line8, W, g.width(w.cmdYes2Trube)));
    tube::confirmColour(w.cmdYes2Trube);
    g.setLeft(w.cmdBack2Trube, g.left(w.cmdYes2Trube));
    g.setTop(w.cmdBack2Trube, g.top(w.cmdYes2Trube) + g.height(w.cmdYes2Trube) + 0.1 * H);
    tube::backColour(w.cmdBack2Trube);

    // In step 2 the note box takes the information list's left, top and width, but the picture
    // box's height, so it reaches down to where the picture ends.
    g.set(w.txtOpisTrube, {g.left(w.lvwInfTrube), g.top(w.lvwInfTrube), g.width(w.lvwInfTrube), g.height(w.pct1Trube)});

    // The accessory list keeps its design place, but the frame is lower on a screen taller than
    // the design: the list then ends above the frame's bottom edge.
    const double listHeight = w.scaleSet().scaled(w.lvwAksTrube).height;
    // At H 3118, with the list's top at 720, the room left is 3118 - 720 - 120 = 2278, below the
    // designed 2415, so the list ends there; max(0) stops a frame too short for the list from
    // giving a negative height.
    g.setHeight(w.lvwAksTrube, std::max(0.0, std::min(listHeight, H - g.top(w.lvwAksTrube) - kLineTop)));
}

void layoutStep3(TwipsGeometry &g, frmProjectTrube &w)
{
    tube::layoutFasteningFrame(g, w.tube());
    // In step 3 the note box shrinks back to the information list's own height.
    g.set(w.txtOpisTrube,
          {g.left(w.lvwInfTrube), g.top(w.lvwInfTrube), g.width(w.lvwInfTrube), g.height(w.lvwInfTrube)});
}

// Null when the pipe window is not loaded.
frmProjectTrube *loadedWindow()
{
    return platform::forms::peek<frmProjectTrube>();
}

} // namespace

namespace TrubeLayout
{

void LayoutWindow(frmProjectTrube &w)
{
    TwipsGeometry g;
    // The window's size in pixels is converted to twips; the window level is laid out before step
    // 1, whose frame size it sets.
    tube::layoutWindow(g, w.tube(), platform::pxToTwips(w.width()), platform::pxToTwips(w.height()));
    layoutStep1(g, w);
}

} // namespace TrubeLayout

} // namespace wizards::pipe

// The frame layouts address the one pipe window; they never create it.
void fraStep1Trube::LayoutStep1FrameTrube()
{
    if (auto *w = wizards::pipe::loadedWindow()) {
        // A fresh geometry each call; the frame's size is read from the controls as they stand.
        wizards::tray::TwipsGeometry g;
        wizards::pipe::layoutStep1(g, *w);
    }
}

void Step1Trube::LayoutStep2FrameTrube()
{
    if (auto *w = wizards::pipe::loadedWindow()) {
        wizards::tray::TwipsGeometry g;
        wizards::pipe::layoutStep2(g, *w);
    }
}

void Step2Trube::LayoutStep3FrameTrube()
{
    if (auto *w = wizards::pipe::loadedWindow()) {
        wizards::tray::TwipsGeometry g;
        wizards::pipe::layoutStep3(g, *w);
    }
}
