// The flexible-conduit window: opening with every conduit listed, the conduit step, the
// fastening step with its variants and pitch, going back, and the specification tab.
#include "TubeTestSupport.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "sections/frmContainer.h"
#include "wizards/conduit/Step2Rukav.h"

using platform::ownEnabled;
using platform::ownVisible;
using wizards::conduit::frmProjectRukav;

namespace
{

// These names recur in the expected rows below. kS1 is the section name that ends every
// specification row, and kNorth is the last conduit in the opening list.
const QString kZc20 = QStringLiteral("Металлорукав РЗ-ЦХ 20 мм");
const QString kNorth = QStringLiteral("Металлорукав в ПВХ изоляции РЗ-ЦП 20 мм серии 'Север'");
const QString kS1 = QStringLiteral("Участок №1");

// Picture widgets are checked only by size, against the same file loaded through
// platform::loadPicture, so a size match stands for the right picture being shown.
QSize pictureSize(const QString &path)
{
    return platform::loadPicture(path).size();
}

} // namespace

// The fixture adds nothing of its own. openConduitWindow, chooseConduit, type and the msgs queue
// all come from test::TubeTest.
class ConduitWindowTest : public test::TubeTest
{
};

TEST_F(ConduitWindowTest, OpensWithEveryConduitListed)
{
    frmProjectRukav *w = openConduitWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Металлорукав"));
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Рукав"));
    EXPECT_TRUE(ownVisible(w->fraStep1Rukav));
    EXPECT_FALSE(ownVisible(w->fraStep2Rukav));
    EXPECT_EQ(w->fraStep1Rukav->title(), QStringLiteral("Выбор Рукава(Шаг 1)"));
    EXPECT_EQ(w->lblVuborInfRukav->text(), QStringLiteral("Выберите рукав:"));
    EXPECT_TRUE(ownVisible(w->lblVuborInfRukav));
    // Each row string starts with the item's key, which is empty in this selection list, followed
    // by the cell texts, all joined with '|'.
    const QStringList rows = test::listRows(w->lvwInfRukav);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.first(), QStringLiteral("|Металлорукав РЗ-ЦХ 10 мм|MR-ZC-10"));
    EXPECT_EQ(rows.last(), QStringLiteral("|%1|MR-ZP-20-N").arg(kNorth));
    EXPECT_EQ(w->img1Rukav->size(), pictureSize(QStringLiteral("\\Pictures\\Rukav\\Rukav.jpg")));
    EXPECT_EQ(w->txtDlinaTrassuRukav->text(), QStringLiteral("1,0"));
    EXPECT_EQ(w->Command2[0]->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblcloseRukav->text(), QStringLiteral("0"));
    // The specification list has its five columns from the start. Rows there carry a key plus five
    // cells (name, article, count, group, section).
    EXPECT_EQ(w->lvwSpecRukav->list()->headers().size(), 5);
}

