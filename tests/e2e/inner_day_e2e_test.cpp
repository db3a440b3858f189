// Days evaluated by the shipped program in a range run, from the bookings to
// the booking pairs, the day record, the day's time accounts and the day
// balance row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "e2e/loop_fixture.h"
#include "support/process_state.h"

namespace qel::e2e {
namespace {

using Strings = std::vector<std::string>;

constexpr const char* kP = "00000001";

// Each test gets its own directory, database and working-time model from SetUp, changes that model
// by SQL, adds bookings, calls Range and compares stored rows with literal texts. Model changes
// and bookings have to come before Range, since the program reads them from the database.
class InnerDayE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    db = Database(why);
    // Skipping in SetUp keeps the test body from running, so the helpers can use db without
    // checking it.
    if (!db) GTEST_SKIP() << why;
    h.WriteCredentials(*db);
    h.SetEnv("QEL_AUSGABE", "1");
    // Database fills the calendar only around the current year, while the days tested here lie in
    // March 2024.
    db->AddCalendar(20240101, 20241231);
    // The updates below reach only rows that exist already, so they follow Base, and the one on
    // Nek329Ztg follows Days.
    LoopWorld w{*db};
    w.Base();
    // Frame 06:00-20:00, flexi 07:00-19:00, core 09:00-15:00, 8 hours, a
    // 30-minute break between 12:00 and 13:00, up to 10 hours of flexi credit.
    Exec(
        "update Nek140Azv set AzvGlv = 420, AzvGlb = 1140, AzvKev = 540, AzvKeb = 900, AzvSol = 480, "
        "AzvSo2 = 240, AzvHso = 240, AzvPsm = 'P1'");
    Exec("update Nek141Azp set AzpZgs = 600");
    Exec("update Nek150Bsd set BsdZkt = 'SOL'");
    Exec("insert into Nek142Psm (PsmNum, PsmAnz) values ('P1', 1)");
    // Clock times are minutes from midnight: 720 to 780 is 12:00 to 13:00, and 30 is the length of
    // the break within it.
    Exec("insert into Nek143Pse (PseNum, PseLfd, PseVon, PseBis, PseMin) values ('P1', 1, 720, 780, 30)");
    for (const char* k : {"SOL", "PAU", "FEH", "BZA", "UNB", "IST", "ANW", "URL", "KRK"})
      Exec(std::string("insert into Nek130Zkt (ZktNum) values ('") + k + "')");
    Exec("insert into Nek130Zkt (ZktNum, ZktSnr) values ('GLZ', 1)");
    Exec("insert into Nek131Fcd (FcdNum, FcdTyp, FcdZwt) values ('0', 0, 0)");  // the plain come and go
    w.Person(kP, 20240101);
    w.Days(kP, 20240301, 20240310);
    // The standby test expects this K1 again as the cost object of each account row.
    Exec("update Nek329Ztg set ZtgKst = 'K1', ZtgKtr = 'T1', ZtgKrt = '0'");
  }
  void Exec(const std::string& sql, const std::vector<test::Param>& p = {}) { db->Exec("MANDANT1", sql, p); }
  // One text per row with the columns joined by '|', so a whole result compares as a list of
  // strings.
  Strings Rows(const std::string& sql) {
    Strings out;
    for (const test::Row& r : db->Query("MANDANT1", sql)) out.push_back(test::RowText(r));
    return out;
  }
  // BchVon takes the bare day and BchUhr the same day with the clock time. A go after midnight is
  // therefore booked on the following day, as WorkPastMidnight does.
  void Booking(int32_t day, int hh, int mi, int fkt, const char* fcd = "0") {
    Exec("insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values (?1, ?2, ?3, cast(?4 as integer), ?5)",
         {kP, test::Stamp(day), test::Stamp(day, hh, mi), N(fkt), fcd});
  }
  // The same person is the lower and the upper bound, and both days belong to the range, so equal
  // days evaluate a single day.
  Result Range(int32_t from, int32_t to) { return h.Run({"cred.ini", kP, kP, N(from), N(to)}); }
  std::string Day(int32_t d) { return "'" + test::Stamp(d) + "'"; }
  Strings Pairs(int32_t d) {
    return Rows("select BupUhr, BupFkt, BupEnd, BupFfk, BupTvo, BupTbi from Nek328Bup where BupVon = " + Day(d) +
                " order by BupUhr");
  }
  // at(0) throws when the day has no record, which fails the test instead of reading past the end.
  std::string Flags(int32_t d) {
    return Rows("select TagUhr, TagEnd, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl from Nek327Tag where TagTag = " +
                Day(d))
        .at(0);
  }
  // Reads the daily rows with ZkbZtr 1 only; AllResults covers the rows of every ZkbZtr.
  Strings Accounts(int32_t d) {
    return Rows("select ZkbZkt, ZkbStd from Nek331Zkb where ZkbZtr = 1 and ZkbDtm = " + Day(d) + " order by ZkbZkt");
  }
  std::string Balance(int32_t d) {
    return Rows(
               "select QelSol, QelBez, QelFhz, QelZgs, QelZsd, QelPse, QelMax, QelSa1, QelVt1, QelSta from "
               "Nek320Qel where QelZtr = 1 and QelDtm = " +
               Day(d))
        .at(0);
  }
  // A snapshot for comparing repeated runs. It includes Nek321Bch because an evaluation can add
  // bookings of its own, and a duplicate would show there. The sort orders keep the comparison
  // independent of how the rows are stored.
  Strings AllResults() {
    Strings out;
    for (const char* sql :
         {"select BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk, BupTvo, BupTbi, BupAvo, BupAbi, BupWzv, BupWzb "
          "from Nek328Bup order by BupVon, BupUhr, BupFkt",
          "select TagTag, TagVon, TagUhr, TagBis, TagEnd, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagQel, "
          "TagTgs, TagHtv, TagHvs, TagVab, TagNae from Nek327Tag order by TagTag",
          "select ZkbZtr, ZkbDtm, ZkbKst, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto from Nek331Zkb "
          "order by ZkbZtr, ZkbDtm, ZkbZkt, ZkbKst",
          "select BchVon, BchUhr, BchFkt, BchFcd from Nek321Bch order by BchVon, BchUhr, BchFkt",
          "select QelZtr, QelDtm, QelVab, QelNae, QelMab, QelMtk, QelSol, QelBez, QelUnb, QelFhz, QelZgs, QelZsd, "
          "QelSa1, QelSa2, QelSa3, QelPse, QelPbz, QelMax, QelSoi, QelVt1, QelVt2, QelSta from Nek320Qel "
          "order by QelZtr, QelDtm"})
      for (std::string& row : Rows(sql)) out.push_back(row);
    return out;
  }
  // Empty when no log row has an error number; otherwise the number and function of each, so a
  // failing comparison shows what went wrong.
  std::string Errors() {
    std::string out;
    for (const test::Row& r :
         db->Query("NEKBASIS", "select LogTErr, LogFkt from Nek001Log where LogTErr <> 0 order by LogDtm, LogTErr"))
      out += test::RowText(r) + ";";
    return out;
  }

