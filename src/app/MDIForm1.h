#pragma once
// The main window: MDI frame with the menu and the shared status bar.
#include "platform/MainFrame.h"

#include <QLabel>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QStatusBar>

class QMdiArea;
class QAction;
class QTimer;

namespace sections
{
class frmContainer;
}

namespace app
{

// A status-bar panel. A date panel keeps the text written into it without showing it.
class StatusPanel : public QLabel
{
    Q_OBJECT
  public:
    enum class Style { Text, Time, Date };
    StatusPanel(const QString &name, Style style, int widthTwips, const QString &text, QWidget *parent);
    QString panelText() const { return text_; }
    void setPanelText(const QString &text);
    // Sizing to fit the contents, never below the minimum width.
    void setAutoSizeContents(bool on);
    void refreshClock();
    int preferredWidth() const;

  private:
    Style style_;
    QString text_;
    int minWidthPx_;
    bool autoSize_ = false;
};

class MDIForm1 : public QMainWindow, public platform::MainFrame
{
    Q_OBJECT
  public:
    MDIForm1();
    ~MDIForm1() override;
    static MDIForm1 *instance();

    // The load handler; throws db::DbError when the catalog tree or the tables fail.
    void MDIForm_Load();

    QMdiArea *mdiArea() const { return mdi_; }
    QStatusBar *StatusBar1() const { return statusBar_; }
    StatusPanel *panel(int number) const; // 1..7
    QString panelText(int number) const override;
    // Panel 5, the active section's caption, sizes to fit it from the first text on.
    void setPanelText(int number, const QString &text) override;
    QAction *menuItem(const QString &name) const;

    // Client area of the main window in twips.
    double scaleWidthTwips() const override;
    double scaleHeightTwips() const override;

    static bool FormLoadByName(const QString &name);
    // Places the panels side by side by their widths.
    void layoutPanels();

    // Menu handlers.
    void NewProject_Click();
    void LoadProject_Click();
    void Kat_Click();
    void SpMon_Click();
    void TableZam_Click();
    void Pasport_Click();
    void Sert_Click();
    void Sechenie_Click();
    void Spr_Click();
    void Vers_Click();

    // The close question; returns whether the program ends.
    bool MDIForm_QueryUnload();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Tab from the status bar or the menu goes into the child window the user works in.
    bool focusNextPrevChild(bool next) override;

  private:
    void buildMenu();
    void buildStatusBar();
    // Moves and sizes the window so that it fills the work area with its window-manager frame.
    void fitToWorkArea();
    // Whether it does, with the frame it was last fitted to.
    bool fillsWorkArea();
    // Fits the window again when the work area or the frame has changed.
    void keepOnWorkArea();
    bool openProjectGuard();

    QMdiArea *mdi_ = nullptr;
    QStatusBar *statusBar_ = nullptr;
    QList<StatusPanel *> panels_;
    QList<QAction *> actions_;
    QTimer *clock_ = nullptr;
    // The container whose chooser and progress bar the status bar shows; they go back to it
    // before the status bar goes.
    QPointer<sections::frmContainer> container_;
    bool fitting_ = false;
    QMargins fittedFrame_;
};

// Status-bar panels by number; quiet when there is no main window.
using platform::panelText;
using platform::setPanelText;

} // namespace app
