/*
 * Checks how CZkaInfo gathers a day's rows into a slot and lays those without times into the free
 * stretches of the day. Rows come in through AddZeile or from the tables through LoadPeriode and
 * LoadTage. SplitTag derives the usable frame from the day record, the shift and the personal
 * working time, then fills the gaps around the timed rows. Both loads run that split themselves
 * for a day with timed rows and carry on if it fails. Slots are compared as one line of text, with
 * times in minutes from midnight.
 */
#include "period/zka_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "period/overtime_fixture.h"
#include "shared/run_state.h"
#include "support/process_state.h"

namespace qel {
namespace {

constexpr int32_t kTag = 20240306;

class ZkaInfoTest : public test::OvertimeTest {
 protected:
  void SetUp() override {
    OvertimeTest::SetUp();
    if (IsSkipped()) return;
    Ztg(kTag);
    // The shift written by Frame refers to R1. With AzpZgs at 0 the window between AzvGlv and
    // AzvGlb stays free time.
    Sql("insert into Nek141Azp (AzpNum, AzpZgs) values ('R1', 0)");
    Frame(360, 1200, 420, 1140);
  }
  // Working-time frame of the shift, and the day record's start and end.
  void Frame(int32_t mav, int32_t mab, int32_t glv, int32_t glb, const char* zpz = "NZ") {
    Sql("delete from Nek140Azv");
    Sql("insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvGlv, AzvGlb, AzvZpz, AzvAzp) values ('S1', " +
        D(20240101) + ", " + N(mav) + ", " + N(mab) + ", " + N(glv) + ", " + N(glb) + ", " + Q(zpz) + ", 'R1')");
  }
  // Both stamps are put on kTag, so an end below the start, such as 1320 and 120, stands for a day
  // that runs past midnight.
  void Day(int32_t von, int32_t bis) {
    Sql("delete from Nek327Tag");
    Sql("insert into Nek327Tag (TagPnr, TagTag, TagUhr, TagEnd) values ('P1', " + D(kTag) + ", '" +
        test::Stamp(kTag, von / 60, von % 60) + "', '" + test::Stamp(kTag, bis / 60, bis % 60) + "')");
  }
  // Leaves Lfn and Zpz unset, so the split has to supply them; Sto equals Std, so no minute counts
  // as offset earlier.
  static ZkaZeitscheibe R(const char* zkm, int32_t std, int32_t von = 0, int32_t bis = 0, char kind = 'M') {
    ZkaZeitscheibe z;
    z.Pnr = "P1";
    z.Dtm = kTag;
    z.Zkm = zkm;
    z.Von = von;
    z.Bis = bis;
    z.Std = z.Sto = std;
    z.Timed = von != 0 || bis != 0;
    z.Kind = kind;
    return z;
  }
  // "von-bis kind account minutes", timed rows marked with *.
  static std::string Text(const ZkaTag& s) {
    std::string out;
    // Free stretches have no account and 0 minutes. One before a timed row appears with kind M,
    // one after the last row with kind 0; the missing account leaves two blanks in the text.
    for (const ZkaZeitscheibe& z : s.Zeilen) {
      if (!out.empty()) out += ", ";
      out += std::to_string(z.Von) + "-" + std::to_string(z.Bis) + (z.Timed ? "*" : "") + " " +
             (z.Kind ? std::string(1, z.Kind) : "0") + " " + z.Zkm.c_str() + " " + std::to_string(z.Std);
    }
    return out;
  }
};

// With a timed row at 720 to 780, AAA takes 420 to 520, BBB 520 to 550, and 550 to 720 stays free.
// If both untimed rows share an account the stretch is not cut: it keeps 420 to 720 and carries
// 130 minutes, so Std can be less than Bis minus Von.
TEST_F(ZkaInfoTest, SplitLaysUntimedRowsIntoTheFreeFrame) {
  struct Case {
    const char* name;
    int32_t tagVon, tagBis;
    bool zgs;
    std::vector<ZkaZeitscheibe> rows;
    const char* slot;
    int32_t unplaced;
  } cases[] = {
      {"gap before a row after the day's end",
       420,
       1020,
       false,
       {R("MAR", 60, 1080, 1140)},
       "420-1080 M  0, 1080-1140* M MAR 60",
       0},
      {"the window is no free time",
       420,
       1020,
       true,
       {R("MAR", 60, 960, 1020)},
       "420-540 M  0, 900-960 M  0, 960-1020* M MAR 60",
       0},
      {"a free end of day is cut for another kind",
       420,
       1080,
       false,
       {R("MAR", 540, 420, 960), R("MAR", 90)},
       "420-960* M MAR 540, 960-1050 M MAR 90, 1050-1080 0  0",
       0},
      {"what finds no room is not laid out",
       420,
       1020,
       false,
       {R("MAR", 540, 420, 960), R("MAR", 100)},
       "420-960* M MAR 540, 960-1020 M MAR 60",
       40},
      // A row's rest stays its own, it is not laid out under the next row.
      {"the carry belongs to its row",
       420,
       1020,
       false,
       {R("MAR", 540, 420, 960), R("AAA", 100), R("BBB", 30)},
       "420-960* M MAR 540, 960-1020 M AAA 60",
       70},
      // A stretch holding another row's minutes is cut, not relabelled.
      {"accounts differ: cut",
       420,
       1020,
       false,
       {R("MAR", 60, 720, 780), R("AAA", 100), R("BBB", 30)},
       "420-520 M AAA 100, 520-550 M BBB 30, 550-720 M  0, 720-780* M MAR 60, 780-1020 0  0",
       0},
      {"same accounts: merged",
       420,
       1020,
       false,
       {R("MAR", 60, 720, 780), R("AAA", 100), R("AAA", 30)},
       "420-720 M AAA 130, 720-780* M MAR 60, 780-1020 0  0",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Day(c.tagVon, c.tagBis);
    Sql(std::string("update Nek141Azp set AzpZgs = ") + (c.zgs ? "1" : "0"));
    // With the flag on, 540 to 900 is blocked, so the free time before a row at 960 becomes 420 to
    // 540 and 900 to 960.
    Frame(360, 1200, c.zgs ? 540 : 420, c.zgs ? 900 : 1140);
    CZkaInfo info;
    for (const ZkaZeitscheibe& r : c.rows) ASSERT_TRUE(info.AddZeile(0, "WT", r));
    ASSERT_TRUE(info.SplitTag(0));
    const ZkaTag* s = info.GetSlot(0);
    EXPECT_EQ(Text(*s), c.slot);
    // Leftovers add up over the rows: 60 free minutes take 60 of AAA's 100, so its 40 and BBB's 30
    // make 70.
    EXPECT_EQ(s->Unplaced, c.unplaced);
    EXPECT_EQ(s->Dtm, kTag);
    for (int32_t i = 0; i < s->Count(); ++i) EXPECT_EQ(s->Zeilen[static_cast<std::size_t>(i)].Lfn > 0, true);
    if (s->Count() && s->Zeilen.back().Timed) {
      EXPECT_EQ(s->Zeilen.back().Zpz, "NZ");
    }
  }
}

TEST_F(ZkaInfoTest, FrameSources) {
  Day(420, 1020);
  CZkaInfo info;
  // The personal working time replaces the shift's frame.
  Sql("insert into Nek322Gaz (GazPnr, GazDtm, GazMav, GazMab, GazGlv, GazGlb) values ('P1', " + D(kTag) +
      ", 480, 900, 500, 800)");
  // The personal frame 480 to 900 cuts the day record's 420 to 1020 on both sides. Of the 500
  // untimed minutes, 120 fit before the timed row and 240 after it; 140 find no room.
  info.AddZeile(0, "WT", R("MAR", 60, 600, 660));
  info.AddZeile(0, "WT", R("MAR", 500));
  ASSERT_TRUE(info.SplitTag(0));
  EXPECT_EQ(Text(*info.GetSlot(0)), "480-600 M MAR 120, 600-660* M MAR 60, 660-900 M MAR 240");
  // Overnight frame: the end moves past midnight.
  Sql("delete from Nek322Gaz");
  // The ends of day and frame lie below their starts, so each gets 1440 added: 120 becomes 1560,
  // inside the frame of 1200 to 1680.
  Day(1320, 120);
  Frame(1200, 240, 1260, 180);
  CZkaInfo night;
  night.AddZeile(0, "WT", R("MAR", 60, 1380, 1440));
  ASSERT_TRUE(night.SplitTag(0));
  EXPECT_EQ(Text(*night.GetSlot(0)), "1320-1380 M  0, 1380-1440* M MAR 60, 1440-1560 0  0");
  // Without a day record the slot stays as it was.
  Sql("delete from Nek327Tag");
  CZkaInfo none;
  none.AddZeile(0, "WT", R("MAR", 60, 600, 660));
  none.AddZeile(0, "WT", R("MAR", 30));
  // A false return leaves the rows as they were added, so a caller can go on with the slot.
  EXPECT_FALSE(none.SplitTag(0));
  EXPECT_EQ(none.GetRC(), 1403);
  EXPECT_EQ(Text(*none.GetSlot(0)), "600-660* M MAR 60, 0-0 M MAR 30");
}

TEST_F(ZkaInfoTest, NormalTimeOffsetOfSnrRows) {
  Day(420, 1020);
  CZkaInfo info;
  info.AddZeile(0, "WT", R("SNR", 30, 900, 930, 'N'));
  info.AddZeile(0, "WT", R("SNR", 20, 0, 0, 'N'));
  info.AddZeile(0, "WT", R("SNR", 50, 0, 0, 'N'));
  // The slot falls from 100 SNR minutes to 70; the first untimed row is used up and disappears,
  // the second keeps 40.
  ASSERT_TRUE(info.SplitTag(0));
  // The 30 timed SNR minutes come off the untimed SNR rows in order: all 20
  // of the first, 10 of the second.
  EXPECT_EQ(Text(*info.GetSlot(0)), "420-900 N SNR 40, 900-930* N SNR 30, 930-1020 0  0");
}

TEST_F(ZkaInfoTest, LoadPeriodeOneSlotPerDayWithRows) {
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 2400, 1)");
  Ztgs(20240304, 20240305);
  Ztgs(20240307, 20240310);
  Day(420, 1020);
  // Fills seven slots first, so that the second load has old days to overwrite or clear.
  for (int32_t d = 20240304; d <= 20240310; ++d) Zka(d, 1, "MAR", 30, 30);
  CZkaInfo info;
  ASSERT_TRUE(info.LoadPeriode("P1", 20240304, 20240310, "KAL", "ABR", 1));
  EXPECT_EQ(info.GetSlotCount(), 7);
  Sql("delete from Nek331Zka");
  // Lfn 2 is inserted before 1 to show that Lfn decides the order in the slot.
  Zka(20240305, 2, "MAR", 40, 40);
  Zka(20240305, 1, "MAR", 20, 20);
  Zka(20240308, 1, "MAR", 60, 60);
  Zka(20240306, 1, "MAR", 70, 70, 600, 670);  // timed: the day is laid out
  ASSERT_TRUE(info.LoadPeriode("P1", 20240304, 20240310, "KAL", "ABR", 1));
  ASSERT_NE(info.GetSlot(2), nullptr);
  EXPECT_EQ(info.GetSlot(0)->Dtm, 20240305);
  EXPECT_EQ(Text(*info.GetSlot(0)), "0-0 M MAR 20, 0-0 M MAR 40");  // untimed only: as read, by Lfn
  EXPECT_EQ(Text(*info.GetSlot(1)), "420-600 M  0, 600-670* M MAR 70, 670-1020 0  0");
  EXPECT_EQ(info.GetSlot(2)->Dtm, 20240308);
  // Slot 3 had a day in the earlier load; now it has none, so walks stop there.
  EXPECT_EQ(info.GetSlot(3)->Dtm, 0);
  EXPECT_EQ(info.GetSlot(3)->Count(), 0);
}

TEST_F(ZkaInfoTest, LoadTageHasASlotForEveryDayOfTheperiod) {
  // 35 days: the slots follow the period, the last days are not dropped.
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 9000, 5)");
  // Together with 6 March from SetUp, 5 and 29 days make the 35.
  Ztgs(20240301, 20240305);
  Ztgs(20240307, 20240404);
  Zka(20240403, 1, "MAR", 30, 30);
  Sql("insert into Nek331Zkn (ZknPnr, ZknDtm, ZknLfn, ZknZkn, ZknZus, ZknKst, ZknKtr, ZknKrt, ZknVon, ZknBis, "
      "ZknStd, ZknSto, ZknPrz, ZknZu1, ZknPr1) values ('P1', " +
      D(20240403) + ", 1, 'NRM', '', 'K1', 'T', '0', 0, 0, 45, 45, 0, 'ZU1', 50)");
  CZkaInfo info;
  ASSERT_TRUE(info.LoadTage("P1", 20240301, 20240404, "KAL", "ABR", 5));
  EXPECT_EQ(info.GetSlotCount(), 35);
  // Slot 0 is 1 March, so 3 April is slot 31 + 2 = 33.
  const ZkaTag* s = info.GetSlot(33);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Dtm, 20240403);
  EXPECT_EQ(Text(*s), "0-0 M MAR 30, 0-0 N NRM 45");
  EXPECT_EQ(s->Zeilen[1].Zu1, "ZU1");
  EXPECT_EQ(s->Zeilen[1].Pr1, 50);
  EXPECT_EQ(info.GetSlot(5)->Count(), 0);  // a day without rows keeps its slot
}

