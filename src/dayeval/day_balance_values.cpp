/*
 * Turns the day's named sums into target, frames, counted presence, flexi credit, overtime, breaks
 * and missing time, stored in the day's QelSatz and posted to accounts along the way. One
 * ValuesRun carries two running numbers through the steps: Presence sets A, AboveTarget derives X
 * from it, Flexi takes its share of X and Overtime steps the rest. The order of the steps is
 * fixed, because several of them change the shift, the parts or the target that later ones read.
 * DayBalanceValues runs the chain once, or a second time when Breaks asks for it.
 */
#include "dayeval/day_balance_values.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "balance/year_working_time.h"
#include "common/time_text.h"
#include "dayeval/account_master.h"
#include "dayeval/accounting_period.h"
#include "dayeval/breaks.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_sums.h"
#include "dayeval/standby_sums.h"
#include "dayeval/typed_intervals.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "sql/dayeval/year_working_time.h"

namespace qel {

namespace {

// Both dates belong to the model, and an end of 0 leaves it open.
bool YearModel(const PersonDay& at, const DayState& d) {
  const JazSatz& j = d.aktJazSatz;
  const int32_t day = at.date;
  return !j.JazMod.empty() && j.JazBeg <= day && (j.JazEnd == 0 || day <= j.JazEnd);
}

// Both calls work on the same local copy in turn, so the second starts from what the first left
// and the caller's value stays untouched.
int32_t YearTarget(const PersonDay& at, int32_t t) {
  SQLSubNek327TagMjs(at.pnr, at.date, &t);
  calcJazSoll(at.pnr, at.date, &t);
  return t;
}

// The state one run of the day's values works on.
struct ValuesRun {
  // These are references into the day state: what a step writes to azv, q or t is still there for
  // the next step and for the second run. Only bookings and keepsVhs are fixed at construction.
  const PersonDay& at;
  DayState& d;
  AzvSatz& azv;
  const AzpSatz& azp;
  const PsmSatz& psm;
  QelSatz& q;
  FcdSollTeile& t;
  const bool bookings;
  const bool keepsVhs;
  int32_t A = 0;  // the counted presence
  int32_t X = 0;  // what is left above the target

  ValuesRun(const PersonDay& at_, DayState& d_)
      : at(at_),
        d(d_),
        azv(d_.aktAzvSatz),
        azp(d_.aktAzpSatz),
        psm(d_.aktPsmSatz),
        q(d_.aktQelSatz),
        t(d_.AbwTeile),
        bookings(!d_.vNek321Bch.empty()),
        keepsVhs(d_.lVhsTeil1 == 1 || d_.lVhsTeil2 == 1 || d_.lVhsTeil3 == 1) {}

  // Minutes of the shift's values: a sum or difference out of 32 bits is
  // reported as the shift's.
  static int32_t Shift(int64_t v) { return DayMinutes(v, kFehlerSchichtLesen, "SQLReadNek140Azv"); }

  bool zwt(int p, int32_t z) const { return t.Zwt[p] == z; }
  bool anyPart(int32_t z) const { return t.Zwt[0] == z || t.Zwt[1] == z || t.Zwt[2] == z; }
  // Looks at parts 2 and 3 only; part 1 is asked with zwt(0, z).
  bool half(int32_t z) const { return t.Zwt[1] == z || t.Zwt[2] == z; }

  // The day's target, and the shift's and the year model's targets posted.
  void Targets() {
    d.lSollTag = Shift(static_cast<int64_t>(azv.AzvSol) + (zwt(0, 17) ? t.Teil[0].Vhs : 0));
    Trace("AzvSol: %ld\n", static_cast<long>(azv.AzvSol));
    Trace("savedAzvSol: %ld\n", static_cast<long>(d.savedAzvSol));
    const bool jaz = YearModel(at, d);
    if (jaz) d.lSollTag = YearTarget(at, d.lSollTag);

    // The posted target prefers the saved one, with 0 meaning none saved, while lSollTag starts
    // from the current AzvSol. The two can differ, so the year model is applied to each of them
    // separately.
    const int32_t T0 = d.savedAzvSol != 0 ? d.savedAzvSol : azv.AzvSol;
    AddKonto(d.aktBsdSatz.BsdZkt, T0, 1);
    if (jaz) {
      const int32_t y = YearTarget(at, T0);
      if (y > 0) AddKonto("JHS", y, 1);
    }
  }

