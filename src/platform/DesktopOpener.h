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

// How long the desktop is waited for. The figures are those of a user who waits for a slow
// machine, not of a fast one: xdg-mime answers in a fraction of a second on an idle machine, but
// on a busy one, under X without a session bus (where each question also runs dbus-send and
// xprop), it has been seen to take seconds per question, and a working desktop that needs even
// ten seconds for one must still open the file. Only a tool that never answers is given up on.
struct DesktopWaits {
    // Each question to xdg-mime (the file's type, then its program): three times the ten seconds
    // a slow but working desktop may take. Past it the tool is stopped, with whatever it started,
    // and the user is told that the file did not open.
    int questionMs = 30000;
    // Both questions together: two slow answers fit, with room; a tool that hangs does not.
    int associationMs = 60000;
    // xdg-open once started, watched but never waited for: one that ends within it saying it
    // has no way to open the file (its exit status 3) means the type has no program. Twice the
    // association's minute: xdg-open asks xdg-mime the same two questions again before it even
    // starts a viewer, and the viewer's start on a busy machine takes its own time. One still
    // running then is the viewer (or its launch) and is left to run.
    int watchMs = 120000;
};

// The most read from a desktop helper's answer; one that says more is taken as no answer.
constexpr qint64 kHelperAnswerMaxBytes = 4096;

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

// Asks the desktop; answer runs later, from the event loop, once. A question given up on, or
// still waiting when the program ends, is stopped with every process it started.
void askDesktopProgram(const QString &file, const DesktopWaits &waits, std::function<void(DesktopProgram)> answer);

// The opener the program uses: asks the association, then hands the file to xdg-open, unless
// the association's deadline has passed by then, and watches the hand-off. The hand-off outlives
// the program: ending it neither stops nor waits for an xdg-open still starting its viewer. A
// file asked for again while the desktop has not yet answered for it is not asked for twice
// (InProgress); once it has been handed to xdg-open, it is handed again.
std::shared_ptr<DocumentOpener> makeDesktopOpener(const DesktopWaits &waits = {});

} // namespace platform
