/*
 * Builds the About box from twip rectangles, fills its texts in formLoad and sends its input to
 * the click handlers. The constructor lays out the labels, the etched separator and the two
 * buttons. formLoad parents the box to the main window and centres it there. Escape and Enter are
 * handled in keyPressEvent, and a release on the link label arrives through an event filter; each
 * runs its handler through platform::runHandler. System Info starts the first desktop tool it
 * finds and can start, and otherwise shows a message.
 */
#include "app/frmAbout.h"

#include "app/MDIForm1.h"

#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

namespace app
{

using platform::TwipRect;

frmAbout::frmAbout() : platform::Form(kFormName)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The box has a fixed size of 5730 by 3555 twips, and every rectangle below is in twips too,
    // converted with toPx.
    setFixedSize(TwipRect{0, 0, 5730, 3555}.toPx().size());
    // Each label gets its object name, its twip rectangle and word wrap, and is a child of the
    // dialog.
    auto label = [this](const char *name, const TwipRect &r) {
        auto *l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r.toPx());
        l->setWordWrap(true);
        return l;
    };
    picIcon = label("picIcon", {240, 240, 540, 540});
    picIcon->setScaledContents(true);
    picIcon->setPixmap(platform::loadPicture(QStringLiteral("\\Pictures\\Emblem.jpg")));
    lblTitle = label("lblTitle", {1050, 240, 3885, 480});
    QFont tf = lblTitle->font();
    tf.setPointSize(14);
    tf.setBold(true);
    lblTitle->setFont(tf);
    lblVersion = label("lblVersion", {1050, 780, 3885, 225});
    lblDescription = label("lblDescription", {1050, 1125, 3885, 1170});
    lblDisclaimer = label("lblDisclaimer", {255, 2625, 3870, 825});
    lblURL = label("lblURL", {1050, 2325, 3885, 255});
    lblURL->setCursor(Qt::PointingHandCursor);
    // The dialog watches this label's events so that a mouse release on it runs lblURL_Click.
    lblURL->installEventFilter(this);
    // Shown as a link: a click opens it.
    QFont uf = lblURL->font();
    uf.setUnderline(true);
    lblURL->setFont(uf);
    QPalette up = lblURL->palette();
    up.setColor(QPalette::WindowText, QColor(0, 0, 0xC0));
    lblURL->setPalette(up);
    // The etched separator above the notice and the buttons: a grey line over a white one.
    for (int i = 0; i < 2; ++i) {
        auto *line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1_%1").arg(i));
        line->setAutoFillBackground(true);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, i == 0 ? QColor(0x80, 0x80, 0x80) : QColor(Qt::white));
        line->setPalette(lp);
        // The second line sits 15 twips below the first, so the two make one 30-twip etched rule.
        line->setGeometry(TwipRect{225, 2580.0 + 15 * i, 5280, 15}.toPx());
        Line1[i] = line;
    }
    cmdOK = new platform::Button(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipRect{4245, 2625, 1260, 345}.toPx());
    cmdOK->setDefault(true);
    // Clicks reach the handlers through the button's onClick callback.
    cmdOK->onClick = [this] { cmdOk_Click(); };
    cmdSysInfo = new platform::Button(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(TwipRect{4260, 3075, 1245, 345}.toPx());
    cmdSysInfo->onClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::formLoad()
{
    // Owned by the main window: above it, centred on it, and no task-bar button of its own.
    if (MDIForm1 *m = MDIForm1::instance()) {
        // Passing the current flags keeps it a dialog window of its own while tying it to the main
        // window.
        setParent(m, windowFlags());
        const QRect owner = m->frameGeometry();
        // Centred by moving its top-left corner half its size back from the centre of the main
        // window's frame.
        move(owner.center() - QPoint(width() / 2, height() / 2));
    }
    setWindowTitle(QStringLiteral("About ") + platform::kAppTitle);
    lblVersion->setText(QStringLiteral("Version ") + kVersion);
    lblTitle->setText(platform::kAppTitle);
    lblDescription->setText(
        QStringLiteral("Свяжитесь с нами: \r\nТел.: +7 (000) 000-00-00\r\nE-mail: info@kanvelo.example"));
    lblDisclaimer->setText(
        QStringLiteral("Демонстрационная версия. Данные каталога вымышленного производителя «Канвело»."));
    lblURL->setText(QStringLiteral("www.kanvelo.example"));
}

void frmAbout::cmdOk_Click()
{
    unload();
}
void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}
void frmAbout::lblURL_Click()
{
    platform::services().opener->open(kMakerUrl);
}

void frmAbout::StartSysInfo()
{
    // No registry here: the desktop's own system-information tool, when one is installed.
    for (const char *tool : {"hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"}) {
        // findExecutable searches the executable path. A tool that is missing or fails to start
        // moves the search on to the next name, and the first one started ends it.
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    // Reached only when none of the four tools was found and started.
    platform::msgBox(QStringLiteral("System Information Is Unavailable At This Time"));
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    // OK is both the default and the cancel button; Enter on another focused button presses that one.
    if (event->key() == Qt::Key_Escape) {
        // Escape runs OK's click handler, which unloads the box.
        platform::runHandler([this] { cmdOK->runClickHandler(); });
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        // Enter clicks the focused push button when it belongs to this dialog, otherwise OK.
        // Capturing by reference holds because the lambda runs before this function returns.
        platform::runHandler([&] { (focused && focused->window() == this ? focused : cmdOK)->click(); });
        return;
    }
    platform::Form::keyPressEvent(event);
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblURL && event->type() == QEvent::MouseButtonRelease) {
        platform::runHandler([this] { lblURL_Click(); });
        // Returning true consumes the release, so the label does nothing more with it.
        return true;
    }
    return platform::Form::eventFilter(watched, event);
}

} // namespace app
