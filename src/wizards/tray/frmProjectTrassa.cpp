/*
 * Runs the tray wizard's window. It builds the controls and attaches the handlers, then leads the
 * user through the tray and lid (fra1), the hanger (fra2), the connector (fra3) and the
 * accessories (fra4), then the specification tab with its kit corrections. Each confirm button
 * checks the focused box and refuses counts the program cannot keep. It then swaps frames and
 * writes its rows into lvwSpec through the Step, Upr and TrayPartsRows helpers. Each back button
 * removes its step's rows and restores the earlier composition into lvwInf. state() keeps the
 * spec-tab step and the last confirmed adapter name.
 */
#include "wizards/tray/frmProjectTrassa.h"

#include "sections/NewPart_Step5.h"

#include "platform/Focus.h"
#include "platform/MainFrame.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/RuNumber.h"
#include "sections/ProjectSpec.h"
#include "specification/Excel88.h"
#include "specification/SpecGrouping.h"
#include "specification/Specification.h"
#include "specification/SpecificationSort.h"
#include "storage/SaveLoad.h"
#include "storage/frmSave.h"
#include "wizards/WindowControls.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/Step2.h"
#include "wizards/tray/Step3.h"
#include "wizards/tray/Step4.h"
#include "wizards/tray/TrassaDesign.h"
#include "wizards/tray/TrayFrames.h"
#include "wizards/tray/TrayLayout.h"
#include "wizards/tray/TrayPartsCounts.h"
#include "wizards/tray/TrayRules.h"
#include "wizards/tray/fraVuborUPR.h"

#include <cmath>

