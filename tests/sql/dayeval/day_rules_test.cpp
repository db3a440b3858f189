/*
 * Checks single-row readers and cursors for day rules against test tables in four client schemas.
 * The fixture fills the schemas alike; tests then drop columns from some of them, switch the
 * session with SetSchema and compare whole records, flattened to text by Fields, with an expected
 * list. Columns a schema lacks must come back as 0 or empty, and the session's select counter
 * shows that the search for a readable column set happens once per schema. Success codes differ
 * between readers: some return 1 for a row and 0 for failure, others 0 for a row and 1403 for
 * none.
 */
#include "sql/dayeval/day_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/session.h"
#include "support/test_db.h"

namespace qel {
namespace {

std::string N(int32_t v) { return std::to_string(v); }

// The order must stay that of the values in kAzpRow, because tests address fields by position:
// index 19 is AzpZmt, which the level test blanks.
std::vector<std::string> Fields(const AzpSatz& r) {
  return {r.AzpNum.c_str(), N(r.AzpMin),      N(r.AzpVor), N(r.AzpNac), N(r.AzpVer),
          N(r.AzpTkt),      N(r.AzpTok),      N(r.AzpTog), N(r.AzpMtk), N(r.AzpMax),
          N(r.AzpWeg),      r.AzpWkt.c_str(), N(r.AzpVhm), N(r.AzpVht), N(r.AzpGmz),
          r.AzpTxt.c_str(), r.AzpKtx.c_str(), N(r.AzpZgs), N(r.AzpTak), r.AzpZmt.c_str()};
}

// Positions matter here too: BreakModelFourLevels sets indexes 12 to 16 (PsmBup, PsmUzi, PsmZui,
// PsmGkz, PsmZpp) to "0" for the columns it dropped.
std::vector<std::string> Fields(const PsmSatz& r) {
  return {r.PsmNum.c_str(), N(r.PsmAnz), N(r.PsmVar), N(r.PsmGeb), N(r.PsmAnt), N(r.PsmOps),
          N(r.PsmUnt),      N(r.PsmAni), N(r.PsmBez), N(r.PsmAnw), N(r.PsmZsb), r.PsmZkt.c_str(),
          N(r.PsmBup),      N(r.PsmUzi), N(r.PsmZui), N(r.PsmGkz), N(r.PsmZpp)};
}

// Not a plain image of the table row: the ninth stored value, PseBez, is not listed, so index 8 is
// PseAfu, and PseMrk at the end has no value in the inserted rows.
std::vector<std::string> Fields(const PseSatz& r) {
  return {r.PseNum.c_str(), N(r.PseLfd), N(r.PseVon), N(r.PseBis), N(r.PseMin),      N(r.PseMax),
          N(r.PseInt),      N(r.PsePse), N(r.PseAfu), N(r.PseBpu), r.PseZkt.c_str(), N(r.PseMrk)};
}

// Without a column list the values follow the table's column order. The numbers equal their
// zero-based position, so a column read into the wrong field shows up as a wrong number.
const char* kAzpRow =
    "insert into Nek141Azp values ('AZ1', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 'WKT', 12, 13, 14, 'Gleitzeit', 'GLZ', 17, "
    "18, 'ZMT')";
const std::vector<std::string> kAzp = {"AZ1", "1",   "2",  "3",  "4",  "5",         "6",   "7",  "8",  "9",
                                       "10",  "WKT", "12", "13", "14", "Gleitzeit", "GLZ", "17", "18", "ZMT"};
// The columns that tests drop later (the last five) hold 13, 14, 15, 1 and 17. None is 0, so a
// field that was not read can be told from one that was.
const char* kPsmRow = "insert into Nek142Psm values ('P1', 2, 3, 1, 5, 6, 1, 8, 30, 360, 1, 'PZK', 13, 14, 15, 1, 17)";
const std::vector<std::string> kPsm = {"P1",  "2", "3",   "1",  "5",  "6",  "1", "8", "30",
                                       "360", "1", "PZK", "13", "14", "15", "1", "17"};

// Starts every test with the same working time rule, break model and three segments in all four
// schemas. MANDANT1 keeps its full columns throughout; the others are cut down where a test needs
// an older level.
class DayRulesTest : public test::DbTest {
 protected:
  std::vector<std::string> Clients() const override { return {"MANDANT1", "MANDANT2", "MANDANT3", "MANDANT4"}; }
  void SetUp() override {
    DbTest::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself
    // before it uses tdb.
    if (IsSkipped()) return;
    for (const char* c : {"MANDANT1", "MANDANT2", "MANDANT3", "MANDANT4"}) {
      tdb->Exec(c, kAzpRow);
      tdb->Exec(c, kPsmRow);
      // Segments stored out of order.
      tdb->Exec(c, "insert into Nek143Pse values ('P1', 3, 720, 780, 30, 45, 0, 0, 9, 1, 0, 'PZ3')");
      tdb->Exec(c, "insert into Nek143Pse values ('P1', 1, 0, 0, 0, 0, 360, 30, 7, 0, 1, 'PZ1')");
      // Names only four columns, which leaves the rest NULL, and its end (60) is below its start
      // (1320). Both must come back without failing the read or changing the order.
      tdb->Exec(c, "insert into Nek143Pse (PseNum, PseLfd, PseVon, PseBis) values ('P1', 2, 1320, 60)");
    }
  }
};

TEST_F(DayRulesTest, OffsettingRule) {
  tdb->Exec("MANDANT1",
            "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fc1, Vr1Fc2, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Zzp) values ('VR1', "
            "'AT', 'F1', 'F2', 'FHL', 'ZGS', 'MZP', 'ZZP')");
  tdb->Exec("MANDANT1",
            "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fc1, Vr1Fc2, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Zzp) values ('VR1', "
            "'FT', 'F1', NULL, 'FHL', NULL, 'MZP', NULL)");
  // Two identical rows make the key VR2/AT ambiguous, which a single-row read has to report as
  // failure.
  tdb->Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp) values ('VR2', 'AT')");
  tdb->Exec("MANDANT1", "insert into Nek151Vr1 (Vr1Num, Vr1Ttp) values ('VR2', 'AT')");
  Vr1Satz r;
  ASSERT_EQ(SQLReadNek151Vr1("VR1", "AT", &r), 1);
  EXPECT_EQ(std::vector<std::string>({r.Vr1Num.c_str(), r.Vr1Ttp.c_str(), r.Vr1Fc1.c_str(), r.Vr1Fc2.c_str(),
                                      r.Vr1Fhl.c_str(), r.Vr1Zgs.c_str(), r.Vr1Mzp.c_str(), r.Vr1Zzp.c_str()}),
            std::vector<std::string>({"VR1", "AT", "F1", "F2", "FHL", "ZGS", "MZP", "ZZP"}));
  // NULL columns: the read succeeds with those fields empty.
  ASSERT_EQ(SQLReadNek151Vr1("VR1", "FT", &r), 1);
  // r still holds the AT row with F2, ZGS and ZZP, so the empty fields prove that NULL overwrites
  // older values.
  EXPECT_EQ(r.Vr1Zgs, "");
  EXPECT_EQ(r.Vr1Fc2, "");
  EXPECT_EQ(r.Vr1Zzp, "");
  EXPECT_EQ(r.Vr1Mzp, "MZP");
  // No row for the day type, and two rows for one: failure, record as it was.
  EXPECT_EQ(SQLReadNek151Vr1("VR1", "XX", &r), 0);
  EXPECT_EQ(SQLReadNek151Vr1("VR2", "AT", &r), 0);
  EXPECT_EQ(r.Vr1Ttp, "FT");
}

TEST_F(DayRulesTest, WorkingTimeRuleLevels) {
  AzpSatz r;
  ASSERT_EQ(SQLReadNek141Azp("AZ1", &r), 1);
  EXPECT_EQ(Fields(r), kAzp);
  // A value the table does not hold, so the check after the failed read can tell an untouched
  // record from a rewritten one.
  r.AzpMin = -3;
  EXPECT_EQ(SQLReadNek141Azp("AZ9", &r), 0);
  EXPECT_EQ(r.AzpMin, -3);

  tdb->DropColumns("MANDANT2", "Nek141Azp", {"AzpZmt"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  ASSERT_EQ(SQLReadNek141Azp("AZ1", &r), 1);
  std::vector<std::string> want = kAzp;
  want[19] = "";
  EXPECT_EQ(Fields(r), want);
  // Counted from here because the read above may need an extra statement to find the lower level.
  // The repeat must take exactly one, which shows that the level is remembered.
  uint64_t before = s->stats().select;
  ASSERT_EQ(SQLReadNek141Azp("AZ1", &r), 1);
  EXPECT_EQ(s->stats().select - before, 1u);

  // The lowered level belongs to MANDANT2 alone: back on MANDANT1 the dropped column must be read
  // again.
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  ASSERT_EQ(SQLReadNek141Azp("AZ1", &r), 1);
  EXPECT_EQ(r.AzpZmt, "ZMT");
}

TEST_F(DayRulesTest, BreakModelFourLevels) {
  struct Level {
    const char* schema;
    std::vector<std::string> drop;
    std::vector<int> zero;  // fields the level does not read
    // One attempt for each level that fails plus the one that succeeds. MANDANT4 lacks columns of
    // the three upper levels, so its first read takes 3 + 1 = 4 selects.
    uint64_t statements;    // of the first read
  } levels[] = {
      {"MANDANT2", {"PsmZpp"}, {16}, 2},
      {"MANDANT3", {"PsmZpp", "PsmGkz"}, {15, 16}, 3},
      {"MANDANT4", {"PsmZpp", "PsmGkz", "PsmBup", "PsmUzi", "PsmZui"}, {12, 13, 14, 15, 16}, 4},
  };
  for (const auto& l : levels) tdb->DropColumns(l.schema, "Nek142Psm", l.drop);
  for (const auto& l : levels) {
    ASSERT_EQ(s->SetSchema(l.schema), 0);
    std::vector<std::string> want = kPsm;
    // The indexes are positions in Fields(PsmSatz), so the list in zero must name the same columns
    // as drop.
    for (int i : l.zero) want[i] = "0";
    PsmSatz r;
    uint64_t before = s->stats().select;
    ASSERT_EQ(SQLReadNek142Psm("P1", &r), 1) << l.schema;
    EXPECT_EQ(s->stats().select - before, l.statements) << l.schema;
    EXPECT_EQ(Fields(r), want) << l.schema;
    before = s->stats().select;
    ASSERT_EQ(SQLReadNek142Psm("P1", &r), 1) << l.schema;
    EXPECT_EQ(s->stats().select - before, 1u) << l.schema;
  }
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  PsmSatz r;
  ASSERT_EQ(SQLReadNek142Psm("P1", &r), 1);
  EXPECT_EQ(Fields(r), kPsm);
  r.PsmAnz = 77;
  EXPECT_EQ(SQLReadNek142Psm("P9", &r), 0);
  EXPECT_EQ(r.PsmAnz, 77);

  // PsmBup alone: NULL gives 0; an unknown model leaves the output.
  s->Commit();
  tdb->Exec("MANDANT1", "insert into Nek142Psm (PsmNum) values ('P2')");
  int32_t bup = -1;
  // This reader reports success as 0, the opposite of SQLReadNek142Psm, and gives 1403 for an
  // unknown model.
  EXPECT_EQ(SQLReadNek142PsmBup("P1", &bup), 0);
  EXPECT_EQ(bup, 13);
  EXPECT_EQ(SQLReadNek142PsmBup("P2", &bup), 0);
  EXPECT_EQ(bup, 0);
  bup = -1;
  EXPECT_EQ(SQLReadNek142PsmBup("P9", &bup), 1403);
  EXPECT_EQ(bup, -1);
}

TEST_F(DayRulesTest, BreakSegmentsInOrderAtBothLevels) {
  // Walks the cursor to its end and leaves the code that stopped it in *last, so callers can tell
  // a normal end (1403) from an error.
  auto readAll = [](const char* psm, int32_t* last) {
    std::vector<std::vector<std::string>> out;
    SQLOpenNek143Pse(psm);
    // One record serves all fetches: the second segment is mostly NULL and would show 360, 30 and
    // PZ1 of the first if a fetch did not clear it.
    PseSatz p;
    while ((*last = SQLFetchNek143Pse(&p)) == 0) out.push_back(Fields(p));
    SQLCloseNek143Pse();
    return out;
  };
  int32_t last = 0;
  auto segs = readAll("P1", &last);
  EXPECT_EQ(last, 1403);
  std::vector<std::vector<std::string>> want = {
      {"P1", "1", "0", "0", "0", "0", "360", "30", "0", "1", "PZ1", "0"},
      {"P1", "2", "1320", "60", "0", "0", "0", "0", "0", "0", "", "0"},
      {"P1", "3", "720", "780", "30", "45", "0", "0", "1", "0", "PZ3", "0"},
  };
  EXPECT_EQ(segs, want);
  // An unknown model is no error of the open; the first fetch simply reports the end.
  EXPECT_TRUE(readAll("P9", &last).empty());
  EXPECT_EQ(last, 1403);

  tdb->DropColumns("MANDANT2", "Nek143Pse", {"PseAfu", "PseBpu", "PseZkt"});
  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  // Indexes 8, 9 and 10 are PseAfu, PseBpu and PseZkt, the columns just dropped.
  for (auto& w : want) w[8] = w[9] = "0", w[10] = "";
  EXPECT_EQ(readAll("P1", &last), want);

  // An open that fails makes every fetch fail.
  s->Commit();
  tdb->Exec("MANDANT2", "drop table Nek143Pse");
  PseSatz p;
  // The session is still on MANDANT2, whose table is now gone. For this cursor 0 means the open
  // failed, and the close still returns 1.
  EXPECT_EQ(SQLOpenNek143Pse("P1"), 0);
  EXPECT_EQ(SQLFetchNek143Pse(&p), -9999);
  EXPECT_EQ(SQLCloseNek143Pse(), 1);
}

TEST_F(DayRulesTest, SecondSegmentCursor) {
  s->Commit();
  // Gives the second segment a PseBez of its own, while its PseInt and PsePse stay NULL and are
  // expected as 0.
  tdb->Exec("MANDANT1", "update Nek143Pse set PseBez = 5 where PseLfd = 2");
  int32_t lfd = -1, bez = -1, von = -1, bis = -1, iv = -1, pse = -1;
  EXPECT_EQ(SQLFetchNek143Pse2(&lfd, &bez, &von, &bis, &iv, &pse), -1001);  // not open
  // Here 0 means success for open and close, unlike the first segment cursor, where a failed open
  // returns 0.
  ASSERT_EQ(SQLOpenNek143Pse2("P1"), 0);
  std::vector<std::vector<int32_t>> rows;
  int32_t rc;
  while ((rc = SQLFetchNek143Pse2(&lfd, &bez, &von, &bis, &iv, &pse)) == 0)
    rows.push_back({lfd, bez, von, bis, iv, pse});
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(SQLCloseNek143Pse2(), 0);
  // Column order is that of the fetch arguments. The second value is PseBez, which the PseSatz
  // cursor does not show.
  std::vector<std::vector<int32_t>> want = {{1, 7, 0, 0, 360, 30}, {2, 5, 1320, 60, 0, 0}, {3, 9, 720, 780, 0, 0}};
  EXPECT_EQ(rows, want);
}

TEST_F(DayRulesTest, PersonalCorrections) {
  // Only the first two rows match person and day; the third differs in the day, the fourth in the
  // person. Number 3 is stored before 1 to show that the cursor sorts.
  const char* rows[] = {
      "insert into Nek323Gps values ('4711', '2024-03-05 00:00:00', 3, 700, 760, 20, 40, 0, 0)",
      "insert into Nek323Gps values ('4711', '2024-03-05 00:00:00', 1, NULL, NULL, 0, 0, 300, 25)",
      "insert into Nek323Gps values ('4711', '2024-03-06 00:00:00', 1, 1, 1, 1, 1, 1, 1)",
      "insert into Nek323Gps values ('0815', '2024-03-05 00:00:00', 2, 1, 1, 1, 1, 1, 1)",
  };
  for (const char* r : rows) tdb->Exec("MANDANT1", r);
  ASSERT_EQ(SQLOpenNek323Gps("4711", 20240305), 1);
  std::vector<GpsSatz> got;
  GpsSatz g;
  g.GpsVon = 99;
  int32_t rc;
  while ((rc = SQLFetchNek323Gps(&g)) == 0) got.push_back(g);
  EXPECT_EQ(rc, 1403);
  EXPECT_EQ(SQLCloseNek323Gps(), 1);
  // Must be an ASSERT, since the lines below index got[0] and got[1].
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].GpsPnr, "4711");
  EXPECT_EQ(got[0].GpsDtm, 20240305);
  EXPECT_EQ(got[0].GpsLfd, 1);
  EXPECT_EQ(got[0].GpsVon, 0);  // NULL: the cleared value
  EXPECT_EQ(got[0].GpsInt, 300);
  EXPECT_EQ(got[0].GpsPse, 25);
  EXPECT_EQ(std::vector<int32_t>({got[1].GpsLfd, got[1].GpsVon, got[1].GpsBis, got[1].GpsMin, got[1].GpsMax}),
            std::vector<int32_t>({3, 700, 760, 20, 40}));

  // A day without corrections still opens with 1 and ends at the first fetch; only a fetch after
  // the close gives -9999.
  ASSERT_EQ(SQLOpenNek323Gps("4711", 20240307), 1);
  EXPECT_EQ(SQLFetchNek323Gps(&g), 1403);
  SQLCloseNek323Gps();
  EXPECT_EQ(SQLFetchNek323Gps(&g), -9999);
}

}  // namespace
}  // namespace qel
