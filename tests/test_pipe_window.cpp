// The plastic-pipe window: opening, the pipe cascade, the accessory step, the fastening step as
// a restored section shows it, the specification tab and closing.
#include "TubeTestSupport.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "storage/frmSave.h"
#include "wizards/pipe/Step2Trube.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/TrubeLayout.h"

#include <QApplication>

using platform::MsgAnswer;
using platform::ownEnabled;
using platform::ownVisible;
using test::entries;
using wizards::pipe::frmProjectTrube;

namespace
{

// Names shared by the tests: the two execution types the first list offers, the PVC material, two
// pipes the tests pick, and the first section's name, which ends every specification row and shows
// in status panel 5.
const QString kRigid = QStringLiteral("Гладкая жёсткая");
const QString kFlexible = QStringLiteral("Гофрированная");
const QString kPvc = QStringLiteral("ПВХ");
const QString kPvc20 = QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм");
const QString kNorth = QStringLiteral("Труба гофрированная ПНД 32 мм серии 'Север'");
const QString kS1 = QStringLiteral("Участок №1");

// The size of the picture file a path names, as the image shows it.
QSize pictureSize(const QString &path)
{
    // The picture shown is checked by size alone, so two picture files of the same size would not
    // be told apart by these tests.
    return platform::loadPicture(path).size();
}

// Puts the window on the fastening step as a restored section that reached it shows it.
void showFasteningStep(frmProjectTrube *w)
{
    // Leaves steps 1 and 2 hidden and step 3 shown, lays out the step 2 and step 3 frames in that
    // order, and then sets the variant buttons from the chosen pipe in lblTrube, writing any note
    // into lblPrimechTrube. The info list is emptied of headers and rows last, so the rows a
    // variant click lists are the only rows a test then sees there.
    w->fraStep1Trube->hide();
    w->fraStep2Trube->hide();
    w->fraStep3Trube->show();
    Step1Trube::LayoutStep2FrameTrube();
    Step2Trube::LayoutStep3FrameTrube();
    Step3Trube::SetupConnectorButtonsTrube(w->lblTrube->text(), w->lblPrimechTrube);
    w->lvwInfTrube->list()->clearHeaders();
    w->lvwInfTrube->list()->clearRows();
}

} // namespace

// The fixture adds nothing of its own; openPipeWindow, choosePipe, type, userClick and the msgs
// queue of expected message boxes all come from test::TubeTest.
class PipeWindowTest : public test::TubeTest
{
};

