/*
 * Checks how CBs1List reads the hour limits of a model from Nek150Bs1 and answers questions about
 * them. SetZtr has to choose the line kind before Load, which otherwise fails with -1. Each Load
 * replaces the former content, so one list is used for several models and kinds, and a failed read
 * leaves it empty.
 */
#include "period/hour_limit_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_db.h"

namespace qel {
namespace {

class HourLimitListTest : public test::DbTest {
 protected:
  // std and ztr become part of the SQL text, so a caller can pass "NULL" as a limit. A null zkm is
  // bound as NULL.
  void Line(const char* model, const char* ttp, const char* std, const char* ztr, const char* zkm = "KM") {
    tdb->Exec("MANDANT1",
              std::string("insert into Nek150Bs1 (Bs1Num, Bs1Ttp, Bs1Std, Bs1Zkm, Bs1Prz, Bs1Ztr) values (?1, ?2, ") +
                  std + ", ?3, 125, " + ztr + ")",
              {model, ttp, zkm ? test::Param(zkm) : std::nullopt});
  }
  static std::vector<std::string> Lines(const CBs1List& l) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < l.GetAnzahl(); ++i)
      v.push_back(std::string(l[i].Bs1Ttp) + ":" + std::to_string(l[i].Bs1Std));
    return v;
  }
};

TEST_F(HourLimitListTest, LoadsTheModelsLinesOfOneKindInDayTypeAndLimitOrder) {
  Line("ABR", "WT", "600", "1");
  Line("ABR", "AB", "300", "1");
  Line("ABR", "WT", "0", "1");
  Line("ABR", "WT", "480", "5");  // another kind
  Line("ABR", "A", "2400", "1");
  Line("ABR", "WT", "NULL", "1", nullptr);  // NULL limit and account read as 0 and empty
  Line("XYZ", "WT", "100", "1");            // another model

  CBs1List l;
  EXPECT_FALSE(l.Load("ABR"));  // no line kind set
  EXPECT_EQ(l.GetRC(), -1);
  EXPECT_EQ(l.GetMinStd(), 0);

  l.SetZtr(1);
  ASSERT_TRUE(l.Load("ABR"));
  EXPECT_EQ(Lines(l),
            (std::vector<std::string>{"A:2400", "AB:300", "WT:0", "WT:600", "WT:0"}));  // a NULL limit sorts last
  EXPECT_EQ(l[2].Bs1Zkm, "KM");
  EXPECT_EQ(l[4].Bs1Zkm, "");
  EXPECT_EQ(l[4].Bs1Prz, 125);

  struct Case {
    const char* ttp;
    int32_t minutes;
    int32_t std;  // -1: none
  } cases[] = {{"WT", 599, 600}, {"WT", -1, 0},     {"WT", 0, 600},  {"WT", 600, -1},
               {"SA", 0, -1},    {"A", 2399, 2400}, {"AB", 299, 300}};
  // Find gives the lowest limit strictly above the minutes: 599 finds 600, but 600 finds none.
  // That is why -1 is needed to reach the limit 0.
  for (const Case& c : cases) {
    const Bs1Satz* f = l.Find(c.ttp, c.minutes);
    EXPECT_EQ(f ? f->Bs1Std : -1, c.std) << c.ttp << " " << c.minutes;
  }
  EXPECT_TRUE(l.HasTtp("AB"));
  EXPECT_TRUE(l.HasTtp("A"));
  EXPECT_FALSE(l.HasTtp("W"));  // the whole day type, not a prefix
  EXPECT_EQ(l.GetMinStd(), 0);

  // Monthly lines of a model that has only weekly ones: an empty list, loaded.
  l.SetZtr(5);
  ASSERT_TRUE(l.Load("XYZ"));
  EXPECT_EQ(l.GetAnzahl(), 0);
  EXPECT_EQ(l.GetMinStd(), 0);
  ASSERT_TRUE(l.Load("ABR"));
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"WT:480"}));
  EXPECT_EQ(l.GetMinStd(), 480);
}

TEST_F(HourLimitListTest, ManyLinesAndAFailedRead) {
  // The limits run from 60 to 1500 in steps of 60, so the first one above 1000 is 17 * 60 = 1020.
  for (int i = 1; i <= 25; ++i) Line("ABR", "WT", std::to_string(i * 60).c_str(), "1");
  CBs1List l;
  l.SetZtr(1);
  ASSERT_TRUE(l.Load("ABR"));
  EXPECT_EQ(l.GetAnzahl(), 25);
  EXPECT_EQ(l.Find("WT", 1000)->Bs1Std, 1020);

  // Makes the next read fail while the list still holds 25 lines.
  tdb->Exec("MANDANT1", "drop table Nek150Bs1");
  EXPECT_FALSE(l.Load("ABR"));
  EXPECT_LT(l.GetRC(), 0);
  EXPECT_EQ(l.GetAnzahl(), 0);
}

}  // namespace
}  // namespace qel
