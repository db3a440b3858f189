/*
 * Sets the employee's standby lines against the day's typed intervals and books the result. The
 * evaluation rewrites the shared interval array and named sums in Day() in three passes: uncovered
 * standby at the ends of the day, then presence inside a line, then the comes that were stretched
 * only for the calculation. The passes that append intervals sort the array first, note its length
 * and use indices, so a pass does not walk the intervals it adds. The posting step works on a
 * separate entry list and turns its standby entries into account postings, choosing account and
 * minutes by the kind of line, Bm1Bsa.
 */
#include "dayeval/standby_evaluation.h"

#include <algorithm>
#include <string>

#include "common/time_text.h"
#include "dayeval/day_state.h"
#include "dayeval/day_sums.h"
#include "dayeval/typed_intervals.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {
namespace {

int32_t WeightedDuration(int32_t a, int32_t b, int32_t p) { return BerechneDauer(a, b, p, 1, 1); }

// Appends an interval; AddBupBer may move the array, so callers hold indices.
void Add(int32_t von, int32_t bis, const char* fcd, const char* typ, const char* kst, int32_t prozent) {
  char a[kHHMMTextSize], b[kHHMMTextSize];
  MinToHHMM(von, a);
  MinToHHMM(bis, b);
  AddBupBer(a, b, fcd, typ, kst, prozent);
}

// Standby outside the day's pairs: before the first and after the last.
void StandbyOutsidePairs(PBEREITSCHAFT rec) {
  std::vector<BupBerSatz>& v = Day().vBupBer;
  SortBupBer(v);
  const std::size_t n = v.size();
  for (const Bm1Satz& l : rec->vNek157Bm1) {
    if (l.Bm1Bsa == 2) continue;
    const int32_t s = l.Bm1Uvo, e = l.Bm1Ubi;
    const bool anw = l.Bm1Anw != 0;
    const char* text = anw ? "BRS ABW" : "BRS UNB";
    if (n == 0) {
      Add(s, e, "", text, rec->Kst, l.Bm1Gew);
      if (anw) addBupsum(WeightedDuration(s, e, l.Bm1Gew), "BRS");
      continue;
    }
    const int32_t pf = BupBerVon(v[0]);
    if (s < pf) {
      const int32_t b = std::min(e, pf);
      Add(s, b, "", text, rec->Kst, l.Bm1Gew);
      if (anw) addBupsum(WeightedDuration(s, b, l.Bm1Gew), "BRS");
    }
    // Read again for each line, because an earlier line may have stretched the last interval; that
    // one is then no longer of zero length and takes the other branch.
    const int32_t lf = BupBerVon(v[n - 1]), lt = BupBerBis(v[n - 1]);
    if (lt < e) {
      if (lf == lt && v[n - 1].FcdTyp == 21) {  // an open come runs to the end of the standby
        BupBerSatz& p = v[n - 1];
        // The flag makes CallOuts pass over this interval and lets ReopenStretchedComes find it
        // afterwards.
        p.Bereitschaft = 1;
        p.Prozent = l.Bm1Gee;
        SetBupBerZeit(p, lf, e);
        if (anw) addBupsum(WeightedDuration(lf, e, l.Bm1Gee), "BRS");
      } else {
        const int32_t a = std::max(s, lt);
        Add(a, e, "", text, rec->Kst, l.Bm1Gew);
        if (anw) addBupsum(WeightedDuration(a, e, l.Bm1Gew), "BRS");
      }
    }
  }
}

// Presence during standby becomes call-out time, cut at the line's bounds.
void CallOuts(PBEREITSCHAFT rec) {
  std::vector<BupBerSatz>& v = Day().vBupBer;
  SortBupBer(v);
  const std::size_t n = v.size();
  for (const Bm1Satz& l : rec->vNek157Bm1) {
    if (l.Bm1Bsa != 1 && l.Bm1Bsa != 2) continue;
    const int32_t s = l.Bm1Uvo, e = l.Bm1Ubi;
    for (std::size_t i = 0; i < n; ++i) {
      if (v[i].Bereitschaft || v[i].Typ == "PSE") continue;
      const bool pause = v[i].Typ == "BREAK";
      std::string text = "BRS ANW";
      // Kind 1 values the call-out at its own weight Bm1Gee; kind 2 leaves the interval what the
      // standby share does not take, so Bm1Gew 25 gives 75 percent.
      int32_t w = l.Bm1Bsa == 1 ? l.Bm1Gee : 100 - l.Bm1Gew;
      bool counted = l.Bm1Bsa == 1;
      if (pause) {
        v[i].Abwesend = 1;
        if (l.Bm1Bsa == 1) {
          w = l.Bm1Gew;
          text = l.Bm1Anw != 0 ? "BRS ABW" : "BRS UNB";
          counted = false;
        }
      }
      const int32_t pf = BupBerVon(v[i]), pt = BupBerBis(v[i]);
      // Copies, because Add may move the array and SetBupBerZeit changes the interval, while the
      // split-off parts still need the original values.
      const Fixed<3> fcd = v[i].Fcd;
      const Fixed<20> typ = v[i].Typ;
      const Fixed<30> kst = v[i].Kst;
      const int32_t prozent = v[i].Prozent;
      int32_t a = 0, b = 0;
      if (s <= pf && pt <= e) {
        BupBerSatz& p = v[i];
        p.Typ = text;
        p.Prozent = w;
        p.Bereitschaft = 1;
        if (l.Bm1Bsa == 1) p.Kz = counted ? '-' : 'B';
        UpdateBupBerMinuten(p);
        a = pf;
        b = pt;
      } else if (pf < s && s < pt && pt <= e) {
        SetBupBerZeit(v[i], pf, s);
        Add(s, pt, fcd, text.c_str(), kst, w);
        a = s;
        b = pt;
      } else if (pf < s && pt > e) {
        SetBupBerZeit(v[i], pf, s);
        Add(s, e, fcd, text.c_str(), kst, w);
        Add(e, pt, fcd, typ, kst, prozent);
        a = s;
        b = e;
      } else if (s <= pf && pf <= e && e < pt) {
        SetBupBerZeit(v[i], e, pt);
        Add(pf, e, fcd, text.c_str(), kst, w);
        a = pf;
        b = e;
      } else {
        continue;
      }
      // Kind 1 moves the minutes out of "UST" and into "BRS" at the call-out weight; kind 2 only
      // takes the standby share out of "UST", and only when Bm1Ein is 2.
      if (l.Bm1Bsa == 1 && counted) {
        if (text == "BRS ANW") addBupsum(-(b - a), "UST");
        addBupsum(WeightedDuration(a, b, w), "BRS");
      } else if (l.Bm1Bsa == 2 && l.Bm1Ein == 2 && !pause) {
        // A break is no presence, so it has no standby share to give up (as with kind 1).
        addBupsum(-WeightedDuration(a, b, l.Bm1Gew), "UST");
      }
    }
  }
}

// An open come stretched to a line's end is an open come again.
void ReopenStretchedComes(PBEREITSCHAFT rec) {
  std::vector<BupBerSatz>& v = Day().vBupBer;
  SortBupBer(v);
  const std::size_t n = v.size();
  for (const Bm1Satz& l : rec->vNek157Bm1) {
    if (l.Bm1Bsa == 2) continue;
    for (std::size_t i = 0; i < n; ++i) {
      BupBerSatz& p = v[i];
      if (!p.Bereitschaft || (p.FcdTyp != 21 && p.FcdTyp != 30) || BupBerBis(p) != l.Bm1Ubi) continue;
      const int32_t pf = BupBerVon(p);
      // Only the interval goes back to zero length and 100 percent; the "BRS" minutes added for
      // the stretch stay in the sums.
      p.Bereitschaft = 0;
      p.Prozent = 100;
      SetBupBerZeit(p, pf, pf);
    }
  }
}

}  // namespace

