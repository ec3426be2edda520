// One section of each channel class walked to the specification tab as a user walks it, every
// row of the section list checked against the catalog rows; the back buttons on the way.
#include "ChannelTestSupport.h"

#include "platform/RuNumber.h"

#include <QFile>
#include <QMap>

using platform::MsgAnswer;
using platform::MsgIcon;
using platform::ownEnabled;
using platform::ownVisible;
using test::kElektro;
using test::listRows;
using wizards::channel::frmProjectKK;

namespace
{

const QString kDekor = QStringLiteral("Декоративные");
const QString kShkaf = QStringLiteral("Шкафные");
const QString kParapet = QStringLiteral("Парапетные");
const QString kNoConnectors = QStringLiteral("Для выбронного кабель-канала соединтели не доступны.");

// Which step frame shows; 0 for none, -1 for more than one.
int shownStep(const frmProjectKK *w)
{
    int shown = 0;
    const QWidget *frames[] = {w->fraStep1KK, w->fraStep2KK, w->fraStep3KK, w->fraStep4KK};
    for (int i = 0; i < 4; ++i)
        if (ownVisible(frames[i]))
            shown = shown == 0 ? i + 1 : -1;
    return shown;
}

QStringList rowsWithKey(const frmProjectKK *w, const QString &prefix)
{
    QStringList out;
    for (const QString &r : listRows(w->lvwSpecKK))
        if (r.startsWith(prefix))
            out << r;
    return out;
}

} // namespace

class ChannelWalkTest : public test::ChannelTest
{
  protected:
    void confirmStepOne(frmProjectKK *w, const QString &length)
    {
        typeInto(w->txtDlinaTrassuKK, length);
        test::userClick(w->cmdYes1KK);
    }
};

