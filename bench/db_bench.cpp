// Micro-benchmarks of the database layer's read path: a prepared single-row
// read and a cursor walk over a month of calendar days.
#include <benchmark/benchmark.h>

#include "bench_db.h"
#include "db/sql.h"
#include "sql/dayeval/calendar.h"

namespace {

bool Ready(benchmark::State& state) { return qel::bench::BenchDb(state) != nullptr; }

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
