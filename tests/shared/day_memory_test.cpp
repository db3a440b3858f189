// The person's day assignments and day records answered from memory: every
// reader gives what its statement gives (result, outputs, status and text),
// the rows read as the run's own writes left them, and whatever could make
// them stale (another person, dropped work) reads afresh.
#include "shared/day_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "db/session.h"
#include "db/status.h"
#include "driver/request_intake.h"
#include "e2e/loop_fixture.h"
#include "e2e/memory_run.h"
#include "platform/clock.h"
#include "shared/code_memory.h"
#include "shared/master_data_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/zero_point.h"
#include "support/process_state.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

constexpr const char* kPnr = "00000001";

// One reader's whole answer, for comparing the memory with the statement.
std::string Outcome(int32_t rc, const std::string& outputs) {
  return std::to_string(rc) + " [" + outputs + "] " + std::to_string(db::Db().lastStatus()) + " " +
         db::Db().lastMessage();
}

std::string ZtgText(const ZtgSatz& z) {
  return std::string(z.ZtgPnr.c_str()) + "|" + std::to_string(z.ZtgVon) + "|" + z.ZtgAkr.c_str() + "|" +
         z.ZtgKrt.c_str() + "|" + z.ZtgBsd.c_str() + "|" + z.ZtgVra.c_str() + "|" + z.ZtgAzt.c_str() + "|" +
         z.ZtgTtp.c_str() + "|" + std::to_string(z.ZtgSch) + "|" + std::to_string(z.ZtgSta) + "|" +
         std::to_string(z.ZtgAtv) + "|" + z.ZtgAtu.c_str();
}

std::string TagText(const TagSatz& t) {
  return std::string(t.TagPnr.c_str()) + "|" + std::to_string(t.TagTag) + "|" + std::to_string(t.TagVon) + "|" +
         t.TagUhr.c_str() + "|" + std::to_string(t.TagBis) + "|" + t.TagEnd.c_str() + "|" + std::to_string(t.TagKzv) +
         std::to_string(t.TagFhl) + "|" + t.TagQel.c_str() + "|" + std::to_string(t.TagTgs) + "|" +
         std::to_string(t.TagNpk) + "|" + std::to_string(t.TagAmp) + "|" + std::to_string(t.TagVab) + "|" +
         std::to_string(t.TagNae);
}

// Every reader of the memory for one day, as text.
std::string ReadAll(bool memory, int32_t day) {
  std::string out;
  ZtgSatz z;
  z.ZtgAkr = "OLD";
  int32_t rc = memory ? MemoReadNek329Ztg(kPnr, day, &z) : SQLReadNek329Ztg(kPnr, day, &z);
  out += "ztg " + Outcome(rc, ZtgText(z)) + "\n";
  int32_t d = day;
  rc = memory ? MemoExistsNek329Ztg(kPnr, &d) : SQLExistsNek329Ztg(kPnr, &d);
  out += "exists " + Outcome(rc, "") + "\n";
  TagSatz t;
  t.TagQel = "OLD";
  rc = memory ? MemoReadNek327Tag(kPnr, day, &t) : SQLReadNek327Tag(kPnr, day, &t);
  out += "tag " + Outcome(rc, TagText(t)) + "\n";
  int32_t date = -1;
  char hhmm[5] = "xxxx";
  rc = memory ? MemoReadNek327TagPrevEnd(kPnr, AddDays(day, 1), &date, hhmm)
              : SQLReadNek327TagPrevEnd(kPnr, AddDays(day, 1), &date, hhmm);
  out += "prev end " + Outcome(rc, std::to_string(date) + " " + hhmm) + "\n";
  date = -1;
  std::strcpy(hhmm, "xxxx");
  rc = memory ? MemoReadNek327TagNextBeg(kPnr, AddDays(day, -1), &date, hhmm)
              : SQLReadNek327TagNextBeg(kPnr, AddDays(day, -1), &date, hhmm);
  out += "next beg " + Outcome(rc, std::to_string(date) + " " + hhmm) + "\n";
  int32_t n = -1;
  rc = memory ? MemoReadNek327TagNpk(kPnr, AddDays(day, 1), &n) : SQLReadNek327TagNpk(kPnr, AddDays(day, 1), &n);
  out += "npk " + Outcome(rc, std::to_string(n)) + "\n";
  return out;
}

class DayMemoryTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    ClearDayMemory();
    qel::Run().lVon = 20240301;
    qel::Run().lBis = 20240310;
    platform::SetFixedTime(test::LocalStamp(20240320, 12));
  }
  void TearDown() override {
    ClearDayMemory();
    qel::Run().lVon = qel::Run().lBis = 0;
    DbTest::TearDown();
  }
  void Ztg(int32_t day, const std::string& values = "'K1', 'B1', 'V1', 'S1'", int hh = 0) {
    tdb->Exec("MANDANT1",
              "insert into Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt) values (?1, ?2, " + values + ")",
              {kPnr, Stamp(day, hh)});
  }
  void Tag(int32_t day, const std::string& cols = "", const std::string& values = "", int hh = 0) {
    tdb->Exec("MANDANT1", "insert into Nek327Tag (TagPnr, TagTag" + cols + ") values (?1, ?2" + values + ")",
              {kPnr, Stamp(day, hh)});
  }
  uint64_t Statements() { return db::Db().stats().Statements(); }
};

// The held rows answer every reader as its statement does: a full row, NULL
// columns, no row, a day stored with a time of day, and two rows of one day.
TEST_F(DayMemoryTest, EveryReaderAnswersAsItsStatement) {
  Ztg(20240302);
  Tag(20240302, ", TagVon, TagUhr, TagBis, TagEnd, TagKzv, TagFhl, TagQel, TagTgs, TagNpk, TagAmp, TagVab, TagNae",
      ", '2024-03-01 00:00:00', '2024-03-01 22:15:00', '2024-03-02 00:00:00', '2024-03-02 06:05:00', 1, 1, "
      "'URL', 480, 3, 2, 15, 25");
  Ztg(20240303, "NULL, NULL, NULL, NULL");
  Tag(20240303);                                                                        // every column NULL
  Tag(20240304, ", TagBis, TagUhr", ", '2024-03-04 00:00:00', '2024-03-04 07:00:00'");  // no end: the start
  Ztg(20240306, "'K1', 'B1', 'V1', 'S1'", 12);                                          // a day stored at noon
  Tag(20240306, ", TagVon, TagUhr", ", '2024-03-06 00:00:00', '2024-03-06 07:00:00'", 12);
  Ztg(20240307);
  Ztg(20240307, "'K2', 'B2', 'V2', 'S2'", 6);  // two rows of one day
  Tag(20240307);
  Tag(20240307, "", "", 6);

  for (int32_t day : {20240302, 20240303, 20240304, 20240305, 20240306, 20240307}) {
    SCOPED_TRACE(day);
    const std::string plain = ReadAll(false, day);
    EXPECT_EQ(ReadAll(true, day), plain);
  }
  EXPECT_GT(DayMemoryState().hits, 20);
}

// The person's rows come with one statement per table; the next day's reads,
// as neighbour and as the day itself, need none. A day outside the held ones
// loads the part beyond them.
TEST_F(DayMemoryTest, TheNextDayIsAnsweredFromTheFirstLoad) {
  for (int32_t d = 20240229; d <= 20240312; d = AddDays(d, 1)) {
    Ztg(d);
    Tag(d);
  }
  const uint64_t before = Statements();
  ReadAll(true, 20240301);
  EXPECT_EQ(Statements() - before, 2u);
  ReadAll(true, 20240302);
  ReadAll(true, 20240310);
  EXPECT_EQ(Statements() - before, 2u);
  ReadAll(true, 20240320);
  EXPECT_EQ(Statements() - before, 4u) << "one load per table for the days after the held ones";
  EXPECT_EQ(ReadAll(true, 20240311), ReadAll(false, 20240311));
}

