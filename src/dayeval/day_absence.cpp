#include "dayeval/day_absence.h"

namespace qel {

TagesAbwesenheit AbwesenheitAusParam(const ZaZuTagParam& p, bool /*vhs*/) {
  TagesAbwesenheit a;
  if (!p.AzArt) return a;
  return a;
}

}  // namespace qel
