#pragma once
// What the modules need of the main window: its status-bar panels, which hold the project's
// state (the active section's caption, the section count, the busy text), and the size of its
// client area, which the child windows fill. The main window fills it in; below it only this
// interface is known.
#include <QString>

namespace platform
{

class MainFrame
{
  public:
    virtual ~MainFrame() = default;
    // Panels are numbered 1..7.
    virtual QString panelText(int number) const = 0;
    virtual void setPanelText(int number, const QString &text) = 0;
    // The client area in twips.
    virtual double scaleWidthTwips() const = 0;
    virtual double scaleHeightTwips() const = 0;
};

// The main window registers itself while it lives (nullptr when it goes).
void setMainFrame(MainFrame *frame);
MainFrame *mainFrame();

// Status-bar panels by number, usable from any module. Without a main window the texts are kept
// here, so that the modules run without one.
QString panelText(int number);
void setPanelText(int number, const QString &text);

} // namespace platform
