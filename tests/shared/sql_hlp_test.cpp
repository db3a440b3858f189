/*
 * Runs the shared helpers for parameters, logs, errors, schema switching and login against a test
 * database, and checks both the return codes and the rows left behind. The fixture fills the
 * parameter table through Prm and stops the clock at 2024-03-05 14:30:15, so time stamps written
 * by the helpers can be compared exactly. Most statements return 0 for success and 1403 when no
 * row matches, while SQLCommit and DBReconnect return 1 for success. Changes are committed before
 * they are read back through tdb. The last test needs no database, since it only exercises the
 * in-place text functions.
 */
#include "shared/sql_hlp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "db/session.h"
#include "db/status.h"
#include "platform/clock.h"
#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// Takes calendar values as written, so the year loses 1900 and the month becomes zero-based for
// std::tm. The -1 in tm_isdst lets mktime work out daylight saving for the local zone; a fixed 0
// would shift summer times by an hour.
std::time_t LocalStamp(int y, int mo, int d, int h, int mi, int s) {
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

class SqlHlpTest : public test::DbTest {
 protected:
  // The run state is reset before the base class sets up its session. A skip in the base SetUp
  // only leaves that function, so this override has to test for it and return by itself.
  void SetUp() override {
    ResetRunState();
    DbTest::SetUp();
    if (IsSkipped()) return;
    platform::SetFixedTime(LocalStamp(2024, 3, 5, 14, 30, 15));
  }
  // The optional dates and text default to nullopt, which is bound as NULL. Tests use this to tell
  // a missing date or text from a given one.
  void Prm(int32_t num, int32_t lfd, const char* sch, const char* usr, Param dat, const char* pnr = "00000001",
           Param dvo = std::nullopt, Param dbi = std::nullopt, Param inh = std::nullopt) {
    tdb->Exec("NEKBASIS",
              "insert into Nek001Prm (PrmNum, PrmLfd, PrmSch, PRMUSR, PRMDAT, PrmPnr, PrmDvo, PrmDbi, PrmInh) "
              "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
              {std::to_string(num), std::to_string(lfd), sch, usr, dat, pnr, dvo, dbi, inh});
  }
};

// For MANDANT1 and ALLE the oldest stamp is 1 March on key 20, so 20 wins although key 10 is
// smaller. The later second row of key 20 does not matter, and MEIER's older row belongs to
// another user. In MANDANT2 both rows lack a date, so the smaller of 9 and 7 is taken.
TEST_F(SqlHlpTest, NextKeyIsTheSmallestAmongTheOldestRowsOfSchemaAndUser) {
  struct Case {
    const char* what;
    const char* schema;
    const char* user;
    int32_t rc, key;
  } cases[] = {
      {"the larger key holds the oldest PRMDAT", "MANDANT1", "ALLE", 0, 20},
      {"schema compared upper-cased", "mandant1", "ALLE", 0, 20},
      {"user compared exactly", "MANDANT1", "alle", 1403, -1},
      {"rows without PRMDAT count when none of the group has one", "MANDANT2", "KORR", 0, 7},
      {"no row", "MANDANT3", "ALLE", 1403, -1},
  };
  Prm(10, 1, "MANDANT1", "ALLE", Stamp(20240302, 8));
  Prm(20, 1, "mandant1", "ALLE", Stamp(20240301, 8));
  Prm(20, 2, "MANDANT1", "ALLE", Stamp(20240303));
  Prm(5, 1, "MANDANT1", "ALLE", std::nullopt);  // a dated row exists: not taken
  Prm(30, 1, "MANDANT1", "MEIER", Stamp(20240101));
  Prm(9, 1, "MANDANT2", "KORR", std::nullopt);
  Prm(7, 1, "MANDANT2", "KORR", std::nullopt);
  for (const auto& c : cases) {
    // The start value differs from every expected key, so -1 proves that the output is also
    // written when nothing is found.
    int32_t key = 4711;
    EXPECT_EQ(SQLReadParmKey(c.schema, c.user, &key), c.rc) << c.what;
    EXPECT_EQ(key, c.key) << c.what;
  }
}

// The rows go in with running number 2 before 1, so reading 1 first shows that the cursor sorts.
// Key 43 must not appear.
TEST_F(SqlHlpTest, ParameterCursorDeliversTheKeysRowsInOrderAndTheirDayInWork) {
  Prm(42, 2, "MANDANT2  \t", "ALLE", std::nullopt, "00000002", Stamp(20240301), Stamp(20240331), "*saldo");
  Prm(42, 1, "MANDANT1", "ALLE", std::nullopt, "00000001", Stamp(20240215), std::nullopt, std::nullopt);
  Prm(43, 1, "MANDANT1", "ALLE", std::nullopt);
  ASSERT_EQ(SQLOpenNek001Prm(42), 0);
  ParmSatz p;
  // Both fields are filled beforehand to tell two cases apart: a NULL column overwrites the old
  // text with an empty one, while a field the cursor does not select keeps its value.
  p.PrmAdt = 77;
  p.PrmInh = "old";
  ASSERT_EQ(SQLFetchNek001Prm(&p), 0);
  EXPECT_EQ(p.PrmNum, 42);
  EXPECT_EQ(p.PrmLfd, 1);
  EXPECT_EQ(p.PrmSch, "MANDANT1");
  EXPECT_EQ(p.PrmPnr, "00000001");
  EXPECT_EQ(p.PrmDvo, 20240215);
  EXPECT_EQ(p.PrmDbi, 0);  // NULL arrives as 0
  EXPECT_EQ(p.PrmInh, "");
  EXPECT_EQ(p.PrmAdt, 77);  // not a column of the cursor
  ASSERT_EQ(SQLFetchNek001Prm(&p), 0);
  EXPECT_EQ(p.PrmLfd, 2);
  EXPECT_EQ(p.PrmSch, "MANDANT2");  // trailing blank and tab removed
  EXPECT_EQ(p.PrmDbi, 20240331);
  EXPECT_EQ(p.PrmInh, "*saldo");
  // The end of the rows leaves the record as the last successful fetch filled it, hence the
  // running number is still 2.
  EXPECT_EQ(SQLFetchNek001Prm(&p), 1403);
  EXPECT_EQ(p.PrmLfd, 2);
  EXPECT_EQ(SQLCloseNek001Prm(), 0);
  // Fetching from a closed cursor has its own code, so a caller can tell it from the normal end,
  // 1403.
  EXPECT_EQ(SQLFetchNek001Prm(&p), db::kInvalidCursor);
  EXPECT_EQ(SQLCloseNek001Prm(), 0);  // also when not open

  // The update needs both key and running number to match: row 2 exists, row 9 does not and gives
  // 1403.
  EXPECT_EQ(SQLUpdateNek001PrmAdt(42, 2, 20240305), 0);
  EXPECT_EQ(SQLUpdateNek001PrmAdt(42, 9, 20240305), 1403);
  ASSERT_EQ(SQLCommit(), 1);
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select PrmAdt from Nek001Prm where PrmNum = 42 and PrmLfd = 2"), Stamp(20240305));
}

// The running number is an inclusive upper limit: with 3, rows 1 to 3 of key 42 go and row 4
// stays. The repeated call finds nothing more to delete and gives 1403. Key 43 is untouched
// although its running number is below the limit.
TEST_F(SqlHlpTest, DeleteOfAKeyKeepsRowsAfterTheRunningNumber) {
  for (int lfd = 1; lfd <= 4; ++lfd) Prm(42, lfd, "MANDANT1", "ALLE", std::nullopt);
  Prm(43, 1, "MANDANT1", "ALLE", std::nullopt);
  EXPECT_EQ(SQLDeleteNek001Prm(42, 3), 0);
  EXPECT_EQ(SQLDeleteNek001Prm(42, 3), 1403);
  ASSERT_EQ(SQLCommit(), 1);
  auto rows = tdb->Query("NEKBASIS", "select PrmNum, PrmLfd from Nek001Prm order by PrmNum, PrmLfd");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0][1], "4");
  EXPECT_EQ(*rows[1][0], "43");
}

