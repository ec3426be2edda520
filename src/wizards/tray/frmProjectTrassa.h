#pragma once
// The tray-route project window: four wizard steps on the first tab, the section's
// specification on the second.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/TextBox.h"
#include "wizards/WizardForm.h"
#include "wizards/tray/HangerCarousel.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace wizards::tray
{

class frmProjectTrassa : public WizardForm
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmProjectTrassa");
    frmProjectTrassa();

    // What outlives the window while the program runs.
    struct State {
        QString LastAdapterName;
        int SpecTabStep = 0;
        RESIZE::RememberedSize size;
    };
    static State &state();

    // Window
    platform::TabStrip *TabStrip1;
    QLabel *Picture2;
    QLabel *lblNumStep;
    QLabel *lblclose;

    // Step 1
    QGroupBox *fra1;
    QLabel *lblTipIspolneniyLotok, *lblTipLotka, *lblDlTrassu, *lbl3M;
    platform::ComboBox *cboTipIspolneniyLotok, *cboTipLotka;
    platform::ValidatingEdit *txtDlinaTrassu;
    QFrame *Line1, *Line2, *Line3, *Line4;
    QLabel *lblVuborLotka, *lblLotok;
    QLabel *lblNalKrush;
    platform::CheckBox *chkKrushka;
    platform::ComboBox *cboKrushLotok;
    QLabel *lblKolLotkov, *lblKolLotkovKoef, *lblKolKrushek, *lblKolKrushekKoef;
    platform::Button *cmdYes;

    // Step 2
    QGroupBox *fra2;
    QLabel *lblTipPodvesa, *lblVusotaPodvesa, *lblKrMetr, *lblKolTrass, *lblKolPodvesov;
    platform::ComboBox *cboTipPodvesa;
    platform::ValidatingEdit *txtVusotaPodvesa, *txtKrMetr;
    QLabel *lblVysotaPodvM, *lblKrM;
    QLabel *lblKolTrassKoef, *lblKolPodvesovKoef;
    QFrame *Line5, *Line6;
    QLabel *lblVuborPodvesa;
    QList<platform::Button *> Command1; // 18 variant buttons, indices 0 to 17
    platform::Button *cmdLeft, *cmdRight;
    platform::Button *cmdPodtverdity, *cmdBack;
    // Which columns of Command1 show and the arrows' states; every layout starts it afresh.
    HangerCarousel hangerStrip;

    // Step 3
    QGroupBox *fra3;
    QLabel *lblKolSoed, *lblKolSoedKoef, *lblVuborSoed;
    QFrame *Line7, *Line8;
    QList<platform::Button *> Command2; // 3 connector buttons
    platform::Button *cmdPodtverdity3, *cmdBack3;

    // Step 4
    QGroupBox *fra4;
    QLabel *lblVuborAcssess;
    platform::ReportListView *lvwAks;
    QLabel *lblKol88, *lblItem;
    platform::ValidatingEdit *txtKol88;
    platform::Button *cmdPomen;
    platform::CheckBox *chPerehodnik;
    platform::ComboBox *cboPerehodnik;
    QFrame *Line9;
    platform::Button *cmdPodtverdity4, *cmdBack4;

    // Information frame
    QGroupBox *fraVubor;
    platform::ReportListView *lvwInf;
    QLabel *Picture1; // picture box; its own picture and the image inside
    QLabel *Image1;
    QLabel *lblVuborInf, *lbStep2Inf, *lblKartinka;
    platform::TextBox *txt1488;

    // Specification tab
    platform::ReportListView *lvwSpec, *lvwSpecGroup, *lvwSpecAll, *lvwSpecAllGroup;
    platform::OptionButton *opt1, *opt2;
    platform::Button *cmdNovUchast, *cmdFinish, *cmdExcel, *cmdSave, *cmdSgrup;

    // Connecting-kit corrections
    QGroupBox *fraZamena;
    platform::ComboBox *cmbKS;
    QLabel *lblDost, *lblZam, *lblzamNA, *lblDob, *lblUd;
    QFrame *Shape1, *Shape2; // boxes of the replace-and-add group and of the remove group
    platform::ValidatingEdit *txtDost, *txtZam, *txtDob, *txtUd;
    QLabel *lblzamna2, *lblartzam;
    platform::Button *cmdPodtvZam, *cmdUd;

    // Lays the window out again (the resize handler).
    void Form_Resize();

    // Window and navigation
    void TabStrip1_Click();
    void cmdBack_Click();
    void cmdBack3_Click();
    void cmdBack4_Click();

    // Step 1
    void cboTipIspolneniyLotok_Click();
    void cboTipLotka_Click();
    void lvwInf_ItemClick(int row);
    void chkKrushka_Click();
    void cboKrushLotok_Click();
    bool txtDlinaTrassu_Validate();
    void cmdYes_Click();

    // Step 2
    void cboTipPodvesa_Click();
    void Command1_Click(int index);
    void cmdLeft_Click();
    void cmdRight_Click();
    bool txtKrMetr_Validate();
    void txtKrMetr_KeyPress(int keyAscii);
    bool txtVusotaPodvesa_Validate();
    void txtVusotaPodvesa_KeyPress(int keyAscii);
    void txtVusotaPodvesa_LostFocus();
    void cmdPodtverdity_Click();

    // Step 3
    void Command2_Click(int index);
    void cmdPodtverdity3_Click();

    // Step 4
    void lvwAks_ItemClick(int row);
    bool txtKol88_Validate();
    void cmdPomen_Click();
    void cboPerehodnik_Click();
    void cmdPodtverdity4_Click();

    // Specification tab and kit corrections
    void cmdNovUchast_Click();
    void cmdFinish_Click();
    void cmdExcel_Click();
    void cmdSave_Click();
    void cmdSgrup_Click();
    void lvwSpecAll_ColumnClick(int column);
    void cmbKS_Click();
    void cmdPodtvZam_Click();
    void cmdUd_Click();
    bool txtZam_Validate();
    bool txtDob_Validate();
    bool txtUd_Validate();
    bool validateKitCount(platform::ValidatingEdit *box);
    bool hangerStepCountable();

  protected:
    void formLoad() override;
    void layoutControls() override;

  private:
    void buildControls();
    void wireHandlers();
    // Creates a control with its system name, design place and scaling.
    template <class T, class... Args> T *make(QWidget *parent, const QString &name, Args &&...args);
    QFrame *makeLine(QWidget *parent, const QString &name, bool vertical);
    QGroupBox *makeFrame(const QString &name, const QString &caption);
};

// The tray window, created on first reference.
frmProjectTrassa *trassa();

} // namespace wizards::tray
