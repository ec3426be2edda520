#include "reference/frmKatalog.h"

#include "db/Db.h"

#include <QResizeEvent>

namespace reference
{

namespace
{
RESIZE::RememberedSize g_size;
}

frmKatalog::frmKatalog() : ReferenceForm(kFormName, QStringLiteral("Каталог"), g_size)
{
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setGeometry(platform::TwipRect{120, 120, 4800, 9000}.toPx());
    scale_.add(TreeView1);
}

void frmKatalog::layoutControls() {}

} // namespace reference

namespace LoadKatalog
{

namespace
{
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QTreeWidgetItem *addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const QString &key, const QString &text, bool leaf)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, text);
    item->setData(0, Qt::UserRole, key);
    item->setData(0, Qt::UserRole + 1, leaf ? 3 : 1); // image index: 1 folder, 3 document
    return item;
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
            level.append({addNode(tree, nullptr, key, text, n == 1), key, {text}});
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
                next.append({addNode(tree, node.item, key, text, j == n - 1), key, path});
            }
        }
        level = next;
    }
}

} // namespace LoadKatalog
