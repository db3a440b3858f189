// The master data readers answered from memory: the second read sends no
// statement and gives what the reader gives, a failing read is made every
// time, and another schema or a new request reads afresh.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "db/session.h"
#include "shared/calendar_memory.h"
#include "shared/circle_memory.h"
#include "shared/code_memory.h"
#include "shared/master_data_memory.h"
#include "shared/run_state.h"
#include "shared/shift_memory.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/dayeval/standby.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Stamp;

std::string N(int32_t n) { return std::to_string(n); }

// Two schemas hold the same keys with different values, and each reader in the list below finds
// one row that exists and, for most, a key that does not.
class RememberedReadsTest : public test::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    if (IsSkipped()) return;
    // The run state names the schema separately from the session. The schema test compares against
    // this name to decide whether it must switch, so both have to start out in agreement.
    qel::Run().szAktSchema = "MANDANT1";
    qel::Run().dProduktVersion = 5.2;
    tdb->AddCalendar(20240101, 20240331);
    tdb->Exec("NEKBASIS",
              "insert into Nek102Whl (FtxNumSpr, FtxWhl, FtxSpr, FtxDok) values (8, 1018, 1, 'Modell fehlt')");
    for (const char* m : {"MANDANT1", "MANDANT2"}) {
      // The eighth character is the digit of the schema name, so GLZ gets balance number 1 in
      // MANDANT1 and 3 in MANDANT2. NUL and NON add a number of 9 and a NULL.
      const std::string snr = m[7] == '1' ? "1" : "3";
      tdb->Exec(m, "insert into Nek130Zkt (ZktNum, ZktSnr) values ('GLZ', " + snr + "), ('NUL', 9), ('NON', NULL)");
    }
    const std::string M = "MANDANT1";
    tdb->Exec(M, "insert into O1001AbrKreis (AkrNum, AkrAzr, AkrTag, AkrTxt) values ('A', 1, 15, 'Kreis A')");
    tdb->Exec(M, "insert into Nek330Abr (AbrAkr, AbrNum, AbrVon, AbrBis, AbrSts) values ('A', 3, ?1, ?2, 1)",
              {Stamp(20240301), Stamp(20240331)});
    tdb->Exec(M, "insert into Nek161Wpl (WplAgr, WplTag, WplGvo, WplAzt, WplVra) values ('G1', 2, ?1, 'F', 'V1')",
              {Stamp(20240101)});
    // Two versions of one shift: 360 applies from 1 January and 420 from 5 March, which puts the
    // change between the two days that the shift read asks for.
    tdb->Exec(M,
              "insert into Nek140Azv (AzvNum, AzvGvo, AzvMav, AzvMab) values ('F', ?1, 360, 840), ('F', ?2, 420, 900)",
              {Stamp(20240101), Stamp(20240305)});
    tdb->Exec(M, "insert into Nek162Ers (ErsAgr, ErsAzt, ErsAze) values ('G1', 'F', 'S'), ('G1', 'F', 'N')");
    tdb->Exec(M, "insert into Nek131Fcd (FcdNum, FcdTyp, FcdFcd) values ('K', 2, 27)");
    tdb->Exec(M, "insert into Nek156Jaz (JazMod, JazBeg, JazSol) values ('J1', ?1, 100)", {Stamp(20240101)});
    tdb->Exec(M, "insert into Nek151Vr1 (Vr1Num, Vr1Ttp, Vr1Fhl) values ('V1', 'AT', 'FEH')");
    tdb->Exec(M, "insert into Nek150Bsd (BsdNum, BsdWoa, BsdZfm, BsdNmv) values ('B1', 5, 2, 1)");
  }
  uint64_t Statements() { return db::Db().stats().Statements(); }
};

// A read through a wrapper as text: its result, its outputs (from values the
// caller had before) and the status the session keeps after it. Each read is
// a statement of its own, before the text is put together.
using Read = std::function<std::string()>;

std::string Last() { return " last " + N(db::Db().lastStatus()); }

// Outputs hold another value before each read, so that a remembered "no row"
// that wrote them would show.
int32_t Prior() {
  // Yields 101, 102 and so on, a new value for each read. With a constant, an output wrongly
  // filled from an earlier read could equal the preset and go unnoticed.
  static int32_t n = 100;
  return ++n;
}
// Replaces an untouched preset by a fixed word. The presets differ from read to read, so printing
// them would make the direct and the remembered text differ even when both behave alike.
std::string Held(int32_t v, int32_t prior) { return v == prior ? "held" : N(v); }

