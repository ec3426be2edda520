// The channel window: opening from the chooser, step 1, the refusals, the picks of steps 3
// and 4, the tab switch, closing, and the layout of the window and its step frames.
#include "ChannelTestSupport.h"

#include "db/Db.h"
#include "platform/Twips.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "wizards/channel/KKLayout.h"
#include "wizards/tray/Step1.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using platform::MsgAnswer;
using platform::MsgIcon;
using platform::ownEnabled;
using platform::ownVisible;
using test::centredPx;
using test::entries;
using test::kElektro;
using test::listRows;
using wizards::channel::frmProjectKK;

namespace
{

const QString kMagistr = QStringLiteral("Магистральный");
const QString kKK6040 = QStringLiteral("Кабель-канал 60х40");
const QString kLid60 = QStringLiteral("Крышка кабель-канала 60");
const QString kLid60F = QStringLiteral("Крышка кабель-канала 60 с фиксатором");

} // namespace

class ChannelWindowTest : public test::ChannelTest
{
};

TEST_F(ChannelWindowTest, OpensFromTheChooserOnStepOne)
{
    frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Кабель-каналы"));
    EXPECT_EQ(sections::container()->lblTproject->text(), QStringLiteral("Кабель-канал"));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));

    EXPECT_TRUE(ownVisible(w->fraStep1KK));
    EXPECT_TRUE(ownVisible(w->fraInfKK));
    for (const char *name :
         {"fraStep2KK",      "fraStep3KK",     "fraStep4KK",   "chkKrushkaKK",        "cboKrushKK",
          "lblNumStepKK",    "lblcloseKK",     "lblKolKKKoef", "lblKolKrushekKoefKK", "lblKolKK",
          "lblKolKrushekKK", "lblItemKK",      "lblItemKKeui", "txtOpisKK",           "lblVuborInfKK",
          "lvwSpecKK",       "lvwSpecGroupKK", "lvwSpecAllKK", "lvwSpecAllGroupKK",   "opt1KK",
          "opt2KK",          "cmdNovUchastKK", "cmdFinishKK",  "cmdExcelKK",          "cmdSaveKK",
          "cmdSgrupKK"}) {
        const QWidget *c = w->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_FALSE(ownVisible(c)) << name;
    }
    EXPECT_EQ(w->TbsKK->selectedTab(), 1);
    EXPECT_EQ(w->TbsKK->tabText(0), QStringLiteral("Расчёт Трассы"));
    EXPECT_EQ(w->TbsKK->tabText(1), QStringLiteral("Спецификация"));
    EXPECT_EQ(entries(w->cboTipIspolneniyKK),
              (QStringList{QStringLiteral("Декоративные"), QStringLiteral("Напольные"), QStringLiteral("Парапетные"),
                           QStringLiteral("Шкафные"), kElektro}));
    EXPECT_TRUE(w->cboTipIspolneniyKK->text().isEmpty());
    EXPECT_TRUE(w->lblKK->text().isEmpty());
    EXPECT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("1,0"));
    EXPECT_EQ(w->lblcloseKK->text(), QStringLiteral("0"));
    EXPECT_EQ(w->img1KK->size(), QSize(260, 180)); // the channels' own default picture
    EXPECT_EQ(w->img1KK->pos(), centredPx(w->img1KK, w->pct1KK));
    EXPECT_EQ(w->lvwSpecKK->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                           QStringLiteral("Тип"), QStringLiteral("Участок №")}));
    EXPECT_TRUE(w->opt1KK->value());
    EXPECT_FALSE(w->opt2KK->value());
    EXPECT_EQ(w->Command2.size(), 3);
    for (const platform::Button *b : {w->cmdYes1KK, w->cmdYes2KK, w->cmdYes3KK, w->cmdYes4KK})
        EXPECT_EQ(b->text(), QStringLiteral("Подтвердить Выбор"));
    for (const platform::Button *b : {w->cmdBack2KK, w->cmdBack3KK, w->cmdBack4KK})
        EXPECT_EQ(b->text(), QStringLiteral("Вернуться на шаг назад"));
    EXPECT_EQ(w->lblKolAksKK->text(), QStringLiteral("Аксессуар"));
    EXPECT_EQ(w->lblItemKK->text(), QStringLiteral("1"));
    EXPECT_EQ(w->lblKolKKeui->text(), QStringLiteral("ЭУИ"));
    EXPECT_EQ(w->optEUI1->text(), QStringLiteral("Способ крепления 1 вариант"));
    EXPECT_EQ(w->optEUI2->text(), QStringLiteral("Способ крепления 2 вариант"));
    EXPECT_EQ(w->cmdSgrupKK->text(), QStringLiteral("Сгруппировать/Разгруппировать"));
    EXPECT_EQ(w->cmdFinishKK->text(), QStringLiteral("Завершить расчёт проекта"));
    EXPECT_EQ(w->cmdNovUchastKK->text(), QStringLiteral("Новый участок"));
}

