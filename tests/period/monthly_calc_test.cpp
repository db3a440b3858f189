#include "period/monthly_calc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "db/session.h"
#include "shared/master_data_memory.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// March 2024, model M5 (monthly), day type AT with limits at 600 and 1200
// minutes; normal time goes to NRM.
class MonthlyCalcTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (!tdb) return;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(tdb->dir());
    tdb->AddCalendar(20240301, 20240331);
    for (const char* row :
         {"insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdSoS, BsdNrm) values ('M5', 5, 0, 0, 'NRM')",
          "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr, Bs1Zkm, Bs1Prz) values ('M5', 'AT', 600, 5, 'M1A', "
          "0)",
          "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Ztr, Bs1Zkm, Bs1Prz) values ('M5', 'AT', 1200, 5, 'M2A', "
          "0)",
          "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvAbr, BsvKal, BsvMon) values "
          "('P1', '2024-01-01 00:00:00', 'KM', 'M5', 'K', 300)",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri, ZktZz1) values ('UEB', 2, 0, 'UZ1')",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('UZ1', 0, 0)",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('ZUS', 0, 0)",
          "insert into Nek130Zkt (ZktNum, ZktSnr, ZktPri) values ('NRM', 0, 0)"})
      tdb->Exec("MANDANT1", row);
    for (int32_t d = 20240301; d <= 20240331; ++d)
      tdb->Exec("MANDANT1",
                "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd, ZtgTtp, ZtgVra) values ('P1', ?1, 'M5', 'AT', 'V1')",
                {Stamp(d)});
  }
  void TearDown() override {
    if (!old_.empty()) std::filesystem::current_path(old_);
    DbTest::TearDown();
  }
  // An untimed overtime row with its posting on UEB (and its surcharge).
  void Row(int32_t day, int32_t std, const char* zus = "", int prz = 0) {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaStd, "
              "ZkaSto, ZkaVon, ZkaBis) values ('P1', ?1, 1, 'K1', 'T1', '0', 'UEB', ?2, cast(?3 as integer), "
              "cast(?4 as integer), cast(?4 as integer), 0, 0)",
              {Stamp(day), zus, std::to_string(prz), std::to_string(std)});
    Zkb("UEB", day, std);
  }
  void Zkb(const char* zkt, int32_t day, int32_t std) {
    tdb->Exec("MANDANT1",
              "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
              "values ('P1', 1, ?1, 'K1', 'T1', '0', ?2, cast(?3 as integer))",
              {Stamp(day), zkt, std::to_string(std)});
  }
  // Every posting as "day account minutes".
  std::string Postings() {
    db::Db().Commit();
    std::string s;
    for (const auto& r : tdb->Query("MANDANT1", "select ZkbDtm, ZkbZkt, ZkbStd from Nek331Zkb order by ZkbDtm, ZkbZkt"))
      s += r[0]->substr(8, 2) + " " + *r[1] + " " + *r[2] + "\n";
    return s;
  }
  std::string LogText() {
    std::ifstream f("log#monber.txt");
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
  }
  std::filesystem::path old_;
};

TEST_F(MonthlyCalcTest, PiecesBelowTheTargetAndBetweenTheLimits) {
  Row(20240304, 200);
  Row(20240305, 300);
  Row(20240306, 400, "ZUS", 125);
  Zkb("ZUS", 20240306, 100);
  Row(20240307, 500);
  MonatsberechnungStarten("P1", 20240301, 20240331);
  // Up to the month target of 300 normal time, to 600 the first limit's
  // account, to 1200 the second's; the 200 minutes above stay overtime.
  // The linked account of UEB follows every minute taken off UEB; the
  // surcharge loses its 25 percent of the pieces taken off its row.
  EXPECT_EQ(Postings(),
            "04 NRM 200\n04 UEB 0\n04 UZ1 -200\n"
            "05 M1A 200\n05 NRM 100\n05 UEB 0\n05 UZ1 -300\n"
            "06 M1A 100\n06 M2A 300\n06 UEB 0\n06 UZ1 -400\n06 ZUS 0\n"
            "07 M2A 300\n07 UEB 200\n07 UZ1 -300\n");
  const std::string log = LogText();
  EXPECT_NE(log.find("\n\nMonatsberechnung "), std::string::npos);
  EXPECT_NE(log.find("Info: Durchschn. Monatssollzeit im Zeitraum = 300\n"), std::string::npos);
  EXPECT_NE(log.find("Info: Verarbeiteter Tag: 20240307.\n"), std::string::npos);
  EXPECT_EQ(log.find("Info: Verarbeiteter Tag: 20240308."), std::string::npos);  // a day without rows
  EXPECT_NE(log.find("Ende Monatsberechnung Pnr: P1\n"), std::string::npos);
}

