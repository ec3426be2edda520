// The keyboard, with real keys and clicks: where the focus goes when a window or step shows, Tab
// within the active window, list rows chosen with the keys, Enter.
#include "ChannelTestSupport.h"
#include "DesktopTestSupport.h"
#include "RefTestSupport.h"
#include "StorageTestSupport.h"
#include "TrayTestSupport.h"
#include "TubeTestSupport.h"

#include "app/Global.h"
#include "app/frmBanner.h"
#include "platform/Focus.h"
#include "sections/frmContainer.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

namespace
{

using platform::Form;
using platform::MsgAnswer;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

const QString kRigid = QStringLiteral("Гладкая жёсткая");
const QString kPvc = QStringLiteral("ПВХ");
const QString kPvc20 = QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм");
const QString kZc20 = QStringLiteral("Металлорукав РЗ-ЦХ 20 мм");
const QString kTray = QStringLiteral("Лоток перфорированный 200х50");

// The chooser's options from the top: how many times the up arrow goes from the chosen
// "Металлорукав" to the kind.
enum Kind { Channel = 3, Tray = 2, Pipe = 1, Conduit = 0 };

// What the user does, and where the keys are afterwards.
struct Move {
    std::function<void()> act;
    const char *focus;
};

class KeyboardTest : public test::FreshMainTest
{
  public:
    // The fixture's steps for the helpers outside it.
    void focusOnControl(QWidget *w) { focusOn(w); }
    QString activeWindowName() const { return activeName(); }
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) { press(key, modifiers); }
    void expectKeysIn(const Form *window, const QString &control) { expectFocusIn(window, control); }

  protected:
    static void settle() { QCoreApplication::processEvents(); }

    // The control that has the keys.
    QWidget *focused() const { return main->focusWidget(); }
    QString focusName() const { return focused() ? focused()->objectName() : QStringLiteral("(none)"); }
    QMdiArea *area() const { return platform::forms::mdiArea(); }
    // The active child window.
    QString activeName() const
    {
        QMdiSubWindow *sw = area()->activeSubWindow();
        return sw && sw->widget() ? sw->widget()->objectName() : QStringLiteral("(none)");
    }
    Form *activeForm() const
    {
        QMdiSubWindow *sw = area()->activeSubWindow();
        return sw ? qobject_cast<Form *>(sw->widget()) : nullptr;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A person presses once the window just shown has come up with its keys: once the program
        // has nothing left to do, some control has them.
        ASSERT_TRUE(test::waitForRest()) << "the program never came to rest";
        QWidget *f = focused();
        ASSERT_NE(f, nullptr) << "no control has the keys for "
                              << QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString();
        QTest::keyClick(f, key, modifiers);
        settle();
    }
    void typeKeys(const QString &text)
    {
        QTest::keyClicks(focused(), text);
        settle();
    }
    // Any letters, each as the desktop sends its key (QTest's own typing knows ASCII only).
    static void typeText(QWidget *to, const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, to, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
        settle();
    }
    static void click(QWidget *w)
    {
        test::userClick(w);
        settle();
    }
    // The keys go to a control as Tab would bring them there.
    static void focusOn(QWidget *w)
    {
        w->setFocus(Qt::TabFocusReason);
        settle();
    }

    // "Новый" from the menu, the kind chosen with the arrows, Tab to "Выбрать", Enter.
    Form *openByKeys(Kind kind)
    {
        main->NewProject_Click();
        settle();
        for (int i = 0; i < kind; ++i)
            press(Qt::Key_Up);
        press(Qt::Key_Tab);
        press(Qt::Key_Return);
        return activeForm();
    }
    // "Каталог" from the menu: the catalog, shown or made anew.
    reference::frmKatalog *catalogFromMenu()
    {
        main->Kat_Click();
        settle();
        return platform::forms::peek<reference::frmKatalog>();
    }
    frmProjectTrassa *openTray() { return qobject_cast<frmProjectTrassa *>(openByKeys(Tray)); }
    frmProjectKK *openChannel() { return qobject_cast<frmProjectKK *>(openByKeys(Channel)); }
    frmProjectTrube *openPipe() { return qobject_cast<frmProjectTrube *>(openByKeys(Pipe)); }
    frmProjectRukav *openConduit() { return qobject_cast<frmProjectRukav *>(openByKeys(Conduit)); }

    static int rowOf(const platform::ReportListView *list, const QString &text)
    {
        const platform::ReportModel *m = list->list();
        for (int i = 1; i <= m->count(); ++i)
            if (m->row(i).text == text)
                return i;
        ADD_FAILURE() << "not listed: " << text.toStdString();
        return 0;
    }
    static void clickRow(platform::ReportListView *list, int row)
    {
        const QModelIndex index = list->model()->index(row - 1, 0);
        test::userClick(list->viewport(), list->visualRect(index).center());
        settle();
    }
    static void typeInto(QLineEdit *box, const QString &text)
    {
        focusOn(box);
        box->setText(text);
    }

    // Step 1 of the tray window done with the mouse, up to the confirmation.
    void trayStepOne(frmProjectTrassa *w)
    {
        ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
        ASSERT_TRUE(w->cboTipLotka->selectText(test::kPerf));
        clickRow(w->lvwInf, rowOf(w->lvwInf, kTray));
        typeInto(w->txtDlinaTrassu, QStringLiteral("10"));
        click(w->cmdYes);
    }
    void trayStepTwo(frmProjectTrassa *w)
    {
        ASSERT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
        click(w->Command1[0]);
        click(w->cmdPodtverdity);
    }
    void trayStepThree(frmProjectTrassa *w)
    {
        click(w->Command2[0]);
        click(w->cmdPodtverdity3);
    }
    // The tray window on step 4.
    frmProjectTrassa *trayOnStepFour()
    {
        frmProjectTrassa *w = openTray();
        if (!w)
            return nullptr;
        trayStepOne(w);
        trayStepTwo(w);
        trayStepThree(w);
        return w;
    }
    // The tray window with section 1 confirmed on step 4, on its working tables.
    frmProjectTrassa *trayConfirmed()
    {
        frmProjectTrassa *w = trayOnStepFour();
        if (w)
            click(w->cmdPodtverdity4);
        return w;
    }
    // Then "Новый участок" with Enter: the window of section 2.
    frmProjectTrassa *traySectionTwo()
    {
        frmProjectTrassa *w = trayConfirmed();
        if (!w)
            return nullptr;
        focusOn(w->cmdNovUchast);
        press(Qt::Key_Return);
        return platform::forms::peek<frmProjectTrassa>();
    }

    void channelStepOne(frmProjectKK *w)
    {
        ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(test::kElektro));
        ASSERT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
        clickRow(w->lvwInfKK, rowOf(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60")));
        typeInto(w->txtDlinaTrassuKK, QStringLiteral("7,5"));
        click(w->cmdYes1KK);
    }
    void channelStepTwo(frmProjectKK *w)
    {
        click(w->Command2[2]);
        click(w->cmdYes2KK);
    }

    void pipeStepOne(frmProjectTrube *w)
    {
        ASSERT_TRUE(w->cboTipIspolneniyTrube->selectText(kRigid));
        ASSERT_TRUE(w->cboTipTrube->selectText(kPvc));
        clickRow(w->lvwInfTrube, rowOf(w->lvwInfTrube, kPvc20));
        typeInto(w->txtDlinaTrassuTrube, QStringLiteral("10"));
        click(w->cmdYes1Trube);
    }

    void conduitStepOne(frmProjectRukav *w)
    {
        clickRow(w->lvwInfRukav, rowOf(w->lvwInfRukav, kZc20));
        typeInto(w->txtDlinaTrassuRukav, QStringLiteral("120"));
        click(w->cmdYes1Rukav);
    }

    // The demo banner, shown as the start-up shows it.
    void showBanner()
    {
        const QString appDir = QStringLiteral(KANVELO_APP_DIR);
        for (const char *name : {"banners.txt", "kanvelo_lotki.gif", "kanvelo_kk.gif"})
            QFile::copy(appDir + QLatin1Char('/') + QLatin1String(name), dir.filePath(QLatin1String(name)));
        qunsetenv("KANVELO_BANNER_HOST");
        Global::ShowBanner();
        settle();
        ASSERT_NE(platform::forms::peek<app::frmBanner>(), nullptr);
    }

    // Each move made, then the keys where the move says.
    void walk(const Form *w, const std::vector<Move> &moves)
    {
        for (size_t i = 0; i < moves.size(); ++i) {
            SCOPED_TRACE(i);
            moves[i].act();
            settle();
            expectFocusIn(w, QString::fromLatin1(moves[i].focus));
        }
    }

    // Where the focus is must be a control of the window the user works in.
    void expectFocusIn(const Form *window, const QString &control)
    {
        // The keys may reach the control a few events after the move (a switch hands them on once
        // the area has finished it): looked at once the program has nothing left to do, so that
        // keys settled elsewhere fail at once.
        ASSERT_TRUE(test::waitForRest()) << "the program never came to rest";
        EXPECT_EQ(focusName().toStdString(), control.toStdString());
        EXPECT_EQ(activeName().toStdString(), window->objectName().toStdString());
        EXPECT_TRUE(platform::focus::usable(focused(), window)) << focusName().toStdString();
    }
};

struct WindowCase {
    const char *name;
    std::function<Form *(KeyboardTest &)> open;
    const char *window;
    const char *first;
};

// A failing case names itself, not its bytes.
void PrintTo(const WindowCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowsTest : public KeyboardTest, public ::testing::WithParamInterface<WindowCase>
{
  public:
    // The windows as the user opens them, each with the control the keys start at.
    static std::vector<WindowCase> cases();
    // gtest's fixture is protected; the table opens windows through these.
    Form *openKind(Kind k) { return openByKeys(k); }
    Form *menuWindow(const std::function<void(app::MDIForm1 *)> &item)
    {
        item(main);
        settle();
        return activeForm();
    }
    Form *saveDialogOfATraySection()
    {
        frmProjectTrassa *w = trayConfirmed();
        if (!w)
            return nullptr;
        focusOn(w->cmdSave);
        press(Qt::Key_Return);
        return activeForm();
    }
};

std::vector<WindowCase> WindowsTest::cases()
{
    using M = app::MDIForm1;
    return {
        {"chooser", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::NewProject_Click); },
         "frmTypeProject", "optTypeRukav"},
        {"tray", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).openKind(Tray); }, "frmProjectTrassa",
         "cboTipIspolneniyLotok"},
        {"channel", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).openKind(Channel); }, "frmProjectKK",
         "cboTipIspolneniyKK"},
        {"pipe", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).openKind(Pipe); }, "frmProjectTrube",
         "cboTipIspolneniyTrube"},
        {"conduit", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).openKind(Conduit); }, "frmProjectRukav",
         "txtDlinaTrassuRukav"},
        {"save", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).saveDialogOfATraySection(); }, "frmSave",
         "txtProjName"},
        {"load", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::LoadProject_Click); },
         "frmLoad", "cmdLoad"},
        {"catalog", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::Kat_Click); },
         "frmKatalog", "txtFind"},
        {"passports", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::Pasport_Click); },
         "frmPasport", "cboPasGroup"},
        {"certificates", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::Sert_Click); },
         "frmSert", "cboSertGroup"},
        {"calculator", [](KeyboardTest &t) { return static_cast<WindowsTest &>(t).menuWindow(&M::Sechenie_Click); },
         "frmSecheniy", "cboMarka"},
    };
}

