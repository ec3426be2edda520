/*
 * Keeps a project's sections (участки) in working tables, each section's rows marked by its
 * caption in the Участок column. The first part empties all working tables or deletes one
 * section's rows from the step and spec tables of the plain, KK, Труба and Рукав kinds. The tray
 * part writes a row for each step reached in the tray window, saves its spec list, and restores a
 * section by reading its highest step, showing that step's frame and replaying each stored row
 * into the controls. trayKind bundles these as callbacks for the generic section switching. The
 * current caption is read from panel 5 throughout.
 */
#include "sections/NewPart_Step5.h"

#include "db/Db.h"
#include "platform/MainFrame.h"

namespace NewPart_Step5
{

const QStringList &workingTables()
{
    // These are the nine tables that ClearAllWorkingTables empties: the step and spec tables of
    // each section kind, plus the active section's spec table.
    static const QStringList t = {
        QStringLiteral("ТекущийПроект"),
        QStringLiteral("ТекущийПроектКК"),
        QStringLiteral("ТекущийПроектТруба"),
        QStringLiteral("ТекущийПроектРукав"),
        QStringLiteral("ТекущийПроектСпецификация"),
        QStringLiteral("ТекущийПроектСпецификацияКК"),
        QStringLiteral("ТекущийПроектСпецификацияТруба"),
        QStringLiteral("ТекущийПроектСпецификацияРукав"),
        QStringLiteral("ТекущийПроектАктивныйУчастокСпецификация"),
    };
    return t;
}

void ClearAllWorkingTables()
{
    // The deletes of all nine tables are committed together once the loop ends.
    db::Transaction tx;
    for (const QString &t : workingTables())
        db::execute(QStringLiteral("DELETE FROM \"%1\"").arg(t));
    tx.commit();
}

// Both tables lose the rows whose Участок equals the caption, which is bound as a parameter; the
// two deletes are committed together.
void deleteSectionRowsOf(const QString &stepTable, const QString &specTable, const QString &caption)
{
    db::Transaction tx;
    db::execute(QStringLiteral("DELETE FROM \"%1\" WHERE Участок = ?").arg(stepTable), {caption});
    db::execute(QStringLiteral("DELETE FROM \"%1\" WHERE Участок = ?").arg(specTable), {caption});
    tx.commit();
}

void DeleteSectionRows()
{
    // The section deleted is always the one whose caption is shown in panel 5.
    deleteSectionRowsOf(QStringLiteral("ТекущийПроект"), QStringLiteral("ТекущийПроектСпецификация"),
                        platform::panelText(5));
}

} // namespace NewPart_Step5

void NewPart_Step5_KK::DeleteSectionRowsKK()
{
    // These are the same deletion for the KK, Труба and Рукав tables, each against its own step
    // and spec table pair.
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектКК"), QStringLiteral("ТекущийПроектСпецификацияКК"),
                                       platform::panelText(5));
}

void NewPart_Step5_Trube::DeleteSectionRowsTrube()
{
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектТруба"),
                                       QStringLiteral("ТекущийПроектСпецификацияТруба"), platform::panelText(5));
}

void NewPart_Step5_Rukav::DeleteSectionRowsRukav()
{
    NewPart_Step5::deleteSectionRowsOf(QStringLiteral("ТекущийПроектРукав"),
                                       QStringLiteral("ТекущийПроектСпецификацияРукав"), platform::panelText(5));
}

// ---- The tray section ----

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Messages.h"
#include "platform/RuNumber.h"
#include "sections/frmContainer.h"
#include "wizards/ProductTypeCatalog.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/Step2.h"
#include "wizards/tray/Step3.h"
#include "wizards/tray/Step4.h"
#include "wizards/tray/TrayPartsRows.h"
#include "wizards/tray/TrayRules.h"
#include "wizards/tray/fraVuborUPR.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QPixmap>