  // How much of the day the flexi window and the work frame can take.
  void Frames() {
    int64_t sumMin = 0, paidMin = 0;
    for (const FcdSollTeil& p : t.Teil) {
      sumMin += p.Min;
      if (p.Bez == 1) paidMin += p.Min;
    }
    // Window lengths, end less start, kept in 64 bits so that the range check in Shift sees the
    // true result.
    const int64_t glt = static_cast<int64_t>(azv.AzvGlb) - azv.AzvGlv,
                  mab = static_cast<int64_t>(azv.AzvMab) - azv.AzvMav;
    // Here neither frame depends on the target, and the parts' minutes are a lower bound. With glt
    // 600, mab 720, a pause of 30 and parts of 480 the flexi frame is 570 and the overtime frame
    // 690 - 570 = 120.
    if (zwt(0, 21)) {
      d.lGleitRahmen = Shift(std::max(glt - d.lPauseTag, sumMin));
      d.lMehrRahmen = Shift(std::max<int64_t>(std::max(mab - d.lPauseTag, sumMin) - d.lGleitRahmen, 0));
      return;
    }
    if (azv.AzvGlt != 3) {
      // Paid parts already cover some of the target, so only the rest needs room in the window:
      // glt 600, target 480, a paid part of 240 and a pause of 30 leave 600 - 240 - 30 = 330.
      d.lGleitRahmen = Shift(glt - (d.lSollTag - paidMin) - d.lPauseTag);
    } else if (zwt(0, 14)) {
      d.lGleitRahmen = Shift(glt - d.lSollTag - d.lPauseTag);
    } else {
      // A copy, so that the lowered target reaches only this call and the day's shift keeps its
      // own.
      AzvSatz lowered = azv;
      lowered.AzvSol = Shift(lowered.AzvSol - sumMin);
      d.lGleitRahmen = ArbeitszeitImFenster(d.vBupBer, lowered);
    }
    // Must come before the overtime frame is worked out: a negative flexi frame would be
    // subtracted there and widen it.
    d.lGleitRahmen = std::max(d.lGleitRahmen, 0);
    d.lMehrRahmen =
        azv.AzvGlt == 3 ? ZeitAusserhalbKern(d.vBupBer, azv) : Shift(mab - d.lGleitRahmen - d.lSollTag - d.lPauseTag);
    d.lMehrRahmen = std::max(d.lMehrRahmen, 0);
  }

  // The counted presence A and the presence values of the day.
  void Presence() {
    q.QelVab = getBupSum("ARB VOR");
    q.QelNae = getBupSum("ARB NACH");
    q.QelVtk = q.QelNtk = 0;

    A = Shift(static_cast<int64_t>(getBupSum("UST")) + getBupSum("BEZ") + getBupSum("GLT") + getBupSum("BRS") -
              getBupSum("UNTBR PSE"));

    if ((azp.AzpVhm == 1 || azp.AzpVhm == 2) && d.bSollFuellNotiz == 1 && anyPart(19)) {
      // O is what the presence without the BEZ sum has above the target: A 600, BEZ 60 and target
      // 480 give 60. A was summed before this and is not changed by the correction.
      const int32_t O = Shift(static_cast<int64_t>(A) - getBupSum("BEZ") - d.lSollTag);
      if (O > 0) {
        addBupsum(-O, "BEZ");
        if (t.FcdFuell.FcdFcd == 2) addEditSysZkt(O, 2, 1);
      }
    }

    int64_t a = static_cast<int64_t>(A) + d.lAbwesenheitIst - t.Bez;
    // Taking a flagged part off twice turns a plus into a minus: a part of 60 minutes lowers the
    // total by 120.
    for (int p = 0; p < 3; ++p)
      if (t.Aka[p] == 1) a -= 2 * static_cast<int64_t>(t.Teil[p].Min);
    const int32_t pse = getBupSum("PSE");
    // Only the excess over the PSE sum is added: a fill pause of 45 against 30 adds 15.
    if (d.lFuellPause != 0 && d.lFuellPause > pse) a += static_cast<int64_t>(d.lFuellPause) - pse;
    A = Shift(std::max<int64_t>(a, 0));

    if (azp.AzpMax > 0) {
      q.QelMax = Shift(static_cast<int64_t>(std::min(A, azp.AzpMax)) - q.QelBez);
      q.QelSoi = Shift(std::max<int64_t>(static_cast<int64_t>(A) - azp.AzpMax, 0));
      if (q.QelSoi != 0) addBupsum(q.QelSoi, "UNB");
    } else {
      q.QelSoi = 0;
      q.QelMax = Shift((anyPart(14) || anyPart(22)) ? static_cast<int64_t>(A) - q.QelBez - q.QelMtk
                                                    : static_cast<int64_t>(A) - getBupSum("NOT_ANW") - q.QelMtk);
    }
    // The cap comes last because QelSoi above needs the uncapped A: 620 against a maximum of 600
    // leaves 20 there. Without bookings A stays uncapped.
    if (bookings && azp.AzpMax > 0) A = std::min(A, azp.AzpMax);
  }

