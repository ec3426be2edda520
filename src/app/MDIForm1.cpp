/*
 * Builds the program's main window: a multiple-document area painting a background picture, a menu
 * whose items run their handlers through platform::runHandler, and a status bar of seven panels
 * placed by hand. MDIForm_Load runs after construction: it fills the catalog tree, empties the
 * working tables and docks the hidden container's progress bar and section chooser into status
 * panels, which the destructor hands back. Resize, show, state and screen events keep the window
 * fitted to the work area, and closing asks the user before the program ends.
 */
#include "app/MDIForm1.h"

#include "app/forStatusBar.h"
#include "app/frmAbout.h"
#include "app/frmTypeProject.h"
#include "db/Db.h"
#include "platform/Focus.h"
#include "platform/Forms.h"
#include "platform/Handlers.h"
#include "platform/MdiKeys.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Sprav.h"
#include "platform/Twips.h"
#include "platform/WindowFrame.h"
#include "reference/frmKatalog.h"
#include "reference/frmPasport.h"
#include "reference/frmSecheniy.h"
#include "reference/frmSert.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/frmLoad.h"

#include <QCloseEvent>
#include <QDate>
#include <QGuiApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>

namespace app
{

using platform::TwipRect;

namespace
{
// The live main window: set first thing in the constructor and cleared in the destructor only
// while it still points to that window; instance() returns it, and status panels reach the layout
// through it.
MDIForm1 *g_main = nullptr;

// Object names of the project wizards; any of them loaded means a project is open, which blocks a
// new or loaded project and adds a warning on exit.
const QStringList kWizards = {QStringLiteral("frmProjectTrassa"), QStringLiteral("frmProjectKK"),
                              QStringLiteral("frmProjectRukav"), QStringLiteral("frmProjectTrube")};

// The client area: the background picture at its own size from the top-left corner,
// the rest in the menu colour.
class MdiClient : public QMdiArea
{
  public:
    explicit MdiClient(QWidget *parent) : QMdiArea(parent)
    {
        picture_ = platform::loadPicture(QStringLiteral("\\Pictures\\Fon.jpg"));
        setBackground(palette().brush(QPalette::Window));
    }

  protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMdiArea::paintEvent(event);
        if (picture_.isNull())
            return;
        QPainter p(viewport());
        // Drawn on the viewport after the base paint, unscaled, so it lies over the background
        // brush.
        p.drawPixmap(0, 0, picture_);
    }

  private:
    QPixmap picture_;
};
} // namespace

// Panels placed side by side from the left by their widths; no layout of QStatusBar's.
class PanelBar : public QStatusBar
{
  public:
    explicit PanelBar(MDIForm1 *owner) : QStatusBar(owner), owner_(owner) { setSizeGripEnabled(false); }

  protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QStatusBar::resizeEvent(e);
        // The panels are placed by fixed geometry, so a new bar size reaches them only through
        // this relayout.
        owner_->layoutPanels();
    }

  private:
    MDIForm1 *owner_;
};

// The width in twips is turned into pixels once and becomes the panel's least width; refreshClock
// gives each style its first text at once, so a time or date panel does not wait for the first
// tick.
StatusPanel::StatusPanel(const QString &name, Style style, int widthTwips, const QString &text, QWidget *parent)
    : QLabel(parent), style_(style), text_(text), minWidthPx_(platform::twipsToPx(widthTwips))
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setIndent(3);
    resize(minWidthPx_, height());
    refreshClock();
}

void StatusPanel::refreshClock()
{
    switch (style_) {
    case Style::Time:
        QLabel::setText(QTime::currentTime().toString(QStringLiteral("H:mm")));
        break;
    case Style::Date:
        QLabel::setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        break;
    case Style::Text:
        QLabel::setText(text_);
        break;
    }
}