TEST_F(ChannelWindowTest, StepOneChoicesPicturesAndLids)
{
    frmProjectKK *w = openChannelWindow();

    // Execution type: its channels, its channel types, its picture centred.
    ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(kElektro));
    EXPECT_EQ(listRows(w->lvwInfKK), (QStringList{"|Кабель-канал 16х16|KK-M-1616", "|Кабель-канал 25х16|KK-M-2516",
                                                  "|Кабель-канал 60х40|KK-S-6040", "|Кабель-канал 100х60|KK-S-10060"}));
    EXPECT_EQ(w->lvwInfKK->list()->headers(), (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул")}));
    EXPECT_TRUE(ownVisible(w->lblVuborInfKK));
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Выберите кабель-канал:"));
    EXPECT_EQ(entries(w->cboTipKK), (QStringList{kMagistr, QStringLiteral("Мини-канал")}));
    EXPECT_TRUE(w->cboTipKK->text().isEmpty());
    EXPECT_EQ(w->img1KK->size(), QSize(340, 220));
    EXPECT_EQ(w->img1KK->pos(), centredPx(w->img1KK, w->pct1KK));

    // Channel type, then a channel with two lids.
    ASSERT_TRUE(w->cboTipKK->selectText(kMagistr));
    EXPECT_EQ(w->lvwInfKK->list()->count(), 2);
    EXPECT_EQ(w->img1KK->size(), QSize(320, 220));
    w->lvwInfKK_ItemClick(1);
    EXPECT_EQ(w->lblKK->text(), kKK6040);
    EXPECT_EQ(w->img1KK->size(), QSize(300, 200));
    EXPECT_EQ(w->img1KK->pos(), centredPx(w->img1KK, w->pct1KK));
    EXPECT_TRUE(ownVisible(w->chkKrushkaKK));
    EXPECT_TRUE(ownVisible(w->cboKrushKK));
    EXPECT_EQ(entries(w->cboKrushKK), (QStringList{kLid60, kLid60F}));
    EXPECT_TRUE(w->cboKrushKK->text().isEmpty());

    // Ticking the box takes the first lid; picking another shows its picture.
    w->chkKrushkaKK->setValue(1);
    EXPECT_EQ(w->cboKrushKK->text(), kLid60);
    ASSERT_TRUE(w->cboKrushKK->selectText(kLid60F));
    EXPECT_EQ(w->img1KK->size(), QSize(300, 120));
    // Unticking also puts the first lid back into the combo.
    w->chkKrushkaKK->setValue(0);
    EXPECT_EQ(w->cboKrushKK->text(), kLid60);
    w->chkKrushkaKK->setValue(1);

    // Another channel with lids: the box stays ticked, the lid is to be chosen again.
    w->lvwInfKK_ItemClick(2);
    EXPECT_EQ(w->chkKrushkaKK->value(), 1);
    EXPECT_TRUE(w->cboKrushKK->text().isEmpty());
    EXPECT_EQ(entries(w->cboKrushKK), QStringList{QStringLiteral("Крышка кабель-канала 100")});

    // A channel without lids after a ticked box: the box goes off, the channel's own picture shows.
    ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(kElektro));
    w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, kKK6040));
    w->chkKrushkaKK->setValue(1);
    w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, QStringLiteral("Кабель-канал 16х16")));
    EXPECT_EQ(w->chkKrushkaKK->value(), 0);
    EXPECT_FALSE(ownVisible(w->chkKrushkaKK));
    EXPECT_EQ(w->img1KK->size(), QSize(300, 200));

    // A channel without lids and without a picture: no lid, the default picture.
    ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(QStringLiteral("Напольные")));
    EXPECT_TRUE(w->lblKK->text().isEmpty());
    EXPECT_EQ(w->chkKrushkaKK->value(), 0);
    EXPECT_FALSE(ownVisible(w->chkKrushkaKK));
    w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, QStringLiteral("Кабель-канал напольный 90х20 алюминиевый")));
    EXPECT_FALSE(ownVisible(w->chkKrushkaKK));
    EXPECT_FALSE(ownVisible(w->cboKrushKK));
    EXPECT_EQ(w->cboKrushKK->count(), 0);
    EXPECT_EQ(w->img1KK->size(), QSize(260, 180));

    // The route length keeps its fraction and loses its sign; text is refused and stops the confirm.
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("-3,25"));
    ASSERT_TRUE(platform::validateFocused(w));
    EXPECT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("3,25"));
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("три"));
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdYes1KK);
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Ошибка"));
    EXPECT_EQ(msgs->lastShown().icon, MsgIcon::Critical);
    EXPECT_EQ(w->txtDlinaTrassuKK->palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(ownVisible(w->fraStep1KK));
    EXPECT_EQ(w->lvwSpecKK->list()->count(), 0);
    EXPECT_TRUE(msgs->allAnswered());
}

