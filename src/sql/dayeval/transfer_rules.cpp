/*
 * Reads the transfer rules of a person's day from Nek321Ktk and carries out the bookings on
 * Nek331Zkb that a rule describes. A rule names two keys of four parts: Zkt, Ksv, Ktv and Krv for
 * the source posting, Zkn, Ksn, Ktn and Krn for the target. Reading, deleting and subtracting use
 * the source key, adding and inserting the target key. Each statement stands alone, so the caller
 * decides on their sequence and on what a missing row means.
 */
#include "sql/dayeval/transfer_rules.h"

#include <vector>

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// A rule cursor remembers a failed open, so its fetch fails instead of
// reporting an empty day.
struct RuleCursor {
  db::Cursor cur;
  // Starts as kOk, so a fetch without any open goes to the cursor itself and gets its status.
  int32_t openStatus = db::kOk;
};

// Two independent cursors over the same statement, so a second scan of the rules can run while the
// first is still open.
RuleCursor curKtk, curKtk2;

// Same order as the select list in OpenRules. All are read without indicator, so a NULL in a rule
// shows up in the status of the fetch.
std::vector<db::Dest> KtkDests(KtkSatz& k) {
  return {db::To(k.Std, Ind::Without), db::To(k.Prz, Ind::Without), db::To(k.Zkt, Ind::Without),
          db::To(k.Ksv, Ind::Without), db::To(k.Ktv, Ind::Without), db::To(k.Krv, Ind::Without),
          db::To(k.Zkn, Ind::Without), db::To(k.Ksn, Ind::Without), db::To(k.Ktn, Ind::Without),
          db::To(k.Krn, Ind::Without), db::To(k.Sta, Ind::Without), db::To(k.Lfn, Ind::Without)};
}

// KtkVon is compared for equality with the date, not as a range of a day like ZkbDtm below. The
// rules come in the order of KtkLfn, which is also the order in which a caller applies them while
// looping.
int32_t OpenRules(RuleCursor& c, const char* pnr, int32_t date, int32_t ztr) {
  KtkSatz kinds;
  Sql q(
      "select KtkStd, KtkPrz, KtkZkt, KtkKsv, KtkKtv, KtkKrv, KtkZkn, KtkKsn, KtkKtn, KtkKrn, KtkSta, KtkLfn "
      "from Nek321Ktk where KtkPnr = :1 and KtkVon = :2 and KtkZtr = :3 order by KtkLfn");
  q.in(pnr).inDate(date).in(ztr);
  for (const db::Dest& d : KtkDests(kinds)) q.out(d);
  c.openStatus = q.open(c.cur);
  return c.openStatus;
}

int32_t FetchRule(RuleCursor& c, KtkSatz* ktk) {
  // Returns the error of the open on every fetch until the cursor is closed or opened again, so a
  // loop that ends only on no data would not end here.
  if (c.openStatus != db::kOk) return c.openStatus;
  // Works on a copy, so a fetch that reads no row leaves the caller's record as it was.
  KtkSatz k = *ktk;
  int32_t rc = c.cur.fetch(KtkDests(k));
  if (db::IsRead(rc)) *ktk = k;
  return rc;
}

int32_t CloseRules(RuleCursor& c) {
  c.cur.close();
  // Clears a remembered failure, so it does not carry over to later use of the cursor.
  c.openStatus = db::kOk;
  return db::kOk;
}

}  // namespace

int32_t SQLOpenNek321Ktk(const char* pnr, int32_t date, int32_t ztr) { return OpenRules(curKtk, pnr, date, ztr); }
int32_t SQLFetchNek321Ktk(KtkSatz* ktk) { return FetchRule(curKtk, ktk); }
int32_t SQLCloseNek321Ktk() { return CloseRules(curKtk); }
int32_t SQLOpenNek321Ktk2(const char* pnr, int32_t date, int32_t ztr) { return OpenRules(curKtk2, pnr, date, ztr); }
int32_t SQLFetchNek321Ktk2(KtkSatz* ktk) { return FetchRule(curKtk2, ktk); }
int32_t SQLCloseNek321Ktk2() { return CloseRules(curKtk2); }

