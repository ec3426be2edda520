#pragma once
// The tray window opened as a user opens it: main window, chooser, option "Лоток", "Выбрать".
#include "TestSupport.h"

#include "app/MDIForm1.h"
#include "app/frmTypeProject.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "wizards/tray/Step1.h"
#include "wizards/tray/frmProjectTrassa.h"

#include <QCoreApplication>
#include <QLabel>

namespace test
{

inline const QString kOcink = QStringLiteral("Оцинкованная сталь");
inline const QString kPerf = QStringLiteral("Перфорированный");

class TrayTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // What the window keeps between its loads starts afresh with every test.
        wizards::tray::frmProjectTrassa::state() = {};
        RESIZE::ResizeEnabled = false;
    }

    wizards::tray::frmProjectTrassa *openTrayWindow()
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        chooser->optTypeLotok->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        return platform::forms::peek<wizards::tray::frmProjectTrassa>();
    }

    // Execution type, tray type and a tray clicked in the choice list.
    void chooseTray(wizards::tray::frmProjectTrassa *w, const QString &execution, const QString &type,
                    const QString &tray)
    {
        ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(execution));
        if (!type.isEmpty()) {
            ASSERT_TRUE(w->cboTipLotka->selectText(type));
        }
        const platform::ReportModel *m = w->lvwInf->list();
        for (int i = 1; i <= m->count(); ++i) {
            if (m->row(i).text == tray) {
                w->lvwInf_ItemClick(i);
                return;
            }
        }
        FAIL() << "tray not listed: " << tray.toStdString();
    }
};

// The accessory of step 4 clicked, its quantity typed, "Изменить".
inline void setTrayAccessory(wizards::tray::frmProjectTrassa *w, const QString &name, const QString &quantity)
{
    const platform::ReportModel *m = w->lvwAks->list();
    for (int i = 1; i <= m->count(); ++i) {
        if (m->row(i).text == name) {
            w->lvwAks_ItemClick(i);
            w->txtKol88->setFocus();
            w->txtKol88->setText(quantity);
            test::userClick(w->cmdPomen);
            return;
        }
    }
    FAIL() << "accessory not listed: " << name.toStdString();
}

// A tray section as a user designs it in the window, step by step up to lastStep confirmed.
// Every member has a default, so a design names only what it needs.
struct TrayDesign {
    QString type{}, tray{}, length{};
    bool lid = false;
    QString hangerKind{};
    QString height{}, pitch{}; // left as the window shows them when empty
    int hanger = 1, connector = 1;
    QList<std::pair<QString, QString>> accessories{};
    QString adapter{};
    int lastStep = 4;
    QString execution = kOcink;
};

inline void designTray(wizards::tray::frmProjectTrassa *w, const TrayDesign &d)
{
    ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(d.execution));
    ASSERT_TRUE(w->cboTipLotka->selectText(d.type));
    const platform::ReportModel *m = w->lvwInf->list();
    int row = 0;
    for (int i = 1; i <= m->count() && row == 0; ++i)
        if (m->row(i).text == d.tray)
            row = i;
    ASSERT_GT(row, 0) << "tray not listed: " << d.tray.toStdString();
    w->lvwInf_ItemClick(row);
    if (d.lid)
        w->chkKrushka->setValue(1);
    w->txtDlinaTrassu->setFocus();
    w->txtDlinaTrassu->setText(d.length);
    test::userClick(w->cmdYes);
    if (d.lastStep < 2)
        return;
    ASSERT_TRUE(w->cboTipPodvesa->selectText(d.hangerKind));
    // Each box left for the next, as a user tabs through them.
    for (auto [box, text] : {std::pair{w->txtVusotaPodvesa, d.height}, std::pair{w->txtKrMetr, d.pitch}}) {
        if (text.isEmpty())
            continue;
        box->setFocus();
        box->setText(text);
        ASSERT_TRUE(box->validateNow());
    }
    w->Command1[d.hanger - 1]->runClickHandler();
    w->cmdPodtverdity->runClickHandler();
    if (d.lastStep < 3)
        return;
    w->Command2[d.connector - 1]->runClickHandler();
    w->cmdPodtverdity3->runClickHandler();
    if (d.lastStep < 4)
        return;
    for (const auto &[name, quantity] : d.accessories)
        setTrayAccessory(w, name, quantity);
    if (!d.adapter.isEmpty()) {
        ASSERT_TRUE(w->cboPerehodnik->selectText(d.adapter));
    }
    w->cmdPodtverdity4->runClickHandler();
}

// A list's rows as "key|text|sub1|sub2|…".
inline QStringList listRows(const platform::ReportListView *list)
{
    QStringList out;
    for (const platform::ReportRow &r : list->list()->rows())
        out << (QStringList{r.key, r.text} + r.sub).join(QLatin1Char('|'));
    return out;
}

// The entries of a combo box.
inline QStringList entries(const platform::ComboBox *c)
{
    return c->entries();
}

// Where the centring rule puts the image inside its picture box, in pixels of the box.
inline QPoint centredPx(const QLabel *image, const QWidget *box)
{
    const QRect inner = box->contentsRect();
    const QPointF p =
        Step1::centredPosition({0, 0, platform::pxToTwips(inner.width()), platform::pxToTwips(inner.height())},
                               platform::pxToTwips(image->width()), platform::pxToTwips(image->height()));
    return {inner.left() + platform::twipsToPx(p.x()), inner.top() + platform::twipsToPx(p.y())};
}

} // namespace test
