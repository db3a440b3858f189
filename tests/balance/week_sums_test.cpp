#include "balance/week_sums.h"

#include <gtest/gtest.h>

#include "balance/balance_state.h"
#include "db/session.h"
#include "shared/master_data_memory.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/balance/period_postings_sql.h"
#include "support/balance_rows.h"
#include "support/process_state.h"

namespace qel {
namespace {

using test::Stamp;

class WeekSumsTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240101, 20250131);
    Account("GLZ", 1);
    Account("UEB", std::nullopt);
  }
  // A day row with slot 1 carried in and changed, and its target minutes.
  void Day(int32_t day, int32_t vt1, int32_t sa1, int32_t sol = 0) {
    Qel(day, 1, {vt1, 0, 0, 0, 0, 0, 0}, {sa1, 0, 0, 0, 0, 0, 0});
    Sql("update Nek320Qel set QelSol = cast(?1 as integer), QelSo2 = 1 where QelDtm = ?2",
        {std::to_string(sol), Stamp(day)});
  }
  // The week rows as "date: Vt1 Sa1 Sol" lines.
  std::string WeekRows() {
    Flush();
    std::string s;
    for (const test::Row& r : tdb->Query("MANDANT1",
                                         "select QelDtm, QelVt1, QelSa1, QelSol from Nek320Qel where QelZtr = 2 "
                                         "order by QelDtm"))
      s += r[0]->substr(0, 10) + ": " + test::RowText({r[1], r[2], r[3]}, " ") + "\n";
    return s;
  }
  // The week postings as "date account cost-object minutes" lines.
  std::string WeekPostings() {
    Flush();
    std::string s;
    for (const test::Row& r : tdb->Query("MANDANT1",
                                         "select ZkbDtm, ZkbZkt, ZkbKst, ZkbStd from Nek331Zkb where ZkbZtr = 2 "
                                         "order by ZkbDtm, ZkbZkt, ZkbKst"))
      s += r[0]->substr(0, 10) + " " + test::RowText({r[1], r[2], r[3]}, " ") + "\n";
    return s;
  }
};

// One week inside a period, one cut by the period's end on a Wednesday, and
// one across the year end: a row and postings per part, dated at the part's
// first day, and each part's end balance carried into the row after it.
TEST_F(WeekSumsTest, WeeksAndTheirParts) {
  struct Case {
    const char* what;
    int32_t azr, tag;
    int32_t von, bis;
    int32_t tage[4];  // day rows: first, middle two, last day of the week
    const char* rows;
    const char* postings;
    int32_t wochenEnde;  // the part the clean-up ran for last
  } cases[] = {
      {"a full week",
       31,
       0,
       20240304,
       20240310,
       {20240304, 20240305, 20240306, 20240310},
       "2024-03-04: - 70 1920\n2024-03-11: 140 - -\n",
       "2024-03-04 GLZ K1 40\n2024-03-04 GLZ K2 20\n"
       "2024-03-04 UEB K1 5\n",
       20240310},
      {"a period ending on Wednesday",
       1,
       13,
       20240311,
       20240317,
       {20240311, 20240313, 20240314, 20240317},
       "2024-03-11: - 30 960\n2024-03-14: 120 40 960\n2024-03-18: 140 - -\n",
       "2024-03-11 GLZ K1 10\n2024-03-11 GLZ K2 20\n2024-03-14 GLZ K1 30\n2024-03-14 UEB K1 5\n",
       20240313},
      {"a week across the year end",
       31,
       0,
       20241230,
       20250105,
       {20241230, 20241231, 20250102, 20250105},
       "2024-12-30: - 30 960\n2025-01-01: 120 40 960\n2025-01-06: 140 - -\n",
       "2024-12-30 GLZ K1 10\n2024-12-30 GLZ K2 20\n2025-01-01 GLZ K1 30\n2025-01-01 UEB K1 5\n",
       20241231},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sql("delete from Nek320Qel");
    Sql("delete from Nek331Zkb");
    Sql("delete from Nek329Ztg");
    Sql("delete from Nek310Bsv");
    Sql("delete from O1001AbrKreis");
    RaiseMemoryEvent(MemoryEvent::RequestStart);  // each case stands for a request of its own
    Circle("A", c.azr, c.tag);
    Employment(20240101, 0, "A");
    Assignments(c.von, c.bis + 1);
    Day(c.tage[0], 0, 10, 480);
    Day(c.tage[1], 100, 20, 480);
    Day(c.tage[2], 0, 30, 480);
    Day(c.tage[3], 130, 10, 480);
    Zkb(c.tage[0], 1, "GLZ", 10);
    Zkb(c.tage[1], 1, "GLZ", 20, "K2");
    Zkb(c.tage[2], 1, "GLZ", 30);
    Zkb(c.tage[3], 1, "UEB", 5);
    Zkb(c.tage[0], 3, "GLZ", 999);  // another period type is not summed
    Flush();
    EXPECT_EQ(WochSumBerechnung("P1", c.von, c.bis), 1);
    EXPECT_EQ(WeekRows(), c.rows);
    EXPECT_EQ(WeekPostings(), c.postings);
    EXPECT_EQ(Balance().lWochenEnde, c.wochenEnde);
    EXPECT_EQ(qel::Run().aktLogSatz.LogMod, "WCHMON");
  }
  EXPECT_EQ(One("select QelErf || ' ' || QelSta || ' ' || coalesce(QelZkt, 'null') || ' ' || QelSo2 "
                "from Nek320Qel where QelZtr = 2 and QelDtm = ?1",
                {Stamp(20241230)}),
            "QUORVAL 1 null 2");
  EXPECT_EQ(Reports(), "");
}