TEST_F(PipeWindowTest, OpensFromTheChooserOnStepOne)
{
    frmProjectTrube *w = openPipeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Пластиковые трубы"));
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Труба"));
    EXPECT_EQ(app::panelText(5), kS1);

    // selectedTab counts tabs from 1, while tabText counts them from 0: tab 1 is "Расчёт Трассы",
    // whose text is tabText(0).
    EXPECT_EQ(w->TbsTrube->selectedTab(), 1);
    EXPECT_EQ(w->TbsTrube->tabText(0), QStringLiteral("Расчёт Трассы"));
    EXPECT_EQ(w->TbsTrube->tabText(1), QStringLiteral("Спецификация"));
    EXPECT_TRUE(ownVisible(w->fraStep1Trube));
    EXPECT_TRUE(ownVisible(w->fraInfTrube));
    // Each pointer is cast to QWidget* so that the braced list has a single element type that the
    // range-for can deduce; the streamed object name tells which widget failed.
    for (QWidget *hidden : {static_cast<QWidget *>(w->fraStep2Trube), static_cast<QWidget *>(w->fraStep3Trube),
                            static_cast<QWidget *>(w->lblKolTrubeKoef), static_cast<QWidget *>(w->lblKolTrube),
                            static_cast<QWidget *>(w->txtOpisTrube), static_cast<QWidget *>(w->lblNumStepTrube),
                            static_cast<QWidget *>(w->lblcloseTrube), static_cast<QWidget *>(w->lvwSpecTrube),
                            static_cast<QWidget *>(w->opt1Trube), static_cast<QWidget *>(w->cmdNovUchastTrube)})
        EXPECT_FALSE(ownVisible(hidden)) << hidden->objectName().toStdString();
    // The execution list is filled, but nothing is chosen in it when the window opens.
    EXPECT_EQ(entries(w->cboTipIspolneniyTrube), (QStringList{kRigid, kFlexible}));
    EXPECT_TRUE(w->cboTipIspolneniyTrube->text().isEmpty());
    EXPECT_EQ(w->lvwInfTrube->list()->count(), 0);
    // The length box opens with "1,0", using a decimal comma; UntouchedRouteLengthCountsThePipes
    // shows that this text counts as a length of 1 m.
    EXPECT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("1,0"));
    EXPECT_EQ(w->txtStepTrube->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblcloseTrube->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblKolAksTrube->text(), QStringLiteral("Аксессуар"));
    // Before any pipe is chosen, the window shows the general picture from the КК folder.
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\КК\\Труба.jpg")));
    EXPECT_EQ(w->lvwSpecTrube->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                           QStringLiteral("Тип"), QStringLiteral("Участок №")}));
    EXPECT_TRUE(w->opt1Trube->isChecked());
    // These controls are only looked up by object name, so a renamed control fails here with its
    // name in the message.
    for (const char *name : {"Command2_0", "Command2_3", "lvwAksTrube", "cmdAksTrube", "lvwSpecAllGroupTrube",
                             "cmdSgrupTrube", "Line9Trube", "pct2Trube", "img1Trube"})
        EXPECT_NE(w->findChild<QWidget *>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(PipeWindowTest, CascadeListsPipesAndShowsPictures)
{
    frmProjectTrube *w = openPipeWindow();
    // selectText reports whether the entry exists; ASSERT ends the test at once if it does not,
    // since every later check depends on that choice.
    ASSERT_TRUE(w->cboTipIspolneniyTrube->selectText(kFlexible));
    EXPECT_EQ(w->lblVuborInfTrube->text(), QStringLiteral("Выберите трубу:"));
    EXPECT_TRUE(ownVisible(w->lblVuborInfTrube));
    EXPECT_EQ(w->lvwInfTrube->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул")}));
    // All 7 flexible pipes are listed before a material is chosen; choosing ПНД below narrows the
    // list to 2.
    EXPECT_EQ(w->lvwInfTrube->list()->count(), 7);
    EXPECT_EQ(entries(w->cboTipTrube), (QStringList{kPvc, QStringLiteral("ПНД"), QStringLiteral("ПП")}));
    EXPECT_TRUE(w->cboTipTrube->text().isEmpty());
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Gofra.jpg")));

    ASSERT_TRUE(w->cboTipTrube->selectText(QStringLiteral("ПНД")));
    // listRows joins each row's key, its text and its subitems with '|'; info rows have an empty
    // key, so their strings begin with '|'.
    EXPECT_EQ(test::listRows(w->lvwInfTrube),
              (QStringList{QStringLiteral("|Труба гофрированная ПНД 20 мм с зондом|TF-PND-20"),
                           QStringLiteral("|%1|TF-PND-32-N").arg(kNorth)}));
    // Rows are numbered from 1: row 2 is the 'Север' pipe, and clicking it puts that pipe's name
    // in lblTrube.
    w->lvwInfTrube_ItemClick(2);
    EXPECT_EQ(w->lblTrube->text(), kNorth);

    // Another type empties the chosen pipe; a pipe without a picture of its own shows the
    // pipes' general picture.
    ASSERT_TRUE(w->cboTipIspolneniyTrube->selectText(kRigid));
    // Changing the execution type clears the chosen pipe, and the material list is rebuilt for
    // that type.
    EXPECT_TRUE(w->lblTrube->text().isEmpty());
    EXPECT_EQ(entries(w->cboTipTrube), (QStringList{QStringLiteral("Безгалогенная"), kPvc}));
    // clickRow finds the row whose text matches and hands its number to the click handler, so the
    // test does not depend on where that pipe sits in the list.
    test::TubeTest::clickRow(w->lvwInfTrube, QStringLiteral("Труба гладкая жёсткая ПВХ 32 мм"),
                             [w](int row) { w->lvwInfTrube_ItemClick(row); });
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Общая.jpg")));
    // The fallback picture carries no tooltip.
    EXPECT_EQ(w->img1Trube->toolTip(), QString());
}

TEST_F(PipeWindowTest, WalkOneSectionToTheSpecificationTab)
{
    frmProjectTrube *w = openPipeWindow();
    // choosePipe sets the execution type, the material and the pipe in that order; the length is
    // typed separately below.
    choosePipe(w, kRigid, kPvc, kPvc20);
    type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
    // runClickHandler calls the button's handler directly; test::userClick, used further on, also
    // takes focus away from the box being edited, as InputBoxesAndRefusals shows.
    w->cmdYes1Trube->runClickHandler();

    // Step 2: 10 m of 3 m pipes are 4 pipes; the pipe's seven accessories at 0.
    EXPECT_FALSE(ownVisible(w->fraStep1Trube));
    // Step 1 is both hidden and disabled, which is why the return to it below checks ownEnabled as
    // well.
    EXPECT_FALSE(ownEnabled(w->fraStep1Trube));
    EXPECT_TRUE(ownVisible(w->fraStep2Trube));
    EXPECT_EQ(w->lblKolTrubeKoef->text(), QStringLiteral("4"));
    // The pipe row has the key Trube, its quantity in the Шт column and the type Труба.
    EXPECT_EQ(test::listRows(w->lvwSpecTrube),
              QStringList{QStringLiteral("Trube|%1|TG-PVC-20|4|Труба|%2").arg(kPvc20, kS1)});
    EXPECT_EQ(w->lvwAksTrube->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")}));
    EXPECT_EQ(test::listRows(w->lvwAksTrube),
              (QStringList{QStringLiteral("|Муфта труба-труба 20 мм|TA-MT-20|0"),
                           QStringLiteral("|Угол поворотный 90° 20 мм|TA-U90-20|0"),
                           QStringLiteral("|Поворот гибкий 20 мм|TA-PG-20|0"),
                           QStringLiteral("|Ответвитель Т-образный 20 мм|TA-OT-20|0"),
                           QStringLiteral("|Муфта труба-коробка 20 мм|TA-MK-20|0"),
                           QStringLiteral("|Коробка распаячная с вводами 20 мм|TA-KR-20|0"),
                           QStringLiteral("|Заглушка торцевая 20 мм|TA-ZT-20|0")}));
    // Step 2 clears the pipe list, its headers and the choice label that step 1 used.
    EXPECT_EQ(w->lvwInfTrube->list()->count(), 0);
    EXPECT_TRUE(w->lvwInfTrube->list()->headers().isEmpty());
    EXPECT_TRUE(w->lblVuborInfTrube->text().isEmpty());
    EXPECT_TRUE(ownVisible(w->txtOpisTrube));
    // Each line of the text file is prefixed with CRLF, so the expected description begins with a
    // line break; for a file with lines A and B it is "\r\nA\r\nB".
    QString note;
    for (const QString &line : platform::readTextLines(QStringLiteral("\\Txt\\1.txt")))
        note += QStringLiteral("\r\n") + line;
    EXPECT_EQ(w->txtOpisTrube->text(), note);
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Общая.jpg")));

    // Accessory 2 at 2,5 (kept as 2) and accessory 5 at 6: its picture and description show.
    w->lvwAksTrube_ItemClick(2);
    EXPECT_EQ(w->lblKolAksTrube->text(), QStringLiteral("Угол поворотный 90° 20 мм"));
    EXPECT_EQ(w->lblItemTrube->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txtKolAksTrube->text(), QStringLiteral("0"));
    EXPECT_TRUE(w->txtOpisTrube->text().startsWith(QStringLiteral("Поворот трассы на 90°")));
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Aks\\Ugol.jpg")));
    // 2,5 is stored as 2 because quantities are rounded half to even; the loop in
    // InputBoxesAndRefusals also shows 3,5 becoming 4.
    type(w->txtKolAksTrube, QStringLiteral("2,5"));
    // "Добавить" writes the quantity into the Шт cell, column 2, of the row named in lblItemTrube,
    // and rows are numbered from 1.
    w->cmdAksTrube->runClickHandler();
    w->lvwAksTrube_ItemClick(5);
    type(w->txtKolAksTrube, QStringLiteral("6"));
    w->cmdAksTrube->runClickHandler();
    EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("2"));
    EXPECT_EQ(w->lvwAksTrube->list()->cell(5, 2), QStringLiteral("6"));
    EXPECT_EQ(w->lvwSpecTrube->list()->count(), 1); // the section list changes only at the confirm
    w->lvwAksTrube_ItemClick(6);
    // Accessory 6 has no description, so this fixed text replaces it.
    EXPECT_EQ(w->txtOpisTrube->text(), QStringLiteral("Описание не найдено!"));

    test::userClick(w->cmdYes2Trube);
    // Only accessories with a non-zero quantity become rows, each keyed acs plus its row number
    // and typed Аксессуар, following the pipe row in accessory order.
    const QStringList expected{
        QStringLiteral("Trube|%1|TG-PVC-20|4|Труба|%2").arg(kPvc20, kS1),
        QStringLiteral("acs2|Угол поворотный 90° 20 мм|TA-U90-20|2|Аксессуар|%1").arg(kS1),
        QStringLiteral("acs5|Муфта труба-коробка 20 мм|TA-MK-20|6|Аксессуар|%1").arg(kS1),
    };
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), expected);
    // Confirming step 2 switches to the specification tab; lblNumStepTrube and StepBeforeSpec both
    // record that step 2 was the step left.
    EXPECT_EQ(w->TbsTrube->selectedTab(), 2);
    EXPECT_EQ(w->lblNumStepTrube->text(), QStringLiteral("2"));
    EXPECT_EQ(frmProjectTrube::state().StepBeforeSpec, 2);
    EXPECT_FALSE(ownVisible(w->fraInfTrube));
    EXPECT_FALSE(ownVisible(w->fraStep2Trube));
    for (QWidget *shown : {static_cast<QWidget *>(w->lvwSpecTrube), static_cast<QWidget *>(w->lvwSpecAllTrube),
                           static_cast<QWidget *>(w->opt1Trube), static_cast<QWidget *>(w->opt2Trube),
                           static_cast<QWidget *>(w->cmdNovUchastTrube), static_cast<QWidget *>(w->cmdFinishTrube),
                           static_cast<QWidget *>(w->cmdExcelTrube), static_cast<QWidget *>(w->cmdSaveTrube),
                           static_cast<QWidget *>(w->cmdSgrupTrube)})
        EXPECT_TRUE(ownVisible(shown)) << shown->objectName().toStdString();
    // Of the specification lists, only the grouped one stays hidden here.
    EXPECT_FALSE(ownVisible(w->lvwSpecGroupTrube));

    // Back on the first tab the accessory step shows again; accessory 2 set back to 0 and a
    // second confirm: its row goes, nothing doubles.
    w->TbsTrube->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fraStep2Trube));
    EXPECT_TRUE(ownVisible(w->fraInfTrube));
    EXPECT_FALSE(ownVisible(w->lvwSpecTrube));
    w->lvwAksTrube_ItemClick(2);
    // The quantity typed earlier is still held in the accessory list.
    EXPECT_EQ(w->txtKolAksTrube->text(), QStringLiteral("2"));
    type(w->txtKolAksTrube, QStringLiteral("0"));
    w->cmdAksTrube->runClickHandler();
    // The second confirm replaces the accessory rows rather than adding to them: acs2, now at 0,
    // disappears, and acs5 is not doubled.
    test::userClick(w->cmdYes2Trube);
    // This call comes while the specification tab is showing, and the rows below are unchanged by
    // it.
    w->cmdYes2Trube->runClickHandler(); // pressing on the specification tab does nothing
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), (QStringList{expected[0], expected[2]}));
    w->TbsTrube->selectTab(1);
    test::userClick(w->cmdYes2Trube);
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), (QStringList{expected[0], expected[2]}));

    // Back to step 1: the accessory rows go, the pipe row stays; a new confirm leaves one row.
    w->TbsTrube->selectTab(1);
    // Going back from step 2 removes the accessory rows but keeps the pipe row until step 1 is
    // confirmed again.
    w->cmdBack2Trube->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fraStep1Trube));
    EXPECT_TRUE(ownEnabled(w->fraStep1Trube));
    EXPECT_FALSE(ownVisible(w->fraStep2Trube));
    EXPECT_FALSE(ownVisible(w->txtOpisTrube));
    EXPECT_TRUE(ownVisible(w->lblVuborInfTrube));
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), QStringList{expected[0]});
    // The pipe list for the still chosen execution type and material comes back, and with it the
    // chosen pipe's own picture.
    EXPECT_EQ(w->lvwInfTrube->list()->count(), 4); // the rigid PVC pipes, listed again
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Products\\TG-PVC-20.jpg")));
    EXPECT_EQ(w->txtKolAksTrube->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lblKolAksTrube->text(), QStringLiteral("Аксессуар"));
    // The note returns to the step 1 text.
    EXPECT_EQ(w->lblPrimechTrube->text(), wizards::tube::kStep1Note);
    type(w->txtDlinaTrassuTrube, QStringLiteral("6"));
    w->cmdYes1Trube->runClickHandler();
    // A new 6 m length replaces the pipe row with 2 pipes, and the accessory list is rebuilt with
    // every quantity back at 0.
    EXPECT_EQ(test::listRows(w->lvwSpecTrube),
              QStringList{QStringLiteral("Trube|%1|TG-PVC-20|2|Труба|%2").arg(kPvc20, kS1)});
    EXPECT_EQ(w->lvwAksTrube->list()->cell(5, 2), QStringLiteral("0"));
    // The list filled again shows "Аксессуар": "Добавить" goes to the first accessory, not to the
    // one clicked last in the earlier list.
    type(w->txtKolAksTrube, QStringLiteral("4"));
    w->cmdAksTrube->runClickHandler();
    // With the list rebuilt, "Добавить" goes to row 1, and row 6, clicked last in the earlier
    // list, stays at 0.
    EXPECT_EQ(w->lvwAksTrube->list()->cell(1, 2), QStringLiteral("4"));
    EXPECT_EQ(w->lvwAksTrube->list()->cell(6, 2), QStringLiteral("0"));
    // allAnswered holds only if every message the test queued was actually shown.
    EXPECT_TRUE(msgs->allAnswered());
}

