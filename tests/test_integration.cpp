// A user's whole road through a project of each kind: two sections designed, the first brought
// back through the section chooser, the whole project grouped and exported, saved, closed and
// loaded again; and projects of two kinds kept apart.
#include "ChannelTestSupport.h"
#include "StorageTestSupport.h"
#include "TubeTestSupport.h"

#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "sections/SectionStore.h"

#include <QFile>
#include <QMap>

using platform::MsgAnswer;
using platform::ownVisible;
using test::rowTexts;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;
using wizards::tray::frmProjectTrassa;

namespace
{

// Every save in these tests ends with this message. It is queued with msgs->expect before
// typeAndSave, so the scripted message box is ready when the save shows it.
const QString kSaved = QStringLiteral("Проект успешно сохранен!");
// Every save and every load in these tests uses this one project name, so the single quotes inside
// it go through each save and each load by name.
const QString kName = QStringLiteral("Корпус 'Б'");
// Panel 5 of the status bar and the section chooser show these captions. A freshly opened project
// starts at the first one.
const QString kSection1 = QStringLiteral("Участок №1");
const QString kSection2 = QStringLiteral("Участок №2");
// The design of wireTrayWithAdapter uses this caption, and so does the note that "Новый участок"
// shows afterwards. Both must use the same text, or the scripted message will not match.
const QString kWireAdapter = QStringLiteral("Переходник 200х60/300х100 ПР");

// What the walk needs of one kind's window.
struct Kind {
    // word is what lblTproject shows and what the load menu is given to pick the kind. The two
    // tables are the working tables that must be empty after a close. formName is the key window()
    // passes to forms::find.
    QString word, stepTable, specTable, formName;
    // Returns the window that was just opened, or nullptr if none opened. Callers check for
    // nullptr before they use it.
    std::function<platform::Form *()> open;
    // Designs the open window's section to its last step; the section number varies the route.
    std::function<void(platform::Form *, int)> design;
    // spec lists the active section, others lists the rest of the project, and allGrouped is the
    // whole project grouped after "Завершить расчёт проекта".
    std::function<platform::ReportListView *(platform::Form *)> spec, others, allGrouped;
    // Chosen on the specification tab before finish is clicked, so that finish groups the whole
    // project and not one section.
    std::function<platform::OptionButton *(platform::Form *)> projectScope;
    // Tab 1 holds the step frames and tab 2 the specification. The helpers select tab 1 before
    // walking back or confirming, and tab 2 before grouping, saving or starting a new section.
    std::function<platform::TabStrip *(platform::Form *)> tabs;
    // Plain clicks on these go through runClickHandler. Only confirmLast is clicked as a user
    // would click it, in confirmAgain.
    std::function<platform::Button *(platform::Form *)> newSection, finish, excel, save;
    // The confirmation of the last step a designed section reached.
    std::function<platform::Button *(platform::Form *)> confirmLast;
    // The step state of section 1 after a restore, and any further checks on that window.
    std::function<void(platform::Form *)> checkSection1;
    // What "Новый участок" tells of the section just finished, if anything.
    QString newSectionNote;
    // Checks on a restored section confirmed again, after its lists were compared.
    std::function<void(platform::Form *)> checkConfirmedAgain;
    // Checks on a section just brought back, switched to or loaded, before anything is confirmed.
    std::function<void(platform::Form *)> checkRestored;
    // Whether the walk goes on through a save and a load: not for a section whose confirmation
    // takes it a step further than it was stored.
    bool saveAndLoad = true;
};

// Quantities summed by name and article, as "name|article|qty", sorted.
QStringList summed(const QStringList &rows)
{
    // The key is "name|article", so rows of one article in different sections add up. For example
    // "X|A|2|…" and "X|A|3|…" become "X|A|5".
    QMap<QString, double> sums;
    for (const QString &r : rows) {
        // Each row needs at least three '|' fields, with the quantity in the third. Any later
        // fields, such as the kind column of rowTexts, are ignored.
        const QStringList f = r.split(QLatin1Char('|'));
        // The quantity is parsed as a Russian-format number, so "7,5" counts as 7.5. A quantity
        // that cannot be parsed counts as 0 and does not stop the sum.
        sums[f[0] + QLatin1Char('|') + f[1]] += platform::parseNumber(f[2]).value_or(0);
    }
    QStringList out;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        out << it.key() + QLatin1Char('|') + platform::formatNumber(it.value());
    // Sorted to match groupedRows, which also sorts, so the two lists compare equal whatever order
    // the grouping puts its rows in.
    out.sort();
    return out;
}

// Reduces each row of a grouped list to its text and the first two sub-items, the same
// "name|article|qty" form that summed produces.
QStringList groupedRows(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << (QStringList{r.text} + r.sub.mid(0, 2)).join(QLatin1Char('|'));
    out.sort();
    return out;
}

// A list as one line per row, readable when a comparison fails.
std::string lines(const QStringList &rows)
{
    // Turns a list into one string, so gtest prints the whole list line by line when a comparison
    // fails.
    return rows.join(QLatin1Char('\n')).toStdString();
}

QStringList chooserEntries()
{
    // Reads the captions of the status-bar section chooser in their list order. The tests compare
    // this against both section captions.
    return test::comboEntries(sections::container()->cboPart);
}

// Each test drives the real windows through the main window, with message boxes scripted by msgs.
// Every Kind built here captures or calls into this fixture, so it must not outlive it.
class IntegrationTest : public test::TubeTest
{
  protected:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        // The tray and channel windows keep static state between tests. Resetting it keeps one
        // test's leftovers from changing the next one.
        frmProjectTrassa::state() = {};
        frmProjectKK::state() = {};
        // A fixed clock makes the export file names in walk predictable.
        test::useFixedWallClock();
    }

    // Scripts both close questions before the close starts, because they are shown during
    // requestClose: saving is declined with Cancel, and closing is confirmed.
    void closeProject(platform::Form *w)
    {
        msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
        msgs->expect(QStringLiteral("Вы хотите закрыть проект?"));
        ASSERT_NE(w, nullptr);
        w->requestClose();
        // Lets the events posted by the close run, before the caller checks that window(k) is
        // gone.
        QCoreApplication::processEvents();
    }

    // ---- The four kinds ----

    static int rowOf(const platform::ReportListView *list, const QString &name)
    {
        // Rows are numbered from 1 up to count(), the numbering that the ItemClick handlers and
        // cell() use.
        const platform::ReportModel *m = list->list();
        for (int i = 1; i <= m->count(); ++i)
            if (m->row(i).text == name)
                return i;
        // When nothing matches, a failure is recorded and 0 is returned. The caller still goes on
        // with row 0, so one missing name can fail several later checks.
        ADD_FAILURE() << "not listed: " << name.toStdString();
        return 0;
    }

