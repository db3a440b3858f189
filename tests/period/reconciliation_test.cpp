#include "period/reconciliation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db/session.h"
#include "period/reconciliation_data.h"
#include "shared/master_data_memory.h"
#include "shared/run_state.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

class ReconciliationTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (!tdb) return;
    // The calculations write their logs into the working directory.
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(tdb->dir());
    tdb->AddCalendar(20240101, 20240630);
    for (const char* row : {"insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('KM', 31, 0)",
                            "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('PM', 1, 15)",
                            "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('KW', 32, 0)",
                            "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('KX', 7, 0)",
                            "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('KT', -1, 0)",
                            "insert into Nek330Abr values ('KT', 1, '2024-03-01 00:00:00', '2024-03-31 00:00:00', 0)",
                            "insert into Nek330Abr values ('KT', 2, '2024-04-01 00:00:00', '2024-04-30 00:00:00', 0)"})
      tdb->Exec("MANDANT1", row);
  }

  void TearDown() override {
    if (!old_.empty()) std::filesystem::current_path(old_);
    DbTest::TearDown();
  }
  std::filesystem::path old_;

  // The periods the search gives over the range, "von-bis" each.
  std::string Periods(const char* akr, int32_t woa, int32_t zfm, int32_t von, int32_t bis) {
    std::string s;
    int32_t v = 0, b = 0;
    for (int guard = 0; guard < 20; ++guard) {
      const int32_t pv = v, pb = b;
      if (!SQLGetNextWeek(akr, woa, zfm, von, bis, &v, &b)) break;
      if (v == pv && b == pb) return s + "same";
      s += std::to_string(v % 10000) + "-" + std::to_string(b % 10000) + " ";
    }
    return s;
  }

  // A weekly person: model M1 (weekly, whole weeks), circle KM, absence
  // account FHL by the day rule, overtime on UEB; every day counts.
  void WeeklyPerson(int32_t zfm = 1, int32_t woa = 1) {
    for (const char* row :
         {"insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('UEB', 2, 0)",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('FHL', 0, 0)",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('FEH', 0, 0)",
          "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V1', 'AT', 'FHL')",
          // The weekly calculation leaves overtime below the limit where it is.
          "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr, Bs1Zkm, Bs1Prz) values ('M1', 'AT', 2400, 1, 'UEB', "
          "0)",
          "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr) values ('P1', '2024-01-01 00:00:00', 'KM', 'M1')"})
      tdb->Exec("MANDANT1", row);
    tdb->Exec("MANDANT1", "insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdNmv) values ('M1', ?1, ?2, 0)",
              {std::to_string(woa), std::to_string(zfm)});
    for (int32_t d = 20240304; d <= 20240331; ++d)
      tdb->Exec("MANDANT1",
                "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd, ZtgTtp, ZtgVra) values ('P1', ?1, 'M1', 'AT', 'V1')",
                {Stamp(d)});
  }
  void Range(int32_t von, int32_t bis) {
    tdb->Exec("MANDANT1", "insert into Nek320Lb2 values ('P1', ?1, ?2)", {Stamp(von), Stamp(bis)});
  }
  void Zkb(const char* zkt, int32_t day, int32_t std) {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
              "values ('P1', 1, ?1, 'K1', 'T1', '0', ?2, cast(?3 as integer))",
              {Stamp(day), zkt, std::to_string(std)});
  }
  void Overtime(int32_t day, int32_t std, int lfn = 1, const char* zkm = "UEB") {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaStd, "
              "ZkaSto, ZkaMap, ZkaZup) values ('P1', ?1, cast(?2 as integer), 'K1', 'T1', '0', ?3, '', 0, "
              "cast(?4 as integer), cast(?4 as integer), 0, 100)",
              {Stamp(day), std::to_string(lfn), zkm, std::to_string(std)});
    Zkb(zkm, day, std);
  }
  // Read from the fixture's own connection: only committed work shows.
  std::string Committed(const char* zkt, int32_t day) {
    auto r = tdb->Query("MANDANT1", "select ZkbStd from Nek331Zkb where ZkbZkt = ?1 and ZkbDtm = ?2 and ZkbZtr = 1",
                        {zkt, Stamp(day)});
    return r.empty() ? "none" : test::RowText(r[0]);
  }
  int32_t Sum(const char* sql) {
    db::Db().Commit();
    return std::stoi(tdb->Scalar("MANDANT1", sql));
  }
  int32_t OvertimeMinutes() { return Sum("select coalesce(sum(ZkbStd), 0) from Nek331Zkb where ZkbZkt = 'UEB'"); }
  int32_t MissingMinutes() {
    return Sum("select coalesce(sum(ZkbStd), 0) from Nek331Zkb where ZkbZkt = 'FHL'") -
           Sum("select coalesce(sum(ZkbStd), 0) from Nek331Zkb where ZkbZkt = 'FEH'");
  }
};

