/*
 * Builds the catalog window and reacts to its controls. The constructor creates each control at a
 * design rectangle in twips, registers it with scale_, and wires the buttons, the tree, the hit
 * list and the tab strip to the handlers. layoutOnActivate then rearranges the header, search
 * frame, tab strip, picture frame, result frame and note from the client size. Choosing a leaf of
 * the tree or a search hit writes its name into lblItog; that label's text is the shared state
 * from which TabStrip1_Click picks the product picture, and an empty label means the default
 * picture.
 */
#include "reference/frmKatalog.h"

#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "platform/Sprav.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>

namespace reference
{

using platform::TwipRect;

namespace
{

// Face colour of cmdFind, cmdBack and cmdPDF, set again on each layout.
const QColor kFace(255, 203, 49);
// Design height of the header picture in twips; the layout converts it to the window's scale
// through scale_.fixedHeight.
constexpr double kHeaderHeight = 1900;

// Halved as a whole number, the fraction dropped: the centring of the picture frame.
double halfWhole(double x)
{
    // Used to centre Picture1 in the tab strip: for x = 1101 the rounded value 1101 halves to 550.
    return static_cast<double>(platform::roundHalfEven(x) / 2);
}

QFont pdfFont(double pointSize = 12)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pointSize);
    f.setBold(true);
    return f;
}

} // namespace

RESIZE::RememberedSize &frmKatalog::rememberedSize()
{
    static RESIZE::RememberedSize size;
    return size;
}