// The run's writes reach the held rows: the day's own frame and flags, the
// zero-point columns, the note minutes, a cleared note, the shift written
// back and a bare day assignment inserted by a sum.
TEST_F(DayMemoryTest, TheHeldRowsReadAsTheRunWroteThem) {
  for (int32_t d = 20240301; d <= 20240305; d = AddDays(d, 1)) {
    Ztg(d);
    Tag(d, ", TagQel, TagTgs", ", 'URL', 480");
  }
  ReadAll(true, 20240302);
  TagSatz flags;
  flags.TagKzv = 1;
  flags.TagFhl = 1;
  flags.TagVab = 7;
  flags.TagNae = 9;
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240302, 20240301, "2200", 20240302, 1, "0615", &flags), 1);
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240303, 20240303, "", 20240303, 0, "", &flags), 1);
  EXPECT_EQ(MemoUpdateNek327TagZeit(kPnr, 20240304, 20240304, "0700", 20240304, 0, "1500"), 1);
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240302, 4, 2), 0);
  EXPECT_EQ(MemoUpdateNek327TagSoll(kPnr, 20240303, TagSollColumn::Tgs, 240), 1);
  EXPECT_EQ(MemoTgmHTmStorno(kPnr, 20240304, 1, "URL"), db::kNoData) << "no note booking: nothing cleared";
  EXPECT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240302, "S2", "B2", ""), 1);
  EXPECT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240309, "S2", "B2", "V2"), 0) << "no row";
  EXPECT_EQ(MemoInsertNek329Ztg(kPnr, 20240305), db::kDuplicateKey);
  EXPECT_EQ(MemoInsertNek329Ztg(kPnr, 20240306), db::kOk);
  db::Db().Commit();
  for (int32_t day : {20240301, 20240302, 20240303, 20240304, 20240305, 20240306, 20240309}) {
    SCOPED_TRACE(day);
    EXPECT_EQ(ReadAll(true, day), ReadAll(false, day));
  }
}

// An update whose rows already hold its values is left out with the result it
// would have had; one that finds no row is made, so its failure is reported
// with the database's own status.
TEST_F(DayMemoryTest, AnUpdateThatChangesNothingIsLeftOut) {
  Ztg(20240302);
  Tag(20240302, ", TagNpk, TagAmp", ", 0, 1");
  Tag(20240303);  // NULL zero-point columns: writing 0 and 1 changes them
  ReadAll(true, 20240302);
  const uint64_t before = Statements();
  EXPECT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240302, "S1", "B1", "V1"), 1);
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240302, 0, 1), db::kOk);
  EXPECT_EQ(Statements(), before);
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240303, 0, 1), db::kOk);
  EXPECT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240304, "S1", "B1", "V1"), 0);
  EXPECT_EQ(db::Db().lastStatus(), db::kNoData);
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240304, 0, 1), db::kNoData);
  EXPECT_EQ(Statements(), before + 3);
  db::Db().Commit();
  EXPECT_EQ(
      tdb->Scalar("MANDANT1", "select TagNpk || '/' || TagAmp from Nek327Tag where TagTag = ?1", {Stamp(20240303)}),
      "0/1");
}

