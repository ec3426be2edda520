/*
 * Step-1 routines of the plastic-pipe wizard. One set queries the pipe table of ProductTypeCatalog
 * for execution types, pipe types, pipes and pictures. The other set uses those queries to fill
 * the pipe list, the type combo and the picture, first by execution type and then narrowed by pipe
 * type. Count and product rows go to the shared tube code with the pipe kind.
 */
#include "wizards/pipe/Step1Trube.h"

#include "wizards/ProductTypeCatalog.h"
#include "wizards/TubeWizard.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/Step1.h"

namespace Step1Trube
{

namespace
{

// Sets the prompt only while the pipe window is loaded; the list is filled either way and its
// first column gets the shared share.
void fillPipeList(platform::ReportListView *list, const QList<TubeSteps::Item> &pipes)
{
    if (auto *w = platform::forms::peek<wizards::pipe::frmProjectTrube>()) {
        w->lblVuborInfTrube->setText(QStringLiteral("Выберите трубу:"));
        w->lblVuborInfTrube->show();
    }
    TubeSteps::fillItems(*list->list(), pipes);
    wizards::tube::firstColumnShare(list);
}

} // namespace

QStringList executionTypes()
{
    return ProductTypeCatalog::executionTypes(ProductTypeCatalog::Table::Pipe);
}

QList<TubeSteps::Item> pipesOf(const QString &execution, const QString &type)
{
    // With an empty type, the pipes of every type of the execution are returned.
    return ProductTypeCatalog::productsAs<TubeSteps::Item>(ProductTypeCatalog::Table::Pipe, execution, type);
}

QStringList pipeTypesOf(const QString &execution)
{
    return ProductTypeCatalog::typesOf(ProductTypeCatalog::Table::Pipe, execution);
}

QString executionPicture(const QString &execution)
{
    return ProductTypeCatalog::executionPicture(ProductTypeCatalog::Table::Pipe, execution);
}

QString typePicture(const QString &execution, const QString &type)
{
    return ProductTypeCatalog::typePicture(ProductTypeCatalog::Table::Pipe, execution, type);
}

void FillExecutionTypesTrube(platform::ComboBox *combo)
{
    // Entries are appended without clearing, so a second call would repeat them.
    for (const QString &e : executionTypes())
        combo->addEntry(e);
}

void FillProductListByExecutionTrube(const QString &execution, platform::ReportListView *list,
                                     platform::ComboBox *typeCombo, QLabel *image, QLabel *box)
{
    // Choosing an execution lists all its pipes and shows the execution's picture.
    fillPipeList(list, pipesOf(execution));
    // The combo is cleared first so that no types from the previous execution remain.
    typeCombo->clearEntries();
    for (const QString &t : pipeTypesOf(execution))
        typeCombo->addEntry(t);
    wizards::tube::showPicture(image, box, executionPicture(execution));
}

void FillProductListByTypeTrube(const QString &execution, const QString &type, platform::ReportListView *list,
                                QLabel *image, QLabel *box)
{
    // Narrowing by type keeps the type combo as it is and switches to the type's picture.
    fillPipeList(list, pipesOf(execution, type));
    wizards::tube::showPicture(image, box, typePicture(execution, type));
}

void ShowProductPictureTrube(const QString &name, QLabel *image, QLabel *box)
{
    wizards::tube::showProductPicture(TubeSteps::pipe(), name, image, box);
}

void ClearListItemsTrube(platform::ReportListView *list)
{
    fra1UPR::ClearListItems(list);
}

bool ComputeProductCountTrube(const QString &length, QLabel *count, const QString &product)
{
    // False leaves the count label unchanged when the catalog gives no usable piece length.
    return wizards::tube::computeProductCount(TubeSteps::pipe(), length, count, product);
}

void AddProductRowsTrube(const QString &name, platform::ReportListView *list, const QString &count)
{
    wizards::tube::addProductRows(TubeSteps::pipe(), name, list, count);
}

} // namespace Step1Trube
