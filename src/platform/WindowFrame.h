#pragma once
// A top-level window placed by its outer edge: the frame the window manager draws around it
// counts, so a window given an area fills it, title bar and borders included.
#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace platform
{

// The window manager's frame around a top-level window, in the window's own (scaled) pixels.
// Known from the moment the window shows; before that the window manager is asked what it will
// draw, and only where it cannot tell is the frame taken as none.
QMargins windowManagerFrame(QWidget *window);

// The client area whose frame fills the area.
inline QRect clientRectInside(const QRect &area, const QMargins &frame)
{
    return area.marginsRemoved(frame);
}

// The window's outer edge, given its frame.
QRect outerRect(const QWidget *window, const QMargins &frame);

// Runs check each time the window shows on the screen (from its first show on; call it once the
// window has its native window). By then the window manager has framed it, also where it could
// not tell the frame in advance.
void whenExposed(QWidget *window, std::function<void()> check);

// Moves and sizes the window so that its frame fills the area.
void fitFrameToArea(QWidget *window, const QRect &area, const QMargins &frame);

} // namespace platform
