#pragma once
// The controls the windows are built of. Each has one handler, onClick, that runs when the user
// chooses: an entry picked from a combo box's list, or reached with its arrow keys or the wheel; a
// check box or an option clicked or chosen with the keys; a button pressed; another tab clicked,
// or reached with the arrow keys or the wheel. The same choice made in code (selectText,
// setValue, selectTab) runs the same handler, so what follows a choice happens however it was
// made; filling or emptying a list runs nothing. A text box asks its rule when the focus leaves
// it for another control of its window.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/RuNumber.h"

namespace platform
{

// Own flags, not the parents' nor the screen's.
inline bool ownVisible(const QWidget *w)
{
    return !w->isHidden();
}
inline bool ownEnabled(const QWidget *w)
{
    return w->isEnabledTo(w->window());
}

class ComboBox : public QComboBox
{
    Q_OBJECT
  public:
    explicit ComboBox(QWidget *parent = nullptr);
    std::function<void()> onClick;

    // Adds an entry without selecting anything.
    void addEntry(const QString &text);
    // Empties the list; nothing selected, empty text, no handler.
    void clearEntries();
    // Selects the entry with this text and runs the click handler, as a user's choice.
    // Text that is no entry leaves the box without a selection and runs nothing.
    bool selectText(const QString &text);
    // Selects by position (0-based) and runs the click handler.
    bool selectIndex(int index);
    QString text() const { return currentIndex() >= 0 ? currentText() : QString(); }
    QString entry(int index) const { return itemText(index); }
    // Every entry, in list order.
    QStringList entries() const;

    // The list opened with no entry chosen highlights none, as a list given the keys with no row
    // chosen: the first Down reaches entry 1.
    void showPopup() override;
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
  public:
    explicit CheckBox(const QString &text = QString(), QWidget *parent = nullptr);
    std::function<void()> onClick;
    // 0 or 1; setting a new value in code runs the click handler.
    void setValue(int value);
    int value() const { return isChecked() ? 1 : 0; }
};

// An option forms a group only with the options of its own container (the widget it is placed
// in), as the windows were designed. Qt's automatic exclusivity would also take in the options of
// every frame nested below that container, so each container gets its own exclusive group.
class OptionButton : public QRadioButton
{
    Q_OBJECT
  public:
    explicit OptionButton(const QString &text = QString(), QWidget *parent = nullptr);
    std::function<void()> onClick;
    // Setting an option to true in code runs its click handler; setting it to false clears it
    // without choosing another option of its group.
    void setValue(bool value);
    bool value() const { return isChecked(); }
    // Where the caption is written: right of the mark, the option's full height.
    QRect captionRect() const;
    // Whether the caption, wrapped at its words, fits its place whole.
    bool captionFits() const;
    // The narrowest width, mark included, at which the caption wrapped at its words stays whole
    // in the option's height (a word to a line, else on one line), also where the desktop draws
    // the font at the next whole pixel size.
    int wholeCaptionWidth() const;

  protected:
    bool event(QEvent *event) override;
    // The caption wraps within the option's width, beside its mark, as the windows were designed.
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// A frame as the windows were designed: its border runs through the middle of its caption, so a
// control placed just under the caption stays clear of the line, whatever the style draws.
class Frame : public QGroupBox
{
    Q_OBJECT
  public:
    explicit Frame(const QString &title = QString(), QWidget *parent = nullptr);
    // The border's top line, in the frame's own pixels.
    int borderTop() const;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

// Where a frame's top border line runs, in its own pixels: the design's line for a Frame, the top
// of the contents (under the caption) for any other group box.
int frameBorderTop(const QGroupBox *frame);

class Button : public QPushButton
{
    Q_OBJECT
  public:
    explicit Button(const QString &text = QString(), QWidget *parent = nullptr);
    std::function<void()> onClick;
    // Runs the click handler as a user's click would, nothing when hidden or disabled. No focus
    // change, no pressed look, no signals: a program's own press of the button (a key that
    // stands for it). Tests that mean the user's click send the mouse (QTest::mouseClick).
    void runClickHandler();
};

// Tabs numbered from 1, as the windows' handlers count them.
class TabStrip : public QTabBar
{
    Q_OBJECT
  public:
    explicit TabStrip(QWidget *parent = nullptr);
    std::function<void()> onClick;
    int selectedTab() const { return currentIndex() + 1; }
    // Selects a tab; the handler runs when the tab changes.
    void selectTab(int number);
    // Whether a click on the tab already selected runs the handler as well.
    bool selectedTabClickRuns = false;

