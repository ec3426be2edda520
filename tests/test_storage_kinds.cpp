// Saving and loading the cable-channel, pipe and conduit projects: each saved through its own
// "Сохранить", closed, and loaded back at section 1 with its step lists in line.
#include "ChannelTestSupport.h"
#include "StorageTestSupport.h"
#include "TubeTestSupport.h"

using platform::MsgAnswer;
using platform::ownVisible;
using test::queryRows;
using test::rowTexts;
using wizards::channel::frmProjectKK;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;

namespace
{

const QString kSaved = QStringLiteral("Проект успешно сохранен!");
const QString kName = QStringLiteral("Объект \"Север\" 'А'");

// Closes a project window through its own close request and scripts the two questions it asks:
// Cancel to the save question, so nothing is written, then the close question with no answer
// given. Both must be queued before requestClose, because the questions come up inside it.
// processEvents runs any queued events of the close before callers check that the form is gone.
void closeWithoutSaving(platform::Form *w, test::ScriptedMessages &msgs)
{
    msgs.expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs.expect(QStringLiteral("Вы хотите закрыть проект?"));
    w->requestClose();
    QCoreApplication::processEvents();
}

// Each test here runs with the fixed wall clock, set only after the base channel SetUp has run.
class ChannelStorageTest : public test::ChannelTest
{
  protected:
    void SetUp() override
    {
        test::ChannelTest::SetUp();
        test::useFixedWallClock();
    }
};

// Designs a channel through step 4 with one device, saves it with a comment, closes it unsaved and
// loads it back. The reloaded window must show step 4 with the same specification.
TEST_F(ChannelStorageTest, FourStepProjectSavedAndLoadedWithItsStepLists)
{
    frmProjectKK *w = openChannelWindow();
    walkMainChannelToStep4(w, true);
    giveDevice(w, QStringLiteral("Розетка 2К+З 45х45"), QStringLiteral("3"));
    w->cmdYes4KK->runClickHandler();
    // Snapshot of the specification rows after step 4; the saved row count and the reloaded list
    // are both checked against it.
    const QStringList designed = rowTexts(w->lvwSpecKK);

    w->cmdSaveKK->runClickHandler();
    // The success message is queued after the save dialog opens but before typeAndSave confirms,
    // since the message appears during that confirmation.
    msgs->expect(kSaved);
    test::typeAndSave(kName, QStringLiteral("Офис, 3 этаж"));
    // Every saved row carries the one comment, so DISTINCT yields exactly one entry.
    EXPECT_EQ(queryRows(QStringLiteral("SELECT DISTINCT Комментарий FROM ПроектКК WHERE ИмяПроекта = ?"), {kName}),
              QStringList{QStringLiteral("Офис, 3 этаж")});
    // Four rows for the four steps and one specification row per designed line, while the Проект
    // table gets no rows from a channel save.
    EXPECT_EQ(test::rowCount(QStringLiteral("ПроектКК")), 4);
    EXPECT_EQ(test::rowCount(QStringLiteral("ПроектСпецификацияКК")), designed.size());
    EXPECT_EQ(test::rowCount(QStringLiteral("Проект")), 0);

    // The window must be unloaded here; otherwise the peek after loading could return the old form
    // instead of the loaded one.
    closeWithoutSaving(platform::forms::peek<frmProjectKK>(), *msgs);
    ASSERT_EQ(platform::forms::peek<frmProjectKK>(), nullptr);
    app::MDIForm1::instance()->LoadProject_Click();
    ASSERT_NE(test::loadDialog(), nullptr);
    ASSERT_TRUE(test::loadDialog()->cboTypeProj->selectText(QStringLiteral("Кабель-канал")));
    ASSERT_TRUE(test::loadDialog()->cboNameLoad->selectText(kName));
    // The comment box shows the kind word, a space, then the saved comment: "Кабель-канал" and
    // "Офис, 3 этаж" give "Кабель-канал Офис, 3 этаж".
    EXPECT_EQ(test::loadDialog()->txtComment->toPlainText(), QStringLiteral("Кабель-канал Офис, 3 этаж"));
    test::loadDialog()->cmdLoad->runClickHandler();
    // Lets the load finish opening the window before it is looked up.
    QCoreApplication::processEvents();

    w = platform::forms::peek<frmProjectKK>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ownVisible(w->fraStep4KK));
    EXPECT_EQ(w->lblKK->text(), QStringLiteral("Кабель-канал 100х60"));
    EXPECT_EQ(rowTexts(w->lvwSpecKK), designed);
    // The list of other sections stays empty because only one section was designed.
    EXPECT_EQ(w->lvwSpecAllKK->list()->count(), 0);
    // The device row is found by its name rather than its position, and column 2 must hold the
    // saved quantity 3.
    EXPECT_EQ(w->lvwAksKKeui->list()->cell(rowOf(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45")), 2),
              QStringLiteral("3"));
    EXPECT_EQ(w->lvwInfKK->list()->count(), 3);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_EQ(sections::container()->cboPart->count(), 1);
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Кабель-канал"));
    // The status panel is back to "Ready." once the load completes.
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
}

class TubeStorageTest : public test::TubeTest
{
  protected:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        test::useFixedWallClock();
    }

    // A pipe at step 2 with an accessory; a conduit at step 2 with its fastening.
    platform::Form *designPipe()
    {
        // Step 1 takes a 10 m pipe. Step 2 adds accessory row 2 with quantity 2, which the reload
        // check reads back from cell (2, 2).
        frmProjectTrube *w = openPipeWindow();
        choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                   QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
        type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
        w->cmdYes1Trube->runClickHandler();
        w->lvwAksTrube_ItemClick(2);
        type(w->txtKolAksTrube, QStringLiteral("2"));
        w->cmdAksTrube->runClickHandler();
        w->cmdYes2Trube->runClickHandler();
        return w;
    }
    platform::Form *designConduit()
    {
        frmProjectRukav *w = openConduitWindow();
        chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
        type(w->txtDlinaTrassuRukav, QStringLiteral("120"));
        w->cmdYes1Rukav->runClickHandler();
        w->Command2[2]->runClickHandler();
        // The step is typed with a comma decimal, and the reload check compares the same text
        // "1,5".
        type(w->txtStepRukav, QStringLiteral("1,5"));
        w->cmdYes2Rukav->runClickHandler();
        return w;
    }
};

// Saves a pipe and a conduit under the same name. Each must land in its own tables and reload into
// its own window, without one save touching the other kind's rows.
TEST_F(TubeStorageTest, PipeAndConduitSavedUnderOneNameAreSeparateProjects)
{
    // Gathers per kind the table names, the design routine and the widget accessors, so one loop
    // body drives both kinds. stepRows is 2 for each because both designs stop at step 2.
    struct Kind {
        QString word, savedSteps, savedSpec;
        std::function<platform::Form *()> design;
        std::function<platform::ReportListView *(platform::Form *)> spec;
        std::function<platform::Button *(platform::Form *)> save;
        std::function<void(platform::Form *)> check; // the step lists after the load
        int stepRows;
    };
    const std::vector<Kind> kinds = {
        {QStringLiteral("Труба"), QStringLiteral("ПроектТруба"), QStringLiteral("ПроектСпецификацияТруба"),
         [this] { return designPipe(); },
         [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecTrube; },
         [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdSaveTrube; },
         [](platform::Form *f) {
             auto *w = qobject_cast<frmProjectTrube *>(f);
             EXPECT_TRUE(ownVisible(w->fraStep2Trube));
             EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("2"));
             EXPECT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("10"));
         },
         2},
        {QStringLiteral("Рукав"), QStringLiteral("ПроектРукав"), QStringLiteral("ПроектСпецификацияРукав"),
         [this] { return designConduit(); },
         [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecRukav; },
         [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdSaveRukav; },
         [](platform::Form *f) {
             auto *w = qobject_cast<frmProjectRukav *>(f);
             EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
             EXPECT_EQ(w->lvwInfRukav->list()->count(), 3); // the fastening composition
             EXPECT_EQ(w->txtStepRukav->text(), QStringLiteral("1,5"));
         },
         2},
    };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.word.toStdString());
        platform::Form *w = k.design();
        ASSERT_NE(w, nullptr);
        // The name is kept because w is gone after the close; the reloaded form is found again by
        // this name.
        const QString formName = w->objectName();
        const QStringList designed = rowTexts(k.spec(w));
        // An empty specification would let the round-trip comparison pass without testing
        // anything.
        ASSERT_FALSE(designed.isEmpty());
        k.save(w)->runClickHandler();
        msgs->expect(kSaved);
        test::typeAndSave(kName);
        EXPECT_EQ(test::rowCount(k.savedSteps), k.stepRows);
        EXPECT_EQ(test::rowCount(k.savedSpec), designed.size());
        closeWithoutSaving(w, *msgs);
        ASSERT_FALSE(platform::forms::isLoaded(formName));

        // The word picks the kind in the load dialog, so the same kName resolves to a different
        // project for each kind.
        test::loadFromMenu(k.word, kName);
        platform::Form *back = platform::forms::find(formName);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(rowTexts(k.spec(back)), designed);
        k.check(back);
        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
        EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
        EXPECT_EQ(sections::container()->lblTproject->text(), k.word);
        // Closed again so the next kind starts with no project window open.
        closeWithoutSaving(back, *msgs);
    }
    // Both kinds keep their own project of the one name.
    for (const Kind &k : kinds) {
        EXPECT_EQ(test::rowCount(k.savedSteps), k.stepRows);
        EXPECT_EQ(queryRows(QStringLiteral("SELECT DISTINCT ИмяПроекта FROM \"%1\"").arg(k.savedSteps)),
                  QStringList{kName});
    }
}

} // namespace