// The "1,0" the window opens with counts like a typed length, for the channel and its lid.
TEST_F(ChannelWindowTest, UntouchedRouteLengthCountsTheChannelAndLid)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kElektro, kMagistr, kKK6040);
    w->chkKrushkaKK->setValue(1);
    ASSERT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("1,0"));
    test::userClick(w->cmdYes1KK);
    EXPECT_EQ(listRows(w->lvwSpecKK),
              (QStringList{QStringLiteral("kk|%1|KK-S-6040|1|Кабель-канал|Участок №1").arg(kKK6040),
                           QStringLiteral("krush|%1|KR-KK-60|1|Крышка|Участок №1").arg(kLid60)}));
}

TEST_F(ChannelWindowTest, RefusedConfirmationsChangeNothing)
{
    const struct {
        const char *name;
        const char *length;
        bool chooseChannel;
        bool tickLidAndClear;
        const char *message;
    } cases[] = {
        {"empty length", "", true, false, "Вы не указали длину трассы!"},
        {"zero length", "0", true, false, "Вы не указали длину трассы!"},
        {"no channel", "4", false, false, "Выберите кабель-канал!"},
        {"lid wanted, none chosen", "4", true, true, "Выберите крышку!"},
    };
    for (const auto &c : cases) {
        frmProjectKK *w = openChannelWindow();
        ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(kElektro));
        if (c.chooseChannel)
            w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, kKK6040));
        if (c.tickLidAndClear) {
            w->chkKrushkaKK->setValue(1);
            // Choosing the channel again empties the lid while the box stays ticked.
            w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, kKK6040));
        }
        if (*c.length) {
            typeInto(w->txtDlinaTrassuKK, QString::fromUtf8(c.length));
        } else {
            // Emptied without the box being left (a restored section): the confirmation's own check.
            w->txtDlinaTrassuKK->setText(QString());
            w->txtDlinaTrassuKK->clearFocus();
        }
        msgs->expect(QString::fromUtf8(c.message));
        test::userClick(w->cmdYes1KK);
        ASSERT_FALSE(msgs->shown.empty()) << c.name;
        EXPECT_EQ(msgs->shown.back().text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(msgs->shown.back().title, QStringLiteral("Некорректные данные!")) << c.name;
        EXPECT_EQ(msgs->shown.back().icon, MsgIcon::Critical) << c.name;
        EXPECT_TRUE(ownVisible(w->fraStep1KK)) << c.name;
        EXPECT_TRUE(ownEnabled(w->fraStep1KK)) << c.name;
        EXPECT_EQ(w->lvwSpecKK->list()->count(), 0) << c.name;
        EXPECT_TRUE(w->lblKolKKKoef->text().isEmpty()) << c.name;
        w->unload();
    }
}

TEST_F(ChannelWindowTest, BackFromStepTwoWithoutAChannelTypeListsTheWholeExecutionType)
{
    frmProjectKK *w = openChannelWindow();
    ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(kElektro));
    w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, QStringLiteral("Кабель-канал 25х16")));
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("6"));
    test::userClick(w->cmdYes1KK);
    ASSERT_TRUE(ownVisible(w->fraStep2KK));
    EXPECT_EQ(w->Command2[0]->text(), QStringLiteral("Накладка стыковая"));
    EXPECT_FALSE(ownEnabled(w->Command2[1]));
    EXPECT_FALSE(ownEnabled(w->Command2[2]));
    // A click on a listed part shows its picture.
    w->Command2[0]->runClickHandler();
    w->lvwInfKK_ItemClick(1);
    EXPECT_EQ(w->img1KK->size(), QSize(300, 200));
    w->cmdBack2KK->runClickHandler();
    EXPECT_EQ(w->lvwInfKK->list()->count(), 4);
    EXPECT_EQ(w->img1KK->size(), QSize(300, 200)); // the chosen channel's picture
    EXPECT_EQ(w->lblKK->text(), QStringLiteral("Кабель-канал 25х16"));
}

