/*
 * Runs the SQL for reconciling time accounts: it reads calendar days, periods, day rules and
 * account settings, sums and lists account and overtime rows, and changes their minutes. Lists
 * come as open, fetch and close over file-level cursors; open describes the columns, and each
 * fetch delivers one row until kNoData. Most values pass through locals first, so a failed read
 * does not leave half-filled results. Day ranges are bound half-open, and inDay and inDays each
 * fill two placeholders, which matters when counting binds. The minute updates subtract what they
 * are given, so running one twice takes the minutes off twice.
 */
#include "sql/period/reconciliation_sql.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// Marks an output that has no NULL indicator: a NULL there makes the statement return
// kNullWithoutIndicator instead of reading as 0 or empty text.
constexpr Ind kWithout = Ind::Without;

// One shared cursor for each list. Negative and positive account rows have separate ones, so both
// can be open together, but no list can be nested inside itself.
db::Cursor curBakAbg, curBsv, curZtgVra, curZkbNeg, curZkbPos, curZkaSatz, curZkaAbg;

// Copies the text with its terminator, so the target needs N + 1 bytes: 31 for a Fixed<30> cost
// object.
template <std::size_t N>
void CopyOut(char* dst, const Fixed<N>& src) {
  std::memcpy(dst, src.s, N + 1);
}

// Gives the close functions their fixed kOk result.
int32_t CloseCursor(db::Cursor& c) {
  c.close();
  return db::kOk;
}

// The rows of an account and period type in [von, bis] whose day's model has
// day-period hour limits for the day's type; the minutes are added to *sum.
int32_t SumOfLimitDays(const char* text, const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr,
                       int32_t* sum) {
  // The cursor is local, so this sum does not disturb the shared lists while they are being
  // fetched.
  db::Cursor c;
  int32_t std = 0;
  int32_t rc = Sql(text).in(pnr).in(ztr).inDays(von, bis).in(zkt).out(std).open(c);
  if (rc != db::kOk) return rc;
  // Starts from the caller's value, which must therefore be set beforehand: -30 on entry and rows
  // of -60 and -15 give -105.
  int32_t total = *sum;
  for (;;) {
    // Cleared for each row so that a NULL cannot count the previous row's minutes again.
    std = 0;
    rc = c.fetch({db::To(std)});
    if (rc != db::kOk) break;
    total += std;
  }
  *sum = total;
  // Running out of rows is the normal end, so kNoData becomes kOk, also when there was no row at
  // all.
  return rc == db::kNoData ? db::kOk : rc;
}

// A macro, so that a further condition can be joined on as a string literal. Its binds run person,
// period type, two days, account, as SumOfLimitDays fills them. The exists test keeps a row single
// when several limits match.
#define LIMIT_DAYS_SELECT                                                               \
  "select ZkbStd from Nek331Zkb join Nek329Ztg on ZtgPnr = ZkbPnr and ZtgVon = ZkbDtm " \
  "where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbZkt = :5 " \
  "and exists (select 1 from Nek150Bs1 where Bs1Num = ZtgBsd and Bs1Ttp = ZtgTtp and Bs1Ztr = 1)"

// Here the account is :2 and the period type :5, unlike in LIMIT_DAYS_SELECT. The locals only give
// the column types; FetchZkbSign supplies the real targets.
int32_t OpenZkbSign(db::Cursor& c, const char* text, const char* pnr, const char* zkt, int32_t von, int32_t bis,
                    int32_t ztr) {
  int32_t d = 0, std = 0;
  Fixed<30> kst;
  Fixed<6> ktr;
  Fixed<4> krt;
  return Sql(text).in(pnr).in(zkt).inDays(von, bis).in(ztr).outDate(d).out(kst).out(ktr).out(krt).out(std).open(c);
}

// The five targets must follow the select order of both sign lists. The caller's buffers change
// only when a row arrives.
int32_t FetchZkbSign(db::Cursor& c, int32_t* dtm, char* kst, char* ktr, char* krt, int32_t* std) {
  int32_t d = 0, s = 0;
  Fixed<30> k;
  Fixed<6> t;
  Fixed<4> r;
  int32_t rc = c.fetch({db::ToDate(d), db::To(k), db::To(t), db::To(r), db::To(s)});
  if (rc != db::kOk) return rc;
  *dtm = d;
  CopyOut(kst, k);
  CopyOut(ktr, t);
  CopyOut(krt, r);
  *std = s;
  return rc;
}

