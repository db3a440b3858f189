// The person's memory answers every read as its statement does: status,
// outputs, NULL handling and the last status the error reports show; a read
// it has answered before makes no statement, and what it cannot decide, or
// cannot load, goes to the statement.
#include "shared/person_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/session.h"
#include "shared/person_day_rows.h"
#include "shared/run_state.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/balance/period_cursors_sql.h"
#include "sql/balance/year_model_sql.h"
#include "sql/dayeval/persons.h"
#include "sql/dayeval/zero_point.h"
#include "sql/period/overtime_days.h"
#include "sql/period/reconciliation_sql.h"
#include "support/test_db.h"

namespace qel {
namespace {

using test::Param;
using test::Stamp;

// Takes 64 bits, so the int32_t status codes, dates and column values of the readers widen without
// loss and share one conversion.
std::string N(int64_t v) { return std::to_string(v); }

// The status and message the session holds at this moment, so it has to be read right after the
// call under test and before another one runs. Appending it to a reader's text makes a memory hit
// that leaves a different last status behind fail the comparison, even when its outputs agree.
std::string Last() { return " | last " + N(db::Db().lastStatus()) + " " + db::Db().lastMessage(); }

// Flattens the record so that two reads compare as one string and a mismatch prints readably. Only
// the fields named here are compared: a column added to the record goes untested until it is added
// to this text as well.
std::string Text(const BsvSatz& b) {
  return std::string(b.Pnr.c_str()) + " " + N(b.Gvo) + "-" + N(b.Gbi) + " " + b.Akr.c_str() + " " + b.Kal.c_str() +
         " " + b.Sal.c_str() + " " + b.Lfz.c_str() + " " + N(b.Tgs) + " " + N(b.Agm) + " " + b.Abr.c_str() + " " +
         b.Lug.c_str() + " " + N(b.Mma) + " " + b.Jam.c_str() + " " + std::to_string(b.Prz) + " " + N(b.Dwt) + " " +
         N(b.Hwd);
}

std::string Text(const KtkSatz& k) {
  return N(k.Std) + " " + N(k.Prz) + " " + k.Zkt.c_str() + " " + k.Ksv.c_str() + " " + k.Zkn.c_str() + " " +
         k.Krn.c_str() + " " + N(k.Sta) + " " + N(k.Lfn);
}

std::string Text(const SvtSatz& v) {
  return N(v.Vt1) + " " + N(v.Vt2) + " " + N(v.Vt3) + " " + N(v.Vt7) + " " + N(v.Ugl) + " " + N(v.Uma) + " " + N(v.Us7);
}

std::string Text(const GazSatz& g) {
  return std::string(g.GazPnr.c_str()) + " " + N(g.GazDtm) + " " + N(g.GazMav) + " " + N(g.GazMab) + " " + N(g.GazHs2) +
         " " + g.GazNum.c_str() + " " + g.GazPsm.c_str() + " " + N(g.GazAtv) + " " + N(g.GazAtb);
}

std::string Text(const GpsSatz& g) {
  return std::string(g.GpsPnr.c_str()) + " " + N(g.GpsDtm) + " " + N(g.GpsLfd) + " " + N(g.GpsVon) + " " + N(g.GpsPse);
}

// A read made both ways: through the memory or by its routine.
struct Reader {
  // Printed in failures, and also used for selection: AFailedLoadLeavesTheReadsToTheStatements
  // picks readers by the prefixes Ktk and Svt and singles out SvtVt0 and SvtVt8 by full name.
  // Renaming a reader can silently drop it from that test.
  const char* name;
  // Returns as text what the caller can observe of one read: its result, its outputs and, through
  // Last(), the state the session is left in. The flag alone decides the route; the arguments and
  // the values preset in the outputs must be the same both ways.
  std::function<std::string(bool memo, int32_t date)> call;
  std::set<int32_t> byStatement = {};  // days the memory leaves to the statement
};

class PersonMemoryTest : public test::DbTest {
 protected:
  void Exec(const std::string& sql, const std::vector<Param>& p = {}) { tdb->Exec("MANDANT1", sql, p); }
  // A running total of the session, so the tests compare differences around a call and never the
  // number itself.
  uint64_t Statements() { return s->stats().Statements(); }

