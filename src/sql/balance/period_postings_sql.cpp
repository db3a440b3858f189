/*
 * Reads and changes the booking rows behind the period sums. One cursor adds up the rows of the
 * next lower period type, and the resulting record fits SQLNek331ZkbIns and SQLNek331ZkbUpd, which
 * store it at the higher type. Other cursors deliver day postings and selected booking rows in one
 * common record, whose minutes SQLNek331ZkbSubMab and SQLNek331ZkbAddMab take off or add to a
 * booking row. Cursors are file-level state and follow the order open, fetch, close.
 */
#include "sql/balance/period_postings_sql.h"

#include <cstring>
#include <vector>

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curSalBer, curZka, curZkb4, curZkb4Pb, curZkbNeg, curZkt;
// Set by SQLCurOpen_SalBer and stamped on the rows by SQLCurFetch_SalBer, because the grouped
// query returns neither date nor period type.
int32_t salBerDtm = 0, salBerZtr = 0;

// The order must match the select list of SQLCurOpen_SalBer, which uses these targets for the
// column types as the fetch does for the values.
std::vector<db::Dest> SalDests(SalBerSatz& s) {
  return {db::To(s.Pnr), db::To(s.Kst), db::To(s.Ktr), db::To(s.Krt), db::To(s.Zkt),
          db::To(s.Std), db::To(s.Tge), db::To(s.Stg), db::To(s.Sto)};
}

// Follows the select list of SQLOpenNek331Zka. The columns ZkaZk1 to ZkaZk4 land in the fields Zu1
// to Zu4, each followed by its Pr field.
std::vector<db::Dest> ZkaDests(ZkaWchMonSatz& z) {
  return {db::To(z.Pnr), db::ToDate(z.Dtm), db::To(z.Lfn), db::To(z.Kst), db::To(z.Ktr), db::To(z.Krt),
          db::To(z.Zkm), db::To(z.Zus),     db::To(z.Prz), db::To(z.Zu1), db::To(z.Pr1), db::To(z.Zu2),
          db::To(z.Pr2), db::To(z.Zu3),     db::To(z.Pr3), db::To(z.Zu4), db::To(z.Pr4), db::To(z.Std),
          db::To(z.Map), db::To(z.Zup),     db::To(z.Kor), db::To(z.Von), db::To(z.Bis)};
}

// The booking row's account goes into Zkm, the field that SQLNek331ZkbSubMab and
// SQLNek331ZkbAddMab use as the account. Fields not listed keep their initial values.
std::vector<db::Dest> Zkb4Dests(ZkaWchMonSatz& z) {
  return {db::To(z.Pnr), db::ToDate(z.Dtm), db::To(z.Kst), db::To(z.Ktr), db::To(z.Krt), db::To(z.Zkm), db::To(z.Std)};
}

// Common open for the three booking queries. Each text must select the seven columns of Zkb4Dests
// in that order and take person, first day and the day after the last as :1 to :3.
int32_t OpenZkb4(db::Cursor& c, const char* text, const char* pnr, int32_t von, int32_t bis) {
  ZkaWchMonSatz kinds;
  Sql q(text);
  q.in(pnr).inDate(von).inDate(AddDays(bis, 1));
  for (const db::Dest& d : Zkb4Dests(kinds)) q.out(d);
  return q.open(c);
}

int32_t FetchZkb4(db::Cursor& c, ZkaWchMonSatz* zka) {
  // A new record per row, so a NULL column does not inherit the previous row's value.
  ZkaWchMonSatz z;
  int32_t rc = c.fetch(Zkb4Dests(z));
  if (rc == db::kOk) *zka = z;
  return rc;
}

}  // namespace

// Groups by cost object, cost unit, Krt and account, so a person gets one sum per combination over
// the whole range.
int32_t SQLCurOpen_SalBer(const char* pnr, int32_t von, int32_t bis, int32_t ztr) {
  SalBerSatz kinds;
  Sql q(
      "select ZkbPnr, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, sum(ZkbStd), sum(ZkbTge), sum(ZkbStg), sum(ZkbSto) "
      "from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 "
      "group by ZkbPnr, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt order by ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt");
  // The sums are built from the period type below: for ztr 2 the rows of type 1 are read, and the
  // result is handed out as type 2.
  q.in(pnr).in(ztr - 1).inDate(von).inDate(AddDays(bis, 1));
  for (const db::Dest& d : SalDests(kinds)) q.out(d);
  salBerDtm = von;
  salBerZtr = ztr;
  return q.open(curSalBer);
}

