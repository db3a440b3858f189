/*
 * Types a day's intervals in place: the steps split entries and change their letter Aza, and later
 * steps go by the letters they find. CheckAzArt runs them in a fixed order and carries sum, the N
 * minutes so far, from SetSollZeit through FuelleSollAuf to SetVhsZeit. Cuts are made in clock
 * minutes while the target is filled in weighted ones, so BerechneDauer converts between them. A
 * step that returns 0 ends the run, and letters already changed stay changed.
 */
#include "dayeval/working_time_rules.h"

#include <algorithm>

namespace qel {

namespace {

// The reference dies with the next split, which can move the whole vector; code after a split
// fetches the entry again by index.
ZaZuMeldung& E(ZaZuMeldungsListe* l, int32_t i) { return l->entries[i]; }
int32_t N(const ZaZuMeldungsListe* l) { return l->count(); }
int32_t Len(const ZaZuMeldung& m) { return m.Bis - m.Von; }

bool OneOf(char c, const char* set) {
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

// Splits entry i at minute at when at lies strictly inside; false only when
// the list found no memory.
bool Split(ZaZuMeldungsListe* l, int32_t i, int32_t at) {
  if (!(E(l, i).Von < at && at < E(l, i).Bis)) return true;
  return ZaZuSplitMeldung(l, i, at, E(l, i).Bis) != 0;
}

int32_t FirstWith(const ZaZuMeldungsListe* l, char aza) {
  for (int32_t i = 0; i < N(l); ++i)
    if (l->entries[i].Aza == aza) return i;
  return -1;
}

// Retypes entries of letter `from` toward the missing minutes, walking from k
// down to the first (taking each from its end) or from k up to the last
// (taking each from its start).
bool RetypeWalk(ZaZuMeldungsListe* l, char from, char to, int32_t k, bool backwards, int32_t& summe, int32_t& fehlt) {
  // A split inserts behind i and sets fehlt to 0, which ends the walk, so neither direction meets
  // shifted indexes.
  if (backwards) {
    for (int32_t i = std::min(k, N(l) - 1); i >= 0 && fehlt > 0; --i)
      if (E(l, i).Aza == from && !SetSliceCode(l, i, to, summe, fehlt, 1)) return false;
  } else {
    for (int32_t i = k; i < N(l) && fehlt > 0; ++i)
      if (E(l, i).Aza == from && !SetSliceCode(l, i, to, summe, fehlt, 0)) return false;
  }
  return true;
}

// Missing minutes taken from G, then from M, nearest to the first N entry.
bool RetypeNearFirstN(ZaZuMeldungsListe* l, char to, int32_t& summe, int32_t& fehlt) {
  const int32_t first = FirstWith(l, 'N');
  // Without an N entry the backward walk tries entry 0 and the forward walk takes the rest from 1.
  const int32_t k = first < 0 ? 0 : first;
  return RetypeWalk(l, 'G', to, k, true, summe, fehlt) && RetypeWalk(l, 'G', to, k + 1, false, summe, fehlt) &&
         RetypeWalk(l, 'M', to, k, true, summe, fehlt) && RetypeWalk(l, 'M', to, k + 1, false, summe, fehlt);
}

bool NotForTarget(char aza) { return OneOf(aza, "0PZGN"); }

}  // namespace

int32_t SetSliceCode(ZaZuMeldungsListe* l, int32_t i, char aza, int32_t& summe, int32_t& fehlt, int fromEnd) {
  ZaZuMeldung& m = E(l, i);
  // Example: 30 weighted minutes are missing and the entry is 08:00 to 10:00 at 50 percent, Dauer
  // 60. That makes 60 clock minutes, so with fromEnd the cut falls at 09:00 and the later piece
  // takes the letter.
  if (fehlt < m.Dauer) {
    // The missing minutes are weighted; the piece is cut in clock minutes.
    const int32_t clock = BerechneDauer(0, fehlt, m.Prozent, 1, 0);
    // Rounding can give 0 or the full length, where no cut is possible; the entry is then retyped
    // whole and summe grows by its full Dauer, more than was missing.
    if (clock > 0 && clock < Len(m)) {
      const int32_t at = fromEnd ? m.Bis - clock : m.Von + clock;
      const int32_t piece = ZaZuSplitMeldung(l, i, at, m.Bis);
      if (piece == 0) return 0;
      E(l, fromEnd ? piece : i).Aza = aza;
      summe += fehlt;
      fehlt = 0;
      return 1;
    }
  }
  m.Aza = aza;
  summe += m.Dauer;
  fehlt = std::max(0, fehlt - m.Dauer);
  return 1;
}

// Counts clock minutes, not weighted ones. With a limit of 600 and entries 07:00 to 12:00 and
// 12:30 to 18:30, the first uses 300, the second is cut at 17:30, and the last hour becomes 0.
int32_t CheckMaxZeit(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  const AzvSatz& azv = *p->azv;
  int32_t limit = p->azp->AzpMax;
  if (p->absence != nullptr) {
    for (const FcdSollTeil& t : p->absence->Teil)
      if (t.Bez == 1) limit -= t.Min + t.Vhs;
  }
  limit = std::max(0, limit);
  int32_t counted = 0;
  for (int32_t i = 0; i < N(l); ++i) {
    ZaZuMeldung& m = E(l, i);
    if (m.Aza == 'P' || m.Von < azv.AzvMav || m.Bis > azv.AzvMab) continue;
    if (counted >= limit) {
      m.Aza = '0';
    } else if (counted + Len(m) > limit) {
      const int32_t at = m.Von + (limit - counted);
      if (ZaZuSplitMeldung(l, i, at, m.Bis) == 0) return 0;
      counted = limit;  // the later piece comes next and gets 0
    } else {
      counted += Len(m);
    }
  }
  return 1;
}

int32_t SetSollVorwaerts(ZaZuMeldungsListe* l, CheckAzArtParam* p, int32_t von, int32_t bis, int32_t& laufend) {
  const int32_t target = p->TagSollNetto;
  for (int32_t i = 0; i < N(l) && laufend < target; ++i) {
    if (E(l, i).Von == E(l, i).Bis || NotForTarget(E(l, i).Aza) || E(l, i).Aza == 'B') continue;
    if (E(l, i).Von < von && E(l, i).Bis > von) {
      if (!Split(l, i, von)) return 0;
      continue;  // the inside piece is next
    }
    if (E(l, i).Von < bis && E(l, i).Bis > bis && !Split(l, i, bis)) return 0;
    ZaZuMeldung& m = E(l, i);
    if (m.Von < von || m.Bis > bis) continue;
    if (laufend + m.Dauer <= target) {
      m.Aza = 'N';
      laufend += m.Dauer;
      continue;
    }
    // Clock minutes for the weighted rest: laufend 450 and target 480 at 50 percent give 60. A
    // rest that rounds to 0 types nothing, yet laufend is set to the target and the walk ends.
    const int32_t len = BerechneDauer(laufend, target, m.Prozent, 1, 0);
    if (len > 0 && len < Len(m)) {
      if (ZaZuSplitMeldung(l, i, m.Von + len, m.Bis) == 0) return 0;
    }
    if (len > 0) E(l, i).Aza = 'N';
    laufend = target;
  }
  return 1;
}

// Mirror of SetSollVorwaerts: the latest entries are used first, and the last one needed gives its
// end. With 60 minutes missing, 06:00 to 08:00 at 100 percent is cut at 07:00 and the later hour
// becomes N.
int32_t SetSollRueckwaerts(ZaZuMeldungsListe* l, CheckAzArtParam* p, int32_t von, int32_t bis, int32_t& laufend) {
  const int32_t target = p->TagSollNetto;
  for (int32_t i = N(l) - 1; i >= 0 && laufend < target; --i) {
    if (E(l, i).Von == E(l, i).Bis || NotForTarget(E(l, i).Aza)) continue;
    if (E(l, i).Von < bis && E(l, i).Bis > bis && !Split(l, i, bis)) return 0;
    if (E(l, i).Von < von && E(l, i).Bis > von) {
      // Split at the window start; the walk goes on before it, so the inside
      // piece is left as it is.
      if (!Split(l, i, von)) return 0;
      continue;
    }
    ZaZuMeldung& m = E(l, i);
    if (m.Von < von || m.Bis > bis) continue;
    if (laufend + m.Dauer <= target) {
      m.Aza = 'N';
      laufend += m.Dauer;
      continue;
    }
    const int32_t len = BerechneDauer(laufend, target, m.Prozent, 1, 0);
    if (len > 0 && len < Len(m)) {
      const int32_t piece = ZaZuSplitMeldung(l, i, m.Bis - len, m.Bis);
      if (piece == 0) return 0;
      E(l, piece).Aza = 'N';
    } else if (len > 0) {
      m.Aza = 'N';
    }
    laufend = target;
  }
  return 1;
}

// Spreads the target outward from the normal window: first the window itself, then the AzvKev to
// AzvKeb range before and after it, last the rest of the frame before and after. The parts before
// are filled backwards, so N time stays next to the window.
int32_t SetSollZeit(ZaZuMeldungsListe* l, CheckAzArtParam* p, int32_t& sum) {
  const AzvSatz& azv = *p->azv;
  for (int32_t i = 0; i < N(l); ++i) {
    const ZaZuMeldung& m = E(l, i);
    // An entry spanning the frame is cut twice: the piece starting at AzvMav comes up next and is
    // cut at AzvMab.
    if (m.Von < azv.AzvMav && m.Bis > azv.AzvMav) {
      if (!Split(l, i, azv.AzvMav)) return 0;
    } else if (m.Von >= azv.AzvMav && m.Von < azv.AzvMab && m.Bis > azv.AzvMab) {
      if (!Split(l, i, azv.AzvMab)) return 0;
    }
  }
  int32_t g = 0;
  for (const ZaZuMeldung& m : l->entries)
    if (m.Aza == 'G') g += Len(m);
  int32_t laufend = g;  // flexitime counts toward the target

  int32_t nv = azv.AzvNov, nb = azv.AzvNob, kv = azv.AzvKev, kb = azv.AzvKeb;
  if (azv.AzvMab > 1440 || azv.AzvGlb > 1440) {
    // A frame past midnight runs beyond 1440, while a window may be given in plain clock time.
    // With a frame of 1320 to 1800, a window of 0 to 300 moves to 1440 to 1740.
    if (nb < azv.AzvMav && nv < 1440 && nb < 1440) nv += 1440, nb += 1440;
    if (kb < azv.AzvMav && kv < 1440 && kb < 1440) kv += 1440, kb += 1440;
  }
  if (!p->KmaFlag) {
    nv = azv.AzvMav;
    nb = azv.AzvMab;
  } else {
    nv = std::max(nv, azv.AzvMav);
    nb = std::min(nb, azv.AzvMab);
  }
  if (nb < nv) nv = nb;

  const int32_t target = p->TagSollNetto;
  if (!SetSollVorwaerts(l, p, nv, nb, laufend)) return 0;
  if (laufend < target && kv != kb && kv < nv &&
      !SetSollRueckwaerts(l, p, std::max(kv, azv.AzvMav), std::min(nv, azv.AzvMab), laufend))
    return 0;
  if (laufend < target && kv != kb && nb < kb &&
      !SetSollVorwaerts(l, p, std::max(nb, azv.AzvMav), std::min(kb, azv.AzvMab), laufend))
    return 0;
  if (laufend < target && azv.AzvMav < nv && !SetSollRueckwaerts(l, p, azv.AzvMav, nv, laufend)) return 0;
  if (laufend < target && nb < azv.AzvMab && !SetSollVorwaerts(l, p, nb, azv.AzvMab, laufend)) return 0;
  sum = laufend - g;
  return 1;
}

int32_t CheckPsm(ZaZuMeldungsListe*, CheckAzArtParam*) { return 1; }

int32_t SetMehrarbeitSlices(ZaZuMeldungsListe* l, CheckAzArtParam* p) {
  for (ZaZuMeldung& m : l->entries)
    if (m.Von >= p->azv->AzvMav && m.Bis <= p->azv->AzvMab && !OneOf(m.Aza, "NPG0ZB")) m.Aza = 'M';
  return 1;
}

int32_t FuelleSollAuf(ZaZuMeldungsListe* l, CheckAzArtParam* p, int32_t& sum) {
  const int32_t target = p->TagSollNetto;
  // sum leaves flexitime out, so G can turn into N here: target 480 with N 360 and G 120 gives
  // fehlt 120, and G is used before any M.
  int32_t fehlt = target - sum;
  if (fehlt <= 0) return 1;
  if (!RetypeNearFirstN(l, 'N', sum, fehlt)) return 0;
  // A gap of untyped presence between target time counts as target time.
  bool passedN = false;
  for (int32_t i = 0; i < N(l) && sum < target; ++i) {
    if (E(l, i).Aza == 'N') {
      passedN = true;
    } else if (passedN && E(l, i).Aza == '-' && i + 1 < N(l) && E(l, i + 1).Aza == 'N') {
      E(l, i).Aza = 'N';
      sum += E(l, i).Dauer;
    }
  }
  return 1;
}

int32_t SetVhsZeit(ZaZuMeldungsListe* l, CheckAzArtParam* p, int32_t sum) {
  const AzvSatz& azv = *p->azv;
  // v is what is still due. It is taken in stages: from N beyond AzvSol, latest first, then from G
  // and M near the first N, and last, depending on AzpVhm, from N itself.
  int32_t v = azv.AzvVhs;
  if (p->absence != nullptr)
    for (const FcdSollTeil& t : p->absence->Teil) v -= t.Vhs;
  if (v <= 0) return 1;

  int32_t dummy = 0;
  const int32_t over = sum - azv.AzvSol;
  if (over > 0) {
    int32_t want = std::min(over, v);
    const int32_t before = want;
    for (int32_t i = N(l) - 1; i >= 0 && want > 0; --i)
      if (E(l, i).Aza == 'N' && !SetSliceCode(l, i, 'V', dummy, want, 1)) return 0;
    v -= before - want;
  }
  if (v > 0 && !RetypeNearFirstN(l, 'V', dummy, v)) return 0;
  if (v <= 0) return 1;

  int32_t want = 0;
  if (p->azp->AzpVhm == 1) {
    want = v;
  } else if (p->azp->AzpVhm == 3) {
    // Without a target the Vhs time is due in full.
    const int32_t target = p->TagSollNetto;
    // Example: target 480 and sum 360 give ratio 75; of AzvVhs 30 that is 23. If 10 are already
    // covered, v is 20 and 13 remain to take.
    const int32_t ratio = target > 0 ? std::min(100, (sum * 100 + 5) / target) : 100;
    want = std::max(0, (azv.AzvVhs * ratio + 50) / 100 - (azv.AzvVhs - v));
  }
  for (int32_t i = N(l) - 1; i >= 0 && want > 0; --i)
    if (E(l, i).Aza == 'N' && !SetSliceCode(l, i, 'V', dummy, want, 1)) return 0;
  return 1;
}

int32_t CheckAzArt(ZaZuMeldungsListe* l, CheckAzArtParam* p, PausenParam* /*pausen: the break-model step keeps none*/) {
  if (l == nullptr) return 1;
  const AzvSatz& azv = *p->azv;
  const AzpSatz& azp = *p->azp;
  const int32_t target = p->TagSollNetto;
  int32_t sum = 0;
  // The maximum comes first so that its 0 entries stay out of the target and overtime steps.
  // SetMehrarbeitSlices has to run before FuelleSollAuf, which can take missing target time from
  // M.
  if (azp.AzpMax != 0 && !CheckMaxZeit(l, p)) return 0;
  if ((azv.AzvSol != 0 || azv.AzvSo2 != 0) && !SetSollZeit(l, p, sum)) return 0;
  if (!azv.AzvPsm.empty() && !CheckPsm(l, p)) return 0;
  if (azv.AzvMab - azv.AzvMav > target && !SetMehrarbeitSlices(l, p)) return 0;
  if (sum < target && !FuelleSollAuf(l, p, sum)) return 0;
  if ((azv.AzvVhs != 0 || azv.AzvHtv != 0) && azp.AzpVhm != 0 && !SetVhsZeit(l, p, sum)) return 0;
  // With a null list or an earlier 0 this line is not reached and the caller's Kappung keeps its
  // old value.
  p->Kappung = 0;
  if (azp.AzpVor > 0 && !CheckMinMehrarbeitVor(l, p)) return 0;
  if (azp.AzpNac > 0 && !CheckMinMehrarbeitNach(l, p)) return 0;
  if (azp.AzpMin > 0 && !CheckMinMehrarbeit(l, p)) return 0;
  if (azp.AzpMtk != 0 && !CheckTaktungMehrarbeit(l, p)) return 0;
  if (p->RestMonat != 0 && !SetAbzugSlices(l, p)) return 0;
  return 1;
}

}  // namespace qel
