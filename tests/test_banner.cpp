// The banner: the list from the server, the random choice, the GIF split into frames,
// the animation and its timing, the window's place and the click on the link; the real
// downloader against a local server that answers slowly, never or with too much.
#include "TestSupport.h"

#include "../tools/GifWriter.h"
#include "app/BannerList.h"
#include "app/Global.h"
#include "app/MDIForm1.h"
#include "app/frmBanner.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "reference/frmKatalog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

using app::frmBanner;
using app::GifSplit;

namespace
{

const QRgb kRed = qRgb(200, 0, 0), kGreen = qRgb(0, 160, 0), kBlue = qRgb(0, 0, 220), kWhite = qRgb(255, 255, 255);

gifwriter::Frame frame(int left, int top, int w, int h, QRgb colour, int delayCs, bool control = true)
{
    gifwriter::Frame f;
    f.image = QImage(w, h, QImage::Format_Indexed8);
    f.image.setColorTable({colour, kWhite});
    f.image.fill(0);
    f.left = left;
    f.top = top;
    f.delayCs = delayCs;
    f.control = control;
    return f;
}

// A 20 × 10 banner: a red background, then a green and a blue patch, then a white corner
// whose index 0 is transparent; an image without control extension sits in between.
QByteArray fourFrameGif()
{
    gifwriter::Frame corner = frame(18, 8, 2, 2, kWhite, 7);
    corner.transparent = 1;
    corner.image.setPixel(0, 0, 1);
    return gifwriter::write(QSize(20, 10),
                            {frame(0, 0, 20, 10, kRed, 10), frame(3, 2, 5, 4, kGreen, 25),
                             frame(0, 0, 4, 4, kWhite, 99, false), frame(14, 4, 6, 6, kBlue, 0), corner});
}

// Six frames on a 20 × 10 banner, each a striped patch of its own colour.
QByteArray sixFrameGif()
{
    QList<gifwriter::Frame> frames;
    const QRgb colours[] = {kRed, kGreen, kBlue, kRed, kGreen, kBlue};
    for (int i = 0; i < 6; ++i) {
        gifwriter::Frame f = frame(i * 3, 0, 5, 10, colours[i], 10);
        for (int y = 0; y < 10; y += 2)
            f.image.setPixel(i % 5, y, 1);
        frames << f;
    }
    return gifwriter::write(QSize(20, 10), frames);
}

// The file with the LZW data of one image (0 the first, frame or not) overwritten by a byte, its
// sub-block sizes, its terminator and everything after it as they were.
QByteArray withImageDataOverwritten(QByteArray gif, int index, char by)
{
    const auto byte = [&gif](qsizetype i) { return static_cast<unsigned char>(gif[i]); };
    const auto tableSize = [](unsigned char flags) { return (flags & 0x80) ? 3 * (1 << ((flags & 7) + 1)) : 0; };
    const auto subBlocksEnd = [&](qsizetype p) {
        while (byte(p) != 0)
            p += byte(p) + 1;
        return p + 1;
    };
    qsizetype p = 13 + tableSize(byte(10));
    for (int image = 0; p < gif.size() && byte(p) != 0x3B;) {
        if (byte(p) == 0x21) {
            p = subBlocksEnd(p + 2);
            continue;
        }
        p += 10 + tableSize(byte(p + 9)) + 1; // the image descriptor, its table and the code size
        if (image++ == index) {
            for (; byte(p) != 0; p += byte(p) + 1)
                for (int k = 1; k <= byte(p); ++k)
                    gif[p + k] = by;
            return gif;
        }
        p = subBlocksEnd(p);
    }
    ADD_FAILURE() << "no image " << index;
    return gif;
}

// Frames of random pixels over a number of colours: with many, LZW data that fills the code
// table again and again.
QByteArray noisyGif(int side, int count, int colourCount = 256)
{
    QList<gifwriter::Frame> frames;
    quint32 seed = 1;
    for (int k = 0; k < count; ++k) {
        gifwriter::Frame f = frame(0, 0, side, side, kRed, 10);
        QList<QRgb> colours;
        for (int c = 0; c < colourCount; ++c)
            colours << qRgb(c, 255 - c, (c * 7) % 256);
        f.image.setColorTable(colours);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                f.image.setPixel(x, y, ((seed = seed * 1103515245 + 12345) >> 24) % colourCount);
        frames << f;
    }
    return gifwriter::write(QSize(side, side), frames);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(BannerList, ListFormsAndTheirCutting)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList entries;
    };
    const QString e1 = QStringLiteral("1.gif a.ru 468 300"), e2 = QStringLiteral("2.gif b.ru 468 300"),
                  e3 = QStringLiteral("3.gif c.ru 468 300");
    const Case cases[] = {
        {"lines ending with CR LF", "1.gif a.ru 468 300\r\n2.gif b.ru 468 300\r\n3.gif c.ru 468 300\r\n", {e1, e2, e3}},
        {"lines ending with CR alone", "1.gif a.ru 468 300\r2.gif b.ru 468 300\r3.gif c.ru 468 300", {e1, e2, e3}},
        {"LF alone: one line, cut after each 300 and its LF",
         "1.gif a.ru 468 300\n2.gif b.ru 468 300\n3.gif c.ru 468 300\n",
         {e1, e2, e3}},
        {"one line, one blank between entries",
         "1.gif a.ru 468 300 2.gif b.ru 468 300 3.gif c.ru 468 300",
         {e1, e2, e3}},
        {"one blank after the last entry", "1.gif a.ru 468 300 2.gif b.ru 468 300 3.gif c.ru 468 300 ", {e1, e2, e3}},
        {"two blanks after the last entry make an entry of blanks",
         "1.gif a.ru 468 300 2.gif b.ru 468 300 3.gif c.ru 468 300  ",
         {e1, e2, e3, QStringLiteral(" ")}},
        {"a link holding 300 is cut right after it",
         "1.gif a.ru/300x 468 300 2.gif b.ru 468 300",
         {QStringLiteral("1.gif a.ru/300"), QStringLiteral(" 468 300"), e2}},
        {"a LF inside a CR LF list stays in its line",
         "1.gif a.ru\nx 468 300\r\n3.gif c.ru 468 300\r\n",
         {QStringLiteral("1.gif a.ru\nx 468 300"), e3}},
        {"several lines, the first holding 2.gif: its entries, then the other lines",
         "2.gif b.ru 468 300 1.gif a.ru 468 300\r\n3.gif c.ru 468 300\r\n",
         {e2, e1, e3}},
        {"an entry with gif but no 300 is not cut", "1.gif a.ru 468 2.gif b.ru 468", {"1.gif a.ru 468 2.gif b.ru 468"}},
        {"an empty line is an entry",
         "1.gif a.ru 468 60\r\n\r\n3.gif c.ru 468 60",
         {QStringLiteral("1.gif a.ru 468 60"), QString(), QStringLiteral("3.gif c.ru 468 60")}},
        {"an empty file has no entries", "", {}},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QStringLiteral("banners.txt"));
        writeFile(path, c.bytes);
        bool found = false;
        EXPECT_EQ(BannerList::CutEntries(BannerList::ReadLines(path, &found)), c.entries) << c.name;
        EXPECT_TRUE(found) << c.name;
    }
    bool found = true;
    EXPECT_TRUE(BannerList::ReadLines(dir.filePath(QStringLiteral("none.txt")), &found).isEmpty());
    EXPECT_FALSE(found);
}

