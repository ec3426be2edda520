#pragma once
// The information frame of the tray window: the product's picture, its description or the
// note text. The list-column auto-size of the same module is in platform/ListColumns.h.
#include "platform/ListColumns.h"

#include <QString>
#include <optional>

namespace fraVuborUPR
{

inline const QString kDefaultPicture = QStringLiteral("\\Pictures\\Emblem.jpg");
inline const QString kNoteFile = QStringLiteral("\\Txt\\1.txt");
inline const QString kNoDescription = QStringLiteral("Описание не найдено!");

// The product's picture path from Картинки, the default picture when it has none.
QString productPicture(const QString &name);
// The product's description; nullopt when it has no row or the value is missing.
std::optional<QString> productDescription(const QString &name);
// The note file's lines, each after a line break (CR LF); empty when the file is missing.
QString noteText();

void ShowProductPicture(const QString &name);
void ShowProductDescription(const QString &name);
void LoadNoteText();

// Image1 centred in Picture1.
void CenterInfoImage();
// The choice list without columns and the picture box without its own picture.
void ClearInfoPanel();

} // namespace fraVuborUPR
