#include "sql/dayeval/function_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

// Every field of the record as text, in record order.
std::vector<std::string> Fields(const FcdSatz& r) {
  auto n = [](int32_t v) { return std::to_string(v); };
  return {r.FcdNum.c_str(), n(r.FcdTyp),      r.FcdKrt.c_str(), n(r.FcdZwt),      n(r.FcdStd),      n(r.FcdMin),
          n(r.FcdMax),      r.FcdZkt.c_str(), n(r.FcdVhs),      n(r.FcdMab),      n(r.FcdFhl),      n(r.FcdUnb),
          n(r.FcdSol),      n(r.FcdPse),      n(r.FcdAnw),      n(r.FcdZpt),      n(r.FcdTrm),      n(r.FcdPri),
          n(r.FcdLoe),      n(r.FcdKor),      n(r.FcdTkt),      n(r.FcdWeg),      n(r.FcdSto),      n(r.FcdFcd),
          n(r.FcdSoa),      r.FcdTxt.c_str(), r.FcdKtx.c_str(), r.FcdMd1.c_str(), r.FcdMd2.c_str(), n(r.FcdInf),
          n(r.FcdMjs),      n(r.FcdAka),      n(r.FcdBza)};
}

// A code with a distinct value in every column, so a column read into the
// wrong field shows.
const char* kFullRow =
    "insert into Nek131Fcd values ('URL', 101, 'KRT', 103, 104, 105, 106, 'ZURL', 108, 109, 110, 111, 112, 113, "
    "114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 'Urlaub ganzer Tag', 'Urlaub', 'M1', 'M2', 130, 131, "
    "132, 133)";
const std::vector<std::string> kFullFields = {
    "URL",    "101", "KRT", "103", "104", "105", "106", "ZURL", "108", "109", "110", "111", "112",
    "113",    "114", "115", "116", "117", "118", "119", "120",  "121", "122", "123", "124", "Urlaub ganzer Tag",
    "Urlaub", "M1",  "M2",  "130", "131", "132", "133"};

class FunctionCodesTest : public test::DbTest {
 protected:
  // One client schema per column level: 3 (newest) to 0.
  std::vector<std::string> Clients() const override { return {"MANDANT1", "MANDANT2", "MANDANT3", "MANDANT4"}; }
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    tdb->Exec("MANDANT1", kFullRow);
    tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum) values ('NUL')");
    tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum, FcdTyp, FcdFcd, FcdPse, FcdZkt) values ('K0', 1, 0, 1, '')");
  }
};

TEST_F(FunctionCodesTest, FullRowNullsAndMissingCode) {
  FcdSatz r;
  ASSERT_EQ(SQLReadNek131Fcd("URL", &r), 1);
  EXPECT_EQ(Fields(r), kFullFields);

  // NULL columns arrive as 0 and empty text; the read succeeds.
  r.FcdTyp = 99;
  ASSERT_EQ(SQLReadNek131Fcd("NUL", &r), 1);
  std::vector<std::string> nul(33, "0");
  nul[0] = "NUL";
  for (int i : {2, 7, 25, 26, 27, 28}) nul[i] = "";
  EXPECT_EQ(Fields(r), nul);

  // A code without a row: failure, the caller's record untouched.
  r.FcdTyp = 4711;
  EXPECT_EQ(SQLReadNek131Fcd("XYZ", &r), 0);
  EXPECT_EQ(r.FcdTyp, 4711);
  EXPECT_EQ(r.FcdNum, "NUL");

  // Nothing is kept between calls: a changed row is read as it now is.
  s->Commit();
  tdb->Exec("MANDANT1", "update Nek131Fcd set FcdMax = 7 where FcdNum = 'URL'");
  ASSERT_EQ(SQLReadNek131Fcd("URL", &r), 1);
  EXPECT_EQ(r.FcdMax, 7);
}

