// The tray-route window: opening from the chooser, step 1, going back, the tabs and closing.
#include "TrayTestSupport.h"

#include "db/Db.h"
#include "platform/Twips.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayRules.h"

#include <QApplication>
#include <QIcon>

using platform::MsgAnswer;
using platform::ownEnabled;
using platform::ownVisible;
using test::centredPx;
using test::entries;
using test::kOcink;
using test::kPerf;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kTray100 = QStringLiteral("Лоток перфорированный 100х50");
const QString kLid100 = QStringLiteral("Крышка лотка 100");
const QString kLid100Z = QStringLiteral("Крышка лотка 100 с защёлкой");
const QString kNorthTray = QStringLiteral("Лоток перфорированный 150х50 ГЦ серии 'Север'");
const QString kNorthLid = QStringLiteral("Крышка лотка 150 ГЦ серии 'Север'");

} // namespace

class TrayWindowTest : public test::TrayTest
{
};

TEST_F(TrayWindowTest, OpensFromTheChooserOnStepOne)
{
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Проект"));
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Лоток"));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_FALSE(platform::forms::isLoaded(QStringLiteral("frmTypeProject")));

    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_TRUE(ownVisible(w->fraVubor));
    for (QWidget *hidden :
         {static_cast<QWidget *>(w->fra2), static_cast<QWidget *>(w->fra3), static_cast<QWidget *>(w->fra4),
          static_cast<QWidget *>(w->fraZamena), static_cast<QWidget *>(w->chkKrushka),
          static_cast<QWidget *>(w->cboKrushLotok), static_cast<QWidget *>(w->lvwSpec),
          static_cast<QWidget *>(w->lblNumStep), static_cast<QWidget *>(w->lblclose)})
        EXPECT_FALSE(ownVisible(hidden)) << hidden->objectName().toStdString();
    EXPECT_EQ(w->TabStrip1->selectedTab(), 1);
    EXPECT_EQ(entries(w->cboTipIspolneniyLotok),
              (QStringList{QStringLiteral("Горячее цинкование"), QStringLiteral("Нержавеющая сталь"), kOcink}));
    EXPECT_TRUE(w->cboTipIspolneniyLotok->text().isEmpty());
    EXPECT_TRUE(w->lblLotok->text().isEmpty());
    EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("1,0"));
    EXPECT_EQ(w->lblclose->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lvwSpec->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                           QStringLiteral("Тип"), QStringLiteral("Участок №")}));
    // Every control the later steps fill is there under its system name.
    for (const char *name : {"Command1_0", "Command1_17", "Command2_2", "cmdLeft", "cmdRight", "lvwAks", "chPerehodnik",
                             "cboPerehodnik", "txt1488", "cboTipPodvesa", "txtVusotaPodvesa", "txtKrMetr",
                             "lblKolSoedKoef", "cmbKS", "lvwSpecAllGroup", "cmdNovUchast"})
        EXPECT_NE(w->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(w->Command1.size(), 18);
    EXPECT_EQ(w->Command2.size(), 3);
}

