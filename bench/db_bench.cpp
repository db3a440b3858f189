// Micro-benchmarks of the database layer: a prepared single-row read and a
// cursor walk over a month of calendar days. The backend follows the test
// fixtures: SQLite by default, PostgreSQL with QEL_TEST_BACKEND=pg and QEL_TEST_PG.
#include <benchmark/benchmark.h>

#include <memory>

#include "dayeval/sql/calendar.h"
#include "db/sql.h"
#include "support/test_db.h"

namespace {

std::unique_ptr<qel::test::TestDb> g_db;

bool Ready(benchmark::State& state) {
  if (!g_db) {
    std::string why;
    g_db = qel::test::TestDb::Create({"MANDANT1"}, why);
    if (!g_db) {
      state.SkipWithError(why.c_str());
      return false;
    }
    g_db->AddCalendar(20200101, 20301231);
    g_db->Connect("MANDANT1");
  }
  return true;
}

void BM_SingleRowRead(benchmark::State& state) {
  if (!Ready(state)) return;
  int32_t date = 20240101;
  auto& stats = qel::db::Db().stats();
  uint64_t before = stats.Statements();
  for (auto _ : state) {
    int32_t wtg = 0, tag = 0;
    benchmark::DoNotOptimize(qel::SQLReadDays(date, &wtg, &tag));
    date = date == 20240128 ? 20240101 : date + 1;
  }
  state.counters["statements/op"] =
      benchmark::Counter(static_cast<double>(stats.Statements() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SingleRowRead);

void BM_CursorWalkMonth(benchmark::State& state) {
  if (!Ready(state)) return;
  int64_t rows = 0;
  for (auto _ : state) {
    qel::SQLOpenNek133Bak(20240101, 20240131);
    int32_t d = 0;
    while (qel::SQLFetchNek133Bak(&d) == 0) ++rows;
    qel::SQLCloseNek133Bak();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(BM_CursorWalkMonth);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_db.reset();
  return 0;
}
