#include "db/Db.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QtDebug>
#include <algorithm>
#include <sqlite3.h>

namespace db
{

namespace
{
const QString kConnection = QStringLiteral("DbConnection");

// The statement and the driver's text are for the log; the user reads the cause.
[[noreturn]] void fail(const QString &what, const QSqlError &err)
{
    qWarning().noquote() << "Database statement refused:" << what << "::" << err.text() << "(SQLite code"
                         << err.nativeErrorCode() << ")";
    throw DbError(describe(err));
}

// A fault of the program itself, not of the database.
[[noreturn]] void internalFault(const QString &what)
{
    qWarning().noquote() << "Database layer misused:" << what;
    throw DbError(QStringLiteral("внутренняя ошибка программы"));
}

// Nested writes join the outermost transaction: it alone commits or rolls back. A nested write
// that ended without committing (its failure caught on the way up) dooms the whole. A transaction
// rolled back under its writer (abandonOpenWork) refuses every statement until it ends.
int g_depth = 0;
bool g_doomed = false;
bool g_abandoned = false;

const char *const kCancelled = "изменения отменены из-за ошибки при записи";

QSqlQuery run(const QString &sql, const QVariantList &params)
{
    if (!isOpen())
        throw DbError("База данных не открыта");
    if (g_abandoned && g_depth > 0)
        throw DbError(QString::fromUtf8(kCancelled));
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        fail(sql, q.lastError());
    for (const QVariant &p : params)
        q.addBindValue(p);
    if (!q.exec())
        fail(sql, q.lastError());
    return q;
}
} // namespace

QString describe(const QSqlError &error)
{
    bool ok = false;
    const int extended = error.nativeErrorCode().toInt(&ok);
    // A file deleted or replaced under the open connection is read-only to SQLite; the user has
    // to hear that the file is gone, not to check its permissions.
    if (ok && extended == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("файл базы данных удалён или заменён другим");
    // The primary result code; extended codes carry it in their low byte.
    const int code = extended & 0xff;
    switch (ok ? code : -1) {
    case 1: { // SQLITE_ERROR: a database of another make names what it lacks
        static const QRegularExpression lacks(QStringLiteral("^no such (table|column): (.+)$"));
        const QRegularExpressionMatch m = lacks.match(error.databaseText().trimmed());
        if (m.hasMatch())
            return (m.captured(1) == QLatin1String("table") ? QStringLiteral("в базе данных нет таблицы ")
                                                            : QStringLiteral("в базе данных нет столбца ")) +
                   m.captured(2);
        return QStringLiteral("ошибка базы данных");
    }
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
    case 15: // SQLITE_PROTOCOL: the file's locks kept changing
        return QStringLiteral("база данных занята другой программой");
    case 13: // SQLITE_FULL
        return QStringLiteral("диск заполнен");
    case 8: // SQLITE_READONLY
        return QStringLiteral("база данных доступна только для чтения");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("файл базы данных повреждён");
    case 10: // SQLITE_IOERR
        return QStringLiteral("ошибка чтения или записи на диске");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("не удаётся открыть файл базы данных");
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QStringLiteral("нет доступа к базе данных");
    case 7: // SQLITE_NOMEM
        return QStringLiteral("недостаточно памяти");
    case 18: // SQLITE_TOOBIG
        return QStringLiteral("данные слишком велики");
    case 19: // SQLITE_CONSTRAINT
        return QStringLiteral("база данных отклонила запись");
    default:
        return QStringLiteral("ошибка базы данных");
    }
}

void open(const QString &path)
{
    close();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw DbError(QStringLiteral("Файл базы данных не найден: %1").arg(path).toStdString());
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
    // mode=rw never creates a file.
    d.setDatabaseName(QStringLiteral("file:") + QUrl::fromLocalFile(info.absoluteFilePath()).path(QUrl::FullyEncoded) +
                      QStringLiteral("?mode=rw"));
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!d.open()) {
        const QSqlError err = d.lastError();
        qWarning().noquote() << "Database not opened:" << path << "::" << err.text();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw DbError(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(path, describe(err)));
    }
    // Extended result codes tell apart causes the primary code lumps together (a file removed
    // under the connection is merely read-only to it).
    const QVariant handle = d.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        if (sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData()))
            sqlite3_extended_result_codes(h, 1);
    }
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QSqlError err = q.lastError();
        qWarning().noquote() << "Database not readable:" << path << "::" << err.text();
        q = QSqlQuery();
        d.close();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw DbError(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(path, describe(err)));
    }
    platform::setFailureCleanup(&abandonOpenWork);
}

