#include "platform/Controls.h"

#include "platform/ChildWindows.h"
#include "platform/Focus.h"
#include "platform/Forms.h"
#include "platform/Handlers.h"
#include "platform/Messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform
{

ComboBox::ComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this](int) { runHandler(onClick); });
}

QStringList ComboBox::entries() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::showPopup()
{
    QComboBox::showPopup();
    // Qt makes entry 1 current as the list opens, so the first Down would go to entry 2.
    if (currentIndex() < 0 && view()->selectionModel())
        view()->selectionModel()->clear();
}

void ComboBox::addEntry(const QString &text)
{
    const QSignalBlocker block(this);
    const int before = currentIndex();
    addItem(text);
    if (before < 0)
        setCurrentIndex(-1);
}

void ComboBox::clearEntries()
{
    const QSignalBlocker block(this);
    clear();
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(QString());
}

bool ComboBox::selectText(const QString &text)
{
    const int i = findText(text, Qt::MatchExactly);
    if (i < 0) {
        const QSignalBlocker block(this);
        setCurrentIndex(-1);
        return false;
    }
    return selectIndex(i);
}

bool ComboBox::selectIndex(int index)
{
    if (index < 0 || index >= count())
        return false;
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (onClick)
        onClick();
    return true;
}

CheckBox::CheckBox(const QString &text, QWidget *parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this](bool) { runHandler(onClick); });
}

void CheckBox::setValue(int v)
{
    const bool want = v != 0;
    if (want == isChecked())
        return;
    {
        const QSignalBlocker block(this);
        setChecked(want);
    }
    if (onClick)
        onClick();
}

namespace
{

const char *const kOptionGroupName = "optionGroup";

// The exclusive group of a container's own options, made with its first option.
QButtonGroup *optionGroupOf(QWidget *container)
{
    auto *g = container->findChild<QButtonGroup *>(QLatin1String(kOptionGroupName), Qt::FindDirectChildrenOnly);
    if (!g) {
        g = new QButtonGroup(container);
        g->setObjectName(QLatin1String(kOptionGroupName));
        g->setExclusive(true);
    }
    return g;
}

void joinContainerGroup(OptionButton *option)
{
    if (QButtonGroup *old = option->group())
        old->removeButton(option);
    if (QWidget *container = option->parentWidget())
        optionGroupOf(container)->addButton(option);
}

} // namespace

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
    joinContainerGroup(this);
    connect(this, &QRadioButton::clicked, this, [this](bool) { runHandler(onClick); });
}

void OptionButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int w = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int h = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, this);
    QStyleOptionButton mark = opt;
    mark.rect = QRect(0, (height() - h) / 2, w, h);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);
    const QRect text = captionRect();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.text);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.text);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange)
        joinContainerGroup(this);
    return QRadioButton::event(event);
}

QRect OptionButton::captionRect() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return rect().adjusted(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this) + 4, 0, 0, 0);
}

bool OptionButton::captionFits() const
{
    const QRect place = captionRect();
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, place.width(), 10000), Qt::TextWordWrap, text());
    return needed.width() <= place.width() && needed.height() <= place.height();
}

int OptionButton::wholeCaptionWidth() const
{
    // A scaled font's exact size lies between two pixel sizes; the desktop may draw it at the larger.
    QFont f = font();
    const double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * logicalDpiY() / 72.0;
    f.setPixelSize(static_cast<int>(std::ceil(px - 1e-9)));
    const QFontMetrics metrics(f);
    int widest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max({widest, metrics.horizontalAdvance(word), metrics.boundingRect(word).width()});
    const auto needed = [&](int w) { return metrics.boundingRect(QRect(0, 0, w, 10000), Qt::TextWordWrap, text()); };
    int caption = widest + 1;
    if (needed(caption).height() > captionRect().height())
        caption = std::max(caption, metrics.horizontalAdvance(text()) + 1);
    return width() - captionRect().width() + caption;
}

void OptionButton::setValue(bool v)
{
    {
        const QSignalBlocker block(this);
        // An exclusive group keeps its checked option: clearing one lifts that for the moment.
        QButtonGroup *g = group();
        if (!v && g && g->exclusive()) {
            g->setExclusive(false);
            setChecked(false);
            g->setExclusive(true);
        } else {
            setChecked(v);
        }
    }
    if (v && onClick)
        onClick();
}

Frame::Frame(const QString &title, QWidget *parent) : QGroupBox(title, parent) {}

int Frame::borderTop() const
{
    return title().isEmpty() ? 0 : fontMetrics().height() / 2;
}

