#pragma once
// The animated banner at the top of the main window: a GIF split into its frames,
// each painted in its place for its own delay; a click opens the banner's link.
#include "platform/Controls.h"
#include "platform/Forms.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QTimer>
#include <functional>

namespace app
{

// One frame of a banner: its picture, its delay in milliseconds and its place in pixels.
struct GifFrame {
    QImage pic;
    int delay = 0;
    int left = 0, top = 0, width = 0, height = 0;
};

struct GifSplit {
    enum class Status {
        NotAnimatedGif, // not a GIF, or no image follows a graphic control extension
        Ok,
        BadFrame // a frame cannot be read; the frames before it are kept
    };
    Status status = Status::NotAnimatedGif;
    bool complete = false;    // the blocks ran up to the trailer, nothing cut short on the way
    bool stillsDecode = true; // every image that is no frame yields its pixels too
    QList<GifFrame> frames;
    int errorNumber = 0;
    QString errorText;
};

// The picture box of the banner: the GIF's first image with the frames painted over it.
class BannerPicture : public QFrame
{
  public:
    explicit BannerPicture(QWidget *parent);
    std::function<void()> onClick;
    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return picture_; }
    // What was painted over the picture goes; the picture stays.
    void clearPainted();
    void paintFrame(const GifFrame &frame);
    const QImage &painted() const { return painted_; }
    // Room for an area of w × h pixels inside the border.
    void setInnerSize(int w, int h);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QPixmap picture_;
    QImage painted_;
};

class frmBanner : public platform::Form
{
    Q_OBJECT
  public:
    static inline const QString kFormName = QStringLiteral("frmBanner");
    // Largest decoded size of all frames together, in pixels; a larger file is refused.
    static constexpr qint64 kMaxFramePixels = 64LL * 1024 * 1024;
    frmBanner();

    BannerPicture *Pic1;
    QTimer *Timer1;
    QLineEdit *Text1, *Text2, *Text3, *Text4;
    platform::Button *Command1, *Command2, *Command3, *Command4;

    float speedFactor() const { return speed_; }
    const QList<GifFrame> &frames() const { return frames_; }
    int currentFrame() const { return current_; }

    bool LoadGif(const QString &path);
    void Form_Activate();
    void Timer1_Timer();
    void Pic1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    // Two bytes read as an unsigned 16-bit little-endian number.
    static qint32 StrToLong(QByteArrayView two);
    template <class T> static T Max(T a, T b) { return a > b ? a : b; }

    // Every image that follows a graphic control extension becomes a frame, decoded in memory. A
    // frame decodes when its LZW data yields exactly its pixels (width × height of its image
    // descriptor) without a code the table does not hold; what follows its last pixel up to the
    // block terminator is not read.
    static GifSplit SplitGif(const QByteArray &bytes);
    // A GIF that decodes whole: its signature, every block up to the trailer, every image (the
    // frames and those that are no frame) and the first image, which shows beneath the frames.
    // Only such a picture replaces another.
    static bool WholeGif(const QByteArray &bytes);
    // The timer's interval for a frame: delay × speed factor as a whole number; 0 stops it.
    static int FrameInterval(int delay, float speed);
    // The window's left edge: half the main window's outer height, remainder dropped (twips).
    static int BannerLeft(double mainHeightTwips);

  protected:
    void formLoad() override;
    // Each time the banner becomes the active child window it starts over (Form_Activate).
    void becameActive() override;

  private:
    void setTimerInterval(int ms);
    void setTimerEnabled(bool on);
    void fitToPicture();

    float speed_ = 1.0f;
    QList<GifFrame> frames_;
    int current_ = 0;
    bool timerEnabled_ = false;
};

} // namespace app
