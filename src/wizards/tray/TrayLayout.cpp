/*
 * Computes the tray window's layout in twips. TwipsGeometry caches each widget's twip rectangle as
 * it is read or set, so later steps measure from the exact computed values rather than from pixel
 * geometry read back. LayoutWindow sets the fixed-size mode first, then places the banner, tabs,
 * step frame and information frame. It then runs the four step layouts in order. Steps 2 to 4 copy
 * fra1's place, and steps 3 and 4 take their buttons' tops from step 2's cmdBack and
 * cmdPodtverdity, so that order is required. Each public entry point makes a fresh cache, so its
 * first read of every widget comes from the widget itself.
 */
#include "wizards/tray/TrayLayout.h"

#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QAbstractButton>
#include <QFrame>
#include <algorithm>

namespace wizards::tray
{

using platform::TwipRect;

// A cached rectangle wins; otherwise the widget's current geometry is read in twips and kept for
// later reads by this instance.
platform::TwipRect TwipsGeometry::get(QWidget *w)
{
    auto it = cache_.find(w);
    if (it != cache_.end())
        return *it;
    const TwipRect r = platform::geometryTwips(w);
    cache_.insert(w, r);
    return r;
}

void TwipsGeometry::set(QWidget *w, const TwipRect &r)
{
    // The cache is updated along with the widget, so a later get returns these twips unrounded,
    // not the pixel-snapped geometry.
    cache_.insert(w, r);
    platform::setGeometryTwips(w, r);
}

void TwipsGeometry::setLeft(QWidget *w, double v)
{
    // Only the one field changes; the other three come from the cached or current rectangle.
    TwipRect r = get(w);
    r.left = v;
    set(w, r);
}

void TwipsGeometry::setTop(QWidget *w, double v)
{
    TwipRect r = get(w);
    r.top = v;
    set(w, r);
}

void TwipsGeometry::setWidth(QWidget *w, double v)
{
    TwipRect r = get(w);
    r.width = v;
    set(w, r);
}

void TwipsGeometry::setHeight(QWidget *w, double v)
{
    TwipRect r = get(w);
    r.height = v;
    set(w, r);
}

namespace
{
// Lines are drawn two pixels thick.
constexpr double kLineThickness = 30;
} // namespace

void TwipsGeometry::setVLine(QFrame *line, double x, double y1, double y2)
{
    set(line, {x, y1, kLineThickness, std::max(0.0, y2 - y1)});
}

// The horizontal counterpart: its length is clamped to 0 when x2 is left of x1, and its height is
// the line thickness.
void TwipsGeometry::setHLine(QFrame *line, double x1, double x2, double y)
{
    set(line, {x1, y, std::max(0.0, x2 - x1), kLineThickness});
}

// Centres a button in the span from x to the frame's right edge. For step 1, x = 13498, W = 19050
// and a 2400 wide button give 19050 − 13498 − 2400 = 3152, half 1576, so the left is 15074, the
// designed place of cmdYes.
double centredButtonLeft(double x, double frameWidth, double buttonWidth)
{
    return x + static_cast<double>(platform::roundHalfEven(frameWidth - x - buttonWidth) / 2);
}

// Only the palette's Button role changes; other roles keep the button's current palette.
void setBackColour(QAbstractButton *button, int r, int g, int b)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, QColor(r, g, b));
    button->setPalette(p);
}

