#include "dayeval/target_fill.h"

#include <algorithm>
#include <cstring>

#include "common/civil_date.h"
#include "common/time_text.h"
#include "dayeval/breaks.h"
#include "dayeval/day_codes.h"
#include "dayeval/day_sums.h"
#include "dayeval/interval_typing.h"
#include "dayeval/typed_intervals.h"
#include "dayeval/zazu_lists.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/bookings.h"

namespace qel {

namespace {

// The generated booking's insert failed for a reason other than finding it there.
inline constexpr int32_t kFehlerGenerierteBuchung = 1067;

int32_t Presence() {
  return DayMinutes(static_cast<int64_t>(getBupSum("UST")) + getBupSum("BEZ") + getBupSum("GLT"), kFehlerTagesliste,
                    "getBupSum");
}

// The leave time of the fill: out of 32 bits only by the code's values.
int32_t Minutes(int64_t v) { return DayMinutes(v, kFehlerFcdLesen, "SQLReadNek131Fcd"); }

// The interval of the open leave pair: the last one of its code that is no
// break (a break calculation may have placed breaks after or inside it).
BupBerSatz* LeaveInterval(DayState& d, const Fixed<3>& fcd) {
  for (auto it = d.vBupBer.rbegin(); it != d.vBupBer.rend(); ++it)
    if (it->Fcd == fcd && !IsBreakInterval(*it)) return &*it;
  return d.vBupBer.empty() ? nullptr : &d.vBupBer.back();
}

}  // namespace

int32_t FillTargetTime(const PersonDay& at, DayState& d) {
  RunState& r = Run();
  if (d.vBupBer.empty() || d.dwLoop != 1 || d.vNek321Bch.empty() || r.lSollFuellBis != 0) return 0;
  const BchSatz& bch = d.vNek321Bch.back();
  if (bch.BchFkt != 23 && bch.BchFkt != 24) return 0;

  FcdSatz& code = d.aktFcdSatzBch;
  code = FcdSatz{};
  if (ReadDayFcd(bch.BchFcd, &code) != 1) ReportDb(at, "SQLReadNek131Fcd (ZwtSel)", 1031, "SQLReadNEk131Fcd");
  const AzvSatz& azv = d.aktAzvSatz;
  const int32_t typ = code.FcdZwt;
  const Fixed<3> fcd = d.vBupBer.back().Fcd;
  const int32_t von = BupBerVon(d.vBupBer.back());

  r.lSollFuellVon = BupBerBis(d.vBupBer.back());
  d.lFuellPause = getPseSum();

  int32_t F = 0;
  switch (typ) {
    case 5: F = azv.AzvMab; break;
    case 6: F = azv.AzvGlb; break;
    case 7: F = azv.AzvKeb; break;
    case 8: F = azv.AzvNob; break;
    default: break;
  }

  if (typ == 1 || typ == 13 || typ == 19) {
    const int32_t S = std::max(BupBerBis(d.vBupBer.back()), azv.AzvMav);
    d.lFuellPause = GetPauseSumme(d.vBupBer);
    const int32_t T = Minutes(static_cast<int64_t>(azv.AzvSol) + (typ == 19 ? azv.AzvVhs : 0));
    int32_t W = Presence();
    F = S;
    if (typ == 1)
      F = Minutes(static_cast<int64_t>(F) + azv.AzvSol);
    else if (W < T)
      F = Minutes(static_cast<int64_t>(F) + T - W);
    Trace("\nSollzeit auffuellen\n");
    Trace("Sollzeit: %ld\n", static_cast<long>(T));
    Trace("Arbeitszeit: %d\n", W);
    Trace("Pause: %ld\n", static_cast<long>(d.lFuellPause));
    Trace("Gehen: %ld\n\n", static_cast<long>(F));
    BupBerSatz& last = d.vBupBer.back();
    SetBupBerZeit(last, von, F);
    last.FcdTyp = code.FcdTyp;
    last.FcdPse = code.FcdPse;

    // Breaks the longer absence brings are added to it.
    PausenParam pp;
    BupBerParam bp;
    BreakContext(d, pp, bp);
    pp.lFuellVon = r.lSollFuellVon;
    pp.lFuellBis = 0;
    Pausenberechnung(pp, bp);
    const int32_t P = GetPauseSumme(d.vBupBer);

    F = S;
    if (P > d.lFuellPause) {
      addBupsum(P - d.lFuellPause, "PSE");
      F += P - d.lFuellPause;
    }
    W = Presence();
    if (W < T) F = Minutes(static_cast<int64_t>(F) + T + (typ == 1 ? code.FcdStd : 0) - W);
    Trace("\nSollzeit auffuellen\n");
    Trace("Sollzeit: %ld\n", static_cast<long>(T));
    Trace("Arbeitszeit: %d\n", W);
    Trace("myPause: %ld\n", static_cast<long>(P));
    Trace("Gehen: %ld\n\n", static_cast<long>(F));
    if (BupBerSatz* l = LeaveInterval(d, fcd)) SetBupBerZeit(*l, BupBerVon(*l), F);
    d.lFuellPause = P;
  }

  // A minimum duration only lengthens the absence.
  const BupBerSatz* last = LeaveInterval(d, fcd);
  if (last != nullptr && last->FcdMin != -1 && static_cast<int64_t>(F) - von < last->FcdMin) {
    int64_t R = last->FcdMin;
    for (const BupBerSatz& b : d.vBupBer) {
      if (&b == last) break;
      if (b.Fcd == fcd && std::strncmp(b.Typ, "ARB ", 4) != 0)
        R -= BerechneDauer(BupBerVon(b), BupBerBis(b), b.Prozent, 1, 1);
    }
    if (R > 0) F = std::max(F, Minutes(von + R));
  }
  if (code.FcdMax != 0 && static_cast<int64_t>(F) - von > code.FcdMax)
    F = Minutes(static_cast<int64_t>(von) + code.FcdMax);
  r.lSollFuellBis = F;

  if (!(typ == 1 || (typ >= 5 && typ <= 8) || typ == 13 || typ == 19)) return 0;
  d.dwLoop = 0;
  // The next pass takes its frame from the pairs again; these are the
  // booking's day offset and time only.
  char t[kHHMMTextSize];
  const char* uhr = MinToHHMM(F >= 1440 ? F - 1440 : F, t);
  const int32_t offset = von < 1440 && F >= 1440 ? 1 : 0;
  // A balance-only day stores nothing of its own.
  if (r.bNurSaldo) return 1;
  NoteRowWrite(RowKind::Bch29, at.pnr, AddDays(bch.BchVon, offset));
  // The booking a window bound kept from an earlier evaluation is this one.
  if (SQLInsertNek321Bch29(at.pnr, bch.BchVon, offset, uhr) != 1 && db::Db().lastStatus() != db::kDuplicateKey)
    ReportDb(at, "SQLInsertNek321Bch29", kFehlerGenerierteBuchung, "SQLInsertNek321Bch29");
  // The next pass ends the leave at the fill from memory, whether or not the
  // booking could be stored.
  return 1;
}

}  // namespace qel
