#pragma once
// The outside world behind interfaces: clock, screen, random choice, downloads,
// the desktop's document opener and the end of the program. Tests put fakes in.
#include <QByteArray>
#include <QDateTime>
#include <QMargins>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace platform
{

class Clock
{
  public:
    virtual ~Clock() = default;
    // Seconds on a steady clock (never goes back, never wraps at midnight).
    virtual double now() = 0;
    // Hands control to the event loop for a moment while the program waits.
    virtual void waitTick() = 0;
};

// Local date and time of day, for names and dates written into exported files.
class WallClock
{
  public:
    virtual ~WallClock() = default;
    virtual QDateTime now() = 0;
};

struct ScreenMetrics {
    int widthPx = 1280;
    int heightPx = 800;
    QRect workAreaPx{0, 0, 1280, 760};
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

class Screen
{
  public:
    virtual ~Screen() = default;
    virtual ScreenMetrics metrics() = 0;
    // The window manager's frame around a top-level window (see WindowFrame.h); none by default.
    virtual QMargins frameMargins(QWidget *window);
};

class RandomSource
{
  public:
    virtual ~RandomSource() = default;
    // A number in [0, 1).
    virtual double next() = 0;
};

class Downloader
{
  public:
    virtual ~Downloader() = default;
    using Done = std::function<void(bool ok)>;
    // Starts a download and returns at once: done(ok) runs once it has ended, from the event
    // loop (or before download() returns when it cannot start). A body of more than maxBytes
    // is a failure, and a failure never touches the file.
    virtual void download(const QString &url, const QString &file, qint64 maxBytes, Done done) = 0;
};

// Downloads over the network, written aside and renamed into place. Each ends within
// deadlineMs however slowly the server answers, and never holds more than a small buffer.
constexpr int kDownloadDeadlineMs = 5000;
std::shared_ptr<Downloader> networkDownloader(int deadlineMs = kDownloadDeadlineMs);

// Writes a whole new file; the tests put in one that fails part way.
class FileWriter
{
  public:
    virtual ~FileWriter() = default;
    // Creates path, which must not exist yet, writes data into it and makes sure it reached the
    // disk. 0 on success, else the errno of the step that failed (the file may then hold a part).
    virtual int write(const QString &path, const QByteArray &data) = 0;
};

// The disk's own writer: exclusive create, every write, the sync and the close checked.
std::shared_ptr<FileWriter> makeRealFileWriter();

// NoAnswer: the desktop did not answer within its deadline, and nothing was started.
// CannotStart: the desktop named a program, but the tool that starts it does not run.
// InProgress: the same file's earlier request still waits for the desktop; this one did nothing.
// Refused: the desktop's opener took the file and ended saying it could not open it.
enum class OpenResult { Ok, NoAssociation, Failed, NoAnswer, CannotStart, InProgress, Refused };

class DocumentOpener
{
  public:
    using Done = std::function<void(OpenResult)>;
    virtual ~DocumentOpener() = default;
    // Hands a file or a web address to the desktop. done gets the outcome, at once or when the
    // desktop has answered and the hand-off has ended or been watched a while; nothing blocks on
    // it, and the program started is never waited for.
    virtual void open(const QString &pathOrUrl, Done done = {}) = 0;
};

class ProgramExit
{
  public:
    virtual ~ProgramExit() = default;
    // Ends the program at once with the given code.
    virtual void exit(int code) = 0;
};

struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Screen> screen;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Downloader> downloader;
    std::shared_ptr<DocumentOpener> opener;
    std::shared_ptr<ProgramExit> programExit;
    std::shared_ptr<WallClock> wallClock;
    std::shared_ptr<FileWriter> fileWriter;
};

// The current services; real implementations until a test replaces them.
Services &services();
// Real implementations again; no end of the program asked.
void resetRealServices();

// Ends the program through services().programExit and remembers the code: an end asked before
// the event loop runs (while the splash waits) is carried out by the start-up itself.
void endProgram(int code);
// The code of the end asked so far, if any.
std::optional<int> endAsked();

} // namespace platform
