// The resizable windows on screens too small even for their designed fixed sizes: a 1280 x 800
// desktop at 200 % and 150 % scale gives Qt a screen of 640 x 400 and 853 x 533 pixels, above a
// panel. Each step frame, the information frame and the specification tab keep room for their
// controls, inside the window, and a list's rows can be chosen with the mouse.
#include "ChannelTestSupport.h"
#include "RefTestSupport.h"
#include "TubeTestSupport.h"

#include "platform/Twips.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/TrubeLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

using platform::ownVisible;

namespace
{

struct SmallScreen {
    const char *name;
    QSize size;
    int panel; // the desktop panel's height at this scale, in Qt's pixels
};

// A failing case names its screen, not its bytes.
void PrintTo(const SmallScreen &s, std::ostream *os)
{
    *os << s.name;
}

const SmallScreen kSmallScreens[] = {{"scale200", QSize(640, 400), 15}, {"scale150", QSize(853, 533), 20}};

void setScreen(test::FakeScreen &screen, const SmallScreen &s)
{
    screen.set(s.size.width(), s.size.height());
    screen.m.workAreaPx = QRect(0, 0, s.size.width(), s.size.height() - s.panel);
}

// The product pictures keep their picture's own size and are cut by their box.
const QStringList kPictures{QStringLiteral("Image1"), QStringLiteral("img1KK"), QStringLiteral("img1Trube"),
                            QStringLiteral("img1Rukav"), QStringLiteral("Image3")};

QString outside(const QWidget *w)
{
    return test::controlsOutsideTheirFrames(w, kPictures).join(QLatin1Char('\n'));
}

// The shown step frame lies under the tabs, the information frame under it down to the window's
// bottom, and the list in it shows three rows.
void expectStepAndInformation(const QWidget *window, const QWidget *tabs, const QWidget *step, const QWidget *info,
                              const platform::ReportListView *list)
{
    ASSERT_TRUE(ownVisible(step));
    ASSERT_TRUE(ownVisible(info));
    EXPECT_GT(step->y(), tabs->y());
    EXPECT_LE(step->y() + step->height(), info->y());
    EXPECT_EQ(info->y() + info->height(), window->height());
    EXPECT_GE(list->height(), 3 * list->fontMetrics().lineSpacing()) << list->objectName().toStdString();
    EXPECT_EQ(outside(window).toStdString(), "");
}

// Three rows of a list fit its view; a click on the third chooses it.
void clickThirdRow(platform::ReportListView *list)
{
    ASSERT_GE(list->list()->count(), 3);
    const QRect row = list->visualRect(list->model()->index(2, 0));
    ASSERT_TRUE(list->viewport()->rect().contains(row)) << list->objectName().toStdString();
    test::userClick(list->viewport(), row.center());
}

// The banner and the step frame keep their designed heights on the design screens; here they
// take the window's scale.
void expectFixedHeightsScaled(const RESIZE::ScaleSet &s, const QWidget *banner, const QWidget *step)
{
    EXPECT_LT(s.factorY, 1.0);
    EXPECT_EQ(s.fixedFactorY, s.factorY);
    EXPECT_EQ(s.fixedFactorX, s.factorX);
    EXPECT_EQ(banner->height(), platform::twipsToPx(1200 * s.factorY));
    EXPECT_NEAR(step->height(), 3200 * s.factorY / platform::kTwipsPerPixel, 1.0);
}

std::string screenName(const ::testing::TestParamInfo<SmallScreen> &info)
{
    return info.param.name;
}

} // namespace

class TraySmallScreenTest : public test::TrayTest, public ::testing::WithParamInterface<SmallScreen>
{
};