TEST_P(WindowsTest, OpensAtItsFirstControlAndTabGoesRoundItOnly)
{
    // Another child window is there to wander into: the banner.
    showBanner();
    Form *w = GetParam().open(*this);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QString::fromLatin1(GetParam().window));
    expectFocusIn(w, QString::fromLatin1(GetParam().first));

    // Tab goes round the window's controls and back to the first; Shift+Tab the other way.
    QStringList forward{focusName()};
    for (int i = 0; i < 80; ++i) {
        press(Qt::Key_Tab);
        ASSERT_TRUE(platform::focus::usable(focused(), w)) << "Tab left the window for " << focusName().toStdString();
        ASSERT_EQ(activeName(), w->objectName());
        if (focusName() == forward.first())
            break;
        forward << focusName();
    }
    ASSERT_EQ(focusName(), forward.first()) << forward.join(QLatin1Char(' ')).toStdString();
    QStringList backward;
    for (qsizetype i = 0; i < forward.size(); ++i) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(platform::focus::usable(focused(), w)) << focusName().toStdString();
        backward.prepend(focusName());
    }
    EXPECT_EQ(backward.join(QLatin1Char(' ')).toStdString(), forward.join(QLatin1Char(' ')).toStdString());

    // From the status bar's section chooser, Tab goes into the window at its first control.
    focusOn(sections::container()->cboPart);
    press(Qt::Key_Tab);
    expectFocusIn(w, QString::fromLatin1(GetParam().first));
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowsTest, ::testing::ValuesIn(WindowsTest::cases()),
                         [](const ::testing::TestParamInfo<WindowCase> &i) { return std::string(i.param.name); });

TEST_F(KeyboardTest, EveryStepThatShowsStartsAtItsFirstControl)
{
    {
        SCOPED_TRACE("tray");
        frmProjectTrassa *w = openTray();
        ASSERT_NE(w, nullptr);
        const std::vector<Move> moves{
            {[&] { trayStepOne(w); }, "cboTipPodvesa"},
            {[&] { trayStepTwo(w); }, "Command2_0"},
            {[&] { trayStepThree(w); }, "lvwAks"},
            {[&] { click(w->cmdBack4); }, "Command2_0"},
            {[&] { click(w->cmdBack3); }, "cboTipPodvesa"},
            {[&] { click(w->cmdBack); }, "cboTipIspolneniyLotok"},
            {[&] { trayStepOne(w), trayStepTwo(w), trayStepThree(w), click(w->cmdPodtverdity4); }, "lvwSpec"},
            // A click on the tab shows the step that was current; the keys on the tab strip stay there.
            {[&] { test::userClick(w->TabStrip1, w->TabStrip1->tabRect(0).center()); }, "lvwAks"},
            {[&] { focusOn(w->TabStrip1), press(Qt::Key_Right); }, "TabStrip1"},
            {[&] { press(Qt::Key_Left); }, "TabStrip1"},
        };
        walk(w, moves);
        w->unload();
        settle();
    }
    {
        SCOPED_TRACE("channel");
        frmProjectKK *w = openChannel();
        ASSERT_NE(w, nullptr);
        const std::vector<Move> moves{
            {[&] { channelStepOne(w); }, "Command2_0"},    {[&] { channelStepTwo(w); }, "lvwAkskk"},
            {[&] { click(w->cmdYes3KK); }, "lvwAksKKeui"}, {[&] { click(w->cmdBack4KK); }, "lvwAkskk"},
            {[&] { click(w->cmdBack3KK); }, "Command2_0"}, {[&] { click(w->cmdBack2KK); }, "cboTipIspolneniyKK"},
        };
        walk(w, moves);
        w->unload();
        settle();
    }
    {
        SCOPED_TRACE("pipe");
        frmProjectTrube *w = openPipe();
        ASSERT_NE(w, nullptr);
        const std::vector<Move> moves{
            {[&] { pipeStepOne(w); }, "lvwAksTrube"},
            // A pipe without fastening variants goes on to the specification tab.
            {[&] { click(w->cmdYes2Trube); }, "lvwSpecTrube"},
            {[&] { test::userClick(w->TbsTrube, w->TbsTrube->tabRect(0).center()); }, "lvwAksTrube"},
            {[&] { click(w->cmdBack2Trube); }, "cboTipIspolneniyTrube"},
        };
        walk(w, moves);
        w->unload();
        settle();
    }
    {
        SCOPED_TRACE("conduit");
        frmProjectRukav *w = openConduit();
        ASSERT_NE(w, nullptr);
        const std::vector<Move> moves{
            {[&] { conduitStepOne(w); }, "txtStepRukav"},
            {[&] { click(w->cmdBack2Rukav); }, "txtDlinaTrassuRukav"},
        };
        walk(w, moves);
    }
}

TEST_F(KeyboardTest, ASectionStartedSwitchedOrLoadedStartsAtItsFirstControl)
{
    // "Новый участок" with Enter: a fresh window on step 1.
    frmProjectTrassa *w = traySectionTwo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    expectFocusIn(w, QStringLiteral("cboTipIspolneniyLotok"));
    trayStepOne(w);

    // Section 1 chosen in the status bar's chooser: restored on the specification tab, the
    // keys on its first control, not in the status bar.
    platform::ComboBox *chooser = sections::container()->cboPart;
    focusOn(chooser);
    ASSERT_TRUE(chooser->selectText(QStringLiteral("Участок №1")));
    settle();
    w = platform::forms::peek<frmProjectTrassa>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    expectFocusIn(w, QStringLiteral("lvwAks"));
    // Section 2 left on step 2 comes back on step 2.
    focusOn(chooser);
    ASSERT_TRUE(chooser->selectText(QStringLiteral("Участок №2")));
    settle();
    w = platform::forms::peek<frmProjectTrassa>();
    expectFocusIn(w, QStringLiteral("cboTipPodvesa"));

    // Saved with keys only; the keys come back to the window after the message.
    click(w->TabStrip1);
    test::userClick(w->TabStrip1, w->TabStrip1->tabRect(1).center());
    settle();
    focusOn(w->cmdSave);
    press(Qt::Key_Return);
    ASSERT_EQ(activeName(), QStringLiteral("frmSave"));
    typeKeys(QStringLiteral("keys"));
    press(Qt::Key_Tab);
    msgs->expect(QStringLiteral("Проект успешно сохранен!"));
    press(Qt::Key_Return);
    EXPECT_EQ(platform::forms::peek<storage::frmSave>(), nullptr);
    expectFocusIn(w, QStringLiteral("cmdSave"));

    // Closed and loaded again: the loaded window at its first control of section 1.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    w->requestClose();
    settle();
    main->LoadProject_Click();
    settle();
    storage::frmLoad *load = test::loadDialog();
    ASSERT_NE(load, nullptr);
    expectFocusIn(load, QStringLiteral("cmdLoad"));
    ASSERT_TRUE(load->cboTypeProj->selectText(QStringLiteral("Лоток")));
    ASSERT_TRUE(load->cboNameLoad->selectText(QStringLiteral("keys")));
    focusOn(load->cmdLoad);
    press(Qt::Key_Return);
    w = platform::forms::peek<frmProjectTrassa>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(platform::forms::peek<storage::frmLoad>(), nullptr);
    expectFocusIn(w, QStringLiteral("lvwAks"));
}

// Closes the next message box that shows with Enter, from the box's own loop, and goes.
class BoxCloser : public QObject
{
  public:
    BoxCloser() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }
    std::function<void(const QString &)> closed;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this, shownBox = QPointer<QMessageBox>(box)] {
            if (shownBox) {
                closed(shownBox->text());
                QTest::keyClick(shownBox, Qt::Key_Return);
            }
            deleteLater();
        });
        return false;
    }
};

TEST_F(KeyboardTest, TheKeysComeBackWhenAMessageBoxCloses)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    // A real box, closed as the user closes it: the window stays active, the button keeps the keys.
    platform::setMessageService(std::make_shared<platform::QtMessageService>());
    QString shown;
    // The next box is closed with Enter once it is up, as the user closes it.
    const auto closeTheBox = [&] {
        auto *closer = new BoxCloser;
        closer->closed = [&shown](const QString &text) { shown = text; };
    };
    focusOn(w->cmdYes);
    closeTheBox();
    press(Qt::Key_Return);
    EXPECT_EQ(shown, QStringLiteral("Выберите лоток!"));
    expectFocusIn(w, QStringLiteral("cmdYes"));

    // A refused length keeps the keys in its box.
    focusOn(w->txtDlinaTrassu);
    w->txtDlinaTrassu->selectAll();
    typeKeys(QStringLiteral("abc"));
    closeTheBox();
    press(Qt::Key_Tab);
    EXPECT_EQ(shown, QStringLiteral("Вы ввели текст!"));
    expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));
    platform::setMessageService(msgs);
}

struct ListCase {
    const char *name;
    // Opens the window, brings the list to where it is used, and returns it with its item click.
    std::function<QAbstractItemView *(class ListsTest &)> open;
    // What the item click shows, and what it shows for a row of the given text.
    std::function<QString(class ListsTest &)> shows;
    std::function<QString(const QString &)> expected;
    // The row shown chosen when the keys come to the list; 0 for none.
    int shownChosen;
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.name;
}

class ListsTest : public KeyboardTest, public ::testing::WithParamInterface<ListCase>
{
  public:
    static std::vector<ListCase> cases();

    frmProjectTrassa *tray = nullptr;
    frmProjectKK *channel = nullptr;
    frmProjectTrube *pipe = nullptr;
    frmProjectRukav *conduit = nullptr;
    reference::frmPasport *passports = nullptr;
    reference::frmSert *certificates = nullptr;
    bool asks = false; // each choice asks a question, answered "Нет"

    QAbstractItemView *trayOnStepOne()
    {
        tray = openTray();
        if (!tray)
            return nullptr;
        EXPECT_TRUE(tray->cboTipIspolneniyLotok->selectText(test::kOcink));
        return tray->lvwInf;
    }
    QAbstractItemView *trayAccessories()
    {
        tray = trayOnStepFour();
        return tray ? tray->lvwAks : nullptr;
    }
    QAbstractItemView *channelOnStepOne()
    {
        channel = openChannel();
        if (!channel)
            return nullptr;
        EXPECT_TRUE(channel->cboTipIspolneniyKK->selectText(test::kElektro));
        return channel->lvwInfKK;
    }
    QAbstractItemView *channelOnStep(int step)
    {
        channel = openChannel();
        if (!channel)
            return nullptr;
        channelStepOne(channel);
        channelStepTwo(channel);
        if (step == 4)
            click(channel->cmdYes3KK);
        return step == 3 ? static_cast<QAbstractItemView *>(channel->lvwAkskk) : channel->lvwAksKKeui;
    }
    QAbstractItemView *pipeOnStepOne()
    {
        pipe = openPipe();
        if (!pipe)
            return nullptr;
        EXPECT_TRUE(pipe->cboTipIspolneniyTrube->selectText(kRigid));
        return pipe->lvwInfTrube;
    }
    QAbstractItemView *pipeAccessories()
    {
        pipe = openPipe();
        if (!pipe)
            return nullptr;
        pipeStepOne(pipe);
        return pipe->lvwAksTrube;
    }
    QAbstractItemView *conduitOnStepOne()
    {
        conduit = openConduit();
        return conduit ? conduit->lvwInfRukav : nullptr;
    }
    QAbstractItemView *passportsOfAGroup()
    {
        main->Pasport_Click();
        settle();
        passports = platform::forms::peek<reference::frmPasport>();
        EXPECT_TRUE(passports->cboPasGroup->selectText(QStringLiteral("Кабельные лотки")));
        asks = true;
        return passports->lvwPasp;
    }
    QAbstractItemView *certificatesOfAGroup(bool sheets)
    {
        main->Sert_Click();
        settle();
        certificates = platform::forms::peek<reference::frmSert>();
        EXPECT_TRUE(certificates->cboSertGroup->selectText(sheets ? QStringLiteral("Пожарная безопасность")
                                                                  : QStringLiteral("Сертификаты соответствия")));
        if (!sheets)
            return certificates->lvwSert;
        certificates->lvwSert_ItemClick(1);
        return certificates->lvwSertList;
    }
    QString lastPrompt() const { return msgs->shown.empty() ? QString() : msgs->shown.back().text; }
    QString lastOpened() const { return opener->opened.isEmpty() ? QString() : opener->opened.back(); }
};

