/*
 * Supplies the real implementations behind the platform interfaces and keeps them in one
 * process-wide Services object, which services() builds on first use and resetRealServices()
 * refills. Time comes from a steady elapsed timer, screen size from the primary screen, random
 * numbers from Qt's global generator, and new files from POSIX calls with every step checked. A
 * download is a self-deleting Transfer parented to the application: it streams the reply into a
 * QSaveFile in bounded chunks, and a timeout, an error, an oversized body or a failed write all
 * end in one finish() that reports once. endProgram() records the first exit code before asking
 * ProgramExit to quit.
 */
#include "platform/Services.h"

#include "platform/DesktopOpener.h"
#include "platform/WindowFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform
{

QMargins Screen::frameMargins(QWidget *)
{
    // Gives no margins; RealScreen overrides this, so only a Screen that does not override it
    // reports none.
    return {};
}

namespace
{

class RealClock : public Clock
{
  public:
    // The timer starts at construction, so now() counts from when this clock was made: 1.5e9 ns
    // elapsed gives 1.5 seconds.
    RealClock() { timer_.start(); }
    double now() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
    void waitTick() override
    {
        // Up to 10 ms of event processing and then a 10 ms sleep, so a waiting loop keeps the
        // interface live without spinning the processor.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }

  private:
    QElapsedTimer timer_;
};

class RealScreen : public Screen
{
  public:
    QMargins frameMargins(QWidget *window) override { return windowManagerFrame(window); }
    ScreenMetrics metrics() override
    {
        ScreenMetrics m;
        // Without a primary screen the ScreenMetrics defaults come back unchanged; the
        // twips-per-pixel fields are never set here.
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            m.widthPx = s->geometry().width();
            m.heightPx = s->geometry().height();
            m.workAreaPx = s->availableGeometry();
        }
        return m;
    }
};

class RealRandom : public RandomSource
{
  public:
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};

// One download: streamed into a file written aside, cut off at its deadline or its size cap.
class Transfer : public QObject
{
  public:
    // Parented to the application so it outlives the download() call; it deletes itself in
    // finish(), or goes with the application.
    Transfer(const QString &file, qint64 maxBytes, Downloader::Done done)
        : QObject(QCoreApplication::instance()), out_(file), maxBytes_(maxBytes), done_(std::move(done))
    {
    }
    ~Transfer() override
    {
        // Ended with the program: nobody is told, nothing is written.
        if (reply_)
            reply_->disconnect(this);
    }

    void start(const QString &url, int deadlineMs)
    {
        if (!out_.open(QIODevice::WriteOnly)) {
            finish(false);
            return;
        }
        reply_ = nam_.get(QNetworkRequest(QUrl(url)));
        // Qt reads no further ahead than this, so a large body never sits in memory.
        reply_->setReadBufferSize(kChunk);
        connect(reply_, &QNetworkReply::readyRead, this, [this] { take(); });
        connect(reply_, &QNetworkReply::finished, this, [this] { ended(); });
        deadline_.setSingleShot(true);
        // The deadline covers the whole transfer, not the silence between reads, so a server that
        // trickles bytes is still cut off.
        connect(&deadline_, &QTimer::timeout, this, [this] { finish(false); });
        deadline_.start(deadlineMs);
    }

  private:
    static constexpr qint64 kChunk = 64 * 1024;

    // False once the body is known to be larger than allowed or cannot be written.
    bool take()
    {
        // Checked on every readyRead: a declared Content-Length above the cap fails before any
        // body bytes are written.
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > maxBytes_) {
            finish(false);
            return false;
        }
        while (reply_->bytesAvailable() > 0) {
            // Reads at most one byte past what the cap still allows, so an oversized body is
            // detected without reading much more: with maxBytes 100 and 90 received, up to 11
            // bytes are read, and 11 makes received 101 and fails.
            const QByteArray chunk = reply_->read(qMin<qint64>(kChunk, maxBytes_ - received_ + 1));
            if (chunk.isEmpty())
                break;
            received_ += chunk.size();
            if (received_ > maxBytes_ || out_.write(chunk) != chunk.size()) {
                finish(false);
                return false;
            }
        }
        return true;
    }

    void ended()
    {
        // Bytes still buffered when the reply ends are drained by take(); only if they fit is the
        // file committed, and the commit's result decides ok.
        if (reply_->error() != QNetworkReply::NoError) {
            finish(false);
            return;
        }
        if (take())
            finish(out_.commit());
    }

    void finish(bool ok)
    {
        // finish() can be reached from the open failure, the timer, readyRead and finished; the
        // flag makes done_ run only once.
        if (finished_)
            return;
        finished_ = true;
        deadline_.stop();
        if (reply_) {
            // Disconnected before abort(), so signals the abort emits reach neither take() nor
            // ended().
            reply_->disconnect(this);
            reply_->abort();
        }
        // A failure discards the file written aside, so the target path is left as it was.
        if (!ok)
            out_.cancelWriting();
        // Deletion waits for the event loop, so the object is still alive while done_ runs.
        deleteLater();
        if (done_)
            done_(ok);
    }

    QSaveFile out_;
    qint64 maxBytes_;
    qint64 received_ = 0;
    Downloader::Done done_;
    QNetworkAccessManager nam_;
    QNetworkReply *reply_ = nullptr;
    QTimer deadline_;
    bool finished_ = false;
};

class NetworkDownloader : public Downloader
{
  public:
    explicit NetworkDownloader(int deadlineMs) : deadlineMs_(deadlineMs) {}
    void download(const QString &url, const QString &file, qint64 maxBytes, Done done) override
    {
        (new Transfer(file, maxBytes, std::move(done)))->start(url, deadlineMs_);
    }

  private:
    int deadlineMs_;
};

class RealExit : public ProgramExit
{
  public:
    void exit(int code) override { QCoreApplication::exit(code); }
};

class RealWallClock : public WallClock
{
  public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

class RealFileWriter : public FileWriter
{
  public:
    int write(const QString &path, const QByteArray &data) override
    {
        // O_EXCL makes the call fail with EEXIST when the path exists; the 0666 mode is narrowed
        // by the umask.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            return errno;
        int error = 0;
        // Partial writes continue from where they stopped, EINTR retries, and a write of zero
        // bytes counts as EIO so the loop cannot spin forever.
        for (qsizetype done = 0; done < data.size() && error == 0;) {
            const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EINTR)
                error = errno;
            else if (n == 0)
                error = EIO;
        }
        // A full disk may show only when the data goes from the cache to the disk.
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        // A close error is returned only when no earlier step failed, so the first failing step's
        // errno wins.
        if (::close(fd) != 0 && error == 0)
            error = errno;
        return error;
    }
};

} // namespace

