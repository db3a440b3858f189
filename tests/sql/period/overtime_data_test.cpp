/*
 * Exercises the overtime routines on one person, P1: calendar and employment lookups, the time
 * frames of a day, the overtime rows, and the sums written back to the balance slots. List reads
 * come as open, fetch and close; fetch gives 0 for each row and 1403 after the last. The day
 * assignment in Nek329Ztg ties much of this together, since its day type, rule and shift decide
 * which frames and weekly lines apply. Helpers build the rows as SQL text, and changes are
 * committed before tdb reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sql/period/overtime_days.h"
#include "sql/period/overtime_rows.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

class OvertimeDataTest : public test::DbTest {
 protected:
  void Sql(const std::string& s) { tdb->Exec("MANDANT1", s); }
  static std::string D(int32_t d) { return "'" + Stamp(d) + "'"; }
  void Ztg(int32_t d, const char* ttp, const char* vra = "VR", const char* azt = "S1") {
    Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgTtp, ZtgVra, ZtgAzt) values ('P1', " + D(d) + ", '" + ttp + "', '" +
        vra + "', '" + azt + "')");
  }
  // std is text so that a test can pass NULL as well as a number. The default ztr of 1 makes a day
  // row; other values must stay out of the day sums.
  void Zkb(int32_t d, const char* zkt, const char* kst, const std::string& std, int ztr = 1) {
    Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) values ('P1', " +
        std::to_string(ztr) + ", " + D(d) + ", '" + kst + "', 'T', '0', '" + zkt + "', " + std + ")");
  }
  // Nek331Zka and Nek331Zkn differ here only in column prefix and in the account column, ZkaZkm
  // against ZknZkn. zkm goes into the SQL unquoted, so a caller passes 'M1' with its quotes or a
  // bare NULL.
  void Zka(const char* table, int32_t d, int lfn, const char* zkm, int std, const std::string& sto) {
    std::string p = std::string(table) == "Nek331Zka" ? "Zka" : "Zkn";
    std::string acct = p == "Zka" ? "ZkaZkm" : "ZknZkn";
    Sql("insert into " + std::string(table) + " (" + p + "Pnr, " + p + "Dtm, " + p + "Lfn, " + acct + ", " + p +
        "Zus, " + p + "Kst, " + p + "Ktr, " + p + "Krt, " + p + "Von, " + p + "Bis, " + p + "Std, " + p + "Sto, " + p +
        "Prz, " + p + "Zu1, " + p + "Pr1) values ('P1', " + D(d) + ", " + std::to_string(lfn) + ", " + zkm +
        ", 'ZUS', 'K1', 'T', '0', 480, 540, " + std::to_string(std) + ", " + sto + ", 25, 'ZU1', 50)");
  }
};

TEST_F(OvertimeDataTest, CalendarEmploymentAndDayFrames) {
  tdb->AddCalendar(20240125, 20240305);
  int32_t day = 0;
  // The calendar ends on 20240305, before the date asked for; only the days of the month before
  // have to be there.
  ASSERT_EQ(SQLGetLastDayPrevMonth(20240315, &day), 0);
  EXPECT_EQ(day, 20240229);
  day = 7;
  EXPECT_EQ(SQLGetLastDayPrevMonth(20240110, &day), 1403);  // no earlier month in the calendar
  EXPECT_EQ(day, 7);

  ASSERT_EQ(SQLOpenNek133BakWB(20240301, 20240303), 0);
  std::vector<int32_t> days;
  int32_t wtg = 0, rc;
  while ((rc = SQLFetchNek133BakWB(&day, &wtg)) == 0) days.push_back(day * 10 + wtg);
  EXPECT_EQ(rc, 1403);
  // Date * 10 + weekday puts both outputs in one number: 20240301 was a Friday, so 202403015.
  // Weeks count from Monday as 1 to Sunday as 7.
  EXPECT_EQ(days, (std::vector<int32_t>{202403015, 202403026, 202403037}));
  SQLCloseNek133BakWB();

  Sql("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAbr, BsvKal, BsvMon) values ('P1', " + D(20240101) + ", " +
      D(20240131) + ", 'ABR1', 'KAL', 9600)");
  Sql("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAbr) values ('P1', " + D(20240201) + ", 'ABR2')");
  Fixed<13> abr;
  Fixed<5> kal;
  int32_t mon = 5;
  ASSERT_EQ(SQLReadNek310BsvAbrKalMon(&abr, &kal, "P1", 20240131, &mon), 0);
  EXPECT_EQ(std::string(abr) + "/" + std::string(kal) + "/" + std::to_string(mon), "ABR1/KAL/9600");
  // The open row from 20240201 has no BsvKal or BsvMon; kal and mon still hold KAL and 9600 from
  // the read before and must be overwritten.
  ASSERT_EQ(SQLReadNek310BsvAbrKalMon(&abr, &kal, "P1", 20240301, &mon), 0);  // NULLs as 0 and empty
  EXPECT_EQ(std::string(abr) + "/" + std::string(kal) + "/" + std::to_string(mon), "ABR2//0");
  ASSERT_EQ(SQLReadNek310BsvAbrKal(&abr, &kal, "P1", 20240115), 0);
  EXPECT_EQ(abr, "ABR1");
  // No employment on that day: unlike with a NULL column, the outputs keep their earlier values.
  EXPECT_EQ(SQLReadNek310BsvAbrKal(&abr, &kal, "P1", 20231231), 1403);
  EXPECT_EQ(abr, "ABR1");

  Ztg(20240301, "WT");
  Ztg(20240302, "SA", "VR", "S2");
  Sql("insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', " + D(20240303) + ")");
  ASSERT_EQ(SQLOpenNek329ZtgTtp("P1", 20240301, 20240303), 0);
  std::vector<std::string> ttps;
  Fixed<3> ttp;
  while (SQLFetchNek329ZtgTtp(&day, &ttp) == 0) ttps.push_back(std::to_string(day) + ttp.c_str());
  // The third day has no day type; it is still delivered, with empty text, instead of ending the
  // list.
  EXPECT_EQ(ttps, (std::vector<std::string>{"20240301WT", "20240302SA", "20240303"}));
  SQLCloseNek329ZtgTtp();

  // Shift version valid on the day, its rule's Zgs; the personal time over the frame.
  Sql("insert into Nek141Azp (AzpNum, AzpZgs) values ('R1', 1440)");
  // An older version of S1 that ends the day before the one asked for. Its values 1 to 4 and OLD
  // would show up if the validity dates were ignored.
  Sql("insert into Nek140Azv (AzvNum, AzvGvo, AzvGbi, AzvMav, AzvMab, AzvGlv, AzvGlb, AzvZpz, AzvAzp) values "
      "('S1', " +
      D(20240101) + ", " + D(20240229) + ", 1, 2, 3, 4, 'OLD', 'R1')");
  Sql("insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvGlv, AzvGlb, AzvZpz, AzvAzp) values "
      "('S1', " +
      D(20240301) + ", 360, 1200, 420, 1140, 'NZ', 'R1')");
  Sql("insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvGlv, AzvAzp) values "
      "('S2', " +
      D(20240101) + ", 360, 1200, 420, 'R1')");
  AzvInfo info;
  // Set beforehand to show that the shift read fills its own fields and leaves DayStart and DayEnd
  // alone.
  info.DayStart = 11;
  info.DayEnd = 22;
  // The path runs from the day assignment to shift S1, to its version valid on 20240301, and
  // through AzvAzp to rule R1, which gives the 1440 in Zgs.
  ASSERT_EQ(SQLReadNek140AzvTag("P1", 20240301, &info), 0);
  EXPECT_EQ((std::vector{info.DayStart, info.DayEnd, info.Mab, info.Mav, info.Glv, info.Glb, info.Zgs}),
            (std::vector{11, 22, 1200, 360, 420, 1140, 1440}));
  EXPECT_EQ(info.Zpz, "NZ");
  EXPECT_EQ(SQLReadNek140AzvTag("P1", 20240302, &info), -1405);  // AzvGlb NULL without indicator
  EXPECT_EQ(info.Mab, 1200);
  EXPECT_EQ(SQLReadNek322GazTag("P1", 20240301, &info), 1403);
  Sql("insert into Nek322Gaz (GazPnr, GazDtm, GazMav, GazMab, GazGlv, GazGlb) values ('P1', " + D(20240301) +
      ", 300, 1300, 400, 1200)");
  // The personal time replaces the four frame values, for example Mab 1200 by 1300, and leaves Zgs
  // at 1440 from the shift read. So the shift has to be read first and the personal time laid over
  // it.
  ASSERT_EQ(SQLReadNek322GazTag("P1", 20240301, &info), 0);
  EXPECT_EQ((std::vector{info.Mab, info.Mav, info.Glv, info.Glb, info.Zgs}), (std::vector{1300, 300, 400, 1200, 1440}));

  Sql("insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl, Vr1Zgs, Vr1Mzp) values ('VR', 'WT', 'FHL', 'ZGS', 'MZP')");
  Vr1Satz vr1;
  // The rule is found by number and day type together. Vr1Zzp is NULL and adds nothing to the
  // expected text.
  ASSERT_EQ(SQLReadNek151Vr1Tag("P1", 20240301, &vr1), 0);
  EXPECT_EQ(std::string(vr1.Vr1Num) + vr1.Vr1Ttp.c_str() + vr1.Vr1Fhl.c_str() + vr1.Vr1Zgs.c_str() +
                vr1.Vr1Mzp.c_str() + vr1.Vr1Zzp.c_str(),
            "VRWTFHLZGSMZP");
  // That day uses the same rule number but type SA, for which no rule row exists.
  EXPECT_EQ(SQLReadNek151Vr1Tag("P1", 20240302, &vr1), 1403);

  Sql("insert into Nek327Tag (TagPnr, TagTag, TagUhr, TagEnd) values ('P1', " + D(20240301) + ", '" +
      Stamp(20240301, 7, 5) + "', '" + Stamp(20240301, 16, 30) + "')");
  Fixed<4> uhr, end;
  ASSERT_EQ(SQLReadNek327TagUhrEnd("P1", 20240301, &uhr, &end), 0);
  EXPECT_EQ(std::string(uhr) + "-" + end.c_str(), "0705-1630");
}

TEST_F(OvertimeDataTest, OvertimeRowsSumsAndBalanceSlots) {
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 600, 1)");
  // A second WT line with the same Bs1Ztr; a plain join would deliver each WT row twice.
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 900, 1)");  // no double rows
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'SA', 600, 5)");
  Ztg(20240304, "WT");
  Ztg(20240305, "WT");
  Ztg(20240306, "SA");
  for (const char* t : {"Nek331Zka", "Nek331Zkn"}) {
    // Inserted out of order, so the expected list proves sorting by date and then by Lfn.
    Zka(t, 20240305, 2, "'M1'", 30, "30");
    Zka(t, 20240304, 7, "'M1'", 40, "40");
    Zka(t, 20240304, 3, "'M1'", 50, "60");
    Zka(t, 20240304, 4, "'M1'", 10, "0");   // nothing posted
    Zka(t, 20240304, 5, "NULL", 70, "70");  // no account
    Zka(t, 20240306, 1, "'M1'", 80, "80");  // day type without a weekly line
  }
  using OpenFn = int32_t (*)(const char*, int32_t, int32_t, const char*, const char*, int32_t);
  using FetchFn = int32_t (*)(ZkaSatz*, Fixed<3>*);
  struct Family {
    OpenFn open;
    FetchFn fetch;
    int32_t (*close)();
  } families[] = {{SQLOpenNek331ZkaBs1, SQLFetchNek331ZkaBs1, SQLCloseNek331ZkaBs1},
                  {SQLOpenNek331ZknBs1, SQLFetchNek331ZknBs1, SQLCloseNek331ZknBs1}};
  for (int f = 0; f < 2; ++f) {
    ASSERT_EQ(families[f].open("P1", 20240301, 20240310, "KAL", "ABR", 1), 0);
    ZkaSatz r;
    Fixed<3> ttp;
    std::vector<std::string> got;
    int32_t rc;
    while ((rc = families[f].fetch(&r, &ttp)) == 0)
      got.push_back(std::to_string(r.Dtm) + "/" + std::to_string(r.Lfn) + "/" + std::to_string(r.Std) + "/" +
                    std::to_string(r.Sto) + ttp.c_str());
    EXPECT_EQ(rc, 1403);
    EXPECT_EQ(got, (std::vector<std::string>{"20240304/3/50/60WT", "20240304/7/40/40WT", "20240305/2/30/30WT"}));
    // The last fetch gave 1403, yet r still holds the third row: running out of rows doesn't clear
    // the record.
    EXPECT_EQ(std::string(r.Pnr) + r.Zkm.c_str() + r.Zus.c_str() + r.Kst.c_str() + r.Ktr.c_str() + r.Krt.c_str(),
              "P1M1ZUSK1T0");
    EXPECT_EQ((std::vector{r.Von, r.Bis, r.Prz, r.Pr1}), (std::vector{480, 540, 25, 50}));
    EXPECT_EQ(r.Zu1, "ZU1");
    families[f].close();
  }

  int32_t sum = -1;
  ASSERT_EQ(SQLGetSumMehrarbeit(&sum, "ABR", "P1", 20240301, 20240310, 1), 0);
  // Adds Std, not Sto, so the row of 50/60 counts 50. The 10 with nothing posted is included here
  // although the fetch skips it; the row without an account and the SA day stay out.
  EXPECT_EQ(sum, 50 + 40 + 10 + 30);
  ASSERT_EQ(SQLGetSumMehrarbeit(&sum, "ABR", "P1", 20240301, 20240310, 7), 0);
  EXPECT_EQ(sum, 0);

  // Target of days whose day note pays no target.
  Sql("insert into Nek131Fcd (FcdNum, FcdBza) values ('K', NULL)");
  Sql("insert into Nek131Fcd (FcdNum, FcdBza) values ('U', 1)");
  // Each of the three days has a target of 480. Only code K, whose FcdBza is NULL, lets its day
  // count; U with 1 and the day without a note don't, so the sum is a single 480.
  Sql("insert into Nek327Tag (TagPnr, TagTag, TagQel) values ('P1', " + D(20240304) + ", 'K')");
  Sql("insert into Nek327Tag (TagPnr, TagTag, TagQel) values ('P1', " + D(20240305) + ", 'U')");
  Sql("insert into Nek327Tag (TagPnr, TagTag) values ('P1', " + D(20240306) + ")");
  for (int32_t d : {20240304, 20240305, 20240306})
    Sql("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSol) values ('P1', 1, " + D(d) + ", 480)");
  ASSERT_EQ(SQLGetSollStdBAZ(&sum, "P1", 20240301, 20240310), 0);
  EXPECT_EQ(sum, 480);

  // Balance slots: the sum over every account of the slot and every cost object.
  Sql("insert into Nek130Zkt (ZktNum, ZktSnr) values ('GLZ', 2)");
  Sql("insert into Nek130Zkt (ZktNum, ZktSnr) values ('GL2', 2)");
  Sql("insert into Nek130Zkt (ZktNum, ZktSnr) values ('U8', 8)");
  Sql("insert into Nek130Zkt (ZktNum, ZktSnr) values ('U3', 3)");
  // Slot 2 belongs to GLZ and GL2, so the day gives 60 + 0 - 15 = 45. The 999 has ZkbZtr 2 and
  // must not count.
  Zkb(20240304, "GLZ", "K1", "60");
  Zkb(20240304, "GLZ", "K2", "NULL");
  Zkb(20240304, "GL2", "K1", "-15");
  Zkb(20240304, "GLZ", "K1", "999", 2);  // a week row
  Zkb(20240304, "U8", "K1", "5");
  Sql("update Nek320Qel set QelSa2 = 1, QelSa3 = 7 where QelDtm = " + D(20240304));
  EXPECT_EQ(SQLUpdateNek320QelSaN("P1", 20240304, 2), 0);
  EXPECT_EQ(SQLUpdateNek320QelSaN("P1", 20240304, 8), 0);  // read, nothing to update
  // U3 owns slot 3 but has no posting on that day: nothing is updated, and QelSa3 keeps its 7
  // instead of becoming 0.
  EXPECT_EQ(SQLUpdateNek320QelSaN("P1", 20240304, 3), 1403);
  ASSERT_EQ(s->Commit(), 0);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select QelSa2 || '/' || QelSa3 from Nek320Qel where QelDtm = " + D(20240304)),
            "45/7");

  int32_t minutes = 9;
  EXPECT_EQ(SQLReadNek331ZkbStdWB("P1", 20240304, "U8", &minutes), 0);
  EXPECT_EQ(minutes, 5);
  EXPECT_EQ(SQLReadNek331ZkbStdWB("P1", 20240305, "U8", &minutes), 1403);
  EXPECT_EQ(minutes, 0);

  Fixed<5> acct;
  ASSERT_EQ(SQLReadNek130ZktBySnr(3, &acct), 0);
  EXPECT_EQ(acct, "U3");
  // GLZ and GL2 both have number 2; 1422 is Oracle's number for more than one row, and acct stays
  // as it was.
  EXPECT_EQ(SQLReadNek130ZktBySnr(2, &acct), -1422);
  EXPECT_EQ(acct, "U3");

  // Only this row should go: it lies on the last day of the range, which counts. The next one is a
  // day too late, the third has another ZkbZtr.
  Zkb(20240310, "U8", "K1", "1", 4);
  Zkb(20240311, "U8", "K1", "1", 4);
  Zkb(20240305, "U8", "K1", "1", 1);
  EXPECT_EQ(SQLDeleteNek331ZkbZtr("P1", 20240301, 20240310, 4), 0);
  ASSERT_EQ(s->Commit(), 0);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkb where ZkbZtr = 4"), "1");
  EXPECT_EQ(SQLDeleteNek331ZkbZtr("P1", 20240301, 20240310, 4), 1403);
}

// Rows of other programs may leave a column NULL: the row is delivered with
// empty text or 0 there, not with the previous row's value, and the rows
// after it still come.
TEST_F(OvertimeDataTest, OvertimeRowsReadNullColumnsAsEmptyOrZero) {
  Sql("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('ABR', 'WT', 600, 1)");
  for (int32_t d = 20240304; d <= 20240306; ++d) Ztg(d, "WT");
  // One nullable column: its name without the table prefix, a reader for the matching field, and
  // the text expected with and without a value. The account isn't listed, as a row without one is
  // never delivered.
  struct Column {
    const char* name;
    std::string (*value)(const ZkaSatz&);
    const char* full;
    const char* null;
  } columns[] = {
      {"Zus", [](const ZkaSatz& r) { return std::string(r.Zus.c_str()); }, "ZUS", ""},
      {"Kst", [](const ZkaSatz& r) { return std::string(r.Kst.c_str()); }, "K1", ""},
      {"Ktr", [](const ZkaSatz& r) { return std::string(r.Ktr.c_str()); }, "T", ""},
      {"Krt", [](const ZkaSatz& r) { return std::string(r.Krt.c_str()); }, "0", ""},
      {"Von", [](const ZkaSatz& r) { return std::to_string(r.Von); }, "480", "0"},
      {"Bis", [](const ZkaSatz& r) { return std::to_string(r.Bis); }, "540", "0"},
      {"Std", [](const ZkaSatz& r) { return std::to_string(r.Std); }, "30", "0"},
      {"Prz", [](const ZkaSatz& r) { return std::to_string(r.Prz); }, "25", "0"},
      {"Zu1", [](const ZkaSatz& r) { return std::string(r.Zu1.c_str()); }, "ZU1", ""},
      {"Pr1", [](const ZkaSatz& r) { return std::to_string(r.Pr1); }, "50", "0"},
  };
  using OpenFn = int32_t (*)(const char*, int32_t, int32_t, const char*, const char*, int32_t);
  using FetchFn = int32_t (*)(ZkaSatz*, Fixed<3>*);
  struct Family {
    const char* table;
    OpenFn open;
    FetchFn fetch;
    int32_t (*close)();
  } families[] = {{"Nek331Zka", SQLOpenNek331ZkaBs1, SQLFetchNek331ZkaBs1, SQLCloseNek331ZkaBs1},
                  {"Nek331Zkn", SQLOpenNek331ZknBs1, SQLFetchNek331ZknBs1, SQLCloseNek331ZknBs1}};
  for (const Family& f : families) {
    const std::string p = std::string(f.table) == "Nek331Zka" ? "Zka" : "Zkn";
    for (const Column& c : columns) {
      SCOPED_TRACE(std::string(f.table) + " " + c.name);
      // Starts each round from full rows, so that just one column is NULL at a time.
      Sql(std::string("delete from ") + f.table);
      Zka(f.table, 20240304, 1, "'M1'", 30, "30");
      Zka(f.table, 20240305, 1, "'M1'", 30, "30");
      Zka(f.table, 20240306, 1, "'M1'", 30, "30");
      // The NULL sits in the middle row: a value left over from the first row would show there,
      // and the third row proves that the fetch goes on.
      Sql(std::string("update ") + f.table + " set " + p + c.name + " = NULL where " + p + "Dtm = " + D(20240305));
      ASSERT_EQ(f.open("P1", 20240301, 20240310, "KAL", "ABR", 1), 0);
      ZkaSatz r;
      Fixed<3> ttp;
      std::vector<std::string> got;
      int32_t rc;
      while ((rc = f.fetch(&r, &ttp)) == 0) got.push_back(std::to_string(r.Dtm) + " " + c.value(r));
      // Closed before the checks, so the next round can open the same list again.
      f.close();
      EXPECT_EQ(rc, 1403);
      EXPECT_EQ(got, (std::vector<std::string>{"20240304 " + std::string(c.full), "20240305 " + std::string(c.null),
                                               "20240306 " + std::string(c.full)}));
    }
  }
}

}  // namespace
}  // namespace qel
