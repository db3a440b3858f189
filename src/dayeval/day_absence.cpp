/*
 * Condenses the absence parts, the shift and the working-time rule into one small value;
 * AbsenceOfParam only unpacks the day's parameters, and a day without AzArt gives all zeros.
 */
#include "dayeval/day_absence.h"

#include "dayeval/working_time_rules.h"

namespace qel {

DayAbsence Absence(const FcdSollTeile* teile, const AzvSatz* azv, const AzpSatz* azp, bool vhs) {
  DayAbsence a;
  if (teile) {
    for (int k = 0; k < 3; ++k) {
      const FcdSollTeil& t = teile->Teil[k];
      if (t.Anw == 1 || t.Bez != 1) continue;
      a.Basis += teile->Aka[k] ? -t.Min : t.Min;
      if (vhs) a.Basis += t.Vhs;
    }
    // Taken over even when the loop skipped part 1.
    a.Zwt1 = teile->Zwt[0];
  }
  if (azv) a.AzvVhs = azv->AzvVhs;
  if (azp) a.AzpZgs = azp->AzpZgs;
  return a;
}

DayAbsence AbsenceOfParam(const ZaZuTagParam& p, bool vhs) {
  if (!p.AzArt) return DayAbsence{};
  return Absence(p.AzArt->absence, p.AzArt->azv, p.AzArt->azp, vhs);
}

}  // namespace qel
