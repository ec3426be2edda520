/*
 * Builds and runs the certificates window. The constructor creates every control at its design
 * rectangle in twips and registers it with scale_. layoutControls later recomputes these
 * rectangles from the current layout size. Picking a group fills the certificate list and clears
 * the choice and the sheets. Clicking a certificate shows its name and lists its sheets. Clicking
 * a sheet resolves that sheet's file from the chosen certificate, the group and the sheet text,
 * then opens it or reports that it was not found.
 */
#include "reference/frmSert.h"

#include "platform/Handlers.h"
#include "platform/ListColumns.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Sprav.h"
#include "reference/Sert.h"

#include <algorithm>

namespace reference
{

using platform::TwipRect;

namespace
{
// Design heights, in twips, of the header and bottom pictures. They are used for the first
// placement and again, through scale_.fixedHeight, on every layout.
constexpr double kHeaderHeight = 1900;
constexpr double kBottomHeight = 3330;

// The bold 8.25 pt font that the caption lambda gives every caption label.
QFont captionFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}
} // namespace

RESIZE::RememberedSize &frmSert::rememberedSize()
{
    static RESIZE::RememberedSize size;
    return size;
}

frmSert::frmSert() : ReferenceForm(kFormName, QStringLiteral("Сертификаты"), rememberedSize())
{
    // Each control gets an object name and is registered with scale_ at its design rectangle, so
    // the scaler knows it before any layout runs.
    const auto place = [this](QWidget *w, const char *name, const TwipRect &design) {
        w->setObjectName(QString::fromLatin1(name));
        scale_.add(w, design);
    };
    const auto caption = [&](const char *name, const QString &text, const TwipRect &design) {
        auto *l = new QLabel(text, this);
        l->setFont(captionFont());
        place(l, name, design);
        return l;
    };
    pct2 = new QLabel(this);
    pct2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pct2->setPixmap(platform::loadPicture(kHeaderPicture));
    place(pct2, "pct2", {0, 0, 19200, kHeaderHeight});

    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(platform::loadPicture(kBottomPicture));
    place(Image1, "Image1", {0, 6990, 19200, kBottomHeight});

    // The outlines first: the captions and lists lie in front of them.
    Shape5 = new ShapeBox(this);
    Shape5->setFillColour(Qt::transparent);
    place(Shape5, "Shape5", {960, 1925, 7680, 1550});
    Shape6 = new ShapeBox(this);
    Shape6->setFillColour(Qt::transparent);
    place(Shape6, "Shape6", {9600, 1925, 9600, 1550});

    lblSerVubor = caption("lblSerVubor", QStringLiteral("Выберите группу:"), {1728, 2080, 6144, 315});
    cboSertGroup = new platform::ComboBox(this);
    place(cboSertGroup, "cboSertGroup", {1728, 2550, 6144, 315});
    lvwSert = new platform::ReportListView(this);
    place(lvwSert, "lvwSert", {960, 3580, 11520, 3300});
    lblSertItog = caption("lblSertItog", QStringLiteral("Выбор:"), {10560, 2080, 2000, 315});
    lblSertVubor = new QLabel(this);
    lblSertVubor->setWordWrap(true);
    lblSertVubor->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(lblSertVubor, "lblSertVubor", {10560, 2550, 7680, 945});
    lblSERTIFlISTU = caption("lblSERTIFlISTU", QStringLiteral("Листы:"), {12672, 3580, 2000, 315});
    lvwSertList = new platform::ItemList(this);
    lvwSertList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwSertList->setViewMode(QListView::ListMode);
    lvwSertList->setIconSize(QSize(12, 15));
    place(lvwSertList, "lvwSertList", {12672, 4100, 5760, 2780});

    cboSertGroup->onClick = [this] { cboSertGroup_Click(); };
    lvwSert->onItemClick = [this](int row) { lvwSert_ItemClick(row); };
    // The list's click reports 1-based rows, but QListWidget::item is 0-based, so row 1 maps to
    // item(0).
    lvwSertList->onItemClick = [this](int row) { lvwSertList_ItemClick(lvwSertList->item(row - 1)); };
}

void frmSert::formLoad()
{
    ReferenceForm::formLoad();
    // The base form loads first, and then the group combo is filled. No certificate is listed
    // until a group is clicked.
    Sert::FillCertificateGroupCombo(cboSertGroup);
}

