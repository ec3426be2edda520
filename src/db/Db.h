#pragma once
// The one database connection and a thin record-set layer over it. Values are
// always bound, never written into the SQL text.
#include "platform/Handlers.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db
{

// A refused statement. Its text is the cause in words a user reads ("база данных занята другой
// программой"); the statement and the driver's own text go to the log output only. Where no
// handler catches it, the platform's handler boundary does: the command stops, the program runs on.
class DbError : public platform::Failure
{
  public:
    using platform::Failure::Failure;
};

// The cause of a database failure as a user reads it, from SQLite's result code.
QString describe(const QSqlError &error);

// Opens the database file; a missing file is reported, never created. A statement waits up to
// kBusyTimeoutMs for a lock another program holds before it is refused as busy.
inline constexpr int kBusyTimeoutMs = 5000;
void open(const QString &path);
// The wait for another program's lock on the open connection (the tests shorten it).
void setBusyTimeout(int ms);
void close();
bool isOpen();
QSqlDatabase connection();

// Runs a statement; returns the number of rows it changed.
int execute(const QString &sql, const QVariantList &params = {});

// Adds one row to a table from a list of field names and a list of values.
void addRow(const QString &table, const QStringList &fields, const QVariantList &values);

// A read-only snapshot of a query's rows, walked like a record set: every row, or a DbError when
// any step of the read fails.
class RecordSet
{
  public:
    static RecordSet query(const QString &sql, const QVariantList &params = {});
    // The whole table in table order.
    static RecordSet table(const QString &table);

    bool eof() const { return pos_ >= static_cast<int>(rows_.size()); }
    bool bof() const { return rows_.empty(); }
    void moveFirst() { pos_ = 0; }
    void moveNext() { ++pos_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    int fieldCount() const { return static_cast<int>(names_.size()); }
    QStringList fieldNames() const { return names_; }

    QVariant field(int index) const;
    QVariant field(const QString &name) const;
    // A field as text; NULL is empty text.
    QString text(int index) const { return field(index).toString(); }
    QString text(const QString &name) const { return field(name).toString(); }

  private:
    QStringList names_;
    std::vector<QVariantList> rows_;
    int pos_ = 0;
};

// The first column of a query's rows, as text.
QStringList textColumn(const QString &sql, const QVariantList &params = {});

// A write that spans several statements: commit() or it rolls back when it goes. Nested ones join
// the outermost. A failed command that Qt ran inside another command's open transaction (in a
// message box's event loop, or a focus moved in code) rolls that transaction back too; the rest
// of it is then refused.
class Transaction
{
  public:
    Transaction();
    ~Transaction();
    void commit();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

  private:
    bool done_ = false;
};

// Rolls back a transaction still open when a command has failed (the handler boundary's cleanup).
void abandonOpenWork();

} // namespace db
