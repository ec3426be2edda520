// The main window, its menu and status bar, the chooser, the exit question.
#include "TestSupport.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "app/frmAbout.h"
#include "app/frmTypeProject.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "platform/MainFrame.h"
#include "platform/Paths.h"
#include "platform/QtTranslations.h"
#include "platform/TextBox.h"
#include "reference/frmKatalog.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/frmLoad.h"
#include "wizards/conduit/frmProjectRukav.h"

#include <QFile>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

using platform::MsgAnswer;
using namespace platform;

// Every test starts with a main window opened by startMain and kept in m; a test that deletes it
// sets m again, either to a new window or to nullptr, so m never points at a deleted window.
class ShellTest : public test::AppTest
{
  protected:
    app::MDIForm1 *m = nullptr;
    // The base set-up runs before startMain, so the main window starts against whatever the base
    // fixture has already prepared.
    void SetUp() override
    {
        AppTest::SetUp();
        m = startMain();
    }
    // Fills every working table and a saved table with one row.
    void fillTables()
    {
        // Puts one row holding the section name into every working table and one row into Проект.
        // Tests then expect start-up or exit to empty the working tables while Проект keeps its
        // single row.
        for (const QString &t : NewPart_Step5::workingTables())
            db::execute(QStringLiteral("INSERT INTO \"%1\" (Участок) VALUES ('Участок №1')").arg(t));
        db::execute(QStringLiteral("INSERT INTO Проект (ИмяПроекта, Участок) VALUES ('A', 'Участок №1')"));
    }
    // Sums the rows of all working tables. Zero means every one of them is empty; right after
    // fillTables the sum equals the number of working tables.
    int workingRows()
    {
        int n = 0;
        for (const QString &t : NewPart_Step5::workingTables())
            n += test::rowCount(t);
        return n;
    }
    // Opens the chooser from the menu, clicks the given option (nullptr means the Rukav option)
    // and runs OK's handler directly. The ASSERT inside this void helper only leaves the helper on
    // failure, so the calling test keeps running.
    void choose(OptionButton *option)
    {
        m->NewProject_Click();
        auto *chooser = forms::peek<app::frmTypeProject>();
        ASSERT_NE(chooser, nullptr);
        if (option == nullptr)
            option = chooser->optTypeRukav;
        option->click();
        chooser->cmdOk->runClickHandler();
    }
};