TEST_F(ConduitWindowTest, WalkOneSectionToTheSpecificationTab)
{
    frmProjectRukav *w = openConduitWindow();
    chooseConduit(w, kZc20);
    EXPECT_EQ(w->lblRukav->text(), kZc20);
    EXPECT_EQ(w->img1Rukav->size(), pictureSize(QStringLiteral("\\Pictures\\Rukav\\Products\\MR-ZC-20.jpg")));
    type(w->txtDlinaTrassuRukav, QStringLiteral("120"));
    w->cmdYes1Rukav->runClickHandler();

    // 120 m of 50 m coils are 3 coils; the fastening step with its four variants.
    const QString conduitRow = QStringLiteral("Rukav|%1|MR-ZC-20|3|Рукав|%2").arg(kZc20, kS1);
    // The coil count rounds up: 120 / 50 = 2,4 gives 3, and lblKolRukavKoef echoes it.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav), QStringList{conduitRow});
    EXPECT_EQ(w->lblKolRukavKoef->text(), QStringLiteral("3"));
    EXPECT_FALSE(ownVisible(w->fraStep1Rukav));
    EXPECT_FALSE(ownEnabled(w->fraStep1Rukav));
    EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
    // Step 2 empties the selection list and its prompt until a fastening variant is clicked.
    EXPECT_EQ(w->lvwInfRukav->list()->count(), 0);
    EXPECT_TRUE(w->lblVuborInfRukav->text().isEmpty());
    EXPECT_EQ(w->lblPrimechRukav->text(), QStringLiteral("Для прокладки без крепежа, шаг=0!"));
    EXPECT_TRUE(w->lblKolSoedKoefRukav->text().isEmpty()); // the pitch box's 0: no fastening
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(ownEnabled(w->Command2[k])) << k;
        EXPECT_EQ(w->Command2[k]->text(), QString::number(k + 1));
        EXPECT_EQ(w->Command2[k]->toolTip(), QStringLiteral("Вариант№%1").arg(k + 1));
    }

    // Variant 3 at a pitch of 1,5 m: 120 / 1,5 + 1 = 81 fastening points for each part.
    w->Command2[2]->runClickHandler();
    // Variant 3 of this conduit fills the selection list with its three fastening parts, in this
    // order.
    EXPECT_EQ(test::listRows(w->lvwInfRukav), (QStringList{QStringLiteral("|Клипса для металлорукава 20 мм|RK-KM-20"),
                                                           QStringLiteral("|Шуруп 4х30 с дюбелем 6х30|TK-SH-430"),
                                                           QStringLiteral("|Шайба 4|TK-SHB-4")}));
    // The message has to be queued before the letters are typed, because the pitch box raises it
    // while handling the text.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    type(w->txtStepRukav, QStringLiteral("шаг"));
    // Non-numeric text also turns the box's text red.
    EXPECT_EQ(w->txtStepRukav->palette().color(QPalette::Text), QColor(255, 0, 0));
    type(w->txtStepRukav, QStringLiteral("-1.5"));
    // The box drops the minus sign and writes the decimal point as a comma, so the pitch stays
    // positive.
    EXPECT_EQ(w->txtStepRukav->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w->lblKolSoedKoefRukav->text(), QStringLiteral("81"));
    w->cmdYes2Rukav->runClickHandler();
    const QStringList fastening{
        QStringLiteral("krep1|Клипса для металлорукава 20 мм|RK-KM-20|81|Крепеж|%1").arg(kS1),
        QStringLiteral("krep2|Шуруп 4х30 с дюбелем 6х30|TK-SH-430|81|Крепеж|%1").arg(kS1),
        QStringLiteral("krep3|Шайба 4|TK-SHB-4|81|Крепеж|%1").arg(kS1),
    };
    // Each fastening part becomes its own row keyed krep1, krep2, krep3, each with the same count
    // of 81, after the conduit row.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav), QStringList{conduitRow} + fastening);
    // Confirming step 2 switches to tab 2, the specification tab, and shows cmdSgrupRukav in place
    // of the info frame.
    EXPECT_EQ(w->TbsRukav->selectedTab(), 2);
    EXPECT_EQ(w->lblNumStepRukav->text(), QStringLiteral("2"));
    EXPECT_TRUE(ownVisible(w->cmdSgrupRukav));
    EXPECT_FALSE(ownVisible(w->fraInfRukav));

    // Confirmed again: nothing doubles. Then back to step 1: the fastening rows go.
    w->TbsRukav->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
    w->cmdYes2Rukav->runClickHandler();
    // A second confirm replaces the fastening rows instead of appending them, so the list is
    // unchanged.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav), QStringList{conduitRow} + fastening);
    w->TbsRukav->selectTab(1);
    w->cmdBack2Rukav->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fraStep1Rukav));
    EXPECT_TRUE(ownEnabled(w->fraStep1Rukav));
    EXPECT_FALSE(ownVisible(w->fraStep2Rukav));
    // Going back removes only the fastening rows, refills the nine conduits and shows the chosen
    // conduit's picture again.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav), QStringList{conduitRow});
    EXPECT_EQ(w->lvwInfRukav->list()->count(), 9);
    EXPECT_EQ(w->img1Rukav->size(), pictureSize(QStringLiteral("\\Pictures\\Rukav\\Products\\MR-ZC-20.jpg")));
    // The count label resets to 0 while the pitch box keeps 1,5, which the next walk relies on.
    EXPECT_EQ(w->lblKolSoedKoefRukav->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtStepRukav->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w->lblPrimechRukav->text(), wizards::tube::kStep1Note);

    // Another conduit and length: the count follows the pitch the box still shows.
    chooseConduit(w, kNorth);
    type(w->txtDlinaTrassuRukav, QStringLiteral("30"));
    w->cmdYes1Rukav->runClickHandler();
    // 30 / 1,5 + 1 = 21 fastening points, computed from the retained 1,5 pitch.
    EXPECT_EQ(w->lblKolSoedKoefRukav->text(), QStringLiteral("21"));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ownEnabled(w->Command2[k]), k < 2) << k;
    w->Command2[0]->runClickHandler();
    w->cmdYes2Rukav->runClickHandler();
    // Variant 1 for this conduit has two parts, and each gets the 21 count. The 30 m route needs a
    // single coil.
    EXPECT_EQ(
        test::listRows(w->lvwSpecRukav),
        (QStringList{QStringLiteral("Rukav|%1|MR-ZP-20-N|1|Рукав|%2").arg(kNorth, kS1),
                     QStringLiteral("krep1|Держатель металлический однолапковый 20 мм|RK-DM1-20|21|Крепеж|%1").arg(kS1),
                     QStringLiteral("krep2|Дюбель-гвоздь 6х40|TK-DG-640|21|Крепеж|%1").arg(kS1)}));
    // Every queued message must have been shown, so an unexpected or skipped dialog fails the
    // test.
    EXPECT_TRUE(msgs->allAnswered());
}

// The "1,0" the window opens with counts like a typed length.
TEST_F(ConduitWindowTest, UntouchedRouteLengthCountsTheCoils)
{
    frmProjectRukav *w = openConduitWindow();
    chooseConduit(w, kZc20);
    ASSERT_EQ(w->txtDlinaTrassuRukav->text(), QStringLiteral("1,0"));
    test::userClick(w->cmdYes1Rukav);
    // 1,0 m of a 50 m coil rounds up to 1 coil, just as a typed length would.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav),
              QStringList{QStringLiteral("Rukav|%1|MR-ZC-20|1|Рукав|%2").arg(kZc20, kS1)});
}

