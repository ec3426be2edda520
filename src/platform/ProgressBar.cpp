/*
 * Keeps a double value and range and maps them onto the inherited integer bar, which is fixed at
 * 0..10000. setRange and setValueD each clamp the value, then sync redraws.
 */
#include "platform/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace platform
{

namespace
{
constexpr int kSteps = 10000;
}

ProgressBar::ProgressBar(QWidget *parent) : QProgressBar(parent)
{
    QProgressBar::setRange(0, kSteps);
    setTextVisible(false);
    sync();
}

void ProgressBar::setRange(double minimum, double maximum)
{
    min_ = minimum;
    max_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, min_, max_);
    sync();
}

void ProgressBar::setValueD(double value)
{
    value_ = std::clamp(value, min_, max_);
    sync();
}

void ProgressBar::sync()
{
    const double span = max_ - min_;
    // Example: with range 0..100, a value of 0.0001 gives 0.01 steps, which rounds to 0. A zero
    // span always shows 0.
    const int v = span > 0 ? static_cast<int>(std::nearbyint((value_ - min_) / span * kSteps)) : 0;
    QProgressBar::setValue(v);
}

} // namespace platform
