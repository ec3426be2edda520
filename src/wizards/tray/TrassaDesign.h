#pragma once
// The tray window as designed for 1280 x 800: every control's place in twips, relative to
// its container. The resize handler and the step layouts move many of them; the rest keep
// these places, scaled on small screens.
#include "platform/Twips.h"
#include "wizards/DesignTable.h"

#include <QString>

namespace wizards::tray::design
{

// The window's outer size at 1280 x 800.
constexpr double kWindowWidth = 19200;
constexpr double kWindowHeight = 11250;

// Design place of a control by its system name ("Command1_5" for an element of an array).
platform::TwipRect rect(const QString &name);
bool has(const QString &name);
const DesignTable &table();

} // namespace wizards::tray::design
