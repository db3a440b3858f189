/*
 * Reads the rule rows that describe an evaluated day: single rows by key, and break segments and
 * personal corrections through cursors. The single-row readers and the segment open choose a
 * statement by column level and bind a destination list built for the same level, so the two must
 * agree column by column. Rows land in a local record and reach the caller after success. The
 * cursors and pseLevel are shared by the whole file, so an open must precede its fetches, and
 * reopening a cursor ends the loop that was using it.
 */
#include "sql/dayeval/day_rules.h"

#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// These 19 columns must stay in the order of the first 19 entries of AzpDests, because values are
// matched by position and not by name.
#define AZP_BASE                                                                                                     \
  "AzpNum, AzpMin, AzpVor, AzpNac, AzpVer, AzpTkt, AzpTok, AzpTog, AzpMtk, AzpMax, AzpWeg, AzpWkt, AzpVhm, AzpVht, " \
  "AzpGmz, AzpTxt, AzpKtx, AzpZgs, AzpTak"

// Statements by column level, oldest first.
const char* const kAzpRead[] = {
    "select " AZP_BASE " from Nek141Azp where AzpNum = :1",
    "select " AZP_BASE ", AzpZmt from Nek141Azp where AzpNum = :1",
};
#undef AZP_BASE

// The 12 columns present at each level of Nek142Psm. A column added here needs its destination at
// the same place in PsmDests.
#define PSM_BASE "PsmNum, PsmAnz, PsmVar, PsmGeb, PsmAnt, PsmOps, PsmUnt, PsmAni, PsmBez, PsmAnw, PsmZsb, PsmZkt"

// The index is the column level, so the last index, 3, is also the newest level that
// SQLReadNek142Psm passes. A further statement needs that number raised and a matching step in
// PsmDests.
const char* const kPsmRead[] = {
    "select " PSM_BASE " from Nek142Psm where PsmNum = :1",
    "select " PSM_BASE ", PsmBup, PsmUzi, PsmZui from Nek142Psm where PsmNum = :1",
    "select " PSM_BASE ", PsmBup, PsmUzi, PsmZui, PsmGkz from Nek142Psm where PsmNum = :1",
    "select " PSM_BASE ", PsmBup, PsmUzi, PsmZui, PsmGkz, PsmZpp from Nek142Psm where PsmNum = :1",
};
#undef PSM_BASE

// The closing literal 0 is the value for PseMrk, which the table does not supply. Level 0
// therefore yields 9 columns and level 1 yields 12. The order by PseLfd gives callers the segments
// in sequence.
const char* const kPseOpen[] = {
    "select PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, 0 from Nek143Pse where PseNum = :1"
    " order by PseLfd",
    "select PseNum, PseLfd, PseVon, PseBis, PseMin, PseMax, PseInt, PsePse, PseAfu, PseBpu, PseZkt, 0 from Nek143Pse"
    " where PseNum = :1 order by PseLfd",
};

// One cursor per purpose, so a loop over curPse can run while curPseKor or curPse2 is open. Two
// loops over the same cursor cannot be nested.
db::Cursor curPse;
int pseLevel = 1;  // the level the cursor was opened at
db::Cursor curPseKor;
db::Cursor curPse2;

// Gives 19 destinations at level 0 and 20 at level 1. The pointers refer to r, so r must outlive
// the read that uses the list.
std::vector<db::Dest> AzpDests(AzpSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.AzpNum), db::To(r.AzpMin), db::To(r.AzpVor), db::To(r.AzpNac), db::To(r.AzpVer),
                             db::To(r.AzpTkt), db::To(r.AzpTok), db::To(r.AzpTog), db::To(r.AzpMtk), db::To(r.AzpMax),
                             db::To(r.AzpWeg), db::To(r.AzpWkt), db::To(r.AzpVhm), db::To(r.AzpVht), db::To(r.AzpGmz),
                             db::To(r.AzpTxt), db::To(r.AzpKtx), db::To(r.AzpZgs), db::To(r.AzpTak)};
  if (level >= 1) d.push_back(db::To(r.AzpZmt));
  return d;
}

