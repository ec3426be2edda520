#pragma once
// Step 4 of the channel wizard: the mounting options, the mounting variant's picture and
// description, and the device and mounting-part rows with their counts.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/TextBox.h"
#include "wizards/channel/Step1KK.h"

#include <QLabel>
#include <cstdint>
#include <optional>

namespace Step4KK
{

// Sum of the channel's Модули; nullopt when it has no device or no module value.
std::optional<double> moduleSum(const QString &channel);
// Модули of a device of the channel (its first row); nullopt when it has none.
std::optional<double> deviceModules(const QString &channel, const QString &device);
// Mounting sets for a module total: one per two modules, rounded up.
std::int64_t mountingSets(std::int64_t modules);
// The mounting variant's picture and description; nullopt when the variant has no row.
struct VariantInfo {
    QString picture;
    std::optional<QString> description;
};
std::optional<VariantInfo> variantInfo(int variant);
QList<Step1KK::Item> mountingParts(int variant);
// The variant a confirmation takes: the selected option, else 1 while option 1 is enabled,
// else 0 (none).
int chosenVariant(bool option1Selected, bool option2Selected, bool option1Enabled);
// Module total of the devices with a quantity: Σ quantity × Модули over the devices whose
// Модули is above 0, made whole (halves to even) after each device; nullopt when it goes beyond
// what the program counts.
std::optional<std::int64_t> moduleTotal(const platform::ReportModel &devices, const QString &channel);
// Whether the devices' modules add up to a count the program keeps exactly.
bool modulesCountable(const platform::ReportModel &devices, const QString &channel);
// One "roz" + i row per device i (from 1) with a quantity, then, when the sets are not 0 and
// there is a variant, one "eui" + j row per part j (from 0) of the variant with the sets as
// Шт. Returns the number of mounting sets.
std::int64_t addDeviceRows(platform::ReportModel &section, const platform::ReportModel &devices, const QString &channel,
                           int variant, const QString &sectionCaption);

// Window procedures.
void EnableMountingOptionsKK(const QString &channel, platform::ReportListView *devices, platform::OptionButton *option1,
                             platform::OptionButton *option2);
void ShowMountingVariantKK(platform::TextBox *box, QLabel *image, QLabel *pictureBox, platform::OptionButton *option1,
                           platform::OptionButton *option2);
void AddDeviceRowsKK(const QString &channel, platform::ReportListView *section, platform::ReportListView *devices,
                     platform::OptionButton *option1, platform::OptionButton *option2);
// quantity × Модули of the device when Модули is above 0, else 0.
double GetDeviceModulesKK(const QString &channel, const QString &device, std::int64_t quantity);

} // namespace Step4KK
