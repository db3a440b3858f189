/*
 * Posts a day's minutes and slices, adds to the balance slots, removes stale or zero rows and
 * looks up account settings, each function with one SQL statement of its own. The slices of both
 * tables go through one shared binder. A number read by SQLReadNek130ZktSnr fits
 * SQLUpdateNek320QelSld, which ends without a statement for an account that has none. Account
 * postings and balance updates add, so repeating a call counts the minutes twice. Watch the
 * results: 0 is a failure in the truth functions but success in the deletes and the status
 * functions.
 */
#include "sql/dayeval/day_postings.h"

#include <array>
#include <string_view>
#include <unordered_set>

#include "common/civil_date.h"
#include "db/families.h"
#include "db/runtime.h"
#include "db/sql.h"
#include "sql/dayeval/balance_slot.h"

namespace qel {
namespace {

using db::Ind;
using db::Sql;

// A slice insert: a slice already there under its running number counts as
// written. A refused NULL is a lost slice and fails.
int32_t WriteSlice(const char* text, const ZkaWchMonSatz* z) {
  // The binds follow the placeholders :1 to :24 of both slice texts, so a column added there has
  // to be added here at the same position. Std is bound twice, as :18 for the Std column and as
  // :24 for the Sto column.
  int32_t rc = Sql(text)
                   .in(z->Pnr)
                   .inDate(z->Dtm)
                   .in(z->Lfn)
                   .in(z->Kst)
                   .in(z->Ktr)
                   .in(z->Krt)
                   .in(z->Zkm)
                   .in(z->Zus)
                   .in(z->Prz)
                   .in(z->Zu1)
                   .in(z->Pr1)
                   .in(z->Zu2)
                   .in(z->Pr2)
                   .in(z->Zu3)
                   .in(z->Pr3)
                   .in(z->Zu4)
                   .in(z->Pr4)
                   .in(z->Std)
                   .in(z->Map)
                   .in(z->Zup)
                   .in(z->Kor)
                   .in(z->Von)
                   .in(z->Bis)
                   .in(z->Std)
                   .exec();
  return rc == db::kOk || rc == db::kDuplicateKey ? 1 : 0;
}

// Turns a delete's status into 0 or db::kFailed; a day without slices gives 0, so a caller can
// clear a day before it knows whether anything was written.
int32_t ErrorCodeOfDelete(int32_t rc) {
  return rc == db::kOk || rc == db::kNoData || rc == db::kNullWithoutIndicator ? 0 : db::kFailed;
}

// The balance-slot update, one fixed text per slot.
const std::string& SldText(BalanceSlot slot) {
  // Built once on the first call and kept for the life of the program, so the returned reference
  // stays valid.
  static const std::array<std::string, kBalanceSlots> texts = [] {
    std::array<std::string, kBalanceSlots> t;
    for (int i = 0; i < kBalanceSlots; ++i) {
      // Array index 0 belongs to QelSa1 and index 6 to QelSa7. The coalesce lets a NULL slot start
      // from 0, whereas a plain addition would leave it NULL.
      std::string col = "QelSa" + std::to_string(i + 1);
      t[i] = "update Nek320Qel set " + col + " = coalesce(" + col +
             ", 0) + :1 where QelPnr = :2 and QelZtr = :3 and QelDtm >= :4 and QelDtm < :5";
    }
    return t;
  }();
  return texts[SlotIndex(slot)];
}

}  // namespace

// Needs a unique key over exactly the seven columns of the conflict clause. With 120 minutes
// stored, a posting of 30 leaves 150; ZkbSto grows in the same way, while ZkbTge and ZkbStg become
// 0 and are not added up.
int32_t SQLWriteNek331Zkb(const ZkbSatz* zkb) {
  // Insert, and on the duplicate key add to the row posted before: one
  // statement, so a repeated posting costs no failed insert.
  int32_t rc = Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, "
                   "ZkbStg, ZkbSta, ZkbDat, ZkbSto) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, :10, 1, :11, :12) "
                   "on conflict (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt) do update set "
                   "ZkbStd = Nek331Zkb.ZkbStd + excluded.ZkbStd, ZkbSto = Nek331Zkb.ZkbSto + excluded.ZkbSto, "
                   "ZkbTge = 0, ZkbStg = 0, ZkbSta = 1, ZkbDat = excluded.ZkbDat")
                   .in(zkb->Pnr)
                   .in(zkb->Ztr)
                   .inDate(zkb->Dtm)
                   .in(zkb->Kst)
                   .in(zkb->Ktr)
                   .in(zkb->Krt)
                   .in(zkb->Zkt)
                   .in(zkb->Std)
                   .in(zkb->Tge)
                   .in(zkb->Stg)
                   .inNow()
                   .in(zkb->Sto)
                   .exec();
  return db::Truth(rc);
}

