// Tray steps 2 to 4 in the window, as a user passes them: hangers, connectors, accessories
// and adapter, the specification they leave, going back, the variant strip and the input rules.
#include "TrayTestSupport.h"

#include "db/Db.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "platform/Twips.h"
#include "wizards/tray/Step4.h"
#include "wizards/tray/TrayRules.h"

#include <QApplication>
#include <QTest>

#include <set>

using platform::MsgIcon;
using platform::ownEnabled;
using platform::ownVisible;
using test::kOcink;
using test::kPerf;
using wizards::tray::frmProjectTrassa;

namespace
{

const QString kWire = QStringLiteral("Проволочный");
const QString kTray200 = QStringLiteral("Лоток перфорированный 200х50");
const QString kCeiling = QStringLiteral("Потолочный");
const QString kWall = QStringLiteral("Настенный");
const QString kFloor = QStringLiteral("Напольный");
const QString kInputError = QStringLiteral("Ошибка");
const QString kRefusal = QStringLiteral("Некорректные данные!");

// Variant numbers (Кнопка) of the enabled buttons.
std::set<int> enabledVariants(const frmProjectTrassa *w)
{
    std::set<int> out;
    for (int i = 0; i < w->Command1.size(); ++i)
        if (ownEnabled(w->Command1[i]))
            out.insert(i + 1);
    return out;
}

// Columns of the strip that show; each column shows as a whole.
std::set<int> shownColumns(const frmProjectTrassa *w)
{
    std::set<int> out;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ownVisible(w->Command1[i]), ownVisible(w->Command1[i + 9])) << i;
        if (ownVisible(w->Command1[i]))
            out.insert(i);
    }
    return out;
}

std::set<int> columns(int first)
{
    return {first, first + 1, first + 2, first + 3, first + 4};
}

// The rows of a list with each key's running index dropped ("pod3" → "pod"), sorted: the
// same products and quantities whatever order a step added them in.
QStringList byProduct(const QStringList &rows)
{
    QStringList out;
    for (const QString &r : rows) {
        const int bar = r.indexOf(QLatin1Char('|'));
        QString key = r.left(bar);
        while (!key.isEmpty() && key.back().isDigit() && key != QLatin1String("per0") && key != QLatin1String("per1"))
            key.chop(1);
        out << key + r.mid(bar);
    }
    out.sort();
    return out;
}

QStringList keys(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << r.key;
    out.sort();
    return out;
}

} // namespace

class TrayStepsTest : public test::TrayTest
{
  protected:
    // Step 1 confirmed: the tray (with its first lid when lid is true) for this route length.
    frmProjectTrassa *toStep2(const QString &type, const QString &tray, bool lid, const QString &length)
    {
        frmProjectTrassa *w = openTrayWindow();
        chooseTray(w, kOcink, type, tray);
        if (lid)
            w->chkKrushka->setValue(1);
        w->txtDlinaTrassu->setFocus();
        w->txtDlinaTrassu->setText(length);
        test::userClick(w->cmdYes);
        EXPECT_TRUE(ownVisible(w->fra2));
        return w;
    }

    // Types into a box and leaves it for the next control, as the Tab key does.
    static void typeAndLeave(platform::ValidatingEdit *box, const QString &text, QWidget *next)
    {
        box->setFocus();
        box->setText(text);
        next->setFocus();
    }

    // The strip scrolled with cmdLeft until the variant's column shows, then the variant pressed.
    static void pressVariant(frmProjectTrassa *w, int variant)
    {
        platform::Button *b = w->Command1[variant - 1];
        for (int i = 0; i < 4 && !ownVisible(b); ++i)
            w->cmdLeft->runClickHandler();
        ASSERT_TRUE(ownVisible(b));
        ASSERT_TRUE(ownEnabled(b));
        b->runClickHandler();
    }
};

