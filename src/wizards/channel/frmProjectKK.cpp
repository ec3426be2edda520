/*
 * Builds the cable-channel window and drives its four-step wizard: channel and route length,
 * connector variant, accessories, then devices with a mounting variant. Each confirmation writes
 * its prefix-keyed rows into the section list lvwSpecKK before the next frame shows. The channel's
 * class decides the path: a perforated channel ends at step 1, a decorative one passes step 2 on
 * its own and ends after step 3, and any other takes all four. Back buttons remove a step's rows
 * and show the previous frame. Hidden labels carry counts and the current pick between handlers.
 */
#include "wizards/channel/frmProjectKK.h"

#include "sections/NewPart_Step5_KK.h"

#include "platform/Handlers.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "sections/ProjectSpec.h"
#include "specification/Excel88.h"
#include "specification/SpecGrouping.h"
#include "specification/SpecificationKK.h"
#include "specification/SpecificationSort.h"
#include "storage/SaveLoad.h"
#include "storage/frmSave.h"
#include "wizards/WindowControls.h"
#include "wizards/channel/KKDesign.h"
#include "wizards/channel/KKLayout.h"
#include "wizards/channel/Step1KK.h"
#include "wizards/channel/Step2KK.h"
#include "wizards/channel/Step3KK.h"
#include "wizards/channel/Step4KK.h"
#include "wizards/channel/fraStep1KK.h"
#include "wizards/channel/fraStep2KK.h"
#include "wizards/channel/fraStep3KK.h"
#include "wizards/channel/fraStep4KK.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/TrayPartsCounts.h"
#include "wizards/tray/TrayPartsRows.h"

#include <cmath>

