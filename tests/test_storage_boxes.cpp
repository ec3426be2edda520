// Saving and loading while the message boxes run their own event loops: what the program does
// while a box is open (the save dialog leaving when another window becomes active, the keys handed
// back from a hidden dialog) never pulls a window from under the save, in every project kind; the
// save dialog stays when a button brings it to the front, and goes with its project.
#include "ChannelTestSupport.h"
#include "StorageTestSupport.h"
#include "TubeTestSupport.h"

#include "reference/frmKatalog.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

using platform::MsgAnswer;
using test::queryRows;
using wizards::WizardForm;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kName = QStringLiteral("Base");
const QString kSaved = QStringLiteral("Проект успешно сохранен!");
const QString kOverwrite = QStringLiteral("Уже существуе! Переписать?");
const QString kSaveQuestion = QStringLiteral("Вы хотите сохранить проект?");
const QString kCloseQuestion = QStringLiteral("Вы хотите закрыть проект?");

struct Kind {
    const char *name;
    QString word, formName, savedSteps, savedSpec, workSteps;
};

const Kind kKinds[] = {
    {"tray", QStringLiteral("Лоток"), QStringLiteral("frmProjectTrassa"), QStringLiteral("Проект"),
     QStringLiteral("ПроектСпецификация"), QStringLiteral("ТекущийПроект")},
    {"channel", QStringLiteral("Кабель-канал"), QStringLiteral("frmProjectKK"), QStringLiteral("ПроектКК"),
     QStringLiteral("ПроектСпецификацияКК"), QStringLiteral("ТекущийПроектКК")},
    {"pipe", QStringLiteral("Труба"), QStringLiteral("frmProjectTrube"), QStringLiteral("ПроектТруба"),
     QStringLiteral("ПроектСпецификацияТруба"), QStringLiteral("ТекущийПроектТруба")},
    {"conduit", QStringLiteral("Рукав"), QStringLiteral("frmProjectRukav"), QStringLiteral("ПроектРукав"),
     QStringLiteral("ПроектСпецификацияРукав"), QStringLiteral("ТекущийПроектРукав")},
};

