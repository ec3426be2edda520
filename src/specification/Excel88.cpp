#include "specification/Excel88.h"

#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/OutputFile.h"
#include "platform/Paths.h"
#include "platform/ReportList.h"
#include "platform/RuNumber.h"
#include "platform/Services.h"
#include "platform/Sprav.h"
#include "sections/frmContainer.h"
#include "specification/WorkbookCheck.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Excel88
{

namespace
{

const QString kFolder = QStringLiteral("\\Спецификации");
constexpr int kBodyRows = 35; // sheet rows 2 to 36

QString folderPath()
{
    return platform::programPath(kFolder);
}

QString baseName(const QDateTime &moment)
{
    return QStringLiteral("Спецификация от ") + moment.date().toString(QStringLiteral("dd.MM.yyyy"));
}

void reportFailure(const QString &what)
{
    platform::msgBox(what, platform::MsgButtons::Ok, platform::MsgIcon::Critical, QStringLiteral("Экспорт в Excel"));
}

// The folder is made when it is missing; false after reporting that it cannot be.
bool ensureFolder()
{
    const QString folder = folderPath();
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return true;
    reportFailure(QStringLiteral("Не удалось создать папку ") + QDir::toNativeSeparators(folder));
    return false;
}

// A TAB or line break inside a value (a catalog edited by hand) would split the row.
QString field(const QString &value)
{
    QString f = value;
    for (QChar &ch : f)
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    return f;
}

// Stems of the two files' names; the first name free of "stem.ext", "stem (2).ext"… is taken.
QString textStem(const QDateTime &moment)
{
    return baseName(moment) + moment.time().toString(QStringLiteral("H:mm:ss")).right(2);
}

QString workbookStem(const QDateTime &moment)
{
    return baseName(moment) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH_mm_ss"));
}

const QString kTextExt = QStringLiteral(".TXT");
const QString kWorkbookExt = QStringLiteral(".xlsx");

// The one message of a failed export: the file and the cause.
void reportWriteFailure(const platform::WrittenFile &w)
{
    reportFailure(QStringLiteral("Не удалось записать файл ") + QDir::toNativeSeparators(w.file) +
                  QStringLiteral(": ") + w.cause);
}

bool saveText(const platform::ReportListView *list, const QDateTime &moment, QString *file, bool detailed)
{
    if (!ensureFolder())
        return false;
    QByteArray bytes = toAnsi(detailed ? QStringLiteral("Поз.\tАртикул\tНаименование\tКол-во\tТип\tУчасток№\r\n")
                                       : QStringLiteral("Поз.\tАртикул\tНаименование\tКол-во\r\n"));
    const platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        QStringList f{QString::number(i), field(m->cell(i, 1)), field(m->cell(i, 0)), field(m->cell(i, 2))};
        if (detailed)
            f << field(m->cell(i, 3)) << field(m->cell(i, 4));
        bytes += toAnsi(f.join(QLatin1Char('\t'))) + "\r\n";
    }
    const platform::WrittenFile w = platform::writeNewFile(folderPath(), textStem(moment), kTextExt, bytes);
    if (!w.ok()) {
        reportWriteFailure(w);
        return false;
    }
    if (file)
        *file = w.file;
    return true;
}

// Long work: hourglass, "Loading..." and the progress bar; put back however the work ends.
class BusyStatus
{
  public:
    BusyStatus()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        platform::setPanelText(2, QStringLiteral("Loading..."));
        progress(0.0001);
    }
    ~BusyStatus()
    {
        progress(100);
        QApplication::restoreOverrideCursor();
        platform::setPanelText(2, QStringLiteral("Ready."));
        progress(0.0001);
    }
    static void progress(double v) { sections::container()->ProgressBar1->setValueD(v); }
};

// ---- Sheet building over libxlsxwriter ----

int col(const char *letters)
{
    int c = 0;
    for (const char *p = letters; *p; ++p)
        c = c * 26 + (*p - 'A' + 1);
    return c - 1;
}