TEST(BannerList, EntryFieldsAndPictureNames)
{
    struct Case {
        const char *entry;
        bool usable;
        const char *file, *link;
    };
    const Case cases[] = {
        {"1.gif kanvelo.example/lotki 468 60", true, "1.gif", "kanvelo.example/lotki"},
        {"1.gif a.ru 468 300", true, "1.gif", "a.ru"},
        {"1.gif kanvelo.example/lotki", false, "", ""}, // no blank after the link
        {"1.gif", false, "", ""},
        {" 468 300", false, "", ""},
        {"  ", false, "", ""},
    };
    for (const Case &c : cases) {
        const auto e = BannerList::EntryFields(QString::fromUtf8(c.entry));
        ASSERT_EQ(e.has_value(), c.usable) << c.entry;
        if (e) {
            EXPECT_EQ(e->fileName, QString::fromUtf8(c.file));
            EXPECT_EQ(e->link, QString::fromUtf8(c.link));
        }
    }
    for (const char *ok : {"1.gif", "Banner_2.GIF", "баннер.gif"})
        EXPECT_TRUE(BannerList::IsPictureFileName(QString::fromUtf8(ok))) << ok;
    for (const char *bad :
         {"../1.gif", "..\\1.gif", "sub/1.gif", "NormDB.sqlite", "banners.txt", ".gif", "C:1.gif", "a?.gif", ""})
        EXPECT_FALSE(BannerList::IsPictureFileName(QString::fromUtf8(bad))) << bad;
}

TEST(BannerList, AListIsTakenOnlyWithAnEntryThatNamesAPicture)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        bool usable;
    };
    const Case cases[] = {
        {"an empty body", "", false},
        {"blank lines", "\r\n\r\n", false},
        {"cut before the link ends", "1.gif kanvelo.ex", false},
        {"an error page", "<html><body>Сайт на обслуживании</body></html>", false},
        {"no picture names", "NormDB.sqlite a.ru 468 60\r\n../1.gif a.ru 468 60\r\n", false},
        {"one good entry among bad ones", "junk\r\n2.gif b.ru 468 60\r\n", true},
        {"the one-line form", "1.gif a.ru 468 300 2.gif b.ru 468 300", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BannerList::HasUsableEntry(BannerList::CutEntries(BannerList::SplitLines(c.bytes))), c.usable)
            << c.name;
}

