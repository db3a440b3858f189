/*
 * Reads the replacement rules of Nek130Ezk, those with EzkVtp NULL or not above 0 apart from those
 * with EzkVtp 1, and checks, inserts and adds to postings in Nek331Zkb. A row lands in a raw
 * buffer, from which CopyRule fills the record and scales the value text to an integer. Each open
 * may be retried with fewer columns and notes its level; the fetch chooses its destinations by
 * that level, so it must follow the open of its own cursor.
 */
#include "sql/balance/replacement_rules.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "db/families.h"
#include "db/runtime.h"
#include "db/session.h"
#include "db/sql.h"

namespace qel {
namespace {

using db::Sql;

db::Cursor curEzkTag, curEzkPer;
int levelTag = 2, levelPer = 1;  // the level the open cursor was read at

// Landing buffer for one row, cleared before each fetch, so fields the current select leaves out,
// such as zkt in the day cursor or sgr at level 1, reach the record empty or 0.
struct RawRule {
  Fixed<5> zkt, ezk;
  Fixed<40> wrt;
  int32_t aew = 0, sgr = 0, skl = 0;
};
RawRule rohTag, rohPer;

void CopyRule(const RawRule& r, EzkSatz* rec) {
  rec->EzkZkt = r.zkt;
  rec->EzkEzk = r.ezk;
  rec->EzkWrt = EzkValueFromText(r.wrt);
  rec->EzkAew = r.aew;
  rec->EzkSgr = r.sgr;
  rec->EzkSkl = r.skl;
}

}  // namespace

// Turns decimal text into an integer scaled by kEzkWrtEins. Plain decimals are read digit by
// digit, without floating point: "-1.25" gives ganz = 1 and bruch = 2 tenths plus 5 hundredths of
// kEzkWrtEins, and the sign is applied to the sum. Null or empty text gives 0.
int64_t EzkValueFromText(const char* text) {
  if (!text || !*text) return 0;
  // The digit loops below would stop at the e of a text such as "2.5e-1" and lose the exponent, so
  // this form goes through strtod and is rounded to the nearest unit.
  if (std::strpbrk(text, "eE")) return std::llround(std::strtod(text, nullptr) * kEzkWrtEins);
  const char* p = text;
  while (*p == ' ') ++p;
  bool neg = false;
  if (*p == '-' || *p == '+') neg = *p++ == '-';
  int64_t ganz = 0, bruch = 0, stelle = kEzkWrtEins / 10;
  for (; *p >= '0' && *p <= '9'; ++p) ganz = ganz * 10 + (*p - '0');
  // Integer division brings stelle down to 0, so digits finer than one unit are dropped, not
  // rounded.
  if (*p == '.')
    for (++p; *p >= '0' && *p <= '9'; ++p, stelle /= 10) bruch += (*p - '0') * stelle;
  const int64_t v = ganz * kEzkWrtEins + bruch;
  return neg ? -v : v;
}

int32_t SQLOpenNek130EzkTag(const char* akr, const char* zkt) {
  rohTag = RawRule{};
  return db::WithFallback("Nek130Ezk.tag", 2, [&](int level) {
    levelTag = level;
    std::string cols = "EzkEzk, cast(EzkWrt as varchar(40))";
    // The columns added per level, the out calls below and the destination lists in the fetch must
    // stay in step.
    if (level >= 1) cols += ", coalesce(EzkAew, 0)";
    if (level >= 2) cols += ", coalesce(EzkSgr, 0), coalesce(EzkSkl, 0)";
    // The brackets around the EzkVtp test are needed: "and" binds tighter than "or", so without
    // them rows with a NULL EzkVtp would match for any EzkAkr and EzkZkt.
    Sql q("select " + cols +
          " from Nek130Ezk where EzkAkr = :1 and EzkZkt = :2 and "
          "(EzkVtp <= 0 or EzkVtp is null)");
    q.in(akr).in(zkt).out(rohTag.ezk).out(rohTag.wrt);
    if (level >= 1) q.out(rohTag.aew);
    if (level >= 2) q.out(rohTag.sgr).out(rohTag.skl);
    return q.open(curEzkTag);
  });
}

int32_t SQLFetchNek130EzkTag(EzkSatz* rec) {
  *rec = EzkSatz{};
  rohTag = RawRule{};
  int32_t rc;
  if (levelTag >= 2)
    rc = curEzkTag.fetch(
        {db::To(rohTag.ezk), db::To(rohTag.wrt), db::To(rohTag.aew), db::To(rohTag.sgr), db::To(rohTag.skl)});
  else if (levelTag == 1)
    rc = curEzkTag.fetch({db::To(rohTag.ezk), db::To(rohTag.wrt), db::To(rohTag.aew)});
  else
    rc = curEzkTag.fetch({db::To(rohTag.ezk), db::To(rohTag.wrt)});
  if (rc == db::kOk) CopyRule(rohTag, rec);
  return rc;
}

void SQLCloseNek130EzkTag() { curEzkTag.close(); }

int32_t SQLReadNek130EzkTagAlle(std::vector<EzkSatz>* rows) {
  db::Cursor cur;
  RawRule r;
  Fixed<5> akr, zkt;
  int level = 2;
  int32_t rc = db::WithFallback("Nek130Ezk.tag", 2, [&](int lv) {
    level = lv;
    std::string cols = "EzkAkr, EzkZkt, EzkEzk, cast(EzkWrt as varchar(40))";
    if (lv >= 1) cols += ", coalesce(EzkAew, 0)";
    if (lv >= 2) cols += ", coalesce(EzkSgr, 0), coalesce(EzkSkl, 0)";
    Sql q("select " + cols + " from Nek130Ezk where EzkVtp <= 0 or EzkVtp is null order by EzkAkr, EzkZkt, EzkEzk");
    q.out(akr).out(zkt).out(r.ezk).out(r.wrt);
    if (lv >= 1) q.out(r.aew);
    if (lv >= 2) q.out(r.sgr).out(r.skl);
    return q.open(cur);
  });
  if (rc != db::kOk) return rc;
  std::vector<EzkSatz> out;
  try {
    for (;;) {
      r = RawRule{};
      akr.clear();
      zkt.clear();
      if (level >= 2)
        rc = cur.fetch(
            {db::To(akr), db::To(zkt), db::To(r.ezk), db::To(r.wrt), db::To(r.aew), db::To(r.sgr), db::To(r.skl)});
      else if (level == 1)
        rc = cur.fetch({db::To(akr), db::To(zkt), db::To(r.ezk), db::To(r.wrt), db::To(r.aew)});
      else
        rc = cur.fetch({db::To(akr), db::To(zkt), db::To(r.ezk), db::To(r.wrt)});
      if (rc != db::kOk) break;
      EzkSatz e;
      // CopyRule sets EzkZkt from r.zkt, which this select does not fill, so the two key fields
      // must be assigned after it.
      CopyRule(r, &e);
      e.EzkAkr = akr;
      e.EzkZkt = zkt;
      out.push_back(e);
    }
  } catch (const std::bad_alloc&) {
    rc = db::kFailed;
  }
  cur.close();
  // End of data is the one good way out of the loop. Otherwise the rows collected so far are
  // discarded and the caller's list stays as it was.
  if (rc != db::kNoData) return rc == db::kOk ? db::kFailed : rc;
  *rows = std::move(out);
  return db::kOk;
}

int32_t SQLOpenNek130EzkPer(const char* akr) {
  rohPer = RawRule{};
  return db::WithFallback("Nek130Ezk.per", 1, [&](int level) {
    levelPer = level;
    std::string cols = "EzkZkt, EzkEzk, cast(EzkWrt as varchar(40))";
    if (level >= 1) cols += ", coalesce(EzkAew, 0)";
    Sql q("select " + cols + " from Nek130Ezk where EzkAkr = :1 and EzkVtp = 1");
    q.in(akr).out(rohPer.zkt).out(rohPer.ezk).out(rohPer.wrt);
    if (level >= 1) q.out(rohPer.aew);
    return q.open(curEzkPer);
  });
}

int32_t SQLFetchNek130EzkPer(EzkSatz* rec) {
  *rec = EzkSatz{};
  rohPer = RawRule{};
  int32_t rc;
  if (levelPer >= 1)
    rc = curEzkPer.fetch({db::To(rohPer.zkt), db::To(rohPer.ezk), db::To(rohPer.wrt), db::To(rohPer.aew)});
  else
    rc = curEzkPer.fetch({db::To(rohPer.zkt), db::To(rohPer.ezk), db::To(rohPer.wrt)});
  if (rc == db::kOk) CopyRule(rohPer, rec);
  return rc;
}

void SQLCloseNek130EzkPer() { curEzkPer.close(); }

int32_t SQLReadNek329ZtgAkr(const char* pnr, int32_t date, char* akr) {
  Fixed<5> a;
  int32_t rc = Sql("select ZtgAkr from Nek329Ztg where ZtgPnr = :1 and ZtgVon >= :2 and ZtgVon < :3")
                   .in(pnr)
                   .inDay(date)
                   .out(a)
                   .one();
  if (rc == db::kOk) std::memcpy(akr, a.s, a.size() + 1);
  return rc;
}

// A count gives one row even when nothing matches, so the answer comes from n: 0 becomes kNoData,
// one or more postings give kOk.
int32_t SQLExistsNek331ZkbPer(const char* pnr, int32_t date, const char* zkt) {
  int32_t n = 0;
  int32_t rc = Sql("select count(*) from Nek331Zkb where ZkbPnr = :1 and ZkbZtr = 3 and ZkbDtm >= :2 "
                   "and ZkbDtm < :3 and ZkbZkt = :4")
                   .in(pnr)
                   .inDay(date)
                   .in(zkt)
                   .out(n)
                   .one();
  if (rc != db::kOk) return rc;
  return n > 0 ? db::kOk : db::kNoData;
}

int32_t SQLInsertNek331ZkbErs(const ZkbSatz* zkb) {
  return Sql("insert into Nek331Zkb (ZkbPnr, ZkbZtr, ZkbDtm, ZkbKst, ZkbKtr, ZkbKrt, ZkbZkt, ZkbStd, ZkbTge, "
             "ZkbStg, ZkbSto, ZkbSta, ZkbDat) values (:1, :2, :3, :4, :5, :6, :7, :8, :9, 0, 0, 1, :10)")
      .in(zkb->Pnr)
      .in(zkb->Ztr)
      .inDate(zkb->Dtm)
      .in(zkb->Kst)
      .in(zkb->Ktr)
      .in(zkb->Krt)
      .in(zkb->Zkt)
      .in(zkb->Std)
      .in(zkb->Tge)
      .inNow()
      .exec();
}

// The record carries amounts to add, not totals: a stored ZkbStd of 480 with Std = -60 becomes
// 420, and a NULL column counts as 0. The statement itself does the adding, so no earlier read is
// needed.
int32_t SQLUpdateNek331ZkbErsAdd(const ZkbSatz* zkb) {
  return Sql("update Nek331Zkb set ZkbStd = coalesce(ZkbStd, 0) + :1, ZkbTge = coalesce(ZkbTge, 0) + :2, "
             "ZkbDat = :3 where ZkbPnr = :4 and ZkbZtr = :5 and ZkbDtm >= :6 and ZkbDtm < :7 and ZkbKst = :8 "
             "and ZkbKtr = :9 and ZkbKrt = :10 and ZkbZkt = :11")
      .in(zkb->Std)
      .in(zkb->Tge)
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

}  // namespace qel