int32_t SQLCurFetch_SalBer(SalBerSatz* sal) {
  SalBerSatz s;
  int32_t rc = curSalBer.fetch(SalDests(s));
  if (rc != db::kOk) return rc;
  // The sum is dated on the first day of the range: one over 20240101 to 20240107 carries
  // 20240101.
  s.Dtm = salBerDtm;
  s.Ztr = salBerZtr;
  *sal = s;
  return rc;
}

int32_t SQLCurClose_SalBer() {
  curSalBer.close();
  return db::kOk;
}

// A duplicate key is returned as the status and not handled here; SQLNek331ZkbUpd is the call for
// a row that exists.
int32_t SQLNek331ZkbIns(const SalBerSatz* s) {
  return Sql("insert into Nek331Zkb (ZkbPnr, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbDtm, ZkbZtr, "
             "ZkbSto, ZkbDat) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12)")
      .in(s->Pnr)
      .in(s->Kst)
      .in(s->Ktr)
      .in(s->Krt)
      .in(s->Zkt)
      .in(s->Std)
      .in(s->Tge)
      .in(s->Stg)
      .inDate(s->Dtm)
      .in(s->Ztr)
      .in(s->Sto)
      .inNow()
      .exec();
}

// Replaces the stored sums and does not add to them, so repeating it with the same record gives
// the same row.
int32_t SQLNek331ZkbUpd(const SalBerSatz* s) {
  return Sql("update Nek331Zkb set ZkbStd = :1, ZkbTge = :2, ZkbStg = :3, ZkbSto = :4, ZkbDat = :5 "
             "where ZkbPnr = :6 and ZkbZtr = :7 and ZkbDtm >= :8 and ZkbDtm < :9 and ZkbKst = :10 "
             "and ZkbKtr = :11 and ZkbKrt = :12 and ZkbZkt = :13")
      .in(s->Std)
      .in(s->Tge)
      .in(s->Stg)
      .in(s->Sto)
      .inNow()
      .in(s->Pnr)
      .in(s->Ztr)
      .inDate(s->Dtm)
      .inDate(AddDays(s->Dtm, 1))
      .in(s->Kst)
      .in(s->Ktr)
      .in(s->Krt)
      .in(s->Zkt)
      .exec();
}

// Removes rows of one period type and leaves the other types, which may be the source of the sums,
// in place. bis is included.
int32_t SQLDeleteNek331ZkbRange(const char* pnr, int32_t von, int32_t bis, int32_t ztr) {
  return Sql("delete from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4")
      .in(pnr)
      .in(ztr)
      .inDate(von)
      .inDate(AddDays(bis, 1))
      .exec();
}

// Postings come by day and then by running number, so those of one day arrive together and in
// their own order.
int32_t SQLOpenNek331Zka(const char* pnr, int32_t von, int32_t bis) {
  ZkaWchMonSatz kinds;
  Sql q(
      "select ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaZk1, ZkaPr1, ZkaZk2, "
      "ZkaPr2, ZkaZk3, ZkaPr3, ZkaZk4, ZkaPr4, ZkaStd, ZkaMap, ZkaZup, ZkaKor, ZkaVon, ZkaBis from Nek331Zka "
      "where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3 order by ZkaDtm, ZkaLfn");
  q.in(pnr).inDate(von).inDate(AddDays(bis, 1));
  for (const db::Dest& d : ZkaDests(kinds)) q.out(d);
  return q.open(curZka);
}

int32_t SQLFetchNek331Zka(ZkaWchMonSatz* zka) {
  ZkaWchMonSatz z;
  int32_t rc = curZka.fetch(ZkaDests(z));
  if (rc == db::kOk) *zka = z;
  return rc;
}

int32_t SQLCloseNek331Zka() {
  curZka.close();
  return db::kOk;
}

// Type-4 rows except those on accounts with balance number 2 or 5. The separate NULL test is
// needed because in SQL NULL "not in (2, 5)" is not true, which would drop accounts without a
// balance number. The inner join leaves out accounts with no row in Nek130Zkt.
int32_t SQLOpenNek331Zkb4(const char* pnr, int32_t von, int32_t bis) {
  return OpenZkb4(curZkb4,
                  "select ZkbPnr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd from Nek331Zkb, Nek130Zkt "
                  "where ZktNum = ZkbZkt and ZkbPnr = :1 and ZkbZtr = 4 and ZkbDtm >= :2 and ZkbDtm < :3 "
                  "and (ZktSnr not in (2, 5) or ZktSnr is null) order by ZkbDtm",
                  pnr, von, bis);
}
int32_t SQLFetchNek331Zkb4(ZkaWchMonSatz* zka) { return FetchZkb4(curZkb4, zka); }
int32_t SQLCloseNek331Zkb4() {
  curZkb4.close();
  return db::kOk;
}