// Minutes of the rule's source posting. They are 0 on any status but kOk, so the status is needed
// to tell a missing posting from one that holds 0.
int32_t SQLReadNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t* minutes) {
  *minutes = 0;
  int32_t m = 0;
  int32_t rc = Sql("select ZkbStd from Nek331Zkb where ZkbPnr = :1 and ZkbDtm >= :2 and ZkbDtm < :3 "
                   "and ZkbZtr = :4 and ZkbZkt = :5 and ZkbKst = :6 and ZkbKtr = :7 and ZkbKrt = :8")
                   .in(pnr)
                   .inDay(date)
                   .in(ztr)
                   .in(ktk->Zkt)
                   .in(ktk->Ksv)
                   .in(ktk->Ktv)
                   .in(ktk->Krv)
                   .out(m)
                   .one();
  if (rc == db::kOk) *minutes = m;
  return rc;
}

// Removes the source posting as a whole, whatever minutes it holds.
int32_t SQLDeleteNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk) {
  return Sql("delete from Nek331Zkb where ZkbPnr = :1 and ZkbDtm >= :2 and ZkbDtm < :3 "
             "and ZkbZtr = :4 and ZkbZkt = :5 and ZkbKst = :6 and ZkbKtr = :7 and ZkbKrt = :8")
      .in(pnr)
      .inDay(date)
      .in(ztr)
      .in(ktk->Zkt)
      .in(ktk->Ksv)
      .in(ktk->Ktv)
      .in(ktk->Krv)
      .exec();
}

// Takes minutes off the source posting: 480 less 60 leaves 420. There is no lower limit, so 30
// less 60 is stored as -30, and a result of 0 keeps its row.
int32_t SQLUpdateNek331ZkbKtkSub(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes) {
  return Sql("update Nek331Zkb set ZkbStd = ZkbStd - :1 where ZkbPnr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 "
             "and ZkbZtr = :5 and ZkbZkt = :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9")
      .in(minutes)
      .in(pnr)
      .inDay(date)
      .in(ztr)
      .in(ktk->Zkt)
      .in(ktk->Ksv)
      .in(ktk->Ktv)
      .in(ktk->Krv)
      .exec();
}

// The counterpart on the target key: the new minutes are added to those already posted there. It
// only changes an existing row and creates none.
int32_t SQLUpdateNek331ZkbKtkAdd(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes) {
  return Sql("update Nek331Zkb set ZkbStd = ZkbStd + :1 where ZkbPnr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 "
             "and ZkbZtr = :5 and ZkbZkt = :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9")
      .in(minutes)
      .in(pnr)
      .inDay(date)
      .in(ztr)
      .in(ktk->Zkn)
      .in(ktk->Ksn)
      .in(ktk->Ktn)
      .in(ktk->Krn)
      .exec();
}

// Creates the target posting with the given minutes as its whole value, for a day on which
// SQLUpdateNek331ZkbKtkAdd has no row to add to.
int32_t SQLInsertNek331ZkbKtk(const char* pnr, int32_t date, int32_t ztr, const KtkSatz* ktk, int32_t minutes) {
  return Sql("insert into Nek331Zkb (ZkbPnr, ZkbDtm, ZkbZtr, ZkbZkt, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd) "
             "values (:1, :2, :3, :4, :5, :6, :7, :8)")
      .in(pnr)
      .inDate(date)
      .in(ztr)
      .in(ktk->Zkn)
      .in(ktk->Ksn)
      .in(ktk->Ktn)
      .in(ktk->Krn)
      .in(minutes)
      .exec();
}

// Adds up only the negative postings of period type 1 for one Zkt over all cost keys: -30, -45 and
// 60 give -75. Without such rows coalesce turns the NULL sum into 0 with status kOk; on an error
// sum keeps its former value.
int32_t SQLSumNek331ZkbNeg(const char* pnr, int32_t date, const char* zkt, int32_t* sum) {
  int32_t s = 0;
  int32_t rc = Sql("select coalesce(sum(ZkbStd), 0) from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = 1 "
                   "and ZkbDtm >= :2 and ZkbDtm < :3 and ZkbZkt = :4 and ZkbStd < 0")
                   .in(pnr)
                   .inDay(date)
                   .in(zkt)
                   .out(s)
                   .one();
  if (rc == db::kOk) *sum = s;
  return rc;
}

}  // namespace qel
