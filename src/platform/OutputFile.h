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

// What an errno value means to the user, in a few words.
QString fileErrorText(int error);

} // namespace platform