  protected:
    // A click that changes the tab leaves the box being edited: its rule is asked first, and a
    // refusal keeps the tab (and the focus in the box), as it keeps a button from acting.
    void mousePressEvent(QMouseEvent *event) override;
    // The arrow keys and the mouse wheel change the tab as a click does.
    void keyPressEvent(QKeyEvent *event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent *event) override;
#endif

  private:
    void byUser(const std::function<void()> &event);
};

// A text box with a validation rule. When focus leaves it with a refused value the rule
// has shown its message; the text turns red and the focus stays.
class ValidatingEdit : public QLineEdit
{
    Q_OBJECT
  public:
    explicit ValidatingEdit(QWidget *parent = nullptr);
    // A box that holds a length, a pitch or a quantity: a number whose counts the program cannot
    // compute exactly is refused before the box's own rule runs (countableInput).
    void setNumberKind(NumberKind kind) { kind_ = kind; }
    std::optional<NumberKind> numberKind() const { return kind_; }
    // Returns whether the value is accepted; shows its own message when not.
    std::function<bool()> rule;
    // Runs after the focus has left the box with an accepted value.
    std::function<void()> onLostFocus;
    // Runs the rule now (once per edit: a refused value already reported stays refused).
    bool validateNow();
    // Runs the rule as when the focus leaves the box: a refused value is reported again.
    bool validateOnLeaving();
    // Whether the box holds a value its rule has accepted and nobody has changed since; else the
    // rule runs now, as on leaving the box. For a command that reads a box it may not have left.
    bool recheck();
    // Whether the focus went from the box to another window (or none) since its rule last ran.
    bool leftUnasked() const { return leftUnasked_; }
    void setRefusedLook(bool refused);
    bool refused() const { return lastRefused_; }
    // Refuses the value as a rule does: red text, the message titled "Ошибка", focus kept. For a
    // count found too large only when it is computed from this box and another; the value stays
    // refused until it is edited or the focus leaves the box.
    void refuse(const QString &message);

  protected:
    void focusOutEvent(QFocusEvent *event) override;

  private:
    std::optional<NumberKind> kind_;
    bool inRule_ = false;
    bool dirty_ = true;
    bool lastRefused_ = false;
    bool leftUnasked_ = false;
    bool typed_ = false;
};

// The guard at the start of every command handler: validates the window's focused box, and a box
// the focus left for another window without asking it, and says whether the command may act.
bool validateFocused(QWidget *window);

// The same guard for a command of another window that stores, switches or reads this one (the
// section chooser, the save dialog, the menu, closing the window): the box being edited here (the
// focused one, or the one the focus left for another window) is asked as if the focus left it
// now. On a refusal the box's message shows, the window comes to the front with the box red and
// the focus in it, and the command must not act.
bool validateFromOutside(QWidget *window);

// A command that reads boxes besides the focused one (a step's confirmation) asks each whose
// value was not accepted since it last changed, in order; false at the first refusal, which
// shows its message and keeps the box red with the focus. A value the program put there keeps its
// text when the rule would only write the same number another way (the design's "1,0"); one the
// user typed is written back as on leaving the box. A box left empty
// is asked too, unless the command names what is missing itself (askEmpty false).
bool recheck(std::initializer_list<ValidatingEdit *> boxes, bool askEmpty = true);

// Enter in the box presses the one button the window has for it (the search box "Найти", a
// quantity "Добавить"), as a click on it would: a box with a rule is asked as on leaving it (a
// refused value says why and keeps the focus), then the button's handler runs with its own guard;
// a hidden or disabled button does nothing. Enter goes no further.
void pressOnEnter(QLineEdit *box, Button *button);

} // namespace platform