// The day's flag update waits for its zero-point update and goes with it as
// one statement; a commit, any other write of the day records or the end of
// the day write it first, and dropped work drops it.
TEST_F(DayMemoryTest, TheFlagUpdateGoesWithTheZeroPointUpdate) {
  const FailureReport report{"327TagUpd", 1036, "SQLUpdateNek327TabFhl"};
  TagSatz flags;
  flags.TagKom = 1;
  flags.TagVab = 30;
  auto frame = [&](int32_t day) {
    db::Db().Commit();
    return tdb->Scalar(
        "MANDANT1",
        "select coalesce(cast(TagUhr as text), '-') || ' ' || coalesce(cast(TagKom as text), '-') || ' ' || "
        "coalesce(cast(TagNpk as text), '-') || ' ' || coalesce(cast(TagSta as text), '-') || ' ' || "
        "(case when TagLta is null then 'no' else 'lta' end) from Nek327Tag where TagTag = ?1",
        {Stamp(day)});
  };
  for (int32_t d = 20240302; d <= 20240306; d = AddDays(d, 1)) Tag(d);
  ReadAll(true, 20240302);

  uint64_t updates = db::Db().stats().update;
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240302, 20240302, "0800", 20240302, 0, "1600", &flags, &report), 1);
  EXPECT_EQ(MemoUpdateNek327TagLta(kPnr, 20240302), db::kOk);
  EXPECT_EQ(db::Db().stats().update, updates) << "held back";
  const std::string held = ReadAll(true, 20240302);
  EXPECT_NE(held.find("tag 1 [00000001|20240302|20240302|0800|20240302|1600|"), std::string::npos) << held;
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240302, 2, 1), db::kOk);
  EXPECT_EQ(db::Db().stats().update, updates + 1);
  EXPECT_EQ(frame(20240302), Stamp(20240302, 8) + " 1 2 1 lta");
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));

  // A commit before the zero-point update: written first, alone.
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240303, 20240303, "0900", 20240303, 0, "1700", &flags, &report), 1);
  ASSERT_EQ(SQLCommit(), 1);
  EXPECT_EQ(frame(20240303), Stamp(20240303, 9) + " 1 - 1 no");
  // Another day's record written: this one first.
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240304, 20240304, "1000", 20240304, 0, "1800", &flags, &report), 1);
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240305, 20240305, "1000", 20240305, 0, "1800", &flags), 1);
  EXPECT_EQ(frame(20240304), Stamp(20240304, 10) + " 1 - 1 no");
  // Dropped work takes the held update along.
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240306, 20240306, "1100", 20240306, 0, "1900", &flags, &report), 1);
  db::Db().Rollback();
  FlushDayMemory();
  EXPECT_EQ(frame(20240306), "- - - - no");
  EXPECT_EQ(ReadAll(true, 20240306), ReadAll(false, 20240306));
}

// A held-back update the database refuses is made again alone, reported as
// the caller gives it, and the zero-point update is made as before.
TEST_F(DayMemoryTest, ARefusedHeldBackUpdateIsReportedWhenItIsMade) {
  if (tdb->isPg()) {
    tdb->Exec("MANDANT1",
              "create function tag_refuse() returns trigger language plpgsql as $$ begin "
              "raise exception 'refused'; end $$");
    tdb->Exec("MANDANT1",
              "create trigger tag_refuse before update of TagVon on Nek327Tag for each row "
              "execute function tag_refuse()");
  } else {
    tdb->Exec("MANDANT1",
              "create trigger tag_refuse before update of TagVon on Nek327Tag "
              "begin select raise(abort, 'refused'); end");
  }
  Tag(20240302);
  ReadAll(true, 20240302);
  const FailureReport report{"327TagUpd", 1036, "SQLUpdateNek327TabFhl"};
  TagSatz flags;
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240302, 20240302, "0800", 20240302, 0, "1600", &flags, &report), 1);
  EXPECT_EQ(MemoUpdateNek327TagNpkAmp(kPnr, 20240302, 2, 1), db::kOk);
  db::Db().Commit();
  EXPECT_EQ(tdb->Scalar("NEKBASIS", "select LogFkt || ' ' || LogMsg || ' ' || cast(LogTErr as text) from Nek001Log"),
            "SQLUpdateNek327TabFhl 327TagUpd 1036");
  EXPECT_NE(tdb->Scalar("NEKBASIS", "select LogSTxt from Nek001Log").find("refused"), std::string::npos);
  EXPECT_EQ(tdb->Scalar("MANDANT1",
                        "select coalesce(cast(TagVon as text), '-') || ' ' || cast(TagNpk as text) "
                        "from Nek327Tag"),
            "- 2");
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));
}

