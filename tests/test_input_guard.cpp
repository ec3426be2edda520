// A value its box refuses, left in a box of the project window, and then each way out of the
// section that stores or switches it, taken as a user takes it (real clicks and keys that move
// the focus): the section chooser in the status bar, "Новый участок", the save dialog and closing
// the window to save it. Each refuses with the box's own message, keeps the box red with the
// focus, and stores nothing; once the value is put right the same way goes through.
#include "ChannelTestSupport.h"
#include "StorageTestSupport.h"
#include "TubeTestSupport.h"

#include "platform/Messages.h"
#include "sections/frmContainer.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

using platform::MsgAnswer;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kSection1 = QStringLiteral("Участок №1");
const QString kSection2 = QStringLiteral("Участок №2");
const QString kText = QStringLiteral("Вы ввели текст!");

// What the table needs of one kind's window.
struct Kind {
    const char *name;
    QString formName, stepTable, specTable, savedStepTable;
    std::function<platform::Form *(test::TubeTest &)> open;
    // Designs the open window's section to its last step.
    std::function<void(platform::Form *)> design;
    // From the specification tab back to the step whose box the case types into; the section
    // keeps rows.
    std::function<platform::ValidatingEdit *(platform::Form *)> toBox;
    std::function<platform::TabStrip *(platform::Form *)> tabs;
    std::function<platform::Button *(platform::Form *)> newSection;
    QString accepted; // a value the box accepts
    // A list shown beside the box, that takes the focus when clicked.
    std::function<platform::ReportListView *(platform::Form *)> list;
};

struct Value {
    const char *name;
    const char *typed;
    QString message;
};

enum class Way { Chooser, NewSection, SaveDialog, CloseWithSave };

struct Case {
    int kind;
    Value value;
    Way way;
};