// The limit is midnight at the start of the given day, itself included: 5 February 00:00:00 is
// deleted and 00:00:01 is kept. A row without a stamp stays, because a comparison with NULL is
// never true.
TEST_F(SqlHlpTest, LogPurgeDeletesRowsInsertedUpToMidnightOfTheDay) {
  // LogStz (the run's start) is old on every row: only the insertion time counts.
  for (const auto& [fkt, dat] : std::vector<std::pair<std::string, Param>>{{"before", Stamp(20240204, 23, 59, 59)},
                                                                           {"midnight", Stamp(20240205)},
                                                                           {"second after", Stamp(20240205, 0, 0, 1)},
                                                                           {"no stamp", std::nullopt}})
    tdb->Exec("NEKBASIS", "insert into Nek001Log (LogStz, LogFkt, LogDat) values ('20200101000000', ?1, ?2)",
              {fkt, dat});
  EXPECT_EQ(SQLDeleteNek001Log(20240205), 0);
  ASSERT_EQ(SQLCommit(), 1);
  auto rows = tdb->Query("NEKBASIS", "select LogFkt from Nek001Log order by LogFkt");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0][0], "no stamp");
  EXPECT_EQ(*rows[1][0], "second after");
}

// The text comes from the row with FtxNumSpr 8, FtxSpr 1 and the error number in FtxWhl. Number
// 1000 has such a row; 1001 exists only with another FtxSpr or another FtxNumSpr, so its log row
// gets no text.
TEST_F(SqlHlpTest, LogRowTakesTheErrorTextOfItsNumber) {
  tdb->Exec("NEKBASIS", "insert into Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) values (8, 1000, 1, 'Anmeldung')");
  tdb->Exec("NEKBASIS", "insert into Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) values (8, 1001, 2, 'english')");
  tdb->Exec("NEKBASIS", "insert into Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) values (7, 1001, 1, 'other')");
  LogSatz l;
  l.LogPrg = "qel";
  l.LogStz = "20240305143015";
  l.LogPrm = "cred 1 2 0 0";
  l.LogSch = "MANDANT1";
  l.LogMod = "QEL";
  l.LogPnr = "00000007";
  l.LogDtm = 20240304;
  l.LogFkt = "dbconnect";
  l.LogTErr = 1000;
  l.LogTTxt = "";
  l.LogSErr = -1017;
  l.LogSTxt = "invalid \"user\"";
  l.LogMsg = "DB-Anmeldung";
  l.LogTyp = 1;
  ASSERT_EQ(SQLInsertNek001Log(&l), 0);
  EXPECT_EQ(l.LogTTxt, "");  // the caller's record keeps its text
  l.LogTErr = 1001;          // texts of other selectors only
  ASSERT_EQ(SQLInsertNek001Log(&l), 0);
  // The third row carries neither an error number nor a date, to show that date 0 is stored as
  // NULL.
  l.LogTErr = 0;
  l.LogDtm = 0;
  ASSERT_EQ(SQLInsertNek001Log(&l), 0);
  ASSERT_EQ(SQLCommit(), 1);
  // Sorting by descending error number puts 1001 at index 0, 1000 at 1 and 0 at 2, which differs
  // from the order of insertion. LogDat was not set in the record; its expected value is the fixed
  // clock time.
  auto rows = tdb->Query("NEKBASIS",
                         "select LogPrg, LogStz, LogPrm, LogSch, LogPnr, LogDtm, LogMod, LogFkt, LogTErr, LogTTxt, "
                         "LogSErr, LogSTxt, LogMsg, LogTyp, LogDat from Nek001Log order by LogTErr desc");
  ASSERT_EQ(rows.size(), 3u);
  test::Row want = {"qel",
                    "20240305143015",
                    "cred 1 2 0 0",
                    "MANDANT1",
                    "00000007",
                    Stamp(20240304),
                    "QEL",
                    "dbconnect",
                    "1001",
                    std::nullopt,
                    "-1017",
                    "invalid \"user\"",
                    "DB-Anmeldung",
                    "1",
                    Stamp(20240305, 14, 30, 15)};
  // An empty text may come back as empty or NULL, depending on the backend.
  auto text = [](const std::optional<std::string>& v) { return v.value_or(""); };
  // Column 9 is the error text, which is left out here and compared below through text(), where
  // NULL and empty count as equal.
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (i == 9) continue;
    EXPECT_EQ(rows[0][i], want[i]) << i;
  }
  EXPECT_EQ(text(rows[0][9]), "");
  EXPECT_EQ(text(rows[1][9]), "Anmeldung");
  EXPECT_EQ(*rows[1][8], "1000");
  EXPECT_EQ(rows[2][5], std::nullopt);  // date 0: no date
}

