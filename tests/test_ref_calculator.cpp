// The cable cross-section calculator: cable lines, total, limit, proposed trays, the chosen
// tray's panel and drawing, and the window's layout.
#include "RefTestSupport.h"

#include "db/Db.h"
#include "platform/RuNumber.h"
#include "reference/Secheniy.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTest>
#include <cmath>

using platform::TwipRect;
using reference::frmSecheniy;
using reference::rectOf;

namespace
{

// Joins each row's text and its sub-item texts with '|', so one string holds a whole cable line
// and a row can be compared in one EXPECT.
QStringList rows(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << (QStringList{r.text} + r.sub).join(QLatin1Char('|'));
    return out;
}

QStringList entries(const platform::ComboBox *combo)
{
    return combo->entries();
}

// True only when the label's pixmap has exactly the same pixels as the picture loaded from the
// given path under the program's folder.
bool shows(const QLabel *image, const QString &relative)
{
    return image->pixmap().toImage() == platform::loadPicture(relative).toImage();
}

} // namespace

class CalculatorTest : public test::RefTest
{
  protected:
    frmSecheniy *w = nullptr;
    void SetUp() override
    {
        RefTest::SetUp();
        // If the window cannot be opened, the ASSERT in SetUp ends the test before any body
        // touches a null w.
        w = openSecheniy();
        ASSERT_NE(w, nullptr);
    }
    // A cable line as the user adds it: brand, designation, count, "Подтвердить".
    void add(const QString &brand, const QString &size, const QString &count)
    {
        // Each selectText is asserted, so a brand or designation missing from the list stops the
        // test instead of adding a wrong line.
        ASSERT_TRUE(w->cboMarka->selectText(brand));
        ASSERT_TRUE(w->cboTip->selectText(size));
        w->txtColKab->setText(count);
        // The count check normally runs when the box loses focus, so it is run here directly;
        // without it the typed text would not be normalised before the add.
        ASSERT_TRUE(w->txtColKab->validateNow());
        w->cmdVspisok->runClickHandler();
    }
    // Asks for the trays that can hold the current total and fills cboLotki with them.
    void propose()
    {
        w->cmdPodbor->runClickHandler();
        // Closes the tray drop-down in case the proposal left it open, so later steps act on the
        // window and not on a popup.
        w->cboLotki->hidePopup();
    }
    // The tray's name is streamed into the failure message, so a missing tray is named in the test
    // output.
    void pick(const QString &tray) { ASSERT_TRUE(w->cboLotki->selectText(tray)) << tray.toStdString(); }
};

TEST_F(CalculatorTest, BrandsAndDesignations)
{
    const QStringList brands = entries(w->cboMarka);
    // The list holds eight brands, already in sorted order, and none is selected when the window
    // opens.
    EXPECT_EQ(brands.size(), 8);
    EXPECT_EQ(brands.first(), QStringLiteral("F/UTP кат.5e"));
    QStringList sorted = brands;
    sorted.sort();
    EXPECT_EQ(brands, sorted);
    EXPECT_EQ(w->cboMarka->text(), QString());

    ASSERT_TRUE(w->cboMarka->selectText(QStringLiteral("NYM")));
    EXPECT_EQ(entries(w->cboTip), QStringList({"3х1,5", "3х2,5", "5х1,5", "5х2,5"}));
    ASSERT_TRUE(w->cboTip->selectText(QStringLiteral("3х2,5")));
    // Another brand empties the designation: it has to be picked again.
    ASSERT_TRUE(w->cboMarka->selectText(QStringLiteral("КВВГнг(А)-LS")));
    // The message is registered before the click, so an unexpected or missing warning fails the
    // test.
    EXPECT_EQ(w->cboTip->text(), QString());
    msgs->expect(QStringLiteral("Некорректные данные!"));
    w->cmdVspisok->runClickHandler();
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Предупреждение..."));
    EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Critical);
    // The refused add leaves the cable list empty.
    EXPECT_EQ(w->lvwKabeli->list()->count(), 0);
}