TEST_F(ChannelWindowTest, EachConnectorButtonListsTheVariantItShows)
{
    // Variants numbered 1, 3, 4 and 5: three buttons for the first three, each listing its own.
    const QString channel = QStringLiteral("Кабель-канал 80х40 'Проба'");
    db::execute(QStringLiteral("INSERT INTO ТипКК (ТипИсполнение, Тип, Наименование, Артикул) VALUES (?, ?, ?, ?)"),
                {kElektro, kMagistr, channel, QStringLiteral("KK-T-8040")});
    for (int variant : {1, 3, 4, 5})
        db::execute(QStringLiteral("INSERT INTO КК_Соединитель (Наименование, Кнопка, ТекстКнопка, "
                                   "НаименованиеСоединитель, АртикулСоединитель) VALUES (?, ?, ?, ?, ?)"),
                    {channel, variant, QStringLiteral("Вариант %1").arg(variant),
                     QStringLiteral("Деталь варианта %1").arg(variant), QStringLiteral("D-%1").arg(variant)});
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kElektro, kMagistr, channel);
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("4"));
    test::userClick(w->cmdYes1KK);
    EXPECT_EQ(w->Command2[0]->text(), QStringLiteral("Вариант 1"));
    EXPECT_EQ(w->Command2[1]->text(), QStringLiteral("Вариант 3"));
    EXPECT_EQ(w->Command2[2]->text(), QStringLiteral("Вариант 4"));
    w->Command2[1]->runClickHandler();
    EXPECT_EQ(listRows(w->lvwInfKK), QStringList{"|Деталь варианта 3|D-3"});
    w->Command2[2]->runClickHandler();
    EXPECT_EQ(listRows(w->lvwInfKK), QStringList{"|Деталь варианта 4|D-4"});
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(listRows(w->lvwSpecKK).last(), QStringLiteral("soed1|Деталь варианта 4|D-4|1|Соединитель|Участок №1"));
}

