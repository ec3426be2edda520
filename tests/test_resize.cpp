// Proportional scaling of windows on screens below 1280 x 800.
#include "TestSupport.h"

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/RESIZE.h"

#include <QPushButton>

using platform::TwipRect;

namespace
{
// A form with one button and one combo, both registered in a ScaleSet with design rectangles in
// twips on a 19200 x 12000 twip window, so LoadRule and ResizeRule can be checked against known
// numbers.
class ScaledForm : public platform::Form
{
  public:
    ScaledForm() : platform::Form(QStringLiteral("frmScaled"))
    {
        button = new QPushButton(this);
        combo = new platform::ComboBox(this);
        QFont f = button->font();
        f.setPointSizeF(10);
        button->setFont(f);
        combo->setFont(f);
        set.add(button, TwipRect{1500, 1500, 3000, 1500});
        set.add(combo, TwipRect{1500, 4500, 3000, 315});
        setGeometry(TwipRect{0, 0, 19200, 12000}.toPx());
        // The combo is also placed at its design rectangle directly, so its height before loading
        // can be compared with its height after.
        combo->setGeometry(TwipRect{1500, 4500, 3000, 315}.toPx());
    }
    QPushButton *button;
    platform::ComboBox *combo;
    RESIZE::ScaleSet set;
    // Stays at zero width unless LoadRule scaled the window.
    RESIZE::RememberedSize size;
};
} // namespace

class ResizeTest : public test::AppTest
{
};

TEST_F(ResizeTest, LoadScalesByScreenOverDesignSize)
{
    struct Case {
        int w, h;
        bool scaled;
        double fx, fy;
    };
    // Factors are the screen size over 1280 x 800: 1024 x 768 gives 0.8 and 0.96. A screen short
    // in either axis scales both axes, so 1279 x 1024 also scales up vertically.
    const Case cases[] = {
        {1024, 768, true, 0.8, 0.96},
        {1366, 768, true, 1366.0 / 1280, 0.96}, // wider, lower
        {1279, 1024, true, 1279.0 / 1280, 1024.0 / 800},
        {1280, 800, false, 1, 1},
        {1920, 1080, false, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        screen->set(c.w, c.h);
        ScaledForm f;
        const int comboHeight = f.combo->height();
        EXPECT_EQ(RESIZE::LoadRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls), c.scaled);
        EXPECT_EQ(RESIZE::ScreenWidthPx, c.w);
        EXPECT_EQ(RESIZE::ScreenHeightPx, c.h);
        // At 1024 x 768 the button becomes 1200, 1440, 2400, 1440 twips.
        EXPECT_EQ(f.button->geometry(), (TwipRect{1500 * c.fx, 1500 * c.fy, 3000 * c.fx, 1500 * c.fy}.toPx()));
        // Font size follows the mean of the two factors: 10 × (0.8 + 0.96) / 2 = 8.8.
        EXPECT_NEAR(f.button->font().pointSizeF(), 10 * (c.fx + c.fy) / 2, 0.01);
        EXPECT_EQ(f.combo->width(), TwipRect({0, 0, 3000 * c.fx, 0}).toPx().width());
        EXPECT_EQ(f.combo->height(), comboHeight); // follows its font, not the factor
        // The window itself is scaled too, and its size remembered.
        EXPECT_EQ(f.width(), TwipRect({0, 0, 19200 * c.fx, 0}).toPx().width());
        EXPECT_DOUBLE_EQ(f.size.widthTwips, c.scaled ? platform::pxToTwips(f.width()) : 0);
        // After a load, ResizeMoveForm is set and ResizeEnabled is clear, whether or not the
        // window was scaled.
        EXPECT_TRUE(RESIZE::ResizeMoveForm);
        EXPECT_FALSE(RESIZE::ResizeEnabled);
    }
}

TEST_F(ResizeTest, FirstResizeOnlyArmsThenRescalesWithoutDrift)
{
    screen->set(1024, 768);
    ScaledForm f;
    RESIZE::LoadRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls);
    const QRect afterLoad = f.button->geometry();

    f.resize(f.width() / 2, f.height() / 2);
    // The first ResizeRule after a load returns false and leaves every control where it was, only
    // setting ResizeEnabled.
    EXPECT_FALSE(RESIZE::ResizeRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls)); // only arms
    EXPECT_TRUE(RESIZE::ResizeEnabled);
    EXPECT_EQ(f.button->geometry(), afterLoad);

    // Shrinking and growing back many times ends where it began.
    const QSize full(f.width() * 2, f.height() * 2); // the size at load again
    f.resize(full);
    // 25 round trips between 3/7 × 5/9 of full size and full size. Each call must rescale, and the
    // button must end within 1 px of where it was after load.
    for (int i = 0; i < 25; ++i) {
        f.resize(full.width() * 3 / 7, full.height() * 5 / 9);
        EXPECT_TRUE(RESIZE::ResizeRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls));
        f.resize(full);
        EXPECT_TRUE(RESIZE::ResizeRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls));
    }
    EXPECT_FALSE(RESIZE::ResizeMoveForm);
    EXPECT_NEAR(f.button->x(), afterLoad.x(), 1);
    EXPECT_NEAR(f.button->width(), afterLoad.width(), 1);
}

TEST_F(ResizeTest, UnscaledWindowNeverRescales)
{
    screen->set(1280, 800);
    ScaledForm f;
    RESIZE::LoadRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls);
    const QRect before = f.button->geometry();
    f.resize(f.width() / 2, f.height() / 2);
    // An unscaled window's ResizeRule returns true, yet the button's geometry stays the same
    // through both halvings.
    EXPECT_TRUE(RESIZE::ResizeRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls)); // own layout runs
    f.resize(f.width() / 2, f.height() / 2);
    RESIZE::ResizeRule(&f, f.set, f.size, &RESIZE::ResizeToolFormControls);
    EXPECT_EQ(f.button->geometry(), before);
}