class InputGuardTest : public test::TubeTest, public testing::WithParamInterface<Case>
{
  public:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        frmProjectKK::state() = {};
        test::useFixedWallClock();
    }

    static frmProjectTrassa *tray(platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f); }
    static frmProjectKK *channel(platform::Form *f) { return qobject_cast<frmProjectKK *>(f); }
    static frmProjectTrube *pipe(platform::Form *f) { return qobject_cast<frmProjectTrube *>(f); }
    static frmProjectRukav *conduit(platform::Form *f) { return qobject_cast<frmProjectRukav *>(f); }

    static platform::Form *openKind(test::TubeTest &t, void (*option)(app::frmTypeProject *), const QString &name)
    {
        static_cast<InputGuardTest &>(t).choose(option);
        return platform::forms::find(name);
    }

    static const std::vector<Kind> &kinds()
    {
        static const std::vector<Kind> k = {
            {"Tray", frmProjectTrassa::kFormName, QStringLiteral("ТекущийПроект"),
             QStringLiteral("ТекущийПроектСпецификация"), QStringLiteral("Проект"),
             [](test::TubeTest &t) {
                 return openKind(
                     t, [](app::frmTypeProject *c) { c->optTypeLotok->setValue(true); }, frmProjectTrassa::kFormName);
             },
             [](platform::Form *f) {
                 test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 100х50"), QStringLiteral("6")};
                 d.hangerKind = QStringLiteral("Настенный");
                 test::designTray(tray(f), d);
             },
             [](platform::Form *f) {
                 frmProjectTrassa *w = tray(f);
                 w->TabStrip1->selectTab(1);
                 w->cmdBack4->runClickHandler();
                 w->cmdBack3->runClickHandler();
                 EXPECT_TRUE(platform::ownVisible(w->fra2));
                 return w->txtKrMetr;
             },
             [](platform::Form *f) { return tray(f)->TabStrip1; },
             [](platform::Form *f) { return tray(f)->cmdNovUchast; }, QStringLiteral("1"),
             [](platform::Form *f) { return tray(f)->lvwInf; }},
            {"Channel", frmProjectKK::kFormName, QStringLiteral("ТекущийПроектКК"),
             QStringLiteral("ТекущийПроектСпецификацияКК"), QStringLiteral("ПроектКК"),
             [](test::TubeTest &t) {
                 return openKind(
                     t, [](app::frmTypeProject *c) { c->optTypeKK->setValue(true); }, frmProjectKK::kFormName);
             },
             [](platform::Form *f) {
                 frmProjectKK *w = channel(f);
                 EXPECT_TRUE(w->cboTipIspolneniyKK->selectText(QStringLiteral("Электромонтажные")));
                 EXPECT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
                 clickRow(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60"),
                          [w](int row) { w->lvwInfKK_ItemClick(row); });
                 type(w->txtDlinaTrassuKK, QStringLiteral("7,5"));
                 w->cmdYes1KK->runClickHandler();
                 w->Command2[2]->runClickHandler();
                 w->cmdYes2KK->runClickHandler();
                 w->cmdYes3KK->runClickHandler();
                 w->cmdYes4KK->runClickHandler();
             },
             [](platform::Form *f) {
                 frmProjectKK *w = channel(f);
                 w->TbsKK->selectTab(1);
                 w->cmdBack4KK->runClickHandler();
                 w->cmdBack3KK->runClickHandler();
                 w->cmdBack2KK->runClickHandler();
                 EXPECT_TRUE(platform::ownVisible(w->fraStep1KK));
                 return w->txtDlinaTrassuKK;
             },
             [](platform::Form *f) { return channel(f)->TbsKK; },
             [](platform::Form *f) { return channel(f)->cmdNovUchastKK; }, QStringLiteral("7,5"),
             [](platform::Form *f) { return channel(f)->lvwInfKK; }},
            {"Pipe", frmProjectTrube::kFormName, QStringLiteral("ТекущийПроектТруба"),
             QStringLiteral("ТекущийПроектСпецификацияТруба"), QStringLiteral("ПроектТруба"),
             [](test::TubeTest &t) { return static_cast<InputGuardTest &>(t).openPipeWindow(); },
             [](platform::Form *f) {
                 frmProjectTrube *w = pipe(f);
                 choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                            QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
                 type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
                 w->cmdYes1Trube->runClickHandler();
                 w->cmdYes2Trube->runClickHandler();
             },
             [](platform::Form *f) {
                 frmProjectTrube *w = pipe(f);
                 w->TbsTrube->selectTab(1);
                 w->cmdBack2Trube->runClickHandler();
                 EXPECT_TRUE(platform::ownVisible(w->fraStep1Trube));
                 return w->txtDlinaTrassuTrube;
             },
             [](platform::Form *f) { return pipe(f)->TbsTrube; },
             [](platform::Form *f) { return pipe(f)->cmdNovUchastTrube; }, QStringLiteral("10"),
             [](platform::Form *f) { return pipe(f)->lvwInfTrube; }},
            {"Conduit", frmProjectRukav::kFormName, QStringLiteral("ТекущийПроектРукав"),
             QStringLiteral("ТекущийПроектСпецификацияРукав"), QStringLiteral("ПроектРукав"),
             [](test::TubeTest &t) { return static_cast<InputGuardTest &>(t).openConduitWindow(); },
             [](platform::Form *f) {
                 frmProjectRukav *w = conduit(f);
                 chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
                 type(w->txtDlinaTrassuRukav, QStringLiteral("120"));
                 w->cmdYes1Rukav->runClickHandler();
                 w->Command2[2]->runClickHandler();
                 type(w->txtStepRukav, QStringLiteral("1,5"));
                 w->cmdYes2Rukav->runClickHandler();
             },
             [](platform::Form *f) {
                 frmProjectRukav *w = conduit(f);
                 w->TbsRukav->selectTab(1);
                 EXPECT_TRUE(platform::ownVisible(w->fraStep2Rukav));
                 return w->txtStepRukav;
             },
             [](platform::Form *f) { return conduit(f)->TbsRukav; },
             [](platform::Form *f) { return conduit(f)->cmdNovUchastRukav; }, QStringLiteral("1,5"),
             [](platform::Form *f) { return conduit(f)->lvwInfRukav; }},
        };
        return k;
    }

    platform::Form *window() const { return platform::forms::find(kinds()[GetParam().kind].formName); }

    // The whole of the working tables of the kind, and the saved projects of every kind.
    QStringList stored() const
    {
        const Kind &k = kinds()[GetParam().kind];
        QStringList all = test::tableRows(k.stepTable) + test::tableRows(k.specTable);
        for (const char *t : {"Проект", "ПроектКК", "ПроектТруба", "ПроектРукав"})
            all << QString::number(test::rowCount(QString::fromUtf8(t)));
        return all;
    }

    // Two sections designed and each stored once; section 2 active, back at the step of its box.
    platform::ValidatingEdit *prepare()
    {
        const Kind &k = kinds()[GetParam().kind];
        startMain();
        app::MDIForm1 *m = app::MDIForm1::instance();
        m->activateWindow();
        QApplication::setActiveWindow(m);
        platform::Form *w = k.open(*this);
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        k.design(w);
        k.newSection(w)->runClickHandler();
        w = window();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        k.design(w);
        EXPECT_TRUE(sections::container()->cboPart->selectText(kSection1));
        EXPECT_TRUE(sections::container()->cboPart->selectText(kSection2));
        EXPECT_EQ(platform::panelText(5), kSection2);
        EXPECT_EQ(platform::panelText(7), QStringLiteral("2"));
        w = window();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        platform::ValidatingEdit *box = k.toBox(w);
        // The focus settles where the window puts it before the user goes on, as between two
        // actions of a user.
        QCoreApplication::processEvents();
        return box;
    }

    // The box clicked, its text selected and typed over with the keys.
    static void typeWithKeys(platform::ValidatingEdit *box, const QString &text)
    {
        test::userClick(box);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        EXPECT_EQ(box->text(), text);
    }

    // The chooser in the status bar opened with a click, an entry clicked in its list.
    static void pickInChooser(const QString &caption)
    {
        platform::ComboBox *c = sections::container()->cboPart;
        test::userClick(c);
        QAbstractItemView *list = c->view();
        ASSERT_TRUE(list->isVisible());
        const QPoint at = list->visualRect(c->model()->index(c->findText(caption), 0)).center();
        // A release that follows the opening click at once would be taken for its second half.
        QTest::mouseMove(list->viewport(), at, QApplication::doubleClickInterval() + 50);
        test::userClick(list->viewport(), at);
    }

    // The way out taken. The messages it is expected to show are scripted by the caller.
    void takeWay(Way way, bool acceptedValue)
    {
        const Kind &k = kinds()[GetParam().kind];
        platform::Form *w = window();
        ASSERT_NE(w, nullptr);
        switch (way) {
        case Way::Chooser:
            pickInChooser(kSection1);
            break;
        case Way::NewSection: {
            // On the specification tab: the click that changes the tab leaves the box, and a
            // refusal keeps the tab, so "Новый участок" is out of reach.
            platform::TabStrip *t = k.tabs(w);
            test::userClick(t, t->tabRect(1).center());
            EXPECT_EQ(t->selectedTab(), acceptedValue ? 2 : 1);
            if (acceptedValue)
                test::userClick(k.newSection(w));
            break;
        }
        case Way::SaveDialog: {
            // Opened as "Сохранить" or the close question opens it: the focus goes to the dialog.
            storage::frmSave *s = platform::forms::get<storage::frmSave>();
            s->bringToFront();
            test::userClick(s->txtProjName);
            QTest::keyClicks(s->txtProjName, QStringLiteral("Korpus A"));
            test::userClick(s->cmdOkSave);
            break;
        }
        case Way::CloseWithSave:
            w->requestClose();
            break;
        }
        QCoreApplication::processEvents();
    }
};

