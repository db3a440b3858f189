/*
 * Tests the statements that keep a person's booking pairs, and the cancellation of a day note,
 * against a test database. Pairs pass through window deletes, insert, update, a writer that
 * chooses between the two, and a read by their end. The deletes and writes give 1 for success and
 * 0 for failure, while the read and the cancellation give 0 for success and 1403 for nothing
 * found. The clock is fixed because stored rows carry a time stamp that is compared exactly. Tests
 * commit the changes before they query the tables.
 */
#include "sql/dayeval/booking_pairs.h"

#include <gtest/gtest.h>

#include <set>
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

std::string Text(const std::optional<std::string>& v) { return v ? *v : "-"; }

class BookingPairsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    platform::SetFixedTime(LocalStamp(20240310, 9, 45));
  }
  // The fixed time belongs to the whole process, so it is reset here to keep it out of later
  // tests.
  void TearDown() override {
    platform::ResetClock();
    DbTest::TearDown();
  }

  // Days are numbers and times are HHMM texts. Fields not set here keep the defaults of the
  // record, which show up as 0 in the stored rows.
  static BupSatz Pair(int32_t von, const char* uhr, int32_t bis, const char* end) {
    BupSatz b;
    b.BupPnr = "P1";
    b.BupVon = von;
    b.BupUhr = uhr;
    b.BupFkt = 0;
    b.BupBis = bis;
    b.BupEnd = end;
    b.BupFfk = 21;
    return b;
  }

  // Every column of the person's pairs, dates and times as stored.
  std::vector<std::string> Pairs(const char* pnr = "P1") {
    std::vector<std::string> out;
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk, BupTvo, BupTbi, BupAvo, "
                                   "BupAbi, BupWzv, BupWzb, BupSta, BupDat, BupErf from Nek328Bup "
                                   "where BupPnr = ?1 order by BupVon, BupUhr",
                                   {pnr})) {
      std::string line;
      for (const auto& c : r) line += (line.empty() ? "" : "|") + Text(c);
      out.push_back(line);
    }
    return out;
  }

  // Parameters are bound as text, hence the cast of the function number. TERMINAL as the origin
  // makes a later change by the cancellation visible.
  void AddBooking(int32_t day, int hh, int mi, int fkt, const char* fcd) {
    tdb->Exec("MANDANT1",
              "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchErf) "
              "values ('P1', ?1, ?2, cast(?3 as integer), ?4, 'TERMINAL')",
              {Stamp(day), Stamp(day, hh, mi), std::to_string(fkt), fcd});
  }

  // "HHMM fkt fcd erf" of the person's bookings.
  std::vector<std::string> Bookings() {
    std::vector<std::string> out;
    // The time column holds a full stamp: from 2024-03-05 08:00:00 positions 11 and 14 give 0800.
    // The day is left out of the text, so bookings of different days can look alike.
    for (const Row& r : tdb->Query("MANDANT1",
                                   "select BchUhr, BchFkt, BchFcd, BchErf from Nek321Bch where BchPnr = 'P1' "
                                   "order by BchUhr, BchFkt"))
      out.push_back(r[0]->substr(11, 2) + r[0]->substr(14, 2) + " " + *r[1] + " " + *r[2] + " " + *r[3]);
    return out;
  }
};

