#pragma once
#include "wizards/WizardForm.h"

namespace wizards::channel
{

class frmProjectKK : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectKK");
    frmProjectKK();
};

} // namespace wizards::channel
