/*
 * Builds the cross-section window and carries out its calculation. The user picks a cable brand
 * and size, types a count and confirms; each confirmed line goes into lvwKabeli and lblSechKab is
 * recomputed from the list. The pick button fills cboLotki with fitting trays while the total is
 * below the limit in lblMax; choosing a tray shows its pictures, description and sizes, draws the
 * fill of Shape2 inside Shape1 and writes the tray's limit into lblMax. The texts of lblSechKab
 * and lblMax are the shared state the handlers parse to compare total with limit, and each change
 * to the list empties cboLotki so the trays must be picked again for the new total.
 */
#include "reference/frmSecheniy.h"

#include "platform/ListColumns.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "reference/LoadKatalog.h"
#include "reference/Secheniy.h"

#include <QItemSelectionModel>

namespace reference
{

using platform::MsgButtons;
using platform::MsgIcon;
using platform::TwipRect;

namespace
{

const QString kWarningTitle = QStringLiteral("Предупреждение...");
// Shown by both cmdVspisok_Click and cmdPodbor_Click when the total does not pass their limit
// test.
const QString kOverLimit = QStringLiteral("Расчетное суммарное сечение кабельных линий превышает допустимое!");
constexpr double kHeaderHeight = 1900;

QFont boldFont(double points)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

double halfWhole(double x)
{
    // The whole number is halved with the fraction dropped: x = 495 gives 247.
    return static_cast<double>(platform::roundHalfEven(x) / 2);
}

void warn(const QString &text)
{
    // Every warning of this window uses the critical icon and the shared title.
    platform::msgBox(text, MsgButtons::Ok, MsgIcon::Critical, kWarningTitle);
}
} // namespace

RESIZE::RememberedSize &frmSecheniy::rememberedSize()
{
    static RESIZE::RememberedSize size;
    return size;
}

frmSecheniy::frmSecheniy() : ReferenceForm(kFormName, QStringLiteral("Сечения"), rememberedSize())
{
    // Names the widget and records its design rectangle with scale_, which the layout reads back
    // through rectOf.
    const auto place = [this](QWidget *w, const char *name, const TwipRect &design) {
        w->setObjectName(QString::fromLatin1(name));
        scale_.add(w, design);
    };
    // Each caption label gets the bold 8.25 point font before it is placed.
    const auto label = [&](const char *name, const QString &caption, const TwipRect &design) {
        auto *l = new QLabel(caption, this);
        l->setFont(boldFont(8.25));
        place(l, name, design);
        return l;
    };
    // Buttons get the same bold font as the labels.
    const auto button = [&](const char *name, const QString &caption, const TwipRect &design) {
        auto *b = new platform::Button(caption, this);
        b->setFont(boldFont(8.25));
        place(b, name, design);
        return b;
    };

    Picture2 = new QLabel(this);
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(platform::loadPicture(kHeaderPicture));
    place(Picture2, "Picture2", {0, 0, 19200, kHeaderHeight});

    Shape1 = new ShapeBox(this);
    // The outline and fill colours are set here and again on every layout.
    Shape1->setFillColour(Secheniy::kOutlineColour);
    place(Shape1, "Shape1", {960, 2000, 7680, 2070});
    Shape2 = new ShapeBox(this);
    Shape2->setFillColour(Secheniy::kFillColour);
    place(Shape2, "Shape2", {970, 2900, 6144, 828});
    // The dimension lines are placed by the layout alone.
    Line1 = new LineControl(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line2 = new LineControl(this);
    Line2->setObjectName(QStringLiteral("Line2"));
    lblH = label("lblH", QStringLiteral("H"), {360, 2800, 495, 495});
    // "W:" and the height on two lines: the label is narrower than the text on one.
    lblH->setWordWrap(true);
    lblH->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblW = label("lblW", QStringLiteral("W"), {4800, 4270, 615, 255});

    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    {
        QPalette p = Picture1->palette();
        p.setColor(QPalette::Window, Qt::white);
        Picture1->setPalette(p);
    }
    place(Picture1, "Picture1", {10940, 2400, 6912, 5300});
    Image1 = new QLabel(Picture1);
    // Only named, not registered with scale_, so the scaler never moves it inside Picture1.
    Image1->setObjectName(QStringLiteral("Image1"));

    lblLabKabel = label("lblLabKabel", QStringLiteral("Марка кабеля:"), {480, 4560, 4800, 315});
    cboMarka = new platform::ComboBox(this);
    place(cboMarka, "cboMarka", {480, 4975, 4800, 315});
    lblLabTip = label("lblLabTip", QStringLiteral("Сечение:"), {480, 5400, 4800, 315});
    cboTip = new platform::ComboBox(this);
    place(cboTip, "cboTip", {480, 5815, 2400, 315});
    cmdPodbor = button("cmdPodbor", QStringLiteral("Подобрать"), {5760, 4560, 2295, 730});
    Label1 = label("Label1", QStringLiteral("Доступные изделия:"), {5760, 5400, 5055, 315});
    cboLotki = new platform::ComboBox(this);
    place(cboLotki, "cboLotki", {5760, 5815, 4320, 315});
    lblKolProv = label("lblKolProv", QStringLiteral("Количество:"), {480, 6240, 4800, 315});
    txtColKab = new platform::ValidatingEdit(this);
    // The count starts at 1, a value checkCount accepts.
    txtColKab->setText(QStringLiteral("1"));
    place(txtColKab, "txtColKab", {480, 6655, 2400, 315});
    cmdVspisok = button("cmdVspisok", QStringLiteral("Подтвердить"), {2976, 6655, 2400, 315});
    lblSechTekuw = label("lblSechTekuw", QStringLiteral("Итого сечение:"), {480, 9520, 4800, 315});
    // Starts at "0"; the handlers parse this text with numberOr0 as the running total.
    lblSechKab = label("lblSechKab", QStringLiteral("0"), {5760, 9520, 2400, 255});
    lblSechKab->setFrameShape(QFrame::Box);
    lblSechKab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lvwKabeli = new platform::ReportListView(this);
    place(lvwKabeli, "lvwKabeli", {480, 7070, 9600, 2200});
    cmdDeleteAll = button("cmdDeleteAll", QStringLiteral("Очистить"), {8745, 6440, 1335, 630});
    cmdDelete = button("cmdDelete", QStringLiteral("Удалить"), {6930, 6440, 1335, 630});
    lblMaxTxt = label("lblMaxTxt", QStringLiteral("Максимальное Полезное Сечение "), {8880, 2900, 1455, 615});
    lblMaxTxt->setWordWrap(true);
    lblMaxTxt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The limit shown before any tray is chosen; ShowTrayMaxSection replaces it when a tray is
    // picked.
    lblMax = label("lblMax", QStringLiteral("34000"), {8880, 3620, 1455, 315});
    lblMax->setAlignment(Qt::AlignCenter);

    // The picture panel comes after the cable inputs in the tab order (the keys start at the cable
    // brand); the tab strip lies behind everything, the picture frame in front of it.
    TabStrip1 = new PanelTabStrip(this);
    TabStrip1->setFont(boldFont(9.75));
    TabStrip1->addKeyedTab(QStringLiteral("izo"), QStringLiteral("Изображение"));
    place(TabStrip1, "TabStrip1", {10560, 2000, 7680, 6210});
    // lower keeps the tab strip behind every sibling created before it, including the picture
    // frame.
    TabStrip1->lower();
    txtInfo = new platform::TextBox(this);
    // Lines never wrap, so both scroll bars stay on.
    txtInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(txtInfo, "txtInfo", {10560, 8640, 7680, 1190});

    cboMarka->onClick = [this] { cboMarka_Click(); };
    cboLotki->onClick = [this] { cboLotki_Click(); };
    txtColKab->setNumberKind(platform::NumberKind::Quantity);
    // The box's check runs txtColKab_Validate, which the validateFocused calls in the handlers
    // rely on.
    txtColKab->rule = [this] { return txtColKab_Validate(); };
    cmdVspisok->onClick = [this] { cmdVspisok_Click(); };
    // Enter in the count box presses cmdVspisok.
    platform::pressOnEnter(txtColKab, cmdVspisok);
    cmdDelete->onClick = [this] { cmdDelete_Click(); };
    cmdDeleteAll->onClick = [this] { cmdDeleteAll_Click(); };
    cmdPodbor->onClick = [this] { cmdPodbor_Click(); };
    TabStrip1->onClick = [this] { TabStrip1_Click(); };
}

void frmSecheniy::formLoad()
{
    ReferenceForm::formLoad();
    // Brands and list columns are set once, after the base load.
    Secheniy::FillCableBrandCombo(cboMarka);
    Secheniy::InitCableListColumns(lvwKabeli);
}

void frmSecheniy::layoutControls()
{
    const double W = layoutWidthTwips();
    const double H = layoutHeightTwips();
    const double S = clientWidthTwips();
    // T is the height of the first tab's row; W and H are the layout size and S the client width.
    const double T = TabStrip1->firstTabHeightTwips();
    // The fixed gaps, at the window's scale when the fixed sizes take it.
    const double gapX = scale_.fixedWidth(100);
    const double gapY = scale_.fixedHeight(100);

    setRect(Picture2, {0, 0, S, scale_.fixedHeight(kHeaderHeight)});

    const TwipRect header = rectOf(Picture2);
    // The outline takes 40% of the width and 20% of the height at 5% from the left: W = 19200, H =
    // 10000 give left 960, width 7680, height 2000.
    TwipRect o{0.05 * W, header.top + header.height + gapY, 0.4 * W, 0.2 * H};
    setRect(Shape1, o);
    Shape1->setFillColour(Secheniy::kOutlineColour);

    const double x2 = o.left - gapX;
    // The height dimension line runs one gap left of the outline, over its full height.
    Line2->setLine(x2, o.top, x2, o.height + o.top);
    TwipRect h = rectOf(lblH);
    h.left = Line2->X1 - h.width - gapX;
    // For a line from 2000 to 4000 and a label 495 high, the label's top is 2000 + 1000 + 247 =
    // 3247.
    h.top = Line2->Y1 + halfWhole(Line2->Y2 - Line2->Y1) + halfWhole(h.height);
    setRect(lblH, h);

    const double y1 = o.height + o.top + gapY;
    // The width dimension line runs one gap below the outline, across its full width.
    Line1->setLine(o.left, y1, o.width + o.left, y1);
    TwipRect w = rectOf(lblW);
    w.top = Line1->Y1 + gapY;
    w.left = Line1->X1 + halfWhole(Line1->X2 - Line1->X1) + halfWhole(w.width);
    setRect(lblW, w);

    // The fill is reset to the layout's shape on every layout, replacing any fill a tray drew.
    setRect(Shape2, Secheniy::layoutFillRect(o));
    Shape2->setFillColour(Secheniy::kFillColour);
    Shape2->setBorderColour(Qt::black);

    // The tab strip starts 10% of W right of the outline and its right edge lands at 0.95 W.
    TwipRect tabs{o.width + o.left + 0.1 * W, o.top, W - o.left - o.width - 0.15 * W, 0.6 * H};
    setRect(TabStrip1, tabs);

    TwipRect pic;
    // The picture frame takes 0.9 of the tab strip's area below the tab row and is centred in it.
    pic.height = (tabs.height - T) * 0.9;
    pic.width = tabs.width * 0.9;
    pic.left = tabs.left + halfWhole(tabs.width - pic.width);
    pic.top = tabs.top + halfWhole(tabs.height - T - pic.height);
    setRect(Picture1, pic);

    TwipRect info;
    info.left = tabs.left;
    info.width = tabs.width;
    // The description box starts one tab row and one gap below the tab strip and ends 5% of H
    // above the bottom.
    info.top = tabs.height + tabs.top + T + gapY;
    info.height = H - info.top - 0.05 * H;
    setRect(txtInfo, info);

    TwipRect kabel = rectOf(lblLabKabel);
    kabel.left = 0.025 * W;
    // The cable inputs start 2.5% of H below the width label.
    kabel.top = 0.025 * H + w.top;
    kabel.width = 0.25 * W;
    setRect(lblLabKabel, kabel);

    TwipRect marka = rectOf(cboMarka);
    marka.left = kabel.left;
    marka.width = kabel.width;
    marka.top = kabel.height + kabel.top + 0.01 * H;
    setRect(cboMarka, marka);
    marka = rectOf(cboMarka);

    TwipRect tipLabel = rectOf(lblLabTip);
    tipLabel.left = kabel.left;
    tipLabel.top = marka.height + marka.top + 0.01 * H;
    tipLabel.width = kabel.width;
    setRect(lblLabTip, tipLabel);

    TwipRect tip = rectOf(cboTip);
    tip.left = tipLabel.left;
    // The size combo is half as wide as its label.
    tip.width = tipLabel.width * 0.5;
    tip.top = tipLabel.height + tipLabel.top + 0.01 * H;
    setRect(cboTip, tip);
    tip = rectOf(cboTip);

    TwipRect podbor = rectOf(cmdPodbor);
    podbor.left = kabel.width + kabel.left + 0.025 * W;
    podbor.top = kabel.top;
    // The pick button spans from the brand label's top to the brand combo's bottom.
    podbor.height = marka.top - kabel.top + marka.height;
    setRect(cmdPodbor, podbor);
    setFaceColour(cmdPodbor, Secheniy::kFillColour);

    TwipRect label1 = rectOf(Label1);
    label1.left = podbor.left;
    label1.top = tipLabel.top;
    setRect(Label1, label1);

    TwipRect lotki = rectOf(cboLotki);
    lotki.left = label1.left;
    lotki.top = tip.top;
    setRect(cboLotki, lotki);

    TwipRect kol = rectOf(lblKolProv);
    kol.left = tipLabel.left;
    kol.top = tip.height + tip.top + 0.01 * H;
    kol.width = tipLabel.width;
    setRect(lblKolProv, kol);

    TwipRect count = rectOf(txtColKab);
    count.left = kol.left;
    count.top = kol.height + kol.top + 0.01 * H;
    count.width = kol.width * 0.5;
    setRect(txtColKab, count);

    // The confirm button has the count box's size and sits just right of it.
    TwipRect add{count.width + count.left + 0.005 * W, count.top, count.width, count.height};
    setRect(cmdVspisok, add);
    setFaceColour(cmdVspisok, Secheniy::kFillColour);

    TwipRect totalCaption = rectOf(lblSechTekuw);
    totalCaption.left = count.left;
    totalCaption.width = kol.width;
    // The total's caption ends at 95% of the layout height.
    totalCaption.top = 0.95 * H - totalCaption.height;
    setRect(lblSechTekuw, totalCaption);

    TwipRect total = rectOf(lblSechKab);
    total.left = totalCaption.width + totalCaption.left + 0.025 * W;
    total.top = totalCaption.top;
    total.width = totalCaption.width * 0.5;
    setRect(lblSechKab, total);

    TwipRect list;
    list.left = count.left;
    list.top = count.height + count.top + 0.01 * H;
    list.height = total.top - count.top - 2 * count.height;
    // The width uses the client width S, while most other sizes use the layout width W.
    list.width = 1.075 * S - tabs.left - list.left;
    setRect(lvwKabeli, list);

    TwipRect clear;
    // Both delete buttons are twice the confirm button's height and sit just above the list.
    clear.height = 2 * add.height;
    clear.top = list.top - clear.height - 0.01 * H;
    // The clear button takes cmdDelete's current width, and cmdDelete is then given the same
    // width.
    clear.width = rectOf(cmdDelete).width;
    // Right-aligned with the list.
    clear.left = list.width + list.left - clear.width;
    setRect(cmdDeleteAll, clear);
    setFaceColour(cmdDeleteAll, Secheniy::kOutlineColour);

    TwipRect del{clear.left - clear.width - 0.025 * W, clear.top, clear.width, clear.height};
    setRect(cmdDelete, del);
    setFaceColour(cmdDelete, Qt::white);

    TwipRect maxText = rectOf(lblMaxTxt);
    maxText.left = (tabs.left - o.left - o.width - maxText.width) * 0.5 + o.width + o.left;
    maxText.top = o.height * 0.5 + o.top;
    setRect(lblMaxTxt, maxText);

    TwipRect max = rectOf(lblMax);
    max.top = maxText.height + maxText.top + 0.01 * H;
    max.left = maxText.left;
    max.width = maxText.width;
    setRect(lblMax, max);

    // The tray combo is widened last, once the clear button's place is known, to end at its right
    // edge.
    lotki = rectOf(cboLotki);
    lotki.width = clear.left + clear.width - lotki.left;
    setRect(cboLotki, lotki);
}

bool frmSecheniy::laidOutWithRoom() const
{
    // Both total labels must also end inside the window's height.
    return roomEnough(txtInfo) && roomEnough(lvwKabeli) && lblSechTekuw->geometry().bottom() < height() &&
           lblSechKab->geometry().bottom() < height();
}

void frmSecheniy::cboMarka_Click()
{
    // Stops when the focused box refuses its value, so a refused count blocks this action as it
    // does the others.
    if (!platform::validateFocused(this))
        return;
    Secheniy::FillCableSizeCombo(cboTip, cboMarka->text());
}

bool frmSecheniy::txtColKab_Validate()
{
    const Secheniy::CountCheck c = Secheniy::checkCount(txtColKab->text());
    // The accepted text is written back, so the box shows the value that is kept.
    if (c.accepted) {
        txtColKab->setText(c.text);
        txtColKab->setRefusedLook(false);
        return true;
    }
    txtColKab->setRefusedLook(true);
    platform::msgBox(c.message, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
    return false;
}

void frmSecheniy::cmdVspisok_Click()
{
    if (!platform::validateFocused(this))
        return;
    // A cable line needs both a brand and a size.
    if (cboTip->text().isEmpty() || cboMarka->text().isEmpty()) {
        warn(QStringLiteral("Некорректные данные!"));
        return;
    }
    const Secheniy::CountCheck count = Secheniy::checkCount(txtColKab->text());
    if (!count.accepted) {
        // A count put in by no user's typing is checked here as on leaving the box.
        txtColKab_Validate();
        return;
    }
    const double limit = platform::numberOr0(lblMax->text());
    const double total = platform::numberOr0(lblSechKab->text());
    // The comparison uses the total before this line is added; equal values still allow the line.
    if (limit >= total) {
        Secheniy::AddCableRow(cboMarka->text(), cboTip->text(),
                              platform::roundHalfEven(*platform::parseNumber(count.text)), lvwKabeli);
        Secheniy::UpdateCableSectionTotal(lblSechKab, lvwKabeli);
        // Each change to the list empties the tray choices, which were picked for the old total.
        cboLotki->clearEntries();
    } else {
        warn(kOverLimit);
    }
    fraVuborUPR::AutoSizeListColumns(lvwKabeli);
    widenColumnsToContents(lvwKabeli);
}

void frmSecheniy::cmdDelete_Click()
{
    if (!platform::validateFocused(this))
        return;
    if (lvwKabeli->list()->count() == 0)
        return;
    const QModelIndexList selected = lvwKabeli->selectionModel()->selectedRows();
    if (!selected.isEmpty())
        lvwKabeli->list()->removeAt(selected.first().row() + 1);
    // The total is recomputed even when no row was selected.
    Secheniy::UpdateCableSectionTotal(lblSechKab, lvwKabeli);
    cboLotki->clearEntries();
}

void frmSecheniy::cmdDeleteAll_Click()
{
    if (!platform::validateFocused(this))
        return;
    lvwKabeli->list()->clearRows();
    // With no rows left the total is set to "0" directly instead of being recomputed.
    lblSechKab->setText(QStringLiteral("0"));
    cboLotki->clearEntries();
}

void frmSecheniy::cmdPodbor_Click()
{
    if (!platform::validateFocused(this))
        return;
    const double limit = platform::numberOr0(lblMax->text());
    const double total = platform::numberOr0(lblSechKab->text());
    // Strict test, unlike confirming: with a limit of 34000 and a total of 34000 a line can still
    // be added but no tray is picked.
    if (limit > total) {
        Secheniy::FillFittingTrayCombo(lblSechKab, cboLotki);
        cboLotki->setFocus();
        // The combo takes the focus first, then its drop-down opens so a tray can be chosen at
        // once.
        ShowComboDropDown(cboLotki, true);
    } else {
        warn(kOverLimit);
    }
}

void frmSecheniy::cboLotki_Click()
{
    if (!platform::validateFocused(this))
        return;
    const QString tray = cboLotki->text();
    // Old tray tabs go and the first tab is selected before the tray's own tabs are added.
    LoadKatalog::RemoveCatalogTabs(TabStrip1);
    TabStrip1->selectTab(1);
    LoadKatalog::AddCatalogTabs(tray, TabStrip1);
    Secheniy::ShowTrayPicture(tray);
    Secheniy::CenterTrayImage();
    Secheniy::ShowTrayDescription(tray, txtInfo);
    Secheniy::ShowTraySizeLabels(tray, lblW, lblH);
    // With cables listed, the fill is drawn from the total; with none, the default drawing is
    // used.
    if (lvwKabeli->list()->count() > 0) {
        Secheniy::DrawTrayFill(tray, Shape1, Shape2, lblSechKab->text());
        cmdPodbor->setFocus();
    } else {
        Secheniy::DrawTrayFillDefault(tray, Shape1, Shape2, lblSechKab->text());
    }
    // The tray's limit is written last, so the next confirm or pick compares against this tray.
    Secheniy::ShowTrayMaxSection(lblMax, tray);
}

void frmSecheniy::TabStrip1_Click()
{
    const QString tray = cboLotki->text();
    // With no tray chosen every tab shows the default picture.
    if (!tray.isEmpty()) {
        const QString key = TabStrip1->selectedKey();
        if (key == QLatin1String("izo"))
            Secheniy::ShowTrayPicture(tray);
        else if (key == QLatin1String("nag"))
            Secheniy::ShowTrayLoadsPicture(tray);
        else if (key == QLatin1String("sk"))
            Secheniy::ShowTrayFasteningPicture(tray);
        else
            Secheniy::ShowTrayDimensionsPicture(tray);
    } else {
        LoadKatalog::LoadPanelPicture(Image1, LoadKatalog::kDefaultPicture);
    }
    Secheniy::CenterTrayImage();
}

void frmSecheniy::ShowComboDropDown(platform::ComboBox *combo, bool open)
{
    // true opens the drop-down, false closes it.
    if (open)
        combo->showPopup();
    else
        combo->hidePopup();
}

} // namespace reference