TEST_F(BookingPairsTest, WindowDeletesMatchTheirConditions) {
  // Window of 5 March 06:00 to 6 March 06:00. Each pair: start, end, and
  // whether the frame delete, the inside delete and the end delete take it.
  struct Case {
    int32_t von;
    int vh, vm;
    int32_t bis;
    int bh, bm;
    // With L as the window's start and U as its end, bup2 means start <= U and end > L, inside
    // means start > L and end < U, and ends means start < U and end > L. The pair starting exactly
    // at U tells the first from the third: only the frame delete takes it.
    bool bup2, inside, ends;
  } cases[] = {
      {20240305, 5, 0, 20240305, 7, 0, true, false, true},     // starts before, ends after L
      {20240306, 6, 0, 20240306, 8, 0, true, false, false},    // starts exactly at U
      {20240305, 6, 0, 20240305, 6, 0, false, false, false},   // starts and ends at L
      {20240305, 4, 0, 20240305, 6, 0, false, false, false},   // ends at L
      {20240305, 8, 0, 20240305, 16, 0, true, true, true},     // inside
      {20240305, 22, 0, 20240306, 6, 0, true, false, true},    // ends exactly at U
      {20240306, 7, 0, 20240306, 8, 0, false, false, false},   // after U
      {20240304, 8, 0, 20240304, 16, 0, false, false, false},  // the day before
      {20240304, 22, 0, 20240305, 6, 1, true, false, true},    // night pair of the day before, ends just after L
      {20240302, 8, 0, 20240305, 6, 30, true, false, true},    // starts days before the window, ends inside
      {20240302, 9, 0, 20240305, 6, 0, false, false, false},   // starts days before the window, ends at L
      {20240305, 6, 1, 20240306, 5, 59, true, true, true},     // a minute inside either bound
      {20240306, 5, 59, 20240306, 6, 30, true, false, true},   // starts just before U, ends after it
      {20240307, 0, 0, 20240307, 8, 0, false, false, false},   // the day after the window's last day
  };
  using Fn = int32_t (*)(const char*, int32_t, int32_t, const char*, int32_t, const char*);
  struct Routine {
    const char* name;
    Fn fn;
    // The pointer to member picks the expected column for each routine, so one table of cases
    // serves all three.
    bool Case::*want;
  } routines[] = {{"Bup2", SQLDeleteNek328Bup2, &Case::bup2},
                  {"Von", SQLDeleteNek328BupVon, &Case::inside},
                  {"Bis", SQLDeleteNek328BupBis, &Case::ends}};
  for (const Routine& r : routines) {
    tdb->Exec("MANDANT1", "delete from Nek328Bup");
    std::set<std::string> kept;
    for (const Case& c : cases) {
      // Both time columns carry 5 March whatever the pair's own days are. A delete must therefore
      // take the day from BupVon and BupBis and only the time of day from BupUhr and BupEnd;
      // comparing the stored stamps alone would misplace pairs of other days.
      tdb->Exec("MANDANT1",
                "insert into Nek328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd) values (?1, ?2, ?3, 0, ?4, ?5)",
                {"P1", Stamp(c.von), Stamp(20240305, c.vh, c.vm), Stamp(c.bis), Stamp(20240305, c.bh, c.bm)});
      // Pairs the routine must leave in place are collected by start day and start time, so each
      // case needs a start of its own.
      if (!(c.*r.want)) kept.insert(Stamp(c.von).substr(0, 10) + " " + Stamp(20240305, c.vh, c.vm));
    }
    // This pair of another person lies inside the window and would match all three deletes, so its
    // survival shows that they are limited to the given person.
    tdb->Exec("MANDANT1",
              "insert into Nek328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd) values ('P2', ?1, ?2, 0, ?1, ?3)",
              {Stamp(20240305), Stamp(20240305, 8, 0), Stamp(20240305, 16, 0)});
    // The numbers before the times are day offsets from 5 March: 0 with 0600 is the window's start
    // and 1 with 0600 its end on 6 March.
    EXPECT_EQ(r.fn("P1", 20240305, 0, "0600", 1, "0600"), 1) << r.name;
    EXPECT_EQ(r.fn("P1", 20240305, 0, "0600", 1, "0600"), 1) << r.name;  // nothing left: still success
    ASSERT_EQ(db::Db().Commit(), 0);
    std::set<std::string> got;
    for (const Row& row : tdb->Query("MANDANT1", "select BupVon, BupUhr from Nek328Bup where BupPnr = 'P1'"))
      got.insert(row[0]->substr(0, 10) + " " + *row[1]);
    EXPECT_EQ(got, kept) << r.name;
    EXPECT_EQ(Pairs("P2").size(), 1u) << r.name;
  }
}