// An auto-sized width is the text's advance plus the indent and the frame on each side, never less
// than the width given at construction.
int StatusPanel::preferredWidth() const
{
    if (!autoSize_)
        return minWidthPx_;
    return std::max(minWidthPx_, fontMetrics().horizontalAdvance(text()) + 2 * indent() + 2 * frameWidth());
}

// The text is stored for every style but shown only by a text panel, so a time or date panel keeps
// its clock; only an auto-sizing panel can change width, so only it asks for a new layout.
void StatusPanel::setPanelText(const QString &text)
{
    text_ = text;
    if (style_ == Style::Text)
        QLabel::setText(text);
    if (autoSize_)
        if (MDIForm1 *m = MDIForm1::instance())
            m->layoutPanels();
}

void StatusPanel::setAutoSizeContents(bool on)
{
    autoSize_ = on;
    if (MDIForm1 *m = MDIForm1::instance())
        m->layoutPanels();
}

MDIForm1::MDIForm1()
{
    // Set before the panels are made, so a panel's relayout through instance() already finds this
    // window.
    g_main = this;
    platform::setMainFrame(this);
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(platform::kAppTitle);
    // The program's icon, the emblem the About box shows too.
    setWindowIcon(QIcon(platform::loadPicture(QStringLiteral("\\Pictures\\Emblem.jpg"))));
    // No maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    mdi_ = new MdiClient(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdi_);
    platform::forms::setMdiArea(mdi_);
    buildMenu();
    buildStatusBar();
    if (QScreen *s = QGuiApplication::primaryScreen())
        connect(s, &QScreen::availableGeometryChanged, this, &MDIForm1::keepOnWorkArea);
}

MDIForm1::~MDIForm1()
{
    // The chooser and the progress bar belong to the container; the status bar only showed them.
    platform::mdikeys::setPane(nullptr);
    // container_ is set only by MDIForm_Load; without a load there is nothing to hand back.
    if (container_)
        container_->takeBackControls();
    if (platform::mainFrame() == this)
        platform::setMainFrame(nullptr);
    // Child windows go with the main window, asking nothing; so does the About box, a window of
    // its own that the main window owns. The hidden container is no child of it: it stays, known
    // by its name, so that the program's end can free it.
    for (platform::Form *f : platform::forms::loadedInOrder())
        if (!f->isWindow())
            platform::forms::forgetForm(f);
    platform::forms::setMdiArea(nullptr);
    if (g_main == this)
        g_main = nullptr;
}

MDIForm1 *MDIForm1::instance()
{
    return g_main;
}

void MDIForm1::buildMenu()
{
    // Each item made here gets its name, runs its handler inside platform::runHandler and is kept
    // in actions_, so menuItem can find it by name.
    auto action = [this](const char *name, const QString &caption, void (MDIForm1::*handler)()) {
        auto *a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { platform::runHandler([&] { (this->*handler)(); }); });
        actions_.append(a);
        return a;
    };
    QMenuBar *bar = menuBar();
    QMenu *project = bar->addMenu(QStringLiteral("Проект"));
    project->setObjectName(QStringLiteral("Project"));
    project->menuAction()->setObjectName(QStringLiteral("Project"));
    // The submenu's own action is listed too, so menuItem("Project") returns the menu entry
    // itself.
    actions_.append(project->menuAction());
    project->addAction(action("NewProject", QStringLiteral("Новый"), &MDIForm1::NewProject_Click));
    project->addAction(action("LoadProject", QStringLiteral("Загрузить"), &MDIForm1::LoadProject_Click));
    bar->addAction(action("Kat", QStringLiteral("Каталог"), &MDIForm1::Kat_Click));
    bar->addAction(action("SpMon", QStringLiteral("Способы_Монтажа"), &MDIForm1::SpMon_Click));
    bar->addAction(action("TableZam", QStringLiteral("Таблица_Замены"), &MDIForm1::TableZam_Click));
    bar->addAction(action("Pasport", QStringLiteral("Паспорта"), &MDIForm1::Pasport_Click));
    bar->addAction(action("Sert", QStringLiteral("Сертификаты"), &MDIForm1::Sert_Click));
    bar->addAction(action("Sechenie", QStringLiteral("Подбор_КабеленесущегоИзделия"), &MDIForm1::Sechenie_Click));
    QMenu *help = bar->addMenu(QStringLiteral("Справка"));
    help->setObjectName(QStringLiteral("Help"));
    help->menuAction()->setObjectName(QStringLiteral("Help"));
    actions_.append(help->menuAction());
    help->addAction(action("Spr", QStringLiteral("Вызов справки"), &MDIForm1::Spr_Click));
    help->addAction(action("Vers", QStringLiteral("О программе..."), &MDIForm1::Vers_Click));
}

