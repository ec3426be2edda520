#include "platform/WindowFrame.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QThread>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cmath>

#ifdef KANVELO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace platform
{

namespace
{

#ifdef KANVELO_HAVE_XCB
// How long the window manager may take to say what frame it will draw.
constexpr int kFrameAnswerDeadlineMs = 500;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The CARDINAL values of a window property (at most max of them).
QList<uint32_t> cardinals(xcb_connection_t *c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t max)
{
    QList<uint32_t> values;
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, max), nullptr);
    if (r && r->format == 32) {
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n; ++i)
            values.append(v[i]);
    }
    std::free(r);
    return values;
}

struct Atoms {
    xcb_atom_t request = XCB_ATOM_NONE, extents = XCB_ATOM_NONE, supported = XCB_ATOM_NONE, check = XCB_ATOM_NONE;
};

const Atoms &atoms(xcb_connection_t *c)
{
    static const Atoms a{atom(c, "_NET_REQUEST_FRAME_EXTENTS"), atom(c, "_NET_FRAME_EXTENTS"),
                         atom(c, "_NET_SUPPORTED"), atom(c, "_NET_SUPPORTING_WM_CHECK")};
    return a;
}

xcb_connection_t *connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The frame the window manager announces for the window (_NET_FRAME_EXTENTS), native pixels.
bool announcedExtents(xcb_connection_t *c, xcb_window_t w, QMargins *native)
{
    const QList<uint32_t> v = cardinals(c, w, atoms(c).extents, XCB_ATOM_CARDINAL, 4);
    if (v.size() != 4)
        return false;
    *native = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3])); // left, right, top, bottom
    return true;
}

// Asks the window manager, before the window is mapped, which frame it will put around it
// (_NET_REQUEST_FRAME_EXTENTS) and waits a moment for the answer. False when the window manager
// does not offer the request or does not answer.
bool requestExtents(xcb_connection_t *c, xcb_window_t w, QMargins *native)
{
    const Atoms &a = atoms(c);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return false;
    const xcb_window_t root = tree->root;
    std::free(tree);
    if (a.request == XCB_ATOM_NONE || a.extents == XCB_ATOM_NONE)
        return false;
    // A window manager runs and offers the request.
    if (cardinals(c, root, a.check, XCB_ATOM_WINDOW, 1).isEmpty())
        return false;
    if (!cardinals(c, root, a.supported, XCB_ATOM_ATOM, 4096).contains(a.request))
        return false;
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = a.request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&ev));
    xcb_flush(c);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kFrameAnswerDeadlineMs) {
        if (announcedExtents(c, w, native))
            return true;
        QThread::msleep(2);
    }
    return false;
}

// The frame the window manager announces for the window; while the window is still hidden, the
// window manager is asked for it (once per window).
bool announcedFrame(QWidget *window, QMargins *native)
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    const bool hidden = !window->isVisible();
    if (hidden)
        window->winId(); // the native window the request names
    else if (!window->testAttribute(Qt::WA_WState_Created))
        return false;
    const auto w = static_cast<xcb_window_t>(window->winId());
    if (announcedExtents(c, w, native))
        return true;
    static const char *const kAsked = "kanveloFrameAsked";
    if (!hidden || window->property(kAsked).toBool())
        return false;
    window->setProperty(kAsked, true);
    return requestExtents(c, w, native);
}
#endif

// Scaled pixels, each side rounded up: a window fitted with it never reaches past the area.
QMargins toLogical(const QMargins &native, double dpr)
{
    if (dpr == 1.0)
        return native;
    auto s = [dpr](int v) { return static_cast<int>(std::ceil(v / dpr - 1e-9)); };
    return QMargins(s(native.left()), s(native.top()), s(native.right()), s(native.bottom()));
}

} // namespace

QMargins windowManagerFrame(QWidget *window)
{
    if (!window || !window->isWindow())
        return {};
#ifdef KANVELO_HAVE_XCB
    // The frame the window manager announces, in screen pixels (Qt rounds each side its own way).
    QMargins native;
    if (announcedFrame(window, &native))
        return toLogical(native, window->devicePixelRatioF());
#endif
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    return {};
}

namespace
{
class ExposeWatch : public QObject
{
  public:
    ExposeWatch(std::function<void()> check, QObject *parent) : QObject(parent), check_(std::move(check)) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            check_();
        return false;
    }

  private:
    std::function<void()> check_;
};
} // namespace

void whenExposed(QWidget *window, std::function<void()> check)
{
    static const char *const kWatched = "kanveloExposeWatched";
    if (!window->windowHandle() || window->property(kWatched).toBool())
        return;
    window->setProperty(kWatched, true);
    window->windowHandle()->installEventFilter(new ExposeWatch(std::move(check), window));
}

QRect outerRect(const QWidget *window, const QMargins &frame)
{
    return window->geometry().marginsAdded(frame);
}

void fitFrameToArea(QWidget *window, const QRect &area, const QMargins &frame)
{
    // The client area is placed itself, not the frame: the window manager keeps it where it is
    // asked to be and draws its frame around it.
    window->setGeometry(clientRectInside(area, frame));
}

} // namespace platform
