/*
 * Turns the lengths, pitches and heights the user typed into a section's counts of trays, lids,
 * hangers, tiers and perforated profiles. Texts are read as Decimal, so a division such as 0,3 /
 * 0,1 is exact. A count is nullopt when a text is no number or the count passes
 * platform::kMaxCount. The fra2Upr functions read the window's boxes through trassa(), apply these
 * rules and write each result into its count label, or an empty label when there is no count. The
 * lid count reads lblKolLotkovKoef, so ComputeProductCount must run before ComputeLidCount, as
 * GoToConnectorStep does.
 */
#include "wizards/tray/TrayRules.h"

#include "db/Db.h"
#include "platform/RuNumber.h"
#include "wizards/tray/TrayFrames.h"
#include "wizards/tray/TrayPartsCatalog.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <cmath>

namespace TrayRules
{

namespace
{

// Every count passes through here: a count above platform::kMaxCount becomes nullopt, so the label
// is left empty rather than showing a number the program cannot keep.
std::optional<std::int64_t> wholeCount(std::int64_t n)
{
    if (n > platform::kMaxCount)
        return std::nullopt;
    return n;
}

} // namespace

std::optional<std::int64_t> trayCount(const QString &length)
{
    const std::optional<Decimal> l = Decimal::parse(length);
    if (!l)
        return std::nullopt;
    // A route of 0 m or less still takes one tray, and only a positive length reaches the
    // division. Example: 7 m gives 7 / 3 = 2,33…, rounded up to 3 trays, while 6 m gives exactly
    // 2.
    if (l->units <= 0)
        return 1;
    // The smallest N with 3·N >= L, at least one tray.
    const std::optional<platform::Quotient> q = platform::divide(*l, Decimal{3, 0});
    if (!q)
        return std::nullopt;
    return wholeCount(std::max<std::int64_t>(1, q->up()));
}

LidRule readLidRule(const QString &lidName)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT КрышкаНаименование, Исключение, Длина FROM Лоток_Крышка WHERE КрышкаНаименование = ? "
                       "GROUP BY КрышкаНаименование, Исключение, Длина ORDER BY КрышкаНаименование, Исключение, Длина"),
        {lidName});
    // Only the first row of the ordered result is used. With no row the rule stays not found,
    // which lidCount treats as one lid per tray.
    rs.moveFirst();
    if (rs.eof())
        return {};
    return {true, rs.field(1), rs.field(2)};
}

QString lidCount(bool lidWanted, const QString &trayCountText, const LidRule &rule)
{
    if (!lidWanted)
        return QStringLiteral("0");
    bool isOne = false;
    // Pieces are counted only for a found rule whose Исключение reads as the number 1. An empty or
    // non-numeric value keeps one lid per tray.
    if (rule.found && !rule.exception.isNull()) {
        bool ok = false;
        isOne = rule.exception.toDouble(&ok) == 1.0 && ok;
    }
    if (isOne && !rule.length.isNull()) {
        bool ok = false;
        const double pieceLength = rule.length.toDouble(&ok);
        // Example: 6 trays with Длина 2 give 6 / 2 = 3 pieces and a label of 9. A Длина that is no
        // number, or a division intDiv refuses, falls through to the tray count.
        if (ok) {
            const std::optional<std::int64_t> pieces =
                platform::intDiv(platform::numberOr0(trayCountText), pieceLength);
            if (pieces)
                return platform::formatInt(3 * *pieces);
        }
    }
    return trayCountText;
}

std::optional<std::int64_t> hangerCount(const QString &length, const QString &pitch)
{
    const std::optional<Decimal> l = Decimal::parse(length);
    const std::optional<Decimal> p = Decimal::parse(pitch);
    if (!l || !p || p->units <= 0)
        return std::nullopt;
    // A length below 0 is read as written: no whole pitch, the two end hangers.
    if (l->units <= 0)
        return 2;
    // Example: 10 m at a pitch of 1,5 m gives the whole part 6, so 7 hangers. 0,5 m at 1 m gives 0
    // + 1, which is raised to the minimum of 2 end hangers.
    const std::optional<platform::Quotient> q = platform::divide(*l, *p);
    if (!q)
        return std::nullopt;
    return wholeCount(std::max<std::int64_t>(2, q->whole + 1));
}

// True only when both texts are numbers and the pitch is above 0. A nullopt from hangerCount can
// then come only from a count that is too large. Text, or a pitch of 0, is refused by the boxes'
// own checks and is not reported as too many.
bool tooManyHangers(const QString &length, const QString &pitch)
{
    const std::optional<Decimal> p = Decimal::parse(pitch);
    return Decimal::parse(length) && p && p->units > 0 && !hangerCount(length, pitch);
}

QString tierCount(const std::optional<QVariant> &value)
{
    // A variant without a КолВоТрасс value counts as one tier. A value that is not numeric is
    // shown as it stands.
    if (!value || value->isNull())
        return QStringLiteral("1");
    bool ok = false;
    const double v = value->toDouble(&ok);
    return ok ? platform::formatNumber(v) : value->toString();
}

QString readTierCount(const QString &tray, int button, const QString &kind)
{
    const std::optional<double> t = TrayPartsCatalog::hangerTierCount(tray, button, kind);
    return tierCount(t ? std::optional<QVariant>(*t) : std::nullopt);
}

