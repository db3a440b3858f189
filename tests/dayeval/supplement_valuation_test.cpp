/*
 * Values time entries against supplement rules and checks the resulting account postings as text.
 * Rule rows go into table Nek152Zs1, an entry is valued through the plain call, the list variant
 * or a whole run, and the posting list is rendered for comparison. Two things outlive a single
 * valuation: the posting list, which keeps growing until it is freed, and the rules already read
 * for a key. A test that changes the rows of a key it has already valued must therefore drop the
 * rules first, or the old ones go on valuing.
 */
#include "dayeval/supplement_valuation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/supplement_rules.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

// Members from zkt on have defaults, so a braced row may stop after its window; it then carries no
// account, percentage or sign change.
struct Rule {
  const char* num;
  const char* zpz;
  const char* lst;
  const char* fcd;
  int von, bis;
  const char* zkt = "";
  int prz = 0;
  int neg = 0;
  const char* mkt = "";
  const char* mzk = "";
  // With 125 the minutes post in full under 201 and the 25 percent above 100 under 202; with 0 the
  // rule's own accounts mkt and mzk are posted under 101 and 102.
  int mzp = 0;
};

class SupplementValuationTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    qel::Run().AusgabeModus = 1;
  }
  void TearDown() override {
    // Also runs after a failed ASSERT has left the test body, so a list that was not yet freed is
    // released here. The free call's result is stored back, here and in the tests, so that no
    // stale pointer remains.
    konten = ZaZuFreeKonten(konten);
    DbTest::TearDown();
  }
  // A null pointer becomes SQL NULL while an empty string becomes '', a real key value in these
  // tests. The text is pasted in as it is, so it must not contain an apostrophe.
  static std::string Q(const char* t) { return t ? "'" + std::string(t) + "'" : "NULL"; }
  // Only writes the row. Rules already read for the same key are not refreshed, so call
  // ZaZuFreeRegeln before valuing that key again; a key not yet valued needs no such call.
  void Add(const Rule& r) {
    tdb->Exec("MANDANT1",
              "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, "
              "Zs1Z1n, Zs1Mkt, Zs1Mzk, Zs1Mzp) values (" +
                  Q(r.num) + ", " + Q(r.zpz) + ", " + Q(r.lst) + ", " + Q(r.fcd) + ", " + std::to_string(r.von) + ", " +
                  std::to_string(r.bis) + ", " + Q(r.zkt) + ", " + std::to_string(r.prz) + ", " +
                  std::to_string(r.neg) + ", " + Q(r.mkt) + ", " + Q(r.mzk) + ", " + std::to_string(r.mzp) + ")");
  }
  // Builds an entry that passes every check for being valued: letter N, full weight, ZaZu set and
  // a duration matching its bounds. Bounds are minutes from midnight, and values above 1440 lie in
  // the following day.
  static ZaZuMeldung Entry(const char* num, int von, int bis, const char* fcd = "F1", const char* lst = "",
                           const char* zpz = "TZ") {
    ZaZuMeldung m;
    m.Von = von;
    m.Bis = bis;
    m.Zs1Num = num;
    m.Zpz = zpz;
    m.Lst = lst;
    m.Fcd = fcd;
    m.Aza = 'N';
    m.Kst = "K1";
    m.Prozent = 100;
    m.Dauer = bis - von;
    m.ZaZu = 1;
    return m;
  }
  // Account:code:minutes:content, with the overtime fields where they are set.
  std::vector<std::string> Postings() const {
    // A missing list renders like an empty one, so tests for "nothing posted" need not know
    // whether a list was created.
    std::vector<std::string> v;
    if (!konten) return v;
    for (const ZaZuKonto& k : konten->entries) {
      std::string s = std::string(k.Konto) + ":" + std::to_string(k.Nummer) + ":" + std::to_string(k.Minuten) + ":" +
                      std::to_string(k.Inhalt);
      // A plain posting stays short; number 1 still gets the suffix when a percentage is set, as
      // in "NEG:1:60:-30 m60/0/50".
      if (k.Nummer > 4 || k.Proz)
        s += " m" + std::to_string(k.MinMarb) + "/" + std::to_string(k.Marb) + "/" + std::to_string(k.Proz);
      v.push_back(s);
    }
    return v;
  }
  // Appends to konten, so a test that expects only the new postings frees the list beforehand. A
  // result of 1 means the call succeeded, even if nothing was valued.
  int32_t Value(const ZaZuMeldung& m, const Vr1Satz* vr1 = nullptr, int32_t stdgr = 0) {
    return ZaZuBerechneMeldung(m, &konten, vr1, stdgr);
  }
  ZaZuKontenListe* konten = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(SupplementValuationTest, SpansAcrossRuleWindows) {
  // Night rows of one model, the following day's early hours above 1440.
  Add({"NACHT", "TZ", "0", "0", 0, 360, "N25"});
  Add({"NACHT", "TZ", "0", "0", 1320, 1440, "N25"});
  Add({"NACHT", "TZ", "0", "0", 1440, 1800, "N40"});
  // Sunday and holiday rows: the second key selects the day's set.
  Add({"NACHT", "SO", "0", "0", 0, 1440, "S50"});
  Add({"NACHT", "FT", "0", "0", 0, 1440, "F100"});
  Add({"NACHT", "FT", "0", "0", 1320, 1440, "FN"});

  // The entry touches the windows at 360 and at 1320 without sharing a minute with them: bounds
  // are from-inclusive and to-exclusive.
  ASSERT_EQ(Value(Entry("NACHT", 360, 1320)), 1);  // between the windows: nothing
  EXPECT_EQ(Postings(), Strings{});
  // 1200-1560 crosses midnight: 1320-1440 gives 120 minutes to N25 and 1440-1560 gives 120 to N40.
  // The early row 0-360 is not applied again to the second day.
  ASSERT_EQ(Value(Entry("NACHT", 1200, 1560)), 1);
  EXPECT_EQ(Postings(), (Strings{"N25:1:120:120", "N40:1:120:120"}));
  konten = ZaZuFreeKonten(konten);
  ASSERT_EQ(Value(Entry("NACHT", 300, 420, "F1", "", "SO")), 1);
  EXPECT_EQ(Postings(), (Strings{"S50:1:120:120"}));
  konten = ZaZuFreeKonten(konten);
  // Two holiday rows of equal rank: the first in start order values its minutes.
  ASSERT_EQ(Value(Entry("NACHT", 1260, 1440, "F1", "", "FT")), 1);
  // All 180 minutes go to F100. FN covers 1320-1440 as well but gets nothing, since a minute is
  // valued by one row only.
  EXPECT_EQ(Postings(), (Strings{"F100:1:180:180"}));
  konten = ZaZuFreeKonten(konten);

  // 06:00-22:00 against 00:00-08:00 and 20:00-24:00; a window that starts
  // at the interval's end and one after it value nothing.
  Add({"M2", "TZ", "0", "0", 0, 480, "A"});
  Add({"M2", "TZ", "0", "0", 1200, 1440, "B"});
  Add({"M2", "TZ", "0", "0", 1320, 1400, "C"});
  ASSERT_EQ(Value(Entry("M2", 360, 1320)), 1);
  EXPECT_EQ(Postings(), (Strings{"A:1:120:120", "B:1:120:120"}));
}

