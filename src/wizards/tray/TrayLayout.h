#pragma once
// Placement of the tray window's controls on every resize: the banner, the tab strip, the
// step frames and the information frame, then the contents of the four step frames.
#include "platform/Twips.h"

#include <QHash>

class QAbstractButton;
class QFrame;

namespace wizards::tray
{

class frmProjectTrassa;

// Twips geometry of the controls during one layout: read from the widgets once, kept exact
// while the layout computes, written to the widgets as it goes.
class TwipsGeometry
{
  public:
    platform::TwipRect get(QWidget *w);
    double left(QWidget *w) { return get(w).left; }
    double top(QWidget *w) { return get(w).top; }
    double width(QWidget *w) { return get(w).width; }
    double height(QWidget *w) { return get(w).height; }
    void set(QWidget *w, const platform::TwipRect &r);
    void setLeft(QWidget *w, double v);
    void setTop(QWidget *w, double v);
    void setWidth(QWidget *w, double v);
    void setHeight(QWidget *w, double v);
    // A vertical line from (x, y1) to (x, y2); a horizontal one from (x1, y) to (x2, y).
    void setVLine(QFrame *line, double x, double y1, double y2);
    void setHLine(QFrame *line, double x1, double x2, double y);

  private:
    QHash<QWidget *, platform::TwipRect> cache_;
};

// A confirm button's Left: in the middle of the strip between a line at x and the frame's
// right edge at frameWidth; left of the line when the button is the wider.
double centredButtonLeft(double x, double frameWidth, double buttonWidth);

// The button colours of the wizard steps.
void setBackColour(QAbstractButton *button, int r, int g, int b);

namespace TrayLayout
{
// The resize handler's placement (after the proportional rescale).
void LayoutWindow(frmProjectTrassa &w);
// The hanger variant strip and its arrows as the window's strip state says.
void PlaceHangerStrip(frmProjectTrassa &w);
} // namespace TrayLayout

} // namespace wizards::tray

namespace fra1UPR
{
void LayoutStep1Frame();
}
namespace fra2Upr
{
void LayoutStep2Frame();
}
namespace fraVuborUPR
{
void LayoutStep3Frame();
}
namespace fra4Upr
{
void LayoutStep4Frame();
}
