#include "dayeval/hour_limits.h"

#include <algorithm>
#include <cstdint>

#include "dayeval/day_absence.h"
#include "dayeval/supplement_rules.h"
#include "dayeval/supplement_valuation.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {
namespace {

int32_t Weighted(int32_t m, int32_t q) { return (m * q + 50) / 100; }

bool Post(ZaZuKontenListe** konten, ZaZuKonto k, const char* konto, int32_t nummer, int32_t inhalt, int32_t proz) {
  k.Konto = konto;
  k.Nummer = nummer;
  k.Inhalt = inhalt;
  k.Proz = proz;
  return ZaZuAddKonto(konten, k) == 1;
}

// The walk over the bands of the day's limit rows.
class Bands {
 public:
  Bands(const ZaZuTagParam& p, ZaZuMeldungsListe* liste, ZaZuKontenListe** konten)
      : p_(p), rows_(*p.Bs1), liste_(liste), konten_(konten) {}

  int32_t Valuate() {
    const Bs1Satz& first = rows_.front();
    glt_ = first.Bs1Glt != 0;
    vhs_ = first.Bs1Vhs != 0;
    sos_ = p_.Bsd && p_.Bsd->BsdSoS != 0;
    const DayAbsence abw = AbsenceOfParam(p_, vhs_);
    basis_ = abw.Basis;

    lower_ = p_.TagSoll;
    while (idx_ < rows_.size() && rows_[idx_].Bs1Std <= basis_) {
      if (rows_[idx_].Bs1Std > lower_) lower_ = rows_[idx_].Bs1Std;
      ++idx_;
    }
    if ((abw.Zwt1 == 2 || abw.Zwt1 == 17) && lower_ < basis_) lower_ = basis_;
    if (vhs_) lower_ += abw.AzvVhs;
    if (idx_ >= rows_.size()) return kStdgrKeine;
    limit_ = Limit();

    for (int pass = 1; pass <= 2 && !done_; ++pass) {
      for (int32_t i = 0; liste_ && i < liste_->count() && !done_;) {
        const bool mine = (liste_->entries[static_cast<std::size_t>(i)].Aza == 'M') == (pass == 2);
        bool again = false;
        if (mine && !Interval(i, again)) return kStdgrFehler;
        if (done_) break;
        if (again) continue;  // the band closed before the interval: the same one in the next band
        const bool last = i == liste_->count() - 1;
        // Closed only where the base meets the limit: a piece whose weighted
        // minutes overshoot it leaves the band open.
        if (basis_ == limit_ || (pass == 2 && last)) CloseBand();
        ++i;
      }
    }
    return kStdgrBewertet;
  }

 private:
  int32_t Limit() const { return rows_[idx_].Bs1Std + (sos_ ? p_.TagSoll : 0); }

  void CloseBand() {
    mehr_ = gebucht_ = 0;
    if (++idx_ >= rows_.size()) {
      done_ = true;
      return;
    }
    lower_ = limit_;
    limit_ = Limit();
  }

  ZaZuMeldung& At(int32_t i) { return liste_->entries[static_cast<std::size_t>(i)]; }

  bool Interval(int32_t i, bool& again) {
    const Bs1Satz& row = rows_[idx_];
    const int32_t keptBasis = basis_, keptMehr = mehr_;
    basis_ = ZaZuAddBasis(At(i), glt_, vhs_, basis_, &mehr_);
    Trace("Basis (1) = %d, GltZulage = %d\n", basis_, At(i).GltZulage);
    if (basis_ > limit_) {
      const ZaZuMeldung& m = At(i);
      const int32_t at = SplitPoint(m.Bis, m.Prozent, limit_, basis_);
      // Where the clock minutes that carry the minutes above the limit reach
      // back over the whole interval (a band an earlier piece overshot), the
      // band closes before it and the interval is visited again in the next.
      if (at <= m.Von) {
        basis_ = keptBasis;
        mehr_ = keptMehr;
        CloseBand();
        again = !done_;
        return true;
      }
      // The part above the limit is cut off and falls into the next band. No
      // whole clock minute above it: the interval stays as it is.
      if (at < m.Bis) {
        basis_ = keptBasis;
        mehr_ = keptMehr;
        if (ZaZuSplitMeldung(liste_, i, at, m.Bis) == 0) return false;
        At(i + 1).Zs1Num.clear();
        basis_ = ZaZuAddBasis(At(i), glt_, vhs_, basis_, &mehr_);
        Trace("Basis (2) = %d, GltZulage = %d\n", basis_, At(i).GltZulage);
      }
    }
    ZaZuMeldung& m = At(i);
    ZaZuSetModell(m, glt_, vhs_, row.Bs1Zsn, row.Bs1Zsm);
    m.Stdgr = limit_;

    if (!row.Bs1Zsn.empty() || !row.Bs1Zsm.empty()) {
      if (glt_) m.GltZulage = 1;
      if (!m.Lst.empty() && m.Lst != "0" && ZaZuBerechneMeldungLst(m, konten_, p_.Vr1, limit_) == 0) return false;
      if (ZaZuBerechneMeldung(m, konten_, p_.Vr1, limit_) == 0) return false;
    }

    if (basis_ > lower_) {
      int32_t excess = 0, v = 0;
      if (mehr_ - gebucht_ > 0 && ZaZuSummeMehrarbeit(*konten_, limit_, &v) == 1) {
        Trace("Mehr = %d, Mehrarbeitszeit = %d, Dauer = %d\n", mehr_, gebucht_, v);
        excess = mehr_ - gebucht_ - v;
      } else {
        excess = basis_ - lower_ - gebucht_;
      }
      if (excess > 0) {
        if (ZaZuBucheMehrarbeit(konten_, row, p_.Vr1, excess, limit_, m.Kst) == 0) return false;
        gebucht_ += excess;
      }
    }
    return true;
  }