TEST(BannerList, EveryEntryIsEquallyLikely)
{
    struct Case {
        int count;
        double r;
        int k;
    };
    const Case cases[] = {{3, 0.0, 1},     {3, 0.3333, 1}, {3, 0.34, 2}, {3, 0.6667, 3},
                          {3, 0.99999, 3}, {1, 0.7, 1},    {3, 1.0, 3},  {0, 0.5, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(BannerList::PickIndex(c.count, c.r), c.k) << c.count << " " << c.r;
}

TEST(BannerGif, FramesWithTheirPlacesDelaysAndPictures)
{
    const GifSplit s = frmBanner::SplitGif(fourFrameGif());
    ASSERT_EQ(s.status, GifSplit::Status::Ok);
    struct Want {
        int left, top, width, height, delay;
        QRgb colour;
    };
    // The image without a control extension is no frame; the last image is one.
    const Want want[] = {
        {0, 0, 20, 10, 100, kRed}, {3, 2, 5, 4, 250, kGreen}, {14, 4, 6, 6, 0, kBlue}, {18, 8, 2, 2, 70, kWhite}};
    ASSERT_EQ(s.frames.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const app::GifFrame &f = s.frames[i];
        EXPECT_EQ(QList<int>({f.left, f.top, f.width, f.height, f.delay}),
                  QList<int>({want[i].left, want[i].top, want[i].width, want[i].height, want[i].delay}))
            << "frame " << i;
        EXPECT_EQ(f.pic.size(), QSize(f.width, f.height));
        EXPECT_EQ(f.pic.pixel(f.width - 1, f.height - 1), want[i].colour | 0xFF000000) << "frame " << i;
    }
    EXPECT_EQ(qAlpha(s.frames[3].pic.pixel(0, 0)), 0); // the transparent index

    // One control extension: one frame.
    const GifSplit one = frmBanner::SplitGif(gifwriter::write(QSize(4, 4), {frame(0, 0, 4, 4, kBlue, 5)}));
    ASSERT_EQ(one.status, GifSplit::Status::Ok);
    EXPECT_EQ(one.frames.size(), 1);
}

TEST(BannerGif, MalformedFilesAreRefusedOrStopAtTheBadFrame)
{
    const QByteArray good = fourFrameGif();
    QByteArray huge = gifwriter::write(QSize(2, 2), {frame(0, 0, 2, 2, kRed, 5)});
    const qsizetype d = huge.indexOf(QByteArray::fromHex("21F904")) + 8; // the image descriptor
    ASSERT_EQ(huge[d], char(0x2C));
    huge[d + 5] = huge[d + 6] = huge[d + 7] = huge[d + 8] = char(0xFF); // 65535 × 65535
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray pngBytes;
    QBuffer buf(&pngBytes);
    buf.open(QIODevice::WriteOnly);
    png.save(&buf, "PNG");
    // The second frame's data ends in the middle.
    const qsizetype second =
        good.indexOf(QByteArray::fromHex("21F904"), good.indexOf(QByteArray::fromHex("21F904")) + 1);

    // A signature and a trailer around nothing.
    const QByteArray hollow = "GIF89a" + QByteArray(100, '\0') + ";";
    ASSERT_EQ(hollow.size(), 107);

    struct Case {
        const char *name;
        QByteArray bytes;
        GifSplit::Status status;
        int frames, error;
        bool whole; // may replace a good picture
    };
    const Case cases[] = {
        {"a good one", good, GifSplit::Status::Ok, 4, 0, true},
        {"empty", QByteArray(), GifSplit::Status::NotAnimatedGif, 0, 0, false},
        {"not a GIF", pngBytes, GifSplit::Status::NotAnimatedGif, 0, 0, false},
        {"header only", good.left(13), GifSplit::Status::NotAnimatedGif, 0, 0, false},
        {"no control extension", gifwriter::write(QSize(4, 4), {frame(0, 0, 4, 4, kRed, 0, false)}),
         GifSplit::Status::NotAnimatedGif, 0, 0, true},
        {"second frame cut short", good.left(second + 30), GifSplit::Status::BadFrame, 1, 481, false},
        {"a frame too large to decode", huge, GifSplit::Status::BadFrame, 0, 7, false},
        {"signature, zeros and a trailer", hollow, GifSplit::Status::NotAnimatedGif, 0, 0, false},
        {"cut short in a frame, a trailer at the cut", good.left(second + 30) + ";", GifSplit::Status::BadFrame, 1, 481,
         false},
        {"cut short in a control extension, a trailer at the cut", good.left(second + 3) + ";", GifSplit::Status::Ok, 1,
         0, false},
        {"the trailer alone lost", good.chopped(1), GifSplit::Status::Ok, 4, 0, false},
        // Qt's reader makes a picture of any data; a frame decodes only when its data yields its
        // pixels.
        {"six good frames", sixFrameGif(), GifSplit::Status::Ok, 6, 0, true},
        {"the sixth frame's data overwritten by codes no table holds",
         withImageDataOverwritten(sixFrameGif(), 5, '\x07'), GifSplit::Status::BadFrame, 5, 481, false},
        {"the sixth frame's data overwritten by zeros, too few pixels",
         withImageDataOverwritten(sixFrameGif(), 5, '\0'), GifSplit::Status::BadFrame, 5, 481, false},
        {"the second frame's data overwritten", withImageDataOverwritten(sixFrameGif(), 1, '\x07'),
         GifSplit::Status::BadFrame, 1, 481, false},
        // The third image of the four-frame file has no control extension.
        {"an image that is no frame overwritten", withImageDataOverwritten(good, 2, '\x07'), GifSplit::Status::Ok, 4, 0,
         false},
    };
    for (const Case &c : cases) {
        const GifSplit s = frmBanner::SplitGif(c.bytes);
        EXPECT_EQ(s.status, c.status) << c.name;
        EXPECT_EQ(s.frames.size(), c.frames) << c.name;
        EXPECT_EQ(s.errorNumber, c.error) << c.name;
        EXPECT_EQ(frmBanner::WholeGif(c.bytes), c.whole) << c.name;
    }
    // Cut anywhere, a file never reads past its end nor yields a frame it does not hold, nor is it
    // taken for whole, also when it happens to end in a trailer byte of its data (a picture of
    // many colours has such bytes in its frames).
    const QByteArray noisy = noisyGif(24, 2);
    ASSERT_TRUE(frmBanner::WholeGif(noisy));
    int cutsAtATrailerByte = 0;
    for (const QByteArray &whole : {good, noisy}) {
        for (qsizetype n = 0; n < whole.size(); ++n) {
            EXPECT_LE(frmBanner::SplitGif(whole.left(n)).frames.size(), 4) << n;
            EXPECT_FALSE(frmBanner::WholeGif(whole.left(n))) << n;
            if (n > 0 && whole[n - 1] == ';')
                ++cutsAtATrailerByte;
        }
    }
    EXPECT_GT(cutsAtATrailerByte, 0);
}

// The program's own GIF writer (the demo banners, the tests' pictures) writes frames that decode
// whole, at every width of code and also when the code table fills and starts over.
TEST(BannerGif, TheProgramsOwnGifsDecodeWhole)
{
    for (const int colours : {2, 3, 16, 256}) {
        for (const int side : {1, 2, 7, 33, 130}) {
            const QByteArray gif = noisyGif(side, 2, colours);
            EXPECT_TRUE(frmBanner::WholeGif(gif)) << colours << " colours, " << side << " pixels wide";
            EXPECT_EQ(frmBanner::SplitGif(gif).frames.size(), 2) << colours << " colours, " << side << " pixels wide";
        }
    }
    for (const char *name : {"kanvelo_lotki.gif", "kanvelo_kk.gif"}) {
        QFile f(QStringLiteral(KANVELO_APP_DIR) + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(frmBanner::WholeGif(bytes)) << name;
        const GifSplit split = frmBanner::SplitGif(bytes);
        EXPECT_EQ(split.status, GifSplit::Status::Ok) << name;
        EXPECT_GT(split.frames.size(), 1) << name;
    }
}

TEST(BannerGif, NumbersOfTheFileAndTheTimer)
{
    const std::pair<QByteArray, int> words[] = {{QByteArray("\x00\x00", 2), 0},
                                                {QByteArray("\x01\x00", 2), 1},
                                                {QByteArray("\x00\x01", 2), 256},
                                                {QByteArray("\x2C\x01", 2), 300},
                                                {QByteArray("\xFF\xFF", 2), 65535}};
    for (const auto &[bytes, value] : words)
        EXPECT_EQ(frmBanner::StrToLong(bytes), value);

    struct Interval {
        int delay;
        float speed;
        int ms;
    };
    const Interval intervals[] = {{100, 1.0f, 100},       {250, 2.0f, 500}, {0, 1.0f, 0},
                                  {100, 0.5f, 50},        {5, 0.5f, 2},     {15, 0.5f, 8}, // halves to even
                                  {655350, 1e6f, INT_MAX}};
    for (const Interval &i : intervals)
        EXPECT_EQ(frmBanner::FrameInterval(i.delay, i.speed), i.ms) << i.delay << " × " << i.speed;

    const std::pair<double, int> lefts[] = {{11550, 5775}, {11565, 5782}, {11400, 5700}, {0, 0}};
    for (const auto &[height, left] : lefts)
        EXPECT_EQ(frmBanner::BannerLeft(height), left) << height;
}

class BannerTest : public test::AppTest
{
  protected:
    void SetUp() override
    {
        qunsetenv("KANVELO_BANNER_HOST");
        AppTest::SetUp();
    }
    void TearDown() override
    {
        qunsetenv("KANVELO_BANNER_HOST");
        AppTest::TearDown();
    }
    QString programFile(const QString &name) const { return dir.filePath(name); }
    // The animation moves on only when a test ticks it: what a test sees of a frame does not
    // depend on how long the machine took between two of its steps.
    test::HeldTimers animation{[](const QTimer *t) { return qobject_cast<const frmBanner *>(t->parent()) != nullptr; }};
    // A list of three banners and their pictures, as an earlier start left them.
    void leaveBannerFiles()
    {
        writeFile(programFile(QStringLiteral("banners.txt")),
                  "a.gif kanvelo.example/lotki 468 60\r\nb.gif kanvelo.example/kk 468 60\r\n"
                  "c.gif kanvelo.example/truby 468 60\r\n");
        for (const char *name : {"a.gif", "b.gif", "c.gif"})
            writeFile(programFile(QString::fromLatin1(name)), fourFrameGif());
    }
    frmBanner *showBanner()
    {
        Global::ShowBanner();
        QCoreApplication::processEvents(); // the activation comes after the start-up
        return platform::forms::peek<frmBanner>();
    }
};

TEST_F(BannerTest, StartupShowsTheChosenBannerAtTheTopOfTheMainWindow)
{
    leaveBannerFiles();
    random->value = 0.5; // the second of three
    Global::StartupOptions options;
    options.databasePath = dbPath;
    options.lockPath = dir.filePath(QStringLiteral("kanvelo.lock"));
    db::close();
    ASSERT_EQ(Global::Startup(options), -1);
    QCoreApplication::processEvents();

    EXPECT_EQ(downloader->urls,
              QStringList({QStringLiteral("http://www.kanvelo.example/upload/pictures/banners/banners.txt"),
                           QStringLiteral("http://www.kanvelo.example/upload/pictures/banners/b.gif")}));
    EXPECT_EQ(downloader->caps, QList<qint64>({Global::kBannerListMaxBytes, Global::kBannerPictureMaxBytes}));
    auto *b = platform::forms::peek<frmBanner>();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Global::BannerGifPath, QStringLiteral("\\b.gif"));
    EXPECT_EQ(b->Text1->text(), QStringLiteral("\\b.gif"));
    EXPECT_EQ(b->Text3->text(), QStringLiteral("kanvelo.example/kk"));
    EXPECT_EQ(b->Text2->text(), QStringLiteral("1"));
    for (QWidget *w : {(QWidget *)b->Text1, (QWidget *)b->Command1, (QWidget *)b->Command4})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(b->Command1->text(), QStringLiteral("Play Gif"));

    QMdiSubWindow *sw = b->subWindow();
    ASSERT_NE(sw, nullptr);
    EXPECT_TRUE(sw->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(sw->windowTitle(), QStringLiteral("site_banner"));
    const double mainHeight = platform::pxToTwips(app::MDIForm1::instance()->frameGeometry().height());
    EXPECT_EQ(sw->geometry().topLeft(), QPoint(platform::twipsToPx(frmBanner::BannerLeft(mainHeight)), 0));

    // Activated: four frames, the window holds the 20 × 10 picture and its border.
    EXPECT_EQ(b->frames().size(), 4);
    EXPECT_TRUE(b->Timer1->isActive());
    EXPECT_EQ(b->Timer1->interval(), 100);
    EXPECT_EQ(b->Pic1->size(), QSize(24, 14));
    EXPECT_EQ(sw->size(), QSize(24, 14));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("temp.gif"))));
}

