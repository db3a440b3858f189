// A range evaluated with the master data kept in memory writes the same rows
// and traces the same day data as one that reads them every day, with fewer
// statements.
#include "shared/master_data_memory.h"

#include <gtest/gtest.h>

#include <string>

#include "db/session.h"
#include "driver/request_intake.h"
#include "e2e/loop_fixture.h"
#include "e2e/memory_run.h"
#include "platform/clock.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

struct Outcome {
  std::string rows, trace;
  uint64_t statements = 0;
  int64_t hits = 0;
};

// Two persons over two weeks with hour limits, a break model with segments and
// a personal correction, and a department list; one day of the offsetting rule
// of another day type, one of a missing model (read and reported every day).
bool Evaluate(bool memory, Outcome& out, std::string& why) {
  auto db = e2e::MemoryRunClient(why);
  if (!db) return false;
  e2e::LoopWorld w{*db};
  w.Base();
  db->Exec("MANDANT1", "update Nek140Azv set AzvPsm = 'P1'");
  db->Exec("MANDANT1", "insert into Nek142Psm (PsmNum, PsmOps) values ('P1', 1)");
  for (int i = 1; i <= 2; ++i)
    db->Exec("MANDANT1",
             "insert into Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin) values ('P1', cast(?1 as integer), "
             "cast(?2 as integer), cast(?3 as integer), 30)",
             {e2e::N(i), e2e::N(600 + 120 * i), e2e::N(660 + 120 * i)});
  for (int s = 480; s <= 600; s += 120)
    db->Exec("MANDANT1",
             "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('B1', 'AT', cast(?1 as integer), 1)",
             {e2e::N(s)});
  db->Exec("MANDANT1", "insert into O1002ABTEILUNG (AbtNum, AbtLst) values ('A1', 'L1')");
  db->Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V1', 'SA', 'FEH')");
  for (const char* p : {"00000001", "00000002"}) {
    w.Person(p, 20240101);
    w.Days(p, 20240301, 20240320);
  }
  db->Exec("MANDANT1", "update Nek329Ztg set ZtgAbt = 'A1'");
  db->Exec("MANDANT1", "update Nek329Ztg set ZtgTtp = 'SA' where ZtgVon = ?1", {test::Stamp(20240309)});
  db->Exec("MANDANT1", "update Nek329Ztg set ZtgBsd = 'B9' where ZtgVon = ?1", {test::Stamp(20240312)});
  db->Exec("MANDANT1",
           "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin) values "
           "('00000002', ?1, 2, 700, 730, 15)",
           {test::Stamp(20240306)});

  SetMasterDataMemoryOn(memory);
  const e2e::RangeRun run = e2e::RunTwoPersons(*db, 20240304, 20240317);
  out.trace = run.trace;
  out.statements = run.statements;
  out.hits = Memory().hits;

  out.rows += e2e::RowLines(
      *db, "MANDANT1",
      {
          "select ZtgPnr, ZtgVon, ZtgAzt, ZtgBsd, ZtgVra from Nek329Ztg order by ZtgPnr, ZtgVon",
          "select QelPnr, QelZtr, QelDtm, QelSa1, QelVt1, QelSta from Nek320Qel order by QelPnr, QelZtr, QelDtm",
          "select LbrPnr, LbrDtm from Nek320Lbr order by LbrPnr",
          "select Lb3Pnr, Lb3Dtm from Nek320Lb3 order by Lb3Pnr",
          "select Lb2Pnr, Lb2Dvo, Lb2Dbi from Nek320Lb2 order by Lb2Pnr",
      });
  out.rows += e2e::RowLines(*db, "NEKBASIS",
                            {"select LogPnr, LogDtm, LogFkt, LogTErr, LogMsg, LogSErr from Nek001Log "
                             "order by LogPnr, LogDtm, LogFkt, LogTErr"});
  test::ResetProcessState();
  return true;
}

TEST(MasterDataMemoryTest, RangeWithTheMemoryWritesWhatTheStatementsWrite) {
  Outcome with, without;
  std::string why;
  if (!Evaluate(false, without, why)) GTEST_SKIP() << why;
  ASSERT_TRUE(Evaluate(true, with, why)) << why;
  EXPECT_EQ(with.rows, without.rows);
  EXPECT_EQ(with.trace, without.trace);
  EXPECT_NE(with.rows.find("1018"), std::string::npos) << "the missing model is reported on its day";
  EXPECT_NE(with.trace.find("Pausenmodell: P1, Kein Abzug = 1"), std::string::npos);
  EXPECT_EQ(without.hits, 0);
  EXPECT_GT(with.hits, 100);
  EXPECT_LT(with.statements + 100, without.statements) << with.statements << " " << without.statements;
}

}  // namespace
}  // namespace qel