namespace wizards::channel
{

using platform::MsgButtons;
using platform::MsgIcon;

namespace
{

const QString kBanner = QStringLiteral("\\Pictures\\КК\\Shapka.jpg");
// Shown in lblPrimechKK when step 2 goes back to step 1.
const QString kNote = QStringLiteral(
    "Примечание: дополнительные аксессуары  можно добавить в проект на следующих шагах рассчета трассы.");
const QString kConfirm = QStringLiteral("Подтвердить Выбор");
const QString kBack = QStringLiteral("Вернуться на шаг назад");
const QString kInputErrorTitle = QStringLiteral("Ошибка");
const QString kRefusalTitle = QStringLiteral("Некорректные данные!");

// Every message of the channel steps carries the critical icon.
void refuse(const QString &text, const QString &title = kRefusalTitle)
{
    platform::msgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

void clearList(platform::ReportListView *list)
{
    // Headers go as well as rows, so whatever fills the list next sets its own columns.
    list->list()->clearHeaders();
    list->list()->clearRows();
}

// A count box: the absolute value made whole in black, or the refusal in red.
bool checkCountBox(platform::ValidatingEdit *box)
{
    // This is the rule of both count boxes, txtKolAksKK and txtKolKKeui; the text kept on success
    // is what cmdAksKK_Click and cmdKKeui_Click then write into the pick's row.
    if (const std::optional<QString> count = TrayPartsCounts::countText(box->text())) {
        box->setText(*count);
        box->setRefusedLook(false);
        return true;
    }
    box->setRefusedLook(true);
    refuse(QStringLiteral("Вы ввели текст!"), kInputErrorTitle);
    return false;
}

} // namespace

frmProjectKK::State &frmProjectKK::state()
{
    // One State for the whole program, built on first use; its size is handed to WizardForm when
    // the window is built.
    static State s;
    return s;
}

frmProjectKK *kk()
{
    // Step helpers reach the window's controls through this instead of a parameter, so they act on
    // the form that platform::forms::get returns.
    return platform::forms::get<frmProjectKK>();
}

frmProjectKK::frmProjectKK()
    : WizardForm({kFormName, QStringLiteral("lblcloseKK"), QStringLiteral("lvwSpecKK"),
                  [] { SaveLoadKK::ClearCurrentProjectKK(); }},
                 state().size)
{
    setWindowTitle(QStringLiteral("Кабель-каналы"));
    setFont(controls::windowFont());
    // Controls come first: wireHandlers assigns to members that buildControls creates, and
    // setStepFrames takes the four frames it made.
    buildControls();
    wireHandlers();
    setStepFrames({fraStep1KK, fraStep2KK, fraStep3KK, fraStep4KK});
}

template <class T, class... Args> T *frmProjectKK::make(QWidget *parent, const QString &name, Args &&...args)
{
    // The control's name is passed with the design table and scale_, the same pair that places and
    // scales lblcloseKK and lvwSpecKK by hand in buildControls.
    return controls::make<T>(design::table(), scale_, parent, name, std::forward<Args>(args)...);
}

QLabel *frmProjectKK::makeLabel(QWidget *parent, const QString &name, const QString &caption)
{
    return controls::label(design::table(), scale_, parent, name, caption);
}

QFrame *frmProjectKK::makeLine(QWidget *parent, const QString &name, bool vertical)
{
    return controls::line(design::table(), scale_, parent, name, vertical);
}

QGroupBox *frmProjectKK::makeFrame(const QString &name, const QString &caption)
{
    return controls::frame(design::table(), scale_, this, name, caption);
}

void frmProjectKK::buildControls()
{
    // The tab strip first: every other control lies in front of it.
    TbsKK = make<platform::TabStrip>(this, QStringLiteral("TbsKK"));
    // Tabs count from 1 in TbsKK_Click and selectTab: "Расчёт Трассы" is 1 and "Спецификация" is
    // 2.
    TbsKK->addTab(QStringLiteral("Расчёт Трассы"));
    TbsKK->addTab(QStringLiteral("Спецификация"));
    TbsKK->setExpanding(false);
    TbsKK->setDrawBase(true);

    pct2KK = make<QLabel>(this, QStringLiteral("pct2KK"));
    pct2KK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pct2KK->setPixmap(platform::loadPicture(kBanner));

    lblNumStepKK = make<QLabel>(this, QStringLiteral("lblNumStepKK"), QString());
    // Hidden: it only holds the step number that TbsKK_Click writes.
    lblNumStepKK->hide();
    // The close flag and the section list belong to WizardForm and are named in its constructor,
    // so they are placed from the design table and added to scale_ by hand instead of through
    // make.
    lblcloseKK = closeFlag_;
    platform::setGeometryTwips(lblcloseKK, design::rect(QStringLiteral("lblcloseKK")));
    scale_.add(lblcloseKK);

    // Step 1
    fraStep1KK = makeFrame(QStringLiteral("fraStep1KK"), QStringLiteral("Выбор Кабель-канала (Шаг 1)"));
    lblTipIspolneniyKK =
        makeLabel(fraStep1KK, QStringLiteral("lblTipIspolneniyKK"), QStringLiteral("Выберите тип исполнения:"));
    cboTipIspolneniyKK = make<platform::ComboBox>(fraStep1KK, QStringLiteral("cboTipIspolneniyKK"));
    lblTipKK = makeLabel(fraStep1KK, QStringLiteral("lblTipKK"), QStringLiteral("Выберите тип кабель-канала:"));
    cboTipKK = make<platform::ComboBox>(fraStep1KK, QStringLiteral("cboTipKK"));
    lblDlTrassuKK = makeLabel(fraStep1KK, QStringLiteral("lblDlTrassuKK"), QStringLiteral("Укажите длину трассы:"));
    txtDlinaTrassuKK = make<platform::ValidatingEdit>(fraStep1KK, QStringLiteral("txtDlinaTrassuKK"));
    // The route starts at 1,0 m, which txtDlinaTrassuKK_Validate rewrites through formatNumber
    // once the box is validated.
    txtDlinaTrassuKK->setText(QStringLiteral("1,0"));
    lblMKK = makeLabel(fraStep1KK, QStringLiteral("lblMKK"), QStringLiteral("(м.)"));
    Line1KK = makeLine(fraStep1KK, QStringLiteral("Line1KK"), true);
    Line4KK = makeLine(fraStep1KK, QStringLiteral("Line4KK"), true);
    Line2KK = makeLine(fraStep1KK, QStringLiteral("Line2KK"), false);
    Line3KK = makeLine(fraStep1KK, QStringLiteral("Line3KK"), false);
    lblVuborKK = makeLabel(fraStep1KK, QStringLiteral("lblVuborKK"), QStringLiteral("Выбранный кабель-канал:"));
    lblKK = make<QLabel>(fraStep1KK, QStringLiteral("lblKK"));
    lblKK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblKK->setWordWrap(true);
    {
        QFont bold = lblKK->font();
        bold.setBold(true);
        lblKK->setFont(bold);
    }
    lblKolKK = makeLabel(fraStep1KK, QStringLiteral("lblKolKK"), QStringLiteral("КолВо кк"));
    lblKolKKKoef = makeLabel(fraStep1KK, QStringLiteral("lblKolKKKoef"), QString());
    lblKolKrushekKK = makeLabel(fraStep1KK, QStringLiteral("lblKolKrushekKK"), QStringLiteral("КолВо Крышек:"));
    lblKolKrushekKoefKK = makeLabel(fraStep1KK, QStringLiteral("lblKolKrushekKoefKK"), QString());
    for (QLabel *l : {lblKolKK, lblKolKKKoef, lblKolKrushekKK, lblKolKrushekKoefKK})
        l->hide(); // they only carry the counts
    lblNalKrushKK = make<QLabel>(fraStep1KK, QStringLiteral("lblNalKrushKK"), QStringLiteral("Наличие крышки:"));
    lblNalKrushKK->setAlignment(Qt::AlignCenter);
    chkKrushkaKK = make<platform::CheckBox>(fraStep1KK, QStringLiteral("chkKrushkaKK"), QStringLiteral("С крышкой"));
    // The lid box and the lid list stay hidden until a channel is picked; choosing a new type or
    // execution hides them again.
    chkKrushkaKK->hide();
    cboKrushKK = make<platform::ComboBox>(fraStep1KK, QStringLiteral("cboKrushKK"));
    cboKrushKK->hide();
    cmdYes1KK = make<platform::Button>(fraStep1KK, QStringLiteral("cmdYes1KK"), kConfirm);

    // Step 2
    fraStep2KK = makeFrame(QStringLiteral("fraStep2KK"), QStringLiteral("Выбор Соединителя (Шаг 2)"));
    fraStep2KK->hide();
    lblKolSoedKK = makeLabel(fraStep2KK, QStringLiteral("lblKolSoedKK"), QStringLiteral("Количество соединителей:"));
    lblKolSoedKoefKK = makeLabel(fraStep2KK, QStringLiteral("lblKolSoedKoefKK"), QString());
    Line7KK = makeLine(fraStep2KK, QStringLiteral("Line7KK"), true);
    // Three variant buttons; Command2_Click turns button i into variant i + 1 unless the button
    // carries a "variant" property.
    for (int i = 0; i < 3; ++i) {
        auto *b = make<platform::Button>(fraStep2KK, QStringLiteral("Command2_%1").arg(i), QString());
        // Nothing to offer until a channel's variants are set up.
        b->setEnabled(false);
        Command2.append(b);
    }
    Line8KK = makeLine(fraStep2KK, QStringLiteral("Line8KK"), true);
    cmdYes2KK = make<platform::Button>(fraStep2KK, QStringLiteral("cmdYes2KK"), kConfirm);
    cmdBack2KK = make<platform::Button>(fraStep2KK, QStringLiteral("cmdBack2KK"), kBack);

    // Step 3
    fraStep3KK = makeFrame(QStringLiteral("fraStep3KK"), QStringLiteral("Выбор Аксессуаров (Шаг 3)"));
    fraStep3KK->hide();
    lblVuborAcssessKK =
        makeLabel(fraStep3KK, QStringLiteral("lblVuborAcssessKK"), QStringLiteral("Выберите аксессуар:"));
    lvwAkskk = make<platform::ReportListView>(fraStep3KK, QStringLiteral("lvwAkskk"));
    lblKolAksKK = makeLabel(fraStep3KK, QStringLiteral("lblKolAksKK"), QStringLiteral("Аксессуар"));
    txtKolAksKK = make<platform::ValidatingEdit>(fraStep3KK, QStringLiteral("txtKolAksKK"));
    txtKolAksKK->setText(QStringLiteral("0"));
    cmdAksKK = make<platform::Button>(fraStep3KK, QStringLiteral("cmdAksKK"), QStringLiteral("Добавить"));
    // Starts at "1", the same first pick that FillAccessoryListKK restores.
    lblItemKK = makeLabel(fraStep3KK, QStringLiteral("lblItemKK"), QStringLiteral("1"));
    lblItemKK->hide(); // the row being edited, for the code only
    Line9KK = makeLine(fraStep3KK, QStringLiteral("Line9KK"), true);
    cmdYes3KK = make<platform::Button>(fraStep3KK, QStringLiteral("cmdYes3KK"), kConfirm);
    cmdBack3KK = make<platform::Button>(fraStep3KK, QStringLiteral("cmdBack3KK"), kBack);

    // Step 4
    fraStep4KK = makeFrame(QStringLiteral("fraStep4KK"), QStringLiteral("Выбор ЭУИ (Шаг 4)"));
    fraStep4KK->hide();
    lblVuborKKeui = makeLabel(fraStep4KK, QStringLiteral("lblVuborKKeui"), QStringLiteral("Выберите ЭУИ:"));
    lvwAksKKeui = make<platform::ReportListView>(fraStep4KK, QStringLiteral("lvwAksKKeui"));
    lblKolKKeui = makeLabel(fraStep4KK, QStringLiteral("lblKolKKeui"), QStringLiteral("ЭУИ"));
    txtKolKKeui = make<platform::ValidatingEdit>(fraStep4KK, QStringLiteral("txtKolKKeui"));
    txtKolKKeui->setText(QStringLiteral("0"));
    cmdKKeui = make<platform::Button>(fraStep4KK, QStringLiteral("cmdKKeui"), QStringLiteral("Добавить"));
    // Starts empty: no device is picked until a row is clicked.
    lblItemKKeui = makeLabel(fraStep4KK, QStringLiteral("lblItemKKeui"), QString());
    lblItemKKeui->hide();
    // EnableMountingOptionsKK sets both options enabled or disabled, and unselected, each time
    // step 4 opens.
    optEUI1 = make<platform::OptionButton>(fraStep4KK, QStringLiteral("optEUI1"),
                                           QStringLiteral("Способ крепления 1 вариант"));
    optEUI2 = make<platform::OptionButton>(fraStep4KK, QStringLiteral("optEUI2"),
                                           QStringLiteral("Способ крепления 2 вариант"));
    Line9KKeui = makeLine(fraStep4KK, QStringLiteral("Line9KKeui"), true);
    cmdYes4KK = make<platform::Button>(fraStep4KK, QStringLiteral("cmdYes4KK"), kConfirm);
    cmdBack4KK = make<platform::Button>(fraStep4KK, QStringLiteral("cmdBack4KK"), kBack);

    // Information frame
    fraInfKK = makeFrame(QStringLiteral("fraInfKK"), QStringLiteral("Информация"));
    lblVuborInfKK = makeLabel(fraInfKK, QStringLiteral("lblVuborInfKK"), QString());
    lblVuborInfKK->hide();
    lblKartinkaKK = makeLabel(fraInfKK, QStringLiteral("lblKartinkaKK"), QStringLiteral("Изображение:"));
    lvwInfKK = make<platform::ReportListView>(fraInfKK, QStringLiteral("lvwInfKK"));
    pct1KK = make<QLabel>(fraInfKK, QStringLiteral("pct1KK"));
    pct1KK->setFrameShape(QFrame::Panel);
    pct1KK->setFrameShadow(QFrame::Sunken);
    pct1KK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pct1KK->setAutoFillBackground(true);
    // The image keeps its picture's own size: it is not scaled with the window.
    img1KK = new QLabel(pct1KK);
    img1KK->setObjectName(QStringLiteral("img1KK"));
    txtOpisKK = make<platform::TextBox>(fraInfKK, QStringLiteral("txtOpisKK"));
    // Hidden on steps 1 and 2: cmdYes2KK_Click and cmdYes3KK_Click show it with the note text, and
    // cmdBack3KK_Click hides it again.
    txtOpisKK->hide();
    lblPrimechKK = make<QLabel>(fraInfKK, QStringLiteral("lblPrimechKK"));
    lblPrimechKK->setWordWrap(true);
    lblPrimechKK->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A label lies under the windowed note box that is laid over the list and the note.
    lblPrimechKK->stackUnder(txtOpisKK);

    // Specification tab
    lvwSpecKK = sectionList_;
    platform::setGeometryTwips(lvwSpecKK, design::rect(QStringLiteral("lvwSpecKK")));
    lvwSpecKK->setFont(controls::windowFont());
    scale_.add(lvwSpecKK);
    lvwSpecGroupKK = make<platform::ReportListView>(this, QStringLiteral("lvwSpecGroupKK"));
    lvwSpecAllKK = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAllKK"));
    lvwSpecAllGroupKK = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAllGroupKK"));
    opt1KK = make<platform::OptionButton>(this, QStringLiteral("opt1KK"), QStringLiteral("Текущий участок"));
    // The current section is the default scope of finishing, grouping and export.
    opt1KK->setChecked(true);
    opt2KK = make<platform::OptionButton>(this, QStringLiteral("opt2KK"), QStringLiteral("Прочие участки"));
    cmdFinishKK =
        make<platform::Button>(this, QStringLiteral("cmdFinishKK"), QStringLiteral("Завершить расчёт проекта"));
    cmdExcelKK = make<platform::Button>(this, QStringLiteral("cmdExcelKK"), QStringLiteral("Экспорт в Excel"));
    cmdSaveKK = make<platform::Button>(this, QStringLiteral("cmdSaveKK"), QStringLiteral("Сохранить"));
    cmdSgrupKK =
        make<platform::Button>(this, QStringLiteral("cmdSgrupKK"), QStringLiteral("Сгруппировать/Разгруппировать"));
    cmdNovUchastKK = make<platform::Button>(this, QStringLiteral("cmdNovUchastKK"), QStringLiteral("Новый участок"));
    // Every specification control starts hidden, as the window opens on the route tab.
    for (QWidget *c :
         {static_cast<QWidget *>(lvwSpecKK), static_cast<QWidget *>(lvwSpecGroupKK),
          static_cast<QWidget *>(lvwSpecAllKK), static_cast<QWidget *>(lvwSpecAllGroupKK),
          static_cast<QWidget *>(opt1KK), static_cast<QWidget *>(opt2KK), static_cast<QWidget *>(cmdFinishKK),
          static_cast<QWidget *>(cmdExcelKK), static_cast<QWidget *>(cmdSaveKK), static_cast<QWidget *>(cmdSgrupKK),
          static_cast<QWidget *>(cmdNovUchastKK)})
        c->hide();
    // Lowered once all its siblings exist, so every control, whether made before or after it, lies
    // above the strip.
    TbsKK->lower();
}

void frmProjectKK::wireHandlers()
{
    // Controls report through plain callbacks, and each forwards to the member handler of the same
    // name.
    TbsKK->onClick = [this] { TbsKK_Click(); };
    cmdBack2KK->onClick = [this] { cmdBack2KK_Click(); };
    cmdBack3KK->onClick = [this] { cmdBack3KK_Click(); };
    cmdBack4KK->onClick = [this] { cmdBack4KK_Click(); };

    cboTipIspolneniyKK->onClick = [this] { cboTipIspolneniyKK_Click(); };
    cboTipKK->onClick = [this] { cboTipKK_Click(); };
    lvwInfKK->onItemClick = [this](int row) { lvwInfKK_ItemClick(row); };
    chkKrushkaKK->onClick = [this] { chkKrushkaKK_Click(); };
    cboKrushKK->onClick = [this] { cboKrushKK_Click(); };
    // The Length kind is the one whose uncountable message cmdYes1KK_Click sends back to this box.
    txtDlinaTrassuKK->setNumberKind(platform::NumberKind::Length);
    txtDlinaTrassuKK->rule = [this] { return txtDlinaTrassuKK_Validate(); };
    cmdYes1KK->onClick = [this] { cmdYes1KK_Click(); };

    for (int i = 0; i < Command2.size(); ++i)
        Command2[i]->onClick = [this, i] { Command2_Click(i); };
    cmdYes2KK->onClick = [this] { cmdYes2KK_Click(); };

    lvwAkskk->onItemClick = [this](int row) { lvwAkskk_ItemClick(row); };
    txtKolAksKK->setNumberKind(platform::NumberKind::Quantity);
    txtKolAksKK->rule = [this] { return txtKolAksKK_Validate(); };
    cmdAksKK->onClick = [this] { cmdAksKK_Click(); };
    // Pressing Enter in the quantity box presses Добавить.
    platform::pressOnEnter(txtKolAksKK, cmdAksKK);
    cmdYes3KK->onClick = [this] { cmdYes3KK_Click(); };

    lvwAksKKeui->onItemClick = [this](int row) { lvwAksKKeui_ItemClick(row); };
    txtKolKKeui->setNumberKind(platform::NumberKind::Quantity);
    txtKolKKeui->rule = [this] { return txtKolKKeui_Validate(); };
    cmdKKeui->onClick = [this] { cmdKKeui_Click(); };
    platform::pressOnEnter(txtKolKKeui, cmdKKeui);
    optEUI1->onClick = [this] { optEUI1_Click(); };
    optEUI2->onClick = [this] { optEUI2_Click(); };
    cmdYes4KK->onClick = [this] { cmdYes4KK_Click(); };

    cmdNovUchastKK->onClick = [this] { cmdNovUchastKK_Click(); };
    cmdFinishKK->onClick = [this] { cmdFinishKK_Click(); };
    cmdSgrupKK->onClick = [this] { cmdSgrupKK_Click(); };
    cmdExcelKK->onClick = [this] { cmdExcelKK_Click(); };
    cmdSaveKK->onClick = [this] { cmdSaveKK_Click(); };
    lvwSpecKK->onColumnClick = [this](int column) { lvwSpecKK_ColumnClick(column); };
    lvwSpecGroupKK->onColumnClick = [this](int column) { lvwSpecGroupKK_ColumnClick(column); };
    lvwSpecAllKK->onColumnClick = [this](int column) { lvwSpecAllKK_ColumnClick(column); };
    lvwSpecAllGroupKK->onColumnClick = [this](int column) { lvwSpecAllGroupKK_ColumnClick(column); };
}

void frmProjectKK::formLoad()
{
    // The window at its designed size, then scaled when the screen is smaller than the design.
    setFormGeometryTwips(0, 0, design::kWindowWidth, design::kWindowHeight);
    if (RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeFormControls)) {
        // The scaling resized the window: that first resize only arms the later ones.
        RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeFormControls);
    }
    Step1KK::FillExecutionTypesKK(cboTipIspolneniyKK);
    // With a main frame, the window fills the frame's scale area; without one, it keeps its
    // designed and possibly scaled size.
    if (platform::MainFrame *m = platform::mainFrame())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
    Step1KK::LoadImageKK(img1KK, Step1KK::kDefaultPicture);
    // Centred after the default picture loads, as the image label keeps its picture's size.
    Step1::CenterImageInPicture(img1KK, pct1KK);
    // The helpers' rows fit these columns: text is Наименование, then cells 1 to 4 are Артикул,
    // Шт, the row's type such as "ЭУИ", and the section caption.
    lvwSpecKK->list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                                   QStringLiteral("Тип"), QStringLiteral("Участок №")});
}

