// What the four reference windows share: scaling on small screens, filling the main window's
// client area, hiding instead of closing.
#include "RefTestSupport.h"

#include "platform/RESIZE.h"

#include <functional>
#include <tuple>

using platform::TwipRect;

class RefFrameTest : public test::RefTest
{
};

TEST_F(RefFrameTest, CreatedOnASmallScreenTheWindowIsScaledOnce)
{
    const struct {
        int w, h;
        double fx, fy;
    } cases[] = {
        {1024, 768, 0.8, 0.96}, {1366, 768, 1366.0 / 1280, 0.96}, {1920, 768, 1.5, 0.96}, {1280, 800, 1, 1},
        {1920, 1080, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen->set(c.w, c.h);
        reference::frmPasport::rememberedSize() = {};
        main();
        reference::frmPasport *p = openPasport();
        // The window fills the client area; on a small screen its controls were scaled by screen
        // over design size at creation and by client area over that when it filled the client area.
        const QRect client = main()->mdiArea()->viewport()->rect();
        EXPECT_EQ(p->subWindow()->geometry(), client);
        const bool scaled = c.fx != 1 || c.fy != 1;
        EXPECT_EQ(reference::frmPasport::rememberedSize().widthTwips != 0, scaled);
        // A control the layout leaves alone shows the factors: the label's height.
        const double fy = scaled ? client.height() / 800.0 : 1.0;
        EXPECT_NEAR(p->lblPasVubor->height(), 21 * fy, 1.0);
        // Font sizes by the mean of each step's two factors.
        const double second = (client.width() / (1280 * c.fx) + client.height() / (800 * c.fy)) / 2;
        EXPECT_NEAR(p->lblPasVubor->font().pointSizeF(), 8.25 * (scaled ? (c.fx + c.fy) / 2 * second : 1.0), 0.05);
        p->unload();
        closeAllForms();
        delete app::MDIForm1::instance();
    }
}

TEST_F(RefFrameTest, LaterResizesRescaleAndLayOut)
{
    screen->set(1024, 768);
    reference::frmSecheniy *w = openSecheniy();
    const QRect before = w->cmdPodbor->geometry();
    // Half the width: positions follow the layout, the button keeps its designed width scaled.
    w->subWindow()->resize(w->subWindow()->width() / 2, w->subWindow()->height());
    EXPECT_NEAR(reference::rectOf(w->Shape1).width, 0.4 * w->outerWidthTwips(), 1e-6);
    EXPECT_NEAR(w->cmdPodbor->width(), before.width() / 2.0, 1.5);
    EXPECT_EQ(w->lblMax->text(), QStringLiteral("34000"));
}

TEST_F(RefFrameTest, ClosingHidesAndTheMenuShowsAgain)
{
    reference::frmKatalog *k = openKatalog();
    reference::frmSecheniy *c = openSecheniy();
    reference::frmPasport *p = openPasport();
    reference::frmSert *s = openSert();
    for (reference::ReferenceForm *f : std::initializer_list<reference::ReferenceForm *>{k, c, p, s}) {
        SCOPED_TRACE(f->objectName().toStdString());
        EXPECT_FALSE(f->requestClose());
        EXPECT_TRUE(f->subWindow()->isHidden());
        EXPECT_TRUE(platform::forms::isLoaded(f->objectName()));
    }
    EXPECT_EQ(openSecheniy(), c);
    EXPECT_FALSE(c->subWindow()->isHidden());
    EXPECT_EQ(c->subWindow()->geometry(), main()->mdiArea()->viewport()->rect());

    // Declining the exit question keeps the program; every reference window asked hides.
    openPasport();
    msgs->expect(QStringLiteral(" Вы хотите выйти?"), platform::MsgAnswer::Cancel);
    EXPECT_FALSE(main()->MDIForm_QueryUnload());
    EXPECT_EQ(exitHook->code, -1);
    for (reference::ReferenceForm *f : std::initializer_list<reference::ReferenceForm *>{k, c, p, s}) {
        EXPECT_TRUE(f->subWindow()->isHidden()) << f->objectName().toStdString();
        EXPECT_TRUE(platform::forms::isLoaded(f->objectName()));
    }
}

TEST_F(RefFrameTest, ShownAgainFromTheMenuRightAfterItsCloseBoxTheWindowIsActivated)
{
    // Closed and shown again with no other window between: the area never stopped counting the
    // window as its active one, yet the window fills the client area again.
    const struct {
        const char *name;
        std::function<reference::ReferenceForm *()> open;
    } windows[] = {
        {"frmKatalog", [this] { return openKatalog(); }},
        {"frmSecheniy", [this] { return openSecheniy(); }},
        {"frmPasport", [this] { return openPasport(); }},
        {"frmSert", [this] { return openSert(); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        reference::ReferenceForm *f = w.open();
        ASSERT_EQ(main()->mdiArea()->activeSubWindow(), f->subWindow());
        f->subWindow()->setGeometry(30, 20, f->subWindow()->width() / 2, f->subWindow()->height() / 2);
        EXPECT_FALSE(f->requestClose());
        ASSERT_TRUE(f->subWindow()->isHidden());
        EXPECT_EQ(w.open(), f);
        EXPECT_FALSE(f->subWindow()->isHidden());
        EXPECT_EQ(f->subWindow()->geometry(), main()->mdiArea()->viewport()->rect());
    }
}

class RefLayoutTest : public test::RefTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(RefLayoutTest, EveryControlLiesInsideItsFrameAndTheHeaderCaptionShows)
{
    screen->set(GetParam().width(), GetParam().height());
    reference::frmKatalog *k = openKatalog();
    reference::frmSecheniy *c = openSecheniy();
    reference::frmPasport *p = openPasport();
    reference::frmSert *s = openSert();
    // The passports' and certificates' bottom picture, and the certificate choice's outline, are
    // placed by the window's outer size, so they run past the client area by the window's frame.
    const QStringList byOuterSize{QStringLiteral("Image1"), QStringLiteral("Shape6")};
    const std::tuple<reference::ReferenceForm *, const QLabel *, QStringList> windows[] = {
        {k, k->Picture3, {}}, {c, c->Picture2, {}}, {p, p->pct2, byOuterSize}, {s, s->pct2, byOuterSize}};
    for (const auto &[f, header, except] : windows) {
        SCOPED_TRACE(f->objectName().toStdString());
        main()->mdiArea()->setActiveSubWindow(f->subWindow());
        f->subWindow()->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(test::controlsOutsideTheirFrames(f, except).join(QLatin1Char('\n')).toStdString(), "");
        // The header picture's caption stands in the middle of the picture: that middle, with
        // room for the caption either side, lies inside the window.
        EXPECT_LE(header->pixmap().width() / 2 + 300, f->width());
    }
    // A list without headers of its own shows no header bar; once its group fills it, its header.
    EXPECT_TRUE(p->lvwPasp->header()->isHidden());
    EXPECT_TRUE(s->lvwSert->header()->isHidden());
    ASSERT_TRUE(p->cboPasGroup->selectText(QStringLiteral("Кабельные лотки")));
    ASSERT_TRUE(s->cboSertGroup->selectText(QStringLiteral("Пожарная безопасность")));
    EXPECT_FALSE(p->lvwPasp->header()->isHidden());
    EXPECT_FALSE(s->lvwSert->header()->isHidden());
    EXPECT_EQ(p->lvwPasp->list()->headers(), QStringList{QStringLiteral("Наименование")});

    // The search result's back button under the frame's caption, clear of its line.
    k->txtFind->setText(QStringLiteral("кн-"));
    k->cmdFind_Click();
    EXPECT_TRUE(platform::ownVisible(k->cmdBack));
    EXPECT_EQ(test::controlsOutsideTheirFrames(k).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, RefLayoutTest, ::testing::ValuesIn(test::kLayoutScreens),
                         [](const ::testing::TestParamInfo<QSize> &p) { return test::screenName(p.param); });