    // Picks the execution and the kind in their combo boxes before clicking the channel's row,
    // because the row list depends on both. If a selectText fails, ASSERT leaves only this helper,
    // and the caller goes on.
    static void chooseChannel(frmProjectKK *w, const QString &execution, const QString &kind, const QString &channel)
    {
        ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(execution));
        ASSERT_TRUE(w->cboTipKK->selectText(kind));
        w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, channel));
    }

    // An accessory (step 3) or a wiring device (step 4) clicked, its quantity typed, "Добавить".
    static void giveQuantity(frmProjectKK *w, bool device, const QString &name, const char *quantity)
    {
        // Step 3 uses the accessory list, box and button, and step 4 uses the wiring-device ones.
        // The flag picks the whole set together.
        platform::ReportListView *list = device ? w->lvwAksKKeui : w->lvwAkskk;
        platform::ValidatingEdit *box = device ? w->txtKolKKeui : w->txtKolAksKK;
        const int row = rowOf(list, name);
        if (device)
            w->lvwAksKKeui_ItemClick(row);
        else
            w->lvwAkskk_ItemClick(row);
        // The box takes the focus before its text is set, so the real click on "Добавить" takes
        // the focus from the box the way it would after typing.
        box->setFocus(Qt::OtherFocusReason);
        box->setText(QString::fromUtf8(quantity));
        // A quantity of "0" given to a name that already has one sets it back to 0. The zeroed
        // Kinds below rely on this.
        test::userClick(device ? w->cmdKKeui : w->cmdAksKK);
    }

    // "Лоток проволочный 200х60" on wall hangers, connector 1.
    static test::TrayDesign wireTray()
    {
        // Only the type and the tray are set. The other fields keep the TrayDesign defaults, which
        // the comment above names as connector 1.
        test::TrayDesign d{QStringLiteral("Проволочный"), QStringLiteral("Лоток проволочный 200х60")};
        d.hangerKind = QStringLiteral("Настенный");
        return d;
    }

    // The plain tray of the walk. The other tray Kinds start from it and replace its design or its
    // checks.
    Kind tray()
    {
        Kind k;
        k.word = QStringLiteral("Лоток");
        k.stepTable = QStringLiteral("ТекущийПроект");
        k.specTable = QStringLiteral("ТекущийПроектСпецификация");
        k.formName = frmProjectTrassa::kFormName;
        // Opens the window through the project-type chooser as "Лоток", then returns the tray
        // window if one opened, else nullptr.
        k.open = [] {
            auto *chooser = platform::forms::get<app::frmTypeProject>();
            chooser->optTypeLotok->setValue(true);
            chooser->cmdOk->runClickHandler();
            // Runs the events that the chooser's OK click posted, so the project window exists
            // before peek looks for it.
            QCoreApplication::processEvents();
            return platform::forms::peek<frmProjectTrassa>();
        };
        // The section number changes the route. Section 1 has 6 m and 2 turns, section 2 has 9 m
        // and 3 turns, so the two lists differ and walk's summed totals come from both.
        k.design = [](platform::Form *f, int section) {
            test::TrayDesign d = wireTray();
            d.length = section == 1 ? QStringLiteral("6") : QStringLiteral("9");
            d.accessories = {{QStringLiteral("Поворот 90° 200х60 ПР"), section == 1 ? "2" : "3"}};
            test::designTray(qobject_cast<frmProjectTrassa *>(f), d);
        };
        k.spec = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->lvwSpec; };
        k.others = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->lvwSpecAll; };
        k.allGrouped = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->lvwSpecAllGroup; };
        k.projectScope = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->opt2; };
        k.newSection = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->cmdNovUchast; };
        k.finish = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->cmdFinish; };
        k.excel = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->cmdExcel; };
        k.tabs = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->TabStrip1; };
        k.save = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->cmdSave; };
        k.confirmLast = [](platform::Form *f) { return qobject_cast<frmProjectTrassa *>(f)->cmdPodtverdity4; };
        // Runs after section 1 is brought back through the chooser or loaded. The window must be
        // back at step 4, with section 1's tray and length rather than section 2's.
        k.checkSection1 = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            EXPECT_TRUE(ownVisible(w->fra4));
            EXPECT_EQ(w->lblLotok->text(), QStringLiteral("Лоток проволочный 200х60"));
            EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("6"));
        };
        return k;
    }

    // "Лоток перфорированный 200х50" with its lid on 10 m, ceiling hangers of variant 1 at 0,8 m
    // every 1,5 m, connector 1, two turns; the lid's own count corrected in step 4 if asked.
    Kind trayWithLid(bool lidCorrected = true)
    {
        // Every section gets the same design, because the section number is ignored. The only
        // change is whether the lid count of 5 is typed in step 4.
        Kind k = tray();
        k.design = [lidCorrected](platform::Form *f, int) {
            test::TrayDesign d{test::kPerf, QStringLiteral("Лоток перфорированный 200х50"), QStringLiteral("10")};
            d.lid = true;
            d.hangerKind = QStringLiteral("Потолочный");
            d.height = QStringLiteral("0,8");
            d.pitch = QStringLiteral("1,5");
            d.accessories = {{QStringLiteral("Поворот 90° 200х50 ПФ"), QStringLiteral("2")}};
            if (lidCorrected)
                d.accessories.append({QStringLiteral("Крышка лотка 200х50 ПФ"), QStringLiteral("5")});
            test::designTray(qobject_cast<frmProjectTrassa *>(f), d);
        };
        k.checkConfirmedAgain = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            const QStringList rows = rowTexts(w->lvwSpec);
            // After the lid is corrected, the restored section confirmed again must still have 13
            // rows, with the lid at 5 and the lid corners at 4.
            EXPECT_EQ(rows.size(), 13);
            EXPECT_TRUE(rows.contains(QStringLiteral("Крышка лотка 200|KR-200|5|Крышка")));
            EXPECT_TRUE(rows.contains(QStringLiteral("Поворот 90° 200х50 ПФ, Крышка|KA-K90-P-2005|4|Аксессуар")));
        };
        return k;
    }

    // The tray with its lid walked back from step 4 to the step given (2 or 3), which is then the
    // last step it reached.
    Kind trayWithLidBackAt(int step)
    {
        // Confirming the hanger step counts the lids afresh, as it does in any window.
        Kind k = trayWithLid(step != 2);
        // The inherited design is copied first and captured by value. The new lambda calls the
        // copy, not itself.
        const auto design = k.design;
        k.design = [design, step](platform::Form *f, int section) {
            design(f, section);
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            // From step 4, cmdBack4 leads to step 3 and cmdBack3 to step 2. The tab must be on the
            // steps before either back button is used.
            w->TabStrip1->selectTab(1);
            w->cmdBack4->runClickHandler();
            if (step == 2)
                w->cmdBack3->runClickHandler();
            ASSERT_TRUE(ownVisible(step == 2 ? w->fra2 : w->fra3));
        };
        // The confirm button of the step the walk stopped at: cmdPodtverdity at step 2 and
        // cmdPodtverdity3 at step 3.
        k.confirmLast = [step](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            return step == 2 ? w->cmdPodtverdity : w->cmdPodtverdity3;
        };
        // Confirming again moves one step on, from step 2 to fra3 or from step 3 to fra4. Only
        // that is checked, not the list.
        k.checkConfirmedAgain = [step](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            EXPECT_TRUE(ownVisible(step == 2 ? w->fra3 : w->fra4));
        };
        // With this off, restoreWalk stops after the first confirmAgain and never saves or loads.
        k.saveAndLoad = false;
        return k;
    }

    // A tray with its lid whose lid corners are set to 0 in step 4 (no lid corner wanted), beside
    // two turns: on one tier "Лоток перфорированный 200х50" (10 m, ceiling hangers of variant 1 at
    // 0,8 m every 1,5 m), on two "Лоток перфорированный 100х50 НЖ" (4 m, wall hangers of variant 2).
    // The lid corners start at T × K; once set to 0 they stay 0 whichever way the section comes
    // back, and no lid-corner row appears.
    Kind trayWithZeroedLidCorner(int tiers)
    {
        Kind k = tray();
        // On one tier the size is "200х50 ПФ", and on two tiers "100х50 ПФ НЖ". The turn and its
        // lid corner are named from that size, so the same names work for either variant.
        const QString size = tiers == 1 ? QStringLiteral("200х50 ПФ") : QStringLiteral("100х50 ПФ НЖ");
        const QString turn = QStringLiteral("Поворот 90° ") + size;
        const QString corner = turn + QStringLiteral(", Крышка");
        k.design = [tiers, turn, corner](platform::Form *f, int) {
            test::TrayDesign d{test::kPerf, QString(), QString()};
            if (tiers == 1) {
                d.tray = QStringLiteral("Лоток перфорированный 200х50");
                d.length = QStringLiteral("10");
                d.hangerKind = QStringLiteral("Потолочный");
                d.height = QStringLiteral("0,8");
                d.pitch = QStringLiteral("1,5");
            } else {
                d.execution = QStringLiteral("Нержавеющая сталь");
                d.tray = QStringLiteral("Лоток перфорированный 100х50 НЖ");
                d.length = QStringLiteral("4");
                d.hangerKind = QStringLiteral("Настенный");
                d.hanger = 2;
            }
            d.lid = true;
            d.accessories = {{turn, QStringLiteral("2")}, {corner, QStringLiteral("0")}};
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            // The design stops with step 4 shown but not yet confirmed. That lets the starting
            // corner count be read before the quantities are set.
            d.lastStep = 3;
            test::designTray(w, d);
            ASSERT_TRUE(ownVisible(w->fra4));
            // The tier count shown in step 4 must equal the variant's tiers, 1 or 2, because it is
            // one factor of the corner start below.
            ASSERT_EQ(w->lblKolTrassKoef->text(), QString::number(tiers));
            // The corners start at T × K.
            const QString start = platform::formatNumber(platform::numberOr0(w->lblKolTrassKoef->text()) *
                                                         platform::numberOr0(w->lblKolKrushekKoef->text()));
            // The corner row starts at tiers × K, read from the two labels. For example, a K label
            // of "2" on one tier gives a start of "2". The start must not be 0, or setting it to 0
            // would show nothing.
            EXPECT_EQ(w->lvwAks->list()->cell(rowOf(w->lvwAks, corner), 2), start);
            EXPECT_NE(start, QStringLiteral("0"));
            // Writes each accessory's quantity into step 4's list, so the corner goes from its
            // start to "0" and the turn to "2". Step 4 is then confirmed.
            for (const auto &[name, quantity] : d.accessories)
                test::setTrayAccessory(w, name, quantity);
            w->cmdPodtverdity4->runClickHandler();
        };
        // Back from the chooser or from a load, before anything is confirmed, the corner must
        // still be "0" and not its start again. The turn must be "2" and the tier count unchanged.
        k.checkRestored = [turn, corner, tiers](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            ASSERT_TRUE(ownVisible(w->fra4));
            EXPECT_EQ(w->lvwAks->list()->cell(rowOf(w->lvwAks, corner), 2), QStringLiteral("0"));
            EXPECT_EQ(w->lvwAks->list()->cell(rowOf(w->lvwAks, turn), 2), QStringLiteral("2"));
            EXPECT_EQ(w->lblKolTrassKoef->text(), QString::number(tiers));
        };
        k.checkConfirmedAgain = [corner](platform::Form *f) {
            const QStringList rows = rowTexts(qobject_cast<frmProjectTrassa *>(f)->lvwSpec);
            // The spec must have no row at all for the zeroed corner. When the check fails, every
            // row is printed.
            EXPECT_TRUE(rows.filter(corner).isEmpty()) << lines(rows);
        };
        return k;
    }

    // "Лоток проволочный 200х60" on 2,5 m, wall hangers of variant 2, connector 2, turns, cable
    // holders and an adapter.
    Kind wireTrayWithAdapter()
    {
        Kind k = tray();
        // The design uses 2,5 m on wall hangers of variant 2 with connector 2, plus turns, cable
        // holders and the adapter. It is the same for each section.
        k.design = [](platform::Form *f, int) {
            test::TrayDesign d = wireTray();
            d.length = QStringLiteral("2,5");
            d.hanger = 2;
            d.connector = 2;
            d.accessories = {{QStringLiteral("Поворот 90° 200х60 ПР"), QStringLiteral("2")},
                             {QStringLiteral("Держатель кабеля 200х60 ПР"), QStringLiteral("5")}};
            d.adapter = kWireAdapter;
            test::designTray(qobject_cast<frmProjectTrassa *>(f), d);
        };
        // The parts are joined with "\r", as the window's message writes them. storedProject
        // queues this note only when it is not empty.
        k.newSectionNote =
            QStringLiteral("Новый участок.\rНа предыдущем участке был выбран переходник:\r") + kWireAdapter;
        k.checkConfirmedAgain = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrassa *>(f);
            const QStringList rows = rowTexts(w->lvwSpec);
            // With connector 2, the confirmed list must have this kit line and no "КС М6х10" row.
            EXPECT_TRUE(
                rows.contains(QStringLiteral("Соединительный комплект одинарный RQ55|TBX42-RQ-55|4|Аксессуар")));
            EXPECT_TRUE(rows.filter(QStringLiteral("КС М6х10")).isEmpty());
            // The kit corrections are offered for the wire tray.
            EXPECT_TRUE(ownVisible(w->fraZamena));
        };
        return k;
    }

    // The channel of the walk. Its open lambda captures this, as do those of pipe and conduit, so
    // a Kind from here is used only inside the same test.
    Kind channel()
    {
        Kind k;
        k.word = QStringLiteral("Кабель-канал");
        k.stepTable = QStringLiteral("ТекущийПроектКК");
        k.specTable = QStringLiteral("ТекущийПроектСпецификацияКК");
        k.formName = frmProjectKK::kFormName;
        k.open = [this] { return openChannelWindowHere(); };
        // Section 1 has 7,5 m, 2 outer corners, 3 sockets and mounting option 1. Section 2 has 4
        // m, 5 corners, 1 socket and option 2. The design ends by confirming step 4.
        k.design = [](platform::Form *f, int section) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            chooseChannel(w, QStringLiteral("Электромонтажные"), QStringLiteral("Магистральный"),
                          QStringLiteral("Кабель-канал 100х60"));
            w->chkKrushkaKK->setValue(1);
            type(w->txtDlinaTrassuKK, section == 1 ? QStringLiteral("7,5") : QStringLiteral("4"));
            w->cmdYes1KK->runClickHandler();
            w->Command2[2]->runClickHandler();
            w->cmdYes2KK->runClickHandler();
            giveQuantity(w, false, QStringLiteral("Угол внешний 100х60"), section == 1 ? "2" : "5");
            w->cmdYes3KK->runClickHandler();
            giveQuantity(w, true, QStringLiteral("Розетка 2К+З 45х45"), section == 1 ? "3" : "1");
            // A mounting option in the step frame beside the specification tab's scope options.
            (section == 1 ? w->optEUI1 : w->optEUI2)->setValue(true);
            w->cmdYes4KK->runClickHandler();
        };
        k.spec = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->lvwSpecKK; };
        k.others = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->lvwSpecAllKK; };
        k.allGrouped = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->lvwSpecAllGroupKK; };
        k.projectScope = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->opt2KK; };
        k.newSection = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdNovUchastKK; };
        k.finish = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdFinishKK; };
        k.excel = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdExcelKK; };
        k.tabs = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->TbsKK; };
        k.save = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdSaveKK; };
        k.confirmLast = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdYes4KK; };
        // Besides showing step 4 with section 1's channel, length and socket count, this check
        // confirms again, walks back to step 3 and on to step 4, and the list must be the same
        // after each of these.
        k.checkSection1 = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            EXPECT_TRUE(ownVisible(w->fraStep4KK));
            EXPECT_EQ(w->lblKK->text(), QStringLiteral("Кабель-канал 100х60"));
            EXPECT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("7,5"));
            const platform::ReportModel *devices = w->lvwAksKKeui->list();
            EXPECT_EQ(devices->cell(rowOf(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45")), 2),
                      QStringLiteral("3"));
            // A section restored at its last step, confirmed again and walked back a step, keeps
            // its accessories and their quantities.
            const QStringList before = rowTexts(w->lvwSpecKK);
            w->cmdYes4KK->runClickHandler();
            // Confirming step 4 at once, with nothing changed, must keep the rows in the same
            // order.
            EXPECT_EQ(rowTexts(w->lvwSpecKK), before);
            w->TbsKK->selectTab(1);
            w->cmdBack4KK->runClickHandler();
            ASSERT_TRUE(ownVisible(w->fraStep3KK));
            EXPECT_EQ(w->lvwAkskk->list()->cell(rowOf(w->lvwAkskk, QStringLiteral("Угол внешний 100х60")), 2),
                      QStringLiteral("2"));
            w->cmdYes3KK->runClickHandler();
            // Confirming step 3 lists the devices afresh, so the socket's 3 is given again before
            // step 4 is confirmed.
            giveQuantity(w, true, QStringLiteral("Розетка 2К+З 45х45"), "3");
            w->cmdYes4KK->runClickHandler();
            // After the walk back, the rows are compared sorted, since the rebuilt list may hold
            // them in another order.
            QStringList again = rowTexts(w->lvwSpecKK), want = before;
            again.sort();
            want.sort();
            EXPECT_EQ(again, want);
        };
        return k;
    }

    Kind pipe()
    {
        Kind k;
        k.word = QStringLiteral("Труба");
        k.stepTable = QStringLiteral("ТекущийПроектТруба");
        k.specTable = QStringLiteral("ТекущийПроектСпецификацияТруба");
        k.formName = frmProjectTrube::kFormName;
        k.open = [this] { return openPipeWindow(); };
        // Section 1 has 10 m and 2 of the accessory in row 2; section 2 has 25 m and 4 of it. The
        // design ends by confirming step 2, the pipe's last step.
        k.design = [](platform::Form *f, int section) {
            auto *w = qobject_cast<frmProjectTrube *>(f);
            choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                       QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
            type(w->txtDlinaTrassuTrube, section == 1 ? QStringLiteral("10") : QStringLiteral("25"));
            w->cmdYes1Trube->runClickHandler();
            w->lvwAksTrube_ItemClick(2);
            type(w->txtKolAksTrube, section == 1 ? QStringLiteral("2") : QStringLiteral("4"));
            w->cmdAksTrube->runClickHandler();
            w->cmdYes2Trube->runClickHandler();
        };
        k.spec = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecTrube; };
        k.others = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecAllTrube; };
        k.allGrouped = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecAllGroupTrube; };
        k.projectScope = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->opt2Trube; };
        k.newSection = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdNovUchastTrube; };
        k.finish = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdFinishTrube; };
        k.excel = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdExcelTrube; };
        k.tabs = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->TbsTrube; };
        k.save = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdSaveTrube; };
        k.confirmLast = [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdYes2Trube; };
        k.checkSection1 = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrube *>(f);
            EXPECT_TRUE(ownVisible(w->fraStep2Trube));
            EXPECT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("10"));
            // Column 2 of row 2 is the quantity typed for section 1. It must not be section 2's 4.
            EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("2"));
        };
        return k;
    }

    Kind conduit()
    {
        Kind k;
        k.word = QStringLiteral("Рукав");
        k.stepTable = QStringLiteral("ТекущийПроектРукав");
        k.specTable = QStringLiteral("ТекущийПроектСпецификацияРукав");
        k.formName = frmProjectRukav::kFormName;
        k.open = [this] { return openConduitWindow(); };
        // Section 1 has 120 m at a step of 1,5; section 2 has 60 m at a step of 1. The design ends
        // by confirming step 2.
        k.design = [](platform::Form *f, int section) {
            auto *w = qobject_cast<frmProjectRukav *>(f);
            chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
            type(w->txtDlinaTrassuRukav, section == 1 ? QStringLiteral("120") : QStringLiteral("60"));
            w->cmdYes1Rukav->runClickHandler();
            w->Command2[2]->runClickHandler();
            type(w->txtStepRukav, section == 1 ? QStringLiteral("1,5") : QStringLiteral("1"));
            w->cmdYes2Rukav->runClickHandler();
        };
        k.spec = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecRukav; };
        k.others = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecAllRukav; };
        k.allGrouped = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecAllGroupRukav; };
        k.projectScope = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->opt2Rukav; };
        k.newSection = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdNovUchastRukav; };
        k.finish = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdFinishRukav; };
        k.excel = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdExcelRukav; };
        k.tabs = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->TbsRukav; };
        k.save = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdSaveRukav; };
        k.confirmLast = [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdYes2Rukav; };
        k.checkSection1 = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectRukav *>(f);
            EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
            EXPECT_EQ(w->txtDlinaTrassuRukav->text(), QStringLiteral("120"));
            EXPECT_EQ(w->txtStepRukav->text(), QStringLiteral("1,5"));
        };
        return k;
    }

    // The channel of the walk, whose section 1 has the wiring devices' mounting variant 1.
    Kind channelWithMounting()
    {
        // Section 1 of channel() sets optEUI1. Only that option is checked after confirming again.
        // The list itself is compared by confirmAgain.
        Kind k = channel();
        k.checkConfirmedAgain = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            EXPECT_TRUE(w->optEUI1->value());
        };
        return k;
    }

    // The channel of the walk with an accessory and a wiring device each given a quantity and set
    // back to 0 beside others that keep theirs: the zeroed ones show 0 whichever way the section
    // comes back, and have no row.
    Kind channelWithZeroedAccessoryAndDevice()
    {
        // Only the restore walk uses this Kind. checkSection1 is set to nullptr because
        // designTwoSections calls it unchecked, so this Kind must not be given to walk or
        // designTwoSections.
        Kind k = channel();
        k.design = [](platform::Form *f, int) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            chooseChannel(w, QStringLiteral("Электромонтажные"), QStringLiteral("Магистральный"),
                          QStringLiteral("Кабель-канал 100х60"));
            w->chkKrushkaKK->setValue(1);
            type(w->txtDlinaTrassuKK, QStringLiteral("7,5"));
            w->cmdYes1KK->runClickHandler();
            w->Command2[2]->runClickHandler();
            w->cmdYes2KK->runClickHandler();
            giveQuantity(w, false, QStringLiteral("Угол внешний 100х60"), "2");
            // The T-branch gets 3 and is then given 0, and the same happens to the switch. The
            // corner and the socket keep 2 and 3.
            giveQuantity(w, false, QStringLiteral("Т-отвод 100х60"), "3");
            giveQuantity(w, false, QStringLiteral("Т-отвод 100х60"), "0");
            w->cmdYes3KK->runClickHandler();
            giveQuantity(w, true, QStringLiteral("Розетка 2К+З 45х45"), "3");
            giveQuantity(w, true, QStringLiteral("Выключатель одноклавишный 45х45"), "4");
            giveQuantity(w, true, QStringLiteral("Выключатель одноклавишный 45х45"), "0");
            w->optEUI1->setValue(true);
            w->cmdYes4KK->runClickHandler();
        };
        k.checkSection1 = nullptr;
        // After a restore, step 4 must show the socket at 3 and the switch at 0, not at the 4 it
        // once had.
        k.checkRestored = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            ASSERT_TRUE(ownVisible(w->fraStep4KK));
            const platform::ReportModel *devices = w->lvwAksKKeui->list();
            EXPECT_EQ(devices->cell(rowOf(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45")), 2),
                      QStringLiteral("3"));
            EXPECT_EQ(devices->cell(rowOf(w->lvwAksKKeui, QStringLiteral("Выключатель одноклавишный 45х45")), 2),
                      QStringLiteral("0"));
        };
        k.checkConfirmedAgain = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            // The list as confirmed again must have no row for either zeroed item before the walk
            // back.
            const QStringList before = rowTexts(w->lvwSpecKK);
            EXPECT_TRUE(before.filter(QStringLiteral("Выключатель")).isEmpty());
            EXPECT_TRUE(before.filter(QStringLiteral("Т-отвод")).isEmpty());
            // Walked back to the accessories: the zeroed one shows 0; confirmed on to the devices
            // (which the accessory step lists afresh) with the same devices, the same rows.
            w->TbsKK->selectTab(1);
            w->cmdBack4KK->runClickHandler();
            ASSERT_TRUE(ownVisible(w->fraStep3KK));
            const platform::ReportModel *accessories = w->lvwAkskk->list();
            EXPECT_EQ(accessories->cell(rowOf(w->lvwAkskk, QStringLiteral("Угол внешний 100х60")), 2),
                      QStringLiteral("2"));
            EXPECT_EQ(accessories->cell(rowOf(w->lvwAkskk, QStringLiteral("Т-отвод 100х60")), 2), QStringLiteral("0"));
            w->cmdYes3KK->runClickHandler();
            // Step 3's confirmation lists the devices afresh. So the socket's quantity and the
            // mounting option are given again, the same as in the design, before the lists are
            // compared.
            giveQuantity(w, true, QStringLiteral("Розетка 2К+З 45х45"), "3");
            w->optEUI1->setValue(true);
            w->cmdYes4KK->runClickHandler();
            QStringList again = rowTexts(w->lvwSpecKK), want = before;
            again.sort();
            want.sort();
            EXPECT_EQ(lines(again), lines(want));
        };
        return k;
    }

    // A decorative channel ends with its accessories: one given 2, one given 3 and set back to 0.
    Kind decorChannelWithZeroedAccessory()
    {
        Kind k = channel();
        // The lambda captures this for msgs. Confirming step 1 shows the connection-type message,
        // so it is queued before the click, and Command2[0] is clicked after it.
        k.design = [this](platform::Form *f, int) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            chooseChannel(w, QStringLiteral("Декоративные"), QStringLiteral("Декор дуб"),
                          QStringLiteral("Кабель-канал 40х25 декор дуб"));
            type(w->txtDlinaTrassuKK, QStringLiteral("3"));
            msgs->expect(QStringLiteral("Вы не указали тип соединения!"));
            w->cmdYes1KK->runClickHandler();
            w->Command2[0]->runClickHandler();
            w->cmdYes2KK->runClickHandler();
            giveQuantity(w, false, QStringLiteral("Заглушка торцевая 40х25 декор дуб"), "2");
            giveQuantity(w, false, QStringLiteral("Угол внешний 40х25 декор дуб"), "3");
            giveQuantity(w, false, QStringLiteral("Угол внешний 40х25 декор дуб"), "0");
            // The design stops at step 3, so confirmLast and checkRestored use step 3's button and
            // frame, not step 4's.
            w->cmdYes3KK->runClickHandler();
        };
        k.confirmLast = [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdYes3KK; };
        k.checkSection1 = nullptr;
        k.checkRestored = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectKK *>(f);
            ASSERT_TRUE(ownVisible(w->fraStep3KK));
            const platform::ReportModel *accessories = w->lvwAkskk->list();
            EXPECT_EQ(accessories->cell(rowOf(w->lvwAkskk, QStringLiteral("Заглушка торцевая 40х25 декор дуб")), 2),
                      QStringLiteral("2"));
            // The corner given 3 and then 0 must come back as "0", next to the end cap's 2.
            EXPECT_EQ(accessories->cell(rowOf(w->lvwAkskk, QStringLiteral("Угол внешний 40х25 декор дуб")), 2),
                      QStringLiteral("0"));
        };
        k.checkConfirmedAgain = [](platform::Form *f) {
            EXPECT_TRUE(rowTexts(qobject_cast<frmProjectKK *>(f)->lvwSpecKK).filter(QStringLiteral("Угол")).isEmpty());
        };
        return k;
    }

    // The pipe of the walk with an accessory given 4 and set back to 0 beside one that keeps 2.
    Kind pipeWithZeroedAccessory()
    {
        Kind k = pipe();
        k.design = [](platform::Form *f, int) {
            auto *w = qobject_cast<frmProjectTrube *>(f);
            choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                       QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
            type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
            w->cmdYes1Trube->runClickHandler();
            // Row 2 gets 2. Row 4 gets 4 and is then set back to 0 with the same item click and
            // add.
            for (const auto &[row, quantity] : {std::pair{2, "2"}, std::pair{4, "4"}, std::pair{4, "0"}}) {
                w->lvwAksTrube_ItemClick(row);
                type(w->txtKolAksTrube, QString::fromUtf8(quantity));
                w->cmdAksTrube->runClickHandler();
            }
            w->cmdYes2Trube->runClickHandler();
        };
        k.checkSection1 = nullptr;
        k.checkRestored = [](platform::Form *f) {
            auto *w = qobject_cast<frmProjectTrube *>(f);
            ASSERT_TRUE(ownVisible(w->fraStep2Trube));
            EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("2"));
            // Cells are read by row number. Row 4 must show "0" after a restore, and the restored
            // spec is checked for no "Ответвитель" row.
            EXPECT_EQ(w->lvwAksTrube->list()->cell(4, 2), QStringLiteral("0"));
        };
        k.checkConfirmedAgain = [](platform::Form *f) {
            EXPECT_TRUE(rowTexts(qobject_cast<frmProjectTrube *>(f)->lvwSpecTrube)
                            .filter(QStringLiteral("Ответвитель"))
                            .isEmpty());
        };
        return k;
    }

    // Does the same as tray's open, but picks the channel kind in the project-type chooser.
    frmProjectKK *openChannelWindowHere()
    {
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        chooser->optTypeKK->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        return platform::forms::peek<frmProjectKK>();
    }

    // Looks the window up by name on each call, because "Новый участок", switching sections and
    // loading can all leave a different window object.
    platform::Form *window(const Kind &k) { return platform::forms::find(k.formName); }

    // Two sections designed, section 1 brought back through the chooser; returns both lists.
    std::pair<QStringList, QStringList> designTwoSections(const Kind &k)
    {
        // startMain runs only if no main window exists, so a test can design two projects in one
        // main window.
        if (!app::MDIForm1::instance())
            startMain();
        platform::Form *w = k.open();
        EXPECT_NE(w, nullptr);
        // An empty pair means the window did not open. Callers check first for emptiness before
        // they use the pair.
        if (!w)
            return {};
        EXPECT_EQ(sections::container()->lblTproject->text(), k.word);
        EXPECT_EQ(app::panelText(5), kSection1);
        k.design(w, 1);
        const QStringList first = rowTexts(k.spec(w));
        EXPECT_FALSE(first.isEmpty());
        k.newSection(w)->runClickHandler();
        w = window(k);
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        // After "Новый участок", panel 5 shows section 2 and panel 7 shows "1". The others list
        // must be exactly section 1's rows.
        EXPECT_EQ(app::panelText(5), kSection2);
        EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
        EXPECT_EQ(rowTexts(k.others(w)), first);
        k.design(w, 2);
        const QStringList second = rowTexts(k.spec(w));
        EXPECT_FALSE(second.isEmpty());

        // Switching through the chooser's selectText stores section 2 and brings back section 1.
        EXPECT_TRUE(sections::container()->cboPart->selectText(kSection1));
        w = window(k);
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        EXPECT_EQ(app::panelText(5), kSection1);
        // With both sections stored, panel 7 shows "2" and the chooser lists both captions, in
        // order.
        EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
        EXPECT_EQ(chooserEntries(), (QStringList{kSection1, kSection2}));
        EXPECT_EQ(rowTexts(k.spec(w)), first);
        EXPECT_EQ(rowTexts(k.others(w)), second);
        // A null checkSection1 throws std::bad_function_call here, so only Kinds that keep it
        // reach this point.
        k.checkSection1(w);
        return {first, second};
    }

    // "Прочие участки", "Завершить расчёт проекта": the whole project's grouped list.
    static QStringList projectGrouped(const Kind &k, platform::Form *w)
    {
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        // The scope option and finish are on tab 2. The returned rows are full rowTexts, not the
        // reduced form of groupedRows.
        k.tabs(w)->selectTab(2);
        k.projectScope(w)->setValue(true);
        k.finish(w)->runClickHandler();
        EXPECT_TRUE(ownVisible(k.allGrouped(w)));
        return rowTexts(k.allGrouped(w));
    }

    // "Новый участок" on the active section; in the new, still empty section the whole project is
    // every section as stored.
    QStringList storedProject(const Kind &k)
    {
        // The note is queued before the click that shows it. Kinds with an empty note queue
        // nothing.
        if (!k.newSectionNote.isEmpty())
            msgs->expect(k.newSectionNote);
        // The next caption is worked out from panel 5. For example "Участок №1" gives number 1,
        // and caption 2 is "Участок №2", which panel 5 must show after the click.
        const QString next = NewPart_Step5::sectionCaption(NewPart_Step5::sectionNumber(app::panelText(5)) + 1);
        platform::Form *w = window(k);
        EXPECT_NE(w, nullptr);
        if (!w)
            return {};
        k.tabs(w)->selectTab(2);
        k.newSection(w)->runClickHandler();
        EXPECT_EQ(app::panelText(5), next);
        // The grouping runs in the new, still empty section, so the whole project is just the
        // sections stored so far.
        return projectGrouped(k, window(k));
    }

    // Back to section 1 through the chooser, the empty section the walk stands in dropped.
    platform::Form *backToSection1(const Kind &k)
    {
        // The empty section left by storedProject is asked about when section 1 is chosen. The
        // question is queued before the switch, and section 1's window is returned.
        msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
        EXPECT_TRUE(sections::container()->cboPart->selectText(kSection1));
        return window(k);
    }

    // The section shown confirmed again at its last step, unchanged: its list and, once it is
    // stored again, the whole project's grouped list are what they were.
    void confirmAgain(const Kind &k, const QStringList &section, const QStringList &project)
    {
        platform::Form *w = window(k);
        ASSERT_NE(w, nullptr);
        // The same rows; a composition rebuilt from the section list may list them in another order.
        const auto sorted = [](QStringList rows) {
            rows.sort();
            return lines(rows);
        };
        EXPECT_EQ(sorted(rowTexts(k.spec(w))), sorted(section));
        if (k.checkRestored)
            k.checkRestored(w);
        // confirmLast sits on the steps tab. Its click is a real click, so the focus moves from
        // any box as a user's click would move it.
        k.tabs(w)->selectTab(1);
        test::userClick(k.confirmLast(w));
        EXPECT_EQ(sorted(rowTexts(k.spec(w))), sorted(section));
        if (k.checkConfirmedAgain)
            k.checkConfirmedAgain(w);
        // This stores the section again through a new section. The whole project's grouped list
        // must be what it was before the restore.
        EXPECT_EQ(lines(storedProject(k)), lines(project));
    }

    // A section designed to its last step, stored by "Новый участок", brought back through the
    // chooser and its last step confirmed again unchanged; then saved, closed, loaded and
    // confirmed again once more: each time its list and the whole project's grouped list are
    // what they were.
    void restoreWalk(const Kind &k)
    {
        startMain();
        platform::Form *w = k.open();
        ASSERT_NE(w, nullptr);
        k.design(w, 1);
        const QStringList section = rowTexts(k.spec(w));
        ASSERT_FALSE(section.isEmpty());
        // From section 1 at "Участок №1", storedProject leaves an empty "Участок №2" as the active
        // section. Each backToSection1 below drops it again, and each confirmAgain makes it again.
        const QStringList project = storedProject(k);
        ASSERT_FALSE(project.isEmpty());

        backToSection1(k);
        confirmAgain(k, section, project);
        // Kinds whose confirmation moves a step further stop here, after one restore through the
        // chooser, and only check that every message was shown.
        if (!k.saveAndLoad) {
            EXPECT_TRUE(msgs->allAnswered());
            return;
        }

        w = backToSection1(k);
        ASSERT_NE(w, nullptr);
        // The save button is on tab 2. The save message is queued before typeAndSave fills in and
        // confirms the name.
        k.tabs(w)->selectTab(2);
        k.save(w)->runClickHandler();
        msgs->expect(kSaved);
        test::typeAndSave(kName);
        closeProject(window(k));
        ASSERT_EQ(window(k), nullptr);
        // The load opens the project at section 1. confirmAgain then checks that list and stores
        // it again, as it did after the chooser.
        test::loadFromMenu(k.word, kName);
        confirmAgain(k, section, project);
        EXPECT_TRUE(msgs->allAnswered());
    }

    // The whole road of one kind.
    void walk(const Kind &k)
    {
        // A failed designTwoSections returns empty lists. Stopping here keeps the later steps from
        // running without a window.
        const auto [first, second] = designTwoSections(k);
        ASSERT_FALSE(first.isEmpty());
        platform::Form *w = window(k);
        ASSERT_NE(w, nullptr);

        // On the specification tab, "Прочие участки", "Завершить расчёт проекта": the two sections
        // summed by article.
        k.tabs(w)->selectTab(2);
        k.projectScope(w)->setValue(true);
        k.finish(w)->runClickHandler();
        ASSERT_TRUE(ownVisible(k.allGrouped(w)));
        // Section 1's rows plus section 2's rows, summed by article, must equal the project's
        // grouped rows reduced to "name|article|qty".
        EXPECT_EQ(groupedRows(k.allGrouped(w)), summed(first + second));

        // The grouped list exported: the text file and the workbook, which is opened.
        k.excel(w)->runClickHandler();
        // The folder comes from the program path. The file names come from the fixed clock set in
        // SetUp.
        const QString folder = platform::programPath(QStringLiteral("\\Спецификации"));
        const QString book = folder + QStringLiteral("/Спецификация от 10.12.2026 09_05_07.xlsx");
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Спецификация от 10.12.202607.TXT")));
        EXPECT_TRUE(QFile::exists(book));
        // Only the workbook is opened after the export, and exactly once. The text file is only
        // written.
        EXPECT_EQ(opener->opened, QStringList{book});

        // Saved, closed: nothing of the project left in the working tables.
        k.save(w)->runClickHandler();
        msgs->expect(kSaved);
        test::typeAndSave(kName, QStringLiteral("Две трассы"));
        // Declining the save question and confirming the close is expected to empty both working
        // tables and the section chooser.
        closeProject(window(k));
        EXPECT_EQ(window(k), nullptr);
        EXPECT_EQ(test::rowCount(k.stepTable), 0);
        EXPECT_EQ(test::rowCount(k.specTable), 0);
        EXPECT_EQ(sections::container()->cboPart->count(), 0);

        // Loaded back at section 1 with its rows, both sections counted and listed.
        test::loadFromMenu(k.word, kName);
        w = window(k);
        ASSERT_NE(w, nullptr);
        // After the load, section 1 is active with its own rows, and section 2's rows are in the
        // others list, as before the save.
        EXPECT_EQ(rowTexts(k.spec(w)), first);
        EXPECT_EQ(rowTexts(k.others(w)), second);
        EXPECT_EQ(app::panelText(5), kSection1);
        EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
        EXPECT_EQ(chooserEntries(), (QStringList{kSection1, kSection2}));
        EXPECT_EQ(sections::container()->lblTproject->text(), k.word);
        // The load must bring section 1 back at its last step, the same as a switch through the
        // chooser does.
        k.checkSection1(w);
        closeProject(window(k));
        EXPECT_EQ(window(k), nullptr);
        EXPECT_TRUE(msgs->allAnswered());
    }
};

