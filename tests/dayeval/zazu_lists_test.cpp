/*
 * Checks the lists of time entries and of accounts, and the arithmetic for durations. Both lists
 * share one pattern: the caller starts with a null pointer, the first add allocates the list,
 * later adds may grow it, and the free function returns null for the caller to store back. An
 * append orders the time entries by start and end, while an account keeps the place of its first
 * arrival and later ones with the same key are added into it. The dumps write to stdout only while
 * the trace flag is set.
 */
#include "dayeval/zazu_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/run_state.h"
#include "support/process_state.h"

namespace qel {
namespace {

// prozent counts only when mitProzent is 1. Then modus 1 multiplies the difference by prozent /
// 100 and modus 0 divides by it, so 90 at 50 gives 45 and 45 at 50 gives 90 again.
struct DurationCase {
  int32_t von, bis, prozent, mitProzent, modus, expected;
};

TEST(BerechneDauer, WeightsSignsAndRounding) {
  const std::vector<DurationCase> cases = {
      {0, 90, 50, 1, 1, 45},  // clock to weighted
      {0, 45, 50, 1, 0, 90},  // weighted back to clock
      {0, 45, 0, 1, 0, 45},   // percentage 0 counts as 100 going back
      {0, 5, 50, 1, 1, 3},    // 2.5 rounds up
      {0, 3, 80, 1, 1, 2},    // 2.4 rounds down
      {10, 20, 0, 0, 0, 10},  // without percentage: the difference
      {20, 10, 0, 0, 1, -10},
      {0, 90, 0, 1, 1, 0},  // weight 0 going forward
      {0, 100, 125, 1, 1, 125},
      {0, 7, 125, 1, 0, 6},  // 5.6 rounds up
      {0, 1, 40, 1, 0, 3},   // 2.5 rounds up
      // Negative differences: a half rounds away from zero as well.
      {5, 0, 50, 1, 1, -3},   // -2.5
      {13, 0, 20, 1, 1, -3},  // -2.6
      {3, 0, 80, 1, 1, -2},   // -2.4
      {1, 0, 40, 1, 0, -3},   // -2.5 going back
      {29, 0, 10, 1, 1, -3},  // -2.9
  };
  for (const DurationCase& c : cases)
    EXPECT_EQ(BerechneDauer(c.von, c.bis, c.prozent, c.mitProzent, c.modus), c.expected)
        << c.von << ".." << c.bis << " " << c.prozent << "% with " << c.mitProzent << " mode " << c.modus;
}

int32_t Add(ZaZuMeldungsListe** l, int32_t von, int32_t bis, char aza = '-', int32_t abw = 0, int32_t prz = 100,
            const char* kst = "K") {
  return AddMldInfo(l, von, bis, "", "Z1", "L1", "F1", aza, kst, abw, 0, prz, "ACC", 1);
}

std::vector<std::pair<int32_t, int32_t>> Spans(const ZaZuMeldungsListe* l) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const ZaZuMeldung& m : l->entries) out.emplace_back(m.Von, m.Bis);
  return out;
}

TEST(ZaZuMeldungsListe, GrowsBy20Then10AndStaysOrderedByStartThenEnd) {
  ZaZuMeldungsListe* l = nullptr;
  ASSERT_EQ(Add(&l, 600, 700), 1);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->capacity, 20);
  for (int i = 1; i < 20; ++i) ASSERT_EQ(Add(&l, 1000 + i, 1100 + i), 1);
  EXPECT_EQ(l->capacity, 20);
  Add(&l, 2000, 2001);  // 21st
  EXPECT_EQ(l->capacity, 30);
  for (int i = 0; i < 9; ++i) Add(&l, 2100 + i, 2200);
  EXPECT_EQ(l->capacity, 30);
  Add(&l, 2300, 2400);  // 31st
  EXPECT_EQ(l->capacity, 40);
  EXPECT_EQ(l->count(), 31);
  // The free function's null goes back into l, so the next Add starts a new list instead of
  // writing to the released one.
  l = ZaZuFreeMeldungen(l);

  Add(&l, 600, 900);
  Add(&l, 800, 850);
  Add(&l, 480, 500);  // earlier start goes first
  Add(&l, 600, 700);  // same start: ordered by end
  EXPECT_EQ(Spans(l), (std::vector<std::pair<int32_t, int32_t>>{{480, 500}, {600, 700}, {600, 900}, {800, 850}}));
  l = ZaZuFreeMeldungen(l);
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(ZaZuFreeMeldungen(nullptr), nullptr);
}

