#include "storage/SaveLoad.h"

#include "db/Db.h"

namespace
{
void clearKind(const char *stepTable, const char *specTable)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromUtf8(stepTable)));
    db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(QString::fromUtf8(specTable)));
    tx.commit();
}
} // namespace

void SaveLoad::ClearCurrentProject()
{
    clearKind("ТекущийПроект", "ТекущийПроектСпецификация");
}
void SaveLoadKK::ClearCurrentProjectKK()
{
    clearKind("ТекущийПроектКК", "ТекущийПроектСпецификацияКК");
}
void SaveLoadTrube::ClearCurrentProjectTrube()
{
    clearKind("ТекущийПроектТруба", "ТекущийПроектСпецификацияТруба");
}
void SaveLoadRukav::ClearCurrentProjectRukav()
{
    clearKind("ТекущийПроектРукав", "ТекущийПроектСпецификацияРукав");
}