TEST_F(IntegrationTest, TrayProjectWalk)
{
    // Each walk test below runs the whole road for one kind, with a fresh fixture and a new main
    // window.
    walk(tray());
}

TEST_F(IntegrationTest, ChannelProjectWalk)
{
    walk(channel());
}

TEST_F(IntegrationTest, PipeProjectWalk)
{
    walk(pipe());
}

TEST_F(IntegrationTest, ConduitProjectWalk)
{
    walk(conduit());
}

TEST_F(IntegrationTest, RestoredTrayWithLidConfirmedAgainKeepsItsBill)
{
    // The tray with its lid restored at step 4, confirmed again, then saved, loaded and confirmed
    // again.
    restoreWalk(trayWithLid());
}

TEST_F(IntegrationTest, RestoredTrayAtItsConnectorStepConfirmedAgainKeepsItsBill)
{
    // Walked back to step 3 before storing. Confirming again moves to step 4, so this walk stops
    // before saving.
    restoreWalk(trayWithLidBackAt(3));
}

TEST_F(IntegrationTest, RestoredTrayAtItsHangerStepConfirmedAgainKeepsItsBill)
{
    // Walked back to step 2, where the lids are counted afresh without the typed 5. Confirming
    // again moves to step 3.
    restoreWalk(trayWithLidBackAt(2));
}

