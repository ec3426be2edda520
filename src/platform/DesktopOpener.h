#pragma once
// The desktop's document opener: a file goes to the program the desktop associates with its
// type, and a type without one is said so, never handed to nothing. The desktop is asked in the
// background; the window is never held while it answers.
#include "platform/Services.h"

#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>

namespace platform
{

// How long the desktop is given, at most, in all, to name a file's program. Past it nothing is
// started: the user is told instead.
constexpr int kAssociationDeadlineMs = 3000;

// The most read from a desktop helper's answer; one that says more is taken as no answer.
constexpr qint64 kHelperAnswerMaxBytes = 4096;

// How long xdg-open is watched once started: one that ends within it saying it has no way to open
// the file (its exit status 3) means the type has no program. One still running by then is the
// viewer (or its launch) and is left to run; it is never waited for.
constexpr int kHandOffWatchMs = 5000;

// What the desktop said of the program it opens a file's type with.
struct DesktopProgram {
    enum class Said {
        Program,   // entry names the desktop entry
        NoProgram, // the type has none
        NoType,    // nobody could name the file's type, so nothing was asked about it
        Unknown,   // the desktop's tools are missing, failed or said too much
        Late,      // no answer within the deadline
    };
    Said said = Said::Unknown;
    QString entry;
};

// The environment the desktop's tools run in. File names reach them in UTF-8, as Qt writes every
// file name; under a locale of another character set (the bare "C" of a service or a container)
// the Perl MIME tools cannot read a Cyrillic name and name no type, so their character set is
// UTF-8 whatever the locale, and nothing else of the locale changes.
QProcessEnvironment desktopToolEnvironment();

// Asks the desktop; answer runs later, from the event loop, once.
void askDesktopProgram(const QString &file, int deadlineMs, std::function<void(DesktopProgram)> answer);

// The opener the program uses: asks the association, then hands the file to the desktop, unless
// the deadline has passed by then, and watches the hand-off for watchMs.
std::shared_ptr<DocumentOpener> makeDesktopOpener(int deadlineMs = kAssociationDeadlineMs,
                                                  int watchMs = kHandOffWatchMs);

} // namespace platform
