/*
 * Turns the day's bookings into pairs that hold, for each end, the clock text, the minute with
 * travel time applied (BupWzv, BupWzb) and the rounded minute (BupTvo, BupTbi). FillBup picks the
 * booking and hands over to FillStart or FillEnd, which read rule and shift from the shared day
 * state and post travel time as they go. The end is worked out from the start's values, so side 0
 * has to be filled before side 1. Minutes pass 1440 when a booking lies on a later day.
 */
#include "dayeval/pairing.h"

#include <algorithm>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "dayeval/account_master.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_codes.h"
#include "dayeval/day_state.h"
#include "dayeval/pair_trace.h"
#include "shared/error_log.h"
#include "shared/run_state.h"

namespace qel {

namespace {

// Rounding and travel kinds of a code.
struct CodeKinds {
  int32_t typ = 0;
  int32_t tkt = 0;
  int32_t weg = 0;
};

// The kinds are only needed when the rule rounds or adds travel time. A code
// that cannot be read is reported and counts as one without kinds.
CodeKinds KindsOfBooking(const PersonDay& at, const BchSatz& bch, const AzpSatz& azp) {
  CodeKinds k;
  if (azp.AzpTkt == 0 && azp.AzpWeg == 0) return k;
  FcdSatz c;
  if (ReadDayFcd(bch.BchFcd, &c)) {
    k.typ = c.FcdTyp;
    k.tkt = c.FcdTkt;
    k.weg = c.FcdWeg;
  } else {
    ReportDb(at, "SQLReadNek131Fcd", 1031, "SQLReadNek131Fcd");
  }
  return k;
}

// Kind 4 applies at every booking; the edge kind (2 at the first come, 3 at
// the last go) and 5 (a code without type) only at the day's first or last.
bool KindApplies(int32_t kind, int32_t edgeKind, int32_t typ, bool edge) {
  if (kind == 4) return true;
  return edge && (kind == edgeKind || (kind == 5 && typ == 0));
}

// A leave booking posts no travel time; as the start of a pair it also makes FillEnd apply the
// code's limits.
bool IsLeave(int32_t fkt) { return fkt == 23 || fkt == 24; }

// Travel time on a balance account is taken back and booked negative, on any
// other account it stays in the pair and is booked as it is. Returns the
// minutes taken back.
int32_t PostTravelTime(int32_t w) {
  const AzpSatz& azp = Day().aktAzpSatz;
  if (azp.AzpWkt.empty() || w == 0) return 0;
  int32_t snr = 0;
  const bool saldo = ZktSaldoNr(azp.AzpWkt, &snr) == 1 && snr >= 1;
  AddKonto(azp.AzpWkt, saldo ? -w : w, 1, "");
  return saldo ? w : 0;
}

void FillStart(const PersonDay& at, int32_t i, const BchSatz& bch, int32_t fkt, BupSatz& bup) {
  const DayState& d = Day();
  const AzpSatz& azp = d.aktAzpSatz;
  const AzvSatz& azv = d.aktAzvSatz;
  const CodeKinds k = KindsOfBooking(at, bch, azp);
  const bool first = i == 0;

  bup.BupWzv = HHMMToMin(bup.BupUhr);
  // A start dated after the accounting day moves up by whole days: 01:30 one day later is 90 +
  // 1440 = 1530. A text of 24:00 or more already contains its day and is not moved again.
  if (bup.BupWzv < 1440) {
    const int32_t days = DayDiff(bup.BupVon, at.date);
    if (days > 0) bup.BupWzv += 1440 * days;
  }

  int32_t w = 0;
  if (azp.AzpWeg != 0 && KindApplies(k.weg, 2, k.typ, first)) w = azp.AzpWeg;
  bup.BupWzv += w;

  // The order of the branches decides: the first two round even a leave start, and only after them
  // is a leave or function 29 start kept exact. A booking that is not the day's first is rounded
  // only when its kind applies.
  if (azp.AzpTkt != 0 && KindApplies(k.tkt, 2, k.typ, first))
    bup.BupTvo = RundeZeit(-1, bup.BupWzv, azp.AzpTkt, azp.AzpTok, 0);
  else if (first && azp.AzpTkt == 0 && azp.AzpTok != 0)
    bup.BupTvo = RundeZeit(azv.AzvMav, bup.BupWzv, 0, azp.AzpTok, 0);
  else if (first && (IsLeave(fkt) || fkt == 29))
    bup.BupTvo = bup.BupWzv;
  else if (first)
    bup.BupTvo = RundeZeit(azp.AzpTak == 1 ? azv.AzvKev : -1, bup.BupWzv, azp.AzpTkt, azp.AzpTok, 0);
  else
    bup.BupTvo = bup.BupWzv;

  bup.FcdVon = bch.BchFcd;

  if (!IsLeave(fkt)) {
    const int32_t back = PostTravelTime(w);
    if (back != 0) {
      // Rounding ran on the minute with travel time, so the same amount comes off both values:
      // with 15 minutes, 420 had become 435 and returns to 420, while a rounded 450 becomes 435.
      bup.BupWzv -= back;
      bup.BupTvo -= back;
    }
    if (w != 0 && !azp.AzpWkt.empty()) DumpBup("Bup(2)", bup);
  }
}

// A pair opened by a leave booking ends within the start code's minimum and
// maximum; the end text shows the limited minute.
void LimitLeave(const PersonDay& at, BupSatz& bup) {
  if (bup.BupTbi == 0) bup.BupWzb = bup.BupTbi = HHMMToMin(bup.BupEnd);
  FcdSatz c;
  if (!ReadDayFcd(bup.FcdVon, &c)) {
    ReportDb(at, "SQLReadNek131Fcd_2", 1031, "SQLReadNek131Fcd_2");
    return;
  }
  const int64_t len = static_cast<int64_t>(bup.BupTbi) - bup.BupTvo;
  // The maximum is tested after the minimum and so wins over it. Start 600, end 610 and a minimum
  // of 30 give the end 630.
  if (c.FcdMin != 0 && len < c.FcdMin)
    bup.BupTbi = DayMinutes(static_cast<int64_t>(bup.BupTvo) + c.FcdMin, kFehlerFcdLesen, "SQLReadNek131Fcd");
  if (c.FcdMax != 0 && static_cast<int64_t>(bup.BupTbi) - bup.BupTvo > c.FcdMax)
    bup.BupTbi = DayMinutes(static_cast<int64_t>(bup.BupTvo) + c.FcdMax, kFehlerFcdLesen, "SQLReadNek131Fcd");
  if (c.FcdMin != 0 || c.FcdMax != 0) {
    char t[kHHMMTextSize];
    // FillEnd works out BupWzb and BupTbi anew from this text, so the limit takes effect only
    // through it.
    bup.BupEnd = MinToHHMM(bup.BupTbi, t);
  }
}

void FillEnd(const PersonDay& at, int32_t i, const BchSatz& bch, int32_t fkt, BupSatz& bup) {
  const DayState& d = Day();
  const AzpSatz& azp = d.aktAzpSatz;
  const AzvSatz& azv = d.aktAzvSatz;
  const bool last = i + 1 == static_cast<int32_t>(d.vNek321Bch.size());

  if (IsLeave(bup.BupFkt)) LimitLeave(at, bup);

  bup.BupWzb = HHMMToMin(bup.BupEnd);
  // Equal texts mean a pair without length. With 15 minutes of travel at the start, 08:00 to 08:00
  // would compare 480 with 495 and the loop below would push the end on by a whole day.
  if (HHMMToMin(bup.BupUhr) == bup.BupWzb) bup.BupWzb = bup.BupWzv;
  if (bup.BupWzb < 1440) {
    // On the start's own date the end climbs until it is not before the start: for a start at
    // 1530, an end text of 02:00 goes from 120 to 1560.
    if (bup.BupBis == bup.BupVon)
      while (bup.BupWzb < bup.BupWzv) bup.BupWzb += 1440;
    const int32_t days = DayDiff(bup.BupBis, bup.BupVon);
    if (days > 0) bup.BupWzb += 1440 * days;
  }

  const CodeKinds k = KindsOfBooking(at, bch, azp);
  int32_t w = 0;
  if (azp.AzpWeg != 0 && KindApplies(k.weg, 3, k.typ, last)) w = azp.AzpWeg;
  bup.BupWzb -= w;

  if (azp.AzpTkt != 0 && KindApplies(k.tkt, 3, k.typ, last))
    bup.BupTbi = RundeZeit(-1, bup.BupWzb, azp.AzpTkt, azp.AzpTog, 1);
  else if (last && azp.AzpTkt == 0 && azp.AzpTog != 0)
    bup.BupTbi = RundeZeit(azv.AzvMab, bup.BupWzb, 0, azp.AzpTog, 1);
  else if (last && (IsLeave(fkt) || fkt == 29))
    bup.BupTbi = bup.BupWzb;
  else if (last)
    bup.BupTbi = RundeZeit(azp.AzpTak == 1 ? azv.AzvKeb : -1, bup.BupWzb, azp.AzpTkt, azp.AzpTog, 1);
  else
    bup.BupTbi = bup.BupWzb;

  // Rounding or travel time can put the end before the start. Start 480 rounded to 495 and end 490
  // rounded to 480 first fall back to the unrounded 490; on one date the end is then raised to
  // 495, which leaves length zero instead of a negative one.
  if (bup.BupTbi < bup.BupTvo) {
    bup.BupTbi = bup.BupWzv == bup.BupWzb ? bup.BupTvo : bup.BupWzb;
    if (bup.BupVon == bup.BupBis) {
      bup.BupTbi = std::max(bup.BupTbi, bup.BupTvo);
      bup.BupWzb = std::max(bup.BupWzb, bup.BupWzv);
    }
  }

  bup.FcdBis = bch.BchFcd;

  if (!IsLeave(fkt)) {
    const int32_t back = PostTravelTime(w);
    if (back != 0) {
      bup.BupWzb += back;
      bup.BupTbi += back;
    }
    if (w != 0 && !azp.AzpWkt.empty()) DumpBup("Bup(2)", bup);
  }
}

}  // namespace

void NewBup() {
  std::vector<BupSatz>& v = Day().vNek328Bup;
  AppendDayElement(v, "vNek328Bup", v.empty() ? "malloc" : "realloc");
}

void FillBup(int side, int32_t i, int32_t datum, const char* uhr, int32_t fkt, int32_t generiert, const char* kst,
             BupSatz& bup) {
  const DayState& d = Day();
  // An index outside the booking list leaves the pair as it was.
  if (i < 0 || i >= static_cast<int32_t>(d.vNek321Bch.size())) return;
  const BchSatz& bch = d.vNek321Bch[i];
  if (datum == 0) datum = bch.BchVon;
  const char* text = (uhr != nullptr && uhr[0] != '\0') ? uhr : bch.BchUhr.c_str();
  if (fkt == 0) fkt = bch.BchFkt;

  const PersonDay at = CurrentPersonDay();
  bup.BupPnr = at.pnr;
  if (side == 0) {
    if (kst != nullptr && kst[0] != '\0') bup.Kst = kst;
    bup.BupVon = datum;
    bup.BupUhr = text;
    bup.BupFkt = fkt;
    bup.BupAvo = generiert;
    FillStart(at, i, bch, fkt, bup);
  } else {
    bup.BupBis = datum;
    bup.BupEnd = text;
    bup.BupAbi = generiert;
    // Only the stored function becomes 31; FillEnd still gets the original one, because its leave
    // checks look for 23 and 24.
    bup.BupFfk = IsLeave(fkt) ? 31 : fkt;
    FillEnd(at, i, bch, fkt, bup);
  }
}

void SchichtFensterVerschieben() {
  DayState& d = Day();
  if (d.vNek321Bch.empty()) return;
  const int32_t b = HHMMToMin(d.vNek321Bch.front().BchUhr);
  const int32_t e = HHMMToMin(d.vNek321Bch.back().BchUhr);
  // Overlaps may be negative, which measures a gap. For bookings 1500 to 1980 and a window 60 to
  // 540, staying gives -960 and moving gives 480, so the window becomes 1500 to 1980; a tie leaves
  // it in place. Each window is decided on its own.
  auto shift = [b, e](int32_t& von, int32_t& bis) {
    const int32_t here = std::min(e, bis) - std::max(b, von);
    const int32_t moved = std::min(e, bis + 1440) - std::max(b, von + 1440);
    if (moved > here) {
      von += 1440;
      bis += 1440;
    }
  };
  shift(d.aktAzvSatz.AzvMav, d.aktAzvSatz.AzvMab);
  shift(d.aktAzvSatz.AzvGlv, d.aktAzvSatz.AzvGlb);
}

}  // namespace qel
