/*
 * Supplies the overtime calculations with single reads for one day and two cursor walks, one over
 * the calendar and one over the day types. The reads work on locals and copy them out only on an
 * ok status, so a failed read leaves the caller's values alone. Columns that must not be NULL are
 * bound with W. Each walk has its own cursor, so the two can be open at the same time.
 */
#include "sql/period/overtime_days.h"

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// A NULL in a column bound this way gives the status kNullWithoutIndicator, so a missing value
// can't pass for 0 or empty text.
constexpr Ind W = Ind::Without;

db::Cursor curBakWB;
db::Cursor curZtgTtp;

}  // namespace

int32_t SQLReadNek310BsvAbrKal(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date) {
  Fixed<13> a;
  Fixed<5> k;
  // The date is bound twice, once against the start and once against the end of validity. Both
  // boundary days count, and a NULL end means still valid.
  int32_t rc = Sql("select BsvAbr, BsvKal from Nek310Bsv"
                   " where BsvPnr = :1 and BsvGvo <= :2 and (BsvGbi >= :3 or BsvGbi is null)")
                   .in(pnr)
                   .inDate(date)
                   .inDate(date)
                   .out(a)
                   .out(k)
                   .one();
  if (rc != db::kOk) return rc;
  *abr = a;
  *kal = k;
  return rc;
}

// The same lookup as SQLReadNek310BsvAbrKal with BsvMon added; a change to the validity condition
// belongs in both.
int32_t SQLReadNek310BsvAbrKalMon(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date, int32_t* mon) {
  Fixed<13> a;
  Fixed<5> k;
  int32_t m = 0;
  int32_t rc = Sql("select BsvAbr, BsvKal, BsvMon from Nek310Bsv"
                   " where BsvPnr = :1 and BsvGvo <= :2 and (BsvGbi >= :3 or BsvGbi is null)")
                   .in(pnr)
                   .inDate(date)
                   .inDate(date)
                   .out(a)
                   .out(k)
                   .out(m)
                   .one();
  if (rc != db::kOk) return rc;
  *abr = a;
  *kal = k;
  *mon = m;
  return rc;
}

// Dividing by 100 drops the day: 20240315 becomes 202403, then 20240301, and the latest calendar
// day before that is 20240229. The result is a day that is in the calendar table, not a computed
// one.
int32_t SQLGetLastDayPrevMonth(int32_t date, int32_t* day) {
  int32_t d = 0;
  int32_t rc = Sql("select max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm < :1")
                   .inDate(date / 100 * 100 + 1)
                   .outDate(d, W)
                   .one();
  // max over no rows still returns one row holding NULL, so an empty result shows up as the null
  // status and is turned into no-data here.
  if (rc == db::kNullWithoutIndicator) return db::kNoData;  // no earlier month in the calendar
  if (rc != db::kOk) return rc;
  *day = d;
  return rc;
}

// Times come as four digits on the 24-hour clock, 7:05 as 0705. If either one is NULL, neither
// output is set.
int32_t SQLReadNek327TagUhrEnd(const char* pnr, int32_t date, Fixed<4>* uhr, Fixed<4>* end) {
  Fixed<4> u, e;
  int32_t rc = Sql("select to_char(TagUhr, 'hh24mi'), to_char(TagEnd, 'hh24mi') from Nek327Tag"
                   " where TagPnr = :1 and TagTag = :2")
                   .in(pnr)
                   .inDate(date)
                   .out(u, W)
                   .out(e, W)
                   .one();
  if (rc != db::kOk) return rc;
  *uhr = u;
  *end = e;
  return rc;
}

int32_t SQLReadNek140AzvTag(const char* pnr, int32_t date, AzvInfo* info) {
  AzvInfo r = *info;
  // r starts as a copy of the caller's record. These two columns may be NULL without an error, so
  // they are cleared first and carry nothing over from an earlier day.
  r.Zgs = 0;
  r.Zpz.clear();
  // The day assignment names the shift, and the validity dates choose its version for that day,
  // which is why the date is bound three times.
  int32_t rc = Sql("select v.AzvMav, v.AzvMab, v.AzvGlv, v.AzvGlb, v.AzvZpz, p.AzpZgs"
                   " from Nek329Ztg z join Nek140Azv v on v.AzvNum = z.ZtgAzt"
                   " join Nek141Azp p on p.AzpNum = v.AzvAzp"
                   " where z.ZtgPnr = :1 and z.ZtgVon = :2"
                   " and v.AzvGvo <= :3 and (v.AzvGbi >= :4 or v.AzvGbi is null)")
                   .in(pnr)
                   .inDate(date)
                   .inDate(date)
                   .inDate(date)
                   .out(r.Mav, W)
                   .out(r.Mab, W)
                   .out(r.Glv, W)
                   .out(r.Glb, W)
                   .out(r.Zpz)
                   .out(r.Zgs)
                   .one();
  if (rc != db::kOk) return rc;
  *info = r;
  return rc;
}

