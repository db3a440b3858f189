/*
 * Gives tests a database-backed day to account for and turns the outcome into short texts they can
 * compare. A test first inserts shifts, plans, assignments and bookings through the row helpers,
 * then calls Run1, which reads the day assignment back and runs the shift recognition on it. The
 * parameter block that Run1 returns points into members of the fixture, so it must not outlive the
 * fixture, and a further run changes what it points to. The standby data also lives in the fixture
 * and is carried from one run to the next until TearDown.
 */
#pragma once
// Small fixtures of the accounting day: shifts, week plans, day assignments,
// day records and bookings of person "P1" around Tuesday 5 March 2024.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dayeval/abr_tag.h"
#include "dayeval/shift_data.h"
#include "dayeval/shift_recognition.h"
#include "db/session.h"
#include "shared/run_state.h"
#include "support/test_db.h"

namespace qel::test {

// Dates are plain yyyymmdd numbers, so subtracting them gives no day count: 20240301 - 20240229 is
// 72, though the days are adjacent.
inline constexpr int32_t kD = 20240305;
inline constexpr int32_t kPrev = 20240304;
inline constexpr int32_t kNext = 20240306;

// Statement parameters are passed as text, so numbers go through here and the SQL casts them back
// to integer.
inline std::string S(int32_t v) { return std::to_string(v); }

class AbrTagDbTest : public DbTest {
 public:
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp only leaves that function, so without this check the inserts below
    // would still run.
    if (IsSkipped()) return;
    qel::Run().AusgabeModus = 4;  // reports go to the tables, where the tests read them
    for (const char* c : {"K", "G", "BR"}) tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum) values (?1)", {c});
    tdb->Exec("MANDANT1", "update Nek131Fcd set FcdFcd = 27 where FcdNum = 'BR'");
  }
  void TearDown() override {
    // The standby data is released before the base class takes the database down, and the pointer
    // takes over what the release returns.
    if (standby) standby = FreeBereitschaft(standby);
    DbTest::TearDown();
  }

  // A shift version valid all year: normal time, overtime frame, core time.
  void Shift(const char* num, int nov, int nob, int mav = 0, int mab = 0, int sbg = 0, int atv = 0, int atb = 1440,
             int kev = 0, int keb = 0) {
    // The shift's validity starts on 1 January 2024, so a test day before that would not be
    // covered by it. The last two columns are the same for each shift; Gaz can set its own values
    // for a day.
    tdb->Exec("MANDANT1",
              "insert into Nek140Azv (AzvNum, AzvGvo, AzvNov, AzvNob, AzvMav, AzvMab, AzvSbg, AzvAtv, AzvAtb, AzvKev, "
              "AzvKeb, AzvPsm, AzvAzp) values (?1, ?2, cast(?3 as integer), cast(?4 as integer), cast(?5 as integer), "
              "cast(?6 as integer), cast(?7 as integer), cast(?8 as integer), cast(?9 as integer), "
              "cast(?10 as integer), cast(?11 as integer), 'PS1', 'AZ1')",
              {num, Stamp(20240101), S(nov), S(nob), S(mav), S(mab), S(sbg), S(atv), S(atb), S(kev), S(keb)});
  }
  // Day assignment of P1: shift, week-plan group and day, recognition switch.
  void Ztg(int32_t day, const char* azt, const char* agr = "G1", int tag = 1, int sch = 0) {
    tdb->Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAzt, ZtgAgr, ZtgTag, ZtgSch, ZtgBsd, ZtgVra) "
              "values ('P1', ?1, ?2, ?3, cast(?4 as integer), cast(?5 as integer), 'BSD0', 'VRA0')",
              {Stamp(day), azt, agr, S(tag), S(sch)});
  }
  void Wpl(const char* agr, int tag, const char* azt, int aze, const char* vra = "") {
    tdb->Exec("MANDANT1",
              "insert into Nek161Wpl (WplAgr, WplTag, WplAzt, WplVra, WplAze) values (?1, "
              "cast(?2 as integer), ?3, ?4, cast(?5 as integer))",
              {agr, S(tag), azt, vra, S(aze)});
  }
  void Ers(const char* agr, const char* azt, const char* aze, const char* vra = "", const char* bsd = "", int tlz = 0,
           int tla = 0) {
    // Without a column list the values follow the table's own column order, so a change to the
    // columns of Nek162Ers must be matched here.
    tdb->Exec("MANDANT1", "insert into Nek162Ers values (?1, ?2, ?3, ?4, ?5, cast(?6 as integer), cast(?7 as integer))",
              {agr, azt, aze, vra, bsd, S(tlz), S(tla)});
  }
  // Personal working time of P1's day.
  void Gaz(int32_t day, int nov, int nob, int mav, int mab, const char* psm = "", const char* azp = "", int atv = 0,
           int atb = 1440) {
    tdb->Exec("MANDANT1",
              "insert into Nek322Gaz (GazPnr, GazDtm, GazNov, GazNob, GazMav, GazMab, GazPsm, GazAzp, GazAtv, GazAtb) "
              "values ('P1', ?1, cast(?2 as integer), cast(?3 as integer), cast(?4 as integer), cast(?5 as integer), "
              "?6, ?7, cast(?8 as integer), cast(?9 as integer))",
              {Stamp(day), S(nov), S(nob), S(mav), S(mab), psm, azp, S(atv), S(atb)});
  }
  // A day record with its stored frame (von date 0: no frame stored).
  void Tag(int32_t day, int32_t von = 0, int vh = 0, int vm = 0, int32_t bis = 0, int bh = 0, int bm = 0) {
    // Start and end are set to NULL independently, each with its date and time together. Param
    // gives both branches of the conditional one type, as a stamp and nullopt have none in common.
    tdb->Exec("MANDANT1",
              "insert into Nek327Tag (TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd) values "
              "('P1', ?1, ?2, ?3, ?4, ?5)",
              {Stamp(day), von ? Param(Stamp(von)) : std::nullopt, von ? Param(Stamp(von, vh, vm)) : std::nullopt,
               bis ? Param(Stamp(bis)) : std::nullopt, bis ? Param(Stamp(bis, bh, bm)) : std::nullopt});
  }
  void Bch(int32_t day, int hh, int mi, int fkt, const char* fcd = "K", int dat = 0) {
    // BchDat is always 1 March 2024; dat changes only the last part of that stamp, which lets a
    // test tell apart bookings made for the same minute.
    tdb->Exec("MANDANT1",
              "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchDat, BchErf) "
              "values ('P1', ?1, ?2, cast(?3 as integer), ?4, ?5, 'TERMINAL')",
              {Stamp(day), Stamp(day, hh, mi), S(fkt), fcd, Stamp(20240301, 0, 0, dat)});
  }

  // One call of the accounting day for P1 and the day.
  AbrTagParam Run1(int32_t day, int32_t mndBiv = 0, int nurSaldo = 0) {
    // Reading into a fresh record keeps fields of an earlier run out of ztg. azv and standby, in
    // contrast, keep what the last run left in them.
    ZtgSatz z;
    // Ztg must have been called for this day. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value, so a failed read still goes on to the run.
    EXPECT_EQ(SQLReadNek329Ztg("P1", day, &z), 1);
    ztg = z;
    AbrTagParam p;
    p.pszPnr = "P1";
    p.lTag = day;
    p.lLaufVon = day;
    p.lLaufBis = day;
    p.bAuswerten = 1;
    p.lMndBiv = mndBiv;
    p.bNurSaldoTag = nurSaldo;
    p.pZtg = &ztg;
    p.pAzv = &azv;
    p.ppBereitschaft = &standby;
    AbrTagSchichterkennung(&p);
    return p;
  }
  // "yyyymmdd HHMM fkt" of each booking handed back.
  static std::vector<std::string> List(const AbrTagParam& p) {
    std::vector<std::string> out;
    for (const BchSatz& b : p.pBch) out.push_back(S(b.BchVon) + " " + b.BchUhr.c_str() + " " + S(b.BchFkt));
    return out;
  }
  // Each flag tells whether the time belongs to the neighbouring day: "1 1200 - 1 2359" runs from
  // noon of the day before to 23:59 of the day after.
  static std::string Frame(const AbrTagParam& p) {
    return S(p.bVonVortag) + " " + p.szVonUhr + " - " + S(p.bBisFolgetag) + " " + p.szBisUhr;
  }
  // Committed so the fixture's own connection sees the session's writes.
  std::vector<std::string> LogRows(const char* fkt) {
    EXPECT_EQ(db::Db().Commit(), 0);
    std::vector<std::string> out;
    // Rows come sorted by message, not in the order they were written, and NULL columns show as
    // "-".
    for (const Row& r : tdb->Query("NEKBASIS",
                                   "select LogTErr, LogMsg from Nek001Log where LogFkt = ?1 "
                                   "order by LogMsg",
                                   {fkt}))
      out.push_back(r[0].value_or("-") + " " + r[1].value_or("-"));
    return out;
  }

  ZtgSatz ztg;
  AzvSatz azv;
  PBEREITSCHAFT standby = nullptr;
};

}  // namespace qel::test