// Class 3: channel and lid, a connector variant, accessories, wiring devices with mounting parts.
TEST_F(ChannelWalkTest, FullChannelPassesAllFourSteps)
{
    frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    chooseChannel(w, kElektro, QStringLiteral("Магистральный"), QStringLiteral("Кабель-канал 100х60"));
    w->chkKrushkaKK->setValue(1);
    ASSERT_EQ(w->cboKrushKK->text(), QStringLiteral("Крышка кабель-канала 100"));
    // 7,5 m: four pieces of 2 m, four lids, three joints.
    confirmStepOne(w, QStringLiteral("7,5"));
    EXPECT_EQ(shownStep(w), 2);
    EXPECT_FALSE(ownEnabled(w->fraStep1KK));
    EXPECT_EQ(w->lblKolKKKoef->text(), QStringLiteral("4"));
    EXPECT_EQ(w->lblKolKrushekKoefKK->text(), QStringLiteral("4"));
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Состав соединителя:"));
    const QStringList captions{QStringLiteral("Накладка стыковая"), QStringLiteral("Соединитель с накладкой"),
                               QStringLiteral("Соединитель усиленный")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->Command2[i]->text(), captions[i]);
        EXPECT_TRUE(ownEnabled(w->Command2[i]));
    }

    // No variant listed while there are joints: the step waits.
    msgs->expect(QStringLiteral("Вы не указали тип соединения!"));
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Некорректные данные!"));
    EXPECT_EQ(msgs->lastShown().icon, MsgIcon::Critical);
    EXPECT_EQ(shownStep(w), 2);

    // Variant 2 then variant 3: only the last one listed becomes rows.
    w->Command2[1]->runClickHandler();
    EXPECT_EQ(w->lvwInfKK->list()->count(), 2);
    w->Command2[2]->runClickHandler();
    EXPECT_EQ(listRows(w->lvwInfKK),
              (QStringList{"|Соединитель основания усиленный 100х60|SOU-10060", "|Накладка на стык крышки 100|NK-100",
                           "|Винт М4х10 с гайкой|VM4-10"}));
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 3);
    EXPECT_EQ(w->lvwInfKK->list()->count(), 0);
    EXPECT_TRUE(ownVisible(w->txtOpisKK));
    EXPECT_TRUE(w->txtOpisKK->text().startsWith(QStringLiteral("\r\nПрофиль перфорированный")));

    // Accessories: the outer corner twice, the T-branch once.
    EXPECT_EQ(w->lvwAkskk->list()->count(), 5);
    giveAccessory(w, QStringLiteral("Угол внешний 100х60"), QStringLiteral("2"));
    giveAccessory(w, QStringLiteral("Т-отвод 100х60"), QStringLiteral("1"));
    EXPECT_EQ(w->txtOpisKK->text(), QStringLiteral("Т-образный отвод для ответвления трассы."));
    w->cmdYes3KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 4);
    EXPECT_TRUE(ownEnabled(w->optEUI1));
    EXPECT_TRUE(ownEnabled(w->optEUI2));
    EXPECT_FALSE(w->optEUI1->value() || w->optEUI2->value());

    // Devices: 3 sockets of 2 modules, 1 data socket of 1, 2 support frames without modules:
    // 7 modules, 4 mounting sets of variant 2.
    EXPECT_EQ(w->lvwAksKKeui->list()->count(), 5);
    giveDevice(w, QStringLiteral("Розетка 2К+З 45х45"), QStringLiteral("3"));
    giveDevice(w, QStringLiteral("Розетка компьютерная RJ45 22,5х45"), QStringLiteral("1"));
    giveDevice(w, QStringLiteral("Рамка-суппорт для ЭУИ других производителей"), QStringLiteral("2"));
    w->optEUI2->setValue(true);
    EXPECT_EQ(w->img1KK->size(), QSize(360, 240));
    EXPECT_TRUE(w->txtOpisKK->text().startsWith(QStringLiteral("Суппорт защёлкивается")));
    w->cmdYes4KK->runClickHandler();

    EXPECT_EQ(w->TbsKK->selectedTab(), 2);
    EXPECT_EQ(w->lblNumStepKK->text(), QStringLiteral("4"));
    const QStringList expected{
        "kk|Кабель-канал 100х60|KK-S-10060|4|Кабель-канал|Участок №1",
        "krush|Крышка кабель-канала 100|KR-KK-100|4|Крышка|Участок №1",
        "soed1|Соединитель основания усиленный 100х60|SOU-10060|3|Соединитель|Участок №1",
        "soed2|Накладка на стык крышки 100|NK-100|3|Соединитель|Участок №1",
        "soed3|Винт М4х10 с гайкой|VM4-10|3|Соединитель|Участок №1",
        "acs1|Угол внешний 100х60|UV-10060|2|Аксессуар|Участок №1",
        "acs4|Т-отвод 100х60|TO-10060|1|Аксессуар|Участок №1",
        "roz1|Розетка 2К+З 45х45|EU-R2KZ-45|3|ЭУИ|Участок №1",
        "roz2|Розетка компьютерная RJ45 22,5х45|EU-RJ45-22|1|ЭУИ|Участок №1",
        "roz4|Рамка-суппорт для ЭУИ других производителей|EU-RS-45|2|ЭУИ|Участок №1",
        "eui0|Суппорт на 2 модуля 45х45|SP-2M|4|ЭУИ_Соед|Участок №1",
        "eui1|Рамка на 2 модуля 45х45|RM-2M|4|ЭУИ_Соед|Участок №1",
        "eui2|Накладка декоративная на суппорт 45х90|ND-2M|4|ЭУИ_Соед|Участок №1",
    };
    EXPECT_EQ(listRows(w->lvwSpecKK), expected);
    EXPECT_TRUE(ownVisible(w->cmdSgrupKK));
    EXPECT_TRUE(ownVisible(w->cmdExcelKK));

    // Back on the calculation tab the step-4 frame shows; confirming again gives the same rows.
    w->TbsKK->selectTab(1);
    EXPECT_EQ(shownStep(w), 4);
    w->cmdYes4KK->runClickHandler();
    EXPECT_EQ(listRows(w->lvwSpecKK), expected);
    w->TbsKK->selectTab(1);

    // Back to step 3: the device and mounting rows go, the accessory quantities come back.
    w->cmdBack4KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 3);
    EXPECT_TRUE(ownEnabled(w->fraStep3KK));
    EXPECT_EQ(listRows(w->lvwSpecKK), expected.mid(0, 7));
    EXPECT_EQ(listRows(w->lvwAkskk),
              (QStringList{"|Угол внешний 100х60|UV-10060|2", "|Угол внутренний 100х60|UVN-10060|0",
                           "|Угол плоский 100х60|UP-10060|0", "|Т-отвод 100х60|TO-10060|1",
                           "|Заглушка торцевая 100х60|ZT-10060|0"}));
    EXPECT_EQ(w->lblKolKKeui->text(), QStringLiteral("ЭУИ"));
    EXPECT_EQ(w->txtKolKKeui->text(), QStringLiteral("0"));
    // Confirming step 3 again: one set of accessory rows, then step 4 afresh.
    w->cmdYes3KK->runClickHandler();
    EXPECT_EQ(rowsWithKey(w, QStringLiteral("acs")), expected.mid(5, 2));
    EXPECT_EQ(listRows(w->lvwAksKKeui).filter(QStringLiteral("|0")).size(), 5);
    // The device picked before is no pick in the refilled list.
    msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
    test::userClick(w->cmdKKeui);
    w->cmdBack4KK->runClickHandler();

    // Back to step 2: the accessory rows go, the connector parts are listed again (last first).
    w->cmdBack3KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 2);
    EXPECT_TRUE(ownEnabled(w->fraStep2KK));
    EXPECT_EQ(listRows(w->lvwSpecKK), expected.mid(0, 5));
    EXPECT_EQ(listRows(w->lvwInfKK),
              (QStringList{"|Винт М4х10 с гайкой|VM4-10|3", "|Накладка на стык крышки 100|NK-100|3",
                           "|Соединитель основания усиленный 100х60|SOU-10060|3"}));
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Состав соединителя:"));
    EXPECT_FALSE(ownVisible(w->txtOpisKK));
    EXPECT_TRUE(w->txtKolAksKK->text().isEmpty());
    // Confirming again numbers the parts in the order listed: one set of connector rows.
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(rowsWithKey(w, QStringLiteral("soed")),
              (QStringList{"soed1|Винт М4х10 с гайкой|VM4-10|3|Соединитель|Участок №1",
                           "soed2|Накладка на стык крышки 100|NK-100|3|Соединитель|Участок №1",
                           "soed3|Соединитель основания усиленный 100х60|SOU-10060|3|Соединитель|Участок №1"}));
    w->cmdBack3KK->runClickHandler();

    // Back to step 1: the connector rows go, channel and lid stay until step 1 is confirmed.
    w->cmdBack2KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 1);
    EXPECT_TRUE(ownEnabled(w->fraStep1KK));
    EXPECT_EQ(listRows(w->lvwSpecKK), expected.mid(0, 2));
    EXPECT_EQ(w->lvwInfKK->list()->count(), 2); // the channels of the type, listed again
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QString());
    for (const platform::Button *b : w->Command2)
        EXPECT_FALSE(ownEnabled(b));
    EXPECT_EQ(w->chkKrushkaKK->value(), 1);
    // A shorter route: the list starts afresh.
    confirmStepOne(w, QStringLiteral("2"));
    EXPECT_EQ(listRows(w->lvwSpecKK), (QStringList{"kk|Кабель-канал 100х60|KK-S-10060|1|Кабель-канал|Участок №1",
                                                   "krush|Крышка кабель-канала 100|KR-KK-100|1|Крышка|Участок №1"}));
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QStringLiteral("0"));
    EXPECT_TRUE(msgs->allAnswered());
}