int32_t SQLReadNek322GazTag(const char* pnr, int32_t date, AzvInfo* info) {
  // Only the four frame times are replaced. Zpz and Zgs stay as the caller passed them, so values
  // read by SQLReadNek140AzvTag into the same record survive.
  AzvInfo r = *info;
  int32_t rc = Sql("select GazMav, GazMab, GazGlv, GazGlb from Nek322Gaz where GazPnr = :1 and GazDtm = :2")
                   .in(pnr)
                   .inDate(date)
                   .out(r.Mav, W)
                   .out(r.Mab, W)
                   .out(r.Glv, W)
                   .out(r.Glb, W)
                   .one();
  if (rc != db::kOk) return rc;
  *info = r;
  return rc;
}

int32_t SQLReadNek151Vr1Tag(const char* pnr, int32_t date, Vr1Satz* rec) {
  Vr1Satz r;
  // The rule row is found by model and day type together, both taken from the person's assignment
  // on that day. An assignment without a matching rule gives no-data, the same as a day without an
  // assignment.
  int32_t rc = Sql("select v.Vr1Num, v.Vr1Ttp, v.Vr1Fc1, v.Vr1Fc2, v.Vr1Fhl, v.Vr1Zgs, v.Vr1Mzp, v.Vr1Zzp"
                   " from Nek329Ztg z join Nek151Vr1 v on v.Vr1Num = z.ZtgVra and v.Vr1Ttp = z.ZtgTtp"
                   " where z.ZtgPnr = :1 and z.ZtgVon = :2")
                   .in(pnr)
                   .inDate(date)
                   .out(r.Vr1Num, W)
                   .out(r.Vr1Ttp, W)
                   .out(r.Vr1Fc1)
                   .out(r.Vr1Fc2)
                   .out(r.Vr1Fhl)
                   .out(r.Vr1Zgs)
                   .out(r.Vr1Mzp)
                   .out(r.Vr1Zzp)
                   .one();
  if (rc != db::kOk) return rc;
  *rec = r;
  return rc;
}

int32_t SQLOpenNek133BakWB(int32_t from, int32_t to) {
  // These locals only describe the column types for the open; the fetch binds its own.
  int32_t d = 0, w = 0;
  return Sql("select BakDtm, BakWtg from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2 order by BakDtm")
      .inDate(from)
      .inDate(AddDays(to, 1))
      .outDate(d)
      .out(w)
      .open(curBakWB);
}

int32_t SQLFetchNek133BakWB(int32_t* date, int32_t* weekday) {
  int32_t d = 0, w = 0;
  // Both columns are required, so a NULL date or weekday ends the walk with an error status and
  // leaves both outputs as they were.
  int32_t rc = curBakWB.fetch({db::ToDate(d, W), db::To(w, W)});
  if (rc != db::kOk) return rc;
  *date = d;
  *weekday = w;
  return rc;
}

int32_t SQLCloseNek133BakWB() {
  curBakWB.close();
  return db::kOk;
}

int32_t SQLOpenNek329ZtgTtp(const char* pnr, int32_t from, int32_t to) {
  int32_t d = 0;
  Fixed<3> t;
  // The upper bound is the day after to: with to at 20240131 the walk stops before 20240201 and
  // includes the 31st.
  return Sql("select ZtgVon, ZtgTtp from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3"
             " order by ZtgVon")
      .in(pnr)
      .inDate(from)
      .inDate(AddDays(to, 1))
      .outDate(d)
      .out(t)
      .open(curZtgTtp);
}

int32_t SQLFetchNek329ZtgTtp(int32_t* date, Fixed<3>* ttp) {
  int32_t d = 0;
  Fixed<3> t;
  // Bound without W, unlike the calendar walk, so a day with no day type doesn't stop the walk
  // with the null status.
  int32_t rc = curZtgTtp.fetch({db::ToDate(d), db::To(t)});
  if (rc != db::kOk) return rc;
  *date = d;
  *ttp = t;
  return rc;
}

int32_t SQLCloseNek329ZtgTtp() {
  curZtgTtp.close();
  return db::kOk;
}

}  // namespace qel
