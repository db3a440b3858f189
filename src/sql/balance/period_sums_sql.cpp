/*
 * Writes, deletes and reads the balance rows of Nek320Qel, matched by person, period type and
 * date. SQL text, binds and fetch destinations are tied together by position alone, so the column
 * lists and the vectors built from QelSatz share one fixed order. Insert, update and the day
 * cursor hand a lambda to db::WithFallback, which may run it again at level 0, where QelSo2 is
 * missing from text, binds and destinations alike. The day cursor and its level are shared by
 * open, fetch and close, so one calendar walk runs at a time, in that order.
 */
#include "sql/balance/period_sums_sql.h"

#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// The order must match Values, ValueRefs and the start of cols in BuildUpdText. A swap in just one
// of them still compiles, since the members are bound as int32_t, but puts numbers into the wrong
// columns.
#define QEL_VALUES                                                                                           \
  "QelVab, QelVtk, QelNae, QelNtk, QelMab, QelMtk, QelSol, QelVhs, QelBez, QelUnb, QelFhz, QelVhi, QelZgs, " \
  "QelZsd, QelNvz, QelSa1, QelSa2, QelSa3, QelSa4, QelSa5, QelSa6, QelSa7, QelPse, QelPbz, QelZst, QelZpr"
#define QEL_SETTINGS "QelFzt, QelAbg, QelMax, QelSoi, QelGva, QelGna, QelGzr, QelRzt"

// The 26 values and the eight settings, in column order.
std::vector<int32_t> Values(const QelSatz& q) {
  return {q.QelVab, q.QelVtk, q.QelNae, q.QelNtk, q.QelMab, q.QelMtk, q.QelSol, q.QelVhs, q.QelBez,
          q.QelUnb, q.QelFhz, q.QelVhi, q.QelZgs, q.QelZsd, q.QelNvz, q.QelSa1, q.QelSa2, q.QelSa3,
          q.QelSa4, q.QelSa5, q.QelSa6, q.QelSa7, q.QelPse, q.QelPbz, q.QelZst, q.QelZpr};
}
std::vector<int32_t> Settings(const QelSatz& q) {
  return {q.QelFzt, q.QelAbg, q.QelMax, q.QelSoi, q.QelGva, q.QelGna, q.QelGzr, q.QelRzt};
}

std::vector<int32_t*> ValueRefs(QelSatz& q) {
  return {&q.QelVab, &q.QelVtk, &q.QelNae, &q.QelNtk, &q.QelMab, &q.QelMtk, &q.QelSol, &q.QelVhs, &q.QelBez,
          &q.QelUnb, &q.QelFhz, &q.QelVhi, &q.QelZgs, &q.QelZsd, &q.QelNvz, &q.QelSa1, &q.QelSa2, &q.QelSa3,
          &q.QelSa4, &q.QelSa5, &q.QelSa6, &q.QelSa7, &q.QelPse, &q.QelPbz, &q.QelZst, &q.QelZpr};
}
std::vector<int32_t*> SettingRefs(QelSatz& q) {
  return {&q.QelFzt, &q.QelAbg, &q.QelMax, &q.QelSoi, &q.QelGva, &q.QelGna, &q.QelGzr, &q.QelRzt};
}

// The day cursor, with the level it was opened at.
db::Cursor curQel;
int curQelLevel = 1;

// Filled anew for each row: the list is too long for the allocator's quick sizes.
const std::vector<db::Dest>& QelDests(QelSatz& r, int32_t& date, int32_t& wtg, int32_t& tag, int32_t& dtm, int level) {
  // The static vector is refilled on each call, so the returned reference shows the latest call's
  // destinations and must be used up before the next one.
  static std::vector<db::Dest> d;
  // The order mirrors the cursor's select list: six leading columns, 26 values, QelZkt, eight
  // settings, QelNrm, and QelSo2 at level 1. That makes 43 destinations at level 1 and 42 at level
  // 0.
  d.assign({db::ToDate(date), db::To(wtg), db::To(tag), db::To(r.QelPnr), db::To(r.QelZtr), db::ToDate(dtm)});
  for (int32_t* v : ValueRefs(r)) d.push_back(db::To(*v));
  d.push_back(db::To(r.QelZkt));
  for (int32_t* v : SettingRefs(r)) d.push_back(db::To(*v));
  d.push_back(db::To(r.QelNrm));
  if (level == 1) d.push_back(db::To(r.QelSo2));
  return d;
}

// Binds a carry-forward statement for the row of date + 1. The insert takes the key first and vt
// from :4 on, the update takes vt as :1 to :7 and the key after it, so the insert flag must agree
// with the text passed in.
int32_t VortragRow(const char* text, const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7], bool insert) {
  Sql q(text);
  if (insert) {
    q.in(pnr).inDate(AddDays(date, 1)).in(ztr);
    for (int i = 0; i < 7; ++i) q.in(vt[i]);
  } else {
    for (int i = 0; i < 7; ++i) q.in(vt[i]);
    q.in(pnr).in(ztr).inDate(AddDays(date, 1)).inDate(AddDays(date, 2));
  }
  return q.exec();
}

