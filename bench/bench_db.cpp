// Opening the database and emptying the working tables at start-up.
#include "app/Global.h"
#include "db/Db.h"
#include "sections/NewPart_Step5.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Fills each working table with rowsPerTable rows so the timed clear has work: a table whose name
// holds "Спецификация" gets a section, a name and a piece count, any other a section and a step.
// Sections cycle through 99 names and steps through 1 to 4: i = 0 gives "Участок №1" and step 1, i
// = 98 gives "Участок №99" and step 3, i = 99 starts over at "Участок №1".
static void fillWorkingTables(int rowsPerTable)
{
    db::Transaction tx;
    for (const QString &t : NewPart_Step5::workingTables()) {
        const bool spec = t.contains(QStringLiteral("Спецификация"));
        for (int i = 0; i < rowsPerTable; ++i) {
            const QString section = QStringLiteral("Участок №%1").arg(i % 99 + 1);
            if (spec)
                db::addRow(t, {QStringLiteral("Участок"), QStringLiteral("Наименование"), QStringLiteral("Шт")},
                           {section, QStringLiteral("Лоток"), i});
            else
                db::addRow(t, {QStringLiteral("Участок"), QStringLiteral("Шаг")}, {section, i % 4 + 1});
        }
    }
    tx.commit();
}

static void BM_OpenAndClearWorkingTables(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/NormDB.sqlite");
    QFile::copy(QStringLiteral(KANVELO_APP_DIR "/NormDB.sqlite"), path);
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto _ : state) {
        // Untimed: each turn's clear empties the tables, so they are refilled first; the figure
        // covers only opening, clearing and closing.
        state.PauseTiming();
        Global::OpenDatabase(path);
        fillWorkingTables(static_cast<int>(state.range(0)));
        db::close();
        state.ResumeTiming();
        Global::OpenDatabase(path);
        NewPart_Step5::ClearAllWorkingTables();
        db::close();
    }
}
BENCHMARK(BM_OpenAndClearWorkingTables)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The catalog figures build widgets; no screen is needed for them.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