namespace NewPart_Step5
{

using wizards::tray::frmProjectTrassa;

namespace
{
const QString kStepTable = QStringLiteral("ТекущийПроект");
const QString kSpecTable = QStringLiteral("ТекущийПроектСпецификация");
const QString kLogo = QStringLiteral("\\Pictures\\Emblem.jpg");

// Keywords for the tray spec item kinds, passed to makeStoredKey and storeSpecRows. Each entry
// carries either a short key or a number.
const QList<KeyWord> &trayWords()
{
    static const QList<KeyWord> w = {
        {QStringLiteral("Лоток"), QStringLiteral("lot")}, {QStringLiteral("Крышка"), QStringLiteral("krush")},
        {QStringLiteral("Подвес"), QString(), 4},         {QStringLiteral("Соединитель"), QString(), 5},
        {QStringLiteral("Переходник"), QString(), 4},     {QStringLiteral("Аксессуар"), QString(), 5},
    };
    return w;
}

frmProjectTrassa *openTray()
{
    // A null result means the tray window is not open, and every caller checks for it.
    return platform::forms::peek<frmProjectTrassa>();
}

void clearList(platform::ReportListView *list)
{
    // Headers go as well as rows, so the restore functions rebuild the list from nothing.
    list->list()->clearHeaders();
    list->list()->clearRows();
}

// The step lists hold what the user typed and the step rows do not store: brought back from
// the reloaded section list.
void resyncStepLists()
{
    frmProjectTrassa *w = openTray();
    if (!w)
        return;
    // The route count comes from the label as a number (0 when it does not parse), together with
    // the tray type text.
    TrayPartsRows::restoreStoredQuantities(*w->lvwSpec->list(), *w->lvwAks->list(),
                                           platform::numberOr0(w->lblKolTrassKoef->text()), w->cboTipLotka->text());
    // A confirmation of the hanger or connector step reads its composition, which the restore
    // could not rebuild before the section's rows were back.
    if (platform::ownVisible(w->fra2)) {
        clearList(w->lvwInf);
        fra3Upr::RestoreHangerComposition(w->lvwSpec, w->lvwInf);
    } else if (platform::ownVisible(w->fra3)) {
        clearList(w->lvwInf);
        fra4Upr::RestoreConnectorComposition(w->lvwSpec, w->lvwInf);
    }
}
} // namespace

void StoreSectionSteps(platform::CheckBox *adapter)
{
    frmProjectTrassa *w = openTray();
    if (!w)
        return;
    // On tab 1 the step comes from the visible frame: fra1 gives 1, fra2 gives 2, fra3 gives 3,
    // and none of them gives 4. It is written to lblNumStep, which decides how many rows are
    // stored.
    if (w->TabStrip1->selectedTab() == 1) {
        int step = 4;
        if (platform::ownVisible(w->fra1))
            step = 1;
        else if (platform::ownVisible(w->fra2))
            step = 2;
        else if (platform::ownVisible(w->fra3))
            step = 3;
        w->lblNumStep->setText(QString::number(step));
    }
    // This is clamped to 1..4, so unreadable text (toInt gives 0) still stores the step 1 row, and
    // progress[k - 1] stays in range.
    const int k = std::clamp(w->lblNumStep->text().toInt(), 1, 4);
    const QString c = platform::panelText(5);
    StepRowData row1{{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("ТипЛотка"),
                      QStringLiteral("Лоток"), QStringLiteral("Крышка"), QStringLiteral("ДлинаТрассы")},
                     {c, 1, w->cboTipIspolneniyLotok->text(), w->lblLotok->text(), w->cboKrushLotok->text(),
                      w->txtDlinaTrassu->text()}};
    // Tray and lid counts exist only from step 3 on, so only then is step 1's row widened with
    // them.
    if (k >= 3) {
        row1.fields << QStringLiteral("КолЛотков") << QStringLiteral("КолКрышек");
        row1.values << w->lblKolLotkovKoef->text() << w->lblKolKrushekKoef->text();
    }
    QList<StepRowData> rows{row1};
    // There is one row per step reached: k = 3 stores the rows of steps 1, 2 and 3.
    if (k >= 2)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("ТипПодвеса"),
                      QStringLiteral("ВысотаПодвеса"), QStringLiteral("ШагПодвеса"), QStringLiteral("КолТрасс"),
                      QStringLiteral("КолПодвесов")},
                     {c, 2, w->cboTipPodvesa->text(), w->txtVusotaPodvesa->text(), w->txtKrMetr->text(),
                      w->lblKolTrassKoef->text(), w->lblKolPodvesovKoef->text()}});
    if (k >= 3)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("КолСоединителей")},
                     {c, 3, w->lblKolSoedKoef->text()}});
    if (k >= 4)
        rows.append({{QStringLiteral("Участок"), QStringLiteral("Шаг"), QStringLiteral("Переходник")},
                     {c, 4, adapter ? adapter->value() : 0}});
    // Progress values for each row in turn; for k = 3 they are 33, 66 and 100.
    static const QList<QList<double>> progress = {{100}, {50, 100}, {33, 66, 100}, {25, 50, 75, 100}};
    addStepRows(kStepTable, rows, progress[k - 1]);
}

