/*
 * The flexible-conduit project window. The constructor builds controls through TubeWizardForm's
 * shared builders, copies the shared tube_ pointers into named members, attaches handlers and
 * registers the two step frames. formLoad fills the conduit list and the specification headers.
 * Confirming step 1 validates the choice, computes the piece count, swaps to the fastening frame
 * and adds the product rows; step 2 confirms or goes back. The specification tab's buttons act on
 * the section lists or the whole-project lists, chosen by opt1Rukav.
 */
#include "wizards/conduit/frmProjectRukav.h"

#include "sections/NewPart_Step5_Rukav.h"

#include "platform/Handlers.h"
#include "platform/Messages.h"
#include "platform/RuNumber.h"
#include "sections/ProjectSpec.h"
#include "specification/Excel88.h"
#include "specification/SpecGrouping.h"
#include "specification/SpecificationSort.h"
#include "storage/SaveLoad.h"
#include "storage/frmSave.h"
#include "wizards/conduit/RukavDesign.h"
#include "wizards/conduit/RukavLayout.h"
#include "wizards/conduit/Step1Rukav.h"
#include "wizards/conduit/Step2Rukav.h"
#include "wizards/tray/Step1.h"

#include <cmath>

namespace wizards::conduit
{

using platform::MsgButtons;
using platform::MsgIcon;

frmProjectRukav::State &frmProjectRukav::state()
{
    // A function-local static: one State for the whole run, shared by every instance and created
    // on first use, so the remembered size outlives a closed window.
    static State s;
    return s;
}

// The close callback clears the current project; the remembered size and the design table go to
// the base.
frmProjectRukav::frmProjectRukav()
    : TubeWizardForm({kFormName, QStringLiteral("lblcloseRukav"), QStringLiteral("lvwSpecRukav"),
                      [] { SaveLoadRukav::ClearCurrentProjectRukav(); }},
                     state().size, design::table())
{
    setWindowTitle(QStringLiteral("Металлорукав"));
    // buildControls must run before wireHandlers, because the handlers attach to the pointers it
    // sets.
    buildControls();
    wireHandlers();
    setStepFrames({fraStep1Rukav, fraStep2Rukav});
}

void frmProjectRukav::buildControls()
{
    // A suffix handed to each shared builder.
    const QString s = QStringLiteral("Rukav");
    buildHeader(s);
    TbsRukav = tube_.tabs;
    pct2Rukav = tube_.banner;
    lblcloseRukav = closeFlag_;
    // The close label is set to its design place and added to the scale set, so rescaling moves it
    // like the rest.
    platform::setGeometryTwips(lblcloseRukav, design::table().rect(QStringLiteral("lblcloseRukav")));
    scale_.add(lblcloseRukav);

    // Step 1
    fraStep1Rukav = makeFrame(QStringLiteral("fraStep1Rukav"), QStringLiteral("Выбор Рукава(Шаг 1)"));
    lblDlTrassuRukav =
        label(fraStep1Rukav, QStringLiteral("lblDlTrassuRukav"), QStringLiteral("Укажите длину трассы:"));
    txtDlinaTrassuRukav = make<platform::ValidatingEdit>(fraStep1Rukav, QStringLiteral("txtDlinaTrassuRukav"));
    // The default route length, in the comma decimal form the edit takes.
    txtDlinaTrassuRukav->setText(QStringLiteral("1,0"));
    lblMRukav = label(fraStep1Rukav, QStringLiteral("lblMRukav"), QStringLiteral("(м.)"));
    Line1Rukav = makeLine(fraStep1Rukav, QStringLiteral("Line1Rukav"));
    lblVuborRukav = label(fraStep1Rukav, QStringLiteral("lblVuborRukav"), QStringLiteral("Выбранный рукав:"));
    lblRukav = make<QLabel>(fraStep1Rukav, QStringLiteral("lblRukav"));
    lblRukav->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRukav->setWordWrap(true);
    {
        QFont bold = lblRukav->font();
        bold.setBold(true);
        lblRukav->setFont(bold);
    }
    // Hidden labels: lblKolRukavKoef receives the piece count on confirm, and that text then feeds
    // the product rows.
    lblKolRukav = label(fraStep1Rukav, QStringLiteral("lblKolRukav"), QStringLiteral("КолВо рукав"));
    lblKolRukav->hide();
    lblKolRukavKoef = label(fraStep1Rukav, QStringLiteral("lblKolRukavKoef"), QString());
    lblKolRukavKoef->hide();
    Line4Rukav = makeLine(fraStep1Rukav, QStringLiteral("Line4Rukav"));
    cmdYes1Rukav =
        make<platform::Button>(fraStep1Rukav, QStringLiteral("cmdYes1Rukav"), QStringLiteral("Подтвердить Выбор"));

    // Step 2: fastening
    fraStep2Rukav = makeFrame(QStringLiteral("fraStep2Rukav"), QStringLiteral("Выбор крепежа (Шаг 2)"));
    // Hidden until step 1 is confirmed.
    fraStep2Rukav->hide();
    buildFasteningControls(fraStep2Rukav, s, QStringLiteral("cmdYes2Rukav"), QStringLiteral("cmdBack2Rukav"));
    // The named members alias the controls the shared builder stored in tube_, so both names refer
    // to the same widgets.
    Command2 = tube_.variants;
    Command2.first()->setText(QStringLiteral("1"));
    txtStepRukav = tube_.pitch;
    lblStepRukav = tube_.pitchCaption;
    lblKolSoedKoefRukav = tube_.count;
    lblKolSoedRukav = tube_.countCaption;
    cmdYes2Rukav = tube_.confirmFastening;
    cmdBack2Rukav = tube_.backFastening;
    Line7Rukav = tube_.line7;
    Line8Rukav = tube_.line8;

    // Information frame
    buildInformationFrame(s);
    fraInfRukav = tube_.info;
    lblVuborInfRukav = tube_.prompt;
    lblKartinkaRukav = tube_.pictureCaption;
    lvwInfRukav = tube_.choices;
    pct1Rukav = tube_.pictureBox;
    img1Rukav = tube_.image;
    lblPrimechRukav = tube_.note;
    lblNumStepRukav = tube_.stepNumber;

    // Specification tab
    buildSpecificationTab(s);
    lvwSpecRukav = tube_.spec;
    lvwSpecAllRukav = tube_.specAll;
    lvwSpecGroupRukav = tube_.specGroup;
    lvwSpecAllGroupRukav = tube_.specAllGroup;
    opt1Rukav = tube_.opt1;
    opt2Rukav = tube_.opt2;
    cmdNovUchastRukav = tube_.newSection;
    cmdFinishRukav = tube_.finish;
    cmdExcelRukav = tube_.excel;
    cmdSaveRukav = tube_.save;
    cmdSgrupRukav = tube_.group;

    // Tells the shared tube routines (refuseChoice, confirmFastening, validatePitch and others)
    // which catalog kind, step frames, length box and product label they use.
    tube_.kind = &TubeSteps::conduit();
    tube_.steps = {fraStep1Rukav, fraStep2Rukav};
    tube_.routeLength = txtDlinaTrassuRukav;
    tube_.product = lblRukav;
}

void frmProjectRukav::wireHandlers()
{
    TbsRukav->onClick = [this] { TbsRukav_Click(); };

    lvwInfRukav->onItemClick = [this](int row) { lvwInfRukav_ItemClick(row); };
    txtDlinaTrassuRukav->setNumberKind(platform::NumberKind::Length);
    txtDlinaTrassuRukav->rule = [this] { return txtDlinaTrassuRukav_Validate(); };
    cmdYes1Rukav->onClick = [this] { cmdYes1Rukav_Click(); };

    // i is captured by value, so each variant button reports its own index.
    for (int i = 0; i < Command2.size(); ++i)
        Command2[i]->onClick = [this, i] { Command2_Click(i); };
    txtStepRukav->setNumberKind(platform::NumberKind::Pitch);
    txtStepRukav->rule = [this] { return txtStepRukav_Validate(); };
    cmdYes2Rukav->onClick = [this] { cmdYes2Rukav_Click(); };
    cmdBack2Rukav->onClick = [this] { cmdBack2Rukav_Click(); };

    cmdNovUchastRukav->onClick = [this] { cmdNovUchastRukav_Click(); };
    cmdFinishRukav->onClick = [this] { cmdFinishRukav_Click(); };
    cmdSgrupRukav->onClick = [this] { cmdSgrupRukav_Click(); };
    cmdExcelRukav->onClick = [this] { cmdExcelRukav_Click(); };
    cmdSaveRukav->onClick = [this] { cmdSaveRukav_Click(); };
    lvwSpecRukav->onColumnClick = [this](int column) { lvwSpecRukav_ColumnClick(column); };
    lvwSpecAllRukav->onColumnClick = [this](int column) { lvwSpecAllRukav_ColumnClick(column); };
    lvwSpecGroupRukav->onColumnClick = [this](int column) { lvwSpecGroupRukav_ColumnClick(column); };
    lvwSpecAllGroupRukav->onColumnClick = [this](int column) { lvwSpecAllGroupRukav_ColumnClick(column); };
}

void frmProjectRukav::formLoad()
{
    // Scaling comes first so the later fills work on scaled controls. The spec list then gets its
    // five column headers.
    scaleAtLoad();
    Step1Rukav::FillProductListRukav(lvwInfRukav, img1Rukav, pct1Rukav);
    fillClientArea();
    Step1::LoadImage(img1Rukav, TubeSteps::conduit().defaultPicture);
    lvwSpecRukav->list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                                      QStringLiteral("Тип"), QStringLiteral("Участок №")});
    tube::setDefaultColumnWidths(lvwSpecRukav);
}