TEST_F(TrayWindowTest, StepOneFromChoiceToConfirmationAndBack)
{
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);

    // Execution type: its trays, its tray types, its picture centred in the picture box.
    ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(kOcink));
    EXPECT_EQ(w->lvwInf->list()->count(), 11);
    EXPECT_EQ(w->lvwInf->list()->headers(), (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул")}));
    EXPECT_EQ(test::listRows(w->lvwInf).first(), QStringLiteral("|Лоток перфорированный 50х50|KL-P-0505"));
    EXPECT_TRUE(ownVisible(w->lblVuborInf));
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Выберите лоток:"));
    EXPECT_EQ(entries(w->cboTipLotka), (QStringList{QStringLiteral("Лестничный"), QStringLiteral("Неперфорированный"),
                                                    kPerf, QStringLiteral("Проволочный")}));
    EXPECT_EQ(w->Image1->size(), QSize(320, 220));
    EXPECT_EQ(w->Image1->pos(), centredPx(w->Image1, w->Picture1));

    // Tray type, then a tray with two lids: its picture, the lid controls.
    ASSERT_TRUE(w->cboTipLotka->selectText(kPerf));
    EXPECT_EQ(w->lvwInf->list()->count(), 4);
    w->lvwInf_ItemClick(2);
    EXPECT_EQ(w->lblLotok->text(), kTray100);
    EXPECT_EQ(w->Image1->size(), QSize(300, 200));
    EXPECT_EQ(w->Image1->pos(), centredPx(w->Image1, w->Picture1));
    EXPECT_TRUE(ownVisible(w->chkKrushka));
    EXPECT_TRUE(ownVisible(w->cboKrushLotok));
    EXPECT_EQ(entries(w->cboKrushLotok), (QStringList{kLid100, kLid100Z}));
    EXPECT_TRUE(w->cboKrushLotok->text().isEmpty());

    // Ticking the box takes the first lid; the user picks the second.
    w->chkKrushka->setValue(1);
    EXPECT_EQ(w->cboKrushLotok->text(), kLid100);
    ASSERT_TRUE(w->cboKrushLotok->selectText(kLid100Z));
    EXPECT_EQ(w->Image1->size(), QSize(300, 120));

    // Route length: a negative length is taken as its size; text is refused and stops the confirm.
    w->txtDlinaTrassu->setFocus();
    w->txtDlinaTrassu->setText(QStringLiteral("-2,5"));
    ASSERT_TRUE(platform::validateFocused(w));
    EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("2,5"));
    w->txtDlinaTrassu->setText(QStringLiteral("abc"));
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdYes);
    ASSERT_EQ(msgs->shown.size(), 1u);
    EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
    EXPECT_EQ(w->txtDlinaTrassu->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(w->lvwSpec->list()->count(), 0);
    // A second press with the same refused text leaves the box again: refused again, one more
    // message, the focus back in the box.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdYes);
    EXPECT_EQ(msgs->shown.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), w->txtDlinaTrassu);
    EXPECT_TRUE(ownVisible(w->fra1));

    w->txtDlinaTrassu->setText(QStringLiteral("2,5"));
    test::userClick(w->cmdYes);
    EXPECT_EQ(w->txtDlinaTrassu->palette().color(QPalette::Text), QColor(0, 0, 0));
    const QStringList expected{
        QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005||Лоток|Участок №1"),
        QStringLiteral("krush|Крышка лотка 100 с защёлкой|KR-100-Z||Крышка|Участок №1"),
    };
    EXPECT_EQ(test::listRows(w->lvwSpec), expected);
    EXPECT_FALSE(ownVisible(w->fra1));
    EXPECT_FALSE(ownEnabled(w->fra1));
    EXPECT_TRUE(ownVisible(w->fra2));
    EXPECT_EQ(entries(w->cboTipPodvesa),
              (QStringList{QStringLiteral("Настенный"), QStringLiteral("Потолочный"), QStringLiteral("Напольный")}));
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("3")); // 2,5 m at 1 m: 2 + 1
    EXPECT_EQ(w->lvwInf->list()->count(), 0);
    EXPECT_TRUE(w->lvwInf->list()->headers().isEmpty());
    EXPECT_EQ(w->Image1->size(), QSize(240, 160)); // the emblem
    EXPECT_EQ(w->Image1->pos(), centredPx(w->Image1, w->Picture1));
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Состав подвеса:"));
    EXPECT_TRUE(w->lbStep2Inf->text().startsWith(QStringLiteral("Поумолчнаию в подвесах используется")));

    // A hanger row from step 2, then back to step 1: the hanger rows go, the lid falls back to the first.
    w->lvwSpec->list()->addRow(QStringLiteral("pod1"), QStringLiteral("Кронштейн"), {});
    w->cmdBack->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_TRUE(ownEnabled(w->fra1));
    EXPECT_FALSE(ownVisible(w->fra2));
    EXPECT_EQ(w->lvwSpec->list()->count(), 2);
    EXPECT_EQ(w->lvwInf->list()->count(), 4); // the trays of the type, listed again
    EXPECT_EQ(w->lblLotok->text(), kTray100);
    EXPECT_EQ(w->cboKrushLotok->text(), kLid100);
    EXPECT_EQ(w->cboTipPodvesa->count(), 0);
    EXPECT_EQ(w->txtKrMetr->text(), QStringLiteral("1"));
    EXPECT_EQ(w->txtVusotaPodvesa->text(), QStringLiteral("1"));
    EXPECT_TRUE(w->lblKolPodvesovKoef->text().isEmpty());

    // Confirming again replaces the rows, never doubles them.
    test::userClick(w->cmdYes);
    EXPECT_EQ(test::listRows(w->lvwSpec),
              (QStringList{QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005||Лоток|Участок №1"),
                           QStringLiteral("krush|Крышка лотка 100|KR-100||Крышка|Участок №1")}));
    EXPECT_EQ(w->cboTipPodvesa->count(), 3);
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TrayWindowTest, TrayWithoutLidsAndUntickedLidGiveTheTrayRowAlone)
{
    frmProjectTrassa *w = openTrayWindow();
    // The box ticked for a tray with lids, then a wire tray without any: box unticked and hidden.
    chooseTray(w, kOcink, kPerf, kTray100);
    w->chkKrushka->setValue(1);
    ASSERT_TRUE(w->cboTipLotka->selectText(QStringLiteral("Проволочный")));
    EXPECT_EQ(w->chkKrushka->value(), 0);
    w->lvwInf_ItemClick(1);
    EXPECT_FALSE(ownVisible(w->chkKrushka));
    EXPECT_EQ(w->chkKrushka->value(), 0);
    EXPECT_EQ(w->cboKrushLotok->count(), 0);
    w->cmdYes->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwSpec),
              QStringList{QStringLiteral("lot|Лоток проволочный 100х60|KL-W-1006||Лоток|Участок №1")});

    // A lid chosen and the box unticked again: the tray row only.
    w->cmdBack->runClickHandler();
    chooseTray(w, kOcink, kPerf, kTray100);
    w->chkKrushka->setValue(1);
    w->chkKrushka->setValue(0);
    EXPECT_EQ(w->cboKrushLotok->text(), kLid100);
    w->cmdYes->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwSpec),
              QStringList{QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005||Лоток|Участок №1")});
}

