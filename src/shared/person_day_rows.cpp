/*
 * Answers reads of a person's dated rows from the months held in the person's memory, and hands
 * over to the SQL routine where the memory cannot give the same answer. Each table has a load
 * statement whose first column is the date that files a row under its day; Rows() finds the day
 * and tells through its served flag whether the memory answers. Single reads convert the row at
 * once, while opens copy the day's rows into a cursor. The open decides which side serves a cursor
 * and keeps that in the cursor's memory flag, which the matching fetch goes by, so a fetch must
 * follow an open of the same cursor.
 */
#include "shared/person_day_rows.h"

#include "common/civil_date.h"
#include "db/families.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/person_memory.h"
#include "sql/balance/balance_cleanup_sql.h"
#include "sql/dayeval/balance_slot.h"
#include "sql/dayeval/zero_point.h"

namespace qel {
namespace {

using db::Ind;
using db::Kind;
namespace pm = person_memory;

// The day of a row's date column (its first).
int32_t DayKey(const MemoRow& r) { return r[0].null ? 0 : db::DateOf(r[0].tm); }

// An equality with a midnight bind matches a row dated at midnight only.
int32_t MidnightKey(const MemoRow& r) {
  // Key 0 makes EnsureMonth drop the row, so a rule dated 2024-03-05 08:00 is found on no day,
  // while one dated 2024-03-05 00:00 is filed under 20240305.
  if (r[0].null || r[0].tm.tm_hour != 0 || r[0].tm.tm_min != 0 || r[0].tm.tm_sec != 0) return 0;
  return db::DateOf(r[0].tm);
}

// The day's rows, or null when the statement answers.
// A table's load statement for the person, and for the persons from the
// person on (see EnsureMonth).
struct Load {
  // Binds the person, the first day and the day after the last one.
  const char* text;
  // Binds the first and last person, then the same two days. It appends the person number as an
  // extra last column, which FromRange strips again, and its limit is what FromRange checks the
  // row count for.
  const char* range;
};

// Callers must test *served: a day known to have no rows gives an empty vector with *served true,
// whereas null with *served false means that the statement has to run. The result points into the
// memory, so rows needed beyond the next forget have to be copied, as the cursors do.
const std::vector<MemoRow>* Rows(MonthRows PersonMemory::*table, const char* pnr, int32_t date, const Load& load,
                                 const std::vector<Kind>& kinds, int32_t (*key)(const MemoRow&), bool* served) {
  static const std::vector<MemoRow> none;
  *served = false;
  PersonMemory* m = pm::For(pnr);
  // EnsureMonth reads the month if it is not held yet. It refuses an invalid date or a table whose
  // load failed, and the statement then answers and reports for itself.
  if (!m || !pm::EnsureMonth(m->*table, pnr, date, load.text, kinds, key, load.range)) return nullptr;
  *served = true;
  const std::vector<MemoRow>* rows = pm::DayOf(m->*table, date);
  return rows ? rows : &none;
}

// Counts an answer given from memory and leaves its status in the session, where the statement
// would have left its own.
int32_t Hit(int32_t status) {
  ++PersonMem().hits;
  pm::Answered(status);
  return status;
}

// A cursor answered from rows: the routine's own cursor is closed, as an open
// of it would have replaced what it held.
int32_t OpenFrom(MemoCursor& c, std::vector<MemoRow> rows, int32_t (*closeRoutine)()) {
  closeRoutine();
  c.memory = true;
  c.rows = std::move(rows);
  c.pos = 0;
  return Hit(db::kOk);
}

// The row a fetch of the cursor delivers, or null at the end.
const MemoRow* Next(MemoCursor& c) { return c.pos < c.rows.size() ? &c.rows[c.pos++] : nullptr; }

// Hands the cursor back to the SQL routine: with memory false, the next fetch goes to the
// routine's own cursor.
void Release(MemoCursor& c) {
  c.memory = false;
  c.rows.clear();
  c.pos = 0;
}

// --- Transfer rules: KtkVon, KtkZtr, then the rule's columns.

const Load kKtkLoad = {
    "select KtkVon, KtkZtr, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta, "
    "KtkLfn from Nek321Ktk where KtkPnr = :1 and KtkVon >= :2 and KtkVon < :3 order by KtkLfn",
    "select KtkVon, KtkZtr, KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta, "
    "KtkLfn, KtkPnr from Nek321Ktk where KtkPnr >= :1 and KtkPnr <= :2 and KtkVon >= :3 and KtkVon < :4 "
    "order by KtkPnr, KtkLfn limit 4097"};
// One kind per selected column, in the order of the select list. The person number appended by the
// range statement is missing here on purpose, since FromRange declares it itself.
const std::vector<Kind> kKtkKinds = {Kind::Stamp, Kind::Int,  Kind::Int,  Kind::Int,  Kind::Text,
                                     Kind::Text,  Kind::Text, Kind::Text, Kind::Text, Kind::Text,
                                     Kind::Text,  Kind::Text, Kind::Int,  Kind::Int};

// Follows the select list from its third column on, which is why FetchRule delivers from column 2.
// A column added to the statements needs its place here and in kKtkKinds.
std::vector<db::Dest> KtkDests(KtkSatz& k) {
  return {db::To(k.Std, Ind::Without), db::To(k.Prz, Ind::Without), db::To(k.Zkt, Ind::Without),
          db::To(k.Ksv, Ind::Without), db::To(k.Ktv, Ind::Without), db::To(k.Krv, Ind::Without),
          db::To(k.Zkn, Ind::Without), db::To(k.Ksn, Ind::Without), db::To(k.Ktn, Ind::Without),
          db::To(k.Krn, Ind::Without), db::To(k.Sta, Ind::Without), db::To(k.Lfn, Ind::Without)};
}

int32_t OpenRules(MemoCursor& c, const char* pnr, int32_t date, int32_t ztr,
                  int32_t (*open)(const char*, int32_t, int32_t), int32_t (*close)()) {
  bool served = false;
  const std::vector<MemoRow>* day = Rows(&PersonMemory::ktk, pnr, date, kKtkLoad, kKtkKinds, MidnightKey, &served);
  if (!served) {
    Release(c);
    return open(pnr, date, ztr);
  }
  // The load does not filter by KtkZtr, so one read of the day serves each ztr and both rule
  // cursors. Rows with ztr 1, 2, 1 opened for ztr 1 give the first and the third, still in KtkLfn
  // order.
  std::vector<MemoRow> rows;
  for (const MemoRow& r : *day)
    if (!r[1].null && r[1].i == ztr) rows.push_back(r);
  return OpenFrom(c, std::move(rows), close);
}

int32_t FetchRule(MemoCursor& c, KtkSatz* ktk, int32_t (*fetch)(KtkSatz*)) {
  if (!c.memory) return fetch(ktk);
  const MemoRow* r = Next(c);
  if (!r) return db::kNoData;
  // Starts from the caller's record so that fields outside KtkDests keep their values. The copy is
  // written back whatever status the delivery reports.
  KtkSatz k = *ktk;
  const int32_t rc = pm::DeliverRow(*r, 2, KtkDests(k));
  *ktk = k;
  return rc;
}

// The routine's close runs whichever side served the open, and its status is the one returned.
int32_t CloseRules(MemoCursor& c, int32_t (*close)()) {
  Release(c);
  return close();
}

// --- Manual carry-forward rows: SvtDtm, SvtVt1..7, the seven flags, SvtNpk, SvtUnp.

const Load kSvtLoad = {
    "select SvtDtm, SvtVt1, SvtVt2, SvtVt3, SvtVt4, SvtVt5, SvtVt6, SvtVt7, SvtUgl, SvtUma, SvtUvz, SvtUjz, SvtUs5, "
    "SvtUs6, SvtUs7, SvtNpk, SvtUnp from Nek320Svt where SvtPnr = :1 and SvtDtm >= :2 and SvtDtm < :3",
    "select SvtDtm, SvtVt1, SvtVt2, SvtVt3, SvtVt4, SvtVt5, SvtVt6, SvtVt7, SvtUgl, SvtUma, SvtUvz, SvtUjz, SvtUs5, "
    "SvtUs6, SvtUs7, SvtNpk, SvtUnp, SvtPnr from Nek320Svt where SvtPnr >= :1 and SvtPnr <= :2 and SvtDtm >= :3 "
    "and SvtDtm < :4 order by SvtPnr limit 4097"};
const std::vector<Kind> kSvtKinds = {Kind::Stamp, Kind::Int, Kind::Int, Kind::Int, Kind::Int, Kind::Int,
                                     Kind::Int,   Kind::Int, Kind::Int, Kind::Int, Kind::Int, Kind::Int,
                                     Kind::Int,   Kind::Int, Kind::Int, Kind::Int, Kind::Int};
// Positions in the select list: index i from 0 to 6 has its value in column 1 + i and its flag in
// column 8 + i, so index 2 reads columns 3 and 10.
constexpr std::size_t kSvtVt = 1, kSvtFlag = 8, kSvtNpk = 15, kSvtUnp = 16;

// The day's one row; null when the statement answers (*served false) or
// there is none.
const MemoRow* SvtRow(const char* pnr, int32_t date, bool* served) {
  // DayKey files a row under its date whatever its time of day, unlike the transfer rules, which
  // count at midnight only.
  const std::vector<MemoRow>* day = Rows(&PersonMemory::svt, pnr, date, kSvtLoad, kSvtKinds, DayKey, served);
  if (!*served) return nullptr;
  // Which of several rows a single-row read delivers is the database's choice.
  if (day->size() > 1) {
    *served = false;
    return nullptr;
  }
  return day->empty() ? nullptr : &(*day)[0];
}

// coalesce(column, 0)
db::Value OrZero(const db::Value& v) {
  if (!v.null) return v;
  db::Value z;
  z.kind = Kind::Int;
  return z;
}

// --- Personal working times: GazDtm, then the reader's newest columns.

const Load kGazLoad = {
    "select GazDtm, GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob, GazGlv, GazGlb, GazKev, GazKeb, GazSol, GazSo2, "
    "GazVhs, GazHts, GazHtv, GazHs2, GazNum, GazAzp, GazPsm, GazAtv, GazAtb from Nek322Gaz "
    "where GazPnr = :1 and GazDtm >= :2 and GazDtm < :3",
    "select GazDtm, GazPnr, GazDtm, GazMav, GazMab, GazNov, GazNob, GazGlv, GazGlb, GazKev, GazKeb, GazSol, GazSo2, "
    "GazVhs, GazHts, GazHtv, GazHs2, GazNum, GazAzp, GazPsm, GazAtv, GazAtb, GazPnr from Nek322Gaz "
    "where GazPnr >= :1 and GazPnr <= :2 and GazDtm >= :3 and GazDtm < :4 order by GazPnr limit 4097"};
// GazDtm is selected twice: as a stamp in column 0, from which DayKey takes the day, and as a date
// in column 2 for the record.
const std::vector<Kind> kGazKinds = {Kind::Stamp, Kind::Text, Kind::Date, Kind::Int, Kind::Int, Kind::Int,
                                     Kind::Int,   Kind::Int,  Kind::Int,  Kind::Int, Kind::Int, Kind::Int,
                                     Kind::Int,   Kind::Int,  Kind::Int,  Kind::Int, Kind::Int, Kind::Text,
                                     Kind::Text,  Kind::Text, Kind::Int,  Kind::Int};

// Follows the select list from its second column on, so rows are delivered from column 1 and the
// leading stamp is skipped.
std::vector<db::Dest> GazDests(GazSatz& r) {
  return {db::To(r.GazPnr), db::ToDate(r.GazDtm), db::To(r.GazMav), db::To(r.GazMab), db::To(r.GazNov),
          db::To(r.GazNob), db::To(r.GazGlv),     db::To(r.GazGlb), db::To(r.GazKev), db::To(r.GazKeb),
          db::To(r.GazSol), db::To(r.GazSo2),     db::To(r.GazVhs), db::To(r.GazHts), db::To(r.GazHtv),
          db::To(r.GazHs2), db::To(r.GazNum),     db::To(r.GazAzp), db::To(r.GazPsm), db::To(r.GazAtv),
          db::To(r.GazAtb)};
}

// --- Break corrections: GpsDtm, then the reader's columns, by segment.

const Load kGpsLoad = {
    "select GpsDtm, GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin, GpsMax, GpsInt, GpsPse from Nek323Gps "
    "where GpsPnr = :1 and GpsDtm >= :2 and GpsDtm < :3 order by GpsLfd nulls last",
    "select GpsDtm, GpsPnr, GpsDtm, GpsLfd, GpsVon, GpsBis, GpsMin, GpsMax, GpsInt, GpsPse, GpsPnr from Nek323Gps "
    "where GpsPnr >= :1 and GpsPnr <= :2 and GpsDtm >= :3 and GpsDtm < :4 order by GpsPnr, GpsLfd nulls last "
    "limit 4097"};
const std::vector<Kind> kGpsKinds = {Kind::Stamp, Kind::Text, Kind::Date, Kind::Int, Kind::Int,
                                     Kind::Int,   Kind::Int,  Kind::Int,  Kind::Int, Kind::Int};
// Behind the leading stamp, the person and the date.
constexpr std::size_t kGpsLfd = 3;

std::vector<db::Dest> GpsDests(GpsSatz& r) {
  return {db::To(r.GpsPnr), db::ToDate(r.GpsDtm), db::To(r.GpsLfd), db::To(r.GpsVon), db::To(r.GpsBis),
          db::To(r.GpsMin), db::To(r.GpsMax),     db::To(r.GpsInt), db::To(r.GpsPse)};
}

// Two corrections of one segment come in the database's order.
bool SegmentTwice(const std::vector<MemoRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const db::Value &a = rows[i][kGpsLfd], &b = rows[j][kGpsLfd];
      // Two NULL segments count as the same one, because the load's order cannot tell them apart
      // either. Segments 1, 2, NULL give false; 1, NULL, NULL give true.
      if (a.null == b.null && (a.null || a.i == b.i)) return true;
    }
  return false;
}

// --- Standby assignments: only the days that have one.

const Load kBrzLoad = {"select BrzDtm from Nek324Brz where BrzPnr = :1 and BrzDtm >= :2 and BrzDtm < :3",
                       "select BrzDtm, BrzPnr from Nek324Brz where BrzPnr >= :1 and BrzPnr <= :2 and BrzDtm >= :3 "
                       "and BrzDtm < :4 order by BrzPnr limit 4097"};
// The date is enough, as the memory only has to know whether a day has an assignment; the lines
// themselves come from the statement.
const std::vector<Kind> kBrzKinds = {Kind::Stamp};

}  // namespace

