#pragma once
// Product certificates: groups, the certificates of a group, their numbered sheets and the
// document of a sheet.
#include "platform/Controls.h"
#include "platform/ReportList.h"

#include <QListWidget>
#include <optional>

namespace Sert
{

// Catalog queries.
QStringList certificateGroups();
QStringList certificatesOf(const QString &group);
// Sheet numbers of a certificate in the order of their numbers.
QStringList sheetsOf(const QString &name, const QString &group);
// The stored path of one sheet; nullopt when there is no such row or its path is empty.
std::optional<QString> sheetPath(const QString &name, const QString &group, const QString &number);

// Window procedures.
void FillCertificateGroupCombo(platform::ComboBox *combo);
void FillCertificateList(const QString &group, platform::ReportListView *list);
void FillCertificateSheetList(const QString &name, QListWidget *list, const QString &group);

// The picture of every sheet in the sheet list.
QIcon sheetIcon();

} // namespace Sert
