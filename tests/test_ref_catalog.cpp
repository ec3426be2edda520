// The catalog window: tree, search, product panel, note and the catalog document.
#include "RefTestSupport.h"

#include "db/Db.h"
#include "reference/LoadKatalog.h"
#include "wizards/tray/Step1.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using platform::OpenResult;
using reference::frmKatalog;

namespace
{

// The fallback picture that every empty or reset panel is compared against.
const QString kEmblem = QStringLiteral("\\Pictures\\Emblem.jpg");

bool shows(const QLabel *image, const QString &relative)
{
    return image->pixmap().toImage() == platform::loadPicture(relative).toImage();
}

// The node at a path of texts from the top level.
QTreeWidgetItem *node(QTreeWidget *tree, const QStringList &path)
{
    // Walks down the tree one level per path element and takes the first child with a matching
    // text; a missing element at any level yields nullptr.
    QTreeWidgetItem *found = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !found; ++i)
        if (tree->topLevelItem(i)->text(0) == path.first())
            found = tree->topLevelItem(i);
    for (int level = 1; found && level < path.size(); ++level) {
        QTreeWidgetItem *child = nullptr;
        for (int i = 0; i < found->childCount() && !child; ++i)
            if (found->child(i)->text(0) == path[level])
                child = found->child(i);
        found = child;
    }
    return found;
}

// Selects the node, then calls the click handler directly, as a user's click would.
void clickNode(frmKatalog *k, const QStringList &path)
{
    QTreeWidgetItem *n = node(k->TreeView1, path);
    ASSERT_NE(n, nullptr) << path.join(QLatin1Char('/')).toStdString();
    // The handler reads the current item, so it has to be set before the handler runs.
    k->TreeView1->setCurrentItem(n);
    k->TreeView1_Click();
}

// The expected note: "\r\n" before each line of the intro file, so the text begins with a line
// break and has none at the end.
QString introText()
{
    QString t;
    for (const QString &l : platform::readTextLines(QStringLiteral("\\Txt\\1.txt")))
        t += QStringLiteral("\r\n") + l;
    return t;
}

// The image lies in the middle of its frame by the one centring rule.
void expectCentred(const QLabel *image, const QWidget *frame)
{
    // The expected position is computed in twips on the frame's content rectangle, converted back
    // to pixels and offset by that rectangle's corner, so it rounds the same way the window does.
    const QRect inner = frame->contentsRect();
    const QPointF p =
        Step1::centredPosition({0, 0, platform::pxToTwips(inner.width()), platform::pxToTwips(inner.height())},
                               platform::pxToTwips(image->width()), platform::pxToTwips(image->height()));
    EXPECT_EQ(image->pos(),
              QPoint(inner.left() + platform::twipsToPx(p.x()), inner.top() + platform::twipsToPx(p.y())));
}

// The tree in pre-order, one "key|text|image" line per node.
QStringList treeLines(QTreeWidget *tree)
{
    // QTreeWidgetItemIterator visits parents before children, so the list gives the tree's full
    // shape and order.
    QStringList lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        lines << QStringLiteral("%1|%2|%3")
                     .arg((*it)->data(0, LoadKatalog::kKeyRole).toString(), (*it)->text(0),
                          (*it)->data(0, LoadKatalog::kImageRole).toString());
    return lines;
}

// The tree as a query per node defines it: under each path, the distinct values of the next
// column that are not empty, in the order of their first rows.
QStringList treeByQueries()
{
    // A LIMIT 0 query returns no rows but still gives the catalog's column names, one per tree
    // level.
    const QStringList names = db::RecordSet::query(QStringLiteral("SELECT * FROM Каталог LIMIT 0")).fieldNames();
    QStringList lines;
    // The level is the column index; key is the parent's key and path holds the values chosen
    // above, bound to the "= ?" terms in order.
    std::function<void(int, const QString &, const QVariantList &)> expand = [&](int level, const QString &key,
                                                                                 const QVariantList &path) {
        // NULL cells form no node, but an empty string is not NULL and does.
        QString where = QStringLiteral("\"%1\" IS NOT NULL").arg(names[level]);
        for (int m = 0; m < level; ++m)
            where += QStringLiteral(" AND \"%1\" = ?").arg(names[m]);
        // GROUP BY makes the values distinct, and ORDER BY min(rowid) keeps the order of each
        // value's first row.
        const QStringList values =
            db::textColumn(QStringLiteral("SELECT \"%1\" FROM Каталог WHERE %2 GROUP BY 1 ORDER BY min(rowid)")
                               .arg(names[level], where),
                           path);
        for (int i = 0; i < values.size(); ++i) {
            // Keys nest: top nodes are id1, id2…, and a child appends "0" and its index, so the
            // first product of group 2's eighth subgroup is id20801.
            const QString child =
                key.isEmpty() ? QStringLiteral("id%1").arg(i + 1) : key + QStringLiteral("0%1").arg(i + 1);
            // Image 3 marks the last column when there is more than one level; everything else,
            // including a lone top level, is 1.
            lines
                << QStringLiteral("%1|%2|%3").arg(child, values[i], level == names.size() - 1 && level > 0 ? "3" : "1");
            if (level + 1 < names.size())
                expand(level + 1, child, QVariantList(path) << values[i]);
        }
    };
    // Starts at the first column with an empty key and no filter values.
    expand(0, QString(), {});
    return lines;
}

} // namespace

