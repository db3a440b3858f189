/*
 * Reads shift versions, personal working times, week plan rows, replacement shifts and the
 * Nek321Uzg values into plain records. Where schemas differ in their columns, a statement exists
 * per column level, and WithFallback passes the level that selects both the statement and its list
 * of destinations. Single reads fill a local row and copy it to the caller only after a successful
 * read, so a failure leaves the caller's record untouched. The replacement shifts go through one
 * shared cursor that is opened, fetched until no data and closed.
 */
#include "sql/dayeval/shifts.h"

#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// Columns are matched to destinations by position only, so this list and the initial list in
// AzvDests must change together and in the same order. Columns that a newer level adds go behind
// it, never into it.
#define AZV_BASE                                                                                                     \
  "AzvNum, AzvGvo, AzvMav, AzvMab, AzvNov, AzvNob, AzvGlv, AzvGlb, AzvKev, AzvKeb, AzvSol, AzvSo2, AzvVhs, AzvHso, " \
  "AzvHs2, AzvHtv, AzvAzp, AzvPsm, AzvSkz, AzvGlt, AzvZpz"

// By column level, oldest first. The oldest schema has no end of a version.
const char* const kAzvRead[] = {
    "select " AZV_BASE " from Nek140Azv where AzvNum = :1 and AzvGvo <= :2 order by AzvGvo desc limit 1",
    "select " AZV_BASE
    ", AzvGbi, AzvAtv, AzvAtb, AzvSbg from Nek140Azv"
    " where AzvNum = :1 and AzvGvo <= :2 and (AzvGbi is null or AzvGbi >= :3) order by AzvGvo desc limit 1",
    "select " AZV_BASE
    ", AzvGbi, AzvAtv, AzvAtb, AzvSbg, AzvKma from Nek140Azv"
    " where AzvNum = :1 and AzvGvo <= :2 and (AzvGbi is null or AzvGbi >= :3) order by AzvGvo desc limit 1",
};
#undef AZV_BASE

// GazDests lists its first 19 destinations in exactly this order.
#define GAZ_BASE                                                                                                     \
  "GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob, GazGlv, GazGlb, GazKev, GazKeb, GazSol, GazSo2, GazVhs, GazHts, " \
  "GazHtv, GazHs2, GazNum, GazAzp, GazPsm"

const char* const kGazRead[] = {
    "select " GAZ_BASE " from Nek322Gaz where GazPnr = :1 and GazDtm >= :2 and GazDtm < :3",
    "select " GAZ_BASE ", GazAtv, GazAtb from Nek322Gaz where GazPnr = :1 and GazDtm >= :2 and GazDtm < :3",
};
#undef GAZ_BASE

// Rows in the order of the replacement shift's code, so that the tolerance of
// the planned shift and the winner of a tie do not depend on the backend.
const char* const kErsOpen[] = {
    "select ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd from Nek162Ers where ErsAgr = :1 and ErsAzt = :2"
    " order by ErsAze nulls last",
    "select ErsAgr, ErsAzt, ErsAze, ErsVra, ErsBsd, ErsTlz, ErsTla from Nek162Ers where ErsAgr = :1 and ErsAzt = :2"
    " order by ErsAze nulls last",
};

// One cursor for the whole program: a second SQLOpenNek162Ers replaces the scan in progress, so
// two scans cannot be nested.
db::Cursor curErs;
// The fetch needs it to build as many destinations as the open statement has columns, five at
// level 0 and seven at level 1.
int ersLevel = 1;  // the level the cursor was opened at