TEST_F(ZkaInfoTest, AFailedSplitOfALoadIsReportedForThePersonAndDay) {
  qel::Run().AusgabeModus = 4;
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 2400, 1)");
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 9000, 5)");
  Zka(kTag, 1, "MAR", 70, 70, 600, 670);
  Zka(kTag, 2, "MAR", 30, 30);
  struct Case {
    const char* name;
    const char* spoil;  // statement that makes the split fail, or none
    const char* report;
  } cases[] = {
      {"the split succeeds", "", ""},
      {"no day record", "delete from Nek327Tag", "1071|SQLReadNek327TagUhrEnd|P1|2024-03-06 00:00:00"},
      {"no start in the day record", "update Nek327Tag set TagUhr = NULL",
       "1071|SQLReadNek327TagUhrEnd|P1|2024-03-06 00:00:00"},
      {"no shift", "delete from Nek140Azv", "1071|SQLReadNek140AzvTag|P1|2024-03-06 00:00:00"},
  };
  for (const Case& c : cases) {
    for (int32_t ztr : {1, 5}) {
      SCOPED_TRACE(std::string(c.name) + (ztr == 1 ? ", weekly load" : ", monthly load"));
      // Day and shift are rebuilt for each pass because the previous one may have spoilt them; the
      // spoiling statement has to come after.
      Day(420, 1020);
      Frame(360, 1200, 420, 1140);
      if (*c.spoil) Sql(c.spoil);
      tdb->Exec("NEKBASIS", "delete from Nek001Log");
      tdb->Exec("NEKBASIS", "delete from Nek001Err");
      CZkaInfo info;
      // A failed split does not fail the load, so the log and error rows are what shows it.
      ASSERT_TRUE(ztr == 1 ? info.LoadPeriode("P1", kTag, kTag, "KAL", "ABR", 1)
                           : info.LoadTage("P1", kTag, kTag, "KAL", "ABR", 5));
      db::Db().Commit();
      std::string logged, errors;
      for (const test::Row& r : tdb->Query("NEKBASIS", "select LogTErr, LogFkt, LogPnr, LogDtm from Nek001Log"))
        logged += test::RowText(r);
      for (const test::Row& r : tdb->Query("NEKBASIS", "select ErrKey, ErrPnr, ErrDat from Nek001Err"))
        errors += test::RowText(r);
      // A day record whose start is NULL is reported exactly like a missing one.
      EXPECT_EQ(logged, c.report);
      if (*c.report) {
        EXPECT_EQ(errors, "1071|P1|2024-03-06 00:00:00");
        // The slot goes on as read.
        EXPECT_EQ(Text(*info.GetSlot(0)), "600-670* M MAR 70, 0-0 M MAR 30");
      } else {
        EXPECT_EQ(errors, "");
        EXPECT_EQ(Text(*info.GetSlot(0)), "420-600 M MAR 30, 600-670* M MAR 70, 670-1020 0  0");
      }
    }
  }
}

TEST(ZkaInfoParse, ParseHHMM) {
  // 7 * 60 + 5 = 425. Hours past 23 are accepted, 26 * 60 + 30 = 1590, while text of three
  // characters or none gives -1.
  EXPECT_EQ(CZkaInfo::ParseHHMM("0705"), 425);
  EXPECT_EQ(CZkaInfo::ParseHHMM("2630"), 1590);
  EXPECT_EQ(CZkaInfo::ParseHHMM("070"), -1);
  EXPECT_EQ(CZkaInfo::ParseHHMM(""), -1);
}

}  // namespace
}  // namespace qel
