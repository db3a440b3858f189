#include "sql/dayeval/balance_only.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "db/session.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Row;
using test::Stamp;

class BalanceOnlySqlTest : public test::DbTest {
 protected:
  // SalDtm, SalMin, SalSa1..7 of the person's row, NULL as "-".
  std::string SalRow(const char* pnr) {
    auto rows = tdb->Query("MANDANT1",
                           "select SalDtm, SalMin, SalSa1, SalSa2, SalSa3, SalSa4, SalSa5, SalSa6, SalSa7 "
                           "from Nek320Sal where SalPnr = ?1",
                           {pnr});
    if (rows.empty()) return "none";
    return test::RowText(rows[0], " ");
  }

  static BchSatz Booking(const char* pnr, int32_t day, const char* uhr) {
    BchSatz b;
    b.BchPnr = pnr;
    b.BchVon = day;
    b.BchUhr = uhr;
    return b;
  }
};

TEST_F(BalanceOnlySqlTest, CopyOfBalanceTwoTouchesEveryRowOfTheDay) {
  for (int32_t d : {20240304, 20240305}) {
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', ?1)", {Stamp(d)});
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P2', ?1)", {Stamp(d)});
  }
  // Day, week and period rows dated on Monday the 4th, the next day, and
  // another person's row of the same day.
  const char* ins =
      "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa2, QelVt2, QelSo2, QelVo2) "
      "values (?1, ?2, ?3, ?4, ?5, 7, 7)";
  tdb->Exec("MANDANT1", ins, {"P1", "1", Stamp(20240304), "30", "100"});
  tdb->Exec("MANDANT1", ins, {"P1", "2", Stamp(20240304), "-15", "200"});
  tdb->Exec("MANDANT1", ins, {"P1", "3", Stamp(20240304), std::nullopt, "300"});
  tdb->Exec("MANDANT1", ins, {"P1", "1", Stamp(20240305), "45", "400"});
  tdb->Exec("MANDANT1", ins, {"P2", "1", Stamp(20240304), "50", "500"});

  EXPECT_EQ(SQLUpdateNek320QelSo2("P1", 20240304), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows =
      tdb->Query("MANDANT1", "select QelPnr, QelZtr, QelSo2, QelVo2 from Nek320Qel order by QelPnr, QelDtm, QelZtr");
  std::vector<Row> want = {{"P1", "1", "30", "100"},
                           {"P1", "2", "-15", "200"},
                           {"P1", "3", std::nullopt, "300"},
                           {"P1", "1", "7", "7"},
                           {"P2", "1", "7", "7"}};
  EXPECT_EQ(rows, want);

  // A day without balance rows.
  EXPECT_EQ(SQLUpdateNek320QelSo2("P1", 20240306), 1403);

  // A schema without the copy columns fails as an error, not as "no row".
  tdb->DropColumns("MANDANT2", "Nek320Qel", {"QelSo2", "QelVo2"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  EXPECT_EQ(SQLUpdateNek320QelSo2("P1", 20240304), -9999);
}

TEST_F(BalanceOnlySqlTest, ResultRowInsertResetAndAdd) {
  // The booking time becomes minutes; the date is stored as the number.
  BchSatz b = Booking("P1", 20240301, "0745");
  EXPECT_EQ(SQLInsertNek320Sal(&b), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(SalRow("P1"), "20240301 465 - - - - - - -");

  // One row per person: the second insert fails with the duplicate key.
  BchSatz cleared = Booking("P1", 0, "");
  EXPECT_EQ(SQLInsertNek320Sal(&cleared), -1);

  // Slot 3 starts from NULL, slot 1 adds up; slots outside 1 to 7 run nothing.
  EXPECT_EQ(SQLUpdateNek320SalSa("P1", 3, -45), 0);
  EXPECT_EQ(SQLUpdateNek320SalSa("P1", 1, 20), 0);
  EXPECT_EQ(SQLUpdateNek320SalSa("P1", 1, 25), 0);
  EXPECT_EQ(SQLUpdateNek320SalSa("P1", 7, 5), 0);
  for (int32_t n : {0, 8, -1, 100}) EXPECT_EQ(SQLUpdateNek320SalSa("P1", n, 999), -1) << n;
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(SalRow("P1"), "20240301 465 45 - -45 - - - 5");

  // The reset takes the new day and time and zeroes all seven balances.
  BchSatz late = Booking("P1", 20240302, "2359");
  EXPECT_EQ(SQLUpdateNek320Sal(&late), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(SalRow("P1"), "20240302 1439 0 0 0 0 0 0 0");
  EXPECT_EQ(SQLUpdateNek320Sal(&cleared), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(SalRow("P1"), "0 0 0 0 0 0 0 0 0");

  // A person without a row: nothing to reset, nothing to add to.
  BchSatz other = Booking("P2", 20240301, "0800");
  EXPECT_EQ(SQLUpdateNek320Sal(&other), 1403);
  EXPECT_EQ(SQLUpdateNek320SalSa("P2", 2, 10), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(SalRow("P2"), "none");
}

TEST_F(BalanceOnlySqlTest, ProtocolKeyOfTheDay) {
  const char* ins = "insert into Nek382BVF (BVFPNR, BVFVON, BVFBIS, BVFKEY) values (?1, ?2, ?3, ?4)";
  tdb->Exec("MANDANT1", ins, {"P1", Stamp(20240301), Stamp(20240331), "20240301P1KEY"});
  tdb->Exec("MANDANT1", ins, {"P2", Stamp(20240315), Stamp(20240315), "ONEDAY"});
  tdb->Exec("MANDANT1", ins, {"P3", Stamp(20240301), Stamp(20240331), std::nullopt});
  tdb->Exec("MANDANT1", ins, {"P4", Stamp(20240301), Stamp(20240331), "FIRST"});
  tdb->Exec("MANDANT1", ins, {"P4", Stamp(20240310), Stamp(20240320), "SECOND"});

  struct Case {
    const char* pnr;
    int32_t day, rc;
    const char* key;  // expected key after the call
  } cases[] = {
      {"P1", 20240315, 0, "20240301P1KEY"},                                        // inside the period
      {"P1", 20240301, 0, "20240301P1KEY"},                                        // first day
      {"P1", 20240331, 0, "20240301P1KEY"},                                        // last day
      {"P1", 20240229, 1403, "unchanged"},                                         // before
      {"P1", 20240401, 1403, "unchanged"},                                         // after
      {"P2", 20240315, 0, "ONEDAY"},                                               // valid on that day only
      {"P2", 20240316, 1403, "unchanged"},  {"P3", 20240315, -1405, "unchanged"},  // NULL key
      {"P4", 20240315, -1422, "unchanged"},                                        // two keys for the day
      {"P4", 20240305, 0, "FIRST"},         {"P9", 20240315, 1403, "unchanged"},
  };
  for (const auto& c : cases) {
    char key[15];
    std::strcpy(key, "unchanged");
    EXPECT_EQ(SQLReadNek382BvfKey(c.pnr, c.day, key), c.rc) << c.pnr << " " << c.day;
    EXPECT_STREQ(key, c.key) << c.pnr << " " << c.day;
  }
}

TEST_F(BalanceOnlySqlTest, ProtocolRowAsGiven) {
  const char* name = "Jürgen Müßig";  // stored in the program's code page
  EXPECT_EQ(SQLInsertNek382Prt("20240301P1KEY", "20240315101112", name, 6, 542), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = tdb->Query("MANDANT1", "select PRTKEY, PRTZPK, PRTNAM, PRTNUM, PRTWHL from Nek382PRT");
  std::vector<Row> want = {{"20240301P1KEY", "20240315101112", std::string(name), "6", "542"}};
  EXPECT_EQ(rows, want);
}

}  // namespace
}  // namespace qel
