// Numbers the program cannot count exactly, typed into the four wizards and the calculator: each
// is refused where it is typed (red, focus kept, the button does nothing) with a message that
// says what is wrong, and nothing is counted. A tiny route length is still a route.
#include "TubeTestSupport.h"

#include "app/MDIForm1.h"
#include "db/Db.h"
#include "reference/Secheniy.h"
#include "reference/frmSecheniy.h"
#include "sections/NewPart_Step5_Rukav.h"
#include "wizards/channel/frmProjectKK.h"

#include <QApplication>

using platform::ValidatingEdit;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

namespace
{

// Message expected whenever a route length is refused as too large: the 1E+20, 40-digit and 1E+23
// lengths of every wizard, and the 21-digit length of the long-form table.
const QString kLength = QStringLiteral("Длина трассы слишком велика!");
// Message expected for a fastening pitch that is too fine. The pitch cases typed as 1e-400 expect
// this same message, not a separate too-small one.
const QString kPitch = QStringLiteral("Шаг крепления слишком мал!");
// Message expected for a quantity beyond counting. It is also the default beyondLargest of a
// QuantityBox, and the message for a typed quantity with no whole number at all.
const QString kQuantity = QStringLiteral("Слишком большое количество!");
// A number closer to 0 than the program can hold is a number all the same, not text.
const QString kLengthTooSmall = QStringLiteral("Длина трассы слишком мала!");
// Expected for a quantity closer to zero than a double holds: the tray accessory's -1E-400 and the
// calculator's 1e-400.
const QString kQuantityTooSmall = QStringLiteral("Слишком малое количество!");

// Where a case types: the box, what the user presses after typing, the list that must stay as
// it was.
struct Probe {
    // The box the case types into. The test asserts it is not null, and uses its window() for the
    // focus and label checks.
    ValidatingEdit *box = nullptr;
    // Run after the text is set. It is one click for most cases, and several steps for the cases
    // refused by the step rather than by the box.
    std::function<void()> press;
    // A list snapshotted with test::listRows before the press and compared after it; the
    // comparison is how "nothing counted" is checked.
    platform::ReportListView *rows = nullptr;
};

// Declared ahead so that Case can hold a callable taking the fixture by reference before the
// fixture is defined.
class WizardBoxes;
struct Case;
void PrintTo(const Case &c, std::ostream *os);

// One row of a parameterised table, used both by UncountableTest and by RecheckTest.
struct Case {
    // Becomes the test-name suffix through the naming lambda of INSTANTIATE_TEST_SUITE_P. It must
    // be unique in its table and made only of letters, digits and underscores.
    const char *name;
    // Drives the wizard up to the box and returns where to type. It runs inside the test body, so
    // its EXPECTs count against that test.
    std::function<Probe(WizardBoxes &)> reach;
    // Plain UTF-8 text; the test converts it with QString::fromUtf8 before setting it into the
    // box.
    const char *typed;
    // Registered with msgs->expect before the press, so the message stub answers exactly this
    // message.
    QString message;
    // Refused in the box itself; otherwise by the step, for counts of several rows together.
    bool inBox = true;
};

// The way to every number box of the four wizards and the calculator.
class WizardBoxes : public test::TubeTest
{
  public:
    using test::TubeTest::clickRow;

    // Resets the remembered state of the tray and channel wizards and the calculator's remembered
    // size after the base set-up. Without this, a case would start from choices left by the case
    // before it.
    void SetUp() override
    {
        test::TubeTest::SetUp();
        frmProjectTrassa::state() = {};
        frmProjectKK::state() = {};
        reference::frmSecheniy::rememberedSize() = {};
    }

    // Starts the main window if there is none and takes the project-type chooser. Lets option tick
    // one type, clicks OK, and then looks up the W form that the click opened.
    template <class W> W *open(void (*option)(app::frmTypeProject *))
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        option(chooser);
        test::userClick(chooser->cmdOk);
        // Lets the work queued by the OK click run before the form is looked up.
        QCoreApplication::processEvents();
        return platform::forms::peek<W>();
    }

    // ---- Tray: "Лоток проволочный 200х60", wall hangers variant 1, connector 1 ----

    frmProjectTrassa *trayStep1(const QString &length)
    {
        // The tray is reached through the chooser's tray option; the three selections below must
        // all succeed for the later steps to mean anything.
        auto *w = open<frmProjectTrassa>([](app::frmTypeProject *c) { c->optTypeLotok->setValue(true); });
        EXPECT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
        EXPECT_TRUE(w->cboTipLotka->selectText(QStringLiteral("Проволочный")));
        // clickRow is given the row text and a callback that calls the form's own item-click
        // handler with the row index, as a click in the list would.
        clickRow(w->lvwInf, QStringLiteral("Лоток проволочный 200х60"), [w](int row) { w->lvwInf_ItemClick(row); });
        // The box gets the focus, as a user's typing would give it, so that pressing the button
        // afterwards moves the focus out of the box.
        w->txtDlinaTrassu->setFocus();
        // Cases that type later pass an empty length here and set the text themselves once the
        // Probe is returned.
        w->txtDlinaTrassu->setText(length);
        return w;
    }

    frmProjectTrassa *trayStep2(const QString &length)
    {
        frmProjectTrassa *w = trayStep1(length);
        // Confirms step 1 with the given length, then picks the wall hanger and its first variant
        // through Command1[0].
        test::userClick(w->cmdYes);
        EXPECT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
        test::userClick(w->Command1[0]);
        return w;
    }

    // The grouped section with the connecting-kit corrections, its first kit chosen.
    frmProjectTrassa *trayKits()
    {
        // Builds on trayStep4, so the route is 10 m and the turn is already selected in the
        // accessory list.
        frmProjectTrassa *w = trayStep4();
        w->txtKol88->setFocus();
        // Two turns are applied and step 4 is confirmed. Only then is the grouped section opened,
        // where the connecting-kit boxes live.
        w->txtKol88->setText(QStringLiteral("2"));
        test::userClick(w->cmdPomen);
        test::userClick(w->cmdPodtverdity4);
        test::userClick(w->cmdSgrup);
        // The grouped list must be visible, or the kit boxes reached from here would not be the
        // ones on screen.
        EXPECT_TRUE(ownVisible(w->lvwSpecGroup));
        // The first kit is chosen; trayKit later walks all entries to find one with the count it
        // needs.
        EXPECT_TRUE(w->cmbKS->selectIndex(0));
        return w;
    }

    frmProjectTrassa *trayStep4()
    {
        // A valid 10 m route, so that the later steps only test the box each case types into.
        frmProjectTrassa *w = trayStep2(QStringLiteral("10"));
        // Confirms step 2 with the pitch as it stands, takes the first connector variant, and
        // confirms step 3 so that the accessory frame fra4 shows.
        test::userClick(w->cmdPodtverdity);
        test::userClick(w->Command2[0]);
        test::userClick(w->cmdPodtverdity3);
        EXPECT_TRUE(ownVisible(w->fra4));
        // Selects the 90° turn. txtKol88 then applies to that row, and the cases read it back by
        // the same name.
        clickRow(w->lvwAks, QStringLiteral("Поворот 90° 200х60 ПР"), [w](int row) { w->lvwAks_ItemClick(row); });
        return w;
    }

    // ---- Channel: "Кабель-канал 100х60", variant 3 of connectors ----