// Numbers the placeholders in the bind order of SQLNek320QelUpd: the 34 columns take :1 to :34,
// QelDat :35, and at level 1 QelSo2 takes :36 and the key :37 to :40. At level 0 the key starts at
// :36. The QelVt columns are not set here, so an update keeps the row's carried values.
std::string BuildUpdText(int level) {
  static const char* const cols[] = {"QelVab", "QelVtk", "QelNae", "QelNtk", "QelMab", "QelMtk", "QelSol",
                                     "QelVhs", "QelBez", "QelUnb", "QelFhz", "QelVhi", "QelZgs", "QelZsd",
                                     "QelNvz", "QelSa1", "QelSa2", "QelSa3", "QelSa4", "QelSa5", "QelSa6",
                                     "QelSa7", "QelPse", "QelPbz", "QelZst", "QelZpr", "QelFzt", "QelAbg",
                                     "QelMax", "QelSoi", "QelGva", "QelGna", "QelGzr", "QelRzt"};
  std::string text = "update Nek320Qel set ";
  int n = 0;
  for (const char* c : cols) text += std::string(c) + " = :" + std::to_string(++n) + ", ";
  text += "QelZkt = null, QelSta = 1, QelDat = :" + std::to_string(++n) + ", QelErf = 'QUORVAL'";
  if (level == 1) text += ", QelSo2 = :" + std::to_string(++n);
  text += " where QelPnr = :" + std::to_string(n + 1) + " and QelZtr = :" + std::to_string(n + 2) +
          " and QelDtm >= :" + std::to_string(n + 3) + " and QelDtm < :" + std::to_string(n + 4);
  return text;
}

// The update's two fixed texts, without (0) and with (1) QelSo2.
const std::string& UpdText(int level) {
  static const std::string texts[2] = {BuildUpdText(0), BuildUpdText(1)};
  return texts[level];
}

}  // namespace

int32_t SQLNekQelIns(const QelSatz* qel) {
  return db::WithFallback("wchmon.QelIns", 1, [&](int level) {
    // QelZkt is written as a literal null and takes no bind, so the values fill :4 to :29 and the
    // settings go straight on from :30 to :37.
    Sql q(level == 1 ? "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, " QEL_VALUES ", QelZkt, " QEL_SETTINGS
                       ", QelSta, QelDat, QelErf, QelSo2) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, "
                       ":13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28, :29, null, "
                       ":30, :31, :32, :33, :34, :35, :36, :37, 1, :38, 'QUORVAL', :39)"
                     : "insert into Nek320Qel (QelPnr, QelZtr, QelDtm, " QEL_VALUES ", QelZkt, " QEL_SETTINGS
                       ", QelSta, QelDat, QelErf) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, :11, :12, "
                       ":13, :14, :15, :16, :17, :18, :19, :20, :21, :22, :23, :24, :25, :26, :27, :28, :29, null, "
                       ":30, :31, :32, :33, :34, :35, :36, :37, 1, :38, 'QUORVAL')");
    q.in(qel->QelPnr).in(qel->QelZtr).inDate(qel->QelDtm);
    for (int32_t v : Values(*qel)) q.in(v);
    for (int32_t v : Settings(*qel)) q.in(v);
    q.inNow();
    if (level == 1) q.in(qel->QelSo2);
    return q.exec();
  });
}

int32_t SQLNek320QelUpd(const QelSatz* qel) {
  return db::WithFallback("wchmon.QelUpd", 1, [&](int level) {
    Sql q(UpdText(level).c_str());
    for (int32_t v : Values(*qel)) q.in(v);
    for (int32_t v : Settings(*qel)) q.in(v);
    q.inNow();
    if (level == 1) q.in(qel->QelSo2);
    q.in(qel->QelPnr).in(qel->QelZtr).inDate(qel->QelDtm).inDate(AddDays(qel->QelDtm, 1));
    return q.exec();
  });
}

// The period type is part of the match, so rows of other period types on the same date stay.
int32_t SQLDeleteNek320Qel(const char* pnr, int32_t date, int32_t ztr) {
  return Sql("delete from Nek320Qel where QelPnr = :1 and QelZtr = :2 and QelDtm >= :3 and QelDtm < :4")
      .in(pnr)
      .in(ztr)
      .inDate(date)
      .inDate(AddDays(date, 1))
      .exec();
}

