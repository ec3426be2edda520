#pragma once
// Paths as the data writes them ("\Pictures\x.jpg"), relative to the program folder.
#include <QPixmap>
#include <QString>

namespace platform
{

QString programFolder();
void setProgramFolder(const QString &folder);

// Real path of a "\…" path under the program folder: "\" becomes "/", then an exact
// match, then a match that ignores letter case per component. Empty when nothing matches.
QString resolvePath(const QString &relative);

// The path to write to (not required to exist): exact components, "/" separators.
QString programPath(const QString &relative);

// A picture by its "\…" path; a missing or unreadable file gives a null pixmap.
QPixmap loadPicture(const QString &relative);
// As loadPicture, falling back to the default picture "\Pictures\Emblem.jpg".
QPixmap loadPictureOrDefault(const QString &relative);

// Title text stored inside the picture (its "Title" text key), empty when none.
QString pictureTitle(const QString &relative);

// Lines of a UTF-8 text file, empty when it is missing.
QStringList readTextLines(const QString &relative, bool *found = nullptr);

} // namespace platform
