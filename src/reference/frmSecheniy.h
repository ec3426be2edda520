/*
 * Declares the cable cross-section window as a ReferenceForm. Its controls are public widget
 * pointers and its handlers are plain public methods. Loading, layout and the room check are
 * overrides of the base form's hooks.
 */
#pragma once
// The cable cross-section calculator window.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/TextBox.h"
#include "reference/RefControls.h"
#include "reference/ReferenceForm.h"

#include <QLabel>

namespace reference
{

class frmSecheniy : public ReferenceForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmSecheniy");
    static inline const QString kHeaderPicture = QStringLiteral("\\Pictures\\Spravka\\Secheniy.jpg");
    frmSecheniy();
    // The remembered size outlives the window.
    static RESIZE::RememberedSize &rememberedSize();

    // Holds the header picture, as pct2 does in frmSert.
    QLabel *Picture2; // header strip
    ShapeBox *Shape1, *Shape2;
    LineControl *Line1, *Line2;
    QLabel *lblW, *lblH;
    PanelTabStrip *TabStrip1;
    QFrame *Picture1;
    QLabel *Image1;
    platform::TextBox *txtInfo;
    QLabel *lblLabKabel, *lblLabTip, *lblKolProv, *Label1, *lblSechTekuw, *lblMaxTxt;
    platform::ComboBox *cboMarka, *cboTip, *cboLotki;
    platform::ValidatingEdit *txtColKab;
    platform::Button *cmdVspisok, *cmdPodbor, *cmdDelete, *cmdDeleteAll;
    QLabel *lblSechKab, *lblMax;
    platform::ReportListView *lvwKabeli;

    // Handlers.
    void cboMarka_Click();
    // The only handler with a result: a bool saying whether the entry's text passed validation.
    bool txtColKab_Validate();
    void cmdVspisok_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdPodbor_Click();
    void cboLotki_Click();
    void TabStrip1_Click();
    // It is static, so it needs no window instance and acts only on the combo it is given.
    static void ShowComboDropDown(platform::ComboBox *combo, bool open);

  protected:
    // These are the same three base-class hooks that frmSert overrides: loading, proportional
    // layout, and a check that the laid-out controls got enough room.
    void formLoad() override;
    void layoutControls() override;
    bool laidOutWithRoom() const override;
};

} // namespace reference
