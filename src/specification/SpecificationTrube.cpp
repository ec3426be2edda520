#include "specification/SpecificationTrube.h"

#include "wizards/pipe/frmProjectTrube.h"

void SpecificationTrube::ShowSpecTabTrube(int tab, int step)
{
    if (auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>())
        wizards::tube::showSpecTab(w->tube(), tab, step);
}