struct Rect {
    int r1, c1, r2, c2; // 0-based, inclusive
};

// "C1:E36" in sheet notation.
Rect rect(const char *a)
{
    Rect r{};
    const QString s = QString::fromLatin1(a);
    const QStringList parts = s.split(QLatin1Char(':'));
    auto cell = [](const QString &t, int &row, int &column) {
        int i = 0;
        while (i < t.size() && t[i].isLetter())
            ++i;
        column = col(t.left(i).toLatin1().constData());
        row = t.mid(i).toInt() - 1;
    };
    cell(parts[0], r.r1, r.c1);
    cell(parts.size() > 1 ? parts[1] : parts[0], r.r2, r.c2);
    return r;
}

enum Edge { Top = 1, Bottom = 2, Left = 4, Right = 8 };

struct Content {
    enum Kind { None, Text, Number, Date } kind = None;
    QString text;
    double number = 0;
    QDate date;
    bool quantity = false; // a count of the bill (SheetBuilder::quantity)
};

// Whether a number as written has at most the 15 significant digits that a reader of the workbook
// shows (it shows no more, whatever the cell holds).
bool fitsFifteenDigits(const QString &written)
{
    QString digits;
    for (const QChar c : written) {
        if (c.isDigit())
            digits += c;
    }
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    return digits.size() <= 15;
}

struct Merge {
    Rect r;
    bool centre = false;
    bool turned = false;
};

constexpr double kSmallType = 8; // points

class SheetBuilder
{
  public:
    SheetBuilder(lxw_workbook *wb, lxw_worksheet *ws) : wb_(wb), ws_(ws) {}

    // The quantities shrink to fit their cells when they would not fit as they are (a form whose
    // columns are fixed): a reader makes the type smaller rather than print "###" or cut the
    // digits; a quantity that fits keeps the sheet's type.
    void shrinkQuantities() { shrinkQuantities_ = true; }

    void text(int row, int column, const QString &t) { content_[{row, column}] = {Content::Text, t, 0, {}}; }
    void number(int row, int column, double n) { content_[{row, column}] = {Content::Number, {}, n, {}}; }
    void date(int row, int column, const QDate &d) { content_[{row, column}] = {Content::Date, {}, 0, d}; }
    // A quantity of the bill: a number, a whole one shown with all its digits (never as 1E+15);
    // one of more digits than a reader shows (a sum up to 2^53) goes in as its text, to the right
    // as a number stands, so that nobody reads it rounded.
    void quantity(int row, int column, const QString &written, double n)
    {
        Content c = fitsFifteenDigits(written) ? Content{Content::Number, {}, n, {}, true}
                                               : Content{Content::Text, written, 0, {}, true};
        content_[{row, column}] = c;
    }
    void text(const char *at, const QString &t)
    {
        const Rect r = rect(at);
        text(r.r1, r.c1, t);
    }
    void centre(int row, int column) { centred_.insert(key(row, column)); }
    // A smaller type for a caption that must fit a narrow band.
    void small(const char *at)
    {
        const Rect r = rect(at);
        small_.insert(key(r.r1, r.c1));
    }
    void merge(const char *at, bool centre = false, bool turned = false)
    {
        merges_.push_back({rect(at), centre, turned});
    }
    void merge(Rect r) { merges_.push_back({r, false, false}); }

    // Outline and a line under every row; the vertical lines inside are removed.
    void grid(const char *at) { borders(rect(at), false, true); }
    // Outline only; every line inside is removed.
    void outline(const char *at) { borders(rect(at), false, false); }
    void allLines(const char *at) { borders(rect(at), true, true); }

