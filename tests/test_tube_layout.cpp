// The pipe and conduit windows laid out on the main window's client area, at full and at
// reduced size, on every step.
#include "TubeTestSupport.h"

#include "platform/Twips.h"
#include "wizards/conduit/RukavLayout.h"
#include "wizards/conduit/Step2Rukav.h"
#include "wizards/pipe/Step3Trube.h"
#include "wizards/pipe/TrubeLayout.h"
#include "wizards/tray/TrayLayout.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using platform::ownVisible;
using wizards::TubeControls;
using wizards::conduit::frmProjectRukav;
using wizards::pipe::frmProjectTrube;

namespace
{

// Pairs of visible controls of a container that overlap; lines, the tab strip and the controls
// named in under are left out. Controls that touch in twips may share one pixel once rounded.
QStringList overlaps(const QWidget *container, const QStringList &under = {})
{
    QList<const QWidget *> shown;
    for (const QObject *o : container->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || !ownVisible(w) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("Line")) ||
            w->objectName().startsWith(QLatin1String("Tbs")) || under.contains(w->objectName()))
            continue;
        shown << w;
    }
    QStringList out;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (const QRect r = shown[i]->geometry() & shown[j]->geometry(); r.width() > 1 && r.height() > 1)
                out << shown[i]->objectName() + QStringLiteral(" / ") + shown[j]->objectName();
    return out;
}

QStringList geometries(const QWidget *w)
{
    QStringList out;
    // The program's own controls: Qt's inner parts of a list follow its scroll bars.
    for (const QWidget *c : w->findChildren<QWidget *>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")) &&
            !c->objectName().startsWith(QLatin1String("Scroll")))
            out << c->objectName() + QLatin1Char(' ') + QString::number(c->x()) + QLatin1Char(',') +
                       QString::number(c->y()) + QLatin1Char(',') + QString::number(c->width()) + QLatin1Char(',') +
                       QString::number(c->height());
    return out;
}

void relayout(wizards::TubeWizardForm *form)
{
    if (auto *p = qobject_cast<frmProjectTrube *>(form))
        p->Form_Resize();
    if (auto *r = qobject_cast<frmProjectRukav *>(form))
        r->Form_Resize();
}

// What both windows show at the window level, for the frame of the step shown.
void checkWindowLevel(const wizards::TubeWizardForm *w, QGroupBox *shownFrame, const QStringList &under = {})
{
    const TubeControls &c = w->tube();
    const QRect client = app::MDIForm1::instance()->mdiArea()->viewport()->rect();
    EXPECT_EQ(w->subWindow()->geometry(), client);
    EXPECT_EQ(c.banner->geometry(), QRect(0, 0, w->width(), 80));
    EXPECT_EQ(c.tabs->y(), 80);
    EXPECT_EQ(c.tabs->width(), w->width() + 4);
    QGroupBox *step1 = c.steps.first();
    EXPECT_EQ(step1->width(), w->width());
    EXPECT_GT(step1->y(), c.tabs->y() + c.tabs->tabRect(0).height());
    EXPECT_EQ(c.info->width(), w->width());
    EXPECT_EQ(c.info->y() + c.info->height(), w->height());
    EXPECT_NEAR(step1->height(), c.tabs->height() - 1.1 * c.info->height(), 1.0);
    EXPECT_LT(step1->y() + step1->height(), c.info->y() + 1);
    EXPECT_EQ(shownFrame->geometry(), step1->geometry());

    // The picture box on the right half, the list on the left, the note under the list.
    EXPECT_NEAR(c.pictureBox->x(), c.info->width() / 2.0, 1.0);
    EXPECT_EQ(c.image->pos(), test::centredPx(c.image, c.pictureBox));
    EXPECT_LT(c.choices->x() + c.choices->width(), c.pictureBox->x());
    EXPECT_NEAR(c.choices->height(), 0.65 * c.info->height(), 1.0);
    EXPECT_GE(c.note->y(), c.choices->y() + c.choices->height());
    EXPECT_TRUE(ownVisible(c.note));

    for (const QWidget *f : {static_cast<const QWidget *>(w), static_cast<const QWidget *>(shownFrame),
                             static_cast<const QWidget *>(c.info)})
        EXPECT_EQ(overlaps(f, under).join(QStringLiteral(", ")).toStdString(), "") << f->objectName().toStdString();
    // Every control lies inside its frame and the window, clear of the frames' border lines.
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "");

    // Laying out again changes nothing, also after the user has moved the window.
    auto *form = const_cast<wizards::TubeWizardForm *>(w);
    relayout(form);
    const QString before = geometries(form).join(QLatin1Char('\n'));
    form->subWindow()->move(40, 30);
    QCoreApplication::processEvents();
    relayout(form);
    EXPECT_EQ(geometries(form).join(QLatin1Char('\n')).toStdString(), before.toStdString());
    form->subWindow()->move(0, 0);
}