TEST_F(BookingPairsTest, SecondWriteOfADayRewritesThePairAndStampsItAnew) {
  // Night pair 22:00 to 06:00 of the next day, both stored on the evaluated day.
  BupSatz night = Pair(20240305, "2200", 20240306, "0600");
  // These times are minutes of the day: 22:00 is 22 * 60 = 1320 and 06:00 is 360.
  night.BupTvo = 1320;
  night.BupTbi = 360;
  night.BupAvo = 1;
  night.BupWzv = 1320;
  night.BupWzb = 360;
  ASSERT_EQ(SQLInsertNek328Bup(20240305, &night), 1);
  ASSERT_EQ(db::Db().Commit(), 0);
  // The end day 6 March stands in BupBis alone; the end time is stored with the evaluated day, as
  // 2024-03-05 06:00:00. A reader has to combine the two columns to get the real end.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"2024-03-05 00:00:00|2024-03-05 22:00:00|0|2024-03-06 00:00:00|"
                                               "2024-03-05 06:00:00|21|1320|360|1|0|1320|360|1|"
                                               "2024-03-10 09:45:00|QUORVAL"}));

  // The next evaluation, in the order the day loop writes: insert, and on
  // its failure the update.
  platform::SetFixedTime(LocalStamp(20240311, 7, 0));
  night.BupTbi = 375;
  night.BupAbi = 1;
  EXPECT_EQ(SQLInsertNek328Bup(20240305, &night), 0);
  // The insert itself reports only 0 for failure; the session's last status, -1, tells that the
  // key was already stored.
  EXPECT_EQ(db::Db().lastStatus(), -1);
  EXPECT_EQ(SQLUpdateNek328Bup(20240305, &night), 1);
  ASSERT_EQ(db::Db().Commit(), 0);
  // Besides the two changed fields, 375 and 1, only the time stamp differs from the first write.
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"2024-03-05 00:00:00|2024-03-05 22:00:00|0|2024-03-06 00:00:00|"
                                               "2024-03-05 06:00:00|21|1320|375|1|1|1320|360|1|"
                                               "2024-03-11 07:00:00|QUORVAL"}));

  // The same pair stored on another evaluated day is another row.
  BupSatz missing = Pair(20240305, "0800", 20240305, "1600");
  // No pair starting at 08:00 is stored, so the update has no row to change and gives 0.
  EXPECT_EQ(SQLUpdateNek328Bup(20240305, &missing), 0);
}

TEST_F(BookingPairsTest, PairWriterRewritesOnlyAPairThatIsAlreadyStored) {
  BupSatz day = Pair(20240305, "0800", 20240305, "1600");
  // The counters are cleared so that the check below counts only the two calls of the writer.
  db::Db().ResetStats();
  EXPECT_EQ(SQLWriteNek328Bup(20240305, &day), 1);
  platform::SetFixedTime(LocalStamp(20240311, 7, 0));
  // The end may change between writes because a pair is found by its start. The new end is 01:30
  // on 6 March, stored as that day in BupBis and as 01:30 on the evaluated day in BupEnd.
  day.BupBis = 20240306;
  day.BupEnd = "0130";
  day.BupTbi = 960;
  day.BupAbi = 1;
  EXPECT_EQ(SQLWriteNek328Bup(20240305, &day), 1);
  EXPECT_EQ(db::Db().lastStatus(), 0) << "the stored pair is rewritten without a failed insert";
  // One insert for the new pair and one update for the stored one make two statements.
  EXPECT_EQ(db::Db().stats().insert + db::Db().stats().update, 2u);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Pairs(), (std::vector<std::string>{"2024-03-05 00:00:00|2024-03-05 08:00:00|0|2024-03-06 00:00:00|"
                                               "2024-03-05 01:30:00|21|0|960|0|1|0|0|1|"
                                               "2024-03-11 07:00:00|QUORVAL"}));

  // A failure for another reason than the stored pair is the result.
  BupSatz bad = Pair(20240305, "0900", 20240305, "2430");
  db::Db().ResetStats();
  // 24:30 is not a time of day, so the insert fails with a status other than -1. The update count
  // must stay at 0, since rewriting is right only for a pair that is already stored.
  EXPECT_EQ(SQLWriteNek328Bup(20240305, &bad), 0);
  EXPECT_NE(db::Db().lastStatus(), -1);
  EXPECT_EQ(db::Db().stats().update, 0u);
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = Pairs();
  ASSERT_EQ(rows.size(), 1u);
  // The pair starting at 08:00, with its 960, is untouched by the failed write.
  EXPECT_NE(rows[0].find("|960|"), std::string::npos);
}

