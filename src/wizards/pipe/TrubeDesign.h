#pragma once
// The pipe window as designed for 1280 x 800: every control's place in twips, relative to its
// container. The resize handler and the step layouts move most of them; the rest keep these
// places, scaled on small screens.
#include "wizards/TubeWizard.h"

namespace wizards::pipe::design
{

const DesignTable &table();

} // namespace wizards::pipe::design
