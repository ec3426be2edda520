#pragma once
// Counting rules of a tray section: trays, lids, hangers, tiers and perforated profiles.
// The rules work on the numbers exactly as the user typed them (decimal, not binary), so
// 0,3 m at a pitch of 0,1 m is three pitches, not 2,999…
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/RuNumber.h"

#include <QVariant>
#include <cstdint>
#include <optional>

namespace TrayRules
{

using Decimal = platform::Decimal;

// Trays of 3 m for a route of this length; nullopt when the text is no number or the count
// would be beyond what the program counts.
std::optional<std::int64_t> trayCount(const QString &length);

// The lid's catalog row as the lid rule reads it.
struct LidRule {
    bool found = false;
    QVariant exception; // Исключение
    QVariant length;    // Длина
};
LidRule readLidRule(const QString &lidName);
// Lids for trayCountText trays: "0" without a lid, one per tray, or pieces of Длина metres
// for a lid marked 1 in Исключение. A row that is missing or a Длина that is empty or rounds
// to 0 falls back to one lid per tray.
QString lidCount(bool lidWanted, const QString &trayCountText, const LidRule &rule);

// Hangers: the whole part of length / pitch, plus one, at least 2; nullopt when either is
// no number, the pitch is not above 0 or the count would be beyond what the program counts.
std::optional<std::int64_t> hangerCount(const QString &length, const QString &pitch);
// Whether the two numbers give hangers, but more than the program counts.
bool tooManyHangers(const QString &length, const QString &pitch);

// Tiers of a hanger variant: the variant's КолВоТрасс, one tier when it has none.
QString tierCount(const std::optional<QVariant> &value);
QString readTierCount(const QString &tray, int button, const QString &kind);

// Perforated profiles of 2,5 m for H hangers of height h carrying T tiers; nullopt when a
// height of 0 or less leaves the pieces per profile undefined.
std::optional<QString> profileCount(const QString &tiers, const QString &height, const QString &hangers);

// The tray and lid rows of a section list, by the beginning of their keys; 0 when missing.
int trayRowOf(const platform::ReportModel *list);
int lidRowOf(const platform::ReportModel *list);

// Window wrappers for the two rules the hanger step applies: the tier count of a variant into
// lblKolTrassKoef, and the profile count from the window's tiers, height and hangers.
void ReadHangerTierCount(const QString &tray, int button, const QString &kind);
std::optional<QString> ComputeProfileCount();

} // namespace TrayRules

namespace fra2Upr
{
void ComputeProductCount();
void ComputeLidCount(const QString &lidName);
void ComputeHangerCount();
void GoToConnectorStep();
void RemoveHangerRows(platform::ReportListView *list);
void ClearHangerButtonDefaults();
void FillHangerTypeCombo(platform::ComboBox *combo);
} // namespace fra2Upr
