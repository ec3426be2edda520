/*
 * Plays an animated GIF banner in a frameless child window and opens a link when it is clicked. On
 * activation LoadGif reads the file, and SplitGif walks its blocks. Every image that carries a
 * graphic control extension becomes a one-frame GIF that Qt decodes, once its LZW data is shown to
 * yield all its pixels. Timer1 then paints frames_ one by one onto BannerPicture's overlay,
 * setting each next interval from the frame's delay scaled by speed_. Hidden line edits hold the
 * path, the speed and the link, and hidden buttons play, stop, continue and set the speed.
 */
#include "app/frmBanner.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <vector>

namespace app
{

namespace
{
// The banner's design size, used for the picture and for the form's geometry in formLoad.
constexpr double kDesignWidthTwips = 6795;
constexpr double kDesignHeightTwips = 1080;

// Writes v as two bytes, low byte first, as GIF fields are stored.
void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Bytes of a colour table announced by a packed field, 0 when there is none.
qsizetype colourTableSize(unsigned char packed)
{
    // Bit 7 marks a table, and the low three bits n give 2^(n+1) entries of 3 bytes each: packed
    // 0xF7 gives 768 bytes, and 0x70 gives 0.
    return (packed & 0x80) ? 3 * (qsizetype(1) << ((packed & 0x07) + 1)) : 0;
}

// End of a run of data sub-blocks starting at p, or -1 when it runs past the end.
qsizetype skipSubBlocks(const QByteArray &b, qsizetype p)
{
    // Each sub-block is a length byte followed by that many bytes. A zero length ends the run, and
    // the position just past it is returned.
    while (p < b.size()) {
        const int len = static_cast<unsigned char>(b[p]);
        ++p;
        if (len == 0)
            return p;
        p += len;
    }
    return -1;
}

// Whether an image's LZW data, from its code size byte at `at` to the end of its sub-blocks,
// yields `pixels` pixels before it ends, with every code one the table holds at that point. Only
// the lengths of the table's strings are kept: which colours the pixels have does not matter here.
bool lzwYieldsPixels(const QByteArray &b, qsizetype at, qsizetype end, qint64 pixels)
{
    constexpr int kMaxCodes = 4096; // 12-bit codes
    if (at >= end)
        return false;
    const int minSize = static_cast<unsigned char>(b[at]);
    if (minSize < 1 || minSize > 8)
        return false;
    // minSize 8 gives clear code 256 and end code 257, with 258 the first free table entry and
    // codes 9 bits wide.
    const int clear = 1 << minSize, stop = clear + 1;
    // length[c] is the number of pixels that code c expands to; literal codes stay at 1.
    std::vector<qint64> length(kMaxCodes, 1);
    int width = minSize + 1, next = clear + 2, previous = -1;
    qint64 yielded = 0;
    quint32 bits = 0;
    int held = 0;
    // An image of zero pixels is satisfied before any data is read.
    if (yielded >= pixels)
        return true;
    for (qsizetype p = at + 1; p < end;) {
        const int size = static_cast<unsigned char>(b[p++]);
        if (size == 0 || p + size > end)
            return false; // the data ends before the image's last pixel
        for (const qsizetype blockEnd = p + size; p < blockEnd; ++p) {
            // Codes are packed from the least significant bit: each new byte goes above the bits
            // already held, and codes are cut from the bottom.
            bits |= quint32(static_cast<unsigned char>(b[p])) << held;
            held += 8;
            while (held >= width) {
                const int code = static_cast<int>(bits & ((1u << width) - 1));
                bits >>= width;
                held -= width;
                // A clear code resets the width and the next entry, and forgets the previous code,
                // so the code after it adds no entry.
                if (code == clear) {
                    width = minSize + 1;
                    next = clear + 2;
                    previous = -1;
                    continue;
                }
                qint64 n = 0;
                if (code < clear)
                    n = 1;
                else if (code > stop && code < next)
                    n = length[code];
                else if (code == next && previous >= 0)
                    n = length[previous] + 1; // the string just being made: the previous one and its first pixel
                else
                    return false; // the end code before the last pixel, or a code not in the table
                // Each code after the first since a clear adds one entry one pixel longer than the
                // previous string. The width grows when next reaches 2^width, up to 12 bits, and
                // at 4096 entries the table stops growing. With minSize 2 the width starts at 3
                // and next at 6, and after two entries next reaches 8, so the width becomes 4.
                if (previous >= 0 && next < kMaxCodes) {
                    length[next] = length[previous] + 1;
                    if (++next == (1 << width) && width < 12)
                        ++width;
                }
                previous = code;
                yielded += n;
                // Enough pixels ends the check at once, even in the middle of a block; data after
                // that is not examined.
                if (yielded >= pixels)
                    return true;
            }
        }
    }
    return false;
}
} // namespace

BannerPicture::BannerPicture(QWidget *parent) : QFrame(parent)
{
    // A sunken 2-pixel panel whose pointing cursor marks it as clickable.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
}

void BannerPicture::setPicture(const QPixmap &picture)
{
    picture_ = picture;
    update();
}

void BannerPicture::clearPainted()
{
    // Only the overlay of painted frames is cleared; the static picture stays.
    if (!painted_.isNull())
        painted_.fill(Qt::transparent);
    update();
}

void BannerPicture::setInnerSize(int w, int h)
{
    // The frame width is added on both sides, so the area inside is w by h. The overlay is
    // rebuilt, transparent, only when that size changes.
    resize(w + 2 * frameWidth(), h + 2 * frameWidth());
    if (painted_.size() != QSize(w, h)) {
        painted_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        painted_.fill(Qt::transparent);
    }
}

void BannerPicture::paintFrame(const GifFrame &frame)
{
    if (painted_.isNull() || frame.pic.isNull())
        return;
    QPainter p(&painted_);
    // Frames are drawn over what is already painted, so a frame that covers only part of the
    // picture adds to the earlier ones.
    p.drawImage(frame.left, frame.top, frame.pic);
    p.end();
    update();
}

void BannerPicture::paintEvent(QPaintEvent *event)
{
    // Layers are the frame, then the static picture, then the overlay, both pictures at the
    // contents' top-left corner and clipped to it.
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect inner = contentsRect();
    p.setClipRect(inner);
    if (!picture_.isNull())
        p.drawPixmap(inner.topLeft(), picture_);
    if (!painted_.isNull())
        p.drawImage(inner.topLeft(), painted_);
}

void BannerPicture::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // A release counts as a click only inside the widget, so dragging off before releasing does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        platform::runHandler(onClick);
}