// Class 3 with apostrophes in every step; one channel piece, neither mounting option chosen.
TEST_F(ChannelWalkTest, OfficeChannelWithApostrophesAndDefaultMountingVariant)
{
    frmProjectKK *w = openChannelWindow();
    const QString office = QStringLiteral("Кабель-канал парапетный 140х70 серии 'Офис'");
    chooseChannel(w, kParapet, QString(), office);
    w->chkKrushkaKK->setValue(1);
    confirmStepOne(w, QStringLiteral("1,5"));
    // One piece: no joint; the variant may still be listed, it adds no row.
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QStringLiteral("0"));
    EXPECT_TRUE(ownEnabled(w->Command2[0]));
    EXPECT_FALSE(ownEnabled(w->Command2[1]));
    w->Command2[0]->runClickHandler();
    EXPECT_EQ(w->lvwInfKK->list()->count(), 3);
    w->cmdYes2KK->runClickHandler();
    giveAccessory(w, QStringLiteral("Заглушка торцевая 140х70 серии 'Офис'"), QStringLiteral("2"));
    w->cmdYes3KK->runClickHandler();
    // A socket block of 6 modules and a data socket of 1: 7 modules, 4 sets of variant 1.
    giveDevice(w, QStringLiteral("Блок розеточный на 3 поста"), QStringLiteral("1"));
    giveDevice(w, QStringLiteral("Розетка компьютерная RJ45 22,5х45"), QStringLiteral("1"));
    w->cmdYes4KK->runClickHandler();
    EXPECT_EQ(listRows(w->lvwSpecKK),
              (QStringList{
                  "kk|Кабель-канал парапетный 140х70 серии 'Офис'|KK-P-14070-OF|1|Кабель-канал|Участок №1",
                  "krush|Крышка парапетного канала 140 серии 'Офис'|KR-P-140-OF|1|Крышка|Участок №1",
                  "acs2|Заглушка торцевая 140х70 серии 'Офис'|ZT-P-14070-OF|2|Аксессуар|Участок №1",
                  "roz2|Блок розеточный на 3 поста|EU-BR3|1|ЭУИ|Участок №1",
                  "roz3|Розетка компьютерная RJ45 22,5х45|EU-RJ45-22|1|ЭУИ|Участок №1",
                  "eui0|Коробка монтажная на 2 модуля|KM-2M|4|ЭУИ_Соед|Участок №1",
                  "eui1|Рамка на 2 модуля 45х45|RM-2M|4|ЭУИ_Соед|Участок №1",
              }));
    EXPECT_TRUE(msgs->allAnswered());
}

