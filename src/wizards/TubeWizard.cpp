/*
 * Builds and lays out the pipe and conduit wizard window and handles its step-1, fastening and
 * specification pages. The form owns a scale set and a design table. Controls made through place
 * and label take their rectangles from the design table by name. buildHeader must run before the
 * other builders so the tab strip lies behind them. The tube functions work only on a TubeControls
 * set: they lay out step 1 around the information frame and the fastening frame inside step 1,
 * switch between the wizard page and the specification page, and set up the variant buttons from
 * the catalog. They also check the pitch and write product and fastening rows into the section
 * list through TubeSteps.
 */
#include "wizards/TubeWizard.h"

#include "platform/ListColumns.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "wizards/WindowControls.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayLayout.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace wizards
{

namespace
{

// The variant buttons show their number large, as designed.
QFont variantFont(double pointSize)
{
    // Several serif families are listed so that a system without the first one still finds a
    // similar serif face.
    QFont f;
    f.setFamilies(
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    f.setPointSizeF(pointSize);
    f.setBold(true);
    return f;
}

// Fixed sizes below are in twips, the unit used by the design table and the layout functions.
constexpr double kVariantPointSize = 36;
constexpr double kBannerHeight = 1200;
constexpr double kTabOverhang = 60;
constexpr double kGapUnderTabs = 100;
constexpr double kProvisionalStepHeight = 3200;
constexpr double kInfoThreshold = 5100;
constexpr double kLineTop = 120;
// A column sized to its header is at least this wide, so short values stay readable.
constexpr double kDefaultColumnWidth = 1200;

double atLeast0(double v)
{
    // Clamps a size at zero when the window is smaller than its fixed parts would need.
    return std::max(0.0, v);
}

} // namespace

TubeWizardForm::TubeWizardForm(const Kind &kind, RESIZE::RememberedSize &size, const DesignTable &design)
    : WizardForm(kind, size), design_(design)
{
    // TubeControls points at the form's own scale set, so the layout functions, given only the
    // controls, still reach it. The pointer is valid while the form exists.
    tube_.scale = &scale_;
    setFont(controls::windowFont());
}

void TubeWizardForm::place(QWidget *c, const QString &name)
{
    // Gives the control the design rectangle recorded under this name, scaled by the form's scale
    // set.
    controls::place(c, name, design_, scale_);
}

QLabel *TubeWizardForm::label(QWidget *parent, const QString &name, const QString &caption)
{
    return controls::label(design_, scale_, parent, name, caption);
}

QFrame *TubeWizardForm::makeLine(QWidget *parent, const QString &name)
{
    return controls::line(design_, scale_, parent, name, true);
}

QGroupBox *TubeWizardForm::makeFrame(const QString &name, const QString &caption)
{
    return controls::frame(design_, scale_, this, name, caption);
}

void TubeWizardForm::buildHeader(const QString &suffix)
{
    // The tab strip first: every other control lies in front of it.
    tube_.tabs = make<platform::TabStrip>(this, QStringLiteral("Tbs") + suffix);
    tube_.tabs->addTab(QStringLiteral("Расчёт Трассы"));
    tube_.tabs->addTab(QStringLiteral("Спецификация"));
    tube_.tabs->setExpanding(false);
    tube_.tabs->setDrawBase(true);
    tube_.banner = make<QLabel>(this, QStringLiteral("pct2") + suffix);
    tube_.banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The banner path is built from the suffix, so each kind's picture folder supplies its own
    // header.
    tube_.banner->setPixmap(platform::loadPicture(QStringLiteral("\\Pictures\\%1\\Shapka.jpg").arg(suffix)));
}

void TubeWizardForm::buildFasteningControls(QGroupBox *frame, const QString &suffix, const QString &confirmName,
                                            const QString &backName)
{
    TubeControls &t = tube_;
    t.fastening = frame;
    t.countCaption = label(frame, QStringLiteral("lblKolSoed") + suffix, QStringLiteral("Количество крепеж. элем.:"));
    t.count = label(frame, QStringLiteral("lblKolSoedKoef") + suffix, QString());
    t.pitchCaption = label(frame, QStringLiteral("lblStep") + suffix, QStringLiteral("Шаг крепления:"));
    t.pitch = make<platform::ValidatingEdit>(frame, QStringLiteral("txtStep") + suffix);
    // Starting at "0" means no fastening points are counted until a pitch is typed.
    t.pitch->setText(QStringLiteral("0"));
    t.line7 = makeLine(frame, QStringLiteral("Line7") + suffix);
    // The four variant buttons are named Command2_0 to Command2_3, without the suffix.
    for (int i = 0; i < 4; ++i) {
        auto *b = make<platform::Button>(frame, QStringLiteral("Command2_%1").arg(i), QString());
        b->setFont(variantFont(kVariantPointSize));
        // The scale entry made for the button, if any, records the large design size, so later
        // rescaling starts from 36 pt rather than from the window font.
        for (RESIZE::ScaledControl &s : scale_.controls)
            if (s.widget == b)
                s.designFontPt = kVariantPointSize;
        t.variants.append(b);
    }
    t.line8 = makeLine(frame, QStringLiteral("Line8") + suffix);
    t.confirmFastening = make<platform::Button>(frame, confirmName, QStringLiteral("Подтвердить Выбор"));
    t.backFastening = make<platform::Button>(frame, backName, QStringLiteral("Вернуться на шаг назад"));
}

void TubeWizardForm::buildInformationFrame(const QString &suffix)
{
    TubeControls &t = tube_;
    t.info = makeFrame(QStringLiteral("fraInf") + suffix, QStringLiteral("Информация"));
    t.prompt = label(t.info, QStringLiteral("lblVuborInf") + suffix, QStringLiteral("Label1"));
    t.prompt->hide();
    t.pictureCaption = label(t.info, QStringLiteral("lblKartinka") + suffix, QStringLiteral("Изображение:"));
    t.choices = make<platform::ReportListView>(t.info, QStringLiteral("lvwInf") + suffix);
    t.pictureBox = make<QLabel>(t.info, QStringLiteral("pct1") + suffix);
    t.pictureBox->setFrameShape(QFrame::Panel);
    t.pictureBox->setFrameShadow(QFrame::Sunken);
    t.pictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t.pictureBox->setAutoFillBackground(true);
    // The image keeps its picture's own size: it is not scaled with the window.
    t.image = new QLabel(t.pictureBox);
    t.image->setObjectName(QStringLiteral("img1") + suffix);
    t.note = make<QLabel>(t.info, QStringLiteral("lblPrimech") + suffix, QStringLiteral("Label1"));
    t.note->setWordWrap(true);
    t.note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t.note->hide();
    t.stepNumber = label(t.info, QStringLiteral("lblNumStep") + suffix, QStringLiteral("Label1"));
    t.stepNumber->hide();
}

void TubeWizardForm::buildSpecificationTab(const QString &suffix)
{
    TubeControls &t = tube_;
    // The specification list is the base form's section list, so section rows live there and only
    // its place comes from this design table.
    t.spec = sectionList_;
    place(t.spec, QStringLiteral("lvwSpec") + suffix);
    t.specAll = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAll") + suffix);
    t.specGroup = make<platform::ReportListView>(this, QStringLiteral("lvwSpecGroup") + suffix);
    t.specAllGroup = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAllGroup") + suffix);
    t.opt1 = make<platform::OptionButton>(this, QStringLiteral("opt1") + suffix, QStringLiteral("Текущий участок"));
    t.opt1->setChecked(true);
    t.opt2 = make<platform::OptionButton>(this, QStringLiteral("opt2") + suffix, QStringLiteral("Прочие участки"));
    t.finish =
        make<platform::Button>(this, QStringLiteral("cmdFinish") + suffix, QStringLiteral("Завершить расчёт проекта"));
    t.excel = make<platform::Button>(this, QStringLiteral("cmdExcel") + suffix, QStringLiteral("Экспорт в Excel"));
    t.save = make<platform::Button>(this, QStringLiteral("cmdSave") + suffix, QStringLiteral("Сохранить"));
    t.group = make<platform::Button>(this, QStringLiteral("cmdSgrup") + suffix,
                                     QStringLiteral("Сгруппировать/Разгруппировать"));
    t.newSection =
        make<platform::Button>(this, QStringLiteral("cmdNovUchast") + suffix, QStringLiteral("Новый участок"));
    // Every specification control starts hidden; showSpecPage shows them when the specification
    // tab is chosen.
    for (QWidget *c :
         {static_cast<QWidget *>(t.spec), static_cast<QWidget *>(t.specAll), static_cast<QWidget *>(t.specGroup),
          static_cast<QWidget *>(t.specAllGroup), static_cast<QWidget *>(t.opt1), static_cast<QWidget *>(t.opt2),
          static_cast<QWidget *>(t.finish), static_cast<QWidget *>(t.excel), static_cast<QWidget *>(t.save),
          static_cast<QWidget *>(t.group), static_cast<QWidget *>(t.newSection)})
        c->hide();
    // Lowering the strip keeps every control created later in front of it.
    t.tabs->lower();
}

void TubeWizardForm::scaleAtLoad()
{
    // The window starts at its design size, so the load rule scales from a known base.
    setFormGeometryTwips(0, 0, kTubeWindowWidth, kTubeWindowHeight);
    if (RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeFormControls)) {
        // The scaling resized the window: that first resize only arms the later ones.
        RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeFormControls);
    }
}