std::vector<ListCase> ListsTest::cases()
{
    const auto same = [](const QString &text) { return text; };
    return {
        {"trays", [](ListsTest &t) { return t.trayOnStepOne(); }, [](ListsTest &t) { return t.tray->lblLotok->text(); },
         same, 0},
        {"trayAccessories", [](ListsTest &t) { return t.trayAccessories(); },
         [](ListsTest &t) { return t.tray->lblKol88->text(); }, same, 1},
        {"channels", [](ListsTest &t) { return t.channelOnStepOne(); },
         [](ListsTest &t) { return t.channel->lblKK->text(); }, same, 0},
        {"channelAccessories", [](ListsTest &t) { return t.channelOnStep(3); },
         [](ListsTest &t) { return t.channel->lblKolAksKK->text(); }, same, 1},
        {"channelDevices", [](ListsTest &t) { return t.channelOnStep(4); },
         [](ListsTest &t) { return t.channel->lblKolKKeui->text(); }, same, 0},
        {"pipes", [](ListsTest &t) { return t.pipeOnStepOne(); }, [](ListsTest &t) { return t.pipe->lblTrube->text(); },
         same, 0},
        {"pipeAccessories", [](ListsTest &t) { return t.pipeAccessories(); },
         [](ListsTest &t) { return t.pipe->lblKolAksTrube->text(); }, same, 1},
        {"conduits", [](ListsTest &t) { return t.conduitOnStepOne(); },
         [](ListsTest &t) { return t.conduit->lblRukav->text(); }, same, 0},
        {"passports", [](ListsTest &t) { return t.passportsOfAGroup(); }, [](ListsTest &t) { return t.lastPrompt(); },
         [](const QString &text) { return QStringLiteral("Открыть паспорт изделий?\r\n") + text; }, 0},
        {"certificates", [](ListsTest &t) { return t.certificatesOfAGroup(false); },
         [](ListsTest &t) { return t.certificates->lblSertVubor->text(); }, same, 0},
        {"certificateSheets", [](ListsTest &t) { return t.certificatesOfAGroup(true); },
         [](ListsTest &t) { return QFileInfo(t.lastOpened()).completeBaseName().section(QLatin1Char('-'), -1); }, same,
         0},
    };
}

// The item click of a list, each row it is given recorded before it runs.
std::function<void(int)> *itemClickOf(QAbstractItemView *view)
{
    if (auto *l = qobject_cast<platform::ReportListView *>(view))
        return &l->onItemClick;
    if (auto *l = qobject_cast<platform::ItemList *>(view))
        return &l->onItemClick;
    return nullptr;
}

TEST_P(ListsTest, ARowMovedToWithTheKeysIsTheRowChosen)
{
    QAbstractItemView *view = GetParam().open(*this);
    ASSERT_NE(view, nullptr);
    std::function<void(int)> *handler = itemClickOf(view);
    ASSERT_TRUE(handler && *handler) << "a list without its item click";
    QList<int> chosen;
    *handler = [&chosen, run = *handler](int row) {
        chosen << row;
        run(row);
    };
    QAbstractItemModel *model = view->model();
    const int n = model->rowCount();
    ASSERT_GE(n, 2);
    const auto text = [&](int row) { return model->index(row - 1, 0).data().toString(); };
    const auto current = [&] { return view->currentIndex().row() + 1; };
    // One key or click: the rows the item click ran for, and what it shows.
    const auto expectChosen = [&](const char *what, QList<int> rows) {
        SCOPED_TRACE(what);
        EXPECT_EQ(chosen, rows);
        if (!rows.isEmpty()) {
            EXPECT_EQ(current(), rows.back()) << "the row chosen is not the row highlighted";
            EXPECT_EQ(GetParam().shows(*this).toStdString(), GetParam().expected(text(rows.back())).toStdString());
        }
        chosen.clear();
    };
    const auto answer = [&](int row) {
        if (asks)
            msgs->expect(GetParam().expected(text(row)), MsgAnswer::No);
    };

    // The keys come to the list: no row highlighted (or the one the list shows chosen, whose
    // "Добавить" writes there), nothing chosen, the space bar has no row to choose; the first Down
    // chooses the next row, row 1 in a list with none.
    const int start = GetParam().shownChosen;
    focusOn(view);
    EXPECT_EQ(current(), start);
    expectChosen("focus", {});
    press(Qt::Key_Space);
    expectChosen("space on no row or the chosen one", {});
    answer(start + 1);
    press(Qt::Key_Down);
    expectChosen("first down", {start + 1});
    answer(n);
    press(Qt::Key_End);
    expectChosen("end", {n});
    press(Qt::Key_Down);
    expectChosen("down at the end", {});
    answer(1);
    press(Qt::Key_Home);
    expectChosen("home", {1});
    press(Qt::Key_Up);
    expectChosen("up at the top", {});
    // The page key goes down as far as the list shows; what it highlights is chosen.
    if (asks)
        msgs->expectContaining(GetParam().expected(QString()), MsgAnswer::No);
    press(Qt::Key_PageDown);
    ASSERT_GT(current(), 1);
    expectChosen("page down", {current()});
    answer(1);
    press(Qt::Key_Home);
    expectChosen("home again", {1});
    answer(2);
    press(Qt::Key_Down);
    expectChosen("down", {2});

    // A typed letter goes to the next row that begins with it (a new search: the space bar's
    // search has timed out).
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    int next = 0;
    const QString letter = text(n).left(1);
    for (int k = 1, from = current(); k <= n && !next; ++k)
        if (const int row = 1 + (from - 1 + k) % n; text(row).startsWith(letter, Qt::CaseInsensitive))
            next = row;
    const int before = current();
    if (next != before)
        answer(next);
    // As the desktop sends a letter beyond Latin-1: the key code is the capital's code point.
    QTest::sendKeyEvent(QTest::Click, view, Qt::Key(letter.toUpper().at(0).unicode()), letter.toLower(),
                        Qt::NoModifier);
    settle();
    expectChosen("letter", next == before ? QList<int>{} : QList<int>{next});

    // A click chooses once, a second click on the same row again; the program moving the
    // highlight chooses nothing.
    const int other = current() == 2 ? 1 : 2;
    const QModelIndex clicked = model->index(other - 1, 0);
    for (int i = 0; i < 2; ++i) {
        answer(other);
        test::userClick(view->viewport(), view->visualRect(clicked).center());
        settle();
        expectChosen("click", {other});
    }
    view->setCurrentIndex(model->index(other == 1 ? 1 : 0, 0));
    expectChosen("program", {});
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsTest, ::testing::ValuesIn(ListsTest::cases()),
                         [](const ::testing::TestParamInfo<ListCase> &i) { return std::string(i.param.name); });

TEST_F(KeyboardTest, AListGivenTheKeysWithNoRowChoosesTheRowTheFirstKeyReaches)
{
    // The catalog's search hits, a list filled afresh by every search.
    auto *k = catalogFromMenu();
    ASSERT_NE(k, nullptr);
    const auto search = [&](const char *keyword) {
        k->txtFind->setText(QString::fromUtf8(keyword));
        k->cmdFind_Click();
        settle();
        ASSERT_TRUE(platform::ownVisible(k->listFind));
    };
    const QString kp = QStringLiteral("Консоль для профиля КП-%1");
    const struct {
        const char *keyword;
        Qt::Key key;
        const char *text;
        QString chosen;
    } cases[] = {
        {"кп-_00", Qt::Key_Down, "", kp.arg(100)},
        {"кп-_00", Qt::Key_Up, "", kp.arg(100)},
        {"кп-_00", Qt::Key_Home, "", kp.arg(100)},
        {"кп-_00", Qt::Key_End, "", kp.arg(500)},
        {"кп-_00", Qt::Key(0x41A), "к", kp.arg(100)}, // a typed letter, as the desktop sends it
        // A list of one row: the first arrow or End chooses it.
        {"кп-300", Qt::Key_Down, "", kp.arg(300)},
        {"кп-300", Qt::Key_End, "", kp.arg(300)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.keyword) + " key " + std::to_string(c.key));
        search(c.keyword);
        focusOn(k->txtFind);
        focusOn(k->listFind);
        EXPECT_FALSE(k->listFind->currentIndex().isValid());
        EXPECT_EQ(k->lblItog->text(), QString());
        QTest::sendKeyEvent(QTest::Click, k->listFind, c.key, QString::fromUtf8(c.text), Qt::NoModifier);
        settle();
        EXPECT_EQ(k->lblItog->text().toStdString(), c.chosen.toStdString());
        EXPECT_EQ(k->listFind->currentItem() ? k->listFind->currentItem()->text() : QString(), c.chosen);
    }

    // A row the program chose stays current when the keys come; Down goes on from it.
    search("кп-_00");
    focusOn(k->txtFind);
    k->listFind->setCurrentRow(1);
    focusOn(k->listFind);
    EXPECT_EQ(k->listFind->currentRow(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(k->lblItog->text(), kp.arg(300));
}

TEST_F(KeyboardTest, CtrlF4ClosesTheActiveChildWindowAsItsCloseBoxDoes)
{
    // A wizard asks its questions first; refused, the window stays.
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    const auto questions = [&](MsgAnswer close) {
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), close);
    };
    questions(MsgAnswer::Cancel);
    press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(platform::forms::peek<frmProjectTrassa>(), w);
    expectFocusIn(w, QStringLiteral("cboTipIspolneniyLotok"));
    questions(MsgAnswer::Ok);
    press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(platform::forms::peek<frmProjectTrassa>(), nullptr);

    // A reference window hides, from the status bar's chooser too; Ctrl+W still closes it.
    for (const bool fromChooser : {false, true}) {
        SCOPED_TRACE(fromChooser);
        auto *k = catalogFromMenu();
        ASSERT_NE(k, nullptr);
        ASSERT_EQ(activeName(), k->objectName());
        if (fromChooser)
            focusOn(sections::container()->cboPart);
        press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(k->subWindow()->isHidden());
    }
    main->Kat_Click();
    settle();
    press(Qt::Key_W, Qt::ControlModifier);
    ASSERT_NE(platform::forms::peek<reference::frmKatalog>(), nullptr);
    EXPECT_TRUE(platform::forms::peek<reference::frmKatalog>()->subWindow()->isHidden());
}

// The section chooser in the status bar shows this; an active section that is no entry yet (never
// stored) is shown all the same.
QString chooserShows()
{
    platform::ComboBox *c = sections::container()->cboPart;
    return c->currentIndex() >= 0 ? c->currentText() : c->placeholderText();
}

