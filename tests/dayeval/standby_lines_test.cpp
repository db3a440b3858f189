/*
 * Checks how a day's standby lines are loaded into a BEREITSCHAFT record and how that record then
 * shapes the day. One test reads the lines through the database; the others build the record in
 * memory and pass it to the functions that cut it by bookings, weight presence, or widen the
 * overtime and day frames. Times are minutes from midnight of the record's date, so 1800 means
 * 06:00 on the next day. firstStart and lastEnd summarise the lines and have to agree with them.
 */
#include "dayeval/standby_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;

class StandbyLinesTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp only leaves that function, so this one must return too before it
    // uses tdb.
    if (IsSkipped()) return;
    tdb->AddCalendar(20240301, 20240331);  // 5 March 2024 is a Tuesday
    // The model counts for this one date: loading 6 March finds nothing, although the every-day
    // and Wednesday lines would fit it.
    tdb->Exec("MANDANT1", "insert into Nek324Brz values ('P1', ?1, 'BM1')", {test::Stamp(20240305)});
  }
  void TearDown() override {
    // Tests that keep their record in a local variable leave rec null, so FreeBereitschaft is also
    // called with null here.
    rec = FreeBereitschaft(rec);
    DbTest::TearDown();
  }
  // A line of model BM1 valid all March.
  void Line(int lfd, int wtg, Param ttp, int uvo, int ubi, int gew = 0, int gee = 0, int ein = 0) {
    // The numbers are bound as text, hence the casts; a ttp of nullopt leaves the line without a
    // day type.
    tdb->Exec("MANDANT1",
              "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Ttp, Bm1Uvo, Bm1Ubi, Bm1Gew, Bm1Gee, Bm1Ein) "
              "values ('BM1', cast(?1 as integer), ?2, cast(?3 as integer), ?4, cast(?5 as integer), "
              "cast(?6 as integer), cast(?7 as integer), cast(?8 as integer), cast(?9 as integer))",
              {std::to_string(lfd), test::Stamp(20240301), std::to_string(wtg), ttp, std::to_string(uvo),
               std::to_string(ubi), std::to_string(gew), std::to_string(gee), std::to_string(ein)});
  }
  // A record of one day with the given lines, no database.
  static PBEREITSCHAFT Built(std::vector<std::pair<int, int>> spans) {
    // The caller frees the record. Spans must not be empty and must be in time order, because
    // front and back supply firstStart and lastEnd.
    PBEREITSCHAFT r = new BEREITSCHAFT;
    r->date = 20240305;
    for (auto [v, b] : spans) {
      Bm1Satz l;
      l.Bm1Uvo = v;
      l.Bm1Ubi = b;
      r->vNek157Bm1.push_back(l);
    }
    r->count = static_cast<int32_t>(spans.size());
    r->firstStart = spans.front().first;
    r->lastEnd = spans.back().second;
    return r;
  }
  static BchSatz B(int32_t day, const char* uhr, int fkt, int standby = 0) {
    BchSatz b;
    b.BchVon = day;
    b.BchUhr = uhr;
    b.BchFkt = fkt;
    b.Bereitschaft = standby;
    return b;
  }
  PBEREITSCHAFT rec = nullptr;
};

TEST_F(StandbyLinesTest, LoadRunsLinesPastMidnight) {
  // This day type makes the two FT lines apply to the date.
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgTtp) values ('P1', ?1, 'FT')",
            {test::Stamp(20240305)});
  Line(1, 0, std::string("FT"), 1320, 360);  // 22:00 to 06:00
  Line(2, 0, std::string("FT"), 480, 600);
  Line(3, -9, std::nullopt, 300, 400);  // every day: sorts before the day type's lines
  Line(4, 3, std::nullopt, 100, 200);   // Wednesdays only
  ASSERT_EQ(LoadBereitschaft("P1", 20240305, &rec), 1);
  ASSERT_EQ(rec->count, 3);
  // The expected order follows the start times 300, 480, 1320 and not Bm1Lfd.
  EXPECT_EQ(rec->vNek157Bm1[0].Bm1Lfd, 3);
  EXPECT_EQ(rec->vNek157Bm1[1].Bm1Lfd, 2);
  EXPECT_EQ(rec->vNek157Bm1[2].Bm1Uvo, 1320);
  // The end 360 lies before the start 1320, so a day is added: 360 + 1440 = 1800.
  EXPECT_EQ(rec->vNek157Bm1[2].Bm1Ubi, 1800);
  EXPECT_EQ(rec->firstStart, 300);
  EXPECT_EQ(rec->lastEnd, 1800);
  EXPECT_EQ(rec->date, 20240305);
  EXPECT_EQ(rec->cut, 0);

  // Another day without lines frees the record and leaves the variable null.
  EXPECT_EQ(LoadBereitschaft("P1", 20240306, &rec), 0);
  EXPECT_EQ(rec, nullptr);
}

