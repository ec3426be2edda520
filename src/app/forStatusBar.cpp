/*
 * Places a control over one numbered panel of the main window's status bar. The panel's rectangle
 * is taken from the main window and turned into twips relative to the bar. The control is then
 * reparented to the bar and set 15 twips inside that rectangle.
 */
#include "app/forStatusBar.h"

#include "app/MDIForm1.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QStatusBar>

namespace forStatusBar
{

namespace
{
// The part's rectangle in twips, relative to the status bar.
platform::TwipRect partRect(QStatusBar *bar, int partIndex)
{
    app::MDIForm1 *m = app::MDIForm1::instance();
    // partIndex counts from 0 while MDIForm1::panel counts from 1, so part 0 is panel 1. With no
    // main window or no such panel the rectangle comes back empty.
    QWidget *panel = m ? m->panel(partIndex + 1) : nullptr;
    if (!panel)
        return {};
    const QRect r(panel->mapTo(bar, QPoint(0, 0)), panel->size());
    return platform::TwipRect::fromPx(r);
}

void dock(QWidget *control, QStatusBar *bar, int partIndex, bool keepHeight)
{
    const platform::TwipRect r = partRect(bar, partIndex);
    control->setParent(bar);
    // A combo keeps its own preferred height, while a progress bar takes the panel's height less
    // 15 twips at the top and 15 at the bottom: a 300-twip panel gives 270.
    const double height = keepHeight ? platform::pxToTwips(control->sizeHint().height()) : r.height - 30;
    control->setGeometry(platform::TwipRect{r.left + 15, r.top + 15, r.width - 30, height}.toPx());
    control->show();
    // Raising it keeps the control above the panel label it now covers.
    control->raise();
}
} // namespace

void DockProgressBarInStatusPanel(QWidget *control, QStatusBar *bar, int partIndex)
{
    dock(control, bar, partIndex, false);
}

void DockComboInStatusPanel(QComboBox *combo, QStatusBar *bar, int partIndex)
{
    dock(combo, bar, partIndex, true);
}

} // namespace forStatusBar