std::shared_ptr<Downloader> networkDownloader(int deadlineMs)
{
    return std::make_shared<NetworkDownloader>(deadlineMs);
}

std::shared_ptr<FileWriter> makeRealFileWriter()
{
    return std::make_shared<RealFileWriter>();
}

Services &services()
{
    // Built once, on the first call; tests then replace individual members of the returned object.
    static Services s = [] {
        Services r;
        r.clock = std::make_shared<RealClock>();
        r.screen = std::make_shared<RealScreen>();
        r.random = std::make_shared<RealRandom>();
        r.downloader = networkDownloader();
        r.opener = makeDesktopOpener();
        r.programExit = std::make_shared<RealExit>();
        r.wallClock = std::make_shared<RealWallClock>();
        r.fileWriter = makeRealFileWriter();
        return r;
    }();
    return s;
}

namespace
{
std::optional<int> g_endAsked;
} // namespace

void endProgram(int code)
{
    // Only the first code is kept: a later call still exits, but endAsked() keeps reporting the
    // first.
    if (!g_endAsked)
        g_endAsked = code;
    services().programExit->exit(code);
}

std::optional<int> endAsked()
{
    return g_endAsked;
}

void resetRealServices()
{
    // Each service is replaced by a new object; holders of the old shared pointers keep theirs,
    // and the new RealClock starts again from zero.
    g_endAsked.reset();
    Services &s = services();
    s.clock = std::make_shared<RealClock>();
    s.screen = std::make_shared<RealScreen>();
    s.random = std::make_shared<RealRandom>();
    s.downloader = networkDownloader();
    s.opener = makeDesktopOpener();
    s.programExit = std::make_shared<RealExit>();
    s.wallClock = std::make_shared<RealWallClock>();
    s.fileWriter = makeRealFileWriter();
}

} // namespace platform
