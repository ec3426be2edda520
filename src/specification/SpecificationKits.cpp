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

// Column of the quantity ("Шт"); the name is in column 0 and the article in column 1.
constexpr int kQuantity = 2;

// Rows count from 1. A row matches when its name only begins with the kit's name, so a longer name
// that starts the same way also matches.
bool isKitRow(const platform::ReportModel *m, int position, const QString &kit)
{
    return m->cell(position, 0).startsWith(kit);
}

// A quantity or a box read as the command reads it: text that is no number counts 0.
QString numberText(const QString &text)
{
    // A box holding "abc" or nothing adds as "0".
    return platform::parseNumber(text) ? text : QStringLiteral("0");
}

// a + b − c of such texts, exactly: a kit row may hold a sum beyond what a double adds exactly.
platform::ExactSum exactly(const QString &a, const QString &b, const QString &c = QString())
{
    // Leaving out c subtracts "0": exactly("5", "3") is 8 and exactly("5", "3", "2") is 6.
    platform::ExactSum s;
    s.add(numberText(a));
    s.add(numberText(b));
    s.subtract(numberText(c));
    return s;
}

// Any name other than the single kit pairs with the single kit.
QString pairedKit(const QString &kit)
{
    return kit == kSingleKit ? kDoubleKit : kSingleKit;
}

QString articleOf(const QString &kit)
{
    return kit == kDoubleKit ? kDoubleKitArticle : kSingleKitArticle;
}

} // namespace

// Only the first matching row is read.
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
        // A result that is not whole or lies outside ±kMaxCount ends the command. Rows already
        // written keep their new quantities; this row and later ones keep their old ones.
        if (!n || *n > platform::kMaxCount || *n < -platform::kMaxCount)
            return;
        const QString q = platform::formatInt(*n);
        m->setCell(i, kQuantity, q);
        count->setText(q);
        // This is called once per kit row, so with two kit rows the paired kit gains replace
        // twice.
        AdjustKitForReplace(kit, list, replace);
    }
    // With no kit row, a new row gets the article label's text and add − replace; add 0 and
    // replace 2 give −2.
    if (!found)
        m->addRow(QString(), kit,
                  {article->text(), SpecGrouping::quantityTextOrStop(exactly(add->text(), QString(), replace->text()),
                                                                     kit, article->text())});
}

// Adds the replace box to every row of the other kit. With none, it adds a row of that kit with
// its own article and the replaced number. A sum that quantityTextOrStop cannot write stops the
// command.
void AdjustKitForReplace(const QString &kit, platform::ReportListView *list, QLineEdit *replace)
{
    platform::ReportModel *m = list->list();
    const QString paired = pairedKit(kit);
    bool found = false;
    for (int i = 1; i <= m->count(); ++i) {
        if (!isKitRow(m, i, paired))
            continue;
        found = true;
        m->setCell(i, kQuantity,
                   SpecGrouping::quantityTextOrStop(exactly(m->cell(i, kQuantity), replace->text()), m->cell(i, 0),
                                                    m->cell(i, 1)));
    }
    if (!found)
        m->addRow(QString(), paired,
                  {articleOf(paired),
                   SpecGrouping::quantityTextOrStop(exactly(replace->text(), QString()), paired, articleOf(paired))});
}

// Only the first kit row is reduced; with no kit row the list is left unchanged.
void ReduceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *remove)
{
    platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (isKitRow(m, i, kit)) {
            m->setCell(i, kQuantity,
                       SpecGrouping::quantityTextOrStop(exactly(m->cell(i, kQuantity), QString(), remove->text()),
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
            m->setCell(i, kQuantity,
                       SpecGrouping::quantityTextOrStop(exactly(m->cell(i, kQuantity), add->text()), m->cell(i, 0),
                                                        m->cell(i, 1)));
            return;
        }
    }
    // The new row takes the add box's text as typed, not its numberText.
    m->addRow(QString(), kit, {articleOf(kit), add->text()});
}

// Replays the writes of ReplaceSpecQuantity or AddKitQuantity without touching the list, so the
// command can be refused before any row changes.
bool KitChangeCountable(const QString &kit, const platform::ReportListView *list, const QString &count,
                        const QString &replace, const QString &add)
{
    const platform::ReportModel *m = list->list();
    const auto within = [](const platform::ExactSum &s) {
        const std::optional<std::int64_t> n = s.whole();
        return n && *n <= platform::kMaxCount && *n >= -platform::kMaxCount;
    };
    // A replace box reading 0, or holding no number, takes the add path.
    if (platform::numberOr0(replace) == 0) {
        // Add: the first kit row, or a new row with the add box's text.
        for (int i = 1; i <= m->count(); ++i) {
            if (isKitRow(m, i, kit))
                return within(exactly(m->cell(i, kQuantity), add));
        }
        return within(exactly(add, QString()));
    }
    // Replace: each kit row of the chosen kit takes the count box, which the row before it has
    // just written; the paired kit gets the replaced number once for each of them.
    QString written = count;
    int chosen = 0;
    for (int i = 1; i <= m->count(); ++i) {
        if (!isKitRow(m, i, kit))
            continue;
        ++chosen;
        const platform::ExactSum s = exactly(written, add, replace);
        if (!within(s))
            return false;
        // The next kit row reads this written quantity, as the count box carries it in
        // ReplaceSpecQuantity.
        written = platform::formatInt(*s.whole());
    }
    // With no kit row, only the row that would be added is checked (add − replace); the paired kit
    // is then left alone.
    if (chosen == 0)
        return within(exactly(add, QString(), replace));
    const QString paired = pairedKit(kit);
    bool found = false;
    for (int i = 1; i <= m->count(); ++i) {
        if (!isKitRow(m, i, paired))
            continue;
        found = true;
        // Example: a paired row of 4, two chosen rows and replace 3 are checked as 4 + 3 + 3 = 10.
        platform::ExactSum s = exactly(m->cell(i, kQuantity), QString());
        for (int k = 0; k < chosen; ++k)
            s.add(numberText(replace));
        if (!within(s))
            return false;
    }
    // With no paired row, the row the first AdjustKitForReplace call adds is raised by each later
    // call, so it ends at chosen × replace.
    if (!found) {
        platform::ExactSum s;
        for (int k = 0; k < chosen; ++k)
            s.add(numberText(replace));
        return within(s);
    }
    return true;
}

} // namespace Specification
