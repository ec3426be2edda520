#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <memory>
#include <optional>
#include <signal.h>
#include <unistd.h>

namespace platform
{

namespace
{

// A MIME type as the desktop's tools name one ("major/minor"). An empty answer, or an error line,
// names nothing: xdg-mime would only refuse it, and xdg-open would go on blind.
bool isTypeName(const QString &s)
{
    static const QRegularExpression name(
        QStringLiteral("^[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*/[A-Za-z0-9][A-Za-z0-9!#$&^_.+-]*$"));
    return name.match(s).hasMatch();
}

// A desktop tool in a session of its own: what it starts (dbus-send, xprop, the Perl MIME tools,
// a viewer) is in its process group, and nothing the program's terminal sends reaches it.
void ownSession(QProcess &p)
{
    p.setChildProcessModifier([] { ::setsid(); });
}

// Kills a desktop tool's session: the tool and whatever it started.
void killSession(QProcess &p)
{
    if (const qint64 pid = p.processId(); pid > 0)
        ::kill(-static_cast<pid_t>(pid), SIGKILL);
    p.kill();
}

// Two questions to xdg-mime, one after the other, each under its own deadline and both under one
// more: the file's type as the desktop sees it (as xdg-open will), then the type's default
// program.
class AssociationQuery : public QObject
{
  public:
    using Answer = std::function<void(DesktopProgram)>;

    AssociationQuery(const QString &file, const DesktopWaits &waits, Answer answer)
        : QObject(QCoreApplication::instance()), file_(file), answer_(std::move(answer)), questionMs_(waits.questionMs),
          association_(waits.associationMs)
    {
        // A precise timer does not wake before its time, and should it wake early all the same it
        // sleeps again for what is left: a question is given up on only once a deadline has passed.
        deadline_.setSingleShot(true);
        deadline_.setTimerType(Qt::PreciseTimer);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            if (!pastDeadline())
                return arm();
            for (QProcess *p : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
                if (p->state() != QProcess::NotRunning)
                    stop(p);
            ended(std::nullopt);
        });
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

    ~AssociationQuery() override
    {
        // The program ends while a question still waits: the tool goes with everything it started,
        // not the tool alone (its own end is what the process object sees to).
        for (QProcess *p : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
            p->disconnect(this);
            if (p->state() != QProcess::NotRunning) {
                killSession(*p);
                p->waitForFinished(1000);
            }
        }
    }

  private:
    using Line = std::function<void(std::optional<QString>)>;

    bool pastDeadline() const { return question_.hasExpired() || association_.hasExpired(); }

    void arm() { deadline_.start(static_cast<int>(qMin(question_.remainingTime(), association_.remainingTime()))); }

    // The first line of xdg-mime's answer; nothing when it did not start, failed, or said more
    // than an answer can be (such a helper is stopped: its output is never gathered whole).
    void ask(const QStringList &args, const Line &then)
    {
        then_ = then;
        question_ = QDeadlineTimer(questionMs_);
        arm();
        auto *p = new QProcess(this);
        p->setProcessEnvironment(desktopToolEnvironment());
        p->setStandardInputFile(QProcess::nullDevice());
        p->setStandardErrorFile(QProcess::nullDevice());
        ownSession(*p);
        auto heard = std::make_shared<QByteArray>();
        auto take = [p, heard] {
            *heard += p->read(kHelperAnswerMaxBytes + 1 - heard->size());
            return heard->size() <= kHelperAnswerMaxBytes;
        };
        connect(p, &QProcess::readyReadStandardOutput, this, [this, p, take] {
            if (take())
                return;
            stop(p);
            ended(std::nullopt);
        });
        connect(p, &QProcess::finished, this, [this, p, heard, take](int code, QProcess::ExitStatus status) {
            p->deleteLater();
            if (status != QProcess::NormalExit || code != 0 || !take())
                return ended(std::nullopt);
            ended(QString::fromLocal8Bit(*heard).section(QLatin1Char('\n'), 0, 0).trimmed());
        });
        connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            p->deleteLater();
            ended(std::nullopt);
        });
        p->start(QStringLiteral("xdg-mime"), args);
    }

    // Every question ends here, answered or given up on, and here alone it is decided that its end
    // came too late: an answer handled once a deadline has passed (a busy machine) counts for
    // nothing, whichever the program heard first, the answer or its deadline.
    void ended(const std::optional<QString> &answer)
    {
        if (finished_)
            return;
        if (pastDeadline()) {
            qWarning().noquote() << "The desktop did not name a program for" << file_ << "in time";
            return finish({DesktopProgram::Said::Late, {}});
        }
        const Line then = std::move(then_);
        then_ = nullptr;
        then(answer);
    }

    // A question given up on: the tool and everything it started go, and the process is let go
    // of once it has ended, without the window waiting for it.
    void stop(QProcess *p)
    {
        p->disconnect(this);
        killSession(*p);
        p->setParent(QCoreApplication::instance());
        connect(p, &QProcess::finished, p, &QObject::deleteLater);
    }

    void finish(const DesktopProgram &program)
    {
        if (finished_)
            return;
        finished_ = true;
        deadline_.stop();
        const Answer answer = std::move(answer_);
        deleteLater();
        answer(program);
    }

    QString file_;
    Answer answer_;
    Line then_;
    int questionMs_;
    QDeadlineTimer question_;
    QDeadlineTimer association_;
    QTimer deadline_;
    bool finished_ = false;
};