void TubeWizardForm::fillClientArea()
{
    // Without a main frame the window keeps its current size.
    if (platform::MainFrame *m = platform::mainFrame())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
}

namespace tube
{

using platform::TwipRect;
using tray::TwipsGeometry;

double half(double twips)
{
    // Rounded half to even and then halved; for example, 6.5 rounds to 6 and halves to 3.
    return static_cast<double>(platform::roundHalfEven(twips) / 2);
}

void firstColumnShare(platform::ReportListView *list)
{
    // The first column takes 60% of the list's current width, converted from pixels to twips.
    list->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(list->width()));
}

void setDefaultColumnWidths(platform::ReportListView *list)
{
    fraVuborUPR::AutoSizeListColumns(list);
    // After fitting to content, any column narrower than 1200 twips is widened to 1200.
    for (int i = 0; i < list->list()->headers().size(); ++i)
        if (list->columnWidthTwips(i) < kDefaultColumnWidth)
            list->setColumnWidthTwips(i, kDefaultColumnWidth);
}

void confirmColour(QAbstractButton *b)
{
    tray::setBackColour(b, 255, 203, 49);
}

void backColour(QAbstractButton *b)
{
    tray::setBackColour(b, 255, 255, 255);
}

void layoutWindow(TwipsGeometry &g, const TubeControls &c, double clientWidth, double clientHeight)
{
    // The tab height is read from the first tab's drawn rectangle, so it follows the strip's font
    // and style.
    const double tabHeight = platform::pxToTwips(c.tabs->tabRect(0).height());
    // The fixed heights as designed while the information frame under them keeps its room.
    RESIZE::ScaleSet &s = *c.scale;
    s.keepFixedSizes(
        s.roomEnough(c.info, clientHeight - kBannerHeight - tabHeight - kGapUnderTabs - kProvisionalStepHeight));
    // From the window's own left edge, wherever the user has moved the window to.
    const double formLeft = 0;
    g.set(c.banner, {formLeft, 0, clientWidth, s.fixedHeight(kBannerHeight)});
    // The strip is 60 twips wider than the client area, and step 1 subtracts that again, so step 1
    // is exactly the client width.
    g.set(c.tabs, {0, g.top(c.banner) + g.height(c.banner), clientWidth + kTabOverhang,
                   atLeast0(clientHeight - g.height(c.banner))});
    QGroupBox *step1 = c.steps.first();
    // Step 1 gets the provisional height first; the information frame's top is then derived from
    // it.
    g.set(step1, {0, g.top(c.tabs) + tabHeight + s.fixedHeight(kGapUnderTabs), atLeast0(g.width(c.tabs) - kTabOverhang),
                  s.fixedHeight(kProvisionalStepHeight)});
    const double infoTop = g.top(step1) + g.height(step1);
    g.set(c.info, {formLeft, infoTop, clientWidth, atLeast0(clientHeight - infoTop)});
    // Ending where the information frame begins at the latest: a low frame would reach into it.
    g.setHeight(step1, atLeast0(std::min(g.height(c.tabs) - 1.1 * g.height(c.info), infoTop - g.top(step1))));

    const double infoWidth = g.width(c.info);
    const double infoHeight = g.height(c.info);
    g.setTop(c.pictureCaption, g.top(c.prompt));
    g.setTop(c.pictureBox, g.top(c.choices));
    // A short information frame, at or below the threshold, keeps a 50-twip margin under the
    // picture; a taller one keeps 500. Both are scaled.
    const double margin = s.fixedHeight(infoHeight <= s.fixedHeight(kInfoThreshold) ? 50 : 500);
    g.setHeight(c.pictureBox, atLeast0(infoHeight - g.top(c.choices) - margin));
    // The width is taken against the picture box's earlier left edge, before the next line moves
    // the box to the middle; swapping the two lines would change the width.
    g.setWidth(c.pictureBox, atLeast0(infoWidth - g.left(c.pictureBox) - s.fixedWidth(600)));
    g.setLeft(c.pictureBox, half(infoWidth));
    // The image is centred only after the box has its final size and place.
    Step1::CenterImageInPicture(c.image, c.pictureBox);
    // With the picture box at half the frame width, the list becomes half the frame less 300 twips
    // wide.
    g.setWidth(c.choices, atLeast0(infoWidth - g.left(c.pictureBox) - s.fixedWidth(300)));
    g.setLeft(c.pictureCaption, g.left(c.pictureBox));
    g.setHeight(c.choices, 0.65 * infoHeight);

    c.note->setText(kStep1Note);
    // The note sits just under the list and is as wide as the list. It is as tall as the part of
    // the picture box's height below the list.
    g.set(c.note, {g.left(c.choices), g.top(c.choices) + 1.001 * g.height(c.choices), g.width(c.choices),
                   atLeast0(g.height(c.pictureBox) - g.height(c.choices))});
    c.note->show();
}

