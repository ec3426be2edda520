#pragma once
// A progress bar whose value is a real number (the program rests it at 0.0001).
#include <QProgressBar>

namespace platform
{

class ProgressBar : public QProgressBar
{
    Q_OBJECT
  public:
    explicit ProgressBar(QWidget *parent = nullptr);
    void setRange(double minimum, double maximum);
    // Values outside the range are brought into it: the bar never passes its maximum.
    void setValueD(double value);
    double valueD() const { return value_; }
    double minimumD() const { return min_; }
    double maximumD() const { return max_; }

  private:
    void sync();
    double min_ = 0, max_ = 100, value_ = 0;
};

} // namespace platform
