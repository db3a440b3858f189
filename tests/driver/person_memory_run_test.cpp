// A range evaluated with the person's rows held in memory writes the same rows
// and traces the same days as one that reads them by statement, with fewer
// statements.
#include <gtest/gtest.h>

#include <string>

#include "db/session.h"
#include "driver/request_intake.h"
#include "e2e/loop_fixture.h"
#include "e2e/memory_run.h"
#include "platform/clock.h"
#include "shared/person_memory.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

// What one run leaves behind. Rows and trace must be equal with and without the memory; statements
// and hits must differ, as they show which way the rows were read.
struct Outcome {
  std::string rows, trace;
  uint64_t statements = 0;
  int64_t hits = 0;
};

// Two persons over two weeks across a month's end, the second with a change
// of employment, personal working times, a break correction, transfer rules,
// a manual carry-forward row and a standby day.
bool Evaluate(bool memory, Outcome& out, std::string& why) {
  // Each call sets up its whole world anew, so the two runs differ only in the memory switch.
  // False means that no database client was to be had, with the reason in why.
  auto db = e2e::MemoryRunClient(why);
  if (!db) return false;
  e2e::LoopWorld w{*db};
  w.Base();
  // Must follow Base: an update reaches only rows that are already there.
  db->Exec("MANDANT1", "update Nek140Azv set AzvPsm = 'P1'");
  db->Exec("MANDANT1", "insert into Nek142Psm (PsmNum, PsmOps) values ('P1', 1)");
  db->Exec("MANDANT1", "insert into Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin) values ('P1', 1, 720, 780, 30)");
  db->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr) values ('Z1', 1)");
  w.Person("00000001", 20240101);
  w.Person("00000002", 20240101, 20240305);
  db->Exec("MANDANT1",
           "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd, BsvPrz) values ('00000002', ?1, 'K1', 1, 50)",
           {test::Stamp(20240306)});
  // The days reach from four days before the evaluated range to two days after it, so the days
  // next to its edges have their rows too.
  for (const char* p : {"00000001", "00000002"}) w.Days(p, 20240222, 20240310);
  const std::string two = "'00000002'";
  db->Exec("MANDANT1",
           "insert into Nek322Gaz (GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob) values (" + two +
               ", ?1, 420, 1140, 480, 900)",
           {test::Stamp(20240304)});
  db->Exec("MANDANT1",
           "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin) values (" + two +
               ", ?1, 1, 700, 730, 15)",
           {test::Stamp(20240305)});
  // The rule of 60 minutes on 1 March is what the test later looks for as -60 in that day's
  // balance row.
  db->Exec("MANDANT1",
           "insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, "
           "KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) values (" +
               two + ", ?1, 1, 1, 60, 0, 'Z1', '', '', '0', 'Z1', '', '', '0', 2)",
           {test::Stamp(20240301)});
  db->Exec("MANDANT1", "insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtUgl) values (" + two + ", ?1, 90, 1)",
           {test::Stamp(20240302)});
  db->Exec("MANDANT1", "insert into Nek324Brz values (" + two + ", ?1, 'BM1')", {test::Stamp(20240229)});
  // The window runs from 1320 to 360, that is from 22:00 past midnight to 06:00, so the end is
  // smaller than the start.
  db->Exec("MANDANT1",
           "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) values ('BM1', 1, ?1, "
           "-9, 1320, 360)",
           {test::Stamp(20240101)});

  SetPersonMemoryOn(memory);
  const e2e::RangeRun run = e2e::RunTwoPersons(*db, 20240226, 20240308);
  out.trace = run.trace;
  out.statements = run.statements;
  // Trace and counters are copied out before ResetProcessState clears the state for the next run.
  out.hits = PersonMem().hits;

  // Each query is sorted, so the texts can be compared as a whole and the order in which the rows
  // were written does not matter.
  out.rows += e2e::RowLines(
      *db, "MANDANT1",
      {
          "select ZtgPnr, ZtgVon, ZtgAzt, ZtgBsd, ZtgVra from Nek329Ztg order by ZtgPnr, ZtgVon",
          "select QelPnr, QelZtr, QelDtm, QelSa1, QelVt1, QelSta from Nek320Qel order by QelPnr, QelZtr, QelDtm",
          "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbZkt, ZkbStd from Nek331Zkb order by ZkbPnr, ZkbZtr, ZkbDtm, ZkbZkt",
          "select BupPnr, BupVon, BupFkt from Nek328Bup order by BupPnr, BupVon, BupFkt",
          "select LbrPnr, LbrDtm from Nek320Lbr order by LbrPnr",
          "select Lb3Pnr, Lb3Dtm from Nek320Lb3 order by Lb3Pnr",
      });
  // The log is compared as well: a run that stores the same results but reports other errors
  // counts as different.
  out.rows += e2e::RowLines(*db, "NEKBASIS",
                            {"select LogPnr, LogDtm, LogFkt, LogTErr, LogMsg, LogSErr, LogSTxt from Nek001Log "
                             "order by LogPnr, LogDtm, LogFkt, LogTErr"});
  test::ResetProcessState();
  return true;
}

TEST(PersonMemoryRunTest, RangeWithTheMemoryWritesWhatTheStatementsWrite) {
  Outcome with, without;
  std::string why;
  // The run without memory goes first and decides about skipping. Once it has worked, a failure to
  // set up the second run is a real failure.
  if (!Evaluate(false, without, why)) GTEST_SKIP() << why;
  ASSERT_TRUE(Evaluate(true, with, why)) << why;
  EXPECT_EQ(with.rows, without.rows);
  EXPECT_EQ(with.trace, without.trace);
  // Two runs that both left out these rows would still be equal, so the rows are also looked for
  // by value: -60 from the rule, 90 from the manual row.
  EXPECT_NE(with.rows.find("00000002|1|2024-03-01 00:00:00|0|-60|"), std::string::npos) << "the transfer rule";
  EXPECT_NE(with.rows.find("00000002|1|2024-03-02 00:00:00|0|90|"), std::string::npos) << "the manual row";
  EXPECT_EQ(without.hits, 0);
  EXPECT_GT(with.hits, 100);
  // The margin is added on the left because the counts are unsigned and a difference could wrap
  // around.
  EXPECT_LT(with.statements + 100, without.statements) << with.statements << " " << without.statements;
}

}  // namespace
}  // namespace qel
