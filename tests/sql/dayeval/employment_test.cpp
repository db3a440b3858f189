/*
 * Checks the readers that find a person's employment period for a day or a date range, and the
 * smaller one that returns just start and circle. Periods may overlap, be open-ended or carry an
 * evaluation flag, and the readers treat these cases differently: the day reader takes the latest
 * start among flagged periods, the range reader the earliest start whatever the flag, and the
 * small reader refuses two matches. Later tests cut columns from MANDANT2 and follow how each
 * reader steps down to the columns that exist, with its level kept by reader and schema.
 */
#include "sql/dayeval/employment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "db/status.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// Helpers for building periods and for turning a schema into an older one. Levels count down from
// 2 (all columns) over 1 (middle) to 0 (oldest).
class EmploymentTest : public test::DbTest {
 protected:
  // A period with circle; gbi 0 is an open end. MANDANT1 is the newest
  // level here and gets the evaluation flag.
  void AddPeriod(const std::string& schema, const char* pnr, int32_t gvo, int32_t gbi, const char* akr,
                 Param hwd = "1") {
    // The order matches the placeholders ?1 to ?4. An end of 0 is stored as NULL, which is what
    // the readers take as open.
    std::vector<Param> params{pnr, Stamp(gvo), gbi ? Param(Stamp(gbi)) : std::nullopt, akr};
    // Only MANDANT1 is sure to have BsvHwd, so column, placeholder and parameter are added
    // together or not at all. For other schemas the hwd argument has no effect.
    bool flag = schema == "MANDANT1";
    if (flag) params.push_back(hwd);
    tdb->Exec(schema,
              std::string("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr") + (flag ? ", BsvHwd" : "") +
                  ") values (?1, ?2, ?3, ?4" + (flag ? ", ?5" : "") + ")",
              params);
  }

  // Middle level: without the newest columns; oldest: without BsvMma too.
  void MakeMiddle(const std::string& schema) {
    tdb->DropColumns(schema, "Nek310Bsv", {"BsvPrz", "BsvJam", "BsvDwt", "BsvHwd"});
  }
  // Builds on MakeMiddle, so the oldest level lacks five columns in all.
  void MakeOldest(const std::string& schema) {
    MakeMiddle(schema);
    tdb->DropColumns(schema, "Nek310Bsv", {"BsvMma"});
  }
};

TEST_F(EmploymentTest, WholeRecordWithNullsAndOpenEnd) {
  tdb->Exec("MANDANT1",
            "insert into Nek310Bsv values ('00000001', ?1, NULL, 'AK1', 'KAL', 'SAL', 'URL', 'Lohnfortzahlung', 'SFR', "
            "1, 2, 3, 4, 600, 'ABR-MODELL', 5, 'LUG-TEXT', 6, 7, 5, 480, 87.5, 'JAM', 8, 1)",
            {Stamp(20240101)});
  // Only key, dates and flag are set. The rest is NULL, for the check at the end that a reused
  // record is cleared.
  tdb->Exec("MANDANT1", "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvHwd) values ('00000002', ?1, ?2, 1)",
            {Stamp(20240101), Stamp(20241231)});

  BsvSatz b;
  ASSERT_EQ(SQLReadNek310Bsv("00000001", 20991231, &b), 0);  // open end: valid on every later day
  EXPECT_EQ(b.Pnr, "00000001");
  EXPECT_EQ(b.Gvo, 20240101);
  EXPECT_EQ(b.Gbi, 0);
  EXPECT_EQ(b.Akr, "AK1");
  EXPECT_EQ(b.Kal, "KAL");
  EXPECT_EQ(b.Sal, "SAL");
  EXPECT_EQ(b.Url, "URL");
  EXPECT_EQ(b.Lfz, "Lohnfortzahlung");
  EXPECT_EQ(b.Sfr, "SFR");
  EXPECT_EQ(b.Tgs, 1);
  EXPECT_EQ(b.Wch, 2);
  EXPECT_EQ(b.Mon, 3);
  EXPECT_EQ(b.Jhr, 4);
  EXPECT_EQ(b.Agm, 600);
  EXPECT_EQ(b.Abr, "ABR-MODELL");
  EXPECT_EQ(b.Bgr, 5);
  EXPECT_EQ(b.Lug, "LUG-TEXT");
  EXPECT_EQ(b.Jaz, 6);
  EXPECT_EQ(b.Jur, 7);
  EXPECT_EQ(b.Agv, 5);
  EXPECT_EQ(b.Mma, 480);
  EXPECT_DOUBLE_EQ(b.Prz, 87.5);
  EXPECT_EQ(b.Jam, "JAM");
  EXPECT_EQ(b.Dwt, 8);
  EXPECT_EQ(b.Hwd, 1);

  // The second reader reads the same columns but the flag.
  BsvSatz v;
  // Reads into a fresh record: the stored flag is 1, so Hwd staying 0 shows that this reader does
  // not fetch it.
  ASSERT_EQ(SQLReadNek310BsvVonBis("00000001", 20240101, 20240101, &v), 0);
  EXPECT_EQ(v.Jam, "JAM");
  EXPECT_DOUBLE_EQ(v.Prz, 87.5);
  EXPECT_EQ(v.Dwt, 8);
  EXPECT_EQ(v.Hwd, 0);

  // NULL columns arrive as 0 and empty, not as the previous record's values.
  ASSERT_EQ(SQLReadNek310Bsv("00000002", 20240601, &b), 0);
  EXPECT_EQ(b.Gbi, 20241231);
  EXPECT_EQ(b.Akr, "");
  EXPECT_EQ(b.Lfz, "");
  EXPECT_EQ(b.Agm, 0);
  EXPECT_EQ(b.Mma, 0);
  EXPECT_DOUBLE_EQ(b.Prz, 0.0);
  EXPECT_EQ(b.Jam, "");
}