    frmProjectKK *channelStep1(const QString &length)
    {
        // The channel is reached through the chooser's channel option, then a type, a kind and the
        // 100х60 row are picked.
        auto *w = open<frmProjectKK>([](app::frmTypeProject *c) { c->optTypeKK->setValue(true); });
        EXPECT_TRUE(w->cboTipIspolneniyKK->selectText(QStringLiteral("Электромонтажные")));
        EXPECT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
        clickRow(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60"), [w](int row) { w->lvwInfKK_ItemClick(row); });
        w->txtDlinaTrassuKK->setFocus();
        w->txtDlinaTrassuKK->setText(length);
        return w;
    }

    frmProjectKK *channelStep3()
    {
        // 7,5 m of channel. With the 2 m pieces noted further down, 7,5 / 2 = 3,75 rounds up to 4
        // pieces.
        frmProjectKK *w = channelStep1(QStringLiteral("7,5"));
        test::userClick(w->cmdYes1KK);
        // Command2[2] is the third connector variant, matching the "variant 3" of the section
        // heading.
        test::userClick(w->Command2[2]);
        test::userClick(w->cmdYes2KK);
        EXPECT_TRUE(ownVisible(w->fraStep3KK));
        // Selects the outer corner, whose row the channel accessory cases read back by name.
        clickRow(w->lvwAkskk, QStringLiteral("Угол внешний 100х60"), [w](int row) { w->lvwAkskk_ItemClick(row); });
        return w;
    }

    frmProjectKK *channelStep4()
    {
        frmProjectKK *w = channelStep3();
        // Confirms step 3 so that step 4's device list shows, then selects the socket whose row
        // the device cases read.
        test::userClick(w->cmdYes3KK);
        EXPECT_TRUE(ownVisible(w->fraStep4KK));
        clickRow(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45"), [w](int row) { w->lvwAksKKeui_ItemClick(row); });
        return w;
    }

    // ---- Pipe and conduit ----

    frmProjectTrube *pipeStep1(const QString &length)
    {
        // The pipe window is opened and a 20 mm smooth rigid PVC pipe is chosen through the base
        // fixture's helpers.
        frmProjectTrube *w = openPipeWindow();
        choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                   QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
        w->txtDlinaTrassuTrube->setFocus();
        w->txtDlinaTrassuTrube->setText(length);
        return w;
    }

    frmProjectRukav *conduitStep1(const QString &length)
    {
        frmProjectRukav *w = openConduitWindow();
        // A 20 mm metal conduit is chosen. The length box then gets the focus and the text, as in
        // the other step-1 helpers.
        chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
        w->txtDlinaTrassuRukav->setFocus();
        w->txtDlinaTrassuRukav->setText(length);
        return w;
    }

    frmProjectRukav *conduitFastening(const QString &length)
    {
        // Confirms step 1 with the given length, checks that step 2 shows, and takes the third
        // fastening option, Command2[2], so the pitch box is live.
        frmProjectRukav *w = conduitStep1(length);
        test::userClick(w->cmdYes1Rukav);
        EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
        test::userClick(w->Command2[2]);
        return w;
    }

    // ---- Calculator: NYM 3х2,5 ----

    reference::frmSecheniy *calculator()
    {
        if (!app::MDIForm1::instance())
            startMain();
        // The calculator is opened through the main window's own handler. Events are then
        // processed before the form is looked up.
        app::MDIForm1::instance()->Sechenie_Click();
        QCoreApplication::processEvents();
        auto *w = platform::forms::peek<reference::frmSecheniy>();
        EXPECT_TRUE(w->cboMarka->selectText(QStringLiteral("NYM")));
        EXPECT_TRUE(w->cboTip->selectText(QStringLiteral("3х2,5")));
        return w;
    }

    // Thin wrapper over platform::ownVisible, so that the fixture's steps can call it unqualified.
    static bool ownVisible(const QWidget *w) { return platform::ownVisible(w); }
};

// Fixture plus a Case parameter; every table row runs the same refusal test.
class UncountableTest : public WizardBoxes, public testing::WithParamInterface<Case>
{
};

// gtest prints the parameter with this in failure messages, as the case name and the typed text,
// instead of raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name << " / " << c.typed;
}

// Builds a Probe whose press is one user click on button. The button is captured by pointer, so it
// must still exist when the test calls press.
Probe press(ValidatingEdit *box, platform::Button *button, platform::ReportListView *rows)
{
    // The press is kept as a callable, so the test can run it twice for the in-box cases.
    return {box, [button] { test::userClick(button); }, rows};
}

const Case kCases[] = {
    // Tray: a route of 1E+20 m, of 40 digits, and one fine alone whose hangers at the pitch the
    // next step starts from (1 m) would be 10^15.
    {"TrayLength1E20",
     [](WizardBoxes &t) {
         // Length left empty; the test types the refused value after the snapshot of lvwSpec.
         frmProjectTrassa *w = t.trayStep1(QString());
         return press(w->txtDlinaTrassu, w->cmdYes, w->lvwSpec);
     },
     "99999999999999999999", kLength},
    {"TrayLength40Digits",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep1(QString());
         return press(w->txtDlinaTrassu, w->cmdYes, w->lvwSpec);
     },
     "9999999999999999999999999999999999999999", kLength},
    {"TrayLengthWhoseHangersOverflow",
     [](WizardBoxes &t) {
         // 999999999999999 m is below 1E+20 but, at the 1 m pitch step 2 starts with, gives about
         // 10^15 hangers. It is refused at the length box all the same.
         frmProjectTrassa *w = t.trayStep1(QString());
         return press(w->txtDlinaTrassu, w->cmdYes, w->lvwSpec);
     },
     "999999999999999", kLength},
    {"TrayPitch1E28",
     [](WizardBoxes &t) {
         // Pitch cases first need an accepted route of 10 m, so that step 2 is on screen.
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtKrMetr->setFocus();
         return press(w->txtKrMetr, w->cmdPodtverdity, w->lvwSpec);
     },
     "1E-28", kPitch},
    {"TrayPitchWhoseHangersOverflow",
     [](WizardBoxes &t) {
         // A route of 1000000 m at a pitch of 1E-12 m would need 10^18 hangers. The pitch itself
         // is finite and positive, and it is refused for the count it makes.
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("1000000"));
         w->txtKrMetr->setFocus();
         return press(w->txtKrMetr, w->cmdPodtverdity, w->lvwSpec);
     },
     "1E-12", kPitch},
    {"TrayAccessoryQuantity",
     [](WizardBoxes &t) {
         // The turn is selected by trayStep4, so the quantity applies to it, and lvwAks must keep
         // its rows.
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return press(w->txtKol88, w->cmdPomen, w->lvwAks);
     },
     "1e30", kQuantity},
    {"TrayAccessoriesWhoseKitsOverflow",
     [](WizardBoxes &t) {
         // Here the box accepts the value and the step's confirmation refuses it, so inBox is
         // false and the red text and focus checks are skipped.
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         // Each quantity passes; the connecting kits of the two together (one per turn, one and
         // a half per branch) would not.
         return Probe{w->txtKol88,
                      [w] {
                          // Read when press runs, after the test has set the text, so the T-branch
                          // gets the same quantity as the turn.
                          const QString quantity = w->txtKol88->text();
                          test::userClick(w->cmdPomen);
                          WizardBoxes::clickRow(w->lvwAks, QStringLiteral("Ответвление Т-образное 200х60 ПР"),
                                                [w](int row) { w->lvwAks_ItemClick(row); });
                          w->txtKol88->setFocus();
                          w->txtKol88->setText(quantity);
                          test::userClick(w->cmdPomen);
                          // The step-4 confirmation is where the sum of both rows' kits is counted
                          // and refused; lvwSpec must stay unchanged.
                          test::userClick(w->cmdPodtverdity4);
                      },
                      w->lvwSpec};
     },
     "999999999999999", kQuantity, false},
    {"TrayKitsAdded",
     [](WizardBoxes &t) {
         // The grouped kit panel with the first kit chosen; txtDob adds kits to it, and
         // lvwSpecGroup is the list checked.
         frmProjectTrassa *w = t.trayKits();
         w->txtDob->setFocus();
         return press(w->txtDob, w->cmdPodtvZam, w->lvwSpecGroup);
     },
     "1e30", kQuantity},
    {"TrayKitsAddedBeyondCounting",
     [](WizardBoxes &t) {
         // 999999999999999 added kits pass the box but are refused by the confirmation, so only
         // the message and the unchanged list are checked.
         frmProjectTrassa *w = t.trayKits();
         w->txtDob->setFocus();
         return press(w->txtDob, w->cmdPodtvZam, w->lvwSpecGroup);
     },
     "999999999999999", kQuantity, false},
    // Channel: a route of 1E+20 m, 1e30 accessories or devices, and devices whose mounting
    // modules would be beyond counting.
    {"ChannelLength",
     [](WizardBoxes &t) {
         // A 1E+20 m route in the channel's length box, refused before step 2 with lvwSpecKK
         // unchanged.
         frmProjectKK *w = t.channelStep1(QString());
         return press(w->txtDlinaTrassuKK, w->cmdYes1KK, w->lvwSpecKK);
     },
     "1E+20", kLength},
    {"ChannelAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep3();
         w->txtKolAksKK->setFocus();
         return press(w->txtKolAksKK, w->cmdAksKK, w->lvwAkskk);
     },
     "1e30", kQuantity},
    {"ChannelDeviceQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep4();
         w->txtKolKKeui->setFocus();
         return press(w->txtKolKKeui, w->cmdKKeui, w->lvwAksKKeui);
     },
     "1e30", kQuantity},
    {"ChannelDevicesWhoseModulesOverflow",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep4();
         w->txtKolKKeui->setFocus();
         // Devices applied and step 4 confirmed in one press. Their mounting modules are what
         // overflow, so the refusal comes from the step (inBox false).
         return Probe{w->txtKolKKeui,
                      [w] {
                          test::userClick(w->cmdKKeui);
                          test::userClick(w->cmdYes4KK);
                      },
                      w->lvwSpecKK};
     },
     "999999999999999", kQuantity, false},
    // Pipe and conduit: a route of 1E+23 m, 1e30 accessories, a pitch of 1E-28 m and one that
    // puts 10^18 fastening points on the route.
    {"PipeLength",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QString());
         return press(w->txtDlinaTrassuTrube, w->cmdYes1Trube, w->lvwSpecTrube);
     },
     "1E+23", kLength},
    {"PipeAccessoryQuantity",
     [](WizardBoxes &t) {
         // Step 1 confirmed with 10 m, and the accessory at index 2 selected directly through the
         // handler, with no row lookup by name.
         frmProjectTrube *w = t.pipeStep1(QStringLiteral("10"));
         test::userClick(w->cmdYes1Trube);
         w->lvwAksTrube_ItemClick(2);
         w->txtKolAksTrube->setFocus();
         return press(w->txtKolAksTrube, w->cmdAksTrube, w->lvwAksTrube);
     },
     "1e30", kQuantity},
    {"ConduitLength",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitStep1(QString());
         return press(w->txtDlinaTrassuRukav, w->cmdYes1Rukav, w->lvwSpecRukav);
     },
     "1E+23", kLength},
    {"ConduitPitch1E28",
     [](WizardBoxes &t) {
         // 120 m of conduit; the pitch cases then type into txtStepRukav on the fastening step.
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("120"));
         w->txtStepRukav->setFocus();
         return press(w->txtStepRukav, w->cmdYes2Rukav, w->lvwSpecRukav);
     },
     "1E-28", kPitch},
    {"ConduitPitchWhosePointsOverflow",
     [](WizardBoxes &t) {
         // 1000000 m at a pitch of 1E-12 m gives 10^18 fastening points, which is refused at the
         // pitch box.
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("1000000"));
         w->txtStepRukav->setFocus();
         return press(w->txtStepRukav, w->cmdYes2Rukav, w->lvwSpecRukav);
     },
     "1E-12", kPitch},
    // Calculator: 1e30 cables.
    {"CalculatorCableCount",
     [](WizardBoxes &t) {
         // NYM 3х2,5 is chosen by calculator(); 1e30 in the cable count must leave lvwKabeli as it
         // was.
         reference::frmSecheniy *w = t.calculator();
         w->txtColKab->setFocus();
         return press(w->txtColKab, w->cmdVspisok, w->lvwKabeli);
     },
     "1e30", kQuantity},
    // Numbers too small for any count, in every length, pitch and quantity box kind.
    {"TrayLengthTooSmall",
     [](WizardBoxes &t) {
         // 1e-400 lies below the smallest double. It must be refused as too small, with
         // kLengthTooSmall, not as text.
         frmProjectTrassa *w = t.trayStep1(QString());
         return press(w->txtDlinaTrassu, w->cmdYes, w->lvwSpec);
     },
     "1e-400", kLengthTooSmall},
    {"TrayPitchTooSmall",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtKrMetr->setFocus();
         return press(w->txtKrMetr, w->cmdPodtverdity, w->lvwSpec);
     },
     "1e-400", kPitch},
    {"TrayAccessoryQuantityTooSmall",
     [](WizardBoxes &t) {
         // A negative tiny quantity is refused as too small as well, so the sign does not change
         // the message.
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return press(w->txtKol88, w->cmdPomen, w->lvwAks);
     },
     "-1E-400", kQuantityTooSmall},
    {"ChannelLengthTooSmall",
     [](WizardBoxes &t) {
         // The channel gets an even smaller exponent, 1E-1000, with the same too-small message.
         frmProjectKK *w = t.channelStep1(QString());
         return press(w->txtDlinaTrassuKK, w->cmdYes1KK, w->lvwSpecKK);
     },
     "1E-1000", kLengthTooSmall},
    {"PipeLengthTooSmall",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QString());
         return press(w->txtDlinaTrassuTrube, w->cmdYes1Trube, w->lvwSpecTrube);
     },
     "1e-400", kLengthTooSmall},
    {"ConduitLengthTooSmall",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitStep1(QString());
         return press(w->txtDlinaTrassuRukav, w->cmdYes1Rukav, w->lvwSpecRukav);
     },
     "1e-400", kLengthTooSmall},
    {"ConduitPitchTooSmall",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("120"));
         w->txtStepRukav->setFocus();
         return press(w->txtStepRukav, w->cmdYes2Rukav, w->lvwSpecRukav);
     },
     "1e-400", kPitch},
    {"CalculatorCableCountTooSmall",
     [](WizardBoxes &t) {
         reference::frmSecheniy *w = t.calculator();
         w->txtColKab->setFocus();
         return press(w->txtColKab, w->cmdVspisok, w->lvwKabeli);
     },
     "1e-400", kQuantityTooSmall},
};

