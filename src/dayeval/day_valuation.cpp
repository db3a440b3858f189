/*
 * Closes the day: stores the frame and the day record, then turns the typed intervals into account
 * postings. The intervals become a list that CheckAzArt works on before the balance row is
 * written, because the cut minutes it leaves belong in that row. Later steps fill the account
 * list, which AddEditZkb2 receives before it is freed. All of this works in place on the day
 * state, and adjusting the target can change the day's shift, so the order of the steps matters.
 * Both ways out free the lists and the standby record.
 */
#include "dayeval/day_valuation.h"

#include "common/civil_date.h"
#include "common/time_text.h"
#include "dayeval/account_posting.h"
#include "dayeval/day_accounts.h"
#include "dayeval/hour_limits.h"
#include "dayeval/interval_typing.h"
#include "dayeval/presence_accounts.h"
#include "dayeval/standby_evaluation.h"
#include "dayeval/typed_intervals.h"
#include "dayeval/working_time_rules.h"
#include "dayeval/zazu_lists.h"
#include "shared/day_balance_memory.h"
#include "shared/day_memory.h"
#include "shared/error_log.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_record.h"

namespace qel {

namespace {

void WriteDayRecord(const PersonDay& at, DayState& d) {
  RunState& r = Run();
  TagSatz& tag = d.aktTagSatz;
  FillLogSatz("Info: Vor SQLUpdateNek327TagFhl", at.pnr, at.date, 0, "", 0);

  // A day without presence inside a frame that the day before carried over
  // keeps its stored frame.
  if (d.szRahmenVonUhr == "1200" && d.szRahmenBisUhr == "1200" && HHMMToMin(tag.TagUhr) > 720) {
    TagSatz prev;
    // The day before must reach past today's noon: it ends today at "1400" (840 > 720), say, or on
    // a later date. Otherwise the noon-to-noon frame is stored.
    if (MemoReadNek327Tag(at.pnr, AddDays(at.date, -1), &prev) == 1 &&
        ((prev.TagBis == at.date && HHMMToMin(prev.TagEnd) > 720) || prev.TagBis > at.date)) {
      d.szRahmenVonUhr = tag.TagUhr;
      d.szRahmenBisUhr = tag.TagEnd;
    }
  }

  if (!r.bNurSaldo) {
    tag.TagVab = d.aktQelSatz.QelVab;
    tag.TagNae = d.aktQelSatz.QelNae;
    // The write may go with the day's zero-point update; a failure is then
    // reported when it is made.
    static const FailureReport kReport{"327TagUpd", 1036, "SQLUpdateNek327TabFhl"};
    // kReport is static, so its address stays good after this function returns, however late the
    // write is made.
    if (MemoUpdateNek327TagFhl(at.pnr, at.date, d.lRahmenVonDatum, d.szRahmenVonUhr, d.lRahmenBisDatum, 0,
                               d.szRahmenBisUhr, &tag, &kReport) != 1)
      ReportDb(at, kReport.text, kReport.errNr, kReport.func);
  }

  // The frame ends on the next day: that day's record starts after it. Only a
  // record that was read is written back.
  if (d.lRahmenBisDatum > at.date) {
    const int32_t N = d.lRahmenBisDatum;
    TagSatz next;
    const int32_t E = HHMMToMin(d.szRahmenBisUhr);
    // The next day is touched only if its own frame begins on that date and before this one ends:
    // an end at "0600" moves a start at "0500" to "0600".
    if (MemoReadNek327Tag(at.pnr, N, &next) == 1 && next.TagVon == N && E > HHMMToMin(next.TagUhr)) {
      const Fixed<4> start = d.szRahmenBisUhr;
      // If the next day would end before its new start, its end moves along, leaving an empty
      // frame instead of a reversed one.
      const Fixed<4> end = E > HHMMToMin(next.TagEnd) ? d.szRahmenBisUhr : next.TagEnd;
      if (!r.bNurSaldo) MemoUpdateNek327TagFhl(at.pnr, N, N, start, N, 0, end, &next);
    }
  }

  if (r.bStandardZeitraum && !r.bNurSaldo) MemoUpdateNek327TagLta(at.pnr, at.date);
  Trace("Zeitkontenbewertung in Nek331Zkb schreiben\n");
  // Set before either call of WriteDayBalance, so the row carries it on the short way out too.
  d.aktQelSatz.QelMab = d.lMabGerundet;
}

// Does nothing on a balance-only run, so the callers need no test of their own.
void WriteDayBalance(const PersonDay& at, const QelSatz& q) {
  RunState& r = Run();
  if (r.bNurSaldo) return;
  static const FailureReport kReport{"320QelInsUpd", 1035, "SQLUpdateNek320Qel"};
  if (MemoUpdateNek320Qel(at.pnr, at.date, 1, &q, r.bStandardZeitraum ? 1 : 0, kReport) != 1)
    ReportDb(at, kReport.text, kReport.errNr, kReport.func);
}

void FreeLists(DayState& d) {
  // The field takes the routine's result in place of the freed pointer, because ClearDayState
  // passes the same field to the same routine again.
  d.vZaZuMeldungen = ZaZuFreeMeldungen(d.vZaZuMeldungen);
  d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
}

// The day's target less what its notes credit.
int32_t AdjustedTarget(DayState& d, ZaZuTagParam& p) {
  FcdSollTeile& t = d.AbwTeile;
  AzvSatz& azv = d.aktAzvSatz;
  int32_t soll = d.lSollTag;
  // Without credited minutes the codes are not looked at, and the shift and lSollTag stay as they
  // are.
  if (d.lFcdSoll == 0) return soll;
  auto any = [&t](int32_t z) { return t.Zwt[0] == z || t.Zwt[1] == z || t.Zwt[2] == z; };
  auto half = [&t](int32_t z) { return t.Zwt[1] == z || t.Zwt[2] == z; };
  auto minusOf = [&](int32_t z, bool paidOnly, bool halvesOnly) {
    for (int k = halvesOnly ? 1 : 0; k < 3; ++k)
      if (t.Zwt[k] == z && (!paidOnly || t.Teil[k].Bez == 1)) soll -= t.Teil[k].Min;
  };
  // The first matching branch decides, so a whole-day code 1 or 2 hides whatever codes the halves
  // have.
  if (t.Zwt[0] == 1 || t.Zwt[0] == 2) {
    if (t.Teil[0].Bez == 1) soll -= t.Teil[0].Min;
  } else if (any(13)) {
    minusOf(13, false, false);
  } else if (any(14)) {
    for (const FcdSollTeil& part : t.Teil)
      if (part.Bez == 1) soll -= part.Min;
    // Parts marked in Aka are given back and also counted in AbzugAnw: a target of 480 with one
    // such paid part of 240 goes to 240 and back to 480, with AbzugAnw 240 higher.
    for (int k = 0; k < 3; ++k)
      if (t.Aka[k] == 1) {
        soll += t.Teil[k].Min;
        p.AbzugAnw += t.Teil[k].Min;
      }
  } else if (t.Zwt[0] == 15) {
    // Code 15 lowers the day's own target as well, which CheckAzArt later sees through the shift.
    // p.TagSoll keeps the earlier value: 480 less 120 leaves 360 in lSollTag and 480 in TagSoll.
    azv.AzvVhs = 0;
    d.lSollTag -= t.Teil[0].Min;
    azv.AzvSol = d.lSollTag;
    soll = azv.AzvSol;
  } else if (t.Zwt[0] == 17) {
    // Here the note's minutes become the target instead of reducing it, and TagSoll follows.
    azv.AzvVhs = 0;
    d.lSollTag = t.Teil[0].Min;
    azv.AzvSol = d.lSollTag;
    p.TagSoll = soll = azv.AzvSol;
  } else if (any(20)) {
    minusOf(20, false, false);
  } else if (any(22)) {
    azv.AzvVhs = 0;
    for (const FcdSollTeil& part : t.Teil)
      if (part.Bez == 1) soll -= part.Min;
  } else if (half(3)) {
    for (int k = 1; k < 3; ++k)
      if (t.Zwt[k] == 3) d.lSollTag -= t.Teil[k].Min;
    azv.AzvSol = d.lSollTag;
    soll = azv.AzvSol;
  } else if (half(4)) {
    minusOf(4, true, true);
  } else if (half(16)) {
    // With AzpVhm 1 the target stays whole; otherwise each half with code 16 takes off its Vhs
    // minutes too.
    if (d.aktAzpSatz.AzpVhm != 1)
      for (int k = 1; k < 3; ++k)
        if (t.Zwt[k] == 16) soll -= t.Teil[k].Min + t.Teil[k].Vhs;
  } else if (half(18)) {
    minusOf(18, false, true);
  } else if (half(19)) {
    // Takes off the day's paid minutes except the halves' Vhs share: QelBez 240 with Vhs 20 and 0
    // lowers the target by 220.
    soll -= d.aktQelSatz.QelBez - (t.Teil[1].Vhs + t.Teil[2].Vhs);
  } else {
    // For the remaining codes each part counts, paid or not.
    for (const FcdSollTeil& part : t.Teil) soll -= part.Min;
  }
  return soll;
}

}  // namespace

void UpdateDayAndValuate(const PersonDay& at, DayState& d) {
  WriteDayRecord(at, d);
  QelSatz& q = d.aktQelSatz;
  const FcdSollTeile& t = d.AbwTeile;

  // With neither intervals nor note minutes there is nothing to value, but postings already in the
  // account list must still go out before it is freed.
  if (d.vBupBer.empty() && t.Teil[0].Min == 0 && t.Teil[1].Min == 0 && t.Teil[2].Min == 0) {
    WriteDayBalance(at, q);
    DumpKonten(d.vZaZuKonten);
    AddEditZkb2(at.pnr, at.date, d.vZaZuKonten);
    FreeLists(d);
    d.PBEREITSCHAFT = FreeBereitschaft(d.PBEREITSCHAFT);
    return;
  }

  ZaZuTagParam p;
  p.Kst = d.aktZtgSatz.ZtgKst;
  p.Ttp = d.aktZtgSatz.ZtgTtp;
  p.TagSoll = d.lSollTag;
  p.Bsd = &d.aktBsdSatz;
  p.Bs1 = &d.vNek150Bs1;
  p.Vr1 = &d.aktVr1Satz;
  p.Qel = &q;
  // Must follow the setting of TagSoll, which code 17 replaces, and come before TagSollNetto and
  // CheckAzArt use the result.
  const int32_t angepasst = AdjustedTarget(d, p);
  p.TagSollNetto = angepasst;
  p.RestMonat = d.lRestStunden;

  const AzvSatz& azv = d.aktAzvSatz;
  for (const BupBerSatz& b : d.vBupBer) {
    if (b.Kz == '0') continue;
    if (AddMldInfo(&d.vZaZuMeldungen, BupBerVon(b), BupBerBis(b), "", azv.AzvZpz, d.szAbtLst, b.Fcd, b.Kz, b.Kst,
                   b.Abwesend, b.Bereitschaft, b.Prozent, b.Zkt, b.ZaZu) == 0)
      ReportDb(at, "AddMldInfo", 2001, "AddMldInfo", kLogTypNone);
  }
  // The list can be empty when only notes have minutes or when each interval has class '0'. One
  // entry from noon to noon, with no length, then stands in, so the steps below have a list to
  // work on.
  if (d.vZaZuMeldungen == nullptr || d.vZaZuMeldungen->count() == 0) {
    if (AddMldInfo(&d.vZaZuMeldungen, 720, 720, "", azv.AzvZpz, d.szAbtLst, "-1", '-', "", 0, 0, 100, "", 0) == 0)
      ReportDb(at, "AddMldInfo", 2001, "AddMldInfo", kLogTypNone);
  }
  Trace("%s\t%li\n", at.pnr, static_cast<long>(at.date));
  DumpMeldungspaare(d.vZaZuMeldungen);

  CheckAzArtParam c;
  c.TagSollNetto = angepasst;
  c.RestMonat = d.lRestStunden;
  c.KmaFlag = azv.AzvKma == 1 ? 1 : 0;
  c.absence = &d.AbwTeile;
  c.azv = &d.aktAzvSatz;
  c.azp = &d.aktAzpSatz;
  PausenParam pp;
  BupBerParam bp;
  BreakContext(d, pp, bp);
  if (CheckAzArt(d.vZaZuMeldungen, &c, &pp) == 0)
    WriteErrorLog(1, "CheckAzArt", at.pnr, at.date, 2002, "CheckAzArt", kLogTypNone);
  p.AzArt = &c;

  // The cut minutes go into the stored row only; the row is written once.
  QelSatz stored = q;
  // p.Qel still points to q, so the steps below see QelUnb without the cut: a cut of 30 raises the
  // stored row by 30 and leaves q alone.
  if (c.Kappung > 0) {
    AddKonto("UNB", c.Kappung, 0);
    stored.QelUnb += c.Kappung;
  }
  WriteDayBalance(at, stored);
  DumpMeldungspaare(d.vZaZuMeldungen);

  // The account list goes in by the address of its pointer, since it may still be null here.
  if (FuelleStdKonten(p, d.vZaZuMeldungen, &d.vZaZuKonten) == 0)
    WriteErrorLog(1, "out of memory: FuelleStdKonten", at.pnr, at.date, 3, "FuelleStdKonten", kLogTypSystem);
  if (FuelleIstZeit(p, d.vZaZuMeldungen, &d.vZaZuKonten) == 0)
    WriteErrorLog(1, "out of memory: FuelleIstZeit", at.pnr, at.date, 3, "FuelleIstZeit", kLogTypSystem);
  if (RunLogOn()) WriteLogF("Beginn Zeitkontenbewertung Pnr: %s Datum: %ld", at.pnr, static_cast<long>(at.date));
  ZaZuStundengrenzen(p, d.vZaZuMeldungen, &d.vZaZuKonten);
  if (RunLogOn()) WriteLog("Ende Zeitkontenbewertung!");

  MeldungspaarKonten(d.aktPsmSatz, d.vNek143Pse.data(), static_cast<int32_t>(d.vNek143Pse.size()), d.vZaZuMeldungen);
  // Must come before AddEditZkb2, so that standby postings are in the list handed over, and before
  // the standby record is freed.
  BucheBereitschaft(d.PBEREITSCHAFT, d.vZaZuMeldungen, &d.vZaZuKonten);
  DumpMeldungspaare(d.vZaZuMeldungen);
  DumpKonten(d.vZaZuKonten);

  AddEditZkb2(at.pnr, at.date, d.vZaZuKonten);
  FreeLists(d);
  // Runs after the day's postings have been handed over; the lists are then released once more.
  NegativSaldoKorrektur(at.pnr, at.date);
  FreeLists(d);
  Trace("Ende dwLoop, alles zuruecksetzen\n");
  d.PBEREITSCHAFT = FreeBereitschaft(d.PBEREITSCHAFT);
}

}  // namespace qel