// The main window has no maximize button and its frame matches the screen's work area exactly.
TEST_F(ShellTest, MainWindowHasItsMenuAndSevenPanels)
{
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Kanvelo"));
    EXPECT_FALSE(m->windowIcon().isNull());
    EXPECT_FALSE(m->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(m->frameGeometry(), screen->m.workAreaPx);

    // Each pair is a menu item's object name and its expected caption. The top-level order is
    // checked separately below.
    const std::pair<const char *, const char *> menu[] = {
        {"Project", "Проект"},   {"NewProject", "Новый"},      {"LoadProject", "Загрузить"},
        {"Kat", "Каталог"},      {"SpMon", "Способы_Монтажа"}, {"TableZam", "Таблица_Замены"},
        {"Pasport", "Паспорта"}, {"Sert", "Сертификаты"},      {"Sechenie", "Подбор_КабеленесущегоИзделия"},
        {"Help", "Справка"},     {"Spr", "Вызов справки"},     {"Vers", "О программе..."},
    };
    for (auto [name, caption] : menu) {
        QAction *a = m->menuItem(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        EXPECT_EQ(a->text(), QString::fromUtf8(caption));
    }
    QStringList top;
    for (QAction *a : m->menuBar()->actions())
        top << a->objectName();
    EXPECT_EQ(top, QStringList({"Project", "Kat", "SpMon", "TableZam", "Pasport", "Sert", "Sechenie", "Help"}));

    const char *names[] = {"TimePanel",    "StatusPanel",         "SpacerPanel",      "ProgressPanel",
                           "SectionPanel", "SectionChooserPanel", "SectionCountPanel"};
    // Panels are numbered from 1, so panel i is checked against names[i - 1].
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(m->panel(i)->objectName(), QString::fromLatin1(names[i - 1]));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    // At 15 twips per pixel, 345 twips is 345 / 15 = 23 px.
    EXPECT_EQ(m->StatusBar1()->height(), 23); // 345 twips

    // Docked 15 twips (1 px) inside panels 4 and 6; the chooser keeps its own height.
    auto *c = sections::container();
    const QRect p4 = m->panel(4)->geometry(), p6 = m->panel(6)->geometry();
    EXPECT_EQ(c->ProgressBar1->parentWidget(), m->StatusBar1());
    EXPECT_EQ(c->ProgressBar1->geometry(), p4.adjusted(1, 1, -1, -1));
    EXPECT_DOUBLE_EQ(c->ProgressBar1->valueD(), 0.0001);
    EXPECT_DOUBLE_EQ(c->ProgressBar1->minimumD(), 0);
    EXPECT_DOUBLE_EQ(c->ProgressBar1->maximumD(), 100);
    EXPECT_EQ(c->cboPart->parentWidget(), m->StatusBar1());
    EXPECT_EQ(c->cboPart->geometry().topLeft(), p6.topLeft() + QPoint(1, 1));
    EXPECT_EQ(c->cboPart->width(), p6.width() - 2);
    EXPECT_EQ(c->cboPart->height(), c->cboPart->sizeHint().height());
    EXPECT_EQ(c->lblTproject->text(), QStringLiteral("Label1"));
    EXPECT_EQ(c->cboPart->count(), 0);
    EXPECT_FALSE(c->isVisible());
}

// The status bar only shows the container's chooser and progress bar: when the main window goes
// they go back to the container, and when the container goes they leave the status bar.
TEST_F(ShellTest, ChooserAndProgressBarLiveAsLongAsTheContainer)
{
    // Fills the chooser and panel 5, then deletes the main window, so it can be checked what
    // outlives it.
    sections::frmContainer *c = sections::container();
    c->cboPart->addEntry(QStringLiteral("Участок №1"));
    app::setPanelText(5, QStringLiteral("Участок №1"));
    delete m;
    m = nullptr;
    EXPECT_EQ(platform::mainFrame(), nullptr);
    // Panel 5's text is still readable through platform::panelText even though no main frame
    // exists.
    EXPECT_EQ(platform::panelText(5), QStringLiteral("Участок №1"));
    ASSERT_FALSE(c->cboPart.isNull());
    ASSERT_FALSE(c->ProgressBar1.isNull());
    EXPECT_EQ(c->cboPart->parentWidget(), c);
    EXPECT_EQ(c->ProgressBar1->parentWidget(), c);
    EXPECT_EQ(c->cboPart->count(), 1);
    // The chooser and the progress bar still accept calls after moving back into the container.
    c->cboPart->clearEntries();
    c->ProgressBar1->setValueD(50);
    EXPECT_EQ(c->cboPart->count(), 0);

    // Still known by its name, the container serves the next main window.
    EXPECT_EQ(forms::peek<sections::frmContainer>(), c);
    m = startMain();
    ASSERT_EQ(sections::container(), c);
    // QPointer turns null when its widget is deleted, which shows below that deleting the
    // container also deletes the widgets it lent to the status bar.
    QPointer<QWidget> chooser = c->cboPart.data(), bar = c->ProgressBar1.data();
    ASSERT_EQ(chooser->parentWidget(), m->StatusBar1());
    delete c;
    EXPECT_TRUE(chooser.isNull());
    EXPECT_TRUE(bar.isNull());
    // No combo box may be left behind in the status bar once its container is gone.
    EXPECT_TRUE(m->StatusBar1()->findChildren<QComboBox *>().isEmpty());
}

TEST_F(ShellTest, EveryChangeOfSizeIsUndone)
{
    // Any resize is undone: the frame returns to the work area and the window stays enabled.
    m->resize(600, 400);
    EXPECT_EQ(m->frameGeometry(), screen->m.workAreaPx);
    EXPECT_TRUE(m->isEnabled());
    // The status texts of long work stay in the date panel without showing.
    app::setPanelText(2, QStringLiteral("Loading..."));
    EXPECT_EQ(app::panelText(2), QStringLiteral("Loading..."));
    // Panel 2 keeps the text it was given, but its widget does not show that text.
    EXPECT_NE(m->panel(2)->text(), QStringLiteral("Loading..."));
    // Panel 5 fits a long caption.
    app::setPanelText(5, QStringLiteral("Участок №99 — очень длинная подпись участка"));
    // Panel 5 grows at least to the pixel width of its caption.
    EXPECT_GE(m->panel(5)->width(), m->panel(5)->fontMetrics().horizontalAdvance(app::panelText(5)));
}

TEST_F(ShellTest, MainWindowTakesTheWorkAreaWhereverTheTaskBarIs)
{
    // These are task bars on the left (60 + 1220 = 1280), at the top (40 + 760 = 800) and on the
    // right (1240 + 40 = 1280). The main window is restarted for each area and must fill it both
    // at start and after a resize.
    const QRect areas[] = {{60, 0, 1220, 800}, {0, 40, 1280, 760}, {0, 0, 1240, 800}};
    for (const QRect &area : areas) {
        screen->m.workAreaPx = area;
        delete m;
        m = startMain();
        EXPECT_EQ(m->frameGeometry(), area);
        m->resize(500, 300);
        EXPECT_EQ(m->frameGeometry(), area);
    }
}

// Start-up clears only the working tables; the saved project row in Проект survives.
TEST_F(ShellTest, StartupEmptiesTheWorkingTablesOnly)
{
    fillTables();
    delete m;
    m = startMain();
    EXPECT_EQ(workingRows(), 0);
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 1);
}

// The catalog is created hidden when the program starts. Closing it only hides it, so the same
// instance is still registered afterwards.
TEST_F(ShellTest, CatalogOpensAtOnceWithItsTreeAndOnlyHidesOnClose)
{
    auto *k = forms::peek<reference::frmKatalog>();
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->subWindow()->isHidden());
    m->Kat_Click();
    EXPECT_FALSE(k->subWindow()->isHidden());
    EXPECT_GT(k->TreeView1->topLevelItemCount(), 0);
    k->requestClose();
    EXPECT_TRUE(k->subWindow()->isHidden());
    EXPECT_EQ(forms::peek<reference::frmKatalog>(), k);
}

