/*
 * Runs the period reconciliation's SQL functions against a test database and checks their return
 * codes together with what they leave in their output arguments. Three codes recur: 0 for success,
 * 1403 when no row is found, and db::kNullWithoutIndicator when a NULL arrives where a value was
 * expected. Outputs are preset to odd values such as -1, 5 or 99, so that an argument left
 * untouched can be told from one that was written. Cursors follow a fixed order: open, fetch until
 * the code is not 0, close. Updates made through the session are committed before the fixture's
 * own connection reads them back.
 */
#include "sql/period/reconciliation_sql.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/session.h"
#include "db/status.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// The helpers fix person P1, cost unit T1 and cost type '0', so rows of one test differ only by
// day, period type, account and cost centre.
class ReconciliationSqlTest : public test::DbTest {
 protected:
  // Values are bound as text, which is why the integer columns need casts in the SQL. Note that
  // ztr is bound as ?1 although it comes fourth in the signature.
  void Zkb(const char* zkt, int32_t day, int32_t std, int32_t ztr = 1, const char* kst = "K1") {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
              "values ('P1', cast(?1 as integer), ?2, ?3, 'T1', '0', ?4, cast(?5 as integer))",
              {std::to_string(ztr), Stamp(day), kst, zkt, std::to_string(std)});
  }
  // bsd is a Param rather than a C string so that a test can pass std::nullopt and store a day
  // without a model.
  void Ztg(int32_t day, Param bsd, const char* ttp = "AT", const char* vra = "V1") {
    tdb->Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd, ZtgTtp, ZtgVra) values ('P1', ?1, ?2, ?3, ?4)",
              {Stamp(day), bsd, ttp, vra});
  }
  // Bs1Std is the same 600 in every row; the tests vary only the model, the day type and Bs1Ztr,
  // which decides whether a model's limits count.
  void Limit(const char* bsd, const char* ttp, int ztr) {
    tdb->Exec("MANDANT1", "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values (?1, ?2, 600, ?3)",
              {bsd, ttp, std::to_string(ztr)});
  }
  // Looks up by account and day alone, so a test using it should hold a single posting for that
  // pair. The commit comes first because the update under test ran in the session, not on tdb's
  // connection.
  std::string ZkbStd(const char* zkt, int32_t day = 20240305) {
    db::Db().Commit();
    return tdb->Scalar("MANDANT1", "select ZkbStd from Nek331Zkb where ZkbZkt = ?1 and ZkbDtm = ?2", {zkt, Stamp(day)});
  }
};

TEST_F(ReconciliationSqlTest, CalendarLookups) {
  tdb->AddCalendar(20240101, 20240331);  // 1 January 2024 is a Monday
  int32_t a = -1, b = -1;
  // The following day crosses a month end: 31 January leads to 1 February.
  EXPECT_EQ(SQLReadNek133BakFolgetag(20240131, &a), 0);
  EXPECT_EQ(a, 20240201);
  a = -1;
  // The calendar ends on 31 March 2024, so no later day exists and the output keeps its -1.
  EXPECT_EQ(SQLReadNek133BakFolgetag(20250101, &a), 1403);
  EXPECT_EQ(a, -1);

  // Weekday 7 is Sunday, and the search includes the given day: 14 January yields itself, while
  // Saturday 13 January goes back to the 7th.
  EXPECT_EQ(SQLReadNek133BakLetzterWtg(20240114, 7, &a), 0);  // a Sunday itself
  EXPECT_EQ(a, 20240114);
  EXPECT_EQ(SQLReadNek133BakLetzterWtg(20240113, 7, &a), 0);
  EXPECT_EQ(a, 20240107);
  a = -1;
  // The Sunday before 6 January would be 31 December 2023, which lies ahead of the first calendar
  // row. The result is the null code, not 1403, and the output is not written.
  EXPECT_EQ(SQLReadNek133BakLetzterWtg(20240106, 7, &a), db::kNullWithoutIndicator);  // none in the calendar
  EXPECT_EQ(a, -1);

  // Yields the week after the one that holds the date: 2 January lies in the week of the 1st to
  // the 7th, so the bounds are the 8th and the 14th.
  EXPECT_EQ(SQLReadNek133BakWoche(20240102, &a, &b), 0);
  EXPECT_EQ(a, 20240108);
  EXPECT_EQ(b, 20240114);
  // Likewise the month after the date's own; February 2024 has 29 days.
  EXPECT_EQ(SQLReadNek133BakMonat(20240102, &a, &b), 0);
  EXPECT_EQ(a, 20240201);
  EXPECT_EQ(b, 20240229);
  // Past the calendar's end the min over no rows succeeds with empty bounds.
  EXPECT_EQ(SQLReadNek133BakMonat(20240302, &a, &b), 0);
  // Both variables still held the February bounds, so the zeros show that this call does write its
  // outputs, unlike the weekday search above.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);

  // The last argument selects the weekday, here 1 for Monday, and both ends of the range are open
  // to hits: 1 January is the first day returned.
  ASSERT_EQ(SQLOpenNek133BakAbg(20240101, 20240131, 1), 0);
  std::string mondays;
  for (int32_t d = 0; SQLFetchNek133BakAbg(&d) == 0;) mondays += std::to_string(d) + " ";
  EXPECT_EQ(mondays, "20240101 20240108 20240115 20240122 20240129 ");
  EXPECT_EQ(SQLCloseNek133BakAbg(), 0);
}