frmBanner::frmBanner() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("site_banner"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Pic1 = new BannerPicture(this);
    Pic1->setObjectName(QStringLiteral("Pic1"));
    Pic1->onClick = [this] { Pic1_Click(); };
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { platform::runHandler([this] { Timer1_Timer(); }); });

    // Working state kept in hidden controls, out of the user's reach.
    QLineEdit **texts[] = {&Text1, &Text2, &Text3, &Text4};
    // Text1 holds the picture's path, Text2 the speed and Text3 the link.
    for (int i = 0; i < 4; ++i) {
        *texts[i] = new QLineEdit(this);
        (*texts[i])->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        (*texts[i])->hide();
    }
    platform::Button **buttons[] = {&Command1, &Command2, &Command3, &Command4};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = new platform::Button(QString(), this);
        (*buttons[i])->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        (*buttons[i])->hide();
    }
    Command1->onClick = [this] { Command1_Click(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    Command4->onClick = [this] { Command4_Click(); };
}

void frmBanner::formLoad()
{
    // Resets the speed to 1, shown in Text2, and leaves one empty frame until a file is loaded.
    speed_ = 1.0f;
    Text2->setText(QStringLiteral("1"));
    frames_ = {GifFrame{}};
    Text1->setText(platform::programPath(Global::BannerGifPath));
    Command1->setText(QStringLiteral("Play Gif"));
    Command2->setText(QStringLiteral("Stop"));
    Command3->setText(QStringLiteral("Continue"));
    Command4->setText(QStringLiteral("Set Delay"));
    // The timer stays off until Form_Activate has loaded the animation.
    setTimerEnabled(false);

    QImageReader reader(Text1->text());
    // The file's first image is shown as a static picture straight away.
    Pic1->setPicture(QPixmap::fromImage(reader.read()));
    Pic1->setGeometry(platform::TwipRect{0, 0, kDesignWidthTwips, kDesignHeightTwips}.toPx());

    double mainHeight = 0;
    if (MDIForm1 *m = MDIForm1::instance())
        mainHeight = platform::pxToTwips(m->frameGeometry().height());
    if (QMdiSubWindow *sw = subWindow()) {
        // Inside the MDI area the banner window has no frame or title bar.
        sw->setWindowFlags(Qt::FramelessWindowHint);
        sw->setWindowTitle(windowTitle());
    }
    // The left edge depends on the main window's height, through BannerLeft.
    setFormGeometryTwips(BannerLeft(mainHeight), 0, kDesignWidthTwips, kDesignHeightTwips);
}

void frmBanner::becameActive()
{
    // Handled once the code that showed the banner has returned to the event loop: the start-up
    // shows it and only then hands over the picture's path and the link.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // If the form is unloading by the time the queued call runs, nothing is loaded.
            if (!isUnloading())
                platform::runHandler([this] { Form_Activate(); });
        },
        Qt::QueuedConnection);
}