TEST_F(CalculatorTest, CountIsCheckedWhenTheBoxIsLeft)
{
    // Each row gives the typed text and what stays in the box after the check: a number is made
    // positive, rounded half to even (2,5 → 2, 3,5 → 4) and raised to at least 1 (-0,4 → 0,4 → 0 →
    // 1); text or a value above 32767 is refused and left as typed.
    const struct {
        const char *typed;
        const char *kept; // nullptr: refused
        const char *message;
    } cases[] = {
        {"0", "1", nullptr},
        {"-3", "3", nullptr},
        {"2,5", "2", nullptr},
        {"3,5", "4", nullptr},
        {"1.5", "2", nullptr},
        {"-0,4", "1", nullptr},
        {"32767", "32767", nullptr},
        {"abc", nullptr, "Вы ввели текст!"},
        {"", nullptr, "Вы ввели текст!"},
        {"40000", nullptr, "Количество кабелей не может превышать 32767!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w->txtColKab->setText(QString::fromUtf8(c.typed));
        // The error text is expected only for refused input, since a kept count shows no message.
        if (!c.kept)
            msgs->expect(QString::fromUtf8(c.message));
        EXPECT_EQ(w->txtColKab->validateNow(), c.kept != nullptr);
        EXPECT_EQ(w->txtColKab->text(), QString::fromUtf8(c.kept ? c.kept : c.typed));
        // The box's text turns red on refusal and back to black once the count is kept.
        EXPECT_EQ(w->txtColKab->palette().color(QPalette::Text), c.kept ? QColor(0, 0, 0) : QColor(255, 0, 0));
        if (!c.kept) {
            EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Ошибка"));
        }
    }

    // With the refused count in the focused box "Подтвердить" does nothing.
    w->txtColKab->setText(QStringLiteral("2"));
    ASSERT_TRUE(w->txtColKab->validateNow());
    ASSERT_TRUE(w->cboMarka->selectText(QStringLiteral("NYM")));
    ASSERT_TRUE(w->cboTip->selectText(QStringLiteral("3х2,5")));
    // The designation is set first, so the only thing wrong with the line is the count.
    w->txtColKab->setText(QStringLiteral("много"));
    w->txtColKab->setFocus();
    msgs->expect(QStringLiteral("Вы ввели текст!"));
    // A real click moves focus off the box, so the count check runs first, shows its error and
    // stops the add.
    test::userClick(w->cmdVspisok);
    EXPECT_EQ(w->lvwKabeli->list()->count(), 0);
}

TEST_F(CalculatorTest, LinesAddUpTheirSquareSections)
{
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("3"));
    add(QStringLiteral("ВВГнг(А)-LS"), QStringLiteral("3х1,5"), QStringLiteral("2"));
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("3")); // never merged
    // For NYM 3х2,5 × 3 the row reads diameter 10, square 10² = 100, circle π·5² ≈ 78,54 and
    // calculated 3 × 100 = 300; the ВВГнг line gives 2 × 9,4² = 176,72.
    EXPECT_EQ(rows(w->lvwKabeli),
              QStringList({"NYM|3х2,5|3|10|100|78,54|300", "ВВГнг(А)-LS|3х1,5|2|9,4|88,36|69,4|176,72",
                           "NYM|3х2,5|3|10|100|78,54|300"}));
    // The total is 300 + 176,72 + 300 = 776,72: the sum of the calculated column.
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("776,72"));
    EXPECT_EQ(w->lvwKabeli->list()->headers(),
              QStringList({"Марка", "Кабель", "Количество", "Диаметр", "СечениеКвадрат", "СечениеОкружность",
                           "СечениеРасчетное"}));
    // The add keeps brand, designation and count for the next line.
    EXPECT_EQ(w->cboTip->text(), QStringLiteral("3х2,5"));
    EXPECT_EQ(w->txtColKab->text(), QStringLiteral("3"));

    // "Удалить" with no row selected removes nothing; with one, that row.
    propose();
    ASSERT_GT(w->cboLotki->count(), 0);
    w->cmdDelete->runClickHandler();
    EXPECT_EQ(w->lvwKabeli->list()->count(), 3);
    // A delete with nothing selected keeps all three lines but still empties the proposed trays.
    EXPECT_EQ(w->cboLotki->count(), 0);
    // The middle row, the ВВГнг line, is selected, so the delete drops 176,72 and leaves 600.
    w->lvwKabeli->selectionModel()->select(w->lvwKabeli->list()->index(1, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    w->cmdDelete->runClickHandler();
    EXPECT_EQ(rows(w->lvwKabeli), QStringList({"NYM|3х2,5|3|10|100|78,54|300", "NYM|3х2,5|3|10|100|78,54|300"}));
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("600"));

    w->cmdDeleteAll->runClickHandler();
    EXPECT_EQ(w->lvwKabeli->list()->count(), 0);
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("0"));
    // 34000 is the limit a fresh window shows, and clearing the lines does not change it.
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("34000"));
    // A delete on an empty list must not fail or change the total.
    w->cmdDelete->runClickHandler(); // an empty list: nothing happens
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("0"));
}

