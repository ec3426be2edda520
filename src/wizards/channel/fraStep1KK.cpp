/*
 * Finds a channel's class: channelTypeWord reads its Тип from ТипКК, and classOfType maps the word
 * to one of the three class constants.
 */
#include "wizards/channel/fraStep1KK.h"

#include "db/Db.h"

namespace fraStep1KK
{

int classOfType(const QString &typeWord)
{
    if (typeWord == QStringLiteral("Декор дуб") || typeWord == QStringLiteral("Декор сосна") ||
        typeWord == QStringLiteral("Декор напольный"))
        return kClassDecor;
    if (typeWord == QStringLiteral("Перфорированный"))
        return kClassPerforated;
    // Any other word, including the empty one of a channel missing from ТипКК, gives the full
    // four-step class.
    return kClassFull;
}

QString channelTypeWord(const QString &channel)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Тип FROM ТипКК WHERE Наименование = ? ORDER BY rowid"), {channel});
    QString word;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        word = rs.text(0);
    return word;
}

int GetChannelClassKK(const QString &channel)
{
    return classOfType(channelTypeWord(channel));
}

} // namespace fraStep1KK
