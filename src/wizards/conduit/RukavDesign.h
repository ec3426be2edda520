#pragma once
// The conduit window as designed for 1280 x 800: every control's place in twips, relative to
// its container. The resize handler and the fastening layout move most of them; the rest keep
// these places, scaled on small screens.
#include "wizards/TubeWizard.h"

namespace wizards::conduit::design
{

const DesignTable &table();

} // namespace wizards::conduit::design