TEST_F(ShellTest, ChooserOpensTheChosenKind)
{
    // option is a pointer to a member of the chooser; nullptr means the default option is left as
    // it is.
    struct Case {
        OptionButton *app::frmTypeProject::*option;
        const char *window;
        const char *word;
    };
    const Case cases[] = {
        {nullptr, "frmProjectRukav", "Рукав"}, // the default option
        {&app::frmTypeProject::optTypeLotok, "frmProjectTrassa", "Лоток"},
        {&app::frmTypeProject::optTypeKK, "frmProjectKK", "Кабель-канал"},
        {&app::frmTypeProject::optTypeTrub, "frmProjectTrube", "Труба"},
        {&app::frmTypeProject::optTypeRukav, "frmProjectRukav", "Рукав"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // Panel 5 is set to a different section first, to prove that opening a project resets it
        // to section 1.
        app::setPanelText(5, QStringLiteral("Участок №7")); // whatever the panel held before
        m->NewProject_Click();
        auto *chooser = forms::peek<app::frmTypeProject>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->optTypeRukav->isChecked());
        if (c.option)
            (chooser->*(c.option))->click();
        chooser->cmdOk->runClickHandler();
        EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmTypeProject")));
        Form *w = forms::find(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->subWindow()->isHidden());
        EXPECT_EQ(sections::container()->lblTproject->text(), QString::fromUtf8(c.word));
        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
        EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
        // The wizard is unloaded so that the next case is not refused by the guard against a
        // second open project.
        w->unload();
    }
}

TEST_F(ShellTest, ChooserHasAFixedFrame)
{
    m->NewProject_Click();
    auto *chooser = forms::peek<app::frmTypeProject>();
    ASSERT_NE(chooser, nullptr);
    // Pending events run before the system menu is read.
    QCoreApplication::processEvents();
    const QStringList menu = test::systemMenuEntries(chooser);
    EXPECT_TRUE(menu.contains(QStringLiteral("Close")));
    for (const char *absent : {"Size", "Minimize", "Maximize"})
        EXPECT_FALSE(menu.contains(QString::fromLatin1(absent))) << absent;
    const Qt::WindowFlags flags = chooser->subWindow()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The chooser's size comes from its twip rectangle converted to pixels by TwipRect::toPx.
    EXPECT_EQ(chooser->size(), platform::TwipRect({0, 0, 8940, 5205}).toPx().size());
}

