#include "reference/LoadKatalog.h"

#include "db/Db.h"
#include "platform/Messages.h"
#include "reference/RefControls.h"
#include "reference/frmKatalog.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/fraVuborUPR.h"

#include <QApplication>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QTreeWidget>

namespace LoadKatalog
{

namespace
{
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QIcon nodeIcon(int image)
{
    // The tree's image list: 1 a closed folder, 2 an open folder, 3 a document.
    const QStyle::StandardPixmap p = image == 3   ? QStyle::SP_FileIcon
                                     : image == 2 ? QStyle::SP_DirOpenIcon
                                                  : QStyle::SP_DirClosedIcon;
    return QApplication::style()->standardIcon(p);
}

QTreeWidgetItem *addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &key, const QString &text, int image)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, kKeyRole, key);
    item->setData(0, kImageRole, image);
    item->setIcon(0, nodeIcon(image));
    return item;
}

reference::frmKatalog *katalog()
{
    return platform::forms::get<reference::frmKatalog>();
}
} // namespace

void BuildCatalogTree(QTreeWidget *tree)
{
    const db::RecordSet fields = db::RecordSet::query(QStringLiteral("SELECT * FROM Каталог LIMIT 0"));
    const QStringList names = fields.fieldNames();
    const int n = static_cast<int>(names.size());
    if (n == 0)
        return;

    // Nodes of the level being expanded, each with its path of texts from the top.
    struct Node {
        QTreeWidgetItem *item;
        QString key;
        QStringList path;
    };
    QList<Node> level;
    {
        db::RecordSet rs = db::RecordSet::query(
            QStringLiteral("SELECT %1 FROM Каталог WHERE %1 IS NOT NULL GROUP BY %1 ORDER BY MIN(rowid)")
                .arg(quoted(names[0])));
        int i = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QString text = rs.text(0);
            const QString key = QStringLiteral("id%1").arg(++i);
            // The top level carries the folder picture even when it is the only level.
            level.append({addNode(tree, nullptr, key, text, 1), key, {text}});
        }
    }
    for (int j = 1; j < n; ++j) {
        QList<Node> next;
        for (const Node &node : level) {
            QStringList where;
            QVariantList params;
            for (int m = j - 1; m >= 0; --m) {
                where << quoted(names[m]) + QStringLiteral(" = ?");
                params << node.path.at(m);
            }
            db::RecordSet rs = db::RecordSet::query(
                QStringLiteral("SELECT %1 FROM Каталог WHERE %2 AND %1 IS NOT NULL GROUP BY %1 ORDER BY MIN(rowid)")
                    .arg(quoted(names[j]), where.join(QStringLiteral(" AND "))),
                params);
            int l = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                const QString text = rs.text(0);
                const QString key = node.key + QStringLiteral("0") + QString::number(++l);
                QStringList path = node.path;
                path << text;
                next.append({addNode(tree, node.item, key, text, j == n - 1 ? 3 : 1), key, path});
            }
        }
        level = next;
    }
}

bool likeMatch(const QString &keyword, const QString &name)
{
    QString re;
    for (const QChar c : keyword) {
        if (c == QLatin1Char('%'))
            re += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            re += QLatin1Char('.');
        else
            re += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression rx(QRegularExpression::anchoredPattern(QStringLiteral(".*") + re + QStringLiteral(".*")),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption |
                                    QRegularExpression::UseUnicodePropertiesOption);
    return rx.match(name).hasMatch();
}

QStringList searchHits(const QString &keyword)
{
    // Matched here rather than by the database's LIKE, which ignores case for Latin letters only.
    QStringList hits;
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Наименование FROM Каталог WHERE Наименование IS NOT NULL ORDER BY rowid"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QString name = rs.text(0);
        if (likeMatch(keyword, name))
            hits << name;
    }
    return hits;
}

QList<Tab> tabsFor(const QString &name)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT итем FROM Картинки WHERE Наименование = ? ORDER BY rowid"), {name});
    rs.moveFirst();
    if (rs.eof() || rs.field(0).isNull())
        return {};
    const Tab gr{QStringLiteral("gr"), QStringLiteral("Габаритные размеры")};
    const Tab sk{QStringLiteral("sk"), QStringLiteral("Способ Крепления")};
    const Tab nag{QStringLiteral("nag"), QStringLiteral("Нагрузки")};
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
    if (!columns.contains(column))
        return QString();
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT %1 FROM Картинки WHERE Наименование = ? ORDER BY rowid").arg(column), {name});
    rs.moveFirst();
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
    return QStringLiteral("ГР");
}

void AddCatalogTabs(const QString &name, reference::PanelTabStrip *tabs)
{
    for (const Tab &t : tabsFor(name))
        tabs->addKeyedTab(t.key, t.caption);
}

void RemoveCatalogTabs(reference::PanelTabStrip *tabs)
{
    const QSignalBlocker block(tabs);
    for (int c = tabs->count(); c > 1; --c)
        tabs->removeTab(c - 1);
}

void LoadPanelPicture(QLabel *image, const QString &relative)
{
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
    if (found.isEmpty()) {
        platform::msgBox(QStringLiteral("Ничего не найдено!"), platform::MsgButtons::Ok, platform::MsgIcon::Information,
                         QStringLiteral("Результат поиска..."));
        return;
    }
    {
        const QSignalBlocker block(hits);
        hits->clear();
        hits->addItems(found);
    }
    reference::frmKatalog *k = katalog();
    k->placeHitListOver(tree);
    hits->show();
    tree->hide();
    k->cmdBack->show();
    k->Image2->show();
}

} // namespace LoadKatalog