// Class 3 without devices: the mounting options stay off and step 4 adds nothing.
TEST_F(ChannelWalkTest, ChannelWithoutDevicesEndsWithNoDeviceRows)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kElektro, QStringLiteral("Мини-канал"), QStringLiteral("Кабель-канал 16х16"));
    EXPECT_FALSE(ownVisible(w->chkKrushkaKK));
    confirmStepOne(w, QStringLiteral("5"));
    // No connector variants: the note says so, the count is 0 and the step passes with a box.
    EXPECT_EQ(w->lblPrimechKK->text(), kNoConnectors);
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QStringLiteral("0"));
    msgs->expect(kNoConnectors);
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Информация!"));
    EXPECT_EQ(msgs->lastShown().icon, MsgIcon::Critical);
    giveAccessory(w, QStringLiteral("Угол внутренний 16х16"), QStringLiteral("-2,6"));
    EXPECT_EQ(w->lvwAkskk->list()->cell(2, 2), QStringLiteral("3"));
    w->cmdYes3KK->runClickHandler();
    EXPECT_FALSE(ownEnabled(w->optEUI1));
    EXPECT_FALSE(ownEnabled(w->optEUI2));
    EXPECT_EQ(w->lvwAksKKeui->list()->count(), 0);
    w->cmdYes4KK->runClickHandler();
    EXPECT_EQ(listRows(w->lvwSpecKK), (QStringList{"kk|Кабель-канал 16х16|KK-M-1616|3|Кабель-канал|Участок №1",
                                                   "acs2|Угол внутренний 16х16|UVN-1616|3|Аксессуар|Участок №1"}));
    // Back to step 1 the note reads as designed again.
    w->TbsKK->selectTab(1);
    w->cmdBack4KK->runClickHandler();
    w->cmdBack3KK->runClickHandler();
    w->cmdBack2KK->runClickHandler();
    EXPECT_TRUE(w->lblPrimechKK->text().startsWith(QStringLiteral("Примечание: дополнительные аксессуары  можно")));
    EXPECT_EQ(listRows(w->lvwSpecKK), QStringList{"kk|Кабель-канал 16х16|KK-M-1616|3|Кабель-канал|Участок №1"});
    EXPECT_TRUE(msgs->allAnswered());
}

// Class 1 with joints: step 2 is confirmed at once, asks for a variant, then step 3 ends the section.
TEST_F(ChannelWalkTest, DecorChannelWithConnectorsStopsOnStepTwoForAVariant)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kDekor, QStringLiteral("Декор дуб"), QStringLiteral("Кабель-канал 40х25 декор дуб"));
    EXPECT_FALSE(ownVisible(w->chkKrushkaKK));
    msgs->expect(QStringLiteral("Вы не указали тип соединения!"));
    confirmStepOne(w, QStringLiteral("3"));
    EXPECT_EQ(shownStep(w), 2);
    EXPECT_EQ(listRows(w->lvwSpecKK),
              QStringList{"kk|Кабель-канал 40х25 декор дуб|KK-D-4025-DB|2|Кабель-канал|Участок №1"});
    w->Command2[0]->runClickHandler();
    w->cmdYes2KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 3);
    giveAccessory(w, QStringLiteral("Заглушка торцевая 40х25 декор дуб"), QStringLiteral("2"));
    w->cmdYes3KK->runClickHandler();
    // No step 4: the specification tab opens on step 3.
    EXPECT_EQ(w->TbsKK->selectedTab(), 2);
    EXPECT_EQ(w->lblNumStepKK->text(), QStringLiteral("3"));
    EXPECT_FALSE(ownVisible(w->fraStep4KK));
    const QStringList expected{
        "kk|Кабель-канал 40х25 декор дуб|KK-D-4025-DB|2|Кабель-канал|Участок №1",
        "soed1|Накладка стыковая 40х25 декор дуб|SN-4025-DB|1|Соединитель|Участок №1",
        "acs3|Заглушка торцевая 40х25 декор дуб|ZT-4025-DB|2|Аксессуар|Участок №1",
    };
    EXPECT_EQ(listRows(w->lvwSpecKK), expected);

    // Back from step 3 lands on step 1 with the connector and accessory rows gone.
    w->TbsKK->selectTab(1);
    EXPECT_EQ(shownStep(w), 3);
    w->cmdBack3KK->runClickHandler();
    EXPECT_EQ(shownStep(w), 1);
    EXPECT_TRUE(ownEnabled(w->fraStep1KK));
    EXPECT_EQ(listRows(w->lvwSpecKK), expected.mid(0, 1));
    EXPECT_FALSE(ownVisible(w->txtOpisKK));
    EXPECT_EQ(w->lblVuborInfKK->text(), QStringLiteral("Выберите кабель-канал:"));
    EXPECT_TRUE(msgs->allAnswered());
}

