// Tray sections: a designed section stored by "Новый участок", the next one numbered, the
// chooser's switch back rebuilding the section, and the numbering and key rules.
#include "TrayTestSupport.h"

#include "db/Db.h"
#include "sections/NewPart_Step5.h"
#include "sections/frmContainer.h"
#include "wizards/tray/TrayPartsCatalog.h"

#include <QGuiApplication>

using platform::MsgIcon;
using platform::ownVisible;
using wizards::tray::frmProjectTrassa;

namespace
{

// The adapter is picked in the design and is also named in the note shown when the next section
// starts.
const QString kAdapter = QStringLiteral("Переходник 200х60/300х100 ПР");

std::string J(const QStringList &rows)
{
    return rows.join(QLatin1Char('\n')).toStdString();
}

// Same rendering as the other helpers, with params bound in order to the '?' placeholders.
std::string tableRows(const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int i = 0; i < rs.fieldCount(); ++i)
            f << rs.text(i);
        out << f.join(QLatin1Char('|'));
    }
    return J(out);
}

QStringList chooser()
{
    return test::entries(sections::container()->cboPart);
}

// The tray window is fetched anew after each store or switch, since those can put a different
// window in its place.
frmProjectTrassa *tray()
{
    return platform::forms::peek<frmProjectTrassa>();
}

class TraySectionsTest : public test::TrayTest
{
  protected:
    // A wire tray on a 6 m route, wall hangers, the RQ55 connector, two accessories and an adapter.
    frmProjectTrassa *designWireSection() { return designIn(openTrayWindow()); }

    // Uses the wire tray from wireTray, adds two accessories with quantities 2 and 1, and ticks
    // the adapter.
    frmProjectTrassa *designIn(frmProjectTrassa *w)
    {
        test::TrayDesign d = wireTray();
        d.accessories = {{QStringLiteral("Поворот 90° 200х60 ПР"), QStringLiteral("2")},
                         {QStringLiteral("Ответвление Т-образное 200х60 ПР"), QStringLiteral("1")}};
        d.adapter = kAdapter;
        test::designTray(w, d);
        return w;
    }

    static test::TrayDesign wireTray()
    {
        test::TrayDesign d{QStringLiteral("Проволочный"), QStringLiteral("Лоток проволочный 200х60"),
                           QStringLiteral("6")};
        d.hangerKind = QStringLiteral("Настенный");
        return d;
    }

    void newSectionWithAdapterNote()
    {
        // Starting a section after an adapter was chosen shows a note naming that adapter, so the
        // note is expected before the click.
        msgs->expect(QStringLiteral("Новый участок.\rНа предыдущем участке был выбран переходник:\r") + kAdapter);
        tray()->cmdNovUchast->runClickHandler();
    }
};

// Section 1's ten stored rows in insertion order; the RQ55 kit appears three times, as connector,
// accessory and adapter part, and every key ends in the section number 1.
const QStringList kSection1Spec = {
    "Участок №1|Лоток проволочный 200х60|KL-W-2006|2|Лоток|lot1",
    "Участок №1|Консоль настенная КН-200|KCN-200|7|Подвес|pod11",
    "Участок №1|Анкер-клин М8х75|KAK-M8-75|14|Подвес|pod21",
    "Участок №1|Винт М6х10 с гайкой|KVG-M6-10|14|Подвес|pod31",
    "Участок №1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|2|Соединитель|soed11",
    "Участок №1|Поворот 90° 200х60 ПР|KA-90-W-2006|2|Аксессуар|acs11",
    "Участок №1|Ответвление Т-образное 200х60 ПР|KA-T-W-2006|1|Аксессуар|acs21",
    "Участок №1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|4|Аксессуар|acs61",
    "Участок №1|Переходник 200х60/300х100 ПР|KAD-W-2030-10|2|Переходник|per01",
    "Участок №1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|2|Переходник|per11",
};

