/*
 * Backs the cable-section window with cable and tray queries on the tables Кабели and
 * ЛоткиГабариты. It builds the cable list and its total section, finds the trays that can hold
 * that total, and draws the tray fill. The usual path runs from the brand and size boxes through
 * AddCableRow and UpdateCableSectionTotal to FillFittingTrayCombo, which reads the total back from
 * its label. The panel procedures reach the window through the forms registry.
 */
#include "reference/Secheniy.h"

#include "db/Db.h"
#include "platform/RuNumber.h"
#include "platform/TextBox.h"
#include "reference/LoadKatalog.h"
#include "reference/RefControls.h"
#include "reference/frmSecheniy.h"
#include "wizards/tray/fraVuborUPR.h"

#include <cmath>

namespace Secheniy
{

using platform::TwipRect;

namespace
{
// A null becomes empty text. A value that reads as a number is reformatted, and anything else is
// shown as stored.
QString numberText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? platform::formatNumber(d) : v.toString();
}

reference::frmSecheniy *secheniy()
{
    return platform::forms::get<reference::frmSecheniy>();
}
} // namespace

QStringList cableBrands()
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT МаркаКабеля FROM Кабели WHERE МаркаКабеля IS NOT NULL GROUP BY МаркаКабеля "
                       "ORDER BY МаркаКабеля"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QStringList cableSizes(const QString &brand)
{
    QStringList out;
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT [Число_жил_и_номинальное_сечение(мм2)] FROM Кабели "
                                                           "WHERE МаркаКабеля = ? "
                                                           "AND [Число_жил_и_номинальное_сечение(мм2)] IS NOT NULL "
                                                           "GROUP BY [Число_жил_и_номинальное_сечение(мм2)] "
                                                           "ORDER BY [Число_жил_и_номинальное_сечение(мм2)]"),
                                            {brand});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

// Builds the seven cells of a cable row: brand, size, count, diameter, the two sections, and the
// calculated section, which is the square section times the count. For example, square 12.5 with
// count 4 gives 50. When no cable matches, the four numeric cells are empty, so the row still has
// seven cells.
QStringList cableLine(const QString &brand, const QString &size, std::int64_t count)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT [Расчетный_наружный_диаметр_кабеля(мм)], [Расчетное_сечение(квадрат)_(мм2)], "
                       "[Расчетное_сечение(окружность)_(мм2)] FROM Кабели "
                       "WHERE МаркаКабеля = ? AND [Число_жил_и_номинальное_сечение(мм2)] = ? ORDER BY rowid"),
        {brand, size});
    QStringList line{brand, size, platform::formatInt(count)};
    rs.moveFirst();
    if (rs.eof())
        return line + QStringList{QString(), QString(), QString(), QString()};
    const QVariant square = rs.field(1);
    line << numberText(rs.field(0)) << numberText(square) << numberText(rs.field(2));
    // A cable without a square-variant section adds nothing to the total.
    line << (square.isNull() ? QString() : platform::formatNumber(square.toDouble() * static_cast<double>(count)));
    return line;
}

std::optional<TrayDimensions> trayDimensions(const QString &tray)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Ширина, Высота FROM ЛоткиГабариты WHERE Наименование = ? ORDER BY rowid"), {tray});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return TrayDimensions{numberText(rs.field(0)), numberText(rs.field(1))};
}

std::optional<double> traySection(const QString &tray)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Сечение FROM ЛоткиГабариты WHERE Наименование = ? ORDER BY rowid"), {tray});
    rs.moveFirst();
    if (rs.eof() || rs.field(0).isNull())
        return std::nullopt;
    bool ok = false;
    const double v = rs.field(0).toDouble(&ok);
    // A Сечение that does not read as a number is treated as missing.
    return ok ? std::optional<double>(v) : std::nullopt;
}

QStringList fittingTrays(double total)
{
    QStringList out;
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Наименование, ПолезноеСечение FROM ЛоткиГабариты ORDER BY rowid"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // A tray without a usable section holds nothing.
        if (rs.field(1).isNull() || rs.field(0).isNull())
            continue;
        // The test is written as not-greater, so a tray whose usable section equals the total
        // still fits. A total of 300 lists a tray of 300 but not one of 299.
        if (!(total > rs.field(1).toDouble()))
            out << rs.text(0);
    }
    return out;
}

CountCheck checkCount(const QString &text)
{
    // Non-numeric text is refused with its own message. The text comes back unchanged so the box
    // can keep it.
    if (!platform::parseNumber(text))
        return {false, text, QStringLiteral("Вы ввели текст!")};
    const std::optional<std::int64_t> whole = platform::quantityValue(text);
    // Anything quantityValue does not take as a whole count, or a count above kMaxCount, gets the
    // limit message.
    if (!whole || *whole > kMaxCount)
        return {false, text, QStringLiteral("Количество кабелей не может превышать 32767!")};
    std::int64_t n = *whole;
    // Zero and negative counts are raised to 1 rather than refused, so "0" comes back as "1".
    if (n < 1)
        n = 1;
    return {true, platform::formatInt(n), QString()};
}

// The fill is the outline scaled by the square root of the share in both directions, so its area
// is that share of the outline's area. A share of 0.25 gives half the width and half the height,
// and a share above 1 draws the outline's full size. The top is lowered by the height the fill
// lacks.
TwipRect fillRect(const TwipRect &o, double share)
{
    // The drawing stays inside the outline whatever the share.
    const double k = std::sqrt(std::clamp(share, 0.0, 1.0));
    TwipRect f;
    f.width = o.width * k;
    f.height = o.height * k;
    f.left = o.left * 1.01;
    f.top = (o.height - f.height) + o.top * 0.99;
    return f;
}

