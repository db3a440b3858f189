/*
 * Turns one absence code into credited minutes for its part of the day, then adds up the three
 * parts again. The caller hands in the same FcdSollTeile for each code of a day, so a call sees
 * what earlier calls left in the other parts and returns the credit of the whole day, not just of
 * this code.
 */
#include "dayeval/absence_target.h"

namespace qel {

int32_t CheckFcdZwt(int32_t zwt) { return (zwt >= 15 && zwt <= 19) || zwt == 22 ? 1 : 0; }

int32_t CalcFcdSoll(FcdSatz* fcd, const AzvSatz* azv, const AzpSatz* azp, FcdSollTeile* teile) {
  const int32_t typ = fcd->FcdTyp;
  if (typ >= 1 && typ <= 3) {
    const std::size_t p = static_cast<std::size_t>(typ - 1);
    FcdSollTeil& t = teile->Teil[p];
    teile->Zwt[p] = fcd->FcdZwt;
    t.Inf = fcd->FcdInf;
    t.Anw = fcd->FcdAnw;
    t.Bez = fcd->FcdUnb == 1 ? 0 : 1;
    switch (fcd->FcdZwt) {
      case 1: t.Min = azv->AzvSol; break;
      case 2: t.Min = azv->AzvSo2; break;
      case 3: t.Min = azv->AzvHso; break;
      case 4: t.Min = azv->AzvHs2; break;
      case 13: teile->FcdFuell = *fcd; break;
      case 14:
        if (fcd->FcdAka == 1) teile->Aka[p] = 1;
        break;
      case 15:
        t.Min = azv->AzvSol;
        t.Vhs = azv->AzvVhs;
        fcd->FcdVhs = 1;
        break;
      case 16:
        t.Min = azv->AzvHso;
        // The whole-day part takes AzvHtv whatever AzpVhm holds; a half day takes AzvVhs when
        // AzpVhm is 1 or 2, else AzvHtv.
        t.Vhs = typ != 1 && (azp->AzpVhm == 1 || azp->AzpVhm == 2) ? azv->AzvVhs : azv->AzvHtv;
        fcd->FcdVhs = 1;
        break;
      case 17:
        t.Min = azv->AzvSo2;
        t.Vhs = azv->AzvVhs;
        fcd->FcdVhs = 1;
        break;
      case 18:
        t.Min = azv->AzvHs2;
        t.Vhs = azv->AzvHtv;
        fcd->FcdVhs = 1;
        break;
      case 19:
        t.Vhs = azv->AzvVhs;
        fcd->FcdVhs = 1;
        teile->FcdFuell = *fcd;
        break;
      case 20: teile->FcdFuell = *fcd; break;
      case 21: t.Min = azv->AzvSo2; break;
      case 22: fcd->FcdVhs = 1; break;
      default: break;
    }
  }
  int32_t summe = 0;
  for (FcdSollTeil& t : teile->Teil) {
    if (t.Inf == 1) t.Bez = 0;
    // Two paid halves of 240+30 and 240+0 give 510; with FcdUnb 1 on the second, 270.
    if (t.Bez == 1 && t.Inf == 0) summe += t.Min + t.Vhs;
  }
  return summe;
}

}  // namespace qel