std::string caseName(const testing::TestParamInfo<Case> &i)
{
    static const char *const ways[] = {"Chooser", "NewSection", "SaveDialog", "CloseWithSave"};
    return std::string(InputGuardTest::kinds()[i.param.kind].name) + i.param.value.name +
           ways[static_cast<int>(i.param.way)];
}

void PrintTo(const Case &c, std::ostream *os)
{
    *os << InputGuardTest::kinds()[c.kind].name << " '" << c.value.typed << "'";
}

TEST_P(InputGuardTest, RefusedValueIsNeverStoredWhicheverWayOut)
{
    const Case &c = GetParam();
    platform::ValidatingEdit *box = prepare();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(msgs->allAnswered());
    const QStringList before = stored();
    platform::Form *w = window();
    const QString typed = QString::fromUtf8(c.value.typed);
    typeWithKeys(box, typed);

    // Closing asks first whether to save; only the save asks the box.
    if (c.way == Way::CloseWithSave)
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
    msgs->expect(c.value.message);
    takeWay(c.way, false);
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(window(), w) << "the window stays";
    EXPECT_EQ(platform::panelText(5), kSection2);
    if (c.way == Way::Chooser) {
        EXPECT_EQ(sections::container()->cboPart->currentText(), kSection2) << "the chooser shows the active section";
    }
    EXPECT_EQ(box->text(), typed);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(stored(), before) << "nothing stored";

    // Put right, the same way goes through.
    const Kind &k = kinds()[c.kind];
    if (platform::ownVisible(k.tabs(w)) && k.tabs(w)->selectedTab() != 1)
        k.tabs(w)->selectTab(1);
    typeWithKeys(box, k.accepted);
    switch (c.way) {
    case Way::Chooser:
        takeWay(c.way, true);
        EXPECT_EQ(platform::panelText(5), kSection1);
        break;
    case Way::NewSection:
        takeWay(c.way, true);
        EXPECT_EQ(platform::panelText(5), QStringLiteral("Участок №3"));
        break;
    case Way::SaveDialog:
        msgs->expect(QStringLiteral("Проект успешно сохранен!"));
        takeWay(c.way, true);
        EXPECT_GT(test::rowCount(k.savedStepTable), 0);
        break;
    case Way::CloseWithSave:
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
        takeWay(c.way, true);
        EXPECT_NE(platform::forms::peek<storage::frmSave>(), nullptr);
        break;
    }
    EXPECT_TRUE(msgs->allAnswered());
}

