/*
 * Checks the reads behind the zero-point evaluation and the update that stores its results in the
 * day record. The model settings are found from person and day through the day's assignment, the
 * counts and slot values straight from person and day. A read that finds no row gives 1403 and
 * still clears its outputs, so most outputs are preset to -7 to show that a 0 was really written.
 * The settings read also copes with a table that lacks the newer columns and remembers what it
 * learned.
 */
#include "sql/dayeval/zero_point.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

std::vector<std::string> Fields(const BsdNpkSatz& b) {
  auto n = [](int32_t v) { return std::to_string(v); };
  return {n(b.Npk), n(b.Npb), b.Zkn.c_str(), n(b.Tgn), b.Amp.c_str(), n(b.Grv), n(b.Grb),     n(b.Gev),
          n(b.Geb), n(b.Ns1), b.Nk1.c_str(), n(b.Ns2), b.Nk2.c_str(), n(b.Ns3), b.Nk3.c_str()};
}

class ZeroPointTest : public test::DbTest {
 protected:
  // Both rows are needed: the assignment leads from P1 and the day to model M1, and the model row
  // holds the settings. The values all differ, so swapped columns would show.
  void AddModel(const std::string& schema) {
    tdb->Exec(schema, "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgBsd) values ('P1', ?1, 'M1')", {Stamp(20240305)});
    tdb->Exec(schema,
              "insert into Nek150Bsd (BsdNum, BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, "
              "BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3) values ('M1', -60, 60, 'GLZ', 10, 'UE', 0, 120, 121, "
              "240, 'N1', 300, 'N2', 600, 'N3', 900)");
  }
};

TEST_F(ZeroPointTest, SettingsOfTheDaysModel) {
  AddModel("MANDANT1");
  BsdNpkSatz b;
  EXPECT_EQ(SQLReadNek150BsdNPK("P1", 20240305, &b), 0);
  EXPECT_EQ(Fields(b), (std::vector<std::string>{"-60", "60", "GLZ", "10", "UE", "0", "120", "121", "240", "300", "N1",
                                                 "600", "N2", "900", "N3"}));
  // No day assignment: the record comes back cleared.
  EXPECT_EQ(SQLReadNek150BsdNPK("P1", 20240306, &b), 1403);
  // b still held the M1 settings from the read above, so the call itself must have reset it to the
  // defaults.
  EXPECT_EQ(Fields(b), Fields(BsdNpkSatz{}));
}

TEST_F(ZeroPointTest, OlderModelTableGivesTheNineSettingsInTheSameCall) {
  AddModel("MANDANT1");
  AddModel("MANDANT2");
  tdb->DropColumns("MANDANT1", "Nek150Bsd", {"BsdNk1", "BsdNs1", "BsdNk2", "BsdNs2", "BsdNk3", "BsdNs3"});
  BsdNpkSatz b;
  // Stale values in two of the fields the older table can't supply; the read has to clear them,
  // not leave them standing.
  b.Ns1 = 5;
  b.Nk1 = "X";
  EXPECT_EQ(SQLReadNek150BsdNPK("P1", 20240305, &b), 0);
  EXPECT_EQ(Fields(b), (std::vector<std::string>{"-60", "60", "GLZ", "10", "UE", "0", "120", "121", "240", "0", "", "0",
                                                 "", "0", ""}));
  db::Db().ResetStats();
  EXPECT_EQ(SQLReadNek150BsdNPK("P1", 20240305, &b), 0);
  EXPECT_EQ(db::Db().stats().Statements(), 1u);  // starts at the older level now

  // A schema with the newer columns reads them all.
  ASSERT_EQ(db::Db().SetSchema("MANDANT2"), 0);
  // What was learned about MANDANT1 must not carry over to another schema: at the older level Ns3
  // would come back as 0 instead of 900.
  EXPECT_EQ(SQLReadNek150BsdNPK("P1", 20240305, &b), 0);
  EXPECT_EQ(b.Ns3, 900);
  EXPECT_EQ(b.Nk3, "N3");
}

