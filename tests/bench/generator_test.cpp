// The benchmark's generated client: the same rows for the same seed on both
// backends, in forms the evaluation's readers take.
#include "generator.h"

#include <gtest/gtest.h>

#include <string>

#include "common/civil_date.h"
#include "gen_persons.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/bookings.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/shifts.h"
#include "support/test_db.h"

namespace qel::bench {
namespace {

// Generates into a fixture database's (empty) schemas.
GenCounts FillInto(test::TestDb& db, const GenConfig& config) {
  std::string error;
  std::unique_ptr<Sink> nek, client;
  if (db.isPg()) {
    const std::string conn = PgConnInfo(db.service(), db.user());
    // The client's sink is opened only after the first one succeeded, so error still holds the
    // message of the first failure.
    nek = OpenPgSink(conn, "NEKBASIS", error);
    if (nek) client = OpenPgSink(conn, config.client, error);
  } else {
    nek = OpenSqliteSink(db.dir(), "NEKBASIS", error);
    if (nek) client = OpenSqliteSink(db.dir(), config.client, error);
  }
  GenCounts counts;
  // The chain stops at the first failure, so Generate never gets a null sink. EXPECT is used
  // because ASSERT cannot return from a function with a result; after a failure the caller gets
  // whatever counts holds by then.
  EXPECT_TRUE(nek && client && Generate(config, *nek, *client, counts, error)) << error;
  return counts;
}

// Every booking of the set as one text.
std::string AllBookings(const GenConfig& config) {
  std::string t;
  // Needs no database, since MakeDay yields a person's day from the configuration, the number and
  // the date. The fixed order of person, day and booking makes two texts comparable.
  for (int k = config.firstPerson; k < config.firstPerson + config.persons; ++k)
    for (int i = 0; i < config.days; ++i)
      for (const auto& b : MakeDay(config, k, AddDays(config.firstDay, i)).bookings)
        t += std::to_string(b.minute) + ":" + std::to_string(b.fkt) + " ";
  return t;
}

class GeneratorTest : public test::DbTest {
 protected:
  // Must name the same client as Small(), because the sink writes into that schema.
  std::vector<std::string> Clients() const override { return {"MANDANT1"}; }

  GenCounts Fill(const GenConfig& config) { return FillInto(*tdb, config); }

  static GenConfig Small() {
    GenConfig config;
    config.seed = 7;
    config.persons = 6;
    config.days = 14;
    config.firstDay = 20261123;  // two weeks over the month's end
    config.client = "MANDANT1";
    // Two full years, neither a leap year, make 730 days, the figure expected for Nek133Bak below.
    config.calendarFrom = 20260101;
    config.calendarTo = 20271231;
    return config;
  }