class CatalogTest : public test::RefTest
{
};

TEST_F(CatalogTest, TreeOfTheDemoCatalogGroupsEveryTrayProduct)
{
    frmKatalog *k = openKatalog();
    QStringList top;
    for (int i = 0; i < k->TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *t = k->TreeView1->topLevelItem(i);
        top << t->text(0);
        // Top keys number the groups from id1 in tree order.
        EXPECT_EQ(t->data(0, LoadKatalog::kKeyRole).toString(), QStringLiteral("id%1").arg(i + 1));
        // The tree opens collapsed.
        EXPECT_FALSE(t->isExpanded());
    }
    EXPECT_EQ(top.mid(0, 5), QStringList({"Кабельные лотки", "Аксессуары лотков", "Подвесные системы",
                                          "Соединители лотков", "Крепёж"}));
    // Every product of the tray range is a leaf of the tree, with the document picture.
    const struct {
        QStringList path;
        const char *key;
    } cases[] = {
        {{"Кабельные лотки", "Лотки перфорированные", "Лоток перфорированный 50х50"}, "id10101"},
        {{"Кабельные лотки", "Лотки перфорированные", "Лоток перфорированный 150х50 ГЦ серии 'Север'"}, "id10105"},
        {{"Кабельные лотки", "Крышки лотков", "Крышка лотка 50"}, "id10501"},
        {{"Аксессуары лотков", "Переходники", "Переходник 50/100х50 ПФ"}, "id20801"},
        {{"Подвесные системы", "Консоли", "Консоль для профиля КП-100"}, "id30101"},
        {{"Соединители лотков", "Соединители проволочных лотков", "Соединительный комплект одинарный RQ55"}, nullptr},
        {{"Крепёж", "Шайбы", "Шайба М8 увеличенная"}, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.join(QLatin1Char('/')).toStdString());
        QTreeWidgetItem *n = node(k->TreeView1, c.path);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->childCount(), 0);
        // Products carry image 3 and their parents image 1, which is also what the tree-by-queries
        // rule gives.
        EXPECT_EQ(n->data(0, LoadKatalog::kImageRole).toInt(), 3);
        EXPECT_EQ(n->parent()->data(0, LoadKatalog::kImageRole).toInt(), 1);
        if (c.key) {
            EXPECT_EQ(n->data(0, LoadKatalog::kKeyRole).toString(), QString::fromUtf8(c.key));
        }
    }
    // Each product of the tray tables appears in the tree.
    db::RecordSet missing = db::RecordSet::query(QStringLiteral(
        "SELECT Наименование FROM ТипЛоток UNION SELECT Наименование FROM Аксессуары UNION SELECT Наименование "
        "FROM Переходники UNION SELECT НаименованиеАкс FROM Подвесы UNION SELECT НаименованиеАкс FROM Соединители "
        "EXCEPT SELECT Наименование FROM Каталог"));
    // The EXCEPT query leaves the names from the tray tables that have no catalog row; none may
    // remain.
    EXPECT_EQ(missing.recordCount(), 0);
}

