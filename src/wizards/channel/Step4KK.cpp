/*
 * Reads a channel's device modules from КК_ЭУИ and its mounting variants from КК_ЭУИ_Информ and
 * КК_ЭУИ_Соединители, then turns step 4's device quantities into section rows. moduleSum decides
 * whether the two mounting options are offered, and chosenVariant turns their state into the
 * variant whose parts addDeviceRows appends. moduleTotal sums quantity × Модули per device through
 * GetDeviceModulesKK, and mountingSets turns that total into the Шт of each mounting part.
 */
#include "wizards/channel/Step4KK.h"

#include "db/Db.h"
#include "platform/MainFrame.h"
#include "platform/RuNumber.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/tray/Step1.h"

#include <cmath>

namespace Step4KK
{

namespace
{

// Accepts any finite number, zero and negatives included; null, a value that does not convert,
// infinity and NaN give nullopt, so callers make their own above-0 test.
std::optional<double> positiveNumber(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

std::optional<double> moduleSum(const QString &channel)
{
    // Grouping by Наименование and filtering it in HAVING leaves at most one row; a channel whose
    // Модули are all NULL gets a NULL sum, which turns into nullopt.
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Наименование, Sum(Модули) AS [Sum-Модули] FROM КК_ЭУИ GROUP BY Наименование "
                       "HAVING Наименование = ? ORDER BY Наименование"),
        {channel});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return positiveNumber(rs.field(1));
}

std::optional<double> deviceModules(const QString &channel, const QString &device)
{
    // ORDER BY rowid makes the device's first row in table order the one read when the device is
    // listed more than once.
    db::RecordSet rs = db::RecordSet::query(QStringLiteral("SELECT Модули FROM КК_ЭУИ WHERE Наименование = ? "
                                                           "AND НаименованиеЭУИ = ? ORDER BY rowid"),
                                            {channel, device});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    return positiveNumber(rs.field(0));
}

std::int64_t mountingSets(std::int64_t modules)
{
    // Worked: 5 modules give (5 + 1) / 2 = 3 sets, 4 give 2, and 0 gives 0, which addDeviceRows
    // takes as no mounting parts.
    return modules % 2 != 0 ? (modules + 1) / 2 : modules / 2;
}

std::optional<VariantInfo> variantInfo(int variant)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Вариант, Картинка, Описание FROM КК_ЭУИ_Информ WHERE Вариант = ? ORDER BY rowid"),
        {QString::number(variant)});
    rs.moveFirst();
    if (rs.eof())
        return std::nullopt;
    VariantInfo info;
    info.picture = rs.text(1);
    if (!rs.field(2).isNull())
        info.description = rs.text(2);
    return info;
}

QList<Step1KK::Item> mountingParts(int variant)
{
    QList<Step1KK::Item> out;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Наименование, Артикул FROM КК_ЭУИ_Соединители WHERE Вариант = ? ORDER BY rowid"),
        {QString::number(variant)});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.append({rs.text(0), rs.text(1)});
    return out;
}

// Worked: nothing selected with option 1 enabled gives 1, so confirming without a choice still
// adds variant 1's parts; with both options disabled, as for a channel without modules, it gives 0
// and no parts are added.
int chosenVariant(bool option1Selected, bool option2Selected, bool option1Enabled)
{
    if (option1Selected)
        return 1;
    if (option2Selected)
        return 2;
    return option1Enabled ? 1 : 0;
}

std::optional<std::int64_t> moduleTotal(const platform::ReportModel &devices, const QString &channel)
{
    std::int64_t total = 0;
    for (int i = 1; i <= devices.count(); ++i) {
        const double q = platform::numberOr0(devices.cell(i, 2));
        if (q == 0)
            continue;
        // A quantity wholeCount refuses ends the whole total with nullopt, so one such row refuses
        // step 4.
        const std::optional<std::int64_t> pieces = platform::wholeCount(q);
        if (!pieces)
            return std::nullopt;
        // The running total is made whole again after each device, so fractional Модули are
        // rounded per device: a total of 2 plus 3 pieces × 1.5 = 6.5 becomes 6.
        const std::optional<std::int64_t> sum = platform::wholeCount(
            static_cast<double>(total) + GetDeviceModulesKK(channel, devices.row(i).text, *pieces));
        if (!sum)
            return std::nullopt;
        total = *sum;
    }
    return total;
}