TEST_F(BannerTest, WindowLeftIsHalfTheMainWindowHeight)
{
    leaveBannerFiles();
    const std::pair<int, int> cases[] = {{770, 5775}, {760, 5700}, {601, 4507}}; // pixels high, twips left
    for (const auto &[heightPx, leftTwips] : cases) {
        screen->m.workAreaPx = QRect(0, 0, 1280, heightPx);
        closeAllForms();
        delete app::MDIForm1::instance();
        startMain();
        auto *b = showBanner();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->subWindow()->geometry().topLeft(), QPoint(platform::twipsToPx(leftTwips), 0)) << heightPx;
    }
}

TEST_F(BannerTest, FramesFollowTheirDelaysAndRepeat)
{
    leaveBannerFiles();
    startMain();
    auto *b = showBanner();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->currentFrame(), 0);
    // Frame 1 painted in its place at its delay; the rest of the canvas untouched.
    b->Timer1_Timer();
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(b->Timer1->interval(), 250);
    EXPECT_TRUE(b->Timer1->isActive());
    EXPECT_EQ(b->Pic1->painted().pixel(3, 2), kGreen | 0xFF000000);
    EXPECT_EQ(qAlpha(b->Pic1->painted().pixel(0, 0)), 0);
    // A delay of 0 stops on its frame, also when told to continue.
    b->Timer1_Timer();
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_FALSE(b->Timer1->isActive());
    b->Command3_Click(); // hidden: only the code reaches it
    EXPECT_FALSE(b->Timer1->isActive());
    // The last frame, then the first again.
    b->Timer1_Timer();
    b->Timer1_Timer();
    EXPECT_EQ(b->currentFrame(), 0);
    EXPECT_EQ(b->Timer1->interval(), 100);
    EXPECT_TRUE(b->Timer1->isActive());

    // The speed factor multiplies every delay; below 0,1 or no number it is 1.
    const std::pair<const char *, int> speeds[] = {{"2", 500}, {"1,5", 375}, {"0.5", 125}, {"0,05", 250}, {"abc", 250}};
    for (const auto &[text, interval] : speeds) {
        b->Text2->setText(QString::fromUtf8(text));
        b->Command4_Click();
        b->Timer1_Timer(); // frame 1, 250 ms
        EXPECT_EQ(b->Timer1->interval(), interval) << text;
        for (int i = 0; i < 3; ++i)
            b->Timer1_Timer(); // round to frame 0
    }
    b->Command2_Click();
    EXPECT_FALSE(b->Timer1->isActive());
}