class BoxesTest : public test::TubeTest
{
  protected:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        frmProjectTrassa::state() = {};
        frmProjectKK::state() = {};
        test::useFixedWallClock();
        main = startMain();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, test::kWaitMs));
    }

    app::MDIForm1 *main = nullptr;

    // The kind's window opened from the chooser, one section designed and confirmed.
    WizardForm *openDesigned(const Kind &k)
    {
        if (k.word == QStringLiteral("Лоток")) {
            choose([](app::frmTypeProject *c) { c->optTypeLotok->setValue(true); });
            auto *w = platform::forms::peek<frmProjectTrassa>();
            if (!w)
                return nullptr;
            test::TrayDesign d{QStringLiteral("Проволочный"), QStringLiteral("Лоток проволочный 200х60"),
                               QStringLiteral("6")};
            d.hangerKind = QStringLiteral("Настенный");
            test::designTray(w, d);
            return w;
        }
        if (k.word == QStringLiteral("Кабель-канал")) {
            choose([](app::frmTypeProject *c) { c->optTypeKK->setValue(true); });
            auto *w = platform::forms::peek<frmProjectKK>();
            if (!w)
                return nullptr;
            EXPECT_TRUE(w->cboTipIspolneniyKK->selectText(QStringLiteral("Электромонтажные")));
            EXPECT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
            clickRow(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60"), [w](int row) { w->lvwInfKK_ItemClick(row); });
            type(w->txtDlinaTrassuKK, QStringLiteral("10"));
            test::userClick(w->cmdYes1KK);
            return w;
        }
        if (k.word == QStringLiteral("Труба")) {
            frmProjectTrube *w = openPipeWindow();
            if (!w)
                return nullptr;
            choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                       QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
            type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
            test::userClick(w->cmdYes1Trube);
            return w;
        }
        frmProjectRukav *w = openConduitWindow();
        if (!w)
            return nullptr;
        chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
        type(w->txtDlinaTrassuRukav, QStringLiteral("10"));
        test::userClick(w->cmdYes1Rukav);
        return w;
    }

    static WizardForm *wizard(const Kind &k) { return qobject_cast<WizardForm *>(platform::forms::find(k.formName)); }

    // "Сохранить" of the window, on the specification's tab, which a click brings up first.
    static platform::Button *saveButton(WizardForm *w)
    {
        platform::Button *button = nullptr;
        for (const char *name : {"cmdSave", "cmdSaveKK", "cmdSaveTrube", "cmdSaveRukav"})
            if (auto *b = w->findChild<platform::Button *>(QString::fromLatin1(name)))
                button = b;
        if (button && !button->isVisible())
            if (auto *tabs = w->findChild<platform::TabStrip *>())
                test::userClick(tabs, tabs->tabRect(1).center());
        settle();
        return button;
    }

    // Whatever the program still has queued runs, as between two things a user does.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The name typed into the save dialog's box with the keys, Enter.
    static void typeNameAndEnter(const QString &name)
    {
        storage::frmSave *s = test::saveDialog();
        ASSERT_NE(s, nullptr);
        s->txtProjName->setFocus();
        QTest::keyClicks(s->txtProjName, name);
        QTest::keyClick(s->txtProjName, Qt::Key_Return);
        settle();
    }

    // The project's window closed by its own questions: Cancel to the save, the given answer to
    // the close.
    void closeProject(WizardForm *w, MsgAnswer close = MsgAnswer::Ok)
    {
        msgs->expect(kSaveQuestion, MsgAnswer::Cancel);
        msgs->expect(kCloseQuestion, close);
        w->requestClose();
        settle();
    }

    // The menu bar's entry under its title, chosen as a person does: a click opens the menu, the
    // entry is pressed, held for holdMs with the program running on, and released.
    void chooseFromMenu(const QString &title, const QString &entry, int holdMs)
    {
        QMenuBar *bar = main->menuBar();
        QMenu *menu = nullptr;
        for (QAction *a : bar->actions())
            if (a->text() == title)
                menu = a->menu();
        ASSERT_NE(menu, nullptr) << title.toStdString();
        test::userClick(bar, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(test::waitUntil([menu] { return menu->isVisible(); }));
        QAction *chosen = nullptr;
        for (QAction *a : menu->actions())
            if (a->text() == entry)
                chosen = a;
        ASSERT_NE(chosen, nullptr) << entry.toStdString();
        test::userClick(menu, menu->actionGeometry(chosen).center(), holdMs);
        settle();
    }

    // The save dialog opened by the window's "Сохранить", a name and a comment typed.
    storage::frmSave *openSaveDialogAndType(WizardForm *w)
    {
        test::userClick(saveButton(w));
        settle();
        storage::frmSave *s = test::saveDialog();
        if (!s)
            return nullptr;
        s->txtProjName->setFocus();
        QTest::keyClicks(s->txtProjName, kName);
        s->txtComment->setPlainText(QStringLiteral("typed"));
        settle();
        return s;
    }

    QStringList saved(const Kind &k) const
    {
        return queryRows(QStringLiteral("SELECT Участок, Шаг FROM \"%1\" WHERE ИмяПроекта = ? ORDER BY rowid")
                             .arg(k.savedSteps),
                         {kName}) +
               queryRows(QStringLiteral("SELECT Участок, Наименование, Шт FROM \"%1\" WHERE ИмяПроекта = ? ORDER BY "
                                        "rowid")
                             .arg(k.savedSpec),
                         {kName});
    }
};

enum class Way { FirstSave, Overwrite, CloseQuestionOverwrite, LoadThenSave };

struct SaveCase {
    const char *name;
    Kind kind;
    Way way;
};

// A failing case names itself, not its bytes.
void PrintTo(const SaveCase &c, std::ostream *os)
{
    *os << c.kind.name << ", " << c.name;
}

class SaveWaysTest : public BoxesTest, public ::testing::WithParamInterface<SaveCase>
{
};

// Every save lives to its end whatever ran while its boxes were open, leaves the whole project
// saved once under its name, and closes the project only when the close question asked for it.
TEST_P(SaveWaysTest, TheSaveLivesAndTheProjectIsSavedWhole)
{
    const Kind &k = GetParam().kind;
    const Way way = GetParam().way;
    WizardForm *w = openDesigned(k);
    ASSERT_NE(w, nullptr);
    ASSERT_GT(w->sectionList()->list()->count(), 0);

    test::userClick(saveButton(w));
    msgs->expect(kSaved);
    typeNameAndEnter(kName);
    ASSERT_TRUE(msgs->allAnswered());
    const QStringList first = saved(k);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(test::saveDialog(), nullptr);

    if (way == Way::LoadThenSave) {
        closeProject(w);
        ASSERT_EQ(wizard(k), nullptr);
        test::loadFromMenu(k.word, kName);
        settle();
        w = wizard(k);
        ASSERT_NE(w, nullptr);
    }
    if (way == Way::Overwrite || way == Way::LoadThenSave) {
        test::userClick(saveButton(w));
        msgs->expect(kOverwrite);
        msgs->expect(kSaved);
        typeNameAndEnter(kName);
    }
    if (way == Way::CloseQuestionOverwrite) {
        // Ctrl+F4 in the project's window, OK to the save, the saved name again.
        ASSERT_EQ(platform::forms::mdiArea()->activeSubWindow(), w->subWindow());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        msgs->expect(kSaveQuestion);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        settle();
        ASSERT_NE(test::saveDialog(), nullptr);
        msgs->expect(kOverwrite);
        msgs->expect(kSaved);
        typeNameAndEnter(kName);
    }
    settle();

    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(msgs->lastShown().text, kSaved);
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_EQ(saved(k), first);
    if (way == Way::CloseQuestionOverwrite) {
        EXPECT_EQ(wizard(k), nullptr);
        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
        EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
        EXPECT_EQ(sections::container()->cboPart->count(), 0);
        EXPECT_EQ(test::rowCount(k.workSteps), 0);
    } else {
        ASSERT_NE(wizard(k), nullptr);
        EXPECT_GT(wizard(k)->sectionList()->list()->count(), 0);
        EXPECT_GT(test::rowCount(k.workSteps), 0);
    }
}

std::vector<SaveCase> saveCases()
{
    const std::pair<const char *, Way> ways[] = {{"FirstSave", Way::FirstSave},
                                                 {"Overwrite", Way::Overwrite},
                                                 {"CloseQuestionOverwrite", Way::CloseQuestionOverwrite},
                                                 {"LoadThenSave", Way::LoadThenSave}};
    std::vector<SaveCase> out;
    for (const Kind &k : kKinds)
        for (const auto &[name, way] : ways)
            out.push_back({name, k, way});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SaveWaysTest, ::testing::ValuesIn(saveCases()),
                         [](const ::testing::TestParamInfo<SaveCase> &tested) {
                             return std::string(tested.param.kind.name) + "_" + tested.param.name;
                         });

// "Сохранить" pressed while the save dialog is open brings the dialog to the front with what was
// typed, in every kind; "Загрузить" of the menu does the same for the load dialog.
TEST_F(BoxesTest, AButtonBringsTheOpenDialogToTheFrontWithWhatWasTyped)
{
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        WizardForm *w = openDesigned(k);
        ASSERT_NE(w, nullptr);
        test::userClick(saveButton(w));
        storage::frmSave *s = test::saveDialog();
        ASSERT_NE(s, nullptr);
        s->txtProjName->setFocus();
        QTest::keyClicks(s->txtProjName, kName);
        s->txtComment->setPlainText(QStringLiteral("typed"));
        settle();

        test::userClick(saveButton(w));
        settle();
        ASSERT_EQ(test::saveDialog(), s);
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), s->subWindow());
        EXPECT_EQ(s->txtProjName->text(), kName);
        EXPECT_EQ(s->txtComment->toPlainText(), QStringLiteral("typed"));

        // Still the dialog of its project: it saves.
        msgs->expect(kSaved);
        QTest::keyClick(s->txtProjName, Qt::Key_Return);
        settle();
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(test::saveDialog(), nullptr);
        closeProject(w);
        ASSERT_EQ(wizard(k), nullptr);
    }

    main->LoadProject_Click();
    settle();
    storage::frmLoad *l = test::loadDialog();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->cboTypeProj->selectText(QStringLiteral("Труба")));
    ASSERT_TRUE(l->cboNameLoad->selectText(kName));
    main->LoadProject_Click();
    settle();
    ASSERT_EQ(test::loadDialog(), l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), l->subWindow());
    EXPECT_EQ(l->cboTypeProj->text(), QStringLiteral("Труба"));
    EXPECT_EQ(l->cboNameLoad->text(), kName);
}

