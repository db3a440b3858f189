/*
 * Tests the read of an accounting model, with and without one optional column, and the two cursors
 * over its hour limits. Two status conventions meet here: the model read, open and close give 1
 * for success, while a fetch gives 0 for a row, 1403 at the end and a negative value for an error.
 * A cursor is opened for a model and a day type, fetched until the status is no longer 0, and
 * closed.
 */
#include "sql/dayeval/accounting_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

class AccountingModelTest : public test::DbTest {
 protected:
  // sos says whether the schema still has BsdSoS; naming the column where it was dropped would
  // make this insert fail.
  void AddBsd(const std::string& schema, bool sos) {
    tdb->Exec(schema,
              std::string("insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdZga, BsdZkt, BsdAgt, BsdZtr, BsdNrm, "
                          "BsdVhs, BsdTxt, BsdKtx, BsdZzu, BsdZag") +
                  (sos ? ", BsdSoS" : "") +
                  ") values ('BSD-1', 1, 1, 2, 'Z100', 3, 4, 'Z200', 5, 'Gleitzeit Vollzeit', 'GLZ', 6, 7" +
                  (sos ? ", 1" : "") + ")");
  }
  // std, ztr; every other column filled from std so the rows can be told apart.
  void AddBs1(const char* ttp, const char* std, const char* ztr) {
    // std and ztr are pasted in as text, which lets a test pass NULL. The insert names no columns,
    // so its values must keep the order of the table.
    tdb->Exec("MANDANT1",
              std::string("insert into Nek150Bs1 values ('BSD-1', ?1, ") + std +
                  ", 'ZSN', 'ZSM', 'KM', 'KZ', 25, 1, "
                  "2, 3, 4, 5, 1, 0, " +
                  ztr + ")",
              {ttp});
  }
  // last receives the status that ended the loop, so the caller can tell the end, 1403, from an
  // error.
  static std::vector<int32_t> Load(int32_t (*fetch)(Bs1Satz*), int32_t* last) {
    std::vector<int32_t> stds;
    Bs1Satz r;
    while ((*last = fetch(&r)) == 0) stds.push_back(r.Bs1Std);
    return stds;
  }
};

void ExpectModel(const BsdSatz& b, int32_t sos) {
  EXPECT_EQ(b.BsdNum, "BSD-1");
  EXPECT_EQ((std::vector{b.BsdWoa, b.BsdZfm, b.BsdZga, b.BsdAgt, b.BsdZtr, b.BsdVhs, b.BsdZzu, b.BsdZag, b.BsdSoS}),
            (std::vector{1, 1, 2, 3, 4, 5, 6, 7, sos}));
  EXPECT_EQ(b.BsdZkt, "Z100");
  EXPECT_EQ(b.BsdNrm, "Z200");
  EXPECT_EQ(b.BsdTxt, "Gleitzeit Vollzeit");
  EXPECT_EQ(b.BsdKtx, "GLZ");
}

TEST_F(AccountingModelTest, ReadsTheModelAtEitherColumnLevel) {
  tdb->DropColumns("MANDANT2", "Nek150Bsd", {"BsdSoS"});
  AddBsd("MANDANT1", true);
  AddBsd("MANDANT2", false);

  BsdSatz b;
  ASSERT_EQ(SQLReadNek150Bsd("BSD-1", &b), 1);
  ExpectModel(b, 1);

  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  // The 9 shows that a read without the column sets BsdSoS to 0 instead of leaving it alone.
  b.BsdSoS = 9;
  ASSERT_EQ(SQLReadNek150Bsd("BSD-1", &b), 1);
  ExpectModel(b, 0);
  EXPECT_EQ(s->Level("Nek150Bsd.read", 1), 0);
  ASSERT_EQ(SQLReadNek150Bsd("BSD-1", &b), 1);

  b.BsdWoa = 42;
  // The model read reports a missing row as 0, not 1403, and leaves the record as it was.
  EXPECT_EQ(SQLReadNek150Bsd("BSD-2", &b), 0);
  EXPECT_EQ(b.BsdWoa, 42);
}