void frmProjectKK::layoutControls()
{
    KKLayout::LayoutWindow(*this);
}

void frmProjectKK::Form_Resize()
{
    resizeAndLayOut();
}

// ---- Window and navigation ----

void frmProjectKK::TbsKK_Click()
{
    const int t = TbsKK->selectedTab();
    // Any tab but 2 goes to ShowSpecTabKK with the step number kept from the last visit, not one
    // worked out anew.
    if (t != 2) {
        SpecificationKK::ShowSpecTabKK(t, stepNumber);
        return;
    }
    int step = 4;
    // The step is found from the visible frame, checking frame 1 first; with none of frames 1 to 3
    // visible, step 4 is assumed.
    if (platform::ownVisible(fraStep1KK))
        step = 1;
    else if (platform::ownVisible(fraStep2KK))
        step = 2;
    else if (platform::ownVisible(fraStep3KK))
        step = 3;
    stepNumber = step;
    lblNumStepKK->setText(QString::number(step));
    SpecificationKK::ShowSpecTabKK(2, step);
    // Grouping and export wait for a section list whose first row has its quantity.
    const platform::ReportModel *rows = lvwSpecKK->list();
    // Rows count from 1, so this is the first row's Шт; when it is present, the two buttons keep
    // whatever state ShowSpecTabKK left them in.
    if (rows->count() == 0 || rows->cell(1, TrayPartsRows::kQuantityColumn).isEmpty()) {
        cmdSgrupKK->hide();
        cmdExcelKK->hide();
    }
}

