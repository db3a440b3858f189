// Working-time rules step, the overtime part: minimum overtime before, after
// and over the day, overtime in whole blocks, and the monthly allowance.
#include <vector>

#include "dayeval/account_master.h"
#include "dayeval/day_accounts.h"
#include "dayeval/working_time_rules.h"
#include "shared/error_log.h"

namespace qel {

namespace {

ZaZuMeldung& E(ZaZuMeldungsListe* l, int32_t i) { return l->entries[i]; }
int32_t N(const ZaZuMeldungsListe* l) { return l->count(); }
int32_t Len(const ZaZuMeldung& m) { return m.Bis - m.Von; }
bool Overtime(char aza) { return aza == 'M' || aza == 'G'; }

// Balance number of the rule's account for cut overtime; 0 without one or for
// an account that is no balance account 1 to 7.
int32_t CutAccountSlot(const AzpSatz& azp) {
  int32_t b = 0;
  if (!azp.AzpZmt.empty() && ZktSaldoNr(azp.AzpZmt, &b) != 1) b = 0;
  return b;
}

// Overtime below the minimum does not count: it goes to the rule's account
// (kept, H, on a balance-1 account) or is cut as unpaid.
void BelowMinimum(ZaZuMeldungsListe* l, CheckAzArtParam* p, const std::vector<int32_t>& considered, int32_t minimum) {
  int32_t total = 0;
  for (int32_t i : considered) total += Len(E(l, i));
  if (total <= 0 || total >= minimum) return;
  const AzpSatz& azp = *p->azp;
  const int32_t b = CutAccountSlot(azp);
  if (!azp.AzpZmt.empty()) AddKonto(azp.AzpZmt, total, 1, "");
  for (int32_t i : considered) {
    ZaZuMeldung& m = E(l, i);
    if (m.Aza == 'G') addEditSysZkt(-Len(m), 1, 1);  // flexitime already credited the balance
    m.Aza = b == 1 ? 'H' : '-';
  }
  if (b == 0) p->Kappung += total;
}

int32_t FirstN(const ZaZuMeldungsListe* l) {
  for (int32_t i = 0; i < N(l); ++i)
    if (l->entries[i].Aza == 'N') return i;
  return -1;
}

int32_t LastN(const ZaZuMeldungsListe* l) {
  for (int32_t i = N(l) - 1; i >= 0; --i)
    if (l->entries[i].Aza == 'N') return i;
  return -1;
}

}  // namespace

int32_t CheckMinMehrarbeitVor(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  const int32_t first = FirstN(l);
  const int32_t end = first < 0 ? N(l) : first;
  std::vector<int32_t> considered;
  for (int32_t i = 0; i < end; ++i)
    if (Overtime(E(l, i).Aza)) considered.push_back(i);
  BelowMinimum(l, p, considered, p->azp->AzpVor);
  return 1;
}

int32_t CheckMinMehrarbeitNach(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  const int32_t last = LastN(l);
  std::vector<int32_t> considered;
  for (int32_t i = N(l) - 1; i > last; --i)
    if (Overtime(E(l, i).Aza)) considered.push_back(i);
  BelowMinimum(l, p, considered, p->azp->AzpNac);
  return 1;
}

int32_t CheckMinMehrarbeit(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  std::vector<int32_t> considered;
  for (int32_t i = 0; i < N(l); ++i)
    if (Overtime(E(l, i).Aza)) considered.push_back(i);
  BelowMinimum(l, p, considered, p->azp->AzpMin);
  return 1;
}

int32_t CheckTaktungMehrarbeit(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  const AzpSatz& azp = *p->azp;
  const int32_t mtk = azp.AzpMtk;
  Trace("CheckTaktungMehrarbeit: %ld\n", static_cast<long>(mtk));
  int32_t om = 0;
  for (const ZaZuMeldung& m : l->entries)
    if (m.Aza == 'M') om += Len(m);
  const int32_t counted = mtk > 0 ? ((om + mtk) / mtk) * mtk : (om / mtk) * mtk;
  Trace("Mehrarbeit: %ld, TMehrarbeit: %ld\n", static_cast<long>(om), static_cast<long>(counted));
  if (counted >= om) return 1;

  const int32_t b = CutAccountSlot(azp);
  const char cutTo = b == 1 ? 'H' : '0';
  int32_t cut = om - counted;
  const int32_t wanted = cut;
  // From the end, then from the start; a walk stops at time that already
  // counts (G, V, N).
  auto take = [&](int32_t i) -> int32_t {  // -1 stop, 0 failed, 1 go on
    const char aza = E(l, i).Aza;
    if (aza == 'G' || aza == 'V' || aza == 'N') return -1;
    if (aza != 'M') return 1;
    if (Len(E(l, i)) > cut) {
      const int32_t piece = ZaZuSplitMeldung(l, i, E(l, i).Bis - cut, E(l, i).Bis);
      if (piece == 0) return 0;
      E(l, piece).Aza = cutTo;
      E(l, piece).Getaktet = 1;
      cut = 0;
    } else {
      E(l, i).Aza = cutTo;
      E(l, i).Getaktet = 1;
      cut -= Len(E(l, i));
    }
    return 1;
  };
  for (int32_t i = N(l) - 1; i >= 0 && cut > 0; --i) {
    const int32_t r = take(i);
    if (r == 0) return 0;
    if (r < 0) break;
  }
  for (int32_t i = 0; i < N(l) && cut > 0; ++i) {
    const int32_t r = take(i);
    if (r == 0) return 0;
    if (r < 0) break;
  }
  // Only what was cut goes to the account; a walk may stop short of the block.
  if (!azp.AzpZmt.empty() && wanted - cut != 0) AddKonto(azp.AzpZmt, wanted - cut, 1, "");
  return 1;
}

int32_t SetAbzugSlices(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  int32_t r = p->RestMonat;
  for (char aza : {'M', 'G'}) {
    for (int32_t i = 0; i < N(l) && r >= 1; ++i) {
      if (E(l, i).Aza != aza) continue;
      if (Len(E(l, i)) <= r) {
        E(l, i).Aza = 'A';
        r -= Len(E(l, i));
      } else {
        if (ZaZuSplitMeldung(l, i, E(l, i).Von + r, E(l, i).Bis) == 0) return 0;
        E(l, i).Aza = 'A';
        r = 0;
      }
    }
  }
  return 1;
}

}  // namespace qel