TEST_F(TrayWindowTest, ApostropheInTheNamesWorksThroughTheStep)
{
    frmProjectTrassa *w = openTrayWindow();
    chooseTray(w, QStringLiteral("Горячее цинкование"), kPerf, kNorthTray);
    EXPECT_EQ(w->lblLotok->text(), kNorthTray);
    EXPECT_EQ(entries(w->cboKrushLotok), QStringList{kNorthLid});
    EXPECT_EQ(w->Image1->size(), QSize(300, 200));
    w->chkKrushka->setValue(1);
    EXPECT_EQ(w->Image1->size(), QSize(300, 120)); // the lid's own picture
    w->txtDlinaTrassu->setText(QStringLiteral("4"));
    w->cmdYes->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwSpec),
              (QStringList{QStringLiteral("lot|%1|KL-P-1505-HDZ||Лоток|Участок №1").arg(kNorthTray),
                           QStringLiteral("krush|%1|KR-150-HDZ||Крышка|Участок №1").arg(kNorthLid)}));

    // Back, confirm again, then on to the connector step: the counts read the lid by its name.
    w->cmdBack->runClickHandler();
    EXPECT_EQ(w->cboKrushLotok->text(), kNorthLid);
    w->cmdYes->runClickHandler();
    EXPECT_EQ(w->lvwSpec->list()->count(), 2);
    fra2Upr::GoToConnectorStep();
    EXPECT_TRUE(ownVisible(w->fra3));
    EXPECT_FALSE(ownVisible(w->fra2));
    EXPECT_FALSE(ownEnabled(w->fra2));
    EXPECT_EQ(w->lblKolLotkovKoef->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblKolKrushekKoef->text(), QStringLiteral("2"));
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("5"));

    // The specification tab on the way, and back to the step.
    w->TabStrip1->selectTab(2);
    EXPECT_EQ(w->lblNumStep->text(), QStringLiteral("3"));
    w->TabStrip1->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fra3));
}

