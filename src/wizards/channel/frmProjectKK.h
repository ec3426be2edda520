#pragma once
// The cable-channel project window: up to four wizard steps on the first tab, which of them
// a section passes decided by the channel's class; the section's specification on the second.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/TextBox.h"
#include "wizards/WizardForm.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace wizards::channel
{

class frmProjectKK : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectKK");
    frmProjectKK();

    // What outlives the window while the program runs: its remembered size.
    struct State {
        RESIZE::RememberedSize size;
    };
    static State &state();

    // The step the tab switch last worked out (1 to 4); 0 until the first switch to the
    // specification tab.
    int stepNumber = 0;

    // Window
    platform::TabStrip *TbsKK;
    QLabel *pct2KK;
    QLabel *lblNumStepKK;
    QLabel *lblcloseKK;

    // Step 1
    QGroupBox *fraStep1KK;
    QLabel *lblTipIspolneniyKK, *lblTipKK, *lblDlTrassuKK, *lblMKK;
    platform::ComboBox *cboTipIspolneniyKK, *cboTipKK;
    platform::ValidatingEdit *txtDlinaTrassuKK;
    QFrame *Line1KK, *Line2KK, *Line3KK, *Line4KK;
    QLabel *lblVuborKK, *lblKK;
    QLabel *lblNalKrushKK;
    platform::CheckBox *chkKrushkaKK;
    platform::ComboBox *cboKrushKK;
    // Counts carried for the section store; hidden for the window's life.
    QLabel *lblKolKK, *lblKolKKKoef, *lblKolKrushekKK, *lblKolKrushekKoefKK;
    platform::Button *cmdYes1KK;

    // Step 2
    QGroupBox *fraStep2KK;
    QLabel *lblKolSoedKK, *lblKolSoedKoefKK;
    QFrame *Line7KK, *Line8KK;
    QList<platform::Button *> Command2; // 3 connector variant buttons
    platform::Button *cmdYes2KK, *cmdBack2KK;

    // Step 3
    QGroupBox *fraStep3KK;
    QLabel *lblVuborAcssessKK;
    platform::ReportListView *lvwAkskk;
    QLabel *lblKolAksKK, *lblItemKK;
    platform::ValidatingEdit *txtKolAksKK;
    platform::Button *cmdAksKK;
    QFrame *Line9KK;
    platform::Button *cmdYes3KK, *cmdBack3KK;

    // Step 4
    QGroupBox *fraStep4KK;
    QLabel *lblVuborKKeui;
    platform::ReportListView *lvwAksKKeui;
    QLabel *lblKolKKeui, *lblItemKKeui;
    platform::ValidatingEdit *txtKolKKeui;
    platform::Button *cmdKKeui;
    platform::OptionButton *optEUI1, *optEUI2;
    QFrame *Line9KKeui;
    platform::Button *cmdYes4KK, *cmdBack4KK;

    // Information frame
    QGroupBox *fraInfKK;
    platform::ReportListView *lvwInfKK;
    QLabel *lblVuborInfKK, *lblKartinkaKK, *lblPrimechKK;
    QLabel *pct1KK; // picture box; the image inside keeps its picture's size
    QLabel *img1KK;
    platform::TextBox *txtOpisKK;

    // Specification tab
    platform::ReportListView *lvwSpecKK, *lvwSpecGroupKK, *lvwSpecAllKK, *lvwSpecAllGroupKK;
    platform::OptionButton *opt1KK, *opt2KK;
    platform::Button *cmdNovUchastKK, *cmdFinishKK, *cmdExcelKK, *cmdSaveKK, *cmdSgrupKK;

    // Lays the window out again (the resize handler).
    void Form_Resize();

    // Window and navigation
    void TbsKK_Click();
    void cmdBack2KK_Click();
    void cmdBack3KK_Click();
    void cmdBack4KK_Click();

    // Step 1
    void cboTipIspolneniyKK_Click();
    void cboTipKK_Click();
    void lvwInfKK_ItemClick(int row);
    void chkKrushkaKK_Click();
    void cboKrushKK_Click();
    bool txtDlinaTrassuKK_Validate();
    void cmdYes1KK_Click();

    // Step 2
    void Command2_Click(int index);
    void cmdYes2KK_Click();

    // Step 3
    void lvwAkskk_ItemClick(int row);
    bool txtKolAksKK_Validate();
    void cmdAksKK_Click();
    void cmdYes3KK_Click();

    // Step 4
    void lvwAksKKeui_ItemClick(int row);
    bool txtKolKKeui_Validate();
    void cmdKKeui_Click();
    void optEUI1_Click();
    void optEUI2_Click();
    void cmdYes4KK_Click();

    // Specification tab: the commands act once the section store, the list output and the
    // project storage carry them; until then they do nothing.
    void cmdNovUchastKK_Click();
    void cmdFinishKK_Click();
    void cmdSgrupKK_Click();
    void cmdExcelKK_Click();
    void cmdSaveKK_Click();
    void lvwSpecKK_ColumnClick(int column);
    void lvwSpecGroupKK_ColumnClick(int column);
    void lvwSpecAllKK_ColumnClick(int column);
    void lvwSpecAllGroupKK_ColumnClick(int column);

  protected:
    void formLoad() override;
    void layoutControls() override;

  private:
    void buildControls();
    void wireHandlers();
    // Creates a control with its system name, design place and scaling.
    template <class T, class... Args> T *make(QWidget *parent, const QString &name, Args &&...args);
    QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption);
    QFrame *makeLine(QWidget *parent, const QString &name, bool vertical);
    QGroupBox *makeFrame(const QString &name, const QString &caption);
};

// The channel window, created on first reference.
frmProjectKK *kk();

} // namespace wizards::channel
