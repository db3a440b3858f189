/*
 * Checks reading a person's day from Nek329Ztg, writing three of its texts back, and finding the
 * accounting period of a day in Nek330Abr. Rows are inserted through tdb into a named schema,
 * while the functions work in the session's current schema, which SetSchema changes. They return 1
 * for success and 0 for failure, and a failed read leaves the caller's record as it was. A day
 * without a period is no failure for SQLReadNek330Abr, which then clears the record, but it is one
 * for SQLReadNek330AbrLast.
 */
#include "sql/dayeval/day_assignment.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "db/status.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

class DayAssignmentTest : public test::DbTest {
 protected:
  // Inserts the same day, 5 January 2024, into either schema. Pass carried as false where the four
  // ZtgAt columns have been dropped, since an insert that names them would fail there.
  void AddZtg(const std::string& schema, bool carried) {
    std::string cols =
        "ZtgPnr, ZtgVon, ZtgAkr, ZtgAbt, ZtgKst, ZtgKtr, ZtgKrt, ZtgAgr, ZtgTag, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, "
        "ZtgSch, ZtgSta";
    // X12 in ZtgKrt differs on purpose from the "0" that the read delivers, so the tests can tell
    // the stored value from the delivered one.
    std::string vals =
        "'00000001', ?1, 'AK1', 'ABT-7', 'KST-4711', 'KTR9', 'X12', 'WPL-A', 3, 'BSD-1', 'VRA-2', "
        "'F1', 'WT', 1, 5";
    std::vector<test::Param> p = {Stamp(20240105)};
    if (carried) {
      cols += ", ZtgAtv, ZtgAtb, ZtgAtu, ZtgAte";
      vals += ", ?2, ?3, ?4, ?5";
      p.insert(p.end(), {Stamp(20240101), Stamp(20240131), Stamp(20240105, 7, 30), Stamp(20240105, 16, 5)});
    }
    tdb->Exec(schema, "insert into Nek329Ztg (" + cols + ") values (" + vals + ")", p);
  }

  // The number and the status are pasted into the statement as SQL text, not bound, so a test can
  // pass NULL as a keyword.
  void AddAbr(const char* akr, const char* num, int32_t von, int32_t bis, const char* sts) {
    tdb->Exec("MANDANT1",
              std::string("insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values (?1, ") + num +
                  ", ?2, ?3, " + sts + ")",
              {akr, Stamp(von), Stamp(bis)});
  }
};

// Covers the fields that come out the same with and without the four carried columns; callers
// check those four themselves.
void ExpectCommon(const ZtgSatz& z) {
  EXPECT_EQ(z.ZtgPnr, "00000001");
  EXPECT_EQ(z.ZtgVon, 20240105);
  EXPECT_EQ(z.ZtgAkr, "AK1");
  EXPECT_EQ(z.ZtgAbt, "ABT-7");
  EXPECT_EQ(z.ZtgKst, "KST-4711");
  EXPECT_EQ(z.ZtgKtr, "KTR9");
  EXPECT_EQ(z.ZtgKrt, "0");  // whatever the row holds
  EXPECT_EQ(z.ZtgAgr, "WPL-A");
  EXPECT_EQ(z.ZtgTag, 3);
  EXPECT_EQ(z.ZtgBsd, "BSD-1");
  EXPECT_EQ(z.ZtgVra, "VRA-2");
  EXPECT_EQ(z.ZtgAzt, "F1");
  EXPECT_EQ(z.ZtgTtp, "WT");
  EXPECT_EQ(z.ZtgSch, 1);
  EXPECT_EQ(z.ZtgSta, 5);
}