TEST_P(TraySmallScreenTest, EveryStepAndTheSpecificationHaveRoom)
{
    setScreen(*screen, GetParam());
    wizards::tray::frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->subWindow()->geometry(), app::MDIForm1::instance()->mdiArea()->viewport()->rect());
    expectFixedHeightsScaled(w->scaleSet(), w->Picture2, w->fra1);

    ASSERT_TRUE(w->cboTipIspolneniyLotok->selectText(test::kOcink));
    ASSERT_TRUE(w->cboTipLotka->selectText(test::kPerf));
    clickThirdRow(w->lvwInf);
    EXPECT_EQ(w->lblLotok->text(), w->lvwInf->list()->row(3).text);
    w->chkKrushka->setValue(1);
    {
        SCOPED_TRACE("step 1");
        expectStepAndInformation(w, w->TabStrip1, w->fra1, w->fraVubor, w->lvwInf);
    }
    w->txtDlinaTrassu->setFocus();
    w->txtDlinaTrassu->setText(QStringLiteral("10"));
    w->cmdYes->click();
    {
        SCOPED_TRACE("step 2");
        expectStepAndInformation(w, w->TabStrip1, w->fra2, w->fraVubor, w->lvwInf);
        // The hanger strip at the window's scale, with the two step buttons at their width beside it.
        EXPECT_EQ(w->cmdLeft->x(), w->Command1[0]->x() + platform::twipsToPx(6760 * w->scaleSet().factorX));
        EXPECT_EQ(w->cmdPodtverdity->width(), platform::twipsToPx(w->scaleSet().scaled(w->cmdPodtverdity).width));
        EXPECT_GT(w->cmdPodtverdity->x(), w->Line6->x());
    }
    ASSERT_TRUE(w->cboTipPodvesa->selectText(QStringLiteral("Настенный")));
    w->Command1[0]->click();
    w->cmdPodtverdity->click();
    {
        SCOPED_TRACE("step 3");
        expectStepAndInformation(w, w->TabStrip1, w->fra3, w->fraVubor, w->lvwInf);
    }
    w->Command2[0]->click();
    w->cmdPodtverdity3->click();
    {
        SCOPED_TRACE("step 4");
        ASSERT_TRUE(ownVisible(w->fra4));
        EXPECT_EQ(outside(w).toStdString(), "");
        clickThirdRow(w->lvwAks);
        EXPECT_EQ(w->lblKol88->text(), w->lvwAks->list()->row(3).text);
    }
    w->cmdPodtverdity4->click();
    ASSERT_EQ(w->TabStrip1->selectedTab(), 2);
    EXPECT_EQ(outside(w).toStdString(), "") << "specification";
    EXPECT_LE(w->cmdNovUchast->y() + w->cmdNovUchast->height(), w->height());
}

INSTANTIATE_TEST_SUITE_P(Screens, TraySmallScreenTest, ::testing::ValuesIn(kSmallScreens), screenName);

class ChannelSmallScreenTest : public test::ChannelTest, public ::testing::WithParamInterface<SmallScreen>
{
};

TEST_P(ChannelSmallScreenTest, EveryStepAndTheSpecificationHaveRoom)
{
    setScreen(*screen, GetParam());
    wizards::channel::frmProjectKK *w = openChannelWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cboTipIspolneniyKK->selectText(test::kElektro));
    clickThirdRow(w->lvwInfKK);
    EXPECT_EQ(w->lblKK->text(), w->lvwInfKK->list()->row(3).text);
    {
        SCOPED_TRACE("step 1");
        expectStepAndInformation(w, w->TbsKK, w->fraStep1KK, w->fraInfKK, w->lvwInfKK);
    }
    typeInto(w->txtDlinaTrassuKK, QStringLiteral("6"));
    w->cmdYes1KK->click();
    {
        SCOPED_TRACE("step 2");
        expectStepAndInformation(w, w->TbsKK, w->fraStep2KK, w->fraInfKK, w->lvwInfKK);
    }
    w->Command2[0]->click();
    w->cmdYes2KK->click();
    {
        SCOPED_TRACE("step 3");
        ASSERT_TRUE(ownVisible(w->fraStep3KK));
        EXPECT_EQ(outside(w).toStdString(), "");
    }
    w->cmdYes3KK->click();
    if (ownVisible(w->fraStep4KK)) {
        SCOPED_TRACE("step 4");
        EXPECT_EQ(outside(w).toStdString(), "");
        w->cmdYes4KK->click();
    }
    w->TbsKK->selectTab(2);
    EXPECT_EQ(outside(w).toStdString(), "") << "specification";
    EXPECT_LE(w->cmdNovUchastKK->y() + w->cmdNovUchastKK->height(), w->height());
}

INSTANTIATE_TEST_SUITE_P(Screens, ChannelSmallScreenTest, ::testing::ValuesIn(kSmallScreens), screenName);

class TubeSmallScreenTest : public test::TubeTest, public ::testing::WithParamInterface<SmallScreen>
{
};

