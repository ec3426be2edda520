/*
 * Keeps the hanger strip's scroll position. first_ stays between 0 and kLastFirstColumn, and each
 * scroll also updates both arrows' enabled flags and which arrow is the default.
 */
#include "wizards/tray/HangerCarousel.h"

void HangerCarousel::reset()
{
    first_ = 0;
    rightEnabled_ = false;
    // Only a Right default is cleared; a Left default survives the reset.
    if (default_ == Arrow::Right)
        default_ = Arrow::None;
    leftEnabled_ = true;
}

bool HangerCarousel::scrollLeft()
{
    if (!leftEnabled_ || first_ >= kLastFirstColumn)
        return false;
    ++first_;
    rightEnabled_ = true;
    default_ = Arrow::Right; // one default button per window: cmdLeft loses the mark
    if (first_ == kLastFirstColumn)
        leftEnabled_ = false;
    return true;
}

bool HangerCarousel::scrollRight()
{
    if (!rightEnabled_ || first_ <= 0)
        return false;
    --first_;
    leftEnabled_ = true;
    default_ = Arrow::Left;
    if (first_ == 0)
        rightEnabled_ = false;
    return true;
}

bool HangerCarousel::isShown(int index) const
{
    if (index < 0 || index >= kButtons)
        return false;
    const int c = columnOf(index);
    return c >= first_ && c <= lastColumn();
}

double HangerCarousel::buttonLeft(int index, double x0, double sx) const
{
    // Example: button 12 sits in column 3, so with first_ at 1 and sx at 1 its left is x0 + 2880.
    return x0 + kColumnPitch * sx * (columnOf(index) - first_);
}
