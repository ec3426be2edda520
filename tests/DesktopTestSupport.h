#pragma once
// The main window started afresh for the tests of its child windows together (the keys, the size
// states, the title): nothing a wizard or a reference window keeps between program runs is left
// from an earlier test.
#include "RefTestSupport.h"
#include "StorageTestSupport.h"

#include "wizards/channel/frmProjectKK.h"
#include "wizards/conduit/frmProjectRukav.h"
#include "wizards/pipe/frmProjectTrube.h"
#include "wizards/tray/frmProjectTrassa.h"

namespace test
{

class FreshMainTest : public AppTest
{
  protected:
    void SetUp() override
    {
        AppTest::SetUp();
        wizards::tray::frmProjectTrassa::state() = {};
        wizards::channel::frmProjectKK::state() = {};
        wizards::pipe::frmProjectTrube::state() = {};
        wizards::conduit::frmProjectRukav::state() = {};
        forgetReferenceSizes();
        useFixedWallClock();
        main = startMain();
    }

    app::MDIForm1 *main = nullptr;
};

} // namespace test