// The fourth argument lands in ErrKey and the fifth in ErrLfd. As in the log, a date of 0 becomes
// NULL.
TEST_F(SqlHlpTest, ErrorRowAndCommit) {
  EXPECT_EQ(SQLInsertNek001Err(42, "00000007", 20240304, 1009, 1), 0);
  EXPECT_EQ(SQLInsertNek001Err(0, "", 0, 1000, 2), 0);
  ASSERT_EQ(SQLCommit(), 1);
  auto rows = tdb->Query("NEKBASIS", "select ErrPrm, ErrLfd, ErrDat, ErrPnr, ErrKey from Nek001Err order by ErrLfd");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (test::Row{"42", "1", Stamp(20240304), "00000007", "1009"}));
  EXPECT_EQ(rows[1][2], std::nullopt);
}

// The bad names cover a blank, both kinds of quote, an empty name and a leading digit. They are
// refused before anything is sent, which the zero counters prove, and the session stays in its
// schema. A valid name is converted to upper case; a well-formed one such as MANDANT9 can still
// fail in the database.
TEST_F(SqlHlpTest, SchemaSwitchRefusesNamesThatAreNoPlainIdentifier) {
  for (const char* bad : {"MANDANT1 X", "MANDANT1'", "", "1MANDANT", "NEK\"BASIS"}) {
    s->ResetStats();
    EXPECT_EQ(SQLChangeSchema(bad), db::kInvalidIdentifier) << bad;
    EXPECT_EQ(s->stats().Statements() + s->stats().overhead, 0u) << bad;
    EXPECT_EQ(s->schema(), "MANDANT1");
  }
  EXPECT_EQ(SQLChangeSchema("mandant2"), 0);
  EXPECT_EQ(s->schema(), "MANDANT2");
  EXPECT_NE(SQLChangeSchema("MANDANT9"), 0);
}

