/*
 * Checks which account postings arise from a day's list of presence intervals. A test builds the
 * list with AddMldInfo, sets targets and account names in the parameter block, calls
 * FuelleStdKonten or FuelleIstZeit, and compares the postings as text in list order. Both calls
 * add to a posting list behind a pointer, so the tests free it between runs that are to start
 * empty.
 */
#include "dayeval/presence_accounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using Strings = std::vector<std::string>;

class PresenceAccountsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    qel::Run().AusgabeModus = 1;
    p.Kst = "TAG";
    p.TagSoll = p.TagSollNetto = 480;
    // The block holds addresses, not copies: a test that changes bsd, vr1 or qel between two calls
    // changes what the next call sees, without touching p again.
    p.Bsd = &bsd;
    p.Vr1 = &vr1;
    p.Qel = &qel;
    bsd.BsdNrm = "NRM";
  }
  void TearDown() override {
    konten = ZaZuFreeKonten(konten);
    liste = ZaZuFreeMeldungen(liste);
    DbTest::TearDown();
  }
  // Appends one interval of bis - von minutes. The call order is part of a case, because the
  // deduction is taken from the front of the list. A failed assertion here ends this helper, not
  // the calling test.
  void Add(int32_t von, int32_t bis, char aza, int32_t abw = 0, int32_t brs = 0, const char* kst = "IK",
           const char* fcd = "F1") {
    ASSERT_EQ(AddMldInfo(&liste, von, bis, "", "TZ", "", fcd, aza, kst, abw, brs, 100, "", 1), 1);
  }
  Strings Postings() const {
    Strings v;
    if (!konten) return v;
    for (const ZaZuKonto& k : konten->entries)
      v.push_back(std::string(k.Konto) + ":" + k.Kst.c_str() + ":" + std::to_string(k.Nummer) + ":" +
                  std::to_string(k.Inhalt));
    return v;
  }
  ZaZuTagParam p;
  BsdSatz bsd;
  Vr1Satz vr1;
  QelSatz qel;
  ZaZuMeldungsListe* liste = nullptr;
  ZaZuKontenListe* konten = nullptr;
};

TEST_F(PresenceAccountsTest, PresenceNormalTimeAndTheDeductionInListOrder) {
  Add(360, 420, 'N');              // 60, taken by the deduction
  Add(420, 480, 'N', 0, 0, "K2");  // 60: 30 taken
  Add(480, 540, 'A');
  Add(540, 600, 'P');        // break
  Add(600, 660, 'M', 1);     // absent: skipped
  Add(660, 720, 'M', 1, 1);  // absent standby: counted
  Add(720, 780, 'Y');        // stored as '-': no presence posting
  Add(780, 840, 'B');
  // The 90 minutes use up the first interval's 60 and 30 of the second's 60. K2 therefore keeps
  // 30, and the same 30 appear on ANW, NRM and SNR.
  p.AbzugAnw = 90;
  ASSERT_EQ(FuelleStdKonten(p, liste, &konten), 1);
  EXPECT_EQ(Postings(), (Strings{"ANW:K2:0:30", "ANW:IK:0:120", "AMA:IK:0:60", "NRM:K2:0:30", "SNR:K2:0:30"}));

  // Without a normal-time account only the presence accounts.
  konten = ZaZuFreeKonten(konten);
  bsd.BsdNrm = "";
  ASSERT_EQ(FuelleStdKonten(p, liste, &konten), 1);
  EXPECT_EQ(Postings(), (Strings{"ANW:K2:0:30", "ANW:IK:0:120", "AMA:IK:0:60"}));
}