    // Writes everything; false when the library refused a call.
    bool writeAll()
    {
        bool ok = true;
        QSet<qint64> covered;
        for (const Merge &m : merges_) {
            int edges = 0;
            for (int i = m.r.r1; i <= m.r.r2; ++i)
                for (int j = m.r.c1; j <= m.r.c2; ++j) {
                    edges |= edges_.value(key(i, j));
                    covered.insert(key(i, j));
                }
            const Content c = content_.count({m.r.r1, m.r.c1}) ? content_.at({m.r.r1, m.r.c1}) : Content{};
            lxw_format *f = format(edges, m.centre, m.turned, c, small_.contains(key(m.r.r1, m.r.c1)));
            ok &= worksheet_merge_range(ws_, m.r.r1, m.r.c1, m.r.r2, m.r.c2, "", f) == LXW_NO_ERROR;
            if (c.kind != Content::None)
                ok &= write(m.r.r1, m.r.c1, c, f);
        }
        QSet<qint64> cells;
        for (auto it = edges_.cbegin(); it != edges_.cend(); ++it)
            cells.insert(it.key());
        for (const auto &[at, c] : content_)
            cells.insert(key(at.first, at.second));
        for (qint64 k : cells) {
            if (covered.contains(k))
                continue;
            const int row = static_cast<int>(k >> 16), column = static_cast<int>(k & 0xffff);
            const auto it = content_.find({row, column});
            const Content c = it != content_.end() ? it->second : Content{};
            lxw_format *f = format(edges_.value(k), centred_.contains(k), false, c, small_.contains(k));
            if (c.kind == Content::None)
                ok &= worksheet_write_blank(ws_, row, column, f) == LXW_NO_ERROR;
            else
                ok &= write(row, column, c, f);
        }
        return ok;
    }

  private:
    static qint64 key(int row, int column) { return (static_cast<qint64>(row) << 16) | column; }

    // The range's four edges drawn; the lines between its cells drawn or removed, on both cells
    // beside each line, so a later range takes away what an earlier one drew across it.
    void borders(const Rect &r, bool insideVertical, bool insideHorizontal)
    {
        for (int i = r.r1; i <= r.r2; ++i)
            for (int j = r.c1; j <= r.c2; ++j) {
                int &e = edges_[key(i, j)];
                const int vertical = (j > r.c1 ? Left : 0) | (j < r.c2 ? Right : 0);
                const int horizontal = (i > r.r1 ? Top : 0) | (i < r.r2 ? Bottom : 0);
                e = insideVertical ? e | vertical : e & ~vertical;
                e = insideHorizontal ? e | horizontal : e & ~horizontal;
                e |=
                    (i == r.r1 ? Top : 0) | (i == r.r2 ? Bottom : 0) | (j == r.c1 ? Left : 0) | (j == r.c2 ? Right : 0);
            }
    }

    bool write(int row, int column, const Content &c, lxw_format *f)
    {
        switch (c.kind) {
        case Content::Text:
            return worksheet_write_string(ws_, row, column, c.text.toUtf8().constData(), f) == LXW_NO_ERROR;
        case Content::Number:
            return worksheet_write_number(ws_, row, column, c.number, f) == LXW_NO_ERROR;
        case Content::Date: {
            lxw_datetime d{c.date.year(), c.date.month(), c.date.day(), 0, 0, 0};
            return worksheet_write_datetime(ws_, row, column, &d, f) == LXW_NO_ERROR;
        }
        case Content::None:
            break;
        }
        return true;
    }