namespace
{

const QString kGeneralNote =
    QStringLiteral("Примечание: Элементы крепления подвесов и держателей к несущим поверхностям, дополнительные "
                   "аксессуары и крышки лотков можно добавить в проект на последнем шаге рассчета трассы.");

// Banner height, matching Picture2's designed 1200.
constexpr double kBannerHeight = 1200;
// How far the tab strip reaches past the client width: 19110 − 19050 in the design table.
constexpr double kTabOverhang = 60;
constexpr double kGapUnderTabs = 100;
constexpr double kStepFrameHeight = 3200;
// Information frame height at or below which the picture keeps a 50 twip bottom margin instead of
// 500.
constexpr double kInfoThreshold = 5100;
// Top of every step's vertical separator lines; they run H twips down from here.
constexpr double kLineTop = 120;
// The narrowest gap between a separator line and the controls beside it.
constexpr double kMinGap = 60;

void confirmColour(QAbstractButton *b)
{
    setBackColour(b, 255, 203, 49);
}
void backColour(QAbstractButton *b)
{
    setBackColour(b, 255, 255, 255);
}

// The icon is sized to the button's current size, so the button has to be placed before this call,
// as layoutStep2 does for both arrows.
void setArrowPicture(QAbstractButton *b, const QString &path)
{
    const QPixmap p = platform::loadPicture(path);
    b->setIcon(QIcon(p));
    b->setIconSize(b->size());
}

// Steps 2 to 4 take the place of the step-1 frame.
void placeLikeStep1(TwipsGeometry &g, frmProjectTrassa &w, QWidget *frame)
{
    // Only the frame's own rectangle is kept as a base: width, top and height are copied from fra1
    // and left is 0, so fra1 must already be laid out.
    TwipRect r = g.get(frame);
    r.width = g.width(w.fra1);
    r.top = g.top(w.fra1);
    r.left = 0;
    r.height = g.height(w.fra1);
    g.set(frame, r);
}

void layoutStep1(TwipsGeometry &g, frmProjectTrassa &w)
{
    // Step 1 scales with the frame: offsets are fractions of W and H, and each label–field row
    // sits 0.005 W below the previous field.
    const double W = g.width(w.fra1);
    const double H = g.height(w.fra1);

    g.set(w.lblTipIspolneniyLotok, {0.01 * W, 0.15 * H, 0.15 * W, g.height(w.lblTipIspolneniyLotok)});
    g.set(w.cboTipIspolneniyLotok,
          {g.left(w.lblTipIspolneniyLotok) + g.width(w.lblTipIspolneniyLotok) + 0.01 * W,
           g.top(w.lblTipIspolneniyLotok), g.width(w.lblTipIspolneniyLotok), g.height(w.cboTipIspolneniyLotok)});
    g.set(w.lblTipLotka, {g.left(w.lblTipIspolneniyLotok),
                          g.top(w.cboTipIspolneniyLotok) + g.height(w.cboTipIspolneniyLotok) + 0.005 * W,
                          g.width(w.lblTipIspolneniyLotok), g.height(w.lblTipLotka)});
    g.set(w.cboTipLotka, {g.left(w.cboTipIspolneniyLotok), g.top(w.lblTipLotka), g.width(w.cboTipIspolneniyLotok),
                          g.height(w.cboTipLotka)});
    // The tray type combo goes above its siblings, so it stays on top where a neighbour overlaps
    // it.
    w.cboTipLotka->raise();
    g.set(w.lblDlTrassu, {g.left(w.lblTipLotka), g.top(w.cboTipLotka) + g.height(w.cboTipLotka) + 0.005 * W,
                          g.width(w.lblTipLotka), g.height(w.lblDlTrassu)});
    g.set(w.txtDlinaTrassu, {g.left(w.lblDlTrassu) + g.width(w.lblDlTrassu) + 0.01 * W, g.top(w.lblDlTrassu),
                             g.width(w.lblDlTrassu), g.height(w.txtDlinaTrassu)});
    g.setLeft(w.lbl3M, g.left(w.txtDlinaTrassu) + g.width(w.txtDlinaTrassu) + 0.05 * g.width(w.txtDlinaTrassu));
    g.setTop(w.lbl3M, g.top(w.txtDlinaTrassu));
    const double line1 = g.left(w.lbl3M) + g.width(w.lbl3M) + 0.01 * W;
    // The separator runs from kLineTop for the frame's whole height H.
    g.setVLine(w.Line1, line1, kLineTop, H + kLineTop);
    g.set(w.lblVuborLotka, {line1 + 0.025 * W, g.top(w.lblTipIspolneniyLotok), 0.2 * W, g.height(w.lblVuborLotka)});
    g.set(w.lblLotok,
          {g.left(w.lblVuborLotka), g.top(w.lblTipLotka), 1.5 * g.width(w.lblVuborLotka), g.height(w.lblLotok)});
    g.setVLine(w.Line4, g.left(w.lblLotok) + g.width(w.lblLotok) + 0.025 * W, kLineTop, H + kLineTop);
    const double line2y = g.top(w.lblDlTrassu) + g.height(w.lblDlTrassu) + 0.15 * H;
    const double line2x1 = 0; // the frame's own left once the window is laid out
    // The lid rule is split: Line2 takes the first 30% of the width up to Line1, the caption
    // follows, and Line3 runs from the caption to Line1.
    const double line2x2 = 0.3 * line1;
    g.setHLine(w.Line2, line2x1, line2x2, line2y);
    g.set(w.lblNalKrush,
          {line2x2, line2y - 0.5 * g.height(w.lblNalKrush), w.scaleSet().fixedWidth(1500), g.height(w.lblNalKrush)});
    g.setHLine(w.Line3, g.left(w.lblNalKrush) + g.width(w.lblNalKrush), line1, line2y);
    g.setLeft(w.chkKrushka, g.left(w.lblNalKrush));
    g.setTop(w.chkKrushka, g.top(w.lblNalKrush) + g.height(w.lblNalKrush) + 0.05 * H);
    // The lid combo starts 10% into the left column and spans 70% of it.
    const double d = line1 - line2x1;
    g.set(w.cboKrushLotok,
          {0.1 * d, g.top(w.chkKrushka) + g.height(w.chkKrushka) + 0.05 * H, 0.7 * d, g.height(w.cboKrushLotok)});
    g.setTop(w.cmdYes, 0.5 * H - 0.5 * g.height(w.cmdYes));
    g.setLeft(w.cmdYes, centredButtonLeft(g.left(w.Line4), W, g.width(w.cmdYes)));
    confirmColour(w.cmdYes);
}

// The strip from cmdRight's right edge: the shown columns one pitch apart, the two rows
// under each other, cmdLeft after the fifth shown column; the arrows' states.
void placeHangerStrip(TwipsGeometry &g, frmProjectTrassa &w)
{
    // The buttons' places come from hangerStrip's current position, so this must run again after
    // the strip scrolls.
    const HangerCarousel &strip = w.hangerStrip;
    const RESIZE::ScaleSet &s = w.scaleSet();
    const double sx = s.fixedFactorX, sy = s.fixedFactorY;
    const double x0 = g.left(w.cmdRight) + g.width(w.cmdRight);
    // The first button's current top is the strip's reference; the other buttons' tops are derived
    // from it by HangerCarousel::buttonTop.
    const double t0 = g.top(w.Command1[0]);
    const double size = HangerCarousel::kButtonSize;
    // Buttons beyond either Command1's size or kButtons are left where they are.
    for (int i = 0; i < w.Command1.size() && i < HangerCarousel::kButtons; ++i) {
        platform::Button *b = w.Command1[i];
        // The buttons keep their fixed size, scaled with the strip when the window cannot hold it.
        g.set(b,
              {strip.buttonLeft(i, x0, sx), i > 0 ? HangerCarousel::buttonTop(i, t0, sy) : t0, size * sx, size * sy});
        // The icon is 90% of the button's size at the smaller of the two factors, so it stays
        // square and inside the button.
        const int icon = platform::twipsToPx(0.9 * size * std::min(sx, sy));
        b->setIconSize(QSize(icon, icon));
        b->setVisible(strip.isShown(i));
    }
    g.set(w.cmdLeft,
          {HangerCarousel::leftArrowLeft(x0, sx), g.top(w.cmdRight), g.width(w.cmdRight), g.height(w.cmdRight)});
    // Arrow enablement and the default button follow the strip: exactly the arrow named by
    // defaultArrow becomes the default.
    w.cmdLeft->setEnabled(strip.leftEnabled());
    w.cmdRight->setEnabled(strip.rightEnabled());
    w.cmdLeft->setDefault(strip.defaultArrow() == HangerCarousel::Arrow::Left);
    w.cmdRight->setDefault(strip.defaultArrow() == HangerCarousel::Arrow::Right);
}

void layoutStep2(TwipsGeometry &g, frmProjectTrassa &w)
{
    // All later step-2 measurements use fra2 after it has taken fra1's place.
    placeLikeStep1(g, w, w.fra2);
    const double W = g.width(w.fra2);
    const double H = g.height(w.fra2);

    g.set(w.lblTipPodvesa, {g.left(w.fra2) + 0.015 * W, 0.15 * H, 0.15 * W, g.height(w.lblTipPodvesa)});
    // Each label shares lblTipPodvesa's left and width and sits a fraction of H below the label
    // above it.
    const auto below = [&](QLabel *label, QLabel *above, double gap) {
        g.set(label, {g.left(w.lblTipPodvesa), g.top(above) + gap * H, g.width(w.lblTipPodvesa), g.height(label)});
    };
    // With H = 3200 the label tops come to 0.15, 0.35, 0.5, 0.65 and 0.8 of H: 480, 1120, 1600,
    // 2080 and 2560, the designed places.
    below(w.lblVusotaPodvesa, w.lblTipPodvesa, 0.2);
    below(w.lblKrMetr, w.lblVusotaPodvesa, 0.15);
    below(w.lblKolTrass, w.lblKrMetr, 0.15);
    below(w.lblKolPodvesov, w.lblKolTrass, 0.15);
    // The combo starts one tenth of the label's width past its right edge. With W = 19050 that is
    // 285.75 + 2857.5 + 285.75 ≈ 3429, with a width of 2857.5.
    g.set(w.cboTipPodvesa, {g.left(w.lblTipPodvesa) + g.width(w.lblTipPodvesa) + 0.1 * g.width(w.lblTipPodvesa),
                            g.top(w.lblTipPodvesa), g.width(w.lblTipPodvesa), g.height(w.cboTipPodvesa)});
    // The height entry is 30% of the label's width, about 857 at the designed size. The entries
    // and value labels below reuse that width.
    g.set(w.txtVusotaPodvesa, {g.left(w.cboTipPodvesa), g.top(w.lblVusotaPodvesa), 0.3 * g.width(w.lblVusotaPodvesa),
                               g.height(w.txtVusotaPodvesa)});
    g.set(w.txtKrMetr,
          {g.left(w.txtVusotaPodvesa), g.top(w.lblKrMetr), g.width(w.txtVusotaPodvesa), g.height(w.txtKrMetr)});
    g.set(w.lblKolTrassKoef,
          {g.left(w.txtKrMetr), g.top(w.lblKolTrass), g.width(w.txtKrMetr), g.height(w.lblKolTrassKoef)});
    g.set(w.lblKolPodvesovKoef, {g.left(w.lblKolTrassKoef), g.top(w.lblKolPodvesov), g.width(w.lblKolTrassKoef),
                                 g.height(w.lblKolPodvesovKoef)});
    g.setTop(w.lblVysotaPodvM, g.top(w.txtVusotaPodvesa));
    g.setLeft(w.lblVysotaPodvM, g.left(w.txtVusotaPodvesa) + g.width(w.txtVusotaPodvesa));
    g.setTop(w.lblKrM, g.top(w.txtKrMetr));
    g.setLeft(w.lblKrM, g.left(w.txtKrMetr) + g.width(w.txtKrMetr));

    // The variant strip keeps its designed size while the frame scales: on a narrow frame the
    // gaps on both sides of Line5 (repeated after the strip) shrink so that the two buttons
    // fit between Line6 and the frame's edge; when even that is not enough, the buttons narrow.
    const RESIZE::ScaleSet &s = w.scaleSet();
    const double comboRight = g.left(w.cboTipPodvesa) + g.width(w.cboTipPodvesa);
    // The confirm and back buttons reserve the larger of their scaled design width and their
    // current width.
    const double buttonsWidth = std::max(s.scaled(w.cmdPodtverdity).width, g.width(w.cmdPodtverdity));
    const double stripWidth = HangerCarousel::stripWidth(s.fixedFactorX);
    const double minGap = s.fixedWidth(kMinGap);
    // The room left after the combo, the strip, the buttons and two minimal gaps is split into
    // three gaps: two before the strip and one after it.
    const double room = W - comboRight - stripWidth - buttonsWidth - 2 * minGap;
    // Each gap stays between the minimal gap and one tenth of the combo's width.
    const double gap = std::max(minGap, std::min(0.1 * g.width(w.cboTipPodvesa), room / 3));
    const double stripTop = g.top(w.Command1[0]);
    // The right arrow opens the strip two gaps past the combo, at the arrow's fixed size.
    g.set(w.cmdRight, {comboRight + 2 * gap, stripTop, s.fixedWidth(HangerCarousel::kArrowWidth),
                       s.fixedHeight(HangerCarousel::kArrowHeight)});
    setArrowPicture(w.cmdRight, HangerCarousel::kRightArrowPicture);
    // Line5 falls halfway between the combo and the arrow, i.e. one gap past the combo.
    const double line5 = g.left(w.cmdRight) - 0.5 * (g.left(w.cmdRight) - comboRight);
    g.setVLine(w.Line5, line5, kLineTop, H + kLineTop);
    g.setTop(w.lblVuborPodvesa, g.top(w.cboTipPodvesa));
    // The caption's left is 1.1 × Line5's position, a proportion of it rather than a fixed offset.
    g.setLeft(w.lblVuborPodvesa, 1.1 * line5);

    // The variant strip in its starting position: columns 0 to 4 of nine.
    w.hangerStrip.reset();
    placeHangerStrip(g, w);
    setArrowPicture(w.cmdLeft, HangerCarousel::kLeftArrowPicture);
    // Line6 lies as far past cmdLeft's right edge as cmdRight lies past Line5, so both sides of
    // the strip get the same gap.
    const double line6 = (g.left(w.cmdRight) - line5) + g.left(w.cmdLeft) + g.width(w.cmdLeft);
    g.setVLine(w.Line6, line6, kLineTop, H + kLineTop);
    // The buttons keep their reserved width unless the space after Line6, less two minimal gaps,
    // is smaller; never below 0.
    const double fits = std::max(0.0, std::min(buttonsWidth, W - line6 - 2 * minGap));
    g.setWidth(w.cmdPodtverdity, fits);
    g.setWidth(w.cmdBack, fits);
    g.setLeft(w.cmdPodtverdity, centredButtonLeft(line6, W, g.width(w.cmdPodtverdity)));
    confirmColour(w.cmdPodtverdity);
    // The back button shares the confirm button's left and width, so it sits directly beneath it.
    g.setLeft(w.cmdBack, g.left(w.cmdPodtverdity));
    backColour(w.cmdBack);
}

void layoutStep3(TwipsGeometry &g, frmProjectTrassa &w)
{
    placeLikeStep1(g, w, w.fra3);
    const double W = g.width(w.fra3);
    const double H = g.height(w.fra3);
    const RESIZE::ScaleSet &s = w.scaleSet();
    // Step 3's separators sit a fixed 500 twips past the controls to their left, scaled only when
    // fixed sizes are off.
    const double gap = s.fixedWidth(500);
    // The connector pictures at their fixed size, at the buttons' scale when the window takes it.
    for (platform::Button *b : w.Command2)
        b->setIconSize(QSize(platform::twipsToPx(s.fixedWidth(1500)), platform::twipsToPx(s.fixedHeight(1500))));
    const double line7 = g.left(w.lblKolSoedKoef) + g.width(w.lblKolSoedKoef) + gap;
    g.setVLine(w.Line7, line7, g.top(w.Line7), H + g.top(w.Line7));
    // Line8 follows the third connector button, Command2[2], and fixes where the confirm and back
    // buttons are centred.
    const double line8 = g.left(w.Command2[2]) + g.width(w.Command2[2]) + gap;
    g.setVLine(w.Line8, line8, g.top(w.Line8), H + g.top(w.Line8));
    // The tops come from step 2's cmdBack and cmdPodtverdity, so step 2 must be laid out first in
    // the same cache.
    g.setTop(w.cmdBack3, g.top(w.cmdBack));
    backColour(w.cmdBack3);
    g.setTop(w.cmdPodtverdity3, g.top(w.cmdPodtverdity));
    g.setLeft(w.cmdPodtverdity3, centredButtonLeft(line8, W, g.width(w.cmdPodtverdity3)));
    confirmColour(w.cmdPodtverdity3);
    g.setLeft(w.cmdBack3, g.left(w.cmdPodtverdity3));
}

void layoutStep4(TwipsGeometry &g, frmProjectTrassa &w)
{
    placeLikeStep1(g, w, w.fra4);
    const double W = g.width(w.fra4);
    const double H = g.height(w.fra4);
    // Line9 sits a fixed 500 twips past the quantity caption.
    const double line9 = g.left(w.lblKol88) + g.width(w.lblKol88) + w.scaleSet().fixedWidth(500);
    g.setVLine(w.Line9, line9, g.top(w.Line9), H + g.top(w.Line9));
    g.setTop(w.cmdBack4, g.top(w.cmdBack));
    backColour(w.cmdBack4);
    confirmColour(w.cmdPodtverdity4);
    g.setTop(w.cmdPodtverdity4, g.top(w.cmdPodtverdity));
    // Entering this layout also empties the information caption.
    w.lblVuborInf->setText(QString());
    g.setLeft(w.cmdPodtverdity4, centredButtonLeft(line9, W, g.width(w.cmdPodtverdity4)));
    g.setLeft(w.cmdBack4, g.left(w.cmdPodtverdity4));
    confirmColour(w.cmdPomen);
}

} // namespace

