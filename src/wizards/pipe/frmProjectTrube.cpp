/*
 * Runs the plastic-pipe wizard window. Most controls come from the shared tube-wizard builders,
 * and the window copies their pointers into named members and into tube_ for the shared helpers.
 * In step 1 the user picks the execution type, pipe type, product and route length; confirming
 * hides step 1, writes the product rows and fills the accessory list. In step 2 quantities are set
 * row by row; confirming replaces the section's accessory rows and opens the specification tab,
 * and fastening goes through the tube helpers. Each back button removes the rows its step added.
 * Almost every handler begins with validateFocused, so an unaccepted edit blocks the action.
 */
#include "wizards/pipe/frmProjectTrube.h"

#include "sections/NewPart_Step5_Trube.h"

#include "platform/Handlers.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/RuNumber.h"
#include "sections/ProjectSpec.h"
#include "specification/Excel88.h"
#include "specification/SpecGrouping.h"
#include "specification/SpecificationSort.h"
#include "storage/SaveLoad.h"
#include "storage/frmSave.h"
#include "wizards/pipe/Step1Trube.h"
#include "wizards/pipe/Step2Trube.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/TrubeDesign.h"
#include "wizards/pipe/TrubeLayout.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayPartsCounts.h"
#include "wizards/tray/TrayPartsRows.h"

#include <cmath>