TEST_F(CatalogTest, TreeIsTheOneEachPathsQueryGivesAndSharesItsPictures)
{
    // The demo catalog as the start-up builds it.
    frmKatalog *k = openKatalog();
    const QStringList demo = treeLines(k->TreeView1);
    // The demo catalog builds 263 nodes, which must match the query-per-path rule node for node.
    EXPECT_EQ(demo.size(), 263);
    EXPECT_EQ(demo, treeByQueries());
    // Every group shows the one folder picture, every product the one document picture.
    QSet<qint64> pictures[4];
    // Nodes are grouped by image role and their icons' cache keys are collected, so a shared icon
    // counts once.
    for (QTreeWidgetItemIterator it(k->TreeView1); *it; ++it)
        pictures[(*it)->data(0, LoadKatalog::kImageRole).toInt()] << (*it)->icon(0).cacheKey();
    EXPECT_EQ(pictures[1].size(), 1);
    EXPECT_EQ(pictures[3].size(), 1);
    // Groups and products use two different icons.
    EXPECT_FALSE(pictures[1].contains(*pictures[3].begin()));

    // A larger catalog whose products come back later under groups seen long before, with
    // empty cells and a product under two groups.
    db::execute(QStringLiteral("INSERT INTO Каталог SELECT Группа, Подгруппа, Наименование || ' #2' FROM Каталог "
                               "ORDER BY rowid DESC"));
    // The rows are: a NULL group (not shown at all), a NULL subgroup under Крепёж (so z has no
    // place), a group and subgroup with a NULL name, a known product under a new subgroup, and an
    // empty name under Шайбы.
    for (const QVariantList &row :
         {QVariantList{QVariant(), QStringLiteral("x"), QStringLiteral("y")},
          QVariantList{QStringLiteral("Крепёж"), QVariant(), QStringLiteral("z")},
          QVariantList{QStringLiteral("Новая"), QStringLiteral("Подгруппа"), QVariant()},
          QVariantList{QStringLiteral("Кабельные лотки"), QStringLiteral("Новая подгруппа"),
                       QStringLiteral("Шайба М8 увеличенная")},
          QVariantList{QStringLiteral("Крепёж"), QStringLiteral("Шайбы"), QStringLiteral("")}})
        db::execute(QStringLiteral("INSERT INTO Каталог VALUES (?, ?, ?)"), row);
    QTreeWidget tree;
    // The tree is rebuilt into a fresh widget from the changed table.
    LoadKatalog::BuildCatalogTree(&tree);
    const QStringList larger = treeLines(&tree);
    // Each product once more, two new groups and their children, an empty product name.
    EXPECT_EQ(larger.size(), demo.size() + demo.filter(QStringLiteral("|3")).size() + 5);
    // The " #2" copies fall under existing groups and add one node per product; the 5 extra nodes
    // are Новая, Подгруппа, Новая подгруппа, the Шайба under it and the empty name.
    EXPECT_EQ(larger, treeByQueries());
}

TEST_F(CatalogTest, TreeOfOneColumnOrManyTopValues)
{
    struct Case {
        int values;
        int columns;
    };
    // One column with 3 values, and two columns with 100 groups, so top keys reach three digits.
    for (const Case c : {Case{3, 1}, Case{100, 2}}) {
        SCOPED_TRACE(c.values);
        // The table is replaced each round, so BuildCatalogTree sees only the columns of this
        // case.
        db::execute(QStringLiteral("DROP TABLE Каталог"));
        db::execute(c.columns == 1 ? QStringLiteral("CREATE TABLE Каталог (Наименование TEXT)")
                                   : QStringLiteral("CREATE TABLE Каталог (Группа TEXT, Наименование TEXT)"));
        for (int i = 1; i <= c.values; ++i)
            db::execute(c.columns == 1 ? QStringLiteral("INSERT INTO Каталог VALUES (?)")
                                       : QStringLiteral("INSERT INTO Каталог VALUES (?, 'x')"),
                        c.columns == 1 ? QVariantList{QStringLiteral("П%1").arg(i)}
                                       : QVariantList{QStringLiteral("Г%1").arg(i)});
        QTreeWidget tree;
        LoadKatalog::BuildCatalogTree(&tree);
        ASSERT_EQ(tree.topLevelItemCount(), c.values);
        QSet<QString> keys;
        for (int i = 0; i < c.values; ++i) {
            QTreeWidgetItem *t = tree.topLevelItem(i);
            keys << t->data(0, LoadKatalog::kKeyRole).toString();
            // The top level is a group level even when it is the only one.
            EXPECT_EQ(t->data(0, LoadKatalog::kImageRole).toInt(), 1);
            // With one column the top nodes are leaves; with two, each group has its single 'x'.
            EXPECT_EQ(t->childCount(), c.columns - 1);
        }
        // All keys are distinct, and the last one is id100 in the 100-group case.
        EXPECT_EQ(keys.size(), c.values);
        EXPECT_TRUE(keys.contains(QStringLiteral("id%1").arg(c.values)));
    }
}

