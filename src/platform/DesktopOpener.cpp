#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <memory>
#include <optional>
#include <unistd.h>

namespace platform
{

namespace
{

// xdg-open's exit status when it has no way at all to open the file ("no method available").
constexpr int kNoMethodExit = 3;

// A MIME type as the desktop's tools name one ("major/minor"). An empty answer, or an error line,
// names nothing: xdg-mime would only refuse it, and xdg-open would go on blind.
bool isTypeName(const QString &s)
{
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*/[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*$"));
    return name.match(s).hasMatch();
}

// Two questions to xdg-mime, one after the other, under one deadline: the file's type as the
// desktop sees it (as xdg-open will), then the type's default program.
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
            if (!isTypeName(mime)) {
                // Qt's own database, unless all it has is its fallback for data it does not know.
                const QMimeType known = QMimeDatabase().mimeTypeForFile(file_);
                mime = known.isValid() && !known.isDefault() ? known.name() : QString();
            }
            if (mime.isEmpty())
                return finish({DesktopProgram::Said::NoType, {}});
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
        p->setProcessEnvironment(desktopToolEnvironment());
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

// xdg-open, watched for a short while but never waited for: on a plain desktop it runs as long as
// the viewer it started, yet one that ends at once says by its exit status whether there was any
// way to open the file. It runs in a session of its own, as a detached program would.
class HandOff : public QObject
{
  public:
    using Report = std::function<void(OpenResult)>;

    HandOff(const QString &file, int watchMs, bool programNamed, Report report)
        : QObject(QCoreApplication::instance()), report_(std::move(report))
    {
        watch_.setSingleShot(true);
        // Still running: the viewer is up, or on its way; it is left to run.
        connect(&watch_, &QTimer::timeout, this, [this] { tell(OpenResult::Ok); });
        connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            const bool normal = status == QProcess::NormalExit;
            tell(normal && code == kNoMethodExit ? OpenResult::NoAssociation
                 : normal && code == 0           ? OpenResult::Ok
                                                 : OpenResult::Failed);
            deleteLater();
        });
        connect(&process_, &QProcess::errorOccurred, this, [this, programNamed](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            // Without the desktop's tools nothing on this system opens the file.
            tell(programNamed ? OpenResult::Failed : OpenResult::NoAssociation);
            deleteLater();
        });
        process_.setProcessEnvironment(desktopToolEnvironment());
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.setProcessChannelMode(QProcess::ForwardedChannels);
        process_.setChildProcessModifier([] { ::setsid(); });
        watch_.start(watchMs);
        process_.start(QStringLiteral("xdg-open"), {file});
    }

    ~HandOff() override
    {
        // The program ends while xdg-open still waits for its viewer: it goes, the viewer stays.
        if (process_.state() != QProcess::NotRunning) {
            process_.disconnect(this);
            process_.kill();
            process_.waitForFinished(1000);
        }
    }

  private:
    void tell(OpenResult r)
    {
        watch_.stop();
        if (!report_)
            return;
        const Report report = std::move(report_);
        report_ = nullptr;
        report(r);
    }

    Report report_;
    QTimer watch_;
    QProcess process_;
};

class DesktopOpener : public DocumentOpener
{
  public:
    DesktopOpener(int deadlineMs, int watchMs) : deadlineMs_(deadlineMs), watchMs_(watchMs) {}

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
        const int watchMs = watchMs_;
        askDesktopProgram(file, deadlineMs_, [file, report, deadline, watchMs](const DesktopProgram &program) {
            using Said = DesktopProgram::Said;
            // An answer that comes once the deadline has passed (a busy machine) starts nothing
            // either: the user has been told that the file did not open.
            if (program.said == Said::Late || deadline.hasExpired())
                return report(OpenResult::NoAnswer);
            if (program.said == Said::NoProgram || program.said == Said::NoType)
                return report(OpenResult::NoAssociation);
            new HandOff(file, watchMs, program.said == Said::Program, report);
        });
    }

  private:
    int deadlineMs_;
    int watchMs_;
};

} // namespace

QProcessEnvironment desktopToolEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString ctype;
    for (const char *name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        ctype = env.value(QLatin1String(name));
        if (!ctype.isEmpty())
            break;
    }
    const QString codeset = ctype.section(QLatin1Char('.'), 1).section(QLatin1Char('@'), 0, 0).toLower();
    if (codeset == QLatin1String("utf-8") || codeset == QLatin1String("utf8"))
        return env;
    // LC_ALL would override the character set: what it said goes on for the other categories.
    const QString all = env.value(QStringLiteral("LC_ALL"));
    if (!all.isEmpty()) {
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), all);
    }
    env.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    return env;
}

void askDesktopProgram(const QString &file, int deadlineMs, std::function<void(DesktopProgram)> answer)
{
    new AssociationQuery(file, deadlineMs, std::move(answer));
}

std::shared_ptr<DocumentOpener> makeDesktopOpener(int deadlineMs, int watchMs)
{
    return std::make_shared<DesktopOpener>(deadlineMs, watchMs);
}

} // namespace platform
