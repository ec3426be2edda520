#include "platform/Services.h"

#include "platform/DesktopOpener.h"
#include "platform/OutputFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace platform
{

namespace
{

class RealClock : public Clock
{
  public:
    RealClock() { timer_.start(); }
    double now() override { return static_cast<double>(timer_.nsecsElapsed()) / 1e9; }
    void waitTick() override
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }

  private:
    QElapsedTimer timer_;
};

class RealScreen : public Screen
{
  public:
    ScreenMetrics metrics() override
    {
        ScreenMetrics m;
        if (QScreen *s = QGuiApplication::primaryScreen()) {
            m.widthPx = s->geometry().width();
            m.heightPx = s->geometry().height();
            m.workAreaPx = s->availableGeometry();
        }
        return m;
    }
};

class RealRandom : public RandomSource
{
  public:
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};

class RealDownloader : public Downloader
{
  public:
    bool download(const QString &url, const QString &file) override
    {
        QNetworkAccessManager nam;
        QNetworkRequest req{QUrl(url)};
        req.setTransferTimeout(15000);
        QNetworkReply *reply = nam.get(req);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        const bool ok = reply->error() == QNetworkReply::NoError;
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        if (!ok)
            return false;
        // Written aside and renamed into place, so a failure keeps the earlier file.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(body);
        return out.commit();
    }
};

class RealExit : public ProgramExit
{
  public:
    void exit(int code) override { QCoreApplication::exit(code); }
};

class RealWallClock : public WallClock
{
  public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace

Services &services()
{
    static Services s = [] {
        Services r;
        r.clock = std::make_shared<RealClock>();
        r.screen = std::make_shared<RealScreen>();
        r.random = std::make_shared<RealRandom>();
        r.downloader = std::make_shared<RealDownloader>();
        r.opener = makeDesktopOpener();
        r.programExit = std::make_shared<RealExit>();
        r.wallClock = std::make_shared<RealWallClock>();
        r.fileWriter = makeRealFileWriter();
        return r;
    }();
    return s;
}

void resetRealServices()
{
    Services &s = services();
    s.clock = std::make_shared<RealClock>();
    s.screen = std::make_shared<RealScreen>();
    s.random = std::make_shared<RealRandom>();
    s.downloader = std::make_shared<RealDownloader>();
    s.opener = makeDesktopOpener();
    s.programExit = std::make_shared<RealExit>();
    s.wallClock = std::make_shared<RealWallClock>();
    s.fileWriter = makeRealFileWriter();
}

} // namespace platform
