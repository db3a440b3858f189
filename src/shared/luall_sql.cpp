/*
 * Runs the shared SQL statements with bound values and turns their status into what callers
 * expect: the raw status, or 1 and 0. Most readers fetch into locals and copy them to the caller's
 * outputs only after db::kOk, so a failed read leaves those outputs alone. The date routines work
 * without the database but answer with the same kind of negative status. The account cursor is one
 * object for the whole process, so its open, fetch and close calls must follow in that order.
 */
#include "shared/luall_sql.h"

#include <charconv>
#include <cstring>
#include <string>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

// What the database answers for a date it cannot read: a month outside 1 to
// 12, or a day the month lacks (year 0 included).
inline constexpr int32_t kNotAValidMonth = -1843;
inline constexpr int32_t kNotAValidDay = -1847;

// The month is cut out by division: 20231301 gives 13 and kNotAValidMonth, while 20230230 gives
// month 2 and so kNotAValidDay. A date of 0 has month 0 and counts as a bad month.
int32_t DateStatus(int32_t date) {
  if (IsValidDate(date)) return db::kOk;
  int month = date / 100 % 100;
  return month < 1 || month > 12 ? kNotAValidMonth : kNotAValidDay;
}

// Shared by the open, fetch and close routines below, so two walks over accounts cannot be nested.
db::Cursor curZkt;

int32_t Truth(int32_t rc) { return db::Truth(rc); }

// Copies the terminator too, so out needs one byte more than the longest text: 6 bytes for a
// Fixed<5>.
template <std::size_t N>
void CopyOut(const Fixed<N>& f, char* out) {
  std::memcpy(out, f.s, f.size() + 1);
}

// The key of a row: person, period type, the day (as a range), cost object,
// cost bearer, cost type and account; bound after the statement's own values.
#define ZKB_KEY                                                                                          \
  " where ZkbPnr = :3 and ZkbZtr = :4 and ZkbDtm >= :5 and ZkbDtm < :6 and ZkbKst = :7 and ZkbKtr = :8 " \
  "and ZkbKrt = :9 and ZkbZkt = :10"

// The order of the binds is the order of the placeholders. The text must use :1 for the hours and
// :2 for the time of change, because ZKB_KEY starts at :3; inDay fills both :5 and :6.
int32_t UpdateZkb(const char* text, const ZkbSatz* zkb) {
  return Sql(text)
      .in(zkb->Std)
      .inNow()
      .in(zkb->Pnr)
      .in(zkb->Ztr)
      .inDay(zkb->Dtm)
      .in(zkb->Kst)
      .in(zkb->Ktr)
      .in(zkb->Krt)
      .in(zkb->Zkt)
      .exec();
}

// Both statements passed here take the circle as :1 and a day bound as :2, and yield at most one
// row. The locals keep from and to unchanged when there is none.
int32_t ReadAbr(const char* text, const char* akr, int32_t day, int32_t* from, int32_t* to) {
  int32_t f = 0, t = 0;
  int32_t rc = Sql(text).in(akr).inDate(day).outDate(f).outDate(t).one();
  if (rc == db::kOk) {
    *from = f;
    *to = t;
  }
  return rc;
}

}  // namespace

// The database does the addition within the statement, so callers need not read the old value
// first: 480 stored and 30 passed leave 510.
int32_t SQLUpdateNek331ZkbAdd(const ZkbSatz* zkb) {
  return UpdateZkb("update Nek331Zkb set ZkbStd = ZkbStd + :1, ZkbDat = :2" ZKB_KEY, zkb);
}

int32_t SQLUpdateNek331ZkbSub(const ZkbSatz* zkb) {
  return UpdateZkb("update Nek331Zkb set ZkbStd = ZkbStd - :1, ZkbDat = :2" ZKB_KEY, zkb);
}

// Replaces the stored value instead of adding to it, so repeating the call leaves the same ZkbStd.
int32_t SQLUpdateNek331ZkbSet(const ZkbSatz* zkb) {
  return UpdateZkb("update Nek331Zkb set ZkbStd = :1, ZkbDat = :2" ZKB_KEY, zkb);
}