int32_t MemoOpenNek321Ktk(const char* pnr, int32_t date, int32_t ztr) {
  return OpenRules(PersonMem().ktkCursor, pnr, date, ztr, SQLOpenNek321Ktk, SQLCloseNek321Ktk);
}
int32_t MemoFetchNek321Ktk(KtkSatz* ktk) { return FetchRule(PersonMem().ktkCursor, ktk, SQLFetchNek321Ktk); }
int32_t MemoCloseNek321Ktk() { return CloseRules(PersonMem().ktkCursor, SQLCloseNek321Ktk); }
// The second cursor has its own position and rows but draws on the same held months, so both can
// be open at once.
int32_t MemoOpenNek321Ktk2(const char* pnr, int32_t date, int32_t ztr) {
  return OpenRules(PersonMem().ktk2Cursor, pnr, date, ztr, SQLOpenNek321Ktk2, SQLCloseNek321Ktk2);
}
int32_t MemoFetchNek321Ktk2(KtkSatz* ktk) { return FetchRule(PersonMem().ktk2Cursor, ktk, SQLFetchNek321Ktk2); }
int32_t MemoCloseNek321Ktk2() { return CloseRules(PersonMem().ktk2Cursor, SQLCloseNek321Ktk2); }

int32_t MemoReadNek320Svt(const char* pnr, int32_t date, SvtSatz* svt) {
  bool served = false;
  const MemoRow* row = SvtRow(pnr, date, &served);
  if (!served) return SQLReadNek320Svt(pnr, date, svt);
  if (!row) return Hit(db::kNoData);
  // Filled aside, so that an overflow leaves the caller's record as it was. A day without a row
  // does not touch it either.
  SvtSatz r = *svt;
  int32_t* vt[7] = {&r.Vt1, &r.Vt2, &r.Vt3, &r.Vt4, &r.Vt5, &r.Vt6, &r.Vt7};
  int32_t* flag[7] = {&r.Ugl, &r.Uma, &r.Uvz, &r.Ujz, &r.Us5, &r.Us6, &r.Us7};
  int32_t rc = db::kOk;
  for (std::size_t i = 0; i < 7; ++i) {
    // A NULL value is read as 0, while a NULL flag is delivered as it stands. WorseDelivery
    // carries the worst status through the loop, so an overflow in an early column is not lost.
    rc = db::WorseDelivery(rc, db::Deliver(OrZero((*row)[kSvtVt + i]), db::To(*vt[i])));
    rc = db::WorseDelivery(rc, db::Deliver((*row)[kSvtFlag + i], db::To(*flag[i])));
  }
  // A value the record cannot hold fails the read, as the statement's would.
  if (rc == db::kColumnOverflow) return Hit(rc);
  *svt = r;
  // A lesser status than an overflow, such as one from a NULL flag, does not fail the read.
  return Hit(db::kOk);
}

