#pragma once
#include "wizards/WizardForm.h"

namespace wizards::pipe
{

class frmProjectTrube : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectTrube");
    frmProjectTrube();
};

} // namespace wizards::pipe