TEST_F(ShellTest, ChooserPreviewFollowsTheOptionAndMissingPictureShowsNothing)
{
    m->NewProject_Click();
    auto *chooser = forms::peek<app::frmTypeProject>();
    QCoreApplication::processEvents();
    EXPECT_FALSE(chooser->imgType->pixmap().isNull());
    const QSize rukav = chooser->imgType->size();
    // Centred in the picture box.
    const QRect inner = chooser->pctType->contentsRect();
    // The centred x is left + (inner width − image width) / 2, for example 0 + (200 − 150) / 2 =
    // 25. A tolerance of 1 allows for the rounding of that halving.
    EXPECT_NEAR(chooser->imgType->x(), inner.left() + (inner.width() - rukav.width()) / 2, 1);
    // With the picture folder gone, choosing KK must clear the preview instead of leaving the
    // Rukav picture in place.
    QFile::remove(dir.path() + QStringLiteral("/Pictures")); // the linked picture folder is gone
    chooser->optTypeKK->click();
    EXPECT_TRUE(chooser->imgType->pixmap().isNull());
}

TEST_F(ShellTest, GuardRefusesANewOrLoadedProjectWhileOneIsOpen)
{
    // A project is open here, so both New and Load must show the same critical warning.
    choose(nullptr);
    ASSERT_TRUE(forms::isLoaded(QStringLiteral("frmProjectRukav")));
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    m->NewProject_Click();
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    m->LoadProject_Click();
    // shownAt(0) is the first message, the one shown for New.
    EXPECT_EQ(msgs->shownAt(0).icon, MsgIcon::Critical);
    EXPECT_EQ(msgs->shownAt(0).title, QStringLiteral("Предупреждение..."));
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmTypeProject")));
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmLoad")));
}

// The chooser was already open when a project was loaded, so OK checks again and refuses. The
// chooser still closes.
TEST_F(ShellTest, ChooserOpenWhileAProjectIsLoadedOpensNothing)
{
    m->NewProject_Click();
    auto *chooser = forms::peek<app::frmTypeProject>();
    forms::get<wizards::conduit::frmProjectRukav>(); // opened meanwhile, as a load would
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    chooser->optTypeLotok->click();
    chooser->cmdOk->runClickHandler();
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmProjectTrassa")));
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmTypeProject")));
}

TEST_F(ShellTest, ExitQuestionWithoutAProject)
{
    fillTables();
    // The expected text starts with a space and must match exactly. Cancel leaves exitHook at -1,
    // the database open and the working rows in place.
    msgs->expect(QStringLiteral(" Вы хотите выйти?"), MsgAnswer::Cancel);
    m->close();
    EXPECT_EQ(msgs->shownAt(0).title, QStringLiteral("Закрытие программы."));
    EXPECT_EQ(msgs->shownAt(0).icon, MsgIcon::Question);
    EXPECT_EQ(msgs->shownAt(0).buttons, MsgButtons::OkCancel);
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_TRUE(db::isOpen());
    EXPECT_GT(workingRows(), 0);

    msgs->expect(QStringLiteral(" Вы хотите выйти?"), MsgAnswer::Ok);
    m->close();
    EXPECT_EQ(exitHook->code, 0);
    EXPECT_FALSE(db::isOpen()); // released before the program ends
    // The database is reopened only to check that the exit emptied the working tables and kept
    // Проект.
    Global::OpenDatabase(dbPath);
    EXPECT_EQ(workingRows(), 0);
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 1);
}

TEST_F(ShellTest, ExitCancelClosesTheLoadDialogAndHandsTheCloseToTheWizard)
{
    // Even when the exit is cancelled, the exit question closes an open load dialog.
    m->LoadProject_Click();
    ASSERT_TRUE(forms::isLoaded(QStringLiteral("frmLoad")));
    msgs->expect(QStringLiteral(" Вы хотите выйти?"), MsgAnswer::Cancel);
    m->close();
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmLoad")));

    choose(nullptr);
    auto *w = forms::peek<wizards::conduit::frmProjectRukav>();
    // With a project open, the exit question warns of losing it. On Cancel the close is passed to
    // the wizard, which asks about saving and then about closing, in that order. Cancelling both
    // keeps the wizard and sets its close flag to "1".
    msgs->expect(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите выйти?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Cancel);
    m->close();
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_EQ(forms::peek<wizards::conduit::frmProjectRukav>(), w);
    EXPECT_EQ(w->closeFlag()->text(), QStringLiteral("1"));
}

