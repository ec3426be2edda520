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

// A row's quantity as it is summed: as written, and 0 when it is empty or no number.
QString quantityOf(const QString &text)
{
    return platform::parseNumber(text) ? text : QStringLiteral("0");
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
        const QList<platform::ReportRow> &sourceRows = source->list()->rows();
        db::Transaction tx;
        db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(table));
        for (const platform::ReportRow &r : sourceRows) {
            QVariantList values{r.text, r.cell(1), quantity(r.cell(2)), r.cell(3)};
            if (project)
                values << r.cell(4);
            db::addRow(table, fields, values);
        }
        // The database groups and orders the rows; each sum adds the quantities as the list's
        // rows write them, which the table holds only as doubles (a row of more digits than a
        // double keeps, or a sum of fractions such as 0,7 + 0,1, would come back changed).
        // Row n of the table, in the order it was added, is row n of the list.
        const db::RecordSet rs = db::RecordSet::query(
            QStringLiteral("SELECT Наименование, Артикул, ROW_NUMBER() OVER (ORDER BY rowid) - 1 FROM \"%1\" "
                           "ORDER BY Наименование, Артикул, rowid")
                .arg(table));
        for (db::RecordSet r = rs; !r.eof(); r.moveNext()) {
            const QVariant name = r.field(0), article = r.field(1);
            if (groups.empty() || !sameValue(groups.back().name, name) || !sameValue(groups.back().article, article))
                groups.push_back({name, article, {}});
            const qsizetype at = r.field(2).toLongLong();
            if (at < 0 || at >= sourceRows.size()) // the table holds what was just added, nothing else
                throw platform::Failure(QStringLiteral("внутренняя ошибка программы"));
            groups.back().sum.add(quantityOf(sourceRows.at(at).cell(2)));
        }
        for (const Group &g : groups) {
            const QString name = g.name.toString(), article = g.article.toString();
            rows.append({name, article, quantityTextOrStop(g.sum, name, article)});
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

QString quantityTextOrStop(const platform::ExactSum &sum, const QString &name, const QString &article)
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
