#include "balance/carry_forward.h"

#include <gtest/gtest.h>

#include "balance/carry_forward_rows.h"
#include "db/session.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

using test::Stamp;

class VortragsSaldoTest : public test::BalanceTest {
 protected:
  void SetUp() override {
    BalanceTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20231201, 20240531);
    Circle("M", 31);
    Circle("W", 32);
    Circle("F15", 1, 15);
    Circle("T", -1);
    Circle("X", 7);
    Sql("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('T', 1, ?1, ?2, 0)",
        {Stamp(20240216), Stamp(20240315)});
  }

  void Run(int32_t von, int32_t bis) { vortragsSaldo("P1", "P1", von, bis); }
  void Ktk(int32_t day, int lfn, int sta, const char* zkt, int32_t std) {
    Sql("insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, "
        "KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta) values ('P1', ?1, 1, cast(?2 as integer), cast(?3 as integer), 100, "
        "?4, 'K1', 'T1', '0', 'ZIEL', 'K1', 'T1', '0', cast(?5 as integer))",
        {Stamp(day), std::to_string(lfn), std::to_string(std), zkt, std::to_string(sta)});
  }
  void Carry(const char* table, int32_t day, std::vector<std::optional<int32_t>> vt,
             std::vector<std::optional<int32_t>> flags) {
    const std::string p = table;
    static const char* const kFlags[] = {"Ugl", "Uma", "Uvz", "Ujz", "Us5", "Us6", "Us7"};
    std::string cols, vals;
    std::vector<test::Param> params = {Stamp(day)};
    for (int i = 0; i < 7; ++i) {
      cols += ", " + p + "Vt" + std::to_string(i + 1) + ", " + p + kFlags[i];
      params.push_back(vt[i] ? test::Param(std::to_string(*vt[i])) : test::Param());
      params.push_back(flags[i] ? test::Param(std::to_string(*flags[i])) : test::Param());
      vals +=
          ", cast(?" + std::to_string(2 + 2 * i) + " as integer), cast(?" + std::to_string(3 + 2 * i) + " as integer)";
    }
    Sql("insert into Nek320" + p + " (" + p + "Pnr, " + p + "Dtm" + cols + ") values ('P1', ?1" + vals + ")", params);
  }
};

