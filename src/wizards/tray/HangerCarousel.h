#pragma once
// The strip of hanger variant buttons of step 2: eighteen buttons in two rows of nine
// columns, five columns shown at a time between two arrows. The state lives here, with no
// widget; the window shows, hides and places its buttons and arrows as this says.
#include <QString>

class HangerCarousel
{
  public:
    static constexpr int kButtons = 18;
    static constexpr int kColumns = 9;
    static constexpr int kShownColumns = 5;
    static constexpr int kLastFirstColumn = kColumns - kShownColumns; // 4

    // Geometry in twips, as designed; a window that cannot hold the strip at this size scales
    // it by its fixed-size factors (sx across, sy down).
    static constexpr double kButtonSize = 1000;
    static constexpr double kColumnPitch = 1440; // 1000 of button and 440 of gap
    static constexpr double kRowPitch = 1320;
    static constexpr double kArrowWidth = 600;
    static constexpr double kArrowHeight = 2320;
    static constexpr double kLeftArrowOffset = 6760; // from the strip's left edge, past the fifth column

    // cmdLeft brings later columns into view, cmdRight earlier ones.
    static inline const QString kLeftArrowPicture = QStringLiteral("\\Pictures\\стрелка1гот.jpg");
    static inline const QString kRightArrowPicture = QStringLiteral("\\Pictures\\стрелка2гот.jpg");

    enum class Arrow { None, Left, Right };

    // The starting position every layout of the step gives: columns 0 to 4, cmdRight
    // disabled and no longer the default button, cmdLeft enabled.
    void reset();
    // A click on cmdLeft: one column later; cmdRight becomes enabled and the default button,
    // cmdLeft is disabled once columns 4 to 8 show. False, and nothing changes, while cmdLeft
    // is disabled.
    bool scrollLeft();
    // A click on cmdRight: one column earlier; cmdLeft becomes enabled and the default
    // button, cmdRight is disabled once columns 0 to 4 show. False while it is disabled.
    bool scrollRight();

    int firstColumn() const { return first_; }
    int lastColumn() const { return first_ + kShownColumns - 1; }
    bool leftEnabled() const { return leftEnabled_; }
    bool rightEnabled() const { return rightEnabled_; }
    Arrow defaultArrow() const { return default_; }

    // Column of a button (index 0 to 17): the top row holds 0 to 8, the bottom row 9 to 17.
    static int columnOf(int index) { return index % kColumns; }
    bool isShown(int index) const;

    // Positions, from the strip's left edge x0 (cmdRight's left + its width) and the top
    // row's top t0 (Command1(0)'s designed top). Shown columns stand one pitch apart from x0.
    double buttonLeft(int index, double x0, double sx = 1) const;
    static double buttonTop(int index, double t0, double sy = 1) { return index < kColumns ? t0 : t0 + kRowPitch * sy; }
    static double stripLeft(double rightArrowLeft, double sx = 1) { return rightArrowLeft + kArrowWidth * sx; }
    static double leftArrowLeft(double x0, double sx = 1) { return x0 + kLeftArrowOffset * sx; }
    // From cmdRight's left edge to cmdLeft's right edge.
    static double stripWidth(double sx = 1) { return 2 * kArrowWidth * sx + kLeftArrowOffset * sx; }

  private:
    int first_ = 0;
    bool leftEnabled_ = true;
    bool rightEnabled_ = false;
    Arrow default_ = Arrow::None;
};
