#include "period/qel_infos.h"

#include <gtest/gtest.h>

#include "period/overtime_fixture.h"

namespace qel {
namespace {

class QelInfosTest : public test::OvertimeTest {
 protected:
  void SetUp() override {
    OvertimeTest::SetUp();
    if (IsSkipped()) return;
    Bs1(2400, "U25");
    bs1.SetZtr(1);
    ASSERT_TRUE(bs1.Load("ABR"));
    Sql("insert into Nek131Fcd (FcdNum, FcdBza) values ('U', 0)");
    Sql("insert into Nek131Fcd (FcdNum, FcdBza) values ('K', 1)");
  }
  void Note(int32_t d, const char* code) {
    Sql("insert into Nek327Tag (TagPnr, TagTag, TagQel) values ('P1', " + D(d) + ", " + Q(code) + ")");
  }
  void ZkbKst(int32_t d, const char* zkt, int32_t std, const char* kst) {
    Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) values ('P1', 1, " +
        D(d) + ", " + Q(kst) + ", 'T', '0', " + Q(zkt) + ", " + N(std) + ")");
  }
  CBs1List bs1;
};

TEST_F(QelInfosTest, TargetActualAndNegativeMinutes) {
  Ztg(20240304);
  Qel(20240304, 462, 500, 10);
  ZkbKst(20240304, "FEH", 20, "K1");  // both cost objects count
  ZkbKst(20240304, "FEH", 10, "K2");
  Ztg(20240305);        // no balance row: no entry
  Ztg(20240306, "FR");  // no hour limit: no entry ...
  Qel(20240306, 462, 0, 462);
  Note(20240306, "U");  // ... but its unpaid day note lowers the target
  Ztg(20240307);
  Qel(20240307, 462, 300, 0);
  Note(20240307, "K");  // a paid day note does not
  Ztg(20240308);
  Qel(20240308, 462, 400, 0);
  CQelInfos infos;
  infos.SetParam(&bs1);
  ASSERT_TRUE(infos.Load("P1", 20240304, 20240310));
  EXPECT_EQ(infos.GetAnzahl(), 3);
  EXPECT_EQ(infos.GetSaldo(), 3 * 462 - 462);
  EXPECT_EQ(infos.GetSumme2(), 510 + 300 + 400);
  EXPECT_EQ(infos.GetMinuten(), 30);  // no account of balance number 1: FEH alone

  // A negative day of the balance-1 account is added, a positive one is not.
  Zkt("GLZ", 1);
  Zkb(20240304, "GLZ", -40);
  Zkb(20240307, "GLZ", 50);
  CQelInfos again;
  again.SetParam(&bs1);
  ASSERT_TRUE(again.Load("P1", 20240304, 20240310));
  EXPECT_EQ(again.GetMinuten(), 30 - 40);
  EXPECT_EQ(again[0].Minuten, -10);
  EXPECT_EQ(again[0].Ttp, "WT");
  EXPECT_EQ(again[0].Qel.QelDtm, 20240304);
}

TEST_F(QelInfosTest, WithoutHourLimitListNothingIsRead) {
  CQelInfos infos;
  db::Db().ResetStats();
  EXPECT_FALSE(infos.Load("P1", 20240304, 20240310));
  EXPECT_EQ(infos.GetRC(), -1);
  EXPECT_EQ(db::Db().stats().Statements(), 0u);
}

}  // namespace
}  // namespace qel
