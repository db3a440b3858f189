/*
 * Reads, sums and changes the overtime rows, account rows and day balances that a weekly or
 * monthly overtime run works on. The two row cursors share Open, Fetch and Dests, so both select
 * lists must keep the column order of Dests. A caller opens one, fetches until kNoData and closes
 * it; the open state lives in the file-level cursors, not with the caller. Ranges include both end
 * days and are bound as from <= day < to + 1.
 */
#include "sql/period/overtime_rows.h"

#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// One cursor for each table, so the two lists can be open side by side, but the same list cannot
// be walked twice at once.
db::Cursor curZkaBs1;
db::Cursor curZknBs1;

// The day types that have a line of the model and kind.
constexpr const char* kHasLine =
    " and exists (select 1 from Nek150Bs1 b where b.Bs1Num = :4 and b.Bs1Ttp = z.ZtgTtp and b.Bs1Ztr = :5)";

// Rows written by other programs may leave columns NULL: they read as empty
// text or 0, as the reconciliation's readers take them, so one such row
// neither ends the cursor nor takes over the previous row's values.
std::vector<db::Dest> Dests(ZkaSatz& r, Fixed<3>& ttp) {
  // The order is that of the select lists, not of the struct: Std comes before Lfn, and the day
  // type sits between Prz and Zu1. A column added to one select must be added to the other and
  // here.
  return {db::To(r.Pnr), db::ToDate(r.Dtm), db::To(r.Std), db::To(r.Lfn), db::To(r.Zkm), db::To(r.Zus),
          db::To(r.Kst), db::To(r.Ktr),     db::To(r.Krt), db::To(r.Von), db::To(r.Bis), db::To(r.Sto),
          db::To(r.Prz), db::To(ttp),       db::To(r.Zu1), db::To(r.Pr1)};
}

// Binds fill :1 to :5 in the order person, from, day after to, model, kind; kHasLine relies on the
// last two being :4 and :5.
int32_t Open(const char* text, db::Cursor& c, const char* pnr, int32_t from, int32_t to, const char* model,
             int32_t kind) {
  // These locals only describe the column types for the open; Fetch brings its own targets for
  // each row.
  ZkaSatz shape;
  Fixed<3> ttp;
  Sql q(text);
  q.in(pnr).inDate(from).inDate(AddDays(to, 1)).in(model).in(kind);
  for (const db::Dest& d : Dests(shape, ttp)) q.out(d);
  return q.open(c);
}

// Reads into fresh locals and copies them on success, so at the end of the cursor the caller still
// holds the last row.
int32_t Fetch(db::Cursor& c, ZkaSatz* rec, Fixed<3>* ttp) {
  ZkaSatz r;
  Fixed<3> t;
  int32_t rc = c.fetch(Dests(r, t));
  if (rc != db::kOk) return rc;
  *rec = r;
  *ttp = t;
  return rc;
}

}  // namespace

// Without a matching day the coalesce gives 0 with kOk. The inner joins drop days whose note is
// unknown or that have no balance row of period type 1.
int32_t SQLGetSollStdBAZ(int32_t* sum, const char* pnr, int32_t from, int32_t to) {
  int32_t s = 0;
  int32_t rc = Sql("select coalesce(sum(q.QelSol), 0) from Nek327Tag t"
                   " join Nek131Fcd f on f.FcdNum = t.TagQel"
                   " join Nek320Qel q on q.QelPnr = t.TagPnr and q.QelDtm = t.TagTag and q.QelZtr = 1"
                   " where t.TagPnr = :1 and t.TagTag >= :2 and t.TagTag < :3"
                   " and t.TagQel is not null and t.TagQel <> '' and (f.FcdBza is null or f.FcdBza = 0)")
                   .in(pnr)
                   .inDate(from)
                   .inDate(AddDays(to, 1))
                   .out(s)
                   .one();
  if (rc == db::kOk) *sum = s;
  return rc;
}

// The exists test keeps each row single: 90 minutes on a day type with two matching lines count as
// 90, where a join would give 180. The model comes first in the parameters but is bound as :4.
int32_t SQLGetSumMehrarbeit(int32_t* sum, const char* model, const char* pnr, int32_t from, int32_t to, int32_t kind) {
  int32_t s = 0;
  int32_t rc = Sql("select coalesce(sum(a.ZkaStd), 0) from Nek331Zka a"
                   " join Nek329Ztg z on z.ZtgPnr = a.ZkaPnr and z.ZtgVon = a.ZkaDtm"
                   " where a.ZkaPnr = :1 and a.ZkaDtm >= :2 and a.ZkaDtm < :3"
                   " and a.ZkaZkm is not null and a.ZkaZkm <> ''"
                   " and exists (select 1 from Nek150Bs1 b where b.Bs1Num = :4 and b.Bs1Ttp = z.ZtgTtp"
                   " and b.Bs1Ztr = :5)")
                   .in(pnr)
                   .inDate(from)
                   .inDate(AddDays(to, 1))
                   .in(model)
                   .in(kind)
                   .out(s)
                   .one();
  if (rc == db::kOk) *sum = s;
  return rc;
}

int32_t SQLReadNek331ZkbStdWB(const char* pnr, int32_t date, const char* account, int32_t* minutes) {
  *minutes = 0;
  // The output is already 0 here, so a missing row or an error also leaves 0; the status tells
  // these apart from a row with 0 minutes.
  int32_t m = 0;
  int32_t rc = Sql("select ZkbStd from Nek331Zkb where ZkbPnr = :1 and ZkbDtm = :2 and ZkbZtr = 1 and ZkbZkt = :3")
                   .in(pnr)
                   .inDate(date)
                   .in(account)
                   .out(m)
                   .one();
  if (rc == db::kOk) *minutes = m;
  return rc;
}

