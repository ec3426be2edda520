/*
 * Holds the registered main window and passes panel texts on to it, keeping a copy of each text
 * set so the panels can be read without one. Numbers outside 1..7 read empty and are not stored.
 */
#include "platform/MainFrame.h"

namespace platform
{

namespace
{
MainFrame *g_frame = nullptr;
// Index 0 is never used; panels 6 and 8 start with preset text.
QString g_fallbackPanels[8] = {{}, {}, {}, {}, {}, QStringLiteral("Участок №"), {}, QStringLiteral("0")};
} // namespace

void setMainFrame(MainFrame *frame)
{
    g_frame = frame;
}

MainFrame *mainFrame()
{
    return g_frame;
}

QString panelText(int number)
{
    if (number < 1 || number > 7)
        return {};
    return g_frame ? g_frame->panelText(number) : g_fallbackPanels[number];
}

void setPanelText(int number, const QString &text)
{
    if (number < 1 || number > 7)
        return;
    g_fallbackPanels[number] = text;
    if (g_frame)
        g_frame->setPanelText(number, text);
}

} // namespace platform
