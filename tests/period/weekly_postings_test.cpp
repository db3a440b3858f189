/*
 * Drives the posting step of CWochBer directly, with hand-built overtime rows and limit lines in
 * place of a calculated week. A test passes a row, a line, a number of minutes and a kind (M or
 * N), then reads the account rows and the log back. The fixture starts MAR at 200 minutes on the
 * test day, so the expected balances follow from that; posting rules are stored by the tests that
 * need them.
 */
#include <gtest/gtest.h>

#include <string>

#include "period/overtime_fixture.h"
#include "period/weekly_calc.h"

namespace qel {
namespace {

constexpr int32_t kTag = 20240308;

class WeeklyPostingsTest : public test::OvertimeTest {
 protected:
  void SetUp() override {
    OvertimeTest::SetUp();
    // A skip raised in the base SetUp returns only from that function, so this one has to stop
    // itself before it touches the database.
    if (IsSkipped()) return;
    Ztg(kTag);
    Zkb(kTag, "MAR", 200);
  }
  // Untimed unless von or bis is given. Timed callers choose a span of 200 minutes, such as 480 to
  // 680, to agree with Std; Sto equal to Std means nothing was offset yet.
  static ZkaZeitscheibe Row(int32_t von = 0, int32_t bis = 0) {
    ZkaZeitscheibe z;
    z.Pnr = "P1";
    z.Dtm = kTag;
    z.Lfn = 1;
    z.Zkm = "MAR";
    z.Kst = "K1";
    z.Ktr = "T";
    z.Krt = "0";
    z.Von = von;
    z.Bis = bis;
    z.Timed = von != 0 || bis != 0;
    z.Zpz = "NZ";
    z.Std = z.Sto = 200;
    return z;
  }
  static Bs1Satz Line(int32_t prz, const char* zkm = "", const char* zkz = "", const char* zsn = "",
                      const char* zsm = "") {
    Bs1Satz b;
    b.Bs1Std = 2400;
    b.Bs1Prz = prz;
    b.Bs1Zkm = zkm;
    b.Bs1Zkz = zkz;
    b.Bs1Zsn = zsn;
    b.Bs1Zsm = zsm;
    return b;
  }
  static constexpr const char* kOhne = "Info: UpdZeitkonto: Stunden ohne Buchung = ";
};

TEST_F(WeeklyPostingsTest, BandAccounts) {
  struct Case {
    const char* name;
    ZkaZeitscheibe row;
    Bs1Satz line;
    int32_t minuten;
    char art;
    const char* zgs;
    const char* mzp;
    const char* rows;  // every account row but the overtime account's
    bool unbooked;
  };
  // Prz 125 takes a quarter off the surcharge account: 90 minutes give 22.5, and the balance of
  // 100 ends at 78.
  ZkaZeitscheibe zus = Row();
  zus.Zus = "ZUS";
  zus.Prz = 125;
  zus.Zu1 = "ZU1";  // the weekly postings know only the surcharge account
  Case cases[] = {
      {"surcharge share off Zus", zus, Line(0, "U25"), 90, 'M', "", "", "U25/1/03-08=90 ZUS/1/03-08=78", false},
      {"balance account, surcharge rounded half up", Row(), Line(150, "U25", "ZKZ"), 45, 'M', "ZGS", "MZP",
       "MZP/1/03-08=23 ZGS/1/03-08=45", false},
      {"balance account without surcharge", Row(), Line(100, "U25", "ZKZ"), 45, 'M', "ZGS", "MZP",
       "ZGS/1/03-08=45 ZKZ/1/03-08=45", false},
      // Unlike the monthly postings, a percentage up to 100 is no share on Mzp.
      {"percentage 40 is no surcharge", Row(), Line(40, "U25", "ZKZ"), 45, 'M', "ZGS", "MZP",
       "ZGS/1/03-08=45 ZKZ/1/03-08=45", false},
      {"surcharge without Mzp goes to Zkz", Row(), Line(150, "U25", "ZKZ"), 45, 'M', "ZGS", "",
       "ZGS/1/03-08=45 ZKZ/1/03-08=45", false},
      {"no balance account in the rule", Row(), Line(150, "U25", "ZKZ"), 45, 'M', "", "MZP",
       "U25/1/03-08=45 ZKZ/1/03-08=45", false},
      {"percentage 0", Row(), Line(0, "U25", "ZKZ"), 45, 'M', "ZGS", "MZP", "U25/1/03-08=45 ZKZ/1/03-08=45", false},
      {"negative percentage books nowhere", Row(), Line(-1, "U25", "ZKZ"), 45, 'M', "ZGS", "", "", true},
      {"empty accounts", Row(), Line(0), 45, 'M', "", "", "", true},
      {"kind N without times: normal time", Row(), Line(0, "U25"), 45, 'N', "ZGS", "", "NRM/1/03-08=45", false},
      // Unlike the monthly postings: no normal-time rule, nothing booked.
      {"kind N with times, no Zsn", Row(480, 680), Line(100, "U25", "", "", "ZSM"), 45, 'N', "ZGS", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sql("delete from Nek151Vr1");
    Sql("delete from Nek331Zkb");
    Zkb(kTag, "MAR", 200);
    if (!c.row.Zus.empty()) Zkb(kTag, "ZUS", 100);
    Vr1("WT", c.zgs, c.mzp);
    // Many cases use 45 minutes, so a line left by an earlier case would match the search for
    // unbooked minutes below.
    std::remove("log#wchber.txt");
    CWochBer ber("P1", kTag, kTag);
    ber.SetNormalzeitKonto("NRM");
    ber.UpdZeitkonten(c.row, c.line, c.minuten, 0, c.art);
    // MAR gives up the minutes even when no account takes them: 45 leave 155, and the log must
    // then name them as unbooked.
    EXPECT_EQ(Std("MAR", kTag), std::to_string(200 - c.minuten));
    EXPECT_EQ(Rows("ZkbZkt <> 'MAR'"), c.rows);
    EXPECT_EQ(LogText().find(kOhne + std::to_string(c.minuten) + "\n") != std::string::npos, c.unbooked);
  }
  // A missing overtime row subtracts nothing and is logged.
  Sql("delete from Nek331Zkb");
  CWochBer ber("P1", kTag, kTag);
  // MAR gets no new row with -30 here, unlike the account linked to it in
  // LinkedAccountsAndThePreviousMonthPart.
  ber.UpdZeitkonten(Row(), Line(0, "U25"), 30, 0, 'M');
  EXPECT_EQ(Rows(), "U25/1/03-08=30");
  EXPECT_NE(LogText().find("Fehler: Update Mehrarbeitskonto (alt) Konto:MAR Wert:30 RC: 1403\n"), std::string::npos);
}

TEST_F(WeeklyPostingsTest, AnEmptyNormalTimeAccountPostsNothing) {
  CWochBer ber("P1", kTag, kTag);
  ber.SetNormalzeitKonto("");
  ber.UpdZeitkonten(Row(), Line(0, "U25"), 45, 0, 'N');
  EXPECT_EQ(Rows(), "MAR/1/03-08=155");
  std::string log = LogText();
  EXPECT_NE(log.find("Info: UpdZeitkonto: Kein Normalzeitkonto eingestellt\n"), std::string::npos);
  EXPECT_NE(log.find(std::string(kOhne) + "45\n"), std::string::npos);
}

TEST_F(WeeklyPostingsTest, LinkedAccountsAndThePreviousMonthPart) {
  Zkt("MAR", 2, "LMA");
  Zkt("U25", 0, "L25", "M25");
  Vr1("WT", "");
  CWochBer ber("P1", kTag, kTag);
  // The last day belongs to the part: kTag is its end, and U25 still gets a row of period type 4.
  ber.SetVormonat(20240304, kTag);
  ber.UpdZeitkonten(Row(), Line(0, "U25"), 30, 0, 'M');
  // Adds to the rows the first call created, 30 + 20 = 50, while MAR falls from 200 to 150.
  ber.UpdZeitkonten(Row(), Line(0, "U25"), 20, 0, 'M');
  // The linked account of the overtime account had no row: it is created
  // negative. Bookings come twice in the previous-month part, linked
  // accounts once.
  EXPECT_EQ(Rows(), "L25/1/03-08=50 LMA/1/03-08=-50 M25/1/03-08=50 MAR/1/03-08=150 U25/1/03-08=50 U25/4/03-08=50");
}

TEST_F(WeeklyPostingsTest, SupplementRulesGetTheFullPortionOnEveryAccount) {
  for (const char* r : {"('ZSM', 'NZ', '0', '0', 0, 600, 'ZA1', 0)", "('ZSM', 'NZ', '0', '0', 600, 1440, 'ZA2', 0)",
                        "('ZSN', 'NZ', '0', '0', 0, 1440, 'ZN1', 0)"})
    Sql(std::string("insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz) "
                    "values ") +
        r);
  Vr1("WT", "");
  CWochBer ber("P1", kTag, kTag);
  // Kind M follows the line's ZSM rules. U25 then gets nothing, and MAR loses the 120 once, not
  // once per account: 200 to 80.
  ber.UpdZeitkonten(Row(540, 740), Line(0, "U25", "", "ZSN", "ZSM"), 120, 0, 'M');
  // 540 to 660 lies 60 minutes in each window; each account gets all 120.
  EXPECT_EQ(Rows(), "MAR/1/03-08=80 ZA1/1/03-08=120 ZA2/1/03-08=120");
  // Kind N takes the ZSN rule instead and still lowers MAR by 30, to 50.
  ber.UpdZeitkonten(Row(540, 740), Line(0, "U25", "", "ZSN", "ZSM"), 30, 0, 'N');
  EXPECT_EQ(Std("ZN1", kTag), "30");
  // The offset part of a timed row goes through the normal-time rules and
  // takes nothing off.
  ber.UpdZeitscheibeZuschlag(Row(540, 740), Line(0, "U25", "", "ZSN", "ZSM"), 15);
  EXPECT_EQ(Rows(), "MAR/1/03-08=50 ZA1/1/03-08=120 ZA2/1/03-08=120 ZN1/1/03-08=45");
}

}  // namespace
}  // namespace qel
