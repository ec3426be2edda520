// The passports and certificates browsers: groups, lists and the documents they open.
#include "RefTestSupport.h"

#include "db/Db.h"

#include <QFileInfo>

using platform::MsgAnswer;
using platform::OpenResult;

namespace
{

// Wraps ComboBox::entries so the group checks below compare the whole list of entry texts, in
// order, in one assertion.
QStringList entries(const platform::ComboBox *combo)
{
    return combo->entries();
}

// Collects the text of every row of the list view's report list, in row order, so a whole list can
// be compared with one expected QStringList.
QStringList texts(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << r.text;
    return out;
}

// Turns a row's text into the 1-based row number the ItemClick handlers take: indexOf gives 0 for
// the first row, so it becomes 1, and a text not in the list gives -1 + 1 = 0.
int rowOf(const platform::ReportListView *list, const QString &text)
{
    return texts(list).indexOf(text) + 1;
}

// The column is at least as wide as its header needs.
void expectSizedToHeader(platform::ReportListView *list)
{
    // The list must have exactly one column headed "Наименование" before the width is checked,
    // otherwise column 0 could be some other column.
    ASSERT_EQ(list->list()->headers(), QStringList{"Наименование"});
    // Column 0 must be no narrower than the header's size hint, so the caption is not cut off.
    EXPECT_GE(list->columnWidth(0), list->header()->sectionSizeHint(0));
}

} // namespace

class DocumentsTest : public test::RefTest
{
  protected:
    // QList::value gives an empty string when fewer than i + 1 paths were opened, so a missing
    // open shows up as a failed comparison rather than a crash.
    QString opened(int i) const { return opener->opened.value(i); }
    // Stored document paths are relative, use backslashes and are written as UTF-8; resolvePath
    // turns them into the path the opener actually receives, so the two can be compared.
    QString real(const char *relative) const { return platform::resolvePath(QString::fromUtf8(relative)); }
};

