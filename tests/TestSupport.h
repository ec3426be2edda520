#pragma once
// Fakes for the outside world and a fixture with a fresh copy of the demo database.
#include "platform/Messages.h"
#include "platform/Services.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>

class QByteArray;
class QChar;
class QDate;
class QDateTime;
class QTimer;
class QVariant;
class QWidget;

// A failed comparison shows texts as texts: UTF-8 between quotes, control characters escaped as in
// a C++ literal. Declared beside the Qt types (the global namespace) so that GoogleTest finds them;
// every test file includes this header, or its comparisons would print the bytes of the objects,
// and the linker could then keep that printer for every file.
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(const QStringList &list, std::ostream *os);
void PrintTo(const QByteArray &bytes, std::ostream *os);
void PrintTo(const QChar &c, std::ostream *os);
void PrintTo(const QVariant &v, std::ostream *os);
void PrintTo(const QDate &d, std::ostream *os);
void PrintTo(const QDateTime &t, std::ostream *os);

namespace app
{
class MDIForm1;
}

namespace platform
{
class OptionButton;

// A message box's icon, buttons and answer by name.
void PrintTo(MsgIcon icon, std::ostream *os);
void PrintTo(MsgButtons buttons, std::ostream *os);
void PrintTo(MsgAnswer answer, std::ostream *os);
// An outcome of the document opener by name; a value it does not name, by number.
void PrintTo(OpenResult result, std::ostream *os);
} // namespace platform

namespace test
{

// How long a test waits for something that is to happen by itself (a process, a file, a
// download, a window activated) before it calls it missing: far beyond what any machine needs,
// however busy or slowed by the sanitizers, so that only an event that never comes fails.
constexpr int kWaitMs = 60000;

// Handles events until the condition holds; false if it still does not after boundMs.
bool waitUntil(const std::function<bool()> &condition, int boundMs = kWaitMs);

// Handles events until the program has nothing left to do: two rounds of the event loop in a row
// deliver no event at all (nothing posted, no timer due, nothing from the window system) and
// where the keys go is settled (platform::focus::settling()). What shows then is what the user
// works with, so a test looks once instead of waiting for what it expects until a bound: a wrong
// control fails at once. False if the program is still busy after boundMs.
bool waitForRest(int boundMs = kWaitMs);

// While it lives, the timers that held picks never tick by themselves: a test that checks what a
// tick does runs the tick itself, and what it sees between two steps does not depend on how long
// the machine took over them. The timers stay started, with their intervals.
class HeldTimers : public QObject
{
  public:
    explicit HeldTimers(std::function<bool(const QTimer *)> held);
    ~HeldTimers() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    std::function<bool(const QTimer *)> held_;
};

struct Prompt {
    QString text;
    QString title;
    platform::MsgIcon icon;
    platform::MsgButtons buttons;
};

// Answers message boxes from a queue of expected prompts; a prompt nobody expected fails. Each box
// is the program's real one, shown modal over the window it belongs to, and it runs its own event
// loop as on the desktop: it takes the activation, and whatever the program has to do while it is
// up (queued signals, due zero-delay timers, deferred deletes) happens before it is answered. The
// answer is a click on its button, given once nothing more is left to do and no other box is over it.
class ScriptedMessages : public platform::QtMessageService
{
  public:
    struct Expect {
        QString text; // the whole text, or the part that must appear when partial
        platform::MsgAnswer answer;
        bool partial = false;
        // What happens while the box is up, before it is answered (the activation moving to another
        // window, a timer's work); what it sets going runs its course before the answer.
        std::function<void()> whileShown;
    };
    void expect(const QString &text, platform::MsgAnswer answer = platform::MsgAnswer::Ok);
    void expect(const QString &text, platform::MsgAnswer answer, std::function<void()> whileShown);
    void expectContaining(const QString &part, platform::MsgAnswer answer = platform::MsgAnswer::Ok);
    platform::MsgAnswer show(const QString &text, const QString &title, platform::MsgIcon icon,
                             platform::MsgButtons buttons) override;
    std::vector<Prompt> shown;
    std::deque<Expect> queue;
    bool allAnswered() const { return queue.empty(); }
    // The last box shown, and the box shown n-th (from 0). A box that never came fails the test
    // and reads as an empty prompt: the case goes on to say what it missed, the test program runs on.
    Prompt lastShown() const;
    Prompt shownAt(std::size_t n) const;

  protected:
    int exec(QMessageBox &box) override;

