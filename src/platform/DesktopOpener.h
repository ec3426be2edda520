#pragma once
// The desktop's document opener: a file goes to the program the desktop associates with its
// type, and a type without one is said so, never handed to nothing. The desktop is asked in the
// background; the window is never held while it answers.
#include "platform/Services.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform
{

// How long the desktop is asked about a file's program, at most, in all. Past it the file is
// handed over all the same.
constexpr int kAssociationDeadlineMs = 3000;

// The desktop entry of the program the desktop opens the file's type with: an empty text when it
// has none, nothing when the desktop could not say within the deadline. answer runs later, from
// the event loop, once.
void askDesktopProgram(const QString &file, int deadlineMs, std::function<void(std::optional<QString>)> answer);

// The opener the program uses: asks the association, then hands the file to the desktop.
std::shared_ptr<DocumentOpener> makeDesktopOpener();

} // namespace platform
