/*
 * Checks the reads for shift versions, personal working times, week plans, replacement shifts and
 * a day's four values against real tables. Each test stores rows through tdb, calls the SQL
 * functions on the session's current schema and compares the filled record. Success codes differ
 * by function: the shift and working time reads return 0 for a hit and 1403 for no row, while the
 * week plan and four-value reads return 1 and 0. Where a test changes a schema after the session
 * has read, it commits first, then drops columns or tables and, for another client, switches with
 * SetSchema.
 */
#include "sql/dayeval/shifts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

std::string N(int32_t v) { return std::to_string(v); }

// Flattens the record in the column order of the table, so one comparison covers all 26 fields.
// Tests patch expected values by position, with AzvGbi at index 21 and AzvKma at 25, so a field
// added before those shifts the numbers they use.
std::vector<std::string> Fields(const AzvSatz& r) {
  return {r.AzvNum.c_str(), N(r.AzvGvo), N(r.AzvMav),      N(r.AzvMab), N(r.AzvNov),      N(r.AzvNob),
          N(r.AzvGlv),      N(r.AzvGlb), N(r.AzvKev),      N(r.AzvKeb), N(r.AzvSol),      N(r.AzvSo2),
          N(r.AzvVhs),      N(r.AzvHso), N(r.AzvHs2),      N(r.AzvHtv), r.AzvAzp.c_str(), r.AzvPsm.c_str(),
          r.AzvSkz.c_str(), N(r.AzvGlt), r.AzvZpz.c_str(), N(r.AzvGbi), N(r.AzvAtv),      N(r.AzvAtb),
          N(r.AzvSbg),      N(r.AzvKma)};
}

// Indexes 19 and 20 are GazAtv and GazAtb, which PersonalWorkingTime overwrites by position; the
// order here must stay in step with that test.
std::vector<std::string> Fields(const GazSatz& r) {
  return {r.GazPnr.c_str(), N(r.GazDtm), N(r.GazMav), N(r.GazMab), N(r.GazNov),      N(r.GazNob),
          N(r.GazGlv),      N(r.GazGlb), N(r.GazKev), N(r.GazKeb), N(r.GazSol),      N(r.GazSo2),
          N(r.GazVhs),      N(r.GazHts), N(r.GazHtv), N(r.GazHs2), r.GazNum.c_str(), r.GazAzp.c_str(),
          r.GazPsm.c_str(), N(r.GazAtv), N(r.GazAtb)};
}

// Shift F: a version from 1 January (every column distinct) and one from
// 1 July. Shift S: one version that ended on 31 March.
const char* kShiftRows[] = {
    "insert into Nek140Azv values ('F', '2024-01-01 00:00:00', 360, 1200, 420, 960, 400, 1140, 540, 900, 480, 240, "
    "11, 12, 13, 14, 'AZP1', 'PSM1', 'SKZ', 3, 'ZP1', NULL, 300, 1440, 3, 1)",
    "insert into Nek140Azv (AzvNum, AzvGvo, AzvSol, AzvKma) values ('F', '2024-07-01 00:00:00', 450, 1)",
    "insert into Nek140Azv (AzvNum, AzvGvo, AzvGbi, AzvSol, AzvSbg) values "
    "('S', '2024-01-01 00:00:00', '2024-03-31 00:00:00', 470, 2)",
};
// The first row of kShiftRows as Fields returns it: the start date becomes the number 20240101 and
// the NULL end becomes 0.
const std::vector<std::string> kJanuary = {"F",   "20240101", "360", "1200", "420", "960",  "400", "1140", "540",
                                           "900", "480",      "240", "11",   "12",  "13",   "14",  "AZP1", "PSM1",
                                           "SKZ", "3",        "ZP1", "0",    "300", "1440", "3",   "1"};

// Gives three clients the same shift rows, so a test can drop columns in one schema and still use
// another as the full-width reference.
class ShiftsTest : public test::DbTest {
 protected:
  std::vector<std::string> Clients() const override { return {"MANDANT1", "MANDANT2", "MANDANT3"}; }
  void SetUp() override {
    DbTest::SetUp();
    // A skip raised in the base SetUp only leaves that function, so without this check the inserts
    // below would still run.
    if (IsSkipped()) return;
    for (const char* c : {"MANDANT1", "MANDANT2", "MANDANT3"})
      for (const char* r : kShiftRows) tdb->Exec(c, r);
  }
};

