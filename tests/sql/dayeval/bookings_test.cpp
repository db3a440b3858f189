#include "sql/dayeval/bookings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Row;
using test::Stamp;

using test::LocalStamp;

class BookingsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    for (const char* c : {"K", "U"}) tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum) values (?1)", {c});
    platform::SetFixedTime(LocalStamp(20240310, 9, 45));
  }
  // A booking at day/hh:mi; dat orders bookings of the same time.
  void Add(const char* pnr, int32_t day, int hh, int mi, int fkt, const char* fcd, int dat = 0) {
    tdb->Exec("MANDANT1",
              "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchDat, BchErf) "
              "values (?1, ?2, ?3, cast(?4 as integer), ?5, ?6, 'TERMINAL')",
              {pnr, Stamp(day), Stamp(day, hh, mi), std::to_string(fkt), fcd, Stamp(20240301, 0, 0, dat)});
  }

  // "yyyymmdd HHMM fkt fcd erf" of the person's bookings, in time order.
  std::vector<std::string> Rows(const char* pnr) {
    std::vector<std::string> out;
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select BchVon, BchUhr, BchFkt, BchFcd, BchErf, BchDat from Nek321Bch "
                                   "where BchPnr = ?1 order by BchUhr, BchFkt",
                                   {pnr})) {
      std::string von = r[0]->substr(0, 4) + r[0]->substr(5, 2) + r[0]->substr(8, 2);
      std::string uhr = r[1]->substr(11, 2) + r[1]->substr(14, 2);
      out.push_back(von + " " + uhr + " " + *r[2] + " " + r[3].value_or("-") + " " + r[4].value_or("-"));
    }
    return out;
  }

  // Walks curBch as the accounting day does; the "HHMM fkt" of each booking.
  std::vector<std::string> Read(int32_t day, int vor, const char* von, int nach, const char* bis,
                                int32_t* last = nullptr) {
    std::vector<std::string> got;
    EXPECT_EQ(SQLOpenNek321Bch("P1", day, vor, von, nach, bis), 1);
    BchSatz b;
    int32_t rc;
    while ((rc = SQLFetchNek321BchNek131Fcd(&b)) == 0)
      got.push_back(std::to_string(b.BchVon) + " " + b.BchUhr.c_str() + " " + std::to_string(b.BchFkt));
    if (last) *last = rc;
    EXPECT_EQ(SQLCloseNek321Bch(), 1);
    // Ends the session's read, so the fixture's later rows are seen.
    EXPECT_EQ(db::Db().Commit(), 0);
    return got;
  }
};

TEST_F(BookingsTest, CursorReadsTheWindowWithBothBoundsAndOnlyClockFunctions) {
  // Night window: 4 March 22:00 to 6 March 06:00.
  Add("P1", 20240304, 21, 59, 0, "K");  // before L
  Add("P1", 20240304, 22, 0, 0, "K");   // exactly L
  Add("P1", 20240305, 8, 0, 21, "K", 2);
  Add("P1", 20240305, 8, 0, 0, "K", 1);  // same time, recorded earlier: first
  for (int fkt : {1, 2, 3, 31, 45}) Add("P1", 20240305, 9, fkt, fkt, "K");
  for (int fkt : {22, 23, 24, 25, 29, 30}) Add("P1", 20240305, 10, fkt, fkt, "U");
  Add("P1", 20240305, 11, 0, 0, "X");  // no function-code row
  Add("P1", 20240306, 6, 0, 21, "K");  // exactly U
  Add("P1", 20240306, 6, 1, 21, "K");  // after U
  Add("P2", 20240305, 8, 0, 0, "K");   // another person

  int32_t last = 0;
  auto got = Read(20240305, 1, "2200", 1, "0600", &last);
  EXPECT_EQ(last, 1403);
  EXPECT_EQ(got, (std::vector<std::string>{"20240304 2200 0", "20240305 0800 0", "20240305 0800 21", "20240305 1022 22",
                                           "20240305 1023 23", "20240305 1024 24", "20240305 1025 25",
                                           "20240305 1029 29", "20240305 1030 30", "20240306 0600 21"}));

  // An end of "2400" takes the whole last day.
  Add("P1", 20240305, 23, 59, 0, "K");
  got = Read(20240305, 0, "0000", 0, "2400");
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got.back(), "20240305 2359 0");
}

