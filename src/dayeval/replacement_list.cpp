/*
 * Gathers the accounts of one person's day in a single process-wide list and later books
 * replacement accounts from it. AddErsZkt fills the list row by row, and WriteErsZktListe hands
 * each entry on and empties it.
 */
#include "dayeval/replacement_list.h"

#include "balance/replacement_accounts.h"
#include "shared/memories.h"

namespace qel {
namespace {
ErsZktListe g_ers;
}

ErsZktListe& ErsZkt() { return g_ers; }

void ResetErsZktListe() { DiscardErsZktListe(); }

void DiscardErsZktListe() {
  g_ers.vErsZktKonten = ZaZuFreeKonten(g_ers.vErsZktKonten);
  g_ers.pnr.clear();
  g_ers.date = 0;
}

void AddErsZkt(const ZkbSatz& row) {
  // Key and list change together, so minutes of two days never add up.
  if (!(g_ers.pnr == row.Pnr) || g_ers.date != row.Dtm) {
    DiscardErsZktListe();
    g_ers.pnr = row.Pnr;
    g_ers.date = row.Dtm;
  }
  ZaZuKonto k;
  k.Konto = row.Zkt;
  k.Minuten = row.Std;
  k.Inhalt = row.Std;
  ZaZuAddKonto(&g_ers.vErsZktKonten, k);
}

int32_t WriteErsZktListe(const char* pnr, int32_t date) {
  if (g_ers.vErsZktKonten && g_ers.pnr == pnr && g_ers.date == date) {
    for (const ZaZuKonto& k : g_ers.vErsZktKonten->entries) {
      ZkbSatz z;
      z.Pnr = pnr;
      z.Dtm = date;
      z.Zkt = k.Konto;
      z.Std = k.Minuten;
      WriteErsatzZkt(&z);
    }
  }
  // The list is emptied even when person or date did not match; rows of another day are then
  // dropped unbooked.
  DiscardErsZktListe();
  return 1;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"replacement-account list", 0, [](MemoryEvent) { ResetErsZktListe(); }, nullptr});
}  // namespace

}  // namespace qel