TEST_F(ChannelWindowTest, PicksOfStepsThreeAndFour)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kElektro, kMagistr, kKK6040);
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("2"));
    test::userClick(w->cmdYes1KK);
    msgs->expect(QStringLiteral("Для выбронного кабель-канала соединтели не доступны."));
    w->cmdYes2KK->runClickHandler();
    ASSERT_TRUE(ownVisible(w->fraStep3KK));

    // In a fresh window "Добавить" before any click gives the quantity to the first accessory.
    typeInto(w->txtKolAksKK, QStringLiteral("2,5"));
    test::userClick(w->cmdAksKK);
    EXPECT_EQ(w->lvwAkskk->list()->cell(1, 2), QStringLiteral("2"));
    // A click picks the row: its name, quantity, picture and description.
    w->lvwAkskk_ItemClick(4);
    EXPECT_EQ(w->lblKolAksKK->text(), QStringLiteral("Заглушка торцевая 60х40"));
    EXPECT_EQ(w->lblItemKK->text(), QStringLiteral("4"));
    EXPECT_EQ(w->txtKolAksKK->text(), QStringLiteral("0"));
    EXPECT_EQ(w->txtOpisKK->text(), QStringLiteral("Торцевая заглушка закрывает открытый конец канала."));
    typeInto(w->txtKolAksKK, QStringLiteral("3,5"));
    test::userClick(w->cmdAksKK);
    EXPECT_EQ(w->lvwAkskk->list()->cell(4, 2), QStringLiteral("4"));
    // Text is refused: red, and the quantity stays.
    typeInto(w->txtKolAksKK, QStringLiteral("x"));
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    test::userClick(w->cmdAksKK);
    EXPECT_EQ(w->lvwAkskk->list()->cell(4, 2), QStringLiteral("4"));
    typeInto(w->txtKolAksKK, QStringLiteral("4"));
    test::userClick(w->cmdYes3KK);
    ASSERT_TRUE(ownVisible(w->fraStep4KK));

    // Step 4: "Добавить" before a device is picked is refused in the accessory wording.
    msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
    test::userClick(w->cmdKKeui);
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Некорректные данные!"));
    // The options show their variant's picture and description.
    w->optEUI1->setValue(true);
    EXPECT_EQ(w->img1KK->size(), QSize(360, 240));
    EXPECT_TRUE(w->txtOpisKK->text().startsWith(QStringLiteral("Монтажная коробка")));
    // A device without a description.
    db::execute(QStringLiteral("DELETE FROM Описание WHERE Наименование = ?"),
                {QStringLiteral("Розетка телефонная RJ11 22,5х45")});
    w->lvwAksKKeui_ItemClick(2);
    EXPECT_EQ(w->lblKolKKeui->text(), QStringLiteral("Розетка телефонная RJ11 22,5х45"));
    EXPECT_EQ(w->txtOpisKK->text(), QStringLiteral("Описание не найдено!"));
    typeInto(w->txtKolKKeui, QStringLiteral("3"));
    test::userClick(w->cmdKKeui);
    w->cmdYes4KK->runClickHandler();
    EXPECT_EQ(listRows(w->lvwSpecKK), (QStringList{"kk|Кабель-канал 60х40|KK-S-6040|1|Кабель-канал|Участок №1",
                                                   "acs1|Угол внешний 60х40|UV-6040|2|Аксессуар|Участок №1",
                                                   "acs4|Заглушка торцевая 60х40|ZT-6040|4|Аксессуар|Участок №1",
                                                   "roz2|Розетка телефонная RJ11 22,5х45|EU-RJ11-22|3|ЭУИ|Участок №1",
                                                   "eui0|Коробка монтажная на 2 модуля|KM-2M|2|ЭУИ_Соед|Участок №1",
                                                   "eui1|Рамка на 2 модуля 45х45|RM-2M|2|ЭУИ_Соед|Участок №1"}));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(ChannelWindowTest, APickFromAnotherChannelsListIsNoPick)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kElektro, kMagistr, kKK6040);
    w->cmdYes1KK->runClickHandler();
    msgs->expect(QStringLiteral("Для выбронного кабель-канала соединтели не доступны."));
    w->cmdYes2KK->runClickHandler();
    w->lvwAkskk_ItemClick(4); // "Заглушка торцевая 60х40"
    // Back to step 1, another channel whose fourth accessory is another product.
    w->cmdBack3KK->runClickHandler();
    w->cmdBack2KK->runClickHandler();
    w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, QStringLiteral("Кабель-канал 100х60")));
    w->cmdYes1KK->runClickHandler();
    w->Command2[0]->runClickHandler();
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(w->lblKolAksKK->text(), QStringLiteral("Аксессуар"));
    EXPECT_EQ(w->lblItemKK->text(), QStringLiteral("1"));
    typeInto(w->txtKolAksKK, QStringLiteral("5"));
    test::userClick(w->cmdAksKK);
    EXPECT_EQ(listRows(w->lvwAkskk).filter(QStringLiteral("|5")), QStringList{"|Угол внешний 100х60|UV-10060|5"});
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(ChannelWindowTest, SpecificationTabShowsTheListsAndKeepsTheStep)
{
    frmProjectKK *w = openChannelWindow();
    // An empty section: no grouping, no export.
    w->TbsKK->selectTab(2);
    EXPECT_EQ(w->lblNumStepKK->text(), QStringLiteral("1"));
    for (QWidget *f : {static_cast<QWidget *>(w->fraStep1KK), static_cast<QWidget *>(w->fraStep2KK),
                       static_cast<QWidget *>(w->fraStep3KK), static_cast<QWidget *>(w->fraStep4KK),
                       static_cast<QWidget *>(w->fraInfKK)})
        EXPECT_FALSE(ownVisible(f)) << f->objectName().toStdString();
    for (QWidget *c : {static_cast<QWidget *>(w->lvwSpecKK), static_cast<QWidget *>(w->lvwSpecAllKK),
                       static_cast<QWidget *>(w->opt1KK), static_cast<QWidget *>(w->opt2KK),
                       static_cast<QWidget *>(w->cmdNovUchastKK), static_cast<QWidget *>(w->cmdFinishKK),
                       static_cast<QWidget *>(w->cmdSaveKK)})
        EXPECT_TRUE(ownVisible(c)) << c->objectName().toStdString();
    EXPECT_FALSE(ownVisible(w->cmdSgrupKK));
    EXPECT_FALSE(ownVisible(w->cmdExcelKK));
    EXPECT_FALSE(ownVisible(w->lvwSpecGroupKK));
    // The lists one under the other, the buttons to their right.
    EXPECT_GT(w->lvwSpecAllKK->y(), w->lvwSpecKK->y() + w->lvwSpecKK->height() - 1);
    EXPECT_GT(w->cmdFinishKK->x(), w->lvwSpecKK->x() + w->lvwSpecKK->width());

    // Back on the calculation tab: step 1 with the information frame, the specification hidden.
    w->TbsKK->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fraStep1KK));
    EXPECT_TRUE(ownVisible(w->fraInfKK));
    EXPECT_FALSE(ownVisible(w->lvwSpecKK));
    EXPECT_FALSE(ownVisible(w->cmdSaveKK));

    // On step 2 with rows: grouping and export show.
    chooseChannel(w, kElektro, kMagistr, kKK6040);
    w->cmdYes1KK->runClickHandler();
    w->TbsKK->selectTab(2);
    EXPECT_EQ(w->lblNumStepKK->text(), QStringLiteral("2"));
    EXPECT_TRUE(ownVisible(w->cmdSgrupKK));
    EXPECT_TRUE(ownVisible(w->cmdExcelKK));
    w->TbsKK->selectTab(1);
    EXPECT_TRUE(ownVisible(w->fraStep2KK));
    EXPECT_FALSE(ownVisible(w->fraStep1KK));

    // Grouping and back on the specification tab.
    w->TbsKK->selectTab(2);
    const QStringList section1 = listRows(w->lvwSpecKK);
    ASSERT_FALSE(section1.isEmpty());
    w->cmdSgrupKK->runClickHandler();
    EXPECT_TRUE(ownVisible(w->lvwSpecGroupKK));
    EXPECT_FALSE(ownVisible(w->lvwSpecKK));
    EXPECT_GT(w->lvwSpecGroupKK->list()->count(), 0);
    w->cmdSgrupKK->runClickHandler();
    EXPECT_TRUE(ownVisible(w->lvwSpecKK));
    EXPECT_FALSE(ownVisible(w->lvwSpecGroupKK));

    // "Новый участок": the user now sees a new window on section 2 at step 1, its own list
    // empty and the first section among the other sections.
    w->cmdNovUchastKK->runClickHandler();
    QCoreApplication::processEvents();
    frmProjectKK *shown = platform::forms::peek<frmProjectKK>();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, w);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(shown->TbsKK->selectedTab(), 1);
    EXPECT_TRUE(ownVisible(shown->fraStep1KK));
    EXPECT_FALSE(ownVisible(shown->fraStep2KK));
    EXPECT_FALSE(ownVisible(shown->lvwSpecKK));
    EXPECT_EQ(shown->lvwSpecKK->list()->count(), 0);
    EXPECT_EQ(shown->lvwSpecAllKK->list()->count(), section1.size());
    // Its specification tab keeps its step: 1, with nothing to group or export.
    shown->TbsKK->selectTab(2);
    EXPECT_EQ(shown->lblNumStepKK->text(), QStringLiteral("1"));
    EXPECT_TRUE(ownVisible(shown->lvwSpecAllKK));
    EXPECT_FALSE(ownVisible(shown->cmdSgrupKK));
    EXPECT_FALSE(ownVisible(shown->cmdExcelKK));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(ChannelWindowTest, ClosingAsksAndKeepsOrEndsTheProject)
{
    frmProjectKK *w = openChannelWindow();
    // An empty section cannot be saved: the window stays.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Ok);
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
    w->requestClose();
    EXPECT_TRUE(platform::forms::isLoaded(frmProjectKK::kFormName));
    EXPECT_EQ(w->lblcloseKK->text(), QStringLiteral("1"));
    EXPECT_EQ(msgs->shownAt(0).title, QStringLiteral("Сохранение..."));
    EXPECT_EQ(msgs->shownAt(1).title, QStringLiteral("Некорректные данные!"));

    // Cancel, Cancel: the window stays, its flag too.
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Cancel);
    w->requestClose();
    ASSERT_EQ(platform::forms::peek<frmProjectKK>(), w);
    EXPECT_EQ(w->lblcloseKK->text(), QStringLiteral("1"));

    // Cancel, OK: the project is gone with its working tables.
    db::execute(QStringLiteral("INSERT INTO ТекущийПроектКК (Участок, Шаг) VALUES ('Участок №2', 1)"));
    db::execute(QStringLiteral("INSERT INTO ТекущийПроектСпецификацияКК (Участок, Наименование) VALUES (?, ?)"),
                {QStringLiteral("Участок №2"), kKK6040});
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок, Шаг) VALUES ('Участок №1', 1)"));
    app::setPanelText(7, QStringLiteral("2"));
    sections::container()->cboPart->addEntry(QStringLiteral("Участок №1"));
    msgs->expect(QStringLiteral("Вы хотите сохранить проект?"), MsgAnswer::Cancel);
    msgs->expect(QStringLiteral("Вы хотите закрыть проект?"), MsgAnswer::Ok);
    w->requestClose();
    EXPECT_FALSE(platform::forms::isLoaded(frmProjectKK::kFormName));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("0"));
    EXPECT_EQ(sections::container()->cboPart->count(), 0);
    for (const QString &t : NewPart_Step5::workingTables())
        EXPECT_EQ(test::rowCount(t), 0) << t.toStdString();

    // A window unloaded by the program asks nothing; the next one starts with its flag at "0".
    frmProjectKK *again = openChannelWindow();
    EXPECT_EQ(again->lblcloseKK->text(), QStringLiteral("0"));
    EXPECT_TRUE(again->unload());
    EXPECT_FALSE(platform::forms::isLoaded(frmProjectKK::kFormName));
    EXPECT_TRUE(msgs->allAnswered());
}

