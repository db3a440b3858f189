#include "dayeval/supplement_rules.h"

#include <cstring>

#include "db/status.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/run_state.h"

namespace qel {
namespace {

constexpr int kNone = 99;

// Rank of a rule for the asked keys: 0 exact, 1 list key with any code, 2 any
// list with the code, 3 any list and any code; kNone when it cannot value.
int Rank(const ZaZuRegel& r, const char* lst, const char* fcd) {
  const bool listMatch = r.Zs1Lst == lst;
  if (listMatch && r.Zs1Fcd == fcd) return 0;
  if (listMatch && r.Zs1Fcd == "0") return 1;
  if (lst[0] != '\0') return kNone;
  if (r.Zs1Lst == "0" && r.Zs1Fcd == fcd) return 2;
  if (r.Zs1Lst == "0" && r.Zs1Fcd == "0") return 3;
  return kNone;
}

void Copy(const ZaZuRegel& r, ZaZuRegelInfo* info) {
  ZaZuRegelInfo i;
  i.Von = r.Zs1Von;
  i.Bis = r.Zs1Bis;
  const Fixed<5>* konten[4] = {&r.Zs1Zkt, &r.Zs1Zk2, &r.Zs1Zk3, &r.Zs1Zk4};
  const int32_t proz[4] = {r.Zs1Prz, r.Zs1Pr2, r.Zs1Pr3, r.Zs1Pr4};
  const int32_t neg[4] = {r.Zs1Z1n, r.Zs1Z2n, r.Zs1Z3n, r.Zs1Z4n};
  for (int k = 0; k < 4; ++k) {
    i.Konten[k].Konto = konten[k]->view();
    i.Konten[k].Proz = proz[k];
    i.Konten[k].Negativ = neg[k] != 0 ? 1 : 0;
  }
  i.Mkt = r.Zs1Mkt;
  i.Mzk = r.Zs1Mzk;
  i.Mzp = r.Zs1Mzp;
  *info = i;
}

// The cache for the key, loaded when it holds another one. False when the
// rules cannot be had; a cut reading is reported.
bool Rules(const PersonDay& at, const char* zs1Num, const char* zpz) {
  ZaZuRegelListe*& c = ZaZuRules().vZaZuRegeln;
  if (c && (c->Zs1Num != zs1Num || c->Zs1Zpz != zpz)) ZaZuFreeRegeln();
  if (c) return true;
  ZaZuLoadResult res;
  int32_t ok = SQLLoadNek152Zs1(&c, zs1Num, zpz, &res);
  if (res.capped) {
    // The rows beyond the cap are not valued: say so, and value with the rest.
    char text[96];
    std::snprintf(text, sizeof text, "ZaZuRegeln %s/%s: mehr als %d", zs1Num, zpz, kZs1MaxRows);
    ReportDb(at, text, 2003, "SQLLoadNek152Zs1", kLogTypNone);
  }
  if (ok == 1) return true;
  if (c) {  // a database error cut the reading: no valuation with part of the rules
    ReportDb(at, "ZaZuRegeln lesen", 2003, "SQLLoadNek152Zs1");
    ZaZuFreeRegeln();
  }
  return false;
}

}  // namespace

ZaZuRuleCache& ZaZuRules() {
  static ZaZuRuleCache cache;
  return cache;
}

void ZaZuFreeRegeln() {
  delete ZaZuRules().vZaZuRegeln;
  ZaZuRules().vZaZuRegeln = nullptr;
}

void ResetZaZuRules() { ZaZuFreeRegeln(); }

int32_t ZaZuFindeRegel(ZaZuRegelInfo* info, const char* zs1Num, const char* zpz, const char* lst, const char* fcd,
                       int32_t from, int32_t to, int32_t* spanStart, int32_t* spanEnd) {
  if (!Rules(CurrentPersonDay(), zs1Num, zpz)) return kRegelFehler;
  const std::vector<ZaZuRegel>& rows = ZaZuRules().vZaZuRegeln->rows;

  // Where valuing starts: minute from when a usable rule covers it, else the
  // first start of a usable rule inside the interval.
  int32_t start = from;
  bool covered = false;
  int32_t nextStart = to;
  for (const ZaZuRegel& r : rows) {
    if (r.Zs1Von >= to) break;  // rows are ordered by start
    if (r.Zs1Bis <= from || r.Zs1Bis <= r.Zs1Von || Rank(r, lst, fcd) == kNone) continue;
    if (r.Zs1Von <= from)
      covered = true;
    else if (r.Zs1Von < nextStart)
      nextStart = r.Zs1Von;
  }
  if (!covered) {
    if (nextStart >= to) return 0;
    start = nextStart;
  }

  // The best rule at that minute; the first in order among equals.
  const ZaZuRegel* best = nullptr;
  int bestRank = kNone;
  for (const ZaZuRegel& r : rows) {
    if (r.Zs1Von > start) break;
    if (r.Zs1Bis <= start) continue;
    int k = Rank(r, lst, fcd);
    if (k < bestRank) {
      best = &r;
      bestRank = k;
    }
  }
  if (!best) return 0;

  // It values up to its end, the interval's end, or where a better rule starts.
  int32_t stop = best->Zs1Bis < to ? best->Zs1Bis : to;
  for (const ZaZuRegel& r : rows) {
    if (r.Zs1Von >= stop) break;
    if (r.Zs1Von > start && r.Zs1Bis > r.Zs1Von && Rank(r, lst, fcd) < bestRank) stop = r.Zs1Von;
  }
  Copy(*best, info);
  *spanStart = start;
  *spanEnd = stop;
  return 1;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"supplement rules", 0, [](MemoryEvent) { ResetZaZuRules(); }, nullptr});
}  // namespace

}  // namespace qel
