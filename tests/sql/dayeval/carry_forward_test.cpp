/*
 * Checks how balance rows of Nek320Qel are read and carried to the next day, and how the manual
 * rows of Nek320Svt and Nek320Sv2 are read. Rows go in through tdb, the functions under test work
 * on a caller's record, and Vt reads updated rows back once the session has committed. Records are
 * filled with marker values beforehand and flattened by Values, so one comparison shows which
 * fields a call wrote and which it left alone.
 */
#include "sql/dayeval/carry_forward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Row;
using test::Stamp;

// The expected lists below rely on this order: Ztr, Dtm, the seven carried values, then the seven
// balances. Pnr is text and is compared separately.
std::vector<int32_t> Values(const QelVtSaSatz& q) {
  return {q.Ztr, q.Dtm, q.Vt1, q.Vt2, q.Vt3, q.Vt4, q.Vt5, q.Vt6,
          q.Vt7, q.Sa1, q.Sa2, q.Sa3, q.Sa4, q.Sa5, q.Sa6, q.Sa7};
}

std::vector<int32_t> Values(const SvtSatz& s) {
  return {s.Vt1, s.Vt2, s.Vt3, s.Vt4, s.Vt5, s.Vt6, s.Vt7, s.Ugl, s.Uma, s.Uvz, s.Ujz, s.Us5, s.Us6, s.Us7};
}

// Gives every number the same marker and Pnr the text XX, so a field that a read leaves alone can
// be told from one it sets.
QelVtSaSatz Filled(int32_t v) {
  QelVtSaSatz q;
  q.Pnr = "XX";
  q.Ztr = q.Dtm = q.Vt1 = q.Vt2 = q.Vt3 = q.Vt4 = q.Vt5 = q.Vt6 = q.Vt7 = v;
  q.Sa1 = q.Sa2 = q.Sa3 = q.Sa4 = q.Sa5 = q.Sa6 = q.Sa7 = v;
  return q;
}

class CarryForwardTest : public test::DbTest {
 protected:
  // A balance row: seven carried values and seven balances (nullopt: NULL).
  void AddQel(int32_t day, int ztr, std::vector<Param> vt, std::vector<Param> sa) {
    // Tests add several balance rows for one date, such as ztr 1 and 3 on 20240305, so the day's
    // row is inserted only if it is not there yet.
    if (tdb->Scalar("MANDANT1", "select count(*) from Nek329Ztg where ZtgVon = ?1", {Stamp(day)}) == "0")
      tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', ?1)", {Stamp(day)});
    // Parameter 1 is the day, 2 the ztr, 3 to 9 the carried values and 10 to 16 the balances. Both
    // lists must therefore hold exactly seven entries.
    std::vector<Param> p = {Stamp(day), std::to_string(ztr)};
    p.insert(p.end(), vt.begin(), vt.end());
    p.insert(p.end(), sa.begin(), sa.end());
    std::string cols, vals;
    for (int i = 1; i <= 7; ++i) cols += ", QelVt" + std::to_string(i);
    for (int i = 1; i <= 7; ++i) cols += ", QelSa" + std::to_string(i);
    // Parameters are passed as text, hence the cast; a nullopt stays NULL through it.
    for (int i = 3; i <= 16; ++i) vals += ", cast(?" + std::to_string(i) + " as integer)";
    tdb->Exec(
        "MANDANT1",
        "insert into Nek320Qel (QelPnr, QelDtm, QelZtr" + cols + ") values ('P1', ?1, cast(?2 as integer)" + vals + ")",
        p);
  }

  std::string Vt(int32_t day, int ztr) {
    auto rows = tdb->Query("MANDANT1",
                           "select QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7 from Nek320Qel "
                           "where QelDtm = ?1 and QelZtr = cast(?2 as integer)",
                           {Stamp(day), std::to_string(ztr)});
    if (rows.empty()) return "none";
    return test::RowText(rows[0], " ");
  }
};

TEST_F(CarryForwardTest, DayValuesComeBackOverTheCallersRecord) {
  AddQel(20240305, 1, {"1", "2", "3", "4", "5", "6", "7"}, {"-1", "-2", "-3", "-4", "-5", "-6", "-7"});
  // Same person and day but ztr 3: the 100s would show up if the day read did not restrict itself
  // to ztr 1.
  AddQel(20240305, 3, {"100", "100", "100", "100", "100", "100", "100"},
         {"100", "100", "100", "100", "100", "100", "100"});
  AddQel(20240306, 1, {"1", "2", std::nullopt, "4", "5", "6", "7"}, {"0", "0", "0", "0", "0", "0", std::nullopt});

  QelVtSaSatz q = Filled(9);
  EXPECT_EQ(SQLReadNek320QelVtSa("P1", 20240305, &q), 0);
  EXPECT_EQ(q.Pnr, "P1");
  EXPECT_EQ(Values(q), (std::vector<int32_t>{1, 20240305, 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7}));

  // A NULL column: -1405, its field as passed in, the rest delivered.
  q = Filled(9);
  EXPECT_EQ(SQLReadNek320QelVtSa("P1", 20240306, &q), -1405);
  EXPECT_EQ(Values(q), (std::vector<int32_t>{1, 20240306, 1, 2, 9, 4, 5, 6, 7, 0, 0, 0, 0, 0, 0, 9}));

  // No day row: the record exactly as passed in.
  q = Filled(9);
  EXPECT_EQ(SQLReadNek320QelVtSa("P1", 20240307, &q), 1403);
  EXPECT_EQ(Values(q), Values(Filled(9)));
  EXPECT_EQ(q.Pnr, "XX");
}