int32_t SQLWriteNek331Zka(const ZkaWchMonSatz* zka) {
  return WriteSlice(
      "insert into Nek331Zka (ZkaPnr, ZkaDtm, ZkaLfn, ZkaKst, ZkaKtr, ZkaKrt, ZkaZkm, ZkaZus, ZkaPrz, ZkaZk1, ZkaZu1, "
      "ZkaPr1, ZkaZk2, ZkaZu2, ZkaPr2, ZkaZk3, ZkaZu3, ZkaPr3, ZkaZk4, ZkaZu4, ZkaPr4, ZkaStd, ZkaMap, ZkaZup, ZkaKor, "
      "ZkaVon, ZkaBis, ZkaSto) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, NULL, :10, :11, NULL, :12, :13, NULL, :14, "
      ":15, NULL, :16, :17, :18, :19, :20, :21, :22, :23, :24)",
      zka);
}

int32_t SQLWriteNek331Zkn(const ZkaWchMonSatz* zkn) {
  return WriteSlice(
      "insert into Nek331Zkn (ZknPnr, ZknDtm, ZknLfn, ZknKst, ZknKtr, ZknKrt, ZknZkn, ZknZus, ZknPrz, ZknZk1, ZknZu1, "
      "ZknPr1, ZknZk2, ZknZu2, ZknPr2, ZknZk3, ZknZu3, ZknPr3, ZknZk4, ZknZu4, ZknPr4, ZknStd, ZknMap, ZknZup, ZknKor, "
      "ZknVon, ZknBis, ZknSto) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, NULL, :10, :11, NULL, :12, :13, NULL, :14, "
      ":15, NULL, :16, :17, :18, :19, :20, :21, :22, :23, :24)",
      zkn);
}

// The slot number picks the column name, which cannot be a bind variable, so it is checked before
// any text is chosen. inDay fills two placeholders, :4 and :5, the start of the day and its
// exclusive end.
int32_t SQLUpdateNek320QelSld(const char* pnr, int32_t date, int32_t ztr, int32_t saldoNr, int32_t minutes) {
  BalanceSlot slot;
  if (!ToBalanceSlot(saldoNr, &slot)) return 0;
  const std::string& text = SldText(slot);
  if (!db::CheckRuntimeLength(text, "SQLUpdateNek320QelSld")) return 0;
  int32_t rc = Sql(text.c_str()).in(minutes).in(pnr).in(ztr).inDay(date).exec();
  return db::Truth(rc);
}

int32_t SQLDeleteNek331Zka(const char* pnr, int32_t date) {
  return ErrorCodeOfDelete(Sql("delete from Nek331Zka where ZkaPnr = :1 and ZkaDtm >= :2 and ZkaDtm < :3")
                               .in(pnr)
                               .inDay(date)
                               .exec(db::Changed::Any));
}

int32_t SQLDeleteNek331Zkn(const char* pnr, int32_t date) {
  return ErrorCodeOfDelete(Sql("delete from Nek331Zkn where ZknPnr = :1 and ZknDtm >= :2 and ZknDtm < :3")
                               .in(pnr)
                               .inDay(date)
                               .exec(db::Changed::Any));
}