frmKatalog::frmKatalog() : ReferenceForm(kFormName, QStringLiteral("Каталог"), rememberedSize())
{
    // Names the widget and records its design rectangle with scale_, which later rescales and
    // layouts read back.
    const auto place = [this](QWidget *w, const char *name, const TwipRect &design) {
        w->setObjectName(QString::fromLatin1(name));
        scale_.add(w, design);
    };
    // Bold for the two frame captions and the result text, plain for the controls inside the
    // frames, which would otherwise inherit the frame's bold font.
    QFont bold = font();
    bold.setBold(true);
    QFont plain = font();
    plain.setBold(false);

    // Created first: everything else lies in front of the tab strip.
    TabStrip1 = new PanelTabStrip(this);
    // The key "izo" is the one TabStrip1_Click maps to the product picture.
    TabStrip1->addKeyedTab(QStringLiteral("izo"), QStringLiteral("Изображение"));
    place(TabStrip1, "TabStrip1", {7695, 290, 11400, 6750});

    Picture3 = new QLabel(this);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture3->setPixmap(platform::loadPicture(kHeaderPicture));
    place(Picture3, "Picture3", {0, 0, 19200, kHeaderHeight});

    frmFind = new platform::Frame(QStringLiteral("Панель поиска"), this);
    frmFind->setFont(bold);
    place(frmFind, "frmFind", {120, 200, 7455, 5295});
    lblFind = new QLabel(QStringLiteral("Ключевое слово:"), frmFind);
    place(lblFind, "lblFind", {480, 360, 2775, 255});
    txtFind = new QLineEdit(frmFind);
    place(txtFind, "txtFind", {360, 720, 2895, 285});
    Image1 = new QLabel(frmFind);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(16, 16));
    place(Image1, "Image1", {3360, 720, 240, 240});
    cmdFind = new platform::Button(QStringLiteral("Найти"), frmFind);
    place(cmdFind, "cmdFind", {3600, 720, 735, 240});
    cmdPDF = new platform::Button(QStringLiteral("PDF  Каталог"), frmFind);
    cmdPDF->setFont(pdfFont());
    place(cmdPDF, "cmdPDF", {5040, 360, 2175, 495});
    lblParent = new QLabel(frmFind);
    place(lblParent, "lblParent", {5040, 1200, 735, 255});
    TreeView1 = new QTreeWidget(frmFind);
    TreeView1->setHeaderHidden(true);
    TreeView1->setIconSize(QSize(16, 16));
    place(TreeView1, "TreeView1", {360, 1560, 5535, 3255});
    // No hit is current until the keys or the mouse choose one.
    listFind = new platform::ItemList(frmFind);
    listFind->setSelectionMode(QAbstractItemView::SingleSelection);
    place(listFind, "listFind", {4920, 480, 855, 255});
    // The tree is shown in the hit list's place until a search; cmdBack_Click hides the list
    // again.
    listFind->hide();
    for (QWidget *w :
         {static_cast<QWidget *>(lblFind), static_cast<QWidget *>(txtFind), static_cast<QWidget *>(cmdFind),
          static_cast<QWidget *>(TreeView1), static_cast<QWidget *>(listFind), static_cast<QWidget *>(lblParent)})
        w->setFont(plain);

    frmItog = new platform::Frame(QStringLiteral("Результат выбора:"), this);
    frmItog->setFont(bold);
    place(frmItog, "frmItog", {120, 5520, 7455, 1455});
    lblItog = new QLabel(frmItog);
    lblItog->setFont(bold);
    lblItog->setWordWrap(true);
    place(lblItog, "lblItog", {360, 600, 4695, 375});
    Image2 = new QLabel(frmItog);
    Image2->setPixmap(QApplication::style()->standardIcon(QStyle::SP_ArrowBack).pixmap(16, 16));
    place(Image2, "Image2", {3600, 240, 240, 240});
    // Image2 and cmdBack start hidden, the state cmdBack_Click also leaves them in.
    Image2->hide();
    cmdBack = new platform::Button(QStringLiteral("Вернуться к содержанию..."), frmItog);
    cmdBack->setFont(plain);
    place(cmdBack, "cmdBack", {3840, 240, 2775, 240});
    cmdBack->hide();

    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setAutoFillBackground(true);
    {
        QPalette p = Picture1->palette();
        p.setColor(QPalette::Window, Qt::white);
        Picture1->setPalette(p);
    }
    // Picture1 and Picture2 share one design rectangle; Picture2 stays hidden and the layout hides
    // it again.
    place(Picture1, "Picture1", {7900, 700, 10260, 5700});
    Image3 = new QLabel(Picture1);
    // Only named, not registered with scale_, so the scaler never moves it inside Picture1.
    Image3->setObjectName(QStringLiteral("Image3"));

    Picture2 = new QLabel(this);
    place(Picture2, "Picture2", {7900, 700, 10260, 5700});
    Picture2->hide();

    txtNote = new platform::TextBox(this);
    place(txtNote, "txtNote", {120, 7080, 18960, 2000});

    // The tab strip lies behind everything but comes after the search and the result in the tab
    // order, with the note: the keys start in the keyword box.
    setTabOrder(cmdBack, TabStrip1);
    setTabOrder(TabStrip1, txtNote);

    cmdFind->onClick = [this] { cmdFind_Click(); };
    // Enter in the keyword box presses cmdFind.
    platform::pressOnEnter(txtFind, cmdFind);
    cmdBack->onClick = [this] { cmdBack_Click(); };
    cmdPDF->onClick = [this] { cmdPDF_Click(); };
    TabStrip1->onClick = [this] { TabStrip1_Click(); };
    // A click anywhere on the tree, also on the node already selected.
    TreeView1->viewport()->installEventFilter(this);
    // A hit chosen by the mouse or the keyboard; a click on the hit already chosen too.
    listFind->viewport()->installEventFilter(this);
    // Runs the hit handler only when something is selected, so clearing the selection does not
    // open a product.
    connect(listFind, &QListWidget::itemSelectionChanged, this, [this] {
        if (!listFind->selectedItems().isEmpty())
            platform::runHandler([this] { listFind_Click(); });
    });
    // A click on the hit already chosen changes no selection, so it is caught here; comparing with
    // the row recorded at press keeps a click that did change the selection from running
    // listFind_Click a second time.
    connect(listFind, &QListWidget::itemClicked, this, [this](QListWidgetItem *) {
        if (listFind->currentRow() == hitRowAtPress_)
            platform::runHandler([this] { listFind_Click(); });
    });
    // The panel shows the default picture before the first activation lays the window out.
    LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
}