namespace wizards::pipe
{

using platform::MsgButtons;
using platform::MsgIcon;

namespace
{

// The picture shown when the window loads, before a product is chosen.
const QString kWindowPicture = QStringLiteral("\\Pictures\\КК\\Труба.jpg");

void refuse(const QString &text)
{
    platform::msgBox(text, MsgButtons::Ok, MsgIcon::Critical, TubeSteps::kRefusalTitle);
}

// Marks the box refused and reports text where a number was expected; callers then return false,
// so the rule fails.
void inputError(platform::ValidatingEdit *box)
{
    box->setRefusedLook(true);
    platform::msgBox(QStringLiteral("Вы ввели текст!"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
}

} // namespace

// One State for every instance of the window, kept after the window closes; its size is handed to
// the base form, and StepBeforeSpec is read by layoutControls and TbsTrube_Click.
frmProjectTrube::State &frmProjectTrube::state()
{
    static State s;
    return s;
}

// The base gets the form name, the close label's and specification list's names, the design table,
// and a callback that clears the current project.
frmProjectTrube::frmProjectTrube()
    : TubeWizardForm({kFormName, QStringLiteral("lblcloseTrube"), QStringLiteral("lvwSpecTrube"),
                      [] { SaveLoadTrube::ClearCurrentProjectTrube(); }},
                     state().size, design::table())
{
    setWindowTitle(QStringLiteral("Пластиковые трубы"));
    // Controls are built before handlers are wired, because wiring assigns to the members that
    // building sets.
    buildControls();
    wireHandlers();
    setStepFrames({fraStep1Trube, fraStep2Trube, fraStep3Trube});
}

void frmProjectTrube::buildControls()
{
    // The suffix the shared builders append to the control names they create.
    const QString s = QStringLiteral("Trube");
    buildHeader(s);
    // These members alias the widgets the shared builder made, so a change through a member or
    // through tube_ affects the same control.
    TbsTrube = tube_.tabs;
    pct2Trube = tube_.banner;
    lblcloseTrube = closeFlag_;
    // The close label is placed at its design rectangle and added to the scale set, so a rescale
    // moves it like the other controls.
    platform::setGeometryTwips(lblcloseTrube, design::table().rect(QStringLiteral("lblcloseTrube")));
    scale_.add(lblcloseTrube);

    // Step 1
    fraStep1Trube = makeFrame(QStringLiteral("fraStep1Trube"), QStringLiteral("Выбор Трубы (Шаг 1)"));
    lblTipIspolneniyTrube =
        label(fraStep1Trube, QStringLiteral("lblTipIspolneniyTrube"), QStringLiteral("Выберите тип исполнения:"));
    cboTipIspolneniyTrube = make<platform::ComboBox>(fraStep1Trube, QStringLiteral("cboTipIspolneniyTrube"));
    lblTipTrube = label(fraStep1Trube, QStringLiteral("lblTipTrube"), QStringLiteral("Выберите тип трубы:"));
    cboTipTrube = make<platform::ComboBox>(fraStep1Trube, QStringLiteral("cboTipTrube"));
    lblDlTrassuTrube =
        label(fraStep1Trube, QStringLiteral("lblDlTrassuTrube"), QStringLiteral("Укажите длину трассы:"));
    txtDlinaTrassuTrube = make<platform::ValidatingEdit>(fraStep1Trube, QStringLiteral("txtDlinaTrassuTrube"));
    txtDlinaTrassuTrube->setText(QStringLiteral("1,0"));
    lblMTrube = label(fraStep1Trube, QStringLiteral("lblMTrube"), QStringLiteral("(м.)"));
    Line1Trube = makeLine(fraStep1Trube, QStringLiteral("Line1Trube"));
    lblVuborTrube = label(fraStep1Trube, QStringLiteral("lblVuborTrube"), QStringLiteral("Выбранная труба:"));
    lblTrube = make<QLabel>(fraStep1Trube, QStringLiteral("lblTrube"));
    lblTrube->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTrube->setWordWrap(true);
    {
        QFont bold = lblTrube->font();
        bold.setBold(true);
        lblTrube->setFont(bold);
    }
    lblKolTrube = label(fraStep1Trube, QStringLiteral("lblKolTrube"), QStringLiteral("КолВо труб"));
    // Hidden from the user; lblKolTrubeKoef carries the computed pipe count from
    // ComputeProductCountTrube to AddProductRowsTrube.
    lblKolTrube->hide();
    lblKolTrubeKoef = label(fraStep1Trube, QStringLiteral("lblKolTrubeKoef"), QString());
    lblKolTrubeKoef->hide();
    Line4Trube = makeLine(fraStep1Trube, QStringLiteral("Line4Trube"));
    cmdYes1Trube =
        make<platform::Button>(fraStep1Trube, QStringLiteral("cmdYes1Trube"), QStringLiteral("Подтвердить Выбор"));

    // Step 2: accessories
    fraStep2Trube =
        makeFrame(QStringLiteral("fraStep2Trube"), QStringLiteral("Выбор Муфт, Углов, Повортов, Ответлителей (Шаг 2)"));
    // Only the step-1 frame is visible when the window opens.
    fraStep2Trube->hide();
    lblVuborAcssessTrube =
        label(fraStep2Trube, QStringLiteral("lblVuborAcssessTrube"), QStringLiteral("Выберите аксессуар:"));
    lvwAksTrube = make<platform::ReportListView>(fraStep2Trube, QStringLiteral("lvwAksTrube"));
    lblKolAksTrube = make<QLabel>(fraStep2Trube, QStringLiteral("lblKolAksTrube"), QStringLiteral("Аксессуар"));
    lblKolAksTrube->setWordWrap(true);
    lblKolAksTrube->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtKolAksTrube = make<platform::ValidatingEdit>(fraStep2Trube, QStringLiteral("txtKolAksTrube"));
    // The quantity box starts at "0", the same value every accessory row is filled with.
    txtKolAksTrube->setText(QStringLiteral("0"));
    cmdAksTrube = make<platform::Button>(fraStep2Trube, QStringLiteral("cmdAksTrube"), QStringLiteral("Добавить"));
    lblItemTrube = label(fraStep2Trube, QStringLiteral("lblItemTrube"), QStringLiteral("1"));
    lblItemTrube->hide(); // the row being edited, for the code only
    Line9Trube = makeLine(fraStep2Trube, QStringLiteral("Line9Trube"));
    cmdYes2Trube =
        make<platform::Button>(fraStep2Trube, QStringLiteral("cmdYes2Trube"), QStringLiteral("Подтвердить Выбор"));
    cmdBack2Trube = make<platform::Button>(fraStep2Trube, QStringLiteral("cmdBack2Trube"),
                                           QStringLiteral("Вернуться на шаг назад"));

    // Step 3: fastening
    fraStep3Trube = makeFrame(QStringLiteral("fraStep3Trube"), QStringLiteral("Выбор крепления (Шаг 3)"));
    fraStep3Trube->hide();
    buildFasteningControls(fraStep3Trube, s, QStringLiteral("cmdYes3Trube"), QStringLiteral("cmdBack3Trube"));
    Command2 = tube_.variants;
    txtStepTrube = tube_.pitch;
    lblStepTrube = tube_.pitchCaption;
    lblKolSoedKoefTrube = tube_.count;
    lblKolSoedTrube = tube_.countCaption;
    cmdYes3Trube = tube_.confirmFastening;
    cmdBack3Trube = tube_.backFastening;
    Line7Trube = tube_.line7;
    Line8Trube = tube_.line8;

    // Information frame
    buildInformationFrame(s);
    fraInfTrube = tube_.info;
    lblVuborInfTrube = tube_.prompt;
    lblKartinkaTrube = tube_.pictureCaption;
    lvwInfTrube = tube_.choices;
    pct1Trube = tube_.pictureBox;
    img1Trube = tube_.image;
    lblPrimechTrube = tube_.note;
    lblNumStepTrube = tube_.stepNumber;
    // The description box is created hidden over the information area and shown only during step
    // 2.
    txtOpisTrube = make<platform::TextBox>(fraInfTrube, QStringLiteral("txtOpisTrube"));
    txtOpisTrube->hide();

    // Specification tab
    buildSpecificationTab(s);
    lvwSpecTrube = tube_.spec;
    lvwSpecAllTrube = tube_.specAll;
    lvwSpecGroupTrube = tube_.specGroup;
    lvwSpecAllGroupTrube = tube_.specAllGroup;
    opt1Trube = tube_.opt1;
    opt2Trube = tube_.opt2;
    cmdNovUchastTrube = tube_.newSection;
    cmdFinishTrube = tube_.finish;
    cmdExcelTrube = tube_.excel;
    cmdSaveTrube = tube_.save;
    cmdSgrupTrube = tube_.group;

    // These tube_ fields let the shared helpers reach the pipe's kind, the step frames, the route
    // length box and the chosen product label.
    tube_.kind = &TubeSteps::pipe();
    tube_.steps = {fraStep1Trube, fraStep2Trube, fraStep3Trube};
    tube_.routeLength = txtDlinaTrassuTrube;
    tube_.product = lblTrube;
}

void frmProjectTrube::wireHandlers()
{
    TbsTrube->onClick = [this] { TbsTrube_Click(); };

    cboTipIspolneniyTrube->onClick = [this] { cboTipIspolneniyTrube_Click(); };
    cboTipTrube->onClick = [this] { cboTipTrube_Click(); };
    lvwInfTrube->onItemClick = [this](int row) { lvwInfTrube_ItemClick(row); };
    txtDlinaTrassuTrube->setNumberKind(platform::NumberKind::Length);
    // The rule returns whether the box's text was accepted; the number kind set just before it is
    // also set on each other edit box.
    txtDlinaTrassuTrube->rule = [this] { return txtDlinaTrassuTrube_Validate(); };
    cmdYes1Trube->onClick = [this] { cmdYes1Trube_Click(); };

    lvwAksTrube->onItemClick = [this](int row) { lvwAksTrube_ItemClick(row); };
    txtKolAksTrube->setNumberKind(platform::NumberKind::Quantity);
    txtKolAksTrube->rule = [this] { return txtKolAksTrube_Validate(); };
    cmdAksTrube->onClick = [this] { cmdAksTrube_Click(); };
    // Pressing Enter in the quantity box presses "Добавить".
    platform::pressOnEnter(txtKolAksTrube, cmdAksTrube);
    cmdYes2Trube->onClick = [this] { cmdYes2Trube_Click(); };
    cmdBack2Trube->onClick = [this] { cmdBack2Trube_Click(); };

    for (int i = 0; i < Command2.size(); ++i)
        Command2[i]->onClick = [this, i] { Command2_Click(i); };
    txtStepTrube->setNumberKind(platform::NumberKind::Pitch);
    txtStepTrube->rule = [this] { return txtStepTrube_Validate(); };
    cmdYes3Trube->onClick = [this] { cmdYes3Trube_Click(); };
    cmdBack3Trube->onClick = [this] { cmdBack3Trube_Click(); };

    cmdNovUchastTrube->onClick = [this] { cmdNovUchastTrube_Click(); };
    cmdFinishTrube->onClick = [this] { cmdFinishTrube_Click(); };
    cmdSgrupTrube->onClick = [this] { cmdSgrupTrube_Click(); };
    cmdExcelTrube->onClick = [this] { cmdExcelTrube_Click(); };
    cmdSaveTrube->onClick = [this] { cmdSaveTrube_Click(); };
    lvwSpecTrube->onColumnClick = [this](int column) { lvwSpecTrube_ColumnClick(column); };
    lvwSpecAllTrube->onColumnClick = [this](int column) { lvwSpecAllTrube_ColumnClick(column); };
    lvwSpecGroupTrube->onColumnClick = [this](int column) { lvwSpecGroupTrube_ColumnClick(column); };
    lvwSpecAllGroupTrube->onColumnClick = [this](int column) { lvwSpecAllGroupTrube_ColumnClick(column); };
}

void frmProjectTrube::formLoad()
{
    // Scaling comes first; the spec headers set below are the five columns that every product,
    // accessory and fastening row fills.
    scaleAtLoad();
    Step1Trube::FillExecutionTypesTrube(cboTipIspolneniyTrube);
    fillClientArea();
    Step1::LoadImage(img1Trube, kWindowPicture);
    lvwSpecTrube->list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                                      QStringLiteral("Тип"), QStringLiteral("Участок №")});
    tube::setDefaultColumnWidths(lvwSpecTrube);
}

void frmProjectTrube::layoutControls()
{
    TrubeLayout::LayoutWindow(*this);
    // The later step frames stand where the step-1 frame stands now: a rescale puts every
    // control back at its scaled design place, which the frames left when their step began.
    Step1Trube::LayoutStep2FrameTrube();
    // Step 3 is laid out when its frame itself is visible, or when the specification tab (index 2)
    // is open and the step left for it was 3.
    const bool fastening =
        platform::ownVisible(fraStep3Trube) || (TbsTrube->selectedTab() == 2 && state().StepBeforeSpec == 3);
    if (fastening)
        Step2Trube::LayoutStep3FrameTrube();
}

void frmProjectTrube::Form_Resize()
{
    resizeAndLayOut();
}

void frmProjectTrube::TbsTrube_Click()
{
    // Switching tabs uses the step remembered in the shared state.
    tube::switchTab(tube_, state().StepBeforeSpec);
}

// ---- Step 1 ----

void frmProjectTrube::cboTipIspolneniyTrube_Click()
{
    // Changing a filter drops the chosen pipe, so a choice from the previous list cannot be
    // confirmed.
    lblTrube->setText(QString());
    Step1Trube::FillProductListByExecutionTrube(cboTipIspolneniyTrube->text(), lvwInfTrube, cboTipTrube, img1Trube,
                                                pct1Trube);
}

void frmProjectTrube::cboTipTrube_Click()
{
    lblTrube->setText(QString());
    Step1Trube::FillProductListByTypeTrube(cboTipIspolneniyTrube->text(), cboTipTrube->text(), lvwInfTrube, img1Trube,
                                           pct1Trube);
}

void frmProjectTrube::lvwInfTrube_ItemClick(int row)
{
    const platform::ReportModel *m = lvwInfTrube->list();
    // Rows are 1-based; a click outside the list's rows is ignored.
    if (row < 1 || row > m->count())
        return;
    // In step 1 the click chooses the pipe; in step 3 it only shows the part's picture; in step 2
    // it does nothing.
    if (platform::ownVisible(fraStep1Trube)) {
        lblTrube->setText(m->row(row).text);
        Step1Trube::ShowProductPictureTrube(lblTrube->text(), img1Trube, pct1Trube);
    } else if (platform::ownVisible(fraStep3Trube)) {
        Step1Trube::ShowProductPictureTrube(m->row(row).text, img1Trube, pct1Trube);
    }
}

bool frmProjectTrube::txtDlinaTrassuTrube_Validate()
{
    const std::optional<double> v = platform::parseNumber(txtDlinaTrassuTrube->text());
    if (!v) {
        inputError(txtDlinaTrassuTrube);
        return false;
    }
    // Accepted lengths are stored as absolute values, so "-2.5" becomes 2.5 as formatNumber writes
    // it.
    txtDlinaTrassuTrube->setText(platform::formatNumber(std::abs(*v)));
    txtDlinaTrassuTrube->setRefusedLook(false);
    return true;
}

void frmProjectTrube::cmdYes1Trube_Click()
{
    // An empty box is the step's own refusal: it names what is missing.
    if (!platform::validateFocused(this) || !platform::recheck({txtDlinaTrassuTrube}, false))
        return;
    // Every refusal comes before the section list is touched.
    const TubeSteps::ProductChoice choice =
        TubeSteps::checkProductChoice(TubeSteps::pipe(), txtDlinaTrassuTrube->text(), lblTrube->text());
    // refuseChoice returns true when it refused the choice; the section is then left untouched.
    if (tube::refuseChoice(tube_, choice))
        return;
    // A confirmed step 1 starts the section over. The count is computed into lblKolTrubeKoef
    // before AddProductRowsTrube reads that label.
    Step1Trube::ClearListItemsTrube(lvwSpecTrube);
    Step1Trube::ComputeProductCountTrube(txtDlinaTrassuTrube->text(), lblKolTrubeKoef, lblTrube->text());
    fraStep1Trube->setEnabled(false);
    fraStep1Trube->hide();
    fraStep2Trube->show();
    Step1Trube::LayoutStep2FrameTrube();
    lvwInfTrube->list()->clearHeaders();
    Step1Trube::AddProductRowsTrube(lblTrube->text(), lvwSpecTrube, lblKolTrubeKoef->text());
    lvwInfTrube->list()->clearHeaders();
    lvwInfTrube->list()->clearRows();
    Step1::LoadImage(img1Trube, TubeSteps::pipe().defaultPicture);
    // Filling the accessory list also resets the remembered pick when its row no longer names the
    // same accessory.
    fraStep2Trube::FillAccessoryListTrube(lblTrube->text(), lvwAksTrube);
    lblVuborInfTrube->setText(QString());
    // Raised so the note box draws above the information list it covers.
    txtOpisTrube->show();
    txtOpisTrube->raise();
    Step2Trube::LoadNoteTextTrube(txtOpisTrube);
}

// ---- Step 2 ----

void frmProjectTrube::lvwAksTrube_ItemClick(int row)
{
    const platform::ReportModel *m = lvwAksTrube->list();
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    lblKolAksTrube->setText(name);
    txtKolAksTrube->setText(m->cell(row, TubeSteps::kQuantityColumn));
    // The hidden label remembers the row, which "Добавить" writes to through setChosenQuantity.
    lblItemTrube->setText(QString::number(row));
    // The row the label holds is the row the list shows chosen, however the click came.
    lvwAksTrube->showChosen(row);
    Step1Trube::ShowProductPictureTrube(name, img1Trube, pct1Trube);
    Step2Trube::ShowProductDescriptionTrube(name, txtOpisTrube);
}

bool frmProjectTrube::txtKolAksTrube_Validate()
{
    // countText gives the accepted, normalised count text, or nothing when the text is refused.
    const std::optional<QString> count = TrayPartsCounts::countText(txtKolAksTrube->text());
    if (!count) {
        inputError(txtKolAksTrube);
        return false;
    }
    txtKolAksTrube->setText(*count);
    txtKolAksTrube->setRefusedLook(false);
    return true;
}

void frmProjectTrube::cmdAksTrube_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtKolAksTrube}))
        return;
    // setChosenQuantity returns false when no accessory row is chosen; the user is told to pick
    // one.
    if (!TrayPartsRows::setChosenQuantity(lvwAksTrube, lblItemTrube->text(), txtKolAksTrube->text()))
        refuse(QStringLiteral("Вы не указали аксессуар!"));
}