// A perforated tray with a lid on a 10 m route, two tiers of ceiling hangers 1,01 m long
// every metre, plate connectors, two accessories and an adapter.
TEST_F(TrayStepsTest, WholeSectionFromTraysToSpecification)
{
    frmProjectTrassa *w = toStep2(kPerf, kTray200, true, QStringLiteral("10"));
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("11")); // 10 m every 1 m: 10 + 1

    // Ceiling hangers up to 1 m, then longer ones: the variants offered change.
    ASSERT_TRUE(w->cboTipPodvesa->selectText(kCeiling));
    EXPECT_EQ(enabledVariants(w), (std::set<int>{1, 3, 4, 6, 7, 8, 10, 15, 17, 18}));
    EXPECT_EQ(w->Command1[14]->toolTip(), platform::pictureTitle(QStringLiteral("\\Pictures\\Подвесы\\п15.jpg")));
    EXPECT_FALSE(w->Command1[14]->toolTip().isEmpty());
    EXPECT_FALSE(w->Command1[14]->icon().isNull());
    EXPECT_TRUE(w->Command1[1]->icon().isNull());
    w->txtVusotaPodvesa->setFocus();
    w->txtVusotaPodvesa->setText(QStringLiteral("1,01"));
    QTest::keyClick(w->txtVusotaPodvesa, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBack);
    EXPECT_EQ(enabledVariants(w), (std::set<int>{2, 3, 5, 6, 7, 9, 11, 16, 17, 18}));
    typeAndLeave(w->txtKrMetr, QStringLiteral("1"), w->cmdBack);
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("11"));

    // The T-shaped two-tier hanger stands in column 6: the strip is scrolled to it.
    pressVariant(w, 16);
    EXPECT_EQ(shownColumns(w), columns(2));
    EXPECT_EQ(test::listRows(w->lvwInf), (QStringList{
                                             "|Кронштейн потолочный для профиля|KKP-41|1",
                                             "|Профиль перфорированный 2,5 м|KPP-2500|1",
                                             "|Консоль для профиля КП-200|KCP-200|4",
                                             "|Подкос потолочный ПП-41|KPP-41|2",
                                             "|Анкер забивной М8|KAZ-M8|4",
                                             "|Болт М8х20 с гайкой|KBG-M8-20|8",
                                             "|Винт М6х10 с гайкой|KVG-M6-10|8",
                                         }));
    EXPECT_EQ(w->lblKolTrassKoef->text(), QStringLiteral("2"));
    EXPECT_EQ(w->Image1->size(), platform::loadPicture(QStringLiteral("\\Pictures\\Картинки\\п16.jpg")).size());

    // Step 2 confirmed: trays N = 4 (10 m in 3 m pieces), lids K = 4, connectors T × (N − 1) = 6.
    w->cmdPodtverdity->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra3));
    EXPECT_FALSE(ownVisible(w->fra2));
    EXPECT_EQ(w->lblKolLotkovKoef->text(), QStringLiteral("4"));
    EXPECT_EQ(w->lblKolKrushekKoef->text(), QStringLiteral("4"));
    EXPECT_EQ(w->lblKolSoedKoef->text(), QStringLiteral("6"));
    EXPECT_EQ(w->lvwInf->list()->count(), 0);
    EXPECT_TRUE(w->lblVuborInf->text().isEmpty()); // the window laid out again
    EXPECT_EQ(shownColumns(w), columns(0));
    EXPECT_TRUE(enabledVariants(w).empty());
    for (platform::Button *b : w->Command2) {
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_FALSE(b->toolTip().isEmpty());
    }
    EXPECT_TRUE(frmProjectTrassa::state().LastAdapterName.isEmpty());

    // Connectors: plates, per connector.
    w->Command2[0]->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwInf),
              (QStringList{"|Пластина соединительная ПС-50|KSP-50|2", "|Винт М6х10 с гайкой|KVG-M6-10|8"}));
    w->cmdPodtverdity3->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra4));
    EXPECT_FALSE(ownVisible(w->fra3));
    EXPECT_TRUE(ownVisible(w->txt1488));
    EXPECT_EQ(w->lvwAks->list()->count(), 7);
    EXPECT_EQ(w->cboPerehodnik->entries(),
              (QStringList{"Нет", "Переходник 100/200х50 ПФ", "Переходник 200/300х50 ПФ"}));

    // Two turns and a tee; the lid accessories start at T × K = 8 and are left so.
    test::setTrayAccessory(w, QStringLiteral("Поворот 90° 200х50 ПФ"), QStringLiteral("2"));
    test::setTrayAccessory(w, QStringLiteral("Тройник 200х50 ПФ"), QStringLiteral("1"));
    EXPECT_EQ(w->lblKol88->text(), QStringLiteral("Тройник 200х50 ПФ"));
    EXPECT_EQ(w->lblItem->text(), QStringLiteral("2"));
    EXPECT_EQ(w->txt1488->text(), QStringLiteral("Т-образное ответвление трассы в горизонтальной плоскости."));
    ASSERT_TRUE(w->cboPerehodnik->selectText(QStringLiteral("Переходник 200/300х50 ПФ")));
    EXPECT_EQ(w->chPerehodnik->value(), 1);
    w->cmdPodtverdity4->runClickHandler();

    EXPECT_EQ(w->TabStrip1->selectedTab(), 2);
    EXPECT_TRUE(ownVisible(w->lvwSpec));
    EXPECT_EQ(w->lblNumStep->text(), QStringLiteral("4"));
    EXPECT_EQ(frmProjectTrassa::state().LastAdapterName, QStringLiteral("Переходник 200/300х50 ПФ"));
    // Worked out from the catalog rows: T = 2, N = 4, K = 4, H = 11, C = 6.
    const QStringList section{
        "lot|Лоток перфорированный 200х50|KL-P-2005|8|Лоток|Участок №1",        // T × N
        "krush|Крышка лотка 200|KR-200|8|Крышка|Участок №1",                    // T × K, then the lid accessory's 8
        "pod1|Кронштейн потолочный для профиля|KKP-41|11|Подвес|Участок №1",    // H × 1
        "pod2|Профиль перфорированный 2,5 м|KPP-2500|10|Подвес|Участок №1",     // 2 × (11 \ (2,5 / 1,01 → 2))
        "pod3|Консоль для профиля КП-200|KCP-200|44|Подвес|Участок №1",         // H × 4
        "pod4|Подкос потолочный ПП-41|KPP-41|22|Подвес|Участок №1",             // H × 2
        "pod5|Анкер забивной М8|KAZ-M8|44|Подвес|Участок №1",                   // H × 4
        "pod6|Болт М8х20 с гайкой|KBG-M8-20|88|Подвес|Участок №1",              // H × 8
        "pod7|Винт М6х10 с гайкой|KVG-M6-10|88|Подвес|Участок №1",              // H × 8
        "soed1|Пластина соединительная ПС-50|KSP-50|12|Соединитель|Участок №1", // C × 2
        "soed2|Винт М6х10 с гайкой|KVG-M6-10|48|Соединитель|Участок №1",        // C × 8
        "acs1|Поворот 90° 200х50 ПФ|KA-90-P-2005|4|Аксессуар|Участок №1",       // T × 2
        "acs2|Тройник 200х50 ПФ|KA-T-P-2005|2|Аксессуар|Участок №1",            // T × 1
        "acs6|Поворот 90° 200х50 ПФ, Крышка|KA-K90-P-2005|16|Аксессуар|Участок №1", // T × 8
        // kits: 1 × (2 × 2) + 1,5 × (1 × 2) = 7, the lids need none
        "acs8|Комплект соединительный КС М6х10|TBP7Q-NV-8-30|7|Аксессуар|Участок №1",
        "per0|Переходник 200/300х50 ПФ|KAD-P-2030-05|4|Переходник|Участок №1",         // 2 × T
        "per1|Комплект соединительный КС М6х10|TBP7Q-NV-8-30|6|Переходник|Участок №1", // 2 × 1,5 × T
    };
    EXPECT_EQ(test::listRows(w->lvwSpec), section);
    EXPECT_TRUE(ownVisible(w->cmdSgrup));

    // Back to step 3: the step-4 rows go and the connector parts are listed again per connector.
    w->TabStrip1->selectTab(1);
    ASSERT_TRUE(ownVisible(w->fra4));
    w->cmdBack4->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra3));
    EXPECT_EQ(test::listRows(w->lvwSpec), section.mid(0, 11));
    EXPECT_EQ(test::listRows(w->lvwInf),
              (QStringList{"|Винт М6х10 с гайкой|KVG-M6-10|8", "|Пластина соединительная ПС-50|KSP-50|2"}));
    EXPECT_EQ(w->lblVuborInf->text(), QStringLiteral("Состав соединителя:"));
    EXPECT_FALSE(ownVisible(w->txt1488));
    EXPECT_FALSE(w->Command2[2]->icon().isNull());

    // Back to step 2: the connector rows go, the hanger parts per hanger, the variants of 1,01 m.
    w->cmdBack3->runClickHandler();
    EXPECT_TRUE(ownVisible(w->fra2));
    EXPECT_TRUE(ownEnabled(w->fra2));
    EXPECT_EQ(test::listRows(w->lvwSpec), section.mid(0, 9));
    EXPECT_EQ(test::listRows(w->lvwInf), (QStringList{
                                             "|Винт М6х10 с гайкой|KVG-M6-10|8",
                                             "|Болт М8х20 с гайкой|KBG-M8-20|8",
                                             "|Анкер забивной М8|KAZ-M8|4",
                                             "|Подкос потолочный ПП-41|KPP-41|2",
                                             "|Консоль для профиля КП-200|KCP-200|4",
                                             "|Профиль перфорированный 2,5 м|KPP-2500|1",
                                             "|Кронштейн потолочный для профиля|KKP-41|1",
                                         }));
    EXPECT_EQ(enabledVariants(w), (std::set<int>{2, 3, 5, 6, 7, 9, 11, 16, 17, 18}));
    EXPECT_TRUE(w->lbStep2Inf->text().startsWith(QStringLiteral("Поумолчнаию")));

    // Forward again with the listed parts: the same products and quantities, nothing doubled.
    w->cmdPodtverdity->runClickHandler();
    w->Command2[0]->runClickHandler();
    w->cmdPodtverdity3->runClickHandler();
    test::setTrayAccessory(w, QStringLiteral("Поворот 90° 200х50 ПФ"), QStringLiteral("2"));
    test::setTrayAccessory(w, QStringLiteral("Тройник 200х50 ПФ"), QStringLiteral("1"));
    ASSERT_TRUE(w->cboPerehodnik->selectText(QStringLiteral("Переходник 200/300х50 ПФ")));
    w->cmdPodtverdity4->runClickHandler();
    EXPECT_EQ(byProduct(test::listRows(w->lvwSpec)), byProduct(section));
    EXPECT_EQ(keys(w->lvwSpec), [&] {
        QStringList k;
        for (const QString &r : section)
            k << r.section(QLatin1Char('|'), 0, 0);
        k.sort();
        return k;
    }());

    // A stored section restored into the accessory list gets back what was typed, not T times
    // it, so confirming it again leaves the rows as they were.
    w->TabStrip1->selectTab(1);
    fra4Upr::FillAccessoryList(w->lblLotok->text(), w->lvwAks);
    Step4::RestoreAccessoryQuantities(*w->lvwSpec->list(), *w->lvwAks->list(),
                                      platform::numberOr0(w->lblKolTrassKoef->text()));
    EXPECT_EQ(w->lvwAks->list()->cell(1, 2), QStringLiteral("2"));
    EXPECT_EQ(w->lvwAks->list()->cell(2, 2), QStringLiteral("1"));
    w->cmdPodtverdity4->runClickHandler();
    EXPECT_EQ(byProduct(test::listRows(w->lvwSpec)), byProduct(section));
    EXPECT_TRUE(msgs->allAnswered());
    EXPECT_TRUE(msgs->shown.empty());
}

