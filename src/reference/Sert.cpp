/*
 * Answers the certificate queries on the Сертификаты table and fills the window's controls from
 * them. The group combo takes the distinct groups; a group fills the report list with its distinct
 * names; a name and group fill the sheet list with numbers, each shown with one shared paper icon;
 * and sheetPath looks up the stored address of a single sheet.
 */
#include "reference/Sert.h"

#include "db/Db.h"

#include <QPainter>

namespace Sert
{

QStringList certificateGroups()
{
    // GROUP BY collapses repeated groups and null groups are left out, so each group appears once,
    // in alphabetical order.
    return db::textColumn(
        QStringLiteral("SELECT Группа FROM Сертификаты WHERE Группа IS NOT NULL GROUP BY Группа ORDER BY Группа"));
}

QStringList certificatesOf(const QString &group)
{
    return db::textColumn(
        QStringLiteral("SELECT Наименование FROM Сертификаты WHERE Группа = ? AND Наименование IS NOT NULL "
                       "GROUP BY Наименование ORDER BY Наименование"),
        {group});
}

QStringList sheetsOf(const QString &name, const QString &group)
{
    QStringList out;
    // Rows with the same Номер fall back to rowid order, so duplicate numbers keep a stable order.
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Номер FROM Сертификаты "
                                                           "WHERE Наименование = ? AND Группа = ? "
                                                           "ORDER BY Номер, rowid"),
                                            {name, group});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

std::optional<QString> sheetPath(const QString &name, const QString &group, const QString &number)
{
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Адрес FROM Сертификаты "
                                                           "WHERE Наименование = ? AND Группа = ? AND Номер = ? "
                                                           "ORDER BY rowid"),
                                            {name, group, number});
    // Only the first row counts: when several rows share name, group and number, the lowest rowid
    // wins.
    rs.moveFirst();
    if (rs.eof() || rs.text(0).isEmpty())
        return std::nullopt;
    return rs.text(0);
}

void FillCertificateGroupCombo(platform::ComboBox *combo)
{
    combo->clearEntries();
    for (const QString &g : certificateGroups())
        combo->addEntry(g);
}

void FillCertificateList(const QString &group, platform::ReportListView *list)
{
    const QStringList names = certificatesOf(group);
    platform::ReportModel *m = list->list();
    // Headers and rows are both cleared first, so a repeated call leaves one Наименование column
    // and no leftover rows.
    m->clearHeaders();
    m->clearRows();
    m->addHeader(QStringLiteral("Наименование"));
    for (const QString &n : names)
        m->addRow(QString(), n);
}

void FillCertificateSheetList(const QString &name, QListWidget *list, const QString &group)
{
    const QStringList sheets = sheetsOf(name, group);
    list->clear();
    // Sorting stays off so the sheets keep the query's number order.
    list->setSortingEnabled(false);
    for (const QString &s : sheets)
        list->addItem(new QListWidgetItem(sheetIcon(), s));
}

QIcon sheetIcon()
{
    // A sheet of paper with a folded corner, 12 x 15 pixels.
    static const QIcon icon = [] {
        QPixmap p(12, 15);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setPen(QColor(90, 90, 90));
        g.setBrush(Qt::white);
        const QPoint sheet[] = {{0, 0}, {8, 0}, {11, 3}, {11, 14}, {0, 14}};
        g.drawPolygon(sheet, 5);
        g.drawLine(8, 0, 8, 3);
        g.drawLine(8, 3, 11, 3);
        g.setPen(QColor(31, 95, 168));
        for (int y = 5; y <= 11; y += 3)
            g.drawLine(2, y, 9, y);
        return QIcon(p);
    }();
    return icon;
}

} // namespace Sert
