#include "period/weekly_calc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "db/session.h"
#include "period/overtime_fixture.h"
#include "shared/master_data_memory.h"
#include "shared/run_state.h"

namespace qel {
namespace {

// Mon 4 to Sun 10 March 2024: five working days of 462 minutes, target 2310.
constexpr int32_t kMo = 20240304, kFr = 20240308, kSo = 20240310;

class WeeklyCalcTest : public test::OvertimeTest {
 protected:
  void SetUp() override {
    OvertimeTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240401 - 100, 20240531);
    Bsv(20240101);
    Zkt("MAR", 2);
  }
  // The model with limits 2400 and 2700, the week's days and targets.
  void Week(int32_t zfm = 0, int32_t mo = kMo) {
    Bsd(1, zfm);
    Bs1(2400, "U25");
    Bs1(2700, "U50");
    Ztgs(mo, AddDays(mo, 6));
    for (int32_t d = mo; d < AddDays(mo, 5); d = AddDays(d, 1)) Qel(d, 462);
  }
  void Row(int32_t d, int32_t lfn, int32_t std) {
    Zka(d, lfn, "MAR", std, std);
    Zkb(d, "MAR", std);
  }
};

TEST_F(WeeklyCalcTest, PortionsUnderAtAndOverTheLimits) {
  struct Case {
    int32_t minutes;
    const char* rows;
  } cases[] = {
      {60, "MAR/1/03-08=0 U25/1/03-08=60"},                     // under the first limit
      {90, "MAR/1/03-08=0 U25/1/03-08=90"},                     // at the first
      {200, "MAR/1/03-08=0 U25/1/03-08=90 U50/1/03-08=110"},    // over the first
      {390, "MAR/1/03-08=0 U25/1/03-08=90 U50/1/03-08=300"},    // at the second
      {600, "MAR/1/03-08=210 U25/1/03-08=90 U50/1/03-08=300"},  // over both: the rest stays
  };
  Week();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutes);
    Sql("delete from Nek331Zka");
    Sql("delete from Nek331Zkb");
    Row(kFr, 1, c.minutes);
    Wochenberechnung("P1", kMo, kSo);
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(WeeklyCalcTest, NegativeMinutesFirstMakeUpTheTarget) {
  Week();
  Row(kFr, 1, 600);
  Zkb(kMo, "FEH", 120);
  Wochenberechnung("P1", kMo, kSo);
  // 120 of kind N (no times: the normal-time account), then 90 and 300 of kind M.
  EXPECT_EQ(Rows("ZkbZkt <> 'FEH'"), "MAR/1/03-08=90 NRM/1/03-08=120 U25/1/03-08=90 U50/1/03-08=300");
  EXPECT_NE(LogText().find("Info: Negstunden im Zeitraum = 120\n"), std::string::npos);
}

TEST_F(WeeklyCalcTest, CustomerVariantRunsWithoutNegativeMinutes) {
  // Clients 48306 and 07924 set the run's customer-variant flag at start-up.
  qel::Run().bKundenVariante = 1;
  Week();
  Row(kFr, 1, 600);
  Zkb(kMo, "FEH", 120);
  Wochenberechnung("P1", kMo, kSo);
  EXPECT_EQ(Rows("ZkbZkt <> 'FEH'"), "MAR/1/03-08=210 U25/1/03-08=90 U50/1/03-08=300");
  // The computed value is still what the log shows.
  EXPECT_NE(LogText().find("Info: Negstunden im Zeitraum = 120\n"), std::string::npos);
}

TEST_F(WeeklyCalcTest, RunningTotalAcrossDaysAndAlreadyOffsetMinutes) {
  Week();
  Row(kMo + 1, 1, 60);   // Tuesday
  Row(kMo + 3, 1, 100);  // Thursday
  Row(kFr, 1, 200);
  // 50 of Thursday's row already made up missing time: they count against
  // the week's 80 negative minutes.
  Sql("update Nek331Zka set ZkaSto = 150 where ZkaDtm = " + D(kMo + 3));
  Zkb(kMo, "FEH", 80);
  Wochenberechnung("P1", kMo, kSo);
  // Negative 30 left: Tuesday 30 N and 30 M, Thursday 60 M up to 2400 and
  // 40 M beyond, Friday 200 M on the 2700 line.
  EXPECT_EQ(Rows("ZkbZkt <> 'FEH' and ZkbZkt <> 'MAR'"),
            "NRM/1/03-05=30 U25/1/03-05=30 U25/1/03-07=60 U50/1/03-07=40 U50/1/03-08=200");
}

TEST_F(WeeklyCalcTest, AnOvertimeRowWithANullColumnIsValuedLikeTheOthers) {
  Week();
  Row(kMo + 1, 1, 60);
  Row(kFr, 1, 200);
  Sql("update Nek331Zka set ZkaZus = NULL, ZkaPrz = NULL where ZkaDtm = " + D(kMo + 1));
  Wochenberechnung("P1", kMo, kSo);
  EXPECT_EQ(Rows("ZkbZkt <> 'MAR'"), "U25/1/03-05=60 U25/1/03-08=30 U50/1/03-08=170");
  EXPECT_NE(LogText().find("Info: Verarbeiteter Tag: 20240305.\n"), std::string::npos);
}

TEST_F(WeeklyCalcTest, AWeekPastTheTopLimitLeavesLaterWeeksCalculated) {
  Week();
  Ztgs(kMo + 7, kSo + 7);
  for (int32_t d = kMo + 7; d < kMo + 12; ++d) Qel(d, 462);
  Row(kFr, 1, 600);
  Row(kFr + 7, 1, 60);
  Wochenberechnung("P1", kMo, kSo + 7);
  EXPECT_EQ(Std("MAR", kFr), "210");
  EXPECT_EQ(Std("U25", kFr + 7), "60");
  EXPECT_NE(LogText().find("Ende Wochenberechnung Pnr: P1\n"), std::string::npos);
}

TEST_F(WeeklyCalcTest, WeekSplitByTheMonthEndPostsThePreviousMonthTwice) {
  // Mon 29 April to Sun 5 May, weekly settlement: 29 and 30 April are the
  // previous-month part.
  Week(1, 20240429);
  Zkb(20240428, "U25", 11, 4);  // outside the part: kept
  Zkb(20240429, "XYZ", 22, 4);  // inside: deleted first
  Zkt("U25", 0, "Z25");
  Row(20240430, 1, 150);
  Row(20240502, 1, 300);
  Wochenberechnung("P1", 20240429, 20240505);
  EXPECT_EQ(Rows("ZkbZkt <> 'MAR'"),
            "U25/1/04-30=90 U25/4/04-28=11 U25/4/04-30=90 U50/1/04-30=60 U50/1/05-02=240 U50/4/04-30=60 "
            "Z25/1/04-30=90");
  // The linked account gets no period-type-4 row.
  // Taking minutes off the overtime account stays a day posting only.
  EXPECT_EQ(Rows("ZkbZkt = 'MAR'"), "MAR/1/04-30=0 MAR/1/05-02=60");
}

TEST_F(WeeklyCalcTest, WeeksOfThePeriod) {
  Bsd(1, 0);
  CWochBer ber("P1", 20240306, 20240308);  // Wednesday to Friday
  ASSERT_TRUE(ber.ReadAbrKal() && ber.ReadInfos() && ber.ErmittleWochen());
  ASSERT_EQ(ber.GetWochenAnzahl(), 1);
  const CWochenArray& w = ber.GetWochen();
  EXPECT_EQ((std::vector{w.GetVon(0), w.GetBis(0), w.GetWochenBeginn(0), w.GetWochenEnde(0)}),
            (std::vector{20240306, 20240308, 20240304, 20240310}));

  struct Case {
    int32_t zfm, von, bis;
    std::vector<int32_t> weeks;  // four dates per week
  } cases[] = {
      {0, 20240304, 20240304, {20240304, 20240304, 20240304, 20240310}},  // a single Monday
      {0, 20240307, 20240307, {20240307, 20240307, 20240304, 20240310}},  // a single Thursday
      {0, 20240306, 20240317, {20240306, 20240310, 20240304, 20240310, 20240311, 20240317, 20240311, 20240317}},
      // Weekly settlement: the first week keeps no Monday, a week without its
      // Sunday in the period is not counted.
      {1, 20240306, 20240317, {20240306, 20240310, 0, 20240310, 20240311, 20240317, 20240311, 20240317}},
      {1, 20240306, 20240315, {20240306, 20240310, 0, 20240310}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.von);
    Sql("update Nek150Bsd set BsdZfm = " + N(c.zfm));
    ClearMasterDataMemory();  // the edited model is read as a new request reads it
    CWochBer b("P1", c.von, c.bis);
    ASSERT_TRUE(b.ReadAbrKal() && b.ReadInfos() && b.ErmittleWochen());
    std::vector<int32_t> got;
    for (int32_t i = 0; i < b.GetWochenAnzahl(); ++i) {
      const CWochenArray& a = b.GetWochen();
      got.insert(got.end(), {a.GetVon(i), a.GetBis(i), a.GetWochenBeginn(i), a.GetWochenEnde(i)});
    }
    EXPECT_EQ(got, c.weeks);
  }
}

TEST_F(WeeklyCalcTest, LogLines) {
  Week();
  Zkt("M%dX", 2);
  Zka(kFr, 1, "M%dX", 120, 120);
  Zkb(kFr, "M%dX", 120);
  Wochenberechnung("P1", kMo, kSo);
  std::string log = LogText();
  EXPECT_EQ(log.rfind("\n\nWochenberechnung         ", 0), 0u);
  for (const char* line :
       {"\nPnr:       P1  Zeitraum: 20240304 - 20240310\n--------------------------------------------\n",
        "Info: Berechne von: 20240304, bis: 20240310\n", "Info: Sollstunden im Zeitraum = 2310\n",
        "Info: Iststunden im Zeitraum = 0\n", "Info: Negstunden im Zeitraum = 0\n",
        "Info: Verarbeiteter Tag: 20240308.\n", "Info: UpdZeitkonto: Mehrarbeitskonto = M%dX\n",
        "Info: UpdZeitkonto: Stundengrenze = 2400\n", "Info: UpdZeitkonto: Stunden = 90\n",
        "Info: UpdZeitkonto: Stunden ohne Zuschlag = 0\n", "Info: UpdZeitkonto: Zeitart = M\n",
        "Info: UpdZeitkonto: Stundengrenze = 2700\n", "Info: UpdZeitkonto: Stunden = 30\n",
        "Fehler: Verrechnungsart(1) Tagestyp RC: 1403\n", "Ende Wochenberechnung Pnr: P1\n"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

TEST_F(WeeklyCalcTest, InformationStopsAndFailures) {
  struct Case {
    const char* setup;
    const char* line;
  } cases[] = {
      {"update Nek150Bsd set BsdWoa = 5", "Info: Keine Wochenberechnung eingestellt\n"},
      {"update Nek150Bs1 set Bs1Ztr = 5", "Info: Keine Stundengrenze für Wochenberechnung vorhanden\n"},
      {"delete from Nek150Bsd", "Fehler: Infos zur Wochenberechnung können nicht ermittelt werden. lRC = 0\n"},
      {"delete from Nek310Bsv", "Fehler: Abrechnungsmodell und Kalender können nicht ermittelt werden. lRC = 1403\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    tdb.reset();
    SetUp();
    Week();
    Row(kFr, 1, 600);
    Sql(c.setup);
    Wochenberechnung("P1", kMo, kSo);
    std::string log = LogText();
    EXPECT_NE(log.find(c.line), std::string::npos);
    EXPECT_EQ(log.find("Ende Wochenberechnung"), std::string::npos);
    EXPECT_EQ(Std("MAR", kFr), "600");
    std::remove("log#wchber.txt");
  }
}

TEST_F(WeeklyCalcTest, TheLogIsRotatedBeforeTheNextLine) {
  Week();
  {
    std::ofstream big("log#wchber.txt", std::ios::binary);
    big << std::string(kWochBerLogMax + 1, 'x');
    std::ofstream old("log#wchold.txt", std::ios::binary);
    old << "older";
  }
  Wochenberechnung("P1", kMo, kSo);
  std::ifstream old("log#wchold.txt", std::ios::binary | std::ios::ate);
  EXPECT_EQ(static_cast<long>(old.tellg()), kWochBerLogMax + 1);
  EXPECT_EQ(LogText().rfind("\n\nWochenberechnung", 0), 0u);
}

TEST_F(WeeklyCalcTest, StatementsPerWeek) {
  Week();
  Ztgs(kMo + 7, kSo + 7);
  for (int32_t d = kMo; d < kMo + 12; ++d) {
    if (d >= kMo + 5 && d < kMo + 7) continue;
    if (d >= kMo + 7) Qel(d, 462);
    Zka(d, 1, "MAR", 30, 30, 1000, 1030);  // timed rows: the day frames are read too
    Zka(d, 2, "MAR", 30, 30);
    Zkb(d, "MAR", 60);
  }
  Zkt("U25");
  Zkt("U50");
  auto run = [&](int32_t bis) {
    db::Db().Commit();
    db::Db().ResetStats();
    Wochenberechnung("P1", kMo, bis);
    return db::Db().stats();
  };
  db::Stats one = run(kSo);
  Sql("delete from Nek331Zkb");
  Sql("delete from Nek331Zka where ZkaDtm > " + D(kSo));
  for (int32_t d = kMo; d < kMo + 12; ++d)
    if (d < kMo + 5 || d >= kMo + 7) Zkb(d, "MAR", 60);
  for (int32_t d = kMo + 7; d < kMo + 12; ++d) {
    Zka(d, 1, "MAR", 30, 30, 1000, 1030);
    Zka(d, 2, "MAR", 30, 30);
  }
  db::Stats two = run(kSo + 7);
  uint64_t perWeek = two.Statements() - one.Statements();
  uint64_t cursorsPerWeek = two.cursorOpen - one.cursorOpen;
  RecordProperty("statements_per_week", std::to_string(perWeek));
  auto u = [](uint64_t v) { return static_cast<unsigned long long>(v); };
  std::printf(
      "statements: one week %llu (cursors %llu), a further week %llu: cursors %llu, other selects %llu, "
      "inserts %llu, updates %llu, deletes %llu\n",
      u(one.Statements()), u(one.cursorOpen), u(perWeek), u(cursorsPerWeek),
      u(two.select - one.select - cursorsPerWeek), u(two.insert - one.insert), u(two.update - one.update),
      u(two.del - one.del));
  // Balances, overtime rows and day frames: one cursor each per week.
  EXPECT_EQ(cursorsPerWeek, 3u);
}

}  // namespace
}  // namespace qel