// The "1,0" the window opens with counts like a typed length.
TEST_F(PipeWindowTest, UntouchedRouteLengthCountsThePipes)
{
    // The length box is left untouched, so the confirm counts the "1,0" it opened with: 1 pipe.
    frmProjectTrube *w = openPipeWindow();
    choosePipe(w, kRigid, kPvc, kPvc20);
    ASSERT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("1,0"));
    test::userClick(w->cmdYes1Trube);
    EXPECT_EQ(test::listRows(w->lvwSpecTrube),
              QStringList{QStringLiteral("Trube|%1|TG-PVC-20|1|Труба|%2").arg(kPvc20, kS1)});
}

TEST_F(PipeWindowTest, InputBoxesAndRefusals)
{
    frmProjectTrube *w = openPipeWindow();
    // Every refused confirm below shows its message box under this title.
    const QString title = QStringLiteral("Некорректные данные!");

    // A route length is kept as its size; text is refused in red and stops the confirm.
    type(w->txtDlinaTrassuTrube, QStringLiteral("-4"));
    EXPECT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("4"));
    // An expected message must be queued before the action that shows it.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    type(w->txtDlinaTrassuTrube, QStringLiteral("abc"));
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Ошибка"));
    // Text that is not a number is refused: its box is titled "Ошибка" and the text is turned red.
    EXPECT_EQ(w->txtDlinaTrassuTrube->palette().color(QPalette::Text), QColor(255, 0, 0));
    // A click on "Подтвердить" leaves the box: its rule refuses again and the step stays.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdYes1Trube);
    EXPECT_TRUE(msgs->allAnswered());
    // After the refusal the focus goes back to the length box, and step 1 stays showing.
    EXPECT_EQ(QApplication::focusWidget(), w->txtDlinaTrassuTrube);
    EXPECT_TRUE(ownVisible(w->fraStep1Trube));
    type(w->txtDlinaTrassuTrube, QStringLiteral("5"));

    // Confirms that cannot be counted change nothing; the texts are put in while the focus is
    // elsewhere, as a restored section would hold them.
    w->cmdYes1Trube->setFocus();
    struct Case {
        QString length, pipe, message;
    };
    const QString pvc16 = QStringLiteral("Труба гладкая жёсткая ПВХ 16 мм");
    // An empty length and a length of 0 are both refused as missing, and a length with no pipe
    // chosen is refused as no pipe.
    for (const Case &c : {Case{QString(), pvc16, QStringLiteral("Вы не указали длину трассы!")},
                          Case{QStringLiteral("0"), pvc16, QStringLiteral("Вы не указали длину трассы!")},
                          Case{QStringLiteral("5"), QString(), QStringLiteral("Выберите трубу!")}}) {
        SCOPED_TRACE(c.message.toStdString());
        w->txtDlinaTrassuTrube->setText(c.length);
        w->lblTrube->setText(c.pipe);
        msgs->expect(c.message);
        test::userClick(w->cmdYes1Trube);
        EXPECT_EQ(msgs->lastShown().title, title);
        EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
        EXPECT_TRUE(ownVisible(w->fraStep1Trube));
        // No refused confirm adds any row to the section.
        EXPECT_EQ(w->lvwSpecTrube->list()->count(), 0);
    }

    // A confirmed pipe, back, and then the catalog loses its row or its length.
    choosePipe(w, kRigid, kPvc, pvc16);
    w->txtDlinaTrassuTrube->setText(QStringLiteral("5"));
    test::userClick(w->cmdYes1Trube);
    w->cmdBack2Trube->runClickHandler();
    const QStringList before = test::listRows(w->lvwSpecTrube);
    ASSERT_EQ(before.size(), 1);
    // The catalog is read when the confirm runs: after the pipe's length is set to 0, the confirm
    // is refused with its own message.
    db::execute(QStringLiteral("UPDATE ДлинаТруба SET Длина = 0 WHERE Наименование = ?"), {pvc16});
    msgs->expect(QStringLiteral("Для выбранной трубы в каталоге не указана длина!"));
    test::userClick(w->cmdYes1Trube);
    // With the pipe's catalog row deleted, the confirm refuses as if no pipe were chosen.
    db::execute(QStringLiteral("DELETE FROM ТипТруба WHERE Наименование = ?"), {pvc16});
    msgs->expect(QStringLiteral("Выберите трубу!"));
    test::userClick(w->cmdYes1Trube);
    EXPECT_TRUE(ownVisible(w->fraStep1Trube));
    // Neither refused confirm touched the rows kept from the earlier confirm.
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), before);

    // Accessory quantities are whole numbers, halves to even; "Добавить" before any accessory
    // click goes to the first one.
    choosePipe(w, kFlexible, QString(), kNorth);
    w->txtDlinaTrassuTrube->setText(QStringLiteral("30"));
    test::userClick(w->cmdYes1Trube);
    ASSERT_TRUE(ownVisible(w->fraStep2Trube));
    // No accessory has been clicked yet, so "Добавить" writes 3 into row 1 and leaves row 2 at 0.
    type(w->txtKolAksTrube, QStringLiteral("3"));
    test::userClick(w->cmdAksTrube);
    EXPECT_EQ(w->lvwAksTrube->list()->cell(1, 2), QStringLiteral("3"));
    EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("0"));
    w->lvwAksTrube_ItemClick(1);
    EXPECT_EQ(w->lblKolAksTrube->text(), QStringLiteral("Муфта соединительная ПНД 32 мм серии 'Север'"));
    EXPECT_EQ(w->txtKolAksTrube->text(), QStringLiteral("3"));
    // Each pair is typed and then kept: 2,5 → 2 and 3,5 → 4 round half to even, -3 → 3 takes the
    // size, and -1,6 → 2 takes the size and rounds.
    for (const auto &[typed, kept] : {std::pair{"2,5", "2"}, {"3,5", "4"}, {"-3", "3"}, {"-1,6", "2"}}) {
        type(w->txtKolAksTrube, QString::fromUtf8(typed));
        EXPECT_EQ(w->txtKolAksTrube->text(), QString::fromUtf8(kept)) << typed;
    }
    // Text in the quantity box is refused both when it is typed and again when "Добавить" is
    // clicked, and row 1 keeps its 3.
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    type(w->txtKolAksTrube, QStringLiteral("много"));
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdAksTrube);
    EXPECT_EQ(w->lvwAksTrube->list()->cell(1, 2), QStringLiteral("3"));
    // setText puts a valid 2 into the box without a check; the click then accepts it and writes it
    // into row 1.
    w->txtKolAksTrube->setText(QStringLiteral("2"));
    test::userClick(w->cmdAksTrube);
    w->cmdYes2Trube->runClickHandler();
    EXPECT_EQ(
        test::listRows(w->lvwSpecTrube),
        (QStringList{QStringLiteral("Trube|%1|TF-PND-32-N|2|Труба|%2").arg(kNorth, kS1),
                     QStringLiteral("acs1|Муфта соединительная ПНД 32 мм серии 'Север'|TA-MS-PND-32-N|2|Аксессуар|%1")
                         .arg(kS1)}));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(PipeWindowTest, PipeWithoutAccessoriesConfirmsToTheSpecificationTab)
{
    frmProjectTrube *w = openPipeWindow();
    choosePipe(w, kFlexible, QStringLiteral("ПП"), QStringLiteral("Труба гофрированная ПП 40 мм"));
    w->txtDlinaTrassuTrube->setText(QStringLiteral("40"));
    w->cmdYes1Trube->runClickHandler();
    // This pipe has no accessories: "Добавить" is refused, but the confirm still goes on to the
    // specification tab.
    EXPECT_EQ(w->lvwAksTrube->list()->count(), 0);
    msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
    w->cmdAksTrube->runClickHandler();
    w->cmdYes2Trube->runClickHandler();
    EXPECT_EQ(w->TbsTrube->selectedTab(), 2);
    EXPECT_EQ(test::listRows(w->lvwSpecTrube),
              QStringList{QStringLiteral("Trube|Труба гофрированная ПП 40 мм|TF-PP-40|3|Труба|%1").arg(kS1)});
}

