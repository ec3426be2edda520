#pragma once
// The pipe and conduit windows opened as a user opens them: main window, chooser, option
// "Пластиковые трубы" or "Металлорукав", "Выбрать".
#include "TrayTestSupport.h"

#include "app/MDIForm1.h"
#include "app/frmTypeProject.h"
#include "platform/Forms.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/pipe/frmProjectTrube.h"

#include <QCoreApplication>

namespace test
{

class TubeTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // What the windows keep between their loads starts afresh with every test.
        wizards::pipe::frmProjectTrube::state() = {};
        wizards::conduit::frmProjectRukav::state() = {};
        RESIZE::ResizeEnabled = false;
    }

    wizards::pipe::frmProjectTrube *openPipeWindow()
    {
        choose([](app::frmTypeProject *c) { c->optTypeTrub->setValue(true); });
        return platform::forms::peek<wizards::pipe::frmProjectTrube>();
    }

    wizards::conduit::frmProjectRukav *openConduitWindow()
    {
        choose([](app::frmTypeProject *c) { c->optTypeRukav->setValue(true); });
        return platform::forms::peek<wizards::conduit::frmProjectRukav>();
    }

    // Execution type, pipe type (none when empty) and a pipe clicked in the choice list.
    static void choosePipe(wizards::pipe::frmProjectTrube *w, const QString &execution, const QString &type,
                           const QString &pipe)
    {
        ASSERT_TRUE(w->cboTipIspolneniyTrube->selectText(execution));
        if (!type.isEmpty()) {
            ASSERT_TRUE(w->cboTipTrube->selectText(type));
        }
        clickRow(w->lvwInfTrube, pipe, [w](int row) { w->lvwInfTrube_ItemClick(row); });
    }

    static void chooseConduit(wizards::conduit::frmProjectRukav *w, const QString &conduit)
    {
        clickRow(w->lvwInfRukav, conduit, [w](int row) { w->lvwInfRukav_ItemClick(row); });
    }

    // A row of a list clicked by its text.
    static void clickRow(platform::ReportListView *list, const QString &text, const std::function<void(int)> &click)
    {
        const platform::ReportModel *m = list->list();
        for (int i = 1; i <= m->count(); ++i) {
            if (m->row(i).text == text) {
                click(i);
                return;
            }
        }
        FAIL() << "not listed: " << text.toStdString();
    }

    // A box typed into and left, as a user does before pressing a button.
    static void type(platform::ValidatingEdit *box, const QString &text)
    {
        box->setFocus();
        box->setText(text);
        platform::validateFocused(box->window());
    }

    // The main window's "Новый", an option of the chooser, "Выбрать".
    void choose(const std::function<void(app::frmTypeProject *)> &option)
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        option(chooser);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
    }
};

} // namespace test
