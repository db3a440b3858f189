#pragma once
// A synthetic client for the end-to-end benchmark and the crash test: the
// shared-schema rows (calendar, client row) and a client schema with its
// master data and N persons over D days, the same for the same seed.
//
// Each person's rows depend only on the seed and the person's number, so a
// run over persons 1..N and one over a part of them see the same persons.
#include <cstdint>
#include <map>
#include <string>

#include "gen_sink.h"

namespace qel::bench {

struct GenConfig {
  uint64_t seed = 1;
  int persons = 10;
  int firstPerson = 1;  // person numbers "%08d" from here
  int days = 30;
  int32_t firstDay = 20261116;   // a Monday: the default 30 days hold a week and a month boundary
  std::string client = "BENCH";  // client schema name
  // Calendar span; 0 takes the year before the first day to the year after
  // the last (and this year, so that "today" is in the calendar).
  int32_t calendarFrom = 0, calendarTo = 0;
};

// Rows written per table.
using GenCounts = std::map<std::string, int64_t>;

// Writes into schemas that exist and are empty; each sink gets one transaction.
bool Generate(const GenConfig& config, Sink& nekbasis, Sink& client, GenCounts& counts, std::string& error);

// Runs the schema's DDL files (DIR/nekbasis, DIR/client) on the sinks.
bool CreateSchemas(const std::string& schemaDir, Sink& nekbasis, Sink& client, std::string& error);

int32_t LastDay(const GenConfig& config);

}  // namespace qel::bench