TEST_F(TraySectionsTest, NewSectionStoresTheSectionAndTheSwitchBringsItBack)
{
    frmProjectTrassa *w = designWireSection();
    const QStringList designed = test::listRows(w->lvwSpec);
    // Ten rows: tray, three hanger parts, connector, two accessories, the accessory connector kit
    // and two adapter rows.
    ASSERT_EQ(designed.size(), 10);
    newSectionWithAdapterNote();

    // Step rows: the first row with its counts (step 4 reached), the adapter ticked.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Шаг, ТипЛотка, Лоток, Крышка, ДлинаТрассы, КолЛотков, "
                                       "КолКрышек, ТипПодвеса, ВысотаПодвеса, ШагПодвеса, КолТрасс, КолПодвесов, "
                                       "КолСоединителей, Переходник FROM ТекущийПроект ORDER BY rowid")),
              J((QStringList{"Участок №1|1|Оцинкованная сталь|Лоток проволочный 200х60||6|2|0|||||||",
                             "Участок №1|2|||||||Настенный|1,0|1,0|1|7||", "Участок №1|3||||||||||||1|",
                             "Участок №1|4|||||||||||||1"})));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Наименование, Артикул, Шт, Тип, Ключ FROM "
                                       "ТекущийПроектСпецификация ORDER BY rowid")),
              J(kSection1Spec));

    // A fresh window for section 2; the other sections' list holds section 1.
    w = tray();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(w->lvwSpec->list()->count(), 0);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_EQ(chooser(), QStringList{"Участок №1"});
    EXPECT_EQ(w->lvwSpecAll->list()->headers(), (QStringList{"Наименование", "Артикул", "Шт", "Тип", "Участок №"}));
    ASSERT_EQ(w->lvwSpecAll->list()->count(), 10);
    // Listed keys gain the section number once more: lot1 stored for section 1 shows as lot11, and
    // pod11 as pod111.
    EXPECT_EQ(w->lvwSpecAll->list()->row(1).key, QStringLiteral("lot11"));
    EXPECT_EQ(w->lvwSpecAll->list()->row(2).key, QStringLiteral("pod111"));

    // Section 2 left empty: dropped after the question; section 1 comes back at step 4.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    w = tray();
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_TRUE(ownVisible(w->fra4));
    EXPECT_FALSE(ownVisible(w->fra1));
    EXPECT_EQ(w->lblLotok->text(), QStringLiteral("Лоток проволочный 200х60"));
    EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("6"));
    EXPECT_EQ(w->lblKolSoedKoef->text(), QStringLiteral("1"));
    // The stored adapter tick from step 4 sets the checkbox and the combo back to the chosen
    // adapter.
    EXPECT_EQ(w->chPerehodnik->value(), 1);
    EXPECT_EQ(w->cboPerehodnik->text(), kAdapter);
    // The same rows and quantities, keyed with the section number once more.
    QStringList back;
    for (QString r : test::listRows(w->lvwSpec))
        back << r.section(QLatin1Char('|'), 1);
    QStringList want;
    for (const QString &r : designed)
        want << r.section(QLatin1Char('|'), 1);
    EXPECT_EQ(back, want);
    EXPECT_EQ(w->lvwSpec->list()->row(1).key, QStringLiteral("lot11"));
    // The accessory quantities are back in the step list.
    const platform::ReportModel *aks = w->lvwAks->list();
    for (int i = 1; i <= aks->count(); ++i) {
        // Accessory rows are matched by name rather than by position.
        if (aks->row(i).text == QStringLiteral("Поворот 90° 200х60 ПР")) {
            EXPECT_EQ(aks->cell(i, 2), QStringLiteral("2"));
        }
        if (aks->row(i).text == QStringLiteral("Ответвление Т-образное 200х60 ПР")) {
            EXPECT_EQ(aks->cell(i, 2), QStringLiteral("1"));
        }
    }
    // With section 1 active no other section is stored, so the all-sections list is empty.
    EXPECT_EQ(w->lvwSpecAll->list()->count(), 0);
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    // The restore leaves the progress bar at this value.
    EXPECT_DOUBLE_EQ(sections::container()->ProgressBar1->valueD(), 0.0001);

    // The tray type comes back from the catalog: the wire tray's kit panel on the specification tab.
    EXPECT_EQ(w->cboTipLotka->text(), QStringLiteral("Проволочный"));
    w->TabStrip1->selectTab(2);
    EXPECT_TRUE(ownVisible(w->fraZamena));

    // Stored again unchanged from the rebuilt window: the same stored keys.
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    // The rebuilt list carries keys such as lot11, yet the stored keys come back as lot1 and pod11
    // rather than gaining a second section suffix.
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Наименование, Артикул, Шт, Тип, Ключ FROM "
                                       "ТекущийПроектСпецификация ORDER BY rowid LIMIT 5")),
              J(kSection1Spec.mid(0, 5)));
    EXPECT_TRUE(msgs->allAnswered());
}

