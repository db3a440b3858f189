/*
 * Reads, changes and deletes bookings in Nek321Bch. The evaluation's read is a walk over the
 * shared cursor curBch: open with a window, fetch until the result is not 0, close. The other
 * functions are single statements; those that change or delete one booking find it by its day plus
 * its time as hour and minute text, so seconds play no part.
 */
#include "sql/dayeval/bookings.h"

#include <string>
#include <vector>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "db/families.h"
#include "db/sql.h"
#include "sql/dayeval/read_window.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curBch;

// A booking's date and time as one text, compared with the window's bounds.
// The statements add the range of days those bounds imply, so the key's
// index serves the read.
#define BCH_KEY "to_char(BchVon, 'yyyymmdd') || to_char(BchUhr, 'hh24mi')"

// Every output of the cursor row, in record order.
std::vector<db::Dest> BchDests(BchSatz& b) {
  // The order must match the select list of SQLOpenNek321Bch. The destinations refer to the fields
  // of the record passed in, so it has to outlive their use.
  return {db::To(b.BchPnr),     db::ToDate(b.BchVon), db::To(b.BchUhr), db::To(b.BchFkt), db::To(b.BchBis),
          db::ToDate(b.BchVws), db::To(b.BchFcd),     db::To(b.BchZwt), db::To(b.BchAbt), db::To(b.BchKst),
          db::To(b.BchKtr),     db::To(b.BchKrt),     db::To(b.BchAzt), db::To(b.BchVra), db::To(b.BchTxt)};
}

}  // namespace

int32_t SQLDeleteNek321Bch29(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                             const char* szBisUhr) {
  ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  // Both bounds are exclusive here but inclusive in SQLOpenNek321Bch: with a lower bound of 0600,
  // a booking of function 29 at exactly 0600 survives this delete and is still read by the cursor.
  int32_t rc = Sql("delete from Nek321Bch where BchPnr = :1 and BchVon >= :2 and BchVon < :3 and " BCH_KEY
                   " > :4 and " BCH_KEY " < :5 and BchFkt = 29")
                   .in(pnr)
                   .inDays(w.fromDay, w.toDay)
                   .in(w.lower)
                   .in(w.upper)
                   .exec(db::Changed::Any);
  // Finding nothing to delete is a success as well.
  if (rc == db::kOk || rc == db::kNoData || rc == db::kNullWithoutIndicator) return 0;
  return db::kFailed;
}

int32_t SQLOpenNek321Bch(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                         const char* szBisUhr) {
  ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  BchSatz kinds;
  // The join drops bookings whose BchFcd has no row in Nek131Fcd. BchBis arrives as the number
  // hhmm, so 07:30 is 730 and not 450 minutes. Bookings of the same minute follow each other by
  // BchDat, those without one last.
  Sql q(
      "select BchPnr, BchVon, to_char(BchUhr, 'hh24mi'), BchFkt, cast(to_char(BchBis, 'hh24mi') as integer), "
      "BchVws, BchFcd, BchZwt, BchAbt, BchKst, BchKtr, BchKrt, BchAzt, BchVra, BchTxt "
      "from Nek321Bch join Nek131Fcd on FcdNum = BchFcd "
      "where BchPnr = :1 and BchVon >= :2 and BchVon < :3 and " BCH_KEY " >= :4 and " BCH_KEY
      " <= :5 and BchFkt in (0, 21, 22, 23, 24, 25, 29, 30) "
      "order by to_char(BchVon, 'yyyymmdd'), to_char(BchUhr, 'hh24mi'), BchDat NULLS LAST");
  // inDays fills two placeholders, :2 and :3, so the window's text bounds land on :4 and :5.
  q.in(pnr).inDays(w.fromDay, w.toDay).in(w.lower).in(w.upper);
  // This record only declares the column kinds; each fetch brings its own.
  for (const db::Dest& d : BchDests(kinds)) q.out(d);
  return db::Truth(q.open(curBch));
}

int32_t SQLFetchNek321BchNek131Fcd(BchSatz* bch) {
  BchSatz b;
  int32_t rc = db::FetchResult(curBch.fetch(BchDests(b)));
  // At the end of the walk or on a failure the caller still holds the booking fetched before.
  if (rc == db::kOk) *bch = b;
  return rc;
}