void layoutFasteningFrame(TwipsGeometry &g, const TubeControls &c)
{
    QGroupBox *f = c.fastening;
    QGroupBox *step1 = c.steps.first();
    // The fastening frame takes step 1's rectangle, and everything inside it is placed in
    // fractions of its width W and height H.
    g.set(f, {0, g.top(step1), g.width(step1), g.height(step1)});
    const double W = g.width(f);
    const double H = g.height(f);

    g.set(c.countCaption, {0.01 * W, 0.15 * H, 0.15 * W, g.height(c.countCaption)});
    const double capLeft = g.left(c.countCaption);
    const double capWidth = g.width(c.countCaption);
    // The count sits a quarter of the caption's width in, is half as wide, and starts 1.5 caption
    // heights below the caption's top.
    g.set(c.count, {capLeft + 0.25 * capWidth, g.top(c.countCaption) + 1.5 * g.height(c.countCaption), 0.5 * capWidth,
                    g.height(c.count)});
    g.set(c.pitchCaption,
          {capLeft, g.top(c.countCaption) + g.height(c.countCaption) + 0.15 * H, 0.15 * W, g.height(c.pitchCaption)});
    g.set(c.pitch,
          {g.left(c.pitchCaption) + 0.25 * g.width(c.pitchCaption),
           g.top(c.pitchCaption) + 1.5 * g.height(c.pitchCaption), 0.5 * g.width(c.pitchCaption), g.height(c.pitch)});
    const double line7 = capLeft + capWidth + 0.1 * W;
    // The divider runs the frame's full height, shifted down by kLineTop.
    g.setVLine(c.line7, line7, kLineTop, H + kLineTop);

    platform::Button *first = c.variants.first();
    // The variant buttons run left to right, 5% of W apart, each at the first button's top, which
    // centres it vertically.
    g.setLeft(first, line7 + 0.05 * W);
    g.setTop(first, half(H - g.height(first)));
    for (int i = 1; i < c.variants.size(); ++i) {
        platform::Button *prev = c.variants[i - 1];
        g.setLeft(c.variants[i], g.left(prev) + g.width(prev) + 0.05 * W);
        g.setTop(c.variants[i], g.top(first));
    }
    platform::Button *last = c.variants.last();
    // The second divider follows the last variant button by the same 5% gap.
    const double line8 = g.left(last) + g.width(last) + 0.05 * W;
    g.setVLine(c.line8, line8, kLineTop, H + kLineTop);

    g.setTop(c.confirmFastening, 0.25 * H);
    // The confirm button's left edge is computed by tray::centredButtonLeft from the second
    // divider and the frame width.
    g.setLeft(c.confirmFastening, tray::centredButtonLeft(line8, W, g.width(c.confirmFastening)));
    confirmColour(c.confirmFastening);
    // The back button sits under the confirm button with the same left edge and a gap of 10% of H.
    g.setLeft(c.backFastening, g.left(c.confirmFastening));
    g.setTop(c.backFastening, g.top(c.confirmFastening) + g.height(c.confirmFastening) + 0.1 * H);
    backColour(c.backFastening);
}