TEST_F(ReconciliationSqlTest, PeriodsOfCircles) {
  tdb->AddCalendar(20240101, 20240331);
  for (const char* row : {"insert into Nek330Abr values ('A1', 2, '2024-02-01 00:00:00', '2024-02-29 00:00:00', 0)",
                          "insert into Nek330Abr values ('A1', 1, '2024-02-05 00:00:00', '2024-02-20 00:00:00', 0)",
                          "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('PM', 1, 15)",
                          "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('KM', 31, 0)"})
    tdb->Exec("MANDANT1", row);
  int32_t v = -1, b = -1;
  // Both A1 periods lie within 1 to 29 February. Number 1 wins although it was inserted second and
  // starts later.
  EXPECT_EQ(SQLReadNek330AbrPeriode("A1", 20240201, 20240229, &v, &b), 0);
  EXPECT_EQ(v, 20240205);  // the lower number first
  EXPECT_EQ(b, 20240220);
  // A period must lie wholly inside the range: number 2 starts on the 1st, before the range, and
  // number 1 ends on the 20th, one day after it.
  EXPECT_EQ(SQLReadNek330AbrPeriode("A1", 20240202, 20240219, &v, &b), 1403);

  // With AkrTag 15 a period runs from the 16th to the 15th. Offset 0 gives the one that starts in
  // the date's month, 16 February to 15 March, even though 10 February itself lies in the one
  // before.
  EXPECT_EQ(SQLReadAbrKreisPeriode("PM", 20240210, 0, &v, &b), 0);
  EXPECT_EQ(v, 20240216);
  EXPECT_EQ(b, 20240315);
  // Offset -1 moves both bounds back a month, to the period that holds 10 February.
  EXPECT_EQ(SQLReadAbrKreisPeriode("PM", 20240210, -1, &v, &b), 0);
  EXPECT_EQ(v, 20240116);
  EXPECT_EQ(b, 20240215);
  v = b = -1;
  EXPECT_EQ(SQLReadAbrKreisPeriode("KM", 20240210, 0, &v, &b), 1403);  // not a pay-month circle
  EXPECT_EQ(v, -1);
}