    lxw_format *format(int edges, bool centre, bool turned, const Content &c, bool isSmall)
    {
        const bool isDate = c.kind == Content::Date;
        const bool wholeCount = c.quantity && c.kind == Content::Number && c.number == std::floor(c.number);
        const bool countText = c.quantity && c.kind == Content::Text;
        const bool shrink = c.quantity && shrinkQuantities_;
        const int k = edges | (centre ? 16 : 0) | (turned ? 32 : 0) | (isDate ? 64 : 0) | (isSmall ? 128 : 0) |
                      (wholeCount ? 256 : 0) | (countText ? 512 : 0) | (shrink ? 1024 : 0);
        if (lxw_format *f = formats_.value(k))
            return f;
        lxw_format *f = workbook_add_format(wb_);
        if (edges & Top)
            format_set_top(f, LXW_BORDER_THIN);
        if (edges & Bottom)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (edges & Left)
            format_set_left(f, LXW_BORDER_THIN);
        if (edges & Right)
            format_set_right(f, LXW_BORDER_THIN);
        if (centre)
            format_set_align(f, LXW_ALIGN_CENTER);
        if (turned) {
            format_set_rotation(f, 90);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        if (isDate)
            format_set_num_format(f, "dd.mm.yyyy");
        if (wholeCount)
            format_set_num_format_index(f, 1); // the built-in "0"
        if (countText)
            format_set_align(f, LXW_ALIGN_RIGHT);
        if (isSmall)
            format_set_font_size(f, kSmallType);
        if (shrink)
            format_set_shrink(f);
        formats_.insert(k, f);
        return f;
    }

    lxw_workbook *wb_;
    lxw_worksheet *ws_;
    std::map<std::pair<int, int>, Content> content_;
    QHash<qint64, int> edges_;
    QSet<qint64> centred_;
    QSet<qint64> small_;
    std::vector<Merge> merges_;
    QHash<int, lxw_format *> formats_;
    bool shrinkQuantities_ = false;
};

// A row of the list that the sheets take: its place in the list and its quantity above 0.
struct SheetRow {
    int position;
    QString name, article, quantity, type, section;
    double number;
};

// Rows whose quantity is above 0; an empty quantity or one that is no number counts as 0.
std::vector<SheetRow> positiveRows(const platform::ReportListView *list)
{
    std::vector<SheetRow> rows;
    const platform::ReportModel *m = list->list();
    for (int i = 1; i <= m->count(); ++i) {
        const double q = platform::parseNumber(m->cell(i, 2)).value_or(0.0);
        if (q > 0)
            rows.push_back({i, m->cell(i, 0), m->cell(i, 1), m->cell(i, 2), m->cell(i, 3), m->cell(i, 4), q});
    }
    return rows;
}

constexpr double kNarrow = 1.86; // column widths in characters
constexpr double kWide = 5;      // N:O, wide enough for the date
constexpr uint8_t kPaperA4 = 9;  // the drawing-set format, so the sheet prints alike everywhere

// The width in characters (digits of the default font) that shows a quantity of so many
// characters whole: one more for the cell's margins.
double quantityColumnWidth(qsizetype characters)
{
    return static_cast<double>(characters) + 1;
}

// Width of a column on screen: whole pixels of the default font's digit (7) and 5 of padding.
int columnPixels(double characters)
{
    return static_cast<int>(characters * 7 + 0.5) + 5;
}

// The logo scaled to fit the field AF45:AN47 with a small margin and centred in it, so that it
// stays inside the title block and the print area.
bool placeLogo(lxw_worksheet *ws, const QString &file)
{
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    constexpr int kMargin = 2, kRowPixels = 20;
    const int boxWidth = 9 * columnPixels(kNarrow), boxHeight = 3 * kRowPixels;
    // The library shows a picture at its pixels scaled by 96 / its resolution.
    auto dpi = [](int dotsPerMeter) { return dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0; };
    const double width = image.width() * 96.0 / dpi(image.dotsPerMeterX());
    const double height = image.height() * 96.0 / dpi(image.dotsPerMeterY());
    const double scale = std::min((boxWidth - 2 * kMargin) / width, (boxHeight - 2 * kMargin) / height);
    lxw_image_options o{};
    o.x_scale = o.y_scale = scale;
    o.x_offset = static_cast<int32_t>((boxWidth - width * scale) / 2);
    o.y_offset = static_cast<int32_t>((boxHeight - height * scale) / 2);
    return worksheet_insert_image_opt(ws, 44, col("AF"), QFile::encodeName(file).constData(), &o) == LXW_NO_ERROR;
}

void stampSheet(lxw_workbook *wb, lxw_worksheet *ws, const std::vector<SheetRow> &page, const QDate &today,
                bool firstPage)
{
    SheetBuilder s(wb, ws);
    // The form's band "Кол-во" is three narrow columns, as on a drawing-set sheet: a long quantity
    // (up to the 16 digits of the largest sum) is set smaller within it, never widening the form.
    s.shrinkQuantities();
    const char *heads[5][2] = {{"C1:E1", "Поз."},
                               {"F1:O1", "Артикул"},
                               {"P1:AF1", "Наименование"},
                               {"AG1:AI1", "Кол-во"},
                               {"AJ1:AN1", "Примечание"}};
    for (auto &h : heads) {
        s.text(h[0], QString::fromUtf8(h[1]));
        s.merge(h[0], true);
    }
    const char *sides[3][2] = {{"A32:A35", "Взам. Инв. №"}, {"A36:A42", "Подпись и дата"}, {"A43:A47", "Инв. № подл."}};
    for (auto &b : sides) {
        s.text(b[0], QString::fromUtf8(b[1]));
        s.merge(b[0], false, true);
    }
    const char *captions[14][2] = {{"C41", "Изм"},       {"E41", "Кол.уч."}, {"G41", "Лист"},     {"I41", "№ Док."},
                                   {"K41", "Подпись"},   {"N41", "Дата"},    {"C42", "Утвердил"}, {"C43", "ГИП"},
                                   {"C44", "Рук. раб."}, {"C45", "Разраб"},  {"C47", "Н.контр."}, {"AF42", "Стадия"},
                                   {"AI42", "Лист"},     {"AK42", "Листов"}};
    for (auto &c : captions)
        s.text(c[0], QString::fromUtf8(c[1]));
    // The change record's captions have two columns each: in the sheet's own type "Кол.уч." and
    // "№ Док." would be cut by the next caption.
    for (const char *c : {"C41", "E41", "G41", "I41", "K41", "N41"})
        s.small(c);
    for (int row = 1; row <= 35; ++row)
        for (auto band : {std::pair{"F", "O"}, std::pair{"C", "E"}, std::pair{"P", "AF"}, std::pair{"AG", "AI"},
                          std::pair{"AJ", "AN"}})
            s.merge(Rect{row, col(band.first), row, col(band.second)});
    for (const char *m : {"P37:AN38", "P39:AN41", "P42:AE44", "P45:AE47", "AF43:AH44", "AI43:AJ44", "AK43:AN44",
                          "AF45:AN47", "N45:O45"})
        s.merge(m);
    s.date(44, col("N"), today);
    // In this order: a range takes away the lines inside it that an earlier one drew.
    for (const char *g : {"C1:E36", "F1:O36", "P1:AF36", "AG1:AI36", "AJ1:AN36"})
        s.grid(g);
    s.allLines("P37:AN47");
    for (const char *g :
         {"C37:D40", "E37:F40", "G37:H40", "I37:J40", "K37:M40", "N37:O40", "G42:J47", "K42:M47", "N42:O47"})
        s.grid(g);
    for (const char *o :
         {"A32:A35", "B32:B35", "A36:A42", "B36:B42", "A43:A47", "B43:B47", "C41:D41", "E41:F41", "G41:H41", "I41:J41",
          "K41:M41", "N41:O41", "C42:F42", "C43:F43", "C44:F44", "C45:F45", "C46:F46", "C47:F47", "AK42:AN42"})
        s.outline(o);
    int n = 0;
    for (const SheetRow &r : page) {
        ++n;
        s.number(n, col("C"), r.position);
        s.text(n, col("F"), r.article);
        s.text(n, col("P"), r.name);
        s.quantity(n, col("AG"), r.quantity, r.number);
    }
    if (!s.writeAll())
        throw std::runtime_error("sheet");
    // Ranges must not overlap: a reader may keep the first width it finds for a column.
    bool ok = worksheet_set_column(ws, 0, col("M"), kNarrow, nullptr) == LXW_NO_ERROR;
    ok &= worksheet_set_column(ws, col("N"), col("O"), kWide, nullptr) == LXW_NO_ERROR;
    ok &= worksheet_set_column(ws, col("P"), col("AN"), kNarrow, nullptr) == LXW_NO_ERROR;
    const QString logo = platform::resolvePath(QStringLiteral("\\Pictures\\логотип.jpg"));
    if (!logo.isEmpty())
        ok &= placeLogo(ws, logo);
    ok &= worksheet_print_area(ws, 0, 0, 46, col("AN")) == LXW_NO_ERROR;
    worksheet_set_portrait(ws);
    worksheet_set_paper(ws, kPaperA4);
    worksheet_fit_to_pages(ws, 1, 1);
    if (!ok)
        throw std::runtime_error("page");
    if (firstPage)
        worksheet_activate(ws);
}

void tableSheet(lxw_workbook *wb, lxw_worksheet *ws, const std::vector<SheetRow> &rows)
{
    SheetBuilder s(wb, ws);
    const char *heads[] = {"Поз.", "Артикул", "Наименование", "Кол-во", "Тип", "Участок№"};
    for (int i = 0; i < 6; ++i) {
        s.text(0, col("C") + i, QString::fromUtf8(heads[i]));
        s.centre(0, col("C") + i);
    }
    int n = 0;
    for (const SheetRow &r : rows) {
        ++n;
        s.number(n, col("C"), r.position);
        s.text(n, col("D"), r.article);
        s.text(n, col("E"), r.name);
        s.quantity(n, col("F"), r.quantity, r.number);
        s.text(n, col("G"), r.type);
        s.text(n, col("H"), r.section);
    }
    if (!s.writeAll())
        throw std::runtime_error("sheet");
    // The table keeps a reader's default widths; only the quantity column is widened, and only for
    // a quantity longer than that width shows whole (a reader prints such a number as "###").
    qsizetype widest = 0;
    for (const SheetRow &r : rows)
        widest = std::max(widest, r.quantity.size());
    if (const double width = quantityColumnWidth(widest); width > LXW_DEF_COL_WIDTH) {
        if (worksheet_set_column(ws, col("F"), col("F"), width, nullptr) != LXW_NO_ERROR)
            throw std::runtime_error("sheet");
    }
}

// Why the library could not make the workbook, in the user's words. What the system said is
// taken where it tells more than the library's own code (a full disk shows as a zip error).
QString workbookFailure(lxw_error closed, int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EROFS:
    case EIO:
    case EACCES:
    case EPERM:
        return platform::fileErrorText(systemError);
    default:
        break;
    }
    switch (closed) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("не хватает памяти");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("не удалось создать файл");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("не удалось записать или прочитать рабочие файлы книги");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("ошибка записи книги");
    default:
        return QStringLiteral("не удалось собрать книгу");
    }
}

