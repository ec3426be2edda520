#include "sections/ProjectSpec.h"

#include "app/MDIForm1.h"
#include "db/Db.h"
#include "platform/ReportList.h"
#include "platform/RuNumber.h"

namespace NewPart_Step5
{

namespace
{

const QString kActiveTable = QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация");

// The number of a section caption ("Участок №" and 1 to 99); 0 when it has none.
int sectionNumber(const QString &caption)
{
    const QString digits = caption.length() == 10 ? caption.right(1) : caption.right(2);
    bool ok = false;
    const int n = digits.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void addRows(platform::ReportModel *m, const db::RecordSet &rs)
{
    for (db::RecordSet r = rs; !r.eof(); r.moveNext()) {
        const QString section = r.text(5);
        m->addRow(r.text(4) + QString::number(sectionNumber(section)), r.text(0),
                  {r.text(1), platform::formatNumber(r.field(2).toDouble()), r.text(3), section});
    }
}

} // namespace

void buildProjectSpecOf(const QString &specTable, platform::ReportListView *allList,
                        const platform::ReportListView *sectionList)
{
    const QString active = app::panelText(5);
    // The active section is listed from the wizard, never from its stored copy: stored rows of
    // it may be stale, and listing both would count it twice.
    const db::RecordSet stored = db::RecordSet::query(
        QStringLiteral("SELECT Наименование, Артикул, Шт, Тип, Ключ, Участок FROM \"%1\" WHERE Участок <> ? "
                       "ORDER BY length(Участок), Участок, rowid")
            .arg(specTable),
        {active});
    platform::ReportModel *m = allList->list();
    m->clearHeaders();
    m->clearRows();
    m->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                   QStringLiteral("Тип"), QStringLiteral("Участок №")});
    addRows(m, stored);
    if (sectionNumber(active) > 0) {
        {
            db::Transaction tx;
            db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(kActiveTable));
            for (const platform::ReportRow &r : sectionList->list()->rows())
                db::addRow(
                    kActiveTable,
                    {QStringLiteral("Участок"), QStringLiteral("Наименование"), QStringLiteral("Артикул"),
                     QStringLiteral("Шт"), QStringLiteral("Тип"), QStringLiteral("Ключ")},
                    {active, r.text, r.cell(1), platform::parseNumber(r.cell(2)).value_or(0.0), r.cell(3), r.key});
            tx.commit();
        }
        addRows(m, db::RecordSet::query(
                       QStringLiteral("SELECT Наименование, Артикул, Шт, Тип, Ключ, Участок FROM \"%1\" ORDER BY rowid")
                           .arg(kActiveTable)));
    }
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