TEST_P(UncountableTest, RefusedWhereTypedAndNothingCounted)
{
    // Each step below depends on the one before: reach, snapshot, type, expect, press, check.
    const Case &c = GetParam();
    const Probe p = c.reach(*this);
    ASSERT_NE(p.box, nullptr);
    // Checked before typing, so that a question raised on the way to the box fails here and is not
    // taken for the refusal.
    ASSERT_TRUE(msgs->allAnswered()) << "the way to the box asked something";
    const QStringList before = test::listRows(p.rows);
    // The text is set after reach, and the focus is already in the box for the cases that need the
    // box's own check.
    p.box->setText(QString::fromUtf8(c.typed));
    // Registered before the press, so the stub answers this message and allAnswered shows that it
    // came.
    msgs->expect(c.message);
    p.press();
    ASSERT_TRUE(msgs->allAnswered());
    // The last shown message must be an error box titled "Ошибка" with the critical icon.
    EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
    // Equal rows before and after mean that the refused value added or changed nothing in the
    // checked list.
    EXPECT_EQ(test::listRows(p.rows), before);
    // No count anywhere in the window is negative or beyond what the program counts.
    for (const QLabel *l : p.box->window()->findChildren<QLabel *>()) {
        // Only labels whose text parses as a number are checked. Each must be non-negative and
        // within platform::countable, which would catch an overflowed count written to any label.
        if (const std::optional<double> v = platform::parseNumber(l->text())) {
            EXPECT_TRUE(*v >= 0 && platform::countable(*v)) << l->objectName().toStdString();
        }
    }

    // Cases refused by the step stop here, because their box accepted the value and is not red.
    if (!c.inBox)
        return;
    // The refused box shows red text, (255, 0, 0), and keeps the focus.
    EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(p.box->window()->focusWidget(), p.box);
    // Pressed again without an edit: leaving the box asks its rule again, one message, and the
    // button still does nothing.
    const qsizetype shown = msgs->shown.size();
    msgs->expect(c.message);
    // Same text and a second press: the box's rule must fire once more and the list must stay
    // unchanged.
    p.press();
    EXPECT_EQ(msgs->shown.size(), shown + 1);
    EXPECT_EQ(p.box->window()->focusWidget(), p.box);
    EXPECT_EQ(test::listRows(p.rows), before);
}

