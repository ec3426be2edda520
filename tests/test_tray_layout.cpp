// The tray window laid out on the main window's client area, at full and at reduced size.
#include "TrayTestSupport.h"

#include "platform/Twips.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

using platform::ownVisible;
using wizards::tray::frmProjectTrassa;

namespace
{

// Pairs of visible controls of a container that overlap; lines are left out. Controls that
// touch in twips may share one pixel column once rounded to pixels: that is no overlap.
QStringList overlaps(const QWidget *container)
{
    QList<const QWidget *> shown;
    for (const QObject *o : container->children()) {
        const auto *w = qobject_cast<const QWidget *>(o);
        if (!w || !ownVisible(w) || w->objectName().startsWith(QLatin1String("Line")) ||
            w->objectName() == QLatin1String("TabStrip1") || w->objectName().isEmpty())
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

QStringList geometries(const frmProjectTrassa *w)
{
    QStringList out;
    for (const QWidget *c : w->findChildren<QWidget *>())
        if (!c->objectName().isEmpty())
            out << c->objectName() + QLatin1Char(' ') + QString::number(c->x()) + QLatin1Char(',') +
                       QString::number(c->y()) + QLatin1Char(',') + QString::number(c->width()) + QLatin1Char(',') +
                       QString::number(c->height());
    return out;
}

} // namespace

class TrayLayoutTest : public test::TrayTest, public ::testing::WithParamInterface<QSize>
{
};

TEST_P(TrayLayoutTest, WindowFillsTheClientAreaWithoutOverlaps)
{
    screen->set(GetParam().width(), GetParam().height());
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    chooseTray(w, QStringLiteral("Оцинкованная сталь"), QStringLiteral("Перфорированный"),
               QStringLiteral("Лоток перфорированный 100х50"));
    w->chkKrushka->setValue(1);
    w->Form_Resize();

    // The window fills the main window's client area.
    const QRect client = app::MDIForm1::instance()->mdiArea()->viewport()->rect();
    EXPECT_EQ(w->subWindow()->geometry(), client);
    // Banner, tabs, step frame and information frame across the whole width, one under the other.
    EXPECT_EQ(w->Picture2->geometry(), QRect(0, 0, w->width(), 80));
    EXPECT_EQ(w->TabStrip1->width(), w->width() + 4);
    EXPECT_EQ(w->TabStrip1->y(), 80);
    EXPECT_EQ(w->fra1->width(), w->width());
    EXPECT_GT(w->fra1->y(), w->TabStrip1->y() + w->TabStrip1->tabRect(0).height());
    EXPECT_EQ(w->fra1->height(), platform::twipsToPx(3200));
    EXPECT_EQ(w->fraVubor->y(), w->fra1->y() + w->fra1->height());
    EXPECT_EQ(w->fraVubor->y() + w->fraVubor->height(), w->height());
    for (QWidget *f :
         {static_cast<QWidget *>(w->fra2), static_cast<QWidget *>(w->fra3), static_cast<QWidget *>(w->fra4)})
        EXPECT_EQ(f->geometry(), w->fra1->geometry()) << f->objectName().toStdString();

    // Nothing overlaps in the window or in its frames.
    for (const QWidget *c : {static_cast<const QWidget *>(w), static_cast<const QWidget *>(w->fra1),
                             static_cast<const QWidget *>(w->fraVubor), static_cast<const QWidget *>(w->fra2),
                             static_cast<const QWidget *>(w->fra3), static_cast<const QWidget *>(w->fra4)})
        EXPECT_EQ(overlaps(c).join(QStringLiteral(", ")).toStdString(), "") << c->objectName().toStdString();
    // Every control of step 1 lies inside its frame, right of the frame's left edge.
    for (const QWidget *c : w->fra1->findChildren<QWidget *>()) {
        if (ownVisible(c) && !c->objectName().startsWith(QLatin1String("Line")) && c->parentWidget() == w->fra1) {
            EXPECT_TRUE(w->fra1->rect().contains(c->geometry())) << c->objectName().toStdString();
        }
    }
    // The picture box on the right half, the list on the left, the note under the list.
    EXPECT_GE(w->Picture1->x(), w->lvwInf->x() + w->lvwInf->width());
    EXPECT_GE(w->lbStep2Inf->y(), w->lvwInf->y() + w->lvwInf->height());
    EXPECT_TRUE(ownVisible(w->lbStep2Inf));

    // The hanger strip in its starting place: columns 0 to 4, the left arrow off.
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(ownVisible(w->Command1[i]), (i % 9) <= 4) << i;
    EXPECT_EQ(w->Command1[1]->x() - w->Command1[0]->x(), platform::twipsToPx(1440));
    EXPECT_EQ(w->Command1[9]->x(), w->Command1[0]->x());
    EXPECT_EQ(w->Command1[0]->x(), w->cmdRight->x() + w->cmdRight->width());
    EXPECT_FALSE(platform::ownEnabled(w->cmdRight));
    EXPECT_TRUE(platform::ownEnabled(w->cmdLeft));
    EXPECT_EQ(w->Command1[3]->size(), QSize(67, 67));

    // Laying out again changes nothing, also after the user has moved the window.
    const QStringList before = geometries(w);
    w->Form_Resize();
    EXPECT_EQ(geometries(w), before);
    w->subWindow()->move(40, 30);
    w->Form_Resize();
    EXPECT_EQ(geometries(w), before);
}

TEST_P(TrayLayoutTest, EveryControlLiesInsideItsFrameOnEveryPage)
{
    screen->set(GetParam().width(), GetParam().height());
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    chooseTray(w, test::kOcink, test::kPerf, QStringLiteral("Лоток перфорированный 100х50"));
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "step 1";
    EXPECT_TRUE(w->fraVubor->rect().contains(w->Picture1->geometry()));

    w->txtDlinaTrassu->setFocus();
    w->txtDlinaTrassu->setText(QStringLiteral("10"));
    test::userClick(w->cmdYes);
    ASSERT_TRUE(ownVisible(w->fra2));
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "step 2";
    // The strip as designed; the separator and the two buttons after it, inside the frame.
    EXPECT_EQ(w->Command1[3]->size(), QSize(67, 67));
    EXPECT_EQ(w->cmdLeft->x(), w->Command1[0]->x() + platform::twipsToPx(6760));
    EXPECT_GE(w->Line6->x(), w->cmdLeft->x() + w->cmdLeft->width());
    for (const QWidget *b : {static_cast<QWidget *>(w->cmdPodtverdity), static_cast<QWidget *>(w->cmdBack)}) {
        EXPECT_GT(b->x(), w->Line6->x()) << b->objectName().toStdString();
        EXPECT_LE(b->x() + b->width(), w->fra2->width()) << b->objectName().toStdString();
    }
    EXPECT_EQ(overlaps(w->fra2).join(QStringLiteral(", ")).toStdString(), "");

    w->TabStrip1->selectTab(2);
    EXPECT_EQ(test::controlsOutsideTheirFrames(w).join(QLatin1Char('\n')).toStdString(), "") << "specification";
    // The options reach the lists; showing the tab again moves nothing.
    // (touching in twips, they may share one pixel column once rounded)
    EXPECT_NEAR(w->opt1->x() + w->opt1->width(), w->lvwSpec->x(), 1);
    const auto spec = [w] {
        return QList<QRect>{w->opt1->geometry(), w->opt2->geometry(), w->lvwSpec->geometry(),
                            w->lvwSpecAll->geometry()};
    };
    const QList<QRect> shown = spec();
    w->TabStrip1->selectTab(1);
    w->TabStrip1->selectTab(2);
    EXPECT_EQ(spec(), shown);
    // The other sections' list of the first section has no headers yet: no header bar, not one
    // blank header cell; the section list shows its own.
    EXPECT_TRUE(w->lvwSpecAll->header()->isHidden());
    EXPECT_FALSE(w->lvwSpec->header()->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Screens, TrayLayoutTest, ::testing::ValuesIn(test::kLayoutScreens),
                         [](const ::testing::TestParamInfo<QSize> &p) { return test::screenName(p.param); });

class TraySmallWindowTest : public test::TrayTest
{
};

TEST_F(TraySmallWindowTest, VerySmallClientAreaGivesNoNegativeSizes)
{
    frmProjectTrassa *w = openTrayWindow();
    ASSERT_NE(w, nullptr);
    w->subWindow()->resize(160, 120);
    QCoreApplication::processEvents();
    w->Form_Resize();
    for (const QWidget *c : w->findChildren<QWidget *>()) {
        EXPECT_GE(c->width(), 0) << c->objectName().toStdString();
        EXPECT_GE(c->height(), 0) << c->objectName().toStdString();
    }
    EXPECT_EQ(w->fraVubor->height(), 0);
    EXPECT_EQ(w->Picture1->height(), 0);
}