// The list is built once, but the lambdas run anew at each call, so each run starts from fresh
// records and fresh presets.
const std::vector<std::pair<const char*, Read>>& Reads() {
  static const std::vector<std::pair<const char*, Read>> reads = {
      {"circle",
       [] {
         AbrKreisSatz k;
         const int32_t rc = MemoReadO1001AbrKreis("A", &k);
         return N(rc) + " " + k.Num.c_str() + " " + N(k.Azr) + " " + N(k.Tag) + " " + k.Txt.c_str() + Last();
       }},
      {"no circle",
       [] {
         AbrKreisSatz k;
         const int32_t rc = MemoReadO1001AbrKreis("X", &k);
         return N(rc) + " " + N(k.Azr) + Last();
       }},
      {"circle rule",
       [] {
         // Printed as they are and not through Held, so the presets must be constant for the texts
         // of the separate runs to match.
         int32_t azr = 7, tag = 7;
         const int32_t rc = MemoReadO1001AbrKreisAzr("A", &azr, &tag);
         return N(rc) + " " + N(azr) + " " + N(tag) + Last();
       }},
      {"no circle rule",
       [] {
         int32_t azr = 7, tag = 7;
         const int32_t rc = MemoReadO1001AbrKreisAzr("X", &azr, &tag);
         return N(rc) + " " + N(azr) + " " + N(tag) + Last();
       }},
      {"period",
       [] {
         AbrSatz a;
         const int32_t rc = MemoReadNek330Abr("A", 20240310, &a);
         return N(rc) + " " + a.AbrAkr.c_str() + " " + N(a.AbrNum) + " " + N(a.AbrVon) + " " + N(a.AbrSts) + Last();
       }},
      {"no period",
       [] {
         AbrSatz a;
         // 10 April is after the only period of circle A, which ends on 31 March. The preset shows
         // whether the remembered miss leaves the record alone.
         const int32_t p = a.AbrNum = Prior();
         const int32_t rc = MemoReadNek330Abr("A", 20240410, &a);
         return N(rc) + " " + Held(a.AbrNum, p) + Last();
       }},
      {"week plan",
       [] {
         WplSatz w;
         const int32_t rc = MemoReadNek161Wpl("G1", 2, 20240305, &w, 5.2);
         return N(rc) + " " + w.WplAzt.c_str() + " " + w.WplVra.c_str() + Last();
       }},
      {"no week plan",
       [] {
         WplSatz w;
         const int32_t p = w.WplAze = Prior();
         const int32_t rc = MemoReadNek161Wpl("G1", 3, 20240305, &w, 5.2);
         return N(rc) + " " + Held(w.WplAze, p) + Last();
       }},
      {"shift versions",
       [] {
         AzvSatz a, b;
         // The days on either side of the version change, expected as 360 and 420. An answer kept
         // for the shift number without regard to the day would give the same value twice.
         const int32_t r1 = MemoReadNek140Azv("F", 20240304, &a), r2 = MemoReadNek140Azv("F", 20240305, &b);
         return N(r1) + " " + N(a.AzvMav) + " " + N(r2) + " " + N(b.AzvMav) + Last();
       }},
      {"no shift version",
       [] {
         AzvSatz a;
         // The day before the first version begins, so the shift is known but none of its versions
         // applies.
         const int32_t p = a.AzvMav = Prior();
         const int32_t rc = MemoReadNek140Azv("F", 20231231, &a);
         return N(rc) + " " + Held(a.AzvMav, p) + Last();
       }},
      {"replacement shifts",
       [] {
         std::vector<ErsSatz> rows;
         const int32_t rc = MemoReadNek162Ers("G1", "F", &rows);
         std::string s = N(rc);
         // The rows are joined in the order they arrive, so a memory that returned them in another
         // order would fail. The last status is not part of this text.
         for (const ErsSatz& e : rows) s += std::string(" ") + e.ErsAze.c_str();
         return s;
       }},
      {"function code",
       [] {
         FcdSatz f;
         const int32_t rc = MemoReadNek131Fcd("K", &f);
         return N(rc) + " " + N(f.FcdTyp) + " " + N(f.FcdFcd) + Last();
       }},
      {"no function code",
       [] {
         FcdSatz f;
         const int32_t p = f.FcdTyp = Prior();
         const int32_t rc = MemoReadNek131Fcd("Q", &f);
         return N(rc) + " " + Held(f.FcdTyp, p) + Last();
       }},
      {"balance numbers",
       [] {
         std::string s;
         // Four situations go through three readers: a number, another number, a NULL and a key
         // without a row. Each reader has an output of its own, so a difference in how one of them
         // treats a NULL is not covered up by the next.
         for (const char* z : {"GLZ", "NUL", "NON", "XXX"}) {
           const int32_t p = Prior();
           int32_t a = p, b = p, c = p;
           const int32_t r1 = MemoGetZktSaldoNr(z, &a), r2 = MemoReadNek130ZktSnr(z, &b);
           const int32_t r3 = MemoReadNek130ZktSnrAbg(z, &c);
           s += N(r1) + " " + Held(a, p) + " " + N(r2) + " " + Held(b, p) + " " + N(r3) + " " + Held(c, p) + Last() +
                ";";
         }
         return s;
       }},
      {"year model",
       [] {
         JazSatz j, n;
         // J1 has a row and J2 has none. The miss is read second, so the status at the end of the
         // text is the one that a miss leaves behind.
         const int32_t p = n.JazSol = Prior();
         const int32_t r1 = MemoReadNek156Jaz("J1", 20240305, &j), r2 = MemoReadNek156Jaz("J2", 20240305, &n);
         return N(r1) + " " + N(j.JazSol) + " " + N(j.JazBeg) + " " + N(r2) + " " + Held(n.JazSol, p) + Last();
       }},
      {"missing-time account",
       [] {
         const std::string p = N(Prior());
         char a[6] = "abc", b[6];
         // The preset is a number written as text, and the buffer of six holds up to five digits
         // of it. The later comparison with `p` is by content, so it tells whether the buffer was
         // written.
         std::snprintf(b, sizeof b, "%s", p.c_str());
         const int32_t r1 = MemoReadNek151Vr1Fhl("V1", "AT", a), r2 = MemoReadNek151Vr1Fhl("V1", "SA", b);
         return N(r1) + " " + a + " " + N(r2) + " " + (p == b ? "held" : b) + Last();
       }},
      {"week settings",
       [] {
         const int32_t p = Prior();
         int32_t z = -1, w = -1, n = p, x = -1, y = -1, q = -1;
         const int32_t r1 = MemoReadNek150BsdWoa("B1", &z, &w), r2 = MemoReadNek150BsdAbg("B1", &x, &y, &q);
         // One variable serves as both outputs of the missing model, so a write to either of them
         // shows.
         const int32_t r3 = MemoReadNek150BsdWoa("B9", &n, &n);
         return N(r1) + " " + N(z) + " " + N(w) + " " + N(r2) + " " + N(x) + " " + N(y) + " " + N(q) + " " + N(r3) +
                " " + Held(n, p) + Last();
       }},
      {"model",
       [] {
         BsdSatz b, n;
         const int32_t p = n.BsdWoa = Prior();
         const int32_t r1 = MemoReadNek150Bsd("B1", &b), r2 = MemoReadNek150Bsd("", &n);
         return N(r1) + " " + N(b.BsdWoa) + " " + N(r2) + " " + Held(n.BsdWoa, p) + Last();
       }},
      {"calendar",
       [] {
         // The calendar holds the first quarter: searches beyond it find no day.
         std::string s;
         for (const auto& [date, early] : {std::pair{20240306, 20240306}, std::pair{20240329, 20240102}}) {
           const int32_t p = Prior();
           // Each output of the nine calls below has its own slot, all filled with the same
           // preset, so a search that finds no day is recognised slot by slot.
           int32_t v[12];
           for (int32_t& x : v) x = p;
           // The elements of a braced list are evaluated from left to right, so the calls run in
           // the order written and leave the session in the same state each time.
           const int32_t rc[] = {MemoReadNek133BakPrevWtg(date, 5, &v[0]),
                                 MemoReadNek133BakLastWtg(date, 1, &v[1]),
                                 MemoReadNek133BakNextWtg(date, 1, &v[2]),
                                 MemoReadNek133BakWtg(date, &v[3]),
                                 MemoGetLastMonday(date, &v[4]),
                                 MemoGetWeekEnd(date, &v[5], &v[6]),
                                 MemoReadNek133BakNextWeek(date, &v[7]),
                                 MemoReadNek133BakWoche(date, &v[8], &v[9]),
                                 MemoReadNek133BakMonat(date, &v[10], &v[11])};
           for (int32_t r : rc) s += N(r) + " ";
           for (int32_t x : v) s += Held(x, p) + " ";
           // `m` is input and output at once: it goes in as the date and is printed afterwards, so
           // a change made by the reader is compared too.
           int32_t d = p, f = p, m = date, first = p, last = p;
           const int32_t r = MemoReadNek133BakLetzterWtg(early, 7, &d);
           // Plain integer addition, not a step of three days: 20240306 gives 20240309, but
           // 20240329 gives 20240332, which is no date. Both routes have to answer that alike.
           const int32_t rf = MemoReadNek133BakFolgetag(date + 3, &f);
           const int32_t rm = MemoReadNek133BakMonth(&m, &first, &last);
           s += N(r) + " " + Held(d, p) + " " + N(rf) + " " + Held(f, p) + " " + N(rm) + " " + N(m) + " " +
                Held(first, p) + " " + Held(last, p) + Last() + ";";
         }
         return s;
       }},
      {"months of a range",
       [] {
         std::string s;
         for (const auto& [von, bis] : {std::pair{20240131, 20240310}, std::pair{20240401, 20240410}}) {
           // Only the opening has a remembered form. The fetches and the close are the ordinary
           // ones on both routes, so a remembered open must leave them something to walk. The
           // second range lies outside the calendar.
           const int32_t rc = MemoCurOpen_Dtm(von, bis);
           s += N(rc) + ":";
           for (int32_t d = 0; SQLCurFetch_Dtm(&d) == 0;) s += " " + N(d);
           SQLCurClose_Dtm();
           s += ";";
         }
         return s;
       }},
      {"error texts",
       [] {
         Fixed<256> a, b;
         // Number 1019 has no text, so this shows what a miss does to a text the caller already
         // had.
         b = "vorher";
         const int32_t r1 = MemoReadNek102Whl(1018, &a), r2 = MemoReadNek102Whl(1019, &b);
         return N(r1) + " " + a.c_str() + " " + N(r2) + " " + b.c_str() + Last();
       }},
  };
  return reads;
}