  Harness h;
  std::unique_ptr<test::TestDb> db;
};

// Monday 4 to Friday 8 March 2024, all within the days 1 to 10 March that SetUp prepares for the
// person.
constexpr int32_t kMo = 20240304, kDi = 20240305, kMi = 20240306, kDo = 20240307, kFr = 20240308;

// Pairs: start, start function, end, end function, rounded start and end.
// Day record: frame, then the flags Kzv Pzv One Kom Geh Fhl. Balance row: Sol
// Bez Fhz Zgs Zsd Pse Max, flexi slot, flexi carried in, status.
TEST_F(InnerDayE2E, OrdinaryDaysWhoseFlexiBalanceCarries) {
  Booking(kMo, 7, 30, 21);
  Booking(kMo, 16, 30, 30);
  Booking(kDi, 7, 0, 21);
  Booking(kDi, 16, 30, 30);
  Booking(kMi, 8, 0, 21);
  Booking(kMi, 16, 0, 30);
  h.SetEnv("DEBUG_QEL", "1");  // the trace ends with the statements per evaluated day
  Result r = Range(kMo, kMi);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  const std::size_t figures = r.out.find("day passes: ");
  // Has to stop the test here, because substr throws when given npos as its start.
  ASSERT_NE(figures, std::string::npos);
  std::printf("%s\n", r.out.substr(figures, r.out.find('\n', figures) - figures).c_str());
  h.SetEnv("DEBUG_QEL", "");
  EXPECT_EQ(Errors(), "");
  // 9 hours less the noon break: 30 minutes of flexi credit.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 07:30:00|21|2024-03-04 16:30:00|30|450|990"}));
  EXPECT_EQ(Flags(kMo), "2024-03-04 07:30:00|2024-03-04 16:30:00|0|0|0|0|0|0");
  // From 07:30 to 16:30 is 990 - 450 = 540 minutes on IST. Less the break of 30 that leaves 510 on
  // ANW, which is 30 above the target of 480 and goes to GLZ.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|510", "GLZ|30", "IST|540", "PAU|30", "SOL|480"}));
  EXPECT_EQ(Balance(kMo), "480|0|0|30|0|30|510|30|0|0");
  EXPECT_EQ(Pairs(kDi), (Strings{"2024-03-05 07:00:00|21|2024-03-05 16:30:00|30|420|990"}));
  EXPECT_EQ(Accounts(kDi), (Strings{"ANW|540", "GLZ|60", "IST|570", "PAU|30", "SOL|480"}));
  // Presence is 570 - 30 = 540, so the day earns 60, and the 30 carried in is Monday's credit.
  EXPECT_EQ(Balance(kDi), "480|0|0|60|0|30|540|60|30|0");
  // Half an hour short on the third day: the balance carried in is 90.
  EXPECT_EQ(Pairs(kMi), (Strings{"2024-03-06 08:00:00|21|2024-03-06 16:00:00|30|480|960"}));
  EXPECT_EQ(Accounts(kMi), (Strings{"ANW|450", "FEH|30", "GLZ|-30", "IST|480", "PAU|30", "SOL|480"}));
  // Presence is 480 - 30 = 450, which is 30 short. The 90 carried in is Monday's 30 plus Tuesday's
  // 60; this day's own -30 is not yet part of it.
  EXPECT_EQ(Balance(kMi), "480|0|30|0|30|30|450|-30|90|0");

  // The same range again leaves every result as it was; so does one day alone.
  const Strings once = AllResults();
  r = Range(kMo, kMi);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(AllResults(), once);
  // Tuesday alone has to find Monday's 30 in the stored balance, and Wednesday's carried 90 has to
  // stay although that day is not evaluated.
  r = Range(kDi, kDi);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(AllResults(), once);
}