TEST_F(CalculatorTest, ProposedTraysHoldTheTotal)
{
    // total → the first proposed trays, in table order.
    const struct {
        // Each NYM 3х2,5 cable adds 100 mm², so the count 20 gives a total of 2000 and 240 gives
        // 24000.
        const char *count; // of NYM 3х2,5, 100 mm² each
        const char *extra; // a line of ВВГнг(А)-LS 3х1,5 (88,36 mm²) on top
        QStringList first;
    } cases[] = {
        {"20", nullptr, {"Лоток перфорированный 50х50", "Лоток перфорированный 100х50"}}, // equal: proposed
        {"20", "1", {"Лоток перфорированный 100х50", "Лоток неперфорированный 100х50"}},  // above by any amount
        {"240", nullptr, {"Лоток лестничный 300х100", "Лоток проволочный 300х100"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        // Each case starts from an empty list, so totals from earlier cases do not add up.
        w->cmdDeleteAll->runClickHandler();
        add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QString::fromUtf8(c.count));
        if (c.extra)
            add(QStringLiteral("ВВГнг(А)-LS"), QStringLiteral("3х1,5"), QString::fromUtf8(c.extra));
        propose();
        // Only the first two proposed trays are compared; their order is the order of the tray
        // table.
        EXPECT_EQ(entries(w->cboLotki).mid(0, 2), c.first);
        // A proposal selects no tray; the user still has to pick one.
        EXPECT_EQ(w->cboLotki->text(), QString());
    }
    // An empty list: every tray is proposed.
    w->cmdDeleteAll->runClickHandler();
    propose();
    // With a total of 0, all 15 trays in the table fit.
    EXPECT_EQ(w->cboLotki->count(), 15);
}

TEST_F(CalculatorTest, TheLimitIsThePickedTraysSection)
{
    // 25 × 100 = 2500, which fits the 100х50 tray whose section becomes the limit.
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("25"));
    propose();
    pick(QStringLiteral("Лоток перфорированный 100х50"));
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("5000"));

    // Equal to the limit: one more line goes in, the proposal is refused.
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("25"));
    // The second line makes 2500 + 2500 = 5000, exactly the limit, and it is accepted.
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("5000"));
    // At a total equal to the limit the proposal is refused with this warning.
    msgs->expect(QStringLiteral("Расчетное суммарное сечение кабельных линий превышает допустимое!"));
    propose();
    // At 5000 the add still goes in, making 5100; only the next add finds the total above the
    // limit.
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("1"));
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("5100"));
    // Above it: refused, nothing changes.
    msgs->expect(QStringLiteral("Расчетное суммарное сечение кабельных линий превышает допустимое!"));
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("1"));
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Предупреждение..."));
    // The refused add leaves three lines and the total at 5100.
    EXPECT_EQ(w->lvwKabeli->list()->count(), 3);
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("5100"));

    // Clearing keeps the limit; a larger tray raises it; beyond every tray the list stays empty.
    w->cmdDeleteAll->runClickHandler();
    // Clearing the lines keeps the limit of the tray picked before.
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("5000"));
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("30"));
    propose();
    pick(QStringLiteral("Лоток лестничный 500х100"));
    // Picking the ladder tray 500х100 raises the limit to 50000.
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("50000"));
    add(QStringLiteral("АВБбШв"), QStringLiteral("4х95"), QStringLiteral("30"));
    // 3000 from the NYM lines plus 30 АВБбШв 4х95 cables gives 46320, so each of those cables
    // counts 1444.
    EXPECT_EQ(w->lblSechKab->text(), QStringLiteral("46320"));
    propose();
    // No tray in the table holds 46320, so the proposal leaves the list empty.
    EXPECT_EQ(w->cboLotki->count(), 0);
}

