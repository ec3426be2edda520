#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <memory>
#include <optional>

namespace platform
{

namespace
{

// Two questions to xdg-mime, one after the other, under one deadline: the file's type as the
// desktop sees it (by content, as xdg-open will), then the type's default program.
class AssociationQuery : public QObject
{
  public:
    using Answer = std::function<void(DesktopProgram)>;

    AssociationQuery(const QString &file, int deadlineMs, Answer answer)
        : QObject(QCoreApplication::instance()), file_(file), answer_(std::move(answer))
    {
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            qWarning().noquote() << "The desktop did not name a program for" << file_ << "in time";
            finish({DesktopProgram::Said::Late, {}});
        });
        deadline_.start(deadlineMs);
        ask({QStringLiteral("query"), QStringLiteral("filetype"), file_}, [this](std::optional<QString> type) {
            QString mime = type.value_or(QString()).section(QLatin1Char(';'), 0, 0).trimmed();
            if (mime.isEmpty())
                mime = QMimeDatabase().mimeTypeForFile(file_).name();
            ask({QStringLiteral("query"), QStringLiteral("default"), mime}, [this](std::optional<QString> program) {
                if (!program)
                    return finish({DesktopProgram::Said::Unknown, {}});
                finish(
                    {program->isEmpty() ? DesktopProgram::Said::NoProgram : DesktopProgram::Said::Program, *program});
            });
        });
    }

  private:
    using Line = std::function<void(std::optional<QString>)>;

    // The first line of xdg-mime's answer; nothing when it did not start, failed, or said more
    // than an answer can be (such a helper is stopped: its output is never gathered whole).
    void ask(const QStringList &args, const Line &then)
    {
        auto *p = new QProcess(this);
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        auto heard = std::make_shared<QByteArray>();
        auto take = [p, heard] {
            *heard += p->read(kHelperAnswerMaxBytes + 1 - heard->size());
            return heard->size() <= kHelperAnswerMaxBytes;
        };
        connect(p, &QProcess::readyReadStandardOutput, this, [this, p, take, then] {
            if (take())
                return;
            p->disconnect(this);
            p->kill();
            p->waitForFinished(100);
            p->deleteLater();
            then(std::nullopt);
        });
        connect(p, &QProcess::finished, this, [p, heard, take, then](int code, QProcess::ExitStatus status) {
            p->deleteLater();
            if (status != QProcess::NormalExit || code != 0 || !take())
                return then(std::nullopt);
            then(QString::fromLocal8Bit(*heard).section(QLatin1Char('\n'), 0, 0).trimmed());
        });
        connect(p, &QProcess::errorOccurred, this, [p, then](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            p->deleteLater();
            then(std::nullopt);
        });
        p->start(QStringLiteral("xdg-mime"), args);
    }

    void finish(const DesktopProgram &program)
    {
        if (finished_)
            return;
        finished_ = true;
        deadline_.stop();
        // A question still running is given up: its process ends with this object.
        for (QProcess *p : findChildren<QProcess *>()) {
            p->disconnect(this);
            p->kill();
            p->waitForFinished(100);
        }
        const Answer answer = std::move(answer_);
        deleteLater();
        answer(program);
    }

    QString file_;
    Answer answer_;
    QTimer deadline_;
    bool finished_ = false;
};

class DesktopOpener : public DocumentOpener
{
  public:
    explicit DesktopOpener(int deadlineMs) : deadlineMs_(deadlineMs) {}

    void open(const QString &pathOrUrl, Done done) override
    {
        auto report = [done](OpenResult r) {
            if (done)
                done(r);
        };
        if (pathOrUrl.startsWith(QLatin1String("http://")) || pathOrUrl.startsWith(QLatin1String("https://")))
            return report(QDesktopServices::openUrl(QUrl(pathOrUrl)) ? OpenResult::Ok : OpenResult::Failed);
        const QString file = QFileInfo(pathOrUrl).absoluteFilePath();
        if (!QFileInfo(file).isFile())
            return report(OpenResult::Failed);
        const QDeadlineTimer deadline(deadlineMs_);
        askDesktopProgram(file, deadlineMs_, [file, report, deadline](const DesktopProgram &program) {
            using Said = DesktopProgram::Said;
            // An answer that comes once the deadline has passed (a busy machine) starts nothing
            // either: the user has been told that the file did not open.
            if (program.said == Said::Late || deadline.hasExpired())
                return report(OpenResult::NoAnswer);
            if (program.said == Said::NoProgram)
                return report(OpenResult::NoAssociation);
            // xdg-open waits for the program on some desktops: it runs on its own, never waited for.
            if (QProcess::startDetached(QStringLiteral("xdg-open"), {file}))
                return report(OpenResult::Ok);
            // Without the desktop's tools nothing on this system opens the file.
            report(program.said == Said::Program ? OpenResult::Failed : OpenResult::NoAssociation);
        });
    }

  private:
    int deadlineMs_;
};

} // namespace

void askDesktopProgram(const QString &file, int deadlineMs, std::function<void(DesktopProgram)> answer)
{
    new AssociationQuery(file, deadlineMs, std::move(answer));
}

std::shared_ptr<DocumentOpener> makeDesktopOpener(int deadlineMs)
{
    return std::make_shared<DesktopOpener>(deadlineMs);
}

} // namespace platform