// The fastening buttons: equal gaps, one row in the frame's vertical middle, the confirm
// button between the last separator and the frame's right edge.
void checkFasteningButtons(const TubeControls &c)
{
    const QList<platform::Button *> &b = c.variants;
    const int gap = b[1]->x() - (b[0]->x() + b[0]->width());
    EXPECT_GT(gap, 0);
    for (int i = 1; i < b.size(); ++i) {
        EXPECT_NEAR(b[i]->x() - (b[i - 1]->x() + b[i - 1]->width()), gap, 1) << i;
        EXPECT_EQ(b[i]->y(), b[0]->y()) << i;
    }
    EXPECT_NEAR(b[0]->y() + b[0]->height() / 2.0, c.fastening->height() / 2.0, 1.0);
    EXPECT_GT(c.confirmFastening->x(), b.last()->x() + b.last()->width());
    EXPECT_LE(c.confirmFastening->x() + c.confirmFastening->width(), c.fastening->width());
    EXPECT_EQ(c.backFastening->x(), c.confirmFastening->x());
    EXPECT_GT(c.backFastening->y(), c.confirmFastening->y() + c.confirmFastening->height());
}

} // namespace

class TubeLayoutTest : public test::TubeTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(TubeLayoutTest, PipeWindowOnEveryStep)
{
    screen->set(GetParam().width(), GetParam().height());
    frmProjectTrube *w = openPipeWindow();
    ASSERT_NE(w, nullptr);
    choosePipe(w, QStringLiteral("Гофрированная"), QStringLiteral("ПНД"),
               QStringLiteral("Труба гофрированная ПНД 32 мм серии 'Север'"));
    {
        // The window's first layout ran twice, so the picture box's width already comes from the
        // half of the frame's width, not from the box's design-time left edge.
        const double infoWidth = platform::pxToTwips(w->fraInfTrube->width());
        EXPECT_NEAR(w->pct1Trube->width(), platform::twipsToPx(infoWidth - wizards::tube::half(infoWidth) - 600), 1);
        EXPECT_TRUE(w->fraInfTrube->rect().contains(w->pct1Trube->geometry()));
    }
    {
        SCOPED_TRACE("step 1");
        checkWindowLevel(w, w->fraStep1Trube);
    }

    w->cmdYes1Trube->runClickHandler();
    w->lvwAksTrube_ItemClick(1);
    {
        SCOPED_TRACE("step 2");
        // The note box is laid over the emptied list and the note.
        EXPECT_EQ(w->txtOpisTrube->geometry().topLeft(), w->lvwInfTrube->geometry().topLeft());
        EXPECT_EQ(w->txtOpisTrube->height(), w->pct1Trube->height());
        EXPECT_GT(w->fraInfTrube->children().indexOf(w->txtOpisTrube),
                  w->fraInfTrube->children().indexOf(w->lvwInfTrube));
        checkWindowLevel(w, w->fraStep2Trube, {QStringLiteral("lvwInfTrube"), QStringLiteral("lblPrimechTrube")});
        EXPECT_GT(w->cmdYes2Trube->x(), w->Line9Trube->x());
    }

    // Step 3 as a restored section shows it.
    w->fraStep2Trube->hide();
    w->fraStep3Trube->show();
    w->txtOpisTrube->hide();
    Step2Trube::LayoutStep3FrameTrube();
    Step3Trube::SetupConnectorButtonsTrube(w->lblTrube->text(), w->lblPrimechTrube);
    {
        SCOPED_TRACE("step 3");
        checkWindowLevel(w, w->fraStep3Trube);
        checkFasteningButtons(w->tube());
        EXPECT_EQ(w->txtOpisTrube->height(), w->lvwInfTrube->height());
        // The count under its caption, the pitch box under its own.
        EXPECT_GT(w->lblKolSoedKoefTrube->y(), w->lblKolSoedTrube->y());
        EXPECT_GT(w->txtStepTrube->y(), w->lblStepTrube->y());
    }
    w->TbsTrube->selectTab(2);
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "specification";
}

TEST_P(TubeLayoutTest, ConduitWindowOnBothSteps)
{
    screen->set(GetParam().width(), GetParam().height());
    frmProjectRukav *w = openConduitWindow();
    ASSERT_NE(w, nullptr);
    chooseConduit(w, QStringLiteral("Металлорукав в ПВХ изоляции РЗ-ЦП 20 мм серии 'Север'"));
    {
        SCOPED_TRACE("step 1");
        checkWindowLevel(w, w->fraStep1Rukav);
        // The chosen conduit under its caption.
        EXPECT_GE(w->lblRukav->y(), w->lblVuborRukav->y() + w->lblVuborRukav->height());
    }
    test::userClick(w->cmdYes1Rukav);
    {
        SCOPED_TRACE("step 2");
        checkWindowLevel(w, w->fraStep2Rukav);
        checkFasteningButtons(w->tube());
    }
    w->TbsRukav->selectTab(2);
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "specification";
    w->TbsRukav->selectTab(1);
    // The same client area gives the pipe window's geometry at the window level.
    const QStringList conduit = {w->pct2Rukav->objectName(), QString::number(w->fraStep1Rukav->height()),
                                 QString::number(w->fraInfRukav->y()), QString::number(w->pct1Rukav->x())};
    ASSERT_TRUE(w->unload());
    frmProjectTrube *p = openPipeWindow();
    EXPECT_EQ(QString::number(p->fraStep1Trube->height()), conduit[1]);
    EXPECT_EQ(QString::number(p->fraInfTrube->y()), conduit[2]);
    EXPECT_EQ(QString::number(p->pct1Trube->x()), conduit[3]);
}

