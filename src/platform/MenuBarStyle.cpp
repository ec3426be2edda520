#include "platform/MenuBarStyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace platform
{

void MenuBarKeysStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    // The menu bar takes the focus only while the keys walk it; a title under the mouse stays as
    // the style paints it.
    if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
        if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option)) {
            QStyleOptionMenuItem walked = *item;
            walked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &walked, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void installMenuBarKeysStyle()
{
    if (dynamic_cast<MenuBarKeysStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new MenuBarKeysStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace platform