TEST(ZaZuMeldungsListe, LettersYAndXAndTheWeightedDuration) {
  ZaZuMeldungsListe* l = nullptr;
  // 'Y' is not kept as a letter: the entry gets '-' and Ykz 1. Its 90 minutes at 50 percent give a
  // Dauer of 45.
  Add(&l, 0, 90, 'Y', 0, 50);
  Add(&l, 100, 200, 'X', 0);
  Add(&l, 300, 400, 'G', 1);
  const auto& e = l->entries;
  EXPECT_EQ(e[0].Aza, '-');
  EXPECT_EQ(e[0].Ykz, 1);
  EXPECT_EQ(e[0].Dauer, 45);
  EXPECT_EQ(e[1].Aza, 'X');
  EXPECT_EQ(e[1].Abwesend, 1);
  EXPECT_EQ(e[1].Ykz, 0);
  EXPECT_EQ(e[2].Abwesend, 1);
  EXPECT_EQ(e[2].Stdgr, 0);
  EXPECT_EQ(e[2].GltZulage, 0);
  EXPECT_EQ(e[2].Getaktet, 0);
  EXPECT_STREQ(e[2].Zkt.c_str(), "ACC");
  EXPECT_STREQ(e[2].Zpz.c_str(), "Z1");

  // A text taken from the list itself survives the growth of the list.
  for (int i = 0; i < 17; ++i) Add(&l, 500 + i, 600);
  // 3 entries and 17 more make 20, so the next append has to grow the list while its text
  // arguments still refer to an entry inside it.
  ASSERT_EQ(l->count(), l->capacity);
  const ZaZuMeldung& last = l->entries.back();
  ASSERT_EQ(
      AddMldInfo(&l, 9000, 9001, last.Zs1Num, last.Zpz, last.Lst, last.Fcd, last.Aza, last.Kst, 0, 0, 100, last.Zkt, 1),
      1);
  // Read through the list again, because last may refer to storage that the growth has replaced.
  EXPECT_STREQ(l->entries.back().Kst.c_str(), "K");
  EXPECT_STREQ(l->entries.back().Zkt.c_str(), "ACC");
  ZaZuFreeMeldungen(l);
}

TEST(ZaZuMeldungsListe, SplitPieceFollowsItsEntryEvenWhereASortWouldMoveIt) {
  ZaZuMeldungsListe* l = nullptr;
  Add(&l, 600, 800);
  Add(&l, 600, 900, 'M', 0, 50);
  l->entries[1].Stdgr = 480;
  l->entries[1].Getaktet = 1;
  l->entries[1].Ykz = 1;
  // Sorted, the piece [700, 900] would land after [600, 800]; it stands at 2.
  ASSERT_EQ(ZaZuSplitMeldung(l, 1, 700, 900), 2);
  EXPECT_EQ(Spans(l), (std::vector<std::pair<int32_t, int32_t>>{{600, 800}, {600, 700}, {700, 900}}));
  const ZaZuMeldung& src = l->entries[1];
  const ZaZuMeldung& piece = l->entries[2];
  // Both parts are weighted afresh with the 50 percent: 100 minutes give 50 and 200 give 100,
  // together the 150 of the undivided entry.
  EXPECT_EQ(src.Dauer, 50);
  EXPECT_EQ(piece.Dauer, 100);
  EXPECT_EQ(piece.Aza, 'M');
  EXPECT_EQ(piece.Stdgr, 480);
  EXPECT_EQ(piece.Getaktet, 1);
  EXPECT_EQ(piece.Ykz, 1);
  EXPECT_EQ(piece.Prozent, 50);

  // A split point that is not strictly inside changes nothing.
  EXPECT_EQ(ZaZuSplitMeldung(l, 2, 700, 900), 0);
  // 900 is the end of entry 2. The 0 cannot be mistaken for a position, as a piece stands after
  // its source and so at 1 or later.
  EXPECT_EQ(ZaZuSplitMeldung(l, 2, 900, 900), 0);
  EXPECT_EQ(ZaZuSplitMeldung(l, 5, 750, 900), 0);
  EXPECT_EQ(l->count(), 3);

  // The next append orders the whole list again.
  Add(&l, 100, 200);
  EXPECT_EQ(Spans(l), (std::vector<std::pair<int32_t, int32_t>>{{100, 200}, {600, 700}, {600, 800}, {700, 900}}));
  ZaZuFreeMeldungen(l);
}

// inhalt fills Minuten and Inhalt, and its half fills MinMarb, so a merge that mixed up the sums
// would show: 30 and 20 give 50, 50 and 25.
ZaZuKonto Konto(const char* konto, int32_t nummer, int32_t inhalt, int32_t von = 0, int32_t stdgr = 0, int32_t bis = 0,
                int32_t marb = 0, int32_t proz = 100) {
  ZaZuKonto k;
  k.Konto = konto;
  k.Kst = "K1";
  k.Nummer = nummer;
  k.Minuten = inhalt;
  k.MinMarb = inhalt / 2;
  k.Inhalt = inhalt;
  k.Proz = proz;
  k.Marb = marb;
  k.Stdgr = stdgr;
  k.Von = von;
  k.Bis = bis;
  return k;
}

