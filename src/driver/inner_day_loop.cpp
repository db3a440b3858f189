#include "driver/inner_day_loop.h"

#include "dayeval/booking_pairing.h"
#include "dayeval/day_balance_values.h"
#include "dayeval/day_notes.h"
#include "dayeval/day_valuation.h"
#include "dayeval/interval_typing.h"
#include "dayeval/note_fill_postings.h"
#include "dayeval/pair_rows.h"
#include "dayeval/target_fill.h"
#include "driver/loop_state.h"
#include "shared/run_state.h"

namespace qel {

int32_t InnerDayLoop(const PersonDay& at) {
  DayState& d = Day();
  // The accounting day's frame and the department's list key, as the day
  // loop found them.
  const LoopState& l = Loop();
  d.lAbrVonTage = l.lAbrVonTage;
  d.szAbrVonUhr = l.szAbrVonUhr;
  d.lAbrBisTage = l.lAbrBisTage;
  d.szAbrBisUhr = l.szAbrBisUhr;
  d.szAbtLst = l.szAbtLst;
  StartInnerDayLoop(d);
  // The second pass follows only a target-time fill, which runs once a day.
  for (int pass = 0; pass < 2; ++pass) {
    StartPass(d);
    PairBookings(d);
    if (!Run().bDoBups) EvaluateDayNotes(at, d);
    if (WritePairsAndFrame(at, d) != 0) return 1;
    TypeIntervalsAndBreaks(d);
    if (FillTargetTime(at, d) == 1) continue;
    BreakAndNoteFill(at, d);
    DayBalanceValues(at, d);
    UpdateDayAndValuate(at, d);
    break;
  }
  return 0;
}

}  // namespace qel
