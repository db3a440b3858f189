#pragma once
// The one database of the benchmark run, shared by every benchmark: the
// calendar, a table of plain rows for the write path and the stored pairs of
// two persons. The backend follows the test fixtures: SQLite by default,
// PostgreSQL with QEL_TEST_BACKEND=pg and QEL_TEST_PG.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/test_db.h"

namespace qel::bench {

inline constexpr int kBenchRows = 100;           // keys 1..kBenchRows in BenchRow
inline constexpr int32_t kPairsFrom = 20200101;  // first day with stored pairs

// Nullptr (and the benchmark skipped) when the backend is not available.
test::TestDb* BenchDb(benchmark::State& state);
void DropBenchDb();

// Person number holding `pairs` stored pairs, two on each day from kPairsFrom.
const char* PairPerson(int pairs);

}  // namespace qel::bench
