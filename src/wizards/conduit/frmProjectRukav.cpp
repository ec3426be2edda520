#include "wizards/conduit/frmProjectRukav.h"

#include "storage/SaveLoad.h"

namespace wizards::conduit
{

namespace
{
RESIZE::RememberedSize g_size;
}

frmProjectRukav::frmProjectRukav()
    : WizardForm({kFormName, QStringLiteral("lblcloseRukav"), QStringLiteral("lvwSpecRukav"),
                  [] { SaveLoadRukav::ClearCurrentProjectRukav(); }},
                 g_size)
{
}

} // namespace wizards::conduit