TEST_F(PresenceAccountsTest, FillUpOfTheMissingTarget) {
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr) values ('FHL', 2)");
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr) values ('FH8', 8)");
  ZaZuMeldungsListe* y = nullptr;
  ASSERT_EQ(AddMldInfo(&y, 420, 720, "", "TZ", "", "F1", 'N', "IK", 0, 0, 100, "", 1), 1);
  ASSERT_EQ(AddMldInfo(&y, 720, 780, "", "TZ", "", "F1", 'N', "IK", 0, 0, 100, "", 1), 1);
  y->entries[1].Ykz = 1;  // a pair of class Y: counts toward the target, books no normal time
  const Strings day = {"ANW:IK:0:360", "NRM:IK:0:300", "SNR:IK:0:300"};
  struct Case {
    const char* fhl;
    bool placeholder;
    const char* fill;  // null: no fill-up
  } cases[] = {{"FHL", false, "FHL:TAG:0:120"}, {"FH8", false, nullptr}, {"FHL", true, nullptr}, {"", false, nullptr}};
  // The target is 480 and the list holds 300 + 60 = 360 minutes, so 120 are filled up, under the
  // day's cost centre TAG. An account with ZktSnr 8 gets nothing here, nor does a list holding
  // just the zero-length placeholder with code -1.
  for (const Case& c : cases) {
    konten = ZaZuFreeKonten(konten);
    vr1.Vr1Fhl = c.fhl;
    ZaZuMeldungsListe* ph = nullptr;
    if (c.placeholder) {
      ASSERT_EQ(AddMldInfo(&ph, 720, 720, "", "", "", "-1", '-', "", 0, 0, 100, "", 0), 1);
    }
    ASSERT_EQ(FuelleStdKonten(p, c.placeholder ? ph : y, &konten), 1);
    Strings expected = c.placeholder ? Strings{} : day;
    if (c.fill) expected.push_back(c.fill);
    EXPECT_EQ(Postings(), expected) << c.fhl << c.placeholder;
    ph = ZaZuFreeMeldungen(ph);
  }
  // A rule with Zgs 1440 fills up on any account.
  AzpSatz azp;
  azp.AzpZgs = 1440;
  CheckAzArtParam az;
  az.azp = &azp;
  p.AzArt = &az;
  konten = ZaZuFreeKonten(konten);
  vr1.Vr1Fhl = "FH8";
  ASSERT_EQ(FuelleStdKonten(p, y, &konten), 1);
  Strings expected = day;
  expected.push_back("FH8:TAG:0:120");
  EXPECT_EQ(Postings(), expected);
  // az and azp are locals of this test while p belongs to the fixture. Taking the pointer back
  // also lets the last case run without the rule.
  p.AzArt = nullptr;
  y = ZaZuFreeMeldungen(y);

  // An account without master row: reported, and no fill-up.
  konten = ZaZuFreeKonten(konten);
  vr1.Vr1Fhl = "XXX";
  testing::internal::CaptureStdout();
  ASSERT_EQ(FuelleStdKonten(p, nullptr, &konten), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Vr1FhlSnr_Sel"), std::string::npos) << out;
  EXPECT_EQ(Postings(), Strings{});
}

TEST_F(PresenceAccountsTest, ActualTime) {
  qel.QelMax = 400;
  qel.QelPse = 30;
  ASSERT_EQ(FuelleIstZeit(p, nullptr, &konten), 1);
  EXPECT_EQ(konten, nullptr);  // no list yet: nothing
  ZaZuKonto k;
  k.Konto = "ANW";
  ASSERT_EQ(ZaZuAddKonto(&konten, k), 1);
  ASSERT_EQ(FuelleIstZeit(p, nullptr, &konten), 1);
  // The posted 430 is QelMax 400 plus QelPse 30.
  EXPECT_EQ(Postings(), (Strings{"ANW::0:0", "IST:TAG:0:430"}));
  // Now the sum is -30 + 30 = 0, and the list stays at two entries.
  qel.QelMax = -30;
  ASSERT_EQ(FuelleIstZeit(p, nullptr, &konten), 1);
  EXPECT_EQ(konten->count(), 2);
}

}  // namespace
}  // namespace qel