TEST_P(TubeSmallScreenTest, PipeStepsAndTheSpecificationHaveRoom)
{
    setScreen(*screen, GetParam());
    wizards::pipe::frmProjectTrube *w = openPipeWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->cboTipIspolneniyTrube->selectText(QStringLiteral("Гофрированная")));
    clickThirdRow(w->lvwInfTrube);
    EXPECT_EQ(w->lblTrube->text(), w->lvwInfTrube->list()->row(3).text);
    {
        SCOPED_TRACE("step 1");
        expectStepAndInformation(w, w->TbsTrube, w->fraStep1Trube, w->fraInfTrube, w->lvwInfTrube);
    }
    type(w->txtDlinaTrassuTrube, QStringLiteral("10"));
    w->cmdYes1Trube->click();
    {
        SCOPED_TRACE("step 2");
        ASSERT_TRUE(ownVisible(w->fraStep2Trube));
        EXPECT_EQ(outside(w).toStdString(), "");
        clickThirdRow(w->lvwAksTrube);
        EXPECT_EQ(w->lblKolAksTrube->text(), w->lvwAksTrube->list()->row(3).text);
    }
    // Step 3 as a restored section shows it.
    w->fraStep2Trube->hide();
    w->fraStep3Trube->show();
    w->txtOpisTrube->hide();
    Step2Trube::LayoutStep3FrameTrube();
    Step3Trube::SetupConnectorButtonsTrube(w->lblTrube->text(), w->lblPrimechTrube);
    EXPECT_EQ(outside(w).toStdString(), "") << "step 3";
    w->TbsTrube->selectTab(2);
    EXPECT_EQ(outside(w).toStdString(), "") << "specification";
    EXPECT_LE(w->cmdNovUchastTrube->y() + w->cmdNovUchastTrube->height(), w->height());
}

TEST_P(TubeSmallScreenTest, ConduitStepsAndTheSpecificationHaveRoom)
{
    setScreen(*screen, GetParam());
    wizards::conduit::frmProjectRukav *w = openConduitWindow();
    ASSERT_NE(w, nullptr);
    clickThirdRow(w->lvwInfRukav);
    EXPECT_EQ(w->lblRukav->text(), w->lvwInfRukav->list()->row(3).text);
    {
        SCOPED_TRACE("step 1");
        expectStepAndInformation(w, w->TbsRukav, w->fraStep1Rukav, w->fraInfRukav, w->lvwInfRukav);
    }
    type(w->txtDlinaTrassuRukav, QStringLiteral("10"));
    w->cmdYes1Rukav->click();
    {
        SCOPED_TRACE("step 2");
        ASSERT_TRUE(ownVisible(w->fraStep2Rukav));
        EXPECT_EQ(outside(w).toStdString(), "");
    }
    w->TbsRukav->selectTab(2);
    EXPECT_EQ(outside(w).toStdString(), "") << "specification";
    EXPECT_LE(w->cmdNovUchastRukav->y() + w->cmdNovUchastRukav->height(), w->height());
}

INSTANTIATE_TEST_SUITE_P(Screens, TubeSmallScreenTest, ::testing::ValuesIn(kSmallScreens), screenName);

class RefSmallScreenTest : public test::RefTest, public ::testing::WithParamInterface<SmallScreen>
{
};

TEST_P(RefSmallScreenTest, EveryWindowHasRoomForItsBoxesAndLists)
{
    setScreen(*screen, GetParam());
    reference::frmKatalog *k = openKatalog();
    reference::frmSecheniy *c = openSecheniy();
    reference::frmPasport *p = openPasport();
    reference::frmSert *s = openSert();
    // The passports' and certificates' bottom picture, and the certificate choice's outline, are
    // placed by the window's outer size, so they run past the client area by the window's frame.
    const QStringList byOuterSize = kPictures + QStringList{QStringLiteral("Image1"), QStringLiteral("Shape6")};
    const std::tuple<reference::ReferenceForm *, QStringList, QList<const QWidget *>> windows[] = {
        {k, kPictures, {k->txtNote, k->TreeView1}},
        {c, kPictures, {c->txtInfo, c->lvwKabeli}},
        {p, byOuterSize, {p->lvwPasp}},
        {s, byOuterSize, {s->lvwSert, s->lvwSertList}}};
    for (const auto &[f, except, boxes] : windows) {
        SCOPED_TRACE(f->objectName().toStdString());
        main()->mdiArea()->setActiveSubWindow(f->subWindow());
        f->subWindow()->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(f->subWindow()->geometry(), main()->mdiArea()->viewport()->rect());
        EXPECT_EQ(test::controlsOutsideTheirFrames(f, except).join(QLatin1Char('\n')).toStdString(), "");
        for (const QWidget *b : boxes)
            EXPECT_GE(b->height(), 3 * b->fontMetrics().lineSpacing()) << b->objectName().toStdString();
    }
    // The calculator's total stands inside the window.
    EXPECT_LE(c->lblSechKab->y() + c->lblSechKab->height(), c->height());
    // A passport group chosen lists its passports where they can be clicked.
    ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Кабельные лотки")));
    ASSERT_GE(p->lvwPasp->list()->count(), 1);
    const QRect first = p->lvwPasp->visualRect(p->lvwPasp->model()->index(0, 0));
    EXPECT_TRUE(p->lvwPasp->viewport()->rect().contains(first));
}

INSTANTIATE_TEST_SUITE_P(Screens, RefSmallScreenTest, ::testing::ValuesIn(kSmallScreens), screenName);