// Each test is named by Case::name, so a failing case shows as
// OutOfRange/UncountableTest.RefusedWhereTypedAndNothingCounted/<name>.
INSTANTIATE_TEST_SUITE_P(OutOfRange, UncountableTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// ---- Long forms of numbers ----

// Where a long form is typed: the box, what the user presses after typing, the count that the
// press gives.
struct Counted {
    // The box typed into; the test asserts it is not null and looks up its window for the focus.
    ValidatingEdit *box = nullptr;
    std::function<void()> press;
    // Called after the press to read the resulting count. Some cases capture a value at reach time
    // and return the change from it.
    std::function<QString()> count;
};

// A row of the long-form table. An empty shown marks a refusal, and count then holds the expected
// message.
struct LongCase {
    const char *name;
    std::function<Counted(WizardBoxes &)> reach;
    // A QString, because several rows are built from kZeros, longForm and remove rather than
    // written as literals.
    QString typed;
    QString shown; // the box's text once accepted; empty when refused
    QString count; // the count the press gives; or the refusal's message
};

// Prints the case name and typed text in failure messages.
void PrintTo(const LongCase &c, std::ostream *os)
{
    *os << c.name << " / " << c.typed.toStdString();
}

class LongFormTest : public WizardBoxes, public testing::WithParamInterface<LongCase>
{
};

// Twenty-nine zeros, used both after the comma by longForm and as leading zeros in
// TrayLengthLeadingZeros.
const QString kZeros = QString(29, QLatin1Char('0'));
// Expected by the recheck cases for text, and also for an empty quantity box.
const QString kText = QStringLiteral("Вы ввели текст!");

// "n,000…0" with 29 zeros after the comma.
QString longForm(const char *whole)
{
    // For example, longForm("10") gives "10," followed by 29 zeros, a 31-digit number equal to 10.
    return QString::fromUtf8(whole) + QLatin1Char(',') + kZeros;
}

QString cell(const platform::ReportListView *list, int row)
{
    // Column 2 of the given row, taken by the cases as the quantity column of the list.
    return list->list()->cell(row, 2);
}

int rowNamed(const platform::ReportListView *list, const QString &name)
{
    // Rows are numbered from 1 here. If no row has the name, the function returns 0.
    for (int i = 1; i <= list->list()->count(); ++i)
        if (list->list()->row(i).text == name)
            return i;
    return 0;
}

const LongCase kLongCases[] = {
    // Tray: the route and the hangers counted with the pitch of 1 the next step starts from.
    {"TrayLengthTrailingZeros",
     [](WizardBoxes &t) {
         // 10 m at the 1 m pitch gives 10 / 1 + 1 = 11 hangers. The box must show "10" with the
         // trailing zeros dropped.
         frmProjectTrassa *w = t.trayStep1(QString());
         return Counted{w->txtDlinaTrassu, [w] { test::userClick(w->cmdYes); },
                        [w] { return w->lblKolPodvesovKoef->text(); }};
     },
     longForm("10"), QStringLiteral("10"), QStringLiteral("11")},
    {"TrayLengthLeadingZeros",
     [](WizardBoxes &t) {
         // Leading zeros are dropped as well, and the box shows "10,5".
         frmProjectTrassa *w = t.trayStep1(QString());
         return Counted{w->txtDlinaTrassu, [w] { test::userClick(w->cmdYes); },
                        [w] { return w->lblKolPodvesovKoef->text(); }};
     },
     kZeros + QStringLiteral("10,5"), QStringLiteral("10,5"), QStringLiteral("11")},
    {"TrayLength31Digits",
     [](WizardBoxes &t) {
         // "1," + 29 zeros + "1" carries more digits than a double keeps. The box shows "1", and 2
         // hangers are counted.
         frmProjectTrassa *w = t.trayStep1(QString());
         return Counted{w->txtDlinaTrassu, [w] { test::userClick(w->cmdYes); },
                        [w] { return w->lblKolPodvesovKoef->text(); }};
     },
     QStringLiteral("1,") + kZeros + QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")},
    {"TrayLength21Digits",
     [](WizardBoxes &t) {
         // "1" followed by 20 zeros, which is 10^20, is refused with kLength, so shown is empty.
         frmProjectTrassa *w = t.trayStep1(QString());
         return Counted{w->txtDlinaTrassu, [w] { test::userClick(w->cmdYes); },
                        [w] { return w->lblKolPodvesovKoef->text(); }};
     },
     QStringLiteral("1") + QString(20, QLatin1Char('0')), QString(), kLength},
    {"TrayPitch",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtKrMetr->setFocus();
         // Counts as "hangers/trays". At a 2 m pitch on 10 m, 10 / 2 + 1 = 6 hangers, with 4
         // trays.
         return Counted{w->txtKrMetr, [w] { test::userClick(w->cmdPodtverdity); },
                        [w] { return w->lblKolPodvesovKoef->text() + QLatin1Char('/') + w->lblKolLotkovKoef->text(); }};
     },
     longForm("2"), QStringLiteral("2"), QStringLiteral("6/4")},
    {"TrayPitchTooFine",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtKrMetr->setFocus();
         // 10^-31 m as a plain decimal is refused as too fine. There is no count to read, so the
         // callable returns an empty string.
         return Counted{w->txtKrMetr, [w] { test::userClick(w->cmdPodtverdity); }, [] { return QString(); }};
     },
     QStringLiteral("0,") + kZeros + QStringLiteral("01"), QString(), kPitch},
    {"TrayHeight",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtVusotaPodvesa->setFocus();
         return Counted{w->txtVusotaPodvesa, [w] { test::userClick(w->cmdPodtverdity); },
                        [w] { return w->lblKolLotkovKoef->text(); }};
     },
     longForm("2,5").remove(3, 1), QStringLiteral("2,5"), QStringLiteral("4")},
    {"TrayAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return Counted{w->txtKol88, [w] { test::userClick(w->cmdPomen); },
                        [w] { return cell(w->lvwAks, rowNamed(w->lvwAks, QStringLiteral("Поворот 90° 200х60 ПР"))); }};
     },
     longForm("3"), QStringLiteral("3"), QStringLiteral("3")},
    // A quantity is kept as its nearest whole number, halves to even, and that is what must be
    // countable: just below the largest count either way, and one half beyond it.
    {"TrayAccessoryQuantityRoundedDownToTheLargest",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return Counted{w->txtKol88, [w] { test::userClick(w->cmdPomen); },
                        [w] { return cell(w->lvwAks, rowNamed(w->lvwAks, QStringLiteral("Поворот 90° 200х60 ПР"))); }};
     },
     QStringLiteral("999999999999999,4"), QStringLiteral("999999999999999"), QStringLiteral("999999999999999")},
    {"TrayAccessoryQuantityRoundedUpToTheLargest",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return Counted{w->txtKol88, [w] { test::userClick(w->cmdPomen); },
                        [w] { return cell(w->lvwAks, rowNamed(w->lvwAks, QStringLiteral("Поворот 90° 200х60 ПР"))); }};
     },
     QStringLiteral("999999999999998,6"), QStringLiteral("999999999999999"), QStringLiteral("999999999999999")},
    {"TrayAccessoryQuantityRoundedBeyondTheLargest",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return Counted{w->txtKol88, [w] { test::userClick(w->cmdPomen); }, [] { return QString(); }};
     },
     QStringLiteral("999999999999999,5"), QString(), kQuantity},
    {"TrayKitsAdded",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayKits();
         w->txtDob->setFocus();
         // The kit count is read when reach builds the Counted, so the count returned later is the
         // change the press made: 2 here.
         const double before = platform::numberOr0(w->txtDost->text());
         return Counted{
             w->txtDob, [w] { test::userClick(w->cmdPodtvZam); },
             [w, before] { return platform::formatNumber(platform::numberOr0(w->txtDost->text()) - before); }};
     },
     longForm("2"), QStringLiteral("2"), QStringLiteral("2")},
    // Channel: pieces of 2 m, accessories and devices.
    {"ChannelLength",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep1(QString());
         return Counted{w->txtDlinaTrassuKK, [w] { test::userClick(w->cmdYes1KK); },
                        [w] { return w->lblKolKKKoef->text(); }};
     },
     longForm("7,5").remove(3, 1), QStringLiteral("7,5"), QStringLiteral("4")},
    {"ChannelAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep3();
         w->txtKolAksKK->setFocus();
         return Counted{
             w->txtKolAksKK, [w] { test::userClick(w->cmdAksKK); },
             [w] { return cell(w->lvwAkskk, rowNamed(w->lvwAkskk, QStringLiteral("Угол внешний 100х60"))); }};
     },
     longForm("2"), QStringLiteral("2"), QStringLiteral("2")},
    {"ChannelDeviceQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep4();
         w->txtKolKKeui->setFocus();
         return Counted{
             w->txtKolKKeui, [w] { test::userClick(w->cmdKKeui); },
             [w] { return cell(w->lvwAksKKeui, rowNamed(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45"))); }};
     },
     longForm("3"), QStringLiteral("3"), QStringLiteral("3")},
    // Pipe: pieces of 3 m; accessories.
    {"PipeLength",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QString());
         return Counted{w->txtDlinaTrassuTrube, [w] { test::userClick(w->cmdYes1Trube); },
                        [w] { return w->lblKolTrubeKoef->text(); }};
     },
     longForm("10"), QStringLiteral("10"), QStringLiteral("4")},
    {"PipeAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QStringLiteral("10"));
         test::userClick(w->cmdYes1Trube);
         // Step 1 is confirmed and the accessory at index 2 is selected, so its row, cell(…, 2),
         // is where the count appears.
         w->lvwAksTrube_ItemClick(2);
         w->txtKolAksTrube->setFocus();
         return Counted{w->txtKolAksTrube, [w] { test::userClick(w->cmdAksTrube); },
                        [w] { return cell(w->lvwAksTrube, 2); }};
     },
     longForm("4"), QStringLiteral("4"), QStringLiteral("4")},
    // Conduit: coils of 50 m; fastening points at the pitch.
    {"ConduitLength",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitStep1(QString());
         return Counted{w->txtDlinaTrassuRukav, [w] { test::userClick(w->cmdYes1Rukav); },
                        [w] { return w->lblKolRukavKoef->text(); }};
     },
     longForm("120"), QStringLiteral("120"), QStringLiteral("3")},
    {"ConduitPitch",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("120"));
         w->txtStepRukav->setFocus();
         return Counted{w->txtStepRukav, [w] { test::userClick(w->cmdYes2Rukav); },
                        [w] { return w->lblKolSoedKoefRukav->text(); }};
     },
     longForm("1,5").remove(3, 1), QStringLiteral("1,5"), QStringLiteral("81")},
    // Tiny numbers, written back in the plain form and counted: a tiny route is one piece.
    {"TrayLengthTiny",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep1(QString());
         return Counted{w->txtDlinaTrassu, [w] { test::userClick(w->cmdYes); },
                        [w] { return w->lblKolPodvesovKoef->text(); }};
     },
     QStringLiteral("1E-7"), QStringLiteral("0,0000001"), QStringLiteral("2")},
    {"TrayPitchTiny",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtKrMetr->setFocus();
         return Counted{w->txtKrMetr, [w] { test::userClick(w->cmdPodtverdity); },
                        [w] { return w->lblKolPodvesovKoef->text() + QLatin1Char('/') + w->lblKolLotkovKoef->text(); }};
     },
     QStringLiteral("0,0000001"), QStringLiteral("0,0000001"), QStringLiteral("100000001/4")},
    {"TrayHeightTiny",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtVusotaPodvesa->setFocus();
         return Counted{w->txtVusotaPodvesa, [w] { test::userClick(w->cmdPodtverdity); },
                        [w] { return w->lblKolLotkovKoef->text(); }};
     },
     QStringLiteral("1e-7"), QStringLiteral("0,0000001"), QStringLiteral("4")},
    {"TrayHeightTooSmall",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         w->txtVusotaPodvesa->setFocus();
         return Counted{w->txtVusotaPodvesa, [w] { test::userClick(w->cmdPodtverdity); }, [] { return QString(); }};
     },
     QStringLiteral("1e-400"), QString(), QStringLiteral("Высота подвеса должна быть больше 0!")},
    {"ChannelLengthTiny",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep1(QString());
         return Counted{w->txtDlinaTrassuKK, [w] { test::userClick(w->cmdYes1KK); },
                        [w] { return w->lblKolKKKoef->text(); }};
     },
     QStringLiteral("1E-07"), QStringLiteral("0,0000001"), QStringLiteral("1")},
    {"PipeLengthTiny",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QString());
         return Counted{w->txtDlinaTrassuTrube, [w] { test::userClick(w->cmdYes1Trube); },
                        [w] { return w->lblKolTrubeKoef->text(); }};
     },
     QStringLiteral("0.0000001"), QStringLiteral("0,0000001"), QStringLiteral("1")},
    {"ConduitLengthTiny",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitStep1(QString());
         return Counted{w->txtDlinaTrassuRukav, [w] { test::userClick(w->cmdYes1Rukav); },
                        [w] { return w->lblKolRukavKoef->text(); }};
     },
     QStringLiteral("0,0000001"), QStringLiteral("0,0000001"), QStringLiteral("1")},
    {"ConduitPitchTiny",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("120"));
         w->txtStepRukav->setFocus();
         return Counted{w->txtStepRukav, [w] { test::userClick(w->cmdYes2Rukav); },
                        [w] { return w->lblKolSoedKoefRukav->text(); }};
     },
     QStringLiteral("1E-7"), QStringLiteral("0,0000001"), QStringLiteral("1200000001")},
    // Calculator: the cable count.
    {"CalculatorCableCount",
     [](WizardBoxes &t) {
         reference::frmSecheniy *w = t.calculator();
         w->txtColKab->setFocus();
         return Counted{w->txtColKab, [w] { test::userClick(w->cmdVspisok); },
                        [w] { return w->lvwKabeli->list()->count() > 0 ? cell(w->lvwKabeli, 1) : QString(); }};
     },
     longForm("2"), QStringLiteral("2"), QStringLiteral("2")},
};

