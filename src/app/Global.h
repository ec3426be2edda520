#pragma once
// Start-up, the database connection and the URL download.
#include <QString>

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

bool DownloadUrlToFile(const QString &url, const QString &file);

// Runs the start-up up to the shown main window. Returns the exit code when the
// program must end now (second instance, no database), or -1 to run the event loop.
int Startup(const StartupOptions &options = {});

// The entry point: start-up, then the event loop.
int Main(const StartupOptions &options = {});

// Releases the single-instance lock (the program is ending).
void ReleaseInstanceLock();

} // namespace Global