// How long a slow hand holds the button down.
constexpr int kLongHoldMs = 1000;

// A press elsewhere leaves the save dialog for good, as a person presses (the button down, held,
// up): it goes once the button is up and another window is still the active one, wherever the
// press landed (the wizard's list, a box of it, its title bar, another child window). "Сохранить"
// held as long as a slow hand holds it brings the same dialog to the front, with what was typed.
// In every kind.
TEST_F(BoxesTest, APressElsewhereUnloadsTheSaveDialogAndSaveHeldLongKeepsIt)
{
    main->Kat_Click();
    settle();
    auto *catalog = platform::forms::peek<reference::frmKatalog>();
    ASSERT_NE(catalog, nullptr);
    enum class Press { List, Box, TitleBar, AnotherWindow, SaveHeld };
    const std::pair<const char *, Press> presses[] = {{"the wizard's list", Press::List},
                                                      {"a box of the wizard's step", Press::Box},
                                                      {"the wizard's title bar", Press::TitleBar},
                                                      {"the catalog", Press::AnotherWindow},
                                                      {"Сохранить held", Press::SaveHeld}};
    for (const Kind &k : kKinds) {
        SCOPED_TRACE(k.name);
        WizardForm *w = openDesigned(k);
        ASSERT_NE(w, nullptr);
        for (const auto &[name, press] : presses) {
            SCOPED_TRACE(name);
            const QPointer<storage::frmSave> s = openSaveDialogAndType(w);
            ASSERT_FALSE(s.isNull());
            QMdiSubWindow *active = w->subWindow();
            switch (press) {
            case Press::List: {
                QAbstractItemView *list = w->sectionList();
                test::userClick(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
                break;
            }
            case Press::Box: {
                // A box of the route's tab, brought up by the program (which makes no window
                // active).
                w->findChild<platform::TabStrip *>()->selectTab(1);
                settle();
                // A box to type in; the channel's second step has none, only its choices.
                QWidget *box = nullptr;
                for (platform::ValidatingEdit *e : w->findChildren<platform::ValidatingEdit *>())
                    if (!box && e->isVisible() && e->isEnabled())
                        box = e;
                if (!box && k.word == QStringLiteral("Кабель-канал"))
                    box = w->findChild<platform::Button *>(QStringLiteral("Command2_0"));
                ASSERT_NE(box, nullptr);
                ASSERT_EQ(test::saveDialog(), s.data());
                test::userClick(box);
                break;
            }
            case Press::TitleBar: {
                QMdiSubWindow *frame = w->subWindow();
                test::userClick(frame, QPoint(frame->width() / 2, frame->contentsMargins().top() / 2));
                break;
            }
            case Press::AnotherWindow: {
                // The wizard moved aside, so that the catalog behind it shows.
                w->subWindow()->move(main->centralWidget()->width() / 2, 0);
                settle();
                test::userClick(catalog->TreeView1->viewport(), QPoint(10, 10));
                active = catalog->subWindow();
                break;
            }
            case Press::SaveHeld: {
                platform::Button *save = saveButton(w);
                active = s->subWindow();
                test::userClick(save, save->rect().center(), kLongHoldMs);
                break;
            }
            }
            settle();
            EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), active);
            if (press != Press::SaveHeld) {
                EXPECT_EQ(test::saveDialog(), nullptr);
                w->subWindow()->move(0, 0);
                w->bringToFront();
                settle();
                continue;
            }
            ASSERT_FALSE(s.isNull());
            ASSERT_EQ(test::saveDialog(), s.data());
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(s->txtProjName->text(), kName);
            EXPECT_EQ(s->txtComment->toPlainText(), QStringLiteral("typed"));
            QTest::keyClick(s->txtProjName, Qt::Key_Escape);
            settle();
            ASSERT_EQ(test::saveDialog(), nullptr);
        }
        closeProject(w);
        ASSERT_EQ(wizard(k), nullptr);
    }
}

