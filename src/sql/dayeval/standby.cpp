/*
 * Finds the standby lines that apply to a person's day, the cost assignment valid on a date, and
 * the supplement rules of a model and zone. Lines and rules are each read through a cursor of
 * their own, in the order open, fetch until no data, close. The condition for when a standby line
 * applies is kept once as a macro, shared by the cursor and by the check whether any line applies
 * at all. The fetches fill a local record and hand it over only on success.
 */
#include "sql/dayeval/standby.h"

#include <cstring>
#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// Shared by all callers, so only one scan of standby lines can run at a time; the same holds for
// curZs1 and the rules.
db::Cursor curBm1;
db::Cursor curZs1;

// The order is that of the select list in BM1_LINES.
std::vector<db::Dest> Bm1Dests(Bm1Satz& r) {
  return {db::To(r.Bm1Num), db::To(r.Bm1Lfd), db::ToDate(r.Bm1Gvo), db::ToDate(r.Bm1Gbi),
          db::To(r.Bm1Bsa), db::To(r.Bm1Ein), db::To(r.Bm1Wtg),     db::To(r.Bm1Ttp),
          db::To(r.Bm1Gew), db::To(r.Bm1Gee), db::To(r.Bm1Aze),     db::To(r.Bm1Uvo),
          db::To(r.Bm1Ubi), db::To(r.Bm1Zkt), db::To(r.Bm1Anw),     db::To(r.Bm1Zke)};
}

// Every column is read without indicator, so a single NULL fails the fetch instead of passing as 0
// or empty text into a rule. The last destination takes the constant 0 that closes the select
// list.
std::vector<db::Dest> Zs1Dests(ZaZuRegel& r) {
  const Ind w = Ind::Without;
  return {db::To(r.Zs1Num, w), db::To(r.Zs1Lst, w), db::To(r.Zs1Fcd, w), db::To(r.Zs1Zpz, w), db::To(r.Zs1Von, w),
          db::To(r.Zs1Bis, w), db::To(r.Zs1Zkt, w), db::To(r.Zs1Zk2, w), db::To(r.Zs1Zk3, w), db::To(r.Zs1Zk4, w),
          db::To(r.Zs1Prz, w), db::To(r.Zs1Mkt, w), db::To(r.Zs1Mzk, w), db::To(r.Zs1Mzp, w), db::To(r.Zs1Z1g, w),
          db::To(r.Zs1Z2g, w), db::To(r.Zs1Z3g, w), db::To(r.Zs1Z4g, w), db::To(r.Zs1Pr2, w), db::To(r.Zs1Pr3, w),
          db::To(r.Zs1Pr4, w), db::To(r.Zs1Z1n, w), db::To(r.Zs1Z2n, w), db::To(r.Zs1Z3n, w), db::To(r.Zs1Z4n, w),
          db::To(r.Spare, w)};
}

template <std::size_t N>
void CopyText(char* dst, const Fixed<N>& src) {
  // The extra byte is the terminator, so dst needs room for N + 1 characters: 31 for a Fixed<30>.
  std::memcpy(dst, src.s, src.size() + 1);
}

}  // namespace

// The lines' columns and tables, and when a line applies: on every day
// (weekday -9 without day type), on the day's weekday, or on the day type of
// the employee's day assignment.
#define BM1_LINES                                                                                    \
  "select m.Bm1Num, m.Bm1Lfd, m.Bm1Gvo, m.Bm1Gbi, m.Bm1Bsa, m.Bm1Ein, m.Bm1Wtg, m.Bm1Ttp, m.Bm1Gew," \
  " m.Bm1Gee, m.Bm1Aze, m.Bm1Uvo, m.Bm1Ubi, m.Bm1Zkt, m.Bm1Anw, m.Bm1Zke"                            \
  " from Nek324Brz b join Nek157Bm1 m on m.Bm1Num = b.BrzBmd"
// The three cases are joined by or: a line with weekday 2 and also a day type applies when either
// matches. A line with weekday -9 and a day type fails the first case and depends on the other
// two. An empty day type is tested like NULL throughout, so it never matches an empty ZtgTtp.
#define BM1_APPLIES                                                                       \
  " m.Bm1Gvo <= b.BrzDtm and (m.Bm1Gbi is null or m.Bm1Gbi >= b.BrzDtm)"                  \
  " and ((m.Bm1Wtg = -9 and (m.Bm1Ttp is null or m.Bm1Ttp = ''))"                         \
  " or m.Bm1Wtg in (select k.BakWtg from NEKBASIS.Nek133Bak k where k.BakDtm = b.BrzDtm)" \
  " or (m.Bm1Ttp <> '' and m.Bm1Ttp in"                                                   \
  " (select z.ZtgTtp from Nek329Ztg z where z.ZtgPnr = b.BrzPnr and z.ZtgVon = b.BrzDtm)))"