TEST_F(IntegrationTest, RestoredWireTrayWithAdapterConfirmedAgainKeepsItsBill)
{
    restoreWalk(wireTrayWithAdapter());
}

TEST_F(IntegrationTest, RestoredChannelWithMountingConfirmedAgainKeepsItsBill)
{
    restoreWalk(channelWithMounting());
}

TEST_F(IntegrationTest, RestoredPipeConfirmedAgainKeepsItsBill)
{
    // The plain pipe and conduit Kinds go through the full restore walk, including a save and a
    // load.
    restoreWalk(pipe());
}

TEST_F(IntegrationTest, RestoredConduitConfirmedAgainKeepsItsBill)
{
    restoreWalk(conduit());
}

TEST_F(IntegrationTest, RestoredTrayWithZeroedLidCornerOnOneTierKeepsItsBill)
{
    // Zeroed lid corners are checked on one tier and then on two tiers, where the start of the
    // corner count differs.
    restoreWalk(trayWithZeroedLidCorner(1));
}

TEST_F(IntegrationTest, RestoredTrayWithZeroedLidCornerOnTwoTiersKeepsItsBill)
{
    restoreWalk(trayWithZeroedLidCorner(2));
}

TEST_F(IntegrationTest, RestoredChannelWithZeroedAccessoryAndDeviceKeepsItsBill)
{
    // Each zeroed Kind must show 0 and have no row, whether restored through the chooser or
    // through a load.
    restoreWalk(channelWithZeroedAccessoryAndDevice());
}

