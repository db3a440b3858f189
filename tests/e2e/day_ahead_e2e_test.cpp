// Days whose writes fail while they are sent ahead of their answers
// (PostgreSQL) are evaluated again statement by statement: the run prints,
// logs and stores exactly what it does when every statement waits for its
// answer, in each output mode, also when every day is made void once.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/loop_fixture.h"
#include "support/process_state.h"

namespace qel::e2e {
namespace {

// What a run leaves: standard output, the run log without its time stamps,
// the error file, the log and error tables and the result rows.
std::string Outcome(const Harness& h, test::TestDb& db, const Result& r) {
  std::string out = "exit " + std::to_string(r.exitCode) + "\n== stdout\n" + r.out;
  const std::string log = "root/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt";
  out += "== run log\n" +
         std::regex_replace(h.Exists(log) ? h.ReadFile(log) : std::string(), std::regex("[0-9]{8} [0-9:]{8} => "), "");
  out += "== error file\n" + (h.Exists("work/qelerrorf.err") ? h.ReadFile("work/qelerrorf.err") : std::string());
  const char* queries[][2] = {
      {"NEKBASIS",
       "select LogPnr, LogDtm, LogMod, LogFkt, LogTErr, LogTTxt, LogSErr, LogSTxt, LogMsg, LogTyp "
       "from Nek001Log order by LogPnr, LogDtm, LogFkt, LogTErr, LogMsg"},
      {"NEKBASIS", "select ErrPrm, ErrLfd, ErrDat, ErrPnr, ErrKey from Nek001Err order by ErrLfd"},
      {"MANDANT1", "select QelPnr, QelZtr, QelDtm, QelSa1, QelVt1, QelSta from Nek320Qel order by 1, 2, 3"},
      {"MANDANT1", "select TagPnr, TagTag, TagVon, TagKom, TagGeh, TagFhl, TagSta from Nek327Tag order by 1, 2"},
      {"MANDANT1", "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbZkt, ZkbStd from Nek331Zkb order by 1, 2, 3, 4"},
      {"MANDANT1", "select ZtgPnr, ZtgVon, ZtgAzt, ZtgBsd from Nek329Ztg order by 1, 2"},
      {"MANDANT1", "select LbrPnr, LbrDtm from Nek320Lbr order by 1"},
  };
  for (const auto& q : queries) {
    out += std::string("== ") + q[1] + "\n";
    for (const test::Row& row : db.Query(q[0], q[1])) out += test::RowText(row) + "\n";
  }
  return out;
}

struct Evaluated {
  std::string outcome;
  std::string trace;  // the statement figures of a traced run
};

// Two persons over a week: the first without its 4th's day assignment (its
// balance rows cannot be written), the second without the 5th's day record
// (its day record update changes nothing).
Evaluated Evaluate(const std::string& mode, const std::vector<std::pair<std::string, std::string>>& env, bool trace,
                   std::string& why) {
  auto db = Database(why);
  if (!db) return {};
  db->AddCalendar(20240101, 20241231);
  Harness h;
  h.WriteCredentials(*db);
  h.WriteIni("PARM", "YES");
  h.SetEnv("QEL_AUSGABE", mode);
  for (const auto& [k, v] : env) h.SetEnv(k, v);
  if (trace) h.SetEnv("DEBUG_QEL", "1");
  LoopWorld w{*db};
  w.Base();
  for (const char* p : {"00000001", "00000002"}) {
    w.Person(p, 20240101);
    w.Days(p, 20240226, 20240310);
  }
  db->Exec("MANDANT1", "delete from Nek329Ztg where ZtgPnr = '00000001' and ZtgVon = ?1", {test::Stamp(20240304)});
  db->Exec("MANDANT1", "delete from Nek327Tag where TagPnr = '00000002' and TagTag = ?1", {test::Stamp(20240305)});
  const Result r = h.Run({"cred.ini", "00000001", "00000002", "20240304", "20240308"});
  Evaluated out;
  out.outcome = Outcome(h, *db, r);
  const std::size_t p = r.out.find(" days evaluated\n");
  if (p != std::string::npos) out.trace = r.out.substr(p);
  return out;
}

TEST(DayAheadE2E, ADayVoidedAheadIsEvaluatedAgainAndLeavesWhatItLeavesStatementByStatement) {
  for (const char* mode : {"1", "3", "4"}) {
    SCOPED_TRACE(std::string("output mode ") + mode);
    std::string why;
    const Evaluated plain = Evaluate(mode, {{"QEL_PG_PIPELINE", "off"}}, false, why);
    if (plain.outcome.empty()) GTEST_SKIP() << why;
    EXPECT_NE(plain.outcome.find("1029"), std::string::npos) << "the failed write is reported\n" << plain.outcome;
    EXPECT_NE(plain.outcome.find("1036"), std::string::npos) << plain.outcome;
    EXPECT_EQ(Evaluate(mode, {}, false, why).outcome, plain.outcome);
    EXPECT_EQ(Evaluate(mode, {{"QEL_TEST_VOID_DAYS", "1"}}, false, why).outcome, plain.outcome) << "every day once";
  }
  std::string why;
  const Evaluated traced = Evaluate("1", {}, true, why);
  auto db = Database(why);
  ASSERT_TRUE(db) << why;
  if (db->isPg()) {
    // The two spoiled days, and nothing else, went again.
    EXPECT_NE(traced.trace.find("; 10 day passes sent ahead, 2 evaluated again;"), std::string::npos) << traced.trace;
  } else {
    EXPECT_EQ(traced.trace.find("round trips"), std::string::npos) << traced.trace;
  }
}

}  // namespace
}  // namespace qel::e2e
