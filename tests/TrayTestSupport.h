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
        chooser->cmdOk->click();
        QCoreApplication::processEvents();
        return platform::forms::peek<wizards::tray::frmProjectTrassa>();
    }

    // Execution type, tray type and a tray clicked in the choice list.
    void chooseTray(wizards::tray::frmProjectTrassa *w, const QString &execution, const QString &type,
                    const QString &tray)
    {
        ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(execution));
        if (!type.isEmpty())
            ASSERT_TRUE(w->cboTipLotka->selectText(type));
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
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->entry(i);
    return out;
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
