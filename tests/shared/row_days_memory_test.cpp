#include "shared/row_days_memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/balance_rows.h"

namespace qel {
namespace {

using test::Stamp;

constexpr int32_t kDay = 20240311;

class RowDaysMemoryTest : public test::BalanceTest {
 protected:
  struct Kind {
    RowKind kind;
    const char* table;
    const char* insert;  // ?1: the person, ?2: the row's date
    int32_t rowDay;      // where the day's delete looks
    int32_t done;        // what the delete gives when it found or left nothing
  };
  int32_t Delete(RowKind k, const char* pnr) {
    switch (k) {
      case RowKind::Zka: return MemoDeleteNek331Zka(pnr, kDay);
      case RowKind::Zkn: return MemoDeleteNek331Zkn(pnr, kDay);
      case RowKind::Sv2: return MemoDeleteNEk320Sv2(pnr, kDay);
      case RowKind::Bch29: return MemoDeleteNek321Bch29(pnr, kDay, 1, "0000", 1, "0000");
      case RowKind::Zkb1: return MemoDeleteNek331ZkbAll(pnr, kDay, 1);
      case RowKind::Qel1:
      case RowKind::Bup: break;
    }
    return -1;
  }
};

// A delete is skipped only where no row can be: rows there before the run,
// rows the run wrote (a second evaluation) and another person's rows are deleted.
TEST_F(RowDaysMemoryTest, SkipsOnlyDeletesThatFindNoRow) {
  const Kind kinds[] = {
      {RowKind::Zka, "Nek331Zka", "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn) values (?1, ?2, 1)", kDay, 0},
      {RowKind::Zkn, "Nek331Zkn", "insert into Nek331Zkn (ZknPnr, ZknDtm, ZknLfn) values (?1, ?2, 1)", kDay, 0},
      {RowKind::Sv2, "Nek320Sv2", "insert into Nek320Sv2 (Sv2Pnr, Sv2Dtm) values (?1, ?2)", kDay + 1, 1},
      {RowKind::Bch29, "Nek321Bch",
       "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) values (?1, ?2, ?2, 29, '0')", kDay, 0},
      {RowKind::Zkb1, "Nek331Zkb",
       "insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd) "
       "values (?1, 1, ?2, 'K1', 'T1', '0', 'GLZ', 5)",
       kDay, 1},
  };
  for (const Kind& k : kinds) {
    const std::string pnrCol = std::string(k.table).substr(6, 3) + "Pnr";
    auto count = [&](const char* pnr) {
      return One("select count(*) from " + std::string(k.table) + " where " + pnrCol + " = '" + pnr + "'");
    };
    Flush();
    s->ResetStats();
    EXPECT_EQ(Delete(k.kind, "P3"), k.done) << k.table;
    EXPECT_EQ(s->stats().del, 0u) << k.table;

    Sql(k.insert, {"P1", Stamp(k.rowDay)});
    Sql(k.insert, {"P2", Stamp(k.rowDay)});
    EXPECT_EQ(Delete(k.kind, "P1"), k.done) << k.table;
    EXPECT_EQ(count("P1"), "0") << k.table;

    Flush();
    s->ResetStats();
    EXPECT_EQ(Delete(k.kind, "P1"), k.done) << k.table;
    // A delete of whole days shows them empty; one of a booking window does not.
    EXPECT_EQ(s->stats().del, k.kind == RowKind::Bch29 ? 1u : 0u) << k.table;

    // A row the run writes is deleted by the next evaluation of the day.
    NoteRowWrite(k.kind, "P1", k.rowDay);
    Sql(k.insert, {"P1", Stamp(k.rowDay)});
    Delete(k.kind, "P1");
    EXPECT_EQ(count("P1"), "0") << k.table;

    Delete(k.kind, "P2");
    EXPECT_EQ(count("P2"), "0") << k.table;

    // Without the memory every delete is sent.
    SetRowDaysMemoryOn(false);
    Flush();
    s->ResetStats();
    Delete(k.kind, "P1");
    EXPECT_EQ(s->stats().del, 1u) << k.table;
    SetRowDaysMemoryOn(true);
  }
}

// The reset of the day's balance row is skipped where the row is not there
// yet, and made on a row there before the run or written by it.
TEST_F(RowDaysMemoryTest, ResetOfTheDayRowOnlyWhereItCanBe) {
  Assignments(kDay, kDay + 1);
  Qel(kDay + 1, 1, {5, 0, 0, 0, 0, 0, 0});
  Flush();
  s->ResetStats();
  EXPECT_EQ(MemoUpdateNek320Qel0("P1", kDay, 1), 1403);
  EXPECT_EQ(s->stats().update, 0u);
  EXPECT_EQ(MemoUpdateNek320Qel0("P1", kDay + 1, 1), 0);
  EXPECT_EQ(Vt(kDay + 1, 1), "0 0 0 0 0 0 0");

  NoteRowWrite(RowKind::Qel1, "P1", kDay);
  Qel(kDay, 1, {5, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(MemoUpdateNek320Qel0("P1", kDay, 1), 0);
  EXPECT_EQ(Vt(kDay, 1), "0 0 0 0 0 0 0");
}

// The pairs' window delete is skipped only where no pair it compares can be
// taken; the rows left are those the statement leaves.
TEST_F(RowDaysMemoryTest, PairWindowDeleteOnlyWhereAPairMeetsIt) {
  struct Case {
    const char* name;
    int32_t von;
    int uhr;  // hhmm
    int32_t bis;
    int end;  // hhmm, -1: NULL end date
    bool sent;
  } cases[] = {
      {"the day before", kDay - 1, 800, kDay - 1, 1600, false},
      {"within the window", kDay, 800, kDay, 1600, true},
      {"from the night before", kDay - 1, 2200, kDay, 700, true},
      {"starting at the window's end", kDay + 1, 600, kDay + 1, 1400, true},
      {"after the window", kDay + 1, 700, kDay + 1, 900, false},
      {"without an end", kDay, 800, kDay, -1, true},
      {"ending before its start", kDay + 1, 700, kDay, 800, true},
  };
  for (const Case& c : cases) {
    for (int on = 1; on >= 0; --on) {
      Sql("delete from Nek328Bup");
      Sql("insert into Nek328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd) values ('P1', ?1, ?2, 1, ?3, ?4)",
          {Stamp(c.von), Stamp(kDay, c.uhr / 100, c.uhr % 100), c.end < 0 ? test::Param() : test::Param(Stamp(c.bis)),
           Stamp(kDay, c.end < 0 ? 0 : c.end / 100, c.end < 0 ? 0 : c.end % 100)});
      SetRowDaysMemoryOn(on == 1);
      Flush();
      s->ResetStats();
      EXPECT_EQ(MemoDeleteNek328Bup2("P1", kDay, 0, "0600", 1, "0600"), 1) << c.name;
      if (on == 1) {
        EXPECT_EQ(s->stats().del, c.sent ? 1u : 0u) << c.name;
      }
      EXPECT_EQ(One("select count(*) from Nek328Bup"), c.sent ? "0" : "1") << c.name << " memory " << on;
    }
  }
  SetRowDaysMemoryOn(true);

  // A pair the run writes into the window is deleted by the next evaluation.
  Sql("delete from Nek328Bup");
  EXPECT_EQ(MemoDeleteNek328Bup2("P1", kDay, 0, "0600", 1, "0600"), 1);
  BupSatz p;
  p.BupPnr = "P1";
  p.BupVon = kDay;
  p.BupUhr = "0800";
  p.BupFkt = 1;
  p.BupBis = kDay;
  p.BupEnd = "1600";
  NotePairWrite(&p);
  ASSERT_EQ(SQLWriteNek328Bup(kDay, &p), 1);
  MemoDeleteNek328Bup2("P1", kDay, 0, "0600", 1, "0600");
  EXPECT_EQ(One("select count(*) from Nek328Bup"), "0");
}

// The delete of the day's postings of 0 is skipped only on a day without
// postings and with a short list of kept accounts.
TEST_F(RowDaysMemoryTest, ZeroPostingsDeleteOnlyWherePostingsCanBe) {
  const std::vector<std::string> kept = {"UEB"};
  const std::vector<std::string> many(9, "UEB");
  auto sent = [&](const std::vector<std::string>& k) {
    Flush();
    s->ResetStats();
    EXPECT_EQ(MemoDeleteNek331ZkbNull("P1", kDay, 1, k), 1);
    return s->stats().del;
  };
  EXPECT_EQ(sent(kept), 0u);
  EXPECT_EQ(sent(many), 1u);
  NoteZkbWrite("P1", 3, kDay);
  EXPECT_EQ(sent(kept), 0u);
  NoteZkbWrite("P1", 1, kDay);
  Zkb(kDay, 1, "GLZ", 0);
  EXPECT_EQ(sent(kept), 1u);
  EXPECT_EQ(Std(kDay, 1, "GLZ"), "none");
}

}  // namespace
}  // namespace qel
