/*
 * Checks the balance-only run, which keeps one result row per person in Nek320Sal instead of
 * posting. ClearNurSaldo starts a request, WriteNurSaldoBch sets day and time from a booking and
 * zeroes the balances, and WriteNurSaldo then adds to single slots, so changes made before the
 * booking are lost. WriteProtokoll stands apart and writes a protocol row under a key valid on the
 * day.
 */
#include "dayeval/balance_only.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "db/session.h"
#include "platform/clock.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Row;
using test::Stamp;

class BalanceOnlyTest : public test::DbTest {
 protected:
  // SalDtm, SalMin, SalSa1..7 of the person's row, NULL as "-".
  std::string SalRow(const char* pnr) {
    // The functions under test write through db::Db() and the row is read through tdb, so the
    // writes are committed first.
    EXPECT_EQ(db::Db().Commit(), 0);
    auto rows = tdb->Query("MANDANT1",
                           "select SalDtm, SalMin, SalSa1, SalSa2, SalSa3, SalSa4, SalSa5, SalSa6, SalSa7 "
                           "from Nek320Sal where SalPnr = ?1",
                           {pnr});
    // Keeps a missing row apart from a row whose slots are all NULL.
    if (rows.empty()) return "none";
    return test::RowText(rows[0], " ");
  }

  static BchSatz SBooking(const char* pnr, int32_t day, const char* uhr) {
    BchSatz b;
    b.BchPnr = pnr;
    b.BchVon = day;
    b.BchUhr = uhr;
    b.BchFcd = "**S";
    return b;
  }
};

// A new row has NULL slots, while the reset of an existing one sets them to 0. The two results
// differ on purpose in the checks.
TEST_F(BalanceOnlyTest, RequestStartCreatesOrResetsTheRow) {
  EXPECT_EQ(ClearNurSaldo("P1"), 0);
  EXPECT_EQ(SalRow("P1"), "0 0 - - - - - - -");

  tdb->Exec("MANDANT1", "update Nek320Sal set SalDtm = 20240301, SalMin = 465, SalSa2 = 30, SalSa7 = -5");
  // The insert meets the existing row; the reset follows and succeeds.
  EXPECT_EQ(ClearNurSaldo("P1"), 0);
  EXPECT_EQ(SalRow("P1"), "0 0 0 0 0 0 0 0 0");
}

TEST_F(BalanceOnlyTest, DayOfTheBookingAndItsBalanceChanges) {
  ClearNurSaldo("P1");
  // Written before the booking, so this -45 must not show in the balances afterwards.
  EXPECT_EQ(WriteNurSaldo("P1", 3, -45), 0);

  // The last "**S" booking of the day stands; the booking record is moved to
  // the evaluated day, and the balances start again.
  BchSatz first = SBooking("P1", 20240315, "0800");
  BchSatz second = SBooking("P1", 20240316, "0930");
  WriteNurSaldoBch(20240315, &first);
  WriteNurSaldoBch(20240315, &second);
  // The booking of the 16th is changed in place to the evaluated day. Its time 0930 gives 9 * 60 +
  // 30 = 570 minutes.
  EXPECT_EQ(second.BchVon, 20240315);
  EXPECT_EQ(SalRow("P1"), "20240315 570 0 0 0 0 0 0 0");

  EXPECT_EQ(WriteNurSaldo("P1", 3, -45), 0);
  EXPECT_EQ(WriteNurSaldo("P1", 1, 30), 0);
  EXPECT_EQ(WriteNurSaldo("P1", 1, 15), 0);
  // Slots run from 1 to 7. 0 and 8 are turned down with -1 and change nothing, while the two
  // changes to slot 1 add up to 45.
  EXPECT_EQ(WriteNurSaldo("P1", 0, 100), -1);
  EXPECT_EQ(WriteNurSaldo("P1", 8, 100), -1);
  EXPECT_EQ(SalRow("P1"), "20240315 570 45 0 -45 0 0 0 0");

  // Straight after the start of a request the slots are still NULL.
  ClearNurSaldo("P2");
  // A NULL slot counts as 0 here, giving -45; the untouched slots stay NULL.
  EXPECT_EQ(WriteNurSaldo("P2", 3, -45), 0);
  EXPECT_EQ(SalRow("P2"), "0 0 - - -45 - - - -");
}

