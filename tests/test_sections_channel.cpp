// Cable-channel sections: a four-step section stored by "Новый участок" and brought back.
#include "ChannelTestSupport.h"

#include "db/Db.h"
#include "sections/NewPart_Step5_KK.h"
#include "sections/frmContainer.h"

using platform::ownVisible;
using wizards::channel::frmProjectKK;

namespace
{

// Turns every row of the query into its fields joined by '|' and joins the rows with newlines, so
// a whole table compares as one string; the expected strings show unset columns as empty fields.
std::string tableRows(const QString &sql)
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(sql);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int i = 0; i < rs.fieldCount(); ++i)
            f << rs.text(i);
        out << f.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n')).toStdString();
}

std::string lines(const QStringList &l)
{
    return l.join(QLatin1Char('\n')).toStdString();
}

class ChannelSectionsTest : public test::ChannelTest
{
};

TEST_F(ChannelSectionsTest, FourStepSectionStoredAndBroughtBack)
{
    frmProjectKK *w = openChannelWindow();
    walkMainChannelToStep4(w, true);
    giveDevice(w, QStringLiteral("Розетка 2К+З 45х45"), QStringLiteral("3"));
    w->optEUI2->setValue(true);
    // With one device given a quantity of 3 and the second ЭУИ option ticked, confirming step 4
    // fills the section's specification, which the test then needs to hold at least seven rows.
    w->cmdYes4KK->runClickHandler();
    const QStringList designed = test::listRows(w->lvwSpecKK);
    ASSERT_GE(designed.size(), 7);
    // Storing the section also opens section 2 in a new window, so the window pointer is looked up
    // again below.
    w->cmdNovUchastKK->runClickHandler();

    // One row per step is written: only step 1 holds the choices and the 7,5 route length, step 2
    // the counts 4, 4 and 3, and step 4 the ЭУИ options as 0 and 1.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Шаг, ТипИсполнения, ТипКК, КК, Крышка, КрышкаНаименование, "
                                       "ДлинаТрассы, КолКК, КолКрышек, КолСоединителей, ЭУИ1, ЭУИ2 FROM "
                                       "ТекущийПроектКК ORDER BY rowid")),
              lines({"Участок №1|1|Электромонтажные|Магистральный|Кабель-канал 100х60|1|Крышка кабель-канала "
                     "100|7,5|||||",
                     "Участок №1|2|||||||4|4|3||", "Участок №1|3|||||||||||", "Участок №1|4||||||||||0|1"}));
    // Stored keys end in the section number, here 1.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Ключ FROM ТекущийПроектСпецификацияКК WHERE Тип IN ('Кабель-канал', "
                                       "'Крышка', 'Аксессуар', 'ЭУИ') ORDER BY rowid")),
              lines({"kk1", "krush1", "acs11", "roz11"}));
    w = platform::forms::peek<frmProjectKK>();
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    // Section 2's all-sections list shows every row section 1 designed.
    EXPECT_EQ(w->lvwSpecAllKK->list()->count(), designed.size());

    // Section 2 is still empty, so leaving it asks whether to drop it; the expected answer lets
    // the switch to section 1 go ahead.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    w = platform::forms::peek<frmProjectKK>();
    EXPECT_TRUE(ownVisible(w->fraStep4KK));
    EXPECT_FALSE(ownVisible(w->fraStep1KK));
    EXPECT_EQ(w->cboTipIspolneniyKK->text(), QStringLiteral("Электромонтажные"));
    EXPECT_EQ(w->lblKK->text(), QStringLiteral("Кабель-канал 100х60"));
    EXPECT_EQ(w->chkKrushkaKK->value(), 1);
    EXPECT_EQ(w->cboKrushKK->text(), QStringLiteral("Крышка кабель-канала 100"));
    EXPECT_EQ(w->txtDlinaTrassuKK->text(), QStringLiteral("7,5"));
    EXPECT_EQ(w->lblKolKKKoef->text(), QStringLiteral("4"));
    EXPECT_EQ(w->lblKolSoedKoefKK->text(), QStringLiteral("3"));
    EXPECT_TRUE(w->optEUI2->value());
    EXPECT_FALSE(w->optEUI1->value());
    EXPECT_EQ(w->lvwAksKKeui->list()->cell(rowOf(w->lvwAksKKeui, QStringLiteral("Розетка 2К+З 45х45")), 2),
              QStringLiteral("3"));
    EXPECT_EQ(w->lvwInfKK->list()->count(), 3); // the connector composition from the stored rows
    // Field 0 of each listed row is the key, which gains the section number again on the way back,
    // so only the fields after it are compared.
    QStringList back;
    for (const QString &r : test::listRows(w->lvwSpecKK))
        back << r.section(QLatin1Char('|'), 1);
    QStringList want;
    for (const QString &r : designed)
        want << r.section(QLatin1Char('|'), 1);
    EXPECT_EQ(lines(back), lines(want));
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(ChannelSectionsTest, DeviceQuantitiesCopiedByName)
{
    platform::ReportListView spec, devices;
    spec.list()->addRow(QStringLiteral("roz11"), QStringLiteral("Розетка"), {"A", "5", "ЭУИ", "Участок №1"});
    spec.list()->addRow(QStringLiteral("acs11"), QStringLiteral("Рамка"), {"B", "7", "Аксессуар", "Участок №1"});
    devices.list()->addRow(QString(), QStringLiteral("Розетка"), {"A", "0"});
    devices.list()->addRow(QString(), QStringLiteral("Рамка"), {"B", "0"});
    startMain();
    // Quantities are matched by name: Розетка takes the 5 of its ЭУИ row into column 2, while
    // Рамка, whose specification row is typed Аксессуар, keeps its 0.
    NewPart_Step5_KK::CopyDeviceQtyKK(&spec, &devices);
    EXPECT_EQ(devices.list()->cell(1, 2), QStringLiteral("5"));
    EXPECT_EQ(devices.list()->cell(2, 2), QStringLiteral("0"));
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
}

} // namespace
