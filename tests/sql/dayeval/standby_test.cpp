#include "sql/dayeval/standby.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

std::string N(int32_t v) { return std::to_string(v); }

std::vector<std::string> Fields(const Bm1Satz& r) {
  return {r.Bm1Num.c_str(), N(r.Bm1Lfd),      N(r.Bm1Gvo), N(r.Bm1Gbi),     N(r.Bm1Bsa), N(r.Bm1Ein),
          N(r.Bm1Wtg),      r.Bm1Ttp.c_str(), N(r.Bm1Gew), N(r.Bm1Gee),     N(r.Bm1Aze), N(r.Bm1Uvo),
          N(r.Bm1Ubi),      r.Bm1Zkt.c_str(), N(r.Bm1Anw), r.Bm1Zke.c_str()};
}

class StandbyTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    tdb->AddCalendar(20240301, 20240331);  // 5 March 2024 is a Tuesday
  }

  // Standby lines of the person's day, by running number.
  std::vector<int32_t> Lines(const char* pnr, int32_t day, int32_t* last = nullptr) {
    std::vector<int32_t> out;
    EXPECT_EQ(SQLOpenNek157Bm1(pnr, day), 0);
    Bm1Satz b;
    int32_t rc;
    while ((rc = SQLFetchNek157Bm1(&b)) == 0) out.push_back(b.Bm1Lfd);
    EXPECT_EQ(SQLCloseNek157Bm1(), 0);
    if (last) *last = rc;
    return out;
  }
};

TEST_F(StandbyTest, LinesThatApplyToTheDayInOrder) {
  const char* rows[] = {
      "insert into Nek324Brz values ('4711', '2024-03-05 00:00:00', 'BM1')",
      "insert into Nek324Brz values ('4711', '2024-03-06 00:00:00', 'BM1')",
      "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgTtp) values ('4711', '2024-03-05 00:00:00', 'FT')",
      // every day, 22:00 to 06:00, open end
      "insert into Nek157Bm1 values ('BM1', 1, '2024-01-01 00:00:00', NULL, 11, 12, -9, NULL, 50, 100, 13, 1320, "
      "360, 'ZBR', 1, 'ZEI')",
      // Tuesdays
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) values "
      "('BM1', 2, '2024-01-01 00:00:00', 2, 1080, 1320)",
      // day type FT
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Ttp, Bm1Uvo) values "
      "('BM1', 3, '2024-01-01 00:00:00', 0, 'FT', 480)",
      // Wednesdays
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo) values ('BM1', 4, '2024-01-01 00:00:00', 3, 600)",
      // every day, but valid until the day before
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Wtg, Bm1Uvo) values "
      "('BM1', 5, '2024-01-01 00:00:00', '2024-03-04 00:00:00', -9, 10)",
      // every day from 6 March, valid to that day
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Gbi, Bm1Wtg, Bm1Uvo) values "
      "('BM1', 6, '2024-03-06 00:00:00', '2024-03-06 00:00:00', -9, 700)",
      // another day type
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Ttp, Bm1Uvo) values "
      "('BM1', 7, '2024-01-01 00:00:00', 0, 'AT', 5)",
      // every day, day type stored empty
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Ttp, Bm1Uvo) values "
      "('BM1', 8, '2024-01-01 00:00:00', -9, '', 0)",
      // Tuesdays, with a day type that is not the day's
      "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Ttp, Bm1Uvo) values "
      "('BM1', 9, '2024-01-01 00:00:00', 2, 'AB', 100)",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);

  // Lines without a day type first (by start), then the typed ones, descending.
  int32_t last = 0;
  EXPECT_EQ(Lines("4711", 20240305, &last), (std::vector<int32_t>{8, 2, 1, 3, 9}));
  EXPECT_EQ(last, 1403);
  // No day assignment that day: every-day and weekday lines still apply.
  EXPECT_EQ(Lines("4711", 20240306), (std::vector<int32_t>{8, 4, 6, 1}));
  // No standby assignment.
  EXPECT_TRUE(Lines("4711", 20240307, &last).empty());
  EXPECT_EQ(last, 1403);
  EXPECT_TRUE(Lines("0815", 20240305).empty());

  // The record as stored: open end 0, an end before the start unchanged.
  ASSERT_EQ(SQLOpenNek157Bm1("4711", 20240305), 0);
  Bm1Satz b;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(SQLFetchNek157Bm1(&b), 0);
  EXPECT_EQ(Fields(b), (std::vector<std::string>{"BM1", "1", "20240101", "0", "11", "12", "-9", "", "50", "100", "13",
                                                 "1320", "360", "ZBR", "1", "ZEI"}));
  ASSERT_EQ(SQLFetchNek157Bm1(&b), 0);
  EXPECT_EQ(b.Bm1Ttp, "FT");
  EXPECT_EQ(b.Bm1Ubi, 0);  // NULL arrives as 0
  ASSERT_EQ(SQLFetchNek157Bm1(&b), 0);
  EXPECT_EQ(SQLFetchNek157Bm1(&b), 1403);
  EXPECT_EQ(b.Bm1Lfd, 9);  // the end leaves the record as it was
  SQLCloseNek157Bm1();

  // A failed open: its negative status, and the fetch fails too.
  s->Commit();
  tdb->Exec("MANDANT1", "drop table Nek324Brz");
  EXPECT_LT(SQLOpenNek157Bm1("4711", 20240305), 0);
  EXPECT_LT(SQLFetchNek157Bm1(&b), 0);
  EXPECT_EQ(b.Bm1Lfd, 9);
  SQLCloseNek157Bm1();
}