void frmProjectRukav::layoutControls()
{
    RukavLayout::LayoutWindow(*this);
    // The fastening frame stands where the step-1 frame stands now: a rescale puts every
    // control back at its scaled design place, which the frame left when its step began.
    SpecificationRukav::LayoutStep2FrameRukav();
}

void frmProjectRukav::Form_Resize()
{
    resizeAndLayOut();
}

void frmProjectRukav::TbsRukav_Click()
{
    // Switching tabs uses the step remembered in State.
    tube::switchTab(tube_, state().StepBeforeSpec);
}

// ---- Step 1 ----

void frmProjectRukav::lvwInfRukav_ItemClick(int row)
{
    const platform::ReportModel *m = lvwInfRukav->list();
    // Rows are 1-based: only 1 to count are accepted, so row 0 or a row past the end does nothing.
    if (row < 1 || row > m->count())
        return;
    // In step 1 a click chooses the conduit and shows its picture. In step 2 it shows only the
    // picture, and the chosen conduit stays. With neither frame visible, nothing happens.
    if (platform::ownVisible(fraStep1Rukav)) {
        lblRukav->setText(m->row(row).text);
        Step1Rukav::ShowProductPictureRukav(lblRukav->text(), img1Rukav, pct1Rukav);
    } else if (platform::ownVisible(fraStep2Rukav)) {
        Step1Rukav::ShowProductPictureRukav(m->row(row).text, img1Rukav, pct1Rukav);
    }
}

