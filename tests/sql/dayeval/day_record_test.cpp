/*
 * Tests reading and writing the day record in Nek327Tag: the whole record, its time frame and
 * flags, single minute columns, and the frames of the neighbouring days. The routines update
 * existing rows and do not insert, so a test seeds its row first, calls the routine and fetches
 * the columns through Row. MANDANT2 is cut down to an older table layout to show that the routines
 * notice missing columns and go on without them. The session keeps that finding as a level, which
 * later calls follow.
 */
#include "sql/dayeval/day_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "db/session.h"
#include "db/sql.h"
#include "platform/clock.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

class DayRecordTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    std::tm now = db::MidnightOf(20240105);  // 11:00 local time
    now.tm_hour = 11;
    // Leaves daylight saving to mktime, so that the stamp reads 11:00 in any time zone.
    now.tm_isdst = -1;
    platform::SetFixedTime(std::mktime(&now));
  }
  // Only the key is filled; the other columns start as NULL, so a column that a routine does not
  // write can be told by having no value.
  void AddTag(const std::string& schema, int32_t day) {
    tdb->Exec(schema, "insert into Nek327Tag (TagPnr, TagTag) values ('00000001', ?1)", {Stamp(day)});
  }
  // Commits the session's work before reading. Without a matching row the result is empty, so it
  // must not be indexed unless the row is known to exist.
  test::Row Row(const std::string& schema, const std::string& cols, int32_t day) {
    db::Db().Commit();
    auto rows = tdb->Query(schema, "select " + cols + " from Nek327Tag where TagPnr = '00000001' and TagTag = ?1",
                           {Stamp(day)});
    return rows.empty() ? test::Row{} : rows[0];
  }
};