TEST_F(KeyboardTest, F6TakesTheKeysToTheSectionChooserAndBackAndTheKeysSwitchSections)
{
    frmProjectTrassa *w = traySectionTwo();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    platform::ComboBox *chooser = sections::container()->cboPart;
    focusOn(w->cboTipLotka);

    // F6 there, F6 or Escape back to the control the keys came from; Tab from there stays within
    // the window.
    for (const Qt::Key back : {Qt::Key_F6, Qt::Key_Escape}) {
        SCOPED_TRACE(back == Qt::Key_F6 ? "F6" : "Escape");
        press(Qt::Key_F6);
        EXPECT_EQ(focused(), chooser);
        press(back);
        expectFocusIn(w, QStringLiteral("cboTipLotka"));
    }

    // Section 2 was never stored: a refused box keeps the user there, the chooser showing section 2.
    focusOn(w->txtDlinaTrassu);
    typeKeys(QStringLiteral("abc"));
    const auto pickFirstWithKeys = [&] {
        press(Qt::Key_F6);
        ASSERT_EQ(focused(), chooser);
        press(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(chooser->view()->isVisible());
        QTest::keyClick(chooser->view(), Qt::Key_Home);
        QTest::keyClick(chooser->view(), Qt::Key_Return);
        settle();
    };
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    pickFirstWithKeys();
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(chooserShows(), QStringLiteral("Участок №2"));
    expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));

    // Put right, the same keys switch as a pick with the mouse does: the empty section goes.
    QTest::keyClick(w->txtDlinaTrassu, Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("10"));
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    pickFirstWithKeys();
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    w = platform::forms::peek<frmProjectTrassa>();
    ASSERT_NE(w, nullptr);
    expectFocusIn(w, QStringLiteral("lvwAks"));
}

struct MenuCase {
    const char *name;
    int title; // from the left of the menu bar
    const char *window;
    const char *first;
};

TEST_F(KeyboardTest, AWindowChosenWithTheMenuKeysOverAWizardIsTheActiveOne)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    focusOn(w->cboTipLotka);
    const MenuCase cases[] = {
        {"catalog", 1, "frmKatalog", "txtFind"},
        {"passports", 4, "frmPasport", "cboPasGroup"},
        {"calculator", 6, "frmSecheniy", "cboMarka"},
    };
    for (const MenuCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Twice: opened the first time, brought back the second.
        for (int round = 0; round < 2; ++round) {
            press(Qt::Key_Alt);
            ASSERT_EQ(focused(), main->menuBar());
            for (int i = 0; i < c.title; ++i)
                press(Qt::Key_Right);
            press(Qt::Key_Return);
            Form *opened = platform::forms::find(QString::fromLatin1(c.window));
            ASSERT_NE(opened, nullptr);
            expectFocusIn(opened, QString::fromLatin1(c.first));
            // Closed, it gives the keys back to the wizard.
            press(Qt::Key_F4, Qt::ControlModifier);
            expectFocusIn(w, QStringLiteral("cboTipLotka"));
        }
    }
}

TEST_F(KeyboardTest, TheSaveAndLoadDialogsGiveTheKeysBackToTheWindowTheyWereOpenedFrom)
{
    // The catalog made first, so that the area's own choice would be the catalog.
    auto *catalog = catalogFromMenu();
    ASSERT_NE(catalog, nullptr);
    frmProjectTrassa *w = trayConfirmed();
    ASSERT_NE(w, nullptr);

    const struct {
        const char *way;
        std::function<void(storage::frmSave *)> close;
    } ways[] = {
        {"Cancel",
         [&](storage::frmSave *) {
             press(Qt::Key_Tab);
             press(Qt::Key_Tab);
             ASSERT_EQ(focusName(), QStringLiteral("cmdCanSave"));
             press(Qt::Key_Return);
         }},
        {"close box", [&](storage::frmSave *s) { s->subWindow()->close(), settle(); }},
        {"OK",
         [&](storage::frmSave *) {
             typeKeys(QStringLiteral("back"));
             press(Qt::Key_Tab);
             msgs->expect(QStringLiteral("Проект успешно сохранен!"));
             press(Qt::Key_Return);
         }},
    };
    for (const auto &c : ways) {
        SCOPED_TRACE(c.way);
        focusOn(w->cmdSave);
        press(Qt::Key_Return);
        auto *save = platform::forms::peek<storage::frmSave>();
        ASSERT_NE(save, nullptr);
        ASSERT_EQ(activeName(), QStringLiteral("frmSave"));
        c.close(save);
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(platform::forms::peek<storage::frmSave>(), nullptr);
        expectFocusIn(w, QStringLiteral("cmdSave"));
    }

    // The load dialog, opened over the catalog with the keys in its list, closed with its close box.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    w->requestClose();
    settle();
    main->Pasport_Click();
    settle();
    catalog->bringToFront();
    settle();
    focusOn(catalog->TreeView1);
    main->LoadProject_Click();
    settle();
    ASSERT_EQ(activeName(), QStringLiteral("frmLoad"));
    ASSERT_NE(test::loadDialog(), nullptr);
    test::loadDialog()->subWindow()->close();
    settle();
    expectFocusIn(catalog, QStringLiteral("TreeView1"));
}

// Minimising the main window hides every window in it for a while; that hands no keys back from a
// dialog to the window it was opened over.
TEST_F(KeyboardTest, ADialogStaysTheActiveWindowWhenTheMainWindowIsMinimisedAndRestored)
{
    frmProjectTrassa *w = trayConfirmed();
    ASSERT_NE(w, nullptr);
    focusOn(w->cmdSave);
    press(Qt::Key_Return);
    auto *save = platform::forms::peek<storage::frmSave>();
    ASSERT_NE(save, nullptr);
    ASSERT_EQ(activeName(), QStringLiteral("frmSave"));
    main->showMinimized();
    settle();
    main->showNormal();
    settle();
    EXPECT_EQ(focusName(), QStringLiteral("txtProjName"));
    EXPECT_TRUE(save->isAncestorOf(focused()));
    // Closed now, it still gives the keys back to where they were.
    press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(platform::forms::peek<storage::frmSave>(), nullptr);
    expectFocusIn(w, QStringLiteral("cmdSave"));
}

TEST_F(KeyboardTest, ARefusedBoxInAMinimisedWizardShowsWhenTheProgramCloses)
{
    frmProjectRukav *w = openConduit();
    ASSERT_NE(w, nullptr);
    expectFocusIn(w, QStringLiteral("txtDlinaTrassuRukav"));
    typeKeys(QStringLiteral("abc"));
    // Each time the user closes the program, the box shows with the keys in it: the wizard
    // minimised, the passports full size over it the first time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        w->subWindow()->showMinimized();
        settle();
        if (round == 0) {
            main->Pasport_Click();
            settle();
            Form *passports = activeForm();
            ASSERT_NE(passports, nullptr);
            ASSERT_EQ(passports->objectName(), QStringLiteral("frmPasport"));
            passports->subWindow()->showMaximized();
            settle();
        }
        ASSERT_TRUE(w->subWindow()->isMinimized());
        msgs->expect(QStringLiteral("Вы ввели текст!"));
        main->close();
        settle();
        ASSERT_TRUE(msgs->allAnswered());
        EXPECT_EQ(exitHook->code, -1);
        EXPECT_FALSE(w->subWindow()->isMinimized());
        EXPECT_FALSE(w->subWindow()->isHidden());
        expectFocusIn(w, QStringLiteral("txtDlinaTrassuRukav"));
        EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).last(), w->subWindow()) << "in front";
    }
    // Put right, the program ends.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("120"));
    msgs->expect(QStringLiteral("Несохранённый проект будет потерян!\r Вы хотите выйти?"));
    main->close();
    settle();
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(exitHook->code, 0);
}

TEST_F(KeyboardTest, AMinimisedWindowShownFromTheMenuComesBackAsItWas)
{
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        main->Kat_Click();
        settle();
        Form *catalog = activeForm();
        ASSERT_NE(catalog, nullptr);
        QMdiSubWindow *sw = catalog->subWindow();
        if (maximised) {
            sw->showMaximized();
            settle();
        }
        const QRect before = sw->geometry();
        sw->showMinimized();
        settle();
        ASSERT_TRUE(sw->isMinimized());
        main->Kat_Click();
        settle();
        EXPECT_FALSE(sw->isMinimized());
        EXPECT_EQ(sw->isMaximized(), maximised);
        // Not an empty frame: the window in it shows, at the size it had (the area keeps a frame
        // it restores within its own edges).
        EXPECT_TRUE(catalog->isVisible());
        EXPECT_NEAR(sw->width(), before.width(), 4);
        EXPECT_NEAR(sw->height(), before.height(), 4);
        expectFocusIn(catalog, QStringLiteral("txtFind"));
    }
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonElseTheWindowsDefaultButton)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
    ASSERT_TRUE(w->cboTipLotka->selectText(test::kPerf));
    clickRow(w->lvwInf, rowOf(w->lvwInf, kTray));
    const auto stepShown = [w] {
        int step = 0;
        for (QWidget *f : {w->fra1, w->fra2, w->fra3, w->fra4}) {
            ++step;
            if (platform::ownVisible(f))
                return step;
        }
        return 0;
    };
    // The strip of hanger variants scrolled by one column: its first column is hidden.
    const auto scrolled = [w] { return w->Command1[0]->isHidden(); };

    const struct {
        const char *what;
        std::function<void()> before; // where the keys are
        std::function<bool()> pressed;
    } cases[] = {
        // A window without a default button: Enter on a box, a check box or a combo does nothing.
        {"combo, no default", [&] { focusOn(w->cboTipLotka); }, [&] { return stepShown() != 1; }},
        {"check box, no default", [&] { focusOn(w->chkKrushka); }, [&] { return stepShown() != 1; }},
        // The focused button is pressed.
        {"confirm step 1", [&] { focusOn(w->cmdYes); }, [&] { return stepShown() == 2; }},
        // After a scroll the opposite arrow is the default button: Enter on a combo presses it.
        {"arrow focused",
         [&] {
             ASSERT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
             focusOn(w->cmdLeft);
         },
         [&] { return scrolled() && w->cmdRight->isDefault(); }},
        {"default arrow from the combo", [&] { focusOn(w->cboTipPodvesa); },
         [&] { return !scrolled() && w->cmdLeft->isDefault(); }},
        // A box that takes Enter itself: its own handler, not the default button.
        {"pitch box takes Enter",
         [&] {
             focusOn(w->cmdLeft);
             press(Qt::Key_Return); // scrolled again, the right arrow the default
             ASSERT_TRUE(scrolled());
             focusOn(w->txtKrMetr);
         },
         [&] { return scrolled() && focusName() == QStringLiteral("cmdBack"); }},
        {"height box takes Enter", [&] { focusOn(w->txtVusotaPodvesa); },
         [&] { return scrolled() && focusName() == QStringLiteral("cmdBack"); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        const bool before = c.pressed();
        press(Qt::Key_Return);
        EXPECT_FALSE(before);
        const std::string what = c.what;
        if (what.find("no default") != std::string::npos)
            EXPECT_FALSE(c.pressed());
        else
            EXPECT_TRUE(c.pressed());
    }
}

TEST_F(KeyboardTest, AnAccessoryChosenAndAddedWithKeysOnly)
{
    // Step 4 of a tray "Лоток перфорированный 200х50": the keys start on the accessory list.
    frmProjectTrassa *w = trayOnStepFour();
    ASSERT_NE(w, nullptr);
    expectFocusIn(w, QStringLiteral("lvwAks"));
    // The list shows row 1 chosen: two rows down is the third.
    for (int i = 0; i < 2; ++i)
        press(Qt::Key_Down);
    EXPECT_EQ(w->lblKol88->text(), QStringLiteral("Крестовина 200х50 ПФ"));
    press(Qt::Key_Tab);
    expectFocusIn(w, QStringLiteral("txtKol88"));
    typeKeys(QStringLiteral("3"));
    press(Qt::Key_Tab);
    expectFocusIn(w, QStringLiteral("cmdPomen"));
    press(Qt::Key_Space);
    const platform::ReportModel *m = w->lvwAks->list();
    EXPECT_EQ(m->cell(rowOf(w->lvwAks, QStringLiteral("Крестовина 200х50 ПФ")), 2), QStringLiteral("3"));
    EXPECT_EQ(m->cell(rowOf(w->lvwAks, QStringLiteral("Поворот 90° 200х50 ПФ")), 2), QStringLiteral("0"));

    // Confirmed with Enter: the crossing and its kits in the section list.
    focusOn(w->cmdPodtverdity4);
    press(Qt::Key_Return);
    expectFocusIn(w, QStringLiteral("lvwSpec"));
    const QStringList rows = test::listRows(w->lvwSpec);
    EXPECT_TRUE(rows.contains(QStringLiteral("acs3|Крестовина 200х50 ПФ|KA-X-P-2005|3|Аксессуар|Участок №1")))
        << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("Поворот 90°")));
}