// Class 1 without joints to fill: the automatic step 2 passes with its box, straight to step 3.
TEST_F(ChannelWalkTest, DecorChannelsWithoutJointsGoStraightToAccessories)
{
    const struct {
        const char *execution;
        const char *type;
        const char *channel;
        const char *length;
        bool lid;
        const char *accessory;
        QStringList rows;
    } cases[] = {
        {"Декоративные",
         "Декор дуб",
         "Кабель-канал 60х40 декор дуб",
         "4",
         true,
         "Угол плоский 60х40 декор дуб",
         {"kk|Кабель-канал 60х40 декор дуб|KK-D-6040-DB|2|Кабель-канал|Участок №1",
          "krush|Крышка 60 декор дуб|KR-D-60-DB|2|Крышка|Участок №1",
          "acs1|Угол плоский 60х40 декор дуб|UP-6040-DB|1|Аксессуар|Участок №1"}},
        {"Напольные",
         "Декор напольный",
         "Кабель-канал напольный 50х12 декор",
         "9",
         false,
         "Заглушка торцевая напольная 50х12 декор",
         {"kk|Кабель-канал напольный 50х12 декор|KK-F-5012-D|5|Кабель-канал|Участок №1",
          "acs1|Заглушка торцевая напольная 50х12 декор|ZT-F-5012-D|1|Аксессуар|Участок №1"}},
        // Joints to fill but none: one piece of the sosna channel.
        {"Декоративные",
         "Декор сосна",
         "Кабель-канал 40х25 декор сосна",
         "1,0",
         false,
         "Угол внешний 40х25 декор сосна",
         {"kk|Кабель-канал 40х25 декор сосна|KK-D-4025-SN|1|Кабель-канал|Участок №1",
          "acs1|Угол внешний 40х25 декор сосна|UV-4025-SN|1|Аксессуар|Участок №1"}},
    };
    for (const auto &c : cases) {
        frmProjectKK *w = openChannelWindow();
        chooseChannel(w, QString::fromUtf8(c.execution), QString::fromUtf8(c.type), QString::fromUtf8(c.channel));
        if (c.lid)
            w->chkKrushkaKK->setValue(1);
        msgs->expect(kNoConnectors);
        confirmStepOne(w, QString::fromUtf8(c.length));
        EXPECT_EQ(shownStep(w), 3) << c.channel;
        giveAccessory(w, QString::fromUtf8(c.accessory), QStringLiteral("1"));
        w->cmdYes3KK->runClickHandler();
        EXPECT_EQ(w->TbsKK->selectedTab(), 2) << c.channel;
        EXPECT_EQ(listRows(w->lvwSpecKK), c.rows) << c.channel;
        EXPECT_TRUE(msgs->allAnswered()) << c.channel;
        w->unload();
    }
}

