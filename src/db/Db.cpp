#include "db/Db.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace db
{

namespace
{
const QString kConnection = QStringLiteral("DbConnection");

[[noreturn]] void fail(const QString &what, const QSqlError &err)
{
    throw DbError((what + QStringLiteral(": ") + err.text()).toStdString());
}

QSqlQuery run(const QString &sql, const QVariantList &params)
{
    if (!isOpen())
        throw DbError("База данных не открыта");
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
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!d.open()) {
        const QString err = d.lastError().text();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw DbError(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(path, err).toStdString());
    }
    QSqlQuery q(d);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        const QString err = q.lastError().text();
        q = QSqlQuery();
        d.close();
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
        throw DbError(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(path, err).toStdString());
    }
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
        throw DbError("addRow: field and value lists differ in length");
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
        throw DbError("field read outside the record set");
    return rows_.at(pos_).at(index);
}

QVariant RecordSet::field(const QString &name) const
{
    const int i = names_.indexOf(name);
    if (i < 0)
        throw DbError(("no field " + name).toStdString());
    return field(i);
}

namespace
{
// Nested writes join the outermost transaction: it alone commits or rolls back. A nested write
// that ended without committing (its failure caught on the way up) dooms the whole.
int g_depth = 0;
bool g_doomed = false;
} // namespace

Transaction::Transaction()
{
    if (g_depth == 0) {
        if (!connection().transaction())
            fail(QStringLiteral("BEGIN"), connection().lastError());
        g_doomed = false;
    }
    ++g_depth;
}

Transaction::~Transaction()
{
    --g_depth;
    if (!done_ && g_depth > 0)
        g_doomed = true;
    if (!done_ && g_depth == 0)
        connection().rollback();
}

void Transaction::commit()
{
    if (g_depth == 1) {
        if (g_doomed)
            throw DbError("COMMIT: a nested write failed; everything is rolled back");
        if (!connection().commit())
            fail(QStringLiteral("COMMIT"), connection().lastError());
    }
    done_ = true;
}

} // namespace db