// A step whose "Добавить" writes a quantity into the row its list shows chosen.
struct AddStep {
    platform::ReportListView *list = nullptr;
    QLineEdit *box = nullptr;
    platform::Button *add = nullptr;
};

// The steps with a quantity box and its "Добавить", reached as the user reaches them.
class StepKeysTest : public KeyboardTest
{
  public:
    AddStep trayAccessories()
    {
        frmProjectTrassa *w = trayOnStepFour();
        return w ? AddStep{w->lvwAks, w->txtKol88, w->cmdPomen} : AddStep{};
    }
    // Section 1 at its accessory step, brought back from the working tables by the chooser.
    AddStep trayAccessoriesBroughtBack()
    {
        frmProjectTrassa *w = traySectionTwo();
        if (!w)
            return {};
        trayStepOne(w);
        if (!sections::container()->cboPart->selectText(QStringLiteral("Участок №1")))
            return {};
        settle();
        w = platform::forms::peek<frmProjectTrassa>();
        return w ? AddStep{w->lvwAks, w->txtKol88, w->cmdPomen} : AddStep{};
    }
    AddStep channelStep(int step)
    {
        frmProjectKK *w = openChannel();
        if (!w)
            return {};
        channelStepOne(w);
        channelStepTwo(w);
        if (step == 3)
            return {w->lvwAkskk, w->txtKolAksKK, w->cmdAksKK};
        click(w->cmdYes3KK);
        return {w->lvwAksKKeui, w->txtKolKKeui, w->cmdKKeui};
    }
    AddStep pipeAccessories()
    {
        frmProjectTrube *w = openPipe();
        if (!w)
            return {};
        pipeStepOne(w);
        return {w->lvwAksTrube, w->txtKolAksTrube, w->cmdAksTrube};
    }

    static QStringList quantities(const platform::ReportListView *list)
    {
        QStringList out;
        for (int i = 1; i <= list->list()->count(); ++i)
            out << list->list()->cell(i, 2);
        return out;
    }
    // From the list with the keys only: Tab, the quantity, Tab to "Добавить", Enter.
    void addByKeys(const AddStep &s, const QString &quantity)
    {
        ASSERT_EQ(focused(), s.list);
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), s.box);
        typeKeys(quantity);
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), s.add);
        press(Qt::Key_Return);
    }
    // The keys into a box as Tab brings them, its text selected, then typed.
    void typeIntoByKeys(QLineEdit *box, const QString &text)
    {
        focusOn(box);
        box->selectAll();
        // As the desktop sends a letter beyond Latin-1: the key code is the capital's code point.
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
        settle();
    }
};

struct AddCase {
    const char *name;
    std::function<AddStep(StepKeysTest &)> open;
    // The row the list shows chosen as the step opens (what its position label holds); 0 for none.
    int shown;
};

void PrintTo(const AddCase &c, std::ostream *os)
{
    *os << c.name;
}

class AddTest : public StepKeysTest, public ::testing::WithParamInterface<AddCase>
{
  public:
    static std::vector<AddCase> cases();
};

std::vector<AddCase> AddTest::cases()
{
    return {
        {"trayAccessories", [](StepKeysTest &t) { return t.trayAccessories(); }, 1},
        {"trayAccessoriesBroughtBack", [](StepKeysTest &t) { return t.trayAccessoriesBroughtBack(); }, 1},
        {"channelAccessories", [](StepKeysTest &t) { return t.channelStep(3); }, 1},
        {"channelDevices", [](StepKeysTest &t) { return t.channelStep(4); }, 0},
        {"pipeAccessories", [](StepKeysTest &t) { return t.pipeAccessories(); }, 1},
    };
}