// Dropped open work, another person and a fresh request read the rows anew.
TEST_F(DayMemoryTest, WhatMayHaveChangedIsReadAfresh) {
  Ztg(20240302);
  Tag(20240302);
  tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values ('00000002', ?1)", {Stamp(20240302)});
  ReadAll(true, 20240302);
  TagSatz flags;
  flags.TagFhl = 1;
  ASSERT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240302, 20240302, "0800", 20240302, 0, "1600", &flags), 1);
  ASSERT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240302, "S9", "B1", "V1"), 1);
  db::Db().Rollback();
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));

  tdb->Exec("MANDANT1", "update Nek327Tag set TagQel = 'KR'");
  ZtgSatz other;
  EXPECT_EQ(MemoReadNek329Ztg("00000002", 20240302, &other), 1);
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302)) << "another person in between";

  tdb->Exec("MANDANT1", "update Nek327Tag set TagQel = 'AZ'");
  ClearDayMemory();
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));
}

// A day record of an older level (no TagVab, TagNae) is held at that level.
TEST_F(DayMemoryTest, AnOlderLevelIsHeldAsTheReaderReadsIt) {
  tdb->DropColumns("MANDANT1", "Nek327Tag", {"TagVab", "TagNae"});
  Ztg(20240302);
  Tag(20240302, ", TagVon, TagUhr", ", '2024-03-02 00:00:00', '2024-03-02 07:00:00'");
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));
  TagSatz flags;
  flags.TagVab = 5;
  EXPECT_EQ(MemoUpdateNek327TagFhl(kPnr, 20240302, 20240302, "0800", 20240302, 0, "1600", &flags), 1);
  EXPECT_EQ(ReadAll(true, 20240302), ReadAll(false, 20240302));
}

// A load that fails leaves every read to its statement: the error is made
// and reported by each read as before.
TEST_F(DayMemoryTest, AFailedLoadLeavesTheReadsToTheStatements) {
  tdb->DropColumns("MANDANT1", "Nek327Tag", {"TagAmp"});
  Ztg(20240302);
  Tag(20240302);
  const std::string memory = ReadAll(true, 20240302);
  EXPECT_EQ(memory, ReadAll(false, 20240302));
  EXPECT_NE(memory.find("tag 0 [|0|0||0||00|OLD|0|0|0|0|0] -904"), std::string::npos) << memory;
  const uint64_t before = Statements();
  ReadAll(true, 20240303);
  EXPECT_EQ(Statements() - before, 4u) << "the day record's readers go to the database, the assignment's do not";
}

std::string NpkText(const BsdNpkSatz& b) {
  return std::to_string(b.Npk) + "|" + std::to_string(b.Npb) + "|" + b.Zkn.c_str() + "|" + std::to_string(b.Tgn) + "|" +
         b.Amp.c_str() + "|" + std::to_string(b.Grv) + "|" + std::to_string(b.Grb) + "|" + std::to_string(b.Gev) + "|" +
         std::to_string(b.Geb) + "|" + b.Nk1.c_str() + std::to_string(b.Ns1) + "|" + b.Nk2.c_str() +
         std::to_string(b.Ns2) + "|" + b.Nk3.c_str() + std::to_string(b.Ns3);
}

std::string ReadNpk(bool memory, int32_t day) {
  BsdNpkSatz b;
  b.Npk = 99;
  b.Zkn = "OLD";
  const int32_t rc = memory ? MemoReadNek150BsdNPK(kPnr, day, &b) : SQLReadNek150BsdNPK(kPnr, day, &b);
  return Outcome(rc, NpkText(b));
}