bool frmProjectRukav::txtDlinaTrassuRukav_Validate()
{
    const std::optional<double> v = platform::parseNumber(txtDlinaTrassuRukav->text());
    // Non-numeric text is refused: the box gets the refused look, an error message is shown, and
    // validation fails.
    if (!v) {
        txtDlinaTrassuRukav->setRefusedLook(true);
        platform::msgBox(QStringLiteral("Вы ввели текст!"), MsgButtons::Ok, MsgIcon::Critical,
                         QStringLiteral("Ошибка"));
        return false;
    }
    // A negative length is taken as its absolute value, so −2.5 becomes 2.5, written back in
    // formatNumber's form.
    txtDlinaTrassuRukav->setText(platform::formatNumber(std::abs(*v)));
    txtDlinaTrassuRukav->setRefusedLook(false);
    return true;
}

void frmProjectRukav::cmdYes1Rukav_Click()
{
    // An empty box is the step's own refusal: it names what is missing.
    if (!platform::validateFocused(this) || !platform::recheck({txtDlinaTrassuRukav}, false))
        return;
    // Every refusal comes before the section list is touched.
    const TubeSteps::ProductChoice choice =
        TubeSteps::checkProductChoice(TubeSteps::conduit(), txtDlinaTrassuRukav->text(), lblRukav->text());
    // A refused choice returns here, before the spec list or the frames change.
    if (tube::refuseChoice(tube_, choice))
        return;
    // The section's rows are cleared so that this conduit's rows replace any earlier ones.
    Step1Rukav::ClearListItemsRukav(lvwSpecRukav);
    Step1Rukav::ComputeProductCountRukav(txtDlinaTrassuRukav->text(), lblKolRukavKoef, lblRukav->text());
    fraStep1Rukav->setEnabled(false);
    fraStep1Rukav->hide();
    fraStep2Rukav->show();
    // The fastening frame is laid out only once it is shown, into the step-1 frame's place.
    SpecificationRukav::LayoutStep2FrameRukav();
    lvwInfRukav->list()->clearHeaders();
    Step1Rukav::AddProductRowsRukav(lblRukav->text(), lvwSpecRukav, lblKolRukavKoef->text());
    lvwInfRukav->list()->clearHeaders();
    // The choice list is emptied and the default picture restored; a variant button fills the list
    // with its composition.
    lvwInfRukav->list()->clearRows();
    Step1::LoadImage(img1Rukav, TubeSteps::conduit().defaultPicture);
    Step2Rukav::SetupConnectorButtonsRukav(lblRukav->text(), lblPrimechRukav);
    lblVuborInfRukav->setText(QString());
    lblPrimechRukav->setText(QStringLiteral("Для прокладки без крепежа, шаг=0!"));
    // The count shown follows the pitch the box keeps and the route length just confirmed.
    Step2Rukav::ComputeFasteningCountRukav(txtStepRukav, lblKolSoedKoefRukav, txtDlinaTrassuRukav->text());
}

