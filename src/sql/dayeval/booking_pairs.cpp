/*
 * Deletes, writes and reads booking pairs in Nek328Bup, and cancels a day note together with its
 * booking. The three deletes differ only in which pairs around the window's edges they take. The
 * writers store a pair's times with the date of the evaluated day, while BupVon and BupBis hold
 * the days the pair really starts and ends on; the comparisons therefore build their texts from
 * those two dates plus the time of day.
 */
#include "sql/dayeval/booking_pairs.h"

#include <string>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"
#include "sql/dayeval/read_window.h"

namespace qel {
namespace {

using db::Sql;

// Twelve digits with the date in front sort as text in the order of time: 202401312350 is less
// than 202402010010. The date inside BupUhr and BupEnd is left out on purpose, since it is the
// evaluated day and not the pair's own.
#define BUP_START "to_char(BupVon, 'yyyymmdd') || to_char(BupUhr, 'hh24mi')"
#define BUP_END "to_char(BupBis, 'yyyymmdd') || to_char(BupEnd, 'hh24mi')"

// The start dates a window delete can reach, so the key's index serves. A
// stored pair lies in the frame of the day it was written for (from the day
// before to the day after, widened by a day at most): it starts no later than
// it ends and spans a few days at most. Every pair the comparisons take thus
// starts on the window's last day at the latest and less than kPairReach days
// before its first.
#define BUP_START_DAYS "BupVon >= :2 and BupVon < :3"
constexpr int32_t kPairReach = 7;
// For a window that begins on 20240110 the search starts at 20240103; the statements close the
// range with the day after the window's last day, exclusive.
int32_t FirstStartDay(const ReadWindow& w) { return AddDays(w.fromDay, -kPairReach); }

int32_t TruthOfDelete(int32_t rc) { return rc == db::kOk || rc == db::kNoData ? 1 : 0; }

// The stored time of a pair: the evaluated day with the pair's time of day.
std::string OnDay(int32_t day, const Fixed<4>& hhmm) { return YmdText(day) + hhmm.c_str(); }

}  // namespace

// Takes every pair that reaches into the window. With bounds of 0600 and 2200 on one day, 0500 to
// 0700 goes through the first group and 2200 to 2300 through the second, which admits a start
// exactly at the upper bound. A pair from 0500 to 0600 stays, because its end has to lie after the
// lower bound.
int32_t SQLDeleteNek328Bup2(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                            const char* szBisUhr) {
  ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  // Each placeholder has its own bind in the order of the numbers: :4 and :7 take the lower bound,
  // :5, :6 and :8 the upper one. A changed condition needs its binds changed in step.
  return TruthOfDelete(Sql("delete from Nek328Bup where BupPnr = :1 and " BUP_START_DAYS " and ((" BUP_END
                           " > :4 and (" BUP_START " < :5 or " BUP_END " <= :6)) or (" BUP_START " > :7 and " BUP_START
                           " <= :8))")
                           .in(pnr)
                           .inDate(FirstStartDay(w))
                           .inDate(AddDays(w.toDay, 1))
                           .in(w.lower)
                           .in(w.upper)
                           .in(w.upper)
                           .in(w.lower)
                           .in(w.upper)
                           .exec(db::Changed::Any));
}

// Takes only pairs that lie wholly inside, with both bounds exclusive. With 0600 and 2200, a pair
// from 0601 to 2159 goes, while 0600 to 1200 and 1200 to 2200 stay.
int32_t SQLDeleteNek328BupVon(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr) {
  ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  return TruthOfDelete(
      Sql("delete from Nek328Bup where BupPnr = :1 and " BUP_START_DAYS " and " BUP_START " > :4 and " BUP_END " < :5")
          .in(pnr)
          .inDate(FirstStartDay(w))
          .inDate(AddDays(w.toDay, 1))
          .in(w.lower)
          .in(w.upper)
          .exec(db::Changed::Any));
}

// Works as the first group of SQLDeleteNek328Bup2 alone. A pair from 2200 to 2300 therefore stays
// when the upper bound is 2200, while one from 2100 to 2300 goes.
int32_t SQLDeleteNek328BupBis(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr) {
  ReadWindow w = MakeReadWindow(day, nVorTag, szVonUhr, nNachTag, szBisUhr);
  return TruthOfDelete(Sql("delete from Nek328Bup where BupPnr = :1 and " BUP_START_DAYS " and " BUP_END
                           " > :4 and (" BUP_START " < :5 or " BUP_END " <= :6)")
                           .in(pnr)
                           .inDate(FirstStartDay(w))
                           .inDate(AddDays(w.toDay, 1))
                           .in(w.lower)
                           .in(w.upper)
                           .in(w.upper)
                           .exec(db::Changed::Any));
}

namespace {

// A macro rather than a constant, so that SQLWriteNek328Bup can append its conflict clause as a
// literal. BupSta and BupErf are fixed in the text, which leaves fourteen placeholders in the
// order InsertPair binds them.
#define BUP_INSERT                                                                                                  \
  "insert into Nek328Bup (BupPnr, BupVon, BupUhr, BupFkt, BupBis, BupEnd, BupFfk, BupTvo, BupTbi, BupAvo, BupAbi, " \
  "BupWzv, BupWzb, BupSta, BupDat, BupErf) values (:1, :2, to_timestamp(:3, 'yyyymmddhh24mi'), :4, :5, "            \
  "to_timestamp(:6, 'yyyymmddhh24mi'), :7, :8, :9, :10, :11, :12, :13, 1, :14, 'QUORVAL')"

// For the evaluated day 20240110, a pair from 2200 to 0600 of the next morning is stored with
// BupUhr 202401102200, BupEnd 202401100600 and BupBis 20240111. BupEnd can thus be earlier than
// BupUhr, and only the dates tell the true order.
int32_t InsertPair(const char* text, int32_t day, const BupSatz* bup) {
  return Sql(text)
      .in(bup->BupPnr)
      .inDate(bup->BupVon)
      .in(OnDay(day, bup->BupUhr))
      .in(bup->BupFkt)
      .inDate(bup->BupBis)
      .in(OnDay(day, bup->BupEnd))
      .in(bup->BupFfk)
      .in(bup->BupTvo)
      .in(bup->BupTbi)
      .in(bup->BupAvo)
      .in(bup->BupAbi)
      .in(bup->BupWzv)
      .in(bup->BupWzb)
      .inNow()
      .exec();
}

}  // namespace

// A pair whose key is already stored makes this insert fail with 0; SQLWriteNek328Bup is the one
// that copes with it.
int32_t SQLInsertNek328Bup(int32_t day, const BupSatz* bup) { return InsertPair(BUP_INSERT, day, bup) >= 0 ? 1 : 0; }

// The start time is matched including its date, so the day must be the one the pair was stored
// for: with 20240111 the statement looks for 202401110800 and misses a row that holds
// 202401100800.
int32_t SQLUpdateNek328Bup(int32_t day, const BupSatz* bup) {
  // The key columns already hold the values the row is found by.
  int32_t rc = Sql("update Nek328Bup set BupBis = :1, BupEnd = to_timestamp(:2, 'yyyymmddhh24mi'), BupFfk = :3, "
                   "BupTvo = :4, BupTbi = :5, BupAvo = :6, BupAbi = :7, BupWzv = :8, BupWzb = :9, BupSta = 1, "
                   "BupDat = :10, BupErf = 'QUORVAL' where BupPnr = :11 and BupVon = :12 "
                   "and BupUhr = to_timestamp(:13, 'yyyymmddhh24mi') and BupFkt = :14")
                   .inDate(bup->BupBis)
                   .in(OnDay(day, bup->BupEnd))
                   .in(bup->BupFfk)
                   .in(bup->BupTvo)
                   .in(bup->BupTbi)
                   .in(bup->BupAvo)
                   .in(bup->BupAbi)
                   .in(bup->BupWzv)
                   .in(bup->BupWzb)
                   .inNow()
                   .in(bup->BupPnr)
                   .inDate(bup->BupVon)
                   .in(OnDay(day, bup->BupUhr))
                   .in(bup->BupFkt)
                   .exec();
  return db::Truth(rc);
}

// In the conflict clause, excluded stands for the values of the insert that met the stored row, so
// InsertPair's binds serve both cases. Success is kOk alone.
int32_t SQLWriteNek328Bup(int32_t day, const BupSatz* bup) {
  // The stored pair is rewritten as the update would rewrite it, in the same
  // statement: no failed insert on every evaluation after the first.
  return InsertPair(BUP_INSERT
                    " on conflict (BupPnr, BupVon, BupUhr, BupFkt) do update set BupBis = excluded.BupBis, "
                    "BupEnd = excluded.BupEnd, BupFfk = excluded.BupFfk, BupTvo = excluded.BupTvo, "
                    "BupTbi = excluded.BupTbi, BupAvo = excluded.BupAvo, BupAbi = excluded.BupAbi, "
                    "BupWzv = excluded.BupWzv, BupWzb = excluded.BupWzb, BupSta = 1, "
                    "BupDat = excluded.BupDat, BupErf = 'QUORVAL'",
                    day, bup) == db::kOk
             ? 1
             : 0;
}

// The search goes by person, end date, end time and BupFkt; the start comes back from the row. The
// end time is compared as time of day only, because the date inside BupEnd is the evaluated day.
int32_t SQLReadNek328Bup(BupSatz* bup) {
  BupSatz b = *bup;  // NULL columns keep the caller's values
  int32_t rc = Sql("select BupPnr, BupVon, to_char(BupUhr, 'hh24mi'), BupFkt, BupBis, to_char(BupEnd, 'hh24mi'), "
                   "BupFfk, BupTvo, BupTbi, BupAvo, BupAbi, BupWzv, BupWzb from Nek328Bup "
                   "where BupPnr = :1 and BupBis = :2 and to_char(BupEnd, 'hh24mi') = :3 and BupFkt = :4")
                   .in(bup->BupPnr)
                   .inDate(bup->BupBis)
                   .in(bup->BupEnd)
                   .in(bup->BupFkt)
                   .out(b.BupPnr)
                   .outDate(b.BupVon)
                   .out(b.BupUhr)
                   .out(b.BupFkt)
                   .outDate(b.BupBis)
                   .out(b.BupEnd)
                   .out(b.BupFfk)
                   .out(b.BupTvo)
                   .out(b.BupTbi)
                   .out(b.BupAvo)
                   .out(b.BupAbi)
                   .out(b.BupWzv)
                   .out(b.BupWzb)
                   .one();
  if (rc == db::kOk) *bup = b;
  return rc;
}

namespace {

// The booking is kept and only changes its function to 45. The note part serves as the function to
// look for, and inDay fills both :3 and :4, the bounds of the day.
int32_t CancelNoteBooking(const char* pnr, int32_t day, int32_t part, const char* fcd) {
  return Sql("update Nek321Bch set BchFkt = 45, BchDat = :1, BchErf = 'TgmHTmStorno' "
             "where BchPnr = :2 and BchVon >= :3 and BchVon < :4 and BchFkt = :5 and BchFcd = :6")
      .inNow()
      .in(pnr)
      .inDay(day)
      .in(part)
      .in(fcd)
      .exec();
}

// One fixed statement per note part: the column is never taken from input.
const char* const kClearNote[] = {
    "update Nek327Tag set TagQel = NULL, TagTgs = 0, TagDat = :1, TagErf = 'TgmHTmStorno' "
    "where TagPnr = :2 and TagTag >= :3 and TagTag < :4",
    "update Nek327Tag set TagHtv = NULL, TagHvs = 0, TagDat = :1, TagErf = 'TgmHTmStorno' "
    "where TagPnr = :2 and TagTag >= :3 and TagTag < :4",
    "update Nek327Tag set TagHtn = NULL, TagHns = 0, TagDat = :1, TagErf = 'TgmHTmStorno' "
    "where TagPnr = :2 and TagTag >= :3 and TagTag < :4",
};

}  // namespace

// The booking goes first and the note follows only when that succeeded, so without a matching
// booking the day record keeps its note.
int32_t SQLTgmHTmStorno(const char* pnr, int32_t day, int32_t part, const char* fcd) {
  int32_t rc = CancelNoteBooking(pnr, day, part, fcd);
  if (rc == db::kDuplicateKey) {
    // An older cancelled booking holds the note booking's time: it gives way.
    Fixed<4> uhr;
    // The caller does not pass the time, but the delete below needs it to hit just the cancelled
    // booking at that minute.
    rc = Sql("select to_char(BchUhr, 'hh24mi') from Nek321Bch "
             "where BchPnr = :1 and BchVon = :2 and BchFkt = :3 and BchFcd = :4")
             .in(pnr)
             .inDate(day)
             .in(part)
             .in(fcd)
             .out(uhr)
             .one();
    if (rc != db::kOk) return rc;
    rc = Sql("delete from Nek321Bch where BchPnr = :1 and BchVon = :2 and to_char(BchUhr, 'hh24mi') = :3 "
             "and BchFkt = 45")
             .in(pnr)
             .inDate(day)
             .in(uhr)
             .exec();
    // Only negative statuses stop here. If the delete found no row, the cancellation is still
    // tried again and its own status decides.
    if (rc < 0) return rc;
    // There is one retry; a second duplicate key goes back to the caller.
    rc = CancelNoteBooking(pnr, day, part, fcd);
  }
  // The range check also guards the table access below, where part 3 picks entry 2. For any other
  // part the booking's status is the result.
  if (rc != db::kOk || part < 1 || part > 3) return rc;
  // The booking is already cancelled at this point, and a failure here does not take that back.
  return Sql(kClearNote[part - 1]).inNow().in(pnr).inDay(day).exec();
}

}  // namespace qel