// A press whose release the program never hears does not keep the save dialog waiting for it:
// once the user goes on (a box that came up during the press and took the release is answered
// and the main window is active again; a key is pressed), the press counts as over, and the
// dialog, left for the wizard that is still the active window, goes.
TEST_F(BoxesTest, APressWhoseReleaseIsNeverHeardStillLeavesTheSaveDialog)
{
    const Kind &k = kKinds[2];
    WizardForm *w = openDesigned(k);
    ASSERT_NE(w, nullptr);
    QAbstractItemView *list = w->sectionList();
    const QPoint row = list->visualRect(list->model()->index(0, 0)).center();

    // A box of the program comes up while the button is held; the button comes up over it.
    storage::frmSave *s = openSaveDialogAndType(w);
    ASSERT_NE(s, nullptr);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row);
    QTest::qWait(test::kHoldMs);
    msgs->expect(QStringLiteral("Ящик"), MsgAnswer::Ok, [&] {
        QWindow *window = main->windowHandle();
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(list->viewport()->mapToGlobal(row)));
    });
    platform::msgBox(QStringLiteral("Ящик"));
    EXPECT_TRUE(msgs->allAnswered());
    settle();
    EXPECT_EQ(test::saveDialog(), nullptr);
    EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), w->subWindow());

    // The button's release lost (it came up over another program): the next key, or the pointer
    // moving with no button held, as the desktop reports it.
    const std::pair<const char *, std::function<void()>> goingOn[] = {
        {"a key", [&] { QTest::keyClick(list, Qt::Key_Down); }},
        {"the pointer moved",
         [&] {
             QMouseEvent move(QEvent::MouseMove, QPointF(row + QPoint(5, 0)),
                              QPointF(list->viewport()->mapToGlobal(row + QPoint(5, 0))), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             QApplication::sendEvent(list->viewport(), &move);
         }},
    };
    for (const auto &[name, goOn] : goingOn) {
        SCOPED_TRACE(name);
        w->bringToFront();
        settle();
        s = openSaveDialogAndType(w);
        ASSERT_NE(s, nullptr);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, row);
        QTest::qWait(test::kHoldMs);
        ASSERT_EQ(test::saveDialog(), s);
        goOn();
        settle();
        EXPECT_EQ(test::saveDialog(), nullptr);
        EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), w->subWindow());
        // The button up at last, for what follows.
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row);
        settle();
    }
}

