#pragma once
// Product passports: groups, the passports of a group and the document of a passport.
#include "platform/Controls.h"
#include "platform/ReportList.h"

#include <optional>

namespace Pasp
{

// Catalog queries.
QStringList passportGroups();
QStringList passportsOf(const QString &group);
// The stored path of a passport, the first row of that name and group; nullopt when there is
// no such row or its path is empty.
std::optional<QString> passportPath(const QString &name, const QString &group);

// Window procedures.
void FillPassportGroupCombo(platform::ComboBox *combo);
void FillPassportList(const QString &group, platform::ReportListView *list);

} // namespace Pasp