// Gives a fixed fill of 80% of the width and 40% of the height, rounded half to even to whole
// twips. An outline 1000 twips tall gives 400. It is placed like fillRect.
TwipRect layoutFillRect(const TwipRect &o)
{
    TwipRect f;
    f.width = o.width * 0.8;
    f.height = static_cast<double>(platform::roundHalfEven(o.height * 0.4));
    f.left = o.left * 1.01;
    f.top = (o.height - f.height) + o.top * 0.99;
    return f;
}

void FillCableBrandCombo(platform::ComboBox *combo)
{
    // Read before the box changes: a refused read leaves it as it was.
    const QStringList brands = cableBrands();
    combo->clearEntries();
    for (const QString &b : brands)
        combo->addEntry(b);
}

void FillCableSizeCombo(platform::ComboBox *combo, const QString &brand)
{
    const QStringList sizes = cableSizes(brand);
    combo->clearEntries();
    for (const QString &s : sizes)
        combo->addEntry(s);
}

void InitCableListColumns(platform::ReportListView *list)
{
    // The seven headers match the seven cells of cableLine. Column 6 is the one
    // UpdateCableSectionTotal sums.
    list->list()->setHeaders({QStringLiteral("Марка"), QStringLiteral("Кабель"), QStringLiteral("Количество"),
                              QStringLiteral("Диаметр"), QStringLiteral("СечениеКвадрат"),
                              QStringLiteral("СечениеОкружность"), QStringLiteral("СечениеРасчетное")});
}

void AddCableRow(const QString &brand, const QString &size, std::int64_t count, platform::ReportListView *list)
{
    const QStringList line = cableLine(brand, size, count);
    list->list()->addRow(QString(), line.first(), line.mid(1));
}

void UpdateCableSectionTotal(QLabel *total, platform::ReportListView *list)
{
    double sum = 0;
    const platform::ReportModel *m = list->list();
    // Rows count from 1. A cell that is empty or not a number adds 0, so cables without a square
    // section add nothing.
    for (int i = 1; i <= m->count(); ++i)
        sum += platform::numberOr0(m->cell(i, 6));
    total->setText(platform::formatNumber(sum));
}

void FillFittingTrayCombo(QLabel *total, platform::ComboBox *combo)
{
    // The total is read from the label's text, so the label must already be updated. An empty
    // label counts as 0, which lists every tray whose usable section is not negative.
    const QStringList trays = fittingTrays(platform::numberOr0(total->text()));
    combo->clearEntries();
    for (const QString &t : trays)
        combo->addEntry(t);
}

void ShowTraySizeLabels(const QString &tray, QLabel *widthLabel, QLabel *heightLabel)
{
    const std::optional<TrayDimensions> d = trayDimensions(tray);
    // An unknown tray leaves both labels as they were.
    if (!d)
        return;
    widthLabel->setText(QStringLiteral("L: ") + d->width);
    heightLabel->setText(QStringLiteral("W: ") + d->height);
}

namespace
{
void drawShare(reference::ShapeBox *outline, reference::ShapeBox *fill, double share)
{
    reference::setRect(fill, fillRect(reference::rectOf(outline), share));
    fill->setFillColour(kFillColour);
    fill->setBorderColour(Qt::black);
}
} // namespace

void DrawTrayFill(const QString &tray, reference::ShapeBox *outline, reference::ShapeBox *fill, const QString &total)
{
    const std::optional<double> section = traySection(tray);
    // A tray without a section of its own is drawn with the default share.
    if (!section || *section <= 0) {
        DrawTrayFillDefault(tray, outline, fill, total);
        return;
    }
    // The share is the total over the tray's section. A total of 150 in a tray of 600 gives 0.25,
    // drawn at half the outline's width and height.
    drawShare(outline, fill, platform::numberOr0(total) / *section);
}

void DrawTrayFillDefault(const QString &, reference::ShapeBox *outline, reference::ShapeBox *fill, const QString &)
{
    drawShare(outline, fill, 0.4);
}

void ShowTrayMaxSection(QLabel *limit, const QString &tray)
{
    // A tray without a section keeps the limit as it was.
    if (const std::optional<double> s = traySection(tray))
        limit->setText(platform::formatNumber(*s));
}

void ShowTrayPicture(const QString &tray)
{
    reference::frmSecheniy *w = secheniy();
    // The main picture is centred in the panel frame as soon as it loads.
    LoadKatalog::LoadPanelPicture(w->Image1, LoadKatalog::productPicture(tray, QStringLiteral("Адрес")));
    CenterTrayImage();
}

void ShowTrayDimensionsPicture(const QString &tray)
{
    // Each tab reads a different Картинки column of the product, matching columnOfTab: ГР for the
    // dimension drawing, СК for fastening, and Адрес1 for the load chart.
    LoadKatalog::LoadPanelPicture(secheniy()->Image1, LoadKatalog::productPicture(tray, QStringLiteral("ГР")));
}

void ShowTrayFasteningPicture(const QString &tray)
{
    LoadKatalog::LoadPanelPicture(secheniy()->Image1, LoadKatalog::productPicture(tray, QStringLiteral("СК")));
}

void ShowTrayLoadsPicture(const QString &tray)
{
    LoadKatalog::LoadPanelPicture(secheniy()->Image1, LoadKatalog::productPicture(tray, QStringLiteral("Адрес1")));
}

void CenterTrayImage()
{
    reference::frmSecheniy *w = secheniy();
    LoadKatalog::CenterPanelImage(w->Image1, w->Picture1);
}

void ShowTrayDescription(const QString &tray, platform::TextBox *box)
{
    // A product without a description shows the tray wizard's kNoDescription text.
    box->setText(fraVuborUPR::productDescription(tray).value_or(fraVuborUPR::kNoDescription));
}

} // namespace Secheniy