TEST_F(TrayWindowTest, RefusedConfirmationsChangeNothing)
{
    frmProjectTrassa *w = openTrayWindow();
    const QString title = QStringLiteral("Некорректные данные!");
    // The texts are put in while the focus is elsewhere, as a restored section would hold them.
    w->cmdYes->setFocus();
    struct Case {
        QString length;
        QString message;
    };
    // No length, a length of 0, and no tray chosen yet.
    for (const Case &c : {Case{QString(), QStringLiteral("Вы не указали длину трассы!")},
                          Case{QStringLiteral("0"), QStringLiteral("Вы не указали длину трассы!")},
                          Case{QStringLiteral("0,0"), QStringLiteral("Вы не указали длину трассы!")},
                          Case{QStringLiteral("5"), QStringLiteral("Выберите лоток!")}}) {
        SCOPED_TRACE(c.length.toStdString());
        frmProjectTrassa::state().LastAdapterName = QStringLiteral("Переходник");
        w->txtDlinaTrassu->setText(c.length);
        msgs->expect(c.message);
        w->cmdYes->runClickHandler();
        EXPECT_EQ(msgs->lastShown().title, title);
        EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(ownVisible(w->fra1));
        EXPECT_EQ(w->lvwSpec->list()->count(), 0);
        EXPECT_TRUE(frmProjectTrassa::state().LastAdapterName.isEmpty());
    }

    // A confirmed step 1, then back: the list holds its rows while the next attempts are refused.
    chooseTray(w, kOcink, kPerf, kTray100);
    w->txtDlinaTrassu->setText(QStringLiteral("3"));
    w->cmdYes->runClickHandler();
    w->cmdBack->runClickHandler();
    const QStringList before = test::listRows(w->lvwSpec);
    ASSERT_EQ(before.size(), 1);

    // The box stays ticked when another tray with lids is clicked; its lid list is new and no lid is chosen.
    w->chkKrushka->setValue(1);
    w->lvwInf_ItemClick(3);
    ASSERT_EQ(w->chkKrushka->value(), 1);
    ASSERT_TRUE(w->cboKrushLotok->text().isEmpty());
    msgs->expect(QStringLiteral("Выберите крышку!"));
    w->cmdYes->runClickHandler();
    EXPECT_EQ(msgs->lastShown().title, title);
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(test::listRows(w->lvwSpec), before);

    // A lid whose catalog row has gone.
    ASSERT_TRUE(w->cboKrushLotok->selectIndex(0));
    db::execute(QStringLiteral("DELETE FROM Лоток_Крышка WHERE КрышкаНаименование = ?"), {w->cboKrushLotok->text()});
    msgs->expect(QStringLiteral("Выберите крышку!"));
    w->cmdYes->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(test::listRows(w->lvwSpec), before);

    // A tray that is no longer in the catalog.
    w->chkKrushka->setValue(0);
    db::execute(QStringLiteral("DELETE FROM ТипЛоток WHERE Наименование = ?"), {w->lblLotok->text()});
    msgs->expect(QStringLiteral("Выберите лоток!"));
    w->cmdYes->runClickHandler();
    EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(test::listRows(w->lvwSpec), before);
}