// Overwrites *sum, where SumOfLimitDays adds to it. A sum over no rows is NULL, and without an
// indicator that returns an error status and leaves *sum as it was.
int32_t SumFhl(const char* text, const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr,
               int32_t* sum) {
  int32_t s = 0;
  int32_t rc = Sql(text).in(pnr).in(zkt).inDays(von, bis).in(ztr).out(s, kWithout).one();
  if (rc == db::kOk) *sum = s;
  return rc;
}

// The balance columns of a day-balance update, each taking one of seven binds
// (a NULL column counts as 0, so no minutes are lost on a fresh row).
std::string SevenSlots(const char* prefix, int firstBind) {
  // With prefix QelSa and first bind 1 the text starts "QelSa1 = coalesce(QelSa1, 0) - :1, QelSa2
  // = ..." and ends at :7, so the statement's own conditions continue at :8.
  std::string s;
  for (int i = 1; i <= 7; ++i) {
    std::string col = std::string(prefix) + std::to_string(i);
    if (i > 1) s += ", ";
    s += col + " = coalesce(" + col + ", 0) - :" + std::to_string(firstBind + i - 1);
  }
  return s;
}

}  // namespace

// Both dates must be filled: if either is NULL the read fails and neither output changes.
int32_t SQLReadNek320Lb2Abg(const char* pnr, int32_t* von, int32_t* bis) {
  int32_t v = 0, b = 0;
  int32_t rc = Sql("select Lb2Dvo, Lb2Dbi from Nek320Lb2 where Lb2Pnr = :1")
                   .in(pnr)
                   .outDate(v, kWithout)
                   .outDate(b, kWithout)
                   .one();
  if (rc != db::kOk) return rc;
  *von = v;
  *bis = b;
  return rc;
}

// Reads the day itself and adds one, so the status tells whether date is in the calendar; the
// following day is not looked up.
int32_t SQLReadNek133BakFolgetag(int32_t date, int32_t* next) {
  int32_t d = 0;
  int32_t rc = Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2")
                   .inDay(date)
                   .outDate(d, kWithout)
                   .one();
  if (rc != db::kOk) return rc;
  *next = AddDays(d, 1);
  return rc;
}

// The bound is the day after date, so date itself counts when it has the weekday. If no such day
// exists, max is NULL and the status is an error, not kNoData.
int32_t SQLReadNek133BakLetzterWtg(int32_t date, int32_t wtg, int32_t* day) {
  int32_t d = 0;
  int32_t rc = Sql("select max(BakDtm) from NEKBASIS.Nek133Bak where BakDtm < :1 and BakWtg = :2")
                   .inDate(AddDays(date, 1))
                   .in(wtg)
                   .outDate(d, kWithout)
                   .one();
  if (rc == db::kOk) *day = d;
  return rc;
}

// Takes the first Monday on or after date, not the week around it: Wednesday 20240313 gives
// 20240318 to 20240324. If the calendar has no later Monday, both outputs are 0 with kOk.
int32_t SQLReadNek133BakWoche(int32_t date, int32_t* von, int32_t* bis) {
  int32_t d = 0;
  int32_t rc =
      Sql("select min(BakDtm) from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakWtg = 1").inDate(date).outDate(d).one();
  if (rc != db::kOk) return rc;
  *von = d;
  *bis = d ? AddDays(d, 6) : 0;
  return rc;
}

// Takes the first month start on or after date: 20240315 gives 20240401 to 20240430, while
// 20240401 gives its own month. Past the end of the calendar both outputs are 0 with kOk.
int32_t SQLReadNek133BakMonat(int32_t date, int32_t* von, int32_t* bis) {
  int32_t d = 0;
  int32_t rc =
      Sql("select min(BakDtm) from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakTag = 1").inDate(date).outDate(d).one();
  if (rc != db::kOk) return rc;
  *von = d;
  *bis = d ? AddDays(AddMonths(d, 1), -1) : 0;
  return rc;
}

