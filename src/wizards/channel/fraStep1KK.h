#pragma once
// The channel's class, which decides the steps a section passes.
#include <QString>

namespace fraStep1KK
{

// 1: the brand types "Декор дуб", "Декор сосна", "Декор напольный" (steps 1 to 3);
// 2: "Перфорированный" (step 1 only); 3: every other type (all four steps).
constexpr int kClassDecor = 1;
constexpr int kClassPerforated = 2;
constexpr int kClassFull = 3;

// The class of a type word, compared exactly.
int classOfType(const QString &typeWord);
// The Тип of the channel's last row in ТипКК; empty when it has none.
QString channelTypeWord(const QString &channel);
int GetChannelClassKK(const QString &channel);

} // namespace fraStep1KK