TEST_F(BalanceOnlyTest, TraceShowsEachStatus) {
  qel::Run().bDebug = 1;
  BchSatz b = SBooking("P1", 20240315, "0800");
  testing::internal::CaptureStdout();
  ClearNurSaldo("P1");
  // The insert fails on the existing row, yet the trace shows only the final status 0.
  ClearNurSaldo("P1");
  WriteNurSaldoBch(20240315, &b);
  WriteNurSaldo("P1", 2, 10);
  WriteNurSaldo("P1", 8, 10);
  WriteProtokoll("P1", 20240315);  // traces nothing
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "ClearNurSaldo(). lRC = 0\n"
            "ClearNurSaldo(). lRC = 0\n"
            "WriteNurSaldoBch(). lRC = 0\n"
            "WriteNurSaldo(). lRC = 0\n"
            "WriteNurSaldo(). lRC = -1\n");

  // Without the switch nothing is printed.
  qel::Run().bDebug = 0;
  testing::internal::CaptureStdout();
  ClearNurSaldo("P1");
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(BalanceOnlyTest, ProtocolRowForACancelledDayNote) {
  const char* bvf = "insert into Nek382BVF (BVFPNR, BVFVON, BVFBIS, BVFKEY) values (?1, ?2, ?3, ?4)";
  tdb->Exec("MANDANT1", bvf, {"P1", Stamp(20240301), Stamp(20240331), "KEYP1MAERZ"});
  tdb->Exec("MANDANT1", bvf, {"P2", Stamp(20240301), Stamp(20240331), "KEYP2MAERZ"});
  tdb->Exec("MANDANT1", bvf, {"P4", Stamp(20240301), Stamp(20240331), "KEYP4A"});
  // Overlaps the first key of P4, so two are valid on 15 March.
  tdb->Exec("MANDANT1", bvf, {"P4", Stamp(20240310), Stamp(20240320), "KEYP4B"});
  tdb->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values ('P1', ?1)", {"Jürgen Müßig"});
  // A NULL name, unlike a missing person row; the protocol then shows P2.
  tdb->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values ('P2', ?1)", {std::nullopt});

  std::tm tm{};
  // tm_year counts from 1900 and tm_mon from 0, so 2 is March. tm_isdst of -1 leaves daylight
  // saving to mktime.
  tm.tm_year = 2024 - 1900;
  tm.tm_mon = 2;
  tm.tm_mday = 15;
  tm.tm_hour = 9;
  tm.tm_min = 5;
  tm.tm_sec = 7;
  tm.tm_isdst = -1;
  platform::SetFixedTime(std::mktime(&tm));

  EXPECT_EQ(WriteProtokoll("P1", 20240315), 0);
  EXPECT_EQ(WriteProtokoll("P2", 20240315), 0);      // no name: the person number
  EXPECT_EQ(WriteProtokoll("P3", 20240315), 1403);   // no key
  EXPECT_EQ(WriteProtokoll("P1", 20240401), 1403);   // key not valid on the day
  EXPECT_EQ(WriteProtokoll("P4", 20240315), -1422);  // two keys: none is chosen
  platform::ResetClock();

  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = tdb->Query("MANDANT1", "select PRTKEY, PRTZPK, PRTNAM, PRTNUM, PRTWHL from Nek382PRT order by PRTKEY");
  // Only the two calls that returned 0 left a row. The fixed time 09:05:07 appears zero-padded as
  // 090507.
  std::vector<Row> want = {{"KEYP1MAERZ", "20240315090507", std::string("Jürgen Müßig"), "6", "542"},
                           {"KEYP2MAERZ", "20240315090507", "P2", "6", "542"}};
  EXPECT_EQ(rows, want);
}

}  // namespace
}  // namespace qel