// A wire tray: connectors and both connecting-kit rows take the single RQ55 kit.
TEST_F(TrayStepsTest, WireTraySectionUsesTheRq55Kit)
{
    frmProjectTrassa *w = toStep2(kWire, QStringLiteral("Лоток проволочный 200х60"), false, QStringLiteral("6"));
    ASSERT_TRUE(w->cboTipPodvesa->selectText(kWall));
    EXPECT_EQ(enabledVariants(w), (std::set<int>{1, 2}));
    pressVariant(w, 1);
    w->cmdPodtverdity->runClickHandler();
    EXPECT_EQ(w->lblKolSoedKoef->text(), QStringLiteral("1")); // one tier, two trays
    EXPECT_EQ(w->Command2[0]->toolTip(), QStringLiteral("Соединение комплектом RQ55"));
    w->Command2[0]->runClickHandler();
    w->cmdPodtverdity3->runClickHandler();
    test::setTrayAccessory(w, QStringLiteral("Поворот 90° 200х60 ПР"), QStringLiteral("2"));
    test::setTrayAccessory(w, QStringLiteral("Ответвление Т-образное 200х60 ПР"), QStringLiteral("1"));
    ASSERT_TRUE(w->cboPerehodnik->selectText(QStringLiteral("Переходник 200х60/300х100 ПР")));
    w->cmdPodtverdity4->runClickHandler();
    EXPECT_EQ(test::listRows(w->lvwSpec),
              (QStringList{
                  "lot|Лоток проволочный 200х60|KL-W-2006|2|Лоток|Участок №1",
                  "pod1|Консоль настенная КН-200|KCN-200|7|Подвес|Участок №1", // 6 m every metre: 7 hangers
                  "pod2|Анкер-клин М8х75|KAK-M8-75|14|Подвес|Участок №1",
                  "pod3|Винт М6х10 с гайкой|KVG-M6-10|14|Подвес|Участок №1",
                  "soed1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|2|Соединитель|Участок №1",
                  "acs1|Поворот 90° 200х60 ПР|KA-90-W-2006|2|Аксессуар|Участок №1",
                  "acs2|Ответвление Т-образное 200х60 ПР|KA-T-W-2006|1|Аксессуар|Участок №1",
                  // 1 × 2 + 1,5 × 1 = 3,5, made whole: 4
                  "acs6|Соединительный комплект одинарный RQ55|TBX42-RQ-55|4|Аксессуар|Участок №1",
                  "per0|Переходник 200х60/300х100 ПР|KAD-W-2030-10|2|Переходник|Участок №1",
                  "per1|Соединительный комплект одинарный RQ55|TBX42-RQ-55|2|Переходник|Участок №1",
              }));
    // The kit panel of the specification tab is offered for the wire tray.
    EXPECT_TRUE(ownVisible(w->fraZamena));
}

