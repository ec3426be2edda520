/*
 * Places the channel window's controls in twips through a TwipsGeometry. LayoutWindow sizes the
 * banner, tab strip, step frame and information frame from the client area, then the picture box,
 * information list and note inside the information frame, and then the four step frames in turn.
 * Each step layout positions its controls by fractions of its frame's width W and height H and by
 * offsets from controls already placed, so call order matters. Steps 2 to 4 copy the step-1
 * frame's place, and each takes its button tops from the step before. The free functions at the
 * end lay out one step frame of the loaded window on its own.
 */
#include "wizards/channel/KKLayout.h"

#include "platform/RuNumber.h"
#include "wizards/channel/frmProjectKK.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayLayout.h"

#include <algorithm>

namespace wizards::channel
{

using tray::centredButtonLeft;
using tray::TwipsGeometry;

namespace
{

const QString kNote = QStringLiteral(
    "Примечание: дополнительные аксессуары  можно добавить в проект на следующих шагах рассчета трассы.");

constexpr double kBannerHeight = 1200;
// The tab strip is this much wider than the client area; the step frame takes it back off its
// width.
constexpr double kTabOverhang = 60;
constexpr double kGapUnderTabs = 100;
constexpr double kStepFrameHeight = 3200;
// An information frame no higher than this, scaled, leaves the picture box a bottom margin of 50;
// a higher one leaves 500.
constexpr double kInfoThreshold = 5100;
constexpr double kLineTop = 120;

void confirmColour(QAbstractButton *b)
{
    tray::setBackColour(b, 255, 203, 49);
}
void backColour(QAbstractButton *b)
{
    tray::setBackColour(b, 255, 255, 255);
}

// Steps 2 to 4 take the step-1 frame's place.
void placeLikeStep1(TwipsGeometry &g, frmProjectKK &w, QWidget *frame)
{
    // Reads the step-1 frame, so that frame must already be placed; all four fields end equal to
    // step 1's except left, which is 0.
    platform::TwipRect r = g.get(frame);
    r.width = g.width(w.fraStep1KK);
    r.top = g.top(w.fraStep1KK);
    r.left = 0;
    r.height = g.height(w.fraStep1KK);
    g.set(frame, r);
}

void layoutStep1(TwipsGeometry &g, frmProjectKK &w)
{
    // W and H are the frame's current size; at the designed 19050 × 3200 the first label lands at
    // 190, 480 and is 2858 wide, as kTable lists it.
    const double W = g.width(w.fraStep1KK);
    const double H = g.height(w.fraStep1KK);

    g.set(w.lblTipIspolneniyKK, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblTipIspolneniyKK)});
    g.set(w.cboTipIspolneniyKK,
          {g.left(w.lblTipIspolneniyKK) + g.width(w.lblTipIspolneniyKK) + 0.01 * W, g.top(w.lblTipIspolneniyKK),
           g.width(w.lblTipIspolneniyKK), g.height(w.cboTipIspolneniyKK)});
    // The row gaps are fractions of the width, as designed.
    g.set(w.lblTipKK,
          {g.left(w.lblTipIspolneniyKK), g.top(w.cboTipIspolneniyKK) + g.height(w.cboTipIspolneniyKK) + 0.005 * W,
           g.width(w.lblTipIspolneniyKK), g.height(w.lblTipKK)});
    g.set(w.cboTipKK,
          {g.left(w.cboTipIspolneniyKK), g.top(w.lblTipKK), g.width(w.cboTipIspolneniyKK), g.height(w.cboTipKK)});
    w.cboTipKK->raise();
    g.set(w.lblDlTrassuKK, {g.left(w.lblTipKK), g.top(w.cboTipKK) + g.height(w.cboTipKK) + 0.005 * W,
                            g.width(w.lblTipKK), g.height(w.lblDlTrassuKK)});
    g.set(w.txtDlinaTrassuKK, {g.left(w.lblDlTrassuKK) + g.width(w.lblDlTrassuKK) + 0.01 * W, g.top(w.lblDlTrassuKK),
                               g.width(w.lblDlTrassuKK), g.height(w.txtDlinaTrassuKK)});
    g.setLeft(w.lblMKK, g.left(w.txtDlinaTrassuKK) + g.width(w.txtDlinaTrassuKK) + 0.05 * g.width(w.txtDlinaTrassuKK));
    g.setTop(w.lblMKK, g.top(w.txtDlinaTrassuKK));
    // The x of the first separator; it also ends the lid rule and sets the lid combo's span.
    const double line1 = g.left(w.lblMKK) + g.width(w.lblMKK) + 0.01 * W;
    g.setVLine(w.Line1KK, line1, kLineTop, kLineTop + H);
    g.set(w.lblVuborKK, {line1 + 0.025 * W, g.top(w.lblTipIspolneniyKK), 0.3 * W, g.height(w.lblVuborKK)});
    g.set(w.lblKK, {g.left(w.lblVuborKK), g.top(w.lblDlTrassuKK), g.width(w.lblVuborKK), g.height(w.lblKK)});
    g.setVLine(w.Line4KK, g.left(w.lblKK) + g.width(w.lblKK) + 0.025 * W, kLineTop, kLineTop + H);
    // The lid rule runs 15% of H below the length row. The lid caption is centred on it and splits
    // it: Line2KK runs left of the caption, and Line3KK runs from the caption's right edge to
    // line1.
    const double line2y = g.top(w.lblDlTrassuKK) + g.height(w.lblDlTrassuKK) + 0.15 * H;
    const double line2x1 = 0; // the frame's own left once the window is laid out
    const double line2x2 = 0.3 * line1;
    g.setHLine(w.Line2KK, line2x1, line2x2, line2y);
    g.set(w.lblNalKrushKK, {line2x2, line2y - 0.5 * g.height(w.lblNalKrushKK), w.scaleSet().fixedWidth(1500),
                            g.height(w.lblNalKrushKK)});
    g.setHLine(w.Line3KK, g.left(w.lblNalKrushKK) + g.width(w.lblNalKrushKK), line1, line2y);
    g.setLeft(w.chkKrushkaKK, g.left(w.lblNalKrushKK));
    g.setTop(w.chkKrushkaKK, g.top(w.lblNalKrushKK) + g.height(w.lblNalKrushKK) + 0.05 * H);
    // d is the width left of the first separator; the lid combo runs from 10% to 80% of it.
    const double d = line1 - line2x1;
    g.set(w.cboKrushKK,
          {0.1 * d, g.top(w.chkKrushkaKK) + g.height(w.chkKrushkaKK) + 0.05 * H, 0.7 * d, g.height(w.cboKrushKK)});
    // The confirm button is centred in the frame's height and placed across by centredButtonLeft
    // from Line4KK's x and W.
    g.setTop(w.cmdYes1KK, 0.5 * H - 0.5 * g.height(w.cmdYes1KK));
    g.setLeft(w.cmdYes1KK, centredButtonLeft(g.left(w.Line4KK), W, g.width(w.cmdYes1KK)));
    confirmColour(w.cmdYes1KK);
}

