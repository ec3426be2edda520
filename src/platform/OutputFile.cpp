#include "platform/OutputFile.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform
{

namespace
{

// Moves from to to unless to exists; never replaces a file. 0, or the errno (EEXIST when taken).
int moveNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // File systems without that rename: a hard link takes the name or fails when it is taken.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return 0;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // Nor links: take the name with an exclusive create, then move the file over that empty one.
    const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    ::close(fd);
    if (::rename(f.constData(), t.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(t.constData());
    return error;
}

QString candidate(const QString &folder, const QString &stem, const QString &ext, int n)
{
    return folder + QLatin1Char('/') + stem + (n > 1 ? QStringLiteral(" (%1)").arg(n) : QString()) + ext;
}

} // namespace

QString fileErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("диск заполнен");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа к папке");
    case EROFS:
        return QStringLiteral("диск только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case EEXIST:
        return QStringLiteral("все имена файла заняты");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

WrittenFile writeNewFile(const QString &folder, const QString &stem, const QString &ext, const QByteArray &data)
{
    constexpr int kMaxNames = 9999;
    // Written hidden beside the final name, so that the move stays on one disk.
    static std::atomic<int> serial{0};
    QString part;
    int error = EEXIST;
    for (int tries = 0; error == EEXIST && tries < 100; ++tries) {
        part = folder + QStringLiteral("/.") + stem + ext +
               QStringLiteral(".%1-%2.part").arg(QCoreApplication::applicationPid()).arg(++serial);
        error = services().fileWriter->write(part, data);
    }
    const bool ours = error != EEXIST; // the writer made the file, whole or in part
    if (error == 0) {
        for (int n = 1; n <= kMaxNames; ++n) {
            const QString name = candidate(folder, stem, ext, n);
            error = moveNoReplace(part, name);
            if (error == 0)
                return {name, {}};
            if (error != EEXIST)
                break;
        }
    }
    if (ours)
        QFile::remove(part);
    // Named as the file would have been: the first name still free.
    WrittenFile failed{candidate(folder, stem, ext, 1), fileErrorText(error)};
    for (int n = 2; n <= kMaxNames && QFileInfo::exists(failed.file); ++n)
        failed.file = candidate(folder, stem, ext, n);
    return failed;
}

} // namespace platform