// The workbook is made beside its final name (the library's working files too), so the room of
// that one disk decides; it is moved under the name only when whole and on the disk.
platform::WrittenFile writeWorkbook(const QString &stem, const std::function<void(lxw_workbook *)> &fill)
{
    const QString folder = folderPath();
    int error = 0;
    const QString part = platform::reservePartFile(folder, stem, kWorkbookExt, &error);
    if (part.isEmpty())
        return platform::failedNewFile(folder, stem, kWorkbookExt, platform::fileErrorText(error));
    auto fail = [&](const QString &cause) {
        QFile::remove(part);
        return platform::failedNewFile(folder, stem, kWorkbookExt, cause);
    };
    const QByteArray tmpdir = QFile::encodeName(folder);
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    lxw_workbook *wb = workbook_new_opt(QFile::encodeName(part).constData(), &options);
    if (!wb)
        return fail(QStringLiteral("не хватает памяти"));
    bool built = true;
    try {
        fill(wb);
    } catch (const std::exception &) {
        built = false;
    }
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int systemError = errno;
    if (closed != LXW_NO_ERROR)
        return fail(workbookFailure(closed, systemError));
    if (!built)
        return fail(QStringLiteral("не удалось собрать книгу"));
    // The library goes on when a write of its working files fails (a disk that fills up), and by
    // then what the system said is gone.
    QFile written(part);
    if (!written.open(QIODevice::ReadOnly) || !IsWholeWorkbook(written.readAll()))
        return fail(QStringLiteral("книга записана не полностью (возможно, на диске не хватило места)"));
    written.close();
    if (const int e = platform::syncFile(part))
        return fail(platform::fileErrorText(e));
    return platform::placeNewFile(part, folder, stem, kWorkbookExt);
}