void layoutStep2(TwipsGeometry &g, frmProjectKK &w)
{
    placeLikeStep1(g, w, w.fraStep2KK);
    const double W = g.width(w.fraStep2KK);
    const double H = g.height(w.fraStep2KK);

    g.set(w.lblKolSoedKK, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblKolSoedKK)});
    g.set(w.lblKolSoedKoefKK, {g.left(w.lblKolSoedKK) + g.width(w.lblKolSoedKK) + 0.01 * W, g.top(w.lblKolSoedKK),
                               0.5 * g.width(w.lblKolSoedKK), g.height(w.lblKolSoedKoefKK)});
    // Line7KK stands a fixed 500 twips, scaled, right of the count; at design size that is 3239 +
    // 1429 + 500 = 5168.
    const double line7 = g.left(w.lblKolSoedKoefKK) + g.width(w.lblKolSoedKoefKK) + w.scaleSet().fixedWidth(500);
    g.setVLine(w.Line7KK, line7, kLineTop, kLineTop + H);
    // Command2 must hold at least one button, since the first and last are read without a check.
    platform::Button *first = w.Command2[0];
    g.setLeft(first, line7 + 0.05 * W);
    // Vertically centred, rounded before halving: 3200 − 700 = 2500 gives 1250, the designed top.
    g.setTop(first, static_cast<double>(platform::roundHalfEven(H - g.height(first)) / 2));
    // Each further button follows the previous one with a gap of 5% of W at the first one's top:
    // 6120 + 2400 + 952.5 ≈ 9472.
    for (int k = 1; k < w.Command2.size(); ++k) {
        platform::Button *previous = w.Command2[k - 1];
        g.setLeft(w.Command2[k], g.left(previous) + g.width(previous) + 0.05 * W);
        g.setTop(w.Command2[k], g.top(first));
    }
    platform::Button *last = w.Command2.back();
    const double line8 = g.left(last) + g.width(last) + 0.05 * W;
    g.setVLine(w.Line8KK, line8, kLineTop, kLineTop + H);
    // Confirm sits at a quarter of H and back sits under it with a 10% gap: 800 + 495 + 320 =
    // 1615.
    g.setTop(w.cmdYes2KK, 0.25 * H);
    g.setLeft(w.cmdYes2KK, centredButtonLeft(line8, W, g.width(w.cmdYes2KK)));
    confirmColour(w.cmdYes2KK);
    g.setLeft(w.cmdBack2KK, g.left(w.cmdYes2KK));
    g.setTop(w.cmdBack2KK, g.top(w.cmdYes2KK) + g.height(w.cmdYes2KK) + 0.1 * H);
    backColour(w.cmdBack2KK);
}