// ---- Layout ----

namespace
{

// Pairs of visible controls of a container that overlap; lines are left out. Controls that
// touch in twips may share one pixel column once rounded to pixels: that is no overlap.
QStringList overlaps(const QWidget *container)
{
    QList<const QWidget *> shown;
    for (const QObject *o : container->children()) {
        const auto *c = qobject_cast<const QWidget *>(o);
        if (!c || !ownVisible(c) || c->objectName().startsWith(QLatin1String("Line")) ||
            c->objectName() == QLatin1String("TbsKK") || c->objectName().isEmpty() ||
            c->objectName() == QLatin1String("txtOpisKK")) // laid over the list and the note on purpose
            continue;
        shown << c;
    }
    QStringList out;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (const QRect r = shown[i]->geometry() & shown[j]->geometry(); r.width() > 1 && r.height() > 1)
                out << shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
    return out;
}

// Lines of the first list that the second lacks, for a readable failure.
std::string changed(const QStringList &before, const QStringList &after)
{
    QStringList out;
    for (const QString &b : before)
        if (!after.contains(b))
            out << b;
    return out.join(QStringLiteral("; ")).toStdString();
}

QStringList geometries(const QWidget *w)
{
    QStringList out;
    for (const QWidget *c : w->findChildren<QWidget *>())
        if (!c->objectName().isEmpty())
            out << c->objectName() + QLatin1Char(' ') + QString::number(c->x()) + QLatin1Char(',') +
                       QString::number(c->y()) + QLatin1Char(',') + QString::number(c->width()) + QLatin1Char(',') +
                       QString::number(c->height());
    return out;
}

} // namespace

