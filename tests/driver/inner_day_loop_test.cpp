#include "driver/inner_day_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/day_state.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_record.h"
#include "support/day_fixture.h"
#include "support/process_state.h"

namespace qel::test {
namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kMo = 20240304, kDi = 20240305, kMi = 20240306;
const char* const kMoTag = "2024-03-04 00:00:00";

// Pair columns: start, start function, end, end function, rounded start and
// end, generated start and end. Day record: frame (four columns), the flags
// Kzv Pzv One Kom Geh Fhl, the note minutes. Balance row: Vab Nae Mab Sol Bez
// Unb Fhz Zgs Zsd Pse Max, slots 1 to 3, status.
class InnerDayLoopTest : public DayTest {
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

TEST_F(InnerDayLoopTest, OrdinaryDayOnAFixedShiftWithABreak) {
  MasterRows(kMo);
  Prepare(kMo, {{"0730", 21}, {"1630", 30}});
  s->ResetStats();
  EXPECT_EQ(InnerDayLoop({"P1", kMo}), 0);
  const db::Stats st = s->stats();
  EXPECT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 07:30:00|21|2024-03-04 16:30:00|30|450|990|0|0"}));
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 07:30:00|2024-03-04 00:00:00|2024-03-04 16:30:00|"
            "0|0|0|0|0|0|0|0|0");
  // 9 hours less the 30-minute noon break: 30 minutes above the target on flexi time.
  EXPECT_EQ(Accounts(kMo),
            (Strings{"ANW|K1|510|510", "GLZ|K1|30|30", "IST|K1|540|540", "PAU|K1|30|30", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|0|30|0|30|510|30|0|0|0");
  EXPECT_EQ(AllReports(), 0);
  // Statements of the evaluated day by kind (the account master is read once
  // per schema, here on the first day).
  std::printf("statements: select %lu insert %lu update %lu delete %lu other %lu commit %lu\n",
              static_cast<unsigned long>(st.select), static_cast<unsigned long>(st.insert),
              static_cast<unsigned long>(st.update), static_cast<unsigned long>(st.del),
              static_cast<unsigned long>(st.other), static_cast<unsigned long>(st.commit));
}

TEST_F(InnerDayLoopTest, ADayWithoutItsGoBooking) {
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0730", 21}}), 0);
  // The lone come closes at its own time: no presence, the target is missing.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 07:30:00|21|2024-03-04 07:30:00|29|450|450|1|1"}));
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 07:30:00|2024-03-04 00:00:00|2024-03-04 07:30:00|"
            "0|0|0|0|1|1|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"FEH|K1|480|480", "GLZ|K1|-480|-480", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|480|0|480|0|0|-480|0|0|0");
}

TEST_F(InnerDayLoopTest, WholeAndHalfDayNotes) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'U1', 1, 1, 'URL'");
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'H1', 2, 3, 'URL'");
  MasterRows(kMo, {"U1", 0});
  MasterRows(kDi, {nullptr, 0, "H1", 0});
  EXPECT_EQ(Evaluate(kMo, {}), 0);
  EXPECT_EQ(Evaluate(kDi, {{"1230", 21}, {"1630", 30}}), 0);

  // The paid whole day credits the target: no debit of flexi time.
  EXPECT_EQ(Pairs(kMo), Strings{});
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 12:00:00|2024-03-04 00:00:00|2024-03-04 12:00:00|"
            "0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"BZA|K1|480|480", "SOL|K1|480|480", "URL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|480|0|0|0|0|0|0|0|0|0|0");

  // Half a day off (240) and 4 hours from 12:30 less the break: 30 short.
  EXPECT_EQ(Pairs(kDi), (Strings{"2024-03-05 12:30:00|21|2024-03-05 16:30:00|30|750|990|0|0"}));
  EXPECT_EQ(DayRecord(kDi),
            "2024-03-05 00:00:00|2024-03-05 12:30:00|2024-03-05 00:00:00|2024-03-05 16:30:00|"
            "1|0|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kDi), (Strings{"ANW|K1|210|210", "BZA|K1|240|240", "FEH|K1|30|30", "GLZ|K1|-30|-30",
                                    "IST|K1|240|240", "PAU|K1|30|30", "SOL|K1|480|480", "URL|K1|240|240"}));
  EXPECT_EQ(Balance(kDi), "0|0|0|480|240|0|30|0|30|30|210|-30|0|0|0");
}

