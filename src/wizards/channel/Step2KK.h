#pragma once
// Step 2 of the channel wizard: the connector variant buttons, the connector count and the
// connector rows of the section list.
#include "platform/ReportList.h"

#include <QLabel>
#include <QString>

namespace Step2KK
{

inline const QString kNoConnectors = QStringLiteral("Для выбронного кабель-канала соединтели не доступны.");

// A connector variant of a channel: its number (Кнопка) and the caption of its button.
struct Variant {
    int button = 0;
    QString caption;
    bool operator==(const Variant &) const = default;
};
// The channel's variants in ascending Кнопка.
QList<Variant> connectorVariants(const QString &channel);
// Connectors between the channel pieces: pieces − 1, never below 0, as digits.
QString connectorCountText(const QString &pieces);
// One "soed" + i row per composition row i (from 1), each with the connector count as Шт;
// none when the count is 0. An empty count is taken as "0".
void addConnectorRows(platform::ReportModel &section, const platform::ReportModel &composition, const QString &count,
                      const QString &sectionCaption);

// Window procedures.
void SetupConnectorButtonsKK(const QString &channel, QLabel *note, QLabel *count, QLabel *pieces);
void AddConnectorRowsKK(platform::ReportListView *section, platform::ReportListView *composition, QLabel *count);

} // namespace Step2KK