// In the rule columns "0" stands for any list or any code, whereas an empty list text is a value
// of its own that matches an entry without a list.
TEST_F(SupplementValuationTest, BestMatchOfListAndCodeValuesEveryMinuteOnce) {
  struct Case {
    std::vector<Rule> rules;
    // Null selects the plain call with an empty list key, so the one field decides both the
    // entry's key and the function under test.
    const char* lst;  // the entry's list key, valued with the list variant
    Strings expected;
  };
  // Each case values 420-480 with code F1. In the last one the open row covers 420-430 and
  // 440-470, 40 minutes around the exact row's 10, and 470-480 has no row and stays unposted.
  const std::vector<Case> cases = {
      // Empty list key: exact code with empty list, then list-and-any-code,
      // then any-list-and-code, then any-list-and-any-code.
      {{{"P", "TZ", "0", "0", 0, 1440, "OPEN"},
        {"P", "TZ", "0", "F1", 0, 1440, "CODE"},
        {"P", "TZ", "", "0", 0, 1440, "LIST"},
        {"P", "TZ", "", "F1", 0, 1440, "EXACT"}},
       nullptr,
       {"EXACT:1:60:60"}},
      {{{"P", "TZ", "0", "0", 0, 1440, "OPEN"},
        {"P", "TZ", "0", "F1", 0, 1440, "CODE"},
        {"P", "TZ", "", "0", 0, 1440, "LIST"}},
       nullptr,
       {"LIST:1:60:60"}},
      {{{"P", "TZ", "0", "0", 0, 1440, "OPEN"}, {"P", "TZ", "0", "F1", 0, 1440, "CODE"}}, nullptr, {"CODE:1:60:60"}},
      {{{"P", "TZ", "0", "F2", 0, 1440, "OTHER"}, {"P", "TZ", "0", "0", 0, 1440, "OPEN"}}, nullptr, {"OPEN:1:60:60"}},
      // A list key: only rows of that list.
      {{{"P", "TZ", "0", "0", 0, 1440, "OPEN"},
        {"P", "TZ", "0", "F1", 0, 1440, "CODE"},
        {"P", "TZ", "L1", "0", 0, 1440, "LIST"}},
       "L1",
       {"LIST:1:60:60"}},
      {{{"P", "TZ", "0", "0", 0, 1440, "OPEN"}, {"P", "TZ", "0", "F1", 0, 1440, "CODE"}}, "L1", {}},
      // Open rows against exact rows: every minute by the best row covering it.
      {{{"P", "TZ", "0", "0", 0, 480, "OPEN"}, {"P", "TZ", "", "F1", 450, 1440, "EXACT"}},
       nullptr,
       {"OPEN:1:30:30", "EXACT:1:30:30"}},
      {{{"P", "TZ", "", "F1", 0, 430, "EXACT"}, {"P", "TZ", "0", "0", 0, 1440, "OPEN"}},
       nullptr,
       {"EXACT:1:10:10", "OPEN:1:50:50"}},
      {{{"P", "TZ", "0", "0", 400, 470, "OPEN"}, {"P", "TZ", "", "F1", 430, 440, "EXACT"}},
       nullptr,
       {"OPEN:1:40:40", "EXACT:1:10:10"}},  // the two open spans merge (same window)
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    tdb->Exec("MANDANT1", "delete from Nek152Zs1");
    // All cases share the key P/TZ, so without this the rules read for the previous case would
    // value the next one.
    ZaZuFreeRegeln();
    for (const Rule& r : cases[i].rules) Add(r);
    ZaZuMeldung m = Entry("P", 420, 480, "F1", cases[i].lst ? cases[i].lst : "");
    ASSERT_EQ(cases[i].lst ? ZaZuBerechneMeldungLst(m, &konten, nullptr, 0) : Value(m), 1);
    EXPECT_EQ(Postings(), cases[i].expected) << "case " << i;
    konten = ZaZuFreeKonten(konten);
  }

  // 06:00-22:00 with an open row 00:00-08:00 and an exact row 20:00-24:00:
  // both parts valued.
  tdb->Exec("MANDANT1", "delete from Nek152Zs1");
  ZaZuFreeRegeln();
  Add({"P", "TZ", "0", "0", 0, 480, "OPEN"});
  Add({"P", "TZ", "", "F1", 1200, 1440, "EXACT"});
  // 360-480 falls to the open row and 1200-1320 to the exact one. The better rank of the exact row
  // must not suppress the open row where the two do not overlap.
  ASSERT_EQ(Value(Entry("P", 360, 1320)), 1);
  EXPECT_EQ(Postings(), (Strings{"OPEN:1:120:120", "EXACT:1:120:120"}));
}