TEST_F(TrayStepsTest, HangerStripScrollsColumnByColumn)
{
    frmProjectTrassa *w = toStep2(kPerf, kTray200, false, QStringLiteral("10"));
    ASSERT_TRUE(w->cboTipPodvesa->selectText(kCeiling));
    const auto x0 = [w] { return w->cmdRight->x() + w->cmdRight->width(); };
    const auto checkPlaces = [&](int first) {
        EXPECT_EQ(shownColumns(w), columns(first));
        for (int c = first; c < first + 5; ++c) {
            EXPECT_EQ(w->Command1[c]->x(), x0() + platform::twipsToPx(1440.0 * (c - first))) << c;
            EXPECT_EQ(w->Command1[c + 9]->x(), w->Command1[c]->x()) << c;
            EXPECT_GT(w->Command1[c + 9]->y(), w->Command1[c]->y() + w->Command1[c]->height()) << c;
        }
        EXPECT_NEAR(w->cmdLeft->x(), x0() + 6760 / 15.0, 1.0);
    };
    checkPlaces(0);
    EXPECT_FALSE(ownEnabled(w->cmdRight));
    EXPECT_TRUE(ownEnabled(w->cmdLeft));
    EXPECT_FALSE(ownVisible(w->Command1[14])); // variant 15, enabled in column 5

    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        w->cmdLeft->runClickHandler();
        checkPlaces(click);
        EXPECT_TRUE(ownEnabled(w->cmdRight));
        EXPECT_TRUE(w->cmdRight->isDefault());
        EXPECT_EQ(ownEnabled(w->cmdLeft), click < 4);
        EXPECT_FALSE(w->cmdLeft->isDefault());
    }
    EXPECT_TRUE(ownVisible(w->Command1[14]));
    EXPECT_TRUE(ownEnabled(w->Command1[14]));
    EXPECT_FALSE(w->Command1[14]->icon().isNull());
    for (int click = 1; click <= 4; ++click) {
        SCOPED_TRACE(click);
        w->cmdRight->runClickHandler();
        checkPlaces(4 - click);
        EXPECT_TRUE(ownEnabled(w->cmdLeft));
        EXPECT_TRUE(w->cmdLeft->isDefault());
        EXPECT_EQ(ownEnabled(w->cmdRight), click < 4);
        EXPECT_FALSE(w->cmdRight->isDefault());
    }

    // Any layout puts a scrolled strip back at its start.
    for (int click = 0; click < 4; ++click)
        w->cmdLeft->runClickHandler();
    w->Form_Resize();
    checkPlaces(0);
    EXPECT_FALSE(ownEnabled(w->cmdRight));
    EXPECT_FALSE(w->cmdRight->isDefault());
    EXPECT_TRUE(ownEnabled(w->cmdLeft));
}