QString MakeSpecKey(const QString &caption, const QString &type, const QString &itemKey)
{
    return makeStoredKey(trayWords(), caption, type, itemKey);
}

void StoreSectionSpec()
{
    // Nothing is stored when the tray window is closed.
    if (frmProjectTrassa *w = openTray())
        storeSpecRows(kSpecTable, w->lvwSpec, trayWords());
}

void FillAllSectionsSpec(platform::ReportListView *list)
{
    fillAllSections(kSpecTable, list);
}

void FillOtherSectionsSpec(platform::ReportListView *list, const QString &caption)
{
    fillOtherSections(kSpecTable, list, caption);
}

void StartNextSection()
{
    startNextSection();
}

// After the list is reloaded, the counts are corrected (dropped taken as a flag) and the step
// lists are brought back in line with it.
void FillSectionSpec(platform::ReportListView *list, const QString &caption, int dropped)
{
    fillOneSection(kSpecTable, list, caption);
    correctCountAfterSwitch(caption, dropped != 0);
    resyncStepLists();
}

void FillLoadedSectionSpec(platform::ReportListView *list, const QString &caption)
{
    fillOneSection(kSpecTable, list, caption);
    // A section loaded from storage empties the container's part combo and becomes the active
    // caption before the step lists are resynced.
    sections::container()->cboPart->clearEntries();
    setActiveCaption(caption);
    resyncStepLists();
}

void LoadSectionAdapter(const QString &caption, platform::ComboBox *adapter)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral(
            "SELECT Наименование FROM ТекущийПроектСпецификация WHERE Участок = ? AND Тип = ? ORDER BY rowid"),
        {caption, QStringLiteral("Переходник")});
    // The adapter's row comes before its kit's; a name no longer offered selects nothing.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (adapter->selectText(rs.text(0)))
            return;
    }
}

namespace
{

// Whether the section was designed with its lid: its stored rows hold the lid's row.
bool storedWithLid(const QString &caption)
{
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT 1 FROM ТекущийПроектСпецификация WHERE Участок = ? AND Тип = ? LIMIT 1"),
        {caption, QStringLiteral("Крышка")});
    // True when any spec row of the section has the type Крышка.
    return !rs.eof();
}

// The lid controls as the user left them: the tray's lids listed, "С крышкой" ticked when the
// section has its lid (confirming a step again then counts the lid and its accessories), and
// the stored lid chosen, since the store takes the lid from the combo's text.
void restoreLid(frmProjectTrassa *w, const QString &tray, const QString &lid, bool withLid)
{
    Step1::FillLidCombo(tray, w->cboKrushLotok, w->chkKrushka);
    // The checkbox is ticked only if the refilled combo has any lid for this tray.
    if (withLid && w->cboKrushLotok->count() > 0)
        w->chkKrushka->setValue(1);
    if (lid.isEmpty())
        return;
    // A stored lid missing from the refilled list is appended and selected, so storing again
    // writes the same lid back.
    int at = w->cboKrushLotok->findText(lid, Qt::MatchExactly);
    if (at < 0) {
        w->cboKrushLotok->addEntry(lid);
        at = w->cboKrushLotok->count() - 1;
    }
    w->cboKrushLotok->setCurrentIndex(at);
}

void replayTrayStep1(frmProjectTrassa *w, const db::RecordSet &rs, int k, bool withLid)
{
    // Columns follow RestoreSection's SELECT: 2 ТипЛотка (the execution the store writes), 3
    // Лоток, 4 Крышка, 5 ДлинаТрассы, 6 and 7 the counts.
    const QString tray = rs.text(3);
    // The tray type is not stored: the catalog lists it by the tray's name, and a wire tray's
    // connectors, kits and kit panel follow from it.
    const std::optional<ProductTypeCatalog::Listing> listing =
        ProductTypeCatalog::listingOf(ProductTypeCatalog::Table::Tray, tray, rs.text(2));
    // The stored execution wins; otherwise the catalog's is used, and otherwise nothing is
    // selected.
    const QString execution = !rs.text(2).isEmpty() ? rs.text(2) : listing ? listing->execution : QString();
    if (!execution.isEmpty())
        w->cboTipIspolneniyLotok->selectText(execution);
    // The catalog's tray type is selected only when its execution matches the one chosen.
    if (listing && listing->execution == execution && !listing->type.isEmpty())
        w->cboTipLotka->selectText(listing->type);
    w->lblLotok->setText(tray);
    restoreLid(w, tray, rs.text(4), withLid);
    w->txtDlinaTrassu->setText(rs.text(5));
    // The counts are restored only from step 3 on, mirroring when StoreSectionSteps writes them.
    if (k >= 3) {
        w->lblKolLotkovKoef->setText(rs.text(6));
        w->lblKolKrushekKoef->setText(rs.text(7));
    }
}

