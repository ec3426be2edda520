#pragma once
// The desktop's document opener: a file goes to the program the desktop associates with its
// type, and a type without one is said so, never handed to nothing.
#include "platform/Services.h"

#include <QString>
#include <memory>
#include <optional>

namespace platform
{

// How long the desktop is asked about a file's program, at most, in all. Past it the file is
// handed over all the same, so a slow desktop delays the window but never holds it.
constexpr int kAssociationDeadlineMs = 2000;

// The desktop entry of the program the desktop opens the file's type with; an empty text when it
// has none; nothing when the desktop could not say within the deadline.
std::optional<QString> desktopProgramFor(const QString &file, int deadlineMs = kAssociationDeadlineMs);

// The opener the program uses: asks the association, then hands the file to the desktop.
std::shared_ptr<DocumentOpener> makeDesktopOpener();

} // namespace platform