int32_t SQLReadNek320QelSaldo(const char* pnr, int32_t date, int32_t ztr, int32_t saldo[7]) {
  int32_t s[7] = {};
  // A QelVt1 of 120 with a QelSa1 of -30 gives 90 in the first slot. The coalesce sits on each
  // operand because a NULL on either side would turn the whole sum into NULL.
  int32_t rc = Sql("select coalesce(QelVt1, 0) + coalesce(QelSa1, 0), coalesce(QelVt2, 0) + coalesce(QelSa2, 0), "
                   "coalesce(QelVt3, 0) + coalesce(QelSa3, 0), coalesce(QelVt4, 0) + coalesce(QelSa4, 0), "
                   "coalesce(QelVt5, 0) + coalesce(QelSa5, 0), coalesce(QelVt6, 0) + coalesce(QelSa6, 0), "
                   "coalesce(QelVt7, 0) + coalesce(QelSa7, 0) from Nek320Qel "
                   "where QelPnr = :1 and QelDtm >= :2 and QelDtm < :3 and QelZtr = :4")
                   .in(pnr)
                   .inDate(date)
                   .inDate(AddDays(date, 1))
                   .in(ztr)
                   .out(s[0])
                   .out(s[1])
                   .out(s[2])
                   .out(s[3])
                   .out(s[4])
                   .out(s[5])
                   .out(s[6])
                   .one();
  if (rc == db::kOk)
    for (int i = 0; i < 7; ++i) saldo[i] = s[i];
  return rc;
}

int32_t SQLInsertNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]) {
  return VortragRow(
      "insert into Nek320Qel (QelPnr, QelDtm, QelZtr, QelVt1, QelVt2, QelVt3, QelVt4, QelVt5, QelVt6, "
      "QelVt7) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)",
      pnr, date, ztr, vt, true);
}

int32_t SQLUpdateNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]) {
  return VortragRow(
      "update Nek320Qel set QelVt1 = :1, QelVt2 = :2, QelVt3 = :3, QelVt4 = :4, QelVt5 = :5, "
      "QelVt6 = :6, QelVt7 = :7 where QelPnr = :8 and QelZtr = :9 and QelDtm >= :10 and QelDtm < :11",
      pnr, date, ztr, vt, false);
}

int32_t SQLCurOpen_Qel(const char* pnr, int32_t von, int32_t bis, int32_t ztr) {
  return db::WithFallback("wchmon.curQel", 1, [&](int level) {
    QelSatz kinds;
    int32_t date = 0, wtg = 0, tag = 0, dtm = 0;
    // Person and period type sit in the join condition, not in the where clause: moved there, they
    // would drop the calendar days without a row, because the Qel columns of those days are NULL.
    Sql q(level == 1 ? "select BakDtm, BakWtg, BakTag, QelPnr, QelZtr, QelDtm, " QEL_VALUES ", QelZkt, " QEL_SETTINGS
                       ", QelNrm, QelSo2 from NEKBASIS.Nek133Bak left join Nek320Qel on QelDtm = BakDtm "
                       "and QelPnr = :1 and QelZtr = :2 where BakDtm >= :3 and BakDtm < :4 order by BakDtm"
                     : "select BakDtm, BakWtg, BakTag, QelPnr, QelZtr, QelDtm, " QEL_VALUES ", QelZkt, " QEL_SETTINGS
                       ", QelNrm from NEKBASIS.Nek133Bak left join Nek320Qel on QelDtm = BakDtm "
                       "and QelPnr = :1 and QelZtr = :2 where BakDtm >= :3 and BakDtm < :4 order by BakDtm");
    q.in(pnr).in(ztr).inDate(von).inDate(AddDays(bis, 1));
    for (const db::Dest& d : QelDests(kinds, date, wtg, tag, dtm, level)) q.out(d);
    // Set on each attempt, so after a step down the fetch asks for the columns of the statement
    // that was really opened.
    curQelLevel = level;
    return q.open(curQel);
  });
}

int32_t SQLCurFetch_Qel(QelSatz* qel, int32_t* date, int32_t* weekday, int32_t* dayOfMonth) {
  // The copy lets untouched columns keep the caller's values. The caller must therefore reset the
  // record before each fetch, or a day without a row shows the numbers of the day before.
  QelSatz r = *qel;
  int32_t d = 0, w = 0, t = 0, dtm = r.QelDtm;
  int32_t rc = curQel.fetch(QelDests(r, d, w, t, dtm, curQelLevel));
  if (rc != db::kOk) return rc;
  r.QelDtm = dtm;
  *qel = r;
  *date = d;
  *weekday = w;
  *dayOfMonth = t;
  return rc;
}

int32_t SQLCurClose_Qel() {
  curQel.close();
  return db::kOk;
}

int32_t SQLReadNek320QelZtr3Dtm(const char* pnr, int32_t from, int32_t to, int32_t* date) {
  int32_t d = 0;
  // Shifting both ends by one day turns (from, to] into a half-open range: from 3 March to 10
  // March searches 4 March up to, but not including, 11 March.
  int32_t rc = Sql("select QelDtm from Nek320Qel where QelPnr = :1 and QelZtr = 3 and QelDtm >= :2 and QelDtm < :3")
                   .in(pnr)
                   .inDate(AddDays(from, 1))
                   .inDate(AddDays(to, 1))
                   .outDate(d)
                   .one();
  if (rc == db::kOk) *date = d;
  return rc;
}

}  // namespace qel