TEST_F(PipeWindowTest, FasteningStepOfARestoredSection)
{
    frmProjectTrube *w = openPipeWindow();
    choosePipe(w, kRigid, kPvc, QStringLiteral("Труба гладкая жёсткая ПВХ 16 мм"));
    w->txtDlinaTrassuTrube->setText(QStringLiteral("10"));
    w->cmdYes1Trube->runClickHandler();
    w->lvwAksTrube_ItemClick(1);
    w->txtKolAksTrube->setText(QStringLiteral("3"));
    w->cmdAksTrube->runClickHandler();
    w->cmdYes2Trube->runClickHandler();
    w->TbsTrube->selectTab(1);
    // The window is moved to step 3 as a restored section would show it, with the pipe and
    // accessory rows already confirmed.
    showFasteningStep(w);

    // Four variants, four buttons with their numbers.
    for (int k = 0; k < 4; ++k) {
        // Command2 is indexed from 0, while the buttons are labelled from 1.
        EXPECT_TRUE(ownEnabled(w->Command2[k])) << k;
        EXPECT_EQ(w->Command2[k]->text(), QString::number(k + 1));
        EXPECT_TRUE(w->Command2[k]->font().bold());
        EXPECT_EQ(w->Command2[k]->font().pointSizeF(), 36);
        EXPECT_TRUE(w->Command2[k]->toolTip().isEmpty());
    }

    // Variant 3 of three parts, a pitch of 1,5 m on 10 m: 7 fastening points.
    w->Command2[2]->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwInfTrube), (QStringList{QStringLiteral("|Клипса-держатель 16 мм|TK-KD-16"),
                                                           QStringLiteral("|Шуруп 4х30 с дюбелем 6х30|TK-SH-430"),
                                                           QStringLiteral("|Шайба 4|TK-SHB-4")}));
    // Clicking a part shows the part's picture but leaves lblTrube holding the pipe.
    w->lvwInfTrube_ItemClick(1); // the part's picture; the chosen pipe stays
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Krep\\Klipsa.jpg")));
    EXPECT_EQ(w->lblTrube->text(), QStringLiteral("Труба гладкая жёсткая ПВХ 16 мм"));
    msgs->expect(QStringLiteral("Шаг крепления не может быть больше 1,5м!"));
    // A pitch over 1,5 is refused while it is typed, and again when the step is confirmed, and the
    // tab stays on 1.
    type(w->txtStepTrube, QStringLiteral("1,51"));
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Ошибка"));
    msgs->expect(QStringLiteral("Шаг крепления не может быть больше 1,5м!"));
    test::userClick(w->cmdYes3Trube);
    EXPECT_EQ(w->TbsTrube->selectedTab(), 1);
    // No fastening count is shown while the pitch is refused.
    EXPECT_TRUE(w->lblKolSoedKoefTrube->text().isEmpty());
    type(w->txtStepTrube, QStringLiteral("1,5"));
    // Once the pitch is accepted the count appears, and every part of the variant gets it as its
    // quantity.
    EXPECT_EQ(w->lblKolSoedKoefTrube->text(), QStringLiteral("7"));
    test::userClick(w->cmdYes3Trube);
    const QStringList head{
        QStringLiteral("Trube|Труба гладкая жёсткая ПВХ 16 мм|TG-PVC-16|4|Труба|%1").arg(kS1),
        QStringLiteral("acs1|Муфта труба-труба 16 мм|TA-MT-16|3|Аксессуар|%1").arg(kS1),
    };
    // Fastening rows are keyed krep plus the part's number in the variant, are typed Крепеж, and
    // come after the accessory rows.
    const QStringList fastening{
        QStringLiteral("krep1|Клипса-держатель 16 мм|TK-KD-16|7|Крепеж|%1").arg(kS1),
        QStringLiteral("krep2|Шуруп 4х30 с дюбелем 6х30|TK-SH-430|7|Крепеж|%1").arg(kS1),
        QStringLiteral("krep3|Шайба 4|TK-SHB-4|7|Крепеж|%1").arg(kS1),
    };
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), head + fastening);
    // The confirm records step 3 as the step left.
    EXPECT_EQ(w->lblNumStepTrube->text(), QStringLiteral("3"));

    // Confirming again replaces the rows; a pitch of 0 lays the pipe without fastening.
    w->TbsTrube->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fraStep3Trube));
    // A repeated confirm gives the same rows, so the fastening rows are replaced rather than
    // added.
    test::userClick(w->cmdYes3Trube);
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), head + fastening);
    w->TbsTrube->selectTab(1);
    // A pitch of 0 clears the count, and the confirm then removes the fastening rows altogether.
    type(w->txtStepTrube, QStringLiteral("0"));
    EXPECT_TRUE(w->lblKolSoedKoefTrube->text().isEmpty());
    test::userClick(w->cmdYes3Trube);
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), head);

    // The composition listed again from the section's rows, last row first.
    w->TbsTrube->selectTab(1);
    type(w->txtStepTrube, QStringLiteral("1,5"));
    test::userClick(w->cmdYes3Trube);
    w->TbsTrube->selectTab(1);
    // Reads the Крепеж rows back from the section's list into the info list, quantity included, in
    // reverse order: krep3 first.
    fraStep3Trube::RestoreConnectorCompositionTrube(w->lvwSpecTrube, w->lvwInfTrube);
    EXPECT_EQ(test::listRows(w->lvwInfTrube), (QStringList{QStringLiteral("|Шайба 4|TK-SHB-4|7"),
                                                           QStringLiteral("|Шуруп 4х30 с дюбелем 6х30|TK-SH-430|7"),
                                                           QStringLiteral("|Клипса-держатель 16 мм|TK-KD-16|7")}));

    // Back to the accessories: the fastening rows go, the accessory keeps its quantity.
    w->cmdBack3Trube->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fraStep2Trube));
    EXPECT_TRUE(ownEnabled(w->fraStep2Trube));
    EXPECT_FALSE(ownVisible(w->fraStep3Trube));
    EXPECT_EQ(test::listRows(w->lvwSpecTrube), head);
    EXPECT_EQ(w->lvwAksTrube->list()->cell(1, 2), QStringLiteral("3"));
    EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("0"));
    EXPECT_TRUE(w->lblKolSoedKoefTrube->text().isEmpty());
    EXPECT_EQ(w->txtStepTrube->text(), QStringLiteral("0"));
    EXPECT_EQ(w->lvwInfTrube->list()->count(), 0);
    EXPECT_EQ(w->img1Trube->size(), pictureSize(QStringLiteral("\\Pictures\\Trube\\Общая.jpg")));
    EXPECT_TRUE(msgs->allAnswered());
}

