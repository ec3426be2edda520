// Pipe and conduit sections: "Новый участок" stores the section, the chooser brings it back.
#include "TubeTestSupport.h"

#include "db/Db.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"

using platform::ownVisible;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;

namespace
{

const QString kRigid = QStringLiteral("Гладкая жёсткая");
const QString kPvc = QStringLiteral("ПВХ");
const QString kPvc20 = QStringLiteral("Труба гладкая жёсткая ПВХ 20 мм");
const QString kZc20 = QStringLiteral("Металлорукав РЗ-ЦХ 20 мм");
// The question asked when leaving an empty section; answering it as the tests expect drops that
// section.
const QString kEmpty = QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?");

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

std::string rows(const platform::ReportListView *list)
{
    return test::listRows(list).join(QLatin1Char('\n')).toStdString();
}

std::string lines(const QStringList &l)
{
    return l.join(QLatin1Char('\n')).toStdString();
}

// Returns whether the chooser found the caption and selected it.
bool pick(const QString &caption)
{
    return sections::container()->cboPart->selectText(caption);
}

class TubeSectionsTest : public test::TubeTest
{
};

TEST_F(TubeSectionsTest, PipeSectionStoredAndBroughtBackAtItsStep)
{
    frmProjectTrube *w = openPipeWindow();
    choosePipe(w, kRigid, kPvc, kPvc20);
    type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
    w->cmdYes1Trube->runClickHandler();
    // Row 2 of the accessory list gets quantity 2; confirming step 2 then completes the section
    // before it is stored.
    w->lvwAksTrube_ItemClick(2);
    type(w->txtKolAksTrube, QStringLiteral("2"));
    w->cmdAksTrube->runClickHandler();
    w->cmdYes2Trube->runClickHandler();
    w->cmdNovUchastTrube->runClickHandler();

    // Step 1 holds the choices and the 10 m length, step 2 the pipe count 4; the specification
    // keys Trube1 and acs21 end in the section number.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Шаг, ТипИсполнения, ТипТруба, Труба, ДлинаТрассы, КолТруба, "
                                       "КолКрепеж, ШагКрепеж FROM ТекущийПроектТруба ORDER BY rowid")),
              lines({QStringLiteral("Участок №1|1|%1|%2|%3|10|||").arg(kRigid, kPvc, kPvc20),
                     QStringLiteral("Участок №1|2|||||4||")}));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Наименование, Шт, Тип, Ключ FROM "
                                       "ТекущийПроектСпецификацияТруба ORDER BY rowid")),
              lines({QStringLiteral("Участок №1|%1|4|Труба|Trube1").arg(kPvc20),
                     QStringLiteral("Участок №1|Угол поворотный 90° 20 мм|2|Аксессуар|acs21")}));
    // The store leaves a new window at step 1 for section 2, a one-entry chooser, and both section
    // 1 rows in the all-sections list.
    w = platform::forms::peek<frmProjectTrube>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ownVisible(w->fraStep1Trube));
    EXPECT_EQ(w->lvwSpecTrube->list()->count(), 0);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_EQ(sections::container()->cboPart->count(), 1);
    EXPECT_EQ(w->lvwSpecAllTrube->list()->count(), 2);

    msgs->expect(kEmpty);
    ASSERT_TRUE(pick(QStringLiteral("Участок №1")));
    w = platform::forms::peek<frmProjectTrube>();
    // Section 1 comes back at step 2, the last step it stored.
    EXPECT_TRUE(ownVisible(w->fraStep2Trube));
    EXPECT_FALSE(ownVisible(w->fraStep1Trube));
    EXPECT_EQ(w->cboTipIspolneniyTrube->text(), kRigid);
    EXPECT_EQ(w->cboTipTrube->text(), kPvc);
    EXPECT_EQ(w->lblTrube->text(), kPvc20);
    EXPECT_EQ(w->txtDlinaTrassuTrube->text(), QStringLiteral("10"));
    EXPECT_EQ(w->lblKolTrubeKoef->text(), QStringLiteral("4"));
    // The accessory quantity returns to row 2 only; row 1 stays 0.
    EXPECT_EQ(w->lvwAksTrube->list()->cell(2, 2), QStringLiteral("2"));
    EXPECT_EQ(w->lvwAksTrube->list()->cell(1, 2), QStringLiteral("0"));
    // Restored keys gain the section number again: Trube1 becomes Trube11 and acs21 becomes
    // acs211.
    EXPECT_EQ(rows(w->lvwSpecTrube),
              lines({QStringLiteral("Trube11|%1|TG-PVC-20|4|Труба|Участок №1").arg(kPvc20),
                     QStringLiteral("acs211|Угол поворотный 90° 20 мм|TA-U90-20|2|Аксессуар|Участок №1")}));
    EXPECT_EQ(w->lvwSpecAllTrube->list()->count(), 0);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TubeSectionsTest, ConduitSectionsKeptApartAndRestoredWithTheirFastening)
{
    frmProjectRukav *w = openConduitWindow();
    chooseConduit(w, kZc20);
    type(w->txtDlinaTrassuRukav, QStringLiteral("120"));
    w->cmdYes1Rukav->runClickHandler();
    // The button at index 2 picks the fastening before the 1,5 step is typed; confirming step 2
    // gives four specification rows.
    w->Command2[2]->runClickHandler();
    type(w->txtStepRukav, QStringLiteral("1,5"));
    w->cmdYes2Rukav->runClickHandler();
    ASSERT_EQ(w->lvwSpecRukav->list()->count(), 4);
    w->cmdNovUchastRukav->runClickHandler();
    // For the 120 length, step 2 stores 3 conduits and 81 fasteners with step 1,5, and the three
    // fastening rows are keyed krep11 to krep31.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Шаг, Рукав, ДлинаТрассы, КолРукав, КолКрепеж, ШагКрепеж FROM "
                                       "ТекущийПроектРукав ORDER BY rowid")),
              lines({QStringLiteral("Участок №1|1|%1|120|||").arg(kZc20), QStringLiteral("Участок №1|2|||3|81|1,5")}));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Ключ FROM ТекущийПроектСпецификацияРукав ORDER BY rowid")),
              lines({"Rukav1", "krep11", "krep21", "krep31"}));

    // Section 2 at step 1 only: the conduit row.
    w = platform::forms::peek<frmProjectRukav>();
    chooseConduit(w, kZc20);
    type(w->txtDlinaTrassuRukav, QStringLiteral("50"));
    w->cmdYes1Rukav->runClickHandler();
    w->TbsRukav->selectTab(1);
    // Section 2 goes to step 2 and back to step 1, leaving only the conduit row.
    w->cmdBack2Rukav->runClickHandler();
    ASSERT_TRUE(ownVisible(w->fraStep1Rukav));
    ASSERT_EQ(w->lvwSpecRukav->list()->count(), 1);
    // Section 2 has a row, so leaving it stores it without a question and the count becomes 2.
    ASSERT_TRUE(pick(QStringLiteral("Участок №1")));
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));

    w = platform::forms::peek<frmProjectRukav>();
    EXPECT_TRUE(ownVisible(w->fraStep2Rukav));
    EXPECT_EQ(w->lblRukav->text(), kZc20);
    EXPECT_EQ(w->lblKolRukavKoef->text(), QStringLiteral("3"));
    EXPECT_EQ(w->lblKolSoedKoefRukav->text(), QStringLiteral("81"));
    EXPECT_EQ(w->txtStepRukav->text(), QStringLiteral("1,5"));
    EXPECT_EQ(w->lblVuborInfRukav->text(), QStringLiteral("Состав крепежа:"));
    // At step 2 the info list shows the fastening composition in three columns.
    EXPECT_EQ(w->lvwInfRukav->list()->headers(),
              (QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")}));
    EXPECT_EQ(w->lvwInfRukav->list()->count(), 3);
    EXPECT_EQ(w->lvwSpecRukav->list()->count(), 4);
    // Section 2's stored conduit row is listed with its key Rukav22.
    EXPECT_EQ(rows(w->lvwSpecAllRukav), lines({QStringLiteral("Rukav22|%1|MR-ZC-20|1|Рукав|Участок №2").arg(kZc20)}));

    // Back to section 2, stored at step 1: the conduit list keeps its two columns.
    ASSERT_TRUE(pick(QStringLiteral("Участок №2")));
    w = platform::forms::peek<frmProjectRukav>();
    EXPECT_TRUE(ownVisible(w->fraStep1Rukav));
    EXPECT_EQ(w->txtDlinaTrassuRukav->text(), QStringLiteral("50"));
    // At step 1 the info list keeps two columns, unlike the three at step 2.
    EXPECT_EQ(w->lvwInfRukav->list()->headers().size(), 2);
    EXPECT_EQ(w->lvwSpecAllRukav->list()->count(), 4);
    EXPECT_TRUE(msgs->allAnswered());
}

} // namespace