namespace
{

// The question a save asks when the typed name already exists for that kind; its text is matched
// exactly by the message script.
const QString kOverwrite = QStringLiteral("Уже существуе! Переписать?");

// The channel, pipe and conduit kinds with two sections: the overwrite question, its Cancel
// and its OK, and the load that brings both sections back.
class TwoSectionStorageTest : public test::TubeTest
{
  protected:
    void SetUp() override
    {
        test::TubeTest::SetUp();
        // The channel window's state is shared through a static accessor. It is reset before any
        // channel window opens, because this fixture's base is the pipe fixture.
        frmProjectKK::state() = {};
        test::useFixedWallClock();
    }

    frmProjectKK *openChannelWindow()
    {
        // Opens the channel window by ticking its option in the type chooser; the peek returns
        // null if no window opened.
        choose([](app::frmTypeProject *c) { c->optTypeKK->setValue(true); });
        return platform::forms::peek<frmProjectKK>();
    }

    struct Kind {
        QString word, savedSteps, savedSpec;
        std::function<platform::Form *()> open;
        std::function<void(platform::Form *, const QString &length)> design; // step 1, then the list's tab
        std::function<platform::ReportListView *(platform::Form *)> spec, others;
        std::function<platform::Button *(platform::Form *)> newSection, save;
    };