namespace TrayLayout
{

// Re-places only the strip and its arrows from hangerStrip's state, without the rest of step 2. It
// is read through a fresh cache.
void PlaceHangerStrip(frmProjectTrassa &w)
{
    TwipsGeometry g;
    placeHangerStrip(g, w);
}

// Whether the window holds the fixed sizes as designed: the information frame under the fixed
// heights keeps its room, and step 2's hanger strip fits beside the kind column (which ends at
// 0.33 of the frame's width) with the narrowest gaps and the two buttons at their width.
static bool designedSizesFit(frmProjectTrassa &w, double clientWidth, double clientHeight, double tabHeight)
{
    // The height left for the information frame. At the designed 10500 client height, with tabs
    // 380 high (1680 − 1200 − 100), it is 10500 − 1200 − 380 − 100 − 3200 = 5620.
    const double info = clientHeight - kBannerHeight - tabHeight - kGapUnderTabs - kStepFrameHeight;
    // The sum mirrors layoutStep2: label left 0.015, label width 0.15, a gap of 0.1 × 0.15, and
    // combo width 0.15.
    const double kindColumnRight = (0.015 + 0.15 + 0.1 * 0.15 + 0.15) * clientWidth;
    // Five minimal gaps stand for layoutStep2's two minimal gaps plus its three strip gaps at
    // their minimum.
    const double strip = clientWidth - kindColumnRight - HangerCarousel::stripWidth() -
                         w.scaleSet().scaled(w.cmdPodtverdity).width - 5 * kMinGap;
    return w.scaleSet().roomEnough(w.fraVubor, info) && strip >= 0;
}

void LayoutWindow(frmProjectTrassa &w)
{
    TwipsGeometry g;
    const double clientWidth = platform::pxToTwips(w.width());
    const double clientHeight = platform::pxToTwips(w.height());
    const double tabHeight = platform::pxToTwips(w.TabStrip1->tabRect(0).height());
    RESIZE::ScaleSet &s = w.scaleSet();
    // The fixed-size mode is chosen before any fixedWidth or fixedHeight call below, since those
    // results depend on it.
    s.keepFixedSizes(designedSizesFit(w, clientWidth, clientHeight, tabHeight));
    // From the window's own left edge, wherever the user has moved the window to.
    const double formLeft = 0;

    g.set(w.Picture2, {formLeft, 0, clientWidth, s.fixedHeight(kBannerHeight)});
    // The tab strip starts under the banner, reaches 60 twips past the client's right edge and
    // fills the remaining height.
    g.set(w.TabStrip1, {0, g.top(w.Picture2) + g.height(w.Picture2), clientWidth + kTabOverhang,
                        std::max(0.0, clientHeight - g.height(w.Picture2))});
    // The step frame sits below the tab row plus the gap, with the overhang taken back so it
    // matches the client width.
    g.set(w.fra1, {0, g.top(w.TabStrip1) + tabHeight + s.fixedHeight(kGapUnderTabs),
                   g.width(w.TabStrip1) - kTabOverhang, s.fixedHeight(kStepFrameHeight)});
    const double infoTop = g.top(w.fra1) + g.height(w.fra1);
    // The information frame takes every twip below the step frame, clamped at 0 on a very short
    // window.
    g.set(w.fraVubor, {formLeft, infoTop, clientWidth, std::max(0.0, clientHeight - infoTop)});
    const double infoWidth = g.width(w.fraVubor);
    const double infoHeight = g.height(w.fraVubor);

    g.setTop(w.lblKartinka, g.top(w.lblVuborInf));
    g.setTop(w.Picture1, g.top(w.lvwInf));
    const double margin = s.fixedHeight(infoHeight <= s.fixedHeight(kInfoThreshold) ? 50 : 500);
    g.setHeight(w.Picture1, std::max(0.0, infoHeight - g.top(w.lvwInf) - margin));
    g.setWidth(w.Picture1, std::max(0.0, infoWidth - g.left(w.Picture1) - s.fixedWidth(600)));
    // Picture1 starts at half the information width. At 19050 that is 9525, leaving it 19050 −
    // 9525 − 600 = 8925 wide.
    g.setLeft(w.Picture1, static_cast<double>(platform::roundHalfEven(infoWidth) / 2));
    // The image is centred only after Picture1 has its final size and place.
    Step1::CenterImageInPicture(w.Image1, w.Picture1);
    g.setHeight(w.lvwInf, g.height(w.Picture1));
    // lvwInf keeps its left and ends 300 twips short of Picture1; at 19050 that makes it 9225
    // wide, as designed.
    g.setWidth(w.lvwInf, std::max(0.0, infoWidth - g.left(w.Picture1) - s.fixedWidth(300)));
    g.setLeft(w.lblKartinka, g.left(w.Picture1));
    // txt1488 copies lvwInf's rectangle while lvwInf still has Picture1's full height; the next
    // line then shortens only lvwInf.
    g.set(w.txt1488, {g.left(w.lvwInf), g.top(w.lvwInf), g.width(w.lvwInf), g.height(w.lvwInf)});
    g.setHeight(w.lvwInf, 0.65 * infoHeight);

    w.lbStep2Inf->setText(kGeneralNote);
    // The note starts just under lvwInf, the 1.001 factor avoiding any overlap, and fills the rest
    // of Picture1's height.
    g.set(w.lbStep2Inf, {g.left(w.lvwInf), g.top(w.lvwInf) + 1.001 * g.height(w.lvwInf), g.width(w.lvwInf),
                         std::max(0.0, g.height(w.Picture1) - g.height(w.lvwInf))});
    w.lbStep2Inf->show();

    // The order is required: each later step reads places that the earlier ones wrote into this
    // cache.
    layoutStep1(g, w);
    layoutStep2(g, w);
    layoutStep3(g, w);
    layoutStep4(g, w);
}

} // namespace TrayLayout

} // namespace wizards::tray