void frmProjectKK::cmdBack2KK_Click()
{
    // As in every handler here, nothing runs when validateFocused returns false, so the window
    // stays as it was.
    if (!platform::validateFocused(this))
        return;
    fraStep2KK::ResetStep2FrameKK();
    // The step-1 product list is rebuilt from the two combos' current text, and the chosen
    // channel's picture is shown again.
    Step1KK::FillProductListByTypeKK(cboTipIspolneniyKK->text(), cboTipKK->text(), lvwInfKK, img1KK, pct1KK);
    Step1KK::ShowProductPictureKK(lblKK->text(), img1KK, pct1KK);
    lblPrimechKK->setText(kNote);
    // Only rows keyed "soed" go; rows with other prefixes stay in the section.
    fraStep2KK::RemoveConnectorRowsKK(lvwSpecKK);
}

void frmProjectKK::cmdBack3KK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Read before the frame changes, to decide at the end whether to go back one more step.
    const int channelClass = fraStep1KK::GetChannelClassKK(lblKK->text());
    fraStep3KK::ResetStep3FrameKK();
    fraStep3KK::RemoveAccessoryRowsKK(lvwSpecKK);
    // Connector rows stay in the section and are copied back into lvwInfKK, so confirming step 2
    // again removes and re-adds the same rows.
    fraStep3KK::RestoreConnectorCompositionKK(lvwSpecKK, lvwInfKK);
    Step1KK::LayoutStep2FrameKK();
    lblVuborInfKK->setText(QStringLiteral("Состав соединителя:"));
    txtOpisKK->hide();
    lblVuborInfKK->show();
    txtKolAksKK->setText(QString());
    Step1::CenterImageInPicture(img1KK, pct1KK);
    // A decorative channel passes step 2 on its own: going back lands on step 1.
    if (channelClass == fraStep1KK::kClassDecor)
        cmdBack2KK_Click();
}