TEST_F(CalculatorTest, PickedTrayShowsItsPanelSizeAndFill)
{
    propose();
    // With no lines the proposal lists every tray, so this tray can be picked on an empty
    // calculator.
    pick(QStringLiteral("Лоток неперфорированный 300х100 ГЦ"));
    EXPECT_EQ(w->TabStrip1->captions(), QStringList({"Изображение", "Способ Крепления", "Габаритные размеры"}));
    EXPECT_TRUE(shows(w->Image1, QStringLiteral("\\Pictures\\Products\\KL-N-3010-HDZ.jpg")));
    EXPECT_EQ(w->txtInfo->text(),
              QStringLiteral("Лоток сплошной, горячее цинкование, ширина 300 мм, высота борта 100 мм, длина 3 м."));
    EXPECT_EQ(w->lblW->text(), QStringLiteral("L: 300"));
    EXPECT_EQ(w->lblH->text(), QStringLiteral("W: 100"));
    // The limit becomes the picked tray's section, 30000 here.
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("30000"));
    // No cable lines: the fill shows 0.4 of the outline's area.
    EXPECT_EQ(w->focusWidget(), w->cboLotki); // the focus stays in the tray list
    const TwipRect o = rectOf(w->Shape1);
    // A fill of 0.4 of the area keeps the outline's proportions, so each side shrinks by √0.4 ≈
    // 0.632.
    const double k = std::sqrt(0.4);
    EXPECT_NEAR(rectOf(w->Shape2).width, o.width * k, 1e-6);
    EXPECT_NEAR(rectOf(w->Shape2).height, o.height * k, 1e-6);

    const struct {
        int tab;
        const char *picture;
    } tabs[] = {{2, "\\Pictures\\Products\\СК\\KL-N-3010-HDZ.jpg"}, {3, "\\Pictures\\Products\\ГР\\KL-N-3010-HDZ.jpg"}};
    // Tab 2 shows the mounting picture from the СК folder and tab 3 the dimension drawing from the
    // ГР folder, both under the same file name.
    for (const auto &t : tabs) {
        w->TabStrip1->selectTab(t.tab);
        EXPECT_TRUE(shows(w->Image1, QString::fromUtf8(t.picture)));
    }

    // With lines: the total's share of the tray's section, near the outline's bottom left corner.
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("75"));
    propose();
    pick(QStringLiteral("Лоток неперфорированный 300х100 ГЦ"));
    // Picking again returns to the first tab and moves focus to the proposal button, unlike the
    // first pick on an empty list.
    EXPECT_EQ(w->TabStrip1->selectedTab(), 1);
    EXPECT_EQ(w->focusWidget(), w->cmdPodbor);
    const TwipRect f = rectOf(w->Shape2);
    // 75 × 100 = 7500 is 0.25 of 30000, so each side is √0.25 = 0.5 of the outline.
    EXPECT_NEAR(f.width, o.width * 0.5, 1e-6); // 7500 of 30000
    EXPECT_NEAR(f.height, o.height * 0.5, 1e-6);
    // The fill is offset from the outline's corner by scaled coordinates: left × 1.01, and top ×
    // 0.99 plus the height left over, so its bottom lies near the outline's bottom.
    EXPECT_NEAR(f.left, o.left * 1.01, 1e-6);
    EXPECT_NEAR(f.top, o.height - f.height + o.top * 0.99, 1e-6);
    // The fill colour is fixed and does not depend on the share.
    EXPECT_EQ(w->Shape2->fillColour(), QColor(255, 203, 49));

    // A resize puts the layout's fill back.
    w->subWindow()->resize(w->subWindow()->width() - 30, w->subWindow()->height() - 20);
    const TwipRect o2 = rectOf(w->Shape1);
    // After a resize the fill no longer follows the share: it takes the layout's 0.8 of the width
    // and 0.4 of the height, the height rounded half to even.
    EXPECT_NEAR(rectOf(w->Shape2).width, o2.width * 0.8, 1e-6);
    EXPECT_EQ(rectOf(w->Shape2).height, static_cast<double>(platform::roundHalfEven(o2.height * 0.4)));

    // After the tray list is emptied a picture tab shows the default picture, also a click on
    // the tab already selected.
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("1"));
    // The add empties the tray list but keeps the first tab selected and the tray's picture on it.
    ASSERT_EQ(w->TabStrip1->selectedTab(), 1);
    EXPECT_TRUE(shows(w->Image1, QStringLiteral("\\Pictures\\Products\\KL-N-3010-HDZ.jpg")));
    // Clicking the tab that is already selected reloads the picture, and with no tray to show it
    // falls back to the emblem.
    test::userClick(w->TabStrip1, w->TabStrip1->tabRect(0).center());
    EXPECT_TRUE(shows(w->Image1, QStringLiteral("\\Pictures\\Emblem.jpg")));
    EXPECT_EQ(w->lblW->text(), QStringLiteral("L: 300"));

    // A tray without pictures and description.
    w->cmdDeleteAll->runClickHandler();
    propose();
    pick(QStringLiteral("Лоток проволочный 150х60 НЖ"));
    // A tray with no picture record gets only the first tab, the emblem and the
    // missing-description text.
    EXPECT_EQ(w->TabStrip1->captions(), QStringList{"Изображение"});
    EXPECT_TRUE(shows(w->Image1, QStringLiteral("\\Pictures\\Emblem.jpg")));
    EXPECT_EQ(w->txtInfo->text(), QStringLiteral("Описание не найдено!"));
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("9000"));
}