// The order of the passes matters: a come reopened before CallOuts would be an unflagged interval
// of zero length inside the line and would be retyped as a call-out.
void BewerteBereitschaft(PBEREITSCHAFT rec) {
  if (!rec) return;
  StandbyOutsidePairs(rec);
  CallOuts(rec);
  ReopenStretchedComes(rec);
}

int32_t BucheBereitschaft(PBEREITSCHAFT rec, const ZaZuMeldungsListe* liste, ZaZuKontenListe** konten) {
  if (!rec || !liste) return 1;
  for (const ZaZuMeldung& m : liste->entries) {
    if (m.Bereitschaft != 1) continue;
    for (const Bm1Satz& l : rec->vNek157Bm1) {
      if (!(l.Bm1Uvo <= m.Von && m.Bis <= l.Bm1Ubi)) continue;
      int32_t minuten = 0;
      const char* konto = "";
      if (l.Bm1Bsa == 1) {
        minuten = m.Dauer;
        konto = m.Abwesend == 0 ? l.Bm1Zke.c_str() : l.Bm1Zkt.c_str();
      } else if (l.Bm1Bsa == 2) {
        minuten = WeightedDuration(m.Von, m.Bis, l.Bm1Gew);
        konto = l.Bm1Zkt.c_str();
      }
      // Lines of other kinds also end here, as their minutes stay 0.
      if (minuten <= 0 || konto[0] == '\0') continue;
      ZaZuKonto k;
      k.Konto = konto;
      k.Kst = rec->Kst;
      k.Nummer = kKontoDirekt;
      k.Minuten = k.Inhalt = minuten;
      if (ZaZuAddKonto(konten, k) != 1) {
        // The day's postings would be written without its standby: say so.
        WriteErrorLog(0, "BucheBereitschaft", Run().szPnr, Run().lDatum, 2001, "ZaZuAddKonto", kLogTypNone);
        return 0;
      }
    }
  }
  return 1;
}

}  // namespace qel