std::optional<QString> profileCount(const QString &tiers, const QString &height, const QString &hangers)
{
    const std::optional<Decimal> t = Decimal::parse(tiers);
    const std::optional<Decimal> h = Decimal::parse(height);
    const std::optional<Decimal> n = Decimal::parse(hangers);
    if (!t || !h || !n || h->units <= 0)
        return std::nullopt;
    const bool severalTiers = t->toDouble() > 1;
    // A hanger is tall when h / 1,25 rounded up exceeds 1, that is above 1,25 m. Each tall hanger
    // takes one whole profile, or two with several tiers. With a single tier the hanger text is
    // returned unchanged.
    const bool tall = platform::divide(*h, Decimal{125, 2}).value_or(platform::Quotient{1, 1}).up() > 1;
    if (tall) {
        const double profiles = severalTiers ? 2 * n->toDouble() : n->toDouble();
        if (!platform::countable(profiles))
            return std::nullopt;
        return severalTiers ? platform::formatNumber(profiles) : hangers;
    }
    // Pieces of one 2,5 m profile: 2,5 / h, rounded as an operand of the whole-number division.
    // A height so small that the pieces are beyond counting leaves no whole profile.
    const std::optional<platform::Quotient> pieces = platform::divide(Decimal{25, 1}, *h);
    const std::optional<platform::Quotient> whole = platform::divide(n->units < 0 ? Decimal{} : *n, Decimal{1, 0});
    if (!whole)
        return std::nullopt;
    // Example: h = 0,5 m gives 5 pieces per profile, so 7 hangers need 7 / 5 = 1 profile, or 2
    // with several tiers. A negative hanger count is taken as 0. Pieces that round to 0 or cannot
    // be counted leave 0 profiles.
    const std::int64_t profiles = pieces && pieces->rounded() > 0 ? whole->rounded() / pieces->rounded() : 0;
    if (!platform::countable(2.0 * static_cast<double>(profiles)))
        return std::nullopt;
    return platform::formatInt(severalTiers ? 2 * profiles : profiles);
}

// Found by key, never by place: a section brought back from the working tables keys them with
// its section number ("lot11"), so the key's beginning is what counts.
int trayRowOf(const platform::ReportModel *list)
{
    return list->findKeyPrefix(QStringLiteral("lot"));
}

int lidRowOf(const platform::ReportModel *list)
{
    return list->findKeyPrefix(QStringLiteral("krush"));
}

void ReadHangerTierCount(const QString &tray, int button, const QString &kind)
{
    wizards::tray::trassa()->lblKolTrassKoef->setText(readTierCount(tray, button, kind));
}

std::optional<QString> ComputeProfileCount()
{
    wizards::tray::frmProjectTrassa *w = wizards::tray::trassa();
    return profileCount(w->lblKolTrassKoef->text(), w->txtVusotaPodvesa->text(), w->lblKolPodvesovKoef->text());
}

} // namespace TrayRules

namespace fra2Upr
{

using wizards::tray::trassa;

void ComputeProductCount()
{
    const std::optional<std::int64_t> n = TrayRules::trayCount(trassa()->txtDlinaTrassu->text());
    trassa()->lblKolLotkovKoef->setText(n ? platform::formatInt(*n) : QString());
}

// The lid's catalog row is queried only when a lid is wanted. lidCount reads the tray label, so
// the tray count must already be current.
void ComputeLidCount(const QString &lidName)
{
    wizards::tray::frmProjectTrassa *w = trassa();
    const bool wanted = w->chkKrushka->value() == 1;
    const TrayRules::LidRule rule = wanted ? TrayRules::readLidRule(lidName) : TrayRules::LidRule{};
    w->lblKolKrushekKoef->setText(TrayRules::lidCount(wanted, w->lblKolLotkovKoef->text(), rule));
}

void ComputeHangerCount()
{
    wizards::tray::frmProjectTrassa *w = trassa();
    // A pitch of 0 gives no count; the pitch box's rule refuses it before it gets here.
    const std::optional<std::int64_t> h = TrayRules::hangerCount(w->txtDlinaTrassu->text(), w->txtKrMetr->text());
    w->lblKolPodvesovKoef->setText(h ? platform::formatInt(*h) : QString());
}

void GoToConnectorStep()
{
    // Shows step 3, then recounts in order the trays, the lids and the hangers from the boxes of
    // steps 1 and 2. The lid count reads the tray label that was just written.
    wizards::tray::frmProjectTrassa *w = trassa();
    w->fra3->show();
    w->fra2->setEnabled(false);
    ComputeProductCount();
    ComputeLidCount(w->cboKrushLotok->text());
    ComputeHangerCount();
    fra1UPR::ResetHangerButtons();
    w->fra2->hide();
}

void RemoveHangerRows(platform::ReportListView *list)
{
    // Removes every section row whose key begins with "pod", which are the rows the hanger step
    // adds.
    list->list()->removeByPrefix(QStringLiteral("pod"));
}

void ClearHangerButtonDefaults()
{
    for (platform::Button *b : trassa()->Command1) {
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}

void FillHangerTypeCombo(platform::ComboBox *combo)
{
    db::RecordSet rs = db::RecordSet::table(QStringLiteral("ПодвесТип"));
    // Appends the second column (index 1) of each ПодвесТип row as one entry. Entries already in
    // the combo are kept.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        combo->addEntry(rs.text(1));
}

} // namespace fra2Upr
