/*
 * Runs the statements with which balance rows, booking rows and carry-forward values are read,
 * corrected and deleted. Two cursors at file level serve the rule loop and the booking loop; they
 * are opened, fetched to the end and closed in that order. Statements on a numbered balance slot
 * are built from templates once the number has been checked. A day is matched as the half-open
 * range up to the next day, so a time part in the column does no harm. Writes that may meet an
 * existing row insert first and turn to an update on a duplicate key.
 */
#include "sql/balance/balance_cleanup_sql.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"
#include "sql/dayeval/balance_slot.h"
#include "sql/dayeval/day_postings.h"

namespace qel {
namespace {

using db::Sql;

using db::Truth;

// State between the open, fetch and close calls. There is one cursor per query, so two loops over
// the same query cannot run interleaved.
db::Cursor curSa1, curZkbRange;

// Folds a fetch status into row, end or error. Just kNoData counts as the end, so a caller can
// tell a finished loop from a broken one.
int32_t FetchFamily(int32_t rc) {
  if (db::IsRead(rc)) return kSbRow;
  if (rc == db::kNoData) return kSbEnd;
  return kSbError;
}

// Indexed by SlotIndex, so the order is binding: swapping two entries would pair a slot's value
// with another slot's flag.
const char* const kFlag[kBalanceSlots] = {"Ugl", "Uma", "Uvz", "Ujz", "Us5", "Us6", "Us7"};

// The statement of a slot: every '#' becomes the slot's digit and every '@'
// its flag column's suffix. Only the validated slot reaches the text.
std::string SlotStatement(const char* tmpl, BalanceSlot slot, const char* routine) {
  // For slot 5, "QelVt#" becomes "QelVt5", and "Svt@" takes the suffix that kFlag holds at that
  // slot's index.
  std::string text;
  for (const char* p = tmpl; *p; ++p) {
    // One character is enough because slots end at 7; a two-digit slot would come out as a wrong
    // character.
    if (*p == '#')
      text += static_cast<char>('0' + static_cast<int>(slot));
    else if (*p == '@')
      text += kFlag[SlotIndex(slot)];
    else
      text += *p;
  }
  // The length is known just now, after the replacements, so it is checked here before the text
  // reaches a statement.
  db::CheckRuntimeLength(text, routine);
  return text;
}

// The order must match the select list of SQLOpenNek153Sa1, with the balance number last. Open and
// fetch both take their targets from here, so a new column needs one change here and one in the
// select.
std::vector<db::Dest> Sa1Dests(Sa1Satz& r, int32_t& snr) {
  return {db::To(r.Num),     db::To(r.Zkt), db::To(r.Ztr), db::To(r.Lfn), db::To(r.Max), db::To(r.Kmx),
          db::To(r.Min),     db::To(r.Kmn), db::To(r.Pzx), db::To(r.Pzn), db::To(r.Beg), db::To(r.Gsx),
          db::To(r.Gsn),     db::To(r.Fkx), db::To(r.Fkn), db::To(r.Tkx), db::To(r.Tkn), db::ToDate(r.Sdt),
          db::ToDate(r.Edt), db::To(r.Wrt), db::To(r.Bsv), db::To(r.Nul), db::To(r.Msb), db::To(r.Zkb),
          db::To(r.Ust),     db::To(snr)};
}

// Same contract as Sa1Dests, for the select list of SQLOpenNek331ZkbRangeSB.
std::vector<db::Dest> ZkbDests(ZkbSatz& z, int32_t& snr) {
  return {db::To(z.Pnr), db::To(z.Ztr), db::ToDate(z.Dtm), db::To(z.Kst), db::To(z.Ktr), db::To(z.Krt),
          db::To(z.Zkt), db::To(z.Std), db::To(z.Tge),     db::To(z.Stg), db::To(snr)};
}

}  // namespace

// The inner join drops a rule whose account has no row in Nek130Zkt. Rules with the same running
// number follow by balance number, those without one last.
int32_t SQLOpenNek153Sa1(const char* num, int32_t ztr) {
  // These locals just give the open its column types and are gone when it returns; the rows land
  // in the targets passed at fetch.
  Sa1Satz kinds;
  int32_t snr = 0;
  Sql q(
      "select Sa1Num, Sa1Zkt, Sa1Ztr, Sa1Lfn, Sa1Max, Sa1Kmx, Sa1Min, Sa1Kmn, Sa1Pzx, Sa1Pzn, Sa1Beg, Sa1Gsx, "
      "Sa1Gsn, Sa1Fkx, Sa1Fkn, Sa1Tkx, Sa1Tkn, Sa1Sdt, Sa1Edt, Sa1Wrt, Sa1Bsv, Sa1Nul, Sa1Msb, Sa1Zkb, Sa1Ust, "
      "ZktSnr from Nek153Sa1, Nek130Zkt where ZktNum = Sa1Zkt and Sa1Num = :1 and Sa1Ztr = :2 "
      "order by Sa1Lfn, ZktSnr nulls last");
  q.in(num).in(ztr);
  for (const db::Dest& d : Sa1Dests(kinds, snr)) q.out(d);
  return Truth(q.open(curSa1));
}

int32_t SQLFetchNek153Sa1(Sa1Satz* sa1, int32_t* snr) {
  // A fresh record per fetch, so a NULL column cannot show the value of the row before.
  Sa1Satz r;
  int32_t n = 0;
  int32_t rc = FetchFamily(curSa1.fetch(Sa1Dests(r, n)));
  if (rc == kSbRow) {
    *sa1 = r;
    *snr = n;
  }
  return rc;
}

int32_t SQLCloseNek153Sa1() {
  curSa1.close();
  return 1;
}

// The left join keeps booking rows whose account has no row in Nek130Zkt, unlike the rule query
// above, which drops such accounts.
int32_t SQLOpenNek331ZkbRangeSB(const char* pnr, int32_t ztr, int32_t von, int32_t bis, const char* zkt) {
  ZkbSatz kinds;
  int32_t snr = 0;
  // Without "nulls last" a descending order can put rows without minutes ahead of the largest
  // booking of the day.
  Sql q(
      "select ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZktSnr "
      "from Nek331Zkb left join Nek130Zkt on ZktNum = ZkbZkt "
      "where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbZkt = :5 "
      "order by ZkbDtm desc, ZkbStd desc nulls last");
  // bis is inclusive, so the upper bound is the day after: for 20240101 to 20240131 the query asks
  // for dates before 20240201.
  q.in(pnr).in(ztr).inDate(von).inDate(AddDays(bis, 1)).in(zkt);
  for (const db::Dest& d : ZkbDests(kinds, snr)) q.out(d);
  return Truth(q.open(curZkbRange));
}

int32_t SQLFetchNek331ZkbRangeSB(ZkbSatz* zkb, int32_t* snr) {
  ZkbSatz z;
  int32_t n = 0;
  int32_t rc = FetchFamily(curZkbRange.fetch(ZkbDests(z, n)));
  // At the end or on an error the caller still holds the last row it got.
  if (rc == kSbRow) {
    *zkb = z;
    *snr = n;
  }
  return rc;
}

int32_t SQLCloseNek331ZkbRangeSB() {
  curZkbRange.close();
  return 1;
}

// An aggregate without grouping yields one row even over no bookings, so a return of 0 means the
// statement failed and not that the day is empty. Rows of 120 and -30 minutes give 90.
int32_t SQLSumNek331ZkbDaySB(const char* pnr, int32_t ztr, int32_t date, const char* zkt, int32_t* sum) {
  int32_t s = 0;
  int32_t rc = Sql("select coalesce(sum(ZkbStd), 0) from Nek331Zkb "
                   "where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbZkt = :5")
                   .in(pnr)
                   .in(ztr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .in(zkt)
                   .out(s)
                   .one();
  if (rc != db::kOk) return 0;
  *sum = s;
  return 1;
}

// Matches the full key, including cost object, cost unit and account, and does not insert when the
// row is missing, unlike SQLWriteNek331ZkbSB. A row of 480 lowered by 60 becomes 420; a negative
// amount raises it.
int32_t SQLUpdateNek331ZkbSB(const ZkbSatz* zkb, int32_t amount) {
  return Truth(Sql("update Nek331Zkb set ZkbStd = ZkbStd - :1, ZkbDat = :2 where ZkbPnr = :3 and ZkbZtr = :4 "
                   "and ZkbDtm >= :5 and ZkbDtm < :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9 "
                   "and ZkbZkt = :10")
                   .in(amount)
                   .inNow()
                   .in(zkb->Pnr)
                   .in(zkb->Ztr)
                   .inDate(zkb->Dtm)
                   .inDate(AddDays(zkb->Dtm, 1))
                   .in(zkb->Kst)
                   .in(zkb->Ktr)
                   .in(zkb->Krt)
                   .in(zkb->Zkt)
                   .exec());
}

// The account comes from zkt and not from zkb->Zkt, so minutes can be booked on another account
// under the same person, day and cost object.
int32_t SQLWriteNek331ZkbSB(const ZkbSatz* zkb, const char* zkt, int32_t amount) {
  int32_t rc = Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, "
                   "ZkbTge, ZkbStg, ZkbSta, ZkbDat) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, 1, :11)")
                   .in(zkb->Pnr)
                   .in(zkb->Ztr)
                   .inDate(zkb->Dtm)
                   .in(zkb->Kst)
                   .in(zkb->Ktr)
                   .in(zkb->Krt)
                   .in(zkt)
                   .in(amount)
                   .in(zkb->Tge)
                   .in(zkb->Stg)
                   .inNow()
                   .exec();
  // The row exists, so the amount is added: 120 and 45 give 165. The coalesce makes NULL minutes
  // count as 0, since NULL plus an amount would stay NULL. Tge and Stg of the existing row are
  // left alone.
  if (rc == db::kDuplicateKey)
    rc = Sql("update Nek331Zkb set ZkbStd = coalesce(ZkbStd, 0) + :1, ZkbDat = :2 where ZkbPnr = :3 "
             "and ZkbZtr = :4 and ZkbDtm >= :5 and ZkbDtm < :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9 "
             "and ZkbZkt = :10")
             .in(amount)
             .inNow()
             .in(zkb->Pnr)
             .in(zkb->Ztr)
             .inDate(zkb->Dtm)
             .inDate(AddDays(zkb->Dtm, 1))
             .in(zkb->Kst)
             .in(zkb->Ktr)
             .in(zkb->Krt)
             .in(zkt)
             .exec();
  return Truth(rc);
}

// A count yields a row even when nothing matches, so 0 rows arrive as *count 0 with a return of 1.
int32_t SQLCountNek331ZkbZtr4(const char* pnr, const char* zkt, int32_t date, int32_t* count) {
  int32_t c = 0;
  int32_t rc = Sql("select count(*) from Nek331Zkb where ZkbPnr = :1 and ZkbZkt = :2 and ZkbZtr = 4 "
                   "and ZkbDtm >= :3 and ZkbDtm < :4")
                   .in(pnr)
                   .in(zkt)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(c)
                   .one();
  if (rc != db::kOk) return 0;
  *count = c;
  return 1;
}

// First of two steps: the changed sign takes the rows out of queries on period type 4, and
// SQLDeleteNek331ZkbZtrM4 then removes them.
int32_t SQLMarkNek331ZkbZtr4(const char* pnr, const char* zkt, int32_t date) {
  return Sql("update Nek331Zkb set ZkbZtr = -4, ZkbDat = :1 where ZkbPnr = :2 and ZkbZkt = :3 and ZkbZtr = 4 "
             "and ZkbDtm >= :4 and ZkbDtm < :5")
      .inNow()
      .in(pnr)
      .in(zkt)
      .inDate(date)
      .inDate(AddDays(date, 1))
      .exec();
}

// Second step after SQLMarkNek331ZkbZtr4. It matches -4 alone, so type-4 rows booked since the
// marking survive.
int32_t SQLDeleteNek331ZkbZtrM4(const char* pnr, const char* zkt, int32_t date) {
  return Sql("delete from Nek331Zkb where ZkbPnr = :1 and ZkbZkt = :2 and ZkbZtr = -4 "
             "and ZkbDtm >= :3 and ZkbDtm < :4")
      .in(pnr)
      .in(zkt)
      .inDate(date)
      .inDate(AddDays(date, 1))
      .exec();
}

// The check for a database comes first, so without one the call returns 0 and Db() is not touched.
int32_t SQLCommitSB() { return db::HasDb() && db::Db().Commit() == db::kOk ? 1 : 0; }

int32_t SQLReadNek320QelVtSaSB(const char* pnr, int32_t date, int32_t salZtr, int32_t n, int32_t* vt, int32_t* sa) {
  BalanceSlot slot;
  // The slot number ends up in column names, which cannot be bound as values, so it has to be
  // checked before the text is built.
  if (!ToBalanceSlot(n, &slot)) return 0;
  // Rule periods and balance rows number their periods differently: rule period 4 reads the row
  // with QelZtr 2, and a value other than 2 or 4 reads the row with 3.
  const int32_t ztr = salZtr == 2 ? 1 : salZtr == 4 ? 2 : 3;
  int32_t v = 0, s = 0;
  int32_t rc = Sql(SlotStatement("select coalesce(QelVt#, 0), coalesce(QelSa#, 0) from Nek320Qel "
                                 "where QelPnr = :1 and QelZtr = :2 and QelDtm >= :3 and QelDtm < :4",
                                 slot, "SQLReadNek320QelVtSaSB"))
                   .in(pnr)
                   .in(ztr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(v)
                   .out(s)
                   .one();
  // A missing balance row also ends here, so the caller can tell it from a row whose values are 0.
  if (rc != db::kOk) return 0;
  *vt = v;
  *sa = s;
  return 1;
}

// Here ztr is the balance row's own type and is not mapped as in SQLReadNek320QelVtSaSB: the week
// row is 2, not 4.
int32_t SQLWriteNek320QelVt(const char* pnr, int32_t ztr, int32_t date, int32_t n, int32_t value) {
  BalanceSlot slot;
  if (!ToBalanceSlot(n, &slot)) return 0;
  int32_t rc = Sql(SlotStatement("insert into Nek320Qel (QelPnr, QelZtr, QelDtm, QelVt#) values (:1, :2, :3, :4)", slot,
                                 "SQLWriteNek320QelVt"))
                   .in(pnr)
                   .in(ztr)
                   .inDate(date)
                   .in(value)
                   .exec();
  // The row exists, perhaps with values in other slots, so the update touches this slot's column
  // alone.
  if (rc == db::kDuplicateKey)
    rc = Sql(SlotStatement("update Nek320Qel set QelVt# = :1 where QelPnr = :2 and QelZtr = :3 "
                           "and QelDtm >= :4 and QelDtm < :5",
                           slot, "SQLWriteNek320QelVt"))
             .in(value)
             .in(pnr)
             .in(ztr)
             .inDate(date)
             .inDate(AddDays(date, 1))
             .exec();
  return Truth(rc);
}

int32_t SQLReadNek320SvtVt(const char* pnr, int32_t date, int32_t n, int32_t* value, int32_t* flag) {
  BalanceSlot slot;
  if (!ToBalanceSlot(n, &slot)) return 0;
  int32_t v = 0, f = 0;
  int32_t rc = Sql(SlotStatement("select SvtVt#, Svt@ from Nek320Svt where SvtPnr = :1 and SvtDtm >= :2 "
                                 "and SvtDtm < :3",
                                 slot, "SQLReadNek320SvtVt"))
                   .in(pnr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(v, db::Ind::Without)
                   .out(f, db::Ind::Without)
                   .one();
  // A NULL value or flag fails too, because both are bound without an indicator; it is not read as
  // 0.
  if (rc != db::kOk) return 0;
  *value = v;
  *flag = f;
  return 1;
}

// Stores the carry-forward under the following day, so a value worked out for 20240131 is found on
// 20240201. Callers pass the day itself and must not add the step again.
int32_t SQLWriteNek320Sv2(const char* pnr, int32_t day, int32_t n, int32_t value) {
  BalanceSlot slot;
  if (!ToBalanceSlot(n, &slot)) return 0;
  const int32_t next = AddDays(day, 1);
  // A new row names every slot flag: 1 for the written slot, 0 for the others. For index 0 the
  // values read ", 1, 0, 0, 0, 0, 0, 0".
  std::string flags, zeros;
  for (int i = 0; i < kBalanceSlots; ++i) {
    flags += std::string(", Sv2") + kFlag[i];
    zeros += i == SlotIndex(slot) ? ", 1" : ", 0";
  }
  // The flag names contain neither '#' nor '@', so SlotStatement passes them through unchanged.
  // The joined string lives until the whole expression ends, which keeps its c_str() valid during
  // the call.
  int32_t rc = Sql(SlotStatement(("insert into Nek320Sv2 (Sv2Pnr, Sv2Dtm, Sv2Vt#, Sv2Dat, Sv2Erf" + flags +
                                  ") values (:1, :2, :3, :4, 'QUORVAL'" + zeros + ")")
                                     .c_str(),
                                 slot, "SQLWriteNek320Sv2"))
                   .in(pnr)
                   .inDate(next)
                   .in(value)
                   .inNow()
                   .exec();
  // The update sets this slot's value and flag and leaves the other flags out, because resetting
  // them to 0 would switch off slots written earlier.
  if (rc == db::kDuplicateKey)
    rc = Sql(SlotStatement("update Nek320Sv2 set Sv2Vt# = :1, Sv2Dat = :2, Sv2Erf = 'QUORVAL', Sv2@ = 1 "
                           "where Sv2Pnr = :3 and Sv2Dtm >= :4 and Sv2Dtm < :5",
                           slot, "SQLWriteNek320Sv2"))
             .in(value)
             .inNow()
             .in(pnr)
             .inDate(next)
             .inDate(AddDays(next, 1))
             .exec();
  return Truth(rc);
}

// Takes the same day argument as SQLWriteNek320Sv2 and applies the same step: day 20240131 deletes
// the row of 20240201 with all its slots.
int32_t SQLDeleteNEk320Sv2(const char* pnr, int32_t day) {
  int32_t rc = Sql("delete from Nek320Sv2 where Sv2Pnr = :1 and Sv2Dtm >= :2 and Sv2Dtm < :3")
                   .in(pnr)
                   .inDate(AddDays(day, 1))
                   .inDate(AddDays(AddDays(day, 1), 1))
                   .exec(db::Changed::Any);
  // Having nothing to delete is accepted, so the call can be repeated.
  return rc == db::kOk || rc == db::kNoData ? 1 : 0;
}

int32_t SQLReadNek130ZktSnrSB(const char* zkt, int32_t* snr) { return SQLReadNek130ZktSnr(zkt, snr); }

int32_t SQLReadNek130ZktZzSB(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4) {
  Fixed<5> z[4];
  // The status is not looked at, because an account that is not found simply leaves the four texts
  // empty.
  Sql("select ZktZz1, ZktZz2, ZktZz3, ZktZz4 from Nek130Zkt where ZktNum = :1")
      .in(zkt)
      .out(z[0])
      .out(z[1])
      .out(z[2])
      .out(z[3])
      .one();
  char* out[4] = {zz1, zz2, zz3, zz4};
  // The extra byte copies the terminator.
  for (int i = 0; i < 4; ++i) std::memcpy(out[i], z[i].s, z[i].size() + 1);
  return 1;
}

int32_t SQLReadNek153Sa1KmxKmn(const char* num, int32_t snr, std::vector<CappingAccounts>* caps) {
  CappingAccounts c;
  db::Cursor cur;
  int32_t rc = Sql("select Sa1Kmx, Sa1Kmn from Nek153Sa1, Nek130Zkt where ZktNum = Sa1Zkt and Sa1Num = :1 "
                   "and ZktSnr = :2 order by Sa1Ztr, Sa1Lfn, Sa1Zkt")
                   .in(num)
                   .in(snr)
                   .out(c.kmx)
                   .out(c.kmn)
                   .open(cur);
  if (rc != db::kOk) return 0;
  // Rows are gathered here first, so *caps is replaced after a complete read and not by part of
  // one.
  std::vector<CappingAccounts> rows;
  for (;;) {
    // Cleared before each fetch; otherwise a rule with a NULL capping account would seem to have
    // that of the rule before.
    c = CappingAccounts{};
    rc = cur.fetch({db::To(c.kmx), db::To(c.kmn)});
    if (rc != db::kOk) break;
    rows.push_back(c);
  }
  cur.close();
  // The loop also stops on an error, so just the regular end with at least one row counts as
  // success.
  if (rc != db::kNoData || rows.empty()) return 0;
  *caps = std::move(rows);
  return 1;
}

int32_t SQLReadNek133BakNextWeek(int32_t date, int32_t* next) {
  int32_t w = 0;
  int32_t rc = Sql("select BakWtg from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2")
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(w, db::Ind::Without)
                   .one();
  // A NULL weekday fails as well, since it is bound without an indicator; read as 0 it would give
  // a date 8 days ahead. Wednesday 20240103 has weekday 3 and gives 7 - 3 + 1 = 5 days, Monday
  // 20240108. A Monday gives the Monday after, 7 days on.
  if (rc != db::kOk) return 0;
  *next = AddDays(date, 7 - w + 1);
  return 1;
}

// Days without a cost object are skipped, whether the column is NULL or empty. The cost unit is
// not filtered, so it can come back empty.
int32_t SQLReadNek329ZtgKstSB(const char* pnr, int32_t von, int32_t bis, char* kst, char* ktr) {
  Fixed<30> k;
  Fixed<6> t;
  int32_t rc = Sql("select ZtgKst, ZtgKtr from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3 "
                   "and ZtgKst is not null and ZtgKst <> '' order by ZtgVon limit 1")
                   .in(pnr)
                   .inDate(von)
                   .inDate(AddDays(bis, 1))
                   .out(k)
                   .out(t)
                   .one();
  if (rc != db::kOk) return 0;
  std::memcpy(kst, k.s, k.size() + 1);
  std::memcpy(ktr, t.s, t.size() + 1);
  return 1;
}

int32_t SQLReadO1001AbrKreisSB(const char* akr, int32_t* azr, int32_t* tag) {
  *azr = 0;
  *tag = 0;
  // Separate locals starting at 0, so a NULL column reads 0.
  int32_t a = 0, t = 0;
  int32_t rc = Sql("select AkrAzr, AkrTag from O1001AbrKreis where AkrNum = :1").in(akr).out(a).out(t).one();
  if (rc != db::kOk) return 0;
  *azr = a;
  *tag = t;
  return 1;
}

// The month is added before the day: 20240131 goes to 20240229 and then to 20240301.
int32_t SQLAddMonthPlusDaySB(int32_t* date) {
  int32_t r = AddDays(AddMonths(*date, 1), 1);
  // A result of 0 means no valid date came out; *date then keeps its old value.
  if (r == 0) return 0;
  *date = r;
  return 1;
}

int32_t SQLAddMonthSB(int32_t* date) {
  int32_t r = AddMonths(*date, 1);
  if (r == 0) return 0;
  *date = r;
  return 1;
}

}  // namespace qel
