/*
 * Reads and writes the values that pass from one day balance row to the next. The single-day
 * readers copy the caller's record, bind its fields to the columns by position and write the copy
 * back whatever the status. The update adds each balance to its carried value and stores the sum
 * in the following day's row. For longer stretches one statement collects balance rows, Nek320Sv2
 * rows and calendar days into a vector, with NULLs marked in a bit mask instead of failing the
 * read.
 */
#include "sql/dayeval/carry_forward.h"

#include <limits>
#include <string>

#include "common/civil_date.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// Binds the seven carried values as one block, so a statement using it must list QelVt1 to QelVt7
// together and in this order. Without indicators a NULL in one of them fails the read.
Sql& OutVt(Sql& q, QelVtSaSatz& r) {
  return q.out(r.Vt1, Ind::Without)
      .out(r.Vt2, Ind::Without)
      .out(r.Vt3, Ind::Without)
      .out(r.Vt4, Ind::Without)
      .out(r.Vt5, Ind::Without)
      .out(r.Vt6, Ind::Without)
      .out(r.Vt7, Ind::Without);
}

// Both callers' statements must deliver seven values and then seven flags in exactly this order.
// The values are coalesced to 0 in the SQL but the flags are not, so a NULL flag keeps what the
// caller had in the record.
int32_t ReadManual(const char* text, const char* pnr, int32_t date, SvtSatz* svt) {
  SvtSatz r = *svt;
  int32_t rc = Sql(text)
                   .in(pnr)
                   .inDay(date)
                   .out(r.Vt1)
                   .out(r.Vt2)
                   .out(r.Vt3)
                   .out(r.Vt4)
                   .out(r.Vt5)
                   .out(r.Vt6)
                   .out(r.Vt7)
                   .out(r.Ugl)
                   .out(r.Uma)
                   .out(r.Uvz)
                   .out(r.Ujz)
                   .out(r.Us5)
                   .out(r.Us6)
                   .out(r.Us7)
                   .one();
  *svt = r;
  return rc;
}

}  // namespace

int32_t SQLReadNek320QelVtSa(const char* pnr, int32_t date, QelVtSaSatz* qel) {
  QelVtSaSatz r = *qel;
  Sql q(
      "select QelPnr, QelZtr, QelDtm, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, "
      "QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7 from Nek320Qel "
      "where QelPnr = :1 and QelZtr = 1 and QelDtm >= :2 and QelDtm < :3");
  // inDay fills two placeholders, the start of the day and the start of the next, so a row with a
  // time of day is found too.
  q.in(pnr).inDay(date);
  q.out(r.Pnr, Ind::Without).out(r.Ztr, Ind::Without).outDate(r.Dtm, Ind::Without);
  OutVt(q, r)
      .out(r.Sa1, Ind::Without)
      .out(r.Sa2, Ind::Without)
      .out(r.Sa3, Ind::Without)
      .out(r.Sa4, Ind::Without)
      .out(r.Sa5, Ind::Without)
      .out(r.Sa6, Ind::Without)
      .out(r.Sa7, Ind::Without);
  int32_t rc = q.one();
  *qel = r;
  return rc;
}

int32_t SQLReadNek320QelVt(const char* pnr, int32_t date, int32_t ztr, QelVtSaSatz* qel) {
  // Pnr and Dtm are not selected and stay as the caller set them; SQLUpdateNek320QelVtNext needs
  // both. The seven literal zeros overwrite Sa1 to Sa7, so that update would then pass the carried
  // values on unchanged.
  QelVtSaSatz r = *qel;
  Sql q(
      "select QelZtr, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, QelVt7, 0, 0, 0, 0, 0, 0, 0 "
      "from Nek320Qel where QelPnr = :1 and QelDtm >= :2 and QelDtm < :3 and QelZtr = :4");
  q.in(pnr).inDay(date).in(ztr);
  q.out(r.Ztr, Ind::Without);
  OutVt(q, r)
      .out(r.Sa1, Ind::Without)
      .out(r.Sa2, Ind::Without)
      .out(r.Sa3, Ind::Without)
      .out(r.Sa4, Ind::Without)
      .out(r.Sa5, Ind::Without)
      .out(r.Sa6, Ind::Without)
      .out(r.Sa7, Ind::Without);
  int32_t rc = q.one();
  *qel = r;
  return rc;
}

int32_t SQLReadNek320Svt(const char* pnr, int32_t date, SvtSatz* svt) {
  return ReadManual(
      "select coalesce(SvtVt1, 0), coalesce(SvtVt2, 0), coalesce(SvtVt3, 0), coalesce(SvtVt4, 0), "
      "coalesce(SvtVt5, 0), coalesce(SvtVt6, 0), coalesce(SvtVt7, 0), SvtUgl, SvtUma, SvtUvz, SvtUjz, SvtUs5, "
      "SvtUs6, SvtUs7 from Nek320Svt where SvtPnr = :1 and SvtDtm >= :2 and SvtDtm < :3",
      pnr, date, svt);
}

