#include "sql/dayeval/recalc_marks.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "db/status.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

class RecalcMarksTest : public test::DbTest {
 protected:
  std::string Stored(const char* table, const char* col, const char* pnrCol, const char* pnr) {
    db::Db().Commit();
    return tdb->Scalar("MANDANT1", std::string("select ") + col + " from " + table + " where " + pnrCol + " = ?1",
                       {pnr});
  }
};

TEST_F(RecalcMarksTest, InsertOrLowerKeepsTheEarlierDate) {
  struct Mark {
    const char* table;
    const char* pnrCol;
    const char* dateCol;
    int32_t (*write)(const char*, int32_t*);
  } marks[] = {{"Nek320Lbr", "LbrPnr", "LbrDtm", SQLWriteNek320Lbr},
               {"Nek320Lb3", "Lb3Pnr", "Lb3Dtm", SQLWriteNek320Lb3}};
  for (const auto& m : marks) {
    SCOPED_TRACE(m.table);
    auto insert = std::string("insert into ") + m.table + " (" + m.pnrCol + ", " + m.dateCol + ") values (?1, ?2)";
    tdb->Exec("MANDANT1", insert, {"00000002", Stamp(20240110)});  // stored earlier
    tdb->Exec("MANDANT1", insert, {"00000003", Stamp(20240120)});  // stored later

    int32_t d = 20240115;
    s->ResetStats();
    EXPECT_EQ(m.write("00000001", &d), 1);
    EXPECT_EQ(m.write("00000002", &d), 1);
    EXPECT_EQ(m.write("00000003", &d), 1);
    EXPECT_EQ(s->stats().Statements(), 3u) << "a stored mark costs no failed insert and no read";
    EXPECT_EQ(s->lastStatus(), 0);
    EXPECT_EQ(d, 20240115);  // the in/out date stays as given
    EXPECT_EQ(Stored(m.table, m.dateCol, m.pnrCol, "00000001"), Stamp(20240115));
    EXPECT_EQ(Stored(m.table, m.dateCol, m.pnrCol, "00000002"), Stamp(20240110));
    EXPECT_EQ(Stored(m.table, m.dateCol, m.pnrCol, "00000003"), Stamp(20240115));
  }
}

TEST_F(RecalcMarksTest, InsertOrLowerReportsAMarkItCouldNotWrite) {
  // A stored mark without date cannot be compared: the mark is not known to
  // hold the given day, so the write says so instead of claiming success.
  tdb->Exec("MANDANT1", "insert into Nek320Lbr (LbrPnr, LbrDtm) values ('00000001', NULL)");
  int32_t d = 20240115;
  EXPECT_EQ(SQLWriteNek320Lbr("00000001", &d), 0);
  EXPECT_EQ(Stored("Nek320Lbr", "LbrDtm", "LbrPnr", "00000001"), "");

  // An insert that fails for another reason than an existing row.
  tdb->Exec("MANDANT1", "drop table Nek320Lb3");
  EXPECT_EQ(SQLWriteNek320Lb3("00000001", &d), 0);
  EXPECT_EQ(s->lastStatus(), db::kUnknownTable);
}