namespace
{

QList<QWidget *> specTabControls(const TubeControls &c)
{
    // The two grouped lists are not in this set; showWizardPage hides them separately.
    return {c.spec, c.specAll, c.opt1, c.opt2, c.newSection, c.group, c.excel, c.save, c.finish};
}

void showSpecPage(const TubeControls &c)
{
    TwipsGeometry g;
    // All step frames and the information frame are hidden, so the specification page occupies the
    // tab area alone.
    for (QGroupBox *f : c.steps)
        f->hide();
    c.info->hide();
    c.spec->show();
    c.specAll->show();
    QWidget *t = c.tabs;
    // The fixed offsets, scaled like the rest when the window cannot hold them as designed.
    const RESIZE::ScaleSet &s = *c.scale;
    // Right of the options' strip, wide enough for their captions whole.
    const double listLeft =
        std::max(s.fixedWidth(1000),
                 10 + platform::pxToTwips(std::max(c.opt1->wholeCaptionWidth(), c.opt2->wholeCaptionWidth())));
    // The width leaves room for the button column, and shrinks by however far listLeft goes beyond
    // 1000. Subtracting that excess keeps the buttons inside the strip.
    g.set(c.spec, {listLeft, g.top(t) + s.fixedHeight(500),
                   atLeast0(g.width(t) - s.fixedWidth(2000) - g.width(c.finish) - (listLeft - s.fixedWidth(1000))),
                   0.3 * g.height(t)});
    c.spec->raise();
    g.set(c.specAll, {g.left(c.spec), g.top(c.spec) + g.height(c.spec) + s.fixedHeight(100), g.width(c.spec),
                      atLeast0(0.8 * g.height(t) - g.height(c.spec))});
    c.opt1->show();
    c.opt2->show();
    // The options fill the strip left of the lists.
    for (platform::OptionButton *o : {c.opt1, c.opt2})
        g.set(o, {10, g.top(o == c.opt1 ? c.spec : c.specAll), atLeast0(g.left(c.spec) - 10), g.height(o)});
    const double buttonsLeft = g.left(c.spec) + g.width(c.spec) + s.fixedWidth(500);
    double top = g.top(c.spec);
    // The buttons stack downward from the list's top, 1000 scaled twips apart.
    for (platform::Button *b : {c.finish, c.excel, c.save, c.group, c.newSection}) {
        g.setLeft(b, buttonsLeft);
        g.setTop(b, top);
        b->show();
        top += s.fixedHeight(1000);
    }
    confirmColour(c.newSection);
}

void showWizardPage(const TubeControls &c, int step)
{
    // A step outside the range shows no step frame, but the information frame is still shown.
    if (step >= 1 && step <= c.steps.size())
        c.steps[step - 1]->show();
    c.info->show();
    for (QWidget *w : specTabControls(c))
        w->hide();
    c.specAllGroup->hide();
    c.specGroup->hide();
}

} // namespace