TEST_F(DocumentsTest, PassportsByGroup)
{
    reference::frmPasport *p = openPasport();
    EXPECT_EQ(entries(p->cboPasGroup),
              QStringList({"Кабельные лотки", "Крышки и аксессуары", "Подвесные системы", "Соединители и крепёж"}));
    // No group is chosen at first, so the passport list starts empty.
    EXPECT_EQ(p->cboPasGroup->currentText(), QString());

    // ASSERT, because every check after this depends on the list that choosing this group fills.
    ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Кабельные лотки")));
    // Sorted, a passport in two files listed once.
    EXPECT_EQ(texts(p->lvwPasp),
              QStringList({"Паспорт. Лотки из нержавеющей стали", "Паспорт. Лотки лестничные",
                           "Паспорт. Лотки неперфорированные", "Паспорт. Лотки перфорированные",
                           "Паспорт. Лотки проволочные", "Паспорт. Лотки серии 'Север', горячее цинкование"}));
    expectSizedToHeader(p->lvwPasp);

    // Each click first asks a question. The answer decides whether a document is opened and, if
    // so, which resolved path must reach the opener.
    const struct {
        const char *name;
        MsgAnswer answer;
        const char *document; // nullptr: nothing opened
    } cases[] = {
        {"Паспорт. Лотки лестничные", MsgAnswer::No, nullptr},
        {"Паспорт. Лотки лестничные", MsgAnswer::Yes, "\\Txt\\Паспорта\\Лотки лестничные.pdf"},
        {"Паспорт. Лотки проволочные", MsgAnswer::Yes, "\\Txt\\Паспорта\\Лотки проволочные.pdf"}, // the first file
        {"Паспорт. Лотки серии 'Север', горячее цинкование", MsgAnswer::Yes, "\\Txt\\Паспорта\\Лотки Север.pdf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        // The count before the click, so each case checks only what its own click added, whatever
        // earlier cases opened.
        const qsizetype before = opener->opened.size();
        // The expected question is the fixed prompt, then CRLF, then the row's own text. The
        // scripted answer is returned when it is shown.
        msgs->expect(QStringLiteral("Открыть паспорт изделий?\r\n") + name, c.answer);
        p->lvwPasp_ItemClick(rowOf(p->lvwPasp, name));
        // The title, the Yes/No buttons and the question icon are checked for every case, the
        // declined one included.
        EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Доступно "));
        EXPECT_EQ(msgs->lastShown().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Question);
        if (!c.document) {
            EXPECT_EQ(opener->opened.size(), before);
            continue;
        }
        ASSERT_EQ(opener->opened.size(), before + 1);
        EXPECT_EQ(opener->opened.back(), real(c.document));
        // Also checks the test data: the resolved file must really exist on disk.
        EXPECT_TRUE(QFileInfo::exists(opener->opened.back()));
    }
    // Clicking rows and answering questions leaves the six passport rows in place.
    EXPECT_EQ(p->lvwPasp->list()->count(), 6);

    // A group typed over the chosen one finds no passport: said, nothing opened.
    p->cboPasGroup->setEditText(QStringLiteral("Лотки"));
    // Typing "Лотки" over the chosen group: the question is still asked and answered Yes, then
    // "Паспорт не найден!" is expected and the open count must not grow.
    const qsizetype before = opener->opened.size();
    msgs->expect(QStringLiteral("Открыть паспорт изделий?\r\nПаспорт. Лотки лестничные"), MsgAnswer::Yes);
    msgs->expect(QStringLiteral("Паспорт не найден!"));
    p->lvwPasp_ItemClick(rowOf(p->lvwPasp, QStringLiteral("Паспорт. Лотки лестничные")));
    EXPECT_EQ(opener->opened.size(), before);

    // A file type nobody opens is said by the opener.
    ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Подвесные системы")));
    // From here on the opener reports NoAssociation. The expected message text is compared
    // exactly, character for character, with what the window shows.
    opener->result = OpenResult::NoAssociation;
    msgs->expect(QStringLiteral("Открыть паспорт изделий?\r\nПаспорт. Траверсы и шпильки"), MsgAnswer::Yes);
    msgs->expect(QStringLiteral("Незарегестрированный тип файла"));
    p->lvwPasp_ItemClick(rowOf(p->lvwPasp, QStringLiteral("Паспорт. Траверсы и шпильки")));
    // The passport list allows no in-place editing of its rows.
    EXPECT_EQ(p->lvwPasp->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(DocumentsTest, CertificatesAndTheirSheets)
{
    reference::frmSert *s = openSert();
    EXPECT_EQ(entries(s->cboSertGroup), QStringList({"Декларации о соответствии", "Пожарная безопасность",
                                                     "Сертификаты соответствия", "Экспертные заключения"}));
    // Unlike the passport group combo, which the test types over, this combo accepts no typed
    // text.
    EXPECT_FALSE(s->cboSertGroup->isEditable());

    ASSERT_TRUE(s->cboSertGroup->selectText(QStringLiteral("Пожарная безопасность")));
    EXPECT_EQ(texts(s->lvwSert), QStringList({"Протокол испытаний огнестойкости кабельных трасс",
                                              "Сертификат пожарной безопасности на кабельные трассы"}));
    expectSizedToHeader(s->lvwSert);
    // Label and sheet list stay empty until a certificate row is clicked.
    EXPECT_EQ(s->lblSertVubor->text(), QString());
    EXPECT_EQ(s->lvwSertList->count(), 0);

    // Row 1 is the first certificate, "Протокол испытаний огнестойкости кабельных трасс".
    s->lvwSert_ItemClick(1);
    EXPECT_EQ(s->lblSertVubor->text(), QStringLiteral("Протокол испытаний огнестойкости кабельных трасс"));
    QStringList sheets;
    // Every sheet item must carry an icon and be non-editable, not just the first.
    for (int i = 0; i < s->lvwSertList->count(); ++i) {
        sheets << s->lvwSertList->item(i)->text();
        EXPECT_FALSE(s->lvwSertList->item(i)->icon().isNull());
        EXPECT_FALSE(s->lvwSertList->item(i)->flags() & Qt::ItemIsEditable);
    }
    EXPECT_EQ(sheets, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));

    // A sheet opens at once, no question asked.
    s->lvwSertList_ItemClick(s->lvwSertList->item(9));
    // The first open since the fixture started, so exactly one path is recorded.
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_EQ(opener->opened[0], real("\\Txt\\Сертификаты\\Протокол-10.pdf"));
    EXPECT_TRUE(QFileInfo::exists(opener->opened[0]));
    EXPECT_TRUE(msgs->shown.empty());

    // Another certificate replaces the sheets; another group empties the choice.
    s->lvwSert_ItemClick(2);
    EXPECT_EQ(s->lvwSertList->count(), 2);
    // Changing the group clears both the chosen-certificate label and the sheet list.
    ASSERT_TRUE(s->cboSertGroup->selectText(QStringLiteral("Декларации о соответствии")));
    EXPECT_EQ(s->lblSertVubor->text(), QString());
    EXPECT_EQ(s->lvwSertList->count(), 0);
    s->lvwSert_ItemClick(rowOf(s->lvwSert, QStringLiteral("Декларация о соответствии на лотки серии 'Север'")));
    ASSERT_EQ(s->lvwSertList->count(), 1);
    s->lvwSertList_ItemClick(s->lvwSertList->item(0));
    EXPECT_EQ(opener->opened.back(), real("\\Txt\\Сертификаты\\Декларация Север-1.pdf"));

    // A sheet row without a document: said, nothing opened.
    db::execute(QStringLiteral("UPDATE Сертификаты SET Адрес = NULL WHERE Группа = 'Декларации о соответствии'"));
    msgs->expect(QStringLiteral("Лист сертификата не найден!"));
    s->lvwSertList_ItemClick(s->lvwSertList->item(0));
    // Still two paths, "Протокол-10.pdf" and "Декларация Север-1.pdf": the failed click added
    // nothing.
    EXPECT_EQ(opener->opened.size(), 2);
}

TEST_F(DocumentsTest, ClosedWindowsComeBackAsTheyWere)
{
    reference::frmPasport *p = openPasport();
    ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Подвесные системы")));
    reference::frmSert *s = openSert();
    ASSERT_TRUE(s->cboSertGroup->selectText(QStringLiteral("Сертификаты соответствия")));
    s->lvwSert_ItemClick(2);

    // Both windows are closed before either is reopened, so their restored state cannot come from
    // a window that stayed open.
    p->requestClose();
    s->requestClose();
    EXPECT_TRUE(p->subWindow()->isHidden());
    EXPECT_TRUE(s->subWindow()->isHidden());
    // Reopening returns the same object, which is why the group, the list, the label and the
    // sheets checked below survive.
    ASSERT_EQ(openPasport(), p);
    ASSERT_EQ(openSert(), s);
    EXPECT_FALSE(s->subWindow()->isHidden());
    EXPECT_EQ(p->cboPasGroup->currentText(), QStringLiteral("Подвесные системы"));
    // "Подвесные системы" holds three passports.
    EXPECT_EQ(p->lvwPasp->list()->count(), 3);
    EXPECT_EQ(s->lblSertVubor->text(), QStringLiteral("Сертификат соответствия на подвесные системы"));
    EXPECT_EQ(s->lvwSertList->count(), 3);
    // Each fills the main window's client area again.
    const QRect client = main()->mdiArea()->viewport()->rect();
    EXPECT_EQ(s->subWindow()->geometry(), client);
}

TEST_F(DocumentsTest, BottomPictureAndChoiceOutlineByTheWindowsOuterSize)
{
    using reference::rectOf;
    reference::frmPasport *p = openPasport();
    ASSERT_NE(p, nullptr);
    reference::frmSert *s = openSert();
    ASSERT_NE(s, nullptr);
    // The bottom picture stands on the outer height, so its lower part lies below the client
    // area by the frame's height; its width is the client width.
    const std::pair<reference::ReferenceForm *, QWidget *> pictures[] = {{p, p->Image1}, {s, s->Image1}};
    for (const auto &[window, image] : pictures) {
        SCOPED_TRACE(window->objectName().toStdString());
        const platform::TwipRect r = rectOf(image);
        // The height is fixed at 3330 twips and the top is the outer height minus 3330, so the
        // bottom edge sits at the outer height. That lies below the window's own height in twips.
        EXPECT_EQ(r.height, 3330);
        EXPECT_EQ(r.top, window->outerHeightTwips() - 3330);
        EXPECT_GT(r.top + r.height, platform::pxToTwips(window->height()));
        EXPECT_EQ(r.width, window->clientWidthTwips());
        EXPECT_EQ(r.left, 0);
    }
    // The outline of the chosen certificate: beside the group outline, half the outer width.
    const double W = s->outerWidthTwips(), H = s->outerHeightTwips();
    const platform::TwipRect group = rectOf(s->Shape5), choice = rectOf(s->Shape6);
    EXPECT_EQ(choice.top, group.top);
    // Left edge = group right edge + 5 % of the outer width. For example, W = 20000 with the group
    // at left 100 and width 5000 gives 5100 + 1000 = 6100.
    EXPECT_DOUBLE_EQ(choice.left, group.width + group.left + 0.05 * W);
    EXPECT_DOUBLE_EQ(choice.width, 0.5 * W);
    EXPECT_EQ(choice.height, group.height);
    // The group outline is 15 % of the outer height tall, and the choice outline has the same top
    // and height.
    EXPECT_DOUBLE_EQ(group.height, 0.15 * H);
    // The lists end 1 % of the outer height above the bottom picture.
    EXPECT_DOUBLE_EQ(rectOf(p->lvwPasp).top + rectOf(p->lvwPasp).height,
                     rectOf(p->Image1).top - 0.01 * p->outerHeightTwips());
    EXPECT_DOUBLE_EQ(rectOf(s->lvwSertList).top + rectOf(s->lvwSertList).height, rectOf(s->Image1).top - 0.01 * H);
}