void frmProjectTrube::cmdYes2Trube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Old accessory rows are removed before the current quantities are added, so confirming twice
    // leaves one row per accessory.
    fraStep2Trube::RemoveAccessoryRowsTrube(lvwSpecTrube);
    Step2Trube::AddAccessoryRowsTrube(lvwSpecTrube, lvwAksTrube);
    // Tab 2 is the specification tab.
    TbsTrube->selectTab(2);
}

void frmProjectTrube::cmdBack2Trube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Step 1 is restored from the current filters and the chosen pipe. lblItemTrube is left as it
    // is, and the next accessory list fill resets it if it no longer fits.
    fraStep2Trube::ResetStep2FrameTrube();
    Step1Trube::FillProductListByTypeTrube(cboTipIspolneniyTrube->text(), cboTipTrube->text(), lvwInfTrube, img1Trube,
                                           pct1Trube);
    Step1Trube::ShowProductPictureTrube(lblTrube->text(), img1Trube, pct1Trube);
    lblPrimechTrube->setText(tube::kStep1Note);
    // The section keeps only the rows step 1 added.
    fraStep2Trube::RemoveAccessoryRowsTrube(lvwSpecTrube);
    txtKolAksTrube->setText(QStringLiteral("0"));
    lblKolAksTrube->setText(QStringLiteral("Аксессуар"));
    txtOpisTrube->hide();
    lblVuborInfTrube->show();
}