TEST_F(DayRecordTest, ReadsTheWholeRecord) {
  // The values come without a column list and therefore follow the column order of the table; a
  // new column in the schema means changing this statement too.
  tdb->Exec("MANDANT1",
            "insert into Nek327Tag values ('00000001', ?1, ?2, ?3, ?4, ?5, 1, 0, 1, 0, 1, 0, 11, 12, 13, 14, "
            "'URL', 480, 'AZ', 240, NULL, 0, 3, 2, 15, 25, NULL, 1, NULL, 'QUORVAL')",
            {Stamp(20240105), Stamp(20240104), Stamp(20240104, 22, 15), Stamp(20240105), Stamp(20240105, 6, 5)});
  TagSatz t;
  // An old value that the NULL in the column has to overwrite.
  t.TagHtn = "OLD";
  ASSERT_EQ(SQLReadNek327Tag("00000001", 20240105, &t), 1);
  EXPECT_EQ(t.TagPnr, "00000001");
  EXPECT_EQ(t.TagTag, 20240105);
  EXPECT_EQ(t.TagVon, 20240104);
  // The time of day comes out of a full timestamp as four digits, 22:15 as "2215"; the date is
  // taken from TagVon.
  EXPECT_EQ(t.TagUhr, "2215");
  EXPECT_EQ(t.TagBis, 20240105);
  EXPECT_EQ(t.TagEnd, "0605");
  EXPECT_EQ((std::array{t.TagKzv, t.TagPzv, t.TagOne, t.TagKom, t.TagGeh, t.TagFhl}), (std::array{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ((std::array{t.TagAze, t.TagAzt, t.TagGaz, t.TagGps}), (std::array{11, 12, 13, 14}));
  EXPECT_EQ(t.TagQel, "URL");
  EXPECT_EQ(t.TagTgs, 480);
  EXPECT_EQ(t.TagHtv, "AZ");
  EXPECT_EQ(t.TagHvs, 240);
  EXPECT_EQ(t.TagHtn, "");  // NULL arrives empty
  EXPECT_EQ(t.TagNpk, 3);
  EXPECT_EQ(t.TagAmp, 2);
  EXPECT_EQ(t.TagVab, 15);
  EXPECT_EQ(t.TagNae, 25);

  t.TagQel = "KEP";
  // Without a row the record is not cleared, so the "KEP" set before the call is still there.
  EXPECT_EQ(SQLReadNek327Tag("00000001", 20240106, &t), 0);
  EXPECT_EQ(t.TagQel, "KEP");
}

TEST_F(DayRecordTest, FrameAndFlagsAreWrittenWithTheirStamps) {
  AddTag("MANDANT1", 20240105);
  // The 1 before the end time is an offset in days on the end date: 20240105 plus 1 puts the end
  // at 20240106 06:15, while the start stays on 20240104 at 22:00.
  ASSERT_EQ(SQLUpdateNek327TagZeit("00000001", 20240105, 20240104, "2200", 20240105, 1, "0615"), 1);
  // Each time is stored on the date of its end of the frame.
  auto r = Row("MANDANT1", "TagVon, TagUhr, TagBis, TagEnd, TagDat, TagErf, TagSta", 20240105);
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], Stamp(20240104));
  EXPECT_EQ(r[1], Stamp(20240104, 22));
  EXPECT_EQ(r[2], Stamp(20240106));  // end date plus the offset
  EXPECT_EQ(r[3], Stamp(20240106, 6, 15));
  EXPECT_EQ(r[4], Stamp(20240105, 11));
  EXPECT_EQ(r[5], "QUORVAL");
  EXPECT_FALSE(r[6].has_value());  // the frame alone sets no status

  TagSatz t;
  t.TagKzv = 1;
  t.TagFhl = 1;
  t.TagGeh = 1;
  t.TagVab = 30;
  t.TagNae = 45;
  t.TagQel = "URL";  // not written by the flag update
  // Writes the frame again together with the flags. The empty end time clears the 06:15 stored
  // before, and this update, unlike the frame alone, sets TagSta to 1.
  ASSERT_EQ(SQLUpdateNek327TagFhl("00000001", 20240105, 20240105, "0700", 20240105, 0, "", &t), 1);
  r = Row("MANDANT1", "TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, TagVab, TagNae, TagSta, TagQel, TagEnd",
          20240105);
  ASSERT_EQ(r.size(), 11u);
  EXPECT_EQ(r[0], "1");
  EXPECT_EQ(r[1], "0");
  EXPECT_EQ(r[4], "1");
  EXPECT_EQ(r[5], "1");
  EXPECT_EQ(r[6], "30");
  EXPECT_EQ(r[7], "45");
  EXPECT_EQ(r[8], "1");
  EXPECT_FALSE(r[9].has_value());
  EXPECT_FALSE(r[10].has_value());  // an empty time is no time

  // This routine gives 0 for success and 1403 for no row, the reverse of the two updates above,
  // which give 1 and 0.
  ASSERT_EQ(SQLUpdateNek327TagLta("00000001", 20240105), 0);
  EXPECT_EQ(Row("MANDANT1", "TagLta", 20240105)[0], Stamp(20240105, 11));

  // No row: nothing inserted, failures.
  EXPECT_EQ(SQLUpdateNek327TagZeit("00000001", 20240107, 20240107, "0800", 20240107, 0, "1600"), 0);
  EXPECT_EQ(SQLUpdateNek327TagFhl("00000001", 20240107, 20240107, "0800", 20240107, 0, "1600", &t), 0);
  EXPECT_EQ(SQLUpdateNek327TagLta("00000001", 20240107), 1403);
  // A text that is no time of day fails without writing.
  EXPECT_EQ(SQLUpdateNek327TagZeit("00000001", 20240105, 20240105, "2460", 20240105, 0, "1600"), 0);
  EXPECT_EQ(Row("MANDANT1", "TagUhr", 20240105)[0], Stamp(20240105, 7));
}

TEST_F(DayRecordTest, OlderSchemaNeitherReadsNorWritesTheNewerColumns) {
  // MANDANT2 lacks TagVab and TagNae; TagLta is still there, yet is not written.
  tdb->DropColumns("MANDANT2", "Nek327Tag", {"TagVab", "TagNae"});
  AddTag("MANDANT2", 20240105);
  tdb->Exec("MANDANT2", "update Nek327Tag set TagKzv = 1");
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);

  TagSatz t;
  // Must become 0: a column that the schema lacks reads as 0 and does not keep the caller's old
  // value.
  t.TagVab = 9;
  ASSERT_EQ(SQLReadNek327Tag("00000001", 20240105, &t), 1);
  EXPECT_EQ(t.TagKzv, 1);
  EXPECT_EQ(t.TagVab, 0);
  // The read has found the older layout and lowered the level for this table to 0; the updates
  // below run under it.
  EXPECT_EQ(s->Level("Nek327Tag", 1), 0);

  t.TagVab = 30;
  t.TagPzv = 1;
  ASSERT_EQ(SQLUpdateNek327TagFhl("00000001", 20240105, 20240105, "0700", 20240105, 0, "1500", &t), 1);
  // Reports success although nothing is stored. The level decides this, not the presence of
  // TagLta, which still exists in this schema.
  EXPECT_EQ(SQLUpdateNek327TagLta("00000001", 20240105), 0);
  auto r = Row("MANDANT2", "TagPzv, TagSta, TagLta", 20240105);
  EXPECT_EQ(r[0], "1");
  EXPECT_EQ(r[1], "1");
  EXPECT_FALSE(r[2].has_value());
}