// Like SQLOpenNek331Zkb4 but without the look at the account, so balance numbers 2 and 5 are
// included. The rows have no set order.
int32_t SQLOpenNek331Zkb4Pb(const char* pnr, int32_t von, int32_t bis) {
  return OpenZkb4(curZkb4Pb,
                  "select ZkbPnr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd from Nek331Zkb "
                  "where ZkbPnr = :1 and ZkbZtr = 4 and ZkbDtm >= :2 and ZkbDtm < :3",
                  pnr, von, bis);
}
int32_t SQLFetchNek331Zkb4Pb(ZkaWchMonSatz* zka) { return FetchZkb4(curZkb4Pb, zka); }
int32_t SQLCloseNek331Zkb4Pb() {
  curZkb4Pb.close();
  return db::kOk;
}

// Rows of period type 1 with minutes below 0; rows with 0 or NULL minutes do not match.
int32_t SQLOpenNek331ZkbNeg(const char* pnr, int32_t von, int32_t bis) {
  return OpenZkb4(curZkbNeg,
                  "select ZkbPnr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd from Nek331Zkb "
                  "where ZkbPnr = :1 and ZkbZtr = 1 and ZkbDtm >= :2 and ZkbDtm < :3 and ZkbStd < 0 order by ZkbDtm",
                  pnr, von, bis);
}
int32_t SQLFetchNek331ZkbNeg(ZkaWchMonSatz* zka) { return FetchZkb4(curZkbNeg, zka); }
int32_t SQLCloseNek331ZkbNeg() {
  curZkbNeg.close();
  return db::kOk;
}

// Date and period type come from the arguments and not from z->Dtm, so a posting of one day can be
// taken off the sum row of its week or month. With Std 30 a row of 480 becomes 450; a Std of -30,
// as SQLFetchNek331ZkbNeg can deliver, makes it 510.
int32_t SQLNek331ZkbSubMab(const ZkaWchMonSatz* z, int32_t date, int32_t ztr) {
  return Sql("update Nek331Zkb set ZkbStd = ZkbStd - :1, ZkbDat = :2 where ZkbPnr = :3 and ZkbZtr = :4 "
             "and ZkbDtm >= :5 and ZkbDtm < :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9 and ZkbZkt = :10")
      .in(z->Std)
      .inNow()
      .in(z->Pnr)
      .in(ztr)
      .inDate(date)
      .inDate(AddDays(date, 1))
      .in(z->Kst)
      .in(z->Ktr)
      .in(z->Krt)
      .in(z->Zkm)
      .exec();
}

// Counterpart of SQLNek331ZkbSubMab on the same key, but it creates the row when there is none,
// with the posting's minutes as its first value.
int32_t SQLNek331ZkbAddMab(const ZkaWchMonSatz* z, int32_t date, int32_t ztr) {
  int32_t rc = Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, "
                   "ZkbStg, ZkbSta, ZkbDat, ZkbSto, ZkbBem) values (:1, :2, :3, :4, :5, :6, :7, :8, 0, 0, 1, :9, 0, "
                   "null)")
                   .in(z->Pnr)
                   .in(ztr)
                   .inDate(date)
                   .in(z->Kst)
                   .in(z->Ktr)
                   .in(z->Krt)
                   .in(z->Zkm)
                   .in(z->Std)
                   .inNow()
                   .exec();
  // Success and other errors go straight back; just an existing row leads to the update, which
  // adds the minutes to it.
  if (rc != db::kDuplicateKey) return rc;
  return Sql("update Nek331Zkb set ZkbStd = ZkbStd + :1, ZkbDat = :2 where ZkbPnr = :3 and ZkbZtr = :4 "
             "and ZkbDtm >= :5 and ZkbDtm < :6 and ZkbKst = :7 and ZkbKtr = :8 and ZkbKrt = :9 and ZkbZkt = :10")
      .in(z->Std)
      .inNow()
      .in(z->Pnr)
      .in(ztr)
      .inDate(date)
      .inDate(AddDays(date, 1))
      .in(z->Kst)
      .in(z->Ktr)
      .in(z->Krt)
      .in(z->Zkm)
      .exec();
}