TEST_F(TrayWindowTest, SpecificationTabWaitsForTheTrayQuantity)
{
    frmProjectTrassa *w = openTrayWindow();
    // A fresh section: step 1, grouping and export hidden.
    w->TabStrip1->selectTab(2);
    EXPECT_EQ(w->lblNumStep->text(), QStringLiteral("1"));
    EXPECT_EQ(frmProjectTrassa::state().SpecTabStep, 1);
    EXPECT_FALSE(ownVisible(w->fra1));
    EXPECT_FALSE(ownVisible(w->fraVubor));
    for (QWidget *shown :
         {static_cast<QWidget *>(w->lvwSpec), static_cast<QWidget *>(w->lvwSpecAll), static_cast<QWidget *>(w->opt1),
          static_cast<QWidget *>(w->opt2), static_cast<QWidget *>(w->cmdSave), static_cast<QWidget *>(w->cmdFinish),
          static_cast<QWidget *>(w->cmdNovUchast)})
        EXPECT_TRUE(ownVisible(shown)) << shown->objectName().toStdString();
    EXPECT_FALSE(ownVisible(w->cmdSgrup));
    EXPECT_FALSE(ownVisible(w->cmdExcel));
    EXPECT_FALSE(ownVisible(w->fraZamena));
    // The lists lie in front of the tab strip.
    EXPECT_GT(w->children().indexOf(w->lvwSpec), w->children().indexOf(w->TabStrip1));
    w->TabStrip1->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_TRUE(ownVisible(w->fraVubor));
    EXPECT_FALSE(ownVisible(w->lvwSpec));
    EXPECT_FALSE(ownVisible(w->cmdSave));

    // After step 1 the tray row has no quantity yet.
    chooseTray(w, kOcink, kPerf, kTray100);
    w->cmdYes->runClickHandler();
    w->TabStrip1->selectTab(2);
    EXPECT_EQ(w->lblNumStep->text(), QStringLiteral("2"));
    EXPECT_FALSE(ownVisible(w->cmdSgrup));
    EXPECT_FALSE(ownVisible(w->cmdExcel));
    w->TabStrip1->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fra2));
    EXPECT_FALSE(ownVisible(w->fra1));

    // Once the tray row has its quantity (found by its key, wherever it stands; a reloaded
    // section's key carries its section number), they show.
    platform::ReportModel *rows = w->lvwSpec->list();
    rows->setKey(1, QStringLiteral("lot11"));
    rows->insertRow(1, QStringLiteral("pod1"), QStringLiteral("Кронштейн"),
                    {QStringLiteral("K-1"), QStringLiteral("4")});
    rows->setCell(TrayRules::trayRowOf(rows), 2, QStringLiteral("1"));
    w->TabStrip1->selectTab(2);
    EXPECT_TRUE(ownVisible(w->cmdSgrup));
    EXPECT_TRUE(ownVisible(w->cmdExcel));
    EXPECT_FALSE(ownVisible(w->fraZamena));
}

// The route length left at the "1,0" the window opens with is a length like any typed one: the
// tray and lid rows wait for the hanger step, which counts them from the box as it stands.
TEST_F(TrayWindowTest, UntouchedRouteLengthIsCountedAtTheHangerStep)
{
    const struct {
        bool lid;
        QStringList step1, step2;
    } cases[] = {
        {false,
         {QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005||Лоток|Участок №1")},
         {QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005|1|Лоток|Участок №1")}},
        {true,
         {QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005||Лоток|Участок №1"),
          QStringLiteral("krush|Крышка лотка 100|KR-100||Крышка|Участок №1")},
         {QStringLiteral("lot|Лоток перфорированный 100х50|KL-P-1005|1|Лоток|Участок №1"),
          QStringLiteral("krush|Крышка лотка 100|KR-100|1|Крышка|Участок №1")}},
    };
    frmProjectTrassa *w = openTrayWindow();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lid);
        // The next case starts again from step 1, as the back buttons bring the user there.
        if (ownVisible(w->fra3)) {
            test::userClick(w->cmdBack3);
            test::userClick(w->cmdBack);
        }
        ASSERT_TRUE(ownVisible(w->fra1));
        chooseTray(w, kOcink, kPerf, kTray100);
        if (c.lid)
            w->chkKrushka->setValue(1);
        ASSERT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("1,0"));
        test::userClick(w->cmdYes);
        ASSERT_TRUE(ownVisible(w->fra2));
        EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("2"));
        EXPECT_EQ(test::listRows(w->lvwSpec).mid(0, c.step1.size()), c.step1);

        ASSERT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
        test::userClick(w->Command1[0]);
        test::userClick(w->cmdPodtverdity);
        ASSERT_TRUE(ownVisible(w->fra3));
        EXPECT_EQ(w->lblKolLotkovKoef->text(), QStringLiteral("1"));
        EXPECT_EQ(test::listRows(w->lvwSpec).mid(0, c.step2.size()), c.step2);
        w->TabStrip1->selectTab(2);
        EXPECT_TRUE(ownVisible(w->cmdExcel));
        w->TabStrip1->selectTab(1);
    }
}