  // The shift's Vhs minutes on balance 3 when the rule keeps them whole.
  void VhsWhole() {
    if (azp.AzpVhm != 1 || (azv.AzvVhs <= 0 && d.savedAzvVhs <= 0)) return;
    int32_t v = 0;
    if (d.lVhsTeil1 == 1) {
      v = t.Teil[0].Vhs;
      if (zwt(0, 15)) A = Shift(static_cast<int64_t>(A) - azv.AzvVhs);
    } else if (d.lVhsTeil2 == 1 || d.lVhsTeil3 == 1) {
      const int64_t share = static_cast<int64_t>(t.Teil[1].Vhs) + t.Teil[2].Vhs;
      // The parts' share counts in full, and the presence fills up the rest of the shift's Vhs
      // minutes. With AzvVhs 60, a share of 30 and A 400, v is 30 + 30 = 60, A becomes 340 and
      // AzvVhs 30.
      v = Shift(share + std::min<int64_t>(A, std::max<int64_t>(azv.AzvVhs - share, 0)));
      A = Shift(static_cast<int64_t>(A) - azv.AzvVhs);
      azv.AzvVhs = Shift(azv.AzvVhs - share);
    } else if (d.savedAzvVhs > 0) {
      v = Shift(std::min<int64_t>(static_cast<int64_t>(A) - (t.Teil[0].Bez == 1 ? t.Teil[0].Min : 0), d.savedAzvVhs));
      A = Shift(static_cast<int64_t>(A) - v);
    } else {
      v = std::min(A, azv.AzvVhs);
      A = Shift(static_cast<int64_t>(A) - v);
    }
    addEditSysZkt(v, 3, 1);
  }

  // What is left above the target, and the Vhs minutes taken from it.
  void AboveTarget() {
    // Presence between the lowered target and the saved one is no surplus: target 240, saved 480
    // and A 300 raise the target to 300, which makes X 0.
    if (zwt(0, 2) && d.lSollTag <= d.savedAzvSol && A > d.lSollTag) d.lSollTag = std::min(A, d.savedAzvSol);
    if (zwt(0, 17) && A > d.lSollTag) d.lSollTag = std::min(A, d.savedAzvSol);

    const bool ustOnly = !anyPart(14) && azp.AzpZgs == 1440 && d.aktVr1Satz.Vr1Fhl.empty();
    X = Shift(static_cast<int64_t>(A) - d.lSollTag);
    if (ustOnly) {
      const int32_t U = Shift(static_cast<int64_t>(getBupSum("UST VOR")) + getBupSum("UST NACH"));
      X = Shift(static_cast<int64_t>(A) - U - d.lSollTag);
      // A shortfall left after taking out U lowers the target itself: A 500, U 60 and target 480
      // give X -40 and a target of 440.
      if (U != 0 && X < 0) d.lSollTag = Shift(static_cast<int64_t>(d.lSollTag) + X);
    }

    // Undoes the reduction VhsWhole may have made, and one left over from a first run.
    if (d.savedAzvVhs != 0) azv.AzvVhs = d.savedAzvVhs;

    if (azp.AzpVhm == 2 && azv.AzvVhs > 0 && (X > 0 || keepsVhs)) {
      int64_t s = 0;
      if (keepsVhs)
        for (const FcdSollTeil& p : t.Teil)
          if (p.Bez == 1) s += p.Vhs;
      // The paid parts' Vhs minutes are the floor and AzvVhs limits what the surplus adds. With s
      // 30 and AzvVhs 60, an X of 20 gives 50, and an X of -100 still gives 30.
      const int32_t v = Shift(keepsVhs && s > 0 ? std::max<int64_t>(s, std::min<int64_t>(s + X, azv.AzvVhs))
                                                : std::min(X, azv.AzvVhs));
      if (!(half(16) || half(18) || zwt(0, 17))) X = Shift(static_cast<int64_t>(X) - v);
      addEditSysZkt(v, 3, 1);
    }
  }