// Each code's digits switch on one extra tab: 1001 adds "Габаритные размеры", 1010 "Способ
// Крепления", 1100 "Нагрузки"; 1110, 1111 and NULL give only the picture tab.
TEST_F(CatalogTest, TabsFollowTheProductsCode)
{
    frmKatalog *k = openKatalog();
    const struct {
        QVariant code;
        QStringList tabs;
    } cases[] = {
        {1000, {"Изображение"}},
        {1001, {"Изображение", "Габаритные размеры"}},
        {1010, {"Изображение", "Способ Крепления"}},
        {1011, {"Изображение", "Способ Крепления", "Габаритные размеры"}},
        {1100, {"Изображение", "Нагрузки"}},
        {1101, {"Изображение", "Нагрузки", "Габаритные размеры"}},
        {1110, {"Изображение"}},
        {1111, {"Изображение"}},
        {QVariant(), {"Изображение"}},
    };
    int i = 0;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("Изделие %1").arg(++i);
        // Each code gets its own product name with a picture, so only the code differs between
        // rows.
        db::execute(QStringLiteral("INSERT INTO Картинки (Наименование, Адрес, итем) VALUES (?, ?, ?)"),
                    {name, QStringLiteral("\\Pictures\\Products\\KL-P-0505.jpg"), c.code});
    }
    // One product after another: the strip holds exactly the tabs of the last one.
    i = 0;
    // The products are shown one after another on the same strip, so tabs left over from the
    // previous product would show up in the captions.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        k->showProduct(QStringLiteral("Изделие %1").arg(++i));
        EXPECT_EQ(k->TabStrip1->captions(), c.tabs);
        // Showing a product always selects the first tab.
        EXPECT_EQ(k->TabStrip1->selectedTab(), 1);
    }
    // A name with no picture record gets the single picture tab.
    k->showProduct(QStringLiteral("Изделие без картинки"));
    EXPECT_EQ(k->TabStrip1->captions(), QStringList{"Изображение"});
    // Removing the catalog tabs never removes the first one.
    LoadKatalog::RemoveCatalogTabs(k->TabStrip1);
    EXPECT_EQ(k->TabStrip1->captions(), QStringList{"Изображение"});
}

TEST_F(CatalogTest, ProductNodeShowsItsPanelAndAGroupNodeResetsIt)
{
    frmKatalog *k = openKatalog();
    // A click while no node is selected changes nothing.
    k->TreeView1_Click();
    // With no node selected the handler leaves the intro note in place.
    EXPECT_EQ(k->txtNote->text(), introText());

    clickNode(k, {"Подвесные системы", "Консоли", "Консоль настенная КН-100"});
    EXPECT_EQ(k->lblItog->text(), QStringLiteral("Консоль настенная КН-100"));
    EXPECT_EQ(k->TabStrip1->captions(), QStringList({"Изображение", "Нагрузки", "Габаритные размеры"}));
    EXPECT_TRUE(shows(k->Image3, QStringLiteral("\\Pictures\\Детали\\KCN-100.jpg")));
    // Each picture is placed by the same centring rule as expectCentred.
    expectCentred(k->Image3, k->Picture1);
    EXPECT_EQ(k->txtNote->text(), QStringLiteral("Консоль настенная для лотков шириной до 100 мм. Крепится к стене "
                                                 "двумя анкерами, допустимая нагрузка 40 кг."));

    const struct {
        int tab;
        const char *picture;
    } tabs[] = {
        {2, "\\Pictures\\Детали\\Нагрузки\\KCN-100.jpg"},
        {3, "\\Pictures\\Детали\\ГР\\KCN-100.jpg"},
        {1, "\\Pictures\\Детали\\KCN-100.jpg"},
    };
    // The tabs are visited 2, 3, then 1, so returning to the first tab has to reload the main
    // picture.
    for (const auto &t : tabs) {
        SCOPED_TRACE(t.tab);
        k->TabStrip1->selectTab(t.tab);
        EXPECT_TRUE(shows(k->Image3, QString::fromUtf8(t.picture)));
        expectCentred(k->Image3, k->Picture1);
    }

    // The load chart larger than the frame overflows it equally on both sides.
    clickNode(k, {"Подвесные системы", "Консоли", "Консоль настенная КН-500"});
    // КН-500's load chart is wider than the frame, so its centred left edge is negative.
    k->TabStrip1->selectTab(2);
    EXPECT_LT(k->Image3->x(), 0);
    expectCentred(k->Image3, k->Picture1);

    // A group node clears the product, its tabs and the note.
    clickNode(k, {"Подвесные системы", "Консоли"});
    EXPECT_EQ(k->lblItog->text(), QString());
    EXPECT_EQ(k->TabStrip1->captions(), QStringList{"Изображение"});
    EXPECT_TRUE(shows(k->Image3, kEmblem));
    expectCentred(k->Image3, k->Picture1);
    EXPECT_EQ(k->txtNote->text(), introText());
    // A click on the tab with no product keeps the emblem.
    k->TabStrip1_Click();
    EXPECT_TRUE(shows(k->Image3, kEmblem));
}