TEST_F(FunctionCodesTest, ColumnLevelsPerSchema) {
  // Level 2 lacks FcdAka and FcdBza, level 1 also FcdMjs, level 0 also FcdInf.
  struct Level {
    const char* schema;
    std::vector<std::string> drop;
    int kept;  // fields read
  } levels[] = {
      {"MANDANT2", {"FcdAka", "FcdBza"}, 31},
      {"MANDANT3", {"FcdAka", "FcdBza", "FcdMjs"}, 30},
      {"MANDANT4", {"FcdAka", "FcdBza", "FcdMjs", "FcdInf"}, 29},
  };
  for (const auto& l : levels) {
    tdb->Exec(l.schema, kFullRow);
    tdb->DropColumns(l.schema, "Nek131Fcd", l.drop);
  }
  for (const auto& l : levels) {
    ASSERT_EQ(s->SetSchema(l.schema), 0);
    std::vector<std::string> want = kFullFields;
    for (std::size_t i = l.kept; i < want.size(); ++i) want[i] = "0";
    // The first read steps down within the call and still returns the row.
    FcdSatz r;
    ASSERT_EQ(SQLReadNek131Fcd("URL", &r), 1) << l.schema;
    EXPECT_EQ(Fields(r), want) << l.schema;
    // Later reads start at the lowered level: one statement each.
    uint64_t before = s->stats().select;
    FcdSatz again;
    ASSERT_EQ(SQLReadNek131Fcd("URL", &again), 1) << l.schema;
    EXPECT_EQ(s->stats().select - before, 1u) << l.schema;
    EXPECT_EQ(Fields(again), want) << l.schema;
  }
  // The newest schema keeps the newest level.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  FcdSatz r;
  ASSERT_EQ(SQLReadNek131Fcd("URL", &r), 1);
  EXPECT_EQ(Fields(r), kFullFields);
}

TEST_F(FunctionCodesTest, PartialReaders) {
  int32_t v = -5;
  ASSERT_EQ(SQLReadNek131FcdFcd("URL", &v), 1);
  EXPECT_EQ(v, 123);
  ASSERT_EQ(SQLReadNek131FcdFcd("K0", &v), 1);  // 0 is a value, not a failure
  EXPECT_EQ(v, 0);
  v = -5;
  EXPECT_EQ(SQLReadNek131FcdFcd("NUL", &v), 0);  // NULL balance number
  EXPECT_EQ(SQLReadNek131FcdFcd("XYZ", &v), 0);
  EXPECT_EQ(v, -5);

  int32_t pse = 9, typ = 9;
  ASSERT_EQ(SQLReadNek131FcdPse("NUL", &pse, &typ), 1);
  EXPECT_EQ(pse, 0);
  EXPECT_EQ(typ, -1);
  ASSERT_EQ(SQLReadNek131FcdPse("URL", &pse, &typ), 1);
  EXPECT_EQ(pse, 113);
  EXPECT_EQ(typ, 101);
  EXPECT_EQ(SQLReadNek131FcdPse("XYZ", &pse, &typ), 0);
  EXPECT_EQ(pse, 113);

  int32_t max = -1, unb = -1;
  char zkt[6] = "ALT";
  ASSERT_EQ(SQLReadNek131FcdMax("URL", &max, &unb, zkt), 1);
  EXPECT_EQ(max, 106);
  EXPECT_EQ(unb, 111);
  EXPECT_STREQ(zkt, "ZURL");
  max = unb = -1;
  EXPECT_EQ(SQLReadNek131FcdMax("NUL", &max, &unb, zkt), 0);  // NULLs without indicator
  EXPECT_EQ(max, -1);
  EXPECT_STREQ(zkt, "ZURL");

  // In/out values: a NULL column leaves the caller's value.
  int32_t mx = 11, mn = 12, ub = 13, soa = 14, ty = 15, brk = -1;
  char kt[6] = "KEEP";
  ASSERT_EQ(SQLReadNek131FcdTyp("NUL", &mx, &mn, &ub, kt, &soa, &ty, &brk), 1);
  EXPECT_EQ(std::vector<int32_t>({mx, mn, ub, soa, ty, brk}), std::vector<int32_t>({11, 12, 13, 14, 15, 0}));
  EXPECT_STREQ(kt, "KEEP");
  ASSERT_EQ(SQLReadNek131FcdTyp("K0", &mx, &mn, &ub, kt, &soa, &ty, &brk), 1);
  EXPECT_EQ(ty, 1);
  EXPECT_EQ(brk, 1);
  EXPECT_STREQ(kt, "");  // an empty text is a value
  ASSERT_EQ(SQLReadNek131FcdTyp("URL", &mx, &mn, &ub, kt, &soa, &ty, &brk), 1);
  EXPECT_EQ(std::vector<int32_t>({mx, mn, ub, soa, ty, brk}), std::vector<int32_t>({106, 105, 111, 124, 101, 0}));
  EXPECT_STREQ(kt, "ZURL");
  EXPECT_EQ(SQLReadNek131FcdTyp("XYZ", &mx, &mn, &ub, kt, &soa, &ty, &brk), 0);
  EXPECT_EQ(mx, 106);
}

}  // namespace
}  // namespace qel
