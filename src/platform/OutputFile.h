#pragma once
// Files the program writes for the user (exports): written aside, checked up to the disk and
// moved under a name that no file holds yet, so an earlier file is never replaced.
#include <QByteArray>
#include <QString>

#include <memory>

namespace platform
{

struct WrittenFile {
    QString file;  // the name taken; on failure the name the file would have had
    QString cause; // empty on success, else what went wrong, readable by the user
    bool ok() const { return cause.isEmpty(); }
};

// Writes data as folder/stem+ext, or "stem (2)ext", "stem (3)ext"… when that name is taken,
// through services().fileWriter. On failure nothing is left under any of those names.
WrittenFile writeNewFile(const QString &folder, const QString &stem, const QString &ext, const QByteArray &data);

// For a file that another writer (a library) makes itself: a hidden name beside folder/stem+ext,
// created empty so that no other writer takes it; empty, with *error set, when it cannot be made.
QString reservePartFile(const QString &folder, const QString &stem, const QString &ext, int *error);
// 0 once the file has reached the disk, else the errno (a full disk may show only here).
int syncFile(const QString &path);
// Moves a whole file written aside under folder/stem+ext or the first free "stem (n)ext", never
// replacing a file. On failure the part is removed and nothing is left under those names.
WrittenFile placeNewFile(const QString &part, const QString &folder, const QString &stem, const QString &ext);
// The failure of a new file: named as it would have been (the first free name), with the cause.
WrittenFile failedNewFile(const QString &folder, const QString &stem, const QString &ext, const QString &cause);

// What an errno value means to the user, in a few words.
QString fileErrorText(int error);

} // namespace platform