// The enabled variant buttons depend on the chosen pipe; a pipe with none also gets a note that
// fastening is not available.
TEST_F(PipeWindowTest, VariantButtonsFollowThePipesVariants)
{
    frmProjectTrube *w = openPipeWindow();
    struct Case {
        QString execution, pipe;
        QList<bool> enabled;
        QString note;
    };
    const QString noFastening = QStringLiteral("Для выбронного типа трубы крепёж не доступен.");
    const QString before = QStringLiteral("Примечание");
    for (const Case &c :
         {Case{kRigid, QStringLiteral("Труба гладкая жёсткая ПВХ 25 мм"), {true, true, true, false}, before},
          Case{kFlexible, kNorth, {true, true, false, false}, before},
          Case{kFlexible, QStringLiteral("Труба гофрированная ПП 40 мм"), {false, false, false, false}, noFastening}}) {
        SCOPED_TRACE(c.pipe.toStdString());
        // The note is reset on each pass so the check can tell whether the fastening step wrote
        // into it.
        w->lblPrimechTrube->setText(before);
        choosePipe(w, c.execution, QString(), c.pipe);
        w->txtDlinaTrassuTrube->setText(QStringLiteral("9"));
        w->cmdYes1Trube->runClickHandler();
        showFasteningStep(w);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(ownEnabled(w->Command2[k]), c.enabled[k]) << k;
        EXPECT_EQ(w->lblPrimechTrube->text(), c.note);
        // Step 2 is made the shown step so that cmdBack2Trube returns the window to step 1 for the
        // next case.
        w->fraStep3Trube->hide();
        w->fraStep2Trube->show();
        w->cmdBack2Trube->runClickHandler();
    }
}