TEST_F(AccountingModelTest, HourLimitCursors) {
  // 2000 and 1999 lie on either side of the first cursor's upper bound, and a NULL threshold drops
  // out there too. The rows go in unsorted to show that both cursors order by threshold.
  AddBs1("WT", "2000", "6");
  AddBs1("WT", "1999", "1");
  AddBs1("WT", "480", "-9");
  AddBs1("WT", "600", "5");
  AddBs1("WT", "NULL", "6");
  AddBs1("WT", "540", "0");
  AddBs1("WT", "300", "NULL");
  AddBs1("SA", "100", "6");

  int32_t last = 0;
  ASSERT_EQ(SQLOpenNek150Bs1("BSD-1", "WT"), 1);
  EXPECT_EQ(Load(SQLFetchNek150Bs1, &last), (std::vector{300, 480, 540, 600, 1999}));
  EXPECT_EQ(last, 1403);
  EXPECT_EQ(SQLCloseNek150Bs1(), 1);

  // Day-evaluation rows of period type 6 or -9, whatever their threshold.
  ASSERT_EQ(SQLOpenNek150Bs1Ztr("BSD-1", "WT"), 1);
  EXPECT_EQ(Load(SQLFetchNek150Bs1Ztr, &last), (std::vector{480, 2000, 0}));  // NULL threshold last, as 0
  EXPECT_EQ(last, 1403);
  EXPECT_EQ(SQLCloseNek150Bs1Ztr(), 1);

  // The whole row arrives; a day type without rows gives the end at once.
  ASSERT_EQ(SQLOpenNek150Bs1Ztr("BSD-1", "SA"), 1);
  Bs1Satz r;
  ASSERT_EQ(SQLFetchNek150Bs1Ztr(&r), 0);
  EXPECT_EQ(r.Bs1Num, "BSD-1");
  EXPECT_EQ(r.Bs1Ttp, "SA");
  EXPECT_EQ(r.Bs1Zsn, "ZSN");
  EXPECT_EQ(r.Bs1Zsm, "ZSM");
  EXPECT_EQ(r.Bs1Zkm, "KM");
  EXPECT_EQ(r.Bs1Zkz, "KZ");
  EXPECT_EQ(
      (std::vector{r.Bs1Std, r.Bs1Prz, r.Bs1Sum, r.Bs1Abg, r.Bs1Agt, r.Bs1Kzs, r.Bs1Qel, r.Bs1Glt, r.Bs1Vhs, r.Bs1Ztr}),
      (std::vector{100, 25, 1, 2, 3, 4, 5, 1, 0, 6}));
  SQLCloseNek150Bs1Ztr();
  ASSERT_EQ(SQLOpenNek150Bs1("BSD-1", "SO"), 1);
  EXPECT_EQ(SQLFetchNek150Bs1(&r), 1403);
  SQLCloseNek150Bs1();
}

TEST_F(AccountingModelTest, FetchAfterAFailedOpenIsAnError) {
  tdb->Exec("MANDANT1", "drop table Nek150Bs1");
  EXPECT_EQ(SQLOpenNek150Bs1Ztr("BSD-1", "WT"), 0);
  Bs1Satz r;
  r.Bs1Std = 77;
  // The failed open leaves no cursor to read, so the fetch gives an error rather than 1403, which
  // would look like a model without limits.
  EXPECT_EQ(SQLFetchNek150Bs1Ztr(&r), -9999);
  EXPECT_EQ(r.Bs1Std, 77);
  EXPECT_EQ(SQLCloseNek150Bs1Ztr(), 1);
  EXPECT_EQ(SQLFetchNek150Bs1(&r), -9999);  // never opened
}

}  // namespace
}  // namespace qel