// Binds the day as a single date, where the updates search a day range. The columns without a
// record field here start with fixed values, ZkbSta with 1 and the others with 0.
int32_t SQLInsertNek331Zkb(const ZkbSatz* zkb) {
  return Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, "
             "ZkbStg, ZkbSta, ZkbDat, ZkbSto) values (:1, :2, :3, :4, :5, :6, :7, :8, 0, 0, 1, :9, 0)")
      .in(zkb->Pnr)
      .in(zkb->Ztr)
      .inDate(zkb->Dtm)
      .in(zkb->Kst)
      .in(zkb->Ktr)
      .in(zkb->Krt)
      .in(zkb->Zkt)
      .in(zkb->Std)
      .inNow()
      .exec();
}

// Uses only part of the key, so the rows of every cost object, cost bearer, cost type and account
// of that day go together.
int32_t SQLDeleteNek331ZkbAll(const char* pnr, int32_t date, int32_t ztr) {
  int32_t rc = Sql("delete from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4")
                   .in(pnr)
                   .in(ztr)
                   .inDay(date)
                   .exec();
  return rc == db::kOk || rc == db::kNoData ? 1 : 0;
}

int32_t SQLGetZktSaldoNr(const char* zkt, int32_t* snr) {
  int32_t n = 0;
  int32_t rc = Sql("select ZktSnr from Nek130Zkt where ZktNum = :1").in(zkt).out(n).one();
  // The same range that SQLUpdateNek320QelVt accepts, so a number returned here can select its
  // column.
  if (rc != db::kOk || n < 1 || n > 7) return 0;
  *snr = n;
  return 1;
}

int32_t SQLReadNek130ZktZz(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4) {
  Fixed<5> z1, z2, z3, z4;
  int32_t rc = Sql("select ZktZz1, ZktZz2, ZktZz3, ZktZz4 from Nek130Zkt where ZktNum = :1")
                   .in(zkt)
                   .out(z1)
                   .out(z2)
                   .out(z3)
                   .out(z4)
                   .one();
  if (rc == db::kOk) {
    CopyOut(z1, zz1);
    CopyOut(z2, zz2);
    CopyOut(z3, zz3);
    CopyOut(z4, zz4);
  }
  return 1;
}

int32_t SQLOpenNek130Zkt(int32_t snr) {
  Fixed<5> z;
  // The local z ends with this call; each fetch therefore names a target of its own.
  return Truth(Sql("select ZktNum from Nek130Zkt where ZktSnr = :1").in(snr).out(z).open(curZkt));
}

// Every status other than a row or the end of the rows becomes db::kFailed, so a caller's loop has
// three cases to tell apart. The output is written only with 0.
int32_t SQLFetchNek130Zkt(char* zkt) {
  Fixed<5> z;
  int32_t rc = curZkt.fetch({db::To(z)});
  if (rc == db::kOk) {
    CopyOut(z, zkt);
    return 0;
  }
  return rc == db::kNoData ? db::kNoData : db::kFailed;
}

int32_t SQLCloseNek130Zkt() {
  curZkt.close();
  return 1;
}

int32_t SQLGetNextDay(int32_t date, int32_t* next) {
  int32_t rc = DateStatus(date);
  if (rc != db::kOk) return rc;
  // Month and year ends carry over: 20231231 gives 20240101.
  int32_t n = AddDays(date, 1);
  if (n == 0) return kNotAValidDay;  // past the last day of the year 9999
  *next = n;
  return db::kOk;
}

int32_t SQLGetDateAdd(int32_t date, int32_t months, int32_t days, int32_t* result) {
  *result = 0;
  int32_t rc = DateStatus(date);
  if (rc != db::kOk) return rc;
  // The order matters at month ends: 20240130 with one day and one month goes first to 20240131,
  // then to 20240229.
  int32_t r = AddMonths(AddDays(date, days), months);
  if (r == 0) return kNotAValidDay;  // outside the years 1 to 9999
  *result = r;
  return db::kOk;
}

// Positive when date1 is the later day: 20240301 against 20240228 gives 2, the leap day included.
int32_t SQLGetDayDiff(int32_t date1, int32_t date2) {
  if (!IsValidDate(date1) || !IsValidDate(date2)) return 9999;
  return DayDiff(date1, date2);
}

// Only the start is compared, so the period found may already have ended before the date; callers
// that need the date inside it must check the end as well.
int32_t SQLReadNek330AbrAkt(const char* akr, int32_t date, int32_t* from, int32_t* to) {
  // Starts on or before the date: before the day after it.
  return ReadAbr(
      "select AbrVon, AbrBis from Nek330Abr where AbrAkr = :1 and AbrVon < :2 "
      "order by AbrVon desc limit 1",
      akr, AddDays(date, 1), from, to);
}