TEST_F(BannerTest, ClickOpensTheLinkAndActivationStartsOver)
{
    leaveBannerFiles();
    startMain();
    auto *b = showBanner();
    ASSERT_NE(b, nullptr);
    app::MDIForm1::instance()->Kat_Click(); // another child window becomes the active one
    QCoreApplication::processEvents();
    b->Timer1_Timer();
    ASSERT_NE(qAlpha(b->Pic1->painted().pixel(3, 2)), 0);

    test::userClick(b->Pic1, QPoint(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(opener->opened, QStringList({QStringLiteral("http://kanvelo.example/lotki")}));
    // The click made the banner active again: painted frames gone, the animation restarted.
    EXPECT_EQ(qAlpha(b->Pic1->painted().pixel(3, 2)), 0);
    EXPECT_EQ(b->Timer1->interval(), 100);
}

// A banner that comes while the user works in a window shows behind it: that window keeps its
// activation, and so its keys, and hears nothing of the banner (a save dialog closes when another
// window becomes active); a maximised window stays the one maximised; the banner still plays. A
// dialog over the window (the load dialog) leaves the banner behind that window too.
TEST_F(BannerTest, ALateBannerNeverTakesTheUsersWindow)
{
    leaveBannerFiles();
    startMain();
    for (const bool maximised : {false, true}) {
        for (const bool dialog : {false, true}) {
            SCOPED_TRACE(std::string(maximised ? "maximised" : "normal") + (dialog ? ", a dialog over it" : ""));
            closeAllForms();
            app::MDIForm1::instance()->Kat_Click();
            QCoreApplication::processEvents();
            QMdiArea *area = platform::forms::mdiArea();
            QMdiSubWindow *window = area->activeSubWindow();
            ASSERT_NE(window, nullptr);
            if (maximised)
                window->showMaximized();
            QCoreApplication::processEvents();
            QMdiSubWindow *working = window;
            if (dialog) {
                app::MDIForm1::instance()->LoadProject_Click();
                QCoreApplication::processEvents();
                working = area->activeSubWindow();
                ASSERT_NE(working, window);
            }

            QSignalSpy heard(area, &QMdiArea::subWindowActivated);
            auto *b = showBanner();
            ASSERT_NE(b, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(heard.count(), 0);
            EXPECT_EQ(area->activeSubWindow(), working);
            const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
            EXPECT_EQ(stack.last(), working);
            EXPECT_LT(stack.indexOf(b->subWindow()), stack.indexOf(window)) << "behind the user's window";
            EXPECT_EQ(window->isMaximized(), maximised);
            EXPECT_FALSE(b->subWindow()->isHidden());
            EXPECT_FALSE(b->subWindow()->isMaximized());
            EXPECT_EQ(b->frames().size(), 4);
            EXPECT_TRUE(b->Timer1->isActive());
            window->showNormal();
        }
    }
}

TEST_F(BannerTest, NoBannerWithoutAUsableEntryOrPicture)
{
    struct Case {
        const char *name;
        const char *list; // null: no list file at all
        double r;
    };
    const Case cases[] = {
        {"no list", nullptr, 0},
        {"an empty list", "", 0.5},
        {"no blank after the link", "1.gif kanvelo.example/lotki\r\n", 0},
        {"a picture nobody left", "x.gif kanvelo.example/x 468 60\r\n", 0},
        {"a picture that is no picture", "junk.gif kanvelo.example/j 468 60\r\n", 0},
        {"an entry of blanks", "1.gif a.ru 468 300 2.gif b.ru 468 300  ", 0.9},
        {"a name outside the program folder", "../NormDB.sqlite a.ru 468 60\r\n", 0},
        {"the program's own database", "NormDB.sqlite a.ru 468 60\r\n", 0},
    };
    startMain();
    for (const char *name : {"1.gif", "2.gif"})
        writeFile(programFile(QString::fromLatin1(name)), fourFrameGif());
    writeFile(programFile(QStringLiteral("junk.gif")), "<html>no picture</html>");
    for (const Case &c : cases) {
        QFile::remove(programFile(QStringLiteral("banners.txt")));
        if (c.list)
            writeFile(programFile(QStringLiteral("banners.txt")), c.list);
        random->value = c.r;
        downloader->urls.clear();
        EXPECT_EQ(showBanner(), nullptr) << c.name;
        EXPECT_TRUE(msgs->shown.empty()) << c.name;
        // A name that is no plain picture name is never fetched.
        for (const QString &url : downloader->urls)
            EXPECT_TRUE(url.endsWith(QStringLiteral(".txt")) || url.endsWith(QStringLiteral(".gif"))) << c.name;
    }
}

TEST_F(BannerTest, MalformedPictureShowsWithoutAnimation)
{
    const QByteArray good = fourFrameGif();
    const qsizetype second =
        good.indexOf(QByteArray::fromHex("21F904"), good.indexOf(QByteArray::fromHex("21F904")) + 1);
    QImage png(30, 8, QImage::Format_RGB32);
    png.fill(Qt::blue);
    QByteArray pngBytes;
    QBuffer buf(&pngBytes);
    buf.open(QIODevice::WriteOnly);
    png.save(&buf, "PNG");
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *message; // empty: none
        int frames;
    };
    const Case cases[] = {
        {"cut in its second frame", good.left(second + 30), "Error 481: Invalid picture when reading file", 1},
        {"a still GIF", gifwriter::write(QSize(8, 8), {frame(0, 0, 8, 8, kRed, 0, false)}), "", 1},
        {"another picture format", pngBytes, "", 1},
    };
    startMain();
    writeFile(programFile(QStringLiteral("banners.txt")), "p.gif kanvelo.example/p 468 60\r\n");
    for (const Case &c : cases) {
        closeAllForms();
        writeFile(programFile(QStringLiteral("p.gif")), c.bytes);
        if (*c.message)
            msgs->expect(QString::fromUtf8(c.message));
        auto *b = showBanner();
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_TRUE(msgs->allAnswered()) << c.name;
        if (*c.message) {
            ASSERT_FALSE(msgs->shown.empty());
            EXPECT_EQ(msgs->shown.back().icon, platform::MsgIcon::Critical);
        }
        EXPECT_FALSE(b->Timer1->isActive()) << c.name;
        EXPECT_EQ(b->frames().size(), c.frames) << c.name;
        EXPECT_FALSE(b->Pic1->picture().isNull()) << c.name;
        msgs->shown.clear();
    }
}

TEST_F(BannerTest, HostIsASettingAndWithoutItTheEarlierFilesServe)
{
    leaveBannerFiles();
    startMain();
    qputenv("KANVELO_BANNER_HOST", "banners.test:8080");
    EXPECT_NE(showBanner(), nullptr);
    ASSERT_EQ(downloader->urls.size(), 2);
    EXPECT_EQ(downloader->urls[0], QStringLiteral("http://banners.test:8080/upload/pictures/banners/banners.txt"));

    closeAllForms();
    downloader->urls.clear();
    qputenv("KANVELO_BANNER_HOST", "");
    EXPECT_NE(showBanner(), nullptr);
    EXPECT_TRUE(downloader->urls.isEmpty());
}

// The real downloader's answer to one download, waited for.
std::optional<bool> downloadNow(const QString &url, const QString &file, qint64 maxBytes)
{
    std::optional<bool> result;
    Global::DownloadUrlToFile(url, file, maxBytes, [&](bool ok) { result = ok; });
    test::waitUntil([&] { return result.has_value(); });
    return result;
}

TEST_F(BannerTest, FailedDownloadKeepsTheEarlierFile)
{
    // The real downloader, on local files only, with a deadline no busy machine reaches.
    platform::resetRealServices();
    platform::services().downloader = platform::networkDownloader(test::kWaitMs);
    const QString target = programFile(QStringLiteral("banners.txt"));
    const QByteArray earlier("a.gif kanvelo.example/a 468 60\r\n");
    writeFile(target, earlier);
    const auto contents = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString missing = QUrl::fromLocalFile(programFile(QStringLiteral("нет/banners.txt"))).toString();
    EXPECT_EQ(downloadNow(missing, target, 1000), false);
    EXPECT_EQ(contents(), earlier);

    const QString fresh = programFile(QStringLiteral("fresh.txt"));
    writeFile(fresh, "b.gif kanvelo.example/b 468 60\r\n");
    // One byte more than allowed fails; exactly the cap is taken.
    EXPECT_EQ(downloadNow(QUrl::fromLocalFile(fresh).toString(), target, 31), false);
    EXPECT_EQ(contents(), earlier);
    EXPECT_EQ(downloadNow(QUrl::fromLocalFile(fresh).toString(), target, 32), true);
    EXPECT_EQ(contents(), QByteArray("b.gif kanvelo.example/b 468 60\r\n"));
    // Nothing written aside is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("banners.txt*")}, QDir::Files),
              QStringList({QStringLiteral("banners.txt")}));
}

namespace
{

// A banner server on 127.0.0.1 that answers each path in its own way: at once, never, one byte
// at a time, or with an endless body. Every answer stops by itself.
class BannerServer : public QObject
{
  public:
    enum class Way { Serve, Silent, Trickle, Huge, HugeWithLength, Missing, Empty, BrokenChunks, Page };
    struct Answer {
        Way way = Way::Missing;
        QByteArray body;
    };
    static constexpr qint64 kHugeBytes = 50LL * 1024 * 1024;

    BannerServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection())
                accept(s);
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    void answer(const QString &path, Way way, const QByteArray &body = {}) { answers_[path] = {way, body}; }

    QStringList requested; // the paths asked for, in order
    qint64 sent = 0;       // body bytes written to every client

  private:
    void accept(QTcpSocket *s)
    {
        s->setParent(this);
        // Owned by the connection, so it goes with the socket or the server, whichever goes first.
        auto request = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s, request] {
            const bool started = request->contains("\r\n\r\n");
            *request += s->readAll();
            if (started || !request->contains("\r\n\r\n"))
                return;
            const QString path = QString::fromLatin1(request->split(' ').value(1));
            requested << path;
            respond(s, answers_.value(path));
        });
    }

    void respond(QTcpSocket *s, const Answer &a)
    {
        switch (a.way) {
        case Way::Silent:
            return;
        case Way::Missing:
            s->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        case Way::Serve:
            s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(a.body.size()) +
                     "\r\nConnection: close\r\n\r\n" + a.body);
            sent += a.body.size();
            s->disconnectFromHost();
            return;
        case Way::Empty:
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
            return;
        case Way::BrokenChunks: {
            // The first chunk whole, the second's size no number: the client sees the body end early.
            const QByteArray first = a.body.left(a.body.size() / 2);
            s->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                     QByteArray::number(first.size(), 16) + "\r\n" + first + "\r\nzz\r\n" + a.body.mid(first.size()) +
                     "\r\n0\r\n\r\n");
            sent += a.body.size();
            s->disconnectFromHost();
            return;
        }
        case Way::Page: {
            const QByteArray page = "<html><body>Сайт на обслуживании</body></html>";
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                     QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            s->disconnectFromHost();
            return;
        }
        case Way::Trickle: {
            // Never silent long enough for a timeout that only counts silence.
            s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
            auto *t = new QTimer(s);
            connect(t, &QTimer::timeout, s, [this, s, t] {
                s->write("x", 1);
                if (++sent >= 600)
                    t->stop();
            });
            t->start(50);
            return;
        }
        case Way::Huge:
        case Way::HugeWithLength: {
            s->write(a.way == Way::Huge ? QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")
                                        : "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kHugeBytes) +
                                              "\r\nConnection: close\r\n\r\n");
            const QByteArray line = "n.gif kanvelo.example/n 468 60\r\n";
            const QByteArray chunk = line.repeated(64 * 1024 / line.size());
            auto more = [this, s, chunk] {
                while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024 &&
                       sent < kHugeBytes) {
                    s->write(chunk);
                    sent += chunk.size();
                }
            };
            connect(s, &QTcpSocket::bytesWritten, s, more);
            more();
            return;
        }
        }
    }

    QTcpServer server_;
    QMap<QString, Answer> answers_;
};

} // namespace