// The destinations refer to the fields of r, so r has to outlive every use of the list.
std::vector<db::Dest> AzvDests(AzvSatz& r, int level) {
  std::vector<db::Dest> d = {
      db::To(r.AzvNum), db::ToDate(r.AzvGvo), db::To(r.AzvMav), db::To(r.AzvMab), db::To(r.AzvNov), db::To(r.AzvNob),
      db::To(r.AzvGlv), db::To(r.AzvGlb),     db::To(r.AzvKev), db::To(r.AzvKeb), db::To(r.AzvSol), db::To(r.AzvSo2),
      db::To(r.AzvVhs), db::To(r.AzvHso),     db::To(r.AzvHs2), db::To(r.AzvHtv), db::To(r.AzvAzp), db::To(r.AzvPsm),
      db::To(r.AzvSkz), db::To(r.AzvGlt),     db::To(r.AzvZpz)};
  // Same order as the columns behind AZV_BASE in the statements of levels 1 and 2. At level 0
  // these fields keep their 0, and a 0 in AzvGbi reads as an open version.
  if (level >= 1) {
    d.push_back(db::ToDate(r.AzvGbi));
    d.push_back(db::To(r.AzvAtv));
    d.push_back(db::To(r.AzvAtb));
    d.push_back(db::To(r.AzvSbg));
  }
  // Level 2 only appends AzvKma, so it shares everything above with level 1.
  if (level >= 2) d.push_back(db::To(r.AzvKma));
  return d;
}

std::vector<db::Dest> GazDests(GazSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.GazPnr), db::ToDate(r.GazDtm), db::To(r.GazMav), db::To(r.GazMab),
                             db::To(r.GazNov), db::To(r.GazNob),     db::To(r.GazGlv), db::To(r.GazGlb),
                             db::To(r.GazKev), db::To(r.GazKeb),     db::To(r.GazSol), db::To(r.GazSo2),
                             db::To(r.GazVhs), db::To(r.GazHts),     db::To(r.GazHtv), db::To(r.GazHs2),
                             db::To(r.GazNum), db::To(r.GazAzp),     db::To(r.GazPsm)};
  // On the older schema both fields stay 0.
  if (level >= 1) {
    d.push_back(db::To(r.GazAtv));
    d.push_back(db::To(r.GazAtb));
  }
  return d;
}

std::vector<db::Dest> ErsDests(ErsSatz& r, int level) {
  std::vector<db::Dest> d = {db::To(r.ErsAgr), db::To(r.ErsAzt), db::To(r.ErsAze), db::To(r.ErsVra), db::To(r.ErsBsd)};
  if (level >= 1) {
    d.push_back(db::To(r.ErsTlz));
    d.push_back(db::To(r.ErsTla));
  }
  return d;
}

// Both statements of SQLReadNek161Wpl select these six columns in this order, so one list serves
// them.
std::vector<db::Dest> WplDests(WplSatz& r) {
  return {db::To(r.WplAgr), db::To(r.WplTag), db::To(r.WplAzt), db::To(r.WplVra), db::To(r.WplAze), db::To(r.WplVar)};
}

}  // namespace

// Picks the version with the latest start not after the day. With versions from 20230101 and
// 20240101, the day 20240315 gets the second and 20231231 the first. From level 1 on a version
// whose end lies before the day is left out as well; at level 0 a version simply runs until the
// next one starts.
int32_t SQLReadNek140Azv(const char* azv, int32_t datum, AzvSatz* rec) {
  AzvSatz row;
  int32_t rc = db::WithFallback("Nek140Azv", 2, [&](int level) {
    // The lambda can run more than once, so each attempt starts from an empty row and keeps
    // nothing from a failed one.
    row = AzvSatz{};
    Sql q(kAzvRead[level]);
    q.in(azv).inDate(datum);
    // Only the statements from level 1 on have the third placeholder, the check against AzvGbi.
    if (level >= 1) q.inDate(datum);
    for (const db::Dest& d : AzvDests(row, level)) q.out(d);
    return q.one();
  });
  if (rc == db::kNoData) return db::kNoData;
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = row;
  return rc;
}

