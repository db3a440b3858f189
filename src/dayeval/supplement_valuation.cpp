/*
 * Values the entries of the interval list by the supplement rules and appends the results to the
 * account list. Each entry is walked from its start to its end; every step asks ZaZuFindeRegel for
 * the next rule span and posts that span on the rule's accounts. The rules come from a
 * process-wide cache, which the list version frees on each exit, while the single-entry versions
 * leave it loaded. The overtime total is read back later from the marks and numbers set on the
 * postings here.
 */
#include "dayeval/supplement_valuation.h"

#include "dayeval/supplement_rules.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {
namespace {

// Rounds halves up: 50 minutes at 25 percent are 12.5 and give 13.
int32_t Weighted(int32_t len, int32_t p) { return (len * p + 50) / 100; }

// Holds references only, so the entry and the rule must outlive it; it is built for a single
// PostSpan call.
struct Span {
  const ZaZuMeldung& m;
  const ZaZuRegelInfo& r;
  int32_t len;
  int32_t stdgr;
};

ZaZuKonto Posting(const Span& p, const char* konto, int32_t nummer) {
  ZaZuKonto k;
  k.Konto = konto;
  k.Kst = p.m.Kst;
  k.Nummer = nummer;
  k.Zabh = 1;
  k.Minuten = p.len;
  k.Stdgr = p.stdgr;
  // Von and Bis are the rule's window, while Minuten is the length of the span actually valued.
  k.Von = p.r.Von;
  k.Bis = p.r.Bis;
  return k;
}

bool Post(ZaZuKontenListe** konten, const ZaZuKonto& k) { return ZaZuAddKonto(konten, k) == 1; }

// Posts the rule's up to four accounts, then its overtime accounts, and stops at the first posting
// that cannot be appended; those before it stay in the list.
bool PostSpan(const Span& p, ZaZuKontenListe** konten, const Vr1Satz* vr1, bool listVariant) {
  const ZaZuRegelInfo& r = p.r;
  const int32_t len = p.len;
  for (int i = 0; i < 4; ++i) {
    const ZaZuRegelKonto& a = r.Konten[i];
    if (a.Konto.empty()) continue;
    ZaZuKonto k = Posting(p, a.Konto, i + 1);
    k.MinMarb = len;
    k.Proz = a.Proz;
    // A percentage of 0 means the full length. The sign is applied after rounding, so negative
    // accounts round to the same amount as positive ones.
    k.Inhalt = a.Proz == 0 ? len : Weighted(len, a.Proz);
    if (a.Negativ) k.Inhalt = -k.Inhalt;
    k.Negativ = a.Negativ;
    if (!Post(konten, k)) return false;
  }
  auto plain = [&](const char* konto, int32_t nummer) {
    ZaZuKonto k = Posting(p, konto, nummer);
    k.MinMarb = k.Inhalt = len;
    k.Marb = 1;
    return Post(konten, k);
  };
  const char* zgs = vr1 ? vr1->Vr1Zgs.c_str() : "";
  const char* mzp = vr1 ? vr1->Vr1Mzp.c_str() : "";
  // Mzp selects the overtime postings. At 0 both rule accounts get the full length. Otherwise the
  // offsetting rule's Vr1Zgs, if set, replaces Mkt. Up to 100 Mzk gets the percentage, so 60
  // minutes at 50 give 30; above 100 Vr1Mzp gets the part over 100, so 125 gives 15, and without
  // Vr1Mzp Mzk gets the full length.
  if (r.Mzp == 0) {
    if (!r.Mkt.empty() && !plain(r.Mkt, 101)) return false;
    if (!r.Mzk.empty() && !plain(r.Mzk, 102)) return false;
    return true;
  }
  if (zgs[0] != '\0') {
    ZaZuKonto k = Posting(p, zgs, 201);
    k.MinMarb = len;
    k.Proz = r.Mzp;
    k.Marb = 1;
    k.Inhalt = (!listVariant && r.Mzp < 100) ? Weighted(len, r.Mzp) : len;
    // With Marb 0, ZaZuSummeMehrarbeit passes over this posting.
    if (!listVariant && r.Mzp < 100 && Run().aktMndSatz.MndSto == "47190") k.Marb = 0;
    if (!Post(konten, k)) return false;
  } else if (!r.Mkt.empty() && !plain(r.Mkt, 101)) {
    return false;
  }
  if (r.Mzp <= 100) {
    if (!r.Mzk.empty()) {
      ZaZuKonto k = Posting(p, r.Mzk, 102);
      k.Inhalt = Weighted(len, r.Mzp);
      k.Proz = r.Mzp;
      k.Marb = 1;
      if (!Post(konten, k)) return false;
    }
  } else if (mzp[0] != '\0') {
    ZaZuKonto k = Posting(p, mzp, 202);
    k.Inhalt = Weighted(len, r.Mzp - 100);
    k.Proz = r.Mzp;
    k.Marb = 1;
    // When both accounts are the same, the 201 posting already carries these minutes.
    k.MinMarb = std::string_view(zgs) != std::string_view(mzp) ? len : 0;
    if (!Post(konten, k)) return false;
  } else if (!r.Mzk.empty() && !plain(r.Mzk, 102)) {
    return false;
  }
  return true;
}

int32_t Berechne(const ZaZuMeldung& m, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr, bool listVariant) {
  // An entry that is not to be valued counts as done, so the caller goes on with the next one.
  if (m.Stdgr != stdgr || m.ZaZu == 0 || m.Bereitschaft == 1 || m.Zs1Num.empty() || m.Zpz.empty() ||
      (m.Aza == 'G' && m.GltZulage == 0))
    return 1;
  // With an empty list key the lookup may also fall back on the rules for any list.
  const char* lst = listVariant ? m.Lst.c_str() : "";
  // Every minute is valued once, by the best rule that covers it; the walk
  // always moves forward, so it ends.
  int32_t cur = m.Von;
  while (cur < m.Bis) {
    ZaZuRegelInfo r;
    int32_t start = 0, stop = 0;
    int32_t rc = ZaZuFindeRegel(&r, m.Zs1Num, m.Zpz, lst, m.Fcd, cur, m.Bis, &start, &stop);
    if (rc == kRegelFehler) return 0;
    if (rc == 0) return 1;
    if (!PostSpan(Span{m, r, stop - start, stdgr}, konten, vr1, listVariant)) return 0;
    // Minutes without a rule are skipped, not posted: with rules 1200-1320 and 1380-1500, an entry
    // 1200-1500 gives two spans of 120, the second found from 1320 on.
    cur = stop;
  }
  return 1;
}

}  // namespace

