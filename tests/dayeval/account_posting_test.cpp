/*
 * Follows a day's minutes from collection to storage. AddKonto, addEditSysZkt or a direct
 * ZaZuAddKonto fill the list Day().vZaZuKonten, and AddEditZkb2 turns such a list into day rows,
 * supplement rows, normal-time rows and balance changes. The code on a posting decides which of
 * these it causes and whether its linked accounts still have to be added. Cases of one test share
 * the day state and the tables, so a loop has to empty what its checks depend on. Stored results
 * are read back after Commit.
 */
#include "dayeval/account_posting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/balance_only.h"
#include "dayeval/day_accounts.h"
#include "dayeval/replacement_list.h"
#include "support/posting_fixture.h"

namespace qel {
namespace {

using test::kTag;
using test::Posting;
using test::PostingList;
using Strings = std::vector<std::string>;

class AccountPostingTest : public test::PostingTest {};

struct AddKontoCase {
  const char* what;
  const char* konto;
  // nullBuchung goes into the day's bNullBuchung and lets a posting of 0 minutes through. With
  // modus 1 the account gets code 999 and its links 998; with modus 0 they all get code 0.
  int32_t minuten, modus, nullBuchung;
  const char* jazMod;
  // Written as account:code:minutes in list order, so "X2:999:10", "JHR:998:10" also fixes that a
  // link comes after its account.
  Strings expected;
};

TEST_F(AccountPostingTest, AddKontoCollectsTheAccountAndForAPlainDayPostingItsLinks) {
  const std::vector<AddKontoCase> cases = {
      {"plain day posting", "X", 30, 1, 0, "J1", {"X:999:30", "Z1:998:30", "Z2:998:30"}},
      {"other mode", "X", 30, 0, 0, "J1", {"X:0:30", "Z1:0:30", "Z2:0:30"}},
      {"0 minutes", "X", 0, 1, 0, "J1", {}},
      {"empty account", "", 30, 1, 0, "J1", {}},
      {"0 minutes while zero postings count", "X", 0, 1, 1, "J1", {"X:999:0", "Z1:998:0", "Z2:998:0"}},
      {"JHR without year model", "X2", 10, 1, 0, "", {"X2:999:10"}},
      {"JHR with year model", "X2", 10, 1, 0, "J1", {"X2:999:10", "JHR:998:10"}},
      {"unknown account", "NIX", 5, 1, 0, "J1", {"NIX:999:5"}},
  };
  for (const AddKontoCase& c : cases) {
    // The result is assigned back so that the head does not stay on freed entries; each case then
    // starts with an empty list.
    Day().vZaZuKonten = ZaZuFreeKonten(Day().vZaZuKonten);
    Day().bNullBuchung = c.nullBuchung;
    Day().aktJazSatz.JazMod = c.jazMod;
    AddKonto(c.konto, c.minuten, c.modus);
    EXPECT_EQ(PostingTest::ListRows(Day().vZaZuKonten), c.expected) << c.what;
  }
  // The template carries the day's cost assignment, or the given cost object.
  Day().bNullBuchung = 0;
  // The last case left NIX in the list, so X, Z1 and Z2 are added behind it and back() is the link
  // Z2. The given KX has to reach that link too, while T1 and 0 still come from the day and the
  // template names X.
  AddKonto("X", 15, 1, "KX");
  const ZkbSatz& z = Day().aktZkbSatz;
  EXPECT_EQ(std::string(z.Kst.c_str()) + "|" + z.Ktr.c_str() + "|" + z.Krt.c_str() + "|" + z.Zkt.c_str(), "KX|T1|0|X");
  EXPECT_EQ(z.Dtm, kTag);
  EXPECT_EQ(z.Std, 15);
  EXPECT_EQ(Day().vZaZuKonten->entries.back().Kst, "KX");
}

// An empty ZtgKrt alone is enough for AddKonto to leave the list null. A list built by PostingList
// does not pass through AddKonto, so AddEditZkb2 has to check the assignment again before it
// writes.
TEST_F(AccountPostingTest, ADayWithoutCostUnitOrTypeIsReportedOnceAndPostsNothing) {
  Day().aktZtgSatz.ZtgKrt = "";
  AddKonto("GLZ", 30, 1);
  AddKonto("UST", 30, 1);
  EXPECT_EQ(Day().vZaZuKonten, nullptr);
  ZaZuKontenListe* l = PostingList({Posting("GLZ", 999, 30)});
  AddEditZkb2("P1", kTag, l);
  ZaZuFreeKonten(l);
  Commit();
  EXPECT_EQ(Zkb(), Strings{});
  EXPECT_EQ(Reports("AddEditZkb2", 1003), 1);
}

// Balance number 1 belongs to GLZ and GLZ2, so one call gives two entries; number 2 gives UST
// alone.
TEST_F(AccountPostingTest, addEditSysZktPostsEveryAccountOfTheBalanceNumberAndClearsTheOneShot) {
  addEditSysZkt(-20, 1, 0);
  EXPECT_EQ(PostingTest::ListRows(Day().vZaZuKonten), (Strings{"GLZ:0:-20", "GLZ2:0:-20"}));
  Day().vZaZuKonten = ZaZuFreeKonten(Day().vZaZuKonten);
  // With the flag set, a last argument of 0 gives code 999 instead of 0. The call has to clear the
  // flag, or later postings of the day would take that code as well.
  Day().bDirektBuchung = 1;
  addEditSysZkt(45, 2, 0);
  EXPECT_EQ(PostingTest::ListRows(Day().vZaZuKonten), (Strings{"UST:999:45"}));
  EXPECT_EQ(Day().bDirektBuchung, 0);
  addEditSysZkt(5, 6, 1);  // no account has the number
  EXPECT_EQ(Day().vZaZuKonten->count(), 1);
}

// The four passes: day rows (linked accounts once), supplement rows, normal
// time rows and balance slots.
struct PassCase {
  const char* what;
  std::vector<ZaZuKonto> liste;
  Strings zkb;  // ZkbZkt|ZkbKst|ZkbStd|ZkbSto
  // ZkaLfn follows the place of the group's last posting, not the count of rows: four postings in
  // one group give number 4. ZkaStd comes from that last posting too, 45 from ZUS and not 90 from
  // UST.
  Strings zka;
  Strings zkn;
  // GLZ moves QelSa1, UST QelSa2 and Z1 QelSa3. Minutes keep their sign here, so GLZ with code 999
  // and -30 gives -30.
  const char* qel;  // QelSa1|QelSa2|QelSa3
};

ZaZuKonto WithKst(ZaZuKonto k, const char* kst) {
  k.Kst = kst;
  return k;
}

// X with code 999 is not expanded, so its links must already be in the list with 998; X with code
// 0 gets them from the writer. Either way Z1 moves QelSa3 by 30 once. Rule accounts followed by
// 101 and 102 form one supplement row, but a rule account after 101 breaks the order and stays out
// of that row.
TEST_F(AccountPostingTest, AddEditZkb2WritesRowsSlicesAndBalancesByCode) {
  const char* zkaCols =
      "select ZkaLfn, ZkaKst, ZkaZkm, ZkaMap, ZkaZus, ZkaZup, ZkaPrz, ZkaZu1, ZkaPr1, ZkaZu2, ZkaPr2, ZkaZu3, ZkaZu4, "
      "ZkaStd, ZkaSto, ZkaVon, ZkaBis from Nek331Zka order by ZkaLfn";
  const char* zknCols =
      "select ZknLfn, ZknZkn, ZknZup, ZknPrz, ZknZu1, ZknPr1, ZknZu2, ZknZus, ZknStd, ZknVon from Nek331Zkn "
      "order by ZknLfn";
  const std::vector<PassCase> cases = {
      {"plain day posting: its links are entries of their own, not expanded again",
       {Posting("X", 999, 30), Posting("Z1", 998, 30), Posting("Z2", 998, 30)},
       {"X|K1|30|30", "Z1|K1|30|30", "Z2|K1|30|30"},
       {},
       {},
       "0|0|30"},
      {"code 0: the links are written once, a linked balance account moves its slot",
       {Posting("X", 0, 30)},
       {"X|K1|30|30", "Z1|K1|30|30", "Z2|K1|30|30"},
       {},
       {},
       "0|0|30"},
      {"negative minutes: absolute on a plain account, signed on a balance account",
       {Posting("Z2", 0, -30), Posting("GLZ", 999, -30)},
       {"GLZ|K1|-30|-30", "Z2|K1|30|-30"},
       {},
       {},
       "-30|0|0"},
      {"posting with its own cost object",
       {WithKst(Posting("GLZ", 999, 15), "K9")},
       {"GLZ|K9|15|15"},
       {},
       {},
       "15|0|0"},
      {"rule accounts, overtime and surcharge account of one rule interval: one supplement row",
       {Posting("Z2", 1, 20, 1020, 25, 1), Posting("VHS", 2, 40, 1020, 50, 1), Posting("UST", 101, 90, 1020, 100, 1),
        Posting("ZUS", 102, 45, 1020, 50, 1)},
       {"UST|K1|90|90", "VHS|K1|40|40", "Z2|K1|20|20", "ZUS|K1|45|45"},
       {"4|K1|UST|10|ZUS|5|50|Z2|25|VHS|50|||45|45|1020|1110"},
       {},
       "0|90|0"},
      {"a lone rule account without overtime flag: a normal-time row, no supplement row",
       {Posting("Z2", 1, 20, 600, 30)},
       {"Z2|K1|20|20"},
       {},
       {"1|SNR|0|30|Z2|30|||20|600"},
       "0|0|0"},
      {"overtime account without priority: a row only for the surcharge account",
       {Posting("UNP", 101, 60, 700), Posting("ZUS", 102, 30, 700, 50)},
       {"UNP|K1|60|60", "ZUS|K1|30|30"},
       {"2|K1||0|ZUS|5|50||0||0|||30|30|700|790"},
       {},
       "0|0|0"},
      {"overtime account alone without priority: no row",
       {Posting("UNP", 101, 60, 700)},
       {"UNP|K1|60|60"},
       {},
       {},
       "0|0|0"},
      {"hour-limit accounts: 301 with the directly following 302; the linked account fills a free field",
       {Posting("U2", 301, 60), Posting("UNP", 302, 30)},
       {"U2|K1|60|60", "UNP|K1|30|30", "Z1|K1|60|60"},
       {"2|K1|U2|20|Z1|0|100||0||0|||30|30|0|0"},
       {},
       "0|0|60"},
      {"a group ends where the code order breaks",
       {Posting("UST", 101, 30, 800), Posting("Z2", 1, 10, 800, 100, 1)},
       {"UST|K1|30|30", "Z2|K1|10|10"},
       {"1|K1|UST|10||100|100||0||0|||30|30|800|890"},
       {},
       "0|30|0"},
      {"code 0 on SNR: a normal-time row with the percent as priority",
       {Posting("SNR", 0, 480, 0, 100)},
       {"SNR|K1|480|480"},
       {},
       {"1|SNR|100|100||0|||480|0"},
       "0|0|0"},
      {"codes that move no balance: 0, 1 to 4, 301, 302",
       {Posting("GLZ", 0, 10), Posting("UST", 1, 10, 900, 100, 1), Posting("UST", 301, 7)},
       {"GLZ|K1|10|10", "UST|K1|17|17"},
       {"3|K1|UST|10||100|100||0||0|||7|7|0|0"},
       {},
       "0|0|0"},
  };
  for (const PassCase& c : cases) {
    tdb->Exec("MANDANT1", "delete from Nek331Zkb");
    tdb->Exec("MANDANT1", "delete from Nek331Zka");
    tdb->Exec("MANDANT1", "delete from Nek331Zkn");
    // AddEditZkb2 adds to the stored balances, and deleting the rows does not take those moves
    // back. Each case therefore has to start from 0.
    tdb->Exec("MANDANT1", "update Nek320Qel set QelSa1 = 0, QelSa2 = 0, QelSa3 = 0");
    // The numbers run on from list to list. Without the clear, the SNR case could not get number 1
    // again, because an earlier case has already used it for a normal-time row.
    Day().lfnPnr.clear();  // a fresh day's running numbers
    ZaZuKontenListe* l = nullptr;
    // Added one by one in table order, since grouping depends on which posting directly follows
    // which.
    for (const ZaZuKonto& k : c.liste) ZaZuAddKonto(&l, k);
    AddEditZkb2("P1", kTag, l);
    // AddEditZkb2 leaves the list to its caller, who has to free it.
    ZaZuFreeKonten(l);
    Commit();
    EXPECT_EQ(Zkb(), c.zkb) << c.what;
    EXPECT_EQ(Rows(zkaCols), c.zka) << c.what;
    EXPECT_EQ(Rows(zknCols), c.zkn) << c.what;
    EXPECT_EQ(Qel(), c.qel) << c.what;
  }
  // Covers all cases together: none of their day-row writes may have raised report 1003.
  EXPECT_EQ(Reports("SQLWriteNek331Zkb", 1003), 0);
}

TEST_F(AccountPostingTest, PostedMinutesEqualWrittenMinutesLinkedAccountsIncluded) {
  // Collected as the day does, merges of the plain and the other mode included,
  // and one posting of the supplement rules whose links the writer adds.
  AddKonto("X", 30, 0);
  // Merges into the entries the call before left under code 0: X, Z1 and Z2 each hold 30 + 25 = 55
  // afterwards.
  AddKonto("X", 25, 1);
  AddKonto("U2", 40, 0);
  addEditSysZkt(15, 1, 1);
  // Bypasses AddKonto, so the list has no entry for the link Z1 of these 10 minutes; AddEditZkb2
  // has to add it.
  ZaZuAddKonto(&Day().vZaZuKonten, Posting("U2", 1, 10, 600));
  int32_t gesammelt = 0, nachgetragen = 0;
  for (const ZaZuKonto& k : Day().vZaZuKonten->entries) {
    gesammelt += k.Inhalt;
    // Erweitert is the part of an entry whose links are already in the list, and the rest is what
    // the writer still owes to each link. Only the 10 minutes of U2 remain, and one link makes
    // that 10. A remainder on X would have to count twice.
    if (k.Nummer != kKontoDirekt) nachgetragen += k.Inhalt - k.Erweitert;  // U2 and X have one and two links
  }
  EXPECT_EQ(nachgetragen, 10);
  AddEditZkb2("P1", kTag, Day().vZaZuKonten);
  Commit();
  EXPECT_EQ(gesammelt, 30 * 3 + 25 * 3 + 40 * 2 + 15 * 2 + 10);
  // 285 minutes are collected and 10 added, so 295 must be stored. A link written twice or left
  // out would break the sum.
  EXPECT_EQ(std::stoi(tdb->Scalar("MANDANT1", "select sum(ZkbStd) from Nek331Zkb")), gesammelt + nachgetragen);
  // Z1 gets 55 through X and 40 + 10 through U2, which makes 105.
  EXPECT_EQ(Zkb("ZkbZkt, ZkbStd"), (Strings{"GLZ|15", "GLZ2|15", "U2|50", "X|55", "Z1|105", "Z2|55"}));
  // Z1 (balance 3) moved by every minute written on it, once.
  EXPECT_EQ(Qel(), "30|0|105");
}

// The same minutes run in both orders. GLZ with 30 in mode 0 and then 20 in mode 1 is one entry of
// 50 under code 0, so QelSa1 stays 0. The other way round it has code 999 and QelSa1 becomes 50.
// The stored row is 50 both times.
TEST_F(AccountPostingTest, AMergedPostingMovesTheBalanceByItsMergedContentUnderTheCodeItKept) {
  // GLZ is balance 1; Z1, a link of X, balance 3. A merged entry keeps the
  // code of its first posting and moves the balance by all it holds.
  struct Step {
    const char* konto;
    int32_t minuten, modus;  // modus -1: a posting of code 0 of the presence accounts
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Strings zkb;
    const char* qel;
  };
  const std::vector<Case> cases = {
      {"other mode first: GLZ moves nothing, Z1 by its account's expansion",
       {{"GLZ", 30, 0}, {"GLZ", 20, 1}, {"X", 10, 0}, {"X", 5, 1}},
       {"GLZ|50", "X|15", "Z1|15", "Z2|15"},
       "0|0|15"},
      {"plain day posting first: GLZ and Z1 by all they hold",
       {{"GLZ", 20, 1}, {"GLZ", 30, 0}, {"X", 5, 1}, {"X", 10, 0}},
       {"GLZ|50", "X|15", "Z1|15", "Z2|15"},
       "50|0|15"},
      // The missing time debited on a balance account and filled up again.
      {"a debit and a fill-up that merge to 0", {{"GLZ", -120, 1}, {"GLZ", 120, -1}}, {"GLZ|0"}, "0|0|0"},
      {"the fill-up first", {{"GLZ", 120, -1}, {"GLZ", -120, 1}}, {"GLZ|0"}, "0|0|0"},
      {"a debit larger than the fill-up", {{"GLZ", -150, 1}, {"GLZ", 120, -1}}, {"GLZ|-30"}, "-30|0|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The running numbers are left alone here, since no supplement or normal-time rows are
    // compared.
    tdb->Exec("MANDANT1", "delete from Nek331Zkb");
    tdb->Exec("MANDANT1", "update Nek320Qel set QelSa1 = 0, QelSa2 = 0, QelSa3 = 0");
    Day().vZaZuKonten = ZaZuFreeKonten(Day().vZaZuKonten);
    for (const Step& st : c.steps) {
      if (st.modus == -1) {
        // AddKonto would give the entry its own code by mode and expand its links, so this step
        // builds the code 0 posting directly. It needs the same cost object as AddKonto's entries
        // to merge with them.
        ZaZuKonto k = Posting(st.konto, 0, st.minuten);
        k.Kst = "K1";  // the day's cost object, as AddKonto takes it
        ZaZuAddKonto(&Day().vZaZuKonten, k);
      } else {
        AddKonto(st.konto, st.minuten, st.modus);
      }
    }
    AddEditZkb2("P1", kTag, Day().vZaZuKonten);
    Commit();
    // An entry that merges to 0 is still written: -120 and 120 leave the row GLZ|0 and no balance
    // change.
    EXPECT_EQ(Zkb("ZkbZkt, ZkbStd"), c.zkb);
    EXPECT_EQ(Qel(), c.qel);
  }
}

TEST_F(AccountPostingTest, BalanceOnlyDayWritesNothingAndRedirectsTheBalanceChanges) {
  // Creates the person's row in Nek320Sal with NULL slots. No posting below touches slot 4, which
  // is why it still reads as "-" at the end.
  ASSERT_EQ(ClearNurSaldo("P1"), 0);
  Commit();
  qel::Run().bNurSaldo = 1;
  // Gives GLZ a replacement rule, so that the posting of 60 has a replacement to drop. Without it
  // the null check on vErsZktKonten would prove nothing.
  tdb->Exec("MANDANT1",
            "insert into Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt) "
            "values ('AK1', 'GLZ', 0, 'Z2', 1)");
  // In a normal run UST with 101 would give a supplement row and SNR with code 0 a normal-time
  // row, so the zero counts below depend on the switch and not on the choice of postings.
  ZaZuKontenListe* l = PostingList({Posting("GLZ", 999, 60), Posting("UST", 101, 30, 600, 100, 1),
                                    Posting("Z2", 1, 10, 600, 50, 1), Posting("X", 0, 20), Posting("SNR", 0, 5)});
  AddEditZkb2("P1", kTag, l);
  ZaZuFreeKonten(l);
  Commit();
  EXPECT_EQ(Zkb(), Strings{});
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zka"), "0");
  EXPECT_EQ(tdb->Scalar("MANDANT1", "select count(*) from Nek331Zkn"), "0");
  EXPECT_EQ(Qel(), "0|0|0");
  // GLZ 60 (999), UST 30 (101), Z1 20 (X's link, balance 3).
  EXPECT_EQ(test::RowText(tdb->Query("MANDANT1", "select SalSa1, SalSa2, SalSa3, SalSa4 from Nek320Sal").at(0)),
            "60|30|20|-");
  // The day's replacement postings are dropped, not kept for a later day.
  EXPECT_EQ(ErsZkt().vErsZktKonten, nullptr);
  // Back to normal posting on a later day. A replacement left over from GLZ would now show up as a
  // Z2 row beside UNP.
  qel::Run().bNurSaldo = 0;
  qel::Run().lDatum = 20240306;
  ZaZuKontenListe* next = PostingList({Posting("UNP", 0, 5)});
  // The later day needs a cost assignment of its own, because a day without a cost type posts
  // nothing.
  tdb->Exec("MANDANT1",
            "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt) "
            "values ('P1', ?1, 'AK1', 'K1', 'T1', '0')",
            {test::Stamp(20240306)});
  AddEditZkb2("P1", 20240306, next);
  ZaZuFreeKonten(next);
  Commit();
  EXPECT_EQ(Zkb("ZkbZkt, ZkbStd"), (Strings{"UNP|5"}));
}

TEST_F(AccountPostingTest, PostingTheSameDayAgainAfterItsResetGivesTheSameRows) {
  tdb->Exec("MANDANT1",
            "insert into Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt, EzkAew) "
            "values ('AK1', 'GLZ', 0, 'Z2', 15, 2)");
  tdb->Exec("MANDANT1",
            "insert into Nek311Zuo (ZuoPnr, ZuoGvo, ZuoKst, ZuoKtr, ZuoKrt) values "
            "('P1', ?1, 'KZ', 'TZ', '9')",
            {test::Stamp(20240101)});
  // Frees the list at its end, so the second run cannot merge into entries of the first.
  auto post = [&] {
    AddKonto("X", 30, 0);
    AddKonto("GLZ", 45, 1);
    // Z2 has the overtime flag and the same start as UST, 1020, so it goes into the supplement row
    // of UST. VHS has flag 0 and becomes a normal-time row.
    ZaZuKonto r1 = Posting("Z2", 1, 20, 1020, 25, 1), ot = Posting("UST", 101, 90, 1020, 100, 1),
              nt = Posting("VHS", 1, 60, 480, 100, 0);
    ZaZuAddKonto(&Day().vZaZuKonten, r1);
    ZaZuAddKonto(&Day().vZaZuKonten, ot);
    ZaZuAddKonto(&Day().vZaZuKonten, nt);
    AddEditZkb2("P1", kTag, Day().vZaZuKonten);
    Day().vZaZuKonten = ZaZuFreeKonten(Day().vZaZuKonten);
    Commit();
  };
  // Puts four tables into one list, with a prefix for each kind after the day rows, so a single
  // comparison covers them all.
  auto snapshot = [&] {
    Strings all = Zkb("ZkbZtr, ZkbZkt, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd, ZkbSto, ZkbTge");
    for (const std::string& r : Rows("select ZkaLfn, ZkaZkm, ZkaStd, ZkaZu1 from Nek331Zka order by ZkaLfn"))
      all.push_back("zka " + r);
    for (const std::string& r : Rows("select ZknLfn, ZknZkn, ZknStd, ZknZu1 from Nek331Zkn order by ZknLfn"))
      all.push_back("zkn " + r);
    all.push_back("qel " + Qel());
    return all;
  };
  post();
  const Strings once = snapshot();
  // The reset of the day before it is evaluated again.
  tdb->Exec("MANDANT1", "delete from Nek331Zkb");
  tdb->Exec("MANDANT1", "delete from Nek331Zka");
  tdb->Exec("MANDANT1", "delete from Nek331Zkn");
  tdb->Exec("MANDANT1", "update Nek320Qel set QelSa1 = 0, QelSa2 = 0, QelSa3 = 0");
  // Posting needs the cost assignment and AddKonto reads the year model, so both records are
  // copied before ClearDayState and put back after it.
  ZtgSatz ztg = Day().aktZtgSatz;
  JazSatz jaz = Day().aktJazSatz;
  ClearDayState();
  Day().aktZtgSatz = ztg;
  Day().aktJazSatz = jaz;
  post();
  // The running numbers are part of the comparison, so they must start again after ClearDayState.
  EXPECT_EQ(snapshot(), once);
  // Z2 under K1 holds 30 as a link of X plus 20 from the rule, while the replacement for GLZ stays
  // a row of its own under KZ. UST is sixth after X, Z1, Z2, GLZ and Z2, hence "zka 6".
  EXPECT_EQ(once, (Strings{"1|GLZ|K1|T1|0|45|45|0", "1|UST|K1|T1|0|90|90|0", "1|VHS|K1|T1|0|60|60|0",
                           "1|X|K1|T1|0|30|30|0", "1|Z1|K1|T1|0|30|30|0", "1|Z2|K1|T1|0|50|50|0", "1|Z2|KZ|TZ|0|15|0|0",
                           "zka 6|UST|90|Z2", "zkn 7|SNR|60|VHS", "qel 45|90|30"}));
}

// Each table counts on from its own last number. SNR is first in the second list and follows
// number 1, giving 2; UST is second and follows number 2, giving 4.
TEST_F(AccountPostingTest, ASecondListOfTheSameDayNumbersItsRowsOnInsteadOfLosingThem) {
  ZaZuKontenListe* a = PostingList({Posting("SNR", 0, 300), Posting("UST", 101, 30, 700)});
  ZaZuKontenListe* b = PostingList({Posting("SNR", 0, 60), Posting("UST", 101, 15, 900)});
  AddEditZkb2("P1", kTag, a);
  AddEditZkb2("P1", kTag, b);
  ZaZuFreeKonten(a);
  ZaZuFreeKonten(b);
  Commit();
  EXPECT_EQ(Rows("select ZknLfn, ZknStd from Nek331Zkn order by ZknLfn"), (Strings{"1|300", "2|60"}));
  EXPECT_EQ(Rows("select ZkaLfn, ZkaStd from Nek331Zka order by ZkaLfn"), (Strings{"2|30", "4|15"}));
}

// The negative rows of K1 and K2 add up to 45 + 15 = 60 on NEG, posted under K1. The 20 of K3 is
// not set against them, and the negative rows themselves stay.
TEST_F(AccountPostingTest, NegativeMinutesOfTheFirstBalance2AccountArePostedOnNeg) {
  Konto("NEG");
  tdb->Exec("MANDANT1",
            "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
            "values ('P1', 1, ?1, 'K1', 'T1', '0', 'UST', -45), ('P1', 1, ?1, 'K2', 'T1', '0', 'UST', -15), "
            "('P1', 1, ?1, 'K3', 'T1', '0', 'UST', 20)",
            {test::Stamp(kTag)});
  // Puts an entry into the message list, so the null check below shows that the correction empties
  // it.
  AddMldInfo(&Day().vZaZuMeldungen, 600, 700, "", "", "", "", '-', "", 0, 0, 100, "", 1);
  NegativSaldoKorrektur();
  Commit();
  EXPECT_EQ(Zkb("ZkbZkt, ZkbKst, ZkbStd"), (Strings{"NEG|K1|60", "UST|K1|-45", "UST|K2|-15", "UST|K3|20"}));
  EXPECT_EQ(Day().vZaZuKonten, nullptr);
  EXPECT_EQ(Day().vZaZuMeldungen, nullptr);

  // Leaves only the positive row; with nothing negative to sum, the second run must not write a
  // NEG row.
  tdb->Exec("MANDANT1", "delete from Nek331Zkb where ZkbStd < 0");
  tdb->Exec("MANDANT1", "delete from Nek331Zkb where ZkbZkt = 'NEG'");
  NegativSaldoKorrektur();
  Commit();
  EXPECT_EQ(Zkb("ZkbZkt, ZkbStd"), (Strings{"UST|20"}));
}

// NIX is not in the account master, so its priority cannot be read. The row is still written for
// ZUS with its priority 5; only the overtime account's field stays empty.
TEST_F(AccountPostingTest, AnUnreadablePriorityIsReportedAndLeavesTheFieldEmpty) {
  ZaZuKontenListe* l = PostingList({Posting("NIX", 101, 10, 100), Posting("ZUS", 102, 5, 100)});
  AddEditZkb2("P1", kTag, l);
  ZaZuFreeKonten(l);
  Commit();
  EXPECT_EQ(Reports("SQLReadNek130ZktPri", 1002), 1);
  EXPECT_EQ(Rows("select ZkaLfn, ZkaZkm, ZkaMap, ZkaZus, ZkaZup from Nek331Zka"), (Strings{"2||0|ZUS|5"}));
}

struct RunCase {
  const char* what;
  // zui tests each overtime run against the rules, uzi the overtime of the whole day. anz limits
  // how many rules apply, and a value above the rules passed in, such as 9 for 3, must not read
  // past them.
  int32_t zui, uzi, anz;
  std::vector<std::pair<char, int32_t>> intervalle;  // letter and length, back to back
  Strings expected;
};

// A rule credits PseBpu minutes once PseAfu is reached, 60 included. Overtime of 90 and 40 around
// a break is one run of 130 and earns both rules, as two runs it would earn only Z2. Two runs of
// 60 earn Z2 twice, 30 in all, but not the rule for 120.
TEST_F(AccountPostingTest, MeldungspaarKontenCreditsBreakAccountsOfOvertimeRuns) {
  std::vector<PseSatz> regeln(3);
  regeln[0].PseAfu = 60;
  regeln[0].PseBpu = 15;
  regeln[0].PseZkt = "Z2";
  regeln[1].PseAfu = 120;
  regeln[1].PseBpu = 30;
  regeln[1].PseZkt = "UNP";
  regeln[2].PseAfu = 0;  // grants nothing
  regeln[2].PseZkt = "ZUS";
  const std::vector<RunCase> cases = {
      {"one run ending the day", 1, 0, 3, {{'N', 480}, {'M', 60}}, {"Z2:0:15"}},
      {"a break inside overtime keeps the run",
       1,
       0,
       3,
       {{'M', 90}, {'P', 30}, {'M', 40}, {'N', 10}},
       {"Z2:0:15", "UNP:0:30"}},
      {"a break at the end ends the run", 1, 0, 3, {{'M', 70}, {'P', 30}}, {"Z2:0:15"}},
      {"two runs, each on its own", 1, 0, 3, {{'M', 50}, {'N', 60}, {'M', 70}}, {"Z2:0:15"}},
      {"runs of 60 twice", 1, 0, 3, {{'M', 60}, {'G', 5}, {'M', 60}}, {"Z2:0:30"}},
      {"the day's overtime", 0, 1, 3, {{'M', 50}, {'N', 60}, {'M', 80}}, {"Z2:0:15", "UNP:0:30"}},
      {"only the model's first rules", 1, 0, 1, {{'M', 150}}, {"Z2:0:15"}},
      {"more rules counted than read", 1, 0, 9, {{'M', 150}}, {"Z2:0:15", "UNP:0:30"}},
      {"neither switch", 0, 0, 3, {{'M', 150}}, {}},
  };
  for (const RunCase& c : cases) {
    Day().vZaZuKonten = ZaZuFreeKonten(Day().vZaZuKonten);
    ZaZuMeldungsListe* l = nullptr;
    int32_t t = 360;
    for (const auto& [aza, len] : c.intervalle) {
      AddMldInfo(&l, t, t + len, "", "", "", "", aza, "", 0, 0, 100, "", 1);
      // The next interval starts where this one ends. The cases tell runs apart by letter, never
      // by a gap in time.
      t += len;
    }
    PsmSatz psm;
    psm.PsmZui = c.zui;
    psm.PsmUzi = c.uzi;
    psm.PsmAnz = c.anz;
    MeldungspaarKonten(psm, regeln.data(), static_cast<int32_t>(regeln.size()), l);
    ZaZuFreeMeldungen(l);
    EXPECT_EQ(PostingTest::ListRows(Day().vZaZuKonten), c.expected) << c.what;
  }
}

// Keeps the number of database statements fixed: collecting costs none once the account master is
// loaded, and writing costs 9.
TEST_F(AccountPostingTest, ATypicalDayCostsOnlyItsWrites) {
  tdb->Exec("MANDANT1",
            "insert into Nek130Ezk (EzkAkr, EzkZkt, EzkVtp, EzkEzk, EzkWrt) "
            "values ('AK1', 'ANW', 0, 'Z2', 1)");
  tdb->Exec("MANDANT1",
            "insert into Nek311Zuo (ZuoPnr, ZuoGvo, ZuoKst, ZuoKtr, ZuoKrt) values "
            "('P1', ?1, 'KZ', 'TZ', '9')",
            {test::Stamp(20240101)});
  Konto("ANW");
  Konto("IST");
  Konto("SNR");
  // The account master is read once for the schema, before the day.
  AddKonto("ANW", 480, 0);
  // Has to come after the first AddKonto, which loads the account master; otherwise that read
  // would count against the day.
  db::Db().ResetStats();
  AddKonto("IST", 480, 0);
  // Has 0 minutes and adds no entry, so BZA is missing from the seven day rows.
  AddKonto("BZA", 0, 1);
  addEditSysZkt(30, 1, 1);
  ZaZuAddKonto(&Day().vZaZuKonten, Posting("SNR", 0, 450));
  ZaZuAddKonto(&Day().vZaZuKonten, Posting("Z2", 1, 15, 1020, 25, 1));
  ZaZuAddKonto(&Day().vZaZuKonten, Posting("UST", 101, 30, 1020, 100, 1));
  EXPECT_EQ(db::Db().stats().Statements(), 0u);
  AddEditZkb2("P1", kTag, Day().vZaZuKonten);
  Commit();
  // 7 day rows (ANW IST GLZ GLZ2 SNR Z2 UST) in one insert, 1 supplement row,
  // 1 normal-time row, 3 balance slots (GLZ GLZ2 UST) and the one replacement
  // (cost assignment, insert); the replacement rules are read once for the schema.
  const db::Stats& st = db::Db().stats();
  EXPECT_EQ(st.insert, 1u + 1u + 1u + 1u);
  EXPECT_EQ(st.update, 3u);
  EXPECT_EQ(st.select, 1u + 1u);
  // 4 inserts, 3 updates and 2 selects. The total also catches a statement of another kind that
  // the three counts above would miss.
  EXPECT_EQ(st.Statements(), 9u);
  EXPECT_EQ(Zkb("ZkbZkt, ZkbKst, ZkbStd"), (Strings{"ANW|K1|480", "GLZ|K1|30", "GLZ2|K1|30", "IST|K1|480", "SNR|K1|450",
                                                    "UST|K1|30", "Z2|K1|15", "Z2|KZ|60"}));
}

}  // namespace
}  // namespace qel