TEST_F(CatalogTest, ProductsWithoutPictureOrDescription)
{
    frmKatalog *k = openKatalog();
    // This row's picture file does not exist and its ГР cell is NULL, though code 1001 asks for a
    // dimension tab.
    db::execute(QStringLiteral("INSERT INTO Картинки (Наименование, Адрес, итем, ГР) VALUES "
                               "('Консоль без файла', '\\Pictures\\нет-такого.jpg', 1001, NULL)"));
    const struct {
        const char *name;
        const char *picture;
        QStringList tabs;
        const char *note;
    } cases[] = {
        {"Шайба М8 увеличенная", "\\Pictures\\Emblem.jpg", {"Изображение"}, "Описание не найдено!"},
        {"Лоток проволочный 150х60 НЖ", "\\Pictures\\Emblem.jpg", {"Изображение"}, "Описание не найдено!"},
        {"Крышка лотка 100 НЖ", "\\Pictures\\Emblem.jpg", {"Изображение"}, "Описание не найдено!"},
        {"Консоль без файла", "\\Pictures\\Emblem.jpg", {"Изображение", "Габаритные размеры"}, "Описание не найдено!"},
        {"Лоток перфорированный 150х50 ГЦ серии 'Север'",
         "\\Pictures\\Products\\KL-P-1505-HDZ.jpg",
         {"Изображение"},
         "Лоток перфорированный серии 'Север', горячее цинкование, ширина 150 мм, высота борта 50 мм, длина 3 м. Для "
         "наружной прокладки."},
    };
    // For a missing record, a missing file or a missing description, the panel falls back to the
    // emblem and "Описание не найдено!", while tabs still follow the code.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // showProduct gets the name from lblItog, just as the tree and the search pass it.
        k->lblItog->setText(QString::fromUtf8(c.name));
        k->showProduct(k->lblItog->text());
        EXPECT_TRUE(shows(k->Image3, QString::fromUtf8(c.picture)));
        expectCentred(k->Image3, k->Picture1);
        EXPECT_EQ(k->TabStrip1->captions(), c.tabs);
        EXPECT_EQ(k->txtNote->text(), QString::fromUtf8(c.note));
    }
    // A drawing tab whose cell is empty shows the default picture.
    k->lblItog->setText(QStringLiteral("Консоль без файла"));
    k->showProduct(k->lblItog->text());
    // Tab 2 is the dimension tab, whose cell is NULL, so the emblem is shown.
    k->TabStrip1->selectTab(2);
    EXPECT_TRUE(shows(k->Image3, kEmblem));
}

