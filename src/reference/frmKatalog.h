#pragma once
// The catalog browser: the catalog tree, built once at start-up.
#include "reference/ReferenceForm.h"

#include <QTreeWidget>

namespace reference
{

class frmKatalog : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmKatalog");
    frmKatalog();
    QTreeWidget *TreeView1;

  protected:
    void layoutControls() override;
};

} // namespace reference

namespace LoadKatalog
{
// Fills the tree from the table Каталог, one level per column, breadth first.
void BuildCatalogTree(QTreeWidget *tree);
} // namespace LoadKatalog
