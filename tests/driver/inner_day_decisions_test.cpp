// The inner day loop where a plain reading would lose data, count twice or
// report a failure as success.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_accounts.h"
#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "dayeval/note_fill_postings.h"
#include "dayeval/target_fill.h"
#include "dayeval/typed_intervals.h"
#include "db/session.h"
#include "driver/inner_day_loop.h"
#include "shared/run_state.h"
#include "support/day_fixture.h"

namespace qel::test {
namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kMo = 20240304;

class InnerDayDecisionsTest : public DayTest {
 protected:
  int Reports(const char* fkt, int errNr) {
    db::Db().Commit();
    return std::stoi(tdb->Scalar(
        "NEKBASIS", "select count(*) from Nek001Log where LogFkt = ?1 and LogTErr = " + std::to_string(errNr), {fkt}));
  }
  int AllReports() {
    db::Db().Commit();
    return std::stoi(tdb->Scalar("NEKBASIS", "select count(*) from Nek001Log where LogTErr <> 0"));
  }
};

TEST_F(InnerDayDecisionsTest, AFailedGeneratedBookingIsReportedAndTheSecondPassRunsAllTheSame) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'AR', 1, 13, 'KRK'");
  segments.clear();
  MasterRows(kMo);
  tdb->Exec("MANDANT1", "drop table Nek321Bch");
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1200", 23, "AR"}}), 0);
  EXPECT_EQ(Reports("SQLInsertNek321Bch29", 1067), 1);
  // The errand ends at the fill, as with the booking stored.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 08:00:00|21|2024-03-04 12:00:00|31|480|720|0|1",
                                 "2024-03-04 12:00:00|23|2024-03-04 16:00:00|29|720|960|0|1"}));
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 08:00:00|2024-03-04 00:00:00|2024-03-04 16:00:00|"
            "0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|K1|480|480", "IST|K1|480|480", "KRK|K1|240|240", "SOL|K1|480|480"}));
}

TEST_F(InnerDayDecisionsTest, ANoteCancelledForTheDaysBookingsAndAFailedCancellation) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdSto", "'SU', 1, 1, 'URL', 4");
  MasterRows(kMo, {"SU", 480});
  tdb->Exec("MANDANT1", "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values ('P1', ?1, ?1, 1, 'SU')",
            {Stamp(kMo)});
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 0);
  EXPECT_EQ(Rows("select BchFkt from Nek321Bch"), Strings{"45"});
  EXPECT_EQ(Rows("select TagQel, TagTgs from Nek327Tag"), Strings{"-|0"});
  // Evaluated from its bookings only, as an ordinary day.
  EXPECT_EQ(Accounts(kMo),
            (Strings{"ANW|K1|510|510", "GLZ|K1|30|30", "IST|K1|540|540", "PAU|K1|30|30", "SOL|K1|480|480"}));
  EXPECT_EQ(Reports("SQLTgmHTmStorno", -1), 0);

  // Without the note's booking the cancellation fails: said only with the
  // trace on; the note is left out of the day either way.
  for (int trace = 0; trace < 2; ++trace) {
    SCOPED_TRACE(trace ? "trace on" : "trace off");
    tdb->Exec("MANDANT1", "delete from Nek321Bch");
    tdb->Exec("MANDANT1", "update Nek327Tag set TagQel = 'SU', TagTgs = 480");
    qel::Run().bDebug = trace;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    qel::Run().bDebug = 0;
    EXPECT_EQ(Reports("SQLTgmHTmStorno", -1), trace);
    EXPECT_EQ(out.find("SQLTgmHTmStorno: lRC = ") != std::string::npos, trace == 1);
    EXPECT_EQ(Accounts(kMo),
              (Strings{"ANW|K1|510|510", "GLZ|K1|30|30", "IST|K1|540|540", "PAU|K1|30|30", "SOL|K1|480|480"}));
  }
}

