#include "platform/Messages.h"

#include "platform/Focus.h"
#include "platform/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMdiArea>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace platform
{

namespace
{
std::shared_ptr<MessageService> &current()
{
    static std::shared_ptr<MessageService> s = std::make_shared<QtMessageService>();
    return s;
}
} // namespace

void setMessageService(std::shared_ptr<MessageService> service)
{
    current() = std::move(service);
}
MessageService &messageService()
{
    return *current();
}

MsgAnswer msgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    // The window and control the user worked in keep the focus once the box has closed.
    const focus::Memo before = focus::remember();
    MsgAnswer answer;
    {
        const ModalScope modal;
        answer = current()->show(text, title.isEmpty() ? kAppTitle : title, icon, buttons);
    }
    focus::restore(before);
    return answer;
}

QWidget *messageBoxParent()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    // Right after another box has closed no window is active yet.
    if (QMdiArea *area = forms::mdiArea())
        if (area->window()->isVisible())
            return area->window();
    // Before the main window shows: the splash, or whatever window of the program is on the screen.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            return w;
    return nullptr;
}

int messageBoxMinimumWidth(const QWidget *box, const QString &title)
{
    // The window manager sets the title in its own font, commonly bold, between the window's icon
    // and its buttons (minimise, maximise, close), with some room around each; the box's font made
    // bold and room for six title-bar squares keep it whole.
    QFont font = box->font();
    font.setBold(true);
    const int squares = 6 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    return QFontMetrics(font).horizontalAdvance(title) + squares;
}

int QtMessageService::exec(QMessageBox &box)
{
    return box.exec();
}

MsgAnswer QtMessageService::show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(messageBoxParent());
    // A box over a window that stays on top (the splash, while the start-up reports an error)
    // stays on top as well: the window manager would keep it beneath that window, out of sight.
    if (const QWidget *parent = box.parentWidget();
        parent && parent->window()->windowFlags() & Qt::WindowStaysOnTopHint)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    // A carriage return breaks the line, alone as well as before a line feed.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (icon) {
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
        break;
    }
    // A box is at least as wide as its title, so the window manager does not cut the title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins m = grid->contentsMargins();
        const int width = messageBoxMinimumWidth(&box, title) - m.left() - m.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    switch (exec(box)) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::OkCancel || buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    }
}

} // namespace platform