TEST_F(CalculatorTest, TraysWithoutSectionKeepTheLimit)
{
    // One tray has a useful section but no section, the other a section but no useful section.
    db::execute(QStringLiteral("INSERT INTO ЛоткиГабариты (Наименование, ПолезноеСечение, Ширина, Высота, Сечение) "
                               "VALUES ('Лоток без сечения', 100000, 600, 100, NULL), "
                               "('Лоток без полезного сечения', NULL, 50, 50, 2500)"));
    propose();
    // Even with an empty list, where all trays are proposed, a tray without a useful section is
    // left out.
    EXPECT_FALSE(entries(w->cboLotki).contains(QStringLiteral("Лоток без полезного сечения")));
    add(QStringLiteral("NYM"), QStringLiteral("3х2,5"), QStringLiteral("10"));
    propose();
    pick(QStringLiteral("Лоток без сечения"));
    // Picking the tray without a section leaves the limit at the fresh window's 34000, though its
    // width still reaches the label.
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("34000"));
    EXPECT_EQ(w->lblW->text(), QStringLiteral("L: 600"));
    const TwipRect o = rectOf(w->Shape1);
    // With no section to divide by, the fill falls back to the 0.4 area shown for an empty list.
    EXPECT_NEAR(rectOf(w->Shape2).width, o.width * std::sqrt(0.4), 1e-6);
}