void layoutStep3(TwipsGeometry &g, frmProjectKK &w)
{
    placeLikeStep1(g, w, w.fraStep3KK);
    const double W = g.width(w.fraStep3KK);
    const double H = g.height(w.fraStep3KK);
    const double line9 = g.left(w.lblKolAksKK) + g.width(w.lblKolAksKK) + w.scaleSet().fixedWidth(500);
    g.setVLine(w.Line9KK, line9, kLineTop, kLineTop + H);
    // The button rows chain from frame to frame.
    g.setTop(w.cmdBack3KK, g.top(w.cmdBack2KK));
    backColour(w.cmdBack3KK);
    confirmColour(w.cmdYes3KK);
    g.setTop(w.cmdYes3KK, g.top(w.cmdYes2KK));
    // Clears the information caption; LayoutWindow saves and restores it around steps 2 to 4.
    w.lblVuborInfKK->setText(QString());
    g.setLeft(w.cmdYes3KK, centredButtonLeft(line9, W, g.width(w.cmdYes3KK)));
    g.setLeft(w.cmdBack3KK, g.left(w.cmdYes3KK));
    confirmColour(w.cmdAksKK);
    // The note box covers the information list and the note label under it.
    g.set(w.txtOpisKK, {g.left(w.lvwInfKK), g.top(w.lvwInfKK), g.width(w.lvwInfKK), g.height(w.pct1KK)});
}

void layoutStep4(TwipsGeometry &g, frmProjectKK &w)
{
    placeLikeStep1(g, w, w.fraStep4KK);
    const double W = g.width(w.fraStep4KK);
    const double H = g.height(w.fraStep4KK);
    const double line9 = g.left(w.lblKolKKeui) + g.width(w.lblKolKKeui) + w.scaleSet().fixedWidth(500);
    g.setVLine(w.Line9KKeui, line9, kLineTop, kLineTop + H);
    g.setTop(w.cmdBack4KK, g.top(w.cmdBack3KK));
    backColour(w.cmdBack4KK);
    confirmColour(w.cmdYes4KK);
    g.setTop(w.cmdYes4KK, g.top(w.cmdYes3KK));
    w.lblVuborInfKK->setText(QString());
    g.setLeft(w.cmdYes4KK, centredButtonLeft(line9, W, g.width(w.cmdYes4KK)));
    g.setLeft(w.cmdBack4KK, g.left(w.cmdYes4KK));
    confirmColour(w.cmdKKeui);
    // The two option buttons stack under the add button: 930 + 1.2 × 375 = 1380, then 1380 + 1.1 ×
    // 300 = 1710 at design size.
    g.setTop(w.optEUI1, g.top(w.cmdKKeui) + 1.2 * g.height(w.cmdKKeui));
    g.setLeft(w.optEUI1, g.left(w.lblKolKKeui));
    g.setTop(w.optEUI2, g.top(w.optEUI1) + 1.1 * g.height(w.optEUI1));
    g.setLeft(w.optEUI2, g.left(w.optEUI1));
}

} // namespace