TEST_F(InnerDayLoopTest, WorkPastMidnight) {
  // A night shift: frame 20:00-10:00, flexi 21:00-09:00, core 22:00-05:00.
  shift.AzvMav = 1200;
  shift.AzvMab = 2040;
  shift.AzvGlv = 1260;
  shift.AzvGlb = 1980;
  shift.AzvKev = 1320;
  shift.AzvKeb = 1740;
  segments.clear();
  MasterRows(kMo);
  MasterRows(kDi);
  tdb->Exec("MANDANT1", "update Nek327Tag set TagUhr = ?1 where TagTag = ?2", {Stamp(kDi, 5, 0), Stamp(kDi)});
  EXPECT_EQ(Evaluate(kMo, {{"2200", 21}, {"0600", 30, "", 1}}), 0);
  // The stored pair shows times of day; the go lies on the next day.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 22:00:00|21|2024-03-04 06:00:00|30|1320|360|0|0"}));
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 22:00:00|2024-03-05 00:00:00|2024-03-05 06:00:00|"
            "0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|K1|480|480", "IST|K1|480|480", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|0|0|0|0|480|0|0|0|0");
  // The next day's record starts when the night ends.
  EXPECT_EQ(Rows("select TagUhr, TagEnd from Nek327Tag where TagTag = '" + Stamp(kDi) + "'"),
            (Strings{"2024-03-05 06:00:00|2024-03-05 12:00:00"}));
}

TEST_F(InnerDayLoopTest, TargetFilledByAGeneratedLeaveBookingInASecondPass) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'AR', 1, 13, 'KRK'");
  segments.clear();
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1200", 23, "AR"}}), 0);
  // 4 hours of work, the errand fills the other 4: the person left at 16:00.
  EXPECT_EQ(Rows("select BchVon, BchUhr, BchFkt, BchFcd, BchErf from Nek321Bch"),
            (Strings{"2024-03-04 00:00:00|2024-03-04 16:00:00|29|0|QUORVAL"}));
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 08:00:00|21|2024-03-04 12:00:00|31|480|720|0|1",
                                 "2024-03-04 12:00:00|23|2024-03-04 16:00:00|29|720|960|0|1"}));
  // An open errand at the end of the day is no booking error for a fill code.
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 08:00:00|2024-03-04 00:00:00|2024-03-04 16:00:00|"
            "0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|K1|480|480", "IST|K1|480|480", "KRK|K1|240|240", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|0|0|0|0|480|0|0|0|0");

  // The day again: the generated booking found stored is no failure.
  const Strings first = AllResults();
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1200", 23, "AR"}}), 0);
  EXPECT_EQ(AllResults(), first);
  EXPECT_EQ(AllReports(), 0);
}

TEST_F(InnerDayLoopTest, AnInterruptedBreak) {
  breaks.PsmUnt = 1;
  segments[0].PseBis = 750;
  MasterRows(kMo);
  EXPECT_EQ(Evaluate(kMo, {{"0800", 21}, {"1140", 30}, {"1240", 21}, {"1640", 30}}), 0);
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 08:00:00|21|2024-03-04 11:40:00|30|480|700|0|0",
                                 "2024-03-04 12:40:00|21|2024-03-04 16:40:00|30|760|1000|0|0"}));
  // The hour away over the noon segment is the break, and an interruption.
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 08:00:00|2024-03-04 00:00:00|2024-03-04 16:40:00|"
            "0|1|0|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|K1|460|460", "FEH|K1|20|20", "GLZ|K1|-20|-20", "IST|K1|520|520",
                                    "PAU|K1|60|60", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|0|0|20|0|20|60|460|-20|0|0|0");
}

