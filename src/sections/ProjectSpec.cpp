/*
 * Builds the whole project's specification list for one kind of section. Stored rows of every
 * section except the active one are read from the kind's table and ordered by section number. The
 * active section's current rows are copied from sectionList into a scratch table inside one
 * transaction and read back, so both groups reach the list through readRows in the same form.
 * allList is then filled with the stored rows numbered below the active section, the active rows,
 * and the remaining stored rows, and its sort is reapplied when set. The four public entry points
 * differ only in the table they pass.
 */
#include "sections/ProjectSpec.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/ReportList.h"
#include "platform/RuNumber.h"
#include "sections/SectionStore.h"

#include <algorithm>

namespace NewPart_Step5
{

namespace
{

// A scratch table that holds only the active section. It is emptied and refilled on every build,
// so rows left from an earlier build never reach the list.
const QString kActiveTable = QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация");

// The section number is used for ordering only. The key is the stored key followed by the section
// number, and the sub-items are article, formatted quantity, type and caption.
struct ListedRow {
    int section;
    QString key, text;
    QStringList sub;
};

QList<ListedRow> readRows(const db::RecordSet &rs)
{
    QList<ListedRow> out;
    // Walks a copy of the set from its current position; it does not call moveFirst first.
    for (db::RecordSet r = rs; !r.eof(); r.moveNext()) {
        const QString section = r.text(5);
        const int n = sectionNumber(section);
        out.append({n,
                    r.text(4) + QString::number(n),
                    r.text(0),
                    {r.text(1), platform::formatNumber(r.field(2).toDouble()), r.text(3), section}});
    }
    return out;
}

void addRows(platform::ReportModel *m, QList<ListedRow>::const_iterator from, QList<ListedRow>::const_iterator to)
{
    for (auto it = from; it != to; ++it)
        m->addRow(it->key, it->text, it->sub);
}

} // namespace

void buildProjectSpecOf(const QString &specTable, platform::ReportListView *allList,
                        const platform::ReportListView *sectionList)
{
    const QString active = platform::panelText(5);
    const int activeNumber = sectionNumber(active);
    // The active section is listed from the wizard, never from its stored copy: stored rows of
    // it may be stale, and listing both would count it twice.
    QList<ListedRow> stored = readRows(db::RecordSet::query(
        QStringLiteral("SELECT Наименование, Артикул, Шт, Тип, Ключ, Участок FROM \"%1\" WHERE Участок <> ? "
                       "ORDER BY rowid")
            .arg(specTable),
        {active}));
    // By section number: as text "Участок №10" would come before "Участок №2".
    std::stable_sort(stored.begin(), stored.end(),
                     [](const ListedRow &a, const ListedRow &b) { return a.section < b.section; });
    QList<ListedRow> live;
    // activeNumber is 0 when panel 5 holds no readable caption. Then nothing is written, live
    // stays empty and only stored rows are listed.
    if (activeNumber > 0) {
        {
            db::Transaction tx;
            db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(kActiveTable));
            // A quantity that does not parse is written as 0.
            for (const platform::ReportRow &r : sectionList->list()->rows())
                db::addRow(
                    kActiveTable,
                    {QStringLiteral("Участок"), QStringLiteral("Наименование"), QStringLiteral("Артикул"),
                     QStringLiteral("Шт"), QStringLiteral("Тип"), QStringLiteral("Ключ")},
                    {active, r.text, r.cell(1), platform::parseNumber(r.cell(2)).value_or(0.0), r.cell(3), r.key});
            tx.commit();
        }
        live = readRows(db::RecordSet::query(
            QStringLiteral("SELECT Наименование, Артикул, Шт, Тип, Ключ, Участок FROM \"%1\" ORDER BY rowid")
                .arg(kActiveTable)));
    }
    platform::ReportModel *m = allList->list();
    m->clearHeaders();
    m->clearRows();
    m->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                   QStringLiteral("Тип"), QStringLiteral("Участок №")});
    // The active section's rows in its own place among the stored sections.
    const auto place = std::partition_point(stored.cbegin(), stored.cend(),
                                            [&](const ListedRow &r) { return r.section < activeNumber; });
    // partition_point relies on the stable sort above. With stored sections 1, 2, 4, 5 and active
    // section 3, place is the first row of section 4, so the list reads 1, 2, live 3, 4, 5. With
    // activeNumber 0, place is the start and the empty live list adds nothing.
    addRows(m, stored.cbegin(), place);
    addRows(m, live.cbegin(), live.cend());
    addRows(m, place, stored.cend());
    // A sort the user chose on the list takes precedence over the section order just built.
    if (allList->sorted)
        allList->applySort();
}

void BuildProjectSpec(platform::ReportListView *allList, const platform::ReportListView *sectionList)
{
    buildProjectSpecOf(QStringLiteral("ТекущийПроектСпецификация"), allList, sectionList);
}

} // namespace NewPart_Step5

void NewPart_Step5_KK::BuildProjectSpecKK(platform::ReportListView *allList,
                                          const platform::ReportListView *sectionList)
{
    NewPart_Step5::buildProjectSpecOf(QStringLiteral("ТекущийПроектСпецификацияКК"), allList, sectionList);
}

void NewPart_Step5_Trube::BuildProjectSpecTrube(platform::ReportListView *allList,
                                                const platform::ReportListView *sectionList)
{
    NewPart_Step5::buildProjectSpecOf(QStringLiteral("ТекущийПроектСпецификацияТруба"), allList, sectionList);
}

void NewPart_Step5_Rukav::BuildProjectSpecRukav(platform::ReportListView *allList,
                                                const platform::ReportListView *sectionList)
{
    NewPart_Step5::buildProjectSpecOf(QStringLiteral("ТекущийПроектСпецификацияРукав"), allList, sectionList);
}