// A wire-tray section stored at its connector step comes back with the wire tray's connectors.
TEST_F(TraySectionsTest, WireTraySectionRestoredAtStep3ShowsItsOwnConnectors)
{
    frmProjectTrassa *w = openTrayWindow();
    test::TrayDesign d = wireTray();
    // Stopping the design after step 2 leaves the window at step 3, the connector step, when the
    // section is stored.
    d.lastStep = 2;
    test::designTray(w, d);
    ASSERT_TRUE(ownVisible(w->fra3));
    w->TabStrip1->selectTab(2);
    // Storing here asks nothing, since the section has rows.
    w->cmdNovUchast->runClickHandler();
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    w = tray();
    ASSERT_TRUE(ownVisible(w->fra3));
    EXPECT_EQ(w->cboTipIspolneniyLotok->text(), test::kOcink);
    EXPECT_EQ(w->cboTipLotka->text(), QStringLiteral("Проволочный"));
    // Each connector button's tooltip must match the wire tray's catalog entry for that button
    // index.
    for (const TrayPartsCatalog::ConnectorButton &b :
         TrayPartsCatalog::connectorButtons(TrayPartsCatalog::kWireTrayType))
        EXPECT_EQ(w->Command2[b.index]->toolTip(), b.title);
    // The first tooltip differs from the set returned for an empty tray type, so the restored
    // window did not fall back to that set.
    EXPECT_NE(w->Command2[0]->toolTip(), TrayPartsCatalog::connectorButtons(QString()).at(0).title);
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, SecondSectionStoredOnTheWayBackAndCountedThen)
{
    designWireSection();
    newSectionWithAdapterNote();
    frmProjectTrassa *w = tray();
    chooseTray(w, QStringLiteral("Оцинкованная сталь"), QStringLiteral("Проволочный"),
               QStringLiteral("Лоток проволочный 200х60"));
    w->txtDlinaTrassu->setFocus();
    w->txtDlinaTrassu->setText(QStringLiteral("3"));
    // Confirming step 1 with a 3 m route moves section 2 to step 2 with only the tray row listed.
    test::userClick(w->cmdYes);
    // Section 2 stands at step 2 with the tray row only.
    ASSERT_EQ(w->lvwSpec->list()->count(), 1);
    // Leaving a section that has rows stores it without a question: step 1 keeps length 3, step 2
    // has no counts yet, and the section count in panel 7 rises to 2.
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Шаг, КолЛотков, ДлинаТрассы FROM ТекущийПроект WHERE Участок = ? "
                                       "ORDER BY Шаг"),
                        {QStringLiteral("Участок №2")}),
              J((QStringList{"1||3", "2||"})));
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
    EXPECT_EQ(chooser(), (QStringList{"Участок №1", "Участок №2"}));
    w = tray();
    EXPECT_EQ(w->lvwSpecAll->list()->count(), 1);
    // Section 2's stored key lot2 is listed with its number again, giving lot22.
    EXPECT_EQ(w->lvwSpecAll->list()->row(1).key, QStringLiteral("lot22"));

    // And to section 2 again: step 2 showing, length restored.
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №2")));
    w = tray();
    EXPECT_TRUE(ownVisible(w->fra2));
    EXPECT_EQ(w->txtDlinaTrassu->text(), QStringLiteral("3"));
    // The step 2 info list is titled with the hanger composition.
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Состав подвеса:"));
    // From section 2 the all-sections list shows all ten rows of section 1.
    EXPECT_EQ(w->lvwSpecAll->list()->count(), 10);
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, EmptyLastSectionCannotSwitchToItselfAndCancelKeepsIt)
{
    designWireSection();
    newSectionWithAdapterNote();
    // Count it: panel 7 as after a switch away and back.
    app::setPanelText(7, QStringLiteral("2"));
    // Rebuilds the chooser from the count just set, so section 2 becomes an entry that can be
    // chosen.
    NewPart_Step5::fillChooser();
    // A Cancel answer keeps the empty section: the switch is dropped and the chooser returns to
    // the active caption.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"),
                 platform::MsgAnswer::Cancel);
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(sections::container()->cboPart->currentText(), QStringLiteral("Участок №2"))
        << "the chooser shows the section still active, not the one the user did not go to";
    // Choosing the active section itself first asks about the empty section, then refuses the
    // move.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    msgs->expect(QStringLiteral("Выберите другой участок для перехода!"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №2")));
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("2"));
    EXPECT_EQ(sections::container()->cboPart->currentText(), QStringLiteral("Участок №2"));
    // Dropping the last counted section lowers the count.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна! Удалить пустой участок?"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    // Dropping empty section 2 takes the count from 2 to 1 and removes its chooser entry.
    EXPECT_EQ(app::panelText(7), QStringLiteral("1"));
    EXPECT_EQ(chooser(), QStringList{"Участок №1"});
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, EmptyNewSectionRefusedAndNoHundredthSection)
{
    frmProjectTrassa *w = openTrayWindow();
    // A new section from an empty window is refused with the short message, without the question
    // about dropping it.
    msgs->expect(QStringLiteral("Текущий участок пуст. Операция невозможна!"));
    w->cmdNovUchast_Click();
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));

    designIn(w);
    // Caption 99 with count 98 would make section 100 next, which is refused: the window stays,
    // the caption is unchanged and no specification row is written.
    app::setPanelText(5, QStringLiteral("Участок №99"));
    app::setPanelText(7, QStringLiteral("98"));
    msgs->expectContaining(QStringLiteral("Новый участок невозможен"));
    w->cmdNovUchast->runClickHandler();
    EXPECT_EQ(tray(), w);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №99"));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Ключ FROM ТекущийПроектСпецификация")), "");
    // Section 98 after 97 is still fine: the next is 99.
    app::setPanelText(5, QStringLiteral("Участок №98"));
    app::setPanelText(7, QStringLiteral("97"));
    newSectionWithAdapterNote();
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №99"));
    EXPECT_EQ(app::panelText(7), QStringLiteral("98"));
    // The chooser lists one entry per counted section, here 98.
    EXPECT_EQ(sections::container()->cboPart->count(), 98);
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, FailedWriteRollsBackAndKeepsTheWindow)
{
    frmProjectTrassa *w = designWireSection();
    // The existing step row for section 1 and the dropped specification table make the store fail
    // partway; afterwards only that existing row is left, so step rows written during the failed
    // store were undone.
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок, Шаг) VALUES (?, 1)"),
                {QStringLiteral("Участок №1")});
    db::execute(QStringLiteral("DROP TABLE ТекущийПроектСпецификация"));
    msgs->expectContaining(QStringLiteral("Участок не сохранён"));
    w->cmdNovUchast->runClickHandler();
    EXPECT_EQ(tray(), w);
    EXPECT_EQ(w->lvwSpec->list()->count(), 10);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №1"));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок, Шаг, ТипЛотка FROM ТекущийПроект")),
              J(QStringList{"Участок №1|1|"}));

    // No wait cursor is left set after the failure.
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, SectionWithoutRowsSaysNoProjects)
{
    frmProjectTrassa *w = designWireSection();
    // Count 2 with nothing stored for section 2, so the chooser offers a section that has no rows.
    app::setPanelText(7, QStringLiteral("2"));
    NewPart_Step5::fillChooser();
    // Choosing it reports no projects and opens an empty window at step 1, while section 1 is
    // stored on the way, as its ten rows in the all-sections list show.
    msgs->expect(QStringLiteral("нет проектов"));
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №2")));
    w = tray();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(ownVisible(w->fra1));
    EXPECT_EQ(w->lvwSpec->list()->count(), 0);
    EXPECT_EQ(app::panelText(5), QStringLiteral("Участок №2"));
    EXPECT_EQ(w->lvwSpecAll->list()->count(), 10);
    EXPECT_EQ(app::panelText(2), QStringLiteral("Ready."));
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_TRUE(msgs->allAnswered());
}

