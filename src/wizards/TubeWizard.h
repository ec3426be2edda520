#pragma once
// The plastic-pipe and the flexible-conduit windows follow one design: header strip, tab strip,
// product step, fastening step, information frame and specification tab. Each window names its
// controls with its own suffix; TubeControls holds them by role, so the window layout, the tab
// switch, the specification tab and the fastening step are written once.
#include "platform/Controls.h"
#include "platform/ReportList.h"
#include "platform/Twips.h"
#include "wizards/DesignTable.h"
#include "wizards/TubeSteps.h"
#include "wizards/WizardForm.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace wizards::tray
{
class TwipsGeometry;
}

namespace wizards
{

struct TubeControls {
    const TubeSteps::Kind *kind = nullptr;
    RESIZE::ScaleSet *scale = nullptr; // the window's scaling, and its fixed sizes'
    platform::TabStrip *tabs = nullptr;
    QLabel *banner = nullptr;
    QList<QGroupBox *> steps; // the step frames, step 1 first
    QGroupBox *fastening = nullptr;
    QGroupBox *info = nullptr;

    // Step 1
    platform::ValidatingEdit *routeLength = nullptr;
    QLabel *product = nullptr;

    // Information frame
    QLabel *prompt = nullptr;         // heading of the choice list
    QLabel *pictureCaption = nullptr; // "Изображение:"
    platform::ReportListView *choices = nullptr;
    QLabel *pictureBox = nullptr;
    QLabel *image = nullptr;
    QLabel *note = nullptr;
    QLabel *stepNumber = nullptr;

    // Fastening step
    QLabel *countCaption = nullptr, *count = nullptr, *pitchCaption = nullptr;
    platform::ValidatingEdit *pitch = nullptr;
    QFrame *line7 = nullptr, *line8 = nullptr;
    QList<platform::Button *> variants;
    platform::Button *confirmFastening = nullptr, *backFastening = nullptr;

    // Specification tab
    platform::ReportListView *spec = nullptr, *specAll = nullptr, *specGroup = nullptr, *specAllGroup = nullptr;
    platform::OptionButton *opt1 = nullptr, *opt2 = nullptr;
    platform::Button *newSection = nullptr, *finish = nullptr, *excel = nullptr, *save = nullptr, *group = nullptr;
};

class TubeWizardForm : public WizardForm
{
    Q_OBJECT
  public:
    TubeWizardForm(const Kind &kind, RESIZE::RememberedSize &size, const DesignTable &design);
    const TubeControls &tube() const { return tube_; }

  protected:
    // A control with its system name, its design place and its scaling.
    template <class T, class... Args> T *make(QWidget *parent, const QString &name, Args &&...args)
    {
        T *c = new T(std::forward<Args>(args)..., parent);
        place(c, name);
        return c;
    }
    QLabel *label(QWidget *parent, const QString &name, const QString &caption);
    QFrame *makeLine(QWidget *parent, const QString &name);
    QGroupBox *makeFrame(const QString &name, const QString &caption);
    // The parts both windows have, under the window's names (suffix "Trube" or "Rukav"); each
    // fills its roles in tube_. Built in stacking order: header, step frames, information frame,
    // specification tab.
    void buildHeader(const QString &suffix);
    void buildFasteningControls(QGroupBox *frame, const QString &suffix, const QString &confirmName,
                                const QString &backName);
    void buildInformationFrame(const QString &suffix);
    void buildSpecificationTab(const QString &suffix);
    // The load's start: the window at its design size, scaled on a screen below the design size.
    void scaleAtLoad();
    // The load's end: the window fills the main window's client area.
    void fillClientArea();

    TubeControls tube_;

  private:
    void place(QWidget *c, const QString &name);
    const DesignTable &design_;
};

// The window's design size at 1280 x 800: the outer size and the client area inside it.
inline constexpr double kTubeWindowWidth = 19200;
inline constexpr double kTubeWindowHeight = 11250;

namespace tube
{

inline const QString kStep1Note = QStringLiteral(
    "Примечание: дополнительные аксессуары  можно добавить в проект на следующих шагах рассчета трассы.");

// Half of a length for centring: rounded to a whole twip (halves to even), then halved
// dropping the remainder.
double half(double twips);
// A list's first column at 0.6 of the list's width.
void firstColumnShare(platform::ReportListView *list);
// Columns as wide as their headers, none narrower than a short value needs.
void setDefaultColumnWidths(platform::ReportListView *list);

// The resize handler's window level: header strip, tab strip, step-1 frame, information
// frame and its contents. Sizes that a small client area would make negative are 0.
void layoutWindow(tray::TwipsGeometry &g, const TubeControls &c, double clientWidth, double clientHeight);
// The fastening frame in the step-1 frame's place, its count and pitch rows, the four variant
// buttons and the step's two buttons.
void layoutFasteningFrame(tray::TwipsGeometry &g, const TubeControls &c);
// Confirm and back buttons' colours.
void confirmColour(QAbstractButton *b);
void backColour(QAbstractButton *b);

// The piece count of the product for the route length into the count label; false, and the
// label unchanged, when the catalog gives no usable piece length.
bool computeProductCount(const TubeSteps::Kind &kind, const QString &length, QLabel *count, const QString &product);
// Shows why step 1 cannot be confirmed with this choice, if it cannot: a route longer than the
// program counts is refused in the route-length box. Returns whether it was refused.
bool refuseChoice(const TubeControls &c, const TubeSteps::ProductChoice &choice);
// The product row into the section list; its first column at 0.6 of the list's width.
void addProductRows(const TubeSteps::Kind &kind, const QString &name, platform::ReportListView *list,
                    const QString &count);

// Tab 2 shows the specification lists, options and buttons; any other tab the frame of
// step (none outside the window's steps) and the information frame.
void showSpecTab(const TubeControls &c, int tab, int step);
// The tab strip's handler: records the step whose frame is shown when tab 2 is selected.
void switchTab(const TubeControls &c, int &stepBeforeSpec);

// A picture by its path into the image, centred in its box.
void showPicture(QLabel *image, QLabel *box, const QString &path);
// The product's picture from the kind's picture table, else the kind's default picture.
void showProductPicture(const TubeSteps::Kind &kind, const QString &name, QLabel *image, QLabel *box);

// The variant buttons of the product's fastening variants: a button for each variant number
// the catalog gives (1 to 4), the others disabled and without picture. Returns whether the
// product has a variant at all.
bool setupVariantButtons(const TubeControls &c, const QString &product, double fontFactor, bool withTooltips);
// Every variant button disabled and without picture.
void resetVariantButtons(const TubeControls &c);
// The parts of one fastening variant of a product into a list (report view).
void fillVariantComposition(const TubeSteps::Kind &kind, const QString &product, int variant,
                            platform::ReportListView *list);
// The pitch box's rule; an accepted pitch gives the count of fastening points. A pitch that
// gives more points than the program counts on the route is refused.
bool validatePitch(const TubeControls &c);
// The fastening step confirmed: its rows replaced by the variant shown, counted for the pitch
// and route length the window shows now; then the specification tab. Nothing is done when the
// points are more than the program counts.
void confirmFastening(const TubeControls &c);

// "Новый участок" and "Сохранить" refuse an empty section; returns whether the section has rows.
bool sectionHasRows(const TubeControls &c);

} // namespace tube

} // namespace wizards