  const ZaZuTagParam& p_;
  const std::vector<Bs1Satz>& rows_;
  ZaZuMeldungsListe* liste_;
  ZaZuKontenListe** konten_;
  bool glt_ = false, vhs_ = false, sos_ = false;
  std::size_t idx_ = 0;
  int32_t basis_ = 0, lower_ = 0, limit_ = 0, mehr_ = 0, gebucht_ = 0;
  bool done_ = false;  // no limit row left
};

}  // namespace

int32_t SplitPoint(int32_t bis, int32_t prozent, int32_t limit, int32_t basis) {
  // The weighted minutes above the limit turned back into clock minutes.
  const int64_t at = static_cast<int64_t>(bis) - BerechneDauer(limit, basis, prozent, 1, 0);
  return static_cast<int32_t>(std::max<int64_t>(at, INT32_MIN));
}

int32_t ZaZuAddBasis(const ZaZuMeldung& m, bool gltZulage, bool vhs, int32_t basis, int32_t* mehrarbeit) {
  switch (m.Aza) {
    case 'N':
    case 'Z': return basis + m.Dauer;
    case 'V': return vhs ? basis + m.Dauer : basis;
    case 'M': *mehrarbeit += m.Dauer; return basis + m.Dauer;
    case 'G':
      if (!gltZulage) return basis;
      *mehrarbeit += m.Dauer;
      return basis + m.Dauer;
    default: return basis;
  }
}

void ZaZuSetModell(ZaZuMeldung& m, bool gltZulage, bool vhs, const char* zsn, const char* zsm) {
  const char a = m.Aza;
  if (a == 'N' || a == 'Z' || (a == 'V' && vhs) || (a == 'H' && gltZulage))
    m.Zs1Num = zsn;
  else if (a == 'M' || a == 'X' || (a == 'G' && gltZulage))
    m.Zs1Num = zsm;
  else
    m.Zs1Num.clear();
}

int32_t ZaZuBucheMehrarbeit(ZaZuKontenListe** konten, const Bs1Satz& row, const Vr1Satz* vr1, int32_t minuten,
                            int32_t stdgr, const char* kst) {
  ZaZuKonto k;
  k.Kst = kst;
  k.Minuten = minuten;
  k.Marb = 1;
  k.Stdgr = stdgr;
  const int32_t p = row.Bs1Prz;
  if (p == 0) {
    if (!row.Bs1Zkm.empty() && !Post(konten, k, row.Bs1Zkm, 301, minuten, 0)) return 0;
    if (!row.Bs1Zkz.empty() && !Post(konten, k, row.Bs1Zkz, 302, minuten, 0)) return 0;
    return 1;
  }
  const bool zgs = vr1 && !vr1->Vr1Zgs.empty();
  const char* ot = zgs ? vr1->Vr1Zgs.c_str() : row.Bs1Zkm.c_str();
  if (ot[0] != '\0' && !Post(konten, k, ot, zgs ? 401 : 301, minuten, p)) return 0;
  if (p <= 100) {
    if (!row.Bs1Zkz.empty() && !Post(konten, k, row.Bs1Zkz, 302, Weighted(minuten, p), p)) return 0;
    return 1;
  }
  if (vr1 && !vr1->Vr1Mzp.empty()) return Post(konten, k, vr1->Vr1Mzp, 402, Weighted(minuten, p - 100), p) ? 1 : 0;
  if (!row.Bs1Zkz.empty() && !Post(konten, k, row.Bs1Zkz, 302, minuten, 100)) return 0;
  return 1;
}

int32_t ZaZuStundengrenzen(const ZaZuTagParam& p, ZaZuMeldungsListe* liste, ZaZuKontenListe** konten) {
  ZaZuFreeRegeln();
  if (!p.Bs1 || p.Bs1->empty()) return kStdgrKeine;
  int32_t rc = Bands(p, liste, konten).Valuate();
  ZaZuFreeRegeln();
  if (rc == kStdgrFehler) {
    // What was posted stays; the day must not pass as fully valued.
    WriteErrorLog(0, "ZaZuStundengrenzen", Run().szPnr, Run().lDatum, 2001, "ZaZuStundengrenzen", kLogTypNone);
  }
  return rc;
}

}  // namespace qel
