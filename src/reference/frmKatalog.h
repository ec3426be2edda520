#pragma once
// The catalog browser: the catalog tree built at start-up, the search by keyword, one
// product at a time with its pictures and description, and the catalog document.
#include "platform/Controls.h"
#include "platform/TextBox.h"
#include "reference/LoadKatalog.h"
#include "reference/RefControls.h"
#include "reference/ReferenceForm.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

namespace reference
{

class frmKatalog : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmKatalog");
    static inline const QString kHeaderPicture = QStringLiteral("\\Pictures\\Spravka\\Katalog.jpg");
    frmKatalog();
    // The remembered size outlives the window.
    static RESIZE::RememberedSize &rememberedSize();

    QLabel *Picture3; // header strip
    QGroupBox *frmFind;
    QLabel *lblFind;
    QLineEdit *txtFind;
    QLabel *Image1;
    platform::Button *cmdFind;
    platform::Button *cmdPDF;
    QLabel *lblParent;
    QTreeWidget *TreeView1;
    QListWidget *listFind;
    QGroupBox *frmItog;
    QLabel *lblItog;
    QLabel *Image2;
    platform::Button *cmdBack;
    PanelTabStrip *TabStrip1;
    QFrame *Picture1;
    QLabel *Image3;
    QLabel *Picture2;
    platform::TextBox *txtNote;

    // Handlers.
    void TreeView1_Click();
    void cmdFind_Click();
    void listFind_Click();
    void cmdBack_Click();
    void TabStrip1_Click();
    void cmdPDF_Click();

    // The hit list takes the tree's place, now and in every later rescale.
    void placeHitListOver(QTreeWidget *tree);
    // The sequence that shows a chosen product in the panel.
    void showProduct(const QString &name);

  protected:
    void afterActivate() override;
    bool laidOutWithRoom() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void layoutOnActivate();
    int hitRowAtPress_ = -1;
};

} // namespace reference
