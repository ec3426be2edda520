#include "sections/NewPart_Step5.h"

#include "app/MDIForm1.h"
#include "db/Db.h"

namespace NewPart_Step5
{

const QStringList &workingTables()
{
    static const QStringList t = {
        QStringLiteral("ТекущийПроект"),
        QStringLiteral("ТекущийПроектКК"),
        QStringLiteral("ТекущийПроектТруба"),
        QStringLiteral("ТекущийПроектРукав"),
        QStringLiteral("ТекущийПроектСпецификация"),
        QStringLiteral("ТекущийПроектСпецификацияКК"),
        QStringLiteral("ТекущийПроектСпецификацияТруба"),
        QStringLiteral("ТекущийПроектСпецификацияРукав"),
        QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация"),
    };
    return t;
}

void ClearAllWorkingTables()
{
    db::Transaction tx;
    for (const QString &t : workingTables())
        db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(t));
    tx.commit();
}

void deleteSectionRowsOf(const QString &stepTable, const QString &specTable, const QString &caption)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM \"%1\" WHERE Участок = ?").arg(stepTable), {caption});
    db::execute(QStringLiteral("DELETE FROM \"%1\" WHERE Участок = ?").arg(specTable), {caption});
    tx.commit();
}

void DeleteSectionRows()
{
    deleteSectionRowsOf(QStringLiteral("ТекущийПроект"), QStringLiteral("ТекущийПроектСпецификация"),
                        app::panelText(5));
}

} // namespace NewPart_Step5

void NewPart_Step5_KK::DeleteSectionRowsKK()
{
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектКК"), QStringLiteral("ТекущийПроектСпецификацияКК"),
                                       app::panelText(5));
}

void NewPart_Step5_Trube::DeleteSectionRowsTrube()
{
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектТруба"),
                                       QStringLiteral("ТекущийПроектСпецификацияТруба"), app::panelText(5));
}

void NewPart_Step5_Rukav::DeleteSectionRowsRukav()
{
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектРукав"),
                                       QStringLiteral("ТекущийПроектСпецификацияРукав"), app::panelText(5));
}
