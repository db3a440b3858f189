/*
 * Prepares one person and one day for the inner day loop, runs it and returns the tables it writes
 * as text. SetUp fixes the clock, the run state, the accounts and a default shift, rule and break,
 * which a test may alter before the evaluation. MasterRows has to come before Evaluate, because
 * Prepare reads the day's Nek327Tag row and resets its Nek320Qel row. Evaluate lets Prepare refill
 * the shared day and loop state from the fixture's members, calls InnerDayLoop and commits, after
 * which the reading methods see the results.
 */
#include "support/day_fixture.h"

#include <cstdio>

#include "common/civil_date.h"
#include "db/session.h"
#include "driver/inner_day_loop.h"
#include "driver/loop_state.h"
#include "platform/clock.h"
#include "shared/luall_sql.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/day_record.h"
#include "support/process_state.h"

namespace qel::test {

void DayTest::SetUp() {
  DbTest::SetUp();
  // The base SetUp may have skipped the test; going on would insert rows without a database set
  // up.
  if (IsSkipped()) return;
  // The clock stands at 20 March 2024, 06:00, so results that depend on the current time are the
  // same on each run.
  platform::SetFixedTime(LocalStamp(20240320, 6, 0));
  RunState& r = qel::Run();
  r.AusgabeModus = 1;
  r.szPnr = "P1";
  // These three accounts get ZktSnr 1 to 3; those in the loop below have NULL there.
  Konto("GLZ", "1");
  Konto("MEH", "2");
  Konto("VHS", "3");
  for (const char* k : {"SOL", "PAU", "FEH", "BZA", "UNB", "IST", "NVZ", "ANW", "AMA", "URL", "KRK", "NZU"}) Konto(k);
  tdb->Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values ('P1', 'Muster')");

  // 06:00-20:00 frame, flexi 07:00-19:00, core 09:00-15:00, 8 hours.
  shift.AzvNum = "F1";
  // Times of day are minutes since midnight, 360 for 06:00 and 1200 for 20:00; AzvSol, AzvSo2 and
  // AzvHso are durations in minutes.
  shift.AzvMav = 360;
  shift.AzvMab = 1200;
  shift.AzvGlv = 420;
  shift.AzvGlb = 1140;
  shift.AzvKev = 540;
  shift.AzvKeb = 900;
  shift.AzvNov = 480;
  shift.AzvNob = 960;
  shift.AzvSol = 480;
  shift.AzvSo2 = 240;
  shift.AzvHso = 240;
  // The keys R1 and P1 match AzpNum, PsmNum and PseNum below, so shift, rule and break refer to
  // each other. This P1 is the break model's key, not the person.
  shift.AzvAzp = "R1";
  shift.AzvPsm = "P1";
  rule.AzpNum = "R1";
  rule.AzpZgs = 600;
  breaks.PsmNum = "P1";
  breaks.PsmAnz = 1;
  PseSatz noon;
  noon.PseNum = "P1";
  noon.PseLfd = 1;
  // The break lies between 12:00 and 13:00 and lasts 30 minutes, so it is shorter than its window.
  noon.PseVon = 720;
  noon.PseBis = 780;
  noon.PseMin = 30;
  segments = {noon};
}

void DayTest::Konto(const char* num, const char* snr) {
  tdb->Exec("MANDANT1", "insert into Nek130Zkt (ZktNum, ZktSnr) values (?1, cast(?2 as integer))",
            {num, snr ? Param(snr) : Param()});
}

// Both strings are pasted into the statement as they are, so text values must bring their own
// quotes.
void DayTest::Code(const std::string& columns, const std::string& values) {
  tdb->Exec("MANDANT1", "insert into Nek131Fcd (" + columns + ") values (" + values + ")");
}

void DayTest::MasterRows(int32_t day, const Notes& n) {
  // Turns a null pointer into NULL, so that notes left out are stored as absent and not as empty
  // texts.
  auto opt = [](const char* v) { return v ? Param(v) : Param(); };
  tdb->Exec("MANDANT1",
            "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgKst, ZtgKtr, ZtgKrt, ZtgAzt) "
            "values ('P1', ?1, 'AK1', 'K1', 'T1', '0', 'F1')",
            {Stamp(day)});
  // ?1 and ?2 are used twice: start and end both fall on 12:00 of the day, so the record starts
  // out with an empty span.
  tdb->Exec("MANDANT1",
            "insert into Nek327Tag (TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd, TagQel, TagTgs, TagHtv, TagHvs, "
            "TagHtn, TagHns) values ('P1', ?1, ?1, ?2, ?1, ?2, ?3, cast(?4 as integer), ?5, cast(?6 as integer), ?7, "
            "cast(?8 as integer))",
            {Stamp(day), Stamp(day, 12, 0), opt(n.qel), std::to_string(n.tgs), opt(n.htv), std::to_string(n.hvs),
             opt(n.htn), std::to_string(n.hns)});
  // The balance row must exist before the evaluation, since Prepare updates it and does not insert
  // one.
  tdb->Exec("MANDANT1",
            "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelSa1, QelSa2, QelSa3) "
            "values ('P1', 1, ?1, 0, 0, 0)",
            {Stamp(day)});
}

// Builds the state in memory that InnerDayLoop works on. It returns void because ASSERT_EQ can be
// used only in such functions.
void DayTest::Prepare(int32_t day, const std::vector<Booking>& b) {
  RunState& r = qel::Run();
  ClearDayState();
  r.lDatum = day;
  DayState& d = Day();
  ZtgSatz& z = d.aktZtgSatz;
  z.ZtgPnr = "P1";
  z.ZtgVon = day;
  z.ZtgAkr = "AK1";
  z.ZtgKst = "K1";
  z.ZtgKtr = "T1";
  z.ZtgKrt = "0";
  z.ZtgAzt = "F1";
  // This read reports a found row as 1, not 0 like most SQL calls in these tests.
  ASSERT_EQ(SQLReadNek327Tag("P1", day, &d.aktTagSatz), 1);
  // The fixture's members are copied on each call, so a test can change shift or rule between two
  // evaluations without the first run's state leaking into them.
  d.aktAzvSatz = shift;
  d.aktAzpSatz = rule;
  d.aktPsmSatz = breaks;
  d.vNek143Pse = segments;
  d.aktVr1Satz = offsetting;
  d.aktBsdSatz.BsdZkt = "SOL";
  LoopState& l = Loop();
  // Day offsets 0 and 1 with 0300 on both sides span 24 hours: for 20240305, from 03:00 that day
  // to 03:00 on 20240306.
  l.lAbrVonTage = 0;
  std::snprintf(l.szAbrVonUhr, sizeof l.szAbrVonUhr, "0300");
  l.lAbrBisTage = 1;
  std::snprintf(l.szAbrBisUhr, sizeof l.szAbrBisUhr, "0300");
  for (const Booking& x : b) {
    BchSatz& bch = d.vNek321Bch.emplace_back();
    bch.BchPnr = "P1";
    // dayOffset places a booking on a neighbouring day, as a shift past midnight needs: offset 1
    // on 20240331 gives 20240401.
    bch.BchVon = AddDays(day, x.dayOffset);
    bch.BchUhr = x.uhr;
    bch.BchFkt = x.fkt;
    bch.BchFcd = x.fcd;
  }
  // The day's previous results go first, as the day loop removes them.
  SQLDeleteNek331ZkbAll("P1", day, 1);
  SQLDeleteNek331Zka("P1", day);
  SQLDeleteNek331Zkn("P1", day);
  ASSERT_EQ(SQLUpdateNek320Qel0("P1", day, 1), 0);
}

int32_t DayTest::Evaluate(int32_t day, const std::vector<Booking>& b) {
  Prepare(day, b);
  const int32_t rc = InnerDayLoop({"P1", day});
  // The commit makes the results visible to the fixture's connection. EXPECT_EQ is used because
  // this method returns a value, which rules out ASSERT_EQ.
  EXPECT_EQ(db::Db().Commit(), 0);
  return rc;
}

std::vector<std::string> DayTest::Rows(const std::string& sql) {
  std::vector<std::string> out;
  for (const Row& row : tdb->Query("MANDANT1", sql)) out.push_back(RowText(row));
  return out;
}

std::vector<std::string> DayTest::Pairs(int32_t day) {
  // Rows takes no parameters, so the day's stamp is put into the statement as a quoted literal.
  return Rows("select BupUhr, BupFkt, BupEnd, BupFfk, BupTvo, BupTbi, BupAvo, BupAbi from Nek328Bup where BupVon = '" +
              Stamp(day) + "' order by BupUhr");
}

std::string DayTest::DayRecord(int32_t day) {
  // at(0) throws if the day has no record, which fails the test instead of comparing an empty
  // text.
  return RowText(tdb->Query("MANDANT1",
                            "select TagVon, TagUhr, TagBis, TagEnd, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, "
                            "TagTgs, TagHvs, TagHns from Nek327Tag where TagTag = ?1",
                            {Stamp(day)})
                     .at(0));
}

std::vector<std::string> DayTest::Accounts(int32_t day) {
  return Rows("select ZkbZkt, ZkbKst, ZkbStd, ZkbSto from Nek331Zkb where ZkbZtr = 1 and ZkbDtm = '" + Stamp(day) +
              "' order by ZkbZkt, ZkbKst");
}

std::string DayTest::Balance(int32_t day) {
  // Reads only the row of period type 1, the one that MasterRows inserts.
  return RowText(tdb->Query("MANDANT1",
                            "select QelVab, QelNae, QelMab, QelSol, QelBez, QelUnb, QelFhz, QelZgs, QelZsd, QelPse, "
                            "QelMax, QelSa1, QelSa2, QelSa3, QelSta from Nek320Qel where QelZtr = 1 and QelDtm = ?1",
                            {Stamp(day)})
                     .at(0));
}

// Puts the rows of seven tables into one list, table after table in a fixed order, so two
// evaluations can be compared with a single equality. The sorts keep the row order from deciding
// the outcome; "order by 1, 2, 3" sorts by column position.
std::vector<std::string> DayTest::AllResults() {
  std::vector<std::string> out;
  for (const char* sql :
       {"select * from Nek328Bup order by BupVon, BupUhr, BupFkt",
        "select TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, "
        "TagQel, TagTgs, TagHtv, TagHvs, TagHtn, TagHns, TagVab, TagNae from Nek327Tag order by TagTag",
        "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto from Nek331Zkb "
        "order by ZkbZtr, ZkbDtm, ZkbZkt, ZkbKst",
        "select * from Nek331Zka order by 1, 2, 3", "select * from Nek331Zkn order by 1, 2, 3",
        "select BchPnr, BchVon, BchUhr, BchFkt, BchFcd from Nek321Bch order by BchVon, BchUhr, BchFkt",
        "select QelPnr, QelZtr, QelDtm, QelVab, QelNae, QelMab, QelMtk, QelSol, QelBez, QelUnb, QelFhz, QelZgs, "
        "QelZsd, QelSa1, QelSa2, QelSa3, QelPse, QelPbz, QelMax, QelSoi, QelSta from Nek320Qel order by QelZtr, "
        "QelDtm"})
    for (std::string& row : Rows(sql)) out.push_back(row);
  return out;
}

}  // namespace qel::test
