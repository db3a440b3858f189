/*
 * Lists the hour-limit lines of one accounting model through a single cursor, with open, fetch and
 * close called in that order.
 */
#include "sql/period/hour_limit_lines.h"

#include "db/sql.h"

namespace qel {
namespace {

db::Cursor curBs1All;

// Assigned by position, so the order must match the select list below.
std::vector<db::Dest> Dests(Bs1Satz& r) {
  return {db::To(r.Bs1Num), db::To(r.Bs1Ttp), db::To(r.Bs1Std), db::To(r.Bs1Zsn), db::To(r.Bs1Zsm), db::To(r.Bs1Zkm),
          db::To(r.Bs1Zkz), db::To(r.Bs1Prz), db::To(r.Bs1Sum), db::To(r.Bs1Abg), db::To(r.Bs1Agt), db::To(r.Bs1Kzs),
          db::To(r.Bs1Qel), db::To(r.Bs1Glt), db::To(r.Bs1Vhs), db::To(r.Bs1Ztr)};
}

}  // namespace

int32_t SQLOpenNek150Bs1All(const char* model) {
  Bs1Satz shape;
  db::Sql q(
      "select Bs1Num, Bs1Ttp, Bs1Std, Bs1Zsn, Bs1Zsm, Bs1Zkm, Bs1Zkz, Bs1Prz, Bs1Sum, Bs1Abg, Bs1Agt,"
      " Bs1Kzs, Bs1Qel, Bs1Glt, Bs1Vhs, Bs1Ztr from Nek150Bs1 where Bs1Num = :1"
      " order by Bs1Ttp nulls last, Bs1Std nulls last");
  q.in(model);
  for (const db::Dest& d : Dests(shape)) q.out(d);
  return q.open(curBs1All);
}

int32_t SQLFetchNek150Bs1All(Bs1Satz* rec) {
  *rec = Bs1Satz{};
  // The row goes straight into the caller's record, so it must be cleared before each fetch to
  // keep nothing of the previous line.
  return curBs1All.fetch(Dests(*rec));
}

int32_t SQLCloseNek150Bs1All() {
  curBs1All.close();
  return db::kOk;
}

}  // namespace qel