bool frmKatalog::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the left button's release, when the press has already moved the selection to the
    // clicked node that TreeView1_Click reads.
    if (watched == TreeView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        platform::runHandler([this] { TreeView1_Click(); });
    if (watched == listFind->viewport() && event->type() == QEvent::MouseButtonPress)
        hitRowAtPress_ = listFind->selectedItems().isEmpty() ? -1 : listFind->currentRow();
    // Every event still goes on to the base filter.
    return ReferenceForm::eventFilter(watched, event);
}

void frmKatalog::afterActivate()
{
    layOut([this] { layoutOnActivate(); });
}

bool frmKatalog::laidOutWithRoom() const
{
    // The note is the lowest control, so its room stands for the whole layout.
    return roomEnough(txtNote);
}

void frmKatalog::layoutOnActivate()
{
    // S and C are the client width and height, T the height of the first tab's row, all in twips.
    const double S = clientWidthTwips();
    const double C = clientHeightTwips();
    const double T = TabStrip1->firstTabHeightTwips();

    setRect(Picture3, {0, 0, S, scale_.fixedHeight(kHeaderHeight)});

    TwipRect find = rectOf(frmFind);
    find.left = 0;
    // The search frame sits directly under the header, flush with the left edge.
    find.top = rectOf(Picture3).height + rectOf(Picture3).top;
    setRect(frmFind, find);

    // The result frame's height is read before it is moved, so the tab strip spans the heights of
    // both frames.
    const double itogHeightBefore = rectOf(frmItog).height;
    TwipRect tabs;
    // The tab strip starts 90 design twips, scaled, below the search frame's top.
    tabs.top = find.top + scale_.fixedHeight(90);
    tabs.left = find.width + find.left;
    tabs.width = S - find.left - find.width;
    tabs.height = itogHeightBefore + find.height;
    setRect(TabStrip1, tabs);

    TwipRect pic;
    // The picture frame takes 0.9 of the tab strip's area below the tab row and is centred in it:
    // tabs.width 11000 gives pic.width 9900 and a left offset of halfWhole(1100) = 550.
    pic.height = (tabs.height - T) * 0.9;
    pic.width = tabs.width * 0.9;
    pic.left = tabs.left + halfWhole(tabs.width - pic.width);
    pic.top = tabs.top + halfWhole(tabs.height - T - pic.height);
    setRect(Picture1, pic);

    TwipRect itog = rectOf(frmItog);
    itog.left = 0;
    // The result frame sits 100 scaled twips below the search frame.
    itog.top = find.height + find.top + scale_.fixedHeight(100);
    // Sized so the search and result frames together take the tab strip's height.
    itog.height = tabs.height - find.height;
    setRect(frmItog, itog);

    TwipRect pdf = rectOf(cmdPDF);
    pdf.top = rectOf(lblFind).top;
    // The PDF button's right edge stays 0.2 of its own width inside the search frame's right edge.
    pdf.left = find.width + find.left - pdf.width * 1.2;
    setRect(cmdPDF, pdf);
    setFaceColour(cmdPDF, kFace);
    // The font is rebuilt at the scaled point size on each layout so the bold caption grows with
    // the window.
    cmdPDF->setFont(pdfFont(scale_.fixedFontSize(12)));

    Picture2->hide();

    TwipRect note;
    note.top = itog.height + itog.top;
    note.left = 0;
    note.width = S;
    // The note takes all the height left down to the client area's bottom.
    note.height = C - note.top;
    setRect(txtNote, note);

    setFaceColour(cmdFind, kFace);
    setFaceColour(cmdBack, kFace);

    // Each activation restores the default picture, centres it and shows the intro text.
    LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
    LoadKatalog::CenterCatalogImage();
    LoadKatalog::ShowCatalogIntroText();
}