TEST_F(VortragsSaldoTest, MonthWithWeekRowsAndPeriodStarts) {
  Employment(20240101, 0, "M");
  Assignments(20240125, 20240402);
  Qel(20240125, 1, {100, 0, 0, 0, 0, 0, 0}, {10, 5, 0, 0, 0, 0, 0});
  for (int32_t d = 20240126; d != 20240403;) {
    Qel(d, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 5, 0, 0, 0, 0, 0});
    d = d == 20240131 ? 20240201 : d == 20240229 ? 20240301 : d == 20240331 ? 20240401 : d + 1;
  }
  Qel(20240129, 2, {1000, 0, 0, 0, 0, 0, 0});
  Qel(20240201, 3, {5000, 50, 0, 0, 0, 0, 0});
  Qel(20240301, 3, {9000, 90, 0, 0, 0, 0, 0});
  Qel(20240401, 3, {11000, 110, 0, 0, 0, 0, 0});
  Qel(20240401, 2, {22000, 220, 0, 0, 0, 0, 0});  // a period start that is a Monday takes the period row

  Run(20240126, 20240402);
  struct Case {
    int32_t day;
    const char* vt;
  } cases[] = {
      {20240126, "110 5 0 0 0 0 0"},     {20240128, "130 15 0 0 0 0 0"},    {20240129, "1000 0 0 0 0 0 0"},
      {20240131, "1020 10 0 0 0 0 0"},   {20240201, "5000 50 0 0 0 0 0"},   {20240229, "5280 190 0 0 0 0 0"},
      {20240301, "9000 90 0 0 0 0 0"},   {20240304, "9030 105 0 0 0 0 0"},  {20240331, "9300 240 0 0 0 0 0"},
      {20240401, "11000 110 0 0 0 0 0"}, {20240402, "11010 115 0 0 0 0 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Vt(c.day, 1), c.vt) << c.day;
  // The rows of the sums keep what the sums wrote.
  EXPECT_EQ(Vt(20240201, 3), "5000 50 0 0 0 0 0");
  EXPECT_EQ(Vt(20240129, 2), "1000 0 0 0 0 0 0");

  const std::string once = Snapshot();
  Run(20240126, 20240402);
  EXPECT_EQ(Snapshot(), once);
}

TEST_F(VortragsSaldoTest, PeriodStartsOfTheCircles) {
  Assignments(20240201, 20240415);
  Assignments(20240417, 20240430);  // no assignment on 16 April
  struct Case {
    const char* akr;
    int32_t gvo, n;
    bool start;
  } cases[] = {
      {"F15", 20240101, 20240316, true},  {"F15", 20240101, 20240310, false},
      {"W", 20240101, 20240311, true},    {"W", 20240101, 20240313, false},
      {"M", 20240101, 20240301, true},    {"M", 20240101, 20240302, false},
      {"T", 20240101, 20240216, true},    {"T", 20240101, 20240220, false},
      {"T", 20240101, 20240317, true},    // after the table's last period every day starts one
      {"F15", 20240420, 20240420, true},  // no assignment on the start: the employment's first day
      {"F15", 20240418, 20240420, false}, {"X", 20240320, 20240320, true},
      {"X", 20240101, 20240320, false},
  };
  for (const Case& c : cases) {
    Sql("delete from Nek320Qel");
    Sql("delete from Nek310Bsv");
    Employment(c.gvo, 0, c.akr);
    int32_t d = c.n % 100 == 1 ? (c.n / 100 - 1) * 100 + (c.n / 100 % 100 == 3 ? 29 : 31) : c.n - 1;
    Qel(d, 1, {1, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
    Qel(c.n, 1, {0, 0, 0, 0, 0, 0, 0});
    Qel(c.n, 3, {5000, 0, 0, 0, 0, 0, 0});
    Run(c.n, c.n);
    EXPECT_EQ(Vt(c.n, 1), c.start ? "5000 0 0 0 0 0 0" : "2 0 0 0 0 0 0") << c.akr << " " << c.n;
  }
}

TEST_F(VortragsSaldoTest, FloatingAndManualCarryForwards) {
  Employment(20240101, 0, "X");
  Assignments(20240310, 20240316);
  Qel(20240310, 1, {10, 20, 30, 40, 50, 60, 70}, {1, 2, 3, 4, 5, 6, 7});
  Qel(20240311, 1, {0, 0, 0, 0, 0, 0, 0});
  Carry("Sv2", 20240311, {500, 600, 700, std::nullopt, 0, 0, 0}, {1, 1, 0, std::nullopt, 0, 0, 0});
  // Manual beats floating; a manual 0 is carried as 0; flags other than 1 do nothing.
  Carry("Svt", 20240311, {0, 0, 999, 999, std::nullopt, 0, 0}, {0, 1, 2, std::nullopt, 1, 0, 0});
  // A day without a row passes nothing on, unless a carry-forward row exists.
  Qel(20240313, 1, {7, 7, 7, 7, 7, 7, 7});
  Carry("Sv2", 20240313, {0, 0, 0, 40, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0});
  Qel(20240315, 1, {7, 7, 7, 7, 7, 7, 7});

  Run(20240311, 20240315);
  EXPECT_EQ(Vt(20240311, 1), "500 0 33 44 0 66 77");
  EXPECT_EQ(Vt(20240313, 1), "0 0 0 40 0 0 0");
  EXPECT_EQ(Vt(20240315, 1), "7 7 7 7 7 7 7");
}

TEST_F(VortragsSaldoTest, TransfersOfKindsTwoAndFourLowerTheCarry) {
  Employment(20240101, 0, "X");
  Assignments(20240310, 20240311);
  Account("GLZ", 3);
  Account("OHNE", std::nullopt);
  Qel(20240310, 1, {0, 0, 1000, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
  Qel(20240311, 1, {0, 0, 0, 0, 0, 0, 0});
  Ktk(20240311, 1, 2, "GLZ", 90);
  Ktk(20240311, 2, 1, "GLZ", 1000);
  Ktk(20240311, 3, 3, "GLZ", 10000);
  Ktk(20240311, 4, 4, "GLZ", 7);
  Ktk(20240311, 5, 2, "OHNE", 300);
  Run(20240311, 20240311);
  EXPECT_EQ(Vt(20240311, 1), "0 0 903 0 0 0 0");
  Run(20240311, 20240311);
  EXPECT_EQ(Vt(20240311, 1), "0 0 903 0 0 0 0");
  EXPECT_EQ(Reports(), "");

  // A rule that cannot be read is reported; the ones before it stay applied.
  Sql("update Nek321Ktk set KtkPrz = null where KtkLfn = 3");
  Run(20240311, 20240311);
  EXPECT_EQ(Vt(20240311, 1), "0 0 910 0 0 0 0");
  EXPECT_EQ(Reports(), "1050 SQLFetchNek321Ktk P1\n");
}

TEST_F(VortragsSaldoTest, YearEnd) {
  Employment(20230101, 0, "X", "SAL", "JM1");
  Assignments(20231231, 20240101);
  Account("JHS", 3);
  Account("JHR", 4);
  Qel(20231231, 1, {0, 100, 300, 400, 0, 0, 0}, {0, 20, 30, 40, 0, 0, 0});
  Qel(20240101, 1, {0, 0, 0, 0, 0, 0, 0});
  Run(20240101, 20240101);
  // JHS starts at its change of 31 December, JHR at the end balance of slot 2 plus its change.
  EXPECT_EQ(Vt(20240101, 1), "0 120 30 160 0 0 0");

  // When 1 January starts a period, the period row's values are carried and no changes.
  Sql("update Nek310Bsv set BsvAkr = 'M'");
  Qel(20240101, 3, {0, 500, 333, 444, 0, 0, 0});
  Run(20240101, 20240101);
  EXPECT_EQ(Vt(20240101, 1), "0 500 0 500 0 0 0");
  EXPECT_EQ(Vt(20240101, 3), "0 500 333 444 0 0 0");

  // Without a year-working-time model nothing changes.
  Sql("update Nek310Bsv set BsvJam = null, BsvAkr = 'X'");
  Run(20240101, 20240101);
  EXPECT_EQ(Vt(20240101, 1), "0 120 330 440 0 0 0");
}

TEST_F(VortragsSaldoTest, StatementsOfOneDay) {
  Employment(20240101, 0, "M");
  Assignments(20240310, 20240311);
  Account("GLZ", 1);
  Qel(20240310, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0, 0});
  Qel(20240311, 1, {0, 0, 0, 0, 0, 0, 0});
  Ktk(20240311, 1, 2, "GLZ", 5);
  Flush();
  s->ResetStats();
  Run(20240311, 20240311);
  const uint64_t n = s->stats().Statements();
  std::printf("carry-forward, one day with one transfer: %llu statements\n", static_cast<unsigned long long>(n));
  EXPECT_LE(n, 12u);
  EXPECT_EQ(Vt(20240311, 1), "5 0 0 0 0 0 0");
}

// The walk answered from the rows it read at the start gives what the plain
// statements give: carried values, week and period rows, floating rows, NULL
// values and days without a row; a walk over days already walked sends only
// the update of the one row that holds a NULL where the walk carries a 0.
TEST_F(VortragsSaldoTest, WalkFromItsRowsEqualsThePlainWalk) {
  Employment(20240101, 0, "M");
  Assignments(20240125, 20240310);
  auto rows = [&] {
    Sql("delete from Nek320Qel");
    Sql("delete from Nek320Sv2");
    Qel(20240125, 1, {100, 0, 0, 0, 0, 0, 0}, {10, 5, 0, 0, 0, 0, 0});
    for (int32_t d = 20240126; d != 20240311;) {
      if (d != 20240207) Qel(d, 1, {0, 0, 0, 0, 0, 0, 0}, {10, 5, 1, 0, 0, 0, 0});
      d = d == 20240131 ? 20240201 : d == 20240229 ? 20240301 : d + 1;
    }
    Qel(20240129, 2, {1000, 0, 0, 0, 0, 0, 0});
    Qel(20240205, 2, {2000, 7, 0, 0, 0, 0, 0});
    Qel(20240201, 3, {5000, 50, 0, 0, 0, 0, 0});
    Qel(20240202, 3, {1, 1, 1, 1, 1, 1, 1});
    Qel(20240301, 3, {9000, 90, 0, 0, 0, 0, 0});
    Sql("update Nek320Qel set QelSa3 = null where QelDtm = ?1 and QelZtr = 1", {test::Stamp(20240212)});
    Sql("update Nek320Qel set QelVt2 = null where QelDtm = ?1", {test::Stamp(20240213)});
    Sql("update Nek320Qel set QelVt4 = null where QelDtm = ?1 and QelZtr = 3", {test::Stamp(20240301)});
    Carry("Sv2", 20240208, {0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0});
    Carry("Sv2", 20240215, {70, std::nullopt, 0, 0, 0, 0, 0}, {0, 1, std::nullopt, 0, 0, 0, 0});
  };
  std::string walked[2], again[2];
  uint64_t updates[2] = {};
  for (int on = 0; on < 2; ++on) {
    rows();
    SetCarryForwardRowsOn(on == 1);
    Run(20240126, 20240310);
    walked[on] = Snapshot();
    Sql("update Nek320Qel set QelVt4 = null where QelDtm = ?1 and QelZtr = 1", {test::Stamp(20240305)});
    s->ResetStats();
    Run(20240126, 20240310);
    updates[on] = s->stats().update;
    again[on] = Snapshot();
  }
  EXPECT_EQ(walked[1], walked[0]);
  EXPECT_EQ(again[1], again[0]);
  EXPECT_EQ(again[0], walked[0]);
  EXPECT_GT(updates[0], 1u);
  EXPECT_EQ(updates[1], 1u);
  // A person the person table does not hold has no days to walk.
  Sql("delete from Nek300Pnr where PnrNum = 'P1'");
  Sql("update Nek320Qel set QelVt1 = 0 where QelDtm = ?1", {test::Stamp(20240303)});
  const std::string before = Snapshot();
  Run(20240302, 20240303);
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace qel
