#pragma once
// The pipe window as designed for 1280 x 800: every control's place in twips, relative to its
// container. The resize handler and the step layouts move most of them; the rest keep these
// places, scaled on small screens.
#include "platform/Twips.h"

#include <QString>

namespace wizards::pipe::design
{

platform::TwipRect rect(const QString &name);
bool has(const QString &name);

} // namespace wizards::pipe::design
