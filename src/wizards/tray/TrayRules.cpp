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

using i128 = __int128;

constexpr int kMaxDigits = 30;

i128 pow10(int n)
{
    i128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Both numbers on the same scale.
std::pair<i128, i128> aligned(const Decimal &a, const Decimal &b)
{
    const int s = std::max(a.scale, b.scale);
    return {a.units * pow10(s - a.scale), b.units * pow10(s - b.scale)};
}

int compare(const Decimal &a, const Decimal &b)
{
    const auto [x, y] = aligned(a, b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Whole part, the fraction dropped towards zero.
i128 wholePart(const Decimal &d)
{
    return d.units / pow10(d.scale);
}

bool hasFraction(const Decimal &d)
{
    return d.units % pow10(d.scale) != 0;
}

// n / d for d > 0, to the nearest whole number, halves to the even one.
i128 roundedQuotient(i128 n, i128 d)
{
    i128 q = n / d;
    i128 r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    if (2 * r > d || (2 * r == d && q % 2 != 0))
        ++q;
    return q;
}

QString text(i128 v)
{
    return QString::number(static_cast<qlonglong>(v));
}

} // namespace

std::optional<Decimal> Decimal::parse(const QString &textIn)
{
    if (!platform::parseNumber(textIn))
        return std::nullopt;
    const QString s = textIn.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        negative = s[i++] == u'-';
    Decimal d;
    int digits = 0;
    bool afterSeparator = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            if (d.units == 0 && c == u'0' && !afterSeparator) {
                continue; // leading zeros
            }
            if (++digits > kMaxDigits)
                return std::nullopt;
            d.units = d.units * 10 + c.digitValue();
            if (afterSeparator)
                ++d.scale;
        } else if ((c == u',' || c == u'.') && !afterSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        bool ok = false;
        const int exponent = s.mid(i + 1).toInt(&ok);
        if (!ok || std::abs(exponent) > kMaxDigits)
            return std::nullopt;
        d.scale -= exponent;
    }
    if (d.scale < 0) {
        if (digits - d.scale > kMaxDigits)
            return std::nullopt;
        d.units *= pow10(-d.scale);
        d.scale = 0;
    }
    if (d.scale > kMaxDigits)
        return std::nullopt;
    if (negative)
        d.units = -d.units;
    return d;
}

double Decimal::toDouble() const
{
    return static_cast<double>(units) / std::pow(10.0, scale);
}

std::optional<std::int64_t> trayCount(const QString &length)
{
    const std::optional<Decimal> l = Decimal::parse(length);
    if (!l)
        return std::nullopt;
    if (compare(*l, Decimal{3, 0}) <= 0)
        return 1;
    // The smallest N with 3·N >= L, on whole numbers.
    const i128 f = wholePart(*l);
    const i128 r = (f + 1) % 3;
    i128 n;
    if (r == 1)
        n = hasFraction(*l) ? (f + 1) / 3 + 1 : f / 3;
    else if (r == 2)
        n = (f + 1) / 3 + 1;
    else
        n = (f + 1) / 3;
    return static_cast<std::int64_t>(n);
}

LidRule readLidRule(const QString &lidName)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT КрышкаНаименование, Исключение, Длина FROM Лоток_Крышка WHERE КрышкаНаименование = ? "
                       "GROUP BY КрышкаНаименование, Исключение, Длина ORDER BY КрышкаНаименование, Исключение, Длина"),
        {lidName});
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
    if (rule.found && !rule.exception.isNull()) {
        bool ok = false;
        isOne = rule.exception.toDouble(&ok) == 1.0 && ok;
    }
    if (isOne && !rule.length.isNull()) {
        bool ok = false;
        const double pieceLength = rule.length.toDouble(&ok);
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
    const i128 num = l->units * pow10(p->scale);
    const i128 den = p->units * pow10(l->scale);
    const i128 h = num / den + 1;
    return static_cast<std::int64_t>(h < 2 ? 2 : h);
}

QString tierCount(const std::optional<QVariant> &value)
{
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
    const bool severalTiers = compare(*t, Decimal{1, 0}) > 0;
    const bool tall = compare(*h, Decimal{125, 2}) > 0;
    if (tall)
        return severalTiers ? platform::formatNumber(2 * n->toDouble()) : hangers;
    // Pieces of one 2,5 m profile: 2,5 / h, rounded as an operand of the whole-number division.
    const i128 pieces = roundedQuotient(25 * pow10(h->scale), 10 * h->units);
    const i128 hangersWhole = roundedQuotient(n->units, pow10(n->scale));
    const i128 profiles = hangersWhole / pieces;
    return text(severalTiers ? 2 * profiles : profiles);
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
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        combo->addEntry(rs.text(1));
}

} // namespace fra2Upr