class ZeroPointModelTest : public DayMemoryTest {
 protected:
  void SetUp() override {
    DayMemoryTest::SetUp();
    if (IsSkipped()) return;
    qel::Run().szAktSchema = "MANDANT1";
    ClearMasterDataMemory();
    tdb->Exec("MANDANT1",
              "insert into Nek150Bsd (BsdNum, BsdNpk, BsdNpb, BsdZkn, BsdTgn, BsdAmp, BsdGrv, BsdGrb, BsdGev, BsdGeb, "
              "BsdNk1, BsdNs1, BsdNk2, BsdNs2, BsdNk3, BsdNs3) values "
              "('B1', 1, 2, 'GLZ', 3, 'AMP', 4, 5, 6, 7, 'K1', 8, 'K2', 9, 'K3', 10), "
              "('', 11, 12, 'LEE', 13, 'AML', 14, 15, 16, 17, 'L1', 18, 'L2', 19, 'L3', 20)");
    tdb->Exec("MANDANT1", "insert into Nek150Bsd (BsdNum) values ('BN')");  // every setting NULL
    Ztg(20240302);                                                          // a model
    Ztg(20240303, "'K1', 'BN', 'V1', 'S1'");                                // a model without settings
    Ztg(20240305, "'K1', NULL, 'V1', 'S1'");  // no code: joins no model, not the empty one
    Ztg(20240306, "'K1', '', 'V1', 'S1'");    // the empty code joins the empty number
    Ztg(20240307, "'K1', 'BX', 'V1', 'S1'");  // a code without a model
    Ztg(20240308);
    Ztg(20240308, "'K1', 'BN', 'V1', 'S1'", 6);  // two rows of one day
    Ztg(20240309, "'K1', 'B1', NULL, NULL");     // NULL beside the code
  }
  void TearDown() override {
    ClearMasterDataMemory();
    DayMemoryTest::TearDown();
  }
  void ExpectAsTheStatement() {
    // 20240304 has no assignment.
    for (int32_t day : {20240302, 20240303, 20240304, 20240305, 20240306, 20240307, 20240308, 20240309}) {
      SCOPED_TRACE(day);
      const std::string memory = ReadNpk(true, day);
      EXPECT_EQ(memory, ReadNpk(false, day));
    }
  }
};

// The day's zero-point settings from the held assignment and the remembered
// model give the join's answer, including after the day wrote its code back.
TEST_F(ZeroPointModelTest, TheMemoryAnswersAsTheJoin) {
  ExpectAsTheStatement();
  EXPECT_EQ(ReadNpk(true, 20240305), "1403 [0|0||0||0|0|0|0|0|0|0] 1403 no data found");
  EXPECT_EQ(ReadNpk(true, 20240308).substr(0, 5), "-1422");
  ASSERT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240302, "S1", "BN", "V1"), 1);
  ASSERT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240305, "S1", "", "V1"), 1);
  ASSERT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240306, "S1", "BX", "V1"), 1);
  ASSERT_EQ(MemoUpdateNek329ZtgAzt(kPnr, 20240307, "S1", "B1", "V1"), 1);
  ExpectAsTheStatement();
  EXPECT_EQ(ReadNpk(true, 20240305).substr(0, 4), "0 [1") << "the empty code written back joins the empty number";

  // A day whose model is known sends nothing, nor does a day without assignment.
  const uint64_t before = Statements();
  for (int32_t day : {20240302, 20240304, 20240307, 20240309}) ReadNpk(true, day);
  EXPECT_EQ(Statements(), before);
  SetDayMemoryOn(false);
  ReadNpk(true, 20240302);
  EXPECT_EQ(Statements(), before + 1) << "without the day memory the statement answers";
  SetDayMemoryOn(true);
}