INSTANTIATE_TEST_SUITE_P(Screens, TubeLayoutTest, ::testing::ValuesIn(test::kLayoutScreens),
                         [](const ::testing::TestParamInfo<QSize> &p) { return test::screenName(p.param); });

class TubeLayoutRulesTest : public test::TubeTest
{
};

TEST_F(TubeLayoutRulesTest, VerySmallClientAreaGivesNoNegativeSizes)
{
    frmProjectTrube *w = openPipeWindow();
    w->subWindow()->resize(160, 120);
    QCoreApplication::processEvents();
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        EXPECT_GE(c->width(), 0) << c->objectName().toStdString();
        EXPECT_GE(c->height(), 0) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->fraInfTrube->height(), 0);
    EXPECT_EQ(w->pct1Trube->height(), 0);
    ASSERT_TRUE(w->unload());

    frmProjectRukav *r = openConduitWindow();
    r->cmdYes1Rukav->setFocus();
    chooseConduit(r, QStringLiteral("Металлорукав РЗ-ЦХ 10 мм"));
    r->cmdYes1Rukav->runClickHandler();
    r->subWindow()->resize(120, 100);
    QCoreApplication::processEvents();
    SpecificationRukav::LayoutStep2FrameRukav();
    for (const QWidget *c : r->findChildren<QWidget *>()) {
        EXPECT_GE(c->width(), 0) << c->objectName().toStdString();
        EXPECT_GE(c->height(), 0) << c->objectName().toStdString();
    }
}

TEST_F(TubeLayoutRulesTest, PictureBoxMarginFollowsTheInformationFrameHeight)
{
    frmProjectTrube *w = openPipeWindow();
    const TubeControls &c = w->tube();
    const double tabRow = platform::pxToTwips(c.tabs->tabRect(0).height());
    // Client heights that leave the information frame 5100 and 5115 twips high.
    for (const auto &[infoHeight, margin] : {std::pair{5100.0, 50.0}, {5115.0, 500.0}}) {
        wizards::tray::TwipsGeometry g;
        wizards::tube::layoutWindow(g, c, 19050, infoHeight + 1200 + tabRow + 100 + 3200);
        ASSERT_EQ(g.height(c.info), infoHeight);
        EXPECT_EQ(g.height(c.pictureBox), infoHeight - g.top(c.choices) - margin) << infoHeight;
        EXPECT_EQ(g.height(c.choices), 0.65 * infoHeight);
        EXPECT_EQ(g.top(c.note), g.top(c.choices) + 1.001 * g.height(c.choices));
        EXPECT_EQ(g.height(c.note), g.height(c.pictureBox) - g.height(c.choices));
    }
    // The picture box's width comes from its left edge before the pass: the half of the frame
    // width that the pass before gave it.
    wizards::tray::TwipsGeometry g;
    wizards::tube::layoutWindow(g, c, 19050, 10500);
    EXPECT_EQ(g.left(c.pictureBox), 9525);
    EXPECT_EQ(g.width(c.pictureBox), 19050 - 9525 - 600);
    wizards::tray::TwipsGeometry odd;
    wizards::tube::layoutWindow(odd, c, 19035, 10500);
    EXPECT_EQ(odd.left(c.pictureBox), 9517); // 19035 halved without its remainder
}

TEST_F(TubeLayoutRulesTest, HalvingRoundsHalfToEvenThenDropsTheRemainder)
{
    struct Case {
        double twips, half;
    };
    for (const Case &c :
         {Case{1618, 809}, Case{1619, 809}, Case{1618.5, 809}, Case{1619.5, 810}, Case{-3, -1}, Case{799.5, 400}})
        EXPECT_EQ(wizards::tube::half(c.twips), c.half) << c.twips;
}

TEST_F(TubeLayoutRulesTest, SmallScreenScalesAtLoadAndRecordsTheSize)
{
    screen->set(1024, 1024);
    frmProjectTrube *w = openPipeWindow();
    ASSERT_NE(w, nullptr);
    // Shrunk across, stretched down: the two factors are independent.
    EXPECT_LT(w->scaleSet().factorX, 1.0);
    EXPECT_GT(w->scaleSet().factorY, w->scaleSet().factorX);
    EXPECT_GT(frmProjectTrube::state().size.widthTwips, 0);
    EXPECT_GT(frmProjectTrube::state().size.heightTwips, 0);
    ASSERT_TRUE(w->unload());

    // At the design size nothing is scaled and nothing recorded.
    frmProjectRukav::state() = {};
    screen->set(1280, 800);
    frmProjectRukav *r = openConduitWindow();
    EXPECT_EQ(frmProjectRukav::state().size.widthTwips, 0);
    EXPECT_EQ(r->scaleSet().factorX, 1.0);
    EXPECT_EQ(r->scaleSet().factorY, 1.0);
}
