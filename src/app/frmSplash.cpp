#include "app/frmSplash.h"

#include "platform/Handlers.h"
#include "platform/Paths.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace app
{

using platform::TwipRect;

frmSplash::frmSplash() : platform::Form(kFormName)
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(TwipRect{0, 0, 8295, 5895}.toPx().size());
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(TwipRect{0, 0, 8310, 5985}.toPx());
    Picture1->setScaledContents(true);
    // A missing splash picture leaves the window plain.
    Picture1->setPixmap(platform::loadPicture(QStringLiteral("\\Pictures\\Splash.jpg")));
    Label1 = new QLabel(QStringLiteral("Load..."), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwipRect{840, 5520, 1575, 255}.toPx());
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(9);
    f.setBold(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: white;"));
    ProgressBar1 = new platform::ProgressBar(Picture1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(TwipRect{2400, 5520, 3135, 240}.toPx());
    ProgressBar1->setRange(0, kBarMaximum);
    ProgressBar1->setValueD(0);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, [this] { platform::runHandler([this] { Timer1_Timer(); }); });
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
}

void frmSplash::Timer1_Timer()
{
    Timer1->setInterval(100);
    // The bar stops one short of full; the start-up fills it when the wait ends.
    ProgressBar1->setValueD(std::min<double>(ProgressBar1->valueD() + 1, kBarMaximum - 1));
}

void frmSplash::showEvent(QShowEvent *event)
{
    platform::Form::showEvent(event);
    // A window manager gives a splash window no keyboard focus of its own accord; without it a key
    // would not close the splash.
    activateWindow();
}

void frmSplash::keyPressEvent(QKeyEvent *)
{
    platform::runHandler([this] { unload(); });
}

} // namespace app