// Levels add to each other: 12 destinations at level 0, then 15, 16 and 17, in the order in which
// kPsmRead appends the columns.
std::vector<db::Dest> PsmDests(PsmSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.PsmNum), db::To(r.PsmAnz), db::To(r.PsmVar), db::To(r.PsmGeb),
                             db::To(r.PsmAnt), db::To(r.PsmOps), db::To(r.PsmUnt), db::To(r.PsmAni),
                             db::To(r.PsmBez), db::To(r.PsmAnw), db::To(r.PsmZsb), db::To(r.PsmZkt)};
  if (level >= 1) {
    d.push_back(db::To(r.PsmBup));
    d.push_back(db::To(r.PsmUzi));
    d.push_back(db::To(r.PsmZui));
  }
  if (level >= 2) d.push_back(db::To(r.PsmGkz));
  if (level >= 3) d.push_back(db::To(r.PsmZpp));
  return d;
}

// Used by both the open and the fetch, which must pass the same level.
std::vector<db::Dest> PseDests(PseSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.PseNum), db::To(r.PseLfd), db::To(r.PseVon), db::To(r.PseBis),
                             db::To(r.PseMin), db::To(r.PseMax), db::To(r.PseInt), db::To(r.PsePse)};
  if (level >= 1) {
    d.push_back(db::To(r.PseAfu));
    d.push_back(db::To(r.PseBpu));
    d.push_back(db::To(r.PseZkt));
  }
  // Comes after the level columns because the literal 0 closes both statements. Pushed earlier, it
  // would take the value of PseAfu at level 1.
  d.push_back(db::To(r.PseMrk));
  return d;
}

// The date goes through ToDate while the rest are bound plainly. There are no column levels here,
// so open and fetch always get the same nine entries.
std::vector<db::Dest> GpsDests(GpsSatz& r) {
  return {db::To(r.GpsPnr), db::ToDate(r.GpsDtm), db::To(r.GpsLfd), db::To(r.GpsVon), db::To(r.GpsBis),
          db::To(r.GpsMin), db::To(r.GpsMax),     db::To(r.GpsInt), db::To(r.GpsPse)};
}

// A single-row reader with column levels, truth family (0 and -1405 succeed).
template <class Rec, class Dests>
int32_t ReadLevels(const char* reader, int newest, const char* const* texts, const char* key, Rec* rec, Dests dests) {
  Rec row;
  int32_t rc = db::WithFallback(reader, newest, [&](int level) {
    // The step may run again at a lower level, so values left by a failed attempt are cleared.
    // Columns that the lower level does not select then keep their 0 or empty text.
    row = Rec{};
    Sql q(texts[level]);
    q.in(key);
    for (const db::Dest& d : dests(row, level)) q.out(d);
    return q.one();
  });
  // A missing row and a database error both end as 0, so the caller cannot tell them apart.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = row;
  return 1;
}

}  // namespace

// The key is the pair of rule number and day type. Unlike the readers below it has one fixed
// statement and no column levels.
int32_t SQLReadNek151Vr1(const char* vra, const char* ttp, Vr1Satz* rec) {
  // Without indicators: a NULL column is -1405, its field stays empty, and the
  // read still succeeds.
  Vr1Satz row;
  int32_t rc = Sql("select Vr1Num, Vr1Ttp, Vr1Fc1, Vr1Fc2, Vr1Fhl, Vr1Zgs, Vr1Mzp, Vr1Zzp from Nek151Vr1"
                   " where Vr1Num = :1 and Vr1Ttp = :2")
                   .in(vra)
                   .in(ttp)
                   .out(row.Vr1Num, Ind::Without)
                   .out(row.Vr1Ttp, Ind::Without)
                   .out(row.Vr1Fc1, Ind::Without)
                   .out(row.Vr1Fc2, Ind::Without)
                   .out(row.Vr1Fhl, Ind::Without)
                   .out(row.Vr1Zgs, Ind::Without)
                   .out(row.Vr1Mzp, Ind::Without)
                   .out(row.Vr1Zzp, Ind::Without)
                   .one();
  // -1405 counts as read here, so a row with empty optional columns is still delivered.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = row;
  return 1;
}

// The 1 is the last index of kAzpRead and has to grow with that array.
int32_t SQLReadNek141Azp(const char* azp, AzpSatz* rec) {
  return ReadLevels("Nek141Azp", 1, kAzpRead, azp, rec, AzpDests);
}

int32_t SQLReadNek142Psm(const char* psm, PsmSatz* rec) {
  return ReadLevels("Nek142Psm", 3, kPsmRead, psm, rec, PsmDests);
}