// Returns 1 when value and flag were handed over and 0 otherwise; the reason for a 0 is left in
// the session's status. The outputs are written on success only.
int32_t MemoReadNek320SvtVt(const char* pnr, int32_t date, int32_t n, int32_t* value, int32_t* flag) {
  BalanceSlot slot;
  // A number that names no slot gives 0 before the memory or the session is touched.
  if (!ToBalanceSlot(n, &slot)) return 0;
  bool served = false;
  const MemoRow* row = SvtRow(pnr, date, &served);
  if (!served) return SQLReadNek320SvtVt(pnr, date, n, value, flag);
  if (!row) {
    Hit(db::kNoData);
    return 0;
  }
  const std::size_t i = static_cast<std::size_t>(SlotIndex(slot));
  int32_t v = 0, f = 0;
  // Unlike in the reads of the whole row and of the counters, a NULL is not turned into 0 here:
  // value and flag are both asked for without an indicator.
  int32_t rc = pm::DeliverRow(*row, kSvtVt + i, {db::To(v, Ind::Without)});
  if (pm::DeliverRow(*row, kSvtFlag + i, {db::To(f, Ind::Without)}) != db::kOk) rc = db::kNullWithoutIndicator;
  Hit(rc);
  if (rc != db::kOk) return 0;
  *value = v;
  *flag = f;
  return 1;
}

