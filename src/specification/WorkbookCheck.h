#pragma once
// A workbook read back before it takes its name: the library that writes it does not check the
// writes of its own working files, so on a disk that fills up it can finish a workbook whose
// parts are cut short without saying so.
#include <QByteArray>

namespace Excel88
{

// Whether the bytes are a whole workbook: a zip archive whose every member inflates to its
// recorded size and checksum, and whose every XML part reads to its end.
bool IsWholeWorkbook(const QByteArray &zip);

} // namespace Excel88
