#include "TestSupport.h"

#include "app/Global.h"
#include "app/MDIForm1.h"
#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Focus.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <ostream>
#include <utility>

namespace
{

// Bytes between quotes as a C++ literal would hold them; those of a character beyond ASCII are
// written as they are when the whole is UTF-8 text, escaped otherwise.
void printLiteral(const QByteArray &bytes, bool utf8, std::ostream *os)
{
    static const char hex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            *os << "\\\"";
            break;
        case '\\':
            *os << "\\\\";
            break;
        case '\r':
            *os << "\\r";
            break;
        case '\n':
            *os << "\\n";
            break;
        case '\t':
            *os << "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7F || (u >= 0x80 && !utf8))
                *os << "\\x" << hex[u >> 4] << hex[u & 0xF];
            else
                *os << c;
        }
    }
    *os << '"';
}

} // namespace

void PrintTo(const QString &s, std::ostream *os)
{
    printLiteral(s.toUtf8(), true, os);
}

void PrintTo(const QStringList &list, std::ostream *os)
{
    // Every entry, not the first few a container is cut to: the difference may lie further on.
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : " ");
        PrintTo(list[i], os);
    }
    *os << (list.isEmpty() ? "}" : " }");
}

void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    // A large file's bytes are cut, with their length told.
    constexpr qsizetype kShown = 4096;
    const QByteArray shown = bytes.left(kShown);
    printLiteral(shown, QString::fromUtf8(shown).toUtf8() == shown, os);
    if (bytes.size() > kShown)
        *os << "... (" << bytes.size() << " bytes)";
}

void PrintTo(const QChar &c, std::ostream *os)
{
    *os << '\'' << QString(c).toStdString() << "' (U+" << QString::number(c.unicode(), 16).toUpper().toStdString()
        << ')';
}

void PrintTo(const QVariant &v, std::ostream *os)
{
    if (!v.isValid()) {
        *os << "QVariant()";
        return;
    }
    *os << "QVariant(" << v.typeName() << ", ";
    PrintTo(v.toString(), os);
    *os << ')';
}

void PrintTo(const QDate &d, std::ostream *os)
{
    *os << (d.isValid() ? d.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}

void PrintTo(const QDateTime &t, std::ostream *os)
{
    *os << (t.isValid() ? t.toString(Qt::ISODateWithMs).toStdString() : std::string("(no date and time)"));
}

namespace platform
{

void PrintTo(MsgIcon icon, std::ostream *os)
{
    static const char *const names[] = {"None", "Critical", "Question", "Exclamation", "Information"};
    *os << "MsgIcon::" << names[static_cast<int>(icon)];
}

void PrintTo(MsgButtons buttons, std::ostream *os)
{
    static const char *const names[] = {"Ok", "OkCancel", "YesNo"};
    *os << "MsgButtons::" << names[static_cast<int>(buttons)];
}

void PrintTo(MsgAnswer answer, std::ostream *os)
{
    static const char *const names[] = {"Ok", "Cancel", "Yes", "No"};
    *os << "MsgAnswer::" << names[static_cast<int>(answer)];
}

// Named case by case, so that a value added to the enum and not here is printed by number rather
// than read from past the end of a table.
static const char *openResultName(OpenResult result)
{
    switch (result) {
    case OpenResult::Ok:
        return "Ok";
    case OpenResult::NoAssociation:
        return "NoAssociation";
    case OpenResult::Failed:
        return "Failed";
    case OpenResult::NoAnswer:
        return "NoAnswer";
    case OpenResult::CannotStart:
        return "CannotStart";
    case OpenResult::InProgress:
        return "InProgress";
    case OpenResult::Refused:
        return "Refused";
    }
    return nullptr;
}

void PrintTo(OpenResult result, std::ostream *os)
{
    if (const char *name = openResultName(result))
        *os << "OpenResult::" << name;
    else
        *os << "OpenResult(" << static_cast<int>(result) << ")";
}

} // namespace platform

namespace test
{

bool waitUntil(const std::function<bool()> &condition, int boundMs)
{
    return QTest::qWaitFor(condition, boundMs);
}

namespace
{

// Counts every event delivered to any object while it lives.
class EventCount : public QObject
{
  public:
    EventCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject *, QEvent *) override
    {
        ++count;
        return false;
    }
    int count = 0;
};

} // namespace

bool waitForRest(int boundMs)
{
    const QDeadlineTimer bound(boundMs);
    EventCount events;
    int quietRounds = 0;
    while (quietRounds < 2) {
        if (bound.hasExpired())
            return false;
        events.count = 0;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (events.count > 0) {
            quietRounds = 0;
        } else if (platform::focus::settling() && !QApplication::activeModalWidget() &&
                   !QApplication::activePopupWidget()) {
            // Nothing to do but wait for the moment the keys are settled. (An open list or box keeps
            // them from being settled for as long as it is up: what the user sees is that list.)
            quietRounds = 0;
            QTest::qSleep(1);
        } else {
            ++quietRounds;
        }
    }
    return true;
}

HeldTimers::HeldTimers(std::function<bool(const QTimer *)> held) : held_(std::move(held))
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeldTimers::~HeldTimers()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldTimers::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Timer)
        if (const auto *timer = qobject_cast<const QTimer *>(watched); timer && held_(timer))
            return true;
    return QObject::eventFilter(watched, event);
}