void showSpecTab(const TubeControls &c, int tab, int step)
{
    // Tab 2 is the specification page; any other value shows the wizard page with the given step.
    if (tab == 2)
        showSpecPage(c);
    else
        showWizardPage(c, step);
}

void switchTab(const TubeControls &c, int &stepBeforeSpec)
{
    const int tab = c.tabs->selectedTab();
    if (tab != 2) {
        showSpecTab(c, tab, stepBeforeSpec);
        return;
    }
    // The first step whose own visibility flag is set is remembered; if none is set, the earlier
    // remembered step stays.
    for (int i = 0; i < c.steps.size(); ++i) {
        if (platform::ownVisible(c.steps[i])) {
            stepBeforeSpec = i + 1;
            break;
        }
    }
    // The hidden step-number label holds the remembered step as text.
    c.stepNumber->setText(QString::number(stepBeforeSpec));
    showSpecTab(c, 2, stepBeforeSpec);
    // Grouping and export wait for the product row's quantity; a reloaded section keys it with its
    // section number, so the key's beginning is what counts.
    const platform::ReportModel *rows = c.spec->list();
    const int product = rows->findKeyPrefix(c.kind->rowKey);
    // findKeyPrefix gives 0 when no row matches. Without a product row, or with an empty quantity,
    // grouping and export stay hidden.
    if (product == 0 || rows->cell(product, TubeSteps::kQuantityColumn).isEmpty()) {
        c.group->hide();
        c.excel->hide();
    }
}

