#pragma once
// The reference windows opened as a user opens them: the main window with its catalog, then
// the menu entries.
#include "TestSupport.h"

#include "app/MDIForm1.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "reference/frmKatalog.h"
#include "reference/frmPasport.h"
#include "reference/frmSecheniy.h"
#include "reference/frmSert.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace test
{

// What the reference windows keep between program runs starts afresh.
inline void forgetReferenceSizes()
{
    reference::frmKatalog::rememberedSize() = {};
    reference::frmSecheniy::rememberedSize() = {};
    reference::frmPasport::rememberedSize() = {};
    reference::frmSert::rememberedSize() = {};
    RESIZE::ResizeEnabled = false;
}

class RefTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        forgetReferenceSizes();
    }

    app::MDIForm1 *main()
    {
        if (!app::MDIForm1::instance())
            startMain();
        return app::MDIForm1::instance();
    }

    reference::frmKatalog *openKatalog()
    {
        main()->Kat_Click();
        QCoreApplication::processEvents();
        return platform::forms::peek<reference::frmKatalog>();
    }
    reference::frmSecheniy *openSecheniy()
    {
        main()->Sechenie_Click();
        QCoreApplication::processEvents();
        return platform::forms::peek<reference::frmSecheniy>();
    }
    reference::frmPasport *openPasport()
    {
        main()->Pasport_Click();
        QCoreApplication::processEvents();
        return platform::forms::peek<reference::frmPasport>();
    }
    reference::frmSert *openSert()
    {
        main()->Sert_Click();
        QCoreApplication::processEvents();
        return platform::forms::peek<reference::frmSert>();
    }

    // The size a picture file has, to tell which picture an image control shows.
    static QSize pictureSize(const QString &relative) { return platform::loadPicture(relative).size(); }
};

} // namespace test
