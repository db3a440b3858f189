/*
 * Runs the routines of year_working_time.h against rows put into the MANDANT1 schema and checks
 * both the status and the values delivered. Status 0 means done, 1403 that no row fits, and a
 * negative number is a database error. The model read and the result write work on whole records,
 * while the minutes and account routines change one number through a pointer and also give 0 where
 * no row exists. Test rows go in through tdb, and a written result is committed before tdb reads
 * it back.
 */
#include "sql/dayeval/year_working_time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "db/session.h"
#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

std::string N(int32_t v) { return std::to_string(v); }

std::vector<std::string> Fields(const JazSatz& r) {
  return {r.JazMod.c_str(), N(r.JazBeg), N(r.JazEnd), N(r.JazSol), N(r.JazStd), N(r.JazAgr), N(r.JazWaz)};
}

std::time_t At(int32_t d, int hh, int mi) {
  std::tm tm{};
  // Splits a yyyymmdd number: 20250105 / 10000 - 1900 gives year 125, 20250105 / 100 % 100 - 1
  // gives month 0 (January), and % 100 gives day 5.
  tm.tm_year = d / 10000 - 1900;
  tm.tm_mon = d / 100 % 100 - 1;
  tm.tm_mday = d % 100;
  tm.tm_hour = hh;
  tm.tm_min = mi;
  // A negative flag lets mktime work out whether summer time applies on that date; a fixed 0 would
  // shift summer times.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

class YearWorkingTimeTest : public test::DbTest {
 protected:
};

TEST_F(YearWorkingTimeTest, ModelRowValidOnADate) {
  const char* rows[] = {
      "insert into Nek156Jaz values ('J1', '2023-01-01 00:00:00', '2023-12-31 00:00:00', 100000, 1, 2, 3)",
      "insert into Nek156Jaz values ('J1', '2024-01-01 00:00:00', NULL, 110000, 4, NULL, 6)",
      "insert into Nek156Jaz values ('J2', '2024-01-01 00:00:00', NULL, 1, 0, 0, 0)",
      "insert into Nek156Jaz values ('J2', '2024-06-01 00:00:00', NULL, 2, 0, 0, 0)",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);
  JazSatz j;
  // The last day of a period still belongs to it: 20231231 finds the closed row, the day after
  // finds the open one.
  ASSERT_EQ(SQLReadNek156Jaz("J1", 20231231, &j), 0);
  EXPECT_EQ(Fields(j), (std::vector<std::string>{"J1", "20230101", "20231231", "100000", "1", "2", "3"}));
  // Open end: valid on every date from its first day; NULL arrives as 0.
  ASSERT_EQ(SQLReadNek156Jaz("J1", 20240101, &j), 0);
  EXPECT_EQ(Fields(j), (std::vector<std::string>{"J1", "20240101", "0", "110000", "4", "0", "6"}));
  ASSERT_EQ(SQLReadNek156Jaz("J1", 20991231, &j), 0);
  EXPECT_EQ(j.JazSol, 110000);

  // None valid, two valid: the record stays as it was.
  EXPECT_EQ(SQLReadNek156Jaz("J1", 20221231, &j), 1403);
  EXPECT_EQ(SQLReadNek156Jaz("J9", 20240101, &j), 1403);
  // Both J2 rows have begun by 20240701 and neither has an end, so the read fails rather than
  // picking one. On 20240531 only the first has begun.
  EXPECT_LT(SQLReadNek156Jaz("J2", 20240701, &j), 0);
  EXPECT_EQ(j.JazSol, 110000);
  ASSERT_EQ(SQLReadNek156Jaz("J2", 20240531, &j), 0);
  EXPECT_EQ(j.JazSol, 1);
}

TEST_F(YearWorkingTimeTest, ResultRowInsertedThenUpdated) {
  platform::SetFixedTime(At(20250105, 10, 30));
  JavSatz v;
  v.JavPnr = "4711";
  v.JavPnm = "Müller, Jürgen";
  v.JavBeg = 20240101;
  v.JavEnd = 20241231;
  v.JavJaz = 100000;
  v.JavIst = 90000;
  v.JavSol = 95000;
  v.JavDif = -5000;
  v.JavDi2 = 10000;
  ASSERT_EQ(SQLWriteNek332Jav(&v), 0);
  s->Commit();
  const char* q =
      "select JavPnr, JavBeg, JavEnd, JavJaz, JavIst, JavSol, JavDif, JavDi2, JavPnm, JavSta, JavDat, JavErf "
      "from Nek332Jav";
  auto rows = tdb->Query("MANDANT1", q);
  ASSERT_EQ(rows.size(), 1u);
  std::vector<std::string> got;
  for (const auto& c : rows[0]) got.push_back(c.value_or("NULL"));
  // JavSta and the recorded-by text were never set in v, so the write supplies them. The name is
  // stored with the single byte FC for each ü.
  EXPECT_EQ(got, (std::vector<std::string>{"4711", test::Stamp(20240101), test::Stamp(20241231), "100000", "90000",
                                           "95000", "-5000", "10000", "M\xFCller, J\xFCrgen", "1",
                                           test::Stamp(20250105, 10, 30), "Quorval"}));

  // Again for the same period: figures, end and time of writing change; the
  // status and the recorded-by text stay.
  tdb->Exec("MANDANT1", "update Nek332Jav set JavSta = 5, JavErf = 'Hand'");
  platform::SetFixedTime(At(20250210, 8, 0));
  // The end now differs from the stored row, yet still one row is expected: the end date is no
  // part of what identifies the period.
  v.JavEnd = 20241130;
  v.JavIst = 91000;
  v.JavDif = -4000;
  v.JavPnm = "Meier";
  ASSERT_EQ(SQLWriteNek332Jav(&v), 0);
  s->Commit();
  rows = tdb->Query("MANDANT1", q);
  ASSERT_EQ(rows.size(), 1u);
  got.clear();
  for (const auto& c : rows[0]) got.push_back(c.value_or("NULL"));
  EXPECT_EQ(got,
            (std::vector<std::string>{"4711", test::Stamp(20240101), test::Stamp(20241130), "100000", "91000", "95000",
                                      "-4000", "10000", "Meier", "5", test::Stamp(20250210, 8, 0), "Hand"}));

  // A row the database refuses: the insert's negative status.
  JavSatz bad = v;
  // A begin of 0 stands for no date; 1400 is Oracle's number for NULL in a mandatory column, here
  // with a minus sign.
  bad.JavBeg = 0;
  EXPECT_EQ(SQLWriteNek332Jav(&bad), -1400);
}

TEST_F(YearWorkingTimeTest, NoteMinutesOffTheTarget) {
  const char* codes[] = {
      "insert into Nek131Fcd (FcdNum, FcdMjs) values ('U1', 1)",
      "insert into Nek131Fcd (FcdNum, FcdMjs) values ('U2', 2)",
      "insert into Nek131Fcd (FcdNum, FcdMjs) values ('U3', 3)",
      "insert into Nek131Fcd (FcdNum, FcdMjs) values ('U0', 0)",
      "insert into Nek131Fcd (FcdNum) values ('UN')",
  };
  for (const char* c : codes) tdb->Exec("MANDANT1", c);
  // TagQel with TagTgs describes the whole day, TagHtv with TagHvs and TagHtn with TagHns its two
  // halves. Each code is judged by its own class, so a day can mix parts that count with parts
  // that don't.
  tdb->Exec("MANDANT1",
            "insert into Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns) values "
            "('P1', '2024-03-04 00:00:00', 'U2', 480, NULL, NULL, NULL, NULL),"
            "('P1', '2024-03-05 00:00:00', 'U3', 480, NULL, NULL, NULL, NULL),"
            "('P1', '2024-03-06 00:00:00', 'U0', 480, NULL, NULL, NULL, NULL),"
            "('P1', '2024-03-07 00:00:00', NULL, NULL, 'U1', 240, 'U1', 240),"
            "('P1', '2024-03-08 00:00:00', 'XX', 100, 'U1', 120, 'U3', 240),"
            "('P1', '2024-03-11 00:00:00', 'UN', 480, 'U2', NULL, 'U1', 60)");
  struct Case {
    int32_t day, target, want;
  } cases[] = {
      {20240304, 480, 0},    // class 2, the whole day
      {20240305, 480, 480},  // class 3: not taken off
      {20240306, 480, 480},  // class 0
      {20240307, 420, 0},    // two halves of class 1: 420 - 240 - 240, not below 0
      {20240308, 600, 480},  // unknown code, class 1, class 3
      {20240311, 500, 440},  // no class, NULL minutes, 60
      {20240312, 500, 500},  // no day record
  };
  for (const auto& c : cases) {
    // Target in and reduced value out share this variable. On 20240308 only the 120 minutes of U1
    // come off: 600 - 120 = 480.
    int32_t v = c.target;
    EXPECT_EQ(SQLSubNek327TagMjs("P1", c.day, &v), 0) << c.day;
    EXPECT_EQ(v, c.want) << c.day;
  }

  // A failed read leaves the value as it was.
  s->Commit();
  // Without the column the statement itself fails, unlike a missing row. The same day gave 0
  // above, so 480 shows that nothing was subtracted.
  tdb->DropColumns("MANDANT1", "Nek131Fcd", {"FcdMjs"});
  int32_t v = 480;
  EXPECT_LT(SQLSubNek327TagMjs("P1", 20240304, &v), 0);
  EXPECT_EQ(v, 480);
}

TEST_F(YearWorkingTimeTest, AccountSumOverARange) {
  // Each row with 1000 misses the query by just one key (ZkbZtr, account or person), so a dropped
  // condition would add 1000 to the expected 120.
  tdb->Exec("MANDANT1",
            "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) values "
            "('P1', 1, '2024-03-01 00:00:00', '0', '0', '0', 'JHR', 100),"
            "('P1', 1, '2024-03-02 00:00:00', '0', '0', '0', 'JHR', 20),"
            "('P1', 1, '2024-03-02 00:00:00', 'K', '0', '0', 'JHR', NULL),"
            "('P1', 1, '2024-03-03 00:00:00', '0', '0', '0', 'JHR', 3),"
            "('P1', 2, '2024-03-02 00:00:00', '0', '0', '0', 'JHR', 1000),"
            "('P1', 1, '2024-03-02 00:00:00', '0', '0', '0', 'JHS', 1000),"
            "('P2', 1, '2024-03-02 00:00:00', '0', '0', '0', 'JHR', 1000)");
  int32_t m = -1;
  EXPECT_EQ(SQLSumNek331Zkb("P1", 20240301, 20240302, 1, "JHR", &m), 0);
  EXPECT_EQ(m, 120);  // both ends included, NULL as 0
  EXPECT_EQ(SQLSumNek331Zkb("P1", 20240303, 20240303, 1, "JHR", &m), 0);
  EXPECT_EQ(m, 3);
  // An empty range is no error: the status is 0, and the 3 left in m is replaced by 0.
  EXPECT_EQ(SQLSumNek331Zkb("P1", 20240304, 20240331, 1, "JHR", &m), 0);
  EXPECT_EQ(m, 0);
}

}  // namespace
}  // namespace qel