TEST_F(TraySectionsTest, KindLabelThatIsNoKindStartsNoSwitch)
{
    frmProjectTrassa *w = designWireSection();
    // A kind label that names no wizard kind makes the chooser do nothing: the window stays and no
    // step row is written.
    sections::container()->lblTproject->setText(QStringLiteral("Label1"));
    app::setPanelText(7, QStringLiteral("1"));
    NewPart_Step5::fillChooser();
    ASSERT_TRUE(sections::container()->cboPart->selectText(QStringLiteral("Участок №1")));
    EXPECT_EQ(tray(), w);
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Шаг FROM ТекущийПроект")), "");
}

// The caption rule, the numbering and the stored keys without a window.
TEST(SectionRules, CaptionNumbersKeysAndNumbering)
{
    struct NumberCase {
        const char *caption;
        int n;
    };
    for (const NumberCase &c : std::initializer_list<NumberCase>{
             {"Участок №1", 1}, {"Участок №7", 7}, {"Участок №10", 10}, {"Участок №12", 12}, {"Участок №", 0}})
        EXPECT_EQ(NewPart_Step5::sectionNumber(QString::fromUtf8(c.caption)), c.n) << c.caption;

    struct KeyCase {
        const char *caption, *type, *item, *key;
    };
    // Worked keys: lot11 in section 12 gives lot12, pod12 in section 12 gives pod112, acs15 in
    // section 12 gives acs1512, pod311 in section 1 gives pod31, and a Крепеж item gives an empty
    // key.
    for (const KeyCase &c : std::initializer_list<KeyCase>{
             {"Участок №1", "Лоток", "lot", "lot1"},
             {"Участок №12", "Лоток", "lot11", "lot12"},
             {"Участок №1", "Подвес", "pod3", "pod31"},
             {"Участок №1", "Подвес", "pod311", "pod31"},
             {"Участок №12", "Подвес", "pod12", "pod112"},
             {"Участок №1", "Аксессуар", "acs7", "acs71"},
             {"Участок №12", "Аксессуар", "acs15", "acs1512"},
             {"Участок №12", "Переходник", "per1", "per112"},
             {"Участок №1", "Крепеж", "krep1", ""},
         })
        EXPECT_EQ(NewPart_Step5::MakeSpecKey(QString::fromUtf8(c.caption), QString::fromUtf8(c.type),
                                             QString::fromUtf8(c.item)),
                  QString::fromUtf8(c.key))
            << c.caption << " " << c.item;
}

