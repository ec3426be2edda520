#include "wizards/pipe/Step1Trube.h"

#include "db/Db.h"
#include "wizards/TubeWizard.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/Step1.h"

namespace Step1Trube
{

namespace
{

QStringList firstColumn(const QString &sql, const QVariantList &params)
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QString firstValue(const QString &sql, const QVariantList &params)
{
    const QStringList values = firstColumn(sql, params);
    return values.isEmpty() ? QString() : values.first();
}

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
    return firstColumn(
        QStringLiteral("SELECT ТипИсполнение FROM ТипТруба GROUP BY ТипИсполнение ORDER BY ТипИсполнение"), {});
}

QList<TubeSteps::Item> pipesOf(const QString &execution, const QString &type)
{
    QString sql = QStringLiteral("SELECT Наименование, Артикул FROM ТипТруба WHERE ТипИсполнение = ?");
    QVariantList params{execution};
    if (!type.isEmpty()) {
        sql += QStringLiteral(" AND Тип = ?");
        params << type;
    }
    sql += QStringLiteral(" ORDER BY rowid");
    QList<TubeSteps::Item> out;
    db::RecordSet rs = db::RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

QStringList pipeTypesOf(const QString &execution)
{
    return firstColumn(QStringLiteral("SELECT Тип FROM ТипТруба WHERE ТипИсполнение = ? GROUP BY Тип ORDER BY Тип"),
                       {execution});
}

QString executionPicture(const QString &execution)
{
    return firstValue(QStringLiteral("SELECT Картинка1 FROM ТипТруба WHERE ТипИсполнение = ? "
                                     "GROUP BY Картинка1 ORDER BY Картинка1"),
                      {execution});
}

QString typePicture(const QString &execution, const QString &type)
{
    if (type.isEmpty())
        return firstValue(QStringLiteral("SELECT Картинка2 FROM ТипТруба WHERE ТипИсполнение = ? "
                                         "GROUP BY Картинка2 ORDER BY Картинка2"),
                          {execution});
    return firstValue(QStringLiteral("SELECT Картинка2 FROM ТипТруба WHERE ТипИсполнение = ? AND Тип = ? "
                                     "GROUP BY Картинка2 ORDER BY Картинка2"),
                      {execution, type});
}

void FillExecutionTypesTrube(platform::ComboBox *combo)
{
    for (const QString &e : executionTypes())
        combo->addEntry(e);
}

void FillProductListByExecutionTrube(const QString &execution, platform::ReportListView *list,
                                     platform::ComboBox *typeCombo, QLabel *image, QLabel *box)
{
    fillPipeList(list, pipesOf(execution));
    typeCombo->clearEntries();
    for (const QString &t : pipeTypesOf(execution))
        typeCombo->addEntry(t);
    wizards::tube::showPicture(image, box, executionPicture(execution));
}

void FillProductListByTypeTrube(const QString &execution, const QString &type, platform::ReportListView *list,
                                QLabel *image, QLabel *box)
{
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
    return wizards::tube::computeProductCount(TubeSteps::pipe(), length, count, product);
}

void AddProductRowsTrube(const QString &name, platform::ReportListView *list, const QString &count)
{
    wizards::tube::addProductRows(TubeSteps::pipe(), name, list, count);
}

} // namespace Step1Trube