// Lists the days in the range that fall on one weekday, in ascending order.
int32_t SQLOpenNek133BakAbg(int32_t von, int32_t bis, int32_t wtg) {
  int32_t d = 0;
  return Sql("select BakDtm from NEKBASIS.Nek133Bak where BakDtm >= :1 and BakDtm < :2 and BakWtg = :3 "
             "order by BakDtm")
      .inDays(von, bis)
      .in(wtg)
      .outDate(d)
      .open(curBakAbg);
}

int32_t SQLFetchNek133BakAbg(int32_t* day) {
  int32_t d = 0;
  int32_t rc = curBakAbg.fetch({db::ToDate(d)});
  if (rc == db::kOk) *day = d;
  return rc;
}

int32_t SQLCloseNek133BakAbg() { return CloseCursor(curBakAbg); }

// The period must lie wholly inside [von, bis]. Several may fit, so a cursor is used and only its
// first row taken, the one with the lowest AbrNum; a missing number sorts last.
int32_t SQLReadNek330AbrPeriode(const char* akr, int32_t von, int32_t bis, int32_t* perVon, int32_t* perBis) {
  db::Cursor c;
  int32_t v = 0, b = 0;
  int32_t rc = Sql("select AbrVon, AbrBis from Nek330Abr where AbrAkr = :1 and AbrVon >= :2 and AbrBis < :3 "
                   "order by AbrNum NULLS LAST")
                   .in(akr)
                   .inDate(von)
                   .inDate(AddDays(bis, 1))
                   .outDate(v)
                   .outDate(b)
                   .open(c);
  if (rc != db::kOk) return rc;
  rc = c.fetch({db::ToDate(v), db::ToDate(b)});
  if (rc != db::kOk) return rc;
  *perVon = v;
  *perBis = b;
  return rc;
}

// The calendar is joined only to require that date exists in it; the period itself is computed
// from AkrTag below.
int32_t SQLReadAbrKreisPeriode(const char* akr, int32_t date, int32_t n, int32_t* perVon, int32_t* perBis) {
  int32_t tag = 0;
  int32_t rc = Sql("select AkrTag from NEKBASIS.Nek133Bak, O1001ABRKREIS "
                   "where AkrNum = :1 and AkrAzr = 1 and BakDtm >= :2 and BakDtm < :3")
                   .in(akr)
                   .inDay(date)
                   .out(tag)
                   .one();
  if (rc != db::kOk) return rc;
  // Dates are yyyymmdd numbers, so dividing by 100 and multiplying back drops the day. With date
  // 20240315, n = 0 and tag = 15 the period is 20240316 to 20240415; with tag = 0 it is the
  // calendar month. Since the end is one day before the next start, periods for n and n + 1 adjoin
  // without gap or overlap.
  int32_t first = AddMonths(date, n) / 100 * 100 + 1;
  int32_t next = AddMonths(date, n + 1) / 100 * 100 + 1;
  *perVon = AddDays(first, tag);
  *perBis = AddDays(next, tag - 1);
  return rc;
}

// A count returns a row even when nothing matches, so a model without such lines gives 0 with kOk.
int32_t SQLCountNek150Bs1Ztr5(const char* bsd, int32_t* count) {
  int32_t n = 0;
  int32_t rc = Sql("select count(*) from Nek150Bs1 where Bs1Num = :1 and Bs1Ztr = 5").in(bsd).out(n).one();
  if (rc == db::kOk) *count = n;
  return rc;
}

// Selects employments that overlap [von, bis]: they start by bis and end no earlier than von, or
// have no end. The end of the range is therefore bound before its start. Each person's latest
// employment comes first.
int32_t SQLOpenNek310Bsv(const char* akr, const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis) {
  int32_t gvo = 0, gbi = 0;
  Fixed<8> pnr;
  Fixed<5> a, sal;
  Fixed<13> abr;
  Fixed<10> lug;
  return Sql("select BsvPnr, BsvGvo, BsvGbi, BsvAkr, BsvAbr, BsvLug, BsvSal from Nek310Bsv "
             "where BsvAkr = :1 and BsvPnr >= :2 and BsvPnr <= :3 and BsvGvo < :4 "
             "and (BsvGbi is null or BsvGbi >= :5) order by BsvPnr, BsvGvo desc")
      .in(akr)
      .in(pnrVon)
      .in(pnrBis)
      .inDate(AddDays(bis, 1))
      .inDate(von)
      .out(pnr)
      .outDate(gvo)
      .outDate(gbi)
      .out(a)
      .out(abr)
      .out(lug)
      .out(sal)
      .open(curBsv);
}