// The numbers of a count text ("6/4"), each as the program writes it.
QString asWritten(const QString &count)
{
    // Each part is parsed and then written by platform::formatNumber, so "6/4" is compared number
    // by number in the program's own form.
    QStringList parts = count.split(QLatin1Char('/'));
    for (QString &p : parts)
        p = platform::formatNumber(platform::numberOr0(p));
    return parts.join(QLatin1Char('/'));
}

// Typed in full and pressed: counted as the value the box keeps, or refused where typed. The same
// when the form was put in the box while the focus was elsewhere (a section brought back with
// it): the press reads it as it stands.
TEST_P(LongFormTest, CountedAsItsValueOrRefused)
{
    const LongCase &c = GetParam();
    // Each case runs twice: once typed with the box focused, and once put in while the focus is
    // elsewhere.
    for (const bool focused : {true, false}) {
        SCOPED_TRACE(focused ? "typed in the box" : "put in while the focus was elsewhere");
        // reach runs anew on each pass, because the previous pass unloaded the window.
        const Counted p = c.reach(*this);
        ASSERT_NE(p.box, nullptr);
        ASSERT_TRUE(msgs->allAnswered()) << "the way to the box asked something";
        if (!focused) {
            // The focus is cleared only when it lies in the box's window, leaving other windows
            // alone.
            if (QWidget *f = QApplication::focusWidget(); f && f->window() == p.box->window())
                f->clearFocus();
        }
        p.box->setText(c.typed);
        // Only refusals register a message. An accepted value that raised one would leave
        // allAnswered false.
        if (c.shown.isEmpty())
            msgs->expect(c.count);
        p.press();
        ASSERT_TRUE(msgs->allAnswered());
        if (c.shown.isEmpty()) {
            // A refused value stays exactly as typed and shows red.
            EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(255, 0, 0));
            EXPECT_EQ(p.box->text(), c.typed);
        } else if (focused) {
            // With the focus in the box, the box is rewritten to its kept form and the count must
            // match exactly.
            EXPECT_EQ(p.box->text(), c.shown);
            EXPECT_EQ(p.count(), c.count);
        } else {
            // When the value was put in while the focus was elsewhere, the box text is not
            // checked. The count is compared as asWritten would write it.
            EXPECT_EQ(asWritten(p.count()), c.count);
        }
        // The window closed by the program, to be opened afresh.
        for (QWidget *w = p.box; w; w = w->parentWidget()) {
            if (auto *form = qobject_cast<platform::Form *>(w)) {
                form->unload();
                break;
            }
        }
        // Runs pending deleteLater deletions now, so that the unloaded form is gone before the
        // second pass looks up its form again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each test is named by LongCase::name under the LongForms prefix.
INSTANTIATE_TEST_SUITE_P(LongForms, LongFormTest, testing::ValuesIn(kLongCases),
                         [](const testing::TestParamInfo<LongCase> &i) { return std::string(i.param.name); });

// ---- Quantities as typed ----

// A quantity box and the count its button makes of it. The box keeps the number as typed made
// whole (halves to even, no sign) up to its largest count, and the button counts what it keeps.
struct QuantityBox {
    // Used in the generated test name, followed by "_" and the typed text.
    const char *name;
    std::function<Counted(WizardBoxes &)> reach;
    // The largest whole number the box keeps; a larger whole number gets beyondLargest.
    std::int64_t largest = platform::kMaxCount;
    // Used only when the typed text has a whole number above largest. Text with no whole number
    // expects kQuantity.
    QString beyondLargest = kQuantity; // the box's own message for a whole number beyond it
};

// The tray's kit panel with a kit chosen: one the list holds none of (present false), or the one
// it holds, raised to the largest count by the add box, so that any count can be taken from it
// and given to its pair, of which the list holds none.
frmProjectTrassa *trayKit(WizardBoxes &t, bool present)
{
    // trayKits leaves the grouped panel open; the loop then looks for a kit whose count matches
    // present.
    frmProjectTrassa *w = t.trayKits();
    const QStringList kits = w->cmbKS->entries();
    for (int i = 0; i < kits.size(); ++i) {
        EXPECT_TRUE(w->cmbKS->selectIndex(i));
        // txtDost shows the chosen kit's count. "0" means the list holds none of that kit.
        if ((w->txtDost->text() != QStringLiteral("0")) == present)
            break;
    }
    // Fails the test if no entry had the wanted count.
    EXPECT_EQ(w->txtDost->text() != QStringLiteral("0"), present);
    if (present) {
        w->txtDob->setFocus();
        // Adds kMaxCount minus the current count. With a count of 4, kMaxCount − 4 is added,
        // bringing txtDost exactly to kMaxCount.
        w->txtDob->setText(platform::formatInt(platform::kMaxCount - *platform::quantityValue(w->txtDost->text())));
        test::userClick(w->cmdPodtvZam);
        EXPECT_EQ(w->txtDost->text(), platform::formatInt(platform::kMaxCount));
        // The replace case presses the same cmdPodtvZam, so the add box is set back to 0 rather
        // than left at the amount just added.
        w->txtDob->setText(QStringLiteral("0"));
    }
    return w;
}

// The change of the kit count a press makes, as a count.
std::function<QString()> kitChange(frmProjectTrassa *w, int sign)
{
    // Read when reach builds the Counted. Sign −1 turns a fall into a positive count: from
    // kMaxCount down by 3 gives −1 × (−3) = 3.
    const std::int64_t before = *platform::quantityValue(w->txtDost->text());
    return [w, before, sign] {
        return platform::formatInt(sign * (*platform::quantityValue(w->txtDost->text()) - before));
    };
}

const QuantityBox kQuantityBoxes[] = {
    {"TrayAccessory",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         w->txtKol88->setFocus();
         return Counted{w->txtKol88, [w] { test::userClick(w->cmdPomen); },
                        [w] { return cell(w->lvwAks, rowNamed(w->lvwAks, QStringLiteral("Поворот 90° 200х60 ПР"))); }};
     }},
    {"TrayKitsAdded",
     [](WizardBoxes &t) {
         // A kit the list holds none of, so any whole number added up to the largest is a valid
         // change.
         frmProjectTrassa *w = trayKit(t, false);
         w->txtDob->setFocus();
         return Counted{w->txtDob, [w] { test::userClick(w->cmdPodtvZam); }, kitChange(w, 1)};
     }},
    {"TrayKitsReplaced",
     [](WizardBoxes &t) {
         // The kit raised to kMaxCount. Replacing any count from it cannot go below zero.
         frmProjectTrassa *w = trayKit(t, true);
         w->txtZam->setFocus();
         return Counted{w->txtZam, [w] { test::userClick(w->cmdPodtvZam); }, kitChange(w, -1)};
     }},
    {"TrayKitsRemoved",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = trayKit(t, true);
         w->txtUd->setFocus();
         return Counted{w->txtUd, [w] { test::userClick(w->cmdUd); }, kitChange(w, -1)};
     }},
    {"ChannelAccessory",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep3();
         w->txtKolAksKK->setFocus();
         return Counted{
             w->txtKolAksKK, [w] { test::userClick(w->cmdAksKK); },
             [w] { return cell(w->lvwAkskk, rowNamed(w->lvwAkskk, QStringLiteral("Угол внешний 100х60"))); }};
     }},
    {"ChannelDevice",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep4();
         w->txtKolKKeui->setFocus();
         return Counted{
             w->txtKolKKeui, [w] { test::userClick(w->cmdKKeui); },
             [w] { return cell(w->lvwAksKKeui, rowNamed(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45"))); }};
     }},
    {"PipeAccessory",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QStringLiteral("10"));
         test::userClick(w->cmdYes1Trube);
         w->lvwAksTrube_ItemClick(2);
         w->txtKolAksTrube->setFocus();
         return Counted{w->txtKolAksTrube, [w] { test::userClick(w->cmdAksTrube); },
                        [w] { return cell(w->lvwAksTrube, 2); }};
     }},
    {"CalculatorCables",
     [](WizardBoxes &t) {
         reference::frmSecheniy *w = t.calculator();
         w->txtColKab->setFocus();
         return Counted{w->txtColKab, [w] { test::userClick(w->cmdVspisok); },
                        [w] { return w->lvwKabeli->list()->count() > 0 ? cell(w->lvwKabeli, 1) : QString(); }};
     },
     Secheniy::kMaxCount, QStringLiteral("Количество кабелей не может превышать 32767!")},
};