TEST_F(DayRecordTest, FlagUpdateFallsBackOnItsOwn) {
  // The update may be the first to meet the older schema.
  tdb->DropColumns("MANDANT2", "Nek327Tag", {"TagVab", "TagNae"});
  AddTag("MANDANT2", 20240105);
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  TagSatz t;
  t.TagOne = 1;
  // No read has lowered the level beforehand, so the update has to notice the missing columns,
  // lower the level and still write the remaining flags within this one call.
  ASSERT_EQ(SQLUpdateNek327TagFhl("00000001", 20240105, 20240105, "0700", 20240105, 0, "1500", &t), 1);
  EXPECT_EQ(s->Level("Nek327Tag", 1), 0);
  EXPECT_EQ(Row("MANDANT2", "TagOne", 20240105)[0], "1");
}

TEST_F(DayRecordTest, NoteMinutesByColumnCode) {
  // Three different minutes and an old stamp make it visible which column each code changes, and
  // that TagDat is left as it is.
  tdb->Exec(
      "MANDANT1",
      "insert into Nek327Tag (TagPnr, TagTag, TagTgs, TagHvs, TagHns, TagDat) values ('00000001', ?1, 1, 2, 3, ?2)",
      {Stamp(20240105), Stamp(20240101)});
  // A 0 is written like any other value and replaces the 2.
  ASSERT_EQ(SQLUpdateNek327TagSoll("00000001", 20240105, TagSollColumn::Hvs, 0), 1);
  ASSERT_EQ(SQLUpdateNek327TagSoll("00000001", 20240105, TagSollColumn::Hns, 240), 1);
  ASSERT_EQ(SQLUpdateNek327TagSoll("00000001", 20240105, TagSollColumn::Tgs, 480), 1);
  // A code outside the set never reaches a statement.
  EXPECT_EQ(SQLUpdateNek327TagSoll("00000001", 20240105, static_cast<TagSollColumn>(3), 7), 0);
  EXPECT_EQ(SQLUpdateNek327TagSoll("00000001", 20240105, static_cast<TagSollColumn>(-1), 7), 0);
  EXPECT_EQ(SQLUpdateNek327TagSoll("00000001", 20240106, TagSollColumn::Tgs, 480), 0);  // no row
  auto r = Row("MANDANT1", "TagTgs, TagHvs, TagHns, TagDat", 20240105);
  EXPECT_EQ(r[0], "480");
  EXPECT_EQ(r[1], "0");
  EXPECT_EQ(r[2], "240");
  EXPECT_EQ(r[3], Stamp(20240101));  // no stamp
}

TEST_F(DayRecordTest, NeighbourFrames) {
  // Dates and times are separate columns and each may be missing, so the rows below can leave out
  // one part at a time.
  auto add = [&](int32_t day, test::Param von, test::Param uhr, test::Param bis, test::Param end) {
    tdb->Exec("MANDANT1",
              "insert into Nek327Tag (TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd) "
              "values ('00000001', ?1, ?2, ?3, ?4, ?5)",
              {Stamp(day), von, uhr, bis, end});
  };
  add(20240104, Stamp(20240104), Stamp(20240104, 8), Stamp(20240104), Stamp(20240104, 17, 30));
  add(20240110, Stamp(20240110), Stamp(20240110, 9, 15), Stamp(20240110), std::nullopt);  // no end time
  add(20240120, Stamp(20240120), Stamp(20240120, 6), std::nullopt, Stamp(20240120, 14));  // no end date
  add(20240121, std::nullopt, Stamp(20240121, 6), Stamp(20240121), Stamp(20240121, 14));  // no start date

  struct Case {
    const char* what;
    // Both routines share this signature, which lets one table drive them.
    int32_t (*fn)(const char*, int32_t, int32_t*, char*);
    int32_t day;
    int32_t date;  // 0: fails, outputs unchanged
    const char* hhmm;
  } cases[] = {
      {"previous end", SQLReadNek327TagPrevEnd, 20240105, 20240104, "1730"},
      {"previous end falls back to the start time", SQLReadNek327TagPrevEnd, 20240111, 20240110, "0915"},
      {"previous end without date", SQLReadNek327TagPrevEnd, 20240121, 0, nullptr},
      {"no previous day", SQLReadNek327TagPrevEnd, 20240104, 0, nullptr},
      {"next start", SQLReadNek327TagNextBeg, 20240103, 20240104, "0800"},
      {"next start without date", SQLReadNek327TagNextBeg, 20240120, 0, nullptr},
      {"no next day", SQLReadNek327TagNextBeg, 20240104, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t date = -1;
    // Four digits and the closing zero, the least a caller has to provide. The X pattern shows
    // that a failed call does not write into it.
    char hhmm[5] = "XXXX";
    ASSERT_EQ(c.fn("00000001", c.day, &date, hhmm), c.date ? 1 : 0);
    EXPECT_EQ(date, c.date ? c.date : -1);
    EXPECT_STREQ(hhmm, c.date ? c.hhmm : "XXXX");
  }
}

}  // namespace
}  // namespace qel
