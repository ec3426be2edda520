/*
 * Turns the downloaded banner list into entries and picks one: bytes are split into lines, a
 * packed first line is cut into entries, an entry yields its file name and link, and a random
 * number chooses a 1-based index. Only ReadLines touches a file; the rest work on values alone.
 */
#include "app/BannerList.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace BannerList
{

QStringList SplitLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Only CR ends a line, and a LF right after it is skipped with it, so "a\r\nb" gives "a"
        // and "b" while "a\nb" stays one line.
        if (bytes[i] != '\r')
            continue;
        lines << QString::fromUtf8(bytes.mid(start, i - start));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << QString::fromUtf8(bytes.mid(start));
    return lines;
}

QStringList ReadLines(const QString &path, bool *found)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::ReadOnly);
    QByteArray bytes;
    if (ok)
        bytes = f.readAll();
    const bool read = ok && f.error() == QFileDevice::NoError;
    if (found)
        *found = read;
    return read ? SplitLines(bytes) : QStringList();
}

QStringList CutEntries(const QStringList &lines)
{
    if (lines.isEmpty() || !lines.first().contains(QStringLiteral("2.gif")))
        return lines;
    QStringList entries;
    QString rest = lines.first();
    while (true) {
        const qsizetype p = rest.indexOf(QStringLiteral("300"));
        // An entry without "300" cannot be cut: it stays whole and ends the line.
        if (!rest.contains(QStringLiteral("gif")) || p < 0) {
            entries << rest;
            break;
        }
        // Each entry keeps its "300": with a first line "2.gif u 300|3.gif v 300", p is 8, the
        // entry is "2.gif u 300", and the rest from index 12 is "3.gif v 300", which gives the
        // next entry and leaves the rest empty.
        entries << rest.left(p + 3);
        rest = rest.mid(p + 4); // past "300" and its separator
        if (rest.isEmpty())
            break;
    }
    return entries + lines.mid(1);
}

std::optional<Entry> EntryFields(const QString &entry)
{
    const qsizetype first = entry.indexOf(QLatin1Char(' '));
    // first <= 0 covers both a missing blank and a blank at the very start, which would leave the
    // file name empty.
    if (first <= 0)
        return std::nullopt;
    const qsizetype second = entry.indexOf(QLatin1Char(' '), first + 1);
    if (second < 0)
        return std::nullopt;
    return Entry{entry.left(first), entry.mid(first + 1, second - first - 1)};
}

bool IsPictureFileName(const QString &name)
{
    if (name.size() < 5 || name.startsWith(QLatin1Char('.')) ||
        !name.endsWith(QStringLiteral(".gif"), Qt::CaseInsensitive))
        return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || QStringLiteral("/\\:?#%*\"<>|").contains(c))
            return false;
    }
    return true;
}

bool HasUsableEntry(const QStringList &entries)
{
    return std::any_of(entries.cbegin(), entries.cend(), [](const QString &e) {
        const std::optional<Entry> fields = EntryFields(e);
        return fields && IsPictureFileName(fields->fileName);
    });
}

int PickIndex(int count, double r)
{
    if (count <= 0)
        return 0;
    // floor(count * r + 1) spreads [0, 1) evenly over 1..count: with count 4, r = 0.5 gives 3 and
    // r = 0.99 gives 4; the clamp holds r = 1 to 4 and a negative r to 1.
    const int k = static_cast<int>(std::floor(count * r + 1));
    return std::clamp(k, 1, count);
}

} // namespace BannerList