ExportResult exportList(const platform::ReportListView *list, bool grouped)
{
    ExportResult result;
    const QDateTime moment = platform::services().wallClock->now();
    const bool textOk = grouped ? SaveSpecGroupedAsText(list, moment, &result.textFile)
                                : SaveSpecListAsText(list, moment, &result.textFile);
    if (!textOk)
        return result;
    platform::WrittenFile book;
    {
        BusyStatus busy;
        const std::vector<SheetRow> rows = positiveRows(list);
        BusyStatus::progress(30);
        book = writeWorkbook(workbookStem(moment), [&](lxw_workbook *wb) {
            if (grouped) {
                // The body holds 35 rows; a longer list goes on as further sheets of the same form.
                const std::size_t pages = std::max<std::size_t>(1, (rows.size() + kBodyRows - 1) / kBodyRows);
                for (std::size_t p = 0; p < pages; ++p) {
                    const QByteArray name = QStringLiteral("Лист%1").arg(p + 1).toUtf8();
                    lxw_worksheet *ws = workbook_add_worksheet(wb, name.constData());
                    if (!ws)
                        throw std::runtime_error("sheet");
                    const auto from = rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), p * kBodyRows));
                    const auto to =
                        rows.begin() + static_cast<std::ptrdiff_t>(std::min(rows.size(), (p + 1) * kBodyRows));
                    stampSheet(wb, ws, std::vector<SheetRow>(from, to), moment.date(), p == 0);
                    BusyStatus::progress(30 + 60.0 * static_cast<double>(p + 1) / static_cast<double>(pages));
                }
            } else {
                lxw_worksheet *ws = workbook_add_worksheet(wb, "Лист1");
                if (!ws)
                    throw std::runtime_error("sheet");
                tableSheet(wb, ws, rows);
                BusyStatus::progress(90);
            }
        });
    }
    if (!book.ok()) {
        reportWriteFailure(book);
        return result;
    }
    result.workbook = book.file;
    result.ok = true;
    Sprav::OpenDocument(book.file);
    return result;
}

