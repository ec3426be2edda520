#include "app/Global.h"

#include "app/BannerList.h"
#include "app/MDIForm1.h"
#include "app/frmBanner.h"
#include "app/frmSplash.h"
#include "db/Db.h"
#include "platform/ChildWindows.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Services.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLockFile>
#include <QMdiSubWindow>
#include <QPointer>
#include <cstdio>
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

void DownloadUrlToFile(const QString &url, const QString &file, qint64 maxBytes, std::function<void(bool)> done)
{
    platform::services().downloader->download(url, file, maxBytes, std::move(done));
}

QString BannerGifPath;

QString BannerHost()
{
    const char *name = "KANVELO_BANNER_HOST";
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariable(name).trimmed() : kDefaultBannerHost;
}

namespace
{
// Downloads into a file beside the target, which takes the target's place only when usable()
// accepts it: a server that answers with nothing usable (an empty body, a body cut short, an
// error page) leaves the earlier file for this and later starts, as a failed download does.
void DownloadUsable(const QString &url, const QString &file, qint64 maxBytes,
                    std::function<bool(const QString &)> usable, std::function<void(bool)> done)
{
    const QFileInfo target(file);
    const QString fresh = target.dir().filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".new"));
    DownloadUrlToFile(url, fresh, maxBytes, [fresh, file, usable = std::move(usable), done = std::move(done)](bool ok) {
        ok = ok && usable(fresh) &&
             std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()) == 0;
        QFile::remove(fresh);
        done(ok);
    });
}

bool UsableList(const QString &file)
{
    bool found = false;
    const QStringList entries = BannerList::CutEntries(BannerList::ReadLines(file, &found));
    return found && BannerList::HasUsableEntry(entries);
}

// A picture that decodes whole, as the banner splits it, so that a body cut short or a file of
// a signature and a trailer around nothing never takes the place of a good picture.
bool UsablePicture(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.size() <= kBannerPictureMaxBytes && app::frmBanner::WholeGif(f.readAll());
}

// Runs a step of the banner that comes from the event loop: nothing of it may stop the program.
bool guarded(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void ShowPicture(const QString &relative, const QString &link)
{
    // The program may be ending by the time the picture has come.
    if (!app::MDIForm1::instance())
        return;
    const QString pictureFile = platform::programPath(relative);
    if (!QFileInfo(pictureFile).isFile() || !QImageReader(pictureFile).canRead())
        return;
    BannerGifPath = relative;
    // The picture can come late, while the user already works in a window.
    QMdiSubWindow *working = platform::childwindows::active();
    if (!working || platform::forms::peek<app::frmBanner>()) {
        auto *banner = platform::forms::get<app::frmBanner>();
        banner->Text1->setText(relative);
        banner->Text3->setText(link);
        return banner->bringToFront();
    }
    // Shown behind the user's window, which keeps its keys, its size and its place as the active
    // one (a dialog that closes when another window becomes active stays). The banner, behind it,
    // plays as if activated.
    app::frmBanner *banner = nullptr;
    platform::childwindows::showBehind([&] {
        banner = platform::forms::get<app::frmBanner>();
        banner->Text1->setText(relative);
        banner->Text3->setText(link);
    });
    banner->Form_Activate();
}

void FetchChosenPicture(const QString &host, const std::function<void()> &ended)
{
    // A failed list download left the list of an earlier start in place.
    bool found = false;
    const QStringList entries =
        BannerList::CutEntries(BannerList::ReadLines(platform::programPath(BannerList::kListFile), &found));
    if (!found || entries.isEmpty())
        return ended();
    const int k = BannerList::PickIndex(entries.size(), platform::services().random->next());
    const std::optional<BannerList::Entry> entry = BannerList::EntryFields(entries[k - 1]);
    if (!entry || !BannerList::IsPictureFileName(entry->fileName))
        return ended();

    const QString relative = QStringLiteral("\\") + entry->fileName;
    auto show = [relative, link = entry->link, ended](bool) {
        guarded([&] { ShowPicture(relative, link); });
        ended();
    };
    if (host.isEmpty())
        return show(false);
    DownloadUsable(QStringLiteral("http://") + host + BannerList::kPictureUrlPath + entry->fileName,
                   platform::programPath(relative), kBannerPictureMaxBytes, UsablePicture, show);
}
} // namespace

void ShowBanner(std::function<void()> ended)
{
    const QString host = BannerHost();
    auto done = [ended = std::move(ended)] {
        if (ended)
            ended();
    };
    auto next = [host, done](bool) {
        if (!guarded([&] { FetchChosenPicture(host, done); }))
            done();
    };
    if (host.isEmpty())
        return next(false);
    DownloadUsable(QStringLiteral("http://") + host + BannerList::kListUrlPath,
                   platform::programPath(BannerList::kListFile), kBannerListMaxBytes, UsableList, next);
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
    while (svc.clock->now() < t0 + 5.0 && !platform::endAsked())
        svc.clock->waitTick();
    // An error reported while the splash waited ends the program here, not with the main window
    // half made: the event loop that would carry out the end does not run yet.
    if (const std::optional<int> code = platform::endAsked()) {
        if (splash)
            splash->unload();
        db::close();
        ReleaseInstanceLock();
        return *code;
    }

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
    // An end asked before the event loop runs would be lost on it.
    const int code = platform::endAsked() ? *platform::endAsked() : QApplication::exec();
    delete app::MDIForm1::instance();
    // A window the main window does not own (the hidden container) outlives it; the end asks it
    // nothing. Windows unloaded in the loop's last turn still wait to be deleted.
    QList<QPointer<platform::Form>> own;
    for (platform::Form *f : platform::forms::loadedInOrder())
        own.append(f);
    for (const QPointer<platform::Form> &f : own)
        delete f.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    db::close();
    ReleaseInstanceLock();
    return code;
}

} // namespace Global
