#include "storage/frmLoad.h"

#include "platform/Twips.h"

namespace storage
{

frmLoad::frmLoad() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Загрузка Проекта"));
    resize(platform::TwipRect{0, 0, 6000, 4500}.toPx().size());
}

frmSave::frmSave() : platform::Form(kFormName)
{
    setWindowTitle(QStringLiteral("Сохранение Проекта"));
    resize(platform::TwipRect{0, 0, 6000, 3000}.toPx().size());
}

} // namespace storage