// For 20240315 the bound is 20240316, so a period starting on the date itself is left to
// SQLReadNek330AbrAkt.
int32_t SQLReadNek330AbrNext(const char* akr, int32_t date, int32_t* from, int32_t* to) {
  return ReadAbr(
      "select AbrVon, AbrBis from Nek330Abr where AbrAkr = :1 and AbrVon >= :2 "
      "order by AbrVon limit 1",
      akr, AddDays(date, 1), from, to);
}

int32_t SQLReadNek329ZtgLastSta5(const char* pnr, int32_t* date) {
  int32_t d = 0;
  // An aggregate without group by yields one row even when nothing matches, so a person without
  // locked days is no db::kNoData case.
  int32_t rc = Sql("select max(ZtgVon) from Nek329Ztg where ZtgPnr = :1 and ZtgSta = 5").in(pnr).outDate(d).one();
  if (rc == db::kOk) *date = d;
  return rc;
}

int32_t SQLGetSollStd(int32_t* sum, const char* pnr, int32_t from, int32_t to) {
  int32_t s = 0;
  // The coalesce turns the NULL sum over no rows into 0. The upper bound is exclusive, and inDays
  // fills both :2 and :3.
  int32_t rc = Sql("select coalesce(sum(QelSol), 0) from Nek320Qel "
                   "where QelPnr = :1 and QelZtr = 1 and QelDtm >= :2 and QelDtm < :3")
                   .in(pnr)
                   .inDays(from, to)
                   .out(s)
                   .one();
  if (rc == db::kOk) *sum = s;
  return rc;
}

int32_t SQLReadNek150BsdAbg(const char* bsd, int32_t* woa, int32_t* zfm, int32_t* nmv) {
  int32_t w = 0, z = 0, n = 0;
  int32_t rc = db::WithFallback("Nek150Bsd.abg", 1, [&](int level) {
    // Cleared on each attempt, so nothing from a failed one remains; at level 0 the statement does
    // not select BsdNmv and n keeps this 0.
    w = z = n = 0;
    if (level >= 1)
      return Sql("select BsdWoa, BsdZfm, BsdNmv from Nek150Bsd where BsdNum = :1").in(bsd).out(w).out(z).out(n).one();
    return Sql("select BsdWoa, BsdZfm from Nek150Bsd where BsdNum = :1").in(bsd).out(w).out(z).one();
  });
  if (rc == db::kOk) {
    *woa = w;
    *zfm = z;
    *nmv = n;
  }
  return rc;
}

int32_t SQLUpdateNek320QelVt(const char* pnr, int32_t date, int32_t ztr, int32_t n, int32_t value) {
  // The column is the only part that varies: one fixed statement per column.
#define QEL_VT(c)                                      \
  "update Nek320Qel set QelVt" c " = coalesce(QelVt" c \
  ", 0) + :1 "                                         \
  "where QelPnr = :2 and QelZtr = :3 and QelDtm >= :4 and QelDtm < :5"
  // The macro joins literals at compile time, so no column name is assembled at run time. The
  // coalesce counts a NULL column as 0: adding 30 to it stores 30.
  static const char* const kText[7] = {QEL_VT("1"), QEL_VT("2"), QEL_VT("3"), QEL_VT("4"),
                                       QEL_VT("5"), QEL_VT("6"), QEL_VT("7")};
#undef QEL_VT
  // Must come before the table access, since n - 1 is the index.
  if (n < 1 || n > 7) return 0;
  int32_t rc = Sql(kText[n - 1]).in(value).in(pnr).in(ztr).inDay(date).exec();
  return db::Truth(rc);
}

int32_t SQLReadProduktVersion(const char* pattern, double* version) {
  *version = 0;
  std::string text;  // no matching product: a NULL maximum, read as empty
  // The maximum follows text order, which agrees with the numbers only while versions are
  // zero-padded: '05.20' sorts below '10.00', but '5.20' would sort above it.
  int32_t rc = Sql("select max(coalesce(VsnVer, '00.00')) from NEKBASIS.Nek100Vsn where VsnPrd like :1")
                   .in(pattern)
                   .out(db::ToText(text))
                   .one();
  if (rc == db::kOk) {
    double v = 0;
    const char* b = text.data();
    // Parsing does not depend on the locale's decimal sign. Empty or non-numeric text reports an
    // error, and the version stays 0.
    if (std::from_chars(b, b + text.size(), v).ec == std::errc()) *version = v;
  }
  return rc;
}

}  // namespace qel