void frmProjectKK::cmdBack4KK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The accessory list of step 3 is read before the window changes: a refused read leaves step 4
    // and the section's rows as they were.
    fraStep3KK::FillAccessoryListKK(lblKK->text(), lvwAkskk);
    // The section's "acs" rows are kept; their quantities go back into the freshly zeroed list, so
    // step 3 shows what was confirmed, and confirming again replaces the same rows.
    Step4::RestoreAccessoryQuantities(*lvwSpecKK->list(), *lvwAkskk->list(), 1);
    // Device and mounting-part rows go; step 4's list is filled anew, at zero, when step 3 is
    // confirmed again.
    fraStep4KK::RemoveDeviceRowsKK(lvwSpecKK);
    fraStep4KK::ResetStep4FrameKK();
    Step1::CenterImageInPicture(img1KK, pct1KK);
    Step2KK::LayoutStep3FrameKK();
}

// ---- Step 1 ----

void frmProjectKK::cboTipIspolneniyKK_Click()
{
    // A new execution type drops the chosen channel and its lid choice, as the product list is
    // refilled.
    lblKK->setText(QString());
    chkKrushkaKK->setValue(0);
    chkKrushkaKK->hide();
    cboKrushKK->hide();
    Step1KK::FillProductListByExecutionKK(cboTipIspolneniyKK->text(), lvwInfKK, cboTipKK, img1KK, pct1KK);
}