TEST_F(InnerDayDecisionsTest, TheSecondValuationRunReplacesTheFirstRunsPostings) {
  Konto("PBZ");
  breaks.PsmZkt = "PBZ";
  breaks.PsmBez = 30;
  breaks.PsmZsb = 1;
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 0);
  // The paid break counts as presence in the second run (60 on flexi time);
  // the target and the paid break are posted once, not once per run.
  EXPECT_EQ(Accounts(kMo),
            (Strings{"ANW|K1|510|510", "GLZ|K1|60|60", "IST|K1|540|540", "PBZ|K1|30|30", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|0|60|0|0|540|60|0|0|0");
}

TEST_F(InnerDayDecisionsTest, AMinimumDurationNeverShortensTheFill) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdMin", "'M5', 1, 5, 600");
  MasterRows(kMo);
  Prepare(kMo, {{"1100", 21}, {"1200", 23, "M5"}});
  qel::Run().bNurSaldo = 1;  // nothing stored: only the computed leave time counts here
  DayState& d = Day();
  d.dwLoop = 1;
  // An earlier errand of the code took 4 hours; the last one starts at 12:00.
  d.vBupBer.clear();
  AddBupBer("0700", "1100", "M5", "GLT", "K1", 100);
  AddBupBer("1200", "1200", "M5", "BEZ GLZ", "K1", 100);
  // The code ends the day at the frame's end, 20:00: 8 hours, though the
  // minimum asks for only 6 more.
  EXPECT_EQ(FillTargetTime({"P1", kMo}, d), 1);
  EXPECT_EQ(qel::Run().lSollFuellBis, 1200);
}

TEST_F(InnerDayDecisionsTest, APairTheWindowKeepsIsRewrittenWithoutAnError) {
  MasterRows(kMo);
  // A pair at 03:00 sharp, the start of the accounting day's window.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Evaluate(kMo, {{"0300", 21}, {"0300", 30}}), 0);
  EXPECT_EQ(Rows("select count(*) from Nek328Bup"), Strings{"1"});
  EXPECT_EQ(Reports("SQLInsertNek328Bup", 1070), 0);
  EXPECT_EQ(Reports("SQLUpdateNek328Bup", 1070), 0);
}

TEST_F(InnerDayDecisionsTest, ABalanceOnlyDayStoresNothingOfItsOwn) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'AR', 1, 13, 'KRK'");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdSto", "'SU', 1, 1, 'URL', 4");
  MasterRows(kMo, {"SU", 480});
  tdb->Exec("MANDANT1", "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values ('P1', ?1, ?1, 1, 'SU')",
            {Stamp(kMo)});
  Prepare(kMo, {{"0800", 21}, {"1200", 23, "AR"}});
  db::Db().Commit();
  const Strings before = AllResults();
  qel::Run().bNurSaldo = 1;
  EXPECT_EQ(InnerDayLoop({"P1", kMo}), 0);
  EXPECT_EQ(db::Db().Commit(), 0);
  // No pair, no generated booking, no cancellation, no day record, no accounts.
  EXPECT_EQ(AllResults(), before);
  // The day itself was still paired twice: the errand ends at its fill, the
  // target plus the noon break.
  ASSERT_EQ(Day().vNek328Bup.size(), 2u);
  EXPECT_EQ(Day().vNek328Bup[1].BupEnd, "1630");
}

TEST_F(InnerDayDecisionsTest, TravelTimeIsPostedOncePerDayAlsoWhenTheDayIsPairedAgain) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'AR', 1, 13, 'KRK'");
  Code("FcdNum, FcdTyp, FcdWeg", "'KO', 0, 2");  // travel time at the day's first come
  Konto("WEG");
  segments.clear();
  rule.AzpWeg = 15;
  rule.AzpWkt = "WEG";
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21, "KO"}, {"1200", 23, "AR"}}), 0);
  EXPECT_EQ(Rows("select count(*) from Nek321Bch"), Strings{"1"});  // the day was paired twice
  EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = 'WEG'"), Strings{"15"});
}

TEST_F(InnerDayDecisionsTest, TheBookingPairsOnlyModeEndsTheDayWithItsFrame) {
  MasterRows(kMo);
  qel::Run().bDoBups = 1;
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 1);
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 07:30:00|21|2024-03-04 16:30:00|30|450|990|0|0"}));
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 07:30:00|2024-03-04 00:00:00|2024-03-04 16:30:00|"
            "-|-|-|-|-|-|0|0|0");
  EXPECT_EQ(Accounts(kMo), Strings{});
  EXPECT_EQ(Balance(kMo), "0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
}

