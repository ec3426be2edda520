/*
 * Answers passport questions from the table Паспорта and fills the passport window's controls with
 * the answers. Groups and names come back distinct and sorted, with nulls left out. The list
 * procedure reads its names before it clears the list.
 */
#include "reference/Pasp.h"

#include "db/Db.h"

namespace Pasp
{

QStringList passportGroups()
{
    return db::textColumn(
        QStringLiteral("SELECT Группа FROM Паспорта WHERE Группа IS NOT NULL GROUP BY Группа ORDER BY Группа"));
}

QStringList passportsOf(const QString &group)
{
    return db::textColumn(
        QStringLiteral("SELECT Наименование FROM Паспорта WHERE Группа = ? AND Наименование IS NOT NULL "
                       "GROUP BY Наименование ORDER BY Наименование"),
        {group});
}

std::optional<QString> passportPath(const QString &name, const QString &group)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Адрес FROM Паспорта WHERE Наименование = ? AND Группа = ? ORDER BY rowid"),
        {name, group});
    // Of several rows with the same name and group, ORDER BY rowid makes the earliest stored row
    // the one whose path is returned. An empty path counts as no passport.
    rs.moveFirst();
    if (rs.eof() || rs.text(0).isEmpty())
        return std::nullopt;
    return rs.text(0);
}

void FillPassportGroupCombo(platform::ComboBox *combo)
{
    combo->clearEntries();
    for (const QString &g : passportGroups())
        combo->addEntry(g);
}

void FillPassportList(const QString &group, platform::ReportListView *list)
{
    const QStringList names = passportsOf(group);
    platform::ReportModel *m = list->list();
    m->clearHeaders();
    m->clearRows();
    m->addHeader(QStringLiteral("Наименование"));
    // Each row gets an empty key and the passport name as its only cell.
    for (const QString &n : names)
        m->addRow(QString(), n);
}

} // namespace Pasp