// The file as xdg-open reads it whole where its shell's echo mangles backslashes (dash's echo
// reads "\b" in a name as a backspace, and xdg-open then finds no such file): a file:// URL,
// every byte but the unreserved ones percent-encoded, so that the echo sees no backslash until
// xdg-open has decoded the URL, and each backslash written twice, as that same echo then halves
// them. Only where the plain name was not found: a desktop's own opener (gio, kde-open) reads
// the plain name whole and would take the doubled one literally.
QString echoProofUrl(const QString &file)
{
    QByteArray url = "file://" + QFile::encodeName(file).toPercentEncoding("/");
    url.replace("%5C", "%5C%5C");
    return QString::fromLatin1(url);
}

// xdg-open, watched for a while but never waited for: on a plain desktop it runs as long as the
// viewer it started, yet one that ends early says by its exit status whether there was any way
// to open the file. It is started by a shell that only waits for it, and that shell is what the
// program watches: ending the program stops the shell, never xdg-open, which goes on to start its
// viewer in a session of its own.
class HandOff : public QObject
{
  public:
    using Report = std::function<void(OpenResult)>;

    HandOff(const QString &xdgOpen, const QString &file, int watchMs, Report report)
        : QObject(QCoreApplication::instance()), xdgOpen_(xdgOpen), file_(file), report_(std::move(report))
    {
        watch_.setSingleShot(true);
        // Still running: the viewer is up, or on its way; it is left to run.
        connect(&watch_, &QTimer::timeout, this, [this] { tell(OpenResult::Ok); });
        watch_.start(watchMs);
        start(file_);
    }

    ~HandOff() override
    {
        // The program ends while xdg-open still starts its viewer: only the shell that waits for
        // it goes.
        if (shell_ && shell_->state() != QProcess::NotRunning) {
            shell_->disconnect(this);
            shell_->kill();
            shell_->waitForFinished(1000);
        }
    }

  private:
    // xdg-open's own exit statuses: no way at all to open the file ("no method available"), and
    // the file not found (under the name as it read it).
    static constexpr int kNoMethodExit = 3;
    static constexpr int kFileMissingExit = 2;
    // The shell's own exit statuses for a command it found but could not run, and for one it did
    // not find; xdg-open itself ends with 0 to 5.
    static constexpr int kNotExecutableExit = 126;
    static constexpr int kNotFoundExit = 127;

    void start(const QString &argument)
    {
        argument_ = argument;
        if (shell_) {
            shell_->disconnect(this);
            shell_->deleteLater();
        }
        shell_ = new QProcess(this);
        connect(shell_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && code == kFileMissingExit && argument_ == file_ &&
                file_.contains(QLatin1Char('\\')) && QFileInfo(file_).isFile())
                return start(echoProofUrl(file_));
            tell(status != QProcess::NormalExit                        ? OpenResult::Failed
                 : code == 0                                           ? OpenResult::Ok
                 : code == kNoMethodExit                               ? OpenResult::NoAssociation
                 : code == kNotExecutableExit || code == kNotFoundExit ? OpenResult::CannotStart
                                                                       : OpenResult::Refused);
            deleteLater();
        });
        connect(shell_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            if (e != QProcess::FailedToStart)
                return;
            tell(OpenResult::CannotStart);
            deleteLater();
        });
        shell_->setProcessEnvironment(desktopToolEnvironment());
        shell_->setStandardInputFile(QProcess::nullDevice());
        shell_->setProcessChannelMode(QProcess::ForwardedChannels);
        ownSession(*shell_);
        shell_->start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" & wait \"$!\""), xdgOpen_, argument});
    }

    void tell(OpenResult r)
    {
        watch_.stop();
        if (!report_)
            return;
        const Report report = std::move(report_);
        report_ = nullptr;
        report(r);
    }

    QString xdgOpen_;
    QString file_;
    QString argument_;
    Report report_;
    QTimer watch_;
    QProcess *shell_ = nullptr;
};

class DesktopOpener : public DocumentOpener
{
  public:
    explicit DesktopOpener(const DesktopWaits &waits) : waits_(waits) {}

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
        // A second click on a document the desktop is still slow to answer for would otherwise
        // bring up a second viewer of it once the desktop catches up. Once it has answered, the
        // file is the viewer's: a click hands it again (xdg-open may stay for as long as the
        // viewer is open, and a viewer already open brings its window up).
        if (waiting_->contains(file))
            return report(OpenResult::InProgress);
        waiting_->insert(file);
        const int watchMs = waits_.watchMs;
        askDesktopProgram(file, waits_, [waiting = waiting_, file, report, watchMs](const DesktopProgram &program) {
            waiting->remove(file);
            using Said = DesktopProgram::Said;
            // Nothing is started once the deadline has passed, whenever the answer came: the user
            // has been told that the file did not open.
            if (program.said == Said::Late)
                return report(OpenResult::NoAnswer);
            if (program.said == Said::NoProgram || program.said == Said::NoType)
                return report(OpenResult::NoAssociation);
            const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
            if (xdgOpen.isEmpty()) {
                // Without the desktop's tools nothing on this system opens the file; with a
                // program named, it is the hand-off that cannot start.
                return report(program.said == Said::Program ? OpenResult::CannotStart : OpenResult::NoAssociation);
            }
            new HandOff(xdgOpen, file, watchMs, report);
        });
    }

  private:
    DesktopWaits waits_;
    // The files whose request still waits for the desktop's answer; shared with the requests,
    // which may end after this opener.
    std::shared_ptr<QSet<QString>> waiting_ = std::make_shared<QSet<QString>>();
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

void askDesktopProgram(const QString &file, const DesktopWaits &waits, std::function<void(DesktopProgram)> answer)
{
    new AssociationQuery(file, waits, std::move(answer));
}

std::shared_ptr<DocumentOpener> makeDesktopOpener(const DesktopWaits &waits)
{
    return std::make_shared<DesktopOpener>(waits);
}

} // namespace platform