int32_t SQLReadNek130ZktBySnr(int32_t snr, Fixed<5>* account) {
  Fixed<5> a;
  int32_t rc = Sql("select ZktNum from Nek130Zkt where ZktSnr = :1").in(snr).out(a).one();
  if (rc == db::kOk) *account = a;
  return rc;
}

// Sums first, then writes the sum over the old column value, so a repeated call gives the same
// result.
int32_t SQLUpdateNek320QelSaN(const char* pnr, int32_t date, int32_t n) {
  // The slot's day change is what all of its accounts booked on the day,
  // whatever the cost objects: one row's value would drop the others.
  int32_t rows = 0, minutes = 0;
  int32_t rc = Sql("select count(*), coalesce(sum(b.ZkbStd), 0) from Nek331Zkb b"
                   " join Nek130Zkt k on k.ZktNum = b.ZkbZkt"
                   " where k.ZktSnr = :1 and b.ZkbPnr = :2 and b.ZkbDtm = :3 and b.ZkbZtr = 1")
                   .in(n)
                   .in(pnr)
                   .inDate(date)
                   .out(rows)
                   .out(minutes)
                   .one();
  if (rc != db::kOk) return rc;
  // The count separates no rows from rows that cancel out: +60 and -60 give a sum of 0 that must
  // still be written, while no rows leave the column alone.
  if (rows == 0) return db::kNoData;
  // Guards the array index below; a number without a column ends with kOk and no update.
  if (n < 1 || n > 7) return rc;
  // A column name cannot be a bind, so each column has its own text; n = 3 takes element 2, which
  // sets QelSa3.
  static const char* const kUpdate[] = {
      "update Nek320Qel set QelSa1 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa2 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa3 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa4 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa5 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa6 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1",
      "update Nek320Qel set QelSa7 = :1 where QelPnr = :2 and QelDtm = :3 and QelZtr = 1"};
  return Sql(kUpdate[n - 1]).in(minutes).in(pnr).inDate(date).exec();
}

// Rows of other period types in the same range stay.
int32_t SQLDeleteNek331ZkbZtr(const char* pnr, int32_t from, int32_t to, int32_t ztr) {
  return Sql("delete from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4")
      .in(pnr)
      .in(ztr)
      .inDate(from)
      .inDate(AddDays(to, 1))
      .exec();
}

int32_t SQLOpenNek331ZkaBs1(const char* pnr, int32_t from, int32_t to, const char* /*kal*/, const char* model,
                            int32_t kind) {
  // The second surcharge share too: the monthly calculation takes it back
  // from overtime rows as from normal-time rows.
  static const std::string text =
      std::string(
          "select a.ZkaPnr, a.ZkaDtm, a.ZkaStd, a.ZkaLfn, a.ZkaZkm, a.ZkaZus, a.ZkaKst, a.ZkaKtr, a.ZkaKrt,"
          " a.ZkaVon, a.ZkaBis, a.ZkaSto, a.ZkaPrz, z.ZtgTtp, a.ZkaZu1, a.ZkaPr1 from Nek331Zka a"
          " join Nek329Ztg z on z.ZtgPnr = a.ZkaPnr and z.ZtgVon = a.ZkaDtm"
          " where a.ZkaPnr = :1 and a.ZkaDtm >= :2 and a.ZkaDtm < :3"
          " and a.ZkaZkm is not null and a.ZkaZkm <> '' and a.ZkaSto > 0") +
      kHasLine + " order by a.ZkaDtm, a.ZkaLfn";
  // The filter is on ZkaSto, the minutes first posted, so a row already reduced to ZkaStd = 0 is
  // still delivered.
  return Open(text.c_str(), curZkaBs1, pnr, from, to, model, kind);
}

int32_t SQLFetchNek331ZkaBs1(ZkaSatz* rec, Fixed<3>* ttp) { return Fetch(curZkaBs1, rec, ttp); }

int32_t SQLCloseNek331ZkaBs1() {
  curZkaBs1.close();
  return db::kOk;
}

// The same selection over Nek331Zkn; ZknZkn is fetched into the record's Zkm field.
int32_t SQLOpenNek331ZknBs1(const char* pnr, int32_t from, int32_t to, const char* /*kal*/, const char* model,
                            int32_t kind) {
  static const std::string text =
      std::string(
          "select a.ZknPnr, a.ZknDtm, a.ZknStd, a.ZknLfn, a.ZknZkn, a.ZknZus, a.ZknKst, a.ZknKtr, a.ZknKrt,"
          " a.ZknVon, a.ZknBis, a.ZknSto, a.ZknPrz, z.ZtgTtp, a.ZknZu1, a.ZknPr1 from Nek331Zkn a"
          " join Nek329Ztg z on z.ZtgPnr = a.ZknPnr and z.ZtgVon = a.ZknDtm"
          " where a.ZknPnr = :1 and a.ZknDtm >= :2 and a.ZknDtm < :3"
          " and a.ZknZkn is not null and a.ZknZkn <> '' and a.ZknSto > 0") +
      kHasLine + " order by a.ZknDtm, a.ZknLfn";
  return Open(text.c_str(), curZknBs1, pnr, from, to, model, kind);
}

int32_t SQLFetchNek331ZknBs1(ZkaSatz* rec, Fixed<3>* ttp) { return Fetch(curZknBs1, rec, ttp); }

int32_t SQLCloseNek331ZknBs1() {
  curZknBs1.close();
  return db::kOk;
}

}  // namespace qel