// With a last code of 0 only the code is written and the caller's text stays as it was, so a
// caller must not read the text as a message without checking the code.
TEST_F(SqlHlpTest, ErrorTextIsTheLastStatementsMessageCutTo70) {
  int32_t code = 4711;
  char text[257] = "unchanged";
  s->SetLast(0, "ignored");
  SQLGetError(&code, text);
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(text, "unchanged");
  // The visible message has 34 characters and 40 blanks follow, so the cut at 70 falls inside the
  // blanks. Trimming must come after the cut, or 36 blanks would remain at the end.
  std::string m = "ORA-00904: \"X\": invalid identifier" + std::string(40, ' ') + "and the rest is cut away";
  ASSERT_GT(m.size(), 70u);
  s->SetLast(-904, m);
  SQLGetError(&code, text);
  EXPECT_EQ(code, -904);
  EXPECT_STREQ(text, "ORA-00904: \"X\": invalid identifier");  // 70 characters, then the blanks trimmed
  s->SetLast(-1, "duplicate\t\n");
  SQLGetError(&code, text);
  EXPECT_STREQ(text, "duplicate");
}

// A failed login returns a nonzero code, and a bad schema name is reported as an invalid
// identifier even with valid credentials. After a successful login db::Db() is another session
// than the fixture's, and after the disconnect it still yields a connected one.
TEST_F(SqlHlpTest, LogInAndReconnectThroughTheDriversSession) {
  RunState& r = qel::Run();
  EXPECT_NE(SQLConnect(tdb->user().c_str(), tdb->password().c_str(), "nowhere:x", "MANDANT1"), 0);
  EXPECT_EQ(SQLConnect(tdb->user().c_str(), tdb->password().c_str(), tdb->service().c_str(), "MANDANT 2"),
            db::kInvalidIdentifier);
  ASSERT_EQ(SQLConnect(tdb->user().c_str(), tdb->password().c_str(), tdb->service().c_str(), "MANDANT2"), 0);
  EXPECT_NE(&db::Db(), s);
  EXPECT_EQ(db::Db().schema(), "MANDANT2");
  EXPECT_EQ(SQLDisconnect(), 0);
  EXPECT_TRUE(db::Db().Connected());

  // The reconnect writes its run-log lines and logs in to the current schema.
  r.bLogAufruf = 1;
  // DBReconnect takes its log file, credentials, service and schema from the run state, so these
  // are set before the call.
  r.szLogDatei = tdb->dir() + "/run.log";
  r.szLogin = tdb->user();
  r.szPasswort = tdb->password();
  r.szNet8 = tdb->service();
  r.szAktSchema = "MANDANT1";
  EXPECT_EQ(DBReconnect(), 1);
  EXPECT_EQ(db::Db().schema(), "MANDANT1");
  // Only the service changes, so the second reconnect fails at the connection. It returns 0 and
  // its two log entries are appended after those of the first, the last one with the return code.
  r.szNet8 = "sqlite:" + tdb->dir() + "/missing";
  EXPECT_EQ(DBReconnect(), 0);
  std::ifstream f(r.szLogDatei);
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(ss.str(),
            "20240305 14:30:15 => Datenbankverbindung reconnect!!!\n\n"
            "20240305 14:30:15 => Datenbankverbindung herstellen erfolgreich!\n\n"
            "20240305 14:30:15 => Datenbankverbindung reconnect!!!\n\n"
            "20240305 14:30:15 => Datenbankverbindung herstellen fehlgeschlagen! RC: -12541\n\n");
}

TEST(SqlHlpText, TrimAndUpper) {
  char t[] = "Ab c \t\n";
  RTrim(t);
  EXPECT_STREQ(t, "Ab c");
  StrUpper(t);
  EXPECT_STREQ(t, "AB C");
  // Text made up of blanks alone must shrink to an empty string, with the trimming stopping at the
  // start of the buffer.
  char e[] = " \n";
  RTrim(e);
  EXPECT_STREQ(e, "");
}

}  // namespace
}  // namespace qel