// ---- Step 3 ----

void frmProjectTrube::Command2_Click(int index)
{
    if (!platform::validateFocused(this))
        return;
    // Variant numbers are 1-based, so button 0 asks for variant 1.
    fraStep3Trube::FillConnectorCompositionTrube(lblTrube->text(), index + 1, lvwInfTrube);
}

bool frmProjectTrube::txtStepTrube_Validate()
{
    return tube::validatePitch(tube_);
}

void frmProjectTrube::cmdYes3Trube_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtStepTrube}))
        return;
    tube::confirmFastening(tube_);
}

void frmProjectTrube::cmdBack3Trube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The fastening rows leave first; the accessory list is refilled at "0" before the quantities
    // are restored from the section's remaining "acs" rows, since a refill after the restore would
    // erase them.
    fraStep3Trube::RemoveFasteningRowsTrube(lvwSpecTrube);
    fraStep3Trube::ResetStep3FrameTrube();
    fraStep2Trube::FillAccessoryListTrube(lblTrube->text(), lvwAksTrube);
    fraStep3Trube::RestoreAccessoryQuantitiesTrube(lvwSpecTrube, lvwAksTrube);
    Step1Trube::LayoutStep2FrameTrube();
    lblKolSoedKoefTrube->setText(QString());
    // The pitch box goes back to "0" so a later step 3 starts empty.
    txtStepTrube->setText(QStringLiteral("0"));
}