TEST_F(TrayStepsTest, HeightAndPitchBoxesRefuseAndAccept)
{
    frmProjectTrassa *w = toStep2(kPerf, kTray200, false, QStringLiteral("10"));
    // Leaving the height box before a kind is chosen asks for one.
    msgs->expect(QStringLiteral("Выбрете тип!!"));
    typeAndLeave(w->txtVusotaPodvesa, QStringLiteral("1"), w->txtKrMetr);
    EXPECT_EQ(msgs->lastShown().icon, MsgIcon::None);
    ASSERT_TRUE(w->cboTipPodvesa->selectText(kFloor));
    const std::set<int> low = enabledVariants(w);

    struct Case {
        bool pitch;
        const char *text;
        const char *message;
    };
    const Case refused[] = {
        {true, "0", "Шаг крепления должен быть больше 0!"},
        {true, "-3", "Шаг крепления не может быть больше 2,5м!"},
        {true, "2,51", "Шаг крепления не может быть больше 2,5м!"},
        {true, "метр", "Вы ввели текст!"},
        {false, "0", "Высота подвеса должна быть больше 0!"},
        {false, "-3", "Высота подвеса не может быть больше 2,5м!"},
        {false, "2,51", "Высота подвеса не может быть больше 2,5м!"},
        {false, "", "Вы ввели текст!"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.text);
        platform::ValidatingEdit *box = c.pitch ? w->txtKrMetr : w->txtVusotaPodvesa;
        msgs->expect(QString::fromUtf8(c.message));
        typeAndLeave(box, QString::fromUtf8(c.text), w->cboTipPodvesa);
        EXPECT_EQ(msgs->lastShown().title, kInputError);
        EXPECT_EQ(msgs->lastShown().icon, MsgIcon::Critical);
        EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_EQ(QApplication::focusWidget(), box);
        // A click on a command leaves the box again: the same refusal, once, and the command
        // does not act while the box holds the refused value.
        msgs->expect(QString::fromUtf8(c.message));
        test::userClick(w->cmdPodtverdity);
        EXPECT_TRUE(msgs->allAnswered());
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_TRUE(ownVisible(w->fra2));
        EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("11"));
        EXPECT_EQ(enabledVariants(w), low);
        box->setText(QStringLiteral("1"));
        w->cboTipPodvesa->setFocus();
    }
    EXPECT_TRUE(msgs->allAnswered());

    // Accepted: the absolute value, black; a pitch recounts the hangers, Enter moves on to cmdBack.
    typeAndLeave(w->txtKrMetr, QStringLiteral("-2,5"), w->cboTipPodvesa);
    EXPECT_EQ(w->txtKrMetr->text(), QStringLiteral("2,5"));
    EXPECT_EQ(w->txtKrMetr->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("5")); // 10 \ 2,5 + 1
    w->txtKrMetr->setFocus();
    w->txtKrMetr->setText(QStringLiteral("2"));
    QTest::keyClick(w->txtKrMetr, Qt::Key_Return);
    EXPECT_EQ(w->lblKolPodvesovKoef->text(), QStringLiteral("6"));
    EXPECT_EQ(QApplication::focusWidget(), w->cmdBack);
    // A longer floor stand offers the variants above 1 m.
    typeAndLeave(w->txtVusotaPodvesa, QStringLiteral("1.5"), w->cboTipPodvesa);
    EXPECT_EQ(w->txtVusotaPodvesa->text(), QStringLiteral("1,5"));
    EXPECT_EQ(low, std::set<int>{1});
    EXPECT_EQ(enabledVariants(w), std::set<int>{2});
    EXPECT_EQ(msgs->shown.size(), 17u);
}