namespace wizards::tray
{

using platform::MsgButtons;
using platform::MsgIcon;

namespace
{

// Loaded into Image1 when the window loads and after each confirmed step from 1 to 3.
const QString kEmblem = QStringLiteral("\\Pictures\\Emblem.jpg");
const QString kBanner = QStringLiteral("\\Pictures\\Lotok\\Shapka.jpg");
const QString kHangerNote =
    QStringLiteral("Поумолчнаию в подвесах используется: Профиль перфорированный 2,5 м.\r\n"
                   "Вы можете выбрать в катлоге другой профиль и изменить его на стади спецификации.");

// The character code of Enter. It is handed to the KeyPress handlers, which act on it alone.
constexpr int kEnterKey = 13;

const QString kInputErrorTitle = QStringLiteral("Ошибка");
const QString kRefusalTitle = QStringLiteral("Некорректные данные!");

void refuse(const QString &text)
{
    platform::msgBox(text, MsgButtons::Ok, MsgIcon::Critical, kRefusalTitle);
}

// A height or pitch box: the accepted value written back in black, or the refusal in red.
bool applyMeasureCheck(platform::ValidatingEdit *box, const TrayPartsCounts::MeasureCheck &check)
{
    if (check.accepted) {
        box->setText(check.text);
        box->setRefusedLook(false);
        return true;
    }
    // A refused value stays in the box as typed and is drawn in the refused look, so the user can
    // correct it.
    box->setRefusedLook(true);
    platform::msgBox(check.message, MsgButtons::Ok, MsgIcon::Critical, kInputErrorTitle);
    return false;
}

// A count of the step beyond what the program keeps: nothing of the step is done.
void uncountable(platform::NumberKind kind)
{
    platform::msgBox(platform::uncountableMessage(kind), MsgButtons::Ok, MsgIcon::Critical, kInputErrorTitle);
}

void clearList(platform::ReportListView *list)
{
    // Removes both the headers and the rows, leaving a list with no columns.
    list->list()->clearHeaders();
    list->list()->clearRows();
}

} // namespace

frmProjectTrassa::State &frmProjectTrassa::state()
{
    // One State serves the whole program and is made on first use. The constructor's base
    // initializer already reads its size, so it exists before any window does.
    static State s;
    return s;
}

frmProjectTrassa *trassa()
{
    return platform::forms::get<frmProjectTrassa>();
}

// WizardForm receives the form name, the names of the close flag and of the section list, a
// callback that clears the current project, and the window size kept in state(). Handlers are
// wired only after the controls exist, and the four step frames are registered last.
frmProjectTrassa::frmProjectTrassa()
    : WizardForm(
          {kFormName, QStringLiteral("lblclose"), QStringLiteral("lvwSpec"), [] { SaveLoad::ClearCurrentProject(); }},
          state().size)
{
    setFont(controls::windowFont());
    buildControls();
    wireHandlers();
    setStepFrames({fra1, fra2, fra3, fra4});
}

template <class T, class... Args> T *frmProjectTrassa::make(QWidget *parent, const QString &name, Args &&...args)
{
    // Each control made here is created against design::table() and the window's scaler scale_,
    // under the name it is given.
    return controls::make<T>(design::table(), scale_, parent, name, std::forward<Args>(args)...);
}

QFrame *frmProjectTrassa::makeLine(QWidget *parent, const QString &name, bool vertical)
{
    return controls::line(design::table(), scale_, parent, name, vertical);
}

QGroupBox *frmProjectTrassa::makeFrame(const QString &name, const QString &caption)
{
    return controls::frame(design::table(), scale_, this, name, caption);
}

void frmProjectTrassa::buildControls()
{
    // The tab strip first: every other control lies in front of it.
    TabStrip1 = make<platform::TabStrip>(this, QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("Расчёт Трассы"));
    TabStrip1->addTab(QStringLiteral("Спецификация"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(true);

    Picture2 = make<QLabel>(this, QStringLiteral("Picture2"));
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture2->setPixmap(platform::loadPicture(kBanner));

    // A hidden holder of the current step number, which TabStrip1_Click writes.
    lblNumStep = make<QLabel>(this, QStringLiteral("lblNumStep"), QStringLiteral("Label1"));
    lblNumStep->hide();
    // The close flag here, and the section list below, are ready-made widgets from WizardForm and
    // are not made through make. Their design geometry and their scaling are therefore set by
    // hand.
    lblclose = closeFlag_;
    platform::setGeometryTwips(lblclose, design::rect(QStringLiteral("lblclose")));
    scale_.add(lblclose);

    // Step 1
    fra1 = makeFrame(QStringLiteral("fra1"), QStringLiteral("Выбор Лотка (Шаг 1)"));
    const auto label = [this](QWidget *parent, const char *name, const QString &caption) {
        QLabel *l = make<QLabel>(parent, QString::fromLatin1(name), caption);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return l;
    };
    lblTipIspolneniyLotok = label(fra1, "lblTipIspolneniyLotok", QStringLiteral("Выберите тип исполнения:"));
    cboTipIspolneniyLotok = make<platform::ComboBox>(fra1, QStringLiteral("cboTipIspolneniyLotok"));
    lblTipLotka = label(fra1, "lblTipLotka", QStringLiteral("Выберите тип лотка:"));
    cboTipLotka = make<platform::ComboBox>(fra1, QStringLiteral("cboTipLotka"));
    lblDlTrassu = label(fra1, "lblDlTrassu", QStringLiteral("Укажите длину трассы:"));
    txtDlinaTrassu = make<platform::ValidatingEdit>(fra1, QStringLiteral("txtDlinaTrassu"));
    txtDlinaTrassu->setText(QStringLiteral("1,0"));
    lbl3M = label(fra1, "lbl3M", QStringLiteral("(м.)"));
    Line1 = makeLine(fra1, QStringLiteral("Line1"), true);
    Line4 = makeLine(fra1, QStringLiteral("Line4"), true);
    Line2 = makeLine(fra1, QStringLiteral("Line2"), false);
    Line3 = makeLine(fra1, QStringLiteral("Line3"), false);
    lblVuborLotka = label(fra1, "lblVuborLotka", QStringLiteral("Выбранный лоток:"));
    lblLotok = make<QLabel>(fra1, QStringLiteral("lblLotok"));
    lblLotok->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLotok->setWordWrap(true);
    {
        QFont bold = lblLotok->font();
        bold.setBold(true);
        lblLotok->setFont(bold);
    }
    lblKolLotkov = label(fra1, "lblKolLotkov", QStringLiteral("КолВо Лотков:"));
    lblKolLotkovKoef = label(fra1, "lblKolLotkovKoef", QString());
    lblKolKrushek = label(fra1, "lblKolKrushek", QStringLiteral("КолВо Крышек:"));
    lblKolKrushekKoef = label(fra1, "lblKolKrushekKoef", QString());
    lblNalKrush = make<QLabel>(fra1, QStringLiteral("lblNalKrush"), QStringLiteral("Наличие крышки:"));
    lblNalKrush->setAlignment(Qt::AlignCenter);
    chkKrushka = make<platform::CheckBox>(fra1, QStringLiteral("chkKrushka"), QStringLiteral("С крышкой"));
    chkKrushka->hide();
    cboKrushLotok = make<platform::ComboBox>(fra1, QStringLiteral("cboKrushLotok"));
    cboKrushLotok->hide();
    cmdYes = make<platform::Button>(fra1, QStringLiteral("cmdYes"), QStringLiteral("Подтвердить Выбор"));

    // Step 2
    fra2 = makeFrame(QStringLiteral("fra2"), QStringLiteral("Выбор Подвеса (Шаг 2)"));
    fra2->hide();
    lblTipPodvesa = label(fra2, "lblTipPodvesa", QStringLiteral("Выберите тип подвеса:"));
    lblVusotaPodvesa = label(fra2, "lblVusotaPodvesa", QStringLiteral("Высота подвеса:"));
    lblKrMetr = label(fra2, "lblKrMetr", QStringLiteral("Крепление через:"));
    lblKolTrass = label(fra2, "lblKolTrass", QStringLiteral("Количество трасс:"));
    lblKolPodvesov = label(fra2, "lblKolPodvesov", QStringLiteral("Количество подвесов:"));
    cboTipPodvesa = make<platform::ComboBox>(fra2, QStringLiteral("cboTipPodvesa"));
    txtVusotaPodvesa = make<platform::ValidatingEdit>(fra2, QStringLiteral("txtVusotaPodvesa"));
    txtVusotaPodvesa->setText(QStringLiteral("1,0"));
    txtKrMetr = make<platform::ValidatingEdit>(fra2, QStringLiteral("txtKrMetr"));
    // The pitch starts at 1,0 m because step 1's confirm already counts hangers with it before
    // step 2 is shown.
    txtKrMetr->setText(QStringLiteral("1,0"));
    lblVysotaPodvM = label(fra2, "lblVysotaPodvM", QStringLiteral("(м.)"));
    lblKrM = label(fra2, "lblKrM", QStringLiteral("(м.)"));
    lblKolTrassKoef = label(fra2, "lblKolTrassKoef", QString());
    lblKolPodvesovKoef = label(fra2, "lblKolPodvesovKoef", QString());
    Line5 = makeLine(fra2, QStringLiteral("Line5"), true);
    Line6 = makeLine(fra2, QStringLiteral("Line6"), true);
    lblVuborPodvesa = label(fra2, "lblVuborPodvesa", QStringLiteral("Выберите подвес:"));
    // Eighteen hanger-variant buttons, Command1_0 to Command1_17, all disabled at first. The index
    // i reaches Command1_Click, which adds 1 to get the variant number.
    for (int i = 0; i < 18; ++i) {
        auto *b = make<platform::Button>(fra2, QStringLiteral("Command1_%1").arg(i), QString());
        b->setIconSize(QSize(platform::twipsToPx(900), platform::twipsToPx(900)));
        b->setEnabled(false);
        // The hanger-variant buttons keep their size whatever the scaling.
        scale_.keepSize(b, 1000, 1000);
        Command1.append(b);
    }
    cmdRight = make<platform::Button>(fra2, QStringLiteral("cmdRight"), QString());
    cmdLeft = make<platform::Button>(fra2, QStringLiteral("cmdLeft"), QString());
    cmdPodtverdity =
        make<platform::Button>(fra2, QStringLiteral("cmdPodtverdity"), QStringLiteral("Подтвердить Выбор"));
    cmdBack = make<platform::Button>(fra2, QStringLiteral("cmdBack"), QStringLiteral("Вернуться на шаг назад"));

    // Step 3
    fra3 = makeFrame(QStringLiteral("fra3"), QStringLiteral("Выбор Соединителя (Шаг 3)"));
    fra3->hide();
    lblKolSoed = label(fra3, "lblKolSoed", QStringLiteral("Количество соединителей:"));
    lblKolSoedKoef = label(fra3, "lblKolSoedKoef", QString());
    Line7 = makeLine(fra3, QStringLiteral("Line7"), true);
    lblVuborSoed = label(fra3, "lblVuborSoed", QStringLiteral("Выберите соединитель:"));
    // Three connector buttons. Command2_Click likewise passes index + 1.
    for (int i = 0; i < 3; ++i) {
        auto *b = make<platform::Button>(fra3, QStringLiteral("Command2_%1").arg(i), QString());
        b->setIconSize(QSize(platform::twipsToPx(1500), platform::twipsToPx(1500)));
        Command2.append(b);
    }
    Line8 = makeLine(fra3, QStringLiteral("Line8"), true);
    cmdPodtverdity3 =
        make<platform::Button>(fra3, QStringLiteral("cmdPodtverdity3"), QStringLiteral("Подтвердить Выбор"));
    cmdBack3 = make<platform::Button>(fra3, QStringLiteral("cmdBack3"), QStringLiteral("Вернуться на шаг назад"));

    // Step 4
    fra4 = makeFrame(QStringLiteral("fra4"), QStringLiteral("Выбор Аксессуаров (Шаг 4)"));
    fra4->hide();
    lblVuborAcssess = label(fra4, "lblVuborAcssess", QStringLiteral("Выберите аксессуар:"));
    lvwAks = make<platform::ReportListView>(fra4, QStringLiteral("lvwAks"));
    lblKol88 = label(fra4, "lblKol88", QStringLiteral("Аксессуар"));
    txtKol88 = make<platform::ValidatingEdit>(fra4, QStringLiteral("txtKol88"));
    txtKol88->setText(QStringLiteral("0"));
    cmdPomen = make<platform::Button>(fra4, QStringLiteral("cmdPomen"), QStringLiteral("Добавить"));
    // Starts at 1, so before any click the first accessory row is the row that Добавить writes
    // into.
    lblItem = label(fra4, "lblItem", QStringLiteral("1"));
    lblItem->hide(); // the row being edited, for the code only
    chPerehodnik =
        make<platform::CheckBox>(fra4, QStringLiteral("chPerehodnik"), QStringLiteral("Использовать переходник"));
    cboPerehodnik = make<platform::ComboBox>(fra4, QStringLiteral("cboPerehodnik"));
    Line9 = makeLine(fra4, QStringLiteral("Line9"), true);
    cmdPodtverdity4 =
        make<platform::Button>(fra4, QStringLiteral("cmdPodtverdity4"), QStringLiteral("Подтвердить Выбор"));
    cmdBack4 = make<platform::Button>(fra4, QStringLiteral("cmdBack4"), QStringLiteral("Вернуться на шаг назад"));

    // Information frame
    fraVubor = makeFrame(QStringLiteral("fraVubor"), QStringLiteral("Информация"));
    lblVuborInf = label(fraVubor, "lblVuborInf", QString());
    lblVuborInf->hide();
    lblKartinka = label(fraVubor, "lblKartinka", QStringLiteral("Изображение:"));
    lvwInf = make<platform::ReportListView>(fraVubor, QStringLiteral("lvwInf"));
    Picture1 = make<QLabel>(fraVubor, QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setAutoFillBackground(true);
    // The image keeps its picture's own size: it is not scaled with the window.
    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    txt1488 = make<platform::TextBox>(fraVubor, QStringLiteral("txt1488"));
    txt1488->hide();
    lbStep2Inf = make<QLabel>(fraVubor, QStringLiteral("lbStep2Inf"));
    lbStep2Inf->setWordWrap(true);
    lbStep2Inf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbStep2Inf->hide();
    // A label lies under the windowed note box that is laid over the list and the note.
    lbStep2Inf->stackUnder(txt1488);

    // Specification tab
    lvwSpec = sectionList_;
    platform::setGeometryTwips(lvwSpec, design::rect(QStringLiteral("lvwSpec")));
    lvwSpec->setFont(controls::windowFont());
    scale_.add(lvwSpec);
    lvwSpecGroup = make<platform::ReportListView>(this, QStringLiteral("lvwSpecGroup"));
    lvwSpecAll = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAll"));
    lvwSpecAllGroup = make<platform::ReportListView>(this, QStringLiteral("lvwSpecAllGroup"));
    opt1 = make<platform::OptionButton>(this, QStringLiteral("opt1"), QStringLiteral("Текущий участок"));
    opt1->setChecked(true);
    opt2 = make<platform::OptionButton>(this, QStringLiteral("opt2"), QStringLiteral("Прочие участки"));
    cmdFinish = make<platform::Button>(this, QStringLiteral("cmdFinish"), QStringLiteral("Завершить расчёт проекта"));
    cmdExcel = make<platform::Button>(this, QStringLiteral("cmdExcel"), QStringLiteral("Экспорт в Excel"));
    cmdSave = make<platform::Button>(this, QStringLiteral("cmdSave"), QStringLiteral("Сохранить"));
    cmdSgrup =
        make<platform::Button>(this, QStringLiteral("cmdSgrup"), QStringLiteral("Сгруппировать/Разгруппировать"));
    cmdNovUchast = make<platform::Button>(this, QStringLiteral("cmdNovUchast"), QStringLiteral("Новый участок"));

    fraZamena = makeFrame(QStringLiteral("fraZamena"), QStringLiteral("Соединительные комплекты"));
    // The boxes first: the replace-and-add group and the remove group lie on them.
    Shape1 = make<QFrame>(fraZamena, QStringLiteral("Shape1"));
    Shape2 = make<QFrame>(fraZamena, QStringLiteral("Shape2"));
    for (QFrame *box : {Shape1, Shape2})
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
    cmbKS = make<platform::ComboBox>(fraZamena, QStringLiteral("cmbKS"));
    lblzamNA = label(fraZamena, "lblzamNA", QStringLiteral("Заменить на:"));
    lblzamna2 = label(fraZamena, "lblzamna2", QString());
    lblDost = label(fraZamena, "lblDost", QStringLiteral("В проекте шт."));
    txtDost = make<platform::ValidatingEdit>(fraZamena, QStringLiteral("txtDost"));
    txtDost->setEnabled(false); // filled by the program only
    lblZam = label(fraZamena, "lblZam", QStringLiteral("Заменить шт."));
    txtZam = make<platform::ValidatingEdit>(fraZamena, QStringLiteral("txtZam"));
    txtZam->setText(QStringLiteral("0"));
    lblDob = label(fraZamena, "lblDob", QStringLiteral("Добавить шт."));
    txtDob = make<platform::ValidatingEdit>(fraZamena, QStringLiteral("txtDob"));
    txtDob->setText(QStringLiteral("0"));
    cmdPodtvZam = make<platform::Button>(fraZamena, QStringLiteral("cmdPodtvZam"), QStringLiteral("Подтвердить"));
    lblUd = label(fraZamena, "lblUd", QStringLiteral("Удалить шт."));
    txtUd = make<platform::ValidatingEdit>(fraZamena, QStringLiteral("txtUd"));
    txtUd->setText(QStringLiteral("0"));
    // The chosen kit's article, for the code only.
    lblartzam = label(fraZamena, "lblartzam", QString());
    lblartzam->hide();
    cmdUd = make<platform::Button>(fraZamena, QStringLiteral("cmdUd"), QStringLiteral("Подтвердить"));

    // All of the specification tab's controls start hidden while step 1 is shown.
    for (QWidget *c :
         {static_cast<QWidget *>(lvwSpec), static_cast<QWidget *>(lvwSpecGroup), static_cast<QWidget *>(lvwSpecAll),
          static_cast<QWidget *>(lvwSpecAllGroup), static_cast<QWidget *>(opt1), static_cast<QWidget *>(opt2),
          static_cast<QWidget *>(cmdFinish), static_cast<QWidget *>(cmdExcel), static_cast<QWidget *>(cmdSave),
          static_cast<QWidget *>(cmdSgrup), static_cast<QWidget *>(cmdNovUchast), static_cast<QWidget *>(fraZamena)})
        c->hide();
    // The step buttons share a strip that does not grow with the window: a smaller font keeps
    // their captions inside it on a reduced screen.
    for (platform::Button *b : {cmdPodtverdity, cmdBack, cmdPodtverdity3, cmdBack3, cmdPodtverdity4, cmdBack4}) {
        QFont f = b->font();
        f.setPointSizeF(7.5);
        b->setFont(f);
        // The scaler's record for each of these buttons gets the same 7,5 pt, so later rescaling
        // starts from the smaller size and not from the design table's size.
        for (RESIZE::ScaledControl &c : scale_.controls)
            if (c.widget == b)
                c.designFontPt = 7.5;
    }
    // The strip, made first, is also sent to the back, below every sibling made after it.
    TabStrip1->lower();
}

void frmProjectTrassa::wireHandlers()
{
    TabStrip1->onClick = [this] { TabStrip1_Click(); };
    cmdBack->onClick = [this] { cmdBack_Click(); };
    cmdBack3->onClick = [this] { cmdBack3_Click(); };
    cmdBack4->onClick = [this] { cmdBack4_Click(); };

    cboTipIspolneniyLotok->onClick = [this] { cboTipIspolneniyLotok_Click(); };
    cboTipLotka->onClick = [this] { cboTipLotka_Click(); };
    lvwInf->onItemClick = [this](int row) { lvwInf_ItemClick(row); };
    chkKrushka->onClick = [this] { chkKrushka_Click(); };
    cboKrushLotok->onClick = [this] { cboKrushLotok_Click(); };
    txtDlinaTrassu->setNumberKind(platform::NumberKind::Length);
    txtDlinaTrassu->rule = [this] { return txtDlinaTrassu_Validate(); };
    cmdYes->onClick = [this] { cmdYes_Click(); };

    cboTipPodvesa->onClick = [this] { cboTipPodvesa_Click(); };
    for (int i = 0; i < Command1.size(); ++i)
        Command1[i]->onClick = [this, i] { Command1_Click(i); };
    cmdLeft->onClick = [this] { cmdLeft_Click(); };
    cmdRight->onClick = [this] { cmdRight_Click(); };
    txtKrMetr->setNumberKind(platform::NumberKind::Pitch);
    txtKrMetr->rule = [this] { return txtKrMetr_Validate(); };
    // Enter in the pitch and height boxes goes to their KeyPress handlers with the Enter code.
    // Those handlers validate the box and move the focus on.
    platform::focus::onEnterKey(txtKrMetr, [this] { txtKrMetr_KeyPress(kEnterKey); });
    txtVusotaPodvesa->rule = [this] { return txtVusotaPodvesa_Validate(); };
    platform::focus::onEnterKey(txtVusotaPodvesa, [this] { txtVusotaPodvesa_KeyPress(kEnterKey); });
    txtVusotaPodvesa->onLostFocus = [this] { txtVusotaPodvesa_LostFocus(); };
    cmdPodtverdity->onClick = [this] { cmdPodtverdity_Click(); };

    for (int i = 0; i < Command2.size(); ++i)
        Command2[i]->onClick = [this, i] { Command2_Click(i); };
    cmdPodtverdity3->onClick = [this] { cmdPodtverdity3_Click(); };

    lvwAks->onItemClick = [this](int row) { lvwAks_ItemClick(row); };
    txtKol88->setNumberKind(platform::NumberKind::Quantity);
    txtKol88->rule = [this] { return txtKol88_Validate(); };
    cmdPomen->onClick = [this] { cmdPomen_Click(); };
    // Enter in the quantity box presses Добавить, just as Enter in the kit boxes presses their
    // Подтвердить buttons below.
    platform::pressOnEnter(txtKol88, cmdPomen);
    cboPerehodnik->onClick = [this] { cboPerehodnik_Click(); };
    cmdPodtverdity4->onClick = [this] { cmdPodtverdity4_Click(); };

    cmdNovUchast->onClick = [this] { cmdNovUchast_Click(); };
    cmdFinish->onClick = [this] { cmdFinish_Click(); };
    cmdExcel->onClick = [this] { cmdExcel_Click(); };
    cmdSave->onClick = [this] { cmdSave_Click(); };
    cmdSgrup->onClick = [this] { cmdSgrup_Click(); };
    lvwSpecAll->onColumnClick = [this](int column) { lvwSpecAll_ColumnClick(column); };
    cmbKS->onClick = [this] { cmbKS_Click(); };
    cmdPodtvZam->onClick = [this] { cmdPodtvZam_Click(); };
    cmdUd->onClick = [this] { cmdUd_Click(); };
    // All four kit boxes read quantities, including txtDost, which only the program fills. Only
    // the three editable boxes get a rule.
    for (platform::ValidatingEdit *kitCount : {txtDost, txtZam, txtDob, txtUd})
        kitCount->setNumberKind(platform::NumberKind::Quantity);
    txtZam->rule = [this] { return txtZam_Validate(); };
    txtDob->rule = [this] { return txtDob_Validate(); };
    txtUd->rule = [this] { return txtUd_Validate(); };
    platform::pressOnEnter(txtZam, cmdPodtvZam);
    platform::pressOnEnter(txtDob, cmdPodtvZam);
    platform::pressOnEnter(txtUd, cmdUd);
}

void frmProjectTrassa::formLoad()
{
    // The window at its designed size, then scaled when the screen is smaller than the design.
    setFormGeometryTwips(0, 0, design::kWindowWidth, design::kWindowHeight);
    if (RESIZE::LoadRule(this, scale_, size_, &RESIZE::ResizeFormControls)) {
        // The scaling resized the window: that first resize only arms the later ones.
        RESIZE::ResizeRule(this, scale_, size_, &RESIZE::ResizeFormControls);
    }
    Step1::FillExecutionTypes(cboTipIspolneniyLotok);
    // When a main frame exists, the window is then set to that frame's scale area.
    if (platform::MainFrame *m = platform::mainFrame())
        setFormGeometryTwips(0, 0, m->scaleWidthTwips(), m->scaleHeightTwips());
    Step1::LoadImage(Image1, kEmblem);
    // The section list has five columns. Sub-items 1 to 4 are the columns TrayPartsRows' constants
    // name: Артикул, Шт, Тип and Участок.
    lvwSpec->list()->setHeaders({QStringLiteral("Наименование"), QStringLiteral("Артикул"), QStringLiteral("Шт"),
                                 QStringLiteral("Тип"), QStringLiteral("Участок №")});
}

void frmProjectTrassa::layoutControls()
{
    TrayLayout::LayoutWindow(*this);
}

void frmProjectTrassa::Form_Resize()
{
    resizeAndLayOut();
}

// ---- Window and navigation ----

void frmProjectTrassa::TabStrip1_Click()
{
    // Tab 2 is the specification tab. Any other tab is shown with the step saved at the last
    // switch. On tab 2 the step is the first of fra1 to fra3 whose own visibility is set, or 4
    // when none is. That step is stored in state() and lblNumStep before the tab is shown.
    const int t = TabStrip1->selectedTab();
    if (t != 2) {
        Specification::ShowSpecTab(t, state().SpecTabStep);
        return;
    }
    int step = 4;
    if (platform::ownVisible(fra1))
        step = 1;
    else if (platform::ownVisible(fra2))
        step = 2;
    else if (platform::ownVisible(fra3))
        step = 3;
    state().SpecTabStep = step;
    lblNumStep->setText(QString::number(step));
    Specification::ShowSpecTab(2, step);
    // Grouping and export wait for the tray row's quantity, which the hanger step writes.
    const platform::ReportModel *rows = lvwSpec->list();
    const int lot = TrayRules::trayRowOf(rows);
    // Column 2 is Шт. A missing tray row counts the same as an empty one.
    if (lot == 0 || rows->cell(lot, 2).isEmpty()) {
        cmdSgrup->hide();
        cmdExcel->hide();
    }
}

void frmProjectTrassa::cmdBack_Click()
{
    // Goes from step 2 back to step 1. The product list is refilled for the chosen type and the
    // hanger rows leave the section. The tray and lid rows stay, and step 1's confirm empties the
    // section before writing them again.
    if (!platform::validateFocused(this))
        return;
    fra2Upr::ResetStep2Frame();
    Global::FillProductListByType(cboTipIspolneniyLotok->text(), cboTipLotka->text(), lvwInf, Image1, Picture1);
    fra2Upr::RemoveHangerRows(lvwSpec);
    // The lid controls come back only when the lid combo has a first entry and a lid was wanted.
    // The first lid is then chosen again.
    if (!cboKrushLotok->entry(0).isEmpty() && chkKrushka->value() == 1) {
        chkKrushka->show();
        cboKrushLotok->show();
        cboKrushLotok->selectIndex(0);
    }
}

void frmProjectTrassa::cmdBack3_Click()
{
    // Goes from step 3 back to step 2. The connector rows leave the section, and the hanger
    // composition is rebuilt into lvwInf from the "pod" rows. Then the variant buttons are rebuilt
    // for the current type, tray and height.
    if (!platform::validateFocused(this))
        return;
    fraVuborUPR::ResetStep3Frame();
    fra3Upr::RemoveConnectorRows(lvwSpec);
    fra3Upr::RestoreHangerComposition(lvwSpec, lvwInf);
    if (!Step2::RebuildHangerButtons(cboTipPodvesa->text(), lblLotok->text(), txtVusotaPodvesa->text())) {
        fra2Upr::ClearHangerButtonDefaults();
        platform::msgBox(QStringLiteral("Выбрете тип!!"));
    }
    lbStep2Inf->setText(kHangerNote);
}

void frmProjectTrassa::cmdBack4_Click()
{
    // Goes from step 4 back to step 3. The accessory and adapter rows leave the section, and the
    // connector composition is restored from its rows. The note box then gives way to the
    // composition list.
    if (!platform::validateFocused(this))
        return;
    Step3::ResetStep4Frame();
    Step3::RemoveAccessoryRows(lvwSpec);
    fra4Upr::RestoreConnectorComposition(lvwSpec, lvwInf);
    Step3::SetupConnectorButtons(cboTipLotka->text());
    lblVuborInf->setText(QStringLiteral("Состав соединителя:"));
    txt1488->hide();
    lvwInf->show();
}

// ---- Step 1 ----

void frmProjectTrassa::cboTipIspolneniyLotok_Click()
{
    // A new execution type refills the tray list, so the chosen tray is cleared and the lid choice
    // is unticked and hidden.
    lblLotok->setText(QString());
    chkKrushka->setValue(0);
    chkKrushka->hide();
    cboKrushLotok->hide();
    Step1::FillProductListByExecution(cboTipIspolneniyLotok->text(), lvwInf, cboTipLotka, Image1, Picture1);
}

void frmProjectTrassa::cboTipLotka_Click()
{
    lblLotok->setText(QString());
    chkKrushka->setValue(0);
    chkKrushka->hide();
    cboKrushLotok->hide();
    Global::FillProductListByType(cboTipIspolneniyLotok->text(), cboTipLotka->text(), lvwInf, Image1, Picture1);
}

void frmProjectTrassa::lvwInf_ItemClick(int row)
{
    const platform::ReportModel *m = lvwInf->list();
    // Rows count from 1, and a row outside the list is ignored.
    if (row < 1 || row > m->count())
        return;
    const QString text = m->row(row).text;
    // Only in step 1 does the click choose the tray and load its lids. In steps 2 and 3 the click
    // only shows the part's picture, and otherwise it does nothing.
    if (platform::ownVisible(fra1)) {
        lblLotok->setText(text);
        Step1::FillLidCombo(lblLotok->text(), cboKrushLotok, chkKrushka);
        fraVuborUPR::ShowProductPicture(text);
    } else if (platform::ownVisible(fra2) || platform::ownVisible(fra3)) {
        fraVuborUPR::ShowProductPicture(text);
    }
}

void frmProjectTrassa::chkKrushka_Click()
{
    // Whichever way the box is clicked, the lid combo goes back to its first entry.
    cboKrushLotok->selectIndex(0);
}

void frmProjectTrassa::cboKrushLotok_Click()
{
    fraVuborUPR::ShowProductPicture(cboKrushLotok->text());
}

bool frmProjectTrassa::txtDlinaTrassu_Validate()
{
    // Any number is accepted and written back without its sign. Text is refused in red with a
    // message, and the box keeps what was typed.
    const std::optional<double> v = platform::parseNumber(txtDlinaTrassu->text());
    if (v) {
        txtDlinaTrassu->setText(platform::formatNumber(std::abs(*v)));
        txtDlinaTrassu->setRefusedLook(false);
        return true;
    }
    txtDlinaTrassu->setRefusedLook(true);
    platform::msgBox(QStringLiteral("Вы ввели текст!"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
    return false;
}

void frmProjectTrassa::cmdYes_Click()
{
    // An empty box is the step's own refusal: it names what is missing.
    if (!platform::validateFocused(this) || !platform::recheck({txtDlinaTrassu}, false))
        return;
    // Step1::refusalOf returns an empty text when nothing is missing or wrong, and the step then
    // goes on.
    const QString refusal =
        Step1::refusalOf(txtDlinaTrassu->text(), lblLotok->text(), cboKrushLotok->text(), chkKrushka->value() == 1);
    if (!refusal.isEmpty()) {
        platform::msgBox(refusal, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
    } else if (!TrayRules::trayCount(txtDlinaTrassu->text()) ||
               TrayRules::tooManyHangers(txtDlinaTrassu->text(), txtKrMetr->text())) {
        // The hangers are counted with the pitch the next step starts from.
        txtDlinaTrassu->refuse(platform::uncountableMessage(platform::NumberKind::Length));
    } else {
        // The section is emptied before the tray and lid rows are added, so confirming step 1
        // again after going back does not leave the earlier rows.
        fra1UPR::ClearListItems(lvwSpec);
        fra2Upr::FillHangerTypeCombo(cboTipPodvesa);
        fra1->setEnabled(false);
        fra1->hide();
        fra2->show();
        fraVuborUPR::ClearInfoPanel();
        Step1::AddProductRows(lblLotok->text(), lvwSpec, cboKrushLotok->text());
        lvwInf->list()->clearHeaders();
        lvwInf->list()->clearRows();
        Step1::LoadImage(Image1, kEmblem);
        // The hanger label is counted now with the pitch box's current value, so step 2 opens with
        // a count.
        fra2Upr::ComputeHangerCount();
        fraVuborUPR::CenterInfoImage();
        lblVuborInf->setText(QStringLiteral("Состав подвеса:"));
        lbStep2Inf->setText(kHangerNote);
    }
    // Runs whether or not the step went on. Each confirm of steps 1 to 3 forgets the last adapter,
    // which only step 4's confirm records.
    state().LastAdapterName.clear();
}

// ---- Step 2 ----

void frmProjectTrassa::cboTipPodvesa_Click()
{
    // A new hanger type empties the composition list, which belonged to the previous type's
    // variant, and rebuilds the variant buttons from the type, tray and height. When the rebuild
    // fails, the buttons lose their default state and the user is asked for a type.
    clearList(lvwInf);
    if (!Step2::RebuildHangerButtons(cboTipPodvesa->text(), lblLotok->text(), txtVusotaPodvesa->text())) {
        fra2Upr::ClearHangerButtonDefaults();
        platform::msgBox(QStringLiteral("Выберите тип!!"));
    }
}

void frmProjectTrassa::Command1_Click(int index)
{
    // Nothing happens while the focused box fails its check. Otherwise the composition of variant
    // index + 1 fills lvwInf.
    if (!platform::validateFocused(this))
        return;
    Step2::FillHangerComposition(lblLotok->text(), index + 1, cboTipPodvesa->text(), lvwInf);
}

void frmProjectTrassa::cmdLeft_Click()
{
    if (!platform::validateFocused(this))
        return;
    fra2Upr::ScrollHangerButtonsLeft();
}

void frmProjectTrassa::cmdRight_Click()
{
    if (!platform::validateFocused(this))
        return;
    fra2Upr::ScrollHangerButtonsRight();
}

bool frmProjectTrassa::txtKrMetr_Validate()
{
    // The pitch first passes its own check. Then the route length at this pitch must not give more
    // hangers than the program counts. Only a pitch passing both updates the hanger label.
    // Example: 10 m at 1,5 m shows 7.
    if (!applyMeasureCheck(txtKrMetr, TrayPartsCounts::checkHangerPitch(txtKrMetr->text())))
        return false;
    if (TrayRules::tooManyHangers(txtDlinaTrassu->text(), txtKrMetr->text())) {
        txtKrMetr->refuse(platform::uncountableMessage(platform::NumberKind::Pitch));
        return false;
    }
    fra2Upr::ComputeHangerCount();
    return true;
}

void frmProjectTrassa::txtKrMetr_KeyPress(int keyAscii)
{
    // Only Enter acts, and only when the box passes its rule. The focus then moves out of the box
    // to cmdBack.
    if (keyAscii != kEnterKey || !txtKrMetr->validateNow())
        return;
    fra2Upr::ComputeHangerCount();
    cmdBack->setFocus(Qt::OtherFocusReason);
}

bool frmProjectTrassa::txtVusotaPodvesa_Validate()
{
    // The height's own check only. No count is redone here; the variant buttons follow the height
    // when the box loses focus.
    return applyMeasureCheck(txtVusotaPodvesa, TrayPartsCounts::checkHangerHeight(txtVusotaPodvesa->text()));
}

void frmProjectTrassa::txtVusotaPodvesa_KeyPress(int keyAscii)
{
    if (keyAscii != kEnterKey || !txtVusotaPodvesa->validateNow())
        return;
    cmdBack->setFocus(Qt::OtherFocusReason);
}

void frmProjectTrassa::txtVusotaPodvesa_LostFocus()
{
    // The ceiling and floor variants depend on whether the hanger is longer than 1 m.
    if (!Step2::RebuildHangerButtons(cboTipPodvesa->text(), lblLotok->text(), txtVusotaPodvesa->text()))
        platform::msgBox(QStringLiteral("Выбрете тип!!"));
}

void frmProjectTrassa::cmdPodtverdity_Click()
{
    // An empty box is the step's own refusal: it names what is missing.
    if (!platform::validateFocused(this) || !platform::recheck({txtVusotaPodvesa, txtKrMetr}, false))
        return;
    // The emptiness checks run in this order, so the first empty box is the one named.
    if (cboTipPodvesa->text().isEmpty()) {
        refuse(QStringLiteral("Вы не указали тип подвеса!"));
        return;
    }
    if (txtVusotaPodvesa->text().isEmpty()) {
        refuse(QStringLiteral("Вы не указали высоту подвеса!"));
        return;
    }
    if (txtKrMetr->text().isEmpty()) {
        refuse(QStringLiteral("Вы не указали шаг подвеса!"));
        return;
    }
    // An empty composition means that no variant was chosen or that the type has none for this
    // tray.
    if (lvwInf->list()->count() == 0) {
        refuse(QStringLiteral("Вы не указали тип подвеса,либо подвесы данного типа для выбранного лотка отсутствуют!"));
        return;
    }
    if (!hangerStepCountable())
        return;
    // The earlier hanger rows go first, so confirming again after going back does not add them
    // twice. GoToConnectorStep recounts the labels before the new rows are written.
    fra2Upr::RemoveHangerRows(lvwSpec);
    fra2Upr::GoToConnectorStep();
    fra3Upr::ComputeConnectorCount();
    Step2::AddHangerRows(lvwSpec, lvwInf);
    lblVuborInf->setText(QStringLiteral("Состав соединителя:"));
    Step1::LoadImage(Image1, kEmblem);
    Step2::CenterInfoImage();
    Step3::SetupConnectorButtons(cboTipLotka->text());
    Form_Resize();
    // As in step 1, the adapter name is forgotten.
    state().LastAdapterName.clear();
}

// The rows the hanger step writes are counts the program keeps: the hangers from the length and
// the pitch, the parts per hanger, the profiles, the trays and lids on every tier.
bool frmProjectTrassa::hangerStepCountable()
{
    const QString length = txtDlinaTrassu->text(), pitch = txtKrMetr->text();
    if (TrayRules::tooManyHangers(length, pitch)) {
        txtKrMetr->refuse(platform::uncountableMessage(platform::NumberKind::Pitch));
        return false;
    }
    // A count that cannot be made is taken as 0 here, because its overflow was refused just above.
    // Example: 7 hangers, 2 tiers and 4 trays. Each part's Шт times 7 must be countable, and so
    // must 2 · 2 · 7 = 28 and 3 · 2 · 4 = 24.
    const double hangers = static_cast<double>(TrayRules::hangerCount(length, pitch).value_or(0));
    const double tiers = platform::numberOr0(lblKolTrassKoef->text());
    const double trays = static_cast<double>(TrayRules::trayCount(length).value_or(0));
    // A lid of catalog pieces is never more than three per tray.
    if (!TrayPartsRows::quantitiesCountable(*lvwInf->list(), TrayPartsRows::kQuantityColumn, hangers) ||
        !platform::countable(2 * tiers * hangers) || !platform::countable(3 * tiers * trays)) {
        uncountable(platform::NumberKind::Length);
        return false;
    }
    return true;
}

// ---- Step 3 ----

void frmProjectTrassa::Command2_Click(int index)
{
    // Once the focused box passes, the composition of connector variant index + 1 fills lvwInf.
    if (!platform::validateFocused(this))
        return;
    fra3Upr::FillConnectorComposition(lblLotok->text(), index + 1, lvwInf);
}

void frmProjectTrassa::cmdPodtverdity3_Click()
{
    if (!platform::validateFocused(this))
        return;
    if (lvwInf->list()->count() == 0) {
        refuse(QStringLiteral("Вы не указали тип соединения!"));
    } else if (!TrayPartsRows::quantitiesCountable(*lvwInf->list(), TrayPartsRows::kQuantityColumn,
                                                   platform::numberOr0(lblKolSoedKoef->text()))) {
        // Reached when some part's Шт times the connector count in lblKolSoedKoef is beyond what
        // the program keeps.
        uncountable(platform::NumberKind::Length);
    } else {
        // Step 4's lists are read before the section's connector rows are replaced: a refused read
        // leaves the section as it was.
        fra4Upr::FillAccessoryList(lblLotok->text(), lvwAks);
        Step4_1::FillAdapterCombo(lblLotok->text());
        fra3->setEnabled(false);
        fra4->show();
        fra3->hide();
        // The old connector rows go before the new ones are added, so going back to step 3 and
        // confirming again leaves only one set.
        fra3Upr::RemoveConnectorRows(lvwSpec);
        fra3Upr::AddConnectorRows(lvwSpec, lvwInf);
        Step1::LoadImage(Image1, kEmblem);
        Step2::CenterInfoImage();
        lblVuborInf->setText(QString());
        txt1488->show();
        fraVuborUPR::LoadNoteText();
    }
    state().LastAdapterName.clear();
}

// ---- Step 4 ----

void frmProjectTrassa::lvwAks_ItemClick(int row)
{
    // Rows count from 1, and a click outside the list is ignored. The clicked accessory's name and
    // Шт fill the edit pair. Its row number goes into the hidden lblItem, where Добавить looks for
    // it.
    const platform::ReportModel *m = lvwAks->list();
    if (row < 1 || row > m->count())
        return;
    const QString name = m->row(row).text;
    lblKol88->setText(name);
    txtKol88->setText(m->cell(row, TrayPartsRows::kQuantityColumn));
    lblItem->setText(QString::number(row));
    // The row the label holds is the row the list shows chosen, however the click came.
    lvwAks->showChosen(row);
    fraVuborUPR::ShowProductPicture(name);
    fraVuborUPR::ShowProductDescription(name);
}

bool frmProjectTrassa::txtKol88_Validate()
{
    // countText turns a number into its nearest whole count without sign, so 2,6 becomes 3. Text
    // is refused in red.
    if (const std::optional<QString> count = TrayPartsCounts::countText(txtKol88->text())) {
        txtKol88->setText(*count);
        txtKol88->setRefusedLook(false);
        return true;
    }
    txtKol88->setRefusedLook(true);
    platform::msgBox(QStringLiteral("Вы ввели текст!"), MsgButtons::Ok, MsgIcon::Critical, kInputErrorTitle);
    return false;
}

void frmProjectTrassa::cmdPomen_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtKol88}))
        return;
    // The quantity lands only on the row lblItem names, and only while lvwAks shows that row
    // chosen. Otherwise nothing changes and the user is told to pick an accessory.
    if (!TrayPartsRows::setChosenQuantity(lvwAks, lblItem->text(), txtKol88->text()))
        refuse(QStringLiteral("Вы не указали аксессуар!"));
}

void frmProjectTrassa::cboPerehodnik_Click()
{
    const QString name = cboPerehodnik->text();
    // An adapter name, neither empty nor "Нет", ticks the adapter box and shows its picture and
    // text. Anything else unticks the box.
    if (TrayPartsRows::adapterChosen(name)) {
        chPerehodnik->setValue(1);
        fraVuborUPR::ShowProductPicture(name);
        fraVuborUPR::ShowProductDescription(name);
    } else {
        chPerehodnik->setValue(0);
    }
}

void frmProjectTrassa::cmdPodtverdity4_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Both checks run before any row is removed, so a refusal leaves the section as it was.
    // Example: with 2 tiers, an accessory quantity of 5 becomes 10 in its "acs" row.
    const double tiers = platform::numberOr0(lblKolTrassKoef->text());
    if (!TrayPartsRows::accessoriesCountable(*lvwAks->list(), tiers) ||
        !TrayPartsRows::adapterCountable(chPerehodnik->value() == 1, cboPerehodnik->text(), tiers)) {
        uncountable(platform::NumberKind::Quantity);
        return;
    }
    Step3::RemoveAccessoryRows(lvwSpec);
    fra4Upr::AddAccessoryRows(lvwSpec, lvwAks);
    Step4_1::AddAdapterRows(lvwSpec, chPerehodnik, cboPerehodnik);
    // A confirmed step 4 ends on the specification tab.
    TabStrip1->selectTab(2);
    lblVuborInf->setText(QString());
    // This is the only place the adapter name is recorded; the earlier confirms clear it.
    state().LastAdapterName = cboPerehodnik->text();
}

// ---- The specification tab and the kit corrections: their rules come with those parts ----

void frmProjectTrassa::cmdNovUchast_Click()
{
    if (!platform::validateFocused(this))
        return;
    NewPart_Step5::NewSection();
}

void frmProjectTrassa::cmdFinish_Click()
{
    if (!platform::validateFocused(this))
        return;
    // shown is true when the grouped view was hidden before the click. Only then is the view built
    // and shown, and the kit frame is enabled only in that case.
    bool shown;
    if (opt1->isChecked()) {
        shown = !platform::ownVisible(lvwSpecGroup);
        if (shown) {
            Specification::GroupSectionSpec(lvwSpecGroup);
            Specification::ShowSectionGroupView();
        }
    } else {
        shown = !platform::ownVisible(lvwSpecAllGroup);
        // wholeProject receives one callback that builds the project list from the section list
        // and another that groups it when shown holds. The second callback reads shown by
        // reference.
        SpecGrouping::wholeProject(
            lvwSpecAll, [this] { NewPart_Step5::BuildProjectSpec(lvwSpecAll, lvwSpec); },
            [&] {
                if (shown) {
                    Specification::GroupProjectSpec(lvwSpecAllGroup);
                    Specification::ShowProjectGroupView();
                }
            });
    }
    fraZamena->setEnabled(shown);
}

void frmProjectTrassa::cmdExcel_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Exports the grouped list when it is the one visible for the chosen option, and the flat list
    // otherwise.
    if (opt1->isChecked()) {
        if (platform::ownVisible(lvwSpecGroup))
            Excel88::ExportSpecGroupedToExcel(lvwSpecGroup);
        else
            Excel88::ExportSpecListToExcel(lvwSpec);
    } else {
        if (platform::ownVisible(lvwSpecAllGroup))
            Excel88::ExportSpecGroupedToExcel(lvwSpecAllGroup);
        else
            Excel88::ExportSpecListToExcel(lvwSpecAll);
    }
}

void frmProjectTrassa::cmdSave_Click()
{
    if (!platform::validateFocused(this))
        return;
    // An empty section is refused. Otherwise the save window is brought forward, and the saving is
    // left to it.
    if (lvwSpec->list()->count() == 0) {
        platform::msgBox(QStringLiteral("Текущий участок пуст. Операция невозможна!"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical, QStringLiteral("Некорректные данные!"));
        return;
    }
    platform::forms::get<storage::frmSave>()->bringToFront();
}

void frmProjectTrassa::cmdSgrup_Click()
{
    if (!platform::validateFocused(this))
        return;
    // Unlike cmdFinish, a second click hides the grouped view again and shows the flat list. The
    // kit frame is enabled only while a grouped view is shown.
    bool shown;
    if (opt1->isChecked()) {
        shown = !platform::ownVisible(lvwSpecGroup);
        if (shown) {
            Specification::GroupSectionSpec(lvwSpecGroup);
            Specification::ShowSectionGroupView();
        } else {
            lvwSpecGroup->hide();
            lvwSpec->show();
        }
    } else {
        shown = !platform::ownVisible(lvwSpecAllGroup);
        if (shown) {
            Specification::GroupProjectSpec(lvwSpecAllGroup);
            Specification::ShowProjectGroupView();
        } else {
            lvwSpecAllGroup->hide();
            lvwSpecAll->show();
        }
    }
    fraZamena->setEnabled(shown);
}

void frmProjectTrassa::lvwSpecAll_ColumnClick(int column)
{
    Specification::SortListByColumn(lvwSpecAll, column);
}

void frmProjectTrassa::cmbKS_Click()
{
    const QString kit = cmbKS->text();
    // txtDost shows how many of the chosen kit the grouped section list holds.
    Specification::FindSpecQuantity(kit, lvwSpecGroup, txtDost);
    // Only two kits are told apart. The hidden article matches the chosen kit, and the replacement
    // label names the other kit: the double for the single kit, and the single for any other
    // choice.
    const bool single = kit == Specification::kSingleKit;
    lblartzam->setText(single ? Specification::kSingleKitArticle : Specification::kDoubleKitArticle);
    lblzamna2->setText(single ? Specification::kDoubleKit : Specification::kSingleKit);
}

namespace
{

void kitRefusal(const QString &text)
{
    platform::msgBox(text, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Проверка"));
}

} // namespace

void frmProjectTrassa::cmdPodtvZam_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtZam, txtDob}))
        return;
    const QString kit = cmbKS->text();
    if (kit.isEmpty()) {
        kitRefusal(QStringLiteral("Выберите соединительный комплект!"));
        return;
    }
    // Example: with 10 kits in the project, replacing 12 is refused. Replacing 0 takes the
    // add-only path below.
    if (platform::numberOr0(txtDost->text()) < platform::numberOr0(txtZam->text())) {
        kitRefusal(QStringLiteral("Нельзя заменить больше\t") + txtDost->text());
        return;
    }
    // Every kit row the change writes stays within what the program counts; the rows it leaves
    // alone, and the other products' sums, are no concern of a kit correction.
    if (!Specification::KitChangeCountable(kit, lvwSpecGroup, txtDost->text(), txtZam->text(), txtDob->text())) {
        uncountable(platform::NumberKind::Quantity);
        return;
    }
    // A replacement above 0 goes through ReplaceSpecQuantity, which also gets the add box. A
    // replacement of 0 only adds txtDob's count and then reads the project count again.
    if (platform::numberOr0(txtZam->text()) != 0) {
        Specification::ReplaceSpecQuantity(kit, lvwSpecGroup, txtZam, txtDob, lblartzam, txtDost);
    } else {
        Specification::AddKitQuantity(kit, lvwSpecGroup, txtDob);
        Specification::FindSpecQuantity(kit, lvwSpecGroup, txtDost);
    }
}

