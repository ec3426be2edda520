#include "platform/Messages.h"

#include "platform/Focus.h"

#include <QApplication>
#include <QMessageBox>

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
    const MsgAnswer answer = current()->show(text, title.isEmpty() ? kAppTitle : title, icon, buttons);
    focus::restore(before);
    return answer;
}

MsgAnswer QtMessageService::show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // A lone carriage return breaks the line, as the system's boxes show it.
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
        box.setButtonText(QMessageBox::Cancel, QStringLiteral("Отмена"));
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setButtonText(QMessageBox::Yes, QStringLiteral("Да"));
        box.setButtonText(QMessageBox::No, QStringLiteral("Нет"));
        break;
    }
    switch (box.exec()) {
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
