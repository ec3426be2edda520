/*
 * Passes the conduit window's specification calls on. The tab switch goes to the shared tube
 * layout with the window's tube part, and only when peek yields a window. Grouping and showing go
 * to SpecGrouping with lists the caller chooses, and a shown grouped list is raised.
 */
#include "specification/SpecificationRukav.h"
#include "specification/SpecGrouping.h"

#include "wizards/conduit/frmProjectRukav.h"

void SpecificationRukav::ShowSpecTabRukav(int tab, int step)
{
    if (auto *w = platform::forms::peek<wizards::conduit::frmProjectRukav>())
        wizards::tube::showSpecTab(w->tube(), tab, step);
}

void SpecificationRukav::GroupSectionSpecRukav(platform::ReportListView *grouped,
                                               const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Section, grouped, source);
}

void SpecificationRukav::GroupProjectSpecRukav(platform::ReportListView *grouped,
                                               const platform::ReportListView *source)
{
    SpecGrouping::group(SpecGrouping::Scope::Project, grouped, source);
}

void SpecificationRukav::ShowGroupViewRukav(platform::ReportListView *grouped, platform::ReportListView *plain)
{
    SpecGrouping::showInPlaceOf(grouped, plain, true);
}
