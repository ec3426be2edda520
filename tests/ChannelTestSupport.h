#pragma once
// The channel window opened as a user opens it: main window, chooser, option "Кабель-каналы",
// "Выбрать"; and the user's moves through its steps.
#include "TestSupport.h"
#include "TrayTestSupport.h"

#include "app/MDIForm1.h"
#include "app/frmTypeProject.h"
#include "platform/Forms.h"
#include "wizards/channel/frmProjectKK.h"

#include <QCoreApplication>

namespace test
{

inline const QString kElektro = QStringLiteral("Электромонтажные");

class ChannelTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // What the window keeps between its loads starts afresh with every test.
        wizards::channel::frmProjectKK::state() = {};
        RESIZE::ResizeEnabled = false;
    }

    wizards::channel::frmProjectKK *openChannelWindow()
    {
        if (!app::MDIForm1::instance())
            startMain();
        auto *chooser = platform::forms::get<app::frmTypeProject>();
        chooser->optTypeKK->setValue(true);
        chooser->cmdOk->runClickHandler();
        QCoreApplication::processEvents();
        return platform::forms::peek<wizards::channel::frmProjectKK>();
    }

    // Clicks the row of the list whose text is name; fails when it is not listed.
    static int rowOf(const platform::ReportListView *list, const QString &name)
    {
        const platform::ReportModel *m = list->list();
        for (int i = 1; i <= m->count(); ++i)
            if (m->row(i).text == name)
                return i;
        ADD_FAILURE() << "not listed: " << name.toStdString();
        return 0;
    }

    // Execution type, channel type and a channel clicked in the choice list.
    static void chooseChannel(wizards::channel::frmProjectKK *w, const QString &execution, const QString &type,
                              const QString &channel)
    {
        ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(execution));
        if (!type.isEmpty()) {
            ASSERT_TRUE(w->cboTipKK->selectText(type));
        }
        w->lvwInfKK_ItemClick(rowOf(w->lvwInfKK, channel));
    }

    // Types into a box as a user does; the next command validates it.
    static void typeInto(platform::ValidatingEdit *box, const QString &text)
    {
        box->setFocus(Qt::OtherFocusReason);
        box->setText(text);
    }

    // Gives the listed product a quantity with "Добавить".
    static void giveQuantity(platform::ReportListView *list, const std::function<void(int)> &itemClick,
                             platform::ValidatingEdit *box, platform::Button *add, const QString &name,
                             const QString &quantity)
    {
        itemClick(rowOf(list, name));
        typeInto(box, quantity);
        test::userClick(add);
    }

    void giveAccessory(wizards::channel::frmProjectKK *w, const QString &name, const QString &quantity)
    {
        giveQuantity(
            w->lvwAkskk, [w](int row) { w->lvwAkskk_ItemClick(row); }, w->txtKolAksKK, w->cmdAksKK, name, quantity);
    }

    void giveDevice(wizards::channel::frmProjectKK *w, const QString &name, const QString &quantity)
    {
        giveQuantity(
            w->lvwAksKKeui, [w](int row) { w->lvwAksKKeui_ItemClick(row); }, w->txtKolKKeui, w->cmdKKeui, name,
            quantity);
    }

    // A main channel 100х60 on 7,5 m, with or without its lid, through steps 1 to 3 (the second
    // connector variant, two outer corners) to step 4.
    void walkMainChannelToStep4(wizards::channel::frmProjectKK *w, bool lid)
    {
        chooseChannel(w, kElektro, QStringLiteral("Магистральный"), QStringLiteral("Кабель-канал 100х60"));
        if (lid)
            w->chkKrushkaKK->setValue(1);
        typeInto(w->txtDlinaTrassuKK, QStringLiteral("7,5"));
        test::userClick(w->cmdYes1KK);
        w->Command2[2]->runClickHandler();
        w->cmdYes2KK->runClickHandler();
        giveAccessory(w, QStringLiteral("Угол внешний 100х60"), QStringLiteral("2"));
        w->cmdYes3KK->runClickHandler();
    }
};

} // namespace test