TEST_F(EmploymentTest, OverlapsValidityAndTheEvaluationFlag) {
  // AK1 and AK2 overlap from 1 April to 30 June 2024. OLD and NUL lie in earlier years and differ
  // from them in the flag: 0 and NULL instead of 1.
  AddPeriod("MANDANT1", "00000001", 20240101, 20240630, "AK1");
  AddPeriod("MANDANT1", "00000001", 20240401, 0, "AK2");
  AddPeriod("MANDANT1", "00000001", 20230101, 20231231, "OLD", "0");
  AddPeriod("MANDANT1", "00000001", 20220101, 20221231, "NUL", std::nullopt);

  // Both bounds of a period count as valid days. On 20240515 both flagged periods match and AK2
  // wins, because it starts on 20240401, after AK1.
  struct Case {
    const char* what;
    int32_t date;
    int32_t rc;
    const char* akr;  // of SQLReadNek310Bsv
  } cases[] = {
      {"overlap: the later start", 20240515, 0, "AK2"},
      {"only the first", 20240331, 0, "AK1"},
      {"first day of the second", 20240401, 0, "AK2"},
      {"last day of the first, second open", 20240630, 0, "AK2"},
      {"open end", 20300101, 0, "AK2"},
      {"flag 0 is not evaluated", 20230601, 1403, nullptr},
      {"flag NULL is not evaluated", 20220601, 1403, nullptr},
      {"before every period", 20211231, 1403, nullptr},
  };
  for (const auto& c : cases) {
    BsvSatz b;
    // The marker has to survive a 1403, which shows that a miss does not touch the record.
    b.Akr = "keep";
    EXPECT_EQ(SQLReadNek310Bsv("00000001", c.date, &b), c.rc) << c.what;
    EXPECT_EQ(b.Akr, c.akr ? c.akr : "keep") << c.what;
  }

  // A period matches when it starts no later than the range's last day and ends no earlier than
  // its first, or is open. The range 20221201 to 20240101 touches NUL, OLD and AK1; NUL starts
  // first and is returned.
  struct Range {
    const char* what;
    int32_t from, to;
    int32_t rc;
    const char* akr;  // of SQLReadNek310BsvVonBis
  } ranges[] = {
      {"overlap: the earlier start", 20240515, 20240515, 0, "AK1"},
      {"past the first's end", 20240701, 20240701, 0, "AK2"},
      {"unflagged periods are found", 20230601, 20230601, 0, "OLD"},
      {"NULL flag too", 20220601, 20220601, 0, "NUL"},
      {"a range across the years starts at the earliest", 20221201, 20240101, 0, "NUL"},
      {"a range that ends before a first day", 20211201, 20211231, 1403, nullptr},
      {"a range that ends on a first day", 20211201, 20220101, 0, "NUL"},
  };
  for (const auto& c : ranges) {
    BsvSatz b;
    b.Akr = "keep";
    EXPECT_EQ(SQLReadNek310BsvVonBis("00000001", c.from, c.to, &b), c.rc) << c.what;
    EXPECT_EQ(b.Akr, c.akr ? c.akr : "keep") << c.what;
  }
}