TEST_F(BookingPairsTest, ReadByTheEndOverwritesTheRecordOnlyWhenFound) {
  BupSatz p = Pair(20240305, "0800", 20240305, "1600");
  p.BupWzb = 960;
  ASSERT_EQ(SQLInsertNek328Bup(20240305, &p), 1);
  BupSatz q;
  // Person, end day and end time are the search key. The 7 in BupTvo must give way to the stored
  // 0, while Kst is not a column of the pair and must survive the read.
  q.BupPnr = "P1";
  q.BupBis = 20240305;
  q.BupEnd = "1600";
  q.BupTvo = 7;
  q.Kst = "KST";
  EXPECT_EQ(SQLReadNek328Bup(&q), 0);
  EXPECT_EQ(q.BupVon, 20240305);
  EXPECT_EQ(q.BupUhr, "0800");
  EXPECT_EQ(q.BupFfk, 21);
  EXPECT_EQ(q.BupWzb, 960);
  EXPECT_EQ(q.BupTvo, 0);
  EXPECT_EQ(q.Kst, "KST");

  // No pair ends at 17:00, so the record keeps what the caller put there, including the 7.
  q.BupEnd = "1700";
  q.BupTvo = 7;
  EXPECT_EQ(SQLReadNek328Bup(&q), 1403);
  EXPECT_EQ(q.BupTvo, 7);

  // Failures of every pair statement.
  ASSERT_EQ(db::Db().Commit(), 0);
  tdb->Exec("MANDANT1", "drop table Nek328Bup");
  // With the table gone, the deletes and writes can only say 0. The read gives a negative status,
  // which keeps an error apart from the 1403 of a pair that does not exist.
  EXPECT_EQ(SQLDeleteNek328Bup2("P1", 20240305, 0, "0000", 0, "2400"), 0);
  EXPECT_EQ(SQLInsertNek328Bup(20240305, &p), 0);
  EXPECT_EQ(SQLUpdateNek328Bup(20240305, &p), 0);
  EXPECT_LT(SQLReadNek328Bup(&q), 0);
  EXPECT_EQ(q.BupTvo, 7);
}

TEST_F(BookingPairsTest, NoteCancellationClearsOnlyItsPartOfTheDayRecord) {
  // Each part owns one text and one number of the day record: part 1 TagQel and TagTgs, part 2
  // TagHtv and TagHvs, part 3 TagHtn and TagHns. Cancelling sets the text to NULL, shown as "-",
  // and the number to 0, and leaves the other four columns alone.
  struct Case {
    int part;
    const char* tag;  // TagQel TagTgs TagHtv TagHvs TagHtn TagHns after the call
  } cases[] = {
      {1, "-|0|H1|240|H2|240"},
      {2, "U|480|-|0|H2|240"},
      {3, "U|480|H1|240|-|0"},
  };
  for (const Case& c : cases) {
    tdb->Exec("MANDANT1", "delete from Nek321Bch");
    tdb->Exec("MANDANT1", "delete from Nek327Tag");
    tdb->Exec("MANDANT1",
              "insert into Nek327Tag (TagPnr, TagTag, TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns, TagErf) "
              "values ('P1', ?1, 'U', 480, 'H1', 240, 'H2', 240, 'QUORVAL')",
              {Stamp(20240305)});
    // The note is a booking at 00:00 whose function number equals the part. The cancellation keeps
    // the row and its code, changes the function to 45 and puts its own name in as the origin.
    AddBooking(20240305, 0, 0, c.part, "U");
    EXPECT_EQ(SQLTgmHTmStorno("P1", 20240305, c.part, "U"), 0) << c.part;
    ASSERT_EQ(db::Db().Commit(), 0);
    auto rows =
        tdb->Query("MANDANT1", "select TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns, TagDat, TagErf from Nek327Tag");
    ASSERT_EQ(rows.size(), 1u);
    std::string tag;
    for (int i = 0; i < 6; ++i) tag += (i ? "|" : "") + Text(rows[0][i]);
    EXPECT_EQ(tag, c.tag) << c.part;
    // The day record is stamped with the fixed clock, and its origin changes from QUORVAL to the
    // routine's name.
    EXPECT_EQ(Text(rows[0][6]), "2024-03-10 09:45:00");
    EXPECT_EQ(Text(rows[0][7]), "TgmHTmStorno");
    EXPECT_EQ(Bookings(), (std::vector<std::string>{"0000 45 U TgmHTmStorno"})) << c.part;
  }
}