int32_t ZaZuBerechneMeldung(const ZaZuMeldung& m, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr) {
  Trace("Stundengrenze = %d, ZaZu = %d, Bereitschaft = %d\n", m.Stdgr, m.ZaZu, m.Bereitschaft);
  return Berechne(m, konten, vr1, stdgr, false);
}

int32_t ZaZuBerechneMeldungLst(const ZaZuMeldung& m, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr) {
  return Berechne(m, konten, vr1, stdgr, true);
}

// A null list is done at once. The first failure ends the run, and postings already appended
// remain.
int32_t ZaZuBerechne(const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten, const Vr1Satz* vr1, int32_t stdgr) {
  if (liste) {
    for (const ZaZuMeldung& m : liste->entries) {
      if (ZaZuBerechneMeldung(m, konten, vr1, stdgr) == 0) {
        ZaZuFreeRegeln();
        return 0;
      }
    }
  }
  ZaZuFreeRegeln();
  return 1;
}

int32_t ZaZuSummeMehrarbeit(const ZaZuKontenListe* konten, int32_t stdgr, int32_t* minuten) {
  *minuten = 0;
  if (!konten) return 0;
  bool found = false;
  int32_t s101 = 0, s201 = 0, s102 = 0, s202 = 0;
  for (const ZaZuKonto& k : konten->entries) {
    if (k.Zabh != 1 || k.Marb != 1 || k.Stdgr != stdgr) continue;
    found = true;
    switch (k.Nummer) {
      case 101: s101 += k.MinMarb; break;
      case 201: s201 += k.MinMarb; break;
      case 102: s102 += k.MinMarb; break;
      case 202: s202 += k.MinMarb; break;
      default: break;
    }
  }
  if (!found) return 0;
  // The four sums are alternative views of the same overtime, so the first that is not 0 is taken
  // and they are never added: 120 under 101 and 120 under 102 give 120.
  for (int32_t s : {s101, s201, s102, s202}) {
    if (s != 0) {
      *minuten = s;
      break;
    }
  }
  return 1;
}

}  // namespace qel