TEST_F(DayAssignmentTest, ReadsTheDayAtEitherColumnLevel) {
  // MANDANT2 lacks the four carried columns; MANDANT1 has them.
  tdb->DropColumns("MANDANT2", "Nek329Ztg", {"ZtgAtv", "ZtgAtb", "ZtgAtu", "ZtgAte"});
  AddZtg("MANDANT1", true);
  AddZtg("MANDANT2", false);

  ZtgSatz z;
  ASSERT_EQ(SQLReadNek329Ztg("00000001", 20240105, &z), 1);
  ExpectCommon(z);
  EXPECT_EQ(z.ZtgAtv, 20240101);
  EXPECT_EQ(z.ZtgAtb, 20240131);
  // The two timestamps arrive as hour and minute text, 16:05 as "1605", while the two dates above
  // arrive as yyyymmdd numbers.
  EXPECT_EQ(z.ZtgAtu, "0730");
  EXPECT_EQ(z.ZtgAte, "1605");

  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  ZtgSatz old;
  // The presets show that fields whose columns the schema lacks are cleared and do not keep the
  // caller's values.
  old.ZtgAtv = 99;
  old.ZtgAtu = "9999";
  ASSERT_EQ(SQLReadNek329Ztg("00000001", 20240105, &old), 1);
  ExpectCommon(old);
  EXPECT_EQ(old.ZtgAtv, 0);
  EXPECT_EQ(old.ZtgAtb, 0);
  EXPECT_EQ(old.ZtgAtu, "");
  EXPECT_EQ(old.ZtgAte, "");
  // The session now reports level 0 for this statement, and a second read in the same schema
  // succeeds as well.
  EXPECT_EQ(s->Level("Nek329Ztg.read", 1), 0);
  ASSERT_EQ(SQLReadNek329Ztg("00000001", 20240105, &old), 1);

  // Back in the current schema the newest statement runs again.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  // Starts from an empty record, so the time below can only come from this read.
  z = ZtgSatz{};
  ASSERT_EQ(SQLReadNek329Ztg("00000001", 20240105, &z), 1);
  EXPECT_EQ(z.ZtgAtu, "0730");
}

TEST_F(DayAssignmentTest, NullColumnsAndMissingDays) {
  // Only the key is filled. The NULL columns must replace the caller's OLD and 7 with empty text
  // and 0.
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('00000001', ?1)", {Stamp(20240106)});
  ZtgSatz z;
  z.ZtgAkr = "OLD";
  z.ZtgTag = 7;
  ASSERT_EQ(SQLReadNek329Ztg("00000001", 20240106, &z), 1);
  EXPECT_EQ(z.ZtgAkr, "");
  EXPECT_EQ(z.ZtgTag, 0);
  EXPECT_EQ(z.ZtgAtu, "");
  EXPECT_EQ(z.ZtgKrt, "0");

  // No row: failure, the caller's record untouched.
  z.ZtgAkr = "KEEP";
  EXPECT_EQ(SQLReadNek329Ztg("00000001", 20240107, &z), 0);
  // The day exists here, but for another person.
  EXPECT_EQ(SQLReadNek329Ztg("00000002", 20240106, &z), 0);
  EXPECT_EQ(z.ZtgAkr, "KEEP");
}

TEST_F(DayAssignmentTest, WriteBackStoresOnlyTheThreeTexts) {
  AddZtg("MANDANT1", true);
  ASSERT_EQ(SQLUpdateNek329ZtgAzt("00000001", 20240105, "S2", "BSD-9", ""), 1);
  EXPECT_EQ(SQLUpdateNek329ZtgAzt("00000001", 20240106, "S2", "BSD-9", "V"), 0);  // no row that day
  // Commits the session's update before tdb reads the row.
  db::Db().Commit();
  auto rows = tdb->Query("MANDANT1",
                         "select ZtgAzt, ZtgBsd, coalesce(ZtgVra, ''), ZtgKrt, ZtgKst, ZtgDat from Nek329Ztg "
                         "where ZtgPnr = '00000001'");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], "S2");
  EXPECT_EQ(rows[0][1], "BSD-9");
  EXPECT_EQ(rows[0][2], "");
  // The stored X12 survives: the "0" that a read delivers never reaches the table through this
  // update.
  EXPECT_EQ(rows[0][3], "X12");
  EXPECT_EQ(rows[0][4], "KST-4711");
  EXPECT_FALSE(rows[0][5].has_value());  // no stamp
}

