#include "platform/DesktopOpener.h"

#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QUrl>
#include <QtDebug>

namespace platform
{

namespace
{

// One line of xdg-mime's answer; nothing when it did not start, failed or ran out of time.
std::optional<QString> askXdgMime(const QStringList &args, const QDeadlineTimer &deadline)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("xdg-mime"), args);
    if (!p.waitForStarted(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1))))
        return std::nullopt;
    if (!p.waitForFinished(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
        qWarning().noquote() << "xdg-mime" << args.join(QLatin1Char(' ')) << "did not answer in time";
        p.kill();
        p.waitForFinished(200);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

class DesktopOpener : public DocumentOpener
{
  public:
    OpenResult open(const QString &pathOrUrl) override
    {
        if (pathOrUrl.startsWith(QLatin1String("http://")) || pathOrUrl.startsWith(QLatin1String("https://")))
            return QDesktopServices::openUrl(QUrl(pathOrUrl)) ? OpenResult::Ok : OpenResult::Failed;
        if (!QFileInfo(pathOrUrl).isFile())
            return OpenResult::Failed;
        const std::optional<QString> program = desktopProgramFor(pathOrUrl);
        if (program && program->isEmpty())
            return OpenResult::NoAssociation;
        // xdg-open waits for the program in some desktops: it runs on its own, never waited for.
        if (QProcess::startDetached(QStringLiteral("xdg-open"), {QFileInfo(pathOrUrl).absoluteFilePath()}))
            return OpenResult::Ok;
        // No desktop tool at all: nothing on this system opens the file.
        return program ? OpenResult::Failed : OpenResult::NoAssociation;
    }
};

} // namespace

std::optional<QString> desktopProgramFor(const QString &file, int deadlineMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    // The type as the desktop sees it (by content where it looks at content), as xdg-open will.
    const std::optional<QString> type =
        askXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), file}, deadline);
    if (!type && deadline.hasExpired())
        return std::nullopt;
    QString mime = type.value_or(QString()).section(QLatin1Char(';'), 0, 0).trimmed();
    if (mime.isEmpty())
        mime = QMimeDatabase().mimeTypeForFile(file).name();
    return askXdgMime({QStringLiteral("query"), QStringLiteral("default"), mime}, deadline);
}

std::shared_ptr<DocumentOpener> makeDesktopOpener()
{
    return std::make_shared<DesktopOpener>();
}

} // namespace platform