TEST_F(ShellTest, ExitOkWithAnOpenProjectEndsAtOnce)
{
    choose(nullptr);
    // OK ends the program with code 0 at once; the wizard's save and close questions are not
    // expected.
    msgs->expect(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите выйти?"), MsgAnswer::Ok);
    m->close();
    EXPECT_EQ(exitHook->code, 0);
}

TEST_F(ShellTest, WizardCloseQuestions)
{
    choose(nullptr);
    auto *w = forms::peek<wizards::conduit::frmProjectRukav>();
    // The close flag starts at "0".
    EXPECT_EQ(w->closeFlag()->text(), QStringLiteral("0"));
    // OK to saving with an empty section: refused, the window stays.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
    // requestClose returns false when saving is refused because the section is empty, yet the
    // close flag still becomes "1".
    EXPECT_FALSE(w->requestClose());
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Некорректные данные!"));
    EXPECT_EQ(w->closeFlag()->text(), QStringLiteral("1"));

    // Cancel, then OK: the project is gone.
    fillTables();
    // A filled section, a chooser entry and a count of 1 make the close go through. It then resets
    // panels 5 and 7, the chooser and the working tables, while lblTproject keeps "Рукав" and
    // Проект keeps its row.
    sections::container()->cboPart->addEntry(QStringLiteral("Участок №1"));
    app::setPanelText(7, QStringLiteral("1"));
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    EXPECT_TRUE(w->requestClose());
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmProjectRukav")));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    EXPECT_EQ(sections::container()->cboPart->count(), 0);
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Рукав"));
    EXPECT_EQ(workingRows(), 0);
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 1);
}

TEST_F(ShellTest, MenuDocumentsOpenWithTheirProgram)
{
    m->SpMon_Click();
    m->TableZam_Click();
    m->Spr_Click();
    // The opener records the paths in call order, so the indexes follow the three clicks. Only the
    // first path is also checked to exist on disk.
    ASSERT_EQ(opener->opened.size(), 3);
    EXPECT_TRUE(opener->opened[0].endsWith(QStringLiteral("/Txt/SpMont.pdf")));
    EXPECT_TRUE(opener->opened[1].endsWith(QStringLiteral("/Txt/Замены.xls")));
    EXPECT_TRUE(opener->opened[2].endsWith(QStringLiteral("/Txt/Manual.pdf")));
    EXPECT_TRUE(QFileInfo::exists(opener->opened[0]));

    // NoAssociation makes the program report an unregistered file type. Failed makes it show
    // nothing, since no further message is expected.
    opener->result = OpenResult::NoAssociation;
    msgs->expect(QStringLiteral("Незарегестрированный тип файла"));
    m->Spr_Click();
    opener->result = OpenResult::Failed; // a missing file: nothing is said
    m->SpMon_Click();
}

TEST_F(ShellTest, ReferenceWindowsAndAboutBox)
{
    m->Pasport_Click();
    m->Sert_Click();
    m->Sechenie_Click();
    for (const char *n : {"frmPasport", "frmSert", "frmSecheniy"})
        EXPECT_TRUE(forms::isLoaded(QString::fromLatin1(n))) << n;
    m->Vers_Click();
    auto *about = forms::peek<app::frmAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Kanvelo"));
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Version 2.5.19"));
    // Escape closes the about box and unloads it as well.
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(forms::isLoaded(QStringLiteral("frmAbout")));
}

