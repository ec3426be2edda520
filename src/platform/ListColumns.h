#pragma once
// Every column of a report list sized to its header text. Shared by the tray window's
// information list and the reference windows; needs no window of its own.
#include "platform/ReportList.h"

namespace fraVuborUPR
{
void AutoSizeListColumns(platform::ReportListView *list);
}
