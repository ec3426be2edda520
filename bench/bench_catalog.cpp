// The catalog at start-up and its search: the tree built from a catalog 1, 10 and 100 times the
// demo one, the main window's load over it, and a search keyword of thousands of wildcards.
#include "app/Global.h"
#include "app/MDIForm1.h"
#include "db/Db.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "reference/LoadKatalog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace
{

// A program folder whose database holds the demo catalog multiplied by factor.
class CatalogFolder
{
  public:
    explicit CatalogFolder(int factor)
    {
        const QString app = QStringLiteral(KANVELO_APP_DIR);
        db_ = dir_.path() + QStringLiteral("/NormDB.sqlite");
        QFile::copy(app + QStringLiteral("/NormDB.sqlite"), db_);
        QFile(db_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char *sub : {"Pictures", "Txt"})
            QFile::link(app + QLatin1Char('/') + QLatin1String(sub), dir_.filePath(QLatin1String(sub)));
        QFile sql(QStringLiteral(KANVELO_BENCH_DIR "/multiply_catalog.sql"));
        sql.open(QIODevice::ReadOnly);
        const QString text =
            QString::fromUtf8(sql.readAll()).replace(QStringLiteral(":factor"), QString::number(factor));
        QString statement;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (!line.startsWith(QStringLiteral("--")))
                statement += line + QLatin1Char('\n');
        Global::OpenDatabase(db_);
        db::execute(statement.trimmed().chopped(1)); // without its closing semicolon
        platform::setProgramFolder(dir_.path());
    }
    ~CatalogFolder() { db::close(); }
    int rows() const { return db::RecordSet::query(QStringLiteral("SELECT count(*) FROM Каталог")).field(0).toInt(); }

  private:
    QTemporaryDir dir_;
    QString db_;
};

void BM_CatalogTree(benchmark::State &state)
{
    CatalogFolder folder(static_cast<int>(state.range(0)));
    qsizetype nodes = 0;
    for (auto _ : state) {
        QTreeWidget tree;
        LoadKatalog::BuildCatalogTree(&tree);
        nodes = 0;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            ++nodes;
    }
    state.counters["rows"] = folder.rows();
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_CatalogTree)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The main window's load as the start-up runs it: the catalog window and its tree, the working
// tables emptied, the status bar.
void BM_MainWindowLoad(benchmark::State &state)
{
    CatalogFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto *main = new app::MDIForm1();
        main->MDIForm_Load();
        state.PauseTiming();
        for (platform::Form *f : platform::forms::loadedInOrder()) {
            platform::forms::forgetForm(f);
            delete f;
        }
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowLoad)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SearchManyWildcards(benchmark::State &state)
{
    CatalogFolder folder(1);
    const QString keyword = QString(static_cast<qsizetype>(state.range(0)), QLatin1Char('%')) + QStringLiteral("ЯЯЯ");
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadKatalog::searchHits(keyword));
}
BENCHMARK(BM_SearchManyWildcards)->Arg(1000)->Arg(5000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