void showPicture(QLabel *image, QLabel *box, const QString &path)
{
    Step1::LoadImage(image, path);
    Step1::CenterImageInPicture(image, box);
}

void showProductPicture(const TubeSteps::Kind &kind, const QString &name, QLabel *image, QLabel *box)
{
    showPicture(image, box, TubeSteps::picturePath(kind, name));
}

bool setupVariantButtons(const TubeControls &c, const QString &product, double fontFactor, bool withTooltips)
{
    // Button k stands for variant k + 1, so only the numbers 1 to 4 can be enabled.
    const QList<int> variants = TubeSteps::fasteningVariants(*c.kind, product);
    for (int k = 0; k < c.variants.size(); ++k) {
        platform::Button *b = c.variants[k];
        if (!variants.contains(k + 1)) {
            // A button without a variant in the catalog is disabled and loses any icon from an
            // earlier product.
            b->setEnabled(false);
            b->setIcon(QIcon());
            continue;
        }
        b->setText(QString::number(k + 1));
        b->setEnabled(true);
        confirmColour(b);
        // The number is drawn at 36 pt times the caller's font factor.
        b->setFont(variantFont(kVariantPointSize * fontFactor));
        if (withTooltips)
            b->setToolTip(QStringLiteral("Вариант№") + QString::number(k + 1));
    }
    // False when the product has no fastening variant at all.
    return !variants.isEmpty();
}

void resetVariantButtons(const TubeControls &c)
{
    for (platform::Button *b : c.variants) {
        b->setEnabled(false);
        b->setIcon(QIcon());
    }
}

void fillVariantComposition(const TubeSteps::Kind &kind, const QString &product, int variant,
                            platform::ReportListView *list)
{
    TubeSteps::fillItems(*list->list(), TubeSteps::fasteningParts(kind, product, variant));
    firstColumnShare(list);
}