int32_t SQLOpenNek157Bm1(const char* pnr, int32_t datum) {
  // Lines without a day type sort first in the descending order, an empty
  // type like NULL.
  Bm1Satz shape;
  // Lines with the same day type and start are ordered by Bm1Lfd, which keeps their sequence
  // stable between runs.
  Sql q(BM1_LINES " where b.BrzPnr = :1 and b.BrzDtm >= :2 and b.BrzDtm < :3 and" BM1_APPLIES
                  " order by nullif(m.Bm1Ttp, '') desc nulls first, m.Bm1Uvo asc nulls last, m.Bm1Lfd");
  q.in(pnr).inDay(datum);
  for (const db::Dest& d : Bm1Dests(shape)) q.out(d);
  return q.open(curBm1);
}

int32_t SQLExistsNek157Bm1Lines() {
  Bm1Satz row;
  // It takes no parameters, and limit 1 lets it stop at the first hit. The row read is thrown
  // away; only the status matters.
  Sql q(BM1_LINES " where" BM1_APPLIES " limit 1");
  for (const db::Dest& d : Bm1Dests(row)) q.out(d);
  return q.one();
}
#undef BM1_APPLIES
#undef BM1_LINES

int32_t SQLFetchNek157Bm1(Bm1Satz* rec) {
  Bm1Satz row;
  int32_t rc = curBm1.fetch(Bm1Dests(row));
  if (rc == db::kOk) *rec = row;
  return rc;
}

int32_t SQLCloseNek157Bm1() {
  curBm1.close();
  return db::kOk;
}

int32_t SQLReadNek311Zuo(const char* pnr, int32_t datum, char* kst, char* ktr, char* krt) {
  // Only a read that found its one row gives a cost object and unit: a failed
  // read (two assignments on the date among them) leaves both empty rather
  // than handing a partial or arbitrary row to the postings.
  Fixed<30> k;
  Fixed<6> t;
  int32_t rc = Sql("select ZuoKst, ZuoKtr from Nek311Zuo"
                   " where ZuoPnr = :1 and ZuoGvo <= :2 and (ZuoGbi >= :3 or ZuoGbi is null)")
                   .in(pnr)
                   .inDate(datum)
                   .inDate(datum)
                   .out(k)
                   .out(t)
                   .one();
  if (rc != db::kOk) {
    k.clear();
    t.clear();
  }
  // Runs after a failure too, so the caller's buffers always end up as terminated text and never
  // keep values of an earlier person.
  CopyText(kst, k);
  CopyText(ktr, t);
  // Two bytes, the digit and its terminator.
  std::memcpy(krt, "0", 2);
  return rc;
}

// Rules with an earlier Zs1Von come first, those with equal Zs1Von by Zs1Bis, and missing values
// go last.
int32_t SQLOpenNek152Zs1(const char* zs1Num, const char* zpz) {
  ZaZuRegel shape;
  Sql q(
      "select Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Zk2, Zs1Zk3, Zs1Zk4, Zs1Prz, Zs1Mkt,"
      " Zs1Mzk, Zs1Mzp, Zs1Z1g, Zs1Z2g, Zs1Z3g, Zs1Z4g, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n, 0"
      " from Nek152Zs1 where Zs1Num = :1 and Zs1Zpz = :2 order by Zs1Von nulls last, Zs1Bis nulls last");
  q.in(zs1Num).in(zpz);
  for (const db::Dest& d : Zs1Dests(shape)) q.out(d);
  return q.open(curZs1) == db::kOk ? 1 : 0;
}

int32_t SQLFetchNek152Zs1(ZaZuRegel* rec) {
  ZaZuRegel row;
  int32_t rc = curZs1.fetch(Zs1Dests(row));
  if (rc == db::kNoData) return db::kNoData;
  // Unlike the standby fetch, which passes the status on as it is, this one reduces every error to
  // kFailed, a NULL column included.
  if (rc != db::kOk) return db::kFailed;
  *rec = row;
  return db::kOk;
}

int32_t SQLCloseNek152Zs1() {
  curZs1.close();
  return 1;
}

}  // namespace qel
