#pragma once
// Persons whose days the loops can walk: employment, accounting circle and
// model, shift, rules, and per day the day assignment and the day record.
#include <cstdint>
#include <string>

#include "common/civil_date.h"
#include "support/test_db.h"

namespace qel::e2e {

inline std::string N(int32_t v) { return std::to_string(v); }

struct LoopWorld {
  test::TestDb& db;

  // Master data every person shares: circle K1 (calendar months), model B1
  // (no reconciliation), shift S1 with working-time rule A1, offsetting rule
  // V1 for day type AT.
  void Base(int32_t woa = 0) {
    db.Exec("MANDANT1", "insert into O1001ABRKREIS (AkrNum, AkrAzr, AkrTag) values ('K1', 31, 0)");
    db.Exec("MANDANT1", "insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm) values ('B1', cast(?1 as integer), 0)",
            {N(woa)});
    db.Exec("MANDANT1",
            "insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvAzp) "
            "values ('S1', ?1, 360, 1200, 480, 960, 'A1')",
            {test::Stamp(20000101)});
    db.Exec("MANDANT1", "insert into Nek141Azp (AzpNum, AzpMin) values ('A1', 0)");
    db.Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp) values ('V1', 'AT')");
  }
  // A person employed from..to (0: open end).
  void Person(const char* pnr, int32_t from, int32_t to = 0, const char* akr = "K1") {
    db.Exec("MANDANT1", "insert into Nek300Pnr (PnrNum, PnrNam) values (?1, 'Test')", {pnr});
    db.Exec("MANDANT1",
            "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvHwd, BsvPrz) values (?1, ?2, ?3, ?4, 1, 100)",
            {pnr, test::Stamp(from), to ? test::Param(test::Stamp(to)) : std::nullopt, akr});
  }
  // Day assignment and day record of each day of [from, to].
  void Days(const char* pnr, int32_t from, int32_t to, int sta = 0) {
    for (int32_t d = from; d <= to; d = AddDays(d, 1)) {
      db.Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgSta) "
              "values (?1, ?2, 'K1', 'B1', 'V1', 'S1', 'AT', cast(?3 as integer))",
              {pnr, test::Stamp(d), N(sta)});
      db.Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag) values (?1, ?2)", {pnr, test::Stamp(d)});
    }
  }
  // "pnr yyyymmdd" of each day the run began to calculate, in order.
  std::string Walked() {
    std::string out;
    for (const test::Row& r : db.Query("NEKBASIS",
                                       "select LogPnr, LogDtm from Nek001Log where LogFkt = 'Info: Beginn Berechnung' "
                                       "order by LogPnr, LogDtm"))
      out += r[0].value_or("-") + " " + r[1].value_or("-").substr(0, 10) + ";";
    return out;
  }
  // "errNr fkt pnr date" of each reported error, in order of the report.
  std::string Errors() {
    std::string out;
    for (const test::Row& r : db.Query("NEKBASIS",
                                       "select LogTErr, LogFkt, LogPnr, LogDtm from Nek001Log where LogTErr <> 0 "
                                       "order by LogPnr, LogDtm, LogTErr"))
      out += r[0].value_or("-") + " " + r[1].value_or("-") + " " + r[2].value_or("-") + " " +
             r[3].value_or("-").substr(0, 10) + ";";
    return out;
  }
};

}  // namespace qel::e2e