TEST_F(InnerDayDecisionsTest, ACodeOfNoPartTypeTouchesNoPart) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdInf, FcdUnb", "'X0', 0, 1, 'URL', 1, 1");
  MasterRows(kMo, {"X0", 480});
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}, {"1630", 30}}), 0);
  EXPECT_EQ(Day().AbwTeile.Teil[0].Min, 0);
  EXPECT_EQ(AllReports(), 0);
}

TEST_F(InnerDayDecisionsTest, EachPassStartsFromTheShiftAsTheDayBegan) {
  // A half-target day note replaces the target by the second target (240);
  // the day then ends on an errand that fills it in a second pass.
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'HT', 1, 2, 'URL'");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'AR', 1, 13, 'KRK'");
  segments.clear();
  MasterRows(kMo, {"HT", 240});
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1000", 23, "AR"}}), 0);
  EXPECT_EQ(Rows("select count(*) from Nek321Bch"), Strings{"1"});  // paired twice
  // The model's target account and the balance row keep the shift's own
  // target, not the second target the first pass left in the shift.
  EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = 'SOL'"), Strings{"480"});
  EXPECT_EQ(Balance(kMo).substr(0, 10), "0|0|0|480|");
}

TEST_F(InnerDayDecisionsTest, ACodesMinimumIsPostedOncePerDayNotOncePerPiece) {
  // An errand code with a minimum of 60 on an account of balance 3.
  Konto("BGK", "3");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdMin", "'BG', 23, 0, 'BGK', 60");
  MasterRows(kMo);
  struct Case {
    const char* what;
    std::vector<Booking> bookings;
    const char* posted;  // on BGK, and so on the day's slot 3
  };
  const Case cases[] = {
      // 14:40-15:40, cut at the core time's end into 20 and 40 minutes.
      {"one errand cut in two", {{"0800", 21}, {"1440", 23, "BG"}, {"1540", 21}, {"1700", 30}}, "60"},
      // 09:00-10:00 and the cut one: each reaches the minimum by itself.
      {"two errands",
       {{"0800", 21}, {"0900", 23, "BG"}, {"1000", 21}, {"1440", 23, "BG"}, {"1540", 21}, {"1700", 30}},
       "120"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Evaluate(kMo, c.bookings), 0);
    EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = 'BGK'"), Strings{c.posted});
    EXPECT_EQ(Rows("select QelSa3 from Nek320Qel"), Strings{c.posted});
  }
}

TEST_F(InnerDayDecisionsTest, ACodesLastPieceTakesWhatItsMinimumStillLacks) {
  Konto("BGK", "3");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdMin", "'BG', 23, 0, 'BGK', 60");
  MasterRows(kMo);
  struct Piece {
    const char* von;
    const char* bis;
  };
  struct Case {
    const char* what;
    std::vector<Piece> pieces;  // of the code, presence without a code after them
    int32_t posted;
  };
  const Case cases[] = {
      {"a single short piece", {{"1000", "1020"}}, 60},
      {"two short pieces", {{"1000", "1020"}, {"1100", "1120"}}, 60},
      {"a short piece after a long one", {{"0900", "1030"}, {"1100", "1120"}}, 110},
      {"pieces past the minimum", {{"1000", "1040"}, {"1100", "1140"}}, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(kMo, {});
    DayState& d = Day();
    for (const Piece& p : c.pieces) AddBupBer(p.von, p.bis, "BG", "BEZ GLZ", "K1", 100);
    AddBupBer("1300", "1700", "", "GLT NACH", "K1", 100);
    addAllBupSum();
    BreakAndNoteFill({"P1", kMo}, d);
    int32_t posted = 0;
    ASSERT_NE(d.vZaZuKonten, nullptr);
    for (const ZaZuKonto& k : d.vZaZuKonten->entries)
      if (k.Konto == "BGK") posted += k.Inhalt;
    EXPECT_EQ(posted, c.posted);
  }
}

TEST_F(InnerDayDecisionsTest, TheMissingTimeOnABalanceAccountAndItsFillUpMoveNoBalance) {
  // The offsetting rule books missing time on an absence account of balance
  // 3, and the normal-time posting fills the target up on it again.
  Konto("ABW", "3");
  Konto("NRM");
  Konto("SNR");
  offsetting.Vr1Fhl = "ABW";
  MasterRows(kMo);
  Prepare(kMo, {{"0800", 21}, {"1430", 30}});
  Day().aktBsdSatz.BsdNrm = "NRM";
  EXPECT_EQ(InnerDayLoop({"P1", kMo}), 0);
  EXPECT_EQ(db::Db().Commit(), 0);
  // 6 hours less the break: 120 missing, debited and filled up to 0.
  EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = 'ABW'"), Strings{"0"});
  EXPECT_EQ(Rows("select QelSa3 from Nek320Qel"), Strings{"0"});
}

TEST_F(InnerDayDecisionsTest, ANoteCancelledForTheDaysBookingsActsOnTheDayNoMore) {
  // A long day, 06:30-19:30: without a note the break rules take their
  // minutes and the day's work beyond the flexi frame is overtime.
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdSto", "'SU', 1, 1, 'URL', 4");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdSto, FcdAnw, FcdZpt", "'DG', 1, 1, 'DGK', 4, 1, 1");
  Konto("DGK");
  const std::vector<Booking> day = {{"0630", 21}, {"1930", 30}};
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, day), 0);
  const Strings accounts = Accounts(kMo);
  const std::string balance = Balance(kMo), record = DayRecord(kMo);
  for (const char* note : {"SU", "DG"}) {
    SCOPED_TRACE(note);
    tdb->Exec("MANDANT1", "delete from Nek321Bch");
    tdb->Exec("MANDANT1", "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values ('P1', ?1, ?1, 1, ?2)",
              {Stamp(kMo), note});
    tdb->Exec("MANDANT1", "update Nek327Tag set TagQel = ?1, TagTgs = 480", {note});
    EXPECT_EQ(Evaluate(kMo, day), 0);
    EXPECT_EQ(Rows("select TagQel, TagTgs from Nek327Tag"), Strings{"-|0"});
    EXPECT_EQ(Accounts(kMo), accounts);
    EXPECT_EQ(Balance(kMo), balance);
    EXPECT_EQ(DayRecord(kMo), record);
  }
}

