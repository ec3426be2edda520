#pragma once
// The catalog: its tree, the search, and the product panel (tabs, pictures, description)
// that the catalog and the cross-section windows share.
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QTreeWidget;
class QWidget;

namespace reference
{
class PanelTabStrip;
}

namespace LoadKatalog
{

inline const QString kDefaultPicture = QStringLiteral("\\Pictures\\Emblem.jpg");
inline const QString kCatalogDocument = QStringLiteral("\\Txt\\Katalog.pdf");

// Tree nodes keep their key and image index (1 group, 3 product) as item data.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// Fills the tree from the table Каталог, one level per column, breadth first.
void BuildCatalogTree(QTreeWidget *tree);

// Catalog queries.
// A name matches when it holds the keyword anywhere; "%" and "_" in the keyword stand for any
// run of characters and any one character, letter case is ignored. Runs of "%" count as one, so a
// name is matched in time bounded by its length times the keyword's, whatever the keyword holds.
class LikePattern
{
  public:
    explicit LikePattern(const QString &keyword);
    bool matches(const QString &name) const;

  private:
    std::vector<std::u32string> segments_; // case-folded, "_" kept as the any-character mark
};
// Every matching row of Каталог in table order, a name stored twice listed twice.
QStringList searchHits(const QString &keyword);

struct Tab {
    QString key;
    QString caption;
    bool operator==(const Tab &) const = default;
};
// The further tabs a product has after "Изображение", by its code итем.
QList<Tab> tabsFor(const QString &name);
// A picture column of the product's first Картинки row ("Адрес", "ГР", "СК", "Адрес1");
// empty when the product has no row or the cell is empty.
QString productPicture(const QString &name, const QString &column);
// The column a tab shows: "izo" the picture, "nag" the load chart, "sk" the fastening
// drawing, any other key the dimension drawing.
QString columnOfTab(const QString &key);

// Panel operations, shared by both windows.
void AddCatalogTabs(const QString &name, reference::PanelTabStrip *tabs);
void RemoveCatalogTabs(reference::PanelTabStrip *tabs);
// Loads a picture at its natural size; the default picture when there is none or it is missing.
void LoadPanelPicture(QLabel *image, const QString &relative);
void CenterPanelImage(QLabel *image, QWidget *frame);

// The catalog window's panel.
void ShowCatalogPicture(const QString &name);
void ShowCatalogDimensionsPicture(const QString &name);
void ShowCatalogFasteningPicture(const QString &name);
void ShowCatalogLoadsPicture(const QString &name);
void CenterCatalogImage();
void ShowCatalogDescription(const QString &name);
void ShowCatalogIntroText();
void SearchCatalog(const QString &keyword, QListWidget *hits, QTreeWidget *tree);

} // namespace LoadKatalog