void replayTrayStep2(frmProjectTrassa *w, const db::RecordSet &rs, bool composition)
{
    // The hanger combo is refilled before selecting, and columns 8 to 12 hold step 2's values.
    fra2Upr::FillHangerTypeCombo(w->cboTipPodvesa);
    if (!rs.text(8).isEmpty())
        w->cboTipPodvesa->selectText(rs.text(8));
    w->txtVusotaPodvesa->setText(rs.text(9));
    w->txtKrMetr->setText(rs.text(10));
    w->lblKolTrassKoef->setText(rs.text(11));
    w->lblKolPodvesovKoef->setText(rs.text(12));
    // The hanger composition is rebuilt only when the section stopped at step 2, the step whose
    // frame shows it.
    if (composition) {
        clearList(w->lvwInf);
        fra3Upr::RestoreHangerComposition(w->lvwSpec, w->lvwInf);
        Step2::CenterInfoImage();
    }
}

void showLogo(QLabel *image)
{
    // The old picture is cleared first, so a failed load leaves the image empty.
    image->setPixmap(QPixmap());
    Step1::LoadImage(image, kLogo);
}

int highestStep(const QString &table, const QString &caption)
{
    db::RecordSet rs =
        db::RecordSet::query(QStringLiteral("SELECT Max(Шаг) FROM \"%1\" WHERE Участок = ?").arg(table), {caption});
    // No rows, or a NULL Max when the section has none, give 0, which RestoreSection reports as
    // having no projects.
    if (rs.eof() || rs.field(0).isNull())
        return 0;
    return rs.field(0).toInt();
}

} // namespace

int highestStoredStep(const QString &table, const QString &caption)
{
    return highestStep(table, caption);
}