void Frame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const int top = borderTop();
    // An etched border: a dark line with a light one inside it.
    const QRect r = rect().adjusted(0, top, -1, -1);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    const QRect caption(8, 0, fm.horizontalAdvance(title()) + 4, fm.height());
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
}

int frameBorderTop(const QGroupBox *frame)
{
    if (const auto *f = qobject_cast<const Frame *>(frame))
        return f->borderTop();
    // A style draws the line under the caption, where the frame's contents begin.
    return frame->title().isEmpty() ? 0 : frame->contentsRect().top();
}

Button::Button(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    connect(this, &QPushButton::clicked, this, [this](bool) { runHandler(onClick); });
}

void Button::runClickHandler()
{
    if (isHidden() || !isEnabledTo(window()))
        return;
    if (onClick)
        onClick();
}

// The window a control belongs to: its form (a child window of the main window included),
// else its top-level window.
static QWidget *ownerWindow(QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (qobject_cast<Form *>(w) || w->isWindow())
            return w;
    return nullptr;
}

TabStrip::TabStrip(QWidget *parent) : QTabBar(parent)
{
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index < 0)
            return;
        // A click on the tab already selected does not change the tab.
        if (index == currentIndex()) {
            if (selectedTabClickRuns)
                runHandler(onClick);
            return;
        }
        runHandler([this, index] { selectTab(index + 1); });
    });
}

void TabStrip::mousePressEvent(QMouseEvent *event)
{
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && index != currentIndex()) {
        // The tab takes no focus: the box being edited is asked as the focus leaving it for a
        // button is, so a refused value says why every time, not only the first.
        QWidget *window = ownerWindow(this);
        auto *box = qobject_cast<ValidatingEdit *>(window ? window->focusWidget() : nullptr);
        if ((box && !box->validateOnLeaving()) || !validateFocused(window)) {
            event->accept();
            return;
        }
    }
    QTabBar::mousePressEvent(event);
}

void TabStrip::byUser(const std::function<void()> &event)
{
    if (!validateFocused(ownerWindow(this)))
        return;
    const int before = currentIndex();
    event();
    if (currentIndex() != before && currentIndex() >= 0)
        runHandler(onClick);
}

void TabStrip::keyPressEvent(QKeyEvent *event)
{
    byUser([&] { QTabBar::keyPressEvent(event); });
}

#if QT_CONFIG(wheelevent)
void TabStrip::wheelEvent(QWheelEvent *event)
{
    byUser([&] { QTabBar::wheelEvent(event); });
}
#endif

void TabStrip::selectTab(int number)
{
    const int index = number - 1;
    if (index < 0 || index >= count() || index == currentIndex())
        return;
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    if (onClick)
        onClick();
}

ValidatingEdit::ValidatingEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { dirty_ = true; });
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
}

void ValidatingEdit::setRefusedLook(bool refused)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, refused ? QColor(255, 0, 0) : QColor(0, 0, 0));
    setPalette(p);
}