TEST_F(TrayWindowTest, WireTrayAtTheLastStepShowsTheKitPanel)
{
    frmProjectTrassa *w = openTrayWindow();
    chooseTray(w, kOcink, QStringLiteral("Проволочный"), QStringLiteral("Лоток проволочный 200х60"));
    w->cmdYes->runClickHandler();
    fra2Upr::GoToConnectorStep();
    w->fra3->setEnabled(false);
    w->fra4->show();
    w->fra3->hide();
    w->TabStrip1->selectTab(2);
    EXPECT_EQ(w->lblNumStep->text(), QStringLiteral("4"));
    EXPECT_TRUE(ownVisible(w->fraZamena));
    EXPECT_FALSE(ownEnabled(w->fraZamena));
    EXPECT_EQ(entries(w->cmbKS), (QStringList{QStringLiteral("Соединительный комплект одинарный RQ55"),
                                              QStringLiteral("Соединительный комплект двойной RQD55")}));
    // Centred under the section list, below the other-sections list.
    EXPECT_NEAR(w->fraZamena->x() + w->fraZamena->width() / 2.0, w->lvwSpec->x() + w->lvwSpec->width() / 2.0, 1.0);
    EXPECT_GT(w->fraZamena->y(), w->lvwSpecAll->y() + w->lvwSpecAll->height());
    w->TabStrip1->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fra4));
    EXPECT_FALSE(ownVisible(w->fraZamena));
}

TEST_F(TrayWindowTest, ClosingAsksAndKeepsOrEndsTheProject)
{
    frmProjectTrassa *w = openTrayWindow();
    // An empty section cannot be saved: the window stays.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
    w->requestClose();
    EXPECT_TRUE(platform::forms::isLoaded(frmProjectTrassa::kFormName));
    EXPECT_EQ(w->lblclose->text(), QStringLiteral("1"));
    EXPECT_EQ(msgs->shownAt(0).title, QStringLiteral("Сохранение..."));
    EXPECT_EQ(msgs->shownAt(0).icon, platform::MsgIcon::Question);
    EXPECT_EQ(msgs->shownAt(1).title, QStringLiteral("Некорректные данные!"));

    // Cancel, Cancel: the window stays with its flag.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Cancel);
    w->requestClose();
    ASSERT_EQ(platform::forms::peek<frmProjectTrassa>(), w);
    EXPECT_EQ(w->lblclose->text(), QStringLiteral("1"));

    // Cancel, OK: the project is gone.
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок, Шаг) VALUES ('Участок №2', 1)"));
    db::execute(
        QStringLiteral("INSERT INTO ТекущийПроектСпецификация (Участок, Наименование) VALUES ('Участок №2', ?)"),
        {kTray100});
    db::execute(QStringLiteral("INSERT INTO ТекущийПроектКК (Участок, Шаг) VALUES ('Участок №1', 1)"));
    app::setPanelText(7, QStringLiteral("2"));
    sections::container()->cboPart->addEntry(QStringLiteral("Участок №1"));
    sections::container()->cboPart->addEntry(QStringLiteral("Участок №2"));
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    w->requestClose();
    EXPECT_FALSE(platform::forms::isLoaded(frmProjectTrassa::kFormName));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    EXPECT_EQ(sections::container()->cboPart->count(), 0);
    for (const QString &t : NewPart_Step5::workingTables())
        EXPECT_EQ(test::rowCount(t), 0) << t.toStdString();
    // The kind stays as it was.
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Лоток"));
}