int frmBanner::BannerLeft(double mainHeightTwips)
{
    // Half of the height rounded half to even: a height of 7201.5 twips rounds to 7202 and gives
    // 3601.
    return static_cast<int>(platform::roundHalfEven(mainHeightTwips) / 2);
}

qint32 frmBanner::StrToLong(QByteArrayView two)
{
    const int lo = two.size() > 0 ? static_cast<unsigned char>(two[0]) : 0;
    const int hi = two.size() > 1 ? static_cast<unsigned char>(two[1]) : 0;
    // Bytes 0x2C and 0x01 give 300, and a missing byte counts as 0.
    return lo | (hi << 8);
}

int frmBanner::FrameInterval(int delay, float speed)
{
    // The delay times the speed, rounded half to even and clamped to 0..INT_MAX: a 50 ms delay at
    // speed 1.5 gives 75 ms.
    const std::int64_t ms = platform::roundHalfEven(static_cast<double>(speed) * delay);
    return static_cast<int>(std::clamp<std::int64_t>(ms, 0, INT_MAX));
}

GifSplit frmBanner::SplitGif(const QByteArray &b)
{
    GifSplit out;
    const qsizetype n = b.size();
    // With fewer than 13 bytes (signature and screen descriptor) or no GIF signature, the split
    // keeps its default status.
    if (n < 13 || !b.startsWith("GIF"))
        return out;
    const auto byte = [&b](qsizetype i) { return static_cast<unsigned char>(b[i]); };
    const auto word = [&b](qsizetype i) { return StrToLong(QByteArrayView(b.constData() + i, 2)); };
    // Byte 10 is the screen descriptor's packed field, and the global colour table starts at byte
    // 13.
    const unsigned char screenFlags = byte(10);
    const qsizetype tableEnd = 13 + colourTableSize(screenFlags);
    if (tableEnd > n)
        return out;
    const QByteArray globalTable = b.mid(13, tableEnd - 13);
    const auto fail = [&out](int number, const QString &text) {
        out.status = GifSplit::Status::BadFrame;
        out.errorNumber = number;
        out.errorText = text;
        return out;
    };

    QByteArray control; // the graphic control extension waiting for its image
    qint64 pixels = 0;
    qsizetype pos = tableEnd;
    while (pos < n) {
        const unsigned char block = byte(pos);
        // An extension is its introducer, a label and sub-blocks. Only a graphic control extension
        // whose block size is at least 4 is kept, waiting for the next image, and a later one
        // replaces an earlier one.
        if (block == 0x21 && pos + 1 < n) {
            const qsizetype end = skipSubBlocks(b, pos + 2);
            if (end < 0)
                break;
            if (byte(pos + 1) == 0xF9 && end - pos >= 8 && byte(pos + 2) >= 4)
                control = b.mid(pos, end - pos);
            pos = end;
            continue;
        }
        // The trailer marks the file as complete.
        if (block == 0x3B) {
            out.complete = true;
            break;
        }
        if (block != 0x2C)
            break; // bytes that are no block: the data ends here
        // The image descriptor is 10 bytes. If it is cut short, the scan stops quietly, or fails
        // with 481 when a control extension was waiting for a frame.
        if (pos + 10 > n) {
            if (control.isEmpty())
                break;
            return fail(481, QStringLiteral("Invalid picture"));
        }
        GifFrame f;
        f.left = word(pos + 1);
        f.top = word(pos + 3);
        f.width = word(pos + 5);
        f.height = word(pos + 7);
        const unsigned char flags = byte(pos + 9);
        // dataStart skips the descriptor and any local colour table, then the LZW code-size byte.
        const qsizetype dataStart = pos + 10 + colourTableSize(flags) + 1; // after the LZW code size
        const qsizetype end = dataStart <= n ? skipSubBlocks(b, dataStart) : -1;
        const qint64 imagePixels = qint64(f.width) * f.height;
        // A bad image of this kind only clears stillsDecode, which WholeGif reads.
        if (control.isEmpty()) {
            // An image without its own control extension is no frame.
            if (end < 0)
                break;
            if (!lzwYieldsPixels(b, dataStart - 1, end, imagePixels))
                out.stillsDecode = false;
            pos = end;
            continue;
        }
        if (end < 0)
            return fail(481, QStringLiteral("Invalid picture"));
        pixels += imagePixels;
        // The running total over all frames and each frame's extent from the origin are both
        // checked against kMaxFramePixels.
        if (pixels > kMaxFramePixels || qint64(f.left + f.width) * (f.top + f.height) > kMaxFramePixels)
            return fail(7, QStringLiteral("Out of memory"));
        // Qt's reader makes a picture of the frame's size from any data, filling what it cannot
        // decode: the frame's own data must yield its pixels.
        if (!lzwYieldsPixels(b, dataStart - 1, end, imagePixels))
            return fail(481, QStringLiteral("Invalid picture"));
        // The delay is stored in hundredths of a second at bytes 4 and 5 of the extension: 10
        // gives 100 ms.
        f.delay = StrToLong(QByteArrayView(control.constData() + 4, 2)) * 10;

        // The frame on its own: a screen of the frame's size, the file's global colour
        // table, the frame's control extension and its image placed at the corner.
        QByteArray one("GIF89a");
        // The logical screen is sized to the frame, the background byte 11 is copied, and the
        // aspect byte is 0.
        put16(one, f.width);
        put16(one, f.height);
        one.append(char(screenFlags));
        one.append(b[11]);
        one.append('\0');
        one.append(globalTable);
        one.append(control);
        one.append(char(0x2C));
        put16(one, 0);
        put16(one, 0);
        // Copying from pos + 5 leaves out the descriptor's position, so the image sits at 0,0. Its
        // size, flags, local table and data are copied as they are.
        one.append(b.mid(pos + 5, end - (pos + 5)));
        one.append(char(0x3B));
        f.pic = QImage::fromData(one, "GIF");
        // The decoded picture must have exactly the frame's size.
        if (f.pic.isNull() || f.pic.size() != QSize(f.width, f.height))
            return fail(481, QStringLiteral("Invalid picture"));
        out.frames.append(f);
        // The control extension belongs to this frame only.
        control.clear();
        pos = end;
    }
    // Ok needs at least one frame, since a failure has already returned with BadFrame.
    if (!out.frames.isEmpty())
        out.status = GifSplit::Status::Ok;
    return out;
}

