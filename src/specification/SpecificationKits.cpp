// The connecting-kit corrections of the tray window's grouped section list.
#include "platform/ReportList.h"
#include "platform/RuNumber.h"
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

double number(const QString &text)
{
    return platform::numberOr0(text);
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
        const std::optional<std::int64_t> n =
            platform::wholeCount(number(count->text()) + number(add->text()) - number(replace->text()));
        if (!n)
            return;
        const QString q = platform::formatInt(*n);
        m->setCell(i, kQuantity, q);
        count->setText(q);
        AdjustKitForReplace(kit, list, replace);
    }
    if (!found)
        m->addRow(QString(), kit,
                  {article->text(), platform::formatNumber(number(add->text()) - number(replace->text()))});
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
        m->setCell(i, kQuantity, platform::formatNumber(number(m->cell(i, kQuantity)) + number(replace->text())));
    }
    if (!found)
        m->addRow(QString(), paired, {articleOf(paired), platform::formatNumber(number(replace->text()))});
}

void ReduceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *remove)
{
    platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            m->setCell(i, kQuantity, platform::formatNumber(number(m->cell(i, kQuantity)) - number(remove->text())));
            return;
        }
    }
}

void AddKitQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *add)
{
    platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            m->setCell(i, kQuantity, platform::formatNumber(number(m->cell(i, kQuantity)) + number(add->text())));
            return;
        }
    }
    m->addRow(QString(), kit, {articleOf(kit), add->text()});
}

} // namespace Specification