int32_t SQLReadNek322Gaz(const char* pnr, int32_t datum, GazSatz* rec) {
  GazSatz row;
  int32_t rc = db::WithFallback("Nek322Gaz", 1, [&](int level) {
    row = GazSatz{};
    Sql q(kGazRead[level]);
    // inDay fills two placeholders, the start of the day and an exclusive upper bound, so a GazDtm
    // with a time of day is found too.
    q.in(pnr).inDay(datum);
    for (const db::Dest& d : GazDests(row, level)) q.out(d);
    return q.one();
  });
  if (rc == db::kNoData) return db::kNoData;
  // A NULL column does not spoil the read: the row is still handed over and reported as success.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = row;
  return db::kOk;
}

int32_t SQLReadNek161Wpl(const char* agr, int32_t tag, int32_t datum, WplSatz* rec, double produktVersion) {
  WplSatz row;
  int32_t rc;
  // Versions below 5.2 take the branch without WplGvo and WplGbi, where datum has no influence on
  // the result. Naming the two columns there would make the statement depend on columns the header
  // says are not to be read.
  if (produktVersion >= 5.2) {
    Sql q(
        "select WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar from Nek161Wpl"
        " where WplAgr = :1 and WplTag = :2 and WplGvo <= :3 and (WplGbi is null or WplGbi >= :4)");
    q.in(agr).in(tag).inDate(datum).inDate(datum);
    for (const db::Dest& d : WplDests(row)) q.out(d);
    rc = q.one();
  } else {
    Sql q("select WplAgr, WplTag, WplAzt, WplVra, WplAze, WplVar from Nek161Wpl where WplAgr = :1 and WplTag = :2");
    q.in(agr).in(tag);
    for (const db::Dest& d : WplDests(row)) q.out(d);
    rc = q.one();
  }
  // No matching row and a database error both end here as 0; the caller cannot tell them apart.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = row;
  return 1;
}

int32_t SQLOpenNek162Ers(const char* agr, const char* azt) {
  // Only serves to describe the columns while opening. Each fetch brings destinations of its own,
  // so nothing refers to this record after the return.
  ErsSatz shape;
  int32_t rc = db::WithFallback("Nek162Ers", 1, [&](int level) {
    // Set on every attempt, so after a fallback it holds the level of the last statement tried,
    // the one the cursor is open on.
    ersLevel = level;
    Sql q(kErsOpen[level]);
    q.in(agr).in(azt);
    for (const db::Dest& d : ErsDests(shape, level)) q.out(d);
    return q.open(curErs);
  });
  return db::Truth(rc);
}

int32_t SQLFetchNek162Ers(ErsSatz* rec) {
  // A cursor that did not open fails, as a fetch on an invalid cursor does.
  ErsSatz row;
  // Using any other level than that of the open would give the fetch too many or too few
  // destinations.
  int32_t rc = curErs.fetch(ErsDests(row, ersLevel));
  if (rc == db::kNoData) return db::kNoData;
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *rec = row;
  return db::kOk;
}

int32_t SQLCloseNek162Ers() {
  curErs.close();
  return 1;
}

int32_t SQLReadNek321Uzg(const char* pnr, int32_t datum, int32_t ztr, UzgSatz* rec) {
  UzgSatz row;
  // The four columns are read without indicator, so a NULL among them gives the status
  // kNullWithoutIndicator, which the check below accepts as a read. Without a row for the day and
  // period type the result is 0.
  int32_t rc = Sql("select UzgGvz, UzgGnz, UzgMvz, UzgMnz from Nek321Uzg"
                   " where UzgPnr = :1 and UzgVon >= :2 and UzgVon < :3 and UzgZtr = :4")
                   .in(pnr)
                   .inDay(datum)
                   .in(ztr)
                   .out(row.UzgGvz, Ind::Without)
                   .out(row.UzgGnz, Ind::Without)
                   .out(row.UzgMvz, Ind::Without)
                   .out(row.UzgMnz, Ind::Without)
                   .one();
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *rec = row;
  return 1;
}

}  // namespace qel