TEST_F(PipeWindowTest, SpecificationTabAndItsButtons)
{
    frmProjectTrube *w = openPipeWindow();
    // An empty section: grouping and export hidden; new section and save refused.
    w->TbsTrube->selectTab(2);
    EXPECT_EQ(w->lblNumStepTrube->text(), QStringLiteral("1"));
    EXPECT_FALSE(ownVisible(w->cmdSgrupTrube));
    EXPECT_FALSE(ownVisible(w->cmdExcelTrube));
    // Both buttons refuse an empty section with the same critical message, and the save dialog is
    // never loaded.
    for (platform::Button *b : {w->cmdNovUchastTrube, w->cmdSaveTrube}) {
        msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
        b->runClickHandler();
        EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Некорректные данные!"));
        EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
    }
    EXPECT_FALSE(platform::forms::isLoaded(storage::frmSave::kFormName));
    // The lists lie in front of the tab strip, the section list at its place.
    EXPECT_GT(w->children().indexOf(w->lvwSpecTrube), w->children().indexOf(w->TbsTrube));
    // The list's left edge sits at 1000 twips, and the full list lies below it; the finish button
    // is to its right and the option buttons to its left.
    EXPECT_EQ(w->lvwSpecTrube->x(), platform::twipsToPx(1000));
    EXPECT_EQ(w->lvwSpecAllTrube->x(), w->lvwSpecTrube->x());
    EXPECT_GT(w->lvwSpecAllTrube->y(), w->lvwSpecTrube->y() + w->lvwSpecTrube->height());
    EXPECT_GE(w->cmdFinishTrube->x(), w->lvwSpecTrube->x() + w->lvwSpecTrube->width());
    EXPECT_LE(w->opt1Trube->x() + w->opt1Trube->width(), w->lvwSpecTrube->x());

    // With rows the grouping and export show; save opens the save dialog.
    w->TbsTrube->selectTab(1);
    // No length is typed, so the confirm uses the opening "1,0".
    choosePipe(w, kRigid, QString(), kPvc20);
    w->cmdYes1Trube->runClickHandler();
    w->cmdYes2Trube->runClickHandler();
    EXPECT_TRUE(ownVisible(w->cmdSgrupTrube));
    EXPECT_TRUE(ownVisible(w->cmdExcelTrube));
    w->cmdSaveTrube->runClickHandler();
    // With rows in the section, save loads the save dialog, and lblcloseTrube stays at 0.
    EXPECT_TRUE(platform::forms::isLoaded(storage::frmSave::kFormName));
    EXPECT_EQ(w->lblcloseTrube->text(), QStringLiteral("0"));

    // A click on a column header sorts by it; a second click turns the order round.
    platform::ReportModel *rows = w->lvwSpecTrube->list();
    // addRow takes the key, the text and then the subitems, so these rows have articles B-1 and
    // A-1 in column 1.
    rows->addRow(QStringLiteral("acs1"), QStringLiteral("Муфта"), {QStringLiteral("B-1"), QStringLiteral("2")});
    rows->addRow(QStringLiteral("acs2"), QStringLiteral("Заглушка"), {QStringLiteral("A-1"), QStringLiteral("5")});
    // With the articles TG-PVC-20, B-1 and A-1, the first click on column 1 leaves TG-PVC-20 on
    // row 1 and the second click brings A-1 there.
    w->lvwSpecTrube->onColumnClick(1);
    EXPECT_EQ(rows->cell(1, 1), QStringLiteral("TG-PVC-20"));
    w->lvwSpecTrube->onColumnClick(1);
    EXPECT_EQ(rows->cell(1, 1), QStringLiteral("A-1"));
    // The whole row moves with its cell, key included.
    EXPECT_EQ(rows->row(1).key, QStringLiteral("acs2"));
    // Sorting by column 0 compares the row texts, and the pipe row ends up first.
    w->lvwSpecTrube->onColumnClick(0);
    EXPECT_EQ(rows->row(1).text, kPvc20);
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(PipeWindowTest, ClosingAsksAndEndsTheProject)
{
    frmProjectTrube *w = openPipeWindow();
    // Agreeing to save the empty section is refused; the window stays open and lblcloseTrube
    // becomes 1.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
    w->requestClose();
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), w);
    EXPECT_EQ(w->lblcloseTrube->text(), QStringLiteral("1"));

    // Puts a second section into the working tables and the status panel, so closing now has a
    // project to ask about.
    db::execute(QStringLiteral("INSERT INTO ТекущийПроектТруба (Участок, Шаг) VALUES ('Участок №2', 1)"));
    db::execute(
        QStringLiteral("INSERT INTO ТекущийПроектСпецификацияТруба (Участок, Наименование) VALUES ('Участок №2', ?)"),
        {kNorth});
    app::setPanelText(7, QStringLiteral("2"));
    sections::container()->cboPart->addEntry(kS1);
    // Cancelling both questions keeps the window and leaves the working tables untouched.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Cancel);
    w->requestClose();
    EXPECT_EQ(platform::forms::peek<frmProjectTrube>(), w);
    EXPECT_EQ(test::rowCount(QStringLiteral("ТекущийПроектТруба")), 1);

    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    // Agreeing to close unloads the window, resets status panels 5 and 7 and the section list, and
    // empties every working table.
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    w->requestClose();
    EXPECT_FALSE(platform::forms::isLoaded(frmProjectTrube::kFormName));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    EXPECT_EQ(sections::container()->cboPart->count(), 0);
    for (const QString &t : NewPart_Step5::workingTables())
        EXPECT_EQ(test::rowCount(t), 0) << t.toStdString();
    EXPECT_TRUE(msgs->allAnswered());
}