TEST_F(RememberedReadsTest, SecondReadSendsNoStatementAndGivesWhatTheReaderGives) {
  for (const auto& [what, read] : Reads()) {
    SCOPED_TRACE(what);
    // The direct answer is taken first, with the memory off, and is the standard for both
    // remembered reads.
    SetMasterDataMemoryOn(false);
    const std::string direct = read();
    SetMasterDataMemoryOn(true);
    uint64_t before = Statements();
    EXPECT_EQ(read(), direct);
    // More than before, not exactly one more, because several entries make more than one read. No
    // statement at all here would mean that something was still held from earlier entries and the
    // first read was not tested.
    EXPECT_GT(Statements(), before);
    before = Statements();
    EXPECT_EQ(read(), direct);
    EXPECT_EQ(Statements(), before);
  }
  // A record that already holds a circle keeps it where a column is NULL, so
  // it is read each time.
  uint64_t before = Statements();
  for (int i = 0; i < 2; ++i) {
    AbrKreisSatz k;
    k.Vws = "KEEP";
    EXPECT_EQ(MemoReadO1001AbrKreis("A", &k), 0);
    EXPECT_STREQ(k.Vws.c_str(), "KEEP");
  }
  // Two reads and two statements: the first must neither be answered from the circle held by the
  // earlier entries nor leave an answer for the second.
  EXPECT_EQ(Statements(), before + 2);
}

