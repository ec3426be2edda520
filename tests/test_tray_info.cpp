// The information frame: product pictures, descriptions, the note and the centring rule.
#include "TrayTestSupport.h"

#include "db/Db.h"
#include "platform/ListColumns.h"
#include "platform/Paths.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/fraVuborUPR.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>

using wizards::tray::frmProjectTrassa;

// Adds nothing to TrayTest; it only names the suite.
class TrayInfoTest : public test::TrayTest
{
};

// centredPosition places a w × h picture in the middle of the scale rectangle, measured from that
// rectangle's origin. Each offset is half the room left, cut to a whole number toward zero: 801 −
// 200 = 601 gives 300, and 1000 − 1301 = −301 gives −150, not −151. With origin (100, 50), (1000 −
// 500) / 2 = 250 is added to give (350, 300). A zero-size picture in a 1001 box lands at 500.
TEST(TrayCentring, PictureIsCentredInItsBox)
{
    struct Case {
        platform::TwipRect scale;
        double w, h;
        QPointF expected;
    };
    const Case cases[] = {
        {{0, 0, 1000, 801}, 300, 200, {350, 300}},     // 601 halved as a whole number
        {{0, 0, 1000, 1000}, 1301, 1000, {-150, 0}},   // overhang of 301: starts 150 before
        {{100, 50, 1000, 1000}, 500, 500, {350, 300}}, // from the scale's origin
        {{0, 0, 1001, 1001}, 0, 0, {500, 500}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Step1::centredPosition(c.scale, c.w, c.h), c.expected);
}

// ShowProductPicture shows a product's picture at its own size when a Картинки row names an
// existing file. With no row, a missing file or an empty name, the 240 × 160 emblem shows instead.
// Either one is centred in Picture1.
TEST_F(TrayInfoTest, PicturesFallBackToTheEmblem)
{
    frmProjectTrassa *w = openTrayWindow();
    const QSize emblem(240, 160);
    // The path points to a file that does not exist, so this name has a row but no picture.
    db::execute(QStringLiteral("INSERT INTO Картинки (Наименование, Адрес) VALUES ('Крышка без файла', "
                               "'\\Pictures\\Products\\нет-такого.jpg')"));
    const struct {
        const char *name;
        QSize size;
    } cases[] = {
        {"Лоток лестничный 300х100", QSize(300, 200)},
        {"Крышка лотка 150 ГЦ серии 'Север'", QSize(300, 120)},
        {"Лоток проволочный 150х60 НЖ", emblem}, // no Картинки row
        {"Крышка без файла", emblem},            // a row whose file is missing
        {"", emblem},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fraVuborUPR::ShowProductPicture(QString::fromUtf8(c.name));
        EXPECT_EQ(w->Image1->size(), c.size);
        const QRect inner = w->Picture1->contentsRect();
        // The expected position goes through twips: the contents size and the picture size are
        // turned into twips, centred, turned back into pixels and offset by the contents' top-left
        // corner.
        const QPointF p =
            Step1::centredPosition({0, 0, platform::pxToTwips(inner.width()), platform::pxToTwips(inner.height())},
                                   platform::pxToTwips(c.size.width()), platform::pxToTwips(c.size.height()));
        EXPECT_EQ(w->Image1->pos(),
                  QPoint(inner.left() + platform::twipsToPx(p.x()), inner.top() + platform::twipsToPx(p.y())));
    }
}

// ShowProductDescription puts the stored text into txt1488. A name without a row, or a row without
// a value, shows "Описание не найдено!". A stored empty string stays empty rather than bringing
// the message.
TEST_F(TrayInfoTest, DescriptionsAndTheirAbsence)
{
    frmProjectTrassa *w = openTrayWindow();
    db::execute(QStringLiteral("INSERT INTO Описание (Наименование, Описание) VALUES ('Пустое описание', '')"));
    const struct {
        const char *name;
        const char *text;
    } cases[] = {
        {"Крышка лотка 150 ГЦ серии 'Север'",
         "Крышка серии 'Север' на лоток шириной 150 мм, горячее цинкование, длина 3 м."},
        {"Лоток проволочный 150х60 НЖ", "Описание не найдено!"}, // no row
        {"Крышка лотка 100 НЖ", "Описание не найдено!"},         // a missing value
        {"Пустое описание", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fraVuborUPR::ShowProductDescription(QString::fromUtf8(c.name));
        EXPECT_EQ(w->txt1488->text(), QString::fromUtf8(c.text));
    }
}

// LoadNoteText reads \Txt\1.txt, drops empty lines and puts "\r\n" before each remaining line, so
// the text opens with a break and ends on the last line's text.
TEST_F(TrayInfoTest, NoteTextBeginsWithALineBreak)
{
    frmProjectTrassa *w = openTrayWindow();
    QFile f(platform::resolvePath(QStringLiteral("\\Txt\\1.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected text is built from the same file: split on "\n" with empty pieces dropped.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    fraVuborUPR::LoadNoteText();
    EXPECT_EQ(w->txt1488->text(), QStringLiteral("\r\n") + lines.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(w->txt1488->text().endsWith(QLatin1Char('\n')));

    // Without the note file the box stays empty.
    const QString txt = dir.path() + QStringLiteral("/Txt");
    // dir is the fixture's folder; swapping its Txt entry for an empty folder leaves no 1.txt to
    // read.
    ASSERT_TRUE(QFile::remove(txt)); // the link to the shared folder
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Txt")));
    fraVuborUPR::LoadNoteText();
    EXPECT_TRUE(w->txt1488->text().isEmpty());

    // Three lines give a break before each of them.
    QFile note(txt + QStringLiteral("/1.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    // The final "\n" gives an empty last piece, which is dropped, so nothing follows "z".
    note.write("x\ny\nz\n");
    note.close();
    fraVuborUPR::LoadNoteText();
    EXPECT_EQ(w->txt1488->text(), QStringLiteral("\r\nx\r\ny\r\nz"));
}

// AutoSizeListColumns leaves a list without columns as it is and sets each column of a list with
// headers to the header's own size hint for that section.
TEST_F(TrayInfoTest, ListColumnsTakeTheirHeadersWidths)
{
    platform::ReportListView list;
    fraVuborUPR::AutoSizeListColumns(&list); // no columns: nothing to size
    list.list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                             QStringLiteral("Сечение, мм²")});
    list.list()->addRow(QString(), QStringLiteral("Очень длинное наименование кабеля в несколько слов"), {});
    // Narrowing every column to 3 first lets the later checks show that the call changed them.
    for (int i = 0; i < 4; ++i)
        list.setColumnWidth(i, 3);
    fraVuborUPR::AutoSizeListColumns(&list);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.columnWidth(i), list.header()->sectionSizeHint(i)) << i;
        EXPECT_GT(list.columnWidth(i), 3) << i;
    }
    // "Шт" is a shorter header than "Наименование", so its column comes out narrower.
    EXPECT_LT(list.columnWidth(2), list.columnWidth(0));
}