// Several accounts can share a balance number, so they are read as a loop, in order of their code.
int32_t SQLCurOpen_Zkt(int32_t n) {
  Fixed<5> z;
  return Sql("select ZktNum from Nek130Zkt where ZktSnr = :1 order by ZktNum").in(n).out(z).open(curZkt);
}

int32_t SQLCurFetch_Zkt(char* zkt) {
  Fixed<5> z;
  int32_t rc = curZkt.fetch({db::To(z)});
  if (rc == db::kOk) std::memcpy(zkt, z.s, z.size() + 1);
  return rc;
}

int32_t SQLCurClose_Zkt() {
  curZkt.close();
  return db::kOk;
}

int32_t SQLNek331ZkbAddPrd(const char* pnr, int32_t date, const char* zkt, int32_t minutes) {
  // One posting takes the minutes, however many cost objects the account was
  // posted on: the one of the day assignment, else the first by key.
  Fixed<30> kst;
  Fixed<6> ktr;
  Fixed<4> krt;
  // The day assignment query returns no Krt, so "0" stands when the cost object comes from there;
  // the fallback below overwrites it with that of the posted row.
  krt = "0";
  int32_t rc = Sql("select ZtgKst, ZtgKtr from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
                   .in(pnr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(kst)
                   .out(ktr)
                   .one();
  // The posted rows are tried just when the day has no assignment; an error in the first read ends
  // the call.
  if (rc == db::kNoData) {
    db::Cursor rows;
    rc = Sql("select ZkbKst, ZkbKtr, ZkbKrt from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = 3 and ZkbDtm >= :2 "
             "and ZkbDtm < :3 and ZkbZkt = :4 order by ZkbKst, ZkbKtr, ZkbKrt")
             .in(pnr)
             .inDate(date)
             .inDate(AddDays(date, 1))
             .in(zkt)
             .out(kst)
             .out(ktr)
             .out(krt)
             .open(rows);
    if (rc != db::kOk) return rc;
    // One fetch is enough, as the order makes this the first by key. If the account has no type-3
    // row on the day, kNoData goes back and nothing is booked.
    rc = rows.fetch({db::To(kst), db::To(ktr), db::To(krt)});
    rows.close();
    if (rc != db::kOk) return rc;
  } else if (rc != db::kOk) {
    return rc;
  }
  // The key now names a single cost object, so the minutes are added once; without it, every row
  // of the account on that day would grow by them.
  rc = Sql("update Nek331Zkb set ZkbStd = ZkbStd + :1 where ZkbPnr = :2 and ZkbZtr = 3 "
           "and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbZkt = :5 and ZkbKst = :6 and ZkbKtr = :7 and ZkbKrt = :8")
           .in(minutes)
           .in(pnr)
           .inDate(date)
           .inDate(AddDays(date, 1))
           .in(zkt)
           .in(kst)
           .in(ktr)
           .in(krt)
           .exec();
  // kNoData means no row has this key yet, which happens when the assignment's cost object was not
  // posted on. The insert then starts the row with the minutes.
  if (rc != db::kNoData) return rc;
  return Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, "
             "ZkbSta, ZkbDat, ZkbSto) values (:1, 3, :2, :3, :4, :5, :6, :7, 0, 0, 1, :8, 0)")
      .in(pnr)
      .inDate(date)
      .in(kst)
      .in(ktr)
      .in(krt)
      .in(zkt)
      .in(minutes)
      .inNow()
      .exec();
}

// Reads a person's type-3 row on the day whose account has balance number -8, together with its
// full key, so that the caller can address the same row again. A day without such a row returns
// the status and leaves *zkb as it was.
int32_t SQLReadNek331ZkbSnrM8(const char* pnr, int32_t date, ZkbSatz* zkb) {
  ZkbSatz z;
  int32_t rc = Sql("select ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, ZkbStg, ZkbSto "
                   "from Nek331Zkb, Nek130Zkt where ZktNum = ZkbZkt and ZkbPnr = :1 and ZkbZtr = 3 "
                   "and ZkbDtm >= :2 and ZkbDtm < :3 and ZktSnr = -8")
                   .in(pnr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .out(z.Pnr)
                   .out(z.Ztr)
                   .outDate(z.Dtm)
                   .out(z.Kst)
                   .out(z.Ktr)
                   .out(z.Krt)
                   .out(z.Zkt)
                   .out(z.Std)
                   .out(z.Tge)
                   .out(z.Stg)
                   .out(z.Sto)
                   .one();
  if (rc == db::kOk) *zkb = z;
  return rc;
}

}  // namespace qel
