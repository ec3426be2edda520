#pragma once
// Every message box of the program goes through here, so tests can script the answers.
#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform
{

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgAnswer { Ok, Cancel, Yes, No };

inline const QString kAppTitle = QStringLiteral("Kanvelo");

class MessageService
{
  public:
    virtual ~MessageService() = default;
    virtual MsgAnswer show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons) = 0;
};

// A box given no title shows the application title.
MsgAnswer msgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString &title = QString());

void setMessageService(std::shared_ptr<MessageService> service);
MessageService &messageService();

// The window a box belongs to: the active window, else the main window, else (before the main
// window shows) the program's window on the screen.
QWidget *messageBoxParent();
// How wide a box must be for the window manager to show its title whole.
int messageBoxMinimumWidth(const QWidget *box, const QString &title);

// The real one: a modal QMessageBox with a parent window, wide enough for its title.
class QtMessageService : public MessageService
{
  public:
    MsgAnswer show(const QString &text, const QString &title, MsgIcon icon, MsgButtons buttons) override;

  protected:
    // Runs the box's own modal loop until it is answered; returns the button that answered it.
    virtual int exec(QMessageBox &box);
};

} // namespace platform