bool ValidatingEdit::validateNow()
{
    if (inRule_)
        return !lastRefused_;
    if (!dirty_)
        return !lastRefused_;
    bool ok;
    {
        // A rule that fails leaves the box able to validate again.
        const QScopedValueRollback inRule(inRule_, true);
        const std::optional<double> v = kind_ ? parseNumber(text()) : std::nullopt;
        if (v && !countableText(*kind_, text())) {
            // What cannot be counted is refused for every box alike, before the box's own rule.
            setRefusedLook(true);
            msgBox(uncountableMessage(*kind_), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
            ok = false;
        } else if (kind_ && !v && tooSmallNumber(text())) {
            // A number all the same, too small for any count: not the rule's "text" message.
            setRefusedLook(true);
            msgBox(tooSmallMessage(*kind_), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
            ok = false;
        } else {
            ok = rule ? rule() : true;
        }
    }
    lastRefused_ = !ok;
    leftUnasked_ = false;
    typed_ = false;
    // A rule may write the accepted value back; that is no new edit.
    dirty_ = false;
    if (!ok) {
        setRefusedLook(true);
        setFocus(Qt::OtherFocusReason);
    }
    return ok;
}

bool ValidatingEdit::validateOnLeaving()
{
    dirty_ = true;
    return validateNow();
}

bool ValidatingEdit::recheck()
{
    if (!dirty_ && !lastRefused_)
        return true;
    const QString before = text();
    const bool typed = typed_;
    if (!validateOnLeaving())
        return false;
    // Nobody left the box: a text of the program's that the rule only wrote another way stands as
    // it was.
    const std::optional<Decimal> was = Decimal::parse(before), is = Decimal::parse(text());
    if (!typed && text() != before && was && is && was->units == is->units && was->scale == is->scale) {
        const QSignalBlocker block(this);
        setText(before);
    }
    return true;
}

void ValidatingEdit::refuse(const QString &message)
{
    setRefusedLook(true);
    const bool inRule = inRule_;
    inRule_ = true;
    msgBox(message, MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("Ошибка"));
    inRule_ = inRule;
    lastRefused_ = true;
    dirty_ = false;
    setFocus(Qt::OtherFocusReason);
}

void ValidatingEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // Focus taken by our own message box, a popup or another window is no leaving. A command of
    // that other window that acts on this one asks the box then (validateFromOutside). Nor is a
    // window going away: its values go with it.
    auto *form = qobject_cast<Form *>(ownerWindow(this));
    if (inRule_ || (form && form->isUnloading()))
        return;
    // A window minimised is left for another one, not for a control of its own; a frame changing
    // its size moves the keys by itself.
    const bool minimised = form && form->subWindow() && form->subWindow()->isMinimized();
    if (minimised || childwindows::changingSize() || event->reason() == Qt::ActiveWindowFocusReason ||
        event->reason() == Qt::PopupFocusReason) {
        leftUnasked_ = true;
        return;
    }
    // Nor is focus going to another child window of the main window, or to none (the window
    // being deactivated): only a move to another control of the same window asks the rule.
    if (QWidget *next = QApplication::focusWidget(); !next || ownerWindow(next) != ownerWindow(this)) {
        leftUnasked_ = true;
        return;
    }
    // Every leave asks the rule again, a refused value included.
    dirty_ = true;
    runHandler([this] {
        if (validateNow() && onLostFocus)
            onLostFocus();
    });
}

bool validateFromOutside(QWidget *window)
{
    if (!window)
        return true;
    // The focused box; a window that lost its focus to another child window may no longer say
    // which box had it, so the box the focus left unasked is asked too.
    // A refusal's message runs the event loop: the window may be unloaded meanwhile (no window is
    // deleted while a box is up). Gone, it is not brought back to show its box, and the command
    // that asked stops all the same.
    auto *form = qobject_cast<Form *>(window);
    const bool wasUnloading = form && form->isUnloading();
    const auto gone = [&] { return form && form->isUnloading() && !wasUnloading; };
    QList<ValidatingEdit *> boxes;
    if (auto *focused = qobject_cast<ValidatingEdit *>(window->focusWidget()))
        boxes.append(focused);
    for (ValidatingEdit *box : window->findChildren<ValidatingEdit *>()) {
        if (box->leftUnasked() && !boxes.contains(box))
            boxes.append(box);
    }
    for (ValidatingEdit *box : boxes) {
        if (!box->isVisibleTo(window) || !box->isEnabledTo(window) || box->validateOnLeaving())
            continue;
        if (gone())
            return false;
        if (form)
            form->bringToFront();
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return !gone();
}

bool recheck(std::initializer_list<ValidatingEdit *> boxes, bool askEmpty)
{
    for (ValidatingEdit *box : boxes) {
        if (!box || (!askEmpty && box->text().trimmed().isEmpty()))
            continue;
        if (!box->recheck())
            return false;
    }
    return true;
}

bool validateFocused(QWidget *window)
{
    // The window's own focus child, whether or not the window is active.
    QWidget *f = window ? window->focusWidget() : QApplication::focusWidget();
    if (auto *edit = qobject_cast<ValidatingEdit *>(f); edit && !edit->validateNow())
        return false;
    if (!window)
        return true;
    // A box the focus left for another window (the section chooser, a menu) was not asked then; the
    // user came back on another control of this window. Its leave is asked now.
    for (ValidatingEdit *box : window->findChildren<ValidatingEdit *>()) {
        if (box == f || !box->leftUnasked() || !box->isVisibleTo(window) || !box->isEnabledTo(window))
            continue;
        if (!box->validateOnLeaving())
            return false;
        if (box->onLostFocus)
            box->onLostFocus();
    }
    return true;
}

void pressOnEnter(QLineEdit *box, Button *button)
{
    focus::onEnterKey(box, [box, target = QPointer<Button>(button)] {
        // The focus stays in the box: what leaving it would ask is asked here, every time.
        if (auto *edit = qobject_cast<ValidatingEdit *>(box); edit && !edit->validateOnLeaving())
            return;
        if (target)
            target->runClickHandler();
    });
}

} // namespace platform