void frmKatalog::placeHitListOver(QTreeWidget *tree)
{
    setRect(listFind, rectOf(tree));
    // Both the current geometry and the design rectangle are copied, so the scaler keeps the list
    // over the tree.
    redesign(listFind, designOf(tree));
}

void frmKatalog::showProduct(const QString &name)
{
    // Old product tabs go and the first tab is selected before the product's own tabs are added.
    LoadKatalog::RemoveCatalogTabs(TabStrip1);
    TabStrip1->selectTab(1);
    LoadKatalog::AddCatalogTabs(name, TabStrip1);
    LoadKatalog::ShowCatalogPicture(name);
    LoadKatalog::CenterCatalogImage();
    LoadKatalog::ShowCatalogDescription(name);
}

void frmKatalog::TreeView1_Click()
{
    const QList<QTreeWidgetItem *> selected = TreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected node counts.
    QTreeWidgetItem *node = selected.first();
    // A node with children is a heading: the choice is cleared and the panel goes back to its
    // default picture and text.
    if (node->childCount() > 0) {
        lblItog->setText(QString());
        LoadKatalog::RemoveCatalogTabs(TabStrip1);
        LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
        LoadKatalog::CenterCatalogImage();
        LoadKatalog::ShowCatalogIntroText();
        return;
    }
    lblItog->setText(node->text(0));
    // The product is read back from lblItog, the same text TabStrip1_Click later uses.
    showProduct(lblItog->text());
}

void frmKatalog::cmdFind_Click()
{
    // With no keyword the search does not run and the tree, hits and panel are left as they were.
    if (txtFind->text().isEmpty()) {
        platform::msgBox(QStringLiteral("Вы не указали ключевое слово!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, QStringLiteral("Предупреждение..."));
        return;
    }
    LoadKatalog::SearchCatalog(txtFind->text(), listFind, TreeView1);
    LoadKatalog::ShowCatalogIntroText();
    // With lblItog empty, tab clicks show the default picture until a hit is chosen.
    lblItog->setText(QString());
    LoadKatalog::RemoveCatalogTabs(TabStrip1);
    TabStrip1->selectTab(1);
    // Not centred: the default picture keeps the top left corner of the picture before it.
    LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
}

void frmKatalog::listFind_Click()
{
    // Null when the list has no current row.
    QListWidgetItem *hit = listFind->currentItem();
    if (!hit)
        return;
    lblItog->setText(hit->text());
    showProduct(lblItog->text());
}

void frmKatalog::cmdBack_Click()
{
    // Brings the tree back in place of the hits and resets the panel and the choice, as a heading
    // click does.
    listFind->hide();
    TreeView1->show();
    cmdBack->hide();
    Image2->hide();
    LoadKatalog::RemoveCatalogTabs(TabStrip1);
    TabStrip1->selectTab(1);
    LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
    LoadKatalog::CenterCatalogImage();
    lblItog->setText(QString());
    LoadKatalog::ShowCatalogIntroText();
}

void frmKatalog::TabStrip1_Click()
{
    // With no product chosen every tab shows the default picture.
    const QString product = lblItog->text();
    if (!product.isEmpty()) {
        const QString key = TabStrip1->selectedKey();
        if (key == QLatin1String("izo"))
            LoadKatalog::ShowCatalogPicture(product);
        else if (key == QLatin1String("nag"))
            LoadKatalog::ShowCatalogLoadsPicture(product);
        else if (key == QLatin1String("sk"))
            LoadKatalog::ShowCatalogFasteningPicture(product);
        else
            LoadKatalog::ShowCatalogDimensionsPicture(product);
    } else {
        LoadKatalog::LoadPanelPicture(Image3, LoadKatalog::kDefaultPicture);
    }
    LoadKatalog::CenterCatalogImage();
}

void frmKatalog::cmdPDF_Click()
{
    Sprav::OpenDocument(documentPath(LoadKatalog::kCatalogDocument));
}

} // namespace reference
