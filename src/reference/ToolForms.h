#pragma once
// The passports, certificates and cross-section windows; their contents come with the
// reference tools.
#include "reference/ReferenceForm.h"

namespace reference
{

class frmPasport : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmPasport");
    frmPasport();
};

class frmSert : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSert");
    frmSert();
};

class frmSecheniy : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSecheniy");
    frmSecheniy();
};

} // namespace reference