namespace KKLayout
{

void LayoutWindow(frmProjectKK &w)
{
    TwipsGeometry g;
    const double clientWidth = platform::pxToTwips(w.width());
    const double clientHeight = platform::pxToTwips(w.height());
    const double tabHeight = platform::pxToTwips(w.TbsKK->tabRect(0).height());
    // The fixed heights as designed while the information frame under them keeps its room.
    RESIZE::ScaleSet &s = w.scaleSet();
    s.keepFixedSizes(
        s.roomEnough(w.fraInfKK, clientHeight - kBannerHeight - tabHeight - kGapUnderTabs - kStepFrameHeight));
    // From the window's own left edge, wherever the user has moved the window to.
    const double formLeft = 0;

    g.set(w.pct2KK, {formLeft, 0, clientWidth, s.fixedHeight(kBannerHeight)});
    g.set(w.TbsKK, {0, g.top(w.pct2KK) + g.height(w.pct2KK), clientWidth + kTabOverhang,
                    std::max(0.0, clientHeight - g.height(w.pct2KK))});
    g.set(w.fraStep1KK, {0, g.top(w.TbsKK) + tabHeight + s.fixedHeight(kGapUnderTabs), g.width(w.TbsKK) - kTabOverhang,
                         s.fixedHeight(kStepFrameHeight)});
    const double infoTop = g.top(w.fraStep1KK) + g.height(w.fraStep1KK);
    // A client area too low for the fixed heights leaves the lower frames empty, never negative.
    g.set(w.fraInfKK, {formLeft, infoTop, clientWidth, std::max(0.0, clientHeight - infoTop)});
    const double infoWidth = g.width(w.fraInfKK);
    const double infoHeight = g.height(w.fraInfKK);

    g.setTop(w.lblKartinkaKK, g.top(w.lblVuborInfKK));
    g.setTop(w.pct1KK, g.top(w.lvwInfKK));
    // With the designed 5620 (above 5100) the margin is 500, so the picture box is 5620 − 600 −
    // 500 = 4520 high.
    const double margin = s.fixedHeight(infoHeight <= s.fixedHeight(kInfoThreshold) ? 50 : 500);
    g.setHeight(w.pct1KK, std::max(0.0, infoHeight - g.top(w.lvwInfKK) - margin));
    // The width is taken from the box's left before the box moves to the middle, as 19050 − 9525 −
    // 600 = 8925, so one pass sizes it from its old place; the first layout's second run corrects
    // that.
    g.setWidth(w.pct1KK, std::max(0.0, infoWidth - g.left(w.pct1KK) - s.fixedWidth(600)));
    g.setLeft(w.pct1KK, static_cast<double>(platform::roundHalfEven(infoWidth) / 2));
    Step1::CenterImageInPicture(w.img1KK, w.pct1KK);
    g.setHeight(w.lvwInfKK, g.height(w.pct1KK));
    g.setWidth(w.lvwInfKK, std::max(0.0, infoWidth - g.left(w.pct1KK) - s.fixedWidth(300)));
    g.setLeft(w.lblKartinkaKK, g.left(w.pct1KK));
    // The list's final height is 65% of the frame, 3653 at design size. The note under it takes
    // the rest of the box's height, 4520 − 3653 = 867, from 600 + 1.001 × 3653 ≈ 4257.
    g.setHeight(w.lvwInfKK, 0.65 * infoHeight);

    w.lblPrimechKK->setText(kNote);
    g.set(w.lblPrimechKK, {g.left(w.lvwInfKK), g.top(w.lvwInfKK) + 1.001 * g.height(w.lvwInfKK), g.width(w.lvwInfKK),
                           std::max(0.0, g.height(w.pct1KK) - g.height(w.lvwInfKK))});
    w.lblPrimechKK->show();

    // Step 1 goes first, because steps 2 to 4 read its frame and the button tops of the step
    // before.
    layoutStep1(g, w);
    // A rescale starts from the designed places, not from where the step layouts put the
    // controls: the other step frames are laid out again so their contents stay in place.
    const QString caption = w.lblVuborInfKK->text();
    layoutStep2(g, w);
    layoutStep3(g, w);
    layoutStep4(g, w);
    w.lblVuborInfKK->setText(caption);
}

} // namespace KKLayout

} // namespace wizards::channel

namespace
{
wizards::channel::frmProjectKK *loadedKK()
{
    return platform::forms::peek<wizards::channel::frmProjectKK>();
}
} // namespace

namespace fraStep1KK
{
// Lays out step 1 of the loaded window again with a fresh geometry; does nothing when no window is
// loaded.
void LayoutStep1FrameKK()
{
    if (auto *w = loadedKK()) {
        wizards::channel::TwipsGeometry g;
        wizards::channel::layoutStep1(g, *w);
    }
}
} // namespace fraStep1KK

namespace Step1KK
{
// Step 2 only; it reads the step-1 frame's place as it stands.
void LayoutStep2FrameKK()
{
    if (auto *w = loadedKK()) {
        wizards::channel::TwipsGeometry g;
        wizards::channel::layoutStep2(g, *w);
    }
}
} // namespace Step1KK

namespace Step2KK
{
// Step 3 only; its button tops come from step 2's buttons as they stand.
void LayoutStep3FrameKK()
{
    if (auto *w = loadedKK()) {
        wizards::channel::TwipsGeometry g;
        wizards::channel::layoutStep3(g, *w);
    }
}
} // namespace Step2KK

namespace Step3KK
{
// Step 4 only; its button tops come from step 3's buttons as they stand.
void LayoutStep4FrameKK()
{
    if (auto *w = loadedKK()) {
        wizards::channel::TwipsGeometry g;
        wizards::channel::layoutStep4(g, *w);
    }
}
} // namespace Step3KK