class SectionNumberingTest : public test::AppTest
{
};

TEST_F(SectionNumberingTest, NextSectionByActiveAndCount)
{
    startMain();
    struct Case {
        int active, count, next, countAfter;
    };
    // The next section is one above the larger of the active number and the count, e.g. active 1
    // with count 3 gives 4, active 9 with count 8 gives 10; the count grows by one, and the
    // chooser then lists that many entries starting at section 1.
    for (const Case &c :
         std::initializer_list<Case>{{1, 0, 2, 1}, {2, 1, 3, 2}, {1, 3, 4, 4}, {4, 4, 5, 5}, {9, 8, 10, 9}}) {
        app::setPanelText(5, NewPart_Step5::sectionCaption(c.active));
        app::setPanelText(7, QString::number(c.count));
        NewPart_Step5::StartNextSection();
        EXPECT_EQ(app::panelText(5), NewPart_Step5::sectionCaption(c.next)) << c.active << "/" << c.count;
        EXPECT_EQ(app::panelText(7), QString::number(c.countAfter));
        EXPECT_EQ(chooser().size(), c.countAfter);
        EXPECT_EQ(chooser().value(0), QStringLiteral("Участок №1"));
    }
}

TEST_F(SectionNumberingTest, SectionOneAndTenKeptApartAndListedInTextOrder)
{
    startMain();
    // Rows for sections 1, 10, 2, 11 and 5, each with a quoted name and a NULL quantity.
    for (int s : {1, 10, 2, 11, 5})
        db::execute(QStringLiteral("INSERT INTO ТекущийПроектСпецификация (Участок, Наименование, Артикул, Шт, Тип, "
                                   "Ключ) VALUES (?, 'Лоток ''Л''', 'A', NULL, 'Лоток', ?)"),
                    {NewPart_Step5::sectionCaption(s), QStringLiteral("lot") + QString::number(s)});
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок, Шаг) VALUES ('Участок №10', 1)"));
    app::setPanelText(5, QStringLiteral("Участок №1"));
    // Only rows whose section is exactly Участок №1 go, so section 10's rows stay in both tables.
    NewPart_Step5::DeleteSectionRows();
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок FROM ТекущийПроектСпецификация ORDER BY rowid")),
              J((QStringList{"Участок №10", "Участок №2", "Участок №11", "Участок №5"})));
    EXPECT_EQ(tableRows(QStringLiteral("SELECT Участок FROM ТекущийПроект")), J(QStringList{"Участок №10"}));

    platform::ReportListView list;
    // Sections other than the given one are listed in text order (№10, №11, №2), each key gains
    // the section number (lot10 becomes lot1010), a NULL quantity shows as 0, and the quote is
    // unescaped.
    NewPart_Step5::FillOtherSectionsSpec(&list, QStringLiteral("Участок №5"));
    EXPECT_EQ(test::listRows(&list),
              (QStringList{"lot1010|Лоток 'Л'|A|0|Лоток|Участок №10", "lot1111|Лоток 'Л'|A|0|Лоток|Участок №11",
                           "lot22|Лоток 'Л'|A|0|Лоток|Участок №2"}));
    // A caption matching no stored row leaves all four remaining sections listed.
    NewPart_Step5::FillOtherSectionsSpec(&list, QStringLiteral("Участок №99"));
    EXPECT_EQ(list.list()->count(), 4);
}

} // namespace