int32_t SQLReadNek320Sv2(const char* pnr, int32_t date, SvtSatz* svt) {
  return ReadManual(
      "select coalesce(Sv2Vt1, 0), coalesce(Sv2Vt2, 0), coalesce(Sv2Vt3, 0), coalesce(Sv2Vt4, 0), "
      "coalesce(Sv2Vt5, 0), coalesce(Sv2Vt6, 0), coalesce(Sv2Vt7, 0), Sv2Ugl, Sv2Uma, Sv2Uvz, Sv2Ujz, Sv2Us5, "
      "Sv2Us6, Sv2Us7 from Nek320Sv2 where Sv2Pnr = :1 and Sv2Dtm >= :2 and Sv2Dtm < :3",
      pnr, date, svt);
}

int32_t SQLUpdateNek320QelVtNext(const QelVtSaSatz* qel) {
  // The record's own date picks the target, across month ends too: Dtm 20240229 updates the row of
  // 20240301. With Vt1 120 and Sa1 -30 that row gets QelVt1 = 90.
  int32_t next = AddDays(qel->Dtm, 1);
  return Sql("update Nek320Qel set QelVt1 = :1, QelVt2 = :2, QelVt3 = :3, QelVt4 = :4, QelVt5 = :5, QelVt6 = :6, "
             "QelVt7 = :7 where QelPnr = :8 and QelZtr = :9 and QelDtm >= :10 and QelDtm < :11")
      .in(qel->Vt1 + qel->Sa1)
      .in(qel->Vt2 + qel->Sa2)
      .in(qel->Vt3 + qel->Sa3)
      .in(qel->Vt4 + qel->Sa4)
      .in(qel->Vt5 + qel->Sa5)
      .in(qel->Vt6 + qel->Sa6)
      .in(qel->Vt7 + qel->Sa7)
      .in(qel->Pnr)
      .in(qel->Ztr)
      .inDay(next)
      .exec();
}

int32_t SQLReadCarryWalkRows(const char* pnr, int32_t first, int32_t last, std::vector<CarryWalkRow>* rows) {
  rows->clear();
  db::Cursor c;
  int64_t k = 0;
  std::string t;
  // The three branches must agree in column count and types. There is no order by, so the rows may
  // arrive in any order and the caller has to arrange them by day and kind.
  Sql q(
      "select 1, QelZtr, cast(to_char(QelDtm, 'yyyymmdd') as integer), QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, "
      "QelVt6, QelVt7, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, '' from Nek320Qel "
      "where QelPnr = :1 and QelZtr in (1, 2, 3) and QelDtm >= :2 and QelDtm < :3 "
      "union all select 2, 0, cast(to_char(Sv2Dtm, 'yyyymmdd') as integer), coalesce(Sv2Vt1, 0), "
      "coalesce(Sv2Vt2, 0), coalesce(Sv2Vt3, 0), coalesce(Sv2Vt4, 0), coalesce(Sv2Vt5, 0), coalesce(Sv2Vt6, 0), "
      "coalesce(Sv2Vt7, 0), Sv2Ugl, Sv2Uma, Sv2Uvz, Sv2Ujz, Sv2Us5, Sv2Us6, Sv2Us7, '' from Nek320Sv2 "
      "where Sv2Pnr = :4 and Sv2Dtm >= :5 and Sv2Dtm < :6 "
      "union all select 0, 0, cast(to_char(BakDtm, 'yyyymmdd') as integer), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
      "0, PnrNum from Nek300Pnr, NEKBASIS.Nek133Bak "
      "where PnrNum >= :7 and PnrNum <= :8 and BakDtm >= :9 and BakDtm < :10");
  // inDays includes last, while the calendar branch takes last as its excluded end: for 20240101
  // to 20240105 the balance rows reach the 5th and the calendar days stop at the 4th.
  q.in(pnr).inDays(first, last).in(pnr).inDays(first, last).in(pnr).in(pnr).inDate(first).inDate(last);
  // These outputs just describe the columns for the open, so one variable can stand for 17 of
  // them; the values arrive through the destinations given to each fetch.
  for (int i = 0; i < 17; ++i) q.out(k);
  q.out(db::ToText(t));
  int32_t rc = q.open(c);
  if (rc != db::kOk) return rc;
  // A NULL leaves its destination as it was: the sentinel marks it.
  constexpr int64_t kNull = std::numeric_limits<int64_t>::min();
  int64_t cell[17];
  std::vector<db::Dest> dests;
  for (int64_t& x : cell) dests.push_back(db::To(x));
  dests.push_back(db::ToText(t));
  for (;;) {
    // Needed before each fetch: a NULL would otherwise show the previous row's value.
    for (int64_t& x : cell) x = kNull;
    t.clear();
    rc = c.fetch(dests);
    if (rc == db::kNoData) break;
    // Rows collected before an error stay in the vector, so the status must be checked before they
    // are used.
    if (rc != db::kOk) return rc;
    CarryWalkRow r;
    r.kind = static_cast<int32_t>(cell[0]);
    r.ztr = static_cast<int32_t>(cell[1]);
    r.day = static_cast<int32_t>(cell[2]);
    for (int i = 0; i < 14; ++i) {
      // A NULL QelVt3 arrives in cell[5], so i is 2: nulls gets the bit 4 and v[2] stays 0. QelSa1
      // is cell[10] and bit 128.
      if (cell[3 + i] == kNull)
        r.nulls |= 1u << i;
      else
        r.v[i] = static_cast<int32_t>(cell[3 + i]);
    }
    r.pnr = t;
    rows->push_back(r);
  }
  return db::kOk;
}

}  // namespace qel
