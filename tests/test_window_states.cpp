// A child window maximised, restored and minimised by every way the desktop and the program offer
// (the frame's title bar, the menu bar's corner buttons, the system menu, the keys, the program's
// own calls): the keys stay on the control they were on, and the main window's title names the
// window the user sees.
#include "ChannelTestSupport.h"
#include "DesktopTestSupport.h"
#include "RefTestSupport.h"
#include "StorageTestSupport.h"
#include "TrayTestSupport.h"
#include "TubeTestSupport.h"

#include "app/frmTypeProject.h"
#include "platform/Focus.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <algorithm>
#include <cctype>

namespace
{

using platform::Form;
using platform::MsgAnswer;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

// The three states a frame can be in, as shownOf reads them from the frame. Each move names the
// state it should lead to, and the test compares them by nameOf so that a failure prints words
// rather than numbers.
enum class Shown { Normal, Maximised, Minimised };

// Uses main and msgs from FreshMainTest. Each helper that acts ends with settle(), so the next
// check sees the state the program finishes in, not one still in flux.
class WindowStatesTest : public test::FreshMainTest
{
  public:
    // Whatever the program had still to do is done, and the keys have settled where they go.
    static void settle()
    {
        // Runs posted events first, so any focus change a previous action queued has begun before
        // the wait checks whether it is still settling.
        QCoreApplication::processEvents();
        // EXPECT rather than ASSERT, so the test goes on and reports its later checks even if the
        // wait timed out.
        EXPECT_TRUE(test::waitUntil([] { return !platform::focus::settling(); })) << "the keys never settled";
        // Runs anything queued while waiting, so the caller reads the final focus.
        QCoreApplication::processEvents();
    }

    // Null when nothing in the main window has the keys. focusName turns that case into "(none)",
    // so a failed comparison still prints a readable name.
    QWidget *focused() const { return main->focusWidget(); }
    QString focusName() const { return focused() ? focused()->objectName() : QStringLiteral("(none)"); }
    app::MDIForm1 *mainWindow() const { return main; }

    static void click(QWidget *control)
    {
        test::userClick(control);
        settle();
    }
    // Sends the key to whatever has the keys now, the same way the user's keyboard would. Because
    // ASSERT returns early, a key is never sent when nothing is focused.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_NE(focused(), nullptr) << "no control has the keys";
        QTest::keyClick(focused(), key, modifiers);
        settle();
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus(Qt::TabFocusReason);
        settle();
        box->setText(text);
    }
    static void clickRow(platform::ReportListView *list, const QString &text)
    {
        // The model's rows are counted from 1 but the view's indices from 0, hence i - 1. For
        // example, the third row is i = 3 and is clicked at index(2, 0). Only the first row with a
        // matching text is clicked.
        const platform::ReportModel *m = list->list();
        for (int i = 1; i <= m->count(); ++i) {
            if (m->row(i).text == text) {
                test::userClick(list->viewport(), list->visualRect(list->model()->index(i - 1, 0)).center());
                settle();
                return;
            }
        }
        // A non-fatal failure, so the wizard's later steps still run and report.
        ADD_FAILURE() << "not listed: " << text.toStdString();
    }

    // "Новый", the kind's option and "Выбрать".
    template <class T> T *openKind(platform::OptionButton *app::frmTypeProject::*option)
    {
        // Opens the kind chooser the way the main window's "New" command does. If the chooser or
        // the wizard of kind T does not appear, nullptr comes back and the caller asserts on it.
        main->NewProject_Click();
        settle();
        auto *chooser = platform::forms::peek<app::frmTypeProject>();
        if (!chooser)
            return nullptr;
        (chooser->*option)->setValue(true);
        // The chosen option is set before OK, so the chooser opens the wizard of that kind. peek
        // then finds it if it opened.
        click(chooser->cmdOk);
        return platform::forms::peek<T>();
    }