QAction *MDIForm1::menuItem(const QString &name) const
{
    for (QAction *a : actions_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void MDIForm1::buildStatusBar()
{
    statusBar_ = new PanelBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar1"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    statusBar_->setFont(f);
    statusBar_->setFixedHeight(platform::twipsToPx(345));
    setStatusBar(statusBar_);
    using S = StatusPanel::Style;
    // This order is the panel numbering: panel(n) takes the n-th entry counting from 1, so 5 is
    // the "Участок №" panel and 7 the section count.
    panels_ = {
        new StatusPanel(QStringLiteral("TimePanel"), S::Time, 1440, QString(), statusBar_),
        new StatusPanel(QStringLiteral("StatusPanel"), S::Date, 1440, QString(), statusBar_),
        new StatusPanel(QStringLiteral("SpacerPanel"), S::Text, 1440, QString(), statusBar_),
        new StatusPanel(QStringLiteral("ProgressPanel"), S::Text, 1440, QString(), statusBar_),
        new StatusPanel(QStringLiteral("SectionPanel"), S::Text, 1540, QStringLiteral("Участок №"), statusBar_),
        new StatusPanel(QStringLiteral("SectionChooserPanel"), S::Text, 1540, QString(), statusBar_),
        new StatusPanel(QStringLiteral("SectionCountPanel"), S::Text, 1440, QStringLiteral("0"), statusBar_),
    };
    clock_ = new QTimer(this);
    // Both clock panels are refreshed every second, so the minute shown changes within a second of
    // the real one.
    connect(clock_, &QTimer::timeout, this, [this] {
        platform::runHandler([this] {
            panels_[0]->refreshClock();
            panels_[1]->refreshClock();
        });
    });
    clock_->start(1000);
    layoutPanels();
}

void MDIForm1::layoutPanels()
{
    // Nothing to place before buildStatusBar has made the bar.
    if (!statusBar_)
        return;
    int x = 0;
    const int h = statusBar_->height();
    for (StatusPanel *p : panels_) {
        const int w = p->preferredWidth();
        p->setGeometry(x, 0, w, h);
        // Panels sit left to right with 2 pixels between them: widths 100 and 120 put the second
        // at x 102 and the third at x 224.
        x += w + 2;
    }
}

StatusPanel *MDIForm1::panel(int number) const
{
    // Numbers run from 1 to the panel count; 0 or anything beyond gives null, which panelText
    // turns into an empty string and setPanelText ignores.
    return number >= 1 && number <= panels_.size() ? panels_[number - 1] : nullptr;
}

QString MDIForm1::panelText(int number) const
{
    const StatusPanel *p = panel(number);
    return p ? p->panelText() : QString();
}

void MDIForm1::setPanelText(int number, const QString &text)
{
    if (StatusPanel *p = panel(number)) {
        p->setPanelText(text);
        // The section panel starts sizing to its text once its text is first set, so a long
        // caption widens it and pushes the later panels right.
        if (number == 5)
            p->setAutoSizeContents(true);
    }
}

double MDIForm1::scaleWidthTwips() const
{
    return platform::pxToTwips(mdi_->viewport()->width());
}
double MDIForm1::scaleHeightTwips() const
{
    return platform::pxToTwips(mdi_->viewport()->height());
}

bool MDIForm1::FormLoadByName(const QString &name)
{
    return platform::forms::isLoaded(name);
}

void MDIForm1::fitToWorkArea()
{
    // Fitting resizes the window, and resizeEvent would fit again; the flag stops that re-entry.
    if (fitting_)
        return;
    fitting_ = true;
    platform::Screen &screen = *platform::services().screen;
    // The frame margins are kept so fillsWorkArea can tell when the window manager has since
    // changed the frame.
    fittedFrame_ = screen.frameMargins(this);
    platform::fitFrameToArea(this, screen.metrics().workAreaPx, fittedFrame_);
    fitting_ = false;
}

bool MDIForm1::fillsWorkArea()
{
    platform::Screen &screen = *platform::services().screen;
    const QMargins frame = screen.frameMargins(this);
    // True only when the frame is the one last fitted to and the outer rectangle, frame included,
    // equals the work area exactly.
    return frame == fittedFrame_ && platform::outerRect(this, frame) == screen.metrics().workAreaPx;
}

void MDIForm1::MDIForm_Load()
{
    fitToWorkArea();
    if (centralWidget())
        centralWidget()->resize(size()); // the client area's size before the window shows
    // The catalog window's tree is filled here; the peek below hides its sub-window, so the
    // catalog starts out off screen.
    LoadKatalog::BuildCatalogTree(platform::forms::get<reference::frmKatalog>()->TreeView1);
    NewPart_Step5::ClearAllWorkingTables();
    if (auto *k = platform::forms::peek<reference::frmKatalog>()) {
        if (QMdiSubWindow *sw = k->subWindow())
            sw->hide();
    }
    // The container's progress bar and section chooser are docked only after the panels have their
    // geometry; the destructor gives them back through takeBackControls.
    sections::frmContainer *c = sections::container();
    container_ = c;
    layoutPanels();
    forStatusBar::DockProgressBarInStatusPanel(c->ProgressBar1, statusBar_, 3);
    forStatusBar::DockComboInStatusPanel(c->cboPart, statusBar_, 5);
    platform::mdikeys::setPane(c->cboPart);
    // The spacer panel fits its width to its text from now on.
    panels_[2]->setAutoSizeContents(true);
}

void MDIForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Skipped while minimised, during the window's own fit, before it shows, or when it already
    // fills the work area.
    if (isMinimized() || fitting_ || !isVisible() || fillsWorkArea())
        return;
    // Every change of size is undone: the window stays on the work area.
    setEnabled(false);
    fitToWorkArea();
    setEnabled(true);
}

void MDIForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // A window manager that could not tell its frame before the window showed has framed it once
    // the window is on the screen: the window is fitted again to that frame.
    platform::whenExposed(this, [this] { keepOnWorkArea(); });
    if (!fillsWorkArea())
        fitToWorkArea();
}

