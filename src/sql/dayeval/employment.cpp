/*
 * Finds the employment period of a person for a day or a range of days. One shared condition
 * selects the overlapping periods, and sort direction plus a limit of one row decides which of
 * them wins. Two readers try column levels from 2 downwards and pass their result through Deliver;
 * the third reads two columns and returns the plain status. Dates are bound as an exclusive upper
 * and an inclusive lower bound, in that order.
 */
#include "sql/dayeval/employment.h"

#include <cstring>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// Holds 20 columns in the order of OutBase. It has no trailing blank: what follows must start with
// a comma or, like BSV_VALID, with a blank.
#define BSV_BASE                                                                                            \
  "select BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvKal, BsvSal, BsvUrl, BsvLfz, BsvSfr, BsvTgs, BsvWch, BsvMon, " \
  "BsvJhr, BsvAgm, BsvAbr, BsvBgr, BsvLug, BsvJaz, BsvJur, BsvAgv"

// Periods that overlap [:3, the day before :2]: starting before :2, ending on
// or after :3 or open. With :2 the day after :3 this is the validity on a day.
#define BSV_VALID " from Nek310Bsv where BsvPnr = :1 and BsvGvo < :2 and (BsvGbi >= :3 or BsvGbi is null)"

// The base columns in record order.
Sql& OutBase(Sql& q, BsvSatz& r) {
  // Returns the same statement, so that a caller can chain the columns of its level behind the
  // base ones.
  return q.out(r.Pnr)
      .outDate(r.Gvo)
      .outDate(r.Gbi)
      .out(r.Akr)
      .out(r.Kal)
      .out(r.Sal)
      .out(r.Url)
      .out(r.Lfz)
      .out(r.Sfr)
      .out(r.Tgs)
      .out(r.Wch)
      .out(r.Mon)
      .out(r.Jhr)
      .out(r.Agm)
      .out(r.Abr)
      .out(r.Bgr)
      .out(r.Lug)
      .out(r.Jaz)
      .out(r.Jur)
      .out(r.Agv);
}

// Result of a first-row read in the fetch family; the record on success only.
int32_t Deliver(int32_t rc, const BsvSatz& r, BsvSatz* bsv) {
  // No row stays 1403, and other failures become -9999. A NULL reported as -1405 still delivers
  // the record.
  if (rc == db::kNoData) return db::kNoData;
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return db::kFailed;
  *bsv = r;
  return 0;
}

}  // namespace

// If periods from 1 January and from 1 March are both valid on 15 March, the one from 1 March is
// taken, because the sort is descending by start.
int32_t SQLReadNek310Bsv(const char* pnr, int32_t date, BsvSatz* bsv) {
  BsvSatz r;
  // The start is compared with "less than the next day", so a period that begins on the date
  // itself still counts.
  int32_t next = AddDays(date, 1);
  int32_t rc = db::WithFallback("Nek310Bsv.read", 2, [&](int level) {
    // Clears what a failed attempt at a higher level may have left.
    r = BsvSatz{};
    // The BsvHwd filter exists at this level alone. At the lower levels any valid period qualifies
    // and r.Hwd stays 0.
    if (level >= 2) {
      Sql q(BSV_BASE ", BsvMma, BsvJam, BsvPrz, BsvHwd, BsvDwt" BSV_VALID
                     " and BsvHwd = 1 order by BsvGvo desc limit 1");
      // The order follows :2 and :3 in BSV_VALID: upper bound first, then lower. Swapped, the
      // condition would select other periods.
      q.in(pnr).inDate(next).inDate(date);
      return OutBase(q, r).out(r.Mma).out(r.Jam).out(r.Prz).out(r.Hwd).out(r.Dwt).one();
    }
    if (level == 1) {
      Sql q(BSV_BASE ", BsvMma" BSV_VALID " order by BsvGvo desc limit 1");
      q.in(pnr).inDate(next).inDate(date);
      return OutBase(q, r).out(r.Mma).one();
    }
    Sql q(BSV_BASE BSV_VALID " order by BsvGvo desc limit 1");
    q.in(pnr).inDate(next).inDate(date);
    return OutBase(q, r).one();
  });
  return Deliver(rc, r, bsv);
}

// For 1 to 31 March the start must lie before 1 April and the end on or after 1 March, so a period
// ending on 1 March still overlaps. The ascending sort then takes the earliest start.
int32_t SQLReadNek310BsvVonBis(const char* pnr, int32_t from, int32_t to, BsvSatz* bsv) {
  BsvSatz r;
  int32_t after = AddDays(to, 1);
  int32_t rc = db::WithFallback("Nek310Bsv.vonbis", 2, [&](int level) {
    r = BsvSatz{};
    if (level >= 2) {
      // BsvHwd is neither selected nor used as a filter here, so Hwd is 0 in the delivered record
      // at each level.
      Sql q(BSV_BASE ", BsvMma, BsvJam, BsvPrz, BsvDwt" BSV_VALID " order by BsvGvo limit 1");
      q.in(pnr).inDate(after).inDate(from);
      return OutBase(q, r).out(r.Mma).out(r.Jam).out(r.Prz).out(r.Dwt).one();
    }
    if (level == 1) {
      Sql q(BSV_BASE ", BsvMma" BSV_VALID " order by BsvGvo limit 1");
      q.in(pnr).inDate(after).inDate(from);
      return OutBase(q, r).out(r.Mma).one();
    }
    Sql q(BSV_BASE BSV_VALID " order by BsvGvo limit 1");
    q.in(pnr).inDate(after).inDate(from);
    return OutBase(q, r).one();
  });
  return Deliver(rc, r, bsv);
}

// Both outputs are also inputs: firstDay and akr are read before the statement runs, so the caller
// must have set them.
int32_t SQLReadNek310BsvAkr(const char* pnr, int32_t date, int32_t* firstDay, char* akr) {
  // Loaded with the caller's values: whatever the read does not deliver stays.
  int32_t gvo = *firstDay;
  Fixed<5> a(akr);
  // There is no limit of one row here. Overlapping periods are thus noticed by the single-row read
  // instead of being settled by the sort as above.
  int32_t rc = Sql("select BsvGvo, BsvAkr" BSV_VALID)
                   .in(pnr)
                   .inDate(AddDays(date, 1))
                   .inDate(date)
                   .outDate(gvo, db::Ind::Without)
                   .out(a, db::Ind::Without)
                   .one();
  if (db::IsRead(rc)) {
    *firstDay = gvo;
    // Copies the terminator too, so akr needs room for 6 bytes.
    std::memcpy(akr, a.s, a.size() + 1);
  }
  return rc;
}

}  // namespace qel
