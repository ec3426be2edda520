#pragma once
// The menu bar walked with the keys (Alt, then the arrows) shows the title it is on; the default
// style paints a title only while its menu is open, so a keyboard user could not see where Enter
// would go.
#include <QProxyStyle>

namespace platform
{

class MenuBarKeysStyle : public QProxyStyle
{
  public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// Puts the application's own style under MenuBarKeysStyle; nothing else of it changes.
void installMenuBarKeysStyle();

} // namespace platform
