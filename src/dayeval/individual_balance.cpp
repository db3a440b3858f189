/*
 * Posts a replacement credit of 58 or 59 minutes for one account at one client, at most once in a
 * row for the same person and day. The month's row count picks the minutes, which go to the day's
 * balance 3 and into a posting row of their own. The day's shared account list serves as scratch
 * space, so the postings already on it are set aside meanwhile. The client record is cached until
 * the schema changes.
 */
#include "dayeval/individual_balance.h"

#include <cstring>

#include "common/civil_date.h"
#include "dayeval/day_accounts.h"
#include "dayeval/day_state.h"
#include "db/session.h"
#include "db/status.h"
#include "shared/error_log.h"
#include "shared/memories.h"
#include "shared/row_days_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_postings.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {
IndividualSalState g_sal;

const MndSatz& Client() {
  const std::string schema = db::HasDb() ? db::Db().schema() : std::string();
  if (!g_sal.read || g_sal.schema != schema) {
    g_sal = IndividualSalState{};
    g_sal.schema = schema;
    g_sal.read = true;
    SQLReadNek112Mnd(schema.c_str(), &g_sal.mnd);
  }
  return g_sal.mnd;
}
}  // namespace

IndividualSalState& IndividualSal() { return g_sal; }
void ResetIndividualSal() { g_sal = IndividualSalState{}; }

void writeIndividualSal(const char* pnr, int32_t date, const char* zkt) {
  if (!zkt || std::strcmp(zkt, "20111") != 0) return;
  if (!(Client().MndSto == "05813")) return;
  DayState& d = Day();
  if (d.salPnr == pnr && d.salDtm == date) return;
  Trace("Individualsoftware Fahrlundt\n");
  int32_t anzahl = 0;
  // The count runs from the first of the month, 20240315 / 100 * 100 + 1 giving 20240301, to the
  // day itself. A failed count returns before the marker is set, so a later call can try again.
  if (SQLCountNek331Zkb(pnr, "20111", date / 100 * 100 + 1, date, 1, &anzahl) != db::kOk) return;
  d.salPnr = pnr;
  d.salDtm = date;
  const int32_t minuten = anzahl % 2 == 0 ? 58 : 59;
  SQLUpdateNek320QelSld(pnr, date, 1, 3, minuten);

  // addEditSysZkt works on the shared list; starting from null makes the front entry the new
  // posting, whose account is read below. The old pointer has to come back on every path added
  // here, or the day loses its postings.
  ZaZuKontenListe* beiseite = d.vZaZuKonten;
  d.vZaZuKonten = nullptr;
  addEditSysZkt(minuten, 3, 1);
  DumpKonten(d.vZaZuKonten);
  if (d.vZaZuKonten && d.vZaZuKonten->count() > 0) {
    const ZaZuKonto& k = d.vZaZuKonten->entries.front();
    ZkbSatz z;
    z.Pnr = pnr;
    z.Ztr = 1;
    z.Dtm = date;
    z.Kst = d.aktZtgSatz.ZtgKst;
    z.Ktr = "0";
    z.Krt = "0";
    z.Zkt = k.Konto;
    z.Std = k.Inhalt;
    z.Sto = k.Inhalt;
    NoteZkbWrite(z.Pnr.c_str(), z.Ztr, z.Dtm);
    if (!SQLWriteNek331Zkb(&z))
      WriteErrorLog(0, "writeIndividualSal()", Run().szPnr, Run().lDatum, 1003, "SQLWriteNek331Zkb", kLogTypDb);
  }
  d.vZaZuKonten = ZaZuFreeKonten(d.vZaZuKonten);
  d.vZaZuKonten = beiseite;
}

namespace {
// A cache of the process: forgotten only by the process reset.
[[maybe_unused]] const bool kRegistered =
    RegisterMemory({"individual balance", 0, [](MemoryEvent) { ResetIndividualSal(); }, nullptr});
}  // namespace

}  // namespace qel