std::vector<Case> cases()
{
    const std::vector<std::pair<int, Value>> values = {
        {0, {"Text", "abc", kText}}, {0, {"MinusZero", "-0", QStringLiteral("Шаг крепления должен быть больше 0!")}},
        {0, {"Empty", "", kText}},   {1, {"Text", "abc", kText}},
        {1, {"Empty", "", kText}},   {2, {"Text", "abc", kText}},
        {2, {"Empty", "", kText}},   {3, {"Text", "abc", kText}},
        {3, {"Empty", "", kText}},
    };
    std::vector<Case> out;
    for (const auto &[kind, value] : values)
        for (Way way : {Way::Chooser, Way::NewSection, Way::SaveDialog, Way::CloseWithSave})
            out.push_back({kind, value, way});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EachWayOut, InputGuardTest, testing::ValuesIn(cases()), caseName);

// The focus left the box for the section chooser, which closed without a choice, and came back to
// another control of the window: nothing asked the box on the way. The window's own commands ask
// it then, as leaving it would have: "Новый участок" stores nothing.
class BackFromTheChooserTest : public InputGuardTest
{
};

TEST_P(BackFromTheChooserTest, TheWindowsOwnCommandAsksTheBox)
{
    const Case &c = GetParam();
    platform::ValidatingEdit *box = prepare();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(msgs->allAnswered());
    const QStringList before = stored();
    platform::Form *w = window();
    const QString typed = QString::fromUtf8(c.value.typed);
    typeWithKeys(box, typed);

    platform::ComboBox *chooser = sections::container()->cboPart;
    test::userClick(chooser);
    ASSERT_TRUE(chooser->view()->isVisible());
    QTest::keyClick(chooser->view(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_FALSE(chooser->view()->isVisible());
    // The main window active again, as the window manager leaves it when the list closes.
    QApplication::setActiveWindow(app::MDIForm1::instance());
    platform::ReportListView *list = kinds()[c.kind].list(w);
    test::userClick(list->viewport(), QPoint(3, list->viewport()->height() - 3));
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_TRUE(msgs->allAnswered()) << "nothing asked the box on the way";

    msgs->expect(c.value.message);
    takeWay(Way::NewSection, false);
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(platform::panelText(5), kSection2);
    EXPECT_EQ(box->text(), typed);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(stored(), before) << "nothing stored";
}

std::string kindAndValue(const testing::TestParamInfo<Case> &i)
{
    return std::string(InputGuardTest::kinds()[i.param.kind].name) + i.param.value.name;
}

std::vector<Case> textInEachKind()
{
    std::vector<Case> out;
    for (int kind = 0; kind < 4; ++kind)
        out.push_back({kind, {"Text", "abc", kText}, Way::NewSection});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EachKind, BackFromTheChooserTest, testing::ValuesIn(textInEachKind()), kindAndValue);

// Closing the project without saving it needs no value of the window: a refused one left in a box
// does not keep the project open.
class CloseWithoutSavingTest : public InputGuardTest
{
};

TEST_P(CloseWithoutSavingTest, ARefusedValueDoesNotKeepTheProjectOpen)
{
    const Case &c = GetParam();
    platform::ValidatingEdit *box = prepare();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(msgs->allAnswered());
    typeWithKeys(box, QString::fromUtf8(c.value.typed));

    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    ASSERT_NE(window(), nullptr);
    window()->requestClose();
    QCoreApplication::processEvents();
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(window(), nullptr) << "the project is closed";
    const Kind &k = kinds()[c.kind];
    EXPECT_EQ(test::rowCount(k.stepTable), 0);
    EXPECT_EQ(test::rowCount(k.specTable), 0);
    EXPECT_EQ(platform::panelText(5), QStringLiteral("Участок №"));
}

INSTANTIATE_TEST_SUITE_P(EachKind, CloseWithoutSavingTest, testing::ValuesIn(textInEachKind()), kindAndValue);

// A click on another tab leaves the box as a click on a button does: every such click with a
// refused value in the box says why the tab stays, not only the first.
class TabClickTest : public InputGuardTest
{
};

TEST_P(TabClickTest, EveryClickTellsWhyTheTabStays)
{
    const Case &c = GetParam();
    platform::ValidatingEdit *box = prepare();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(msgs->allAnswered());
    typeWithKeys(box, QString::fromUtf8(c.value.typed));
    ASSERT_NE(window(), nullptr);
    platform::TabStrip *t = kinds()[c.kind].tabs(window());
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE(click);
        msgs->expect(c.value.message);
        test::userClick(t, t->tabRect(1).center());
        ASSERT_TRUE(msgs->allAnswered());
        EXPECT_EQ(t->selectedTab(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, TabClickTest, testing::ValuesIn(textInEachKind()), kindAndValue);

} // namespace

namespace
{

// The main window's menu ("Новый", "Загрузить") and its close (the program's exit) ask the box
// being edited in the project window first, and do nothing more when it refuses.
class MenuGuardTest : public test::TubeTest
{
};

TEST_F(MenuGuardTest, MenuAndExitAskTheBoxFirst)
{
    startMain();
    app::MDIForm1 *m = app::MDIForm1::instance();
    m->activateWindow();
    QApplication::setActiveWindow(m);
    choose([](app::frmTypeProject *c) { c->optTypeLotok->setValue(true); });
    auto *w = platform::forms::peek<frmProjectTrassa>();
    ASSERT_NE(w, nullptr);
    test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 100х50"), QStringLiteral("6")};
    d.hangerKind = QStringLiteral("Настенный");
    d.lastStep = 2;
    test::designTray(w, d);
    w->cmdBack3->runClickHandler();
    ASSERT_TRUE(platform::ownVisible(w->fra2));
    QCoreApplication::processEvents();
    InputGuardTest::typeWithKeys(w->txtKrMetr, QStringLiteral("abc"));

    for (const auto &[name, command] : {std::pair{"Новый", &app::MDIForm1::NewProject_Click},
                                        std::pair{"Загрузить", &app::MDIForm1::LoadProject_Click}}) {
        SCOPED_TRACE(name);
        msgs->expect(kText);
        (m->*command)();
        ASSERT_TRUE(msgs->allAnswered());
        EXPECT_EQ(QApplication::focusWidget(), w->txtKrMetr);
        EXPECT_EQ(w->txtKrMetr->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
    EXPECT_EQ(platform::forms::peek<storage::frmLoad>(), nullptr);

    // The main window's close asks the box before its own question, and the program stays.
    msgs->expect(kText);
    EXPECT_FALSE(m->close());
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(exitHook->code, -1);
    EXPECT_EQ(platform::forms::peek<frmProjectTrassa>(), w);
    EXPECT_EQ(QApplication::focusWidget(), w->txtKrMetr);

    // Put right, the menu says what it always says while a project is open.
    InputGuardTest::typeWithKeys(w->txtKrMetr, QStringLiteral("1"));
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    m->NewProject_Click();
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_EQ(w->txtKrMetr->text(), QStringLiteral("1"));
}

} // namespace
