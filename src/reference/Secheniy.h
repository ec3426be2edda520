#pragma once
// The cable cross-section calculator: cable lines and their total section, the trays whose
// usable section holds it, and the chosen tray's size, limit and fill drawing.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/Twips.h"

#include <QLabel>
#include <optional>

namespace platform
{
class TextBox;
} // namespace platform

namespace reference
{
class ShapeBox;
} // namespace reference

namespace Secheniy
{

// Catalog queries.
QStringList cableBrands();
QStringList cableSizes(const QString &brand);

// One line of the cable list: brand, size, count, then diameter, square-variant and
// circle-variant section of one cable and the line's section (square variant × count), as text.
QStringList cableLine(const QString &brand, const QString &size, std::int64_t count);

struct TrayDimensions {
    QString width, height;
};
std::optional<TrayDimensions> trayDimensions(const QString &tray);
// The tray's full section; nullopt when the tray or its value is missing.
std::optional<double> traySection(const QString &tray);
// Trays whose usable section holds the total, in table order.
QStringList fittingTrays(double total);

// The count a user typed, when the focus leaves the box.
struct CountCheck {
    bool accepted = false;
    QString text;    // the value written back when accepted
    QString message; // the refusal when not
};
constexpr std::int64_t kMaxCount = 32767;
CountCheck checkCount(const QString &text);

// The fill rectangle standing for a share of the outline's area, near its bottom left corner.
platform::TwipRect fillRect(const platform::TwipRect &outline, double share);
// The fill rectangle every layout puts back: 0.8 of the outline's width, 0.4 of its height.
platform::TwipRect layoutFillRect(const platform::TwipRect &outline);

inline const QColor kFillColour{255, 203, 49};
inline const QColor kOutlineColour{212, 212, 212};

// Window procedures.
void FillCableBrandCombo(platform::ComboBox *combo);
void FillCableSizeCombo(platform::ComboBox *combo, const QString &brand);
void InitCableListColumns(platform::ReportListView *list);
void AddCableRow(const QString &brand, const QString &size, std::int64_t count, platform::ReportListView *list);
void UpdateCableSectionTotal(QLabel *total, platform::ReportListView *list);
void FillFittingTrayCombo(QLabel *total, platform::ComboBox *combo);
void ShowTraySizeLabels(const QString &tray, QLabel *widthLabel, QLabel *heightLabel);
void DrawTrayFill(const QString &tray, reference::ShapeBox *outline, reference::ShapeBox *fill, const QString &total);
void DrawTrayFillDefault(const QString &tray, reference::ShapeBox *outline, reference::ShapeBox *fill,
                         const QString &total);
void ShowTrayMaxSection(QLabel *limit, const QString &tray);

// The calculator's picture panel.
void ShowTrayPicture(const QString &tray);
void ShowTrayDimensionsPicture(const QString &tray);
void ShowTrayFasteningPicture(const QString &tray);
void ShowTrayLoadsPicture(const QString &tray);
void CenterTrayImage();
void ShowTrayDescription(const QString &tray, platform::TextBox *box);

} // namespace Secheniy