void ScriptedMessages::expect(const QString &text, platform::MsgAnswer answer)
{
    queue.push_back({text, answer, false, {}});
}

void ScriptedMessages::expect(const QString &text, platform::MsgAnswer answer, std::function<void()> whileShown)
{
    queue.push_back({text, answer, false, std::move(whileShown)});
}

void ScriptedMessages::expectContaining(const QString &part, platform::MsgAnswer answer)
{
    queue.push_back({part, answer, true, {}});
}

Prompt ScriptedMessages::lastShown() const
{
    if (shown.empty()) {
        ADD_FAILURE() << "no message box was shown";
        return {};
    }
    return shown.back();
}

Prompt ScriptedMessages::shownAt(std::size_t n) const
{
    if (n >= shown.size()) {
        ADD_FAILURE() << "message box " << n + 1 << " was never shown (" << shown.size() << " shown)";
        return {};
    }
    return shown[n];
}

platform::MsgAnswer ScriptedMessages::show(const QString &text, const QString &title, platform::MsgIcon icon,
                                           platform::MsgButtons buttons)
{
    shown.push_back({text, title, icon, buttons});
    platform::MsgAnswer answer = buttons == platform::MsgButtons::Ok      ? platform::MsgAnswer::Ok
                                 : buttons == platform::MsgButtons::YesNo ? platform::MsgAnswer::No
                                                                          : platform::MsgAnswer::Cancel;
    std::function<void()> whileShown;
    if (queue.empty()) {
        ADD_FAILURE() << "unexpected message box: " << text.toStdString();
    } else {
        const Expect e = queue.front();
        queue.pop_front();
        const bool match = e.partial ? text.contains(e.text) : text == e.text;
        EXPECT_TRUE(match) << "message box: " << text.toStdString() << "\nexpected: " << e.text.toStdString();
        answer = e.answer;
        whileShown = e.whileShown;
    }
    answering_.push_back(answer);
    whileShown_.push_back(std::move(whileShown));
    const platform::MsgAnswer given = platform::QtMessageService::show(text, title, icon, buttons);
    whileShown_.pop_back();
    answering_.pop_back();
    return given;
}

namespace
{

QMessageBox::StandardButton buttonOf(platform::MsgAnswer answer)
{
    switch (answer) {
    case platform::MsgAnswer::Ok:
        return QMessageBox::Ok;
    case platform::MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case platform::MsgAnswer::Yes:
        return QMessageBox::Yes;
    case platform::MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::NoButton;
}

// Clicks a box's button once the program has had its turn: every event delivered while the box is
// up counts as something still going on, and the answer comes after two rounds of the box's loop
// in which nothing but this timer ran. A box shown over this one is answered first.
class BoxAnswer : public QObject
{
  public:
    BoxAnswer(QMessageBox *box, QAbstractButton *button, std::function<void()> whileShown)
        : QObject(box), box_(box), button_(button), whileShown_(std::move(whileShown))
    {
        QCoreApplication::instance()->installEventFilter(this);
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, [this] { round(); });
        timer_.start();
    }
    ~BoxAnswer() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (watched != &timer_)
            ++events_;
        return false;
    }

  private:
    // Beyond any program's own work: a loop that never settles still gets its answer.
    static constexpr int kMaxRounds = 100000;