TEST_F(MonthlyCalcTest, AnOvertimeRowWithANullColumnKeepsTheLaterDays) {
  Row(20240304, 200);
  Row(20240305, 300);
  Row(20240306, 400);
  tdb->Exec("MANDANT1", "update Nek331Zka set ZkaZus = NULL, ZkaVon = NULL, ZkaBis = NULL where ZkaDtm = ?1",
            {Stamp(20240305)});
  MonatsberechnungStarten("P1", 20240301, 20240331);
  // The days after the row are cut on as if it had been read whole.
  EXPECT_EQ(Postings(),
            "04 NRM 200\n04 UEB 0\n04 UZ1 -200\n"
            "05 M1A 200\n05 NRM 100\n05 UEB 0\n05 UZ1 -300\n"
            "06 M1A 100\n06 M2A 300\n06 UEB 0\n06 UZ1 -400\n");
  EXPECT_NE(LogText().find("Info: Verarbeiteter Tag: 20240306.\n"), std::string::npos);
}

TEST_F(MonthlyCalcTest, BothSurchargeSharesOfAnOvertimeRowAreTakenBack) {
  // 400 minutes with 25 percent on ZUS and 10 percent on ZU2.
  Row(20240304, 400, "ZUS", 125);
  tdb->Exec("MANDANT1", "update Nek331Zka set ZkaZu1 = 'ZU2', ZkaPr1 = 110");
  Zkb("ZUS", 20240304, 100);
  Zkb("ZU2", 20240304, 40);
  MonatsberechnungStarten("P1", 20240301, 20240331);
  EXPECT_EQ(Postings(), "04 M1A 100\n04 NRM 300\n04 UEB 0\n04 UZ1 -400\n04 ZU2 0\n04 ZUS 0\n");
}

TEST_F(MonthlyCalcTest, WithoutTargetTheSmallestLimitAndModelsThatDoNotRun) {
  tdb->Exec("MANDANT1", "update Nek310Bsv set BsvMon = NULL");
  Row(20240304, 700);
  MonatsberechnungStarten("P1", 20240301, 20240331);
  EXPECT_EQ(Postings(), "04 M2A 100\n04 NRM 600\n04 UEB 0\n04 UZ1 -700\n");
  EXPECT_NE(LogText().find("Info: Monatssollzeit aus Stundengrenze im Zeitraum = 600\n"), std::string::npos);

  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdWoa = 1");
  ClearMasterDataMemory();  // the edited model is read as a new request reads it
  MonatsberechnungStarten("P1", 20240301, 20240331);
  EXPECT_NE(LogText().find("Info: Keine Monatsberechnung eingestellt\n"), std::string::npos);
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdWoa = 5");
  tdb->Exec("MANDANT1", "delete from Nek150Bs1");
  ClearMasterDataMemory();
  MonatsberechnungStarten("P1", 20240301, 20240331);
  EXPECT_NE(LogText().find("Info: Keine Stundengrenze für Monatsberechnung vorhanden\n"), std::string::npos);
  tdb->Exec("MANDANT1", "delete from Nek310Bsv");
  MonatsberechnungStarten("P1", 20240301, 20240331);
  EXPECT_NE(LogText().find("Fehler: Abrechnungsmodell und Kalender können nicht ermittelt werden. lRC = 1403\n"),
            std::string::npos);
}