void frmProjectKK::cboTipKK_Click()
{
    lblKK->setText(QString());
    chkKrushkaKK->setValue(0);
    chkKrushkaKK->hide();
    cboKrushKK->hide();
    Step1KK::FillProductListByTypeKK(cboTipIspolneniyKK->text(), cboTipKK->text(), lvwInfKK, img1KK, pct1KK);
}

void frmProjectKK::lvwInfKK_ItemClick(int row)
{
    const platform::ReportModel *m = lvwInfKK->list();
    // Rows count from 1; a row outside the list is ignored.
    if (row < 1 || row > m->count())
        return;
    const QString text = m->row(row).text;
    // On step 1 a click chooses the channel; on step 2 it only previews the picture of a
    // composition row; on steps 3 and 4 it does nothing.
    if (platform::ownVisible(fraStep1KK)) {
        lblKK->setText(text);
        // The lids first: unticking the box of a channel without lids shows a lid's picture.
        Step1KK::FillLidComboKK(lblKK->text(), cboKrushKK, chkKrushkaKK);
        Step1KK::ShowProductPictureKK(lblKK->text(), img1KK, pct1KK);
    } else if (platform::ownVisible(fraStep2KK)) {
        Step1KK::ShowProductPictureKK(text, img1KK, pct1KK);
    }
}

void frmProjectKK::chkKrushkaKK_Click()
{
    // Ticking or unticking the lid box sets the lid list back to its first entry.
    cboKrushKK->selectIndex(0);
}

void frmProjectKK::cboKrushKK_Click()
{
    Step1KK::ShowProductPictureKK(cboKrushKK->text(), img1KK, pct1KK);
}

bool frmProjectKK::txtDlinaTrassuKK_Validate()
{
    // Any parsed number passes with its sign dropped, so -2,5 is stored as formatNumber(2.5); text
    // that does not parse gets the refused look and a message.
    const std::optional<double> v = platform::parseNumber(txtDlinaTrassuKK->text());
    if (v) {
        txtDlinaTrassuKK->setText(platform::formatNumber(std::abs(*v)));
        txtDlinaTrassuKK->setRefusedLook(false);
        return true;
    }
    txtDlinaTrassuKK->setRefusedLook(true);
    refuse(QStringLiteral("Вы ввели текст!"), kInputErrorTitle);
    return false;
}