TEST_F(SupplementValuationTest, AccountsPercentsAndOvertimeParts) {
  Vr1Satz vr1;
  vr1.Vr1Zgs = "ZGS";
  vr1.Vr1Mzp = "MZP";
  // With one account for both parts, the 201 and 202 postings merge into one: 60 + 60 minutes and
  // 60 + 15 content, kept under number 201.
  Vr1Satz same;
  same.Vr1Zgs = "ZGS";
  same.Vr1Mzp = "ZGS";
  // Without accounts in this record the valuation falls back to the rule's MKT and MZK, even
  // though a percentage of 125 is set.
  Vr1Satz none;
  struct Case {
    Rule rule;
    const Vr1Satz* vr1;
    const char* mndSto;
    bool lst;
    Strings expected;
  };
  // Content is minutes times percent: 60 at 50 gives 30, turned to -30 by the neg flag. At 100
  // nothing is left for the 202 part, so MZK is posted under 102 instead, with 0 overtime minutes.
  // The last case shows the list variant posting the full 60 despite the 50.
  const std::vector<Case> cases = {
      {{"R", "TZ", "0", "0", 0, 1440, "NEG", 50, 1}, &vr1, "", false, {"NEG:1:60:-30 m60/0/50"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "MKT", "MZK", 0},
       &vr1,
       "",
       false,
       {"MKT:101:60:60 m60/1/0", "MZK:102:60:60 m60/1/0"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "MKT", "MZK", 125},
       &vr1,
       "",
       false,
       {"ZGS:201:60:60 m60/1/125", "MZP:202:60:15 m60/1/125"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "MKT", "MZK", 125}, &same, "", false, {"ZGS:201:120:75 m60/1/125"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "MKT", "MZK", 125},
       &none,
       "",
       false,
       {"MKT:101:60:60 m60/1/0", "MZK:102:60:60 m60/1/0"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "MKT", "MZK", 100},
       &vr1,
       "",
       false,
       {"ZGS:201:60:60 m60/1/100", "MZK:102:60:60 m0/1/100"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "", "", 50}, &vr1, "47190", false, {"ZGS:201:60:30 m60/0/50"}},
      {{"R", "TZ", "0", "0", 0, 1440, "", 0, 0, "", "", 50}, &vr1, "11111", false, {"ZGS:201:60:30 m60/1/50"}},
      {{"R", "L1", "L1", "0", 0, 1440, "", 0, 0, "", "", 50}, &vr1, "47190", true, {"ZGS:201:60:60 m60/1/50"}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    tdb->Exec("MANDANT1", "delete from Nek152Zs1");
    ZaZuFreeRegeln();
    Add(cases[i].rule);
    // Set for every case, because the run state outlives the loop pass. With "47190" the plain
    // call clears the overtime mark (m60/0/50), while another value or the list variant leaves it
    // at 1.
    qel::Run().aktMndSatz.MndSto = cases[i].mndSto;
    ZaZuMeldung m = Entry("R", 600, 660, "F1", cases[i].lst ? "L1" : "", cases[i].rule.zpz);
    ASSERT_EQ(cases[i].lst ? ZaZuBerechneMeldungLst(m, &konten, cases[i].vr1, 0) : Value(m, cases[i].vr1), 1);
    EXPECT_EQ(Postings(), cases[i].expected) << "case " << i;
    konten = ZaZuFreeKonten(konten);
  }
}

TEST_F(SupplementValuationTest, EntriesTheRulesDoNotValueAndTheOvertimeAlreadyValued) {
  // The rule covers the whole day, so an empty result below can only come from the entry's own
  // fields.
  Add({"R", "TZ", "0", "0", 0, 1440, "ACC", 0, 0, "MKT", "", 0});
  // Starts from an entry that would be valued and applies one change, so each skipped case
  // isolates a single condition.
  auto skip = [](auto change) {
    ZaZuMeldung m = Entry("R", 600, 660);
    change(m);
    return m;
  };
  const std::vector<ZaZuMeldung> skipped = {
      skip([](ZaZuMeldung& m) { m.Stdgr = 600; }),      skip([](ZaZuMeldung& m) { m.ZaZu = 0; }),
      skip([](ZaZuMeldung& m) { m.Bereitschaft = 1; }), skip([](ZaZuMeldung& m) { m.Zs1Num = ""; }),
      skip([](ZaZuMeldung& m) { m.Zpz = ""; }),         skip([](ZaZuMeldung& m) { m.Aza = 'G'; })};
  // Skipping is not an error: the call still returns 1. All entries go to the same list, so one
  // check afterwards covers them together.
  for (const ZaZuMeldung& m : skipped) EXPECT_EQ(Value(m), 1);
  EXPECT_EQ(Postings(), Strings{});
  // Letter G alone was skipped above; with GltZulage set it is valued. The Stdgr of 600 also has
  // to match the one passed to the call.
  ZaZuMeldung g = skip([](ZaZuMeldung& m) {
    m.Aza = 'G';
    m.GltZulage = 1;
    m.Stdgr = 600;
  });
  ASSERT_EQ(Value(g, nullptr, 600), 1);
  EXPECT_EQ(Postings(), (Strings{"ACC:1:60:60", "MKT:101:60:60 m60/1/0"}));

  int32_t minutes = -1;
  // Nothing carries Stdgr 480, so the result is 0 and the output is reset from -1 to 0. For 600
  // the overtime posting under 101 supplies the 60 minutes.
  EXPECT_EQ(ZaZuSummeMehrarbeit(konten, 480, &minutes), 0);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(ZaZuSummeMehrarbeit(konten, 600, &minutes), 1);
  EXPECT_EQ(minutes, 60);
  // The first non-zero sum in the order 101, 201, 102, 202.
  ZaZuKontenListe* l = nullptr;
  auto post = [&](int nummer, int minMarb, int marb) {
    ZaZuKonto k;
    k.Konto = ("K" + std::to_string(nummer)).c_str();
    k.Nummer = nummer;
    k.Zabh = 1;
    k.MinMarb = minMarb;
    k.Marb = marb;
    ZaZuAddKonto(&l, k);
  };
  // Posted in an order unlike the lookup order, so the result cannot depend on list position.
  post(202, 7, 1);
  post(102, 5, 1);
  post(101, 9, 0);  // not overtime
  post(201, 0, 1);
  // 101 is not marked as overtime and 201 sums to 0, so 102 supplies the 5; the 7 under 202 is
  // never reached.
  EXPECT_EQ(ZaZuSummeMehrarbeit(l, 0, &minutes), 1);
  EXPECT_EQ(minutes, 5);
  l = ZaZuFreeKonten(l);
  post(3, 4, 1);  // counts as found, adds nothing
  EXPECT_EQ(ZaZuSummeMehrarbeit(l, 0, &minutes), 1);
  EXPECT_EQ(minutes, 0);
  l = ZaZuFreeKonten(l);
}

TEST_F(SupplementValuationTest, RulesOfAKeyAreReadOnceAndAFailedReadIsNoEmptyRuleSet) {
  Add({"R", "TZ", "0", "0", 0, 720, "A"});
  Add({"R", "TZ", "0", "0", 720, 1440, "B"});
  ZaZuMeldungsListe l;
  // Twelve entries of 120 minutes, six in each rule's window, which merge to 720 minutes per
  // account.
  for (int v = 0; v < 1440; v += 120) l.entries.push_back(Entry("R", v, v + 120));
  l.entries.push_back(Entry("LEER", 0, 60));  // a key without rules
  l.entries.push_back(Entry("LEER", 60, 120));
  s->ResetStats();
  ASSERT_EQ(ZaZuBerechne(&l, &konten, nullptr, 0), 1);
  // Fourteen entries but two keys. The second LEER entry would cause a third statement if an empty
  // result were not remembered.
  EXPECT_EQ(s->stats().Statements(), 2u);  // one read per key, the empty one included
  EXPECT_EQ(Postings(), (Strings{"A:1:720:720", "B:1:720:720"}));
  // Because the run drops its rules, the next run has to read again, which is what lets the
  // dropped table below show up as a failure.
  EXPECT_EQ(ZaZuRules().vZaZuRegeln, nullptr);  // dropped at the end of the run

  tdb->Exec("MANDANT1", "drop table Nek152Zs1");
  testing::internal::CaptureStdout();
  EXPECT_EQ(ZaZuBerechne(&l, &konten, nullptr, 0), 0);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ZaZuRegeln lesen"), std::string::npos) << out;
  // The failed read leaves no rule set behind; a remembered empty one would make later entries
  // look as if they simply had no rules.
  EXPECT_EQ(ZaZuRules().vZaZuRegeln, nullptr);
}

TEST_F(SupplementValuationTest, TheRuleCap) {
  // Exactly the cap: all rules valued from the first lookup on. One more row:
  // reported, the capped set values.
  std::string values;
  // One-minute windows that adjoin each other, 0-1, 1-2 and so on, so that every rule can value
  // exactly one minute of its own.
  for (int i = 0; i < kZs1MaxRows; ++i)
    values += std::string(i ? "," : "") + "('CAP', 'TZ', '0', '0', " + std::to_string(i) + ", " +
              std::to_string(i + 1) + ", 'A')";
  tdb->Exec("MANDANT1",
            "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt) values " + values);
  ASSERT_EQ(Value(Entry("CAP", 0, 3000)), 1);
  // One posting per rule although all share account A: postings merge within a window, not across
  // different ones.
  ASSERT_EQ(konten->count(), 2000);
  konten = ZaZuFreeKonten(konten);
  // Otherwise the rules already held would be used again and the extra row would never be looked
  // at.
  ZaZuFreeRegeln();

  Add({"CAP", "TZ", "0", "0", 2500, 2600, "B"});
  testing::internal::CaptureStdout();
  // Minute 1999 belongs to the last row within the cap. Had the extra row been read, 2500-2600
  // would add 100 minutes on B.
  ASSERT_EQ(Value(Entry("CAP", 1999, 2600)), 1);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("ZaZuRegeln CAP/TZ: mehr als 2000"), std::string::npos) << out;
  EXPECT_EQ(Postings(), (Strings{"A:1:1:1"}));  // the row beyond the cap is not among them
}

}  // namespace
}  // namespace qel
