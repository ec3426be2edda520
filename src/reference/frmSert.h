#pragma once
// The certificates browser: a group, its certificates, a certificate's sheets, and a sheet's
// document opened at once.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "reference/RefControls.h"
#include "reference/ReferenceForm.h"

#include <QLabel>
#include <QListWidget>

namespace reference
{

class frmSert : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSert");
    static inline const QString kHeaderPicture = QStringLiteral("\\Pictures\\Spravka\\Sert.jpg");
    static inline const QString kBottomPicture = QStringLiteral("\\Pictures\\Spravka\\SertNiz.jpg");
    frmSert();
    // The remembered size outlives the window.
    static RESIZE::RememberedSize &rememberedSize();

    QLabel *pct2; // header strip
    ShapeBox *Shape5, *Shape6;
    QLabel *lblSerVubor;
    platform::ComboBox *cboSertGroup;
    platform::ReportListView *lvwSert;
    QLabel *lblSertItog, *lblSertVubor, *lblSERTIFlISTU;
    platform::ItemList *lvwSertList;
    QLabel *Image1;

    // Handlers.
    void cboSertGroup_Click();
    void lvwSert_ItemClick(int row);
    void lvwSertList_ItemClick(QListWidgetItem *item);

  protected:
    void formLoad() override;
    void layoutControls() override;
    bool laidOutWithRoom() const override;
};

} // namespace reference