TEST_F(ReconciliationTest, SettlementPeriodsOfEveryKind) {
  struct Case {
    const char* akr;
    int32_t woa, zfm, von, bis;
    const char* want;
  } cases[] = {
      // Whole weeks; the last one past the range end waits.
      {"KM", 1, 1, 20240304, 20240320, "304-310 311-317 "},
      // Weeks cut at the period end: calendar months, 29 April to 5 May.
      {"KM", 1, 0, 20240422, 20240512, "422-428 429-430 501-505 506-512 "},
      // A pay month ending on Wednesday the 15th.
      {"PM", 1, 0, 20240513, 20240526, "513-515 516-519 520-526 "},
      // A range that begins inside a week.
      {"KM", 1, 0, 20240306, 20240317, "306-310 311-317 "},
      // Monthly kinds: calendar months, pay months from the 16th, table
      // periods, weeks; a kind without periods stays where it is.
      {"KM", 5, 0, 20240301, 20240520, "301-331 401-430 "},
      {"PM", 5, 0, 20240320, 20240620, "416-515 516-615 "},
      {"PM", 5, 0, 20240310, 20240420, "316-415 "},
      {"KT", 5, 0, 20240301, 20240630, "301-331 401-430 "},
      {"KW", 5, 0, 20240306, 20240324, "311-317 318-324 "},
      {"KX", 5, 0, 20240301, 20240630, "same"},
      {"XX", 5, 0, 20240301, 20240630, "same"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Periods(c.akr, c.woa, c.zfm, c.von, c.bis), c.want) << c.akr << " " << c.woa << " " << c.von;
}

TEST_F(ReconciliationTest, WeeklyPeriodsOffsetUpToTheRangeEndEachCommitted) {
  WeeklyPerson();
  Range(20240306, 20240320);  // whole weeks: 4 to 17 March
  Overtime(20240305, 90);
  Zkb("FHL", 20240307, -60);
  Overtime(20240312, 30);
  Zkb("FHL", 20240313, -45);
  Overtime(20240319, 50);
  Zkb("FHL", 20240320, -50);  // the week past the range end waits
  const int32_t before = OvertimeMinutes() + MissingMinutes();

  const auto commits = s->stats().commit;
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);
  // One commit after each week's offsetting (it takes the week before's
  // calculation along), and the final one for the last week's calculation.
  EXPECT_EQ(s->stats().commit - commits, 3u);
  EXPECT_EQ(Committed("UEB", 20240305), "30");
  EXPECT_EQ(Committed("FHL", 20240307), "0");
  EXPECT_EQ(Committed("UEB", 20240312), "0");  // only what the week holds
  EXPECT_EQ(Committed("FHL", 20240313), "-15");
  EXPECT_EQ(Committed("UEB", 20240319), "50");
  EXPECT_EQ(Committed("FHL", 20240320), "-50");
  // Every minute taken from overtime was credited to missing time.
  EXPECT_EQ(OvertimeMinutes() + MissingMinutes(), before);
}

