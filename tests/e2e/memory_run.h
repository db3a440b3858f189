#pragma once
// A range run of two persons, for comparing a run with one of the memories
// switched on to the same run with it off: the client, the run itself with
// its trace and statement count, and the rows it left.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "db/session.h"
#include "driver/request_intake.h"
#include "platform/clock.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel::e2e {

// The client of such a run: the year's calendar, the clock in April after it,
// the client record.
inline std::unique_ptr<test::TestDb> MemoryRunClient(std::string& why) {
  test::ResetProcessState();
  auto db = test::TestDb::Create({"MANDANT1"}, why);
  if (!db) return nullptr;
  db->AddCalendar(20240101, 20241231);
  platform::SetFixedTime(test::LocalStamp(20240410, 12));
  db->Exec("NEKBASIS",
           "insert into Nek112Mnd (MndSch, MndNum, MndSto, MndKon, MndBiv) values ('MANDANT1', '1', '1', 0, 0)");
  return db;
}

struct RangeRun {
  std::string trace;
  uint64_t statements = 0;
};

// Persons 00000001 to 00000002 over [from, to], reported to the error table,
// with the trace on.
inline RangeRun RunTwoPersons(test::TestDb& db, int32_t from, int32_t to) {
  db.Connect("MANDANT1");
  RunState& r = Run();
  r.AusgabeModus = 4;
  r.bDebug = 1;
  r.mode = RunMode::Range;
  r.szSchema = r.szAktSchema = "MANDANT1";
  r.szPnrVon = "00000001";
  r.szPnrBis = "00000002";
  r.lVon = from;
  r.lBis = to;
  db::Db().ResetStats();
  RangeRun out;
  testing::internal::CaptureStdout();
  RunRequest(RequestSource::Range);
  out.trace = testing::internal::GetCapturedStdout();
  out.statements = db::Db().stats().Statements();
  return out;
}

// The rows of the queries, one line each.
inline std::string RowLines(test::TestDb& db, const char* schema, std::initializer_list<const char*> queries) {
  std::string out;
  for (const char* q : queries)
    for (const test::Row& row : db.Query(schema, q)) out += test::RowText(row, "|") + "\n";
  return out;
}

}  // namespace qel::e2e
