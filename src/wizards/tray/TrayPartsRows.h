#pragma once
// The rows that the tray wizard's steps 2 to 4 put into its lists, worked on the list
// models so they run without a window. Section list (lvwSpec): text = name, sub-items
// Артикул, Шт, Тип, Участок. Composition list (lvwInf): name, Артикул, Шт. Accessory list
// (lvwAks): name, Артикул, Шт, КС_на_1Шт.
#include "platform/ReportList.h"
#include "wizards/tray/TrayPartsCatalog.h"

#include <cstdint>
#include <optional>

namespace TrayPartsRows
{

inline constexpr int kArticleColumn = 1;
inline constexpr int kQuantityColumn = 2;
inline constexpr int kTypeColumn = 3;
inline constexpr int kSectionColumn = 4;
inline constexpr int kKitsColumn = 3; // of the accessory list

// Replaces the list's headers and rows by the three composition columns and these parts.
void fillComposition(platform::ReportModel &list, const QList<TrayPartsCatalog::Part> &parts);

// What step 2 has counted, as the window's texts: hangers H, tiers T, hanger height in metres.
struct HangerCounts {
    QString hangers;
    QString tiers;
    QString height;
};
// Appends one "pod" + i row per composition row i (from 1): Тип "Подвес", Шт as
// TrayPartsCounts::hangerPartQuantity gives it. The tray and lid rows are not touched.
void addHangerRows(platform::ReportModel &section, const platform::ReportModel &composition, const HangerCounts &counts,
                   const QString &sectionCaption);

// Appends one "soed" + i row per composition row i: Тип "Соединитель", Шт = C × the
// quantity per connector.
void addConnectorRows(platform::ReportModel &section, const platform::ReportModel &composition, double connectorCount,
                      const QString &sectionCaption);
// Removes the "soed" rows.
int removeConnectorRows(platform::ReportModel &section);
// Removes the rows of step 4: "acs" (accessories and their kit), then "per" (adapter).
void removeAccessoryRows(platform::ReportModel &section);

// Going back a step: the composition headers, then the parts of the section's "pod" rows
// (or "soed" rows), last row first, with their quantity per hanger (per connector). The
// caller empties the list first. Connector rows are left out while C is 0.
void restoreHangerComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                              const QString &hangerCount);
void restoreConnectorComposition(const platform::ReportModel &section, platform::ReportModel &composition,
                                 const QString &connectorCount);

// The tray's accessories with quantity "0". With a lid wanted, those whose name contains
// "Крышка" start at T × K; without a lid they are not listed.
void fillAccessoryList(platform::ReportModel &list, const QString &tray, bool lidWanted, double tiers, double lids);
// "Добавить": the quantity of the accessory at this position (the digits of lblItem, from 1).
// False, and nothing changed, when no accessory stands there.
// Whether every number of the column, times factor, is a count the program keeps exactly.
bool quantitiesCountable(const platform::ReportModel &list, int column, double factor);
// The connecting kits the accessories on T tiers need, made whole after every row; nullopt when
// the count goes beyond what the program counts.
std::optional<std::int64_t> accessoryKits(const platform::ReportModel &accessories, double tiers);
// Whether the accessories' quantities on T tiers and the connecting kits they need stay
// countable.
bool accessoriesCountable(const platform::ReportModel &accessories, double tiers);
// Whether the adapter's pieces and kits on T tiers stay countable (true when none is used).
bool adapterCountable(bool adapterUsed, const QString &adapterName, double tiers);

bool setAccessoryQuantity(platform::ReportModel &list, const QString &position, const QString &quantity);
// Whether the row at this position still carries this name: a pick made in an earlier
// list no longer names the row it points at once the list is filled for another product.
bool pickStillNames(const platform::ReportModel &list, const QString &position, const QString &name);
// The row a position label names (its digits, from 1); 0 when it names no row of the list.
int pickedRow(const platform::ReportModel &list, const QString &position);

// The lists whose "Добавить" writes into the row a hidden position label holds (the accessories
// of the tray, channel and pipe, the channel's devices) show that row chosen from the moment they
// are filled: row 1 in a window just made, as the label starts, none when the label is empty.
void showPick(platform::ReportListView *list, const QString &position);
// "Добавить": the quantity of the row at this position, only while the list shows that row
// chosen, so a quantity never lands on a row the user does not see chosen. False, and nothing
// changed, otherwise.
bool setChosenQuantity(platform::ReportListView *list, const QString &position, const QString &quantity);

// Confirming step 4. For every accessory i with a quantity q: one whose name begins with
// "Крышка" sets the lid row's ("krush") Шт to q (without a lid row it is listed like the
// others), any other adds "acs" + i with T × q. Every row adds its kits to the running
// count, made whole after each row; a count other than 0 adds the kit row "acs" + (n + 1),
// n the number of accessories, Тип "Аксессуар". Returns the kit count.
std::int64_t addAccessoryRows(platform::ReportModel &section, const platform::ReportModel &accessories, double tiers,
                              const QString &trayType, const QString &sectionCaption);

// The adapter combo's text names an adapter (neither empty nor "Нет").
bool adapterChosen(const QString &comboText);
// The adapter row "per0" (2 × T pieces) and, when its kit count is not 0, the kit row
// "per1", both Тип "Переходник". Nothing when no adapter is used or the name has no
// catalog row; returns whether the adapter row was added.
bool addAdapterRows(platform::ReportModel &section, bool adapterUsed, const QString &adapterName, double tiers,
                    const QString &trayType, const QString &sectionCaption);

// Puts the count of the section's lid row back into the accessory list's lid (a name beginning
// with "Крышка"), whose confirmed count step 4 writes into that row, not into an "acs" row.
void restoreLidQuantity(const platform::ReportModel &section, platform::ReportModel &accessories);

// The accessory list of a section brought back from the working tables shows what the section
// stored: the quantity of each "acs" row (divided by its T tiers), the lid's count for the lid's
// own accessory, and 0 for every accessory without a row, whatever the catalog starts it at.
void restoreStoredQuantities(const platform::ReportModel &section, platform::ReportModel &accessories, double tiers,
                             const QString &trayType);

} // namespace TrayPartsRows

namespace Step4
{

// Puts the quantities of the section's "acs" rows back into the accessory list, matching
// names exactly. The section holds divisor × the quantity entered (the tray wizard passes
// its tier count, the channel wizard 1); a divisor that is not above 0 copies unchanged.
void RestoreAccessoryQuantities(const platform::ReportModel &section, platform::ReportModel &accessories,
                                double divisor);

} // namespace Step4