int32_t MemoReadNek320SvtNpk(const char* pnr, int32_t date, int32_t* count, int32_t* useCount) {
  bool served = false;
  const MemoRow* row = SvtRow(pnr, date, &served);
  if (!served) return SQLReadNek320SvtNpk(pnr, date, count, useCount);
  // Both counters start at 0 and are handed over even when the day has no row, together with
  // kNoData. Only an overflow leaves the caller's values alone.
  int32_t n = 0, u = 0;
  if (row) {
    int32_t rc = db::Deliver(OrZero((*row)[kSvtNpk]), db::To(n));
    rc = db::WorseDelivery(rc, db::Deliver(OrZero((*row)[kSvtUnp]), db::To(u)));
    if (rc == db::kColumnOverflow) return Hit(rc);
  }
  *count = n;
  *useCount = u;
  return Hit(row ? db::kOk : db::kNoData);
}

int32_t MemoReadNek322Gaz(const char* pnr, int32_t datum, GazSatz* rec) {
  // The load names the newest columns, so the memory may answer only while the session reports
  // level 1 for the table. HasDb comes first because Level needs a session.
  bool served = false;
  const std::vector<MemoRow>* day = db::HasDb() && db::Db().Level("Nek322Gaz", 1) == 1
                                        ? Rows(&PersonMemory::gaz, pnr, datum, kGazLoad, kGazKinds, DayKey, &served)
                                        : nullptr;
  // Several rows of one day fail the read; the statement reports them.
  if (!served || day->size() > 1) return SQLReadNek322Gaz(pnr, datum, rec);
  if (day->empty()) return Hit(db::kNoData);
  // A fresh record, so nothing of the caller's earlier content remains after a successful read.
  GazSatz row;
  pm::DeliverRow((*day)[0], 1, GazDests(row));
  *rec = row;
  return Hit(db::kOk);
}