TEST_F(CatalogTest, SearchByKeyword)
{
    frmKatalog *k = openKatalog();
    // A second row with the same name shows that hits are not made distinct.
    db::execute(QStringLiteral("INSERT INTO Каталог VALUES ('Крепёж', 'Шайбы', 'Шайба М8 увеличенная')"));
    const struct {
        const char *keyword;
        QStringList hits;
    } cases[] = {
        {"кн-",
         {"Консоль настенная КН-100", "Консоль настенная КН-200", "Консоль настенная КН-300",
          "Консоль настенная КН-500"}},
        {"гц серии 'север'", {"Лоток перфорированный 150х50 ГЦ серии 'Север'", "Крышка лотка 150 ГЦ серии 'Север'"}},
        {"ШАЙБА М8", {"Шайба М8 увеличенная", "Шайба М8 увеличенная"}}, // a name in two rows, listed twice
        {"кп-_00",
         {"Консоль для профиля КП-100", "Консоль для профиля КП-200", "Консоль для профиля КП-300",
          "Консоль для профиля КП-500"}},
    };
    // The tree's geometry is taken before the search, since the hit list has to take exactly that
    // place.
    const QRect tree = k->TreeView1->geometry();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keyword);
        k->txtFind->setText(QString::fromUtf8(c.keyword));
        k->cmdFind_Click();
        QStringList hits;
        for (int i = 0; i < k->listFind->count(); ++i)
            hits << k->listFind->item(i)->text();
        EXPECT_EQ(hits, c.hits);
        // A search swaps the tree for the hit list and shows the back button and Image2.
        EXPECT_TRUE(platform::ownVisible(k->listFind));
        EXPECT_FALSE(platform::ownVisible(k->TreeView1));
        EXPECT_TRUE(platform::ownVisible(k->cmdBack));
        EXPECT_TRUE(platform::ownVisible(k->Image2));
        EXPECT_EQ(k->listFind->geometry(), tree);
    }

    // A hit chosen shows the product; a keyword matching nothing resets the panel, keeps the hits.
    k->listFind->setCurrentRow(1);
    // Row 1 of the КП hits is КП-200, and choosing it shows that product with its three tabs.
    EXPECT_EQ(k->lblItog->text(), QStringLiteral("Консоль для профиля КП-200"));
    EXPECT_EQ(k->TabStrip1->count(), 3);
    k->TabStrip1->selectTab(3);
    const QPoint corner = k->Image3->pos();
    // A keyword with no match warns and resets the panel but leaves the previous hits listed.
    msgs->expect(QStringLiteral("Ничего не найдено!"));
    k->txtFind->setText(QStringLiteral("кабель-канал хромированный"));
    k->cmdFind_Click();
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Результат поиска..."));
    EXPECT_EQ(msgs->lastShown().icon, platform::MsgIcon::Information);
    EXPECT_EQ(k->lblItog->text(), QString());
    EXPECT_EQ(k->TabStrip1->captions(), QStringList{"Изображение"});
    EXPECT_TRUE(shows(k->Image3, kEmblem));
    // The default picture where the drawing before it lay, not centred.
    EXPECT_EQ(k->Image3->pos(), corner);
    // A click on the tab shown (the only one) centres it.
    test::userClick(k->TabStrip1, k->TabStrip1->tabRect(0).center());
    // The click on the only tab reloads the picture and centres it.
    expectCentred(k->Image3, k->Picture1);
    EXPECT_EQ(k->txtNote->text(), introText());
    EXPECT_TRUE(platform::ownVisible(k->listFind));
    EXPECT_EQ(k->listFind->count(), 4);

    // An empty keyword says so and changes nothing.
    k->listFind->setCurrentRow(0);
    // An empty keyword is refused before any search.
    msgs->expect(QStringLiteral("Вы не указали ключевое слово!"));
    k->txtFind->clear();
    k->cmdFind_Click();
    EXPECT_EQ(msgs->lastShown().title, QStringLiteral("Предупреждение..."));
    // The product chosen just before, row 0 (КП-100), stays shown.
    EXPECT_EQ(k->lblItog->text(), QStringLiteral("Консоль для профиля КП-100"));
    EXPECT_EQ(k->TabStrip1->count(), 3);

    // Back to the contents: the tree as it was, the hits kept but hidden.
    QTreeWidgetItem *group = node(k->TreeView1, {"Аксессуары лотков"});
    group->setExpanded(true);
    // Going back hides the hits without clearing them and resets the panel.
    k->cmdBack_Click();
    EXPECT_FALSE(platform::ownVisible(k->listFind));
    EXPECT_TRUE(platform::ownVisible(k->TreeView1));
    EXPECT_FALSE(platform::ownVisible(k->cmdBack));
    EXPECT_FALSE(platform::ownVisible(k->Image2));
    EXPECT_TRUE(group->isExpanded());
    EXPECT_EQ(k->listFind->count(), 4);
    EXPECT_EQ(k->lblItog->text(), QString());
    EXPECT_EQ(k->TabStrip1->captions(), QStringList{"Изображение"});
    EXPECT_TRUE(shows(k->Image3, kEmblem));
    EXPECT_EQ(k->txtNote->text(), introText());
}

