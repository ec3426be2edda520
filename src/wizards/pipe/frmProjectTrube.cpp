#include "wizards/pipe/frmProjectTrube.h"

#include "storage/SaveLoad.h"

namespace wizards::pipe
{

namespace
{
RESIZE::RememberedSize g_size;
}

frmProjectTrube::frmProjectTrube()
    : WizardForm({kFormName, QStringLiteral("lblcloseTrube"), QStringLiteral("lvwSpecTrube"),
                  [] { SaveLoadTrube::ClearCurrentProjectTrube(); }},
                 g_size)
{
}

} // namespace wizards::pipe