int32_t MemoOpenNek323Gps(const char* pnr, int32_t datum) {
  MemoCursor& c = PersonMem().gpsCursor;
  bool served = false;
  const std::vector<MemoRow>* day = Rows(&PersonMemory::gps, pnr, datum, kGpsLoad, kGpsKinds, DayKey, &served);
  // The order of two corrections of one segment matters to whoever fetches them, so such a day is
  // left to the statement as a whole.
  if (!served || SegmentTwice(*day)) {
    Release(c);
    return SQLOpenNek323Gps(pnr, datum);
  }
  OpenFrom(c, *day, SQLCloseNek323Gps);
  // An open served from memory returns 1, not the status that OpenFrom gives.
  return 1;
}

int32_t MemoFetchNek323Gps(GpsSatz* rec) {
  MemoCursor& c = PersonMem().gpsCursor;
  if (!c.memory) return SQLFetchNek323Gps(rec);
  const MemoRow* r = Next(c);
  if (!r) return db::kNoData;
  GpsSatz row;
  pm::DeliverRow(*r, 1, GpsDests(row));
  *rec = row;
  return db::kOk;
}

int32_t MemoCloseNek323Gps() {
  Release(PersonMem().gpsCursor);
  return SQLCloseNek323Gps();
}

int32_t MemoOpenNek157Bm1(const char* pnr, int32_t datum) {
  MemoCursor& c = PersonMem().standbyCursor;
  // Fetched here as well as inside Rows(), because standbyStatementOk lives in the memory and has
  // to be tested before the assignments are loaded.
  PersonMemory* m = pm::For(pnr);
  bool served = false;
  // A day without a standby assignment has no lines, once the statement is
  // known to run in this schema at all.
  const std::vector<MemoRow>* day =
      m && m->standbyStatementOk ? Rows(&PersonMemory::brz, pnr, datum, kBrzLoad, kBrzKinds, DayKey, &served) : nullptr;
  // Serves an empty cursor, so the first fetch ends it. A day that has an assignment goes to the
  // statement below.
  if (served && day->empty()) return OpenFrom(c, {}, SQLCloseNek157Bm1);
  Release(c);
  const int32_t rc = SQLOpenNek157Bm1(pnr, datum);
  // The first open goes to the statement even on an empty day; once it succeeds, later empty days
  // skip it. The flag stays set when the next person begins and falls with the schema.
  if (rc == db::kOk && m) m->standbyStatementOk = true;
  return rc;
}

int32_t MemoFetchNek157Bm1(Bm1Satz* rec) {
  MemoCursor& c = PersonMem().standbyCursor;
  if (!c.memory) return SQLFetchNek157Bm1(rec);
  // A standby cursor in memory is opened without rows, so there is nothing to deliver.
  return db::kNoData;
}

int32_t MemoCloseNek157Bm1() {
  Release(PersonMem().standbyCursor);
  return SQLCloseNek157Bm1();
}

}  // namespace qel
