// A day's postings and a period's sums written together: the rows the
// statements one by one leave, two postings of one key in separate
// statements, dropped work taking them along, and a refused insert made
// again row by row with the callers' reports.
#include "shared/posting_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "db/sql.h"
#include "db/status.h"
#include "platform/clock.h"
#include "shared/memories.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_postings.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

const FailureReport kAddReport{"AddEditZkb2(1)", 1003, "SQLWriteNek331Zkb"};
const FailureReport kSumReport{"331Zkb_BerZkbIns", 1003, "SQLNek331ZkbIns"};

ZkbSatz Posting(const char* pnr, int32_t day, const char* zkt, int32_t std, const char* kst = "K1") {
  ZkbSatz z;
  z.Pnr = pnr;
  z.Ztr = 1;
  z.Dtm = day;
  z.Kst = kst;
  z.Ktr = "T1";
  z.Krt = "0";
  z.Zkt = zkt;
  z.Std = std;
  z.Sto = std;
  return z;
}

class PostingMemoryTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    platform::SetFixedTime(test::LocalStamp(20240320, 12));
  }
  void TearDown() override {
    if (!IsSkipped()) db::Db().Rollback();
    SetPostingMemoryOn(true);
    DbTest::TearDown();
  }
  // The person's postings, one line each, their stamps aside.
  std::string Rows(const char* pnr) {
    db::Db().Commit();
    std::string out;
    for (const test::Row& r :
         tdb->Query("MANDANT1",
                    "select ZkbZtr, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto, "
                    "ZkbSta, case when ZkbDat is null then '-' else 'stamp' end from Nek331Zkb "
                    "where ZkbPnr = ?1 order by ZkbZkt, ZkbKst",
                    {pnr}))
      out += test::RowText(r, "|") + "\n";
    return out;
  }
  uint64_t Inserts() { return db::Db().stats().insert; }
};

// Postings written together leave the rows of the statements one by one;
// a key met twice goes in a statement of its own.
TEST_F(PostingMemoryTest, ADaysPostingsGoTogether) {
  const std::vector<ZkbSatz> day = {Posting("P", 20240304, "GLZ", 30), Posting("P", 20240304, "IST", 480),
                                    Posting("P", 20240304, "GLZ", 15), Posting("P", 20240304, "UEB", -20),
                                    Posting("P", 20240304, "GLZ", 5, "K2")};
  SetPostingMemoryOn(false);
  for (ZkbSatz z : day) {
    z.Pnr = "Q";
    ASSERT_EQ(SQLWriteNek331Zkb(&z), 1);
  }
  SetPostingMemoryOn(true);
  const uint64_t before = Inserts();
  for (const ZkbSatz& z : day) EXPECT_EQ(MemoWriteNek331Zkb(&z, kAddReport), 1);
  EXPECT_EQ(Inserts(), before) << "held";
  EXPECT_EQ(Rows("P"), Rows("Q"));
  EXPECT_EQ(Inserts(), before + 2) << "the second GLZ of K1 begins a statement of its own";

  // A statement on the postings finds them written; dropped work takes them along.
  EXPECT_EQ(MemoWriteNek331Zkb(&day[1], kAddReport), 1);
  EXPECT_EQ(db::Sql("delete from Nek331Zkb where ZkbPnr = :1").in("P").exec(), db::kOk);
  EXPECT_EQ(Rows("P"), "");
  EXPECT_EQ(MemoWriteNek331Zkb(&day[0], kAddReport), 1);
  db::Db().Rollback();
  FlushPostingMemory();
  EXPECT_EQ(Rows("P"), "");
}

// A period's sums go together; of a refused insert the rows go one by one
// up to the first that fails, which is reported as the walk reports it.
TEST_F(PostingMemoryTest, ARefusedSumStopsTheRestAsTheWalkDoes) {
  auto sum = [](const char* zkt, int32_t std) {
    SalBerSatz s;
    s.Pnr = "P";
    s.Kst = "K1";
    s.Ktr = "T1";
    s.Krt = "0";
    s.Zkt = zkt;
    s.Std = std;
    s.Dtm = 20240304;
    s.Ztr = 2;
    return s;
  };
  const uint64_t before = Inserts();
  for (const char* zkt : {"A", "B", "C"}) {
    const SalBerSatz s = sum(zkt, 10);
    EXPECT_EQ(MemoInsertNek331ZkbSum(&s, kSumReport), db::kOk);
  }
  EXPECT_EQ(Rows("P"), "2|K1|T1|0|A|10|0|0|0|-|stamp\n2|K1|T1|0|B|10|0|0|0|-|stamp\n2|K1|T1|0|C|10|0|0|0|-|stamp\n");
  EXPECT_EQ(Inserts(), before + 1);

  if (tdb->isPg()) {
    tdb->Exec("MANDANT1",
              "create function zkb_refuse() returns trigger language plpgsql as $$ begin "
              "if new.ZkbZkt = 'E' then raise exception 'refused'; end if; return new; end $$");
    tdb->Exec("MANDANT1",
              "create trigger zkb_refuse before insert on Nek331Zkb for each row execute function zkb_refuse()");
  } else {
    tdb->Exec("MANDANT1",
              "create trigger zkb_refuse before insert on Nek331Zkb when new.ZkbZkt = 'E' "
              "begin select raise(abort, 'refused'); end");
  }
  for (const char* zkt : {"D", "E", "F"}) {
    const SalBerSatz s = sum(zkt, 20);
    EXPECT_EQ(MemoInsertNek331ZkbSum(&s, kSumReport), db::kOk);
  }
  EXPECT_EQ(Rows("P").find("|F|"), std::string::npos) << "the rows after the refused one are not made";
  EXPECT_NE(Rows("P").find("|D|20|"), std::string::npos);
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select LogFkt || ' ' || LogMsg || ' ' || cast(LogTErr as text) from Nek001Log"),
            "SQLNek331ZkbIns 331Zkb_BerZkbIns 1003");
}

}  // namespace
}  // namespace qel
