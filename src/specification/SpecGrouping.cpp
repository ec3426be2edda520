#include "specification/SpecGrouping.h"

#include "db/Db.h"
#include "platform/Controls.h"
#include "platform/Handlers.h"
#include "platform/RuNumber.h"
#include "platform/Twips.h"

#include <vector>

namespace SpecGrouping
{

namespace
{

double quantity(const QString &text)
{
    return platform::parseNumber(text).value_or(0.0);
}

// Equal as the database groups them: a missing value is no empty text.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && a.toString() == b.toString();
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
    struct Group {
        QVariant name, article;
        platform::ExactSum sum;
    };
    std::vector<Group> groups;
    QList<QStringList> rows; // name, article, quantity
    {
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        for (const platform::ReportRow &r : source->list()->rows()) {
            QVariantList values{r.text, r.cell(1), quantity(r.cell(2)), r.cell(3)};
            if (project)
                values << r.cell(4);
            db::addRow(table, fields, values);
        }
        // The database groups and orders the rows; the sums are made here, since its Sum adds
        // doubles (three times 999999999999999 would come back as 3000000000000000).
        const db::RecordSet rs = db::RecordSet::query(
            QStringLiteral("SELECT Наименование, Артикул, Шт FROM \"%1\" ORDER BY Наименование, Артикул, rowid")
                .arg(table));
        for (db::RecordSet r = rs; !r.eof(); r.moveNext()) {
            const QVariant name = r.field(0), article = r.field(1);
            if (groups.empty() || !sameValue(groups.back().name, name) || !sameValue(groups.back().article, article))
                groups.push_back({name, article, {}});
            // The table holds a quantity as the double nearest to the list's text of at most 15
            // significant digits; written with 15 digits it is that text again.
            groups.back().sum.add(platform::formatNumber(r.field(2).toDouble()));
        }
        for (const Group &g : groups) {
            const QString name = g.name.toString(), article = g.article.toString();
            rows.append({name, article, quantityText(g.sum, name, article)});
        }
        tx.commit();
    }
    platform::ReportModel *out = grouped->list();
    out->clearHeaders();
    out->clearRows();
    out->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")});
    for (const QStringList &r : rows)
        out->addRow(QString(), r[0], {r[1], r[2]});
    if (grouped->sorted)
        grouped->applySort();
}

QString quantityText(const platform::ExactSum &sum, const QString &name, const QString &article)
{
    if (const std::optional<QString> text = sum.text())
        return *text;
    throw platform::Failure(QStringLiteral("общее количество «%1» (%2) слишком велико").arg(name, article));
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
