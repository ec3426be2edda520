/*
 * Defines the three windows' constructors, each passing its form name, caption and its own
 * remembered size.
 */
#include "reference/ToolForms.h"

namespace reference
{

namespace
{
RESIZE::RememberedSize g_pasport, g_sert, g_sech;
}

frmPasport::frmPasport() : ReferenceForm(kFormName, QStringLiteral("Паспорта"), g_pasport) {}
frmSert::frmSert() : ReferenceForm(kFormName, QStringLiteral("Сертификаты"), g_sert) {}
frmSecheniy::frmSecheniy() : ReferenceForm(kFormName, QStringLiteral("Подбор кабеленесущего изделия"), g_sech) {}

} // namespace reference