TEST_F(WeekSumsTest, SummingAWeekAgainRebuildsItsRows) {
  Circle("A", 1, 13);
  Employment(20240101, 0, "A");
  Assignments(20240311, 20240318);
  Day(20240311, 0, 10);
  Day(20240313, 100, 20);
  Day(20240317, 0, 5);
  Zkb(20240312, 1, "GLZ", 10);
  Zkb(20240315, 1, "GLZ", 20);
  Flush();
  ASSERT_EQ(WochSumBerechnung("P1", 20240311, 20240317), 1);
  const std::string first = Snapshot();
  // A day changed in between is taken as it now stands, not added again.
  ASSERT_EQ(WochSumBerechnung("P1", 20240311, 20240317), 1);
  EXPECT_EQ(Snapshot(), first);
  Sql("update Nek331Zkb set ZkbStd = 50 where ZkbZtr = 1 and ZkbDtm = ?1", {Stamp(20240315)});
  ASSERT_EQ(WochSumBerechnung("P1", 20240311, 20240317), 1);
  EXPECT_EQ(Std(20240314, 2, "GLZ"), "50");
  EXPECT_EQ(Std(20240311, 2, "GLZ"), "10");
  // The carried value written before the part's own row survives its update.
  EXPECT_EQ(Vt(20240314, 2), "120 0 0 0 0 0 0");
}

TEST_F(WeekSumsTest, LockedDayEmptyWeekAndMissingDayAssignment) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Assignments(20240305, 20240320);  // none on Monday 4 March
  Day(20240305, 0, 10);

  qel::Run().lSperrTag = 20240304;
  EXPECT_EQ(WochSumBerechnung("P1", 20240304, 20240310), 0);
  EXPECT_EQ(qel::Run().aktLogSatz.LogMod, "WCHMON");
  EXPECT_EQ(One("select count(*) from Nek320Qel where QelZtr = 2"), "0");

  qel::Run().lSperrTag = 0;
  EXPECT_EQ(WochSumBerechnung("P1", 20240304, 20240310), 1);
  // The week row needs a day assignment on its Monday: a bare one is made.
  EXPECT_EQ(One("select ZtgErf || ' ' || coalesce(ZtgKst, 'null') from Nek329Ztg where ZtgVon = ?1", {Stamp(20240304)}),
            "LUMARVEST null");
  EXPECT_EQ(Sa(20240304, 2), "10 0 0 0 0 0 0");
  // No day row on Sunday: nothing is carried into the next week.
  EXPECT_EQ(Vt(20240311, 2), "none");

  // A week without any day row still stores a row of zeros.
  EXPECT_EQ(WochSumBerechnung("P1", 20240311, 20240317), 1);
  EXPECT_EQ(Sa(20240311, 2), "0 0 0 0 0 0 0");
  EXPECT_EQ(Reports(), "");
}

TEST_F(WeekSumsTest, StatementsOfOneWeek) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Assignments(20240304, 20240311);
  for (int32_t d = 20240304; d <= 20240310; ++d) {
    Day(d, 0, 10);
    Zkb(d, 1, "GLZ", 10);
  }
  Flush();
  s->ResetStats();
  ASSERT_EQ(WochSumBerechnung("P1", 20240304, 20240310), 1);
  const db::Stats& st = s->stats();
  std::printf(
      "week sum of one week, 7 day rows, one account: %llu statements (select %llu, insert %llu, update %llu, "
      "delete %llu), %llu commits\n",
      static_cast<unsigned long long>(st.Statements()), static_cast<unsigned long long>(st.select),
      static_cast<unsigned long long>(st.insert), static_cast<unsigned long long>(st.update),
      static_cast<unsigned long long>(st.del), static_cast<unsigned long long>(st.commit));
  EXPECT_LE(st.Statements(), 16u);
}

// Summed right after the delete of their range, the postings go straight to
// their inserts and come out as the update-else-insert writes them.
TEST_F(WeekSumsTest, SumsAfterTheirDeleteNeedNoUpdate) {
  Circle("A", 31);
  Employment(20240101, 0, "A");
  Assignments(20240304, 20240311);
  Zkb(20240304, 1, "GLZ", 10);
  Zkb(20240305, 1, "GLZ", 20);
  Zkb(20240305, 1, "UEB", 7);
  Zkb(20240306, 1, "GLZ", 5, "K2");
  std::string rows[2];
  uint64_t updates[2] = {};
  for (int emptied = 0; emptied < 2; ++emptied) {
    Sql("delete from Nek331Zkb where ZkbZtr = 2");
    Zkb(20240304, 2, "GLZ", 999);
    Flush();
    ASSERT_EQ(SQLDeleteNek331ZkbRange("P1", 20240304, 20240310, 2), 0);
    s->ResetStats();
    ZkbSummieren(20240304, 20240310, 2, "P1", emptied == 1);
    updates[emptied] = s->stats().update;
    rows[emptied] = Snapshot();
  }
  EXPECT_EQ(rows[1], rows[0]);
  EXPECT_EQ(updates[0], 3u);
  EXPECT_EQ(updates[1], 0u);
  EXPECT_EQ(Std(20240304, 2, "GLZ"), "30");
  EXPECT_EQ(Std(20240304, 2, "GLZ", "K2"), "5");
  EXPECT_EQ(Reports(), "");
}

}  // namespace
}  // namespace qel