    void round()
    {
        if (whileShown_) {
            // Run from the box's own loop, as anything that happens while a box is up.
            const std::function<void()> act = std::exchange(whileShown_, nullptr);
            act();
            ++events_;
        }
        quietRounds_ = events_ == 0 ? quietRounds_ + 1 : 0;
        events_ = 0;
        ++rounds_;
        const bool settled = quietRounds_ >= 2 || rounds_ >= kMaxRounds;
        if (!settled || QApplication::activeModalWidget() != box_) {
            timer_.start();
            return;
        }
        button_->click();
    }

    QMessageBox *box_;
    QAbstractButton *button_;
    std::function<void()> whileShown_;
    QTimer timer_;
    int events_ = 0;
    int quietRounds_ = 0;
    int rounds_ = 0;
};

} // namespace

int ScriptedMessages::exec(QMessageBox &box)
{
    QAbstractButton *button = box.button(buttonOf(answering_.back()));
    if (!button) {
        ADD_FAILURE() << "the box offers no such answer: " << box.text().toStdString();
        button = box.buttons().value(0);
    }
    new BoxAnswer(&box, button, whileShown_.back());
    const QPointer<QWidget> before = QApplication::activeWindow();
    const QPointer<QWidget> over = box.parentWidget() ? box.parentWidget()->window() : nullptr;
    const int result = box.exec();
    // The window manager gives the activation back to the window the box stood over, as soon as
    // the box has gone: the desktop's way, which the headless platform leaves out.
    QWidget *back = over && over->isVisible() ? over.data() : before.data();
    if (back && back->isVisible() && !QApplication::activeWindow()) {
        back->activateWindow();
        QApplication::setActiveWindow(back);
    }
    return result;
}

void FakeClock::waitTick()
{
    ++ticks;
    t += step;
    if (onTick)
        onTick(ticks);
    QCoreApplication::processEvents();
}

FakeScreen::FakeScreen()
{
    set(1280, 800);
}

QMargins FakeScreen::frameMargins(QWidget *window)
{
    if (frame)
        return *frame;
    return window->isVisible() && window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

void FakeScreen::set(int w, int h)
{
    m.widthPx = w;
    m.heightPx = h;
    m.workAreaPx = QRect(0, 0, w, h - 40);
}

static void linkDir(const QString &from, const QString &to)
{
    if (QFileInfo::exists(from))
        QFile::link(from, to);
}

void AppTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    const QString appDir = QStringLiteral(KANVELO_APP_DIR);
    dbPath = dir.path() + QStringLiteral("/NormDB.sqlite");
    ASSERT_TRUE(QFile::copy(appDir + QStringLiteral("/NormDB.sqlite"), dbPath)) << "demo database missing";
    QFile(dbPath).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    linkDir(appDir + QStringLiteral("/Pictures"), dir.path() + QStringLiteral("/Pictures"));
    linkDir(appDir + QStringLiteral("/Txt"), dir.path() + QStringLiteral("/Txt"));
    QDir(dir.path()).mkdir(QStringLiteral("Спецификации"));
    platform::setProgramFolder(dir.path());

    msgs = std::make_shared<ScriptedMessages>();
    platform::setMessageService(msgs);
    clock = std::make_shared<FakeClock>();
    screen = std::make_shared<FakeScreen>();
    opener = std::make_shared<FakeOpener>();
    exitHook = std::make_shared<FakeExit>();
    random = std::make_shared<FakeRandom>();
    downloader = std::make_shared<FakeDownloader>();
    auto &s = platform::services();
    s.clock = clock;
    s.screen = screen;
    s.opener = opener;
    s.programExit = exitHook;
    s.random = random;
    s.downloader = downloader;
    if (openDb)
        Global::OpenDatabase(dbPath);
}

app::MDIForm1 *AppTest::startMain()
{
    auto *m = new app::MDIForm1();
    m->MDIForm_Load();
    m->show();
    QCoreApplication::processEvents();
    return m;
}

void AppTest::closeAllForms()
{
    for (platform::Form *f : platform::forms::loadedInOrder()) {
        platform::forms::forgetForm(f);
        delete f;
    }
}

void AppTest::TearDown()
{
    closeAllForms();
    delete app::MDIForm1::instance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db::close();
    Global::ReleaseInstanceLock();
    EXPECT_TRUE(msgs->allAnswered()) << "a scripted answer was never asked for: "
                                     << msgs->queue.front().text.toStdString();
    platform::setMessageService(std::make_shared<platform::QtMessageService>());
    platform::resetRealServices();
}