void frmProjectKK::cmdYes1KK_Click()
{
    // An empty box is the step's own refusal: it names what is missing.
    if (!platform::validateFocused(this) || !platform::recheck({txtDlinaTrassuKK}, false))
        return;
    // An empty refusal means the step may go on.
    const QString refusal =
        Step1KK::refusalOf(txtDlinaTrassuKK->text(), lblKK->text(), chkKrushkaKK->value() == 1, cboKrushKK->text());
    // The uncountable-length refusal goes to the box itself, so it shows on the box; every other
    // refusal appears in a message box.
    if (refusal == platform::uncountableMessage(platform::NumberKind::Length)) {
        txtDlinaTrassuKK->refuse(refusal);
        return;
    }
    if (!refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    const int channelClass = fraStep1KK::GetChannelClassKK(lblKK->text());
    if (channelClass == fraStep1KK::kClassPerforated) {
        // The channel alone: its rows, then the specification; step 1 stays open.
        Step1KK::ClearListItemsKK(lvwSpecKK);
        Step1KK::ComputeProductCountKK(txtDlinaTrassuKK, lblKolKKKoef);
        Step1KK::ComputeLidCountKK(chkKrushkaKK, cboKrushKK, lblKolKKKoef, lblKolKrushekKoefKK);
        Step1KK::AddProductRowsKK(lblKK->text(), lvwSpecKK, chkKrushkaKK, cboKrushKK, lblKolKKKoef->text(),
                                  lblKolKrushekKoefKK->text());
        // Tab 2 opens the specification while step 1 stays enabled, so the channel can be changed
        // and confirmed again, each time starting from ClearListItemsKK.
        TbsKK->selectTab(2);
        return;
    }
    // Order matters: the channel count in lblKolKKKoef feeds the connector count as pieces − 1 (4
    // pieces give 3 connectors) and also the lid count, and AddProductRowsKK reads both labels.
    Step1KK::ClearListItemsKK(lvwSpecKK);
    Step1KK::ComputeProductCountKK(txtDlinaTrassuKK, lblKolKKKoef);
    Step2KK::SetupConnectorButtonsKK(lblKK->text(), lblPrimechKK, lblKolSoedKoefKK, lblKolKKKoef);
    Step1KK::ComputeLidCountKK(chkKrushkaKK, cboKrushKK, lblKolKKKoef, lblKolKrushekKoefKK);
    // Step 1 is disabled as well as hidden; ResetStep2FrameKK enables and shows it again.
    fraStep1KK->setEnabled(false);
    fraStep1KK->hide();
    fraStep2KK->show();
    Step1KK::LayoutStep2FrameKK();
    Step1KK::AddProductRowsKK(lblKK->text(), lvwSpecKK, chkKrushkaKK, cboKrushKK, lblKolKKKoef->text(),
                              lblKolKrushekKoefKK->text());
    // lvwInfKK is emptied so it can take a connector composition once a variant button is clicked.
    clearList(lvwInfKK);
    Step1KK::LoadImageKK(img1KK, Step1KK::kDefaultPicture);
    Step1::CenterImageInPicture(img1KK, pct1KK);
    // The caption above lvwInfKK names the connector composition that step 2 shows.
    lblVuborInfKK->setText(QStringLiteral("Состав соединителя:"));
    // A decorative channel does not wait for the user on step 2.
    if (channelClass == fraStep1KK::kClassDecor)
        cmdYes2KK_Click();
}

// ---- Step 2 ----

void frmProjectKK::Command2_Click(int index)
{
    if (!platform::validateFocused(this))
        return;
    // Command2.value gives null for an index beyond the buttons; without a valid "variant"
    // property, button i means variant i + 1, so buttons 0, 1 and 2 give variants 1, 2 and 3.
    const QVariant variant = Command2.value(index) ? Command2[index]->property("variant") : QVariant();
    fraStep2KK::FillConnectorCompositionKK(lblKK->text(), variant.isValid() ? variant.toInt() : index + 1, lvwInfKK);
}

void frmProjectKK::cmdYes2KK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // An empty composition: with connectors to place, the user must pick a variant; with none, the
    // step only informs and carries on.
    if (lvwInfKK->list()->count() == 0) {
        if (platform::numberOr0(lblKolSoedKoefKK->text()) > 0) {
            refuse(QStringLiteral("Вы не указали тип соединения!"));
            return;
        }
        // This message does not end the step; step 3 opens after it.
        refuse(Step2KK::kNoConnectors, QStringLiteral("Информация!"));
    }
    // Step 3's list is read before the section's connector rows are replaced: a refused read leaves
    // the section as it was.
    fraStep3KK::FillAccessoryListKK(lblKK->text(), lvwAkskk);
    Step2KK::LayoutStep3FrameKK();
    fraStep2KK->setEnabled(false);
    fraStep3KK->show();
    fraStep2KK->hide();
    fraStep2KK::RemoveConnectorRowsKK(lvwSpecKK);
    // Connector rows are built from the composition shown and the connector count: two composition
    // rows and a count of 3 give "soed1" and "soed2", each with Шт 3.
    Step2KK::AddConnectorRowsKK(lvwSpecKK, lvwInfKK, lblKolSoedKoefKK);
    Step1KK::LoadImageKK(img1KK, Step1KK::kDefaultPicture);
    Step1::CenterImageInPicture(img1KK, pct1KK);
    lblVuborInfKK->setText(QString());
    txtOpisKK->show();
    // The note box takes the place of the composition caption on step 3.
    Step3KK::LoadNoteTextKK(txtOpisKK);
}

// ---- Step 3 ----

void frmProjectKK::lvwAkskk_ItemClick(int row)
{
    const platform::ReportModel *m = lvwAkskk->list();
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    lblKolAksKK->setText(name);
    // The box shows the row's current Шт, so Добавить edits that quantity in place.
    txtKolAksKK->setText(m->cell(row, TrayPartsRows::kQuantityColumn));
    // The row index kept as text is what cmdAksKK_Click passes to setChosenQuantity.
    lblItemKK->setText(QString::number(row));
    // The row the label holds is the row the list shows chosen, however the click came.
    lvwAkskk->showChosen(row);
    Step1KK::ShowProductPictureKK(name, img1KK, pct1KK);
    Step3KK::ShowProductDescriptionKK(name, txtOpisKK);
}

bool frmProjectKK::txtKolAksKK_Validate()
{
    return checkCountBox(txtKolAksKK);
}

void frmProjectKK::cmdAksKK_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtKolAksKK}))
        return;
    // setChosenQuantity fails when lblItemKK names no row of the list; the quantity only reaches
    // the list here, and reaches the section when step 3 is confirmed.
    if (!TrayPartsRows::setChosenQuantity(lvwAkskk, lblItemKK->text(), txtKolAksKK->text()))
        refuse(QStringLiteral("Вы не указали аксессуар!"));
}

void frmProjectKK::cmdYes3KK_Click()
{
    if (!platform::validateFocused(this))
        return;
    const int channelClass = fraStep1KK::GetChannelClassKK(lblKK->text());
    if (channelClass == fraStep1KK::kClassDecor) {
        // A decorative channel ends with its accessories.
        fraStep3KK::RemoveAccessoryRowsKK(lvwSpecKK);
        Step3KK::AddAccessoryRowsKK(lvwSpecKK, lvwAkskk);
        // Tab 2 opens the specification while step 3 stays shown, so its accessories can still be
        // changed and confirmed again.
        TbsKK->selectTab(2);
        return;
    }
    // Step 4's lists are read before the section's accessory rows are replaced: a refused read
    // leaves the section as it was.
    Step4KK::EnableMountingOptionsKK(lblKK->text(), lvwAksKKeui, optEUI1, optEUI2);
    // Step 4's list starts from zero quantities each time step 3 is confirmed.
    fraStep4KK::FillDeviceListKK(lblKK->text(), lvwAksKKeui);
    Step3KK::LayoutStep4FrameKK();
    fraStep3KK->setEnabled(false);
    fraStep4KK->show();
    fraStep3KK->hide();
    // Accessory rows are replaced, not appended, so confirming step 3 again after going back does
    // not double them.
    fraStep3KK::RemoveAccessoryRowsKK(lvwSpecKK);
    Step3KK::AddAccessoryRowsKK(lvwSpecKK, lvwAkskk);
    Step1KK::LoadImageKK(img1KK, Step1KK::kDefaultPicture);
    Step1::CenterImageInPicture(img1KK, pct1KK);
    lblVuborInfKK->setText(QString());
    txtOpisKK->show();
    Step3KK::LoadNoteTextKK(txtOpisKK);
}