// ---- Specification tab ----
// Storing the section and starting the next one, the whole-project list, the grouping and the
// export come with the route sections and the specification output: until then these buttons
// refuse an empty section and do nothing more.

void frmProjectTrube::cmdNovUchastTrube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Nothing happens unless the section has rows.
    if (!tube::sectionHasRows(tube_))
        return;
    NewPart_Step5_Trube::NewSectionTrube();
}

void frmProjectTrube::cmdFinishTrube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // opt1 picks the current section; otherwise the whole-project list is built by the first
    // callback and finished by the second.
    if (opt1Trube->isChecked()) {
        SpecGrouping::finish({lvwSpecTrube, lvwSpecGroupTrube, SpecGrouping::Scope::Section, true});
    } else {
        SpecGrouping::wholeProject(
            lvwSpecAllTrube, [this] { NewPart_Step5_Trube::BuildProjectSpecTrube(lvwSpecAllTrube, lvwSpecTrube); },
            [this] {
                SpecGrouping::finish({lvwSpecAllTrube, lvwSpecAllGroupTrube, SpecGrouping::Scope::Project, true});
            });
    }
}

void frmProjectTrube::cmdSgrupTrube_Click()
{
    if (!platform::validateFocused(this))
        return;
    if (opt1Trube->isChecked())
        SpecGrouping::toggle({lvwSpecTrube, lvwSpecGroupTrube, SpecGrouping::Scope::Section, true});
    else
        SpecGrouping::toggle({lvwSpecAllTrube, lvwSpecAllGroupTrube, SpecGrouping::Scope::Project, true});
}