TEST_F(TrayStepsTest, RefusalsAndOddCatalogRows)
{
    // A route of 3 m: one tray, no connector between trays.
    frmProjectTrassa *w = toStep2(kPerf, kTray200, false, QStringLiteral("3"));
    w->cmdBack->setFocus();
    struct Case {
        const char *kind, *height, *pitch, *message;
    };
    // What a restored section may hold in boxes the user has not left.
    const Case cases[] = {
        {"", "1", "1", "Вы не указали тип подвеса!"},
        {"Потолочный", "", "1", "Вы не указали высоту подвеса!"},
        {"Потолочный", "1", "", "Вы не указали шаг подвеса!"},
        {"Потолочный", "1", "1",
         "Вы не указали тип подвеса,либо подвесы данного типа для выбранного лотка отсутствуют!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        if (QString::fromUtf8(c.kind).isEmpty()) {
            // The kinds listed, none chosen.
            w->cboTipPodvesa->clearEntries();
            fra2Upr::FillHangerTypeCombo(w->cboTipPodvesa);
        } else {
            ASSERT_TRUE(w->cboTipPodvesa->selectText(QString::fromUtf8(c.kind)));
        }
        w->txtVusotaPodvesa->setText(QString::fromUtf8(c.height));
        w->txtKrMetr->setText(QString::fromUtf8(c.pitch));
        msgs->expect(QString::fromUtf8(c.message));
        w->cmdPodtverdity->runClickHandler();
        EXPECT_EQ(msgs->lastShown().title, kRefusal);
        EXPECT_EQ(msgs->lastShown().icon, MsgIcon::Critical);
        EXPECT_TRUE(ownVisible(w->fra2));
        EXPECT_EQ(w->lvwSpec->list()->count(), 1);
    }

    // A variant number with no button and one whose picture is missing.
    for (int variant : {19, 14})
        db::execute(QStringLiteral("INSERT INTO Подвесы (Лоток, ТипПодвеса, Кнопка, НаименованиеАкс, Артикул, КолВо_Шт,"
                                   " КолВоТрасс) VALUES (?, ?, ?, 'Анкер забивной М8', 'KAZ-M8', 2, NULL)"),
                    {kTray200, kCeiling, variant});
    ASSERT_TRUE(w->cboTipPodvesa->selectText(kCeiling));
    EXPECT_TRUE(enabledVariants(w).count(14));
    EXPECT_TRUE(w->Command1[13]->icon().isNull());
    EXPECT_TRUE(w->Command1[13]->toolTip().isEmpty());
    pressVariant(w, 14);
    EXPECT_EQ(test::listRows(w->lvwInf), QStringList{"|Анкер забивной М8|KAZ-M8|2"});
    EXPECT_EQ(w->lblKolTrassKoef->text(), QStringLiteral("1")); // no tier count: one tier
    EXPECT_EQ(w->Image1->size(), platform::loadPicture(QStringLiteral("\\Pictures\\Emblem.jpg")).size());
    w->cmdPodtverdity->runClickHandler();
    EXPECT_EQ(w->lblKolSoedKoef->text(), QStringLiteral("0"));

    // Connectors: none chosen, then a variant at 0 connectors.
    msgs->expect(QStringLiteral("Вы не указали тип соединения!"));
    frmProjectTrassa::state().LastAdapterName = QStringLiteral("Переходник 100/200х50 ПФ");
    w->cmdPodtverdity3->runClickHandler();
    EXPECT_EQ(msgs->lastShown().title, kRefusal);
    EXPECT_TRUE(ownVisible(w->fra3));
    EXPECT_TRUE(frmProjectTrassa::state().LastAdapterName.isEmpty());
    w->Command2[2]->runClickHandler();
    w->cmdPodtverdity3->runClickHandler();
    EXPECT_EQ(w->lvwSpec->list()->cell(w->lvwSpec->list()->findKey(QStringLiteral("soed1")), 2), QStringLiteral("0"));

    // The adapter box ticked while the combo names no adapter: no adapter rows.
    ASSERT_TRUE(w->cboPerehodnik->selectText(QStringLiteral("Нет")));
    EXPECT_EQ(w->chPerehodnik->value(), 0);
    w->chPerehodnik->setValue(1);
    w->cmdPodtverdity4->runClickHandler();
    EXPECT_EQ(w->lvwSpec->list()->findKey(QStringLiteral("per0")), 0);

    // Back from step 4: no connector can be told back from 0 connectors, so step 3 asks again;
    // "Добавить" with no accessory chosen is refused.
    w->TabStrip1->selectTab(1);
    w->cmdBack4->runClickHandler();
    EXPECT_EQ(w->lvwInf->list()->count(), 0);
    msgs->expect(QStringLiteral("Вы не указали тип соединения!"));
    w->cmdPodtverdity3->runClickHandler();
    w->Command2[0]->runClickHandler();
    w->cmdPodtverdity3->runClickHandler();
    ASSERT_TRUE(ownVisible(w->fra4));
    w->lblItem->setText(QString());
    msgs->expect(QStringLiteral("Вы не указали аксессуар!"));
    test::userClick(w->cmdPomen);
    EXPECT_EQ(msgs->lastShown().title, kRefusal);
    w->lvwAks_ItemClick(3);
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    typeAndLeave(w->txtKol88, QStringLiteral("три"), w->cboPerehodnik);
    EXPECT_EQ(msgs->lastShown().title, kInputError);
    w->txtKol88->setText(QStringLiteral("-2,5"));
    test::userClick(w->cmdPomen);
    EXPECT_EQ(w->lvwAks->list()->cell(3, 2), QStringLiteral("2")); // its size, made whole
    EXPECT_TRUE(msgs->allAnswered());
}