TEST_F(MonthlyCalcTest, LinePercentagesOnTheDayRulesAccounts) {
  // Over the first limit at 125 percent with the day rule's balance and
  // surcharge accounts: the whole piece on Vr1Zgs, a quarter rounded at the
  // first decimal on Vr1Mzp.
  tdb->Exec("MANDANT1", "update Nek150Bs1 set Bs1Prz = 125, Bs1Zkz = 'ZKZ' where Bs1Std = 1200");
  tdb->Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Zgs, Vr1Mzp) values ('V1', 'AT', 'ZGS', 'MZP')");
  Row(20240304, 600);
  Row(20240305, 86);
  Row(20240306, 90);
  MonatsberechnungStarten("P1", 20240301, 20240331);
  const std::string p = Postings();
  EXPECT_NE(p.find("05 MZP 22\n"), std::string::npos) << p;  // 21.5
  EXPECT_NE(p.find("05 ZGS 86\n"), std::string::npos) << p;
  EXPECT_NE(p.find("06 MZP 23\n"), std::string::npos) << p;  // 22.5
  EXPECT_EQ(p.find("ZKZ"), std::string::npos) << p;          // Vr1Mzp takes the place of the limit's surcharge
}

TEST_F(MonthlyCalcTest, SupplementRulesSwitchTheLimitAccountsOffAndSecondSurchargesOfNormalTime) {
  // No month target: every minute is overtime above the first cut of 0.
  tdb->Exec("MANDANT1", "update Nek150Bsd set BsdSoS = 1");
  tdb->Exec("MANDANT1", "update Nek150Bs1 set Bs1Zsm = 'Z1' where Bs1Std = 600");
  // A timed row on a shift whose frame names the time-frame code T1, and a
  // rule of Z1 that books on its own overtime account (code 101).
  for (const char* row :
       {"insert into Nek141Azp (AzpNum) values ('P1')",
        "insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvGlv, AzvGlb, AzvAzp, AzvZpz) values "
        "('S1', '2024-01-01 00:00:00', 360, 1320, 360, 1320, 'P1', 'T1')",
        "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Mkt, Zs1Mzp) values ('Z1', 'T1', 0, 1440, 'RMK', 0)",
        "update Nek329Ztg set ZtgAzt = 'S1'",
        "insert into Nek327Tag (TagPnr, TagTag, TagUhr, TagEnd) values ('P1', '2024-03-04 00:00:00', "
        "'2024-03-04 06:00:00', '2024-03-04 22:00:00')"})
    tdb->Exec("MANDANT1", row);
  tdb->Exec(
      "MANDANT1",
      "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaStd, ZkaSto, "
      "ZkaVon, ZkaBis) values ('P1', '2024-03-04 00:00:00', 1, 'K1', 'T1', '0', 'UEB', '', 0, 100, 100, 600, 700)");
  Zkb("UEB", 20240304, 100);
  // An untimed normal-time row with a second surcharge at 50 percent.
  tdb->Exec("MANDANT1",
            "insert into Nek331Zkn (ZknPnr, ZknDtm, ZknLfn, ZknKst, ZknKtr, ZknKrt, ZknZkn, ZknZus, ZknPrz, ZknZu1, "
            "ZknPr1, ZknStd, ZknSto, ZknVon, ZknBis) values ('P1', '2024-03-05 00:00:00', 1, 'K1', 'T1', '0', 'NZK', "
            "'', 0, 'ZU1', 50, 100, 100, 0, 0)");
  Zkb("NRM", 20240305, 100);
  Zkb("ZU1", 20240305, 80);
  MonatsberechnungStarten("P1", 20240301, 20240331);
  const std::string p = Postings();
  EXPECT_NE(p.find("04 RMK 100\n"), std::string::npos) << p << LogText();
  EXPECT_EQ(p.find("04 M1A"), std::string::npos) << p;  // the rule's own account replaced the limit's
  EXPECT_NE(p.find("04 UEB 0\n"), std::string::npos) << p;
  EXPECT_NE(p.find("05 M1A 100\n"), std::string::npos) << p;  // no rule for an untimed row
  EXPECT_NE(p.find("05 NRM 0\n"), std::string::npos) << p;
  EXPECT_NE(p.find("05 ZU1 30\n"), std::string::npos) << p;
}

}  // namespace
}  // namespace qel
