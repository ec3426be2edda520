#pragma once
// Start-up, the database connection and the URL download.
#include <QString>

#include <functional>

namespace Global
{

struct StartupOptions {
    QString databasePath; // empty: NormDB.sqlite in the program folder
    QString lockPath;     // empty: one lock per program folder in the temporary folder
};

// The database file the program opens.
QString databasePath();

// Opens the one connection; throws db::DbError naming the file and the cause.
void OpenDatabase(const QString &path = QString());

// Starts the download of url into file and returns at once; done(ok) runs when it has ended.
// A body beyond maxBytes, or one that takes longer than the downloader's deadline, fails; a
// failure leaves the file as it was.
void DownloadUrlToFile(const QString &url, const QString &file, qint64 maxBytes, std::function<void(bool)> done);
// The largest banner list and picture taken from the server.
constexpr qint64 kBannerListMaxBytes = 64 * 1024;
constexpr qint64 kBannerPictureMaxBytes = 2 * 1024 * 1024;

// "\" and the chosen banner picture's file name; read by the banner window's load handler.
extern QString BannerGifPath;

// The banner server's host: KANVELO_BANNER_HOST when set (empty: no downloads at all),
// else kDefaultBannerHost.
inline const QString kDefaultBannerHost = QStringLiteral("www.kanvelo.example");
QString BannerHost();

// The banner part of the start-up: fetches the list and a randomly chosen picture, then
// shows the banner window. Returns at once: the banner shows when its files have come, and
// the user works on meanwhile. A failed download falls back on the files of an earlier start;
// without a usable list entry and picture no banner is shown. Never stops the program.
// ended runs when the banner part is over, shown or not.
void ShowBanner(std::function<void()> ended = {});

// Runs the start-up up to the shown main window. Returns the exit code when the
// program must end now (second instance, no database), or -1 to run the event loop.
int Startup(const StartupOptions &options = {});

// The entry point: start-up, then the event loop.
int Main(const StartupOptions &options = {});

// Releases the single-instance lock (the program is ending).
void ReleaseInstanceLock();

} // namespace Global
