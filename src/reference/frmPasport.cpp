/*
 * Builds the passports window: a header and a bottom picture, a group label, an editable group
 * combo and the passport list, each registered with scale_ at a design rectangle. formLoad fills
 * the combo; layoutControls stretches both pictures across the client width and places the other
 * controls by fractions of the layout size between them. Choosing a group fills the list and
 * widens its columns; clicking a row asks for confirmation, looks up the passport's path by name
 * and the combo's current text, and opens the document.
 */
#include "reference/frmPasport.h"

#include "platform/Handlers.h"
#include "platform/ListColumns.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Sprav.h"
#include "reference/Pasp.h"
#include "reference/RefControls.h"

#include <QLineEdit>

namespace reference
{

using platform::TwipRect;

namespace
{
// Design heights of the header and bottom pictures in twips, converted with scale_.fixedHeight on
// each layout.
constexpr double kHeaderHeight = 1900;
constexpr double kBottomHeight = 3330;
} // namespace

RESIZE::RememberedSize &frmPasport::rememberedSize()
{
    static RESIZE::RememberedSize size;
    return size;
}

frmPasport::frmPasport() : ReferenceForm(kFormName, QStringLiteral("Паспорта"), rememberedSize())
{
    const auto place = [this](QWidget *w, const char *name, const TwipRect &design) {
        w->setObjectName(QString::fromLatin1(name));
        scale_.add(w, design);
    };
    pct2 = new QLabel(this);
    pct2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pct2->setPixmap(platform::loadPicture(kHeaderPicture));
    place(pct2, "pct2", {0, 0, 19200, kHeaderHeight});

    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(platform::loadPicture(kBottomPicture));
    place(Image1, "Image1", {0, 6990, 19200, kBottomHeight});

    lblPasVubor = new QLabel(QStringLiteral("Выберите группу:"), this);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    lblPasVubor->setFont(bold);
    place(lblPasVubor, "lblPasVubor", {1920, 1925, 7680, 315});

    // A drop-down whose text can also be typed; typing chooses nothing.
    cboPasGroup = new platform::ComboBox(this);
    cboPasGroup->setEditable(true);
    // Typed text is never added to the entries.
    cboPasGroup->setInsertPolicy(QComboBox::NoInsert);
    place(cboPasGroup, "cboPasGroup", {1920, 2265, 7680, 315});

    lvwPasp = new platform::ReportListView(this);
    place(lvwPasp, "lvwPasp", {1920, 2680, 11520, 4200});

    cboPasGroup->onClick = [this] { cboPasGroup_Click(); };
    lvwPasp->onItemClick = [this](int row) { lvwPasp_ItemClick(row); };
}

void frmPasport::formLoad()
{
    ReferenceForm::formLoad();
    // The combo is filled after the base load has run.
    Pasp::FillPassportGroupCombo(cboPasGroup);
}

void frmPasport::layoutControls()
{
    const double W = layoutWidthTwips();
    const double H = layoutHeightTwips();
    const double S = clientWidthTwips();
    const double header = scale_.fixedHeight(kHeaderHeight);
    const double bottom = scale_.fixedHeight(kBottomHeight);

    setRect(pct2, {0, 0, S, header});
    // Placed by the outer height: its lower part lies below the client area by the frame's height.
    setRect(Image1, {0, H - bottom, S, bottom});

    TwipRect label = rectOf(lblPasVubor);
    // Gaps are fractions of the layout height: with H = 10000 the label starts 25 twips below the
    // header.
    label.top = header + 0.0025 * H;
    label.left = 0.1 * W;
    label.width = 0.4 * W;
    setRect(lblPasVubor, label);

    TwipRect combo = rectOf(cboPasGroup);
    combo.top = label.height + label.top + 0.0025 * H;
    combo.left = label.left;
    combo.width = label.width;
    setRect(cboPasGroup, combo);
    // Read back after placing, so the list starts below the combo's actual height rather than the
    // one asked for.
    combo = rectOf(cboPasGroup);

    TwipRect list;
    list.left = combo.left;
    list.width = 0.6 * W;
    list.top = combo.height + combo.top + 0.01 * H;
    // The list ends 1% of the height above the bottom picture.
    list.height = rectOf(Image1).top - list.top - 0.01 * H;
    setRect(lvwPasp, list);
}

bool frmPasport::laidOutWithRoom() const
{
    return roomEnough(lvwPasp);
}

void frmPasport::cboPasGroup_Click()
{
    Pasp::FillPassportList(cboPasGroup->text(), lvwPasp);
    // Columns are sized twice, first by the shared auto-size and then widened to their contents.
    fraVuborUPR::AutoSizeListColumns(lvwPasp);
    widenColumnsToContents(lvwPasp);
}

void frmPasport::lvwPasp_ItemClick(int row)
{
    const platform::ReportModel *m = lvwPasp->list();
    // Rows are numbered from 1: row 0 or a row past the count is ignored.
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    // Any answer other than Yes cancels the opening.
    if (platform::msgBox(QStringLiteral("Открыть паспорт изделий?\r\n") + name, platform::MsgButtons::YesNo,
                         platform::MsgIcon::Question, QStringLiteral("Доступно ")) != platform::MsgAnswer::Yes)
        return;
    // The group as the box shows it now, typed or chosen.
    const std::optional<QString> path = Pasp::passportPath(name, cboPasGroup->currentText());
    // A missing row or an empty stored path both end in this warning.
    if (!path) {
        platform::msgBox(QStringLiteral("Паспорт не найден!"), platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                         QStringLiteral("Предупреждение..."));
        return;
    }
    Sprav::OpenDocument(documentPath(*path));
}

} // namespace reference