// ---- Step 4 ----

void frmProjectKK::lvwAksKKeui_ItemClick(int row)
{
    const platform::ReportModel *m = lvwAksKKeui->list();
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    lblKolKKeui->setText(name);
    // As in step 3, the box shows the row's Шт, and lblItemKKeui keeps the row for cmdKKeui_Click.
    txtKolKKeui->setText(m->cell(row, TrayPartsRows::kQuantityColumn));
    lblItemKKeui->setText(QString::number(row));
    // The row the label holds is the row the list shows chosen, however the click came.
    lvwAksKKeui->showChosen(row);
    Step1KK::ShowProductPictureKK(name, img1KK, pct1KK);
    Step3KK::ShowProductDescriptionKK(name, txtOpisKK);
}

bool frmProjectKK::txtKolKKeui_Validate()
{
    return checkCountBox(txtKolKKeui);
}

void frmProjectKK::cmdKKeui_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtKolKKeui}))
        return;
    if (!TrayPartsRows::setChosenQuantity(lvwAksKKeui, lblItemKKeui->text(), txtKolKKeui->text()))
        refuse(QStringLiteral("Вы не указали аксессуар!"));
}

void frmProjectKK::optEUI1_Click()
{
    // Both options run the same display, which reads the selection itself.
    Step4KK::ShowMountingVariantKK(txtOpisKK, img1KK, pct1KK, optEUI1, optEUI2);
}

void frmProjectKK::optEUI2_Click()
{
    Step4KK::ShowMountingVariantKK(txtOpisKK, img1KK, pct1KK, optEUI1, optEUI2);
}

void frmProjectKK::cmdYes4KK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Checked before any row changes, so a refusal leaves the section's device rows as they were.
    if (!Step4KK::modulesCountable(*lvwAksKKeui->list(), lblKK->text())) {
        refuse(platform::uncountableMessage(platform::NumberKind::Quantity), kInputErrorTitle);
        return;
    }
    // Old "roz" and "eui" rows go first, so confirming again replaces them.
    fraStep4KK::RemoveDeviceRowsKK(lvwSpecKK);
    Step4KK::AddDeviceRowsKK(lblKK->text(), lvwSpecKK, lvwAksKKeui, optEUI1, optEUI2);
    TbsKK->selectTab(2);
}

// ---- The specification tab: new section, project list, grouping, export and saving act once
// the section store (sections/), the list output (specification/) and storage/ carry them ----

void frmProjectKK::cmdNovUchastKK_Click()
{
    if (!platform::validateFocused(this))
        return;
    NewPart_Step5_KK::NewSectionKK();
}

void frmProjectKK::cmdFinishKK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // opt1KK picks the current section, lvwSpecKK with lvwSpecGroupKK; otherwise the project's
    // lists are used.
    if (opt1KK->isChecked()) {
        SpecGrouping::finish({lvwSpecKK, lvwSpecGroupKK, SpecGrouping::Scope::Section, true});
    } else {
        // wholeProject gets two callbacks: one builds lvwSpecAllKK with lvwSpecKK passed in, and
        // the other finishes the project list with its grouped list.
        SpecGrouping::wholeProject(
            lvwSpecAllKK, [this] { NewPart_Step5_KK::BuildProjectSpecKK(lvwSpecAllKK, lvwSpecKK); },
            [this] {
                SpecGrouping::finish({lvwSpecAllKK, lvwSpecAllGroupKK, SpecGrouping::Scope::Project, true});
            });
    }
}

void frmProjectKK::cmdSgrupKK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Grouping toggles for the scope opt1KK chooses, as finishing does.
    if (opt1KK->isChecked())
        SpecGrouping::toggle({lvwSpecKK, lvwSpecGroupKK, SpecGrouping::Scope::Section, true});
    else
        SpecGrouping::toggle({lvwSpecAllKK, lvwSpecAllGroupKK, SpecGrouping::Scope::Project, true});
}

void frmProjectKK::cmdExcelKK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // The grouped list is exported when it is the one showing; otherwise the plain list of the
    // same scope is exported.
    platform::ReportListView *grouped = opt1KK->isChecked() ? lvwSpecGroupKK : lvwSpecAllGroupKK;
    if (platform::ownVisible(grouped))
        Excel88::ExportSpecGroupedToExcel(grouped);
    else
        Excel88::ExportSpecListToExcel(opt1KK->isChecked() ? lvwSpecKK : lvwSpecAllKK);
}

void frmProjectKK::cmdSaveKK_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Saving needs at least one row in the current section; with rows, the save window is brought
    // to the front and this handler does nothing more.
    if (lvwSpecKK->list()->count() == 0) {
        platform::msgBox(QStringLiteral("Текущий участок пуст. Операция невозможна!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
        return;
    }
    platform::forms::get<storage::frmSave>()->bringToFront();
}

void frmProjectKK::lvwSpecKK_ColumnClick(int column)
{
    // Each list sorts on clicks of its own columns.
    Specification::SortListByColumn(lvwSpecKK, column);
}

void frmProjectKK::lvwSpecGroupKK_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecGroupKK, column);
}

void frmProjectKK::lvwSpecAllKK_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllKK, column);
}

void frmProjectKK::lvwSpecAllGroupKK_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAllGroupKK, column);
}

} // namespace wizards::channel