    // The buttons of the frame's title bar where the frame draws them.
    static void clickTitleBar(QMdiSubWindow *sw, QStyle::SubControl button)
    {
        // Rebuilds the title bar's style option from the frame's flags and state, so the style
        // lays the buttons out for this exact frame. A frame without a max button, for example,
        // gets no rect for one.
        QStyleOptionTitleBar opt;
        opt.initFrom(sw);
        opt.subControls = QStyle::SC_All;
        opt.titleBarFlags = sw->windowFlags();
        opt.titleBarState = uint(sw->windowState());
        const bool border = !sw->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &opt, sw);
        // With a border, edge is 4 and height is the metric + 4 - 4 when normal or + 8 - 8 when
        // minimised. Both give the bare metric. With a metric of 20 and a border, the bar is
        // QRect(4, 4, width - 8, 20).
        const int edge = border ? 4 : 0;
        int height = sw->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sw);
        if (border)
            height += sw->isMinimized() ? 8 : 4;
        height -= sw->isMinimized() ? 2 * edge : edge;
        opt.rect = QRect(edge, edge, sw->width() - 2 * edge, height);
        // The rect is in the frame's own coordinates, which is why the mouse events below go to sw
        // itself. It is invalid when the style draws no such button for these flags and state.
        const QRect at = sw->style()->subControlRect(QStyle::CC_TitleBar, &opt, button, sw);
        ASSERT_TRUE(at.isValid()) << "the title bar has no such button";
        // The pointer comes over the button as a hand moves it, not in one jump: the frame sees
        // where it is before the button goes down.
        QTest::mouseMove(sw, at.center() - QPoint(1, 0));
        test::userClick(sw, at.center());
        settle();
    }

    // The buttons Qt puts at the menu bar's right corner for the maximised window.
    void clickMenuBarCorner(QStyle::SubControl button)
    {
        // The test below expects this corner widget only while a maximised frame is shown. Here it
        // must exist, since every caller acts on a maximised window.
        QWidget *corner = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(corner, nullptr) << "no window's buttons in the menu bar";
        QStyleOptionComplex opt;
        opt.initFrom(corner);
        // All three buttons are laid out together, so the one asked for gets the position it is
        // drawn at beside the other two.
        opt.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
        const QRect at =
            corner->style()->subControlRect(QStyle::CC_MdiControls, &opt, button, platform::forms::mdiArea());
        // The click lands at the button's centre in the corner widget's own coordinates.
        test::userClick(corner, at.center());
        settle();
    }

    // The frame's system menu, opened as the icon of its title bar opens it or, maximised, by a click
    // on its icon in the menu bar's left corner; the entry chosen with the arrow keys and Enter.
    void chooseFromSystemMenu(QMdiSubWindow *sw, const QString &entry)
    {
        // A maximised frame shows no title bar of its own, so its system menu is opened from the
        // icon in the menu bar's left corner instead.
        if (sw->isMaximized()) {
            QWidget *icon = main->menuBar()->cornerWidget(Qt::TopLeftCorner);
            ASSERT_NE(icon, nullptr);
            test::userClick(icon);
        } else {
            sw->showSystemMenu();
        }
        QMenu *menu = sw->systemMenu();
        ASSERT_TRUE(menu->isVisible()) << "no system menu";
        QAction *choice = nullptr;
        // The '&' mnemonic markers are stripped, so a text such as "Ma&ximize" matches "Maximize".
        // If several entries match, the last one is chosen.
        for (QAction *a : menu->actions())
            if (QString(a->text()).remove(QLatin1Char('&')) == entry)
                choice = a;
        ASSERT_NE(choice, nullptr) << entry.toStdString();
        // Presses Down at most as many times as there are actions, so an entry the keys can never
        // reach ends the loop and fails the next ASSERT instead of looping forever.
        for (int i = 0; i < menu->actions().size() && menu->activeAction() != choice; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), choice) << entry.toStdString();
        // Enter triggers the active entry, as a user choosing it from the keyboard would.
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
    }

    // The close questions of a wizard closed by the user, answered to close it without saving.
    void expectQuestions()
    {
        // Queues the two answers in the order the wizard asks: Cancel to the first question and Ok
        // to the second, so the wizard closes without saving.
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    }
};

