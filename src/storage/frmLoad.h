#pragma once
// The load dialog; the list of saved projects and the load come with project storage.
#include "platform/Forms.h"

namespace storage
{

class frmLoad : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmLoad");
    frmLoad();
};

class frmSave : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSave");
    frmSave();
};

} // namespace storage
