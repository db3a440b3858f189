/*
 * Fills one test database on the first BenchDb call and keeps it in g_db, so that later calls
 * return it at once. AddPairs writes the stored pairs of one person as multi-row inserts, two
 * pairs a day. DropBenchDb empties g_db again, and a BenchDb call after it would build everything
 * anew.
 */
#include "bench_db.h"

#include <memory>
#include <string>

#include "common/civil_date.h"
#include "db/session.h"
#include "db/sql.h"

namespace qel::bench {
namespace {

std::unique_ptr<test::TestDb> g_db;

void AddPairs(test::TestDb& t, const char* pnr, int pairs) {
  int32_t day = kPairsFrom;
  std::string values;
  for (int i = 0; i < pairs; i += 2, day = AddDays(day, 1)) {
    for (const char* span : {"08:00:00|12:00:00", "13:00:00|17:00:00"}) {
      std::string d = test::Stamp(day).substr(0, 10);
      std::string from = std::string(span).substr(0, 8), to = std::string(span).substr(9);
      if (!values.empty()) values += ", ";
      values += "('" + std::string(pnr) + "', '" + d + " 00:00:00', '" + d + " " + from + "', 0, '" + d +
                " 00:00:00', '" + d + " " + to + "', 21)";
    }
    // Sends a batch once its text passes 60000 characters, and the rest after the last day. 130
    // pairs make 65 days.
    if (values.size() > 60000 || i + 2 >= pairs) {
      t.Exec("MANDANT1",
             "insert into Nek328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk) values " + values);
      values.clear();
    }
  }
}

}  // namespace

const char* PairPerson(int pairs) { return pairs <= 130 ? "P130" : "P2080"; }

test::TestDb* BenchDb(benchmark::State& state) {
  if (!g_db) {
    std::string why;
    g_db = test::TestDb::Create({"MANDANT1"}, why);
    // g_db stays null after a failure, so the next benchmark tries again and is skipped in its
    // turn.
    if (!g_db) {
      state.SkipWithError(why.c_str());
      return nullptr;
    }
    g_db->AddCalendar(20200101, 20301231);
    g_db->Exec("MANDANT1", "create table BenchRow (RKey INTEGER NOT NULL PRIMARY KEY, RNum INTEGER)");
    std::string rows;
    for (int k = 1; k <= kBenchRows; ++k) rows += (k > 1 ? ", (" : "(") + std::to_string(k) + ", 0)";
    g_db->Exec("MANDANT1", "insert into BenchRow (RKey, RNum) values " + rows);
    AddPairs(*g_db, "P130", 130);
    AddPairs(*g_db, "P2080", 2080);
    // Gives PostgreSQL's planner fresh statistics after the bulk load, before anything is timed.
    if (g_db->isPg()) g_db->Exec("MANDANT1", "analyze");
    g_db->Connect("MANDANT1");
  }
  return g_db.get();
}

void DropBenchDb() { g_db.reset(); }

}  // namespace qel::bench
