/*
 * Backs a tree view and a list widget with 1-based row positions. ReportModel stores each row as a
 * key, a main text and sub-item texts, and converts positions to Qt's 0-based rows. ItemClickRule
 * wraps each view's focus, key and mouse handlers. It runs Qt's own handler in the middle and
 * compares the current row before and after, so a row reached by a click, the keys, the space bar
 * or a drag raises the handler with its 1-based number. ReportListView adds header hiding, a
 * column-click callback, twip column widths and optional sorting. ItemList only routes its events
 * through the rule.
 */
#include "platform/ReportList.h"

#include "platform/Handlers.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <algorithm>

namespace platform
{

QString ReportRow::cell(int column) const
{
    // Column 0 is the main text and column n is sub[n-1]; a column past the sub items reads as
    // empty.
    if (column == 0)
        return text;
    return column - 1 < sub.size() ? sub.at(column - 1) : QString();
}

void ReportRow::setCell(int column, const QString &value)
{
    if (column == 0) {
        text = value;
        return;
    }
    // Pads with empty strings. Example: setCell(3, "x") on a row with sub {a} gives {a, "", x}.
    while (sub.size() < column)
        sub.append(QString());
    sub[column - 1] = value;
}

void ReportModel::setCell(int position, int column, const QString &value)
{
    // position is 1-based.
    rows_[position - 1].setCell(column, value);
    if (column + 1 > columnCount()) {
        beginResetModel();
        endResetModel();
    } else {
        const QModelIndex i = index(position - 1, column);
        Q_EMIT dataChanged(i, i);
    }
}

void ReportModel::setKey(int position, const QString &key)
{
    // No signal is sent, since data() never shows keys.
    rows_[position - 1].key = key;
}

int ReportModel::addRow(const QString &key, const QString &text, const QStringList &sub)
{
    // Inserting at count() + 1 appends; the returned count is the new row's position.
    insertRow(count() + 1, key, text, sub);
    return count();
}

void ReportModel::insertRow(int position, const QString &key, const QString &text, const QStringList &sub)
{
    // A full reset, which also drops the views' selection and current row.
    beginResetModel();
    rows_.insert(position - 1, ReportRow{key, text, sub});
    endResetModel();
}

void ReportModel::removeAt(int position)
{
    beginRemoveRows({}, position - 1, position - 1);
    rows_.removeAt(position - 1);
    endRemoveRows();
}

int ReportModel::removeByPrefix(const QString &prefix)
{
    int removed = 0;
    // Goes from last to first, so a removal does not shift positions not yet visited. Example:
    // keys "a1", "b", "a2" with prefix "a" remove positions 3 and then 1, and return 2.
    for (int i = count(); i >= 1; --i) {
        if (rows_.at(i - 1).key.startsWith(prefix, Qt::CaseSensitive)) {
            removeAt(i);
            ++removed;
        }
    }
    return removed;
}

int ReportModel::findKey(const QString &key) const
{
    // The first match; 0 means none, since positions start at 1.
    for (int i = 0; i < count(); ++i)
        if (rows_.at(i).key == key)
            return i + 1;
    return 0;
}

int ReportModel::findKeyPrefix(const QString &prefix) const
{
    for (int i = 0; i < count(); ++i)
        if (rows_.at(i).key.startsWith(prefix, Qt::CaseSensitive))
            return i + 1;
    return 0;
}

void ReportModel::clearRows()
{
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void ReportModel::setHeaders(const QStringList &headers)
{
    beginResetModel();
    headers_ = headers;
    endResetModel();
}

void ReportModel::addHeader(const QString &header)
{
    beginResetModel();
    headers_.append(header);
    endResetModel();
}

void ReportModel::clearHeaders()
{
    setHeaders({});
}

void ReportModel::sortByColumn(int column, Qt::SortOrder order)
{
    beginResetModel();
    // The comparison is case-insensitive text, so "10" sorts before "9". The stable sort keeps
    // equal rows in their current order.
    std::stable_sort(rows_.begin(), rows_.end(), [column, order](const ReportRow &a, const ReportRow &b) {
        const int c = a.cell(column).compare(b.cell(column), Qt::CaseInsensitive);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    endResetModel();
}

int ReportModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

int ReportModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // There is at least one column even with no headers or rows. A row with more sub items than
    // headers adds columns with blank headers.
    qsizetype n = std::max<qsizetype>(1, headers_.size());
    for (const ReportRow &r : rows_)
        n = std::max(n, r.sub.size() + 1);
    return static_cast<int>(n);
}

QVariant ReportModel::data(const QModelIndex &index, int role) const
{
    // A tooltip returns the same text as the cell.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return rows_.at(index.row()).cell(index.column());
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section < headers_.size() ? headers_.at(section) : QString();
}

ItemClickRule::ItemClickRule(QAbstractItemView *view, const std::function<void(int)> &handler)
    : view_(view), handler_(handler)
{
    // clicked_ is set before raising, so that mouseRelease knows this release was already handled
    // as a click.
    QObject::connect(view, &QAbstractItemView::clicked, view, [this](const QModelIndex &index) {
        clicked_ = true;
        raise(index);
    });
}

bool ItemClickRule::chosen(const QModelIndex &index) const
{
    // A current row that is not selected is not chosen.
    return index.isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(index);
}

void ItemClickRule::raise(const QModelIndex &index)
{
    if (index.isValid() && handler_) {
        // Qt's row 0 is row 1 for the handler.
        const int row = index.row() + 1;
        runHandler([&] { handler_(row); });
    }
}

void ItemClickRule::focusIn(const std::function<void()> &handle)
{
    // Recorded before Qt's handler, which may make a row current.
    const bool hadCurrent = view_->currentIndex().isValid();
    handle();
    // Qt makes the first row current, unselected, when the keys come to a list without a current
    // row; the first Down would then go to row 2. Nothing current, as the platform's list has it.
    QItemSelectionModel *selection = view_->selectionModel();
    if (!hadCurrent && selection && selection->currentIndex().isValid() && !chosen(selection->currentIndex()))
        selection->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void ItemClickRule::keyPress(int key, const std::function<void()> &handle)
{
    // With no current row Qt's views take every key to the first row; End and Page Down go on
    // from it as from the top.
    QItemSelectionModel *selection = view_->selectionModel();
    // The first row becomes current without being selected, so that Qt moves from it. A list of
    // zero or one row is left alone.
    if ((key == Qt::Key_End || key == Qt::Key_PageDown) && selection && !selection->currentIndex().isValid() &&
        view_->model()->rowCount(view_->rootIndex()) > 1)
        selection->setCurrentIndex(view_->model()->index(0, 0, view_->rootIndex()), QItemSelectionModel::NoUpdate);
    const QModelIndex before = view_->currentIndex();
    const int row = before.isValid() ? before.row() : -1;
    const bool wasChosen = chosen(before);
    handle();
    // A row the keys moved to, or the highlighted row the space bar chose.
    const QModelIndex now = view_->currentIndex();
    // Raises for a move to a different chosen row, or for the same row newly selected. Example:
    // current row 3 unselected, the space bar selects it, and the handler gets 4.
    if (chosen(now) && (now.row() != row || !wasChosen))
        raise(now);
}

void ItemClickRule::mousePress(const std::function<void()> &handle)
{
    const QModelIndex before = view_->currentIndex();
    // -1 when nothing is chosen, so any row chosen after the press counts as moved.
    rowBeforePress_ = before.isValid() && chosen(before) ? before.row() : -1;
    pressed_ = true;
    handle();
}

void ItemClickRule::mouseRelease(const std::function<void()> &handle)
{
    // Cleared before Qt's release handler, which emits clicked and sets it again only for a click.
    clicked_ = false;
    handle();
    // No click on one row (the mouse dragged the highlight to another row, or another button
    // was used), yet the highlight moved: the row highlighted is the one chosen.
    const QModelIndex now = view_->currentIndex();
    // Example: press on chosen row 2, drag the highlight to row 5 and release. Qt emits no click,
    // so the handler gets 6.
    if (pressed_ && !clicked_ && chosen(now) && now.row() != rowBeforePress_)
        raise(now);
    // Reset so that a release without a press seen here raises nothing.
    pressed_ = false;
}

ReportListView::ReportListView(QWidget *parent) : QTreeView(parent), model_(new ReportModel(this))
{
    setModel(model_);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without a stretched last section, widths set in twips hold as given.
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    // A list without headers of its own shows no header bar, not one blank cell.
    header()->setHidden(true);
    // Every header change goes through a model reset, so the header bar is shown exactly when
    // headers exist.
    connect(model_, &QAbstractItemModel::modelReset, this,
            [this] { header()->setHidden(model_->headers().isEmpty()); });
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (onColumnClick)
            runHandler([&] { onColumnClick(section); });
    });
}

void ReportListView::focusInEvent(QFocusEvent *event)
{
    rule_.focusIn([&] { QTreeView::focusInEvent(event); });
}

void ReportListView::keyPressEvent(QKeyEvent *event)
{
    rule_.keyPress(event->key(), [&] { QTreeView::keyPressEvent(event); });
}

void ReportListView::mousePressEvent(QMouseEvent *event)
{
    rule_.mousePress([&] { QTreeView::mousePressEvent(event); });
}

void ReportListView::mouseReleaseEvent(QMouseEvent *event)
{
    rule_.mouseRelease([&] { QTreeView::mouseReleaseEvent(event); });
}

int ReportListView::chosenRow() const
{
    const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    // 0 unless exactly one row is selected.
    return rows.size() == 1 ? rows.first().row() + 1 : 0;
}

void ReportListView::showChosen(int row)
{
    QItemSelectionModel *selection = selectionModel();
    if (!selection)
        return;
    // A row out of range, 0 included, clears the selection.
    if (row < 1 || row > model_->count()) {
        selection->clear();
        return;
    }
    const QModelIndex index = model_->index(row - 1, 0);
    // Makes the row the single chosen and current row. The rule only watches input events, so this
    // raises no handler.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void ReportListView::setColumnWidthTwips(int column, double twips)
{
    setColumnWidth(column, twipsToPx(twips));
}

double ReportListView::columnWidthTwips(int column) const
{
    return pxToTwips(columnWidth(column));
}

void ReportListView::applySort()
{
    // Nothing happens unless sorted is set. Each call sorts the rows as they are now.
    if (sorted)
        model_->sortByColumn(sortKey, sortOrder);
}

// Uses QListWidget's own model; only the event routing is added.
ItemList::ItemList(QWidget *parent) : QListWidget(parent) {}

void ItemList::focusInEvent(QFocusEvent *event)
{
    rule_.focusIn([&] { QListWidget::focusInEvent(event); });
}

void ItemList::keyPressEvent(QKeyEvent *event)
{
    rule_.keyPress(event->key(), [&] { QListWidget::keyPressEvent(event); });
}

void ItemList::mousePressEvent(QMouseEvent *event)
{
    rule_.mousePress([&] { QListWidget::mousePressEvent(event); });
}

void ItemList::mouseReleaseEvent(QMouseEvent *event)
{
    rule_.mouseRelease([&] { QListWidget::mouseReleaseEvent(event); });
}

} // namespace platform
