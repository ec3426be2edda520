/*
 * Checks that bytes form a complete workbook archive by walking the ZIP structure directly.
 * IsWholeWorkbook finds the end-of-directory record and visits each central directory entry and
 * its local header. It takes each entry's stored or raw-deflated data through zlib and compares
 * its CRC-32; each .xml or .rels part must also parse with a root element. It passes only when
 * every entry passes and one entry is xl/workbook.xml; any other compression method fails.
 */
#include "specification/WorkbookCheck.h"

#include <QString>
#include <QXmlStreamReader>

#include <zlib.h>

#include <optional>

namespace Excel88
{

namespace
{

constexpr quint32 kEndOfDirectory = 0x06054b50;
constexpr quint32 kDirectoryEntry = 0x02014b50;
constexpr quint32 kLocalHeader = 0x04034b50;

// Little-endian numbers at a position; nothing past the end.
std::optional<quint32> le(const QByteArray &b, qsizetype at, int bytes)
{
    if (at < 0 || at + bytes > b.size())
        return std::nullopt;
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

std::optional<QByteArray> inflateRaw(const QByteArray &in, quint32 size)
{
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int r = inflate(&z, Z_FINISH);
    // The buffer is exactly the declared size, so data that inflates to more or to less than that
    // gives nullopt.
    const bool whole = r == Z_STREAM_END && z.total_out == size;
    inflateEnd(&z);
    return whole ? std::optional<QByteArray>(out) : std::nullopt;
}

bool wholeXml(const QByteArray &xml)
{
    QXmlStreamReader r(xml);
    bool root = false;
    while (!r.atEnd())
        root |= r.readNext() == QXmlStreamReader::StartElement;
    return root && !r.hasError();
}

} // namespace

bool IsWholeWorkbook(const QByteArray &zip)
{
    // The end-of-directory record, within the last 64 KiB (its comment) of the archive.
    qsizetype end = -1;
    // 22 is the record's size without its comment, and a comment can be up to 0xFFFF bytes long,
    // so the scan goes back no further than that.
    for (qsizetype at = zip.size() - 22; at >= 0 && at >= zip.size() - 22 - 0xFFFF; --at)
        if (le(zip, at, 4) == kEndOfDirectory) {
            end = at;
            break;
        }
    if (end < 0)
        return false;
    // Offsets 10 and 16 of the record hold the total entry count and the start of the central
    // directory.
    const auto count = le(zip, end + 10, 2), directory = le(zip, end + 16, 4);
    if (!count || !directory || *count == 0)
        return false;
    bool workbook = false;
    qsizetype at = *directory;
    for (quint32 i = 0; i < *count; ++i) {
        const auto method = le(zip, at + 10, 2), crc = le(zip, at + 16, 4), packed = le(zip, at + 20, 4),
                   size = le(zip, at + 24, 4), nameLength = le(zip, at + 28, 2), extra = le(zip, at + 30, 2),
                   comment = le(zip, at + 32, 2), local = le(zip, at + 42, 4);
        // The local offset field ends at byte 46, after every other fixed field, so if it was
        // read, the earlier fields were in range too.
        if (le(zip, at, 4) != kDirectoryEntry || !local || !nameLength || !extra || !comment)
            return false;
        const QString name = QString::fromUtf8(zip.mid(at + 46, *nameLength));
        const auto localName = le(zip, *local + 26, 2), localExtra = le(zip, *local + 28, 2);
        if (le(zip, *local, 4) != kLocalHeader || !localName || !localExtra)
            return false;
        // The local header's own name and extra lengths place the data, since they can differ from
        // the directory's.
        const qsizetype data = *local + 30 + *localName + *localExtra;
        if (data + *packed > zip.size())
            return false;
        const QByteArray stored = zip.mid(data, *packed);
        std::optional<QByteArray> content;
        if (*method == 0)
            content = stored.size() == static_cast<qsizetype>(*size) ? std::optional<QByteArray>(stored) : std::nullopt;
        else if (*method == Z_DEFLATED)
            content = inflateRaw(stored, *size);
        if (!content ||
            crc32(0, reinterpret_cast<const Bytef *>(content->constData()), static_cast<uInt>(content->size())) != *crc)
            return false;
        if ((name.endsWith(QLatin1String(".xml")) || name.endsWith(QLatin1String(".rels"))) && !wholeXml(*content))
            return false;
        workbook |= name == QLatin1String("xl/workbook.xml");
        // Each directory entry is 46 fixed bytes followed by its name, extra field and comment.
        at += 46 + *nameLength + *extra + *comment;
    }
    return workbook;
}

} // namespace Excel88