namespace
{
// A child window with a validating box and a guarded command, as the wizard windows have.
class EditForm : public Form
{
  public:
    // A small window with a validated edit box, a command button and a two-tab strip, which the
    // tests below use.
    EditForm() : Form(QStringLiteral("frmEdit"))
    {
        resize(300, 200);
        box = new ValidatingEdit(this);
        box->setGeometry(10, 10, 100, 20);
        box->setText(QStringLiteral("1,0"));
        // The rule accepts only the exact text "1,0". Any other text shows one critical message
        // and returns false.
        box->rule = [this] {
            if (box->text() == QStringLiteral("1,0"))
                return true;
            msgBox(QStringLiteral("Неверное значение!"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
        };
        cmd = new Button(QStringLiteral("Далее"), this);
        cmd->setGeometry(10, 40, 100, 20);
        // The command first validates the focused control of this window and counts a run only if
        // validation passes.
        cmd->onClick = [this] {
            if (validateFocused(this))
                ++acted;
        };
        tabs = new TabStrip(this);
        tabs->addTab(QStringLiteral("Расчёт Трассы"));
        tabs->addTab(QStringLiteral("Спецификация"));
        tabs->setGeometry(10, 70, 250, 30);
        // tabClicks counts every call of the tab handler.
        tabs->onClick = [this] { ++tabClicks; };
    }
    ValidatingEdit *box;
    Button *cmd;
    TabStrip *tabs;
    int acted = 0, tabClicks = 0;
};

EditForm *openEditForm()
{
    // The form is registered by its name before afterCreate is called on it; the tests release it
    // through unload.
    auto *f = new EditForm();
    forms::registerForm(f);
    f->afterCreate();
    return f;
}
} // namespace

TEST_F(ShellTest, RefusedValueHoldsTheFocusOnlyInsideItsWindow)
{
    auto *w = openEditForm();
    auto *k = forms::peek<reference::frmKatalog>(); // another child window of the main window
    m->activateWindow();
    w->box->setFocus();
    w->box->selectAll();
    // "abc" replaces the selected valid text, so the box now holds a value its rule refuses.
    QTest::keyClicks(w->box, QStringLiteral("abc"));

    // Going to another window, by the menu or by a click, is no leaving: no message, the focus goes.
    m->Kat_Click();
    test::userClick(k->TreeView1->viewport(), QPoint(5, 5));
    EXPECT_TRUE(msgs->shown.empty());
    // Leaving for another child window runs no validation, so no message appears and the focus is
    // free to move.
    EXPECT_NE(QApplication::focusWidget(), w->box);

    // Back in the window, the command refuses with one message and the focus returns to the box.
    w->bringToFront();
    w->box->setFocus();
    msgs->expect(QStringLiteral("Неверное значение!"));
    // The command's validation refuses the value: one message, no action, and the focus goes back
    // to the box.
    test::userClick(w->cmd);
    EXPECT_EQ(w->acted, 0);
    EXPECT_EQ(QApplication::focusWidget(), w->box);

    w->box->setText(QStringLiteral("1,0"));
    test::userClick(w->cmd);
    EXPECT_EQ(w->acted, 1);
    w->unload();
}

TEST_F(ShellTest, EveryUserChangeOfTabRunsTheTabHandler)
{
    auto *w = openEditForm();
    TabStrip *t = w->tabs;
    m->activateWindow();
    t->setFocus();
    // selectedTab counts from 1 while tabRect counts from 0, so Right moves from tab 1 to tab 2.
    QTest::keyClick(t, Qt::Key_Right);
    EXPECT_EQ(t->selectedTab(), 2);
    EXPECT_EQ(w->tabClicks, 1);

    const QPoint at = t->tabRect(1).center();
    // One notch up (angle delta 120) over the strip moves back to tab 1 and calls the handler a
    // second time.
    QWheelEvent wheel(at, t->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(t, &wheel);
    EXPECT_EQ(t->selectedTab(), 1);
    EXPECT_EQ(w->tabClicks, 2);

    // Clicking the tab that is already selected and re-selecting tab 1 in code change nothing, so
    // the count stays 2. Clicking tab 2 and then selecting tab 1 in code are two changes, which
    // takes the count to 4.
    test::userClick(t, t->tabRect(0).center()); // the tab already selected
    t->selectTab(1);
    EXPECT_EQ(w->tabClicks, 2);
    test::userClick(t, t->tabRect(1).center());
    t->selectTab(1);
    EXPECT_EQ(w->tabClicks, 4);
    w->unload();
}

TEST_F(ShellTest, AFaultOfTheProgramInAHandlerIsReportedAndEndsTheProgram)
{
    auto *w = openEditForm();
    // An exception thrown in a handler is reported with its what() text after the fixed prefix,
    // and the program ends with code 1.
    w->cmd->onClick = [] { throw std::logic_error("list index out of range"); };
    msgs->expect(QStringLiteral("Ошибка выполнения программы: list index out of range"));
    test::userClick(w->cmd);
    EXPECT_EQ(msgs->shownAt(0).icon, MsgIcon::Critical);
    EXPECT_EQ(exitHook->code, 1);
    w->unload();
}

// Qt's own texts: the context menu of the text boxes and the child windows' system menu.
class QtTextsTest : public test::AppTest
{
  protected:
    // The translator is removed and deleted only if one was installed. The default locale is then
    // restored to the value saved when the fixture was built.
    void TearDown() override
    {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(locale);
        AppTest::TearDown();
    }
    // A menu's entries without their mnemonics, shortcuts and separators.
    static QStringList entries(const QMenu *menu)
    {
        QStringList out;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                out << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        return out;
    }
    // Only QLineEdit and QPlainTextEdit are handled; any other widget gives an empty list. The
    // unique_ptr owns the menu that createStandardContextMenu returns.
    static QStringList textBoxMenu(QWidget *box)
    {
        std::unique_ptr<QMenu> menu;
        if (auto *line = qobject_cast<QLineEdit *>(box))
            menu.reset(line->createStandardContextMenu());
        else if (auto *text = qobject_cast<QPlainTextEdit *>(box))
            menu.reset(text->createStandardContextMenu());
        return menu ? entries(menu.get()) : QStringList();
    }

    QTranslator *translator = nullptr;
    // Default-constructed, so it holds the default locale from before a test changes it.
    const QLocale locale;
};

TEST_F(QtTextsTest, QtsOwnTextsAreRussianWhateverTheLocale)
{
    // An English default locale is set to show that the Russian texts come from the installed
    // translation and not from the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    translator = platform::installQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's Russian translation in " << platform::qtTranslationsFolder().toStdString();
    app::MDIForm1 *m = startMain();
    ASSERT_NE(m, nullptr);

    // An input box and a read-only note.
    platform::ValidatingEdit count;
    platform::TextBox note;
    EXPECT_EQ(textBoxMenu(&count).join(", ").toStdString(),
              "Отменить действие, Повторить действие, Вырезать, Копировать, Вставить, Удалить, Выделить всё");
    EXPECT_EQ(textBoxMenu(&note).join(", ").toStdString(), "Копировать, Выделить всё");

    // The catalog, made at start-up, and a window made later.
    m->NewProject_Click();
    // The catalog was created at start-up and the chooser later; both system menus must be in
    // Russian.
    for (const platform::Form *f : {static_cast<platform::Form *>(forms::peek<reference::frmKatalog>()),
                                    static_cast<platform::Form *>(forms::peek<app::frmTypeProject>())}) {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(entries(f->subWindow()->systemMenu()).join(", ").toStdString(),
                  "Восстановить, Переместить, Размер, Свернуть, Распахнуть, Оставаться сверху, Закрыть")
            << f->objectName().toStdString();
    }
}

TEST_F(QtTextsTest, WithoutTheTranslationTheProgramRunsWithQtsEnglishTexts)
{
    // One folder has no translation and the other has a file under the expected name with content
    // that is not a translation. installQtTranslations must return nullptr for both.
    QTemporaryDir empty, damaged;
    {
        QFile f(damaged.filePath(QStringLiteral("qtbase_ru.qm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a translation");
    }
    for (const QTemporaryDir *folder : {&empty, &damaged}) {
        SCOPED_TRACE(folder->path().toStdString());
        EXPECT_EQ(platform::installQtTranslations(folder->path()), nullptr);
        platform::ValidatingEdit count;
        // The fourth context-menu entry stays English. value(3) gives an empty string if there are
        // fewer entries, so the check fails instead of crashing.
        EXPECT_EQ(textBoxMenu(&count).value(3).toStdString(), "Copy");
    }
    // The program still starts without the translation.
    ASSERT_NE(startMain(), nullptr);
}