// StepBeforeSpec is kept in shared state outside the window, so its value outlives unload.
TEST_F(PipeWindowTest, StepBeforeSpecOutlivesTheWindow)
{
    frmProjectTrube *w = openPipeWindow();
    choosePipe(w, kRigid, QString(), kPvc20);
    w->cmdYes1Trube->runClickHandler();
    w->TbsTrube->selectTab(2);
    EXPECT_EQ(frmProjectTrube::state().StepBeforeSpec, 2);
    ASSERT_TRUE(w->unload());
    // Lets pending events run before the window is asked for again.
    QCoreApplication::processEvents();
    // The window returned here opens on step 1 with no rows, so opening the specification tab now
    // overwrites the kept 2 with 1.
    frmProjectTrube *again = platform::forms::get<frmProjectTrube>();
    EXPECT_EQ(frmProjectTrube::state().StepBeforeSpec, 2);
    // The new window starts afresh on step 1; the specification tab records step 1.
    EXPECT_TRUE(ownVisible(again->fraStep1Trube));
    EXPECT_EQ(again->lblcloseTrube->text(), QStringLiteral("0"));
    EXPECT_EQ(again->lvwSpecTrube->list()->count(), 0);
    again->TbsTrube->selectTab(2);
    EXPECT_EQ(frmProjectTrube::state().StepBeforeSpec, 1);
}