// Neither version of F has an end date, so from 1 July two rows are valid and the later start has
// to win: 20240630 gives the January row, 20240701 the one with AzvSol 450.
TEST_F(ShiftsTest, ShiftVersionValidOnTheDay) {
  AzvSatz r;
  ASSERT_EQ(SQLReadNek140Azv("F", 20240630, &r), 0);
  EXPECT_EQ(Fields(r), kJanuary);  // open end arrives as 0
  ASSERT_EQ(SQLReadNek140Azv("F", 20240701, &r), 0);
  EXPECT_EQ(r.AzvGvo, 20240701);
  EXPECT_EQ(r.AzvSol, 450);
  EXPECT_EQ(r.AzvMav, 0);  // NULL columns arrive as 0 and empty text
  EXPECT_EQ(r.AzvAzp, "");

  // The end date is inclusive: S ends on 31 March and is still found on that day, but no longer on
  // 1 April.
  ASSERT_EQ(SQLReadNek140Azv("S", 20240331, &r), 0);
  EXPECT_EQ(r.AzvGbi, 20240331);
  EXPECT_EQ(r.AzvSbg, 2);

  // No version valid: ended, not yet begun, unknown shift. The record stays.
  r.AzvSol = 4711;
  EXPECT_EQ(SQLReadNek140Azv("S", 20240401, &r), 1403);
  EXPECT_EQ(SQLReadNek140Azv("F", 20231231, &r), 1403);
  EXPECT_EQ(SQLReadNek140Azv("X", 20240601, &r), 1403);
  EXPECT_EQ(r.AzvSol, 4711);

  // Any other failure is -9999.
  s->Commit();
  tdb->Exec("MANDANT1", "drop table Nek140Azv");
  EXPECT_EQ(SQLReadNek140Azv("F", 20240630, &r), -9999);
  EXPECT_EQ(r.AzvSol, 4711);
}

TEST_F(ShiftsTest, ShiftColumnLevelsPerSchema) {
  tdb->DropColumns("MANDANT2", "Nek140Azv", {"AzvKma"});
  // MANDANT2 loses one column and MANDANT3 five, which takes their reads to level 1 and level 0,
  // while MANDANT1 keeps the full table.
  tdb->DropColumns("MANDANT3", "Nek140Azv", {"AzvKma", "AzvGbi", "AzvAtv", "AzvAtb", "AzvSbg"});

  // Level 1: the switch arrives as 0; the end of a version still counts.
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  AzvSatz r;
  ASSERT_EQ(SQLReadNek140Azv("F", 20240630, &r), 0);
  std::vector<std::string> want = kJanuary;
  // Index 25 is AzvKma, the only value that may differ from the full schema at this level.
  want[25] = "0";
  EXPECT_EQ(Fields(r), want);
  // AzvGbi still exists in this schema, so S stays ended on 1 April; the same call succeeds in
  // MANDANT3 below.
  EXPECT_EQ(SQLReadNek140Azv("S", 20240401, &r), 1403);

  // Level 0, reached through both levels within one call: no end of a version,
  // so the latest version begun on or before the day is taken.
  ASSERT_EQ(s->SetSchema("MANDANT3"), 0);
  AzvSatz old;
  ASSERT_EQ(SQLReadNek140Azv("S", 20240401, &old), 0);
  EXPECT_EQ(old.AzvGvo, 20240101);
  EXPECT_EQ(old.AzvSol, 470);
  EXPECT_EQ(old.AzvGbi, 0);
  EXPECT_EQ(old.AzvSbg, 0);
  // The read above already stepped down to level 0 for this schema. One select for the next read
  // proves that the level is remembered and the failing statements are not tried again.
  uint64_t before = s->stats().select;
  ASSERT_EQ(SQLReadNek140Azv("F", 20240630, &old), 0);
  EXPECT_EQ(s->stats().select - before, 1u);
  // Indexes 21 to 25 are the five columns dropped in MANDANT3; everything before them must still
  // match the January row.
  for (std::size_t i = 21; i < want.size(); ++i) want[i] = "0";
  EXPECT_EQ(Fields(old), want);

  // Back in the full schema, all columns must arrive again, so the lower levels found for the
  // other clients did not carry over.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  ASSERT_EQ(SQLReadNek140Azv("F", 20240630, &r), 0);
  EXPECT_EQ(Fields(r), kJanuary);
}