TEST_F(BookingsTest, FetchDeliversTheWholeRecordWithProgramFieldsZero) {
  tdb->Exec("MANDANT1",
            "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchBis, BchVws, BchFcd, BchZwt, BchAbt, BchKst, "
            "BchKtr, BchKrt, BchAzt, BchVra, BchTxt) values ('P1', ?1, ?2, 23, ?3, ?4, 'U', 5, 'ABT1', 'KST-1', "
            "'KTR1', 'KR', 'F1', 'VRA1', 77)",
            {Stamp(20240305), Stamp(20240305, 7, 5), Stamp(20240305, 17, 30), Stamp(20240401)});
  Add("P1", 20240305, 12, 0, 0, "K");  // every optional column NULL
  ASSERT_EQ(SQLOpenNek321Bch("P1", 20240305, 0, "0000", 0, "2400"), 1);
  BchSatz b;
  b.MinVorher = b.InSchicht = b.Bereitschaft = 9;
  ASSERT_EQ(SQLFetchNek321BchNek131Fcd(&b), 0);
  EXPECT_EQ(b.BchPnr, "P1");
  EXPECT_EQ(b.BchVon, 20240305);
  EXPECT_EQ(b.BchUhr, "0705");
  EXPECT_EQ(b.BchFkt, 23);
  EXPECT_EQ(b.BchBis, 1730);
  EXPECT_EQ(b.BchVws, 20240401);
  EXPECT_EQ(b.BchFcd, "U");
  EXPECT_EQ(b.BchZwt, 5);
  EXPECT_EQ(b.BchAbt, "ABT1");
  EXPECT_EQ(b.BchKst, "KST-1");
  EXPECT_EQ(b.BchKtr, "KTR1");
  EXPECT_EQ(b.BchKrt, "KR");
  EXPECT_EQ(b.BchAzt, "F1");
  EXPECT_EQ(b.BchVra, "VRA1");
  EXPECT_EQ(b.BchTxt, 77);
  EXPECT_EQ(b.MinVorher + b.MinNachher + b.InSchicht + b.Bereitschaft, 0);
  ASSERT_EQ(SQLFetchNek321BchNek131Fcd(&b), 0);
  EXPECT_EQ(b.BchUhr, "1200");
  EXPECT_EQ(b.BchBis + b.BchVws + b.BchZwt + b.BchTxt, 0);
  EXPECT_TRUE(b.BchKst.empty());
  EXPECT_EQ(SQLFetchNek321BchNek131Fcd(&b), 1403);
  EXPECT_EQ(b.BchUhr, "1200");
  SQLCloseNek321Bch();
}

TEST_F(BookingsTest, AFailedOpenMakesTheFetchFailInsteadOfAnEmptyDay) {
  Add("P1", 20240305, 8, 0, 0, "K");
  tdb->Exec("MANDANT1", "drop table Nek131Fcd");
  EXPECT_EQ(SQLOpenNek321Bch("P1", 20240305, 0, "0000", 0, "2400"), 0);
  BchSatz b;
  EXPECT_EQ(SQLFetchNek321BchNek131Fcd(&b), -9999);
  EXPECT_TRUE(b.BchPnr.empty());
  SQLCloseNek321Bch();
}

TEST_F(BookingsTest, GeneratedBookingsLiveUntilTheNextReadOfTheirWindow) {
  // Leave time 00:30 after midnight of the last booking's day.
  EXPECT_EQ(SQLInsertNek321Bch29("P1", 20240305, 1, "0030"), 1);
  EXPECT_EQ(SQLInsertNek321Bch29("P1", 20240305, 1, "0030"), 0);  // duplicate: fails
  EXPECT_EQ(SQLInsertNek321Bch29("P1", 20240305, 0, "2430"), 0);  // not a time of day
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Rows("P1"), (std::vector<std::string>{"20240306 0030 29 0 QUORVAL"}));
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select BchDat from Nek321Bch"), "2024-03-10 09:45:00");

  // Its code "0" has no function-code row: the cursor passes it over.
  EXPECT_TRUE(Read(20240305, 0, "0000", 1, "0600").empty());
  tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum) values ('0')");
  EXPECT_EQ(Read(20240305, 0, "0000", 1, "0600"), (std::vector<std::string>{"20240306 0030 29"}));

  // The delete spares bookings exactly on a bound and clock bookings.
  Add("P1", 20240305, 6, 0, 29, "0");   // exactly L
  Add("P1", 20240306, 6, 0, 29, "0");   // exactly U
  Add("P1", 20240305, 12, 0, 0, "K");   // inside, not generated
  Add("P2", 20240305, 12, 0, 29, "0");  // another person
  EXPECT_EQ(SQLDeleteNek321Bch29("P1", 20240305, 0, "0600", 1, "0600"), 0);
  EXPECT_EQ(SQLDeleteNek321Bch29("P1", 20240305, 0, "0600", 1, "0600"), 0);  // nothing left to delete
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Rows("P1"), (std::vector<std::string>{"20240305 0600 29 0 TERMINAL", "20240305 1200 0 K TERMINAL",
                                                  "20240306 0600 29 0 TERMINAL"}));
  EXPECT_EQ(Rows("P2").size(), 1u);

  // Without the table: the error code of the delete, a failed insert.
  tdb->Exec("MANDANT1", "drop table Nek321Bch");
  EXPECT_EQ(SQLDeleteNek321Bch29("P1", 20240305, 0, "0600", 1, "0600"), -9999);
  EXPECT_EQ(SQLInsertNek321Bch29("P1", 20240305, 0, "1200"), 0);
  int32_t first = -1, last = -1;
  EXPECT_LT(SQLReadNek321BchMinMax("P1", 20240305, &first, &last), 0);
  EXPECT_EQ(first + last, -2);
}

