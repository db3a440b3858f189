/*
 * Reads accounts from Nek130Zkt, either all of them through a cursor or the ZktTge of one; the
 * caller's output is written only after the read has succeeded.
 */
#include "sql/dayeval/account_master.h"

#include <new>

#include "db/families.h"
#include "db/sql.h"

namespace qel {

int32_t SQLReadNek130ZktAlle(std::vector<ZktSatz>* rows) {
  db::Cursor cur;
  ZktSatz z;
  int32_t rc = db::Sql(
                   "select ZktNum, coalesce(ZktSnr, 0), ZktZz1, ZktZz2, ZktZz3, ZktZz4, coalesce(ZktPri, -1), "
                   "coalesce(ZktTge, 0) from Nek130Zkt order by ZktNum")
                   .out(z.ZktNum)
                   .out(z.ZktSnr)
                   .out(z.ZktZz1)
                   .out(z.ZktZz2)
                   .out(z.ZktZz3)
                   .out(z.ZktZz4)
                   .out(z.ZktPri)
                   .out(z.ZktTge)
                   .open(cur);
  if (rc != db::kOk) return rc;
  std::vector<ZktSatz> out;
  try {
    out.reserve(cur.rows());
    for (;;) {
      // A fresh record for each fetch keeps values of the previous row out of this one.
      z = ZktSatz{};
      rc = cur.fetch({db::To(z.ZktNum), db::To(z.ZktSnr), db::To(z.ZktZz1), db::To(z.ZktZz2), db::To(z.ZktZz3),
                      db::To(z.ZktZz4), db::To(z.ZktPri), db::To(z.ZktTge)});
      if (rc != db::kOk) break;
      out.push_back(z);
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory becomes a status, and the cursor does not stay open.
    cur.close();
    return db::kFailed;
  }
  cur.close();
  // Only kNoData means that the loop saw the last row; after any other status the rows collected
  // so far are dropped.
  if (rc != db::kNoData) return rc;
  *rows = std::move(out);
  return db::kOk;
}

int32_t SQLReadNek130ZktTge(const char* zkt, int32_t* tge) {
  int32_t t = 0;
  int32_t rc = db::Sql("select coalesce(ZktTge, 0) from Nek130Zkt where ZktNum = :1").in(zkt).out(t).one();
  if (rc != db::kOk) return 0;
  *tge = t;
  return 1;
}

}  // namespace qel