  // The flexi credit or debit on balance 1.
  void Flexi() {
    int64_t g = static_cast<int64_t>(std::min(X, d.lGleitRahmen)) - d.lAbzugSaldo1;
    if (g < 0) {
      for (const FcdSollTeil& p : t.Teil)
        if (p.Bez == 0 && p.Inf == 0) g += p.Min;
      // An upper bound: unpaid parts lessen a debit, never turn it into a credit.
      g = std::min<int64_t>(g, 0);
    }
    int32_t G = Shift(g);
    if (azp.AzpZgs > 0) G = std::min(G, azp.AzpZgs);
    if (azp.AzpZgs == 0) G = -d.lAbzugSaldo1;
    if (azp.AzpZgs == 1440 && d.aktVr1Satz.Vr1Fhl.empty())
      X = getBupSum("UST VOR") + getBupSum("UST NACH");
    else
      X = Shift(static_cast<int64_t>(X) - G - d.lAbzugSaldo1);
    q.QelZgs = G > 0 ? G : 0;
    q.QelZsd = G < 0 ? -G : 0;
    int32_t fhlSnr = 0;
    const bool fhlIsFlexi = ZktSaldoNr(d.aktVr1Satz.Vr1Fhl, &fhlSnr) == 1 && fhlSnr == 1;
    // A credit is posted whatever Vr1Fhl holds. A debit is held back when Vr1Fhl names an account
    // outside balance 1, because MissingTimeAndSums posts the missing time to that account.
    if (G != 0 && (G > 0 || d.aktVr1Satz.Vr1Fhl.empty() || fhlIsFlexi)) {
      addEditSysZkt(q.QelZgs - q.QelZsd, 1, 1);
      for (int p = 0; p < 3; ++p)
        if (t.Zwt[p] == 14 || t.Zwt[p] == 22)
          t.Teil[p].Min = Shift(static_cast<int64_t>(t.Teil[p].Min) - q.QelZgs + q.QelZsd);
      if (zwt(0, 21)) t.Teil[0].Min = Shift(static_cast<int64_t>(t.Teil[0].Min) - G);
    }
  }

  // The overtime of the day, stepped by the rule.
  void Overtime() {
    if (X <= 0 && d.lAbzugSaldo2 == 0) return;
    int32_t M = d.lMehrRahmen;
    // The frame caps the overtime unless it is 0 while AzpZgs is at least 1, or AzpZgs itself is
    // 0. X 100 with a frame of 60 gives 60, but 100 when AzpZgs is 0.
    if (X <= d.lMehrRahmen || (d.lMehrRahmen == 0 && azp.AzpZgs >= 1) || (azp.AzpZgs == 0 && X >= 1)) M = X;
    Trace("QelMax: %ld   tmpMabZeit: %ld\n", static_cast<long>(q.QelMax), static_cast<long>(M));
    const int64_t counted = static_cast<int64_t>(M) + q.QelZgs - q.QelZsd;
    // The flexi result counts toward the minimum: with AzpMin 30, an M of 20 survives beside a
    // credit of 15 but is dropped, also from QelMax, when there is none.
    if (counted > 0 && counted < azp.AzpMin) {
      q.QelMax = Shift(static_cast<int64_t>(q.QelMax) - M);
      M = 0;
    }
    q.QelMab = RundeZeit(-1, M, azp.AzpMtk, 0, azp.AzpMtk <= 0 ? 1 : 0);
    q.QelMtk = Shift(std::abs(static_cast<int64_t>(q.QelMab) - M));
    d.lMabGerundet = q.QelMab;
  }