class ChannelLayoutTest : public test::ChannelTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(ChannelLayoutTest, FramesShareOnePlaceAndNothingOverlaps)
{
    screen->set(GetParam().width(), GetParam().height());
    frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    chooseChannel(w, kElektro, kMagistr, QStringLiteral("Кабель-канал 100х60"));
    w->chkKrushkaKK->setValue(1);
    w->Form_Resize();

    // The window fills the main window's client area: banner, tabs, step-1 frame, information frame.
    const QRect client = app::MDIForm1::instance()->mdiArea()->viewport()->rect();
    EXPECT_EQ(w->subWindow()->geometry(), client);
    EXPECT_EQ(w->pct2KK->geometry(), QRect(0, 0, w->width(), 80));
    EXPECT_EQ(w->TbsKK->y(), 80);
    EXPECT_EQ(w->TbsKK->width(), w->width() + 4);
    EXPECT_EQ(w->fraStep1KK->x(), 0);
    EXPECT_EQ(w->fraStep1KK->width(), w->width());
    EXPECT_GT(w->fraStep1KK->y(), w->TbsKK->y() + w->TbsKK->tabRect(0).height());
    EXPECT_EQ(w->fraStep1KK->height(), platform::twipsToPx(3200));
    EXPECT_EQ(w->fraInfKK->y(), w->fraStep1KK->y() + w->fraStep1KK->height());
    EXPECT_EQ(w->fraInfKK->y() + w->fraInfKK->height(), w->height());
    // The picture on the right half, the list on the left, the note under the list.
    EXPECT_EQ(w->pct1KK->x(), w->fraInfKK->width() / 2);
    EXPECT_GE(w->pct1KK->x(), w->lvwInfKK->x() + w->lvwInfKK->width());
    EXPECT_GE(w->lblPrimechKK->y(), w->lvwInfKK->y() + w->lvwInfKK->height());
    EXPECT_EQ(w->lblPrimechKK->y() + w->lblPrimechKK->height(),
              w->pct1KK->y() + w->pct1KK->height()); // the note fills the picture box's height
    EXPECT_EQ(w->img1KK->pos(), centredPx(w->img1KK, w->pct1KK));
    // The confirm button in the middle of the strip right of its line.
    const int strip = w->fraStep1KK->width() - w->Line4KK->x();
    EXPECT_NEAR(w->cmdYes1KK->x() - w->Line4KK->x(), (strip - w->cmdYes1KK->width()) / 2, 2);