TEST_F(ShiftsTest, PersonalWorkingTime) {
  for (const char* c : {"MANDANT1", "MANDANT2"}) {
    // The values 1 to 14 run in column order, so two swapped columns would show up in the
    // comparison. A values list without column names needs the complete table, which is why the
    // rows go in before MANDANT2 loses its columns.
    tdb->Exec(c,
              "insert into Nek322Gaz values ('4711', '2024-03-05 00:00:00', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
              "13, 14, 'F', '', 'PS2', 300, 1380)");
    // A day stored with a time of day is still that day.
    tdb->Exec(c, "insert into Nek322Gaz (GazPnr, GazDtm, GazSol) values ('4711', '2024-03-06 08:30:00', 400)");
  }
  GazSatz r;
  ASSERT_EQ(SQLReadNek322Gaz("4711", 20240305, &r), 0);
  std::vector<std::string> want = {"4711", "20240305", "1",  "2",  "3",  "4", "5", "6",   "7",   "8",   "9",
                                   "10",   "11",       "12", "13", "14", "F", "",  "PS2", "300", "1380"};
  EXPECT_EQ(Fields(r), want);  // an empty GazAzp stays empty: the shift's rule is kept
  ASSERT_EQ(SQLReadNek322Gaz("4711", 20240306, &r), 0);
  EXPECT_EQ(r.GazSol, 400);
  EXPECT_EQ(r.GazMav, 0);
  // A value no row holds, so the check after both misses can tell an untouched record from one
  // that was reset.
  r.GazSol = -1;
  EXPECT_EQ(SQLReadNek322Gaz("4711", 20240307, &r), 1403);
  EXPECT_EQ(SQLReadNek322Gaz("0815", 20240305, &r), 1403);
  EXPECT_EQ(r.GazSol, -1);

  s->Commit();
  tdb->DropColumns("MANDANT2", "Nek322Gaz", {"GazAtv", "GazAtb"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  ASSERT_EQ(SQLReadNek322Gaz("4711", 20240305, &r), 0);
  // Only GazAtv and GazAtb turn to 0; the other 19 fields must be read as before.
  want[19] = want[20] = "0";
  EXPECT_EQ(Fields(r), want);

  s->Commit();
  tdb->Exec("MANDANT2", "drop table Nek322Gaz");
  EXPECT_EQ(SQLReadNek322Gaz("4711", 20240305, &r), -9999);
}

// The product version decides whether validity counts. From 5.2 the day must lie between WplGvo
// and WplGbi; below that the dates are ignored and only group and day number select the row.
TEST_F(ShiftsTest, WeekPlanByProductVersion) {
  // Group G1, day 1: two rows with consecutive validity. Group G2, day 1: one
  // row valid only from next year. Group G3, day 2: one open row.
  const char* rows[] = {
      "insert into Nek161Wpl values ('G1', 1, 'F', 'VR1', 3, 7, '2024-01-01 00:00:00', '2024-06-30 00:00:00')",
      "insert into Nek161Wpl values ('G1', 1, 'S', 'VR2', 4, 8, '2024-07-01 00:00:00', NULL)",
      "insert into Nek161Wpl values ('G2', 1, 'N', '', 1, 0, '2025-01-01 00:00:00', NULL)",
      "insert into Nek161Wpl (WplAgr, WplTag, WplAzt, WplAze, WplGvo) values ('G3', 2, 'T', 2, '2020-01-01 00:00:00')",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);
  // G1 has two rows for day 1, so below 5.2 both match and the read fails instead of picking one.
  // G2 starts in 2025: on 20240601 it fails at 5.2 but gives N at 5.1. G3 starts in 2020, yet 5.19
  // finds it for a day in 2000.
  struct Case {
    double version;
    const char* agr;
    int32_t tag, day;
    const char* azt;  // nullptr: failure, record unchanged
  } cases[] = {
      {5.2, "G1", 1, 20240630, "F"},
      {5.2, "G1", 1, 20240701, "S"},
      {6.0, "G1", 1, 20991231, "S"},
      {5.2, "G1", 1, 20231231, nullptr},
      {5.2, "G2", 1, 20240601, nullptr},
      {5.3, "G3", 2, 20240601, "T"},
      // Below 5.2 and unknown (0): group and day number only.
      {5.1, "G1", 1, 20240630, nullptr},
      {0.0, "G1", 1, 20240630, nullptr},
      {5.1, "G2", 1, 20240601, "N"},
      {0.0, "G2", 1, 20240601, "N"},
      {5.19, "G3", 2, 20000101, "T"},
      {5.1, "G3", 1, 20240601, nullptr},
  };
  for (const auto& c : cases) {
    WplSatz w;
    // Preset so that a failed read can be seen to leave the record alone.
    w.WplAzt = "OLD";
    int32_t rc = SQLReadNek161Wpl(c.agr, c.tag, c.day, &w, c.version);
    std::string what = std::string(c.agr) + " " + std::to_string(c.day) + " v" + std::to_string(c.version);
    EXPECT_EQ(rc, c.azt ? 1 : 0) << what;
    EXPECT_EQ(w.WplAzt, c.azt ? c.azt : "OLD") << what;
  }
  WplSatz w;
  ASSERT_EQ(SQLReadNek161Wpl("G1", 1, 20240701, &w, 5.2), 1);
  EXPECT_EQ(w.WplAgr, "G1");
  EXPECT_EQ(w.WplTag, 1);
  EXPECT_EQ(w.WplVra, "VR2");
  EXPECT_EQ(w.WplAze, 4);
  EXPECT_EQ(w.WplVar, 8);
  ASSERT_EQ(SQLReadNek161Wpl("G3", 2, 20240701, &w, 5.2), 1);
  EXPECT_EQ(w.WplVra, "");  // NULL columns arrive empty
  EXPECT_EQ(w.WplVar, 0);

  // A schema without the validity columns still serves versions below 5.2.
  s->Commit();
  // This insert supplies all eight columns, so it has to run before the validity columns are
  // dropped.
  tdb->Exec("MANDANT2", rows[2]);
  tdb->DropColumns("MANDANT2", "Nek161Wpl", {"WplGvo", "WplGbi"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  EXPECT_EQ(SQLReadNek161Wpl("G2", 1, 20240601, &w, 5.1), 1);
  EXPECT_EQ(w.WplAzt, "N");
}

TEST_F(ShiftsTest, ReplacementShifts) {
  const char* rows[] = {
      "insert into Nek162Ers values ('G1', 'F', 'S', 'VR2', 'BSD2', 15, 30)",
      "insert into Nek162Ers values ('G1', 'F', 'N', NULL, NULL, 10, NULL)",
      "insert into Nek162Ers values ('G1', 'S', 'F', 'VR1', '', 5, 5)",
      "insert into Nek162Ers values ('G2', 'F', 'T', 'VR3', '', 1, 2)",
  };
  for (const char* c : {"MANDANT1", "MANDANT2"})
    for (const char* r : rows) tdb->Exec(c, r);

  // Reads one group and shift to the end. The loop stops at the first code other than 0 and hands
  // it out through last, so the caller can tell a normal end, 1403, from a failed fetch that would
  // also give a short list.
  auto readAll = [](const char* agr, const char* azt, int32_t* last) {
    std::vector<ErsSatz> out;
    SQLOpenNek162Ers(agr, azt);
    ErsSatz e;
    while ((*last = SQLFetchNek162Ers(&e)) == 0) out.push_back(e);
    EXPECT_EQ(SQLCloseNek162Ers(), 1);
    return out;
  };
  int32_t last = 0;
  auto list = readAll("G1", "F", &last);
  EXPECT_EQ(last, 1403);
  // The row for S was inserted first but N comes back first, so the order is that of ErsAze and
  // not of insertion.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ErsAze, "N");  // ordered by the replacement shift's code
  EXPECT_EQ(list[0].ErsVra, "");
  EXPECT_EQ(list[0].ErsTlz, 10);
  EXPECT_EQ(list[0].ErsTla, 0);
  EXPECT_EQ(list[1].ErsAgr, "G1");
  EXPECT_EQ(list[1].ErsAzt, "F");
  EXPECT_EQ(list[1].ErsAze, "S");
  EXPECT_EQ(list[1].ErsVra, "VR2");
  EXPECT_EQ(list[1].ErsBsd, "BSD2");
  EXPECT_EQ(list[1].ErsTlz, 15);
  EXPECT_EQ(list[1].ErsTla, 30);
  EXPECT_TRUE(readAll("G1", "T", &last).empty());
  EXPECT_EQ(last, 1403);

  // Without the tolerance columns both arrive as 0.
  s->Commit();
  tdb->DropColumns("MANDANT2", "Nek162Ers", {"ErsTlz", "ErsTla"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  list = readAll("G1", "F", &last);
  ASSERT_EQ(list.size(), 2u);
  // The remaining columns must keep their places when the two tolerance columns are left out of
  // the statement.
  EXPECT_EQ(list[1].ErsBsd, "BSD2");
  EXPECT_EQ(list[1].ErsTlz + list[1].ErsTla + list[0].ErsTlz, 0);

  // An open that fails makes the fetch fail; so does a fetch after the close.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  // This record is kept through the failures below: it takes the G2 row once and must still hold
  // its T after a fetch on a closed cursor and one after a failed open.
  ErsSatz e;
  EXPECT_EQ(SQLOpenNek162Ers("G2", "F"), 1);
  EXPECT_EQ(SQLFetchNek162Ers(&e), 0);
  EXPECT_EQ(e.ErsTla, 2);  // the newest level again in the newest schema
  SQLCloseNek162Ers();
  EXPECT_EQ(SQLFetchNek162Ers(&e), -9999);
  s->Commit();
  tdb->Exec("MANDANT1", "drop table Nek162Ers");
  EXPECT_EQ(SQLOpenNek162Ers("G1", "F"), 0);
  EXPECT_EQ(SQLFetchNek162Ers(&e), -9999);
  EXPECT_EQ(e.ErsAze, "T");
  SQLCloseNek162Ers();
}

TEST_F(ShiftsTest, FourValuesOfADay) {
  tdb->Exec("MANDANT1", "insert into Nek321Uzg values ('4711', '2024-03-05 00:00:00', 2, 10, 20, 30, 40)");
  // The same person and day as the row above, told apart only by the third column, so the read has
  // to use all three keys.
  tdb->Exec("MANDANT1", "insert into Nek321Uzg values ('4711', '2024-03-05 00:00:00', 3, 1, NULL, 3, 4)");
  UzgSatz u;
  ASSERT_EQ(SQLReadNek321Uzg("4711", 20240305, 2, &u), 1);
  EXPECT_EQ(std::vector<int32_t>({u.UzgGvz, u.UzgGnz, u.UzgMvz, u.UzgMnz}), std::vector<int32_t>({10, 20, 30, 40}));
  ASSERT_EQ(SQLReadNek321Uzg("4711", 20240305, 3, &u), 1);  // a NULL value is read as 0
  EXPECT_EQ(std::vector<int32_t>({u.UzgGvz, u.UzgGnz, u.UzgMvz, u.UzgMnz}), std::vector<int32_t>({1, 0, 3, 4}));
  // No row exists for 1. The miss returns 0 and leaves the record, so UzgGvz still holds the 1
  // from the previous read.
  EXPECT_EQ(SQLReadNek321Uzg("4711", 20240305, 1, &u), 0);
  EXPECT_EQ(u.UzgGvz, 1);
}

}  // namespace
}  // namespace qel