void RestoreSection(const QString &caption)
{
    frmProjectTrassa *w = wizards::tray::trassa();
    BusyScope busy;
    const int k = highestStep(kStepTable, caption);
    // Step counts outside 1..4, including 0 for an unknown caption, end the restore with a
    // message.
    if (k < 1 || k > 4) {
        platform::msgBox(QStringLiteral("нет проектов"));
        return;
    }
    if (k == 2)
        showLogo(w->Image1);
    busy.progress(30);
    // Only the last step's frame is shown; for k = 1 the frames are left as they are.
    if (k == 2) {
        w->fra1->hide();
        w->fra2->show();
    } else if (k == 3) {
        w->fra1->hide();
        w->fra2->hide();
        w->fra3->show();
    } else if (k == 4) {
        w->fra1->hide();
        w->fra2->hide();
        w->fra3->hide();
        w->fra4->show();
        // At step 4 the note text takes the place of the info list.
        w->txt1488->show();
        w->lvwInf->hide();
        fraVuborUPR::LoadNoteText();
    }
    // The lid flag is read once, before the step rows, so that step 1's replay can tick the lid
    // checkbox.
    const bool withLid = storedWithLid(caption);
    db::RecordSet rs = db::RecordSet::query(
        QStringLiteral("SELECT Участок, Шаг, ТипЛотка, Лоток, Крышка, ДлинаТрассы, КолЛотков, КолКрышек, ТипПодвеса, "
                       "ВысотаПодвеса, ШагПодвеса, КолТрасс, КолПодвесов, КолСоединителей, Переходник "
                       "FROM ТекущийПроект WHERE Участок = ? ORDER BY Шаг, rowid"),
        {caption});
    busy.progress(60);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int step = rs.field(1).toInt();
        // Rows are routed by step, except at the stop step. For k = 3 with steps 1, 2, 3: step 1
        // replays the tray, step 2 replays hangers without composition, and step 3 sets the
        // connector count.
        if (step == 1) {
            replayTrayStep1(w, rs, k, withLid);
            if (k == 2) {
                Step1::LoadImage(w->Image1, kLogo);
                w->lblVuborInf->setText(QStringLiteral("Состав подвеса:"));
            }
            // A section that stopped at step 1 needs only its first row.
            if (k == 1)
                break;
        } else if (k == 2 || step == 2) {
            replayTrayStep2(w, rs, k == 2);
        } else if (k == 3 || step == 3) {
            w->lblKolSoedKoef->setText(rs.text(13));
        } else {
            // Column 14 is Переходник. Only 1 ticks the checkbox and then selects the stored
            // adapter in the combo, after the combo has been refilled for the tray.
            const int used = rs.field(14).toInt();
            w->chPerehodnik->setValue(used == 1 ? 1 : 0);
            Step4_1::FillAdapterCombo(w->lblLotok->text());
            if (used == 1)
                LoadSectionAdapter(caption, w->cboPerehodnik);
        }
    }
    // The stop step's frame is finished after all rows are replayed: image, caption, and either
    // the connector buttons and composition (step 3) or the accessory list (step 4).
    if (k == 3) {
        Step1::LoadImage(w->Image1, kLogo);
        Step2::CenterInfoImage();
        w->lblVuborInf->setText(QStringLiteral("Состав соедтнителя:"));
        Step3::SetupConnectorButtons(w->cboTipLotka->text());
        clearList(w->lvwInf);
        fra4Upr::RestoreConnectorComposition(w->lvwSpec, w->lvwInf);
    } else if (k == 4) {
        Step1::LoadImage(w->Image1, kLogo);
        Step2::CenterInfoImage();
        w->lblVuborInf->setText(QString());
        clearList(w->lvwInf);
        fra4Upr::FillAccessoryList(w->lblLotok->text(), w->lvwAks);
    }
    busy.progress(100);
}

const SectionKind &trayKind()
{
    // Built on the first call. Each callback binds the generic section switching to this file's
    // tray functions.
    static const SectionKind k = [] {
        SectionKind s;
        s.stepTable = kStepTable;
        s.specTable = kSpecTable;
        s.sectionList = []() -> platform::ReportListView * {
            frmProjectTrassa *w = openTray();
            // This is null when the tray window is not open.
            return w ? w->lvwSpec : nullptr;
        };
        s.deleteRows = [] { DeleteSectionRows(); };
        s.storeSteps = [] {
            if (frmProjectTrassa *w = openTray())
                StoreSectionSteps(w->chPerehodnik);
        };
        s.storeSpec = [] { StoreSectionSpec(); };
        s.window = []() -> platform::Form * { return openTray(); };
        // Unlike the other callbacks this goes through trassa() rather than openTray().
        s.otherSectionsList = [] { return wizards::tray::trassa()->lvwSpecAll; };
        s.restore = [](const QString &c) { RestoreSection(c); };
        s.reload = [](platform::ReportListView *l, const QString &c, int d) { FillSectionSpec(l, c, d); };
        s.fillOthers = [](platform::ReportListView *l, const QString &c) { FillOtherSectionsSpec(l, c); };
        s.fillAll = [](platform::ReportListView *l) { FillAllSectionsSpec(l); };
        return s;
    }();
    return k;
}

void NewSection()
{
    // The adapter the window keeps of the section just finished, told once the next one starts.
    const QString adapter = frmProjectTrassa::state().LastAdapterName;
    platform::ReportListView *list = trayKind().sectionList();
    // An empty or closed section list counts as 0, and then no message is shown.
    const int before = list ? list->list()->count() : 0;
    const QString caption = platform::panelText(5);
    newSection(trayKind());
    // No message when there was nothing before, or when the caption did not change, meaning no new
    // section started.
    if (before == 0 || platform::panelText(5) == caption)
        return;
    // The adapter is told only when one was chosen: not empty and not "Нет".
    if (!adapter.isEmpty() && adapter != QStringLiteral("Нет"))
        platform::msgBox(QStringLiteral("Новый участок.\rНа предыдущем участке был выбран переходник:\r") + adapter,
                         platform::MsgButtons::Ok, platform::MsgIcon::Information, QStringLiteral("Справка..."));
}

void GoToSection()
{
    goToSection(trayKind());
}

} // namespace NewPart_Step5
