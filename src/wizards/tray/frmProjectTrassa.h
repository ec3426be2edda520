#pragma once
#include "wizards/WizardForm.h"

namespace wizards::tray
{

class frmProjectTrassa : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectTrassa");
    frmProjectTrassa();
};

} // namespace wizards::tray