// Windows-1251 from 0x80 to 0xFF (0x98 is unassigned). Written out in full: Qt's own converters
// know this code page only when built with ICU.
constexpr char16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};
} // namespace

QByteArray toAnsi(const QString &text)
{
    static const QHash<char32_t, char> high = [] {
        QHash<char32_t, char> h;
        for (int i = 0; i < 128; ++i)
            if (kCp1251High[i] != 0)
                h.insert(kCp1251High[i], static_cast<char>(0x80 + i));
        return h;
    }();
    // A letter typed as a base and a combining mark ("й" as "и" and a breve) is one letter here.
    const QList<uint> points = text.normalized(QString::NormalizationForm_C).toUcs4();
    QByteArray out;
    out.reserve(points.size());
    for (const uint u : points)
        out.append(u < 0x80 ? static_cast<char>(u) : high.value(u, '?'));
    return out;
}

bool SaveSpecGroupedAsText(const platform::ReportListView *list, const QDateTime &moment, QString *file)
{
    return saveText(list, moment, file, false);
}

bool SaveSpecListAsText(const platform::ReportListView *list, const QDateTime &moment, QString *file)
{
    return saveText(list, moment, file, true);
}

ExportResult ExportSpecGroupedToExcel(const platform::ReportListView *list)
{
    return exportList(list, true);
}

ExportResult ExportSpecListToExcel(const platform::ReportListView *list)
{
    return exportList(list, false);
}

} // namespace Excel88