TEST_F(InnerDayE2E, AMissingGoAWholeDayNoteAndAHalfDayNote) {
  Exec("insert into Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdZkt) values ('U1', 1, 1, 'URL')");
  Exec("insert into Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdZkt) values ('H1', 2, 3, 'URL')");
  // The notes sit in the day records, not in bookings: Tuesday has no booking at all, Wednesday
  // only those of the afternoon.
  Exec("update Nek327Tag set TagQel = 'U1' where TagTag = " + Day(kDi));
  Exec("update Nek327Tag set TagHtv = 'H1' where TagTag = " + Day(kMi));
  Booking(kMo, 7, 30, 21);
  Booking(kMi, 12, 30, 21);
  Booking(kMi, 16, 30, 30);
  Result r = Range(kMo, kMi);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Errors(), "");
  // The come alone: the go is missing, the whole target too.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 07:30:00|21|2024-03-04 07:30:00|29|450|450"}));
  // The last two flags, Geh and Fhl, mark the missing go. The go made up with function 29 lies at
  // the time of the come, so the pair has no length.
  EXPECT_EQ(Flags(kMo), "2024-03-04 07:30:00|2024-03-04 07:30:00|0|0|0|0|1|1");
  EXPECT_EQ(Accounts(kMo), (Strings{"FEH|480", "GLZ|-480", "SOL|480"}));
  // With no presence the whole 480 is missing and is debited from flexi time, which Tuesday then
  // carries in.
  EXPECT_EQ(Balance(kMo), "480|0|480|0|480|0|0|-480|0|0");
  // A paid day off debits nothing.
  EXPECT_EQ(Pairs(kDi), Strings{});
  // Without bookings the day record starts and ends at 12:00.
  EXPECT_EQ(Flags(kDi), "2024-03-05 12:00:00|2024-03-05 12:00:00|0|0|0|0|0|0");
  EXPECT_EQ(Accounts(kDi), (Strings{"BZA|480", "SOL|480", "URL|480"}));
  EXPECT_EQ(Balance(kDi), "480|480|0|0|0|0|0|0|-480|0");
  // Half a day off and 3:30 of work from 12:30 (a core-time violation).
  EXPECT_EQ(Pairs(kMi), (Strings{"2024-03-06 12:30:00|21|2024-03-06 16:30:00|30|750|990"}));
  // The first flag, Kzv, is set because work starts at 12:30, well after the core time began at
  // 09:00.
  EXPECT_EQ(Flags(kMi), "2024-03-06 12:30:00|2024-03-06 16:30:00|1|0|0|0|0|0");
  EXPECT_EQ(Accounts(kMi),
            (Strings{"ANW|210", "BZA|240", "FEH|30", "GLZ|-30", "IST|240", "PAU|30", "SOL|480", "URL|240"}));
  // Of the 240 minutes worked, the break takes the 30 from 12:30 to 13:00 and leaves 210. With 240
  // of leave that makes 450, 30 short of 480. The carried -480 is still Monday's, as Tuesday
  // changed nothing.
  EXPECT_EQ(Balance(kMi), "480|240|30|0|30|30|210|-30|-480|0");
}

