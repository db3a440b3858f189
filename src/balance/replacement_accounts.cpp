/*
 * Turns account postings into additional postings on substitute accounts, driven by rules kept per
 * accounting circle. The day path works from a posting just made: it finds the circle, picks the
 * circle's rules for that account from a process-wide cache, converts the value, then writes the
 * row and adjusts the day's balance. The period path reads its rules from a cursor and posts where
 * the source account has no period posting, so it has to run after the period's sums are stored.
 * Both paths share the value conversion and pass over a rule that fails, going on to the next one.
 */
#include "balance/replacement_accounts.h"

#include <cstring>

#include "dayeval/account_master.h"
#include "dayeval/day_state.h"
#include "dayeval/individual_balance.h"
#include "db/families.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/balance/replacement_rules.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/standby.h"

namespace qel {
namespace {

// The value as days (an account kept in days) or minutes, cut towards zero.
void Convert(int64_t wert, int32_t aew, int32_t tage, ZkbSatz* z) {
  // For an account kept in days the unit aew is ignored. Otherwise aew 2 means the value is
  // already minutes and anything else means hours: 3 * kEzkWrtEins gives 3 minutes with aew 2 and
  // 180 minutes without it.
  if (tage == 1) {
    z->Tge = static_cast<int32_t>(wert / kEzkWrtEins);
    z->Std = 0;
  } else {
    z->Std = static_cast<int32_t>(aew == 2 ? wert / kEzkWrtEins : wert * 60 / kEzkWrtEins);
    z->Tge = 0;
  }
}

ErsZktCache g_cache;

// The separator keeps pairs apart that would read the same when joined, such as "1" with "23" and
// "12" with "3".
std::string Key(const char* akr, const char* zkt) {
  std::string k(akr ? akr : "");
  k.push_back('\x1f');
  k.append(zkt ? zkt : "");
  return k;
}

// The day rules of the circle and account, from the schema's copy or, when
// that cannot be read, from the cursor.
void DayRules(const char* akr, const char* zkt, std::vector<EzkSatz>* out, bool* offen) {
  const std::string schema = db::HasDb() ? db::Db().schema() : std::string();
  // A failed read is remembered like a successful one, so it is not repeated for each posting;
  // only another schema or a reset leads to a new attempt. Replacing the whole cache also drops
  // the remembered cost assignment.
  if (g_cache.schema != schema || (!g_cache.loaded && !g_cache.failed)) {
    g_cache = ErsZktCache{};
    g_cache.schema = schema;
    if (SQLReadNek130EzkTagAlle(&g_cache.regeln) == db::kOk) {
      g_cache.loaded = true;
      for (std::size_t i = 0; i < g_cache.regeln.size();) {
        // Each index entry is a half-open range [i, j) of neighbouring rows, so the rows of one
        // circle and account must arrive together: emplace would ignore a second run of the same
        // key.
        std::size_t j = i;
        while (j < g_cache.regeln.size() && g_cache.regeln[j].EzkAkr == g_cache.regeln[i].EzkAkr &&
               g_cache.regeln[j].EzkZkt == g_cache.regeln[i].EzkZkt)
          ++j;
        g_cache.bereich.emplace(Key(g_cache.regeln[i].EzkAkr, g_cache.regeln[i].EzkZkt), std::make_pair(i, j));
        i = j;
      }
    } else {
      g_cache.regeln.clear();
      g_cache.failed = true;
    }
  }
  *offen = true;
  // A pair without an entry simply has no rules: out stays empty and offen stays true, which the
  // caller treats as success.
  if (g_cache.loaded) {
    auto it = g_cache.bereich.find(Key(akr, zkt));
    if (it != g_cache.bereich.end())
      out->assign(g_cache.regeln.begin() + static_cast<std::ptrdiff_t>(it->second.first),
                  g_cache.regeln.begin() + static_cast<std::ptrdiff_t>(it->second.second));
    return;
  }
  if (SQLOpenNek130EzkTag(akr, zkt) != db::kOk) {
    SQLCloseNek130EzkTag();
    *offen = false;
    return;
  }
  EzkSatz r;
  while (SQLFetchNek130EzkTag(&r) == db::kOk) out->push_back(r);
  SQLCloseNek130EzkTag();
}

// The person's cost assignment on the day, read once per person and day.
int32_t CostAssignment(const char* pnr, int32_t date, ZkbSatz* z) {
  const std::string schema = db::HasDb() ? db::Db().schema() : std::string();
  if (g_cache.zuoSchema != schema || !(g_cache.zuoPnr == pnr) || g_cache.zuoDtm != date) {
    char kst[31] = {}, ktr[7] = {}, krt[5] = {};
    // The return code is kept with the values, so a second posting for the same person and day
    // gets the same answer, a failure included.
    g_cache.zuoRc = SQLReadNek311Zuo(pnr, date, kst, ktr, krt);
    g_cache.zuoSchema = schema;
    g_cache.zuoPnr = pnr;
    g_cache.zuoDtm = date;
    g_cache.zuoKst = kst;
    g_cache.zuoKtr = ktr;
  }
  z->Kst = g_cache.zuoKst;
  z->Ktr = g_cache.zuoKtr;
  return g_cache.zuoRc;
}

// The circle of the person's day: the day in evaluation answers from memory.
int32_t AccountingCircle(const char* pnr, int32_t date, char* akr) {
  const ZtgSatz& ztg = Day().aktZtgSatz;
  // The copy includes the terminating zero, so akr needs room for the circle code and one byte
  // more.
  if (ztg.ZtgPnr == pnr && ztg.ZtgVon == date && !ztg.ZtgPnr.empty()) {
    std::memcpy(akr, ztg.ZtgAkr.s, ztg.ZtgAkr.size() + 1);
    return db::kOk;
  }
  return SQLReadNek329ZtgAkr(pnr, date, akr);
}

}  // namespace

ErsZktCache& ErsZktRegeln() { return g_cache; }
void ResetErsZktRegeln() { g_cache = ErsZktCache{}; }

int32_t WriteErsatzZkt(const ZkbSatz* zkb) {
  const char* pnr = zkb->Pnr;
  const int32_t date = zkb->Dtm;
  char akr[6] = {};
  if (AccountingCircle(pnr, date, akr) != db::kOk) {
    ReportDb(CurrentPersonDay(), "Nek329Ztg, Lesen Abrkreis in ErsatzZkt!", 1041, "WriteErsatzZkt: SELECT Nek329Ztg");
    return 0;
  }
  std::vector<EzkSatz> regeln;
  bool offen = false;
  DayRules(akr, zkb->Zkt, &regeln, &offen);
  if (!offen) return 0;
  const int32_t minuten = zkb->Std;
  for (const EzkSatz& r : regeln) {
    int32_t tage = 0;
    if (!ReadZktTge(r.EzkEzk, &tage)) {
      ReportDb(CurrentPersonDay(), "Nek130Zkb, Lesen Ersatzzeitkonto im Stamm", 1039,
               "WriteErsatzZkt: SELECT Nek130Zkt");
      writeIndividualSal(Run().szPnr, Run().lDatum, r.EzkEzk);
      continue;
    }
    int64_t wert = r.EzkWrt;
    int32_t aew = r.EzkAew;
    // EzkSgr is an inclusive lower limit, and only with it does a value of 0 stand for the posted
    // minutes themselves. With a limit of 120 and value 0, 150 posted minutes give 150, while 119
    // give nothing.
    if (r.EzkSgr != 0) {
      if (minuten < r.EzkSgr) {
        wert = 0;
      } else if (wert == 0) {
        wert = static_cast<int64_t>(minuten) * kEzkWrtEins;
        aew = 2;
      }
    }
    // The upper limit is exclusive: with limits 120 and 240, postings from 120 to 239 minutes
    // count.
    if (r.EzkSkl != 0 && minuten >= r.EzkSkl) wert = 0;

    ZkbSatz z;
    z.Pnr = pnr;
    z.Ztr = 1;
    z.Dtm = date;
    z.Krt = "0";
    z.Zkt = r.EzkEzk;
    Convert(wert, aew, tage, &z);
    // Values that cut down to zero end here, before the individual credit, so such a rule leaves
    // no trace at all.
    if (z.Std == 0 && z.Tge == 0) continue;

    // A rule whose account or cost assignment cannot be read still earns the
    // individual credit; a row that cannot be written earns nothing.
    if (CostAssignment(pnr, date, &z) != db::kOk) {
      ReportDb(CurrentPersonDay(), "Nek311Zuo, Nachlesen Kst,Krt,Ktr", 1040, "WriteErsatzZkt: SELECT Nek311Zuo");
      writeIndividualSal(Run().szPnr, Run().lDatum, z.Zkt);
      continue;
    }
    NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
    const int32_t rc = SQLInsertNek331ZkbErs(&z);
    // Several rules or source postings can hit the same row of the day; the later amounts are
    // added to it.
    if (rc == db::kDuplicateKey) {
      if (SQLUpdateNek331ZkbErsAdd(&z) != db::kOk) {
        ReportDb(CurrentPersonDay(), "Nek331Zkb, Update Zkb-ErsatzZkt!", 1042, "WriteErsatzZkt: UPDATE Nek331Zkb");
        continue;
      }
    } else if (rc != db::kOk) {
      ReportDb(CurrentPersonDay(), "Nek331Zkb, Insert Zkb-ErsatzZkt!", 1003, "WriteErsatzZkt: INSERT Nek331Zkb");
      continue;
    }
    int32_t snr = 0;
    // The balance moves by minutes only, so a posting in days changes it by 0.
    if (ZktSaldoNr(z.Zkt, &snr) && !SQLUpdateNek320QelSld(pnr, date, 1, snr, z.Std))
      WriteErrorLog(0, "SQLUpdateNek320QelSld (WriteErsatzZkt)", pnr, date, 1006, "SQLUpdateNek320QelSld", kLogTypDb);
    writeIndividualSal(Run().szPnr, Run().lDatum, z.Zkt);
  }
  return 1;
}

// Returns 0 only when the rule cursor cannot be opened; rules that fail one by one are reported
// and still end in 1.
int32_t ErsatzZkt(const char* pnr, int32_t date, const char* akr) {
  int32_t rc = SQLOpenNek130EzkPer(akr);
  if (rc != db::kOk) {
    SQLCloseNek130EzkPer();
    return 0;
  }
  EzkSatz r;
  for (;;) {
    rc = SQLFetchNek130EzkPer(&r);
    if (rc != db::kOk) break;
    int32_t vorhanden = SQLExistsNek331ZkbPer(pnr, date, r.EzkZkt);
    if (vorhanden != db::kNoData) continue;  // a period posting, or no answer
    int32_t tage = 0;
    if (!ReadZktTge(r.EzkEzk, &tage)) {
      ReportDb(CurrentPersonDay(), "Nek130Zkt, Lesen Ersatzzeitkonto", 1039, "ErsatzZkt: SELECT Nek130Zkt");
      continue;
    }
    ZkbSatz z;
    z.Pnr = pnr;
    z.Ztr = 3;
    z.Dtm = date;
    z.Krt = "0";
    z.Zkt = r.EzkEzk;
    // The rule's fixed value is taken as it is, since without a source posting there are no
    // minutes to test against limits.
    Convert(r.EzkWrt, r.EzkAew, tage, &z);
    char kst[31] = {}, ktr[7] = {}, krt[5] = {};
    if (SQLReadNek311Zuo(pnr, date, kst, ktr, krt) != db::kOk) {
      ReportDb(CurrentPersonDay(), "Nek311Zuo, Nachlesen Kst,Krt,Ktr", 1040, "ErsatzZkt: SELECT Nek311Zuo");
      continue;
    }
    z.Kst = kst;
    z.Ktr = ktr;
    NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
    if (SQLInsertNek331ZkbErs(&z) != db::kOk)
      ReportDb(CurrentPersonDay(), "Nek331Zkb, Insert Zkb-ErsatzZkt!", 1003, "ErsatzZkt: INSERT Nek331Zkb");
  }
  // rc still holds the last fetch result, because the checks inside the loop use other variables;
  // kNoData is the normal end.
  if (rc != db::kNoData)
    ReportDb(CurrentPersonDay(), "Nek130Ezk,  Cursor Fetch ErsatzZkt!", 1038, "ErsatzZkt: SQL FETCH ErsZktCur");
  SQLCloseNek130EzkPer();
  return 1;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"replacement-account rules", 0, [](MemoryEvent) { ResetErsZktRegeln(); }, nullptr});
}  // namespace

}  // namespace qel