int32_t SQLCloseNek321Bch() {
  curBch.close();
  return 1;
}

// Four-digit times sort as text in the order of time, so min and max give the first and last
// booking of the day; those of function 45 are left out.
int32_t SQLReadNek321BchMinMax(const char* pnr, int32_t day, int32_t* first, int32_t* last) {
  Fixed<4> lo, hi;
  int32_t rc = Sql("select min(to_char(BchUhr, 'hh24mi')), max(to_char(BchUhr, 'hh24mi')) from Nek321Bch "
                   "where BchPnr = :1 and BchVon = :2 and BchFkt <> 45")
                   .in(pnr)
                   .inDate(day)
                   .out(lo)
                   .out(hi)
                   .one();
  // An aggregate over no rows still returns one row, with NULL in it. The status is then kOk
  // although both outputs are untouched, so the caller has to preset them to recognise a day
  // without bookings.
  if (rc == db::kOk && !lo.empty()) {
    *first = HHMMToMin(lo);
    *last = HHMMToMin(hi);
  }
  return rc;
}

// The row is found by the function the record still holds. The record itself is not changed, so a
// second call with it would look for the old function again.
int32_t SQLUpdateNek321BchFkt(const BchSatz* bch, int32_t fkt) {
  return Sql("update Nek321Bch set BchFkt = :1, BchDat = :2, BchErf = 'CheckBch' "
             "where BchPnr = :3 and BchVon >= :4 and BchVon < :5 and to_char(BchUhr, 'hh24mi') = :6 "
             "and BchFkt = :7 and BchFcd = :8")
      .in(fkt)
      .inNow()
      .in(bch->BchPnr)
      .inDay(bch->BchVon)
      .in(bch->BchUhr)
      .in(bch->BchFkt)
      .in(bch->BchFcd)
      .exec();
}

// BchFcd is not part of the condition, so bookings of the same minute and function go together
// whatever their code.
int32_t SQLDeleteNek321Bch(const char* pnr, int32_t day, const char* uhr, int32_t fkt) {
  return Sql("delete from Nek321Bch where BchPnr = :1 and BchVon >= :2 and BchVon < :3 "
             "and to_char(BchUhr, 'hh24mi') = :4 and BchFkt = :5")
      .in(pnr)
      .inDay(day)
      .in(uhr)
      .in(fkt)
      .exec();
}

// With day 20240110, offset 1 and "0015", BchVon becomes 20240111 and BchUhr 202401110015. A null
// uhr is replaced by an empty text, because a null pointer must not be appended to a string.
int32_t SQLInsertNek321Bch29(const char* pnr, int32_t day, int32_t dayOffset, const char* uhr) {
  // The time is stored on the booking's own day, as every booking's is.
  int32_t von = AddDays(day, dayOffset);
  int32_t rc = Sql("insert into Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd, BchDat, BchErf) "
                   "values (:1, :2, to_timestamp(:3, 'yyyymmddhh24mi'), 29, '0', :4, 'QUORVAL')")
                   .in(pnr)
                   .inDate(von)
                   .in(YmdText(von) + (uhr ? uhr : ""))
                   .inNow()
                   .exec();
  return db::Truth(rc);
}

// Only the time of day moves; the date stays the booking's own. The row is found by the old time
// in the record, which keeps that time afterwards.
int32_t SQLUpdateNek321BchUhr(const BchSatz* bch, const char* uhr) {
  int32_t rc = Sql("update Nek321Bch set BchUhr = to_timestamp(:1, 'yyyymmddhh24mi') "
                   "where BchPnr = :2 and BchVon >= :3 and BchVon < :4 and to_char(BchUhr, 'hh24mi') = :5 "
                   "and BchFkt = :6 and BchFcd = :7")
                   .in(YmdText(bch->BchVon) + (uhr ? uhr : ""))
                   .in(bch->BchPnr)
                   .inDay(bch->BchVon)
                   .in(bch->BchUhr)
                   .in(bch->BchFkt)
                   .in(bch->BchFcd)
                   .exec();
  // A booking already at the new time counts as moved; a refused NULL does not.
  return rc == db::kOk || rc == db::kDuplicateKey ? 1 : 0;
}

}  // namespace qel
