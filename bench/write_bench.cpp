// The write path: a write the layer protects (one that follows another write
// of the open transaction), a day-sized transaction (10 writes and a commit),
// each next to plain SOCI running the same statements on the same connection;
// and the window delete of booking pairs with 130 and 2,080 stored pairs.
#include <benchmark/benchmark.h>
#include <soci/soci.h>

#include "bench_db.h"
#include "common/civil_date.h"
#include "db/session.h"
#include "db/sql.h"
#include "sql/dayeval/booking_pairs.h"

namespace {

using qel::bench::BenchDb;
using qel::bench::kBenchRows;
using qel::db::Db;
using qel::db::Sql;

constexpr const char* kUpdate = "update BenchRow set RNum = :1 where RKey = :2";
constexpr int kCommitEvery = 64;  // protected writes per transaction; the commit is not timed

int32_t LayerWrite(int32_t num, int32_t key) { return Sql(kUpdate).in(num).in(key).exec(); }

// Every run starts on a table without the dead rows of the run before.
bool Ready(benchmark::State& state) {
  qel::test::TestDb* t = BenchDb(state);
  if (!t) return false;
  Db().Commit();
  if (t->isPg()) t->Exec("MANDANT1", "vacuum BenchRow");
  return true;
}

void BM_ProtectedWriteLayer(benchmark::State& state) {
  if (!Ready(state)) return;
  auto& s = Db();
  LayerWrite(0, kBenchRows);  // the write that opens the transaction
  int32_t i = 0;
  for (auto _ : state) {
    if (LayerWrite(i, 1 + i % (kBenchRows - 1)) != 0) state.SkipWithError("write failed");
    if (++i % kCommitEvery == 0) {
      state.PauseTiming();
      s.Commit();
      LayerWrite(0, kBenchRows);
      state.ResumeTiming();
    }
  }
  s.Commit();
}
BENCHMARK(BM_ProtectedWriteLayer)->Name("ProtectedWrite/layer");

void BM_ProtectedWriteSoci(benchmark::State& state) {
  if (!Ready(state)) return;
  soci::session& sql = Db().sql();
  int num = 0, key = kBenchRows;
  soci::statement st = (sql.prepare << kUpdate, soci::use(num), soci::use(key));
  sql.begin();
  st.execute(true);
  int i = 0;
  for (auto _ : state) {
    num = i;
    key = 1 + i % (kBenchRows - 1);
    st.execute(true);
    if (++i % kCommitEvery == 0) {
      state.PauseTiming();
      sql.commit();
      sql.begin();
      num = 0;
      key = kBenchRows;
      st.execute(true);
      state.ResumeTiming();
    }
  }
  sql.commit();
}
BENCHMARK(BM_ProtectedWriteSoci)->Name("ProtectedWrite/soci");

void BM_DayTransactionLayer(benchmark::State& state) {
  if (!Ready(state)) return;
  auto& s = Db();
  int32_t i = 0;
  for (auto _ : state) {
    for (int32_t k = 1; k <= 10; ++k) LayerWrite(i, k);
    if (s.Commit() != 0) state.SkipWithError("commit failed");
    ++i;
  }
}
BENCHMARK(BM_DayTransactionLayer)->Name("DayTransaction/layer");

void BM_DayTransactionSoci(benchmark::State& state) {
  if (!Ready(state)) return;
  soci::session& sql = Db().sql();
  int num = 0, key = 0;
  soci::statement st = (sql.prepare << kUpdate, soci::use(num), soci::use(key));
  int i = 0;
  for (auto _ : state) {
    sql.begin();
    for (key = 1; key <= 10; ++key) {
      num = i;
      st.execute(true);
    }
    sql.commit();
    ++i;
  }
}
BENCHMARK(BM_DayTransactionSoci)->Name("DayTransaction/soci");

// One day's window delete as the day loop issues it; the pairs are written
// back (untimed) so every iteration finds the same table.
void BM_PairDelete(benchmark::State& state) {
  if (!BenchDb(state)) return;
  auto& s = Db();
  s.Commit();
  const int pairs = static_cast<int>(state.range(0));
  const char* pnr = qel::bench::PairPerson(pairs);
  int i = 0;
  for (auto _ : state) {
    int32_t day = qel::AddDays(qel::bench::kPairsFrom, i % (pairs / 2));
    if (qel::SQLDeleteNek328Bup2(pnr, day, 0, "0000", 1, "0000") != 1) state.SkipWithError("delete failed");
    state.PauseTiming();
    for (const char* span : {"0800|1200", "1300|1700"}) {
      qel::BupSatz b;
      b.BupPnr = pnr;
      b.BupVon = b.BupBis = day;
      b.BupUhr = std::string_view(span, 4);
      b.BupEnd = span + 5;
      b.BupFfk = 21;
      qel::SQLInsertNek328Bup(day, &b);
    }
    s.Commit();
    ++i;
    state.ResumeTiming();
  }
}
// Each iteration commits untimed: a short run keeps the wall time in bounds.
BENCHMARK(BM_PairDelete)->Arg(130)->Arg(2080)->MinTime(0.1);

}  // namespace