TEST_F(TrayWindowTest, BackFromConnectorAndAccessoryStepsResetsTheirFrames)
{
    frmProjectTrassa *w = openTrayWindow();
    chooseTray(w, kOcink, kPerf, kTray100);
    w->txtDlinaTrassu->setText(QStringLiteral("7"));
    w->cmdYes->runClickHandler();
    ASSERT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Напольный")));
    w->Command1[4]->setEnabled(true);
    w->Command1[4]->setIcon(QIcon(QPixmap(10, 10)));
    fra2Upr::GoToConnectorStep();
    EXPECT_FALSE(ownEnabled(w->Command1[4]));
    EXPECT_EQ(w->lblKolLotkovKoef->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblKolKrushekKoef->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("8"));

    // Back from step 3: the connector rows go, step 2 shows again, enabled.
    platform::ReportModel *rows = w->lvwSpec->list();
    rows->addRow(QStringLiteral("pod1"), QStringLiteral("Стойка"), {});
    rows->addRow(QStringLiteral("soed1"), QStringLiteral("Соединитель"), {});
    rows->addRow(QStringLiteral("soed2"), QStringLiteral("Болт"), {});
    w->lvwInf->list()->setHeaders({QStringLiteral("Наименование")});
    w->cmdBack3->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra2));
    EXPECT_TRUE(ownEnabled(w->fra2));
    EXPECT_FALSE(ownVisible(w->fra3));
    EXPECT_EQ(test::listRows(w->lvwSpec).size(), 2);
    EXPECT_EQ(rows->findKey(QStringLiteral("pod1")), 2);
    // The hanger parts listed again from the hanger rows; the floor variants up to 1 m again.
    EXPECT_EQ(test::listRows(w->lvwInf), QStringList{QStringLiteral("|Стойка||1")});
    EXPECT_EQ(w->lvwInf->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")}));
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Состав подвеса:"));
    EXPECT_EQ(w->Image1->size(), QSize(240, 160));
    EXPECT_TRUE(w->lbStep2Inf->text().startsWith(QStringLiteral("Поумолчнаию")));
    for (platform::Button *b : w->Command1) {
        const bool floorVariant = b == w->Command1[0];
        EXPECT_EQ(ownEnabled(b), floorVariant) << b->objectName().toStdString();
        EXPECT_EQ(b->icon().isNull(), !floorVariant) << b->objectName().toStdString();
    }

    // A kind that is none of the three words.
    fra2Upr::GoToConnectorStep();
    w->cboTipPodvesa->clearEntries();
    msgs->expect(QStringLiteral("Выбрете тип!!"));
    w->cmdBack3->runClickHandler();
    EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::None);
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Kanvelo"));

    // Back from step 4: accessory and adapter rows go, the adapter choice is dropped.
    fra2Upr::GoToConnectorStep();
    w->fra3->setEnabled(false);
    w->fra4->show();
    w->fra3->hide();
    rows->addRow(QStringLiteral("acs1"), QStringLiteral("Заглушка"), {});
    rows->addRow(QStringLiteral("acs2"), QStringLiteral("Комплект соединительный КС М6х10"), {});
    rows->addRow(QStringLiteral("per0"), QStringLiteral("Переходник"), {});
    rows->addRow(QStringLiteral("per1"), QStringLiteral("Комплект"), {});
    w->cboPerehodnik->addEntry(QStringLiteral("Нет"));
    w->chPerehodnik->setValue(1);
    w->txtKol88->setText(QStringLiteral("5"));
    w->txt1488->show();
    w->cmdBack4->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra3));
    EXPECT_TRUE(ownEnabled(w->fra3));
    EXPECT_FALSE(ownVisible(w->fra4));
    EXPECT_EQ(rows->findKey(QStringLiteral("acs1")), 0);
    EXPECT_EQ(rows->findKey(QStringLiteral("per0")), 0);
    EXPECT_EQ(rows->findKey(QStringLiteral("per1")), 0);
    EXPECT_EQ(rows->findKey(QStringLiteral("lot")), 1);
    EXPECT_EQ(w->cboPerehodnik->count(), 0);
    EXPECT_EQ(w->chPerehodnik->value(), 0);
    EXPECT_EQ(w->txtKol88->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblKol88->text(), QStringLiteral("Наименование"));
    EXPECT_TRUE(w->lblItem->text().isEmpty());
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Состав соединителя:"));
    EXPECT_FALSE(ownVisible(w->txt1488));
    EXPECT_TRUE(ownVisible(w->lvwInf));
}

TEST_F(TrayWindowTest, WindowVariablesOutliveTheWindow)
{
    frmProjectTrassa *w = openTrayWindow();
    w->TabStrip1->selectTab(2);
    frmProjectTrassa::state().LastAdapterName = QStringLiteral("Переходник 100-200");
    ASSERT_TRUE(w->unload());
    QCoreApplication::processEvents();
    frmProjectTrassa *again = wizards::tray::trassa();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(frmProjectTrassa::state().SpecTabStep, 1);
    EXPECT_EQ(frmProjectTrassa::state().LastAdapterName, QStringLiteral("Переходник 100-200"));
    // The new window starts afresh on step 1 with its own close flag.
    EXPECT_EQ(again->lblclose->text(), QStringLiteral("0"));
    EXPECT_TRUE(ownVisible(again->fra1));
}