// ---- Step 2 ----

void frmProjectRukav::Command2_Click(int index)
{
    if (!platform::validateFocused(this))
        return;
    // The variant number is index + 1, so the first button asks for variant 1.
    fraStep2Rukav::FillConnectorCompositionRukav(lblRukav->text(), index + 1, lvwInfRukav);
}

bool frmProjectRukav::txtStepRukav_Validate()
{
    // Pitch checking is shared with the other tube wizards through tube_.
    return tube::validatePitch(tube_);
}

void frmProjectRukav::cmdYes2Rukav_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtStepRukav}))
        return;
    tube::confirmFastening(tube_);
}

void frmProjectRukav::cmdBack2Rukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The order matters. The frames are swapped back first, then the conduit list is refilled and
    // the kept conduit's picture shown, and then the fastening rows are removed and the count
    // reset to "0".
    fraStep2Rukav::ResetStep2FrameRukav();
    Step1Rukav::FillProductListRukav(lvwInfRukav, img1Rukav, pct1Rukav);
    Step1Rukav::ShowProductPictureRukav(lblRukav->text(), img1Rukav, pct1Rukav);
    fraStep2Rukav::RemoveFasteningRowsRukav(lvwSpecRukav);
    lblKolSoedKoefRukav->setText(QStringLiteral("0"));
    lblPrimechRukav->setText(tube::kStep1Note);
}

// ---- Specification tab ----
// Storing the section and starting the next one, the whole-project list, the grouping and the
// export come with the route sections and the specification output: until then these buttons
// refuse an empty section and do nothing more.

void frmProjectRukav::cmdNovUchastRukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    // An empty section is refused before a new one is started.
    if (!tube::sectionHasRows(tube_))
        return;
    NewPart_Step5_Rukav::NewSectionRukav();
}

void frmProjectRukav::cmdFinishRukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Section scope groups the section's own list. Project scope builds the whole-project list
    // from the section first, then groups it.
    if (opt1Rukav->isChecked()) {
        SpecGrouping::finish({lvwSpecRukav, lvwSpecGroupRukav, SpecGrouping::Scope::Section, true});
    } else {
        SpecGrouping::wholeProject(
            lvwSpecAllRukav, [this] { NewPart_Step5_Rukav::BuildProjectSpecRukav(lvwSpecAllRukav, lvwSpecRukav); },
            [this] {
                SpecGrouping::finish({lvwSpecAllRukav, lvwSpecAllGroupRukav, SpecGrouping::Scope::Project, true});
            });
    }
}

void frmProjectRukav::cmdSgrupRukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    if (opt1Rukav->isChecked())
        SpecGrouping::toggle({lvwSpecRukav, lvwSpecGroupRukav, SpecGrouping::Scope::Section, true});
    else
        SpecGrouping::toggle({lvwSpecAllRukav, lvwSpecAllGroupRukav, SpecGrouping::Scope::Project, true});
}

void frmProjectRukav::cmdExcelRukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Exports the grouped list of the chosen scope when it is showing, otherwise that scope's
    // plain list.
    platform::ReportListView *grouped = opt1Rukav->isChecked() ? lvwSpecGroupRukav : lvwSpecAllGroupRukav;
    if (platform::ownVisible(grouped))
        Excel88::ExportSpecGroupedToExcel(grouped);
    else
        Excel88::ExportSpecListToExcel(opt1Rukav->isChecked() ? lvwSpecRukav : lvwSpecAllRukav);
}

void frmProjectRukav::cmdSaveRukav_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The save window is brought up only when the section has rows.
    if (tube::sectionHasRows(tube_))
        platform::forms::get<storage::frmSave>()->bringToFront();
}

void frmProjectRukav::lvwSpecRukav_ColumnClick(int column)
{
    // Each list sorts only itself, by the clicked column.
    Specification::SortListByColumn(lvwSpecRukav, column);
}

void frmProjectRukav::lvwSpecAllRukav_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllRukav, column);
}

void frmProjectRukav::lvwSpecGroupRukav_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecGroupRukav, column);
}

void frmProjectRukav::lvwSpecAllGroupRukav_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllGroupRukav, column);
}

} // namespace wizards::conduit
