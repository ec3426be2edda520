#pragma once
// The specification tab of the tray window: switching between the wizard page and the
// specification page, the grouped lists and the connecting-kit corrections.
#include <QString>

class QLabel;
class QLineEdit;
namespace platform
{
class ReportListView;
}

namespace Specification
{

// tab 2 shows the specification page; any other tab the wizard page with the frame of step
// (none for a step outside 1 to 4).
void ShowSpecTab(int tab, int step);

// The tray window's section list grouped into grouped, and its all-sections list.
void GroupSectionSpec(platform::ReportListView *grouped);
void GroupProjectSpec(platform::ReportListView *grouped);
// The grouped list shown in its plain list's place.
void ShowSectionGroupView();
void ShowProjectGroupView();

// The two connecting kits the panel settles.
extern const QString kSingleKit;
extern const QString kDoubleKit;
extern const QString kSingleKitArticle;
extern const QString kDoubleKitArticle;

// Kit rows are rows whose text begins with the kit's name; their quantity is column "Шт".
// The count box gets the first kit row's quantity, "0" when the list holds none.
void FindSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *count);
// Every kit row becomes count + add - replace (whole), written into the count box too, and
// the paired kit gets the replaced number; without a kit row one is added with the article
// label's text and add - replace.
void ReplaceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *replace, QLineEdit *add,
                         QLabel *article, QLineEdit *count);
void AdjustKitForReplace(const QString &kit, platform::ReportListView *list, QLineEdit *replace);
// The first kit row less the remove box; nothing without a kit row.
void ReduceSpecQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *remove);
// The first kit row plus the add box; without one a row with the kit's article is added.
void AddKitQuantity(const QString &kit, platform::ReportListView *list, QLineEdit *add);
// Whether every kit row that "Подтвердить" would write (ReplaceSpecQuantity when replace is not 0,
// AddKitQuantity otherwise) stays within platform::kMaxCount in size; rows it leaves alone, of
// either kit, are no concern of it.
bool KitChangeCountable(const QString &kit, const platform::ReportListView *list, const QString &count,
                        const QString &replace, const QString &add);

} // namespace Specification