TEST_F(CarryForwardTest, CarriedValuesOfAPeriodRowWithTheBalancesZero) {
  AddQel(20240301, 3, {"10", "20", "30", "40", "50", "60", "70"}, {"5", "5", "5", "5", "5", "5", "5"});
  QelVtSaSatz q = Filled(9);
  q.Pnr = "P1";
  q.Dtm = 20240305;  // kept: the caller's date, not the row's
  // The balances come back as 0, neither the 5 stored in the row nor the 9 of the caller, and Ztr
  // becomes the 3 asked for.
  EXPECT_EQ(SQLReadNek320QelVt("P1", 20240301, 3, &q), 0);
  EXPECT_EQ(q.Pnr, "P1");
  EXPECT_EQ(Values(q), (std::vector<int32_t>{3, 20240305, 10, 20, 30, 40, 50, 60, 70, 0, 0, 0, 0, 0, 0, 0}));

  q = Filled(9);
  // That date has only a ztr 3 row. On a miss even the balances keep their 9, so they are zeroed
  // only when a row is found.
  EXPECT_EQ(SQLReadNek320QelVt("P1", 20240301, 1, &q), 1403);
  EXPECT_EQ(Values(q), Values(Filled(9)));
}

TEST_F(CarryForwardTest, ManualRowsReadNullValuesAsZeroAndKeepNullFlags) {
  using Reader = int32_t (*)(const char*, int32_t, SvtSatz*);
  struct Table {
    const char* name;
    const char* prefix;
    Reader read;
  } tables[] = {{"Nek320Svt", "Svt", SQLReadNek320Svt}, {"Nek320Sv2", "Sv2", SQLReadNek320Sv2}};
  // The two tables differ only in name and column prefix, so one set of expectations serves both
  // readers.
  for (const Table& t : tables) {
    std::string p = t.prefix;
    tdb->Exec("MANDANT1",
              "insert into " + std::string(t.name) + " (" + p + "Pnr, " + p + "Dtm, " + p + "Vt1, " + p + "Vt2, " + p +
                  "Vt3, " + p + "Vt7, " + p + "Ugl, " + p + "Uvz, " + p +
                  "Us7) values ('P1', ?1, 11, 22, NULL, 77, 0, 1, NULL)",
              {Stamp(20240305)});
    SvtSatz s;
    // The 5 in Vt4 must give way to 0, because a value without content reads as zero, while the 5
    // in Ujz and Us7 must survive, because such a flag keeps what the caller had.
    s.Ujz = s.Us7 = s.Vt4 = 5;
    EXPECT_EQ(t.read("P1", 20240305, &s), 0) << t.name;
    EXPECT_EQ(Values(s), (std::vector<int32_t>{11, 22, 0, 0, 0, 0, 77, 0, 0, 1, 5, 0, 0, 5})) << t.name;

    SvtSatz none;
    none.Vt1 = 3;
    EXPECT_EQ(t.read("P1", 20240306, &none), 1403) << t.name;
    EXPECT_EQ(none.Vt1, 3) << t.name;
    // Ends the session's read before the next pass inserts its row through tdb.
    ASSERT_EQ(db::Db().Commit(), 0);
  }
}

TEST_F(CarryForwardTest, NextDayCarriesValuePlusBalanceInEverySlot) {
  AddQel(20241231, 1, {"120", "0", "0", "0", "0", "0", "0"}, {"-30", "0", "0", "0", "0", "0", "0"});
  // The 999s and the NULL must all be replaced: the update sets each slot and does not add to what
  // is stored.
  AddQel(20250101, 1, {"999", "999", "999", "999", "999", "999", std::nullopt}, {"0", "0", "0", "0", "0", "0", "0"});
  AddQel(20250101, 3, {"0", "0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0", "0"});

  QelVtSaSatz q;
  q.Pnr = "P1";
  q.Ztr = 1;
  q.Dtm = 20241231;
  // The sums come from this record, not from the stored row: 120 - 30 = 90 in slot 1, 10 + 0 = 10
  // in slot 2 although the row holds 0 there, and 0 + 7 = 7 in slot 7. The next day of 20241231
  // lies in the new year.
  q.Vt1 = 120;
  q.Sa1 = -30;
  q.Vt2 = 10;
  q.Sa7 = 7;
  EXPECT_EQ(SQLUpdateNek320QelVtNext(&q), 0);
  q.Ztr = 3;  // the period row dated on the next day
  EXPECT_EQ(SQLUpdateNek320QelVtNext(&q), 0);
  // The next day has no row with ztr 2, and the update reports that instead of creating one.
  q.Ztr = 2;
  EXPECT_EQ(SQLUpdateNek320QelVtNext(&q), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  EXPECT_EQ(Vt(20250101, 1), "90 10 0 0 0 0 7");
  EXPECT_EQ(Vt(20250101, 3), "90 10 0 0 0 0 7");
  // The day carried from keeps its own values.
  EXPECT_EQ(Vt(20241231, 1), "120 0 0 0 0 0 0");
}

}  // namespace
}  // namespace qel