std::string FileText(const char* name) {
  std::ifstream f(name);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST_F(ReconciliationTest, EachCompletePeriodGoesToItsCalculation) {
  WeeklyPerson();
  Range(20240304, 20240320);
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);
  const std::string weekly = FileText("log#wchber.txt");
  EXPECT_NE(weekly.find("Zeitraum: 20240304 - 20240310"), std::string::npos) << weekly;
  EXPECT_NE(weekly.find("Zeitraum: 20240311 - 20240317"), std::string::npos);
  EXPECT_EQ(weekly.find("Zeitraum: 20240318"), std::string::npos);

  // A monthly model with monthly limits: no offsetting, but the calculation
  // for every complete month.
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdWoa = 5");
  tdb->Exec("MANDANT1", "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr) values ('M1', 'AT', 9000, 5)");
  tdb->Exec("MANDANT1", "update Nek320Lb2 set Lb2Dvo = ?1, Lb2Dbi = ?2", {Stamp(20240301), Stamp(20240515)});
  ClearMasterDataMemory();  // the edited model is read as a new request reads it
  Overtime(20240305, 90);
  Zkb("FHL", 20240307, -60);
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);
  EXPECT_EQ(Committed("FHL", 20240307), "-60");
  // The month's calculation took the 90 minutes below its first limit off UEB.
  EXPECT_EQ(Committed("UEB", 20240305), "0");
  const std::string monthly = FileText("log#monber.txt");
  EXPECT_NE(monthly.find("Zeitraum: 20240301 - 20240331"), std::string::npos) << monthly;
  EXPECT_NE(monthly.find("Zeitraum: 20240401 - 20240430"), std::string::npos);
  EXPECT_EQ(monthly.find("Zeitraum: 20240501"), std::string::npos);
}

TEST_F(ReconciliationTest, LockedDaysAndMissingRangesLeaveEverything) {
  WeeklyPerson();
  Overtime(20240305, 90);
  Zkb("FHL", 20240307, -60);
  Overtime(20240312, 30);
  Zkb("FHL", 20240313, -30);
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);  // no range recorded
  EXPECT_EQ(Committed("UEB", 20240305), "90");

  Range(20240304, 20240317);
  qel::Run().lSperrTag = 20240304;  // the first week begins on a locked day
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);
  EXPECT_EQ(Committed("UEB", 20240305), "90");
  EXPECT_EQ(Committed("UEB", 20240312), "0");
  EXPECT_EQ(Committed("FHL", 20240313), "0");
}

TEST_F(ReconciliationTest, PreparationAndTheDefaultAccount) {
  WeeklyPerson();
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('NUL', 2, NULL)");
  tdb->Exec("MANDANT1", "update Nek151Vr1 set Vr1Fhl = NULL");  // no absence account from the rules
  Range(20240304, 20240310);
  Overtime(20240305, 40, 1);
  Overtime(20240305, 25, 2, "NUL");  // an account that takes no part
  Zkb("FEH", 20240306, 30);
  Zkb("FEH", 20240307, -5);  // net 25 of missing time on the default account
  EXPECT_EQ(Abgleich("KM", "M1", "P1"), 0);
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zka where ZkaLfn = 2"), "0");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select ZkaStd from Nek331Zka where ZkaLfn = 1"), "15");
  EXPECT_EQ(Committed("FEH", 20240306), "5");
  EXPECT_EQ(Committed("UEB", 20240305), "15");
}

TEST_F(ReconciliationTest, AbsenceAccountsWithASlotComeLast) {
  WeeklyPerson();
  for (const char* row : {"insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('FH2', 2, 0)",
                          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('FH3', 3, 0)",
                          "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V2', 'AT', 'FH2')",
                          "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V3', 'AT', 'FH3')"})
    tdb->Exec("MANDANT1", row);
  auto vra = [&](int32_t day, const char* v) {
    tdb->Exec("MANDANT1", "update Nek329Ztg set ZtgVra = ?1 where ZtgVon = ?2", {v, Stamp(day)});
  };
  AbgleichDaten& a = Abg();
  a.Pnr = "P1";
  a.ZtrVon = 20240304;
  a.ZtrBis = 20240304;
  vra(20240304, "V3");  // slot 3: not an absence account
  FehlzeitenSuchen();
  EXPECT_EQ(a.Fhl1, "");
  a.ZtrBis = 20240310;
  tdb->Exec("MANDANT1", "update Nek329Ztg set ZtgVra = 'V2'");
  vra(20240310, "V1");
  FehlzeitenSuchen();
  EXPECT_EQ(a.Fhl1, "FHL");  // FH2 was found first but mirrors a slot
  EXPECT_EQ(a.Fhl2, "FH2");
}

}  // namespace
}  // namespace qel