// On a schema without the three limits both read the older columns; where
// the settings cannot be read at all, each read is made and fails as the join.
TEST_F(ZeroPointModelTest, AnOlderLevelAndAFailingReadAsTheJoin) {
  tdb->DropColumns("MANDANT1", "Nek150Bsd", {"BsdNk1", "BsdNs1", "BsdNk2", "BsdNs2", "BsdNk3", "BsdNs3"});
  ExpectAsTheStatement();
  EXPECT_EQ(ReadNpk(true, 20240302), "0 [1|2|GLZ|3|AMP|4|5|6|7|0|0|0] 0 ");

  tdb->DropColumns("MANDANT1", "Nek150Bsd", {"BsdGeb"});
  ClearMasterDataMemory();
  ExpectAsTheStatement();
  const uint64_t before = Statements();
  EXPECT_EQ(ReadNpk(true, 20240302).substr(0, 4), "-904");
  EXPECT_EQ(ReadNpk(true, 20240302).substr(0, 4), "-904");
  EXPECT_EQ(Statements(), before + 2);
}

// A range evaluated with the memory writes the rows and logs the reports that
// one reading every row gives, with fewer statements.
struct RunOutcome {
  std::string rows, trace;
  uint64_t statements = 0;
};

bool Evaluate(bool memory, RunOutcome& out, std::string& why) {
  auto db = e2e::MemoryRunClient(why);
  if (!db) return false;
  e2e::LoopWorld w{*db};
  w.Base();
  for (const char* p : {"00000001", "00000002"}) {
    w.Person(p, 20240101);
    w.Days(p, 20240301, 20240320);
  }
  // Come and go on most days, a night running into the next day, a day
  // without its record.
  for (int32_t d = 20240304; d <= 20240315; d = AddDays(d, 1)) {
    if (d == 20240309 || d == 20240310) continue;
    const bool night = d == 20240312;
    const int32_t end = night ? AddDays(d, 1) : d;
    for (auto [day, hh, fkt] : {std::tuple{d, night ? 22 : 7, 1}, std::tuple{end, night ? 6 : 16, 2}})
      db->Exec("MANDANT1",
               "insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchDat, BchErf) "
               "values ('00000001', ?1, ?2, cast(?3 as integer), 'K', ?4, 'TERMINAL')",
               {Stamp(day), Stamp(day, hh), std::to_string(fkt), Stamp(20240301)});
  }
  db->Exec("MANDANT1", "delete from Nek327Tag where TagPnr = '00000002' and TagTag = ?1", {Stamp(20240308)});
  SetDayMemoryOn(memory);
  const e2e::RangeRun run = e2e::RunTwoPersons(*db, 20240304, 20240317);
  out.trace = run.trace;
  out.statements = run.statements;
  out.rows += e2e::RowLines(
      *db, "MANDANT1",
      {
          "select ZtgPnr, ZtgVon, ZtgAzt, ZtgBsd, ZtgVra from Nek329Ztg order by ZtgPnr, ZtgVon",
          "select TagPnr, TagTag, TagVon, TagUhr, TagBis, TagEnd, TagKzv, TagPzv, TagOne, TagKom, TagGeh, TagFhl, "
          "TagNpk, TagAmp, TagVab, TagNae, TagSta, TagErf from Nek327Tag order by TagPnr, TagTag",
          "select BupPnr, BupVon, BupUhr, BupBis, BupEnd from Nek328Bup order by BupPnr, BupVon, BupUhr",
      });
  out.rows += e2e::RowLines(*db, "NEKBASIS",
                            {"select LogPnr, LogDtm, LogFkt, LogTErr, LogMsg, LogSErr, LogSTxt "
                             "from Nek001Log order by LogStz"});
  test::ResetProcessState();
  return true;
}

TEST(DayMemoryRunTest, RangeWithTheMemoryWritesWhatTheStatementsWrite) {
  RunOutcome with, without;
  std::string why;
  if (!Evaluate(false, without, why)) GTEST_SKIP() << why;
  ASSERT_TRUE(Evaluate(true, with, why)) << why;
  EXPECT_EQ(with.rows, without.rows);
  EXPECT_EQ(with.trace, without.trace);
  EXPECT_NE(with.rows.find("1015"), std::string::npos) << "the missing day record is reported on its day";
  EXPECT_LT(with.statements + 100, without.statements) << with.statements << " " << without.statements;
}

}  // namespace
}  // namespace qel
