#pragma once
// Controls of the reference windows that the platform does not have: a tab strip drawn with
// its page, rectangles and lines of the calculator's drawing, and twips geometry kept exact from
// one layout to the next.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/Twips.h"

#include <QColor>

namespace reference
{

// Geometry in twips. A rectangle set here is read back exactly as long as the control has
// not been moved by anything else since; otherwise it is read from the control's pixels.
platform::TwipRect rectOf(const QWidget *w);
void setRect(QWidget *w, const platform::TwipRect &r);
void setLeft(QWidget *w, double v);
void setTop(QWidget *w, double v);
void setWidth(QWidget *w, double v);
void setHeight(QWidget *w, double v);

// After the columns are sized to their headers: no column narrower than its contents, and the
// last one reaching the list's right edge, as the list control does it for its last column.
void widenColumnsToContents(platform::ReportListView *list);

// A face colour for a button or a background colour for a frame.
void setFaceColour(QWidget *w, const QColor &colour);

// A tab strip whose whole rectangle is its page: tabs along the top, a framed page below.
// Tabs carry keys; the first tab is the one the strip is designed with.
class PanelTabStrip : public platform::TabStrip
{
    Q_OBJECT
  public:
    explicit PanelTabStrip(QWidget *parent = nullptr);
    void addKeyedTab(const QString &key, const QString &caption);
    QString tabKey(int number) const; // 1-based
    QString selectedKey() const { return tabKey(selectedTab()); }
    QStringList captions() const;
    // Height of the first tab, in twips.
    double firstTabHeightTwips() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
    QSize minimumSizeHint() const override { return {0, 0}; }
};

// A filled rectangle of the drawing.
class ShapeBox : public QWidget
{
    Q_OBJECT
  public:
    explicit ShapeBox(QWidget *parent = nullptr);
    void setFillColour(const QColor &c);
    void setBorderColour(const QColor &c);
    QColor fillColour() const { return fill_; }
    QColor borderColour() const { return border_; }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QColor fill_ = Qt::white;
    QColor border_ = Qt::black;
};

// A line of the drawing between two points, in twips of its parent.
class LineControl : public QWidget
{
    Q_OBJECT
  public:
    explicit LineControl(QWidget *parent = nullptr);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    void setLine(double x1, double y1, double x2, double y2);

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace reference
