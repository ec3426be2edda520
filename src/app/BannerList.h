#pragma once
// The banner list as the banner server writes it, and the choice of one banner.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace BannerList
{

inline const QString kListUrlPath = QStringLiteral("/upload/pictures/banners/banners.txt");
inline const QString kPictureUrlPath = QStringLiteral("/upload/pictures/banners/");
inline const QString kListFile = QStringLiteral("\\banners.txt");

// A line ends at CR, at CR LF or at the end of the text; a LF alone stays in the line.
// A terminator at the very end makes no empty last line.
QStringList SplitLines(const QByteArray &bytes);

// The lines of a list file; found is false when the file cannot be read.
QStringList ReadLines(const QString &path, bool *found = nullptr);

// The entries of the list. A first line holding "2.gif" carries several entries, each
// ending with "300" and one separator character after it: it is cut into them, and any
// further lines follow as entries of their own.
QStringList CutEntries(const QStringList &lines);

struct Entry {
    QString fileName; // before the first blank
    QString link;     // between the first and the second blank
};
// Nothing when the entry has no blank after its link or no file name.
std::optional<Entry> EntryFields(const QString &entry);

// The picture is written into the program folder under this name, so only a plain
// ".gif" name is taken: no folders, nothing that could overwrite the program's own files.
bool IsPictureFileName(const QString &name);

// Whether any of the entries names a picture that could be fetched and shown: a list without one
// is no list at all (an empty answer, an error page, a body cut short).
bool HasUsableEntry(const QStringList &entries);

// 1-based entry for a random number r in [0, 1); 0 for an empty list.
int PickIndex(int count, double r);

} // namespace BannerList
