/*
 * Step-1 routines of the conduit wizard. Each one passes the conduit catalog kind,
 * TubeSteps::conduit(), to the shared tube and tray code, so its flow matches the pipe wizard's.
 */
#include "wizards/conduit/Step1Rukav.h"

#include "wizards/TubeSteps.h"
#include "wizards/TubeWizard.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/tray/Step1.h"

namespace Step1Rukav
{

void FillProductListRukav(platform::ReportListView *list, QLabel *image, QLabel *box)
{
    // The prompt is set only while the conduit window is loaded; the list is filled in either
    // case.
    if (auto *w = platform::forms::peek<wizards::conduit::frmProjectRukav>()) {
        w->lblVuborInfRukav->setText(QStringLiteral("Выберите рукав:"));
        w->lblVuborInfRukav->show();
    }
    // Lists every conduit unfiltered; the pipe wizard narrows its list by execution and type.
    TubeSteps::fillItems(*list->list(), TubeSteps::allProducts(TubeSteps::conduit()));
    wizards::tube::firstColumnShare(list);
    wizards::tube::showPicture(image, box, TubeSteps::conduit().defaultPicture);
}

void ShowProductPictureRukav(const QString &name, QLabel *image, QLabel *box)
{
    wizards::tube::showProductPicture(TubeSteps::conduit(), name, image, box);
}

void ClearListItemsRukav(platform::ReportListView *list)
{
    fra1UPR::ClearListItems(list);
}

bool ComputeProductCountRukav(const QString &length, QLabel *count, const QString &product)
{
    // Passes on the shared result, so false leaves the count label as it was.
    return wizards::tube::computeProductCount(TubeSteps::conduit(), length, count, product);
}

void AddProductRowsRukav(const QString &name, platform::ReportListView *list, const QString &count)
{
    wizards::tube::addProductRows(TubeSteps::conduit(), name, list, count);
}

} // namespace Step1Rukav