// Class 2: step 1 only; the specification opens and step 1 stays open with its values.
TEST_F(ChannelWalkTest, PerforatedChannelHasStepOneOnly)
{
    frmProjectKK *w = openChannelWindow();
    chooseChannel(w, kShkaf, QStringLiteral("Перфорированный"), QStringLiteral("Кабель-канал перфорированный 60х60"));
    w->chkKrushkaKK->setValue(1);
    const QSize pictureBefore = w->img1KK->size();
    const int listedBefore = w->lvwInfKK->list()->count();
    confirmStepOne(w, QStringLiteral("5"));
    EXPECT_EQ(w->TbsKK->selectedTab(), 2);
    EXPECT_EQ(w->lblNumStepKK->text(), QStringLiteral("1"));
    const QStringList expected{
        "kk|Кабель-канал перфорированный 60х60|KK-W-6060|3|Кабель-канал|Участок №1",
        "krush|Крышка перфорированного канала 60|KR-W-60|3|Крышка|Участок №1",
    };
    EXPECT_EQ(listRows(w->lvwSpecKK), expected);
    EXPECT_EQ(w->img1KK->size(), pictureBefore);
    EXPECT_EQ(w->lvwInfKK->list()->count(), listedBefore);

    w->TbsKK->selectTab(1);
    EXPECT_EQ(shownStep(w), 1);
    EXPECT_TRUE(ownEnabled(w->fraStep1KK));
    EXPECT_EQ(w->lblKK->text(), QStringLiteral("Кабель-канал перфорированный 60х60"));
    EXPECT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("5"));
    // Confirming again replaces the rows.
    w->chkKrushkaKK->setValue(0);
    confirmStepOne(w, QStringLiteral("5"));
    EXPECT_EQ(listRows(w->lvwSpecKK), expected.mid(0, 1));
    EXPECT_TRUE(msgs->allAnswered());
}

// The mounting options of step 4 and the scope options of the specification tab are two groups:
// a section mounted by variant 1, then "Прочие участки" chosen, keeps its variant, and
// "Завершить расчёт проекта", grouping and export work on the whole project.
TEST_F(ChannelWalkTest, ProjectScopeLeavesTheMountingVariantAlone)
{
    // Quantities by name and article, as "name|article|qty".
    const auto summed = [](const QStringList &rows, int nameColumn) {
        QMap<QString, double> sums;
        for (const QString &r : rows) {
            const QStringList f = r.split(QLatin1Char('|'));
            sums[f[nameColumn] + QLatin1Char('|') + f[nameColumn + 1]] += platform::numberOr0(f[nameColumn + 2]);
        }
        QStringList out;
        for (auto it = sums.cbegin(); it != sums.cend(); ++it)
            out << it.key() + QLatin1Char('|') + platform::formatNumber(it.value());
        return out;
    };
    frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    QStringList sections;
    // Two sections, each mounted by variant 1 as the user chooses it.
    for (const QString &length : {QStringLiteral("7,5"), QStringLiteral("4")}) {
        if (!sections.isEmpty()) {
            w->cmdNovUchastKK->runClickHandler();
            w = platform::forms::peek<frmProjectKK>();
            ASSERT_NE(w, nullptr);
        }
        chooseChannel(w, kElektro, QStringLiteral("Магистральный"), QStringLiteral("Кабель-канал 100х60"));
        confirmStepOne(w, length);
        w->Command2[2]->runClickHandler();
        w->cmdYes2KK->runClickHandler();
        w->cmdYes3KK->runClickHandler();
        giveDevice(w, QStringLiteral("Розетка 2К+З 45х45"), QStringLiteral("3"));
        w->optEUI1->click();
        w->cmdYes4KK->runClickHandler();
        ASSERT_EQ(w->TbsKK->selectedTab(), 2);
        ASSERT_FALSE(rowsWithKey(w, QStringLiteral("eui")).isEmpty());
        sections += listRows(w->lvwSpecKK);
    }

    ASSERT_TRUE(w->optEUI1->value());
    ASSERT_TRUE(w->opt1KK->value());
    w->opt2KK->click();
    EXPECT_TRUE(w->opt2KK->value());
    EXPECT_FALSE(w->opt1KK->value());
    EXPECT_TRUE(w->optEUI1->value());
    EXPECT_FALSE(w->optEUI2->value());

    w->cmdFinishKK->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecAllGroupKK));
    const QStringList project = summed(sections, 1);
    EXPECT_EQ(summed(listRows(w->lvwSpecAllGroupKK), 1), project);
    w->cmdSgrupKK->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecAllKK));
    EXPECT_EQ(summed(listRows(w->lvwSpecAllKK), 1), project);
    w->cmdSgrupKK->runClickHandler();
    ASSERT_TRUE(ownVisible(w->lvwSpecAllGroupKK));
    EXPECT_EQ(summed(listRows(w->lvwSpecAllGroupKK), 1), project);
    w->cmdExcelKK->runClickHandler();
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(QFile::exists(opener->opened.first()));
    EXPECT_TRUE(msgs->allAnswered());
}