TEST_F(BookingsTest, EarliestAndLatestCountEveryFunctionButCancelled) {
  Add("P1", 20240305, 5, 0, 45, "K");
  Add("P1", 20240305, 7, 0, 1, "U");  // day-note booking counts
  Add("P1", 20240305, 8, 0, 0, "K");
  Add("P1", 20240305, 16, 30, 21, "K");
  Add("P1", 20240305, 23, 0, 45, "K");
  Add("P1", 20240306, 1, 0, 0, "K");
  int32_t first = -1, last = -1;
  EXPECT_EQ(SQLReadNek321BchMinMax("P1", 20240305, &first, &last), 0);
  EXPECT_EQ(first, 420);
  EXPECT_EQ(last, 990);

  first = last = -1;
  EXPECT_EQ(SQLReadNek321BchMinMax("P1", 20240307, &first, &last), 0);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(last, -1);
}

TEST_F(BookingsTest, DuplicateCancellationGivesWayToAnOlderCancelledBooking) {
  Add("P1", 20240305, 8, 0, 0, "K");
  Add("P1", 20240305, 8, 0, 45, "U");  // cancelled before, same time
  Add("P1", 20240305, 9, 0, 21, "K");
  BchSatz dup;
  dup.BchPnr = "P1";
  dup.BchVon = 20240305;
  dup.BchUhr = "0800";
  dup.BchFkt = 0;
  dup.BchFcd = "K";

  // The accounting day's sequence: cancel; on -1 delete the old cancelled
  // row and cancel once more.
  ASSERT_EQ(SQLUpdateNek321BchFkt(&dup, 45), -1);
  EXPECT_EQ(SQLDeleteNek321Bch("P1", 20240305, "0800", 45), 0);
  EXPECT_EQ(SQLUpdateNek321BchFkt(&dup, 45), 0);

  // Without a cancelled twin it is one step; a booking not there is 1403.
  BchSatz go = dup;
  go.BchUhr = "0900";
  go.BchFkt = 21;
  EXPECT_EQ(SQLUpdateNek321BchFkt(&go, 45), 0);
  EXPECT_EQ(SQLUpdateNek321BchFkt(&go, 45), 1403);
  EXPECT_EQ(SQLDeleteNek321Bch("P1", 20240305, "0800", 45), 0);
  EXPECT_EQ(SQLDeleteNek321Bch("P1", 20240305, "0800", 45), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Rows("P1"), (std::vector<std::string>{"20240305 0900 45 K CheckBch"}));
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select BchDat from Nek321Bch"), "2024-03-10 09:45:00");
}

TEST_F(BookingsTest, TimeUpdateKeepsTheStampsAndCountsAnOccupiedTimeAsDone) {
  Add("P1", 20240305, 8, 0, 0, "K");
  Add("P1", 20240305, 8, 10, 0, "K");
  BchSatz b;
  b.BchPnr = "P1";
  b.BchVon = 20240305;
  b.BchUhr = "0800";
  b.BchFcd = "K";
  EXPECT_EQ(SQLUpdateNek321BchUhr(&b, "0805"), 1);
  b.BchUhr = "0805";
  EXPECT_EQ(SQLUpdateNek321BchUhr(&b, "0810"), 1);  // duplicate key: left where it is
  b.BchUhr = "0700";
  EXPECT_EQ(SQLUpdateNek321BchUhr(&b, "0710"), 0);  // no such booking
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Rows("P1"), (std::vector<std::string>{"20240305 0805 0 K TERMINAL", "20240305 0810 0 K TERMINAL"}));
}

}  // namespace
}  // namespace qel