bool frmBanner::WholeGif(const QByteArray &bytes)
{
    if (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a"))
        return false;
    const GifSplit split = SplitGif(bytes);
    // True only for a complete file with no bad image of either kind that Qt also decodes as a
    // whole.
    return split.complete && split.stillsDecode && split.status != GifSplit::Status::BadFrame &&
           !QImage::fromData(bytes, "GIF").isNull();
}

bool frmBanner::LoadGif(const QString &path)
{
    const auto critical = [](const QString &text) {
        platform::msgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
    };
    // An empty path or one that is not a file shows a message and gives false; an open failure
    // does the same with error 75.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        critical(QStringLiteral("File ") + path + QStringLiteral(" not found"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        critical(QStringLiteral("Error 75: Path/File access error when reading file"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Decoded in memory: no frame file is written anywhere.
    const GifSplit split = SplitGif(bytes);
    // A file that is not an animation gives false without a message and leaves frames_ as it was.
    if (split.status == GifSplit::Status::NotAnimatedGif)
        return false;
    // frames_ takes whatever frames were split, even on failure, and is never left empty.
    frames_ = split.frames.isEmpty() ? QList<GifFrame>{GifFrame{}} : split.frames;
    if (split.status == GifSplit::Status::BadFrame) {
        critical(QStringLiteral("Error %1: %2 when reading file").arg(split.errorNumber).arg(split.errorText));
        return false;
    }
    // The overlay covers every frame's extent measured from the origin.
    int w = 0, h = 0;
    for (const GifFrame &f : frames_) {
        w = Max(w, f.left + f.width);
        h = Max(h, f.top + f.height);
    }
    Pic1->setInnerSize(w, h);
    return true;
}

void frmBanner::fitToPicture()
{
    // Inside the MDI area the sub-window is resized, so that the picture fills it.
    if (QMdiSubWindow *sw = subWindow())
        sw->resize(Pic1->size());
    else
        resize(Pic1->size());
}

void frmBanner::setTimerEnabled(bool on)
{
    // The flag remembers the request, so a later setTimerInterval with a positive interval starts
    // the timer again.
    timerEnabled_ = on;
    // An interval of 0 does not tick.
    if (on && Timer1->interval() > 0) {
        if (!Timer1->isActive())
            Timer1->start();
    } else {
        Timer1->stop();
    }
}

void frmBanner::setTimerInterval(int ms)
{
    Timer1->setInterval(ms);
    // Starting again also restarts the countdown from the new interval.
    if (timerEnabled_ && ms > 0)
        Timer1->start();
    else
        Timer1->stop();
}

void frmBanner::Form_Activate()
{
    Pic1->clearPainted();
    setTimerEnabled(false);
    if (LoadGif(platform::programPath(Text1->text()))) {
        // The first frame follows 100 ms after loading.
        setTimerInterval(100);
        setTimerEnabled(true);
    }
    Pic1->move(0, 0);
    fitToPicture();
}

void frmBanner::Timer1_Timer()
{
    if (frames_.isEmpty())
        return;
    // Steps to the next frame and back to 0 after the last one: with 3 frames, 0, 1, 2, 0.
    current_ = (current_ < 0 || current_ >= frames_.size() - 1) ? 0 : current_ + 1;
    const GifFrame &f = frames_[current_];
    Pic1->paintFrame(f);
    // A frame whose delay is 0 gives an interval of 0, which stops the timer; Continue cannot
    // start it again until the interval changes.
    setTimerInterval(FrameInterval(f.delay, speed_));
    fitToPicture();
}

void frmBanner::Pic1_Click()
{
    platform::services().opener->open(QStringLiteral("http://") + Text3->text());
}

void frmBanner::Command1_Click()
{
    Pic1->clearPainted();
    setTimerEnabled(false);
    // Unlike Form_Activate, the path in Text1 is used as it stands, without programPath.
    if (LoadGif(Text1->text())) {
        setTimerInterval(100);
        setTimerEnabled(true);
    }
}

void frmBanner::Command2_Click()
{
    setTimerEnabled(false);
}

void frmBanner::Command3_Click()
{
    setTimerEnabled(true);
}

void frmBanner::Command4_Click()
{
    const double v = platform::parseNumber(Text2->text()).value_or(0);
    // Text that does not parse counts as 0, and anything below 0.1 resets the speed to 1. A speed
    // of 2 doubles every interval.
    speed_ = v < 0.1 ? 1.0f : static_cast<float>(v);
}

} // namespace app