TEST_F(InnerDayE2E, TheTargetFilledByAGeneratedLeaveBooking) {
  Exec("insert into Nek131Fcd (FcdNum, FcdTyp, FcdZwt, FcdZkt) values ('AR', 1, 13, 'KRK')");
  // Without a break row nothing is deducted, so four hours of work and four of leave meet the
  // target exactly.
  Exec("delete from Nek143Pse");
  Booking(kMo, 8, 0, 21);
  // Leave starts at 12:00 with no go after it. Work has filled 240 of the 480 minutes by then, so
  // the go has to be generated 240 minutes later, at 16:00.
  Booking(kMo, 12, 0, 23, "AR");
  Result r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Errors(), "");
  EXPECT_EQ(Rows("select BchUhr, BchFkt, BchFcd from Nek321Bch where BchFkt = 29"),
            (Strings{"2024-03-04 16:00:00|29|0"}));
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 08:00:00|21|2024-03-04 12:00:00|31|480|720",
                                 "2024-03-04 12:00:00|23|2024-03-04 16:00:00|29|720|960"}));
  EXPECT_EQ(Flags(kMo), "2024-03-04 08:00:00|2024-03-04 16:00:00|0|0|0|0|0|0");
  // The leave counts as presence too: ANW is 240 worked plus 240 of leave, and KRK holds the leave
  // alone.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|480", "IST|480", "KRK|240", "SOL|480"}));
  EXPECT_EQ(Balance(kMo), "480|0|0|0|0|0|480|0|0|0");
  // Evaluated again: the generated booking is made anew, once.
  const Strings once = AllResults();
  r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(AllResults(), once);
}

TEST_F(InnerDayE2E, AnInterruptedBreak) {
  Exec("update Nek142Psm set PsmUnt = 1");
  // Narrows the break window to 12:00 to 12:30, so that the booked gap from 11:40 to 12:40 reaches
  // past it on both sides.
  Exec("update Nek143Pse set PseBis = 750");
  Booking(kMo, 8, 0, 21);
  Booking(kMo, 11, 40, 30);
  Booking(kMo, 12, 40, 21);
  Booking(kMo, 16, 40, 30);
  Result r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 08:00:00|21|2024-03-04 11:40:00|30|480|700",
                                 "2024-03-04 12:40:00|21|2024-03-04 16:40:00|30|760|1000"}));
  EXPECT_EQ(Flags(kMo), "2024-03-04 08:00:00|2024-03-04 16:40:00|0|1|0|0|0|0");
  // The pairs last 220 and 240 minutes, 460 together. The whole gap of 60 counts as break, not
  // just the planned 30, so presence is 20 short. IST spans 08:00 to 16:40, gap included.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|460", "FEH|20", "GLZ|-20", "IST|520", "PAU|60", "SOL|480"}));
  EXPECT_EQ(Balance(kMo), "480|0|20|0|20|60|460|-20|0|0");
}