TEST_F(DayAssignmentTest, AccountingPeriodOfADay) {
  AddAbr("AK1", "1", 20240101, 20240131, "1");
  AddAbr("AK1", "2", 20240201, 20240229, "NULL");
  AddAbr("AK2", "NULL", 20240101, 20240131, "0");  // a period without number
  AddAbr("AK3", "1", 20240101, 20240131, "0");     // two periods cover the 15th
  AddAbr("AK3", "2", 20240115, 20240215, "0");
  AddAbr("AK4", "7", 20240101, 20240131, "0");

  // Result and wantAkr together tell three outcomes apart: 1 with a name is a period found, 1 with
  // an empty name is a cleared record because no period covers the day, and 0 with nullptr is a
  // failed read. For AK3, 15 January lies in both periods and fails, while 10 January lies only in
  // the first and succeeds.
  struct Case {
    const char* what;
    const char* akr;
    int32_t day;
    int32_t result;
    const char* wantAkr;  // nullptr: record unchanged
    int32_t num, von, bis, sts;
  } cases[] = {
      {"first day", "AK1", 20240101, 1, "AK1", 1, 20240101, 20240131, 1},
      {"last day", "AK1", 20240131, 1, "AK1", 1, 20240101, 20240131, 1},
      {"NULL status counts as open", "AK1", 20240229, 1, "AK1", 2, 20240201, 20240229, 0},
      {"no period covers the day", "AK1", 20240301, 1, "", 0, 0, 0, 0},
      {"unknown circle", "AK9", 20240115, 1, "", 0, 0, 0, 0},
      {"period without number", "AK2", 20240115, 0, nullptr, 0, 0, 0, 0},
      {"two periods cover the day", "AK3", 20240115, 0, nullptr, 0, 0, 0, 0},
      {"one of two overlapping", "AK3", 20240110, 1, "AK3", 1, 20240101, 20240131, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AbrSatz a;
    // OLD and 42 separate a record that was cleared from one that was never touched.
    a.AbrAkr = "OLD";
    a.AbrNum = 42;
    ASSERT_EQ(SQLReadNek330Abr(c.akr, c.day, &a), c.result);
    if (!c.wantAkr) {
      EXPECT_EQ(a.AbrAkr, "OLD");
      EXPECT_EQ(a.AbrNum, 42);
      continue;
    }
    EXPECT_EQ(a.AbrAkr, c.wantAkr);
    EXPECT_EQ(a.AbrNum, c.num);
    EXPECT_EQ(a.AbrVon, c.von);
    EXPECT_EQ(a.AbrBis, c.bis);
    EXPECT_EQ(a.AbrSts, c.sts);
  }

  // The latest period that ends before the day.
  AbrSatz last;
  ASSERT_EQ(SQLReadNek330AbrLast("AK1", 20240315, &last), 1);
  EXPECT_EQ(last.AbrNum, 2);
  // Period 2 ends on 29 February itself, which is not before that day, so period 1 is the latest.
  ASSERT_EQ(SQLReadNek330AbrLast("AK1", 20240229, &last), 1);
  EXPECT_EQ(last.AbrNum, 1);
  // No period of AK1 ends before 31 January; the read fails and the record keeps number 1 from the
  // call before.
  EXPECT_EQ(SQLReadNek330AbrLast("AK1", 20240131, &last), 0);
  EXPECT_EQ(last.AbrNum, 1);

  // A period end whose date a yyyymmdd of 32 bits cannot hold fails the read.
  tdb->Exec("MANDANT1",
            "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('AK5', 1, ?1, '250000-01-31', 0)",
            {Stamp(20240101)});
  // As yyyymmdd the end would be 2500000131, above the 32-bit limit of 2147483647. The session's
  // last status names the overflow, and the 42 stays.
  AbrSatz far;
  far.AbrNum = 42;
  EXPECT_EQ(SQLReadNek330Abr("AK5", 20240115, &far), 0);
  EXPECT_EQ(db::Db().lastStatus(), db::kColumnOverflow);
  EXPECT_EQ(far.AbrNum, 42);
}

}  // namespace
}  // namespace qel