    std::vector<Kind> kinds()
    {
        return {
            {QStringLiteral("Кабель-канал"), QStringLiteral("ПроектКК"), QStringLiteral("ПроектСпецификацияКК"),
             [this] { return openChannelWindow(); },
             [](platform::Form *f, const QString &length) {
                 auto *w = qobject_cast<frmProjectKK *>(f);
                 ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(QStringLiteral("Электромонтажные")));
                 ASSERT_TRUE(w->cboTipKK->selectText(QStringLiteral("Магистральный")));
                 clickRow(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60"),
                          [w](int row) { w->lvwInfKK_ItemClick(row); });
                 type(w->txtDlinaTrassuKK, length);
                 w->cmdYes1KK->runClickHandler();
                 w->TbsKK->selectTab(2);
             },
             [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->lvwSpecKK; },
             [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->lvwSpecAllKK; },
             [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdNovUchastKK; },
             [](platform::Form *f) { return qobject_cast<frmProjectKK *>(f)->cmdSaveKK; }},
            {QStringLiteral("Труба"), QStringLiteral("ПроектТруба"), QStringLiteral("ПроектСпецификацияТруба"),
             [this] { return openPipeWindow(); },
             [](platform::Form *f, const QString &length) {
                 auto *w = qobject_cast<frmProjectTrube *>(f);
                 choosePipe(w, QStringLiteral("Гладкая жёсткая"), QStringLiteral("ПВХ"),
                            QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм"));
                 type(w->txtDlinaTrassuTrube, length);
                 w->cmdYes1Trube->runClickHandler();
                 w->TbsTrube->selectTab(2);
             },
             [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecTrube; },
             [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->lvwSpecAllTrube; },
             [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdNovUchastTrube; },
             [](platform::Form *f) { return qobject_cast<frmProjectTrube *>(f)->cmdSaveTrube; }},
            {QStringLiteral("Рукав"), QStringLiteral("ПроектРукав"), QStringLiteral("ПроектСпецификацияРукав"),
             [this] { return openConduitWindow(); },
             [](platform::Form *f, const QString &length) {
                 auto *w = qobject_cast<frmProjectRukav *>(f);
                 chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 20 мм"));
                 type(w->txtDlinaTrassuRukav, length);
                 w->cmdYes1Rukav->runClickHandler();
                 w->TbsRukav->selectTab(2);
             },
             [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecRukav; },
             [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->lvwSpecAllRukav; },
             [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdNovUchastRukav; },
             [](platform::Form *f) { return qobject_cast<frmProjectRukav *>(f)->cmdSaveRukav; }},
        };
    }
};

// For each of the three kinds, designs two sections and saves them. It then saves again under the
// same name, first answering Cancel and then OK, and finally loads the project back.
TEST_F(TwoSectionStorageTest, OverwriteAsksAndCancelKeepsTheSavedProjectForEveryKind)
{
    for (const Kind &k : kinds()) {
        SCOPED_TRACE(k.word.toStdString());
        platform::Form *w = k.open();
        ASSERT_NE(w, nullptr);
        const QString formName = w->objectName();
        // Lengths 10 and 250 make the two sections' specifications differ, which the check after
        // section 2 relies on.
        k.design(w, QStringLiteral("10"));
        const QStringList section1 = rowTexts(k.spec(w));
        ASSERT_FALSE(section1.isEmpty());
        k.newSection(w)->runClickHandler();
        QCoreApplication::processEvents();
        // The window is looked up again by name after the new section is started, rather than
        // reusing the old pointer.
        w = platform::forms::find(formName);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
        k.design(w, QStringLiteral("250"));
        const QStringList section2 = rowTexts(k.spec(w));
        ASSERT_NE(section2, section1);

        // Rows come back as their columns joined by "|", in rowid order, which is insertion order;
        // that is why the first row can be tested against "Участок №1|1|".
        const auto steps = [&k] {
            return queryRows(
                QStringLiteral("SELECT Участок, Шаг, Комментарий FROM \"%1\" WHERE ИмяПроекта = ? ORDER BY rowid")
                    .arg(k.savedSteps),
                {kName});
        };
        const auto spec = [&k] {
            return queryRows(QStringLiteral("SELECT Участок, Наименование, Артикул, Шт, Тип FROM \"%1\" WHERE "
                                            "ИмяПроекта = ? ORDER BY rowid")
                                 .arg(k.savedSpec),
                             {kName});
        };
        k.save(w)->runClickHandler();
        msgs->expect(kSaved);
        test::typeAndSave(kName, QStringLiteral("Первый вариант"));
        const QStringList saved = steps(), savedSpec = spec();
        // At least one row per section; the first belongs to section 1 step 1 and the last to
        // section 2.
        ASSERT_GE(saved.size(), 2);
        EXPECT_TRUE(saved.first().startsWith(QStringLiteral("Участок №1|1|")));
        EXPECT_TRUE(saved.last().startsWith(QStringLiteral("Участок №2|")));
        for (const QString &r : saved)
            EXPECT_TRUE(r.endsWith(QStringLiteral("|Первый вариант"))) << r.toStdString();
        // The specification tables hold the rows of both sections together.
        EXPECT_EQ(savedSpec.size(), section1.size() + section2.size());

        // The same name again: Cancel keeps the saved project and the dialog with its name.
        k.save(w)->runClickHandler();
        // Cancel to the overwrite question must leave the saved rows untouched and keep the save
        // dialog open with the typed name.
        msgs->expect(kOverwrite, MsgAnswer::Cancel);
        test::typeAndSave(kName, QStringLiteral("Второй вариант"));
        EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Проверка"));
        ASSERT_NE(test::saveDialog(), nullptr);
        EXPECT_EQ(test::saveDialog()->txtProjName->text(), kName);
        EXPECT_EQ(steps(), saved);
        EXPECT_EQ(spec(), savedSpec);

        // OK replaces it: the same rows once, with the new comment.
        msgs->expect(kOverwrite);
        msgs->expect(kSaved);
        test::saveDialog()->cmdOkSave->runClickHandler();
        QCoreApplication::processEvents();
        // The expected result is the first save's rows with only the comment swapped. The same
        // count with no extra rows shows the old rows were replaced, not added to.
        QStringList replaced = saved;
        replaced.replaceInStrings(QStringLiteral("|Первый вариант"), QStringLiteral("|Второй вариант"));
        EXPECT_EQ(steps(), replaced);
        EXPECT_EQ(spec(), savedSpec);

        // Loaded back: section 1 in the window, section 2 among the other sections.
        closeWithoutSaving(w, *msgs);
        ASSERT_FALSE(platform::forms::isLoaded(formName));
        test::loadFromMenu(k.word, kName);
        platform::Form *back = platform::forms::find(formName);
        ASSERT_NE(back, nullptr);
        // The load puts section 1 in the main list and section 2 in the list of other sections.
        EXPECT_EQ(rowTexts(k.spec(back)), section1);
        EXPECT_EQ(rowTexts(k.others(back)), section2);
        EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
        // Panel 7 reads 2 here, where the single-section loads above give 1.
        EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
        EXPECT_EQ(test::comboEntries(sections::container()->cboPart),
                  (QStringList{QStringLiteral("Участок №1"), QStringLiteral("Участок №2")}));
        closeWithoutSaving(back, *msgs);
        // Every queued answer must have been used, so no question that the test expected went
        // unasked.
        EXPECT_TRUE(msgs->allAnswered());
    }
}

} // namespace