// What is typed and the whole number it stands for; none beyond every count. A double made of the
// text would take each of these elsewhere: to the neighbour, or past the largest count.
const struct TypedQuantity {
    // Text with a comma as the decimal separator, and optionally a sign.
    const char *typed;
    // The whole number the box must keep, or nullopt when the nearest whole number is beyond every
    // count.
    std::optional<std::int64_t> whole;
} kTypedQuantities[] = {
    {"999999999999998,55", 999999999999999},
    {"999999999999997,45", 999999999999997},
    {"2,5000000000000001", 3},
    {"999999999999999,49999999", 999999999999999},
    {"2,50000000000000001", 3},
    {"-1,4999999999999999999", 1},
    {"32767,49999999999999", 32767},
    // Halves as typed go to the even neighbour; one beyond the largest count is refused.
    {"2,5", 2},
    {"3,5", 4},
    {"999999999999999,5", std::nullopt},
};

// Printers for both halves of the combined parameter, used in gtest failure messages.
void PrintTo(const QuantityBox &b, std::ostream *os)
{
    *os << b.name;
}

void PrintTo(const TypedQuantity &q, std::ostream *os)
{
    *os << q.typed;
}

// Every box of kQuantityBoxes is combined with every typed quantity.
class QuantityAsTypedTest : public WizardBoxes,
                            public testing::WithParamInterface<std::tuple<QuantityBox, TypedQuantity>>
{
};