TEST_P(AddTest, AddChangesOnlyTheRowTheListShowsChosen)
{
    const AddStep s = GetParam().open(*this);
    ASSERT_TRUE(s.list && s.box && s.add);
    ASSERT_GE(s.list->list()->count(), 3);
    QStringList expected = quantities(s.list);
    const auto expectUnchanged = [&](const char *what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(quantities(s.list), expected);
        EXPECT_TRUE(msgs->allAnswered());
    };

    // The step opens with the keys on its list, the row "Добавить" writes into shown chosen.
    ASSERT_EQ(focused(), s.list);
    EXPECT_EQ(s.list->chosenRow(), GetParam().shown);
    EXPECT_EQ(s.list->currentIndex().row() + 1, GetParam().shown);
    int row = GetParam().shown;
    if (row == 0) {
        msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
        addByKeys(s, QStringLiteral("5"));
        expectUnchanged("no row shown chosen");
        focusOn(s.list);
        press(Qt::Key_Down);
        row = 1;
    }
    ASSERT_EQ(s.list->chosenRow(), row);
    addByKeys(s, QStringLiteral("7"));
    expected[row - 1] = QStringLiteral("7");
    expectUnchanged("the row shown chosen");
    EXPECT_EQ(s.list->chosenRow(), row);

    // The highlight taken off the row with Ctrl+Space: nothing is shown chosen, nothing changes.
    focusOn(s.list);
    press(Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(s.list->chosenRow(), 0);
    msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
    addByKeys(s, QStringLiteral("5"));
    expectUnchanged("the highlight taken off");

    // A row clicked with the mouse is the row shown chosen and the one changed.
    clickRow(s.list, 3);
    EXPECT_EQ(s.list->chosenRow(), 3);
    typeInto(s.box, QStringLiteral("4"));
    test::userClick(s.add);
    expected[2] = QStringLiteral("4");
    expectUnchanged("a row clicked");
}

INSTANTIATE_TEST_SUITE_P(Add, AddTest, ::testing::ValuesIn(AddTest::cases()),
                         [](const ::testing::TestParamInfo<AddCase> &i) { return std::string(i.param.name); });

struct EnterCase {
    const char *name;
    // Opens the window and readies what the button needs; returns the box.
    std::function<QLineEdit *(class EnterTest &)> open;
    const char *typed;
    // Whether the button beside the box has done its work.
    std::function<bool(EnterTest &)> pressed;
};

void PrintTo(const EnterCase &c, std::ostream *os)
{
    *os << c.name;
}

class EnterTest : public StepKeysTest, public ::testing::WithParamInterface<EnterCase>
{
  public:
    static std::vector<EnterCase> cases();

    reference::frmKatalog *catalog = nullptr;
    reference::frmSecheniy *calculator = nullptr;
    AddStep step;

    QLineEdit *catalogSearch()
    {
        catalog = catalogFromMenu();
        return catalog ? catalog->txtFind : nullptr;
    }
    // The step's row 1 shown chosen (the devices' by the first Down), the keys in its box.
    QLineEdit *quantity(const AddStep &s)
    {
        step = s;
        if (!s.list)
            return nullptr;
        if (s.list->chosenRow() == 0) {
            focusOn(s.list);
            press(Qt::Key_Down);
        }
        return s.box;
    }
    bool rowOneIs(const char *quantity) const { return step.list->list()->cell(1, 2) == QLatin1String(quantity); }
    QLineEdit *cableCount()
    {
        main->Sechenie_Click();
        settle();
        calculator = platform::forms::peek<reference::frmSecheniy>();
        if (!calculator)
            return nullptr;
        EXPECT_TRUE(calculator->cboMarka->selectText(QStringLiteral("NYM")));
        EXPECT_TRUE(calculator->cboTip->selectText(QStringLiteral("3х2,5")));
        return calculator->txtColKab;
    }
    QLineEdit *projectName()
    {
        frmProjectTrassa *w = trayConfirmed();
        if (!w)
            return nullptr;
        focusOn(w->cmdSave);
        press(Qt::Key_Return);
        auto *save = platform::forms::peek<storage::frmSave>();
        if (!save)
            return nullptr;
        msgs->expect(QStringLiteral("Проект успешно сохранен!"));
        return save->txtProjName;
    }
};

std::vector<EnterCase> EnterTest::cases()
{
    return {
        {"catalogSearch", [](EnterTest &t) { return t.catalogSearch(); }, "кп-300",
         [](EnterTest &t) { return platform::ownVisible(t.catalog->listFind) && t.catalog->listFind->count() == 1; }},
        {"trayAccessory", [](EnterTest &t) { return t.quantity(t.trayAccessories()); }, "3",
         [](EnterTest &t) { return t.rowOneIs("3"); }},
        {"channelAccessory", [](EnterTest &t) { return t.quantity(t.channelStep(3)); }, "3",
         [](EnterTest &t) { return t.rowOneIs("3"); }},
        {"channelDevice", [](EnterTest &t) { return t.quantity(t.channelStep(4)); }, "3",
         [](EnterTest &t) { return t.rowOneIs("3"); }},
        {"pipeAccessory", [](EnterTest &t) { return t.quantity(t.pipeAccessories()); }, "3",
         [](EnterTest &t) { return t.rowOneIs("3"); }},
        {"calculatorCount", [](EnterTest &t) { return t.cableCount(); }, "2",
         [](EnterTest &t) { return t.calculator->lvwKabeli->list()->count() == 1; }},
        {"saveName", [](EnterTest &t) { return t.projectName(); }, "enter",
         [](EnterTest &t) { return !platform::forms::peek<storage::frmSave>() && t.msgs->allAnswered(); }},
    };
}

TEST_P(EnterTest, EnterInABoxPressesTheButtonBesideIt)
{
    QLineEdit *box = GetParam().open(*this);
    ASSERT_NE(box, nullptr);
    typeIntoByKeys(box, QString::fromUtf8(GetParam().typed));
    ASSERT_EQ(focused(), box);
    EXPECT_FALSE(GetParam().pressed(*this));
    press(Qt::Key_Return);
    EXPECT_TRUE(GetParam().pressed(*this));
    EXPECT_TRUE(msgs->allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Enter, EnterTest, ::testing::ValuesIn(EnterTest::cases()),
                         [](const ::testing::TestParamInfo<EnterCase> &i) { return std::string(i.param.name); });

TEST_F(StepKeysTest, EnterInAQuantityAsksTheBoxAsAClickOnItsButtonWould)
{
    const AddStep s = trayAccessories();
    ASSERT_NE(s.list, nullptr);
    const platform::ReportModel *m = s.list->list();
    // Refused every time, as a click asks the box it leaves each time; the row keeps its quantity.
    typeIntoByKeys(s.box, QStringLiteral("abc"));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        msgs->expect(QStringLiteral("Вы ввели текст!"));
        press(Qt::Key_Return);
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(m->cell(1, 2), QStringLiteral("0"));
        expectFocusIn(activeForm(), QStringLiteral("txtKol88"));
    }
    // Beyond what the program counts: refused before the box's own rule.
    s.box->selectAll();
    typeKeys(QStringLiteral("1000000000000000000"));
    msgs->expect(QStringLiteral("Слишком большое количество!"));
    press(Qt::Key_Return);
    EXPECT_EQ(m->cell(1, 2), QStringLiteral("0"));
    // Accepted: written back as the rule takes it, then added.
    s.box->selectAll();
    typeKeys(QStringLiteral("-2,6"));
    press(Qt::Key_Return);
    EXPECT_EQ(s.box->text(), QStringLiteral("3"));
    EXPECT_EQ(m->cell(1, 2), QStringLiteral("3"));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(KeyboardTest, EscapeClosesTheSaveAndTheLoadDialogAsTheirCloseBoxDoes)
{
    // The load dialog opens with no project open; the save dialog over a tray section.
    frmProjectTrassa *w = nullptr;
    const auto saveDialog = [&]() -> storage::frmSave * {
        if (!w) {
            w = trayConfirmed();
            if (!w)
                return nullptr;
        }
        focusOn(w->cmdSave);
        press(Qt::Key_Return);
        return platform::forms::peek<storage::frmSave>();
    };
    const int saved = test::rowCount(QStringLiteral("Проект"));
    const struct {
        const char *what;
        std::function<Form *()> open;
        const char *from; // the control the Escape is pressed on
    } cases[] = {
        {"load",
         [&]() -> Form * {
             main->LoadProject_Click();
             settle();
             return platform::forms::peek<storage::frmLoad>();
         },
         "cmdLoad"},
        {"load, an opened list closes first",
         [&]() -> Form * {
             main->LoadProject_Click();
             settle();
             auto *load = platform::forms::peek<storage::frmLoad>();
             if (!load)
                 return nullptr;
             focusOn(load->cboTypeProj);
             press(Qt::Key_F4);
             EXPECT_TRUE(load->cboTypeProj->view()->isVisible());
             QTest::keyClick(load->cboTypeProj->view(), Qt::Key_Escape);
             settle();
             EXPECT_FALSE(load->cboTypeProj->view()->isVisible());
             EXPECT_EQ(platform::forms::peek<storage::frmLoad>(), load) << "the list's Escape closed the dialog";
             return load;
         },
         "cboTypeProj"},
        {"save, in the name", [&]() -> Form * { return saveDialog(); }, "txtProjName"},
        {"save, in the comment",
         [&]() -> Form * {
             storage::frmSave *save = saveDialog();
             if (save)
                 focusOn(save->txtComment);
             return save;
         },
         "txtComment"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Form *dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        const QString name = dialog->objectName();
        ASSERT_EQ(activeName(), name);
        ASSERT_EQ(focusName(), QString::fromLatin1(c.from));
        press(Qt::Key_Escape);
        EXPECT_EQ(platform::forms::find(name), nullptr);
        // Nothing was saved or loaded; the project stays open.
        EXPECT_EQ(platform::forms::peek<frmProjectTrassa>(), w);
    }
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), saved);
}

TEST_F(KeyboardTest, AnOpenedComboListWithNoEntryChosenGoesToEntryOneOnTheFirstDown)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
    const struct {
        const char *what;
        std::function<platform::ComboBox *()> combo; // filled, no entry chosen
        Qt::Key open;                                // Qt::Key_unknown: the program opens it
    } cases[] = {
        {"tray types, F4", [&] { return w->cboTipLotka; }, Qt::Key_F4},
        {"hanger types, Alt+Down",
         [&]() -> platform::ComboBox * {
             EXPECT_TRUE(w->cboTipLotka->selectText(test::kPerf));
             clickRow(w->lvwInf, rowOf(w->lvwInf, kTray));
             typeInto(w->txtDlinaTrassu, QStringLiteral("10"));
             click(w->cmdYes);
             return w->cboTipPodvesa;
         },
         Qt::Key_Down},
        // "Подобрать" opens the list of trays for the cables listed.
        {"calculator's trays, opened by the program",
         [&]() -> platform::ComboBox * {
             main->Sechenie_Click();
             settle();
             auto *calc = platform::forms::peek<reference::frmSecheniy>();
             if (!calc)
                 return nullptr;
             EXPECT_TRUE(calc->cboMarka->selectText(QStringLiteral("NYM")));
             EXPECT_TRUE(calc->cboTip->selectText(QStringLiteral("3х2,5")));
             click(calc->cmdVspisok);
             click(calc->cmdPodbor);
             return calc->cboLotki;
         },
         Qt::Key_unknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        platform::ComboBox *combo = c.combo();
        ASSERT_NE(combo, nullptr);
        ASSERT_GE(combo->count(), 2);
        ASSERT_EQ(combo->currentIndex(), -1);
        int ran = 0;
        const std::function<void()> handler = combo->onClick;
        combo->onClick = [&] {
            ++ran;
            handler();
        };
        if (c.open != Qt::Key_unknown) {
            focusOn(combo);
            press(c.open, c.open == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
        }
        ASSERT_TRUE(combo->view()->isVisible()) << "the list did not open";
        EXPECT_FALSE(combo->view()->currentIndex().isValid());
        QTest::keyClick(combo->view(), Qt::Key_Down);
        settle();
        EXPECT_EQ(combo->view()->currentIndex().row(), 0);
        QTest::keyClick(combo->view(), Qt::Key_Return);
        settle();
        EXPECT_EQ(combo->text(), combo->entry(0));
        EXPECT_EQ(ran, 1);
        combo->onClick = handler;
    }
}

} // namespace

TEST_F(KeyboardTest, CtrlTabAndCtrlF6GoRoundTheChildWindowsAndNeverHoldTheKeys)
{
    // The banner has no control to work with; the keys are never held in it.
    showBanner();
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    focusOn(w->cboTipLotka);
    for (const auto &[key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Tab, Qt::ControlModifier},
             {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
             {Qt::Key_F6, Qt::ControlModifier},
             {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier}}) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(modifiers, key)).toString().toStdString());
        // With the project window the only one to work in, it keeps the keys.
        press(key, modifiers);
        expectFocusIn(w, QStringLiteral("cboTipLotka"));
    }

    // With a second window, the keys go there and come back to the control they left.
    main->Kat_Click();
    settle();
    Form *catalog = activeForm();
    ASSERT_NE(catalog, nullptr);
    const QString catalogFirst = focusName();
    press(Qt::Key_Tab, Qt::ControlModifier);
    expectFocusIn(w, QStringLiteral("cboTipLotka"));
    press(Qt::Key_Tab, Qt::ControlModifier);
    expectFocusIn(catalog, catalogFirst);
    press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    expectFocusIn(w, QStringLiteral("cboTipLotka"));

    // The banner made active with the mouse: the keys go on from it to a window to work in.
    ASSERT_NE(platform::forms::peek<app::frmBanner>(), nullptr);
    platform::forms::peek<app::frmBanner>()->bringToFront();
    settle();
    ASSERT_EQ(activeName(), QStringLiteral("frmBanner"));
    QTest::keyClick(main, Qt::Key_Tab, Qt::ControlModifier);
    settle();
    EXPECT_NE(activeName(), QStringLiteral("frmBanner"));
    ASSERT_NE(activeForm(), nullptr);
    EXPECT_TRUE(platform::focus::usable(focused(), activeForm())) << focusName().toStdString();
}

TEST_F(KeyboardTest, TheLoadDialogFirstOpenedShowsTheKeysOnItsFirstControl)
{
    // A fresh main window, the dialog opened for the first time from the menu.
    main->LoadProject_Click();
    settle();
    storage::frmLoad *load = test::loadDialog();
    ASSERT_NE(load, nullptr);
    expectFocusIn(load, QStringLiteral("cmdLoad"));
    // The button is drawn with the focus, as a control the keys were moved to.
    QStyleOptionButton option;
    option.initFrom(load->cmdLoad);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
}

TEST_F(KeyboardTest, TheMenuBarWalkedWithTheKeysShowsTheTitleItIsOn)
{
    QMenuBar *bar = main->menuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_GE(bar->actions().size(), 3);
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    // How much of a title's box is painted in the highlight colour.
    const auto highlighted = [&](int index) {
        const QImage image = bar->grab(bar->actionGeometry(bar->actions().at(index))).toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == highlight;
        return n * 100 / (image.width() * image.height());
    };
    // Under the mouse a title stays as it was.
    QTest::mouseMove(bar, bar->actionGeometry(bar->actions().at(1)).center());
    settle();
    EXPECT_LT(highlighted(1), 10);
    // Alt, then Right: the menu bar has the keys, the second title is the one Enter opens.
    press(Qt::Key_Alt);
    ASSERT_EQ(focused(), bar);
    press(Qt::Key_Right);
    EXPECT_EQ(bar->activeAction(), bar->actions().at(1));
    EXPECT_GT(highlighted(1), 50);
    EXPECT_LT(highlighted(0), 10);
    EXPECT_LT(highlighted(2), 10);
    press(Qt::Key_Escape);
}

namespace
{

// How a window is hidden: by the user, or by the program's own code.
struct HideWay {
    const char *name;
    std::function<void(KeyboardTest &, Form *)> hide;
};

// A reference window, with the keys put (by keys where they choose) on the control that a key would
// act on: a passport asked for, a certificate handed to the desktop, a search refused, a type changed.
struct ReferenceCase {
    const char *name;
    std::function<void(app::MDIForm1 *)> menu;
    const char *window;
    std::function<void(class HiddenWindowsTest &, Form *)> prepare;
    const char *control;
};

void PrintTo(const ReferenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class HiddenWindowsTest : public KeyboardTest, public ::testing::WithParamInterface<ReferenceCase>
{
  public:
    static std::vector<ReferenceCase> cases();
    static std::vector<HideWay> ways();
    void pressKey(Qt::Key key) { press(key); }
    void keysTo(QWidget *w) { focusOn(w); }
    void ctrlF4() { press(Qt::Key_F4, Qt::ControlModifier); }

    Form *open()
    {
        GetParam().menu(main);
        settle();
        Form *w = platform::forms::find(QString::fromLatin1(GetParam().window));
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        EXPECT_EQ(activeName(), w->objectName());
        GetParam().prepare(*this, w);
        settle();
        EXPECT_EQ(focusName().toStdString(), std::string(GetParam().control));
        return w;
    }

    // What a key reaching a control of the window could change: every choice, text and row in it.
    static QStringList contentOf(const Form *w)
    {
        QStringList out;
        for (const QComboBox *c : w->findChildren<QComboBox *>())
            out << c->objectName() + QLatin1Char('=') + c->currentText();
        for (const QLineEdit *e : w->findChildren<QLineEdit *>())
            out << e->objectName() + QLatin1Char('=') + e->text();
        for (const QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
            out << v->objectName() + QLatin1Char('=') + QString::number(v->currentIndex().row()) + QLatin1Char('/') +
                       QString::number(v->model() ? v->model()->rowCount() : -1) +
                       (platform::ownVisible(v) ? QStringLiteral(" shown") : QString());
        return out;
    }

    // No control of the hidden window has the keys, for the application or in the main window.
    void expectNoKeysIn(const Form *w)
    {
        const QWidget *frame = w->subWindow();
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isHidden());
        for (const QWidget *f : {static_cast<QWidget *>(focused()), QApplication::focusWidget()})
            EXPECT_FALSE(f && frame->isAncestorOf(f))
                << "the keys stay on the hidden " << f->objectName().toStdString();
    }

    // The window opened afresh and hidden each way, no control of it left with the keys; then what
    // else must hold after that hide.
    void hideEachWay(const std::function<void(Form *)> &afterwards)
    {
        for (const HideWay &way : ways()) {
            SCOPED_TRACE(way.name);
            Form *w = open();
            ASSERT_NE(w, nullptr);
            ASSERT_FALSE(HasFatalFailure());
            way.hide(*this, w);
            settle();
            expectNoKeysIn(w);
            afterwards(w);
            EXPECT_TRUE(msgs->allAnswered());
        }
    }

    // Keys that would act on the control the window had: with no window to work in, they reach
    // the main window, where they do nothing.
    void pressAfterwards(const Form *hidden)
    {
        const QStringList before = contentOf(hidden);
        const qsizetype shown = msgs->shown.size();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return, Qt::Key_Up, Qt::Key_Space, Qt::Key_Home}) {
            SCOPED_TRACE(key);
            QWidget *to = main->focusWidget() ? main->focusWidget() : main;
            QTest::keyClick(to, key);
            settle();
        }
        typeText(main->focusWidget() ? main->focusWidget() : main, QStringLiteral("кп"));
        EXPECT_EQ(msgs->shown.size(), shown) << "a message box from a window nobody sees";
        EXPECT_TRUE(opener->opened.isEmpty()) << opener->opened.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(contentOf(hidden).join(QLatin1Char(' ')).toStdString(), before.join(QLatin1Char(' ')).toStdString());
    }
};

