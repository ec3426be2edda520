#pragma once
// Column sort of the specification lists: a click on a column header sorts the list by that
// column, and every click turns the order round.
#include "platform/ReportList.h"

namespace Specification
{
void SortListByColumn(platform::ReportListView *list, int column);
}
