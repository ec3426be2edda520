#include "specification/SpecificationRukav.h"

#include "wizards/conduit/frmProjectRukav.h"

void SpecificationRukav::ShowSpecTabRukav(int tab, int step)
{
    if (auto *w = platform::forms::peek<wizards::conduit::frmProjectRukav>())
        wizards::tube::showSpecTab(w->tube(), tab, step);
}