std::vector<HideWay> HiddenWindowsTest::ways()
{
    return {
        {"Ctrl+F4", [](KeyboardTest &t, Form *) { static_cast<HiddenWindowsTest &>(t).ctrlF4(); }},
        {"close box", [](KeyboardTest &, Form *w) { w->subWindow()->close(); }},
        {"hideWindow", [](KeyboardTest &, Form *w) { w->hideWindow(); }},
        {"frame hidden in code", [](KeyboardTest &, Form *w) { w->subWindow()->hide(); }},
    };
}

std::vector<ReferenceCase> HiddenWindowsTest::cases()
{
    using M = app::MDIForm1;
    return {
        {"passports", &M::Pasport_Click, "frmPasport",
         [](HiddenWindowsTest &t, Form *w) {
             auto *p = static_cast<reference::frmPasport *>(w);
             t.keysTo(p->cboPasGroup);
             t.pressKey(Qt::Key_Down);
             ASSERT_FALSE(p->cboPasGroup->text().isEmpty());
             ASSERT_GT(p->lvwPasp->list()->count(), 0);
             t.keysTo(p->lvwPasp);
         },
         "lvwPasp"},
        {"certificates", &M::Sert_Click, "frmSert",
         [](HiddenWindowsTest &t, Form *w) {
             auto *s = static_cast<reference::frmSert *>(w);
             t.keysTo(s->cboSertGroup);
             t.pressKey(Qt::Key_Down);
             ASSERT_GT(s->lvwSert->list()->count(), 0);
             t.keysTo(s->lvwSert);
             t.pressKey(Qt::Key_Down);
             ASSERT_GT(s->lvwSertList->count(), 0);
             t.keysTo(s->lvwSertList);
         },
         "lvwSertList"},
        {"catalog", &M::Kat_Click, "frmKatalog",
         [](HiddenWindowsTest &t, Form *w) { t.keysTo(static_cast<reference::frmKatalog *>(w)->cmdFind); }, "cmdFind"},
        {"calculator", &M::Sechenie_Click, "frmSecheniy",
         [](HiddenWindowsTest &t, Form *w) {
             auto *s = static_cast<reference::frmSecheniy *>(w);
             t.keysTo(s->cboMarka);
             t.pressKey(Qt::Key_Down);
             ASSERT_GT(s->cboTip->count(), 0);
             t.keysTo(s->cboTip);
         },
         "cboTip"},
    };
}

} // namespace

TEST_P(HiddenWindowsTest, AHiddenReferenceWindowKeepsNoKeys)
{
    // Alone: the keys go to the main window, where no key does anything.
    hideEachWay([&](Form *w) {
        EXPECT_EQ(focused(), nullptr) << focusName().toStdString();
        pressAfterwards(w);
    });
    ASSERT_FALSE(HasFatalFailure());

    // Over the tray wizard: the keys go back to the box they were in, not to the wizard's first
    // control, and what is typed lands there.
    frmProjectTrassa *tray = openTray();
    ASSERT_NE(tray, nullptr);
    focusOn(tray->txtDlinaTrassu);
    typeKeys(QStringLiteral("1"));
    QString typed = QStringLiteral("1");
    hideEachWay([&](Form *) {
        expectFocusIn(tray, QStringLiteral("txtDlinaTrassu"));
        typeKeys(QStringLiteral("2"));
        typed += QLatin1Char('2');
        EXPECT_EQ(tray->txtDlinaTrassu->text(), typed);
    });
}

INSTANTIATE_TEST_SUITE_P(Reference, HiddenWindowsTest, ::testing::ValuesIn(HiddenWindowsTest::cases()),
                         [](const ::testing::TestParamInfo<ReferenceCase> &i) { return std::string(i.param.name); });

TEST_F(KeyboardTest, TheCatalogShownAgainFromTheMenuSearchesAndChooses)
{
    auto *k = catalogFromMenu();
    ASSERT_NE(k, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expectFocusIn(k, QStringLiteral("txtFind"));
        k->txtFind->clear();
        typeText(focused(), QStringLiteral("кп-_00"));
        press(Qt::Key_Return);
        ASSERT_TRUE(platform::ownVisible(k->listFind));
        EXPECT_GT(k->listFind->count(), 1);
        focusOn(k->listFind);
        press(Qt::Key_Down);
        EXPECT_EQ(k->lblItog->text(), QStringLiteral("Консоль для профиля КП-100"));
        press(Qt::Key_F4, Qt::ControlModifier);
        ASSERT_TRUE(k->subWindow()->isHidden());
        ASSERT_EQ(focused(), nullptr) << focusName().toStdString();
        // Shown again from the menu with the keys, which the main window has now.
        QTest::keyClick(main, Qt::Key_Alt);
        settle();
        ASSERT_EQ(focused(), main->menuBar());
        press(Qt::Key_Right);
        press(Qt::Key_Return);
        ASSERT_FALSE(k->subWindow()->isHidden());
    }
}

TEST_F(KeyboardTest, EveryWayOutOfTheSectionChooserGivesTheKeysBackWhereTheyCameFrom)
{
    frmProjectTrassa *w = traySectionTwo();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    platform::ComboBox *chooser = sections::container()->cboPart;
    focusOn(w->txtDlinaTrassu);
    typeKeys(QStringLiteral("10"));

    const auto pickFirst = [&] {
        press(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(chooser->view()->isVisible());
        QTest::keyClick(chooser->view(), Qt::Key_Home);
        QTest::keyClick(chooser->view(), Qt::Key_Return);
        settle();
    };
    const struct {
        const char *way;
        std::function<void()> in, out;
    } ways[] = {
        {"F6", [&] { press(Qt::Key_F6); }, [&] { press(Qt::Key_F6); }},
        {"Shift+F6", [&] { press(Qt::Key_F6, Qt::ShiftModifier); }, [&] { press(Qt::Key_F6, Qt::ShiftModifier); }},
        {"Escape", [&] { press(Qt::Key_F6); }, [&] { press(Qt::Key_Escape); }},
        {"F6 in, Shift+F6 out", [&] { press(Qt::Key_F6); }, [&] { press(Qt::Key_F6, Qt::ShiftModifier); }},
        {"F6 in, Ctrl+F6 out", [&] { press(Qt::Key_F6); }, [&] { press(Qt::Key_F6, Qt::ControlModifier); }},
        {"F6 in, Ctrl+Shift+F6 out", [&] { press(Qt::Key_F6); },
         [&] { press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"F6 in, Ctrl+Tab out", [&] { press(Qt::Key_F6); }, [&] { press(Qt::Key_Tab, Qt::ControlModifier); }},
        {"F6 in, Ctrl+Shift+Tab out", [&] { press(Qt::Key_F6); },
         [&] { press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"a pick cancelled at the question", [&] { press(Qt::Key_F6); },
         [&] {
             msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"),
                          MsgAnswer::Cancel);
             pickFirst();
         }},
        {"clicked, its list closed, then Escape",
         [&] {
             test::userClick(chooser);
             settle();
             ASSERT_TRUE(chooser->view()->isVisible());
             QTest::keyClick(chooser->view(), Qt::Key_Escape);
             settle();
         },
         [&] { press(Qt::Key_Escape); }},
    };
    for (const auto &c : ways) {
        SCOPED_TRACE(c.way);
        focusOn(w->txtDlinaTrassu);
        c.in();
        ASSERT_EQ(focused(), chooser) << focusName().toStdString();
        c.out();
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(platform::forms::peek<frmProjectTrassa>(), w);
        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
        expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));
        // The keys are back in the box, not only shown there.
        typeKeys(QStringLiteral("5"));
        EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("105"));
        press(Qt::Key_Backspace);
    }
}

TEST_F(KeyboardTest, CtrlShiftF6GoesRoundTheChildWindowsTheOtherWayFromCtrlF6)
{
    // Three windows to work in, made in this order: the catalog (at start-up), the tray wizard,
    // the passports.
    main->Kat_Click();
    settle();
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    main->Pasport_Click();
    settle();
    w->bringToFront();
    settle();
    focusOn(w->txtDlinaTrassu);
    press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(activeName(), QStringLiteral("frmPasport"));
    press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));
    press(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(activeName(), QStringLiteral("frmKatalog"));
    press(Qt::Key_F6, Qt::ControlModifier);
    expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));
}

