/*
 * Walks a person's day assignments in date order with one cursor, which brings the balance row and
 * two account sums along with each day. The calls go open, fetch until the status is no longer ok,
 * then close. The cursor is shared by the whole file, so only one range can be walked at a time.
 */
#include "sql/period/day_balances.h"

#include <vector>

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curZtgQel;

// Positions must match the select list of SQLOpenNek329ZtgQel; the open and the fetch both use
// this order.
std::vector<db::Dest> Dests(DayBalance& d) {
  QelSatz& r = d.Qel;
  return {
      db::ToDate(d.Dtm), db::To(d.Ttp),    db::To(d.HasQel),  db::To(r.QelPnr), db::To(r.QelZtr), db::ToDate(r.QelDtm),
      db::To(r.QelVab),  db::To(r.QelVtk), db::To(r.QelNae),  db::To(r.QelNtk), db::To(r.QelMab), db::To(r.QelMtk),
      db::To(r.QelSol),  db::To(r.QelVhs), db::To(r.QelBez),  db::To(r.QelUnb), db::To(r.QelFhz), db::To(r.QelVhi),
      db::To(r.QelZgs),  db::To(r.QelZsd), db::To(r.QelNvz),  db::To(r.QelSa1), db::To(r.QelSa2), db::To(r.QelSa3),
      db::To(r.QelSa4),  db::To(r.QelSa5), db::To(r.QelSa6),  db::To(r.QelSa7), db::To(r.QelPse), db::To(r.QelPbz),
      db::To(r.QelZst),  db::To(r.QelZpr), db::To(r.QelZkt),  db::To(r.QelFzt), db::To(r.QelAbg), db::To(r.QelMax),
      db::To(r.QelSoi),  db::To(r.QelGva), db::To(r.QelGna),  db::To(r.QelGzr), db::To(r.QelRzt), db::To(r.QelNrm),
      db::To(r.QelVt1),  db::To(r.QelVt2), db::To(r.QelVt3),  db::To(r.QelVt4), db::To(r.QelVt5), db::To(r.QelVt6),
      db::To(r.QelVt7),  db::To(d.Feh),    db::To(d.Balance1)};
}

}  // namespace

int32_t SQLOpenNek329ZtgQel(const char* pnr, int32_t from, int32_t to, const char* balance1Account) {
  DayBalance shape;
  // The left join keeps days without a balance row, and the null test on QelPnr turns that into
  // HasQel 0. The minutes come from subqueries, not joins, so several account rows on one day are
  // added up and don't repeat the day.
  Sql q(
      "select z.ZtgVon, z.ZtgTtp, case when q.QelPnr is null then 0 else 1 end,"
      " q.QelPnr, q.QelZtr, q.QelDtm, q.QelVab, q.QelVtk, q.QelNae, q.QelNtk, q.QelMab, q.QelMtk, q.QelSol,"
      " q.QelVhs, q.QelBez, q.QelUnb, q.QelFhz, q.QelVhi, q.QelZgs, q.QelZsd, q.QelNvz, q.QelSa1, q.QelSa2,"
      " q.QelSa3, q.QelSa4, q.QelSa5, q.QelSa6, q.QelSa7, q.QelPse, q.QelPbz, q.QelZst, q.QelZpr, q.QelZkt,"
      " q.QelFzt, q.QelAbg, q.QelMax, q.QelSoi, q.QelGva, q.QelGna, q.QelGzr, q.QelRzt, q.QelNrm, q.QelVt1,"
      " q.QelVt2, q.QelVt3, q.QelVt4, q.QelVt5, q.QelVt6, q.QelVt7,"
      " (select coalesce(sum(b.ZkbStd), 0) from Nek331Zkb b where b.ZkbPnr = z.ZtgPnr and b.ZkbDtm = z.ZtgVon"
      " and b.ZkbZtr = 1 and b.ZkbZkt = 'FEH'),"
      " (select coalesce(sum(b.ZkbStd), 0) from Nek331Zkb b where b.ZkbPnr = z.ZtgPnr and b.ZkbDtm = z.ZtgVon"
      " and b.ZkbZtr = 1 and b.ZkbZkt = :1)"
      " from Nek329Ztg z"
      " left join Nek320Qel q on q.QelPnr = z.ZtgPnr and q.QelDtm = z.ZtgVon and q.QelZtr = 1"
      " where z.ZtgPnr = :2 and z.ZtgVon >= :3 and z.ZtgVon < :4"
      " order by z.ZtgVon");
  // The account is bound first because :1 stands in the select list, ahead of the where clause.
  // The upper bound is the day after to, so to itself is included.
  q.in(balance1Account).in(pnr).inDate(from).inDate(AddDays(to, 1));
  // shape only describes the columns and is gone after the open; each fetch passes destinations of
  // its own.
  for (const db::Dest& d : Dests(shape)) q.out(d);
  return q.open(curZtgQel);
}

int32_t SQLFetchNek329ZtgQel(DayBalance* day) {
  DayBalance d;
  int32_t rc = curZtgQel.fetch(Dests(d));
  if (rc == db::kOk) *day = d;
  return rc;
}

int32_t SQLCloseNek329ZtgQel() {
  curZtgQel.close();
  return db::kOk;
}

}  // namespace qel