std::string screenName(const QSize &s)
{
    return "w" + std::to_string(s.width()) + "x" + std::to_string(s.height());
}

static bool shownUpTo(const QWidget *w, const QWidget *window)
{
    for (; w && w != window; w = w->parentWidget())
        if (!platform::ownVisible(w))
            return false;
    return w == window;
}

bool captionWhole(const platform::OptionButton *option)
{
    // Text is drawn at a whole number of pixels. The scaled font's exact size lies between two
    // of them, and a client area a few pixels larger than the test's (another frame or panel of
    // the desktop) can round it up instead of down: the caption must fit at the larger size.
    QFont font = option->font();
    const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * option->logicalDpiY() / 72.0;
    font.setPixelSize(static_cast<int>(std::ceil(px - 1e-9)));
    const QRect place = option->captionRect();
    const QRect needed =
        QFontMetrics(font).boundingRect(QRect(0, 0, place.width(), 10000), Qt::TextWordWrap, option->text());
    return option->captionFits() && needed.width() <= place.width() && needed.height() <= place.height();
}

QStringList controlsOutsideTheirFrames(const QWidget *window, const QStringList &except)
{
    QStringList out;
    for (const QWidget *c : window->findChildren<QWidget *>()) {
        const QString name = c->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1String("Line")) ||
            qobject_cast<const QTabBar *>(c) || except.contains(name) || !shownUpTo(c, window))
            continue;
        const QWidget *parent = c->parentWidget();
        const QRect r = c->geometry();
        const QString where = QStringLiteral("%1,%2 %3x%4 in %5 %6x%7")
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height())
                                  .arg(parent->objectName())
                                  .arg(parent->width())
                                  .arg(parent->height());
        if (const auto *option = qobject_cast<const platform::OptionButton *>(c); option && !captionWhole(option))
            out << name + QStringLiteral(": caption clipped, ") + where;
        if (!parent->rect().contains(r))
            out << name + QStringLiteral(": outside, ") + where;
        else if (const auto *frame = qobject_cast<const QGroupBox *>(parent);
                 frame && !frame->title().isEmpty() && r.top() <= platform::frameBorderTop(frame))
            out << name + QStringLiteral(": on the border line at ") +
                       QString::number(platform::frameBorderTop(frame)) + QStringLiteral(", ") + where;
    }
    return out;
}

QStringList tableRows(const QString &table, const QString &columns)
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid").arg(columns, table));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList v;
        for (int i = 0; i < rs.fieldCount(); ++i)
            v << rs.text(i);
        out << v.join(QLatin1Char('|'));
    }
    return out;
}

QStringList systemMenuEntries(const QWidget *form)
{
    QStringList out;
    auto *sw = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    if (!sw || !sw->systemMenu())
        return out;
    for (QAction *a : sw->systemMenu()->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator())
            out << QString(a->text()).remove(QLatin1Char('&'));
    return out;
}

int rowCount(const QString &table)
{
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    return rs.field(0).toInt();
}

void userClick(QWidget *control)
{
    ASSERT_NE(control, nullptr) << "no control to click";
    userClick(control, control->rect().center());
}

void userClick(QWidget *control, QPoint at)
{
    userClick(control, at, kHoldMs);
}

void userClick(QWidget *control, QPoint at, int holdMs)
{
    ASSERT_NE(control, nullptr) << "no control to click";
    ASSERT_TRUE(control->isVisible()) << control->objectName().toStdString() << " is not shown";
    ASSERT_TRUE(control->isEnabled()) << control->objectName().toStdString() << " is disabled";
    QWidget *window = control->window();
    // An open menu is never the active window: the one it opened over stays so.
    const bool popup = window->windowType() == Qt::Popup;
    if (!popup && QApplication::activeWindow() != window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWaitMs)) << control->objectName().toStdString();
    }
    // A person's click: the pointer comes to the control, the button goes down, stays down for a
    // moment while the program goes on (queued work, timers, activations), then comes up.
    // The window as the person sees it: what the program had still to do is done before the hand
    // moves.
    QCoreApplication::processEvents();
    if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget()) {
        EXPECT_TRUE(waitUntil([] { return !platform::focus::settling(); })) << "the keys never settled";
    }
    QTest::mouseMove(control, at);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
    QTest::qWait(holdMs);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace test

void PrintTo(const QSize &s, std::ostream *os)
{
    *os << test::screenName(s);
}