TEST_F(IntegrationTest, RestoredDecorChannelWithZeroedAccessoryKeepsItsBill)
{
    restoreWalk(decorChannelWithZeroedAccessory());
}

TEST_F(IntegrationTest, RestoredPipeWithZeroedAccessoryKeepsItsBill)
{
    restoreWalk(pipeWithZeroedAccessory());
}

// A tray project saved, a channel project designed under the same name; each loads back as its
// own kind, and a load is refused while the other kind's window is open.
TEST_F(IntegrationTest, ProjectsOfTwoKindsKeptApart)
{
    const Kind trays = tray(), channels = channel();
    // The tray project opens in a new main window. Its section 1 list is kept to compare after
    // loading it back.
    const QStringList trayFirst = designTwoSections(trays).first;
    ASSERT_FALSE(trayFirst.isEmpty());
    platform::Form *w = window(trays);
    ASSERT_NE(w, nullptr);
    trays.tabs(w)->selectTab(2);
    trays.save(w)->runClickHandler();
    msgs->expect(kSaved);
    test::typeAndSave(kName);
    // The tray project is closed without saving again, so the only tray save is the one just made.
    closeProject(window(trays));

    // The channel project reuses the running main window. While it is open, the tray working table
    // must stay empty.
    const QStringList channelFirst = designTwoSections(channels).first;
    ASSERT_FALSE(channelFirst.isEmpty());
    EXPECT_EQ(test::rowCount(trays.stepTable), 0);
    w = window(channels);
    ASSERT_NE(w, nullptr);
    channels.tabs(w)->selectTab(2);
    channels.save(w)->runClickHandler();
    msgs->expect(kSaved);
    test::typeAndSave(kName);
    msgs->expect(QStringLiteral("Вначале необходимо закрыть текущий проект!"));
    // While the channel project is open, the menu's load shows the "close first" message and opens
    // no load dialog.
    app::MDIForm1::instance()->LoadProject_Click();
    EXPECT_EQ(test::loadDialog(), nullptr);
    closeProject(window(channels));

    // The same name is loaded as the tray kind. It must give the tray's section 1 list and leave
    // the channel table empty.
    test::loadFromMenu(trays.word, kName);
    ASSERT_NE(window(trays), nullptr);
    EXPECT_EQ(rowTexts(trays.spec(window(trays))), trayFirst);
    EXPECT_EQ(test::rowCount(channels.stepTable), 0);
    EXPECT_EQ(chooserEntries(), (QStringList{kSection1, kSection2}));
    // The loaded section walked back to its hangers: a two-tier variant doubles its trays.
    auto *t = qobject_cast<frmProjectTrassa *>(window(trays));
    t->TabStrip1->selectTab(1);
    t->cmdBack4->runClickHandler();
    t->cmdBack3->runClickHandler();
    ASSERT_TRUE(ownVisible(t->fra2));
    // Command1[1] is clicked at the hanger step. After the step is confirmed, the first row must
    // be the wire tray with quantity 4.
    t->Command1[1]->runClickHandler();
    t->cmdPodtverdity->runClickHandler();
    EXPECT_EQ(t->lvwSpec->list()->row(1).text, QStringLiteral("Лоток проволочный 200х60"));
    EXPECT_EQ(t->lvwSpec->list()->cell(1, 2), QStringLiteral("4"));
    closeProject(window(trays));

    // Loading the name as the channel kind must give the channel's list and label, with the tray
    // table still empty, so each kind keeps its own save under one name.
    test::loadFromMenu(channels.word, kName);
    ASSERT_NE(window(channels), nullptr);
    EXPECT_EQ(rowTexts(channels.spec(window(channels))), channelFirst);
    EXPECT_EQ(sections::container()->lblTproject->text(), channels.word);
    EXPECT_EQ(test::rowCount(trays.stepTable), 0);
    closeProject(window(channels));
    EXPECT_TRUE(msgs->allAnswered());
}

} // namespace