namespace
{
// The layouts run from the window's own resize handler: they never create the window.
wizards::tray::frmProjectTrassa *loadedTrassa()
{
    // Gives null when the window is not loaded, and the wrappers below then do nothing.
    return platform::forms::peek<wizards::tray::frmProjectTrassa>();
}
} // namespace

namespace fra1UPR
{
void LayoutStep1Frame()
{
    // Each wrapper lays out its one step with a fresh cache, so it measures from the widgets'
    // current geometry.
    if (auto *w = loadedTrassa()) {
        wizards::tray::TwipsGeometry g;
        wizards::tray::layoutStep1(g, *w);
    }
}
} // namespace fra1UPR

namespace fra2Upr
{
void LayoutStep2Frame()
{
    if (auto *w = loadedTrassa()) {
        wizards::tray::TwipsGeometry g;
        wizards::tray::layoutStep2(g, *w);
    }
}
} // namespace fra2Upr

namespace fraVuborUPR
{
void LayoutStep3Frame()
{
    if (auto *w = loadedTrassa()) {
        wizards::tray::TwipsGeometry g;
        wizards::tray::layoutStep3(g, *w);
    }
}
} // namespace fraVuborUPR

namespace fra4Upr
{
void LayoutStep4Frame()
{
    if (auto *w = loadedTrassa()) {
        wizards::tray::TwipsGeometry g;
        wizards::tray::layoutStep4(g, *w);
    }
}
} // namespace fra4Upr
