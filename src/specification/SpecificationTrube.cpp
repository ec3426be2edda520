/*
 * Passes the pipe window's specification calls on. The tab switch goes to the shared tube layout
 * with the window's tube part, and only when peek yields a window. Grouping and showing go to
 * SpecGrouping with lists the caller chooses, and a shown grouped list is raised.
 */
#include "specification/SpecificationTrube.h"
#include "specification/SpecGrouping.h"

#include "wizards/pipe/frmProjectTrube.h"

void SpecificationTrube::ShowSpecTabTrube(int tab, int step)
{
    if (auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>())
        wizards::tube::showSpecTab(w->tube(), tab, step);
}

void SpecificationTrube::GroupSectionSpecTrube(platform::ReportListView *grouped,
                                               const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Section, grouped, source);
}

void SpecificationTrube::GroupProjectSpecTrube(platform::ReportListView *grouped,
                                               const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Project, grouped, source);
}

void SpecificationTrube::ShowGroupViewTrube(platform::ReportListView *grouped, platform::ReportListView *plain)
{
    SpecGrouping::showInPlaceOf(grouped, plain, true);
}
