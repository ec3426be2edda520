#pragma once
#include "wizards/WizardForm.h"

namespace wizards::conduit
{

class frmProjectRukav : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectRukav");
    frmProjectRukav();
};

} // namespace wizards::conduit
