#include "platform/OutputFile.h"

#include "platform/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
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
    case EFBIG:
        return QStringLiteral("файл больше, чем позволяет система");
    case ENOMEM:
        return QStringLiteral("не хватает памяти");
    case EEXIST:
        return QStringLiteral("все имена файла заняты");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    default:
        // The system's own text would be English: the code says enough to look it up.
        return QStringLiteral("ошибка записи, код %1").arg(error);
    }
}

namespace
{
constexpr int kMaxNames = 9999;

QString partName(const QString &folder, const QString &stem, const QString &ext)
{
    // Hidden beside the final name, so that the move stays on one disk.
    static std::atomic<int> serial{0};
    return folder + QStringLiteral("/.") + stem + ext +
           QStringLiteral(".%1-%2.part").arg(QCoreApplication::applicationPid()).arg(++serial);
}
} // namespace

WrittenFile failedNewFile(const QString &folder, const QString &stem, const QString &ext, const QString &cause)
{
    WrittenFile failed{candidate(folder, stem, ext, 1), cause};
    for (int n = 2; n <= kMaxNames && QFileInfo::exists(failed.file); ++n)
        failed.file = candidate(folder, stem, ext, n);
    return failed;
}

WrittenFile placeNewFile(const QString &part, const QString &folder, const QString &stem, const QString &ext)
{
    int error = EEXIST;
    for (int n = 1; n <= kMaxNames; ++n) {
        const QString name = candidate(folder, stem, ext, n);
        error = moveNoReplace(part, name);
        if (error == 0)
            return {name, {}};
        if (error != EEXIST)
            break;
    }
    QFile::remove(part);
    return failedNewFile(folder, stem, ext, fileErrorText(error));
}

QString reservePartFile(const QString &folder, const QString &stem, const QString &ext, int *error)
{
    *error = EEXIST;
    for (int tries = 0; *error == EEXIST && tries < 100; ++tries) {
        const QString part = partName(folder, stem, ext);
        const int fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            *error = 0;
            return part;
        }
        *error = errno;
    }
    return QString();
}

int syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

WrittenFile writeNewFile(const QString &folder, const QString &stem, const QString &ext, const QByteArray &data)
{
    QString part;
    int error = EEXIST;
    for (int tries = 0; error == EEXIST && tries < 100; ++tries) {
        part = partName(folder, stem, ext);
        error = services().fileWriter->write(part, data);
    }
    if (error == 0)
        return placeNewFile(part, folder, stem, ext);
    if (error != EEXIST) // the writer made the file, whole or in part
        QFile::remove(part);
    return failedNewFile(folder, stem, ext, fileErrorText(error));
}

} // namespace platform