// Tests LikePattern alone: matching is case-insensitive with Unicode folding (ё stays apart from
// е, a final sigma folds to sigma), "%" is any run including none, "_" is exactly one character (a
// character outside the BMP counts as one), and every other character is literal.
TEST(CatalogSearch, KeywordMatchesAnywhereWithWildcardsIgnoringCase)
{
    struct Case {
        const char *keyword, *name;
        bool match;
    };
    const Case cases[] = {
        {"кн-", "Консоль настенная КН-100", true},
        {"КОНСОЛЬ", "консоль", true},
        {"ё", "е", false},
        {"σοφος", "ΣΟΦΟΣ", true}, // a final sigma folds to a sigma
        {"%", "", true},
        {"%%%", "любое", true},
        {"_", "", false},
        {"_", "я", true},
        {"x_y", "x😀y", true}, // one character outside the basic plane
        {"x__y", "x😀y", false},
        {"a_c", "xABCx", true},
        {"a_c", "ac", false},
        {"a%c", "abbbc", true},
        {"a%c", "ca", false},
        {"ab%ab", "ab", false}, // the pieces do not overlap
        {"ab%ab", "abab", true},
        {"a%b%a", "abba", true},
        {"a%b", "a\nb", true},
        {".", "x", false}, // no other character is special
        {"(.*)", "a(.*)b", true},
        {"[a]", "a", false},
        {"серии 'север'", "Крышка лотка 150 ГЦ серии 'Север'", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LoadKatalog::LikePattern(QString::fromUtf8(c.keyword)).matches(QString::fromUtf8(c.name)), c.match)
            << c.keyword << " in " << c.name;

    // Short keywords and names over a small alphabet: the same answers as a regular expression
    // with "%" as ".*" and "_" as ".".
    const QString alphabet = QStringLiteral("aAбБ%_.ς");
    // Writes n in base 8, lowest digit first, one alphabet character per digit.
    const auto word = [&](quint32 n, int length) {
        QString w;
        for (int i = 0; i < length; ++i, n /= alphabet.size())
            w += alphabet[n % alphabet.size()];
        return w;
    };
    // Every 7th of the 4096 four-character keywords is tested against every 13th five-character
    // name.
    for (quint32 k = 0; k < 4096; k += 7) {
        const QString keyword = word(k, 4);
        QString re;
        for (const QChar ch : keyword)
            re += ch == QLatin1Char('%')   ? QStringLiteral(".*")
                  : ch == QLatin1Char('_') ? QStringLiteral(".")
                                           : QRegularExpression::escape(QString(ch));
        // The keyword may match anywhere, so it is wrapped in ".*"; DotMatchesEverything lets "%"
        // cross newlines and UseUnicodeProperties gives Unicode case folding, matching
        // LikePattern's rules.
        const QRegularExpression rx(QStringLiteral("^.*") + re + QStringLiteral(".*$"),
                                    QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption |
                                        QRegularExpression::UseUnicodePropertiesOption);
        // The pattern is built once per keyword and checked against every name.
        const LoadKatalog::LikePattern pattern(keyword);
        for (quint32 n = 0; n < 4096; n += 13) {
            const QString name = word(n, 5);
            // ASSERT stops at the first disagreement, so a failing run reports one keyword and
            // name instead of thousands.
            ASSERT_EQ(pattern.matches(name), rx.match(name).hasMatch())
                << keyword.toStdString() << " in " << name.toStdString();
        }
    }
}

TEST_F(CatalogTest, KeywordOfThousandsOfWildcardsIsAnsweredAtOnce)
{
    frmKatalog *k = openKatalog();
    // 5000 wildcards in a row test that the search completes right away.
    const QString many(5000, QLatin1Char('%'));
    // Nothing holds ЯЯЯ.
    msgs->expect(QStringLiteral("Ничего не найдено!"));
    k->txtFind->setText(many + QStringLiteral("ЯЯЯ"));
    k->cmdFind_Click();
    // The expected message was shown, so the search finished.
    EXPECT_TRUE(msgs->allAnswered());
    // No hit means the hit list stays hidden on a fresh window.
    EXPECT_FALSE(platform::ownVisible(k->listFind));

    // Runs of wildcards around and inside a word: "лот", then later "ок".
    k->txtFind->setText(many + QStringLiteral("ЛОТ") + many + QStringLiteral("ок") + many);
    // "%" runs around and between "ЛОТ" and "ок" match the same names as "лот.*ок" without regard
    // to case.
    k->cmdFind_Click();
    QStringList hits;
    for (int i = 0; i < k->listFind->count(); ++i)
        hits << k->listFind->item(i)->text();
    // The expected hits follow catalog row order and skip NULL names, matching the hit list's
    // order.
    const QStringList names = db::textColumn(
        QStringLiteral("SELECT Наименование FROM Каталог WHERE Наименование IS NOT NULL ORDER BY rowid"));
    const QStringList want =
        names.filter(QRegularExpression(QStringLiteral("лот.*ок"), QRegularExpression::CaseInsensitiveOption));
    // Requiring more than 10 names shows that the wildcards match across many products.
    EXPECT_GT(want.size(), 10);
    EXPECT_EQ(hits, want);
    EXPECT_TRUE(platform::ownVisible(k->listFind));
}

TEST_F(CatalogTest, IntroTextLineByLine)
{
    frmKatalog *k = openKatalog();
    const QString file = platform::programPath(QStringLiteral("\\Txt\\1.txt"));
    // Any plain file at the Txt path is removed, so the folder can be created under the test's
    // directory.
    QFile::remove(platform::programPath(QStringLiteral("\\Txt")));
    QDir(dir.path()).mkdir(QStringLiteral("Txt"));
    const struct {
        const char *content; // nullptr: no file
        const char *note;
    } cases[] = {
        {"a\nb", "\r\na\r\nb"},
        {"a\n\nb\n", "\r\na\r\n\r\nb"},
        {nullptr, ""},
    };
    for (const auto &c : cases) {
        // The file is removed before each case, so the missing-file case really has none.
        QFile::remove(file);
        if (c.content) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        // Each line is prefixed with "\r\n": "a\nb" gives "\r\na\r\nb"; an empty line stays as an
        // empty one, a trailing newline adds nothing, and with no file the note is empty.
        LoadKatalog::ShowCatalogIntroText();
        EXPECT_EQ(k->txtNote->text(), QString::fromUtf8(c.note));
    }
}

TEST_F(CatalogTest, CatalogDocument)
{
    frmKatalog *k = openKatalog();
    k->cmdPDF->runClickHandler();
    ASSERT_EQ(opener->opened.size(), 1);
    EXPECT_TRUE(opener->opened[0].endsWith(QStringLiteral("/Txt/Katalog.pdf")));
    EXPECT_TRUE(QFileInfo::exists(opener->opened[0]));
    // When the system reports no program for the file type, the window shows this message.
    opener->result = OpenResult::NoAssociation;
    msgs->expect(QStringLiteral("Незарегестрированный тип файла"));
    k->cmdPDF->runClickHandler();
}

TEST_F(CatalogTest, ActivationLaysOutAndShowsTheDefaultPanel)
{
    frmKatalog *k = openKatalog();
    using reference::rectOf;
    // The header picture is 1900 twips high, and the search frame and the product frame start
    // below it.
    const double header = rectOf(k->Picture3).height;
    EXPECT_EQ(header, 1900);
    EXPECT_EQ(rectOf(k->frmFind).top, 1900);
    EXPECT_EQ(rectOf(k->frmFind).left, 0);
    EXPECT_EQ(rectOf(k->TabStrip1).top, 1990);
    EXPECT_EQ(rectOf(k->TabStrip1).height, 5295 + 1455);
    EXPECT_EQ(rectOf(k->TabStrip1).left, 7455);
    EXPECT_EQ(rectOf(k->frmItog).top, 1900 + 5295 + 100);
    EXPECT_EQ(rectOf(k->txtNote).top, rectOf(k->frmItog).top + rectOf(k->frmItog).height);
    EXPECT_EQ(rectOf(k->txtNote).width, k->clientWidthTwips());
    // The PDF button's left edge is 7455 − 2175 × 1.2 = 4845 twips.
    EXPECT_EQ(rectOf(k->cmdPDF).left, 7455 - 2175 * 1.2);

    // Switching away and back: the default picture and the note again, the product's tabs stay.
    k->lblItog->setText(QStringLiteral("Пластина соединительная ПС-50"));
    k->showProduct(k->lblItog->text());
    // Opening another window takes the catalog out of focus.
    reference::frmPasport *p = openPasport();
    ASSERT_NE(p, nullptr);
    // Activating the catalog again resets the picture and the note, but not the product or its
    // tabs.
    openKatalog();
    EXPECT_TRUE(shows(k->Image3, kEmblem));
    EXPECT_EQ(k->txtNote->text(), introText());
    EXPECT_EQ(k->lblItog->text(), QStringLiteral("Пластина соединительная ПС-50"));
    EXPECT_EQ(k->TabStrip1->captions(), QStringList({"Изображение", "Способ Крепления", "Габаритные размеры"}));
    // A click on the tab already selected shows the product's picture again.
    test::userClick(k->TabStrip1, k->TabStrip1->tabRect(0).center());
    // The click on the tab already selected reloads the product's own picture.
    EXPECT_TRUE(shows(k->Image3, QStringLiteral("\\Pictures\\Детали\\KSP-50.jpg")));
    expectCentred(k->Image3, k->Picture1);
    k->TabStrip1->selectTab(3);
    EXPECT_TRUE(shows(k->Image3, QStringLiteral("\\Pictures\\Детали\\ГР\\KSP-50.jpg")));
}

TEST_F(CatalogTest, ShownAgainFromTheMenuAfterItsCloseBoxTheCatalogStartsAfresh)
{
    frmKatalog *k = openKatalog();
    // The search, the chosen hit and the mounting tab make the panel differ from its fresh state.
    k->txtFind->setText(QStringLiteral("КП-100"));
    k->cmdFind_Click();
    k->listFind->setCurrentRow(0);
    ASSERT_EQ(k->lblItog->text(), QStringLiteral("Консоль для профиля КП-100"));
    k->TabStrip1->selectTab(2);
    ASSERT_FALSE(shows(k->Image3, kEmblem));
    ASSERT_NE(k->txtNote->text(), introText());

    // The close box hides the window; the menu shows it again, with nothing else between.
    EXPECT_FALSE(k->requestClose());
    // The close box only hides the window, so the same object is kept.
    ASSERT_TRUE(k->subWindow()->isHidden());
    // The menu shows the same window again.
    EXPECT_EQ(openKatalog(), k);
    EXPECT_FALSE(k->subWindow()->isHidden());
    // Showing it again resets the picture to the centred emblem and the note to the intro.
    EXPECT_TRUE(shows(k->Image3, kEmblem));
    expectCentred(k->Image3, k->Picture1);
    EXPECT_EQ(k->txtNote->text(), introText());
    // The product, its tabs and the hit list stay.
    EXPECT_EQ(k->lblItog->text(), QStringLiteral("Консоль для профиля КП-100"));
    // The chosen product keeps its three tabs, and the hit list stays visible.
    EXPECT_EQ(k->TabStrip1->count(), 3);
    EXPECT_TRUE(platform::ownVisible(k->listFind));
}