TEST_F(RecalcMarksTest, ReadMarkWithAndWithoutSpbColumn) {
  // MANDANT1 is an older schema without LbrSpb, MANDANT2 a current one.
  tdb->DropColumns("MANDANT1", "Nek320Lbr", {"LbrSpb"});
  tdb->Exec("MANDANT1", "insert into Nek320Lbr (LbrPnr, LbrDtm) values ('00000001', ?1)", {Stamp(20240105)});
  tdb->Exec("MANDANT2", "insert into Nek320Lbr (LbrPnr, LbrDtm, LbrSpb) values ('00000001', ?1, 1)", {Stamp(20240107)});
  tdb->Exec("MANDANT2", "insert into Nek320Lbr (LbrPnr, LbrDtm, LbrSpb) values ('00000002', ?1, NULL)",
            {Stamp(20240108)});
  tdb->Exec("MANDANT2", "insert into Nek320Lbr (LbrPnr, LbrDtm, LbrSpb) values ('00000003', NULL, 1)");

  // The first call falls back and still delivers the date.
  int32_t d = -1, spb = -1;
  ASSERT_EQ(SQLReadNek320Lbr("00000001", &d, &spb), 1);
  EXPECT_EQ(d, 20240105);
  EXPECT_EQ(spb, 0);
  EXPECT_EQ(s->Level("Nek320Lbr.read", 1), 0);
  d = -1;
  ASSERT_EQ(SQLReadNek320Lbr("00000001", &d, &spb), 1);
  EXPECT_EQ(d, 20240105);

  // The current schema keeps its own level.
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  ASSERT_EQ(SQLReadNek320Lbr("00000001", &d, &spb), 1);
  EXPECT_EQ(d, 20240107);
  EXPECT_EQ(spb, 1);
  ASSERT_EQ(SQLReadNek320Lbr("00000002", &d, &spb), 1);
  EXPECT_EQ(d, 20240108);
  EXPECT_EQ(spb, 0);  // NULL reads as 0
  d = spb = -1;
  EXPECT_EQ(SQLReadNek320Lbr("00000003", &d, &spb), 0);  // a NULL date fails
  EXPECT_EQ(SQLReadNek320Lbr("00000009", &d, &spb), 0);
  EXPECT_EQ(d + spb, -2);
}

TEST_F(RecalcMarksTest, MarkUpdateCountDelete) {
  int32_t n = -1;
  EXPECT_EQ(SQLUpdateNek320Lbr("00000001", 20240101), 0);
  ASSERT_EQ(SQLCountNek320Lbr("00000001", &n), 1);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(SQLDeleteNek320Lbr("00000001"), 0);

  int32_t d = 20240110;
  ASSERT_EQ(SQLWriteNek320Lbr("00000001", &d), 1);
  // The update may raise the mark, unlike the insert-or-lower.
  ASSERT_EQ(SQLUpdateNek320Lbr("00000001", 20240120), 1);
  EXPECT_EQ(Stored("Nek320Lbr", "LbrDtm", "LbrPnr", "00000001"), Stamp(20240120));
  ASSERT_EQ(SQLCountNek320Lbr("00000001", &n), 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(SQLDeleteNek320Lbr("00000001"), 1);
  ASSERT_EQ(SQLCountNek320Lbr("00000001", &n), 1);
  EXPECT_EQ(n, 0);
}

TEST_F(RecalcMarksTest, ReconciliationRange) {
  ASSERT_EQ(SQLInsertNek320Lb2("00000001", 20240101, 20240131), 1);
  // A second insert fails and leaves the range; the caller widens it.
  EXPECT_EQ(SQLInsertNek320Lb2("00000001", 20231201, 20240229), 0);
  int32_t from = -1, to = -1;
  ASSERT_EQ(SQLReadNek320Lb2("00000001", &from, &to), 1);
  EXPECT_EQ(from, 20240101);
  EXPECT_EQ(to, 20240131);
  ASSERT_EQ(SQLUpdateNek320Lb2("00000001", 20231201, 20240229), 1);
  ASSERT_EQ(SQLReadNek320Lb2("00000001", &from, &to), 1);
  EXPECT_EQ(from, 20231201);
  EXPECT_EQ(to, 20240229);

  db::Db().Commit();
  tdb->Exec("MANDANT1", "insert into Nek320Lb2 (Lb2Pnr, Lb2Dvo, Lb2Dbi) values ('00000002', NULL, NULL)");
  from = to = -1;
  ASSERT_EQ(SQLReadNek320Lb2("00000002", &from, &to), 1);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 0);
  EXPECT_EQ(SQLReadNek320Lb2("00000009", &from, &to), 0);
  EXPECT_EQ(SQLUpdateNek320Lb2("00000009", 20240101, 20240102), 0);

  EXPECT_EQ(SQLDeleteNek320Lb2("00000001"), 0);
  EXPECT_EQ(SQLDeleteNek320Lb2("00000001"), 1403);
}

}  // namespace
}  // namespace qel
