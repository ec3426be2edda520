#pragma once
// The passports browser: a group, its passports, and a passport's document opened on request.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "reference/ReferenceForm.h"

#include <QLabel>

namespace reference
{

class frmPasport : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmPasport");
    static inline const QString kHeaderPicture = QStringLiteral("\\Pictures\\Spravka\\Pasport.jpg");
    static inline const QString kBottomPicture = QStringLiteral("\\Pictures\\Spravka\\PasportNiz.jpg");
    frmPasport();
    // The remembered size outlives the window.
    static RESIZE::RememberedSize &rememberedSize();

    QLabel *pct2; // header strip
    QLabel *lblPasVubor;
    platform::ComboBox *cboPasGroup;
    platform::ReportListView *lvwPasp;
    QLabel *Image1;

    // Handlers.
    void cboPasGroup_Click();
    void lvwPasp_ItemClick(int row);

  protected:
    void formLoad() override;
    void layoutControls() override;
    bool laidOutWithRoom() const override;
};

} // namespace reference