void setBusyTimeout(int ms)
{
    execute(QStringLiteral("PRAGMA busy_timeout = %1").arg(std::max(0, ms)));
}

void close()
{
    if (!QSqlDatabase::contains(kConnection))
        return;
    {
        QSqlDatabase d = QSqlDatabase::database(kConnection, false);
        d.close();
    }
    QSqlDatabase::removeDatabase(kConnection);
}

bool isOpen()
{
    return QSqlDatabase::contains(kConnection) && QSqlDatabase::database(kConnection, false).isOpen();
}

QSqlDatabase connection()
{
    return QSqlDatabase::database(kConnection, false);
}

int execute(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
    return q.numRowsAffected();
}

void addRow(const QString &table, const QStringList &fields, const QVariantList &values)
{
    if (fields.size() != values.size())
        internalFault(QStringLiteral("addRow: field and value lists differ in length"));
    QStringList quoted, marks;
    for (const QString &f : fields) {
        quoted << QLatin1Char('"') + QString(f).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        marks << QStringLiteral("?");
    }
    run(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
        values);
}

RecordSet RecordSet::query(const QString &sql, const QVariantList &params)
{
    QSqlQuery q = run(sql, params);
    RecordSet rs;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        rs.names_ << rec.fieldName(i);
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        rs.rows_.push_back(std::move(row));
    }
    // A step that fails ends the loop as the last row would: the rows read so far are not the data.
    if (q.lastError().isValid())
        fail(sql, q.lastError());
    return rs;
}

RecordSet RecordSet::table(const QString &table)
{
    return query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
}

QStringList textColumn(const QString &sql, const QVariantList &params)
{
    QStringList out;
    RecordSet rs = RecordSet::query(sql, params);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(0);
    return out;
}

QVariant RecordSet::field(int index) const
{
    if (eof() || index < 0 || index >= fieldCount())
        internalFault(QStringLiteral("field read outside the record set"));
    return rows_.at(pos_).at(index);
}

QVariant RecordSet::field(const QString &name) const
{
    const int i = names_.indexOf(name);
    if (i < 0)
        internalFault(QStringLiteral("no field ") + name);
    return field(i);
}

Transaction::Transaction()
{
    if (g_depth == 0) {
        // Through a statement of its own, so that a refusal keeps SQLite's code.
        run(QStringLiteral("BEGIN"), {});
        g_doomed = false;
    }
    ++g_depth;
}

Transaction::~Transaction()
{
    --g_depth;
    if (!done_ && g_depth > 0)
        g_doomed = true;
    if (g_depth > 0)
        return;
    if (!done_ && !g_abandoned)
        connection().rollback(); // nothing to report: the write has already failed
    g_abandoned = false;
}

void Transaction::commit()
{
    if (g_depth == 1) {
        if (g_abandoned)
            throw DbError(QString::fromUtf8(kCancelled));
        if (g_doomed) {
            qWarning().noquote() << "Database write rolled back: a nested write failed";
            throw DbError(QString::fromUtf8(kCancelled));
        }
        run(QStringLiteral("COMMIT"), {});
    }
    done_ = true;
}

void abandonOpenWork()
{
    if (g_depth == 0 || g_abandoned || !isOpen())
        return;
    qWarning().noquote() << "Database write rolled back: a command failed while it was open";
    connection().rollback();
    g_abandoned = true;
}

} // namespace db