TEST_F(CalculatorTest, FillRectangleAndLayout)
{
    // A test outline of left 960, top 2000, width 4800 and height 2000 twips. For share 0.25: left
    // = 960 × 1.01 = 969.6, sides √0.25 × (4800, 2000) = (2400, 1000), top = 2000 − 1000 + 2000 ×
    // 0.99 = 2980.
    const TwipRect o{960, 2000, 4800, 2000};
    const struct {
        double share;
        TwipRect fill;
    } cases[] = {
        {0.25, {969.6, 2980, 2400, 1000}},
        {1.0, {969.6, 1980, 4800, 2000}},
        {4.0, {969.6, 1980, 4800, 2000}}, // never outside the outline
        {0.0, {969.6, 3980, 0, 0}},
    };
    // A share above 1 is capped, so a fill never leaves the outline; a share of 0 gives a
    // zero-size fill at top 2000 + 1980 = 3980.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        const TwipRect f = Secheniy::fillRect(o, c.share);
        EXPECT_NEAR(f.left, c.fill.left, 1e-9);
        EXPECT_NEAR(f.top, c.fill.top, 1e-9);
        EXPECT_NEAR(f.width, c.fill.width, 1e-9);
        EXPECT_NEAR(f.height, c.fill.height, 1e-9);
    }

    // The window's own layout on its current size.
    const double W = w->outerWidthTwips(), H = w->outerHeightTwips();
    const double T = w->TabStrip1->firstTabHeightTwips();
    const TwipRect shape = rectOf(w->Shape1);
    // The outline sits 100 twips below the 1900-twip header and takes 0.4 of the window's outer
    // width and 0.2 of its height.
    EXPECT_EQ(shape.top, 1900 + 100);
    EXPECT_NEAR(shape.width, 0.4 * W, 1e-6);
    EXPECT_NEAR(shape.height, 0.2 * H, 1e-6);
    // The dimension labels start half their own size past the middle of their lines.
    EXPECT_EQ(w->Line2->X1, shape.left - 100);
    // Each label's start is the line's start plus half its length, then half the label's size,
    // each half rounded half to even before halving.
    EXPECT_EQ(rectOf(w->lblH).top, w->Line2->Y1 + platform::roundHalfEven(w->Line2->Y2 - w->Line2->Y1) / 2 +
                                       platform::roundHalfEven(rectOf(w->lblH).height) / 2);
    EXPECT_EQ(rectOf(w->lblW).left, w->Line1->X1 + platform::roundHalfEven(w->Line1->X2 - w->Line1->X1) / 2 +
                                        platform::roundHalfEven(rectOf(w->lblW).width) / 2);
    const TwipRect tabs = rectOf(w->TabStrip1);
    // The picture is centred vertically in the tab strip's area below the first tab's height T.
    EXPECT_EQ(rectOf(w->Picture1).top,
              tabs.top + platform::roundHalfEven(tabs.height - T - rectOf(w->Picture1).height) / 2);
    // The description starts T + 100 twips below the tab strip's bottom.
    EXPECT_EQ(rectOf(w->txtInfo).top, tabs.top + tabs.height + T + 100);
    // The current-section label's bottom edge lies at 95% of the outer height.
    EXPECT_NEAR(rectOf(w->lblSechTekuw).top + rectOf(w->lblSechTekuw).height, 0.95 * H, 1e-6);
    // The tray list ends where "Очистить" ends, above the cable list's right end.
    EXPECT_NEAR(rectOf(w->cboLotki).left + rectOf(w->cboLotki).width,
                rectOf(w->cmdDeleteAll).left + rectOf(w->cmdDeleteAll).width, 1e-6);
    // Together with the previous check, the tray list, "Очистить" and the cable list share one
    // right edge.
    EXPECT_NEAR(rectOf(w->cmdDeleteAll).left + rectOf(w->cmdDeleteAll).width,
                rectOf(w->lvwKabeli).left + rectOf(w->lvwKabeli).width, 1e-6);
}