// Unlike the two record readers, this one has no rule for picking among overlapping periods: a
// second match is an error.
TEST_F(EmploymentTest, CircleOfTheDayAsASingleRowRead) {
  AddPeriod("MANDANT1", "00000001", 20240101, 20240630, "AK1");
  AddPeriod("MANDANT1", "00000001", 20240401, 0, "AK2");
  AddPeriod("MANDANT1", "00000001", 20230101, 20231231, "OLD", "0");

  int32_t gvo = 4711;
  char akr[6] = "keep";
  ASSERT_EQ(SQLReadNek310BsvAkr("00000001", 20240201, &gvo, akr), 0);
  EXPECT_EQ(gvo, 20240101);
  EXPECT_STREQ(akr, "AK1");
  ASSERT_EQ(SQLReadNek310BsvAkr("00000001", 20230601, &gvo, akr), 0);  // the flag does not matter here
  EXPECT_EQ(gvo, 20230101);
  EXPECT_STREQ(akr, "OLD");

  // No period and two valid periods both leave the caller's values.
  gvo = 4711;
  // akr holds OLD from the read above and needs its marker back before the failing calls.
  std::strcpy(akr, "keep");
  EXPECT_EQ(SQLReadNek310BsvAkr("00000001", 20221231, &gvo, akr), 1403);
  // 15 May 2024 lies in both AK1 and AK2, so the read finds two rows.
  EXPECT_EQ(SQLReadNek310BsvAkr("00000001", 20240515, &gvo, akr), db::kTooManyRows);
  EXPECT_EQ(gvo, 4711);
  EXPECT_STREQ(akr, "keep");
}

TEST_F(EmploymentTest, EachReaderStepsDownItsOwnLevelPerSchema) {
  // MANDANT2 is a middle-level schema; MANDANT1 keeps the newest columns.
  MakeMiddle("MANDANT2");
  // Flag 0 on purpose: once the session returns to MANDANT1, the day reader must miss this period
  // while the range reader finds it.
  AddPeriod("MANDANT1", "00000001", 20240101, 0, "NEW", "0");
  AddPeriod("MANDANT2", "00000001", 20240101, 0, "MID");
  // A value only the middle level can deliver; at the oldest level Mma would come back as 0.
  tdb->Exec("MANDANT2", "update Nek310Bsv set BsvMma = 480");

  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  EXPECT_EQ(s->Level("Nek310Bsv.read", 2), 2);
  BsvSatz b;
  // Values left over from an earlier read, to show that columns missing at this level are cleared.
  b.Jam = "x";
  b.Prz = 9;
  ASSERT_EQ(SQLReadNek310Bsv("00000001", 20240301, &b), 0);  // found in the same call
  // Without BsvHwd in the schema there is no flag to test, so the dates alone decide.
  EXPECT_EQ(b.Akr, "MID");
  EXPECT_EQ(b.Mma, 480);
  EXPECT_EQ(b.Jam, "");
  EXPECT_DOUBLE_EQ(b.Prz, 0.0);
  EXPECT_EQ(b.Dwt, 0);
  EXPECT_EQ(b.Hwd, 0);
  EXPECT_EQ(s->Level("Nek310Bsv.read", 2), 1);
  EXPECT_EQ(s->Level("Nek310Bsv.vonbis", 2), 2);  // the other reader has not stepped down

  auto before = s->stats().select;
  ASSERT_EQ(SQLReadNek310Bsv("00000001", 20240301, &b), 0);
  EXPECT_EQ(s->stats().select, before + 1);  // later calls start at the middle level

  ASSERT_EQ(SQLReadNek310BsvVonBis("00000001", 20240301, 20240301, &b), 0);
  EXPECT_EQ(b.Akr, "MID");
  EXPECT_EQ(b.Mma, 480);
  EXPECT_EQ(s->Level("Nek310Bsv.vonbis", 2), 1);

  // Back on the newest schema both readers read the newest columns again, and
  // an unflagged period stays out of the day's read.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  // Finding no row is not taken for a missing column: the reader returns 1403 and its level,
  // checked below, is still 2.
  EXPECT_EQ(SQLReadNek310Bsv("00000001", 20240301, &b), 1403);
  ASSERT_EQ(SQLReadNek310BsvVonBis("00000001", 20240301, 20240301, &b), 0);
  EXPECT_EQ(b.Akr, "NEW");
  EXPECT_EQ(s->Level("Nek310Bsv.read", 2), 2);
}

TEST_F(EmploymentTest, OldestLevel) {
  MakeOldest("MANDANT2");
  AddPeriod("MANDANT2", "00000001", 20240101, 20241231, "OLD");
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  BsvSatz b;
  // Must turn to 0, since BsvMma does not exist at this level.
  b.Mma = 7;
  ASSERT_EQ(SQLReadNek310BsvVonBis("00000001", 20240601, 20240601, &b), 0);
  EXPECT_EQ(b.Akr, "OLD");
  EXPECT_EQ(b.Gbi, 20241231);
  EXPECT_EQ(b.Mma, 0);
  // One call went down two levels, from 2 to 0, and still returned the period.
  EXPECT_EQ(s->Level("Nek310Bsv.vonbis", 2), 0);
  // The day reader has to make the same descent itself; the range reader's level does not help it.
  ASSERT_EQ(SQLReadNek310Bsv("00000001", 20240601, &b), 0);
  EXPECT_EQ(s->Level("Nek310Bsv.read", 2), 0);
}

}  // namespace
}  // namespace qel
