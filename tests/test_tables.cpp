// Working tables: emptying them, deleting one section's rows; the catalog tree.
#include "TestSupport.h"

#include "db/Db.h"
#include "reference/frmKatalog.h"
#include "sections/NewPart_Step5.h"
#include "storage/SaveLoad.h"

using namespace test;

// Adds nothing to AppTest; it only gives these tests their own suite name.
class TablesTest : public AppTest
{
};

// Five working tables get the same three captions. Deleting "Участок №1" through the project table
// and its specification table must leave the longer captions, and every table not named in the
// call, untouched.
TEST_F(TablesTest, DeletingASectionComparesTheWholeCaptionAndOneKind)
{
    // "Участок №1" is the start of both other captions, so a prefix or pattern match would take
    // all three rows; only an exact comparison leaves two.
    for (const char *caption : {"Участок №1", "Участок №10", "Участок №19"}) {
        // A table name can't be bound, so it goes into the text in double quotes; the caption is
        // bound.
        for (const char *t : {"ТекущийПроект", "ТекущийПроектСпецификация", "ТекущийПроектКК",
                              "ТекущийПроектСпецификацияКК", "ТекущийПроектАктивныйУчастокСпецификация"})
            db::execute(QStringLiteral("INSERT INTO \"%1\" (Участок) VALUES (?)").arg(QString::fromUtf8(t)),
                        {QString::fromUtf8(caption)});
    }
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроект"), QStringLiteral("ТекущийПроектСпецификация"),
                                       QStringLiteral("Участок №1"));
    EXPECT_EQ(tableRows(QStringLiteral("ТекущийПроект"), QStringLiteral("Участок")),
              QStringList({"Участок №10", "Участок №19"}));
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроектСпецификация")), 2);
    // The КК table has the same caption column but was not named in the call, so all three of its
    // rows stay.
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроектКК")), 3);
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация")), 3);
    // A section never stored: nothing to delete, no error.
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроект"), QStringLiteral("ТекущийПроектСпецификация"),
                                       QStringLiteral("Участок №5"));
    // Emptying the КК table reaches no other table: the two rows left in ТекущийПроект stay.
    SaveLoadKK::ClearCurrentProjectKK();
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроектКК")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроект")), 2);
}

// Spliced into the SQL text, the caption would end its string literal at the apostrophe; the row
// being gone shows it was bound and matched as it is.
TEST_F(TablesTest, ACaptionWithAnApostropheIsBoundNotSpliced)
{
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок) VALUES (?)"), {QStringLiteral("Участок 'x")});
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроект"), QStringLiteral("ТекущийПроектСпецификация"),
                                       QStringLiteral("Участок 'x"));
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроект")), 0);
}

// With one of its tables dropped, ClearAllWorkingTables throws DbError part way; the row still in
// ТекущийПроект shows that no deletion of that transaction is kept.
TEST_F(TablesTest, AFailedWriteRollsBackTheWholeTransaction)
{
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок) VALUES ('Участок №1')"));
    db::execute(QStringLiteral("DROP TABLE ТекущийПроектАктивныйУчастокСпецификация"));
    EXPECT_THROW(NewPart_Step5::ClearAllWorkingTables(), db::DbError);
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроект")), 1);
}

TEST_F(TablesTest, ACaughtFailureOfANestedWriteRollsBackTheOuterOne)
{
    {
        db::Transaction outer;
        db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок) VALUES ('Участок №1')"));
        try {
            // A nested transaction whose statement fails marks the outer one as failed, even
            // though the test swallows the exception.
            db::Transaction inner;
            db::execute(QStringLiteral("INSERT INTO НетТакойТаблицы (Участок) VALUES ('Участок №1')"));
            // Not reached: the execute above throws first.
            inner.commit();
        } catch (const db::DbError &) {
        }
        // The outer commit refuses because the inner write failed, so the outer insert is dropped
        // too once the outer object leaves its scope.
        EXPECT_THROW(outer.commit(), db::DbError);
    }
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроект")), 0);
    // The next write starts afresh.
    db::Transaction next;
    // A fresh transaction after the failed one commits normally; the failure does not carry over.
    db::execute(QStringLiteral("INSERT INTO ТекущийПроект (Участок) VALUES ('Участок №2')"));
    next.commit();
    EXPECT_EQ(rowCount(QStringLiteral("ТекущийПроект")), 1);
}

// Each node is keyed "id" plus its 1-based position at each level in two digits: "D", "B", "X" is
// the second top node, its first child and that child's first leaf, so "id20101". Levels one and
// two carry image 1 and leaves image 3. The repeated "A", "B", "X" row gives one leaf, the same
// leaf name under different parents gives separate nodes, and the apostrophe in "D'o" goes
// through.
TEST_F(TablesTest, CatalogTreeLevelsKeysAndImages)
{
    // The table is rebuilt with just two levels and a name, so only these rows shape the tree.
    db::execute(QStringLiteral("DROP TABLE Каталог"));
    db::execute(QStringLiteral("CREATE TABLE Каталог (L1 TEXT, L2 TEXT, Наименование TEXT)"));
    const char *rows[][3] = {{"A", "B", "X"}, {"A", "B", "Y"}, {"A", "C", "X"},
                             {"D", "B", "X"}, {"A", "B", "X"}, {"D'o", "E", "Z"}};
    for (auto &r : rows)
        db::addRow(QStringLiteral("Каталог"), {"L1", "L2", "Наименование"},
                   {QString::fromUtf8(r[0]), QString::fromUtf8(r[1]), QString::fromUtf8(r[2])});
    QTreeWidget tree;
    LoadKatalog::BuildCatalogTree(&tree);

    QStringList seen; // key text image, breadth first
    // Records a node, then walks each child in order before the next sibling, so the list reads
    // the tree top to bottom as it is shown.
    std::function<void(QTreeWidgetItem *)> walk = [&](QTreeWidgetItem *i) {
        seen << QStringLiteral("%1 %2 %3")
                    .arg(i->data(0, Qt::UserRole).toString(), i->text(0), i->data(0, Qt::UserRole + 1).toString());
        for (int c = 0; c < i->childCount(); ++c)
            walk(i->child(c));
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        walk(tree.topLevelItem(i));
    EXPECT_EQ(seen, QStringList({"id1 A 1", "id101 B 1", "id10101 X 3", "id10102 Y 3", "id102 C 1", "id10201 X 3",
                                 "id2 D 1", "id201 B 1", "id20101 X 3", "id3 D'o 1", "id301 E 1", "id30101 Z 3"}));

    QTreeWidget empty;
    // With the table empty, the build adds no top-level item.
    db::execute(QStringLiteral("DELETE FROM Каталог"));
    LoadKatalog::BuildCatalogTree(&empty);
    EXPECT_EQ(empty.topLevelItemCount(), 0);
}