void frmSert::layoutControls()
{
    // W and H are the layout size; S is the client width, used only for the header strip.
    const double W = layoutWidthTwips();
    const double H = layoutHeightTwips();
    const double S = clientWidthTwips();
    const double header = scale_.fixedHeight(kHeaderHeight);
    const double bottom = scale_.fixedHeight(kBottomHeight);

    setRect(pct2, {0, 0, S, header});
    // Placed by the outer height: its lower part lies below the client area by the frame's height.
    setRect(Image1, {0, H - bottom, S, bottom});

    // The group outline is 5% of W in from the left, 0.25% of H below the header, 40% of W wide
    // and 15% of H high. With W = 19200 this gives left 960 and width 7680, the design values.
    const TwipRect group{0.05 * W, header + 0.0025 * H, 0.4 * W, 0.15 * H};
    setRect(Shape5, group);

    // The caption keeps its size and is only moved to a 10% inset inside the outline.
    TwipRect label = rectOf(lblSerVubor);
    label.top = group.height * 0.1 + group.top;
    label.left = group.width * 0.1 + group.left;
    setRect(lblSerVubor, label);

    TwipRect combo = rectOf(cboSertGroup);
    combo.top = label.height + label.top + group.height * 0.1;
    combo.left = label.left;
    combo.width = group.width * 0.8;
    setRect(cboSertGroup, combo);

    TwipRect list;
    list.left = group.left;
    // The list is 1.5 times the outline's width, so it reaches under the choice outline. With W =
    // 19200 that is 11520, the design width. It runs from 1% of H below the outline to 1% of H
    // above the bottom picture.
    list.width = group.width * 1.5;
    list.top = group.height + group.top + 0.01 * H;
    list.height = rectOf(Image1).top - list.top - 0.01 * H;
    setRect(lvwSert, list);

    // By the outer width, so its right edge lies beyond the client area by the frame's width.
    const TwipRect choice{group.width + group.left + 0.05 * W, group.top, 0.5 * W, group.height};
    setRect(Shape6, choice);

    TwipRect itog = rectOf(lblSertItog);
    itog.top = choice.height * 0.1 + choice.top;
    itog.left = choice.width * 0.1 + choice.left;
    setRect(lblSertItog, itog);

    TwipRect chosen;
    chosen.top = itog.height + itog.top + choice.height * 0.1;
    chosen.left = itog.left;
    chosen.width = choice.width * 0.8;
    // Three caption heights, so the word-wrapped certificate name has room for up to three lines.
    chosen.height = itog.height * 3;
    setRect(lblSertVubor, chosen);

    TwipRect sheetsCaption = rectOf(lblSERTIFlISTU);
    // The sheets caption sits 1% of W to the right of the certificate list and level with its top.
    sheetsCaption.left = list.width + list.left + 0.01 * W;
    sheetsCaption.top = list.top;
    setRect(lblSERTIFlISTU, sheetsCaption);

    TwipRect sheets;
    sheets.left = list.width + list.left + 0.01 * W;
    sheets.top = sheetsCaption.height + sheetsCaption.top + 0.01 * W;
    sheets.height = rectOf(Image1).top - sheets.top - 0.01 * H;
    // The sheet list takes 30% of W; its height, like the certificate list's, stops 1% of H above
    // the bottom picture.
    sheets.width = 0.3 * W;
    setRect(lvwSertList, sheets);
}

bool frmSert::laidOutWithRoom() const
{
    // This is true only when both lists got enough room by roomEnough.
    return roomEnough(lvwSert) && roomEnough(lvwSertList);
}

void frmSert::cboSertGroup_Click()
{
    // A new group refills the certificates, and the chosen name and the sheet list are cleared so
    // nothing from the previous group stays on show.
    Sert::FillCertificateList(cboSertGroup->text(), lvwSert);
    lblSertVubor->setText(QString());
    lvwSertList->clear();
    fraVuborUPR::AutoSizeListColumns(lvwSert);
    widenColumnsToContents(lvwSert);
}

void frmSert::lvwSert_ItemClick(int row)
{
    const platform::ReportModel *m = lvwSert->list();
    // Rows are 1-based; row 0 and rows past the end are ignored.
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    lblSertVubor->setText(name);
    // The sheets are listed by certificate name within the current group.
    Sert::FillCertificateSheetList(name, lvwSertList, cboSertGroup->text());
}

void frmSert::lvwSertList_ItemClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // The path is built from lblSertVubor's text, so it depends on the name written there by
    // lvwSert_ItemClick.
    const std::optional<QString> path = Sert::sheetPath(lblSertVubor->text(), cboSertGroup->text(), item->text());
    // When no path is found, a critical message is shown and nothing is opened.
    if (!path) {
        platform::msgBox(QStringLiteral("Лист сертификата не найден!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, QStringLiteral("Предупреждение..."));
        return;
    }
    Sprav::OpenDocument(documentPath(*path));
}

} // namespace reference