TEST_F(ReconciliationSqlTest, AccountMasterReads) {
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr, ZktZz1, ZktPri) values ('UEB', NULL, 'Z1', NULL)");
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('FHL', 2, 7)");
  int32_t pri = 99, snr = 99;
  // A NULL priority still counts as success and is reported as -1; an unknown account gives 1403
  // and leaves the caller's value alone.
  EXPECT_EQ(SQLGetZktPri("UEB", &pri), 0);
  EXPECT_EQ(pri, -1);
  EXPECT_EQ(SQLGetZktPri("FHL", &pri), 0);
  EXPECT_EQ(pri, 7);
  pri = 99;
  EXPECT_EQ(SQLGetZktPri("NIX", &pri), 1403);
  EXPECT_EQ(pri, 99);
  // NULL is mapped differently here: a missing ZktSnr reads as 0, where a missing priority read as
  // -1.
  EXPECT_EQ(SQLReadNek130ZktSnrAbg("UEB", &snr), 0);
  EXPECT_EQ(snr, 0);

  // The "x" in each buffer proves that a NULL column is written as an empty text and not skipped.
  char z[4][6] = {"x", "x", "x", "x"};
  EXPECT_EQ(SQLReadNek130ZktZzAbg("UEB", z[0], z[1], z[2], z[3]), 0);
  EXPECT_STREQ(z[0], "Z1");
  EXPECT_STREQ(z[1], "");
  // z[0] holds "Z1" from the call before, so it is refilled to show that the 1403 path clears the
  // texts. SQLGetZktPri, by contrast, leaves its output as it was.
  std::strcpy(z[0], "x");
  EXPECT_EQ(SQLReadNek130ZktZzAbg("NIX", z[0], z[1], z[2], z[3]), 1403);  // four empty texts
  EXPECT_STREQ(z[0], "");
  EXPECT_STREQ(z[3], "");
}

TEST_F(ReconciliationSqlTest, MissingTimeSums) {
  Ztg(20240304, "M1");
  Ztg(20240305, "M2");
  Ztg(20240306, std::nullopt);
  Limit("M1", "AT", 1);
  Limit("M2", "AT", 5);  // not a day-period limit
  Zkb("FHL", 20240304, -30);
  Zkb("FHL", 20240305, -45);
  Zkb("FHL", 20240306, 20);
  Zkb("FHL", 20240307, -10, 3);  // another period type

  int32_t sum = 5;
  // Adds up negative postings of the given period type only: -30 - 45 = -75. The +20 and the -10
  // of period type 3 stay out, and the old 5 is overwritten.
  EXPECT_EQ(GetSumFhlZt("P1", 20240301, 20240331, "FHL", 1, &sum), 0);
  EXPECT_EQ(sum, -75);
  // The second variant takes both signs: -75 + 20 = -55.
  EXPECT_EQ(GetSumFhlZt2("P1", 20240301, 20240331, "FHL", 1, &sum), 0);
  EXPECT_EQ(sum, -55);
  sum = 5;
  EXPECT_EQ(GetSumFhlZt("P1", 20240301, 20240331, "NIX", 1, &sum), db::kNullWithoutIndicator);
  EXPECT_EQ(sum, 5);

  // Only the day whose model has day-period limits counts, added to the sum.
  sum = 5;
  // 4 March has model M1, whose limit row has Bs1Ztr 1, so its -30 is added to the 5 already
  // there: -25. M2 has only a row with Bs1Ztr 5, and 6 March has no model.
  EXPECT_EQ(GetSumFhlZtWch("P1", 20240301, 20240331, "FHL", 1, &sum), 0);
  EXPECT_EQ(sum, -25);
  // With this row M2 qualifies as well, so 4 and 5 March count: -30 - 45 = -75. The +20 of 6 March
  // stays out for want of a model.
  Limit("M2", "AT", 1);
  sum = 0;
  EXPECT_EQ(GetSumFhlZtWch2("P1", 20240301, 20240331, "FHL", 1, &sum), 0);
  EXPECT_EQ(sum, -75);
  sum = 5;
  // No posting means nothing to add: the call succeeds and keeps the 5, where GetSumFhlZt returned
  // the null code.
  EXPECT_EQ(GetSumFhlZtWch("P1", 20240301, 20240331, "NIX", 1, &sum), 0);
  EXPECT_EQ(sum, 5);

  int32_t flag = 0;
  EXPECT_EQ(SQLReadNek329ZtgBs1("P1", 20240304, &flag), 0);
  EXPECT_EQ(flag, 1);
  flag = 0;
  // Two kinds of absence are kept apart: 6 March has an assignment with a NULL model, 10 March has
  // no assignment at all. Neither touches the flag.
  EXPECT_EQ(SQLReadNek329ZtgBs1("P1", 20240306, &flag), db::kNullWithoutIndicator);  // day without a model
  EXPECT_EQ(SQLReadNek329ZtgBs1("P1", 20240310, &flag), 1403);
  EXPECT_EQ(flag, 0);

  int32_t count = -1;
  // M2 has two limit rows by now, with Bs1Ztr 5 and 1, yet the count is 1, so the rows are
  // filtered and not simply counted per model.
  EXPECT_EQ(SQLCountNek150Bs1Ztr5("M2", &count), 0);
  EXPECT_EQ(count, 1);
}

