/*
 * Sorts a report list by the clicked column and sets the header indicator to match; every call
 * flips the stored order, even when the column changes.
 */
#include "specification/SpecificationSort.h"

#include <QHeaderView>

namespace Specification
{

void SortListByColumn(platform::ReportListView *list, int column)
{
    list->sortKey = column;
    list->sorted = true;
    list->sortOrder = list->sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    list->applySort();
    list->header()->setSortIndicatorShown(true);
    list->header()->setSortIndicator(column, list->sortOrder);
}

} // namespace Specification
