/*
 * Fills and serves the frmKatalog catalog window from the database. BuildCatalogTree turns each
 * row of Каталог into a path of tree nodes, searchHits filters product names through LikePattern,
 * and tabsFor and productPicture read Картинки to decide which picture tabs and images a product
 * has. The Show* helpers fetch the form through platform::forms and load its Image3 and txtNote,
 * and SearchCatalog swaps the tree for the list of hits.
 */
#include "reference/LoadKatalog.h"

#include "db/Db.h"
#include "platform/Messages.h"
#include "reference/RefControls.h"
#include "reference/frmKatalog.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/fraVuborUPR.h"

#include <QApplication>
#include <QListWidget>
#include <QStyle>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace LoadKatalog
{

namespace
{
QString quoted(const QString &name)
{
    // Inner double quotes are doubled and the whole is wrapped in double quotes, so a"b becomes
    // "a""b" and can be placed in the SQL text as a column name.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

reference::frmKatalog *katalog()
{
    return platform::forms::get<reference::frmKatalog>();
}
} // namespace

void BuildCatalogTree(QTreeWidget *tree)
{
    // LIMIT 0 returns no rows, only the column names; their order sets the tree's levels, column 0
    // at the top.
    const db::RecordSet fields = db::RecordSet::query(QStringLiteral("SELECT * FROM Каталог LIMIT 0"));
    const QStringList names = fields.fieldNames();
    const int n = static_cast<int>(names.size());
    if (n == 0)
        return;
    QStringList columns;
    for (const QString &name : names)
        columns << quoted(name);
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT %1 FROM Каталог ORDER BY rowid").arg(columns.join(QStringLiteral(", "))));

    // The tree's image list: 1 a closed folder, 3 a document; every node shares them.
    QStyle *style = QApplication::style();
    const QIcon folder = style->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon document = style->standardIcon(QStyle::SP_FileIcon);

    // One pass in table order: a value joins its parent's children at its first row, so every
    // node's children come in the order of their first rows, each distinct value once.
    struct Node {
        QTreeWidgetItem *item;
        QString key;
        int children = 0;
    };
    std::vector<Node> nodes; // index 0 stands for the tree itself
    nodes.push_back({nullptr, QString()});
    // Maps a parent's index and a cell's text to the node made for them, so equal text under one
    // parent is reused while under different parents it gives separate nodes.
    QHash<std::pair<int, QString>, int> childOf;
    QList<QTreeWidgetItem *> top;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        int parent = 0;
        for (int j = 0; j < n; ++j) {
            // The cell is read by position, in the column order taken from the LIMIT 0 query,
            // since the second query lists the columns in that order.
            const QVariant cell = rs.field(j);
            // A path stops at an empty cell: there is nothing to show or to hang below it.
            if (cell.isNull())
                break;
            const QString text = cell.toString();
            const std::pair<int, QString> at{parent, text};
            auto found = childOf.constFind(at);
            if (found != childOf.constEnd()) {
                parent = found.value();
                continue;
            }
            const int number = ++nodes[parent].children;
            // Children are numbered from 1 under each parent: top-level nodes get id1, id2, the
            // second child of id1 gets id102, and that node's third child id10203.
            const QString key = parent == 0 ? QStringLiteral("id%1").arg(number)
                                            : nodes[parent].key + QLatin1Char('0') + QString::number(number);
            // The document image goes only to a node in the last column of a table with more than
            // one column; a path cut short by a null cell ends in a folder.
            const int image = j == n - 1 && j > 0 ? 3 : 1;
            auto *item = new QTreeWidgetItem();
            item->setText(0, text);
            item->setData(0, kKeyRole, key);
            item->setData(0, kImageRole, image);
            item->setIcon(0, image == 3 ? document : folder);
            // Top-level items are collected and added at the end; deeper items join their parent
            // at once.
            if (parent == 0)
                top << item;
            else
                nodes[parent].item->addChild(item);
            const int index = static_cast<int>(nodes.size());
            nodes.push_back({item, key});
            childOf.insert(at, index);
            parent = index;
        }
    }
    // Handed to the tree whole, so the view takes them in once.
    tree->addTopLevelItems(top);
}

namespace
{
// Characters compared by their Unicode case folding, "_" taken as any one character.
std::u32string foldedCodePoints(const QString &text)
{
    std::u32string out;
    out.reserve(static_cast<size_t>(text.size()));
    // toUcs4 makes a character outside the Basic Multilingual Plane one unit, so folding and "_"
    // act on whole characters.
    for (const char32_t c : text.toUcs4())
        out.push_back(QChar::toCaseFolded(c));
    return out;
}

bool segmentAt(const std::u32string &name, size_t at, const std::u32string &segment)
{
    for (size_t i = 0; i < segment.size(); ++i) {
        // Only called where the caller's loop has checked that the segment fits inside name from
        // at onward.
        if (segment[i] != U'_' && segment[i] != name[at + i])
            return false;
    }
    return true;
}
} // namespace

LikePattern::LikePattern(const QString &keyword)
{
    // The keyword split at its "%" runs: each piece must follow the one before it.
    std::u32string piece;
    // Runs of "%" collapse and leading or trailing ones add no empty piece: "%ab%%cd%" gives ab
    // and cd, and a keyword of only "%" or an empty keyword gives no pieces and so matches every
    // name.
    for (const char32_t c : foldedCodePoints(keyword)) {
        if (c != U'%') {
            piece.push_back(c);
        } else if (!piece.empty()) {
            segments_.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        segments_.push_back(piece);
}

bool LikePattern::matches(const QString &name) const
{
    // The earliest place of each piece leaves the most room for the pieces after it.
    const std::u32string text = foldedCodePoints(name);
    size_t from = 0;
    for (const std::u32string &segment : segments_) {
        bool found = false;
        // from only moves forward, so pieces must appear in order without overlapping: "ab%b"
        // matches "abb" but not "ab". Nothing anchors the first or last piece, so "ab" also
        // matches "xaby".
        for (; from + segment.size() <= text.size(); ++from) {
            if (segmentAt(text, from, segment)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
        from += segment.size();
    }
    return true;
}

QStringList searchHits(const QString &keyword)
{
    // Matched here rather than by the database's LIKE, which ignores case for Latin letters only.
    const LikePattern pattern(keyword);
    QStringList hits;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Наименование FROM Каталог WHERE Наименование IS NOT NULL ORDER BY rowid"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(0);
        if (pattern.matches(name))
            hits << name;
    }
    return hits;
}

QList<Tab> tabsFor(const QString &name)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT итем FROM Картинки WHERE Наименование = ? ORDER BY rowid"), {name});
    rs.moveFirst();
    // No row for the name, or a null value, gives no tabs.
    if (rs.eof() || rs.field(0).isNull())
        return {};
    const Tab gr{QStringLiteral("gr"), QStringLiteral("Габаритные размеры")};
    const Tab sk{QStringLiteral("sk"), QStringLiteral("Способ Крепления")};
    const Tab nag{QStringLiteral("nag"), QStringLiteral("Нагрузки")};
    // Only these five codes give tabs, listed in the order they are added; any other value gives
    // none.
    switch (rs.field(0).toInt()) {
    case 1001:
        return {gr};
    case 1010:
        return {sk};
    case 1011:
        return {sk, gr};
    case 1100:
        return {nag};
    case 1101:
        return {nag, gr};
    default:
        return {};
    }
}

QString productPicture(const QString &name, const QString &column)
{
    static const QStringList columns = {QStringLiteral("Адрес"), QStringLiteral("ГР"), QStringLiteral("СК"),
                                        QStringLiteral("Адрес1")};
    // The column is written into the SQL text rather than bound, so only these four names are let
    // through; any other gives an empty string without a query.
    if (!columns.contains(column))
        return QString();
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT %1 FROM Картинки WHERE Наименование = ? ORDER BY rowid").arg(column), {name});
    rs.moveFirst();
    // Only the first matching row is read; no row gives an empty string.
    return rs.eof() ? QString() : rs.text(0);
}

QString columnOfTab(const QString &key)
{
    if (key == QLatin1String("izo"))
        return QStringLiteral("Адрес");
    if (key == QLatin1String("nag"))
        return QStringLiteral("Адрес1");
    if (key == QLatin1String("sk"))
        return QStringLiteral("СК");
    // Any other key, "gr" included, maps to the ГР column.
    return QStringLiteral("ГР");
}

void AddCatalogTabs(const QString &name, reference::PanelTabStrip *tabs)
{
    for (const Tab &t : tabsFor(name))
        tabs->addKeyedTab(t.key, t.caption);
}

void RemoveCatalogTabs(reference::PanelTabStrip *tabs)
{
    // Signals are blocked so that removing tabs triggers no tab-change handling.
    const QSignalBlocker block(tabs);
    // Removes from the last tab down to index 1, so the first tab always stays.
    for (int c = tabs->count(); c > 1; --c)
        tabs->removeTab(c - 1);
}

void LoadPanelPicture(QLabel *image, const QString &relative)
{
    // An empty path shows kDefaultPicture instead.
    Step1::LoadImage(image, relative.isEmpty() ? kDefaultPicture : relative);
}

void CenterPanelImage(QLabel *image, QWidget *frame)
{
    Step1::CenterImageInPicture(image, frame);
}

void ShowCatalogPicture(const QString &name)
{
    reference::frmKatalog *k = katalog();
    LoadPanelPicture(k->Image3, productPicture(name, QStringLiteral("Адрес")));
    CenterCatalogImage();
}

void ShowCatalogDimensionsPicture(const QString &name)
{
    LoadPanelPicture(katalog()->Image3, productPicture(name, QStringLiteral("ГР")));
}

void ShowCatalogFasteningPicture(const QString &name)
{
    LoadPanelPicture(katalog()->Image3, productPicture(name, QStringLiteral("СК")));
}

void ShowCatalogLoadsPicture(const QString &name)
{
    LoadPanelPicture(katalog()->Image3, productPicture(name, QStringLiteral("Адрес1")));
}

void CenterCatalogImage()
{
    reference::frmKatalog *k = katalog();
    CenterPanelImage(k->Image3, k->Picture1);
}

void ShowCatalogDescription(const QString &name)
{
    katalog()->txtNote->setText(fraVuborUPR::productDescription(name).value_or(fraVuborUPR::kNoDescription));
}

void ShowCatalogIntroText()
{
    reference::frmKatalog *k = katalog();
    k->txtNote->setText(QString());
    // A missing note file leaves the box empty.
    k->txtNote->setText(fraVuborUPR::noteText());
}

void SearchCatalog(const QString &keyword, QListWidget *hits, QTreeWidget *tree)
{
    const QStringList found = searchHits(keyword);
    // With no hits only the message shows; the hit list and the tree stay as they were.
    if (found.isEmpty()) {
        platform::msgBox(QStringLiteral("Ничего не найдено!"), platform::MsgButtons::Ok, platform::MsgIcon::Information,
                         QStringLiteral("Результат поиска..."));
        return;
    }
    {
        // Blocked while the list is refilled, so clearing and adding items fire none of its
        // signals; the blocker's scope ends before the list is shown.
        const QSignalBlocker block(hits);
        hits->clear();
        hits->addItems(found);
    }
    reference::frmKatalog *k = katalog();
    // The hit list is placed over the tree before the tree is hidden and the list shown in its
    // place.
    k->placeHitListOver(tree);
    hits->show();
    tree->hide();
    k->cmdBack->show();
    k->Image2->show();
}

} // namespace LoadKatalog