TEST_F(RememberedReadsTest, FailingReadIsMadeAndGivesItsErrorEachTime) {
  // Two plan rows with the same group, day and start. Nothing decides between them, so a read that
  // expects one row fails.
  tdb->Exec("MANDANT1", "insert into Nek161Wpl (WplAgr, WplTag, WplGvo) values ('G2', 1, ?1), ('G2', 1, ?1)",
            {Stamp(20240101)});
  // The period is stored without AbrNum, so the row is found but its number is NULL.
  tdb->Exec("MANDANT1", "insert into Nek330Abr (AbrAkr, AbrVon, AbrBis) values ('B', ?1, ?2)",
            {Stamp(20240301), Stamp(20240331)});
  // Makes the table look like an older one: a statement that names the column now fails as a
  // whole.
  tdb->DropColumns("MANDANT1", "Nek156Jaz", {"JazWaz"});
  const std::vector<std::pair<const char*, Read>> fails = {
      {"two plan rows",
       [] {
         WplSatz w;
         const int32_t rc = MemoReadNek161Wpl("G2", 1, 20240305, &w, 5.2);
         return N(rc) + Last();
       }},
      {"period without number",
       [] {
         AbrSatz a;
         const int32_t rc = MemoReadNek330Abr("B", 20240310, &a);
         return N(rc) + Last();
       }},
      {"year model of an older schema",
       [] {
         JazSatz j;
         const int32_t rc = MemoReadNek156Jaz("J1", 20240305, &j);
         return N(rc) + Last();
       }},
  };
  for (const auto& [what, read] : fails) {
    SCOPED_TRACE(what);
    SetMasterDataMemoryOn(false);
    const std::string direct = read();
    // Makes sure that the direct read really fails with a negative status. If the setup stopped
    // producing an error, the comparison below would still succeed and prove nothing.
    EXPECT_NE(direct.find("last -"), std::string::npos) << direct;
    SetMasterDataMemoryOn(true);
    for (int i = 0; i < 2; ++i) {
      const uint64_t before = Statements();
      EXPECT_EQ(read(), direct);
      // Exactly one statement in each round: the error is not kept, and the failed read is not
      // tried twice within one call either.
      EXPECT_EQ(Statements(), before + 1);
    }
  }
}