// Typed and pressed as a user does: the box keeps the whole number and the press counts it; a
// whole number beyond what the box keeps is refused where it is typed, and nothing is counted.
TEST_P(QuantityAsTypedTest, TheBoxKeepsAndCountsTheNumberAsTyped)
{
    // box describes where to type, and q what is typed with its expected whole number.
    const auto &[box, q] = GetParam();
    const Counted p = box.reach(*this);
    ASSERT_NE(p.box, nullptr);
    ASSERT_TRUE(msgs->allAnswered()) << "the way to the box asked something";
    // The count before the press, so that a refusal can be shown to leave it as it was.
    const QString before = p.count();
    const QString typed = QString::fromUtf8(q.typed);
    p.box->setText(typed);
    // Kept only when there is a whole number and it is within this box's largest. A box with a
    // lower largest refuses the same text with beyondLargest.
    const bool kept = q.whole && *q.whole <= box.largest;
    if (!kept)
        msgs->expect(q.whole ? box.beyondLargest : kQuantity);
    p.press();
    ASSERT_TRUE(msgs->allAnswered());
    if (kept) {
        // A kept quantity is rewritten as the whole number in black, and the press counts exactly
        // that number.
        EXPECT_EQ(p.box->text(), platform::formatInt(*q.whole));
        EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(p.count(), platform::formatInt(*q.whole));
    } else {
        // A refused quantity stays as typed, shows red, keeps the focus and leaves the count as it
        // was.
        EXPECT_EQ(p.box->text(), typed);
        EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(p.box->window()->focusWidget(), p.box);
        EXPECT_EQ(p.count(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, QuantityAsTypedTest,
                         testing::Combine(testing::ValuesIn(kQuantityBoxes), testing::ValuesIn(kTypedQuantities)),
                         [](const testing::TestParamInfo<std::tuple<QuantityBox, TypedQuantity>> &i) {
                             // Builds a name such as TrayAccessory_2c5 or …_m1c4999…, with ','
                             // written as 'c' and '-' as 'm', because a test name may hold only
                             // letters, digits and underscores.
                             std::string name = std::string(std::get<0>(i.param).name) + "_";
                             for (const char *c = std::get<1>(i.param).typed; *c; ++c)
                                 name += *c == ',' ? 'c' : (*c == '-' ? 'm' : *c);
                             return name;
                         });

// ---- Confirmations ask again what they read ----

// A value the box refuses put there while the focus was elsewhere (a section brought back with
// it, a path from another window): the step's confirmation asks the box before it counts, with
// the box's own message, and changes nothing.
class RecheckTest : public WizardBoxes, public testing::WithParamInterface<Case>
{
};

const Case kRecheckCases[] = {
    {"TrayLength",
     [](WizardBoxes &t) {
         // Recheck reaches set no focus in the box. The test clears the focus before putting the
         // value in.
         frmProjectTrassa *w = t.trayStep1(QStringLiteral("10"));
         return press(w->txtDlinaTrassu, w->cmdYes, w->lvwSpec);
     },
     "abc", kText},
    {"TrayPitch",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         return press(w->txtKrMetr, w->cmdPodtverdity, w->lvwSpec);
     },
     "-0", QStringLiteral("Шаг крепления должен быть больше 0!")},
    {"TrayHeight",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep2(QStringLiteral("10"));
         return press(w->txtVusotaPodvesa, w->cmdPodtverdity, w->lvwSpec);
     },
     "abc", kText},
    {"TrayAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayStep4();
         return press(w->txtKol88, w->cmdPomen, w->lvwAks);
     },
     "", kText},
    {"TrayKitsAdded",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayKits();
         return press(w->txtDob, w->cmdPodtvZam, w->lvwSpecGroup);
     },
     "abc", kText},
    {"TrayKitsRemoved",
     [](WizardBoxes &t) {
         frmProjectTrassa *w = t.trayKits();
         return press(w->txtUd, w->cmdUd, w->lvwSpecGroup);
     },
     "abc", kText},
    {"ChannelLength",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep1(QStringLiteral("7,5"));
         return press(w->txtDlinaTrassuKK, w->cmdYes1KK, w->lvwSpecKK);
     },
     "abc", kText},
    {"ChannelAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep3();
         return press(w->txtKolAksKK, w->cmdAksKK, w->lvwAkskk);
     },
     "abc", kText},
    {"ChannelDeviceQuantity",
     [](WizardBoxes &t) {
         frmProjectKK *w = t.channelStep4();
         return press(w->txtKolKKeui, w->cmdKKeui, w->lvwAksKKeui);
     },
     "", kText},
    {"PipeLength",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QStringLiteral("10"));
         return press(w->txtDlinaTrassuTrube, w->cmdYes1Trube, w->lvwSpecTrube);
     },
     "abc", kText},
    {"PipeAccessoryQuantity",
     [](WizardBoxes &t) {
         frmProjectTrube *w = t.pipeStep1(QStringLiteral("10"));
         test::userClick(w->cmdYes1Trube);
         w->lvwAksTrube_ItemClick(2);
         return press(w->txtKolAksTrube, w->cmdAksTrube, w->lvwAksTrube);
     },
     "abc", kText},
    {"ConduitLength",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitStep1(QStringLiteral("120"));
         return press(w->txtDlinaTrassuRukav, w->cmdYes1Rukav, w->lvwSpecRukav);
     },
     "abc", kText},
    {"ConduitPitch",
     [](WizardBoxes &t) {
         frmProjectRukav *w = t.conduitFastening(QStringLiteral("120"));
         return press(w->txtStepRukav, w->cmdYes2Rukav, w->lvwSpecRukav);
     },
     "abc", kText},
};