TEST_F(ConduitWindowTest, FasteningWithoutVariantsOrPitchAddsNoRow)
{
    frmProjectRukav *w = openConduitWindow();
    // This conduit has no product picture, so the general one stays, and it offers no fastening
    // variants.
    chooseConduit(w, QStringLiteral("Металлорукав РЗ-ЦХ 32 мм"));
    EXPECT_EQ(w->img1Rukav->size(), pictureSize(QStringLiteral("\\Pictures\\Rukav\\Rukav.jpg")));
    w->txtDlinaTrassuRukav->setText(QStringLiteral("10"));
    test::userClick(w->cmdYes1Rukav);
    for (platform::Button *b : w->Command2)
        EXPECT_FALSE(ownEnabled(b)) << b->objectName().toStdString();
    // With every variant button disabled, the note still asks for pitch 0 for laying without
    // fastening.
    EXPECT_EQ(w->lblPrimechRukav->text(), QStringLiteral("Для прокладки без крепежа, шаг=0!"));
    type(w->txtStepRukav, QStringLiteral("1"));
    w->cmdYes2Rukav->runClickHandler();
    // A pitch alone, with no variant chosen, adds no fastening row.
    EXPECT_EQ(test::listRows(w->lvwSpecRukav),
              QStringList{QStringLiteral("Rukav|Металлорукав РЗ-ЦХ 32 мм|MR-ZC-32|1|Рукав|%1").arg(kS1)});

    // A variant chosen but the pitch 0: laid without fastening.
    w->TbsRukav->selectTab(1);
    w->cmdBack2Rukav->runClickHandler();
    chooseConduit(w, kZc20);
    w->cmdYes1Rukav->runClickHandler();
    w->Command2[1]->runClickHandler();
    // Variant 2 is chosen but the pitch is 0, so cmdYes2Rukav leaves only the conduit row.
    type(w->txtStepRukav, QStringLiteral("0"));
    w->cmdYes2Rukav->runClickHandler();
    EXPECT_EQ(w->lvwSpecRukav->list()->count(), 1);
    EXPECT_TRUE(msgs->allAnswered());
}

// Each failed confirm below shows its message and keeps the window on step 1 with an empty
// specification.
TEST_F(ConduitWindowTest, RefusalsLeaveStepOne)
{
    frmProjectRukav *w = openConduitWindow();
    w->cmdYes1Rukav->setFocus();
    msgs->expect(QStringLiteral("Выберите металлорукав!"));
    w->cmdYes1Rukav->runClickHandler();
    // Every refusal message carries this title; only the first is checked.
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Некорректные данные!"));
    chooseConduit(w, kZc20);
    w->txtDlinaTrassuRukav->setText(QString());
    msgs->expect(QStringLiteral("Вы не указали длину трассы!"));
    w->cmdYes1Rukav->runClickHandler();
    w->txtDlinaTrassuRukav->setText(QStringLiteral("10"));
    // Removing the conduit's coil-length row after the conduit has been chosen still triggers the
    // refusal. The length is therefore looked up when step 1 is confirmed.
    db::execute(QStringLiteral("DELETE FROM ДлинаРукав WHERE Наименование = ?"), {kZc20});
    msgs->expect(QStringLiteral("Для выбранного металлорукава в каталоге не указана длина!"));
    w->cmdYes1Rukav->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fraStep1Rukav));
    // None of the three refusals added a conduit row.
    EXPECT_EQ(w->lvwSpecRukav->list()->count(), 0);
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(ConduitWindowTest, CompositionRebuiltFromTheSectionReplacesTheList)
{
    frmProjectRukav *w = openConduitWindow();
    chooseConduit(w, kZc20);
    test::userClick(w->cmdYes1Rukav);
    w->Command2[0]->runClickHandler();
    type(w->txtStepRukav, QStringLiteral("0,5"));
    w->cmdYes2Rukav->runClickHandler();
    // The untouched 1,0 m route at a 0,5 m pitch gives 1 / 0,5 + 1 = 3 points.
    EXPECT_EQ(w->lblKolSoedKoefRukav->text(), QStringLiteral("3"));
    // The list already has its columns, as the section switch's reload finds it.
    fraStep2Rukav::RestoreConnectorCompositionRukav(w->lvwSpecRukav, w->lvwInfRukav);
    // Rebuilding sets three columns on lvwInfRukav; the third column holds the count.
    EXPECT_EQ(w->lvwInfRukav->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")}));
    // The rebuilt list takes the fastening rows from lvwSpecRukav with their count of 3. The dowel
    // comes first here, the reverse of the krep1, krep2 order in the specification.
    EXPECT_EQ(test::listRows(w->lvwInfRukav),
              (QStringList{QStringLiteral("|Дюбель-гвоздь 6х40|TK-DG-640|3"),
                           QStringLiteral("|Держатель металлический однолапковый 20 мм|RK-DM1-20|3")}));
}