bool MDIForm1::focusNextPrevChild(bool next)
{
    // Tab first moves into the active child window; only when that does not take it does the main
    // window's own focus chain run.
    return platform::focus::tabIntoActiveWindow(next) || QMainWindow::focusNextPrevChild(next);
}

void MDIForm1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Maximising is undone at once: the window keeps the work-area size that fitting gives it.
    if (event->type() == QEvent::WindowStateChange && isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void MDIForm1::keepOnWorkArea()
{
    // Also a panel that starts, moves or goes after the program.
    if (isVisible() && !isMinimized() && !fillsWorkArea())
        fitToWorkArea();
}

// Returns true when a new or loaded project must not start: the open project's edit was not
// accepted, or a wizard window is loaded, which also shows a warning.
bool MDIForm1::openProjectGuard()
{
    // The open project's box being edited is asked first, as on leaving it.
    if (!NewPart_Step5::projectInputAccepted())
        return true;
    for (const QString &w : kWizards) {
        if (FormLoadByName(w)) {
            platform::msgBox(QStringLiteral("Вначале необходимо закрыть текущий проект!"), platform::MsgButtons::Ok,
                             platform::MsgIcon::Critical, QStringLiteral("Предупреждение..."));
            return true;
        }
    }
    return false;
}

void MDIForm1::NewProject_Click()
{
    if (openProjectGuard())
        return;
    platform::forms::get<frmTypeProject>()->bringToFront();
}

void MDIForm1::LoadProject_Click()
{
    if (openProjectGuard())
        return;
    platform::forms::get<storage::frmLoad>()->bringToFront();
}

void MDIForm1::Kat_Click()
{
    platform::forms::get<reference::frmKatalog>()->bringToFront();
}

static QString docPath(const QString &relative)
{
    // When resolvePath returns nothing, the plain program-folder path is used instead.
    const QString real = platform::resolvePath(relative);
    return real.isEmpty() ? platform::programPath(relative) : real;
}

void MDIForm1::SpMon_Click()
{
    Sprav::OpenDocument(docPath(QStringLiteral("\\Txt\\SpMont.pdf")));
}
void MDIForm1::TableZam_Click()
{
    Sprav::OpenDocument(docPath(QStringLiteral("\\Txt\\Замены.xls")));
}
void MDIForm1::Pasport_Click()
{
    platform::forms::get<reference::frmPasport>()->bringToFront();
}
void MDIForm1::Sert_Click()
{
    platform::forms::get<reference::frmSert>()->bringToFront();
}
void MDIForm1::Sechenie_Click()
{
    platform::forms::get<reference::frmSecheniy>()->bringToFront();
}
void MDIForm1::Spr_Click()
{
    Sprav::OpenDocument(docPath(QStringLiteral("\\Txt\\Manual.pdf")));
}
void MDIForm1::Vers_Click()
{
    platform::forms::get<frmAbout>()->bringToFront();
}

// Returns true only when the user agrees to end: the working tables are emptied, the database
// closed and the end asked with code 0. Otherwise the load window goes, reference windows and
// wizards are asked to close, and the main window stays.
bool MDIForm1::MDIForm_QueryUnload()
{
    if (!NewPart_Step5::projectInputAccepted())
        return false;
    bool wizardOpen = false;
    for (const QString &w : kWizards)
        wizardOpen = wizardOpen || FormLoadByName(w);
    QString question = QStringLiteral(" Вы хотите выйти?");
    if (wizardOpen)
        question = QStringLiteral("Несохранённый проект будет потерян!\r") + question;
    if (platform::msgBox(question, platform::MsgButtons::OkCancel, platform::MsgIcon::Question,
                         QStringLiteral("Закрытие программы.")) == platform::MsgAnswer::Ok) {
        try {
            NewPart_Step5::ClearAllWorkingTables();
        } catch (const db::DbError &) {
            // The program ends all the same; the next start empties the tables again.
        }
        db::close();
        platform::endProgram(0);
        return true;
    }
    // peek leaves a load window that is not loaded alone instead of making one just to close it.
    if (auto *load = platform::forms::peek<storage::frmLoad>())
        load->unload();
    // The close goes on to the child windows: a reference window only hides, a wizard asks its own questions.
    // A window that went while a wizard asked (the save dialog, when the wizard became the active one)
    // is asked nothing.
    for (platform::Form *f : platform::forms::loadedInOrder()) {
        // A window already going away is skipped, so it is not asked to close twice.
        if (!f->isUnloading() && (kWizards.contains(f->objectName()) || qobject_cast<reference::ReferenceForm *>(f)))
            f->requestClose();
    }
    return false;
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // agreed stays false unless MDIForm_QueryUnload returns true inside the handler boundary, so a
    // question that ends any other way keeps the window open.
    bool agreed = false;
    platform::runHandler([&] { agreed = MDIForm_QueryUnload(); });
    if (agreed)
        event->accept();
    else
        event->ignore();
}

} // namespace app