TEST_F(InnerDayE2E, OvertimeWithANightSupplement) {
  // With no flexi credit allowed, the time beyond the target goes to overtime and no GLZ row
  // appears.
  Exec("update Nek141Azp set AzpZgs = 0");
  // Moves the end of the frame from 20:00 to midnight so that work until 23:30 lies inside it. TZ
  // is the name that the supplement row below carries as well.
  Exec("update Nek140Azv set AzvMab = 1440, AzvZpz = 'TZ'");
  Exec("insert into Nek130Zkt (ZktNum) values ('MEH')");
  Exec("insert into Nek130Zkt (ZktNum) values ('NZU')");
  // Day hour limits: the target, then overtime on MEH up to 15 hours.
  Exec(
      "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Ztr) "
      "values ('B1', 'AT', 480, 'NORM', 'NORM', 6)");
  Exec(
      "insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Ztr) "
      "values ('B1', 'AT', 900, 'NORM', 'NORM', 'MEH', 6)");
  // The supplement window is 22:00 to 24:00 at 25 percent. NORM is the name given in both limit
  // rows above.
  Exec(
      "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Lst, Zs1Fcd, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Prz, Zs1Mkt, Zs1Mzp) "
      "values ('NORM', 'TZ', '0', '0', 1320, 1440, 'NZU', 25, '', 0)");
  // Coming at 13:00, when the break window closes, keeps the day free of a break.
  Booking(kMo, 13, 0, 21);
  Booking(kMo, 23, 30, 30);
  Result r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 13:00:00|21|2024-03-04 23:30:00|30|780|1410"}));
  EXPECT_EQ(Flags(kMo), "2024-03-04 13:00:00|2024-03-04 23:30:00|1|0|0|0|0|0");
  // 2:30 beyond the target from 21:00; 22:00-23:30 at 25 % night supplement.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|630", "IST|630", "MEH|150", "NZU|23", "SOL|480"}));
  // Of the 630 minutes present, 480 fill the target and 150 go to MEH. The supplement is 25
  // percent of the 90 minutes from 22:00, 22.5, stored as 23. Flexi time stays at 0.
  EXPECT_EQ(Balance(kMo), "480|0|0|0|0|0|630|0|0|0");
}

TEST_F(InnerDayE2E, WorkPastMidnight) {
  // A night shift on Monday: frame 20:00-10:00, flexi 21:00-09:00, core 22:00-05:00.
  Exec(
      "insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, "
      "AzvSol, AzvAzp) values ('N1', ?1, 1200, 2040, 1320, 1800, 1260, 1980, 1320, 1740, 480, 'A1')",
      {test::Stamp(20000101)});
  // In N1, times on the following day count on past 1440: 2040 is 10:00, 1980 is 09:00 and 1740 is
  // 05:00. Only Monday is given this model; Tuesday keeps the one from SetUp.
  Exec("update Nek329Ztg set ZtgAzt = 'N1' where ZtgVon = " + Day(kMo));
  // Tuesday's record starts at 05:00.
  Exec("update Nek327Tag set TagVon = ?1, TagUhr = ?2, TagBis = ?1, TagEnd = ?3 where TagTag = ?1",
       {test::Stamp(kDi), test::Stamp(kDi, 5, 0), test::Stamp(kDi, 12, 0)});
  Booking(kMo, 22, 0, 21);
  // The go carries Tuesday's date, yet it has to be found when only Monday is evaluated.
  Booking(kDi, 6, 0, 30);
  Result r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Errors(), "");
  // Stored as times of day; the go and the frame's end lie on Tuesday.
  EXPECT_EQ(Pairs(kMo), (Strings{"2024-03-04 22:00:00|21|2024-03-04 06:00:00|30|1320|360"}));
  // Unlike the pair, whose end shows Monday's date with 06:00, the day record gives the end its
  // real date.
  EXPECT_EQ(Flags(kMo), "2024-03-04 22:00:00|2024-03-05 06:00:00|0|0|0|0|0|0");
  // From 22:00 to 06:00 is 480 minutes, exactly the target; N1 names no break, so nothing is
  // deducted.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|480", "IST|480", "SOL|480"}));
  EXPECT_EQ(Balance(kMo), "480|0|0|0|0|0|480|0|0|0");
  // Tuesday starts when the night ended.
  EXPECT_EQ(Rows("select TagUhr, TagEnd from Nek327Tag where TagTag = " + Day(kDi)),
            (Strings{"2024-03-05 06:00:00|2024-03-05 12:00:00"}));
}