// The load dialog's menu entry, pressed as a person does and held as long as a slow hand holds
// it, brings the open dialog to the front with what was chosen, from behind another window.
TEST_F(BoxesTest, TheLoadEntryHeldLongBringsTheOpenLoadDialogWithWhatWasChosen)
{
    const Kind &k = kKinds[2];
    const QString title = QStringLiteral("Проект"), entry = QStringLiteral("Загрузить");
    WizardForm *w = openDesigned(k);
    ASSERT_NE(w, nullptr);
    test::userClick(saveButton(w));
    msgs->expect(kSaved);
    typeNameAndEnter(kName);
    closeProject(w);
    ASSERT_EQ(wizard(k), nullptr);
    main->Kat_Click();
    settle();
    auto *catalog = platform::forms::peek<reference::frmKatalog>();
    ASSERT_NE(catalog, nullptr);
    chooseFromMenu(title, entry, test::kHoldMs);
    storage::frmLoad *l = test::loadDialog();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->cboTypeProj->selectText(k.word));
    ASSERT_TRUE(l->cboNameLoad->selectText(kName));
    catalog->bringToFront();
    settle();
    ASSERT_EQ(platform::forms::mdiArea()->activeSubWindow(), catalog->subWindow());

    chooseFromMenu(title, entry, kLongHoldMs);
    ASSERT_EQ(test::loadDialog(), l);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(platform::forms::mdiArea()->activeSubWindow(), l->subWindow());
    EXPECT_EQ(platform::forms::mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), l->subWindow());
    EXPECT_EQ(l->cboTypeProj->text(), k.word);
    EXPECT_EQ(l->cboNameLoad->text(), kName);
}

// Closing the project, whichever way, takes its save dialog with it: no OK of a dialog left open
// can answer for a project that is gone.
TEST_F(BoxesTest, ClosingTheProjectTakesItsSaveDialog)
{
    const Kind &k = kKinds[2];
    enum CloseWay { ExitQuestion, CloseBox, CtrlF4 };
    const std::pair<const char *, CloseWay> ways[] = {
        {"the main window's exit question", ExitQuestion}, {"the window's close box", CloseBox}, {"Ctrl+F4", CtrlF4}};
    for (const auto &[name, way] : ways) {
        SCOPED_TRACE(name);
        WizardForm *w = openDesigned(k);
        ASSERT_NE(w, nullptr);
        test::userClick(saveButton(w));
        ASSERT_NE(test::saveDialog(), nullptr);
        test::saveDialog()->txtProjName->setText(kName);
        switch (way) {
        case ExitQuestion:
            msgs->expectContaining(QStringLiteral("Вы хотите выйти?"), MsgAnswer::Cancel);
            msgs->expect(kSaveQuestion, MsgAnswer::Cancel);
            msgs->expect(kCloseQuestion);
            main->close();
            break;
        case CloseBox:
            // What the close box asks.
            closeProject(w);
            break;
        case CtrlF4:
            msgs->expect(kSaveQuestion, MsgAnswer::Cancel);
            msgs->expect(kCloseQuestion);
            w->bringToFront();
            settle();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
            break;
        }
        settle();
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(wizard(k), nullptr);
        EXPECT_EQ(test::saveDialog(), nullptr);
        EXPECT_EQ(test::rowCount(k.savedSteps), 0);
        EXPECT_EQ(test::rowCount(k.workSteps), 0);
    }
}

} // namespace
