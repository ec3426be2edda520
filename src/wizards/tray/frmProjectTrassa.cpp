#include "wizards/tray/frmProjectTrassa.h"

#include "storage/SaveLoad.h"

namespace wizards::tray
{

namespace
{
RESIZE::RememberedSize g_size;
}

frmProjectTrassa::frmProjectTrassa()
    : WizardForm(
          {kFormName, QStringLiteral("lblclose"), QStringLiteral("lvwSpec"), [] { SaveLoad::ClearCurrentProject(); }},
          g_size)
{
}

} // namespace wizards::tray