void frmProjectTrube::cmdExcelTrube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The grouped list is exported when it is visible; otherwise the plain list of the same scope
    // is exported.
    platform::ReportListView *grouped = opt1Trube->isChecked() ? lvwSpecGroupTrube : lvwSpecAllGroupTrube;
    if (platform::ownVisible(grouped))
        Excel88::ExportSpecGroupedToExcel(grouped);
    else
        Excel88::ExportSpecListToExcel(opt1Trube->isChecked() ? lvwSpecTrube : lvwSpecAllTrube);
}

void frmProjectTrube::cmdSaveTrube_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The save window is brought to the front only when the section has rows.
    if (tube::sectionHasRows(tube_))
        platform::forms::get<storage::frmSave>()->bringToFront();
}

void frmProjectTrube::lvwSpecTrube_ColumnClick(int column)
{
    // Each specification list is sorted by its own clicked column, independently of the other
    // three lists.
    Specification::SortListByColumn(lvwSpecTrube, column);
}

void frmProjectTrube::lvwSpecAllTrube_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllTrube, column);
}

void frmProjectTrube::lvwSpecGroupTrube_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecGroupTrube, column);
}

void frmProjectTrube::lvwSpecAllGroupTrube_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllGroupTrube, column);
}

} // namespace wizards::pipe
