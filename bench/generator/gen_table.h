#pragma once
// The generator's table writer: one bulk insert per table, rows counted.
#include <string>
#include <vector>

#include "generator.h"

namespace qel::bench {

class TableWriter {
 public:
  TableWriter(Sink& sink, GenCounts& counts, const std::string& table, const std::vector<std::string>& cols)
      : sink_(sink), count_(counts[table]) {
    ok_ = sink_.BeginTable(table, cols);
  }
  void Row(const Cells& row) {
    if (ok_ && !sink_.Row(row)) ok_ = false;
    if (ok_) ++count_;
  }
  // False when a row or the table's end failed (the sink holds the reason).
  bool End() {
    if (ok_) ok_ = sink_.EndTable();
    return ok_;
  }

 private:
  Sink& sink_;
  int64_t& count_;
  bool ok_ = false;
};

// The schema's date text for a yyyymmdd date and a time of day in minutes
// (1440 and more fall on the following days).
std::string Stamp(int32_t date, int minutes = 0);

// Reproducible pseudo-random numbers: a hash of the seed and the keys.
uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b = 0, uint64_t c = 0);
// 0 .. n-1
inline int Pick(uint64_t h, int n) { return static_cast<int>(h % static_cast<uint64_t>(n)); }

}  // namespace qel::bench
