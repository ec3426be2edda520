#pragma once
// Grouping a specification list by product: its rows go into a scratch table and come back
// one row per name and article with the summed quantity. Shared by the four kinds.
#include "platform/ReportList.h"
#include "platform/RuNumber.h"

#include <functional>

namespace SpecGrouping
{

enum class Scope {
    Section, // through Группировка
    Project  // through ГруппировкаAll, with each row's section
};

// The scratch table of the scope holds exactly the source rows; the grouped list holds the
// headers "Наименование", "Артикул", "Шт" and one row per name and article, in name and
// article order, without keys. A quantity that is empty (or no number) counts 0. The sums add
// the source rows' quantity texts exactly; one that cannot be shown exactly stops the command
// (quantityTextOrStop) with the grouped list and the scratch table as they were.
void group(Scope scope, platform::ReportListView *grouped, const platform::ReportListView *source);

// A quantity of a grouped list, a sum, as the list writes it (every digit of a whole number up to
// platform::kMaxExactSum). A sum that cannot be written so stops the command: the user reads
// "общее количество «name» (article) слишком велико", never a rounded figure.
QString quantityTextOrStop(const platform::ExactSum &sum, const QString &name, const QString &article);

// The grouped list in the plain list's place: shown, the plain list hidden, same place and
// size, its name column at 0.6 of its width; raised over the other controls when asked.
void showInPlaceOf(platform::ReportListView *grouped, platform::ReportListView *plain, bool raise);

// The scope's command handlers, shared by the four windows: the group toggle and the finish
// button. buildProject rebuilds the all-sections list first (finish with the project scope).
// Return whether a grouping was just shown.
struct Pair {
    platform::ReportListView *plain;
    platform::ReportListView *grouped;
    Scope scope;
    bool raise;
};
bool toggle(const Pair &p);
bool finish(const Pair &p);

// "Завершить расчёт проекта" with the other sections chosen: build makes the whole-project list in
// the plain list, then groupIt groups it. One command: when a step fails, the plain list is back
// as it was and nothing of the command stays in the tables.
void wholeProject(platform::ReportListView *plain, const std::function<void()> &build,
                  const std::function<void()> &groupIt);

} // namespace SpecGrouping