TEST_P(RecheckTest, ConfirmationAsksTheBoxItReads)
{
    const Case &c = GetParam();
    const Probe p = c.reach(*this);
    ASSERT_NE(p.box, nullptr);
    ASSERT_TRUE(msgs->allAnswered()) << "the way to the box asked something";
    QWidget *w = p.box->window();
    // The focus is not in the box: the guard of the command does not see it.
    if (QWidget *f = QApplication::focusWidget(); f && f->window() == w)
        f->clearFocus();
    p.box->setText(QString::fromUtf8(c.typed));
    const QStringList before = test::listRows(p.rows);
    // Snapshots every label as objectName=text, so any count the refused confirmation changed
    // would show in the comparison.
    const QStringList labels = [w] {
        QStringList out;
        for (const QLabel *l : w->findChildren<QLabel *>())
            out << l->objectName() + QLatin1Char('=') + l->text();
        return out;
    }();
    msgs->expect(c.message);
    p.press();
    ASSERT_TRUE(msgs->allAnswered());
    EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(test::listRows(p.rows), before);
    QStringList after;
    for (const QLabel *l : w->findChildren<QLabel *>())
        after << l->objectName() + QLatin1Char('=') + l->text();
    EXPECT_EQ(after, labels) << "no count changed";
    // After the refusal the box is red and holds the focus, the same state as a refusal raised by
    // typing.
    EXPECT_EQ(p.box->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(p.box->window()->focusWidget(), p.box);
}

// Each test is named by Case::name under the RefusedValues prefix.
INSTANTIATE_TEST_SUITE_P(RefusedValues, RecheckTest, testing::ValuesIn(kRecheckCases),
                         [](const testing::TestParamInfo<Case> &i) { return std::string(i.param.name); });

// A route of 1E-308 m or of 0,0000001 m is a real route: the pieces that cover it are one, its
// hangers the two at its ends; every box writes it back and the section stores it in the plain
// form. The zero rule ("Вы не указали длину трассы!") stays for a length of 0.
class TinyLengthTest : public WizardBoxes
{
};

TEST_F(TinyLengthTest, ATinyRouteIsCoveredByOnePiece)
{
    // The fastening points at a pitch of 0,0000001 m: the route over the pitch, and one.
    const struct {
        // The text typed, its plain form as the boxes write it back, and the conduit's fastening
        // points at a 0,0000001 m pitch.
        QString typed, plain, points;
    } lengths[] = {
        {QStringLiteral("1e-308"), QStringLiteral("0,") + QString(307, QLatin1Char('0')) + QStringLiteral("1"),
         QStringLiteral("1")},
        {QStringLiteral("1E-07"), QStringLiteral("0,0000001"), QStringLiteral("2")},
    };
    for (const auto &l : lengths) {
        SCOPED_TRACE(l.typed.toStdString());
        frmProjectTrassa *tray = trayStep1(l.typed);
        test::userClick(tray->cmdYes);
        EXPECT_EQ(tray->txtDlinaTrassu->text(), l.plain);
        EXPECT_TRUE(ownVisible(tray->fra2));
        // A tiny route has the two hangers at its ends, and after step 2 one tray piece covers it.
        EXPECT_EQ(tray->lblKolPodvesovKoef->text(), QStringLiteral("2"));
        EXPECT_TRUE(tray->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
        test::userClick(tray->Command1[0]);
        test::userClick(tray->cmdPodtverdity);
        EXPECT_EQ(tray->lblKolLotkovKoef->text(), QStringLiteral("1"));
        EXPECT_EQ(tray->lvwSpec->list()->cell(1, 2), QStringLiteral("1"));
        // Each wizard is unloaded before the next one opens, so the four run one after another.
        tray->unload();

        frmProjectKK *channel = channelStep1(l.typed);
        test::userClick(channel->cmdYes1KK);
        EXPECT_EQ(channel->txtDlinaTrassuKK->text(), l.plain);
        EXPECT_EQ(channel->lvwSpecKK->list()->cell(1, 2), QStringLiteral("1"));
        channel->unload();

        frmProjectTrube *pipe = pipeStep1(l.typed);
        test::userClick(pipe->cmdYes1Trube);
        EXPECT_EQ(pipe->txtDlinaTrassuTrube->text(), l.plain);
        EXPECT_EQ(pipe->lvwSpecTrube->list()->cell(1, 2), QStringLiteral("1"));
        pipe->unload();

        // conduitFastening has already confirmed step 1 with the tiny length, so the spec list
        // holds the single coil.
        frmProjectRukav *conduit = conduitFastening(l.typed);
        EXPECT_EQ(conduit->txtDlinaTrassuRukav->text(), l.plain);
        EXPECT_EQ(conduit->lvwSpecRukav->list()->cell(1, 2), QStringLiteral("1"));
        conduit->txtStepRukav->setFocus();
        conduit->txtStepRukav->setText(QStringLiteral("1e-7"));
        test::userClick(conduit->cmdYes2Rukav);
        EXPECT_EQ(conduit->txtStepRukav->text(), QStringLiteral("0,0000001"));
        EXPECT_EQ(conduit->lblKolSoedKoefRukav->text(), l.points);
        // Stored as the boxes show it.
        NewPart_Step5_Rukav::StoreSectionStepsRukav();
        // The stored rows, as fields joined by '|', must hold the length and the pitch in the
        // plain form the boxes show.
        EXPECT_EQ(test::tableRows(QStringLiteral("ТекущийПроектРукав"), QStringLiteral("ДлинаТрассы, ШагКрепеж")),
                  (QStringList{l.plain + QLatin1Char('|'), QStringLiteral("|0,0000001")}));
        // Clears the stored rows, so the second length's store is compared on its own.
        db::execute(QStringLiteral("DELETE FROM ТекущийПроектРукав"));
        conduit->unload();
    }

    // The zero rule stands.
    frmProjectTrube *none = pipeStep1(QStringLiteral("0"));
    // A length of exactly 0 is still refused with the no-length message, and the pipe spec list
    // stays empty.
    msgs->expect(QStringLiteral("Вы не указали длину трассы!"));
    test::userClick(none->cmdYes1Trube);
    EXPECT_EQ(none->lvwSpecTrube->list()->count(), 0);
    EXPECT_TRUE(msgs->allAnswered());
}

} // namespace