bool validatePitch(const TubeControls &c)
{
    // A refused pitch gets the refused look and a message box, and the count label is left
    // unchanged.
    const TubeSteps::PitchCheck check = TubeSteps::checkPitch(c.pitch->text());
    if (!check.accepted) {
        c.pitch->setRefusedLook(true);
        platform::msgBox(check.message, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         QStringLiteral("Ошибка"));
        return false;
    }
    // The accepted text, with its sign dropped, replaces what was typed.
    c.pitch->setText(check.text);
    c.pitch->setRefusedLook(false);
    // A pitch that counts too many points is refused on the box itself, and the count label is
    // left unchanged.
    if (TubeSteps::tooManyFastenings(c.routeLength->text(), check.text)) {
        c.pitch->refuse(platform::uncountableMessage(platform::NumberKind::Pitch));
        return false;
    }
    c.count->setText(TubeSteps::fasteningCount(c.routeLength->text(), check.text));
    return true;
}

void confirmFastening(const TubeControls &c)
{
    // The check runs again on the current texts, because the route length or pitch may have
    // changed since validation.
    if (TubeSteps::tooManyFastenings(c.routeLength->text(), c.pitch->text())) {
        c.pitch->refuse(platform::uncountableMessage(platform::NumberKind::Pitch));
        return;
    }
    platform::ReportModel *section = c.spec->list();
    // Earlier fastening rows are removed first, so confirming again replaces them instead of
    // adding a second set.
    TubeSteps::removeFasteningRows(*section);
    // Counted again now: a count kept from before going back a step would not match the pitch
    // and the route length shown.
    c.count->setText(TubeSteps::fasteningCount(c.routeLength->text(), c.pitch->text()));
    // The rows come from the composition shown in the choices list, with the section caption read
    // from status panel 5.
    TubeSteps::addFasteningRows(*section, *c.choices->list(), c.count->text(), platform::panelText(5));
    c.tabs->selectTab(2);
}

bool computeProductCount(const TubeSteps::Kind &kind, const QString &length, QLabel *count, const QString &product)
{
    const std::optional<QVariant> d = TubeSteps::pieceLength(kind, product);
    // A missing length row or an uncountable route returns false and leaves the count label as it
    // was.
    const std::optional<std::int64_t> n = d ? TubeSteps::pieceCount(length, *d) : std::nullopt;
    if (!n)
        return false;
    count->setText(QString::number(*n));
    return true;
}

bool refuseChoice(const TubeControls &c, const TubeSteps::ProductChoice &choice)
{
    // A route too long to count is refused on the route box; any other refusal is shown in a
    // message box.
    if (choice.uncountable)
        c.routeLength->refuse(choice.refusal);
    else if (!choice.refusal.isEmpty())
        platform::msgBox(choice.refusal, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         TubeSteps::kRefusalTitle);
    // True whenever the choice carries a refusal, so the caller stops there.
    return !choice.refusal.isEmpty();
}

void addProductRows(const TubeSteps::Kind &kind, const QString &name, platform::ReportListView *list,
                    const QString &count)
{
    const std::optional<TubeSteps::Item> item = TubeSteps::product(kind, name);
    if (!item)
        return; // the confirmation refuses such a choice before it gets here
    TubeSteps::addProductRow(*list->list(), kind, *item, count, platform::panelText(5));
    // The first column is resized after the row is added, to 60% of the list's width.
    firstColumnShare(list);
}

bool sectionHasRows(const TubeControls &c)
{
    // Any row at all, product or fastening, lets the operation proceed.
    if (c.spec->list()->count() > 0)
        return true;
    platform::msgBox(QStringLiteral("Текущий участок пуст. Операция невозможна!"), platform::MsgButtons::Ok,
                     platform::MsgIcon::Critical, TubeSteps::kRefusalTitle);
    return false;
}

} // namespace tube

} // namespace wizards