TEST_F(InnerDayDecisionsTest, MinutesThatLeave32BitsAreReportedAsTheirSourcesNeverWrapped) {
  constexpr int32_t kMax = 2147483647;
  constexpr int32_t kMin = -2147483647 - 1;
  // A shift target at the lower edge: the day's flexi credit is the rule's
  // maximum, not a wrapped debit; the shift is named as the source.
  shift.AzvSol = kMin;
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1600", 30}}), 0);
  EXPECT_EQ(Rows("select ZkbStd from Nek331Zkb where ZkbZkt = 'GLZ'"), Strings{"600"});
  EXPECT_EQ(Reports("SQLReadNek140Azv", 1021), 1);
  shift.AzvSol = 480;

  // A code's minimum at the edges, its piece the day's last, the second one
  // before the frame's start.
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdMin", "'LO', 23, 0, 'KRK', " + std::to_string(kMin));
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdMin", "'HI', 23, 0, 'KRK', " + std::to_string(kMax));
  struct Piece {
    const char* von;
    const char* bis;
  };
  struct Case {
    const char* what;
    const char* fcd;
    std::vector<Piece> pieces;
    int32_t counted;  // for the last piece
    int reports;      // of the code's read, so far
  };
  const Case cases[] = {
      {"a minimum far below what an earlier piece counted", "LO", {{"1000", "1020"}, {"1100", "1120"}}, 20, 0},
      {"a minimum and the time before the frame past the range", "HI", {{"0500", "0520"}}, kMax, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(kMo, {});
    for (const Piece& p : c.pieces) AddBupBer(p.von, p.bis, c.fcd, "BEZ GLZ", "K1", 100);
    addAllBupSum();
    EXPECT_EQ(Day().vBupBer.back().Counted, c.counted);
    EXPECT_EQ(Reports("SQLReadNek131Fcd", 1031), c.reports);
  }

  // Postings of one account that merge past the range.
  Prepare(kMo, {});
  AddKonto("KRK", kMax, 1);
  AddKonto("KRK", 800, 1);
  ASSERT_NE(Day().vZaZuKonten, nullptr);
  EXPECT_EQ(Day().vZaZuKonten->entries.at(0).Inhalt, kMax);
  EXPECT_EQ(Reports("ZaZuAddKonto", 2001), 1);
}

}  // namespace
}  // namespace qel::test