TEST_F(StandbyTest, CostAssignmentOnADate) {
  const char* rows[] = {
      "insert into Nek311Zuo values ('4711', '2024-01-01 00:00:00', '2024-06-30 00:00:00', 'KST-1', 'KTR1', 'AB')",
      "insert into Nek311Zuo values ('4711', '2024-07-01 00:00:00', NULL, 'KST-2', 'KTR2', 'CD')",
      "insert into Nek311Zuo values ('4711', '2024-09-01 00:00:00', NULL, 'KST-3', 'KTR3', 'EF')",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);
  struct Case {
    int32_t day, rc;  // rc < 0: any failure
    const char *kst, *ktr;
  } cases[] = {
      {20240101, 0, "KST-1", "KTR1"}, {20240630, 0, "KST-1", "KTR1"}, {20240701, 0, "KST-2", "KTR2"},  // open end
      {20231231, 1403, "", ""},                                                                        // none valid
      {20241001, -1, "", ""},  // two valid: a failed read, nothing taken from either
  };
  for (const auto& c : cases) {
    char kst[31] = "garbage", ktr[7] = "junk", krt[5] = "xx";
    int32_t rc = SQLReadNek311Zuo("4711", c.day, kst, ktr, krt);
    if (c.rc < 0) {
      EXPECT_LT(rc, 0) << c.day;
    } else {
      EXPECT_EQ(rc, c.rc) << c.day;
    }
    EXPECT_STREQ(kst, c.kst) << c.day;
    EXPECT_STREQ(ktr, c.ktr) << c.day;
    EXPECT_STREQ(krt, "0") << c.day;  // whatever the row holds
  }
}

TEST_F(StandbyTest, SupplementRuleCursor) {
  const char* rows[] = {
      "insert into Nek152Zs1 values ('Z1', 'L1', 'F1', 'N', 1320, 1800, 'K1', 'K2', 'K3', 'K4', 25, 'MK', 'MZ', 50, "
      "1, 2, 3, 4, 10, 20, 30, 0, 1, 0, 1)",
      "insert into Nek152Zs1 values ('Z1', '0', '0', 'N', 360, 1200, 'K5', '', '', '', 0, '', '', 0, 0, 0, 0, 0, 0, "
      "0, 0, 0, 0, 0, 0)",
      "insert into Nek152Zs1 values ('Z1', '0', '0', 'N', 360, 600, 'K6', '', '', '', 0, '', '', 0, 0, 0, 0, 0, 0, "
      "0, 0, 0, 0, 0, 0)",
      "insert into Nek152Zs1 values ('Z1', '0', '0', 'T', 0, 1440, 'K7', '', '', '', 0, '', '', 0, 0, 0, 0, 0, 0, 0, "
      "0, 0, 0, 0, 0)",
      "insert into Nek152Zs1 (Zs1Num, Zs1Zpz, Zs1Von, Zs1Bis) values ('Z2', 'N', 0, 60)",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);
  ASSERT_EQ(SQLOpenNek152Zs1("Z1", "N"), 1);
  std::vector<ZaZuRegel> got;
  ZaZuRegel z;
  int32_t rc;
  while ((rc = SQLFetchNek152Zs1(&z)) == 0) got.push_back(z);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(SQLCloseNek152Zs1(), 1);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].Zs1Zkt, "K6");  // by start, then end
  EXPECT_EQ(got[1].Zs1Zkt, "K5");
  const ZaZuRegel& r = got[2];
  EXPECT_EQ(std::vector<std::string>({r.Zs1Num.c_str(), r.Zs1Lst.c_str(), r.Zs1Fcd.c_str(), r.Zs1Zpz.c_str(),
                                      r.Zs1Zkt.c_str(), r.Zs1Zk2.c_str(), r.Zs1Zk3.c_str(), r.Zs1Zk4.c_str(),
                                      r.Zs1Mkt.c_str(), r.Zs1Mzk.c_str()}),
            std::vector<std::string>({"Z1", "L1", "F1", "N", "K1", "K2", "K3", "K4", "MK", "MZ"}));
  EXPECT_EQ(std::vector<int32_t>({r.Zs1Von, r.Zs1Bis, r.Zs1Prz, r.Zs1Mzp, r.Zs1Z1g, r.Zs1Z2g, r.Zs1Z3g, r.Zs1Z4g,
                                  r.Zs1Pr2, r.Zs1Pr3, r.Zs1Pr4, r.Zs1Z1n, r.Zs1Z2n, r.Zs1Z3n, r.Zs1Z4n, r.Spare}),
            std::vector<int32_t>({1320, 1800, 25, 50, 1, 2, 3, 4, 10, 20, 30, 0, 1, 0, 1, 0}));

  // No indicators: a NULL column fails the fetch and leaves the record.
  ASSERT_EQ(SQLOpenNek152Zs1("Z2", "N"), 1);
  EXPECT_EQ(SQLFetchNek152Zs1(&z), -9999);
  EXPECT_EQ(z.Zs1Zkt, "K1");
  SQLCloseNek152Zs1();
  EXPECT_EQ(SQLFetchNek152Zs1(&z), -9999);  // not open
}

}  // namespace
}  // namespace qel