TEST_F(BookingPairsTest, NoteCancellationGivesWayToAnOlderCancelledBooking) {
  tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag, TagQel, TagTgs) values ('P1', ?1, 'U', 480)",
            {Stamp(20240305)});
  AddBooking(20240305, 0, 0, 1, "U");
  AddBooking(20240305, 0, 0, 45, "K");  // an earlier cancellation at the same time
  AddBooking(20240305, 8, 0, 0, "K");
  // Changing the U booking to function 45 would make it meet the K booking at the same time and
  // function. The older cancelled booking is therefore gone afterwards and U stands in its place,
  // while the 08:00 booking is not affected.
  EXPECT_EQ(SQLTgmHTmStorno("P1", 20240305, 1, "U"), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Bookings(), (std::vector<std::string>{"0000 45 U TgmHTmStorno", "0800 0 K TERMINAL"}));
  auto rows = tdb->Query("MANDANT1", "select TagQel, TagTgs from Nek327Tag");
  EXPECT_EQ(Text(rows[0][0]) + " " + Text(rows[0][1]), "- 0");
}

TEST_F(BookingPairsTest, NoteCancellationWithoutItsBookingOrDayRecord) {
  tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag, TagQel, TagTgs) values ('P1', ?1, 'U', 480)",
            {Stamp(20240305)});
  AddBooking(20240305, 0, 0, 1, "K");  // another code
  // The booking at 00:00 has code K, not U, so nothing is cancelled. The day record must then stay
  // as it is too, even though it carries the code U.
  EXPECT_EQ(SQLTgmHTmStorno("P1", 20240305, 1, "U"), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = tdb->Query("MANDANT1", "select TagQel, TagTgs, TagErf from Nek327Tag");
  // The "-" for TagErf shows that the record was not even stamped.
  EXPECT_EQ(Text(rows[0][0]) + " " + Text(rows[0][1]) + " " + Text(rows[0][2]), "U 480 -");

  // Booking cancelled, but the day has no record.
  AddBooking(20240306, 0, 0, 1, "U");
  // Here 1403 does not mean that nothing changed: the booking of 6 March already has function 45,
  // and the commit keeps it. A caller that wants both changes or neither must roll back on this
  // status.
  EXPECT_EQ(SQLTgmHTmStorno("P1", 20240306, 1, "U"), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  // A part outside 1 to 3 cancels its booking and leaves the record alone.
  AddBooking(20240305, 0, 0, 4, "U");
  EXPECT_EQ(SQLTgmHTmStorno("P1", 20240305, 4, "U"), 0);
  ASSERT_EQ(db::Db().Commit(), 0);
  // The list covers both days: the K booking and one cancelled booking belong to 5 March, the
  // other cancelled one to 6 March.
  EXPECT_EQ(Bookings(),
            (std::vector<std::string>{"0000 1 K TERMINAL", "0000 45 U TgmHTmStorno", "0000 45 U TgmHTmStorno"}));
  rows = tdb->Query("MANDANT1", "select TagQel, TagTgs from Nek327Tag");
  EXPECT_EQ(Text(rows[0][0]) + " " + Text(rows[0][1]), "U 480");
}

}  // namespace
}  // namespace qel