TEST(ZaZuKontenListe, MergesOnAccountCostObjectZabhStartAndLimitKeepingFirstCodeAndPlace) {
  ZaZuKontenListe* l = nullptr;
  ASSERT_EQ(ZaZuAddKonto(&l, Konto("A", 1, 30, 600, 0, 700, 0, 25)), 1);
  EXPECT_EQ(l->capacity, 20);
  ZaZuAddKonto(&l, Konto("B", 0, 10));
  // Same key, other code, percent, end and overtime flag: merged into entry 0.
  ZaZuAddKonto(&l, Konto("A", 101, 20, 600, 0, 800, 1, 50));
  ASSERT_EQ(l->count(), 2);
  const ZaZuKonto& a = l->entries[0];
  EXPECT_STREQ(a.Konto.c_str(), "A");
  EXPECT_EQ(a.Nummer, 1);
  EXPECT_EQ(a.Proz, 25);
  EXPECT_EQ(a.Bis, 700);
  EXPECT_EQ(a.Minuten, 50);
  EXPECT_EQ(a.MinMarb, 25);
  EXPECT_EQ(a.Inhalt, 50);
  EXPECT_EQ(a.Marb, 1);

  // Each of the next four differs from entry 0 in one part of the key, so each gets an entry of
  // its own: 2 and 4 make 6.
  ZaZuAddKonto(&l, Konto("A", 1, 5, 610));       // other start
  ZaZuAddKonto(&l, Konto("A", 1, 5, 600, 480));  // other limit
  ZaZuKonto otherKst = Konto("A", 1, 5, 600);
  otherKst.Kst = "K2";
  ZaZuAddKonto(&l, otherKst);
  ZaZuKonto zabh = Konto("A", 1, 5, 600);
  zabh.Zabh = 1;
  ZaZuAddKonto(&l, zabh);
  EXPECT_EQ(l->count(), 6);
  EXPECT_STREQ(l->entries[1].Konto.c_str(), "B");

  for (int i = 0; i < 14; ++i) ZaZuAddKonto(&l, Konto("C", 0, 1, i + 1));
  EXPECT_EQ(l->capacity, 20);
  ZaZuAddKonto(&l, Konto("C", 0, 1, 99));
  EXPECT_EQ(l->capacity, 30);
  ZaZuAddKonto(&l, Konto("B", 0, 7));  // a merge after growth still finds its entry
  EXPECT_EQ(l->entries[1].Inhalt, 17);
  l = ZaZuFreeKonten(l);
  EXPECT_EQ(l, nullptr);
  EXPECT_EQ(ZaZuFreeKonten(nullptr), nullptr);
}

// Run() gives state shared by the whole process, so it is reset on both sides: the trace flag set
// here must not reach another test.
class ZaZuDumpTest : public ::testing::Test {
 protected:
  void SetUp() override { test::ResetProcessState(); }
  void TearDown() override { test::ResetProcessState(); }
};

TEST_F(ZaZuDumpTest, DumpsPrintOnlyWithTraceOn) {
  ZaZuKontenListe* k = nullptr;
  // Minutes print as hours and minutes with the sign in front: -90 becomes -01:30 and 1020 becomes
  // 17:00. Zabh 0 and Marb 1 print as N and J.
  ZaZuAddKonto(&k, Konto("GLZ", 101, -90, 1020, 480, 1110, 1, 50));
  ZaZuMeldungsListe* m = nullptr;
  // Times past midnight run on instead of wrapping: 1530 prints as 25:30. The number after the
  // percentage is the weighted duration, (1530 - 480) * 50 / 100 = 525.
  Add(&m, 480, 1530, 'M', 0, 50);

  testing::internal::CaptureStdout();
  DumpKonten(k);
  DumpMeldungspaare(m);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  qel::Run().bDebug = 1;
  testing::internal::CaptureStdout();
  DumpKonten(k);
  DumpMeldungspaare(m);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Konten\n"
            "Konto\tKst.\tNummer\tInhalt\tProz.\tZabh.\tMarb.\tStdgr.\tVon\tBis\n"
            "GLZ\tK1\t101\t-01:30\t50\tN\tJ\t08:00\t17:00\t18:30\n"
            "Meldungspaare\n"
            "Intervall\tAza\tProzent\tKst\n"
            "08:00 - 25:30\tM\t 50% - 525\tK\n");
  ZaZuFreeKonten(k);
  ZaZuFreeMeldungen(m);
}

}  // namespace
}  // namespace qel