// Opens the segments of one model at the highest level that works. The shape record merely
// describes the columns; it ends with this call, which is why each fetch passes destinations of
// its own.
int32_t SQLOpenNek143Pse(const char* psm) {
  PseSatz shape;
  int32_t rc = db::WithFallback("Nek143Pse", 1, [&](int level) {
    // Noted on each attempt, so after a step down it holds the level of the last statement tried.
    // SQLFetchNek143Pse builds its list from it; a stale 1 would offer 12 destinations for 9
    // columns.
    pseLevel = level;
    Sql q(kPseOpen[level]);
    q.in(psm);
    for (const db::Dest& d : PseDests(shape, level)) q.out(d);
    return q.open(curPse);
  });
  return db::Truth(rc);
}

// Needs a preceding SQLOpenNek143Pse, which sets both the cursor and pseLevel. The caller's record
// keeps the previous segment when the end or an error is reported.
int32_t SQLFetchNek143Pse(PseSatz* rec) {
  PseSatz row;
  int32_t rc = curPse.fetch(PseDests(row, pseLevel));
  // The end of the segments stays distinct from an error, so that a loop can stop normally on
  // 1403.
  if (rc == db::kNoData) return db::kNoData;
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = row;
  return db::kOk;
}

int32_t SQLCloseNek143Pse() {
  curPse.close();
  return 1;
}

// Opens the corrections of one person for one day.
int32_t SQLOpenNek323Gps(const char* pnr, int32_t datum) {
  // Ordered by the segment, so that two corrections of one segment apply in
  // the same order on every backend.
  GpsSatz shape;
  // The day is a half-open range: for 29 February 2024 it runs from that date to before 1 March,
  // so a stored time of day does not exclude a row. Corrections without a segment number come
  // last.
  Sql q(
      "select GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin, GpsMax, GpsInt, GpsPse from Nek323Gps"
      " where GpsPnr = :1 and GpsDtm >= :2 and GpsDtm < :3 order by GpsLfd nulls last");
  // inDay fills both :2 and :3, so it must follow the person number.
  q.in(pnr).inDay(datum);
  for (const db::Dest& d : GpsDests(shape)) q.out(d);
  return q.open(curPseKor) == db::kOk ? 1 : 0;
}

int32_t SQLFetchNek323Gps(GpsSatz* rec) {
  GpsSatz row;
  int32_t rc = curPseKor.fetch(GpsDests(row));
  if (rc == db::kNoData) return db::kNoData;
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = row;
  return db::kOk;
}

int32_t SQLCloseNek323Gps() {
  curPseKor.close();
  return 1;
}

// v starts at 0 and a NULL column leaves it there, which gives 0 with a successful status.
int32_t SQLReadNek142PsmBup(const char* psm, int32_t* bup) {
  int32_t v = 0;
  int32_t rc = Sql("select PsmBup from Nek142Psm where PsmNum = :1").in(psm).out(v).one();
  if (rc == db::kOk) *bup = v;
  return rc;
}

// All six columns are integers, so one dummy serves for each of them at the open. The real targets
// are named by SQLFetchNek143Pse2. PseBez is read here and not by the first cursor.
int32_t SQLOpenNek143Pse2(const char* psm) {
  int32_t x = 0;
  return Sql("select PseLfd, PseBez, PseVon, PseBis, PseInt, PsePse from Nek143Pse where PseNum = :1 order by PseLfd")
      .in(psm)
      .out(x)
      .out(x)
      .out(x)
      .out(x)
      .out(x)
      .out(x)
      .open(curPse2);
}

int32_t SQLFetchNek143Pse2(int32_t* lfd, int32_t* bez, int32_t* von, int32_t* bis, int32_t* intervall, int32_t* pse) {
  int32_t v[6] = {};
  int32_t rc = curPse2.fetch({db::To(v[0]), db::To(v[1]), db::To(v[2]), db::To(v[3]), db::To(v[4]), db::To(v[5])});
  // Any status but 0, the end of the rows included, goes back unchanged and leaves all six outputs
  // as they were.
  if (rc != db::kOk) return rc;
  *lfd = v[0];
  *bez = v[1];
  *von = v[2];
  *bis = v[3];
  *intervall = v[4];
  *pse = v[5];
  return rc;
}

// Returns 0 for success as a status, whereas the other two closes return 1 as a truth value. The
// results must not be tested alike.
int32_t SQLCloseNek143Pse2() {
  curPse2.close();
  return db::kOk;
}

}  // namespace qel