void frmProjectTrassa::cmdUd_Click()
{
    if (!platform::validateFocused(this) || !platform::recheck({txtUd}))
        return;
    const QString kit = cmbKS->text();
    if (kit.isEmpty()) {
        kitRefusal(QStringLiteral("Выберите соединительный комплект!"));
        return;
    }
    // The same bound as for replacing applies: no more can be removed than the project holds.
    // After the reduction, txtDost is read again.
    if (platform::numberOr0(txtDost->text()) < platform::numberOr0(txtUd->text())) {
        kitRefusal(QStringLiteral("Нельзя удалить больше\t") + txtDost->text());
        return;
    }
    Specification::ReduceSpecQuantity(kit, lvwSpecGroup, txtUd);
    Specification::FindSpecQuantity(kit, lvwSpecGroup, txtDost);
}

// The kit counts: a number becomes its nearest whole number without sign; text is refused.
bool frmProjectTrassa::validateKitCount(platform::ValidatingEdit *box)
{
    // Shared by the three editable kit boxes. A refusal keeps the typed text, drawn in red.
    if (const std::optional<QString> count = TrayPartsCounts::countText(box->text())) {
        box->setText(*count);
        box->setRefusedLook(false);
        return true;
    }
    box->setRefusedLook(true);
    platform::msgBox(QStringLiteral("Вы ввели текст!"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
    return false;
}

bool frmProjectTrassa::txtZam_Validate()
{
    return validateKitCount(txtZam);
}
bool frmProjectTrassa::txtDob_Validate()
{
    return validateKitCount(txtDob);
}
bool frmProjectTrassa::txtUd_Validate()
{
    return validateKitCount(txtUd);
}

} // namespace wizards::tray