TEST_F(RememberedReadsTest, AnotherSchemaAndANewRequestReadAfresh) {
  // A standby line that applies in the second client only: the first one's
  // line is for Fridays, its assignment on a Tuesday.
  tdb->Exec("MANDANT1", "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg) values ('S', 1, ?1, 5)",
            {Stamp(20240101)});
  tdb->Exec("MANDANT1", "insert into Nek324Brz (BrzPnr, BrzDtm, BrzBmd) values ('00000001', ?1, 'S')",
            {Stamp(20240305)});
  tdb->Exec("MANDANT2", "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg) values ('S', 1, ?1, -9)",
            {Stamp(20240101)});
  tdb->Exec("MANDANT2", "insert into Nek324Brz (BrzPnr, BrzDtm, BrzBmd) values ('00000001', ?1, 'S')",
            {Stamp(20240305)});
  // One step of the sequence below: it switches the schema if needed and makes two remembered
  // reads. `statements` is the total for both, so 2 means that each was read and 0 that both were
  // held.
  auto read = [&](const char* schema, int32_t snr, bool noLines, uint64_t statements) {
    SCOPED_TRACE(schema);
    if (qel::Run().szAktSchema != schema) {
      // The session and the run state change together, or the next step would decide on the wrong
      // schema. A failed assertion here leaves only this lambda, and the steps after it still run.
      ASSERT_EQ(db::Db().SetSchema(schema), 0);
      qel::Run().szAktSchema = schema;
    }
    const uint64_t before = Statements();
    int32_t n = 0;
    EXPECT_EQ(MemoGetZktSaldoNr("GLZ", &n), 1);
    EXPECT_EQ(n, snr);
    EXPECT_EQ(MemoNoStandbyLines(20240305), noLines);
    EXPECT_EQ(Statements(), before + statements);
  };
  read("MANDANT1", 1, true, 2);
  read("MANDANT1", 1, true, 0);
  read("MANDANT2", 3, false, 2);
  read("MANDANT2", 3, false, 0);
  // The first schema has to be read again after the second, although nothing in it changed: its
  // earlier answers were not kept alongside those of the other schema.
  read("MANDANT1", 1, true, 2);
  // A request starts with the memory cleared: edits made before it are seen.
  tdb->Exec("MANDANT1", "update Nek130Zkt set ZktSnr = 4 where ZktNum = 'GLZ'");
  // The number is 4 in the table by now, but the held 1 is still given without a statement. Only
  // the clearing below makes the edit visible.
  read("MANDANT1", 1, true, 0);
  ClearMasterDataMemory();
  read("MANDANT1", 4, true, 2);
  // The day's own statement agrees on the standby lines.
  for (const auto& [schema, rc] : {std::pair{"MANDANT1", 1403}, std::pair{"MANDANT2", 0}}) {
    ASSERT_EQ(db::Db().SetSchema(schema), 0);
    ASSERT_EQ(SQLOpenNek157Bm1("00000001", 20240305), 0);
    Bm1Satz line;
    // 5 March is a Tuesday, so the Friday line of MANDANT1 yields no row and the fetch returns
    // 1403, while MANDANT2 finds its line. This matches the true and false expected of
    // MemoNoStandbyLines above.
    EXPECT_EQ(SQLFetchNek157Bm1(&line), rc) << schema;
    SQLCloseNek157Bm1();
  }
}

}  // namespace
}  // namespace qel