// An open-ended employment has a NULL end date, which arrives as 0 in *gbi; callers must not
// compare it as a real day.
int32_t SQLFetchNek310Bsv(char* pnr, int32_t* gvo, int32_t* gbi, char* akr, char* abr, char* lug, char* sal) {
  int32_t v = 0, b = 0;
  Fixed<8> p;
  Fixed<5> a, s;
  Fixed<13> r;
  Fixed<10> l;
  int32_t rc = curBsv.fetch({db::To(p), db::ToDate(v), db::ToDate(b), db::To(a), db::To(r), db::To(l), db::To(s)});
  if (rc != db::kOk) return rc;
  CopyOut(pnr, p);
  *gvo = v;
  *gbi = b;
  CopyOut(akr, a);
  CopyOut(abr, r);
  CopyOut(lug, l);
  CopyOut(sal, s);
  return rc;
}

int32_t SQLCloseNek310Bsv() { return CloseCursor(curBsv); }

// The list has no order by, so callers cannot rely on the days coming in sequence.
int32_t SQLOpenNek329ZtgVra(const char* pnr, int32_t von, int32_t bis) {
  Fixed<13> vra;
  Fixed<3> ttp;
  return Sql("select ZtgVra, ZtgTtp from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
      .in(pnr)
      .inDays(von, bis)
      .out(vra)
      .out(ttp)
      .open(curZtgVra);
}

// The pair delivered here is the key that SQLReadNek151Vr1Fhl looks up.
int32_t SQLFetchNek329ZtgVra(char* vra, char* ttp) {
  Fixed<13> v;
  Fixed<3> t;
  int32_t rc = curZtgVra.fetch({db::To(v), db::To(t)});
  if (rc != db::kOk) return rc;
  CopyOut(vra, v);
  CopyOut(ttp, t);
  return rc;
}

int32_t SQLCloseNek329ZtgVra() { return CloseCursor(curZtgVra); }

int32_t SQLReadNek329ZtgBs1(const char* pnr, int32_t date, int32_t* flag) {
  // The day's model and type and the count of its limits in one statement:
  // no day assignment is the first read's 1403, a NULL model or type its
  // -1405, as the two reads would give.
  Fixed<13> bsd;
  Fixed<3> ttp;
  int32_t n = 0;
  int32_t rc = Sql("select ZtgBsd, ZtgTtp, (select count(*) from Nek150Bs1 "
                   "where Bs1Num = ZtgBsd and Bs1Ttp = ZtgTtp and Bs1Ztr = 1) "
                   "from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
                   .in(pnr)
                   .inDay(date)
                   .out(bsd, kWithout)
                   .out(ttp, kWithout)
                   .out(n)
                   .one();
  if (rc != db::kOk) return rc;
  // The flag is only ever raised. Callers must clear it first, or a day without limits keeps the
  // value of an earlier day.
  if (n > 0) *flag = 1;
  return rc;
}

// A missing rule line gives kNoData and leaves fhl alone; a line whose Vr1Fhl is NULL gives empty
// text with kOk.
int32_t SQLReadNek151Vr1Fhl(const char* vra, const char* ttp, char* fhl) {
  Fixed<5> f;
  int32_t rc = Sql("select Vr1Fhl from Nek151Vr1 where Vr1Num = :1 and Vr1Ttp = :2").in(vra).in(ttp).out(f).one();
  if (rc == db::kOk) CopyOut(fhl, f);
  return rc;
}

// Finds the rule through the day assignment in one statement. Person and day are bound twice
// because each subquery has its own placeholders. Without an assignment the comparisons are
// against NULL, so the result is kNoData, as it is when Vr1Sta is 4 or more.
int32_t SQLReadNek151Vr1Mzp(const char* pnr, int32_t date, char* mzp) {
  Fixed<5> m;
  int32_t rc = Sql("select Vr1Mzp from Nek151Vr1 where "
                   "Vr1Num = (select ZtgVra from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3) and "
                   "Vr1Ttp = (select ZtgTtp from Nek329Ztg where ZtgPnr = :4 and ZtgVon >= :5 and ZtgVon < :6) and "
                   "Vr1Sta < 4")
                   .in(pnr)
                   .inDay(date)
                   .in(pnr)
                   .inDay(date)
                   .out(m)
                   .one();
  if (rc == db::kOk) CopyOut(mzp, m);
  return rc;
}

// An account without a priority gives -1, which stays distinct from a real priority of 0 and from
// an unknown account, which gives kNoData.
int32_t SQLGetZktPri(const char* zkt, int32_t* pri) {
  int32_t p = 0;
  int32_t rc = Sql("select coalesce(ZktPri, -1) from Nek130Zkt where ZktNum = :1").in(zkt).out(p, kWithout).one();
  if (rc == db::kOk) *pri = p;
  return rc;
}

// An account without a balance number gives 0, which lies outside the seven balance columns.
int32_t SQLReadNek130ZktSnrAbg(const char* zkt, int32_t* snr) {
  int32_t s = 0;
  int32_t rc = Sql("select coalesce(ZktSnr, 0) from Nek130Zkt where ZktNum = :1").in(zkt).out(s, kWithout).one();
  if (rc == db::kOk) *snr = s;
  return rc;
}

int32_t SQLReadNek130ZktZzAbg(const char* zkt, char* zz1, char* zz2, char* zz3, char* zz4) {
  Fixed<5> z1, z2, z3, z4;
  int32_t rc = Sql("select ZktZz1, ZktZz2, ZktZz3, ZktZz4 from Nek130Zkt where ZktNum = :1")
                   .in(zkt)
                   .out(z1)
                   .out(z2)
                   .out(z3)
                   .out(z4)
                   .one();
  // Only this status returns before the copies. With kNoData the four locals are still copied, so
  // the caller's earlier texts do not survive an unknown account.
  if (rc == db::kNullWithoutIndicator) return rc;
  CopyOut(zz1, z1);
  CopyOut(zz2, z2);
  CopyOut(zz3, z3);
  CopyOut(zz4, z4);
  return rc;
}

// The replacement depends on all three keys; without a row for them ezk keeps what the caller put
// there.
int32_t SQLReadNek130Ezk(const char* akr, const char* zkt, int32_t vtp, char* ezk) {
  Fixed<5> e;
  int32_t rc = Sql("select EzkEzk from Nek130Ezk where EzkAkr = :1 and EzkZkt = :2 and EzkVtp = :3")
                   .in(akr)
                   .in(zkt)
                   .in(vtp)
                   .out(e)
                   .one();
  if (rc == db::kOk) CopyOut(ezk, e);
  return rc;
}

// Adds up negative rows only: with -60 and +30 in the range this gives -60, while GetSumFhlZt2
// gives -30.
int32_t GetSumFhlZt(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum) {
  return SumFhl(
      "select sum(ZkbStd) from Nek331Zkb where ZkbPnr = :1 and ZkbZkt = :2 and ZkbDtm >= :3 "
      "and ZkbDtm < :4 and ZkbStd < 0 and ZkbZtr = :5",
      pnr, von, bis, zkt, ztr, sum);
}

// Nets negative and positive rows; otherwise it behaves as GetSumFhlZt, with an error status when
// there is no row.
int32_t GetSumFhlZt2(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum) {
  return SumFhl(
      "select sum(ZkbStd) from Nek331Zkb where ZkbPnr = :1 and ZkbZkt = :2 and ZkbDtm >= :3 "
      "and ZkbDtm < :4 and ZkbZtr = :5",
      pnr, von, bis, zkt, ztr, sum);
}

// The negative rows of days with limits only. Unlike GetSumFhlZt it adds to *sum and returns kOk
// when no row is found.
int32_t GetSumFhlZtWch(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum) {
  return SumOfLimitDays(LIMIT_DAYS_SELECT " and ZkbStd < 0", pnr, von, bis, zkt, ztr, sum);
}

// As GetSumFhlZtWch, but positive rows count too and can offset the negative ones.
int32_t GetSumFhlZtWch2(const char* pnr, int32_t von, int32_t bis, const char* zkt, int32_t ztr, int32_t* sum) {
  return SumOfLimitDays(LIMIT_DAYS_SELECT, pnr, von, bis, zkt, ztr, sum);
}

// Oldest day first, so shortfalls are handed out in the order they arose; rows with 0 minutes
// appear in neither sign list.
int32_t SQLOpenNek331ZkbNegAbg(const char* pnr, const char* zkt, int32_t von, int32_t bis, int32_t ztr) {
  return OpenZkbSign(curZkbNeg,
                     "select ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd from Nek331Zkb where ZkbPnr = :1 and "
                     "ZkbZkt = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbStd < 0 and ZkbZtr = :5 order by ZkbDtm",
                     pnr, zkt, von, bis, ztr);
}

int32_t SQLFetchNek331ZkbNegAbg(int32_t* dtm, char* kst, char* ktr, char* krt, int32_t* std) {
  return FetchZkbSign(curZkbNeg, dtm, kst, ktr, krt, std);
}

int32_t SQLCloseNek331ZkbNegAbg() { return CloseCursor(curZkbNeg); }

// The counterpart with minutes above 0, again by day, on its own cursor.
int32_t SQLOpenNek331ZkbPos(const char* pnr, const char* zkt, int32_t von, int32_t bis, int32_t ztr) {
  return OpenZkbSign(curZkbPos,
                     "select ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbStd from Nek331Zkb where ZkbPnr = :1 and "
                     "ZkbZkt = :2 and ZkbDtm >= :3 and ZkbDtm < :4 and ZkbStd > 0 and ZkbZtr = :5 order by ZkbDtm",
                     pnr, zkt, von, bis, ztr);
}

int32_t SQLFetchNek331ZkbPos(int32_t* dtm, char* kst, char* ktr, char* krt, int32_t* std) {
  return FetchZkbSign(curZkbPos, dtm, kst, ktr, krt, std);
}

int32_t SQLCloseNek331ZkbPos() { return CloseCursor(curZkbPos); }

// Looks for one row by its full key, cost objects included; minutes booked on other cost objects
// that day are not seen.
int32_t SQLReadNek331ZkbStdAbg(const ZkbSatz* zkb, int32_t* std) {
  int32_t s = 0;
  int32_t rc = Sql("select ZkbStd from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = :2 and ZkbDtm >= :3 and "
                   "ZkbDtm < :4 and ZkbKst = :5 and ZkbKtr = :6 and ZkbKrt = :7 and ZkbZkt = :8")
                   .in(zkb->Pnr)
                   .in(zkb->Ztr)
                   .inDay(zkb->Dtm)
                   .in(zkb->Kst)
                   .in(zkb->Ktr)
                   .in(zkb->Krt)
                   .in(zkb->Zkt)
                   .out(s)
                   .one();
  if (rc == db::kOk) *std = s;
  return rc;
}

// Takes the same minutes off the main account and up to four additional accounts in one statement.
// An additional account takes part only if its p value is 0 or more, so a value of -1, as
// SQLGetZktPri gives, switches it off. With p1 = 2 and p2 = -1, zz1 is reduced and zz2 is not.
int32_t SQLUpdateNek331ZkbZusatz(const ZkbSatz* zkb, const char* zz1, const char* zz2, const char* zz3, const char* zz4,
                                 int32_t p1, int32_t p2, int32_t p3, int32_t p4) {
  return Sql("update Nek331Zkb set ZkbStd = ZkbStd - :1, ZkbDat = :2 where ZkbDtm >= :3 and ZkbDtm < :4 and "
             "ZkbPnr = :5 and ZkbKst = :6 and ZkbKtr = :7 and ZkbKrt = :8 and ZkbZtr = :9 and "
             "(ZkbZkt = :10 or (ZkbZkt = :11 and :12 >= 0) or (ZkbZkt = :13 and :14 >= 0) or "
             "(ZkbZkt = :15 and :16 >= 0) or (ZkbZkt = :17 and :18 >= 0))")
      .in(zkb->Std)
      .inNow()
      .inDay(zkb->Dtm)
      .in(zkb->Pnr)
      .in(zkb->Kst)
      .in(zkb->Ktr)
      .in(zkb->Krt)
      .in(zkb->Ztr)
      .in(zkb->Zkt)
      .in(zz1)
      .in(p1)
      .in(zz2)
      .in(p2)
      .in(zz3)
      .in(p3)
      .in(zz4)
      .in(p4)
      .exec();
}

// The latest balance day up to and including the record's day. If there is none, max is NULL and
// the status is an error, so *day stays unchanged.
int32_t SQLReadNek320QelMaxDtmAbg(const ZkbSatz* zkb, int32_t* day) {
  int32_t d = 0;
  int32_t rc = Sql("select max(QelDtm) from Nek320Qel where QelPnr = :1 and QelZtr = :2 and QelDtm < :3")
                   .in(zkb->Pnr)
                   .in(zkb->Ztr)
                   .inDate(AddDays(zkb->Dtm, 1))
                   .outDate(d, kWithout)
                   .one();
  if (rc == db::kOk) *day = d;
  return rc;
}

// A NULL column reads as 0, but a day without a balance row still gives kNoData.
int32_t SQLReadNek320QelVt2(const char* pnr, int32_t date, int32_t* vt2) {
  int32_t v = 0;
  int32_t rc = Sql("select coalesce(QelVt2, 0) from Nek320Qel where QelPnr = :1 and QelDtm >= :2 and "
                   "QelDtm < :3 and QelZtr = 1")
                   .in(pnr)
                   .inDay(date)
                   .out(v, kWithout)
                   .one();
  if (rc == db::kOk) *vt2 = v;
  return rc;
}

// Changes a single day. The values are subtracted, so a negative entry raises its column and 0
// leaves the amount as it is.
int32_t SQLUpdateNek320QelSa(const char* pnr, int32_t date, int32_t ztr, const int32_t d[7]) {
  static const std::string text = "update Nek320Qel set " + SevenSlots("QelSa", 1) +
                                  " where QelPnr = :8 and QelDtm >= :9 and QelDtm < :10 and QelZtr = :11";
  // The binds must go in as the text numbers them: seven values, then person, the two day bounds
  // and the period type.
  Sql q(text.c_str());
  for (int i = 0; i < 7; ++i) q.in(d[i]);
  return q.in(pnr).inDay(date).in(ztr).exec();
}

int32_t SQLUpdateNek320QelVtAbg(const char* pnr, int32_t von, int32_t bis, int32_t ztr, const int32_t d[7]) {
  static const std::string text = "update Nek320Qel set " + SevenSlots("QelVt", 1) +
                                  " where QelPnr = :8 and QelDtm >= :9 and QelDtm < :10 and QelZtr = :11";
  Sql q(text.c_str());
  for (int i = 0; i < 7; ++i) q.in(d[i]);
  // Starts on the day after von: 20240301 to 20240331 changes the rows from 20240302 on. With von
  // equal to bis the range is empty and no row changes.
  return q.in(pnr).inDays(AddDays(von, 1), bis).in(ztr).exec();
}

// Lists the person's rows whatever minutes they hold and in no fixed order; the running number
// with the day identifies a row for SQLUpdateNek331ZkaPrz.
int32_t SQLOpenNek331ZkaSatz(const char* pnr, int32_t von, int32_t bis) {
  int32_t d = 0, lfn = 0, prz = 0, zup = 0;
  Fixed<5> zkm, zus;
  return Sql("select ZkaDtm, ZkaLfn, ZkaZkm, ZkaZus, ZkaPrz, ZkaZup from Nek331Zka "
             "where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3")
      .in(pnr)
      .inDays(von, bis)
      .outDate(d)
      .out(lfn)
      .out(zkm)
      .out(zus)
      .out(prz)
      .out(zup)
      .open(curZkaSatz);
}

// The targets follow the select order; prz and zup arrive as 0 when their columns are NULL.
int32_t SQLFetchNek331ZkaSatz(int32_t* dtm, int32_t* lfn, char* zkm, char* zus, int32_t* prz, int32_t* zup) {
  int32_t d = 0, l = 0, p = 0, u = 0;
  Fixed<5> m, s;
  int32_t rc = curZkaSatz.fetch({db::ToDate(d), db::To(l), db::To(m), db::To(s), db::To(p), db::To(u)});
  if (rc != db::kOk) return rc;
  *dtm = d;
  *lfn = l;
  CopyOut(zkm, m);
  CopyOut(zus, s);
  *prz = p;
  *zup = u;
  return rc;
}

int32_t SQLCloseNek331ZkaSatz() { return CloseCursor(curZkaSatz); }

namespace {

// Used by both open and fetch, so the column types cannot drift apart. The order must match the
// select list in SQLOpenNek331ZkaAbg.
std::vector<db::Dest> ZkaAbgDests(ZkaWchMonSatz& z) {
  return {db::ToDate(z.Dtm), db::To(z.Lfn), db::To(z.Kst), db::To(z.Ktr), db::To(z.Krt), db::To(z.Zkm), db::To(z.Zus),
          db::To(z.Prz),     db::To(z.Zu1), db::To(z.Pr1), db::To(z.Zu2), db::To(z.Pr2), db::To(z.Zu3), db::To(z.Pr3),
          db::To(z.Zu4),     db::To(z.Pr4), db::To(z.Std), db::To(z.Map), db::To(z.Zup)};
}

}  // namespace

// Delivers rows with minutes left in the order they are to be used up. ZkaMap decides first, then
// ZkaZup, then the higher ZkaPrz: at equal ZkaMap and ZkaZup a row with 50 comes before one with
// 25. Remaining ties go to the earlier day and, within it, the higher running number. A negative
// or NULL ZkaMap keeps a row out.
int32_t SQLOpenNek331ZkaAbg(const char* pnr, int32_t von, int32_t bis) {
  ZkaWchMonSatz shape;
  Sql q(
      "select ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaZu1, ZkaPr1, ZkaZu2, ZkaPr2, "
      "ZkaZu3, ZkaPr3, ZkaZu4, ZkaPr4, ZkaStd, ZkaMap, ZkaZup from Nek331Zka "
      "where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3 and ZkaStd > 0 and ZkaMap >= 0 "
      "order by ZkaMap, ZkaZup NULLS LAST, ZkaPrz desc NULLS FIRST, ZkaDtm, ZkaLfn desc");
  q.in(pnr).inDays(von, bis);
  for (const db::Dest& d : ZkaAbgDests(shape)) q.out(d);
  return q.open(curZkaAbg);
}

// Fills a fresh record, so nothing of the previous row remains in columns that are NULL.
int32_t SQLFetchNek331ZkaAbg(ZkaWchMonSatz* zka) {
  ZkaWchMonSatz z;
  int32_t rc = curZkaAbg.fetch(ZkaAbgDests(z));
  if (rc == db::kOk) *zka = z;
  return rc;
}

int32_t SQLCloseNek331ZkaAbg() { return CloseCursor(curZkaAbg); }

// Both values are sort keys of SQLOpenNek331ZkaAbg, so they must be written before that list is
// opened to affect its order.
int32_t SQLUpdateNek331ZkaPrz(const char* pnr, int32_t date, int32_t lfn, int32_t prz, int32_t zup) {
  return Sql("update Nek331Zka set ZkaPrz = :1, ZkaZup = :2 where ZkaPnr = :3 and ZkaDtm >= :4 and ZkaDtm < :5 "
             "and ZkaLfn = :6")
      .in(prz)
      .in(zup)
      .in(pnr)
      .inDay(date)
      .in(lfn)
      .exec();
}

// Lowers the minutes rather than setting them: 120 less 45 leaves 75. Account and cost objects
// must match as well as the running number, so a row that has since changed them is not touched.
int32_t SQLUpdateNek331ZkaStd(const char* pnr, int32_t date, int32_t lfn, const char* zkm, const char* kst,
                              const char* ktr, const char* krt, int32_t minutes) {
  return Sql("update Nek331Zka set ZkaStd = ZkaStd - :1 where ZkaDtm >= :2 and ZkaDtm < :3 and ZkaPnr = :4 and "
             "ZkaLfn = :5 and ZkaKst = :6 and ZkaKtr = :7 and ZkaKrt = :8 and ZkaZkm = :9")
      .in(minutes)
      .inDay(date)
      .in(pnr)
      .in(lfn)
      .in(kst)
      .in(ktr)
      .in(krt)
      .in(zkm)
      .exec();
}

// Removes the row whatever minutes it still holds; deciding that it is used up is left to the
// caller.
int32_t SQLDeleteNek331ZkaAbg(const char* pnr, int32_t date, int32_t lfn) {
  return Sql("delete from Nek331Zka where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3 and ZkaLfn = :4")
      .in(pnr)
      .inDay(date)
      .in(lfn)
      .exec();
}

}  // namespace qel
