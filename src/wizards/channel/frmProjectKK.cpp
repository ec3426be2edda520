#include "wizards/channel/frmProjectKK.h"

#include "storage/SaveLoad.h"

namespace wizards::channel
{

namespace
{
RESIZE::RememberedSize g_size;
}

frmProjectKK::frmProjectKK()
    : WizardForm({kFormName, QStringLiteral("lblcloseKK"), QStringLiteral("lvwSpecKK"),
                  [] { SaveLoadKK::ClearCurrentProjectKK(); }},
                 g_size)
{
}

} // namespace wizards::channel