TEST_F(KeyboardTest, AFixedSizeDialogKeepsItsSizeAndShowsOverAMaximisedWindow)
{
    // With no project open first: the load and the kind chooser ask nothing then.
    const struct {
        const char *name;
        std::function<Form *()> under; // the window to maximise, with nothing over it
        std::function<void()> openDialog;
        const char *dialog;
        const char *first;
        std::function<void()> close;
    } cases[] = {
        {"load over the catalog", [&]() -> Form * { return catalogFromMenu(); },
         [&] {
             main->LoadProject_Click();
             settle();
         },
         "frmLoad", "cmdLoad", [&] { press(Qt::Key_Escape); }},
        {"the kind chooser over the catalog", [&]() -> Form * { return catalogFromMenu(); },
         [&] {
             main->NewProject_Click();
             settle();
         },
         "frmTypeProject", "optTypeRukav",
         [&] { platform::forms::find(QStringLiteral("frmTypeProject"))->subWindow()->close(); }},
        {"save over a tray section",
         [&]() -> Form * {
             if (auto *t = platform::forms::peek<frmProjectTrassa>())
                 return t;
             return trayConfirmed();
         },
         [&] {
             ASSERT_NE(platform::forms::peek<frmProjectTrassa>(), nullptr);
             focusOn(platform::forms::peek<frmProjectTrassa>()->cmdSave);
             press(Qt::Key_Return);
         },
         "frmSave", "txtProjName", [&] { press(Qt::Key_Escape); }},
        // The section left was maximised when the switch replaced its window: that window went
        // while the new one was the active one, and hands its maximised state on to no window.
        {"save over a section switched to",
         [&]() -> Form * {
             frmProjectTrassa *t = platform::forms::peek<frmProjectTrassa>();
             focusOn(t->cmdNovUchast);
             press(Qt::Key_Return);
             t = platform::forms::peek<frmProjectTrassa>();
             EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
             t->subWindow()->showMaximized();
             settle();
             focusOn(t->txtDlinaTrassu);
             press(Qt::Key_F6);
             press(Qt::Key_Down, Qt::AltModifier);
             QTest::keyClick(sections::container()->cboPart->view(), Qt::Key_Home);
             msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
             QTest::keyClick(sections::container()->cboPart->view(), Qt::Key_Return);
             settle();
             EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
             return platform::forms::peek<frmProjectTrassa>();
         },
         [&] {
             frmProjectTrassa *t = platform::forms::peek<frmProjectTrassa>();
             t->TabStrip1->selectTab(2);
             settle();
             focusOn(t->cmdSave);
             press(Qt::Key_Return);
         },
         "frmSave", "txtProjName", [&] { press(Qt::Key_Escape); }},
        {"save by a click over a tray section", [&]() -> Form * { return platform::forms::peek<frmProjectTrassa>(); },
         [&] {
             ASSERT_NE(platform::forms::peek<frmProjectTrassa>(), nullptr);
             test::userClick(platform::forms::peek<frmProjectTrassa>()->cmdSave);
             settle();
         },
         "frmSave", "txtProjName", [&] { press(Qt::Key_Escape); }},
    };
    std::map<std::string, QSize> sizes;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Form *under = c.under();
        ASSERT_NE(under, nullptr);
        // Its size over a window that is not maximised, the first time it opens.
        Form *dialog = nullptr;
        if (!sizes.contains(c.dialog)) {
            c.openDialog();
            dialog = platform::forms::find(QString::fromLatin1(c.dialog));
            ASSERT_NE(dialog, nullptr);
            sizes[c.dialog] = dialog->subWindow()->size();
            c.close();
            settle();
            ASSERT_EQ(platform::forms::find(QString::fromLatin1(c.dialog)), nullptr);
        }
        const QSize size = sizes[c.dialog];

        under->subWindow()->showMaximized();
        settle();
        ASSERT_TRUE(under->subWindow()->isMaximized());
        c.openDialog();
        dialog = platform::forms::find(QString::fromLatin1(c.dialog));
        ASSERT_NE(dialog, nullptr);
        expectFocusIn(dialog, QString::fromLatin1(c.first));
        EXPECT_FALSE(dialog->subWindow()->isMaximized());
        EXPECT_EQ(dialog->subWindow()->size(), size);
        EXPECT_EQ(dialog->size(), dialog->maximumSize());
        EXPECT_TRUE(under->subWindow()->isMaximized());
        EXPECT_EQ(area()->subWindowList(QMdiArea::StackingOrder).last(), dialog->subWindow()) << "in front";
        // Nor is it maximised any other way: undone as soon as the frame has done it.
        dialog->subWindow()->showMaximized();
        EXPECT_FALSE(dialog->subWindow()->isMaximized());
        settle();
        EXPECT_FALSE(dialog->subWindow()->isMaximized());
        EXPECT_EQ(dialog->subWindow()->size(), size);
        EXPECT_TRUE(under->subWindow()->isMaximized());
        EXPECT_EQ(activeName(), dialog->objectName());
        c.close();
        settle();
        EXPECT_TRUE(under->subWindow()->isMaximized());
        EXPECT_EQ(activeName(), under->objectName());
        under->subWindow()->showNormal();
        settle();
    }
}

// One reference window opened from the menu over the tray wizard, in the state the user left the
// wizard in, then closed by Ctrl+F4 or its close box: the wizard comes back as it was, the keys in
// its length box.
void closeReferenceOverTray(KeyboardTest &t, frmProjectTrassa *w, void (app::MDIForm1::*menu)(), const char *window,
                            bool byKeys, bool maximised)
{
    t.focusOnControl(w->txtDlinaTrassu);
    (app::MDIForm1::instance()->*menu)();
    QCoreApplication::processEvents();
    Form *reference = platform::forms::find(QString::fromLatin1(window));
    ASSERT_NE(reference, nullptr);
    ASSERT_EQ(t.activeWindowName(), reference->objectName());
    EXPECT_EQ(reference->subWindow()->isMaximized(), maximised);
    if (byKeys) {
        t.pressKey(Qt::Key_F4, Qt::ControlModifier);
    } else {
        reference->subWindow()->close();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(reference->subWindow()->isHidden());
    t.expectKeysIn(w, QStringLiteral("txtDlinaTrassu"));
    EXPECT_EQ(w->subWindow()->isMaximized(), maximised);
    EXPECT_FALSE(w->subWindow()->isMinimized());
}

TEST_F(KeyboardTest, AMaximisedWindowStaysMaximisedWhenAReferenceWindowOverItCloses)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    using M = app::MDIForm1;
    const struct {
        const char *name;
        void (M::*menu)();
        const char *window;
    } windows[] = {
        {"catalog", &M::Kat_Click, "frmKatalog"},
        {"passports", &M::Pasport_Click, "frmPasport"},
        {"certificates", &M::Sert_Click, "frmSert"},
        {"calculator", &M::Sechenie_Click, "frmSecheniy"},
    };
    // Maximised, then restored by the user: the window comes back as the user left it, whatever
    // state the reference window was hidden in.
    const bool states[] = {true, false};
    for (const bool maximised : states) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised)
            w->subWindow()->showMaximized();
        else
            w->subWindow()->showNormal();
        settle();
        for (const auto &c : windows) {
            for (const bool byKeys : states) {
                SCOPED_TRACE(std::string(c.name) + (byKeys ? ", Ctrl+F4" : ", close box"));
                closeReferenceOverTray(*this, w, c.menu, c.window, byKeys, maximised);
            }
        }
    }
}

TEST_F(KeyboardTest, CtrlF6ReachesAMinimisedWindowAndEnterRestoresIt)
{
    frmProjectTrassa *w = openTray();
    ASSERT_NE(w, nullptr);
    auto *catalog = catalogFromMenu();
    ASSERT_NE(catalog, nullptr);
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(std::string(modifiers & Qt::ShiftModifier ? "Ctrl+Shift+F6" : "Ctrl+F6") +
                         (maximised ? ", maximised before" : ", normal before"));
            w->bringToFront();
            settle();
            focusOn(w->txtDlinaTrassu);
            w->txtDlinaTrassu->setText(QStringLiteral("12"));
            if (maximised)
                w->subWindow()->showMaximized();
            settle();
            w->subWindow()->showMinimized();
            settle();
            catalog->bringToFront();
            settle();
            ASSERT_EQ(activeName(), catalog->objectName());

            // Reached, the window stays minimised; no control of it has the keys, and a key
            // changes nothing in it.
            press(Qt::Key_F6, modifiers);
            EXPECT_EQ(activeName(), w->objectName());
            EXPECT_TRUE(w->subWindow()->isMinimized());
            EXPECT_EQ(focused(), w->subWindow()) << focusName().toStdString();
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_3, Qt::Key_Backspace}) {
                QTest::keyClick(focused() ? focused() : main, key);
                settle();
            }
            EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("12"));
            EXPECT_EQ(focused(), w->subWindow()) << focusName().toStdString();

            // The keys go on round from it, and back.
            press(Qt::Key_F6, modifiers);
            EXPECT_EQ(activeName(), catalog->objectName());
            press(Qt::Key_F6, modifiers);
            EXPECT_EQ(activeName(), w->objectName());

            // Enter restores it as it was, the keys on the control they had.
            press(Qt::Key_Return);
            EXPECT_FALSE(w->subWindow()->isMinimized());
            EXPECT_EQ(w->subWindow()->isMaximized(), maximised);
            expectFocusIn(w, QStringLiteral("txtDlinaTrassu"));
            typeKeys(QStringLiteral("3"));
            EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("123"));
            w->subWindow()->showNormal();
            settle();
        }
    }
}

// A child window that notes each time the owner tells it that it became the active one, and
// whether its frame was maximised by then.
class HearingForm : public Form
{
  public:
    HearingForm() : Form(QStringLiteral("frmHearing"))
    {
        resize(300, 200);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 10, 100, 24);
    }
    QLineEdit *edit;
    QList<bool> heardMaximised;

  protected:
    void becameActive() override { heardMaximised.append(subWindow()->isMaximized()); }
};

// Every child window hears from the owner when it becomes the active one, once the owner has
// given it the set's state: once each time it becomes so, or shows anew as the active one, and
// not for a box, the main window minimised, or a click in it while it is already the active one.
TEST_F(KeyboardTest, AChildWindowHearsItBecameActiveOnceItHasTheSetsState)
{
    auto *catalog = catalogFromMenu();
    ASSERT_NE(catalog, nullptr);
    auto *h = new HearingForm();
    platform::forms::registerForm(h);
    h->afterCreate();
    settle();
    ASSERT_EQ(activeName(), h->objectName());
    QList<bool> heard = {false};
    EXPECT_EQ(h->heardMaximised, heard) << "made";

    // The user works maximised: the window brought to the front is maximised before it hears.
    catalog->bringToFront();
    settle();
    catalog->subWindow()->showMaximized();
    settle();
    EXPECT_EQ(h->heardMaximised, heard) << "another window active";
    h->bringToFront();
    settle();
    EXPECT_EQ(h->heardMaximised, heard << true) << "brought to the front";

    test::userClick(h->edit);
    settle();
    main->showMinimized();
    settle();
    main->showNormal();
    settle();
    msgs->expect(QStringLiteral("Ящик"));
    platform::msgBox(QStringLiteral("Ящик"));
    settle();
    EXPECT_EQ(h->heardMaximised, heard) << "still the active one";

    press(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeName(), catalog->objectName());
    press(Qt::Key_F6, Qt::ControlModifier);
    ASSERT_EQ(activeName(), h->objectName());
    EXPECT_EQ(h->heardMaximised, heard << true) << "Ctrl+F6 there and back";

    h->hideWindow();
    settle();
    h->bringToFront();
    settle();
    EXPECT_EQ(h->heardMaximised, heard << true) << "shown again";

    h->subWindow()->showNormal();
    settle();
    EXPECT_EQ(h->heardMaximised, heard << false) << "restored by the user";
    h->subWindow()->showMinimized();
    settle();
    EXPECT_EQ(h->heardMaximised, heard) << "minimised";
    h->subWindow()->showNormal();
    settle();
    EXPECT_EQ(h->heardMaximised, heard << false) << "restored from minimised";
    h->unload();
    settle();
}

// The save dialog goes when the user makes another child window active, and stays when the wizard's
// "Сохранить" brings it back (the click on the button makes the wizard active for a moment).
TEST_F(KeyboardTest, TheSaveDialogGoesWhenAnotherWindowStaysActiveOnly)
{
    frmProjectTrassa *w = trayConfirmed();
    ASSERT_NE(w, nullptr);
    focusOn(w->cmdSave);
    press(Qt::Key_Return);
    auto *save = platform::forms::peek<storage::frmSave>();
    ASSERT_NE(save, nullptr);
    expectFocusIn(save, QStringLiteral("txtProjName"));
    typeKeys(QStringLiteral("abc"));

    test::userClick(w->cmdSave);
    settle();
    ASSERT_EQ(platform::forms::peek<storage::frmSave>(), save);
    expectFocusIn(save, QStringLiteral("txtProjName"));
    EXPECT_EQ(save->txtProjName->text(), QStringLiteral("abc"));

    // The main window losing the keys for a while makes no other window active.
    main->showMinimized();
    settle();
    main->showNormal();
    settle();
    ASSERT_EQ(platform::forms::peek<storage::frmSave>(), save);

    press(Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(platform::forms::peek<storage::frmSave>(), nullptr);
    EXPECT_EQ(activeName(), w->objectName());
    EXPECT_TRUE(platform::focus::usable(focused(), w)) << focusName().toStdString();
}
