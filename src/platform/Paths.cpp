/*
 * Resolves the data's backslash paths against a program folder kept in a function-local static,
 * which is either set explicitly or taken on first use from the application's directory.
 * resolvePath first tries the exact joined path. Otherwise it walks the path one component at a
 * time, taking each existing entry as written, or else the first directory entry that matches it
 * ignoring case. The picture, title and text readers all go through resolvePath, so a path that
 * matches nothing makes each of them return its empty result.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

namespace platform
{

namespace
{
QString &folder()
{
    static QString f;
    return f;
}
} // namespace

QString programFolder()
{
    // Empty means not yet set. The application's directory is then taken and kept for every later
    // call.
    if (folder().isEmpty())
        folder() = QCoreApplication::applicationDirPath();
    return folder();
}

void setProgramFolder(const QString &f)
{
    folder() = QDir::cleanPath(f);
}

static QStringList components(const QString &relative)
{
    QString r = relative;
    // Example: "\Pictures\\x.jpg" becomes "/Pictures//x.jpg", and SkipEmptyParts yields
    // {"Pictures", "x.jpg"}, so leading, doubled and trailing separators all vanish.
    r.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return r.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

QString programPath(const QString &relative)
{
    // Nothing here checks that the path exists. An empty relative gives the folder followed by a
    // lone "/".
    return programFolder() + QLatin1Char('/') + components(relative).join(QLatin1Char('/'));
}

QString resolvePath(const QString &relative)
{
    const QStringList parts = components(relative);
    // A path that is empty or only separators matches nothing, rather than the program folder
    // itself.
    if (parts.isEmpty())
        return QString();
    const QString exact = programFolder() + QLatin1Char('/') + parts.join(QLatin1Char('/'));
    if (QFileInfo::exists(exact))
        return exact;
    QString current = programFolder();
    for (const QString &part : parts) {
        const QString direct = current + QLatin1Char('/') + part;
        // An existing component is kept exactly as written, even where another entry differs from
        // it only in case.
        if (QFileInfo::exists(direct)) {
            current = direct;
            continue;
        }
        // Hidden entries are listed so that components starting with a dot can match. Where
        // several entries differ only in case, the first one in entryList's order wins.
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString found;
        for (const QString &e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        // One missing component fails the whole path; no partial path is returned.
        if (found.isEmpty())
            return QString();
        current += QLatin1Char('/') + found;
    }
    return current;
}

QPixmap loadPicture(const QString &relative)
{
    const QString path = resolvePath(relative);
    if (path.isEmpty() || QFileInfo(path).isDir())
        return QPixmap();
    QPixmap p;
    p.load(path);
    return p;
}

QPixmap loadPictureOrDefault(const QString &relative)
{
    QPixmap p = loadPicture(relative);
    // The default goes through resolvePath as well, so if it is missing too the result is still a
    // null pixmap.
    if (p.isNull())
        p = loadPicture(QStringLiteral("\\Pictures\\Emblem.jpg"));
    return p;
}

QString pictureTitle(const QString &relative)
{
    const QString path = resolvePath(relative);
    if (path.isEmpty())
        return QString();
    QImageReader reader(path);
    return reader.text(QStringLiteral("Title"));
}

QStringList readTextLines(const QString &relative, bool *found)
{
    const QString path = resolvePath(relative);
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        if (found)
            *found = false;
        return {};
    }
    if (found)
        *found = true;
    QString text = QString::fromUtf8(f.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final newline leaves no empty last line. An empty file gives [""], which becomes an empty
    // list with *found set to true.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace platform