  // Each read through the memory answers as the routine does; on the second
  // pass, once the person's rows are held, only the days the memory leaves to
  // the statement make one (a date the statement refuses is never sent).
  void Check(const char* pnr, const std::vector<Reader>& readers, const std::vector<int32_t>& dates) {
    // Names the person whose rows may be held and drops what was held before. Without it the reads
    // would go to their statements on both passes, and the checks of the second pass would fail.
    BeginPerson(pnr);
    for (int pass = 1; pass <= 2; ++pass)
      for (const Reader& r : readers)
        for (int32_t d : dates) {
          // The count is taken tightly around the read through the memory. The comparison read
          // further down makes statements of its own, so it must run after `made` is settled or it
          // would be counted too.
          const uint64_t before = Statements();
          const std::string memo = r.call(true, d);
          const bool made = Statements() > before;
          EXPECT_EQ(memo, r.call(false, d)) << r.name << " " << pnr << " " << d << " pass " << pass;
          if (pass == 2) {
            // Checked in both directions: a statement on a day that should be held fails, and so
            // does an answer from memory on a day that should go to the statement. The first pass
            // is left out because a read may still have to load there.
            EXPECT_EQ(made, r.byStatement.count(d) > 0) << r.name << " " << pnr << " " << d;
          }
        }
  }
};

// The reconciliation's periods of a circle over ten days, fetched to the end.
std::string PeriodsOfCircle(bool m, const char* akr, int32_t d) {
  // The range includes both ends, so ten days are d and the nine after it: 20240201 runs to
  // 20240210.
  const int32_t opened =
      m ? MemoOpenNek310Bsv(akr, "P1", "P1", d, AddDays(d, 9)) : SQLOpenNek310Bsv(akr, "P1", "P1", d, AddDays(d, 9));
  std::string out = N(opened) + Last();
  for (int i = 0; i < 5; ++i) {
    // Set anew for each fetch, so an output that a fetch leaves alone, for a NULL column or at the
    // end of the rows, appears as x, 1 or 2 and not as the previous row's value.
    char p[9] = "x", k[6] = "x", r[14] = "x", l[11] = "x", sal[6] = "x";
    int32_t gvo = 1, gbi = 2;
    const int32_t rc =
        m ? MemoFetchNek310Bsv(p, &gvo, &gbi, k, r, l, sal) : SQLFetchNek310Bsv(p, &gvo, &gbi, k, r, l, sal);
    out += std::string("; ") + N(rc) + " " + p + " " + N(gvo) + " " + N(gbi) + " " + k + " " + r + " " + l + " " + sal;
    // Leaves only after the result has been added to the text, so the status that ends the cursor
    // is compared too. The tests store at most one period per circle; the limit of five only keeps
    // a cursor that never ends from hanging the run.
    if (rc != 0) break;
  }
  return out + "; " + N(m ? MemoCloseNek310Bsv() : SQLCloseNek310Bsv());
}

// The order matters to callers: PeriodsOfOneStartAreTheDatabasesChoice replaces the day sets of
// the first two entries by index. The parameter reaches just those two; the others start with an
// empty set, meaning that the second pass must answer them without a statement.
std::vector<Reader> EmploymentReaders(std::set<int32_t> byStatement = {}) {
  return {
      {"Bsv",
       [](bool m, int32_t d) {
         BsvSatz b;
         // The period starting on 10 April has a NULL circle. With a value already in the field,
         // it shows whether the memory treats a NULL as the statement does or leaves something
         // else behind.
         b.Akr = "OLD";
         const int32_t rc = m ? MemoReadNek310Bsv("P1", d, &b) : SQLReadNek310Bsv("P1", d, &b);
         return N(rc) + " " + Text(b) + Last();
       },
       byStatement},
      {"BsvVonBis",
       [](bool m, int32_t d) {
         BsvSatz b;
         // The range read gets the same ten days as the cursor above, so a day just before a
         // period can still meet it: 20231231 reaches to 20240109 and so finds a period that
         // begins on 1 January.
         const int32_t to = AddDays(d, 9);
         const int32_t rc = m ? MemoReadNek310BsvVonBis("P1", d, to, &b) : SQLReadNek310BsvVonBis("P1", d, to, &b);
         return N(rc) + " " + Text(b) + Last();
       },
       byStatement},
      {"BsvAkr",
       [](bool m, int32_t d) {
         int32_t gvo = 7;
         char akr[6] = "XX";
         const int32_t rc = m ? MemoReadNek310BsvAkr("P1", d, &gvo, akr) : SQLReadNek310BsvAkr("P1", d, &gvo, akr);
         return N(rc) + " " + N(gvo) + " " + akr + Last();
       }},
      {"BsvAbrKal",
       [](bool m, int32_t d) {
         Fixed<13> abr("A0");
         Fixed<5> kal("K0");
         const int32_t rc =
             m ? MemoReadNek310BsvAbrKal(&abr, &kal, "P1", d) : SQLReadNek310BsvAbrKal(&abr, &kal, "P1", d);
         return N(rc) + " " + abr.c_str() + " " + kal.c_str() + Last();
       }},
      {"BsvAbrKalMon",
       [](bool m, int32_t d) {
         Fixed<13> abr("A0");
         Fixed<5> kal("K0");
         // The months stored by these tests are 3, 4 and 6, so a 5 in the text can only be the
         // caller's own value left untouched.
         int32_t mon = 5;
         const int32_t rc = m ? MemoReadNek310BsvAbrKalMon(&abr, &kal, "P1", d, &mon)
                              : SQLReadNek310BsvAbrKalMon(&abr, &kal, "P1", d, &mon);
         return N(rc) + " " + abr.c_str() + " " + kal.c_str() + " " + N(mon) + Last();
       }},
      {"BsvCursorK1", [](bool m, int32_t d) { return PeriodsOfCircle(m, "K1", d); }},
      {"BsvCursorK2", [](bool m, int32_t d) { return PeriodsOfCircle(m, "K2", d); }},
      {"BsvNextGvo",
       [](bool m, int32_t d) {
         // Not a date, so a start that was not written cannot be taken for one that was.
         int32_t gvo = 9;
         const int32_t rc = m ? MemoReadNek310BsvNextGvo("P1", d, &gvo) : SQLReadNek310BsvNextGvo("P1", d, &gvo);
         return N(rc) + " " + N(gvo) + Last();
       }},
  };
}

// The days sit on and beside the starts and ends of the periods below: the day before the first
// start, first and last days, the days around the noon start of 10 April, and the day after the
// last closed period. 20991231 is reached only by an open period, and 20240230 is no date at all.
const std::vector<int32_t> kPeriodDates = {20231231, 20240101, 20240131, 20240201, 20240215, 20240216,
                                           20240301, 20240331, 20240401, 20240409, 20240410, 20240411,
                                           20240420, 20240421, 20991231, 20240230};

// The start is passed as text so that it can carry a time of day, and an empty gbi stores an open
// end. `rest` is pasted into the statement as it stands: it must begin with a comma and give six
// values, in the order BsvKal, BsvAbr, BsvMon, BsvLfz, BsvPrz, BsvJam.
void AddPeriod(test::TestDb& db, const char* gvo, Param gbi, Param akr, const char* hwd,
               const char* rest = ", NULL, NULL, NULL, NULL, NULL, NULL") {
  db.Exec("MANDANT1",
          std::string("insert into Nek310Bsv (BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvHwd, BsvKal, BsvAbr, BsvMon, BsvLfz, "
                      "BsvPrz, BsvJam) values ('P1', ?1, ?2, ?3, cast(?4 as integer)") +
              rest + ")",
          {gvo, gbi, akr, hwd});
}

TEST_F(PersonMemoryTest, EmploymentPeriodsAtTheirEdges) {
  // Overlapping periods, one not evaluated by the program, one starting at
  // noon (a start compared with a midnight is not its date), NULL columns.
  AddPeriod(*tdb, "2024-01-01 00:00:00", Stamp(20240331), "K1", "1", ", 'KA1', 'ABR1', 3, 'Lohn', 87.5, 'JZ1'");
  // Lies wholly inside the K1 period, so from 1 to 15 February two periods cover each day and a
  // reader that heeds BsvHwd must differ from one that does not.
  AddPeriod(*tdb, "2024-02-01 00:00:00", Stamp(20240215), "K3", "0", ", 'KA3', NULL, NULL, NULL, NULL, NULL");
  // Open at its end and overlapping K1 throughout March. It is the period that still covers
  // 20991231.
  AddPeriod(*tdb, "2024-03-01 00:00:00", std::nullopt, "K2", "1", ", NULL, 'ABR2', 4, NULL, 50, NULL");
  // Midnight of 20240410 is before this start and midnight of 20240411 is after it, so the two
  // neighbouring dates in kPeriodDates separate a comparison of moments from one of calendar days.
  AddPeriod(*tdb, "2024-04-10 12:00:00", Stamp(20240420), std::nullopt, "1", ", 'KA4', 'ABR4', 6, 'x', 10, 'JZ4'");
  Check("P1", EmploymentReaders(), kPeriodDates);

  // No period at all.
  Exec("delete from Nek310Bsv");
  // Check begins the person again, which drops the rows held from the first run; otherwise the
  // deleted periods would still be served. The second pass also requires that finding nothing is
  // remembered and does not cause a new read.
  Check("P1", EmploymentReaders(), kPeriodDates);
}

// Two periods with the same start leave open which of them a single-row read gets. Where both
// qualify the memory must not choose, so the first two readers are expected to make a statement
// there on the second pass as well.
TEST_F(PersonMemoryTest, PeriodsOfOneStartAreTheDatabasesChoice) {
  AddPeriod(*tdb, "2024-01-01 00:00:00", std::nullopt, "K1", "1", ", 'KA1', 'ABR1', 3, 'a', 1, 'J1'");
  AddPeriod(*tdb, "2024-01-01 00:00:00", Stamp(20240630), "K2", "1", ", 'KA2', 'ABR2', 4, 'b', 2, 'J2'");
  std::set<int32_t> valid, ranged;  // days both periods cover, ranges that meet both
  for (int32_t d : kPeriodDates) {
    // 20240230 is refused before a statement is sent, so it belongs in neither set.
    if (!IsValidDate(d)) continue;
    // Dates are numbers of the form yyyymmdd, so comparing them as integers orders them in time.
    // After 30 June only the open K1 period remains, which is why 20991231 is not in the set and
    // has to come from memory.
    if (d >= 20240101 && d <= 20240630) valid.insert(d);
    // Two ranges meet when each begins no later than the other ends. 20231231 shows the difference
    // to the set above: the day is before both periods, but its range ends on 20240109 and meets
    // both.
    if (AddDays(d, 9) >= 20240101 && d <= 20240630) ranged.insert(d);
  }
  std::vector<Reader> readers = EmploymentReaders();
  // Index 0 is the read of one day and index 1 the read of a range. The other readers keep their
  // empty sets, so they must be answered from memory even on the days where both periods apply.
  readers[0].byStatement = valid;
  readers[1].byStatement = ranged;
  Check("P1", readers, kPeriodDates);
}

TEST_F(PersonMemoryTest, ThePersonsRow) {
  // The preset name distinguishes the cases: P2 has a NULL name and P9 has no row, and in both the
  // text shows whether the old value was kept exactly as the statement keeps it.
  auto name = [](bool m, const char* pnr) {
    char n[51] = "old";
    const int32_t rc = m ? MemoReadNek300PnrNam(pnr, n) : SQLReadNek300PnrNam(pnr, n);
    return N(rc) + " " + n + Last();
  };
  auto persons = [](bool m, const char* from, const char* to) {
    const int32_t opened = m ? MemoCurOpen_Pnr(from, to) : SQLCurOpen_Pnr(from, to);
    std::string out = N(opened) + Last();
    // Four fetches are enough for the widest range asked here: P1, P2, P3 and then the one that
    // reports the end.
    for (int i = 0; i < 4; ++i) {
      char p[9] = "x";
      const int32_t rc = m ? MemoCurFetch_Pnr(p) : SQLCurFetch_Pnr(p);
      out += std::string("; ") + N(rc) + " " + p;
      if (rc != 0) break;
    }
    return out + "; " + N(m ? MemoCurClose_Pnr() : SQLCurClose_Pnr());
  };
  Exec("insert into Nek300Pnr (PnrNum, PnrNam) values ('P1', 'Erste'), ('P2', NULL), ('P3', 'Dritte')");
  for (const char* pnr : {"P1", "P2", "P9"}) {
    BeginPerson(pnr);
    for (int pass = 1; pass <= 2; ++pass) {
      const uint64_t before = Statements();
      const std::string memo = name(true, pnr) + " / " + persons(true, pnr, pnr);
      if (pass == 2) {
        // One count covers the name and the person cursor together. For P9 it also proves that a
        // missing person is remembered as missing.
        EXPECT_EQ(Statements(), before) << pnr;
      }
      EXPECT_EQ(memo, name(false, pnr) + " / " + persons(false, pnr, pnr)) << pnr;
    }
    // A range of persons is the statement's.
    const uint64_t before = Statements();
    EXPECT_EQ(persons(true, pnr, "P3"), persons(false, pnr, "P3"));
    // One statement for each route, since the memory passes the range on. That holds for P9 to P3
    // too, a range that is empty but still has to be asked.
    EXPECT_EQ(Statements(), before + 2);
  }
}

// The persons of a request's range read each table once, from the first
// person on; each person is answered as its own statement answers, and a
// person evaluated again in the request reads afresh.
TEST_F(PersonMemoryTest, ARangeOfPersonsReadsEachTableOnce) {
  // Each person gets a circle of their own, KP1 to KP3, so rows handed to the wrong person would
  // show in the comparison.
  for (const char* p : {"P1", "P2", "P3"})
    tdb->Exec("MANDANT1", "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd) values (?1, ?2, ?3, 1)",
              {p, Stamp(20240101), std::string("K") + p});
  qel::Run().szPnrBis = "P3";
  // Returns the statements made by the memory's read alone; the count is fixed before the plain
  // read adds its own.
  auto read = [&](const char* pnr) {
    const uint64_t before = Statements();
    BsvSatz memo, plain;
    const int32_t rc = MemoReadNek310Bsv(pnr, 20240301, &memo);
    const uint64_t made = Statements() - before;
    const int32_t plainRc = SQLReadNek310Bsv(pnr, 20240301, &plain);
    EXPECT_EQ(N(rc) + " " + Text(memo), N(plainRc) + " " + Text(plain)) << pnr;
    return made;
  };
  // P1 costs one statement, which brings the rows of P2 and P3 along. The second P2 has been
  // worked already, so beginning it again discards what was held and costs one more.
  for (auto [pnr, statements] : {std::pair{"P1", 1u}, std::pair{"P2", 0u}, std::pair{"P3", 0u}, std::pair{"P2", 1u}}) {
    BeginPerson(pnr);
    EXPECT_EQ(read(pnr), statements) << pnr;
  }
  qel::Run().szPnrBis = "";
}

TEST_F(PersonMemoryTest, WhoseRowsAreServed) {
  AddPeriod(*tdb, "2024-01-01 00:00:00", std::nullopt, "K1", "1");
  // The same person number in the second schema, with another circle, so that an answer taken from
  // the wrong schema is visible as K1 or K9 instead of M2.
  tdb->Exec("MANDANT2", "insert into Nek310Bsv (BsvPnr, BsvGvo, BsvAkr, BsvHwd) values ('P1', ?1, 'M2', 1)",
            {Stamp(20240101)});
  BsvSatz b;
  auto akr = [&](const char* pnr) {
    // Emptied before each read, so a circle left over from the previous call cannot pass for an
    // answer.
    b = BsvSatz{};
    MemoReadNek310Bsv(pnr, 20240301, &b);
    return std::string(b.Akr.c_str());
  };
  auto statements = [&](const std::function<void()>& f) {
    const uint64_t before = Statements();
    f();
    return Statements() - before;
  };

  EXPECT_EQ(statements([&] { akr("P1"); }), 1u) << "no person is served before the loop names one";
  BeginPerson("P1");
  EXPECT_EQ(statements([&] { EXPECT_EQ(akr("P1"), "K1"); }), 1u) << "the first read loads";
  EXPECT_EQ(statements([&] { EXPECT_EQ(akr("P1"), "K1"); }), 0u);
  EXPECT_EQ(statements([&] { akr("P2"); }), 1u) << "another person's read is a statement";

  // Changes the row without the memory being told, which separates an answer that is held from one
  // that is read again.
  Exec("update Nek310Bsv set BsvAkr = 'K9'");
  EXPECT_EQ(akr("P1"), "K1") << "held while the person is worked";
  BeginPerson("P1");
  EXPECT_EQ(statements([&] { EXPECT_EQ(akr("P1"), "K9"); }), 1u) << "a person begun anew reads afresh";

  ASSERT_EQ(s->SetSchema("MANDANT2"), 0);
  EXPECT_EQ(statements([&] { EXPECT_EQ(akr("P1"), "M2"); }), 1u) << "another schema reads its own rows";
  ASSERT_EQ(s->SetSchema("MANDANT1"), 0);
  EXPECT_EQ(akr("P1"), "K9");

  ForgetPerson();
  EXPECT_EQ(statements([&] { akr("P1"); }), 1u);
  BeginPerson("P1");
  SetPersonMemoryOn(false);
  // Begun again after switching off, so the two statements below are due to the switch and not to
  // a missing person.
  BeginPerson("P1");
  EXPECT_EQ(statements([&] {
              akr("P1");
              akr("P1");
            }),
            2u)
      << "switched off";
}

// Transfer rules of a day and period type, opened, fetched to the end and
// closed; the caller's record is kept between fetches.
std::string Rules(bool m, int cursor, const char* pnr, int32_t d, int32_t ztr) {
  using Open = int32_t (*)(const char*, int32_t, int32_t);
  using Fetch = int32_t (*)(KtkSatz*);
  using Close = int32_t (*)();
  // Both routes have the same signatures, so one set of pointers serves either. All three must be
  // chosen alike: a cursor opened through the memory has to be fetched and closed through it too.
  Open open = cursor == 1 ? (m ? MemoOpenNek321Ktk : SQLOpenNek321Ktk) : (m ? MemoOpenNek321Ktk2 : SQLOpenNek321Ktk2);
  Fetch fetch =
      cursor == 1 ? (m ? MemoFetchNek321Ktk : SQLFetchNek321Ktk) : (m ? MemoFetchNek321Ktk2 : SQLFetchNek321Ktk2);
  Close close =
      cursor == 1 ? (m ? MemoCloseNek321Ktk : SQLCloseNek321Ktk) : (m ? MemoCloseNek321Ktk2 : SQLCloseNek321Ktk2);
  const int32_t opened = open(pnr, d, ztr);
  std::string out = N(opened) + Last();
  KtkSatz k;
  // Declared outside the loop on purpose. A NULL column then shows the previous row's value, or
  // OLD on the first row, wherever the statement leaves the field alone.
  k.Zkt = "OLD";
  for (int i = 0; i < 5; ++i) {
    const int32_t rc = fetch(&k);
    out += "; " + N(rc) + " " + Text(k);
    // A NULL that has no indicator is reported as an error code although the row was fetched, so
    // the walk goes on to the rows behind it. Other results than zero end it.
    if (rc != 0 && rc != db::kNullWithoutIndicator) break;
  }
  return out + "; " + N(close());
}

std::string Standby(bool m, int32_t d) {
  const int32_t opened = m ? MemoOpenNek157Bm1("P1", d) : SQLOpenNek157Bm1("P1", d);
  std::string out = N(opened) + Last();
  for (int i = 0; i < 4; ++i) {
    Bm1Satz b;
    // A fresh record with 99 in it for each fetch, so the fetch that finds nothing is seen to
    // leave the number alone.
    b.Bm1Lfd = 99;
    const int32_t rc = m ? MemoFetchNek157Bm1(&b) : SQLFetchNek157Bm1(&b);
    out += "; " + N(rc) + " " + N(b.Bm1Lfd);
    if (rc != 0) break;
  }
  return out + "; " + N(m ? MemoCloseNek157Bm1() : SQLCloseNek157Bm1());
}

std::vector<Reader> DayReaders() {
  std::vector<Reader> r = {
      {"Ktk1", [](bool m, int32_t d) { return Rules(m, 1, "P1", d, 1); }},
      {"Ktk3", [](bool m, int32_t d) { return Rules(m, 1, "P1", d, 3); }},
      {"Ktk2", [](bool m, int32_t d) { return Rules(m, 2, "P1", d, 1); }},
      {"Svt",
       [](bool m, int32_t d) {
         SvtSatz v;
         // The manual row of 29 February has no value for either field, so the presets reveal how
         // its NULLs are handled. On 1 March two rows fall on the day, at midnight and at 10:00,
         // and the choice between them is left to the statement.
         v.Vt3 = 99;
         v.Uma = 77;
         const int32_t rc = m ? MemoReadNek320Svt("P1", d, &v) : SQLReadNek320Svt("P1", d, &v);
         return N(rc) + " " + Text(v) + Last();
       },
       {20240301}},
      {"SvtNpk",
       [](bool m, int32_t d) {
         // Neither preset occurs among the stored SvtNpk and SvtUnp values, so a 5 or 6 in the
         // text means the output was not written.
         int32_t c = 5, u = 6;
         const int32_t rc = m ? MemoReadNek320SvtNpk("P1", d, &c, &u) : SQLReadNek320SvtNpk("P1", d, &c, &u);
         return N(rc) + " " + N(c) + " " + N(u) + Last();
       },
       {20240301}},
      {"Gaz",
       [](bool m, int32_t d) {
         GazSatz g;
         g.GazMav = 11;
         const int32_t rc = m ? MemoReadNek322Gaz("P1", d, &g) : SQLReadNek322Gaz("P1", d, &g);
         return N(rc) + " " + Text(g) + Last();
       },
       {20240301}},
      {"Gps",
       [](bool m, int32_t d) {
         const int32_t opened = m ? MemoOpenNek323Gps("P1", d) : SQLOpenNek323Gps("P1", d);
         std::string out = N(opened) + Last();
         GpsSatz g;
         // Kept across the fetches like the rules' record. The first segment of 29 February has a
         // break but no GpsVon, so its text shows the 5 if the statement leaves the field alone.
         g.GpsVon = 5;
         for (int i = 0; i < 5; ++i) {
           const int32_t rc = m ? MemoFetchNek323Gps(&g) : SQLFetchNek323Gps(&g);
           out += "; " + N(rc) + " " + Text(g);
           if (rc != 0) break;
         }
         return out + "; " + N(m ? MemoCloseNek323Gps() : SQLCloseNek323Gps());
       },
       {20240301}},
      {"Standby", Standby, {20240229}},
  };
  // Slots 1 and 2 are real ones, 0 and 8 lie just outside the range on either side. The outer two
  // get an empty set, because they are turned away without a statement on each day.
  for (int n : {0, 1, 2, 8})
    r.push_back({n == 0   ? "SvtVt0"
                 : n == 8 ? "SvtVt8"
                          : "SvtVt",
                 [n](bool m, int32_t d) {
                   int32_t v = 5, f = 6;
                   const int32_t rc =
                       m ? MemoReadNek320SvtVt("P1", d, n, &v, &f) : SQLReadNek320SvtVt("P1", d, n, &v, &f);
                   return N(rc) + " " + N(v) + " " + N(f) + Last();
                 },
                 n >= 1 && n <= 7 ? std::set<int32_t>{20240301} : std::set<int32_t>{}});
  return r;
}

// The months on both sides of the first read come with it; a later month is
// loaded when it is read.
const std::vector<int32_t> kDayDates = {20240229, 20240130, 20240131, 20240201, 20240228, 20240301,
                                        20240302, 20240331, 20240401, 20240230, 20231231};

class PersonDayRowsTest : public PersonMemoryTest {
 protected:
  void SetUp() override {
    PersonMemoryTest::SetUp();
    // A skip in the base class returns here like an ordinary call, so it has to be asked for
    // before the database is used.
    if (IsSkipped()) return;
    tdb->AddCalendar(20231201, 20240430);
    // The inserts without a column list depend on the order of the table's columns. A changed
    // layout of Nek321Ktk or Nek324Brz has to be followed here.
    const std::vector<std::string> rows = {
        // Rules of one day in their order, a NULL among them; another period
        // type; one at a time of day, which the day's equality never meets;
        // another person's; one in the month before.
        "insert into Nek321Ktk values ('P1', '2024-02-29 00:00:00', 1, 2, 30, 50, 'A', 'KS', 'KT', '0', 'B', 'KS2', "
        "'KT2', '1', 2)",
        "insert into Nek321Ktk (KtkPnr, KtkVon, KtkZtr, KtkLfn, KtkPrz, KtkZkt, KtkSta) values ('P1', "
        "'2024-02-29 00:00:00', 1, 1, 10, 'C', 4)",
        "insert into Nek321Ktk values ('P1', '2024-02-29 00:00:00', 3, 1, 1, 2, 'D', '', '', '', 'E', '', '', '', 1)",
        "insert into Nek321Ktk values ('P1', '2024-03-01 08:00:00', 1, 1, 1, 2, 'F', '', '', '', 'G', '', '', '', 1)",
        "insert into Nek321Ktk values ('P2', '2024-02-29 00:00:00', 1, 1, 1, 2, 'H', '', '', '', 'I', '', '', '', 1)",
        "insert into Nek321Ktk values ('P1', '2024-01-31 00:00:00', 1, 1, 7, 8, 'J', '', '', '', 'K', '', '', '', 2)",
        // Manual rows: NULLs; two rows of one day; one in the month before.
        "insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt2, SvtVt3, SvtUgl, SvtUs7, SvtUnp) values ('P1', "
        "'2024-02-29 00:00:00', 5, NULL, 1, 1, 3)",
        "insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtNpk) values ('P1', '2024-03-01 00:00:00', 1, 2)",
        "insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtNpk) values ('P1', '2024-03-01 10:00:00', 9, 9)",
        "insert into Nek320Svt (SvtPnr, SvtDtm, SvtVt1, SvtVt7, SvtUma, SvtNpk, SvtUnp) values ('P1', "
        "'2024-01-31 00:00:00', 4, 7, 1, 8, 9)",
        // Working times: NULLs; two of one day (the read fails); the month before.
        "insert into Nek322Gaz (GazPnr, GazDtm, GazMab, GazHs2, GazPsm, GazAtv) values ('P1', '2024-02-29 00:00:00', "
        "900, 30, 'P', 1)",
        "insert into Nek322Gaz (GazPnr, GazDtm, GazMav) values ('P1', '2024-03-01 00:00:00', 400)",
        "insert into Nek322Gaz (GazPnr, GazDtm, GazMav) values ('P1', '2024-03-01 06:00:00', 500)",
        "insert into Nek322Gaz (GazPnr, GazDtm, GazMav, GazNum, GazAtb) values ('P1', '2024-01-31 00:00:00', 420, "
        "'N', 2)",
        // Break corrections by segment, NULL last; two of one segment.
        "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon) values ('P1', '2024-02-29 00:00:00', 2, 720)",
        "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon) values ('P1', '2024-02-29 09:00:00', NULL, 730)",
        "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsPse) values ('P1', '2024-02-29 00:00:00', 1, 15)",
        "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon) values ('P1', '2024-03-01 00:00:00', 1, 740)",
        "insert into Nek323Gps (GpsPnr, GpsDtm, GpsLfd, GpsVon) values ('P1', '2024-03-01 00:00:00', 1, 750)",
        // Standby on one day.
        "insert into Nek324Brz values ('P1', '2024-02-29 00:00:00', 'BM1')",
        "insert into Nek157Bm1 (Bm1Num, Bm1Lfd, Bm1Gvo, Bm1Wtg, Bm1Uvo, Bm1Ubi) values ('BM1', 3, "
        "'2024-01-01 00:00:00', -9, 1320, 360)",
    };
    for (const std::string& r : rows) Exec(r);
  }
};

TEST_F(PersonDayRowsTest, DayRowsAtTheirEdges) {
  Check("P1", DayReaders(), kDayDates);
  // Each table loads the months around the first day it reads, then those of
  // December and of April.
  EXPECT_LE(PersonMem().loads, 3 * 5);
}

TEST_F(PersonDayRowsTest, TheTwoRuleCursorsAreWalkedSideBySide) {
  std::string out[2];
  // The first round uses the statements and gives the expected text, the second repeats the same
  // calls through the memory.
  for (int m = 0; m < 2; ++m) {
    BeginPerson("P1");
    auto open = m ? MemoOpenNek321Ktk : SQLOpenNek321Ktk;
    auto open2 = m ? MemoOpenNek321Ktk2 : SQLOpenNek321Ktk2;
    auto fetch = m ? MemoFetchNek321Ktk : SQLFetchNek321Ktk;
    auto fetch2 = m ? MemoFetchNek321Ktk2 : SQLFetchNek321Ktk2;
    auto close = m ? MemoCloseNek321Ktk : SQLCloseNek321Ktk;
    // The cursors stand on different days: 29 February has two rules of type 1 and 31 January has
    // one. They therefore end at different fetches, and a position shared between them would mix
    // up their rows.
    out[m] += N(open("P1", 20240229, 1)) + N(open2("P1", 20240131, 1)) + "; ";
    KtkSatz a, b;
    for (int i = 0; i < 3; ++i) out[m] += N(fetch(&a)) + " " + Text(a) + "; " + N(fetch2(&b)) + " " + Text(b) + "; ";
    // A closed cursor fails its fetch; the other goes on.
    out[m] += N(close()) + " " + N(fetch(&a)) + " " + N(m ? MemoFetchNek321Ktk2(&b) : SQLFetchNek321Ktk2(&b));
    m ? MemoCloseNek321Ktk2() : SQLCloseNek321Ktk2();
  }
  EXPECT_EQ(out[1], out[0]);
}

// A load that fails leaves every read to its statement, which fails or
// answers as it always did.
TEST_F(PersonDayRowsTest, AFailedLoadLeavesTheReadsToTheStatements) {
  AddPeriod(*tdb, "2024-01-01 00:00:00", std::nullopt, "K1", "1", ", 'KA1', 'ABR1', 3, 'a', 1, 'J1'");
  // Ends the session's transaction before the tables it has been using change shape.
  s->Commit();
  tdb->DropColumns("MANDANT1", "Nek310Bsv", {"BsvPrz", "BsvJam", "BsvDwt", "BsvHwd"});  // an older level
  tdb->DropColumns("MANDANT1", "Nek320Svt", {"SvtNpk"});  // the manual day count's reader fails
  tdb->Exec("MANDANT1", "drop table Nek321Ktk");
  std::vector<Reader> readers = EmploymentReaders();
  // Only the readers of the two damaged tables are added. Working times, breaks and standby are
  // intact, so the memory could still serve them and they would not fit the expectation below.
  for (Reader& r : DayReaders())
    if (std::strncmp(r.name, "Ktk", 3) == 0 || std::strncmp(r.name, "Svt", 3) == 0) readers.push_back(r);
  std::set<int32_t> every;
  for (int32_t d : kDayDates)
    if (IsValidDate(d)) every.insert(d);
  // A slot outside 1 to 7 never reaches a statement.
  for (Reader& r : readers)
    if (std::strcmp(r.name, "SvtVt0") != 0 && std::strcmp(r.name, "SvtVt8") != 0) r.byStatement = every;
  // The second pass matters most here: a failed load must not be remembered as an empty result, so
  // each valid day has to send its statement again. The dates are those that `every` was built
  // from.
  Check("P1", readers, kDayDates);
}

}  // namespace
}  // namespace qel