TEST_F(ReconciliationSqlTest, SignedRowCursorsAndTheLinkedAccountsUpdate) {
  // The postings go in with the latest day first, so that the ascending order expected below must
  // come from the cursor.
  Zkb("UEB", 20240306, 50);
  Zkb("UEB", 20240305, -20);
  Zkb("UEB", 20240304, 40);
  ASSERT_EQ(SQLOpenNek331ZkbPos("P1", "UEB", 20240301, 20240331, 1), 0);
  std::string seen;
  int32_t d = 0, std = 0;
  char kst[31], ktr[7], krt[5];
  while (SQLFetchNek331ZkbPos(&d, kst, ktr, krt, &std) == 0)
    seen += std::to_string(d) + ":" + std::to_string(std) + " ";
  EXPECT_EQ(seen, "20240304:40 20240306:50 ");
  SQLCloseNek331ZkbPos();
  // The counterpart cursor returns only the -20 of 5 March; the second fetch already reports the
  // end.
  ASSERT_EQ(SQLOpenNek331ZkbNegAbg("P1", "UEB", 20240301, 20240331, 1), 0);
  ASSERT_EQ(SQLFetchNek331ZkbNegAbg(&d, kst, ktr, krt, &std), 0);
  EXPECT_EQ(d, 20240305);
  EXPECT_STREQ(kst, "K1");
  EXPECT_EQ(SQLFetchNek331ZkbNegAbg(&d, kst, ktr, krt, &std), 1403);
  SQLCloseNek331ZkbNegAbg();

  Zkb("Z1", 20240305, 100);
  Zkb("Z2", 20240305, 100);
  ZkbSatz z;
  z.Pnr = "P1";
  z.Ztr = 1;
  z.Dtm = 20240305;
  z.Kst = "K1";
  z.Ktr = "T1";
  z.Krt = "0";
  z.Zkt = "UEB";
  z.Std = 15;
  // z.Std is subtracted from the posting that z names, -20 - 15 = -35, and from the linked
  // accounts under the same key. Share 0 takes the full 15 off Z1, giving 85, and the empty names
  // fill the unused places.
  EXPECT_EQ(SQLUpdateNek331ZkbZusatz(&z, "Z1", "Z2", "", "", 0, -1, -1, -1), 0);
  EXPECT_EQ(ZkbStd("UEB"), "-35");
  EXPECT_EQ(ZkbStd("Z1"), "85");
  EXPECT_EQ(ZkbStd("Z2"), "100");  // share -1: left alone
  int32_t s = 0;
  // The value read is the stored -35, not the 15 in z.Std; z serves only as the key.
  EXPECT_EQ(SQLReadNek331ZkbStdAbg(&z, &s), 0);
  EXPECT_EQ(s, -35);
}