  private:
    // The answers of the boxes shown and not yet answered, the innermost last.
    std::vector<platform::MsgAnswer> answering_;
    std::vector<std::function<void()>> whileShown_;
};

class FakeClock : public platform::Clock
{
  public:
    double t = 1000.0;
    double step = 0.1;
    int ticks = 0;
    int calls = 0;
    std::map<int, double> jumpBeforeCall; // simulates slow work between two readings
    std::function<void(int)> onTick;      // what the user does while the program waits
    double now() override
    {
        ++calls;
        if (auto it = jumpBeforeCall.find(calls); it != jumpBeforeCall.end())
            t += it->second;
        return t;
    }
    void waitTick() override;
};

class FakeScreen : public platform::Screen
{
  public:
    platform::ScreenMetrics m;
    // The frame a window manager draws around top-level windows; unless a test sets one, the
    // frame Qt knows once the window shows (the offscreen platform's thin one).
    std::optional<QMargins> frame;
    FakeScreen();
    void set(int w, int h);
    platform::ScreenMetrics metrics() override { return m; }
    QMargins frameMargins(QWidget *window) override;
};

class FakeOpener : public platform::DocumentOpener
{
  public:
    platform::OpenResult result = platform::OpenResult::Ok;
    QStringList opened;
    void open(const QString &p, Done done) override
    {
        opened << p;
        if (done)
            done(result);
    }
};

// Every download fails at once, as with no server.
class FakeDownloader : public platform::Downloader
{
  public:
    QStringList urls;
    QList<qint64> caps;
    void download(const QString &url, const QString &, qint64 maxBytes, Done done) override
    {
        urls << url;
        caps << maxBytes;
        done(false);
    }
};

class FakeExit : public platform::ProgramExit
{
  public:
    int code = -1;
    void exit(int c) override { code = c; }
};

class FakeRandom : public platform::RandomSource
{
  public:
    double value = 0.0;
    double next() override { return value; }
};

// Each test: a copy of the demo database in its own program folder (pictures and
// documents linked in), fakes for every service, the database open.
class AppTest : public ::testing::Test
{
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates, loads and shows the main window as the start-up does.
    app::MDIForm1 *startMain();
    void closeAllForms();

    QTemporaryDir dir;
    QString dbPath;
    std::shared_ptr<ScriptedMessages> msgs;
    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<FakeScreen> screen;
    std::shared_ptr<FakeOpener> opener;
    std::shared_ptr<FakeExit> exitHook;
    std::shared_ptr<FakeRandom> random;
    std::shared_ptr<FakeDownloader> downloader;
    bool openDb = true;
};

// The screens the layout tests run on: below, at, across and above the design size.
inline const QList<QSize> kLayoutScreens = {QSize(1024, 768), QSize(1366, 768), QSize(1280, 800), QSize(1920, 1080)};
// "w1024x768" and so on, for a test parameter.
std::string screenName(const QSize &s);

// The shown controls of a window that do not lie inside their container (a frame, a picture
// box, the window), or that reach up to a frame's border line under its caption, each as
// "name: where". Separator lines (which run past their frame's bottom by design), tab strips
// (wider than the window by design) and Qt's own parts of a control are left out, and so is
// every control named in except. An option whose caption does not fit is listed too
// (captionWhole).
// Whether an option's caption, wrapped at its words, fits its place whole, also where the
// desktop rounds the scaled font up to the next whole pixel.
bool captionWhole(const platform::OptionButton *option);
QStringList controlsOutsideTheirFrames(const QWidget *window, const QStringList &except = {});

// Rows of a table, each as its values joined by "|", in table order.
QStringList tableRows(const QString &table, const QString &columns = QStringLiteral("*"));
int rowCount(const QString &table);

// What the system menu of a child window's frame offers, captions without their "&".
QStringList systemMenuEntries(const QWidget *form);

// How long a person holds the mouse button down in a click.
constexpr int kHoldMs = 100;

// A user's click on a control: the mouse pressed and released on it, its window active. The focus
// moves to the control first (a box being left asks its rule), then the control's own signals
// run. A control no user could click (hidden or disabled) fails the test.
void userClick(QWidget *control);
// The same at a point of the control (a tab of a tab strip, a row of a list's viewport).
void userClick(QWidget *control, QPoint at);
// The same with the button held down for holdMs, as a slow hand holds it, the program running on.
void userClick(QWidget *control, QPoint at, int holdMs);

} // namespace test

// A layout test's screen printed as its size when a case fails (gtest would print its bytes).
void PrintTo(const QSize &s, std::ostream *os);
