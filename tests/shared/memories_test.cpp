// Each event makes exactly the memories forget that it can make stale: a
// memory left holding rows across a new request, another schema or dropped
// work would answer with what is no longer in the database.
#include "shared/memories.h"

#include <gtest/gtest.h>

#include "db/session.h"
#include "platform/clock.h"
#include "shared/code_memory.h"
#include "shared/day_memory.h"
#include "shared/master_data_memory.h"
#include "shared/person_memory.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "shared/sql_hlp.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

constexpr const char* kPnr = "00000001";
constexpr int32_t kDay = 20240305;

// Prepares one code, one day row and one Bsv row of the same person, so that Fill has something to
// load, and sets the run's range to that single day.
class MemoriesTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    qel::Run().szAktSchema = "MANDANT1";
    qel::Run().lVon = qel::Run().lBis = kDay;
    platform::SetFixedTime(test::LocalStamp(20240320, 12));
    tdb->Exec("MANDANT1", "insert into Nek131Fcd (FcdNum, FcdTyp) values ('K', 1)");
    tdb->Exec("MANDANT1", "insert into Nek329Ztg (ZtgPnr, ZtgVon) values (?1, ?2)", {kPnr, Stamp(kDay)});
    tdb->Exec("MANDANT1", "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr) values (?1, ?2, 'K1')",
              {kPnr, Stamp(20240101)});
  }
  // Every memory holds something of the person's day.
  void Fill() {
    // Loads the memories through their ordinary readers and then asserts that each holds
    // something. Without these checks an empty memory would pass as one that has forgotten.
    FcdSatz f;
    ASSERT_EQ(MemoReadNek131Fcd("K", &f), 1);
    BeginPerson(kPnr);
    BsvSatz b;
    MemoReadNek310Bsv(kPnr, kDay, &b);
    ZtgSatz z;
    ASSERT_EQ(MemoReadNek329Ztg(kPnr, kDay, &z), 1);
    // No such rows are inserted; the delete is called so that the row days are loaded, as the last
    // check confirms.
    MemoDeleteNek331Zka(kPnr, kDay);
    ASSERT_FALSE(Memory().answers.empty());
    ASSERT_TRUE(PersonMem().bsvLoaded);
    ASSERT_TRUE(DayMemoryState().ztg.loaded);
    ASSERT_TRUE(RowDays().loaded);
  }
};

TEST_F(MemoriesTest, EachEventForgetsWhatItMakesStale) {
  // Person and request events are raised directly, while schema switch, rollback and commit go
  // through the real calls, which tests that those raise their events too. A rollback drops the
  // day's data but keeps master and person rows; a commit drops nothing.
  struct Case {
    const char* what;
    void (*raise)();
    bool master, personRows, personServed, day, rowDays;  // still held afterwards
  } cases[] = {
      {"request start", [] { RaiseMemoryEvent(MemoryEvent::RequestStart); }, false, false, false, false, false},
      {"schema switch", [] { ASSERT_EQ(SQLChangeSchema("MANDANT2"), 0); }, false, false, true, false, false},
      {"person start", [] { RaiseMemoryEvent(MemoryEvent::PersonStart); }, true, false, true, false, true},
      {"person end", [] { RaiseMemoryEvent(MemoryEvent::PersonEnd); }, true, false, false, true, true},
      {"rollback", [] { db::Db().Rollback(); }, true, true, true, false, false},
      {"commit", [] { db::Db().Commit(); }, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier case may have left the session in the other schema and emptied memories, so each
    // case starts from the first schema and fills again.
    ASSERT_EQ(SQLChangeSchema("MANDANT1"), 0);
    qel::Run().szAktSchema = "MANDANT1";
    Fill();
    c.raise();
    // Only the schema switch makes the two differ; the run state then follows the session.
    if (db::Db().schema() != "MANDANT1") qel::Run().szAktSchema = db::Db().schema();
    EXPECT_EQ(!Memory().answers.empty(), c.master);
    EXPECT_EQ(PersonMem().bsvLoaded, c.personRows);
    // The person being served is tracked apart from the loaded rows: a schema switch drops the
    // rows but keeps the number, and the person's end clears both.
    EXPECT_EQ(!PersonMem().pnr.empty(), c.personServed);
    EXPECT_EQ(DayMemoryState().ztg.loaded, c.day);
    EXPECT_EQ(RowDays().loaded, c.rowDays);
  }
}

// The tests' process reset switches every memory back on and empties it.
TEST_F(MemoriesTest, TheProcessResetSwitchesEveryMemoryOn) {
  // Filled first and then switched off, so the reset has to turn the switches back on and leave
  // nothing held.
  Fill();
  SetMasterDataMemoryOn(false);
  SetDayMemoryOn(false);
  SetRowDaysMemoryOn(false);
  SetPersonMemoryOn(false);
  ResetMemories();
  EXPECT_TRUE(Memory().on && DayMemoryState().on && RowDays().on && PersonMem().on);
  EXPECT_TRUE(Memory().answers.empty());
  EXPECT_FALSE(DayMemoryState().ztg.loaded || RowDays().loaded || PersonMem().bsvLoaded);
}

}  // namespace
}  // namespace qel