TEST_F(InnerDayLoopTest, OvertimeWithANightSupplement) {
  // No flexi credit: the time beyond the target is overtime; frame to midnight.
  rule.AzpZgs = 0;
  shift.AzvMab = 1440;
  shift.AzvZpz = "TZ";
  tdb->Exec("MANDANT1",
            "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, "
            "Zs1Mkt, Zs1Mzp) values ('NORM', 'TZ', '0', '0', 1320, 1440, 'NZU', 25, '', 0)");
  MasterRows(kMo);
  Prepare(kMo, {{"1300", 21}, {"2330", 30}});
  Bs1Satz normal;
  normal.Bs1Std = 480;
  normal.Bs1Zsn = normal.Bs1Zsm = "NORM";
  Bs1Satz over = normal;
  over.Bs1Std = 900;
  over.Bs1Zkm = "MEH";
  Day().vNek150Bs1 = {normal, over};
  EXPECT_EQ(InnerDayLoop({"P1", kMo}), 0);
  EXPECT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 13:00:00|21|2024-03-04 23:30:00|30|780|1410|0|0"}));
  // Come after the start of the core time.
  EXPECT_EQ(DayRecord(kMo),
            "2024-03-04 00:00:00|2024-03-04 13:00:00|2024-03-04 00:00:00|2024-03-04 23:30:00|"
            "1|0|0|0|0|0|0|0|0");
  // 150 minutes beyond the target from 21:00; 22:00-23:30 at 25 % night supplement.
  EXPECT_EQ(Accounts(kMo),
            (Strings{"ANW|K1|630|630", "IST|K1|630|630", "MEH|K1|150|150", "NZU|K1|23|23", "SOL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|150|480|0|0|0|0|0|0|630|0|0|0|0");
}

TEST_F(InnerDayLoopTest, ReEvaluationLeavesTheSameRowsAndADayAloneEqualsTheDayInARange) {
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt", "'U1', 1, 1, 'URL'");
  MasterRows(kMo);
  MasterRows(kDi, {"U1", 0});
  MasterRows(kMi);
  auto range = [this] {
    Evaluate(kMo, {{"0730", 21}, {"1630", 30}});
    Evaluate(kDi, {});
    Evaluate(kMi, {{"0800", 21}, {"1200", 30}, {"1230", 21}, {"1700", 30}});
  };
  range();
  const Strings once = AllResults();
  range();
  EXPECT_EQ(AllResults(), once);

  const Strings tuesday = Accounts(kDi);
  const std::string balance = Balance(kDi);
  tdb->Exec("MANDANT1", "delete from Nek331Zkb");
  Evaluate(kDi, {});
  EXPECT_EQ(Accounts(kDi), tuesday);
  EXPECT_EQ(Balance(kDi), balance);
}

TEST_F(InnerDayLoopTest, ANoteThatCountsAsPresenceStandsInForTheDay) {
  // A business trip from the start of the frame, on a day without bookings.
  Code("FcdNum, FcdTyp, FcdZwt, FcdZkt, FcdAnw, FcdZpt", "'DR', 1, 1, 'URL', 1, 1");
  MasterRows(kMo, {"DR", 0});
  EXPECT_EQ(Evaluate(kMo, {}), 0);
  Strings typed;
  for (const BupBerSatz& b : Day().vBupBer)
    typed.push_back(std::string(b.Typ) + " " + b.Von.c_str() + "-" + b.Bis.c_str());
  EXPECT_EQ(typed, (Strings{"BEZ_H-T 0600-1400"}));
  // The trip's minutes count once: as the note's paid time, not again as presence.
  EXPECT_EQ(Accounts(kMo), (Strings{"BZA|K1|480|480", "SOL|K1|480|480", "URL|K1|480|480"}));
  EXPECT_EQ(Balance(kMo), "0|0|0|480|480|0|0|0|0|0|0|0|0|0|0");
  EXPECT_EQ(AllReports(), 0);
}

}  // namespace
}  // namespace qel::test