int32_t SQLDeleteNek331ZkbNull(const char* pnr, int32_t date, int32_t ztr, const std::vector<std::string>& kept) {
  // An empty account keeps no row (it would only make every condition
  // unknown), and an account named twice needs one condition.
  std::vector<std::string_view> accounts;
  // The set and the list hold views into the strings of kept, which must stay unchanged until the
  // statement has run.
  std::unordered_set<std::string_view> seen;
  for (const std::string& k : kept)
    if (!k.empty() && seen.insert(k).second) accounts.push_back(k);

  // A row of no minutes that carries days (an account kept in days) is no
  // zero row. Written tight: every kept account lengthens the text towards
  // the statement limit.
  std::string text =
      "delete from Nek331Zkb where ZkbPnr=:1 and ZkbDtm>=:2 and ZkbDtm<:3 and ZkbZtr=:4 and ZkbStd=0 "
      "and coalesce(ZkbTge,0)=0";
  // Numbers 1 to 4 are taken by the person, the two day bounds and the period type. Kept accounts
  // A1, an empty entry, A1 and A2 give two conditions, :5 and :6, bound below in the same order.
  for (std::size_t i = 0; i < accounts.size(); ++i) text += " and ZkbZkt<>:" + std::to_string(i + 5);
  // Too long a text ends here with 0 and nothing deleted; leaving out conditions instead would
  // delete rows of kept accounts.
  if (!db::CheckRuntimeLength(text, "SQLDeleteNek331ZkbNull")) return 0;

  Sql q(std::move(text));
  q.in(pnr).inDay(date).in(ztr);
  for (std::string_view a : accounts) q.in(a);
  int32_t rc = q.exec(db::Changed::Any);
  return rc == db::kOk || rc == db::kNoData ? 1 : 0;
}

int32_t SQLReadNek130ZktSnr(const char* zkt, int32_t* saldoNr) {
  int32_t n = 0;
  int32_t rc = Sql("select ZktSnr from Nek130Zkt where ZktNum = :1").in(zkt).out(n, Ind::Without).one();
  // A NULL number arrives as kNullWithoutIndicator with n still 0 and counts as read; an unknown
  // account returns 0 and leaves the output alone.
  if (rc != db::kOk && rc != db::kNullWithoutIndicator) return 0;
  *saldoNr = n;
  return 1;
}

int32_t SQLReadNek130ZktPri(const char* zkt, int32_t* priority) {
  int32_t p = 0;
  // The coalesce keeps a missing priority (-1) apart from a stored 0.
  int32_t rc = Sql("select coalesce(ZktPri, -1) from Nek130Zkt where ZktNum = :1").in(zkt).out(p).one();
  if (rc != db::kOk) return 0;
  *priority = p;
  return 1;
}

// The period type comes from the ztr argument; zkb->Ztr is not looked at. NULL minutes count as
// not read, just like a missing row.
int32_t SQLReadNek331ZkbStd(const ZkbSatz* zkb, int32_t ztr, int32_t* minutes) {
  int32_t m = 0;
  int32_t rc = Sql("select ZkbStd from Nek331Zkb where ZkbPnr = :1 and ZkbDtm >= :2 and ZkbDtm < :3 "
                   "and ZkbKst = :4 and ZkbKtr = :5 and ZkbKrt = :6 and ZkbZkt = :7 and ZkbZtr = :8")
                   .in(zkb->Pnr)
                   .inDay(zkb->Dtm)
                   .in(zkb->Kst)
                   .in(zkb->Ktr)
                   .in(zkb->Krt)
                   .in(zkb->Zkt)
                   .in(ztr)
                   .out(m, Ind::Without)
                   .one();
  if (rc != db::kOk) return 0;
  *minutes = m;
  return 1;
}

// The end date is bound as it stands and is excluded: 20240101 to 20240201 sums January. The sum
// over no rows is NULL, so callers have to accept -1405 as well as 0.
int32_t SQLSumNek331ZkbAma(const char* pnr, int32_t from, int32_t to, int32_t* sum) {
  int32_t s = 0;
  int32_t rc = Sql("select sum(ZkbStd) from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = 1 and ZkbDtm >= :2 "
                   "and ZkbDtm < :3 and ZkbZkt = 'AMA'")
                   .in(pnr)
                   .inDate(from)
                   .inDate(to)
                   .out(s, Ind::Without)
                   .one();
  if (db::IsRead(rc)) *sum = s;
  return rc;
}

// Here the last day is included, unlike in SQLSumNek331ZkbAma, so the same two dates cover one day
// more. No matching rows is a count of 0 with status 0.
int32_t SQLCountNek331Zkb(const char* pnr, const char* zkt, int32_t from, int32_t to, int32_t ztr, int32_t* count) {
  int32_t n = 0;
  int32_t rc = Sql("select count(*) from Nek331Zkb where ZkbPnr = :1 and ZkbDtm >= :2 and ZkbDtm < :3 "
                   "and ZkbZtr = :4 and ZkbZkt = :5")
                   .in(pnr)
                   .inDays(from, to)
                   .in(ztr)
                   .in(zkt)
                   .out(n)
                   .one();
  if (rc == db::kOk) *count = n;
  return rc;
}

}  // namespace qel
