/*
 * Reads the rules of one key through a cursor and appends them to a list that the caller holds by
 * pointer. A list is created only when the caller has none, and it is handed over even when a
 * database error cuts the reading, so the result must be looked at as well as the return value.
 */
#include "sql/dayeval/zazu_rules.h"

#include <new>

#include "db/sql.h"

namespace qel {
namespace {

db::Cursor curZs1Load;

// The order must match the select list in SQLLoadNek152Zs1, since columns are assigned by
// position.
std::vector<db::Dest> Dests(ZaZuRegel& r) {
  return {db::To(r.Zs1Num), db::To(r.Zs1Lst), db::To(r.Zs1Fcd), db::To(r.Zs1Zpz), db::To(r.Zs1Von),
          db::To(r.Zs1Bis), db::To(r.Zs1Zkt), db::To(r.Zs1Zk2), db::To(r.Zs1Zk3), db::To(r.Zs1Zk4),
          db::To(r.Zs1Prz), db::To(r.Zs1Mkt), db::To(r.Zs1Mzk), db::To(r.Zs1Mzp), db::To(r.Zs1Z1g),
          db::To(r.Zs1Z2g), db::To(r.Zs1Z3g), db::To(r.Zs1Z4g), db::To(r.Zs1Pr2), db::To(r.Zs1Pr3),
          db::To(r.Zs1Pr4), db::To(r.Zs1Z1n), db::To(r.Zs1Z2n), db::To(r.Zs1Z3n), db::To(r.Zs1Z4n)};
}

}  // namespace

int32_t SQLLoadNek152Zs1(ZaZuRegelListe** cache, const char* zs1Num, const char* zpz, ZaZuLoadResult* result) {
  *result = ZaZuLoadResult{};
  ZaZuRegelListe* c = *cache;
  bool created = false;
  try {
    if (!c) {
      c = new ZaZuRegelListe;
      created = true;
      c->Zs1Num = zs1Num;
      c->Zs1Zpz = zpz;
      c->rows.reserve(10);
      c->capacity = 10;
    }
  } catch (const std::bad_alloc&) {
    delete c;
    return 0;
  }

  ZaZuRegel shape;
  db::Sql q(
      "select Zs1Num, Zs1Lst, Zs1Fcd, Zs1Zpz, Zs1Von, Zs1Bis, Zs1Zkt, Zs1Zk2, Zs1Zk3, Zs1Zk4, Zs1Prz, Zs1Mkt,"
      " Zs1Mzk, Zs1Mzp, Zs1Z1g, Zs1Z2g, Zs1Z3g, Zs1Z4g, Zs1Pr2, Zs1Pr3, Zs1Pr4, Zs1Z1n, Zs1Z2n, Zs1Z3n, Zs1Z4n"
      " from Nek152Zs1 where Zs1Num = :1 and Zs1Zpz = :2 order by Zs1Von nulls last, Zs1Bis nulls last");
  q.in(zs1Num).in(zpz);
  for (const db::Dest& d : Dests(shape)) q.out(d);
  int32_t rc = q.open(curZs1Load);

  int32_t read = 0;
  bool noMemory = false;
  while (rc == db::kOk) {
    ZaZuRegel r;
    rc = curZs1Load.fetch(Dests(r));
    if (rc != db::kOk) break;
    // The check comes after the fetch, so exactly 2000 rows end with no-data and are not capped;
    // only a fetched row 2001 sets the flag.
    if (read == kZs1MaxRows) {  // a row beyond the cap exists
      result->capped = true;
      break;
    }
    try {
      if (c->count() == c->capacity) {
        c->rows.reserve(static_cast<std::size_t>(c->capacity) + 10);
        c->capacity += 10;
      }
      c->rows.push_back(r);
    } catch (const std::bad_alloc&) {
      noMemory = true;
      break;
    }
    ++read;
  }
  curZs1Load.close();
  result->status = result->capped ? db::kOk : rc;
  if (noMemory) {
    // A list the caller already had is kept, together with the rows appended so far; only one
    // created in this call is freed.
    if (created) {
      delete c;
      *cache = nullptr;
    }
    return 0;
  }
  *cache = c;
  return result->capped || rc == db::kNoData ? 1 : 0;
}

}  // namespace qel
