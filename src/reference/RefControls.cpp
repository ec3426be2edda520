/*
 * Places reference-window controls in twips, sizes report-list columns, and supplies the panel tab
 * strip and the drawing's shapes. setRect stores the exact twips rectangle as a widget property
 * beside its pixel geometry. rectOf returns that rectangle while the pixels still match it, so
 * repeated single-edge setters do not pile up pixel rounding. Combo boxes keep the height their
 * style gives them.
 */
#include "reference/RefControls.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <algorithm>

namespace reference
{

using platform::TwipRect;

namespace
{
const char *const kTwips = "twipRect";

QRect pxOf(const QWidget *w, const TwipRect &r)
{
    QRect px = r.toPx();
    // A combo box keeps the height its style gives it.
    if (qobject_cast<const QComboBox *>(w))
        px.setHeight(w->height());
    return px;
}
} // namespace

TwipRect rectOf(const QWidget *w)
{
    const QVariant v = w->property(kTwips);
    if (v.isValid()) {
        const QList<QVariant> l = v.toList();
        const TwipRect r{l.value(0).toDouble(), l.value(1).toDouble(), l.value(2).toDouble(), l.value(3).toDouble()};
        // The stored rectangle is used only while converting it again gives the widget's present
        // geometry. A move or resize from anywhere else makes it stale, and the twips are then
        // read from the pixels.
        if (pxOf(w, r) == w->geometry()) {
            TwipRect out = r;
            if (qobject_cast<const QComboBox *>(w))
                out.height = platform::pxToTwips(w->height());
            return out;
        }
    }
    return platform::geometryTwips(w);
}

void setRect(QWidget *w, const TwipRect &r)
{
    w->setProperty(kTwips, QList<QVariant>{r.left, r.top, r.width, r.height});
    w->setGeometry(pxOf(w, r));
}

void setLeft(QWidget *w, double v)
{
    TwipRect r = rectOf(w);
    r.left = v;
    setRect(w, r);
}

void setTop(QWidget *w, double v)
{
    TwipRect r = rectOf(w);
    r.top = v;
    setRect(w, r);
}

void setWidth(QWidget *w, double v)
{
    TwipRect r = rectOf(w);
    r.width = v;
    setRect(w, r);
}

void setHeight(QWidget *w, double v)
{
    TwipRect r = rectOf(w);
    r.height = v;
    setRect(w, r);
}

void widenColumnsToContents(platform::ReportListView *list)
{
    const int columns = static_cast<int>(list->list()->headers().size());
    int used = 0;
    for (int i = 0; i < columns; ++i) {
        // The header-based width is kept so that contents narrower than their header do not shrink
        // the column.
        const int byHeader = list->columnWidth(i);
        list->resizeColumnToContents(i);
        int width = std::max(byHeader, list->columnWidth(i));
        // The last column also takes what the viewport leaves. For example, a 500 px viewport with
        // earlier columns of 120 and 180 makes the last at least 200.
        if (i == columns - 1)
            width = std::max(width, list->viewport()->width() - used);
        list->setColumnWidth(i, width);
        used += width;
    }
}

void setFaceColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

PanelTabStrip::PanelTabStrip(QWidget *parent) : platform::TabStrip(parent)
{
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    // A click on the picture tab shown brings the product's picture back after the default one.
    selectedTabClickRuns = true;
}

void PanelTabStrip::addKeyedTab(const QString &key, const QString &caption)
{
    // Blocking signals means adding a tab emits nothing, not even the current-tab change that the
    // first added tab causes.
    const QSignalBlocker block(this);
    const int i = addTab(caption);
    setTabData(i, key);
}

QString PanelTabStrip::tabKey(int number) const
{
    // Tabs are numbered from 1 here, so number 1 reads index 0. A number out of range gives an
    // empty key.
    return tabData(number - 1).toString();
}

QStringList PanelTabStrip::captions() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << tabText(i);
    return out;
}

double PanelTabStrip::firstTabHeightTwips() const
{
    return platform::pxToTwips(count() > 0 ? tabRect(0).height() : 0);
}

void PanelTabStrip::paintEvent(QPaintEvent *event)
{
    {
        // The page under the tabs, as a tab widget draws it.
        QStylePainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        const int tabHeight = count() > 0 ? tabRect(0).height() : 0;
        // The frame starts one pixel above the tabs' bottom so the tabs overlap its top line. Its
        // height is never negative when the strip is shorter than a tab.
        opt.rect = QRect(0, tabHeight - 1, width(), std::max(0, height() - tabHeight + 1));
        opt.shape = QTabBar::RoundedNorth;
        opt.tabBarSize = QSize(width(), tabHeight);
        p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
    }
    // The inner painter has ended by now, and the tabs drawn next lie over the frame.
    platform::TabStrip::paintEvent(event);
}

ShapeBox::ShapeBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeBox::setFillColour(const QColor &c)
{
    fill_ = c;
    update();
}

void ShapeBox::setBorderColour(const QColor &c)
{
    border_ = c;
    update();
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(border_);
    p.setBrush(fill_);
    // Shrinking by one pixel keeps the pen's right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

LineControl::LineControl(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLine(double x1, double y1, double x2, double y2)
{
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    // The widget is the line's bounding box, at least one pixel across.
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    QRect r = TwipRect{left, top, std::abs(x2 - x1), std::abs(y2 - y1)}.toPx();
    // The extra pixel includes the end point. A horizontal line of zero height still gets a box
    // one pixel tall.
    r.setWidth(std::max(1, r.width() + 1));
    r.setHeight(std::max(1, r.height() + 1));
    setGeometry(r);
    update();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    // End points go from the parent's twips to the widget's own pixels by subtracting its
    // position.
    const QPoint a(platform::twipsToPx(X1) - x(), platform::twipsToPx(Y1) - y());
    const QPoint b(platform::twipsToPx(X2) - x(), platform::twipsToPx(Y2) - y());
    p.drawLine(a, b);
}

} // namespace reference