  // The target and the breaks of the day; the paid breaks posted on the
  // first run. True when the paid breaks make a second run.
  bool Breaks(int run, int32_t* paidBreaks) {
    q.QelSol = d.savedAzvSol != 0 ? d.savedAzvSol : azv.AzvSol;
    const int32_t pse = getBupSum("PSE");
    // Without bookings and without a PSE sum the break is 0 even if a fill pause is set; otherwise
    // the fill pause outranks the sum.
    q.QelPse = (!bookings && pse < 1) ? 0 : (d.lFuellPause != 0 ? d.lFuellPause : pse);
    if (psm.PsmGkz == 1) q.QelPse += getBupSum("BREAK");

    if (psm.PsmAnw > q.QelMax || psm.PsmZkt.empty()) {
      q.QelPbz = 0;
      return false;
    }
    q.QelPbz = std::min(q.QelPse, psm.PsmBez);
    // The amount goes back to the caller, which posts it again after it has restored the list for
    // the second run.
    if (run == 1) {
      *paidBreaks = q.QelPbz;
      AddKonto(psm.PsmZkt, q.QelPbz, 1);
    }
    return psm.PsmZsb == 1 && run == 1;
  }

  // The missing time and the day's named sums.
  void MissingTimeAndSums() {
    int64_t missing = 0;
    // The two deductions only decide whether time is missing; the amount itself is target less A.
    if (static_cast<int64_t>(A) - d.lAbzugSaldo1 - d.lAbzugSaldo2 < d.lSollTag)
      missing = static_cast<int64_t>(d.lSollTag) - A;
    missing -= getBupSum("NOT_FHL");
    for (const FcdSollTeil& p : t.Teil)
      if (p.Bez == 0 && p.Inf == 0) missing -= p.Min;
    const int32_t m = Shift(std::max<int64_t>(missing, 0));
    if (!d.aktVr1Satz.Vr1Fhl.empty()) {
      q.QelFhz = 0;
      AddKonto(d.aktVr1Satz.Vr1Fhl, -m, 1);
    } else {
      q.QelFhz = m;
    }
    q.QelUnb = getBupSum("UNB");

    AddKonto("PAU", q.QelPse, 0);
    AddKonto("FEH", m, 0);
    AddKonto("BZA", q.QelBez, 1);
    if (d.aktFcdSatz.FcdBza != 0) AddKonto("SNR", q.QelBez, 0);
    // Must follow the BZA and SNR postings, which take QelBez without the Vhs minutes.
    if (!(zwt(0, 15) || zwt(0, 17) || zwt(0, 19) || half(16) || half(19)))
      q.QelBez = Shift(static_cast<int64_t>(q.QelBez) + t.Teil[0].Vhs + t.Teil[1].Vhs + t.Teil[2].Vhs);
    AddKonto("UNB", q.QelUnb, 0);
    for (const char* key : {"ARB VOR", "ARB NACH"}) {
      const int32_t v = getBupSum(key);
      if (v == 0) continue;
      AddKonto("IST", v, 0);
      AddKonto("UNB", v, 0);
    }
    AddKonto("NVZ", q.QelSoi, 0);
  }
};

}  // namespace

void DayBalanceValues(const PersonDay& at, DayState& d) {
  ValuesRun v(at, d);
  EvaluateStandbyOnSums(d.PBEREITSCHAFT);

  // The second run replaces the first run's postings: the list as it stood
  // before the first run, with only the paid breaks of the first run.
  const ZaZuKontenListe* start = d.vZaZuKonten;
  // Tells a day without a list from one with an empty list. The copy is by value because the list
  // itself is freed before the second run.
  const bool hadList = start != nullptr;
  const ZaZuKontenListe before = hadList ? *start : ZaZuKontenListe{};

  int32_t paidBreaks = 0;
  for (int run = 1; run <= 2; ++run) {
    if (run == 2) {
      d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
      if (hadList) d.vZaZuKonten = new ZaZuKontenListe(before);
      AddKonto(v.psm.PsmZkt, paidBreaks, 1);
    }
    v.Targets();
    // The second run keeps the pause measured before the first.
    if (run == 1) d.lPauseTag = v.bookings ? getPseSum() : 0;
    v.Frames();
    v.Presence();
    v.VhsWhole();
    v.AboveTarget();
    v.Flexi();
    v.Overtime();
    if (!v.Breaks(run, &paidBreaks)) break;
    BreaksBecomePaidSums();
  }

  // Outside the loop, so these postings are made once, from the values of the last run.
  v.MissingTimeAndSums();
  d.lRestStunden = 0;
  if (d.aktBsvSatz.Agv == 5) GetRestStunden(at.pnr, at.date, &d.aktBsvSatz, &d.lRestStunden);
}

}  // namespace qel
