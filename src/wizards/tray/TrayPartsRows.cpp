/*
 * Builds the ReportModel rows of the tray wizard's steps 2 to 4 and reads them back. Composition
 * lists come from catalog parts. Section rows are added under key prefixes: pod for hangers, soed
 * for connectors, acs for accessories and the connecting kit, per for adapters. These prefixes are
 * how later calls find, remove or restore the rows. When the user goes back a step, the restore
 * functions run TrayPartsCounts' quantity rules backwards to rebuild that step's lists from the
 * section. Rows are 1-based throughout; pickedRow turns a typed position into a row or 0, and the
 * pick helpers use it to guard edits.
 */
#include "wizards/tray/TrayPartsRows.h"

#include "platform/RuNumber.h"
#include "wizards/tray/TrayPartsCounts.h"

#include <cmath>

using platform::ReportModel;

namespace TrayPartsRows
{

namespace
{

// One static list is shared by fillComposition and both restore functions, so all three build the
// same columns.
const QStringList &compositionHeaders()
{
    static const QStringList h{QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт")};
    return h;
}

void addSectionRow(ReportModel &section, const QString &key, const QString &name, const QString &article,
                   const QString &quantity, const QString &type, const QString &caption)
{
    // The name becomes the row's text; the cells follow as article, quantity, part type and
    // section caption.
    section.addRow(key, name, {article, quantity, type, caption});
}

const QString kLidWord = QStringLiteral("Крышка");

} // namespace

void fillComposition(ReportModel &list, const QList<TrayPartsCatalog::Part> &parts)
{
    // Rows are cleared before the headers are set, so a second fill replaces the list rather than
    // appending to it. These rows carry no key.
    list.clearRows();
    list.setHeaders(compositionHeaders());
    for (const TrayPartsCatalog::Part &p : parts)
        list.addRow(QString(), p.name, {p.article, p.quantity});
}

void addHangerRows(ReportModel &section, const ReportModel &composition, const HangerCounts &counts,
                   const QString &sectionCaption)
{
    // Keys follow composition position, so pod1 is the first part. Both the pod prefix and the
    // "Подвес" type cell mark the row as a hanger row.
    for (int i = 1; i <= composition.count(); ++i) {
        const QString name = composition.cell(i, 0);
        addSectionRow(section, QStringLiteral("pod") + QString::number(i), name, composition.cell(i, kArticleColumn),
                      TrayPartsCounts::hangerPartQuantity(name, composition.cell(i, kQuantityColumn), counts.hangers,
                                                          counts.tiers, counts.height),
                      QStringLiteral("Подвес"), sectionCaption);
    }
}

void addConnectorRows(ReportModel &section, const ReportModel &composition, double connectorCount,
                      const QString &sectionCaption)
{
    for (int i = 1; i <= composition.count(); ++i) {
        // Each row's Шт is C × the per-connector quantity, and the keys run soed1, soed2 and so on
        // in composition order.
        addSectionRow(section, QStringLiteral("soed") + QString::number(i), composition.cell(i, 0),
                      composition.cell(i, kArticleColumn),
                      TrayPartsCounts::connectorPartQuantity(connectorCount, composition.cell(i, kQuantityColumn)),
                      QStringLiteral("Соединитель"), sectionCaption);
    }
}

int removeConnectorRows(ReportModel &section)
{
    return section.removeByPrefix(QStringLiteral("soed"));
}

void removeAccessoryRows(ReportModel &section)
{
    // Both prefixes are removed: acs holds the accessories and the connecting kit, and per holds
    // the adapter and its kit. Step 4 can then add them afresh.
    section.removeByPrefix(QStringLiteral("acs"));
    section.removeByPrefix(QStringLiteral("per"));
}

void restoreHangerComposition(const ReportModel &section, ReportModel &composition, const QString &hangerCount)
{
    composition.setHeaders(compositionHeaders());
    // Reads the section from its last row up. The composition is only given its headers here, not
    // cleared, so any rows already in it stay. Each pod row's Шт is divided back by H.
    for (int i = section.count(); i >= 1; --i) {
        const platform::ReportRow &r = section.row(i);
        if (!r.key.startsWith(QStringLiteral("pod")))
            continue;
        composition.addRow(
            QString(), r.text,
            {r.cell(kArticleColumn), TrayPartsCounts::perHangerQuantity(r.cell(kQuantityColumn), hangerCount)});
    }
}

void restoreConnectorComposition(const ReportModel &section, ReportModel &composition, const QString &connectorCount)
{
    composition.setHeaders(compositionHeaders());
    for (int i = section.count(); i >= 1; --i) {
        const platform::ReportRow &r = section.row(i);
        if (!r.key.startsWith(QStringLiteral("soed")))
            continue;
        const std::optional<QString> q = TrayPartsCounts::perConnectorQuantity(r.cell(kQuantityColumn), connectorCount);
        // A part whose per-connector count cannot be worked out is left out of the rebuilt list.
        if (!q)
            continue;
        composition.addRow(QString(), r.text, {r.cell(kArticleColumn), *q});
    }
}

void fillAccessoryList(ReportModel &list, const QString &tray, bool lidWanted, double tiers, double lids)
{
    // Read before the list changes: a refused read leaves it as it was.
    const QList<TrayPartsCatalog::Accessory> accessories = TrayPartsCatalog::accessories(tray);
    list.clearRows();
    list.setHeaders(
        {QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"), QStringLiteral("КС_на_1Шт")});
    // Every lid part starts at T × K, so 2 tiers and 3 lids give 6. Every other part starts at 0
    // for the user to fill in.
    const QString lidQuantity = platform::formatNumber(tiers * lids);
    for (const TrayPartsCatalog::Accessory &a : accessories) {
        // The lid word is searched for anywhere in the name, case-sensitive. A lid part is dropped
        // entirely when no lid is wanted.
        const bool lidPart = a.name.contains(kLidWord, Qt::CaseSensitive);
        if (lidPart && !lidWanted)
            continue;
        list.addRow(QString(), a.name, {a.article, lidPart ? lidQuantity : QStringLiteral("0"), a.kitsPerPiece});
    }
}

bool quantitiesCountable(const ReportModel &list, int column, double factor)
{
    // Stops at the first row whose value × factor is beyond what the program counts. An empty list
    // passes.
    for (int i = 1; i <= list.count(); ++i)
        if (!platform::countable(platform::numberOr0(list.cell(i, column)) * factor))
            return false;
    return true;
}

std::optional<std::int64_t> accessoryKits(const ReportModel &accessories, double tiers)
{
    std::int64_t kits = 0;
    // Each row is added to the running total and made whole before the next. Two rows of 0,5 × (1
    // × 1) give round(0,5) = 0, then round(0,5) = 0, not 1.
    for (int i = 1; i <= accessories.count(); ++i) {
        const std::optional<std::int64_t> next =
            TrayPartsCounts::addAccessoryKits(kits, platform::numberOr0(accessories.cell(i, kKitsColumn)),
                                              platform::numberOr0(accessories.cell(i, kQuantityColumn)), tiers);
        // One step beyond what the program counts makes the whole total nullopt.
        if (!next)
            return std::nullopt;
        kits = *next;
    }
    return kits;
}

bool accessoriesCountable(const ReportModel &accessories, double tiers)
{
    if (!quantitiesCountable(accessories, kQuantityColumn, tiers) || !accessoryKits(accessories, tiers))
        return false;
    // Adds the absolute value of each row's k × q × T, so a large positive row and a large
    // negative row cannot cancel each other out and pass.
    double kits = 0;
    for (int i = 1; i <= accessories.count(); ++i) {
        kits += std::abs(platform::numberOr0(accessories.cell(i, kKitsColumn)) *
                         (platform::numberOr0(accessories.cell(i, kQuantityColumn)) * tiers));
        if (!platform::countable(kits))
            return false;
    }
    return true;
}

bool adapterCountable(bool adapterUsed, const QString &adapterName, double tiers)
{
    // No adapter wanted counts as countable.
    if (!adapterUsed)
        return true;
    const std::optional<TrayPartsCatalog::Adapter> adapter = TrayPartsCatalog::adapter(adapterName);
    // An adapter missing from the catalog also passes, since addAdapterRows then adds nothing.
    return !adapter || (platform::countable(TrayPartsCounts::adapterQuantity(tiers)) &&
                        TrayPartsCounts::adapterKits(adapter->kitsPerPiece, tiers));
}

int pickedRow(const ReportModel &list, const QString &position)
{
    bool ok = false;
    // The trimmed text must be a whole number from 1 to the row count, else the result is 0. On a
    // five-row list, " 3 " gives 3, while "7" or "abc" gives 0.
    const int i = position.trimmed().toInt(&ok);
    return ok && i >= 1 && i <= list.count() ? i : 0;
}

bool setAccessoryQuantity(ReportModel &list, const QString &position, const QString &quantity)
{
    const int i = pickedRow(list, position);
    if (i == 0)
        return false;
    list.setCell(i, kQuantityColumn, quantity);
    return true;
}

bool pickStillNames(const ReportModel &list, const QString &position, const QString &name)
{
    const int i = pickedRow(list, position);
    // The row at the typed position must still carry the same name, which catches a list that
    // changed after the pick.
    return i != 0 && list.row(i).text == name;
}

void showPick(platform::ReportListView *list, const QString &position)
{
    list->showChosen(pickedRow(*list->list(), position));
}

bool setChosenQuantity(platform::ReportListView *list, const QString &position, const QString &quantity)
{
    const int i = pickedRow(*list->list(), position);
    // The quantity is set only when the typed position is also the view's chosen row.
    return i != 0 && list->chosenRow() == i && setAccessoryQuantity(*list->list(), position, quantity);
}

std::int64_t addAccessoryRows(ReportModel &section, const ReportModel &accessories, double tiers,
                              const QString &trayType, const QString &sectionCaption)
{
    // The step refuses kits beyond what the program counts before it gets here.
    const std::int64_t kits = accessoryKits(accessories, tiers).value_or(0);
    const int n = accessories.count();
    for (int i = 1; i <= n; ++i) {
        const platform::ReportRow &a = accessories.row(i);
        const QString quantityText = a.cell(kQuantityColumn);
        const double q = platform::numberOr0(quantityText);
        // Rows left at 0 add nothing.
        if (q != 0) {
            // A reloaded section's lid key carries its section number: found by the key's beginning.
            const int lidRow = a.text.startsWith(kLidWord) ? section.findKeyPrefix(QStringLiteral("krush")) : 0;
            if (lidRow > 0) {
                section.setCell(lidRow, kQuantityColumn, quantityText);
            } else {
                // Other accessories go in with the key acs plus their list position and T × q
                // pieces, so 3 pieces on 2 tiers give 6.
                addSectionRow(section, QStringLiteral("acs") + QString::number(i), a.text, a.cell(kArticleColumn),
                              platform::formatNumber(tiers * q), QStringLiteral("Аксессуар"), sectionCaption);
            }
        }
    }
    if (kits != 0) {
        const TrayPartsCounts::Kit kit = TrayPartsCounts::connectingKit(trayType);
        // The kit row's key, acs followed by n + 1, lies past every accessory's key, so the two
        // cannot collide. A kit total of 0 adds no kit row.
        addSectionRow(section, QStringLiteral("acs") + QString::number(n + 1), kit.name, kit.article,
                      platform::formatInt(kits), QStringLiteral("Аксессуар"), sectionCaption);
    }
    return kits;
}

bool adapterChosen(const QString &comboText)
{
    return !comboText.isEmpty() && comboText != QStringLiteral("Нет");
}

bool addAdapterRows(ReportModel &section, bool adapterUsed, const QString &adapterName, double tiers,
                    const QString &trayType, const QString &sectionCaption)
{
    // Nothing is added when no adapter is used or the name has no catalog row; true means the per0
    // row was added.
    if (!adapterUsed)
        return false;
    const std::optional<TrayPartsCatalog::Adapter> adapter = TrayPartsCatalog::adapter(adapterName);
    if (!adapter)
        return false;
    // per0 holds 2 × T adapters, so 3 tiers give 6.
    addSectionRow(section, QStringLiteral("per0"), adapterName, adapter->article,
                  platform::formatNumber(TrayPartsCounts::adapterQuantity(tiers)), QStringLiteral("Переходник"),
                  sectionCaption);
    // The step refuses kits beyond what the program counts before it gets here.
    const std::int64_t kits = TrayPartsCounts::adapterKits(adapter->kitsPerPiece, tiers).value_or(0);
    if (kits != 0) {
        const TrayPartsCounts::Kit kit = TrayPartsCounts::connectingKit(trayType);
        addSectionRow(section, QStringLiteral("per1"), kit.name, kit.article, platform::formatInt(kits),
                      QStringLiteral("Переходник"), sectionCaption);
    }
    return true;
}

void restoreLidQuantity(const ReportModel &section, ReportModel &accessories)
{
    // Without a krush row the accessories stay as they are.
    const int lidRow = section.findKeyPrefix(QStringLiteral("krush"));
    if (lidRow == 0)
        return;
    for (int j = 1; j <= accessories.count(); ++j) {
        // Every accessory whose name starts with the lid word takes the lid row's quantity.
        if (accessories.row(j).text.startsWith(kLidWord))
            accessories.setCell(j, kQuantityColumn, section.cell(lidRow, kQuantityColumn));
    }
}

void restoreStoredQuantities(const ReportModel &section, ReportModel &accessories, double tiers,
                             const QString &trayType)
{
    // The catalog's starting quantities (the lid parts at T × K) are no part of what was stored.
    for (int j = 1; j <= accessories.count(); ++j)
        accessories.setCell(j, kQuantityColumn, QStringLiteral("0"));
    // Next the acs rows are divided back by T, and then the lid row overrides the lid parts.
    Step4::RestoreAccessoryQuantities(section, accessories, tiers);
    restoreLidQuantity(section, accessories);
    // The lid's own accessory leaves the lid row as it was whether it was 0 or the lid's count;
    // only the kits it brings tell the two apart.
    const TrayPartsCounts::Kit kit = TrayPartsCounts::connectingKit(trayType);
    std::int64_t stored = 0;
    // The stored total is the acs row named as this tray type's kit. If several rows match, the
    // last one counts; if none does, the total is 0.
    for (int i = 1; i <= section.count(); ++i) {
        if (section.row(i).key.startsWith(QStringLiteral("acs")) && section.row(i).text == kit.name)
            stored = platform::wholeCount(platform::numberOr0(section.cell(i, kQuantityColumn))).value_or(0);
    }
    // If the rebuilt quantities reproduce the stored total, they stand. A nullopt total never
    // matches.
    if (accessoryKits(accessories, tiers) == stored)
        return;
    // Otherwise the lid parts are tried at 0. Say the lid rows give 2 kits, the others 3, and 3 is
    // stored: the first total is 5, the second 3, so the zeros stay.
    QList<std::pair<int, QString>> lidCounts;
    for (int j = 1; j <= accessories.count(); ++j) {
        if (accessories.row(j).text.startsWith(kLidWord)) {
            lidCounts.append({j, accessories.cell(j, kQuantityColumn)});
            accessories.setCell(j, kQuantityColumn, QStringLiteral("0"));
        }
    }
    if (accessoryKits(accessories, tiers) == stored)
        return;
    // When neither total matches, the lid counts are put back as restoreLidQuantity left them.
    for (const auto &[j, count] : lidCounts)
        accessories.setCell(j, kQuantityColumn, count);
}

} // namespace TrayPartsRows

namespace Step4
{

void RestoreAccessoryQuantities(const ReportModel &section, ReportModel &accessories, double divisor)
{
    // Division is skipped for a divisor that is 0, negative, infinite or 1, and the stored text is
    // kept. With T = 2, a stored "6" becomes "3".
    const bool divide = divisor > 0 && std::isfinite(divisor) && divisor != 1;
    // Rows are read last to first, so when two acs rows share a name, the upper one writes last
    // and wins. A text that does not parse is copied unchanged.
    for (int i = section.count(); i >= 1; --i) {
        const platform::ReportRow &s = section.row(i);
        if (!s.key.startsWith(QStringLiteral("acs")))
            continue;
        const QString stored = s.cell(TrayPartsRows::kQuantityColumn);
        const std::optional<double> v = platform::parseNumber(stored);
        const QString quantity = divide && v ? platform::formatNumber(*v / divisor) : stored;
        for (int j = accessories.count(); j >= 1; --j) {
            // Every accessory carrying that name gets the quantity, duplicates included.
            if (accessories.row(j).text == s.text)
                accessories.setCell(j, TrayPartsRows::kQuantityColumn, quantity);
        }
    }
}

} // namespace Step4