bool modulesCountable(const platform::ReportModel &devices, const QString &channel)
{
    return moduleTotal(devices, channel).has_value();
}

std::int64_t addDeviceRows(platform::ReportModel &section, const platform::ReportModel &devices, const QString &channel,
                           int variant, const QString &sectionCaption)
{
    for (int i = 1; i <= devices.count(); ++i) {
        const platform::ReportRow &d = devices.row(i);
        if (platform::numberOr0(d.cell(2)) != 0)
            section.addRow(QStringLiteral("roz") + QString::number(i), d.text,
                           {d.cell(1), d.cell(2), QStringLiteral("ЭУИ"), sectionCaption});
    }
    // The step refuses modules beyond what the program counts before it gets here.
    const std::int64_t sets = mountingSets(moduleTotal(devices, channel).value_or(0));
    if (sets == 0 || variant == 0)
        return sets;
    const QList<Step1KK::Item> parts = mountingParts(variant);
    // Part keys count from 0, and every part gets the set count as Шт: 3 sets and a two-part
    // variant give "eui0" and "eui1", both with Шт "3".
    for (int j = 0; j < parts.size(); ++j)
        section.addRow(QStringLiteral("eui") + QString::number(j), parts[j].name,
                       {parts[j].article, platform::formatInt(sets), QStringLiteral("ЭУИ_Соед"), sectionCaption});
    return sets;
}

void EnableMountingOptionsKK(const QString &channel, platform::ReportListView *, platform::OptionButton *option1,
                             platform::OptionButton *option2)
{
    // A channel without devices has no modules to mount: the options stay off.
    const std::optional<double> sum = moduleSum(channel);
    const bool enable = sum && *sum > 0;
    option1->setEnabled(enable);
    option2->setEnabled(enable);
    // Both options start unselected each time step 4 opens, so a variant picked before going back
    // must be picked again.
    option1->setValue(false);
    option2->setValue(false);
}

void ShowMountingVariantKK(platform::TextBox *box, QLabel *image, QLabel *pictureBox, platform::OptionButton *option1,
                           platform::OptionButton *option2)
{
    // Option 1 wins when both read as selected. Neither gives variant 0, which is looked up like
    // any other; without a row, the default picture and kNoDescription show.
    const int variant = option1->value() ? 1 : (option2->value() ? 2 : 0);
    const std::optional<VariantInfo> info = variantInfo(variant);
    Step1KK::LoadImageKK(image, info ? info->picture : Step1KK::kDefaultPicture);
    Step1::CenterImageInPicture(image, pictureBox);
    box->setText(info && info->description ? *info->description : Step3KK::kNoDescription);
}

void AddDeviceRowsKK(const QString &channel, platform::ReportListView *section, platform::ReportListView *devices,
                     platform::OptionButton *option1, platform::OptionButton *option2)
{
    const int variant = chosenVariant(option1->value(), option2->value(), platform::ownEnabled(option1));
    addDeviceRows(*section->list(), *devices->list(), channel, variant, platform::panelText(5));
}

double GetDeviceModulesKK(const QString &channel, const QString &device, std::int64_t quantity)
{
    const std::optional<double> m = deviceModules(channel, device);
    // A device with no row, a Модули that is not a number, or Модули of 0 or below counts as 0
    // modules; otherwise, for example, 4 pieces × 2 Модули = 8.
    if (!m || *m <= 0)
        return 0;
    return static_cast<double>(quantity) * *m;
}

} // namespace Step4KK
