#pragma once
// The flexible-conduit project window: conduit and fastening on the first tab, the section's
// specification on the second.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "wizards/TubeWizard.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace wizards::conduit
{

class frmProjectRukav : public TubeWizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectRukav");
    frmProjectRukav();

    // What outlives the window while the program runs.
    struct State {
        RESIZE::RememberedSize size; // LastWidth, LastHeight
        int StepBeforeSpec = 0;
    };
    static State &state();

    // Window
    platform::TabStrip *TbsRukav;
    QLabel *pct2Rukav;
    QLabel *lblcloseRukav;

    // Step 1
    QGroupBox *fraStep1Rukav;
    QLabel *lblVuborRukav, *lblDlTrassuRukav, *lblMRukav;
    QLabel *lblRukav;
    platform::ValidatingEdit *txtDlinaTrassuRukav;
    QLabel *lblKolRukavKoef, *lblKolRukav;
    QFrame *Line1Rukav, *Line4Rukav;
    platform::Button *cmdYes1Rukav;

    // Step 2: fastening
    QGroupBox *fraStep2Rukav;
    QList<platform::Button *> Command2; // four variant buttons, indices 0 to 3
    platform::ValidatingEdit *txtStepRukav;
    QLabel *lblStepRukav, *lblKolSoedKoefRukav, *lblKolSoedRukav;
    platform::Button *cmdYes2Rukav, *cmdBack2Rukav;
    QFrame *Line7Rukav, *Line8Rukav;

    // Information frame
    QGroupBox *fraInfRukav;
    QLabel *pct1Rukav; // picture box with the image inside
    QLabel *img1Rukav;
    QLabel *lblKartinkaRukav, *lblVuborInfRukav, *lblPrimechRukav, *lblNumStepRukav;
    platform::ReportListView *lvwInfRukav;

    // Specification tab
    platform::ReportListView *lvwSpecRukav, *lvwSpecAllRukav, *lvwSpecGroupRukav, *lvwSpecAllGroupRukav;
    platform::OptionButton *opt1Rukav, *opt2Rukav;
    platform::Button *cmdNovUchastRukav, *cmdFinishRukav, *cmdExcelRukav, *cmdSaveRukav, *cmdSgrupRukav;

    // The resize handler.
    void Form_Resize();
    void TbsRukav_Click();

    // Step 1
    void lvwInfRukav_ItemClick(int row);
    bool txtDlinaTrassuRukav_Validate();
    void cmdYes1Rukav_Click();

    // Step 2
    void Command2_Click(int index);
    bool txtStepRukav_Validate();
    void cmdYes2Rukav_Click();
    void cmdBack2Rukav_Click();

    // Specification tab
    void cmdNovUchastRukav_Click();
    void cmdFinishRukav_Click();
    void cmdSgrupRukav_Click();
    void cmdExcelRukav_Click();
    void cmdSaveRukav_Click();
    void lvwSpecRukav_ColumnClick(int column);
    void lvwSpecAllRukav_ColumnClick(int column);
    void lvwSpecGroupRukav_ColumnClick(int column);
    void lvwSpecAllGroupRukav_ColumnClick(int column);

  protected:
    void formLoad() override;
    void layoutControls() override;

  private:
    void buildControls();
    void wireHandlers();
};

} // namespace wizards::conduit
