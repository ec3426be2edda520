#pragma once
// A small GIF89a writer: Qt reads GIF but cannot write it. Used to draw the demo banners
// and, in the tests, to make animated fixtures with frames at chosen places and delays.
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace gifwriter
{

struct Frame {
    QImage image;          // Format_Indexed8 with its colour table (written as a local table)
    int left = 0, top = 0; // place on the logical screen
    int delayCs = 10;      // hundredths of a second
    int transparent = -1;  // colour index shown as transparent, -1 for none
    bool control = true;   // false: no graphic control extension before the image
};

namespace detail
{

inline void put16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

class BitWriter
{
  public:
    void put(int code, int width)
    {
        acc_ |= quint32(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(acc_ & 0xFF));
            acc_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish()
    {
        if (bits_ > 0)
            bytes_.append(char(acc_ & 0xFF));
        acc_ = 0;
        bits_ = 0;
        return bytes_;
    }

  private:
    QByteArray bytes_;
    quint32 acc_ = 0;
    int bits_ = 0;
};

// Variable-width LZW as GIF decoders expect it; the table starts over when full.
inline QByteArray lzw(const QByteArray &pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    BitWriter w;
    int width = minCodeSize + 1;
    int maxCode = clear + 1;
    QHash<quint32, int> table;
    w.put(clear, width);
    int current = -1;
    for (const char c : pixels) {
        const int px = static_cast<unsigned char>(c);
        if (current < 0) {
            current = px;
            continue;
        }
        const quint32 key = (quint32(current) << 8) | quint32(px);
        if (auto it = table.constFind(key); it != table.constEnd()) {
            current = it.value();
            continue;
        }
        w.put(current, width);
        table.insert(key, ++maxCode);
        if (maxCode >= (1 << width))
            ++width;
        if (maxCode == 4095) {
            w.put(clear, width);
            table.clear();
            width = minCodeSize + 1;
            maxCode = clear + 1;
        }
        current = px;
    }
    if (current >= 0)
        w.put(current, width);
    w.put(clear, width);
    w.put(clear + 1, minCodeSize + 1);
    return w.finish();
}

inline void putSubBlocks(QByteArray &out, const QByteArray &data)
{
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray part = data.mid(i, 255);
        out.append(char(part.size()));
        out.append(part);
    }
    out.append('\0');
}

} // namespace detail

// The whole file: header, logical screen without a global table, a looping application
// extension, an optional comment, then every frame with its local colour table.
inline QByteArray write(const QSize &screen, const QList<Frame> &frames, const QString &comment = QString())
{
    using namespace detail;
    QByteArray out("GIF89a");
    put16(out, screen.width());
    put16(out, screen.height());
    out.append(char(0x00)); // no global colour table
    out.append(char(0x00)); // background index
    out.append(char(0x00)); // aspect ratio
    out.append(QByteArray::fromHex("21FF0B4E45545343415045322E300301000000"));
    if (!comment.isEmpty()) {
        out.append(char(0x21));
        out.append(char(0xFE));
        putSubBlocks(out, comment.toUtf8());
    }
    for (const Frame &f : frames) {
        const QImage img =
            f.image.format() == QImage::Format_Indexed8 ? f.image : f.image.convertToFormat(QImage::Format_Indexed8);
        int bits = 1;
        while ((1 << bits) < img.colorCount())
            ++bits;
        if (f.control) {
            out.append(QByteArray::fromHex("21F904"));
            out.append(char(f.transparent >= 0 ? 0x01 : 0x00));
            put16(out, f.delayCs);
            out.append(char(f.transparent >= 0 ? f.transparent : 0));
            out.append('\0');
        }
        out.append(char(0x2C));
        put16(out, f.left);
        put16(out, f.top);
        put16(out, img.width());
        put16(out, img.height());
        out.append(char(0x80 | (bits - 1))); // local colour table
        for (int i = 0; i < (1 << bits); ++i) {
            const QRgb c = i < img.colorCount() ? img.color(i) : 0;
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        QByteArray pixels;
        pixels.reserve(qsizetype(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y)
            pixels.append(reinterpret_cast<const char *>(img.constScanLine(y)), img.width());
        const int minCode = std::max(2, bits);
        out.append(char(minCode));
        putSubBlocks(out, lzw(pixels, minCode));
    }
    out.append(char(0x3B));
    return out;
}

} // namespace gifwriter