TEST_F(ReconciliationSqlTest, DayBalances) {
  for (int32_t day : {20240304, 20240305, 20240306}) {
    Ztg(day, "M1");
    tdb->Exec(
        "MANDANT1",
        "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelVt2) values ('P1', 1, ?1, 10, NULL, 30)",
        {Stamp(day)});
  }
  // One entry per balance slot: 4 belongs to the first slot, 5 to the second.
  const int32_t d[7] = {4, 5, 0, 0, 0, 0, 0};
  // Changes only 5 March, and subtracts: 10 - 4 = 6 in the first slot.
  EXPECT_EQ(SQLUpdateNek320QelSa("P1", 20240305, 1, d), 0);
  // Lowers the carried values of 5 and 6 March, 30 - 5 = 25. The end day is included, while 4
  // March keeps its 30.
  EXPECT_EQ(SQLUpdateNek320QelVtAbg("P1", 20240304, 20240306, 1, d), 0);  // after the first day only
  db::Db().Commit();
  auto rows = tdb->Query("MANDANT1", "select QelSa1, QelSa2, QelVt2 from Nek320Qel order by QelDtm");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(test::RowText(rows[0]), "10|-|30");
  EXPECT_EQ(test::RowText(rows[1]), "6|-5|25");  // a NULL slot counts as 0
  EXPECT_EQ(test::RowText(rows[2]), "10|-|25");

  int32_t vt2 = 0, day = 0;
  EXPECT_EQ(SQLReadNek320QelVt2("P1", 20240306, &vt2), 0);
  EXPECT_EQ(vt2, 25);
  ZkbSatz z;
  z.Pnr = "P1";
  z.Ztr = 1;
  z.Dtm = 20240310;
  // Asked for 10 March, it finds the latest balance day before it, 6 March. From 1 March there is
  // none, which gives the null code and an untouched output.
  EXPECT_EQ(SQLReadNek320QelMaxDtmAbg(&z, &day), 0);
  EXPECT_EQ(day, 20240306);
  z.Dtm = 20240301;
  day = -1;
  EXPECT_EQ(SQLReadNek320QelMaxDtmAbg(&z, &day), db::kNullWithoutIndicator);
  EXPECT_EQ(day, -1);
}

TEST_F(ReconciliationSqlTest, OvertimeSlicesInOffsettingOrder) {
  // day, lfn, std, map, zup, prz
  const int32_t rows[][6] = {{20240305, 1, 30, 1, 0, 25}, {20240304, 2, 60, 0, 1, 50}, {20240304, 1, 60, 0, 1, 100},
                             {20240306, 1, 0, 0, 0, 0},   {20240306, 2, 10, -1, 0, 0}, {20240303, 1, 20, 0, 0, 0}};
  // The rows go in out of order, and 4 March has its second slice first, so the cursor's sort by
  // day and then number becomes visible.
  for (const auto& r : rows)
    tdb->Exec("MANDANT1",
              "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaStd, ZkaMap, ZkaZup, "
              "ZkaPrz) values ('P1', ?1, cast(?2 as integer), 'K1', 'T1', '0', 'UEB', cast(?3 as integer), "
              "cast(?4 as integer), cast(?5 as integer), cast(?6 as integer))",
              {Stamp(r[0]), std::to_string(r[1]), std::to_string(r[2]), std::to_string(r[3]), std::to_string(r[4]),
               std::to_string(r[5])});
  // Of the six slices, 6/1 drops out because its ZkaStd is 0 and 6/2 because its ZkaMap is -1.
  ASSERT_EQ(SQLOpenNek331ZkaAbg("P1", 20240301, 20240331), 0);
  std::string order;
  ZkaWchMonSatz z;
  while (SQLFetchNek331ZkaAbg(&z) == 0) order += std::to_string(z.Dtm % 100) + "/" + std::to_string(z.Lfn) + " ";
  EXPECT_EQ(order, "3/1 4/1 4/2 5/1 ");  // no empty or excluded slices
  SQLCloseNek331ZkaAbg();

  // The 45 is subtracted from the 60 of slice 1, which leaves the 15 checked at the end of the
  // test.
  EXPECT_EQ(SQLUpdateNek331ZkaStd("P1", 20240304, 1, "UEB", "K1", "T1", "0", 45), 0);
  // Sets both columns of slice 2 outright, from 50 and 1 to 0 and 9.
  EXPECT_EQ(SQLUpdateNek331ZkaPrz("P1", 20240304, 2, 0, 9), 0);
  EXPECT_EQ(SQLDeleteNek331ZkaAbg("P1", 20240305, 1), 0);
  // The second delete finds the slice gone and says so with 1403 instead of passing silently.
  EXPECT_EQ(SQLDeleteNek331ZkaAbg("P1", 20240305, 1), 1403);
  ASSERT_EQ(SQLOpenNek331ZkaSatz("P1", 20240304, 20240304), 0);
  std::string slices;
  int32_t dtm = 0, lfn = 0, prz = 0, zup = 0;
  char zkm[6], zus[6];
  while (SQLFetchNek331ZkaSatz(&dtm, &lfn, zkm, zus, &prz, &zup) == 0)
    slices += std::to_string(lfn) + ":" + std::to_string(prz) + "/" + std::to_string(zup) + " ";
  SQLCloseNek331ZkaSatz();
  // Either order of the two slices is accepted, so the test does not tie this cursor to a sort.
  EXPECT_TRUE(slices == "1:100/1 2:0/9 " || slices == "2:0/9 1:100/1 ") << slices;
  db::Db().Commit();
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select ZkaStd from Nek331Zka where ZkaDtm = ?1 and ZkaLfn = 1", {Stamp(20240304)}),
            "15");
}

