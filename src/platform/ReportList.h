#pragma once
// A list in report view: rows of an item key, a text and sub-items. Keys need not be
// unique; rules address rows by key prefix and by 1-based position. The model is
// readable without a window; ReportListView shows it.
#include <QAbstractTableModel>
#include <QListWidget>
#include <QStringList>
#include <QTreeView>
#include <functional>

namespace platform
{

struct ReportRow {
    QString key;
    QString text;
    QStringList sub; // sub[0] is sub-item 1

    QString cell(int column) const; // 0 = text, n = sub-item n
    void setCell(int column, const QString &value);
};

class ReportModel : public QAbstractTableModel
{
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;

    // Rows, 1-based.
    int count() const { return static_cast<int>(rows_.size()); }
    const ReportRow &row(int position) const { return rows_.at(position - 1); }
    QString cell(int position, int column) const { return row(position).cell(column); }
    void setCell(int position, int column, const QString &value);
    void setKey(int position, const QString &key);
    int addRow(const QString &key, const QString &text, const QStringList &sub = {});
    void insertRow(int position, const QString &key, const QString &text, const QStringList &sub = {});
    void removeAt(int position);
    // Removes every row whose key begins with prefix (case-sensitive), last to first.
    int removeByPrefix(const QString &prefix);
    // First row whose key equals key exactly; 0 when none.
    int findKey(const QString &key) const;
    // First row whose key begins with prefix (case-sensitive); 0 when none.
    int findKeyPrefix(const QString &prefix) const;
    void clearRows();
    const QList<ReportRow> &rows() const { return rows_; }

    QStringList headers() const { return headers_; }
    void setHeaders(const QStringList &headers);
    void addHeader(const QString &header);
    void clearHeaders();

    // Sorts rows by the text of one column (0 = item text).
    void sortByColumn(int column, Qt::SortOrder order);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QList<ReportRow> rows_;
    QStringList headers_;
};

// A list's item click: a row clicked with the mouse, and a row the user moves to with the keys
// (arrows, Home, End, the page keys, a typed letter), so the row highlighted is always the row
// chosen. Rows filled or selected by the program raise nothing. A list that gets the keys with no
// current row keeps none: the first key that moves chooses the row it reaches (row 1 for an arrow
// or Home).
class ItemClickRule
{
  public:
    // handler: the view's item click, given the row (1-based) the user chose.
    ItemClickRule(QAbstractItemView *view, const std::function<void(int)> &handler);

    void focusIn(const std::function<void()> &handle);
    void keyPress(int key, const std::function<void()> &handle);
    void mousePress(const std::function<void()> &handle);
    void mouseRelease(const std::function<void()> &handle);

  private:
    bool chosen(const QModelIndex &index) const;
    void raise(const QModelIndex &index);
    QAbstractItemView *view_;
    const std::function<void(int)> &handler_;
    int rowBeforePress_ = -1;
    bool pressed_ = false;
    bool clicked_ = false;
};

class ReportListView : public QTreeView
{
    Q_OBJECT
  public:
    explicit ReportListView(QWidget *parent = nullptr);
    ReportModel *list() const { return model_; }

    // The item click: a row (1-based) chosen with the mouse or the keys.
    std::function<void(int)> onItemClick;

    // The row the list shows chosen (highlighted), from 1; 0 when none.
    int chosenRow() const;
    // Shows this row chosen and current, as the program's choice: no item click. 0, or a row the
    // list does not hold, shows none. Filling the list shows none again.
    void showChosen(int row);

    // Column widths in twips, as the windows lay them out.
    void setColumnWidthTwips(int column, double twips);
    double columnWidthTwips(int column) const;

    // Sorting as the list header sorts: key column, order, on/off.
    int sortKey = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool sorted = false;
    void applySort();

    // A click on a column header (0-based); no handler unless one is set.
    std::function<void(int)> onColumnClick;

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ReportModel *model_;
    ItemClickRule rule_{this, onItemClick};
};

// A plain list of entries with the same item click.
class ItemList : public QListWidget
{
    Q_OBJECT
  public:
    explicit ItemList(QWidget *parent = nullptr);
    // The item click: a row (1-based) chosen with the mouse or the keys.
    std::function<void(int)> onItemClick;

  protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    ItemClickRule rule_{this, onItemClick};
};

} // namespace platform
