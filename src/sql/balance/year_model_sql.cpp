/*
 * Both reads run one min() query over start dates through NextStart, which reports an empty result
 * as no data.
 */
#include "sql/balance/year_model_sql.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

int32_t NextStart(const char* text, const char* key, int32_t date, int32_t* out) {
  int32_t d = 0;
  // The day after the date is bound against >=, so for 20240131 the search begins at 20240201.
  int32_t rc = db::Sql(text).in(key).inDate(AddDays(date, 1)).outDate(d).one();
  if (rc != db::kOk) return rc;
  if (d == 0) return db::kNoData;  // the minimum over no rows
  *out = d;
  return db::kOk;
}

}  // namespace

int32_t SQLReadNek310BsvNextGvo(const char* pnr, int32_t date, int32_t* gvo) {
  return NextStart("select min(BsvGvo) from Nek310Bsv where BsvPnr = :1 and BsvGvo >= :2", pnr, date, gvo);
}

int32_t SQLReadNek156JazNextBeg(const char* jazMod, int32_t date, int32_t* beg) {
  return NextStart("select min(JazBeg) from Nek156Jaz where JazMod = :1 and JazBeg >= :2", jazMod, date, beg);
}

}  // namespace qel