// A wizard of each kind on one of its steps, and a button there for the keys: a variant button,
// which Enter presses again and again to the same end, or a step's "Назад" with the way back on.
struct KindCase {
    // The name shows in the test's name and in failure output.
    const char *name;
    // Drives the wizard to the step the case is about. It returns nullptr when the chooser or the
    // wizard did not open.
    std::function<Form *(WindowStatesTest &)> open;
    // The button that should keep the keys through every change of the frame's state.
    std::function<QAbstractButton *(Form *)> button;
    // Empty for most kinds. When set, it runs after each Enter to bring the wizard back to the
    // step where the button is, as the pipe's "Назад" needs.
    std::function<void(Form *)> again = {};
};

// A failing case names itself, not its bytes.
void PrintTo(const KindCase &c, std::ostream *os)
{
    *os << c.name;
}

// Each open lambda fills its wizard's step with user-like actions. The selectText checks are
// EXPECTs, so a missing list entry is reported while the steps still run on.
std::vector<KindCase> kinds()
{
    using T = WindowStatesTest;
    using app::frmTypeProject;
    return {
        {"tray",
         [](T &t) -> Form * {
             // Returns early when no wizard opened, so the test's ASSERT reports it rather than
             // the lambda dereferencing null.
             auto *w = t.openKind<frmProjectTrassa>(&frmTypeProject::optTypeLotok);
             if (!w)
                 return nullptr;
             EXPECT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
             EXPECT_TRUE(w->cboTipLotka->selectText(test::kPerf));
             T::clickRow(w->lvwInf, QStringLiteral("Лоток перфорированный 200х50"));
             T::typeInto(w->txtDlinaTrassu, QStringLiteral("10"));
             T::click(w->cmdYes);
             EXPECT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
             T::click(w->Command1[0]);
             T::click(w->cmdPodtverdity);
             return w;
         },
         [](Form *w) -> QAbstractButton * { return static_cast<frmProjectTrassa *>(w)->Command2[1]; }},
        {"channel",
         [](T &t) -> Form * {
             auto *w = t.openKind<frmProjectKK>(&frmTypeProject::optTypeKK);
             if (!w)
                 return nullptr;
             EXPECT_TRUE(w->cboTipIspolneniyKK->selectText(test::kElektro));
             EXPECT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
             T::clickRow(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60"));
             // Typed with a decimal comma, just as the value is written in this lambda.
             T::typeInto(w->txtDlinaTrassuKK, QStringLiteral("7,5"));
             T::click(w->cmdYes1KK);
             return w;
         },
         [](Form *w) -> QAbstractButton * { return static_cast<frmProjectKK *>(w)->Command2[1]; }},
        {"pipe",
         [](T &t) -> Form * {
             auto *w = t.openKind<frmProjectTrube>(&frmTypeProject::optTypeTrub);
             if (!w)
                 return nullptr;
             EXPECT_TRUE(w->cboTipIspolneniyTrube->selectText(QStringLiteral("Гладкая жёсткая")));
             EXPECT_TRUE(w->cboTipTrube->selectText(QStringLiteral("ПВХ")));
             T::clickRow(w->lvwInfTrube, QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
             T::typeInto(w->txtDlinaTrassuTrube, QStringLiteral("10"));
             T::click(w->cmdYes1Trube);
             return w;
         },
         [](Form *w) -> QAbstractButton * { return static_cast<frmProjectTrube *>(w)->cmdBack2Trube; },
         [](Form *w) { T::click(static_cast<frmProjectTrube *>(w)->cmdYes1Trube); }},
        {"conduit",
         [](T &t) -> Form * {
             auto *w = t.openKind<frmProjectRukav>(&frmTypeProject::optTypeRukav);
             if (!w)
                 return nullptr;
             T::clickRow(w->lvwInfRukav, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
             T::typeInto(w->txtDlinaTrassuRukav, QStringLiteral("120"));
             T::click(w->cmdYes1Rukav);
             return w;
         },
         [](Form *w) -> QAbstractButton * { return static_cast<frmProjectRukav *>(w)->Command2[1]; }},
    };
}

// One change of the frame's state as the user or the program makes it, and the state it leads to.
struct StateMove {
    const char *name;
    std::function<void(WindowStatesTest &, QMdiSubWindow *)> act;
    Shown after;
};

struct Way {
    const char *name;
    std::vector<StateMove> moves;
};

// Every way ends with its frame normal, and the next way starts from that. The moves inside a way
// depend on their order, since each one starts from the state the previous one left.
std::vector<Way> ways()
{
    using T = WindowStatesTest;
    // Defined once because several ways start or end with the program's own calls.
    const StateMove maximiseInCode{"showMaximized", [](T &, QMdiSubWindow *sw) { sw->showMaximized(); },
                                   Shown::Maximised};
    const StateMove restoreInCode{"showNormal", [](T &, QMdiSubWindow *sw) { sw->showNormal(); }, Shown::Normal};
    // The frame argument goes unused, because the button is found through the main window's menu
    // bar.
    const StateMove cornerRestore{"the menu bar's restore button",
                                  [](T &t, QMdiSubWindow *) { t.clickMenuBarCorner(QStyle::SC_MdiNormalButton); },
                                  Shown::Normal};
    return {
        {"from the program's code", {maximiseInCode, restoreInCode}},
        {"by the title bar's and the menu bar's buttons",
         {{"the title bar's maximise button",
           [](T &, QMdiSubWindow *sw) { T::clickTitleBar(sw, QStyle::SC_TitleBarMaxButton); }, Shown::Maximised},
          cornerRestore}},
        {"by the system menu",
         {{"Maximize", [](T &t, QMdiSubWindow *sw) { t.chooseFromSystemMenu(sw, QStringLiteral("Maximize")); },
           Shown::Maximised},
          {"Restore", [](T &t, QMdiSubWindow *sw) { t.chooseFromSystemMenu(sw, QStringLiteral("Restore")); },
           Shown::Normal}}},
        {"minimised and restored by the title bar",
         {{"the title bar's minimise button",
           [](T &, QMdiSubWindow *sw) { T::clickTitleBar(sw, QStyle::SC_TitleBarMinButton); }, Shown::Minimised},
          {"the title bar's restore button",
           [](T &, QMdiSubWindow *sw) { T::clickTitleBar(sw, QStyle::SC_TitleBarNormalButton); }, Shown::Normal}}},
        {"minimised by the menu bar's button, maximised by the title bar",
         {maximiseInCode,
          {"the menu bar's minimise button",
           [](T &t, QMdiSubWindow *) { t.clickMenuBarCorner(QStyle::SC_MdiMinButton); }, Shown::Minimised},
          {"the title bar's maximise button",
           [](T &, QMdiSubWindow *sw) { T::clickTitleBar(sw, QStyle::SC_TitleBarMaxButton); }, Shown::Maximised},
          cornerRestore}},
        {"minimised and restored by the system menu",
         {{"Minimize", [](T &t, QMdiSubWindow *sw) { t.chooseFromSystemMenu(sw, QStringLiteral("Minimize")); },
           Shown::Minimised},
          {"Restore", [](T &t, QMdiSubWindow *sw) { t.chooseFromSystemMenu(sw, QStringLiteral("Restore")); },
           Shown::Normal}}},
        {"minimised maximised, restored with Enter",
         {maximiseInCode,
          {"showMinimized", [](T &, QMdiSubWindow *sw) { sw->showMinimized(); }, Shown::Minimised},
          {"Enter on the minimised frame", [](T &t, QMdiSubWindow *) { t.press(Qt::Key_Return); }, Shown::Maximised},
          restoreInCode}},
    };
}

// Minimised is checked first, so a frame whose state carries both the minimised and the maximised
// flags counts as minimised.
Shown shownOf(const QMdiSubWindow *sw)
{
    if (sw->isMinimized())
        return Shown::Minimised;
    return sw->isMaximized() ? Shown::Maximised : Shown::Normal;
}

const char *nameOf(Shown s)
{
    switch (s) {
    case Shown::Normal:
        return "normal";
    case Shown::Maximised:
        return "maximised";
    case Shown::Minimised:
        return "minimised";
    }
    // Reached only for a value outside the three enumerators.
    return "?";
}

class KindStatesTest : public WindowStatesTest, public ::testing::WithParamInterface<KindCase>
{
};

TEST_P(KindStatesTest, TheKeysStayOnTheirControlWhateverWayTheWindowIsMaximisedRestoredOrMinimised)
{
    // The wizard is driven to its step before anything is checked, and a missing wizard stops the
    // test.
    Form *w = GetParam().open(*this);
    ASSERT_NE(w, nullptr);
    QMdiSubWindow *sw = w->subWindow();
    QAbstractButton *button = GetParam().button(w);
    // The button must be able to take the keys on this form at all; otherwise the later focus
    // checks would fail for an unrelated reason.
    ASSERT_TRUE(platform::focus::usable(button, w)) << button->objectName().toStdString();
    const QString name = button->objectName();
    // Counts every click of the button from here on, so each way checks for exactly one more
    // press.
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    for (const Way &way : ways()) {
        SCOPED_TRACE(way.name);
        // Each way puts the keys back on the button, because the previous way's Enter, or the
        // again step, may have moved them.
        button->setFocus(Qt::TabFocusReason);
        settle();
        ASSERT_EQ(focusName(), name);
        for (const StateMove &move : way.moves) {
            SCOPED_TRACE(move.name);
            move.act(*this, sw);
            // Both sides are compared as std::string, so a failure prints state names.
            ASSERT_EQ(std::string(nameOf(shownOf(sw))), nameOf(move.after));
            // Minimised, the keys are on the frame; shown again, they are back on the control.
            if (move.after != Shown::Minimised) {
                EXPECT_EQ(focusName(), name);
            }
        }
        // Enter presses the same button.
        const qsizetype before = pressed.count();
        press(Qt::Key_Return);
        EXPECT_EQ(pressed.count(), before + 1) << "Enter pressed " << focusName().toStdString();
        if (GetParam().again)
            GetParam().again(w);
    }
    // Every message the test queued must have come up and been answered.
    EXPECT_TRUE(msgs->allAnswered());
}

// A box being edited, with a value its rule would refuse: maximised, restored, minimised and back,
// the window keeps the keys in the box and asks nothing; leaving the box asks it.
TEST_F(WindowStatesTest, ABoxBeingEditedKeepsTheKeysThroughEveryChangeAndIsAskedWhenLeft)
{
    // The conduit wizard is expected to open with the keys already in its length box.
    auto *w = openKind<frmProjectRukav>(&app::frmTypeProject::optTypeRukav);
    ASSERT_NE(w, nullptr);
    QMdiSubWindow *sw = w->subWindow();
    ASSERT_EQ(focusName(), QStringLiteral("txtDlinaTrassuRukav"));
    // Typed key by key, unlike typeInto, so the box is being edited with a value its rule would
    // refuse.
    QTest::keyClicks(focused(), QStringLiteral("abc"));
    const std::vector<std::pair<const char *, std::function<void()>>> moves{
        {"the title bar's maximise button", [&] { clickTitleBar(sw, QStyle::SC_TitleBarMaxButton); }},
        {"the menu bar's restore button", [&] { clickMenuBarCorner(QStyle::SC_MdiNormalButton); }},
        {"minimised and restored by the title bar",
         [&] {
             clickTitleBar(sw, QStyle::SC_TitleBarMinButton);
             clickTitleBar(sw, QStyle::SC_TitleBarNormalButton);
         }},
    };
    // The moves run one after another on the same frame: maximise, restore, then minimise and
    // restore.
    for (const auto &[name, move] : moves) {
        SCOPED_TRACE(name);
        move();
        EXPECT_EQ(focusName(), QStringLiteral("txtDlinaTrassuRukav"));
        EXPECT_EQ(w->txtDlinaTrassuRukav->text(), QStringLiteral("abc"));
        // The text after << is built only when the expectation fails, so front() is read only when
        // some message was shown.
        EXPECT_TRUE(msgs->shown.empty()) << msgs->shown.front().text.toStdString();
    }
    // Leaving the box with Tab must ask about the refused value, and the keys must then stay in
    // the box.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(focusName(), QStringLiteral("txtDlinaTrassuRukav"));
}

// The kind's name becomes the test's name, so a failing kind is named in the test list.
INSTANTIATE_TEST_SUITE_P(Kinds, KindStatesTest, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<KindCase> &i) { return std::string(i.param.name); });

// What the user does, and the main window's title afterwards.
struct TitleStep {
    // The name goes into the trace of a failing step.
    const char *name;
    std::function<void(WindowStatesTest &)> act;
    // The title expected after act, kept as UTF-8 and converted for the comparison.
    const char *title;
};

struct TitleCase {
    const char *name;
    std::vector<TitleStep> steps;
};

void PrintTo(const TitleCase &c, std::ostream *os)
{
    *os << c.name;
}

// Finds an open window by its object name and returns its frame, or null. Callers use the frame
// directly, so each step relies on that window being open at that point in its sequence.
QMdiSubWindow *frameOf(const char *window)
{
    Form *f = platform::forms::find(QString::fromLatin1(window));
    return f ? f->subWindow() : nullptr;
}

std::vector<TitleCase> titleCases()
{
    using T = WindowStatesTest;
    using M = app::MDIForm1;
    // Turns a main-window command into a step that calls it and waits for the program to settle.
    const auto menu = [](void (M::*item)()) {
        return [item](T &t) {
            (t.mainWindow()->*item)();
            T::settle();
        };
    };
    // The main window's own minimise and restore, used to check that they do not change the title.
    const auto minimiseMain = [](T &t) {
        t.mainWindow()->showMinimized();
        T::settle();
    };
    const auto showMain = [](T &t) {
        t.mainWindow()->showNormal();
        T::settle();
    };
    // Each case's steps run in order on shared state, and each expects the bare title when no
    // maximised window is shown. When one is, the title carries the active window's name in
    // brackets after it. Windows opened while a maximised one shows are expected to come up
    // maximised, as "the passports" is.
    return {
        {"reference windows over a maximised wizard",
         {
             {"the tray wizard", [](T &t) { t.openKind<frmProjectTrassa>(&app::frmTypeProject::optTypeLotok); },
              "Kanvelo"},
             {"maximised by its title bar",
              [](T &) { T::clickTitleBar(frameOf("frmProjectTrassa"), QStyle::SC_TitleBarMaxButton); },
              "Kanvelo - [Проект]"},
             {"the passports", menu(&M::Pasport_Click), "Kanvelo - [Паспорта]"},
             {"closed with Ctrl+F4", [](T &t) { t.press(Qt::Key_F4, Qt::ControlModifier); }, "Kanvelo - [Проект]"},
             {"the wizard restored by the menu bar's button",
              [](T &t) { t.clickMenuBarCorner(QStyle::SC_MdiNormalButton); }, "Kanvelo"},
             {"the passports again", menu(&M::Pasport_Click), "Kanvelo"},
             {"maximised by the system menu",
              [](T &t) { t.chooseFromSystemMenu(frameOf("frmPasport"), QStringLiteral("Maximize")); },
              "Kanvelo - [Паспорта]"},
             {"closed by the menu bar's close button", [](T &t) { t.clickMenuBarCorner(QStyle::SC_MdiCloseButton); },
              "Kanvelo - [Проект]"},
             {"the calculator", menu(&M::Sechenie_Click), "Kanvelo - [Сечения]"},
             {"the main window minimised", minimiseMain, "Kanvelo - [Сечения]"},
             {"and shown again", showMain, "Kanvelo - [Сечения]"},
             {"the calculator closed by its close box",
              [](T &) {
                  frameOf("frmSecheniy")->close();
                  T::settle();
              },
              "Kanvelo - [Проект]"},
             {"the main window minimised again", minimiseMain, "Kanvelo - [Проект]"},
             {"and shown again", showMain, "Kanvelo - [Проект]"},
             {"the wizard minimised by the menu bar's button",
              [](T &t) { t.clickMenuBarCorner(QStyle::SC_MdiMinButton); }, "Kanvelo"},
             {"restored with Enter", [](T &t) { t.press(Qt::Key_Return); }, "Kanvelo - [Проект]"},
             {"the wizard closed without saving, the last window",
              [](T &t) {
                  // Closing the wizard asks its two questions, so the answers are queued before
                  // close().
                  t.expectQuestions();
                  frameOf("frmProjectTrassa")->close();
                  T::settle();
              },
              "Kanvelo"},
         }},
        {"dialogs and a minimised window over a maximised one",
         {
             {"the catalog", menu(&M::Kat_Click), "Kanvelo"},
             {"maximised",
              [](T &) {
                  // The frame is maximised by the program's own call, as opposed to the title bar
                  // in the other case.
                  frameOf("frmKatalog")->showMaximized();
                  T::settle();
              },
              "Kanvelo - [Каталог]"},
             {"the kind chooser over it", menu(&M::NewProject_Click), "Kanvelo"},
             {"closed by its close box",
              [](T &) {
                  frameOf("frmTypeProject")->close();
                  T::settle();
              },
              "Kanvelo - [Каталог]"},
             {"the load dialog over it", menu(&M::LoadProject_Click), "Kanvelo"},
             {"closed with Escape", [](T &t) { t.press(Qt::Key_Escape); }, "Kanvelo - [Каталог]"},
             {"the passports over it", menu(&M::Pasport_Click), "Kanvelo - [Паспорта]"},
             {"minimised by the menu bar's button", [](T &t) { t.clickMenuBarCorner(QStyle::SC_MdiMinButton); },
              "Kanvelo"},
             {"Ctrl+F6 to the catalog", [](T &t) { t.press(Qt::Key_F6, Qt::ControlModifier); }, "Kanvelo"},
             {"maximised by its title bar",
              [](T &) { T::clickTitleBar(frameOf("frmKatalog"), QStyle::SC_TitleBarMaxButton); },
              "Kanvelo - [Каталог]"},
             {"Ctrl+F6 to the minimised passports", [](T &t) { t.press(Qt::Key_F6, Qt::ControlModifier); }, "Kanvelo"},
             {"restored with Enter", [](T &t) { t.press(Qt::Key_Return); }, "Kanvelo - [Паспорта]"},
             {"closed with Ctrl+F4", [](T &t) { t.press(Qt::Key_F4, Qt::ControlModifier); }, "Kanvelo - [Каталог]"},
             {"the catalog closed with Ctrl+F4, the last window",
              [](T &t) { t.press(Qt::Key_F4, Qt::ControlModifier); }, "Kanvelo"},
             {"the passports, with nothing maximised to come back to", menu(&M::Pasport_Click), "Kanvelo"},
         }},
    };
}

class TitleTest : public WindowStatesTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(TitleTest, TheMainWindowsTitleNamesTheActiveWindowWhileItShowsMaximised)
{
    // The title and the corner buttons are checked after every step, not only at the end, so the
    // first step to break them is the one named in the trace.
    for (const TitleStep &step : GetParam().steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        EXPECT_EQ(main->windowTitle(), QString::fromUtf8(step.title));
        // The buttons in the menu bar's corner are those of a maximised window the user sees; a
        // hidden one keeps none there (nor does a minimised main window show any).
        bool maximisedShown = false;
        // True when at least one frame is both visible and maximised.
        for (const QMdiSubWindow *sw : platform::forms::mdiArea()->subWindowList())
            maximisedShown = maximisedShown || (!sw->isHidden() && sw->isMaximized());
        const QWidget *corner = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        // Skipped while the main window is minimised, because its menu bar's corner buttons are
        // not compared then.
        if (!main->isMinimized()) {
            EXPECT_EQ(corner && !corner->isHidden(), maximisedShown);
        }
        // A frame is never expected to stay maximised while hidden.
        for (const QMdiSubWindow *sw : platform::forms::mdiArea()->subWindowList())
            EXPECT_FALSE(sw->isHidden() && sw->isMaximized()) << sw->objectName().toStdString() << " hidden maximised";
    }
    // Every message the sequence queued must have come up and been answered.
    EXPECT_TRUE(msgs->allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Sequences, TitleTest, ::testing::ValuesIn(titleCases()),
                         [](const ::testing::TestParamInfo<TitleCase> &i) {
                             // Every character that is not a letter or a digit becomes '_'. So
                             // "dialogs and a minimised window over a maximised one" is named
                             // "dialogs_and_a_minimised_window_over_a_maximised_one".
                             std::string name = i.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace
