#include "app/Global.h"

#include "app/BannerList.h"
#include "app/MDIForm1.h"
#include "app/frmBanner.h"
#include "app/frmSplash.h"
#include "db/Db.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLockFile>
#include <memory>

namespace Global
{

namespace
{
std::unique_ptr<QLockFile> g_lock;
QString g_dbPath;

QString defaultLockPath()
{
    const QByteArray h =
        QCryptographicHash::hash(platform::programFolder().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QDir::tempPath() + QStringLiteral("/kanvelo-") + QString::fromLatin1(h) + QStringLiteral(".lock");
}

void critical(const QString &text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}
} // namespace

QString databasePath()
{
    return g_dbPath.isEmpty() ? platform::programPath(QStringLiteral("\\NormDB.sqlite")) : g_dbPath;
}

void OpenDatabase(const QString &path)
{
    if (!path.isEmpty())
        g_dbPath = path;
    db::open(databasePath());
}

bool DownloadUrlToFile(const QString &url, const QString &file)
{
    return platform::services().downloader->download(url, file);
}

QString BannerGifPath;

QString BannerHost()
{
    const char *name = "KANVELO_BANNER_HOST";
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).trimmed() : kDefaultBannerHost;
}

void ShowBanner()
{
    const QString host = BannerHost();
    // A failed download leaves the list of an earlier start in place.
    const QString listFile = platform::programPath(BannerList::kListFile);
    if (!host.isEmpty())
        DownloadUrlToFile(QStringLiteral("http://") + host + BannerList::kListUrlPath, listFile);
    bool found = false;
    const QStringList entries = BannerList::CutEntries(BannerList::ReadLines(listFile, &found));
    if (!found || entries.isEmpty())
        return;
    const int k = BannerList::PickIndex(entries.size(), platform::services().random->next());
    const std::optional<BannerList::Entry> entry = BannerList::EntryFields(entries[k - 1]);
    if (!entry || !BannerList::IsPictureFileName(entry->fileName))
        return;

    const QString relative = QStringLiteral("\\") + entry->fileName;
    const QString pictureFile = platform::programPath(relative);
    if (!host.isEmpty())
        DownloadUrlToFile(QStringLiteral("http://") + host + BannerList::kPictureUrlPath + entry->fileName,
                          pictureFile);
    if (!QFileInfo(pictureFile).isFile() || !QImageReader(pictureFile).canRead())
        return;

    BannerGifPath = relative;
    auto *banner = platform::forms::get<app::frmBanner>();
    banner->Text1->setText(relative);
    banner->Text3->setText(entry->link);
    banner->bringToFront();
}

void ReleaseInstanceLock()
{
    g_lock.reset();
}

int Startup(const StartupOptions &options)
{
    auto &svc = platform::services();
    // 1. The splash exists (hidden) and its timer counts from the first second.
    QPointer<app::frmSplash> splash = platform::forms::get<app::frmSplash>();
    splash->Timer1->setInterval(1000);
    splash->Timer1->start();

    // 2. One instance at a time.
    g_lock = std::make_unique<QLockFile>(options.lockPath.isEmpty() ? defaultLockPath() : options.lockPath);
    g_lock->setStaleLockTime(0);
    if (!g_lock->tryLock(0)) {
        const bool anotherRuns = g_lock->error() == QLockFile::LockFailedError;
        g_lock.reset();
        // A lock that cannot be written (no temporary folder) is no other instance.
        if (anotherRuns) {
            splash->unload();
            platform::msgBox(QStringLiteral("Проект уже запущен!"));
            return 0;
        }
    }

    // 3, 4. Splash on screen; the five seconds count from here.
    splash->show();
    const double t0 = svc.clock->now();
    splash->ProgressBar1->setValueD(0);

    // 5. The database.
    try {
        OpenDatabase(options.databasePath);
    } catch (const db::DbError &e) {
        critical(e.message());
        if (splash)
            splash->unload();
        ReleaseInstanceLock();
        return 1;
    }

    // 6. Wait out the five seconds, handling window events; a slow open already counted.
    while (svc.clock->now() < t0 + 5.0)
        svc.clock->waitTick();

    // 7. A key may have closed the splash; then nothing is left to fill or unload.
    if (splash) {
        splash->Timer1->stop();
        splash->ProgressBar1->setValueD(app::frmSplash::kBarMaximum);
    }

    // 8. The main window and its load handler.
    auto *main = new app::MDIForm1();
    try {
        main->MDIForm_Load();
    } catch (const std::exception &e) {
        critical(QStringLiteral("Ошибка при загрузке главного окна: ") + QString::fromUtf8(e.what()));
        delete main;
        if (splash)
            splash->unload();
        db::close();
        ReleaseInstanceLock();
        return 1;
    }

    // 9, 10.
    if (splash)
        splash->unload();
    main->show();

    // 11. Nothing depends on the banner, and nothing of it may stop the program.
    try {
        ShowBanner();
    } catch (const std::exception &) {
    }
    return -1;
}

int Main(const StartupOptions &options)
{
    const int early = Startup(options);
    if (early >= 0)
        return early;
    const int code = QApplication::exec();
    delete app::MDIForm1::instance();
    db::close();
    ReleaseInstanceLock();
    return code;
}

} // namespace Global
