/*
 * Sets each column of a report list to its header's size hint, one column per header text; a null
 * list is ignored.
 */
#include "platform/ListColumns.h"

#include <QHeaderView>

namespace fraVuborUPR
{

void AutoSizeListColumns(platform::ReportListView *list)
{
    if (!list)
        return;
    QHeaderView *h = list->header();
    const int columns = list->list()->headers().size();
    for (int i = 0; i < columns; ++i)
        list->setColumnWidth(i, h->sectionSizeHint(i));
}

} // namespace fraVuborUPR