  int64_t Count(const std::string& table) {
    return std::stoll(tdb->Scalar("MANDANT1", "select count(*) from " + table));
  }
};

TEST_F(GeneratorTest, SmallSeedGivesFixedRowsReadByTheEvaluation) {
  const GenCounts counts = Fill(Small());
  // Whatever changes these figures changes the benchmark's client: its note
  // figures must then be measured again.
  const GenCounts expected = {{"Nek100Vsn", 1},  {"Nek102Whl", 1},     {"Nek112Mnd", 1},     {"Nek130Ezk", 1},
                              {"Nek130Zkt", 8},  {"Nek131Fcd", 6},     {"Nek133Bak", 730},   {"Nek140Azv", 5},
                              {"Nek141Azp", 2},  {"Nek142Psm", 2},     {"Nek143Pse", 3},     {"Nek150Bs1", 13},
                              {"Nek150Bsd", 3},  {"Nek151Vr1", 4},     {"Nek152Zs1", 3},     {"Nek153Sa1", 1},
                              {"Nek156Jaz", 2},  {"Nek157Bm1", 1},     {"Nek161Wpl", 35},    {"Nek162Ers", 4},
                              {"Nek300Pnr", 6},  {"Nek310Bsv", 6},     {"Nek311Zuo", 6},     {"Nek321Bch", 115},
                              {"Nek323Gps", 0},  {"Nek324Brz", 0},     {"Nek327Tag", 96},    {"Nek329Ztg", 96},
                              {"Nek330Abr", 48}, {"O1001ABRKREIS", 2}, {"O1002ABTEILUNG", 3}};
  EXPECT_EQ(counts, expected);
  // Compares the generator's own tally with the rows that really reached the table.
  EXPECT_EQ(Count("Nek321Bch"), counts.at("Nek321Bch"));
  EXPECT_EQ(Count("Nek329Ztg"), 96);

  // An office day of person 2 through the readers of the day loop.
  ZtgSatz ztg;
  // The readers differ in what they return for a row found: some give 1, others 0. Each
  // expectation below follows its own reader.
  ASSERT_EQ(SQLReadNek329Ztg("00000002", 20261125, &ztg), 1);
  EXPECT_STREQ(ztg.ZtgAzt.c_str(), "TAG");
  EXPECT_STREQ(ztg.ZtgTtp.c_str(), "AT");
  EXPECT_STREQ(ztg.ZtgBsd.c_str(), "BSD_MONAT");
  EXPECT_STREQ(ztg.ZtgAkr.c_str(), "AK1");
  AzvSatz azv;
  // The keys for this and the later lookups come from the assignment just read, so the test also
  // fails if the generated rows refer to a model or period that does not exist.
  ASSERT_EQ(SQLReadNek140Azv(ztg.ZtgAzt.c_str(), 20261125, &azv), 0);
  EXPECT_EQ(azv.AzvSol, 468);
  BsvSatz bsv;
  ASSERT_EQ(SQLReadNek310Bsv("00000002", 20261125, &bsv), 0);
  EXPECT_STREQ(bsv.Akr.c_str(), "AK1");
  BsdSatz bsd;
  ASSERT_EQ(SQLReadNek150Bsd(ztg.ZtgBsd.c_str(), &bsd), 1);
  EXPECT_EQ(bsd.BsdWoa, 5);
  AbrSatz abr;
  ASSERT_EQ(SQLReadNek330Abr(ztg.ZtgAkr.c_str(), 20261125, &abr), 1);
  // The accounting period around 25 November ends with that month, although the generated days run
  // on into December.
  EXPECT_EQ(abr.AbrBis, 20261130);
  TagSatz tag;
  ASSERT_EQ(SQLReadNek327Tag("00000002", 20261126, &tag), 1);
  EXPECT_STREQ(tag.TagQel.c_str(), "URL");
  // The next day's record carries the same 468 as the working-time model read above.
  EXPECT_EQ(tag.TagTgs, 468);

  // The day's bookings through the booking cursor (joined with their codes).
  ASSERT_EQ(SQLOpenNek321Bch("00000002", 20261125, 0, "0000", 0, "2359"), 1);
  std::string seen;
  BchSatz b;
  // A fetch returns 0 as long as it delivers a row, so any other value ends the loop.
  while (SQLFetchNek321BchNek131Fcd(&b) == 0)
    seen += std::string(b.BchUhr.c_str()) + "/" + std::to_string(b.BchFkt) + " ";
  SQLCloseNek321Bch();
  // Both the times and their order are compared, so a change in the random sequence shows up here
  // even if the row counts stay the same.
  EXPECT_EQ(seen, "0753/21 1205/22 1239/21 1632/30 ");
}

TEST_F(GeneratorTest, PersonsDependOnTheirNumberNotOnTheRange) {
  // Persons 4..6 written alone are the rows of persons 4..6 of the whole set.
  GenConfig part = Small();
  part.firstPerson = 4;
  part.persons = 3;
  Fill(part);
  // Without the full sort order the database could return equal sets in different sequences, and
  // the comparison below would fail.
  const std::string q =
      "select BchPnr, BchVon, BchUhr, BchFkt, BchFcd from Nek321Bch order by BchPnr, BchVon, BchUhr, BchFkt";
  const auto rows = tdb->Query("MANDANT1", q);
  ASSERT_FALSE(rows.empty());
  // Numbers are padded to eight digits, which lets the query below select persons from 4 on by
  // comparing text.
  EXPECT_EQ(*rows.front()[0], "00000004");

  std::string why;
  // The whole set goes into a database of its own, because the fixture's already holds persons 4
  // to 6.
  auto whole = test::TestDb::Create({"MANDANT1"}, why);
  ASSERT_TRUE(whole) << why;
  FillInto(*whole, Small());
  EXPECT_EQ(whole->Query("MANDANT1",
                         "select BchPnr, BchVon, BchUhr, BchFkt, BchFcd from Nek321Bch where BchPnr >= "
                         "'00000004' order by BchPnr, BchVon, BchUhr, BchFkt"),
            rows);

  // Another seed gives another client.
  GenConfig other = Small();
  other.seed = 8;
  // The bookings are compared in memory, so the second seed needs no further database.
  EXPECT_NE(AllBookings(other), AllBookings(Small()));
}

}  // namespace
}  // namespace qel::bench
