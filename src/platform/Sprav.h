#pragma once
#include <QString>

namespace Sprav
{
// Opens a file with its associated program; says so when its type has none.
void OpenDocument(const QString &path);
} // namespace Sprav