TEST_F(StandbyLinesTest, NullRecordChangesNothing) {
  int32_t von = 600, bis = 1020, vor = 0, nach = 1;
  char vonUhr[5] = "0600", bisUhr[5] = "2400";
  AdjustMabBereitschaft(nullptr, &von, &bis);
  TagesrahmenBereitschaft(nullptr, 20240305, &vor, vonUhr, &nach, bisUhr);
  BchSatz b = B(20240305, "1900", 21);
  CheckBereitschaftBch(nullptr, &b, 1);
  EXPECT_EQ(von, 600);
  EXPECT_EQ(bis, 1020);
  EXPECT_EQ(vor, 0);
  EXPECT_STREQ(vonUhr, "0600");
  // Without a record the weight is the neutral 100 percent.
  EXPECT_EQ(GetBereitschaftGewicht(0, 1440, nullptr), 100);
}

// An open come at 19:00 ends the 1080-1320 line at 1140. A go that follows a standby call does not
// close the earlier come. A come at 01:00 the next day is minute 1500, past the line, so only cut
// is set.
TEST_F(StandbyLinesTest, ComeWithoutGoCutsTheLine) {
  struct Case {
    const char* name;
    std::vector<BchSatz> bch;
    int32_t end, lastEnd, cut;
  } cases[] = {
      {"come without go", {B(20240305, "1900", 21)}, 1140, 1140, 1},
      {"come and go", {B(20240305, "1900", 21), B(20240305, "2000", 30)}, 1320, 1320, 0},
      {"go after a standby call",
       {B(20240305, "1900", 21), B(20240305, "1930", 23, 1), B(20240305, "2000", 30)},
       1140,
       1140,
       1},
      {"come before the standby", {B(20240305, "1000", 21)}, 1320, 1320, 0},
      {"come on the next day", {B(20240306, "0100", 21)}, 1320, 1320, 1},
      {"bookings of another day", {B(20240304, "1900", 21)}, 1320, 1320, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check changes the record in place, so each case needs a fresh one.
    PBEREITSCHAFT r = Built({{1080, 1320}});
    CheckBereitschaftBch(r, c.bch.data(), static_cast<int32_t>(c.bch.size()));
    EXPECT_EQ(r->vNek157Bm1[0].Bm1Ubi, c.end);
    EXPECT_EQ(r->lastEnd, c.lastEnd);  // a cut after the last line does not raise it
    EXPECT_EQ(r->cut, c.cut);
    FreeBereitschaft(r);
  }
}

TEST_F(StandbyLinesTest, WeightAndOvertimeFrame) {
  rec = Built({{1080, 1320}, {1320, 1800}});
  rec->vNek157Bm1[0].Bm1Ein = 1;
  rec->vNek157Bm1[0].Bm1Gee = 100;
  rec->vNek157Bm1[0].Bm1Gew = 25;
  rec->vNek157Bm1[1].Bm1Gee = 80;
  rec->vNek157Bm1[1].Bm1Gew = 25;
  // With Bm1Ein 1 the two weights add up, 100 + 25 = 125; the second line leaves it at 0 and gives
  // Bm1Gee alone, 80.
  EXPECT_EQ(GetBereitschaftGewicht(1100, 1200, rec), 125);
  EXPECT_EQ(GetBereitschaftGewicht(1400, 1500, rec), 80);
  EXPECT_EQ(GetBereitschaftGewicht(600, 700, rec), 100);

  int32_t von = 480, bis = 1020;
  AdjustMabBereitschaft(rec, &von, &bis);
  // The start stays because 480 is already before the first standby at 1080; only the end moves,
  // to lastEnd.
  EXPECT_EQ(von, 480);
  EXPECT_EQ(bis, 1800);
}

// The frame only grows. Its end is the last minute inside the standby: 1320 gives 2159, and 1800
// gives 0559 with nach raised to 1.
TEST_F(StandbyLinesTest, DayFrameWidensToTheStandby) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> lines;
    int32_t vor, nach;
    const char *von, *bis;
    int32_t wantVor, wantNach;
    const char *wantVon, *wantBis;
  } cases[] = {
      {"inside the frame", {{1320, 1800}}, 0, 1, "0600", "2400", 0, 1, "0600", "2400"},
      {"starts earlier", {{240, 480}}, 0, 1, "0600", "2400", 0, 1, "0400", "2400"},
      {"ends later that day", {{1080, 1320}}, 0, 0, "0600", "2000", 0, 0, "0600", "2159"},
      {"ends on the next day", {{1320, 1800}}, 0, 0, "0600", "2300", 0, 1, "0600", "0559"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PBEREITSCHAFT r = Built(c.lines);
    int32_t vor = c.vor, nach = c.nach;
    // Four digits plus the terminator; the function writes into these buffers, so the literals are
    // copied first.
    char von[5], bis[5];
    std::strcpy(von, c.von);
    std::strcpy(bis, c.bis);
    TagesrahmenBereitschaft(r, 20240305, &vor, von, &nach, bis);
    EXPECT_EQ(vor, c.wantVor);
    EXPECT_EQ(nach, c.wantNach);
    EXPECT_STREQ(von, c.wantVon);
    EXPECT_STREQ(bis, c.wantBis);
    FreeBereitschaft(r);
  }
}

}  // namespace
}  // namespace qel