    const auto checkFrames = [&](const char *when) {
        for (const QWidget *f :
             {static_cast<const QWidget *>(w->fraStep2KK), static_cast<const QWidget *>(w->fraStep3KK),
              static_cast<const QWidget *>(w->fraStep4KK)})
            if (ownVisible(f)) {
                EXPECT_EQ(f->geometry(), w->fraStep1KK->geometry()) << when << " " << f->objectName().toStdString();
            }
        for (const QWidget *c :
             {static_cast<const QWidget *>(w), static_cast<const QWidget *>(w->fraStep1KK),
              static_cast<const QWidget *>(w->fraStep2KK), static_cast<const QWidget *>(w->fraStep3KK),
              static_cast<const QWidget *>(w->fraStep4KK), static_cast<const QWidget *>(w->fraInfKK)})
            if (ownVisible(c)) {
                EXPECT_EQ(overlaps(c).join(QStringLiteral(", ")).toStdString(), "")
                    << when << " " << c->objectName().toStdString();
            }
        EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << when;
    };
    checkFrames("step 1");

    typeInto(w->txtDlinaTrassuKK, QStringLiteral("6"));
    test::userClick(w->cmdYes1KK);
    checkFrames("step 2");
    // The connector buttons one after the other, vertically centred, the back button under confirm.
    EXPECT_EQ(w->Command2[1]->y(), w->Command2[0]->y());
    EXPECT_NEAR(w->Command2[0]->y() + w->Command2[0]->height() / 2, w->fraStep2KK->height() / 2, 1);
    EXPECT_GT(w->cmdBack2KK->y(), w->cmdYes2KK->y() + w->cmdYes2KK->height());
    EXPECT_EQ(w->cmdBack2KK->x(), w->cmdYes2KK->x());
    // Laying out the same frame twice gives the same places.
    const QStringList step2 = geometries(w->fraStep2KK);
    Step1KK::LayoutStep2FrameKK();
    EXPECT_EQ(geometries(w->fraStep2KK), step2);

    w->Command2[0]->runClickHandler();
    w->cmdYes2KK->runClickHandler();
    checkFrames("step 3");
    EXPECT_EQ(w->lblVuborInfKK->text(), QString());
    // The note box covers the list and the note under it.
    EXPECT_EQ(w->txtOpisKK->geometry(),
              QRect(w->lvwInfKK->x(), w->lvwInfKK->y(), w->lvwInfKK->width(), w->pct1KK->height()));
    EXPECT_EQ(w->cmdYes3KK->y(), w->cmdYes2KK->y());
    EXPECT_EQ(w->cmdBack3KK->y(), w->cmdBack2KK->y());
    // A resize keeps the shown frame's contents where its layout put them.
    const QStringList step3 = geometries(w->fraStep3KK);
    w->Form_Resize();
    checkFrames("step 3 resized");
    EXPECT_EQ(changed(step3, geometries(w->fraStep3KK)), "");

    w->cmdYes3KK->runClickHandler();
    checkFrames("step 4");
    w->TbsKK->selectTab(2);
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "specification";
    // The options reach the lists; showing the tab again moves nothing.
    // (touching in twips, they may share one pixel column once rounded)
    EXPECT_NEAR(w->opt1KK->x() + w->opt1KK->width(), w->lvwSpecKK->x(), 1);
    const auto spec = [w] {
        return QList<QRect>{w->opt1KK->geometry(), w->opt2KK->geometry(), w->lvwSpecKK->geometry(),
                            w->lvwSpecAllKK->geometry()};
    };
    const QList<QRect> shown = spec();
    w->TbsKK->selectTab(1);
    w->TbsKK->selectTab(2);
    EXPECT_EQ(spec(), shown);
    w->TbsKK->selectTab(1);
    EXPECT_GT(w->optEUI1->y(), w->cmdKKeui->y() + w->cmdKKeui->height() - 1);
    EXPECT_GT(w->optEUI2->y(), w->optEUI1->y() + w->optEUI1->height() - 1);

    w->cmdBack4KK->runClickHandler();
    checkFrames("back to step 3");
    w->cmdBack3KK->runClickHandler();
    checkFrames("back to step 2");
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Состав соединителя:"));
    w->Form_Resize();
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Состав соединителя:"));
    w->cmdBack2KK->runClickHandler();
    checkFrames("back to step 1");

    // Laying out again changes nothing, also after the user has moved the window.
    const QStringList before = geometries(w);
    w->Form_Resize();
    EXPECT_EQ(changed(before, geometries(w)), "");
    w->subWindow()->move(40, 30);
    w->Form_Resize();
    EXPECT_EQ(changed(before, geometries(w)), "");
    EXPECT_TRUE(msgs->allAnswered());
}

INSTANTIATE_TEST_SUITE_P(Screens, ChannelLayoutTest, ::testing::ValuesIn(test::kLayoutScreens),
                         [](const ::testing::TestParamInfo<QSize> &p) { return test::screenName(p.param); });