TEST_F(InnerDayE2E, AStandbyDayPostsOnTheDaysCostObject) {
  Exec("insert into Nek130Zkt (ZktNum) values ('BRA')");
  // Standby 17:00-19:00 after the day's work, a fifth of it credited on BRA.
  Exec(
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Gew, Bm1Gee, Bm1Uvo, Bm1Ubi, "
      "Bm1Zkt, Bm1Anw, Bm1Zke) values ('BM', 1, ?1, 1, 0, -9, 20, 100, 1020, 1140, 'BRA', 0, '')",
      {test::Stamp(20240101)});
  // The day gets the standby model through its name BM, which has to match Bm1Num above.
  Exec("insert into Nek324Brz (BrzPnr, BrzDtm, BrzBmd) values (?1, ?2, 'BM')", {kP, test::Stamp(kMo)});
  Booking(kMo, 7, 30, 21);
  Booking(kMo, 16, 30, 30);
  Result r = Range(kMo, kMo);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Errors(), "");
  // The cost object is read as well, to show that the standby row lands on K1 like the others. The
  // window of 120 minutes at 20 percent gives 24 on BRA, and the other accounts are those of an
  // ordinary day from 07:30 to 16:30.
  EXPECT_EQ(Rows("select ZkbZkt, ZkbKst, ZkbStd from Nek331Zkb where ZkbZtr = 1 and ZkbDtm = " + Day(kMo) +
                 " order by ZkbZkt, ZkbKst"),
            (Strings{"ANW|K1|510", "BRA|K1|24", "GLZ|K1|30", "IST|K1|540", "PAU|K1|30", "SOL|K1|480"}));
}

// Kind-2 standby over the noon gap, its share taken off presence: the gap is
// a break, no presence, and gives up nothing; the day stands as without standby.
TEST_F(InnerDayE2E, ABreakDuringStandbyThatWeightsPresenceKeepsItsMinutes) {
  Exec("update Nek140Azv set AzvPsm = ''");  // the gap is the break
  Exec("insert into Nek130Zkt (ZktNum) values ('BRK')");
  Exec(
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Bsa, Bm1Ein, Bm1Wtg, Bm1Gew, Bm1Gee, Bm1Uvo, Bm1Ubi, "
      "Bm1Zkt, Bm1Anw, Bm1Zke) values ('BM', 1, ?1, 2, 2, -9, 25, 0, 720, 780, 'BRK', 0, '')",
      {test::Stamp(20240101)});
  // Standby is entered for Monday only; Tuesday gets the same bookings and serves as the
  // comparison.
  Exec("insert into Nek324Brz (BrzPnr, BrzDtm, BrzBmd) values (?1, ?2, 'BM')", {kP, test::Stamp(kMo)});
  for (int32_t d : {kMo, kDi}) {
    Booking(d, 8, 0, 21);
    Booking(d, 12, 0, 30);
    Booking(d, 13, 0, 21);
    Booking(d, 17, 0, 30);
  }
  Result r = Range(kMo, kDi);
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Errors(), "");
  // Two blocks of four hours make 480. No BRK row appears and ANW is not reduced: a quarter of the
  // 60-minute gap would have been 15.
  EXPECT_EQ(Accounts(kMo), (Strings{"ANW|480", "IST|480", "SOL|480"}));
  EXPECT_EQ(Accounts(kDi), Accounts(kMo));
  EXPECT_EQ(Balance(kMo), "480|0|0|0|0|0|480|0|0|0");
}

}  // namespace
}  // namespace qel::e2e
