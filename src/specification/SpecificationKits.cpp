// The connecting-kit corrections of the tray window's grouped section list.
#include "platform/ReportList.h"
#include "platform/RuNumber.h"
#include "specification/SpecGrouping.h"
#include "specification/Specification.h"

#include <QLabel>
#include <QLineEdit>

namespace Specification
{

namespace
{

constexpr int kQuantity = 2;

bool isKitRow(const platform::ReportModel *m, int position, const QString &kit)
{
    return m->cell(position, 0).startsWith(kit);
}

// A quantity or a box read as the command reads it: text that is no number counts 0.
QString numberText(const QString &text)
{
    return platform::parseNumber(text) ? text : QStringLiteral("0");
}

// a + b − c of such texts, exactly: a kit row may hold a sum beyond what a double adds exactly.
platform::ExactSum exactly(const QString &a, const QString &b, const QString &c = QString())
{
    platform::ExactSum s;
    s.add(numberText(a));
    s.add(numberText(b));
    s.subtract(numberText(c));
    return s;
}

QString pairedKit(const QString &kit)
{
    return kit == kSingleKit ? kDoubleKit : kSingleKit;
}

QString articleOf(const QString &kit)
{
    return kit == kDoubleKit ? kDoubleKitArticle : kSingleKitArticle;
}

} // namespace

void FindSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *count)
{
    const platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            count->setText(m->cell(i, kQuantity));
            return;
        }
    }
    count->setText(QStringLiteral("0"));
}

void ReplaceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *replace, QLineEdit *add,
                         QLabel *article, QLineEdit *count)
{
    platform::ReportModel *m = list->list();
    bool found = false;
    const int rows = m->count();
    for (int i = 1; i <= rows; ++i) {
        if (!isKitRow(m, i, kit))
            continue;
        found = true;
        // The command refuses a change beyond what the program counts before it gets here.
        const std::optional<std::int64_t> n = exactly(count->text(), add->text(), replace->text()).whole();
        if (!n || *n > platform::kMaxCount || *n < -platform::kMaxCount)
            return;
        const QString q = platform::formatInt(*n);
        m->setCell(i, kQuantity, q);
        count->setText(q);
        AdjustKitForReplace(kit, list, replace);
    }
    if (!found)
        m->addRow(QString(), kit,
                  {article->text(),
                   SpecGrouping::quantityText(exactly(add->text(), QString(), replace->text()), kit, article->text())});
}

void AdjustKitForReplace(const QString &kit, platform::ReportListView *list, QLineEdit *replace)
{
    platform::ReportModel *m = list->list();
    const QString paired = pairedKit(kit);
    bool found = false;
    for (int i = 1; i <= m->count(); ++i) {
        if (!isKitRow(m, i, paired))
            continue;
        found = true;
        m->setCell(
            i, kQuantity,
            SpecGrouping::quantityText(exactly(m->cell(i, kQuantity), replace->text()), m->cell(i, 0), m->cell(i, 1)));
    }
    if (!found)
        m->addRow(QString(), paired,
                  {articleOf(paired),
                   SpecGrouping::quantityText(exactly(replace->text(), QString()), paired, articleOf(paired))});
}

void ReduceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *remove)
{
    platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            m->setCell(i, kQuantity,
                       SpecGrouping::quantityText(exactly(m->cell(i, kQuantity), QString(), remove->text()),
                                                  m->cell(i, 0), m->cell(i, 1)));
            return;
        }
    }
}

void AddKitQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *add)
{
    platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            m->setCell(
                i, kQuantity,
                SpecGrouping::quantityText(exactly(m->cell(i, kQuantity), add->text()), m->cell(i, 0), m->cell(i, 1)));
            return;
        }
    }
    m->addRow(QString(), kit, {articleOf(kit), add->text()});
}

} // namespace Specification
