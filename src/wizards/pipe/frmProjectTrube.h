/*
 * Declares the plastic-pipe project window, a TubeWizardForm with three step frames (pipe,
 * accessories, fastening), an information frame and a specification tab. Each control is a member,
 * and each event is a public handler named after its control. Validate handlers return bool, and
 * list handlers take the clicked row or column. The private buildControls and wireHandlers set up
 * the controls and connect them to these handlers, while formLoad and layoutControls override the
 * base form's loading and layout. The nested State, reached through the static state(), holds the
 * values kept between openings of the window.
 */
#pragma once
// The plastic-pipe project window: pipe, accessories and fastening on the first tab, the
// section's specification on the second.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/TextBox.h"
#include "wizards/TubeWizard.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace wizards::pipe
{

class frmProjectTrube : public TubeWizardForm
{
    Q_OBJECT
  public:
    // The window's name as a constant, fixed for every instance of the class.
    static inline const QString kFormName = QStringLiteral("frmProjectTrube");
    frmProjectTrube();

    // What outlives the window while the program runs.
    struct State {
        // The window's remembered width and height, kept in the shared State so a reopened window
        // can take them back.
        RESIZE::RememberedSize size; // LastWidth, LastHeight
        // Zero until something records a step here.
        int StepBeforeSpec = 0;
    };
    // Static, so every instance and every call reads and writes the same State.
    static State &state();

    // Window
    platform::TabStrip *TbsTrube;
    QLabel *pct2Trube;
    QLabel *lblcloseTrube;

    // Step 1
    QGroupBox *fraStep1Trube;
    QLabel *lblTipIspolneniyTrube, *lblTipTrube, *lblVuborTrube, *lblDlTrassuTrube, *lblMTrube;
    platform::ComboBox *cboTipIspolneniyTrube, *cboTipTrube;
    QLabel *lblTrube;
    platform::ValidatingEdit *txtDlinaTrassuTrube;
    QLabel *lblKolTrubeKoef, *lblKolTrube;
    QFrame *Line1Trube, *Line4Trube;
    platform::Button *cmdYes1Trube;

    // Step 2: accessories
    QGroupBox *fraStep2Trube;
    QLabel *lblVuborAcssessTrube;
    platform::ReportListView *lvwAksTrube;
    QLabel *lblKolAksTrube;
    platform::ValidatingEdit *txtKolAksTrube;
    platform::Button *cmdAksTrube, *cmdYes2Trube, *cmdBack2Trube;
    QLabel *lblItemTrube;
    QFrame *Line9Trube;

    // Step 3: fastening
    QGroupBox *fraStep3Trube;
    // Command2_Click receives the position in this list, from 0 to 3, of the button that was
    // clicked.
    QList<platform::Button *> Command2; // four variant buttons, indices 0 to 3
    platform::ValidatingEdit *txtStepTrube;
    QLabel *lblStepTrube, *lblKolSoedKoefTrube, *lblKolSoedTrube;
    platform::Button *cmdYes3Trube, *cmdBack3Trube;
    QFrame *Line7Trube, *Line8Trube;

    // Information frame
    QGroupBox *fraInfTrube;
    QLabel *pct1Trube; // picture box with the image inside
    QLabel *img1Trube;
    QLabel *lblKartinkaTrube, *lblVuborInfTrube, *lblPrimechTrube, *lblNumStepTrube;
    platform::ReportListView *lvwInfTrube;
    platform::TextBox *txtOpisTrube;

    // Specification tab
    platform::ReportListView *lvwSpecTrube, *lvwSpecAllTrube, *lvwSpecGroupTrube, *lvwSpecAllGroupTrube;
    // Two option buttons on the specification tab, set beside the four specification lists.
    platform::OptionButton *opt1Trube, *opt2Trube;
    platform::Button *cmdNovUchastTrube, *cmdFinishTrube, *cmdExcelTrube, *cmdSaveTrube, *cmdSgrupTrube;

    // The resize handler.
    void Form_Resize();
    void TbsTrube_Click();

    // Step 1
    void cboTipIspolneniyTrube_Click();
    void cboTipTrube_Click();
    void lvwInfTrube_ItemClick(int row);
    // Returns bool, unlike the click handlers, so the caller learns whether the entered length was
    // accepted.
    bool txtDlinaTrassuTrube_Validate();
    void cmdYes1Trube_Click();

    // Step 2
    void lvwAksTrube_ItemClick(int row);
    bool txtKolAksTrube_Validate();
    void cmdAksTrube_Click();
    void cmdYes2Trube_Click();
    void cmdBack2Trube_Click();

    // Step 3
    void Command2_Click(int index);
    bool txtStepTrube_Validate();
    void cmdYes3Trube_Click();
    void cmdBack3Trube_Click();

    // Specification tab
    void cmdNovUchastTrube_Click();
    void cmdFinishTrube_Click();
    void cmdSgrupTrube_Click();
    void cmdExcelTrube_Click();
    void cmdSaveTrube_Click();
    // Each of the four specification lists has its own column-click handler, which receives the
    // clicked column's index.
    void lvwSpecTrube_ColumnClick(int column);
    void lvwSpecAllTrube_ColumnClick(int column);
    void lvwSpecGroupTrube_ColumnClick(int column);
    void lvwSpecAllGroupTrube_ColumnClick(int column);

  protected:
    // Overrides of the base form's load and layout hooks; the base decides when they are called.
    void formLoad() override;
    void layoutControls() override;

  private:
    void buildControls();
    void wireHandlers();
};

} // namespace wizards::pipe
