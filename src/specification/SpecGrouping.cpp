#include "specification/SpecGrouping.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/RuNumber.h"
#include "platform/Twips.h"

namespace SpecGrouping
{

namespace
{

double quantity(const QString &text)
{
    return platform::parseNumber(text).value_or(0.0);
}

} // namespace

void group(Scope scope, platform::ReportListView *grouped, const platform::ReportListView *source)
{
    const bool project = scope == Scope::Project;
    const QString table = project ? QStringLiteral("ГруппировкаAll") : QStringLiteral("Группировка");
    const QStringList fields = project
                                   ? QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"),
                                                 QStringLiteral("Шт"), QStringLiteral("Тип"), QStringLiteral("Участок")}
                                   : QStringList{QStringLiteral("Наименование"), QStringLiteral("Артикул"),
                                                 QStringLiteral("Шт"), QStringLiteral("Тип")};
    {
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        for (const platform::ReportRow &r : source->list()->rows()) {
            QVariantList values{r.text, r.cell(1), quantity(r.cell(2)), r.cell(3)};
            if (project)
                values << r.cell(4);
            db::addRow(table, fields, values);
        }
        tx.commit();
    }
    const db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Наименование, Артикул, Sum(Шт) AS Шт FROM \"%1\" GROUP BY Наименование, Артикул "
                       "ORDER BY Наименование, Артикул")
            .arg(table));
    platform::ReportModel *out = grouped->list();
    out->clearHeaders();
    out->clearRows();
    out->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    for (db::RecordSet r = rs; !r.eof(); r.moveNext())
        out->addRow(QString(), r.text(0), {r.text(1), platform::formatNumber(r.field(2).toDouble())});
    if (grouped->sorted)
        grouped->applySort();
}

void showInPlaceOf(platform::ReportListView *grouped, platform::ReportListView *plain, bool raise)
{
    grouped->show();
    if (raise)
        grouped->raise();
    plain->hide();
    grouped->setGeometry(plain->geometry());
    grouped->setColumnWidthTwips(0, 0.6 * platform::pxToTwips(grouped->width()));
}

bool toggle(const Pair &p)
{
    if (platform::ownVisible(p.grouped)) {
        p.grouped->hide();
        p.plain->show();
        return false;
    }
    group(p.scope, p.grouped, p.plain);
    showInPlaceOf(p.grouped, p.plain, p.raise);
    return true;
}

bool finish(const Pair &p)
{
    if (platform::ownVisible(p.grouped))
        return false;
    group(p.scope, p.grouped, p.plain);
    showInPlaceOf(p.grouped, p.plain, p.raise);
    return true;
}

void wholeProject(platform::ReportListView *plain, const std::function<void()> &build,
                  const std::function<void()> &groupIt)
{
    platform::ReportModel *m = plain->list();
    const QStringList headers = m->headers();
    const QList<platform::ReportRow> rows = m->rows();
    db::Transaction tx;
    try {
        build();
        groupIt();
        tx.commit();
    } catch (...) {
        m->clearHeaders();
        m->clearRows();
        m->setHeaders(headers);
        for (const platform::ReportRow &r : rows)
            m->addRow(r.key, r.text, r.sub);
        throw;
    }
}

} // namespace SpecGrouping