TEST_F(ZeroPointTest, DayCountsAreZeroWhereNothingIsFound) {
  for (int32_t d : {20240229, 20240301})
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', ?1)", {Stamp(d)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelNaf) values ('P1', 1, ?1, 4)",
            {Stamp(20240229)});
  // A period row (QelZtr 3) with 8 on the day whose day row holds NULL: a read without the QelZtr
  // condition could deliver 8 instead of 0.
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelNaf) values ('P1', 3, ?1, 8)",
            {Stamp(20240301)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm) values ('P1', 1, ?1)", {Stamp(20240301)});
  tdb->Exec("MANDANT1", "insert into Nek320Svt (SvtPnr, SvtDtm, SvtNpk, SvtUnp) values ('P1', ?1, 6, 1)",
            {Stamp(20240229)});
  tdb->Exec("MANDANT1", "insert into Nek320Svt (SvtPnr, SvtDtm) values ('P1', ?1)", {Stamp(20240301)});
  tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag, TagNpk) values ('P1', ?1, 3)", {Stamp(20240229)});

  int32_t n = -7, u = -7;
  EXPECT_EQ(SQLReadNek320QelNaf("P1", 20240229, &n), 0);
  EXPECT_EQ(n, 4);
  n = -7;
  EXPECT_EQ(SQLReadNek320QelNaf("P1", 20240301, &n), 0);  // NULL; the period row is not the day row
  EXPECT_EQ(n, 0);
  n = -7;
  EXPECT_EQ(SQLReadNek320QelNaf("P1", 20240302, &n), 1403);
  EXPECT_EQ(n, 0);

  EXPECT_EQ(SQLReadNek320SvtNpk("P1", 20240229, &n, &u), 0);
  // Packs both outputs into one number: 6 * 10 + 1 = 61. Left at their presets they would give
  // -77.
  EXPECT_EQ(n * 10 + u, 61);
  n = u = -7;
  EXPECT_EQ(SQLReadNek320SvtNpk("P1", 20240301, &n, &u), 0);
  EXPECT_EQ(n * 10 + u, 0);
  n = u = -7;
  EXPECT_EQ(SQLReadNek320SvtNpk("P1", 20240302, &n, &u), 1403);
  EXPECT_EQ(n * 10 + u, 0);

  // The count of the day before: on the first of a month, the month's end before.
  n = -7;
  // The step back follows the calendar: 20240301 leads to 20240229, where plain subtraction would
  // give 20240300.
  EXPECT_EQ(SQLReadNek327TagNpk("P1", 20240301, &n), 0);
  EXPECT_EQ(n, 3);
  n = -7;
  // 20240229 has a record itself, but the read looks at 20240228, which has none.
  EXPECT_EQ(SQLReadNek327TagNpk("P1", 20240229, &n), 1403);
  EXPECT_EQ(n, 0);
}

TEST_F(ZeroPointTest, SlotValuesByBalanceNumber) {
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('P1', ?1)", {Stamp(20240305)});
  tdb->Exec("MANDANT1",
            "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelVt1, QelSa1, QelVt3, QelSa3, QelVt7, QelSa7) "
            "values ('P1', 1, ?1, 100, -40, 300, NULL, NULL, 25)",
            {Stamp(20240305)});
  tdb->Exec("MANDANT1", "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelVt1) values ('P1', 3, ?1, 999)",
            {Stamp(20240305)});
  // npk is the QelVt column of slot n alone, amp is QelVt plus QelSa, with NULL as 0. Slot 1 gives
  // 100 + -40 = 60, slot 3 gives 300 + 0, slot 7 gives 0 + 25.
  struct Case {
    int32_t n, npk, amp;
  } cases[] = {{1, 100, 60}, {3, 300, 300}, {7, 0, 25}, {2, 0, 0}};
  for (const Case& c : cases) {
    int32_t v = -7;
    EXPECT_EQ(SQLReadNek320QelNpk("P1", 20240305, c.n, &v), 0) << c.n;
    EXPECT_EQ(v, c.npk) << c.n;
    v = -7;
    EXPECT_EQ(SQLReadNek320QelAmp("P1", 20240305, c.n, &v), 0) << c.n;
    EXPECT_EQ(v, c.amp) << c.n;
  }
  int32_t v = -7;
  EXPECT_EQ(SQLReadNek320QelNpk("P1", 20240306, 1, &v), 1403);
  EXPECT_EQ(v, 0);
  v = -7;
  EXPECT_EQ(SQLReadNek320QelAmp("P1", 20240306, 1, &v), 1403);
  EXPECT_EQ(v, 0);

  // A number outside 1 to 7 never reaches a statement.
  db::Db().ResetStats();
  // Takes in both neighbours of the valid range and a negative number. The output is cleared even
  // though the call is turned down early.
  for (int32_t n : {0, 8, -3}) {
    v = -7;
    EXPECT_LT(SQLReadNek320QelNpk("P1", 20240305, n, &v), 0) << n;
    EXPECT_EQ(v, 0);
    v = -7;
    EXPECT_LT(SQLReadNek320QelAmp("P1", 20240305, n, &v), 0) << n;
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(db::Db().stats().Statements(), 0u);
}

TEST_F(ZeroPointTest, ResultsGoToTheDayRecord) {
  tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag, TagNpk, TagAmp) values ('P1', ?1, 9, 9)",
            {Stamp(20240305)});
  EXPECT_EQ(SQLUpdateNek327TagNpkAmp("P1", 20240305, 4, 2), 0);
  EXPECT_EQ(SQLUpdateNek327TagNpkAmp("P1", 20240306, 4, 2), 1403);
  ASSERT_EQ(db::Db().Commit(), 0);
  auto rows = tdb->Query("MANDANT1", "select TagNpk, TagAmp, TagDat from Nek327Tag");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(*rows[0][0] + " " + *rows[0][1], "4 2");
  // The update leaves TagDat alone; whoever needs a time of change on the record has to set it
  // separately.
  EXPECT_FALSE(rows[0][2].has_value());
}

}  // namespace
}  // namespace qel