TEST_F(ReconciliationSqlTest, RangeEmploymentAndRules) {
  tdb->Exec("MANDANT1", "insert into Nek320Lb2 values ('P1', '2024-03-04 00:00:00', '2024-03-31 00:00:00')");
  tdb->Exec("MANDANT1", "insert into Nek320Lb2 values ('P2', '2024-03-04 00:00:00', NULL)");
  int32_t v = -1, b = -1;
  EXPECT_EQ(SQLReadNek320Lb2Abg("P1", &v, &b), 0);
  EXPECT_EQ(v, 20240304);
  EXPECT_EQ(b, 20240331);
  v = -1;
  // An open end is NULL, and then not even the start is delivered: v keeps its -1 although the row
  // has one.
  EXPECT_EQ(SQLReadNek320Lb2Abg("P2", &v, &b), db::kNullWithoutIndicator);
  EXPECT_EQ(v, -1);

  for (const char* row :
       {"insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvAbr) values ('P1', '2023-01-01 00:00:00', "
        "'2024-02-29 00:00:00', 'A1', 'B1')",
        "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvAbr) values ('P1', '2024-03-01 00:00:00', NULL, "
        "'A1', 'B2')",
        "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvAbr) values ('P2', '2024-04-01 00:00:00', NULL, "
        "'A1', 'B3')"})
    tdb->Exec("MANDANT1", row);
  // Selects circle A1, persons P1 to P9 and employments that touch February or March. P2 begins in
  // April and is left out; of P1's two the later one comes first, its open end read as 0.
  ASSERT_EQ(SQLOpenNek310Bsv("A1", "P1", "P9", 20240201, 20240331), 0);
  std::string seen;
  char pnr[9], akr[6], abr[14], lug[11], sal[6];
  int32_t gvo = 0, gbi = 0;
  while (SQLFetchNek310Bsv(pnr, &gvo, &gbi, akr, abr, lug, sal) == 0)
    seen += std::string(pnr) + "/" + abr + "/" + std::to_string(gbi) + " ";
  EXPECT_EQ(seen, "P1/B2/0 P1/B1/20240229 ");
  SQLCloseNek310Bsv();

  Ztg(20240305, "M1", "AT", "V1");
  tdb->Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V1', 'AT', 'FHL')");
  char fhl[6] = "x";
  EXPECT_EQ(SQLReadNek151Vr1Fhl("V1", "AT", fhl), 0);
  EXPECT_STREQ(fhl, "FHL");
  // Delivers the pair of ZtgVra and ZtgTtp found in the range; the one assignment yields one pair,
  // then 1403.
  ASSERT_EQ(SQLOpenNek329ZtgVra("P1", 20240301, 20240331), 0);
  char vra[14], ttp[4];
  ASSERT_EQ(SQLFetchNek329ZtgVra(vra, ttp), 0);
  EXPECT_STREQ(vra, "V1");
  EXPECT_STREQ(ttp, "AT");
  EXPECT_EQ(SQLFetchNek329ZtgVra(vra, ttp), 1403);
  SQLCloseNek329ZtgVra();
}

}  // namespace
}  // namespace qel