TEST_F(BannerTest, ASlowSilentOrFloodingServerNeverHoldsTheProgram)
{
    const QString list = BannerList::kListUrlPath, pictures = BannerList::kPictureUrlPath;
    const QByteArray newList = "n.gif kanvelo.example/n 468 60\r\n";
    const QByteArray newPicture = gifwriter::write(QSize(6, 6), {frame(0, 0, 6, 6, kBlue, 5)});
    using Way = BannerServer::Way;
    struct Case {
        const char *name;
        Way list, picture;
        const char *shown; // the banner's picture, null: none
        bool listKept;
        int deadlineMs;
        QByteArray pictureBody = {}; // empty: a good new picture
        int freshFrames = 1;         // the frames of the new picture, when it is shown
    };
    // A signature and a trailer around nothing; a good picture cut short at a trailer byte of its
    // data, as a broken connection can leave it.
    const QByteArray hollow = "GIF89a" + QByteArray(100, '\0') + ";";
    const QByteArray cutAtTrailerByte = [] {
        const QByteArray good = fourFrameGif();
        const qsizetype second =
            good.indexOf(QByteArray::fromHex("21F904"), good.indexOf(QByteArray::fromHex("21F904")) + 1);
        return good.left(second + 30) + ";";
    }();
    // Where the deadline is what stops the download, a short one keeps the test quick (the
    // program's own is a few seconds). Everywhere else the deadline is one no busy machine
    // reaches, so that what ends the download is the answer under test: the size cap stops a
    // flood, a failed list is a missing one.
    constexpr int kShort = 1000, kLong = test::kWaitMs;
    const Case cases[] = {
        {"a server that never answers", Way::Silent, Way::Silent, "\\b.gif", true, kShort},
        {"a server that sends a byte now and then", Way::Trickle, Way::Trickle, "\\b.gif", true, kShort},
        {"a list without end", Way::Huge, Way::Missing, "\\b.gif", true, kLong},
        {"a picture too large by its length", Way::Serve, Way::HugeWithLength, nullptr, false, kLong},
        {"a picture too large, its length unsaid", Way::Serve, Way::Huge, nullptr, false, kLong},
        {"a server that answers", Way::Serve, Way::Serve, "\\n.gif", false, kLong},
        // Answers that are no list or no picture keep the earlier ones, as a failed download does.
        {"an empty list", Way::Empty, Way::Missing, "\\b.gif", true, kLong},
        {"a list cut short by a broken chunk", Way::BrokenChunks, Way::Missing, "\\b.gif", true, kLong},
        {"an error page for the list", Way::Page, Way::Missing, "\\b.gif", true, kLong},
        {"an empty picture", Way::Missing, Way::Empty, "\\b.gif", true, kLong},
        {"a picture cut short by a broken chunk", Way::Missing, Way::BrokenChunks, "\\b.gif", true, kLong},
        {"an error page for the picture", Way::Missing, Way::Page, "\\b.gif", true, kLong},
        // Pictures that end as a GIF ends but do not decode whole keep the earlier one too.
        {"a picture of nothing between signature and trailer", Way::Missing, Way::Serve, "\\b.gif", true, kLong,
         hollow},
        {"a picture cut short at a trailer byte", Way::Missing, Way::Serve, "\\b.gif", true, kLong, cutAtTrailerByte},
        // Whole in its structure, yet a frame that does not decode: the earlier picture stays.
        {"a picture whose sixth frame does not decode", Way::Missing, Way::Serve, "\\b.gif", true, kLong,
         withImageDataOverwritten(sixFrameGif(), 5, '\x07')},
        {"a good picture of six frames", Way::Serve, Way::Serve, "\\n.gif", false, kLong, sixFrameGif(), 6},
    };
    startMain();
    random->value = 0.5; // the second entry of the earlier list, the only one of the new
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeAllForms();
        for (const QString &f : QDir(dir.path()).entryList({QStringLiteral("*.gif")}, QDir::Files))
            QFile::remove(programFile(f));
        leaveBannerFiles();
        const QByteArray earlierList = [&] {
            QFile f(programFile(QStringLiteral("banners.txt")));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        BannerServer server;
        server.answer(list, c.list, newList);
        const QByteArray served = c.pictureBody.isEmpty() ? newPicture : c.pictureBody;
        server.answer(pictures + QStringLiteral("b.gif"), c.picture, served);
        server.answer(pictures + QStringLiteral("n.gif"), c.picture, served);
        qputenv("KANVELO_BANNER_HOST", server.host().toLatin1());
        platform::services().downloader = platform::networkDownloader(c.deadlineMs);

        bool ended = false;
        Global::ShowBanner([&] { ended = true; });
        // Back at once: the user works on while the banner is being fetched.
        EXPECT_FALSE(ended);
        EXPECT_EQ(platform::forms::peek<frmBanner>(), nullptr);
        // Two downloads, each ended by its deadline at the latest.
        ASSERT_TRUE(test::waitUntil([&] { return ended; }, 2 * c.deadlineMs + test::kWaitMs))
            << "the banner part never ended";
        QCoreApplication::processEvents();

        EXPECT_EQ(server.requested.size(), 2);
        EXPECT_LT(server.sent, BannerServer::kHugeBytes); // a flood is cut off, not read to its end
        QFile listFile(programFile(QStringLiteral("banners.txt")));
        ASSERT_TRUE(listFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(listFile.readAll(), c.listKept ? earlierList : newList);
        QFile earlierPicture(programFile(QStringLiteral("b.gif")));
        ASSERT_TRUE(earlierPicture.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlierPicture.readAll(), fourFrameGif());
        auto *b = platform::forms::peek<frmBanner>();
        if (!c.shown) {
            EXPECT_EQ(b, nullptr);
            EXPECT_FALSE(QFileInfo::exists(programFile(QStringLiteral("n.gif"))));
        } else {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Text1->text(), QString::fromUtf8(c.shown));
            const bool fresh = QString::fromUtf8(c.shown) == QStringLiteral("\\n.gif");
            EXPECT_EQ(b->frames().size(), fresh ? c.freshFrames : 4);
            EXPECT_EQ(b->Text3->text(),
                      fresh ? QStringLiteral("kanvelo.example/n") : QStringLiteral("kanvelo.example/kk"));
        }
        // Nothing written aside is left behind.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).filter(QRegularExpression(QStringLiteral("\\.(txt|gif)."))),
                  QStringList());
        EXPECT_TRUE(msgs->shown.empty());
    }
}
