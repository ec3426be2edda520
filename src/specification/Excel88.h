#pragma once
// Export of the shown specification list: a tab-separated text file and a workbook, both in
// the folder "Спецификации" beside the program. A grouped list becomes a specification sheet
// with the title block of a drawing set; a plain list a plain table.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform
{
class ReportListView;
}

namespace Excel88
{

// Single-byte Cyrillic text (Windows-1251, the whole code page); each character it lacks becomes
// one "?".
QByteArray toAnsi(const QString &text);

// What an export wrote; empty names for files not written. An export never replaces a file:
// when its name is taken, the next free of "name (2)", "name (3)"… is used.
struct ExportResult {
    QString textFile;
    QString workbook;
    bool ok = false;
};

// The text files alone (CR LF lines, TAB between fields, a TAB or line break inside a value
// written as a space); false after reporting a failure.
bool SaveSpecGroupedAsText(const platform::ReportListView *list, const QDateTime &moment, QString *file = nullptr);
bool SaveSpecListAsText(const platform::ReportListView *list, const QDateTime &moment, QString *file = nullptr);

// The whole export: text file, then workbook, then the workbook opened with the desktop's
// program. A failure is reported in a message box; cursor and status panel are restored.
ExportResult ExportSpecGroupedToExcel(const platform::ReportListView *list);
ExportResult ExportSpecListToExcel(const platform::ReportListView *list);

} // namespace Excel88
