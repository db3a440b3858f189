#pragma once
// The day in evaluation: its records and work arrays. One instance, reached
// through Day(); the day loop clears it at the start of every day, and the
// inner day loop and the components work on it in place.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "common/records.h"
#include "dayeval/absence_target.h"
#include "dayeval/day_records.h"
#include "dayeval/standby_lines.h"
#include "dayeval/zazu_lists.h"
#include "sql/dayeval/accounting_model.h"
#include "sql/dayeval/booking_pairs.h"
#include "sql/dayeval/bookings.h"
#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/day_record.h"
#include "sql/dayeval/day_rules.h"
#include "sql/dayeval/employment.h"
#include "sql/dayeval/function_codes.h"
#include "sql/dayeval/shifts.h"
#include "sql/dayeval/year_working_time.h"

namespace qel {

struct DayState {
  // The day's records.
  ZtgSatz aktZtgSatz;
  TagSatz aktTagSatz;
  QelSatz aktQelSatz;
  BsdSatz aktBsdSatz;
  AzvSatz aktAzvSatz;
  AzpSatz aktAzpSatz;
  PsmSatz aktPsmSatz;
  Vr1Satz aktVr1Satz;
  BsvSatz aktBsvSatz;
  JazSatz aktJazSatz;
  AbrSatz aktAbrSatz;
  FcdSatz aktFcdSatz;

  // The day's work arrays; their sizes are the counts.
  std::vector<Bs1Satz> vNek150Bs1;  // hour limits, ascending Bs1Std
  std::vector<PseSatz> vNek143Pse;  // break segments, personal corrections applied
  std::vector<GpsSatz> vNek323Gps;  // personal break corrections
  std::vector<BchSatz> vNek321Bch;  // bookings of the accounting day
  std::vector<BupSatz> vNek328Bup;  // booking pairs
  std::vector<BupBerSatz> vBupBer;  // typed intervals
  std::vector<BupSumSatz> vBupSum;  // named sums

  // Further per-day fields are added below by the steps that own them.

  // Supplement lists: the day's intervals and account postings (owned here,
  // freed by ClearDayState as well as by the driver at the end of the day).
  ZaZuMeldungsListe* vZaZuMeldungen = nullptr;
  ZaZuKontenListe* vZaZuKonten = nullptr;

  // Accounting day and standby: the day's standby record (null without
  // lines), the function code of the day's last booking and the posting
  // template of the day.
  ::qel::PBEREITSCHAFT PBEREITSCHAFT = nullptr;
  FcdSatz aktFcdSatzBch;

  // Posting of the day's accounts.
  ZkbSatz aktZkbSatz;                          // posting template: the last row handed to the writer
  int32_t bNullBuchung = 0;                    // while 1, AddKonto keeps empty accounts and 0 minutes
  int32_t bDirektBuchung = 0;                  // one-shot: the next addEditSysZkt posts as a plain day posting
  int32_t bOhneKostenGemeldet = 0;             // the day's missing cost unit or type was reported
  std::vector<int32_t> zahlenbereichGemeldet;  // sources whose values left 32 bits, reported once a day
  Fixed<8> lfnPnr;                             // overtime and normal-time rows written so far for
  int32_t lfnDtm = 0;                          // this person and day (running numbers continue after them)
  int32_t lfnZka = 0, lfnZkn = 0;
  Fixed<8> salPnr;  // the individual balance credit was given for this person and day
  int32_t salDtm = 0;

  // Absence-code target: the target minutes the day notes credit, per part.
  FcdSollTeile AbwTeile;

  // Booking pairs, typed intervals and breaks.
  Fixed<3> szLetzterBupBerFcd;    // code of the interval appended last
  std::vector<FcdSatz> fcdCache;  // code rows read today, so a code costs one read a day

  // Day loop frame: the accounts whose zero postings the day keeps (filled
  // by the day notes, read by the day's close).
  std::vector<std::string> szZkbAusschluss;
  // The named sums as the valuation's first run found them (after the
  // standby evaluation), where a second run starts again.
  std::vector<BupSumSatz> vBupSumVorBewertung;

  // Inner day loop: pass control, pairing state, day notes, frame and the
  // day's balance values (cleared with the day).
  int32_t dwLoop = 0;                          // 1 while the target-time fill may still run
  int32_t lFuellPause = 0;                     // break minutes the target-time fill counted
  int32_t bKommtGehtBuchung = 0;               // the frame comes from the pairs
  int32_t bLetzteBuchungOffen = 0;             // the day ends inside an open leave pair
  Fixed<30> szAktKst;                          // cost object in force while pairing
  int32_t lAbzugSaldo1 = 0, lAbzugSaldo2 = 0;  // note minutes taken from balances 1 and 2
  int32_t lFcdSoll = 0;                        // target minutes credited by the day notes
  int32_t savedAzvSol = 0;                     // the shift's target a note replaced
  int32_t savedAzvVhs = 0;                     // the shift's Vhs minutes a note set to 0
  int32_t lVhsTeil1 = -1, lVhsTeil2 = -1, lVhsTeil3 = -1;
  int32_t lAbwesenheitIst = 0;  // note minutes that count as actual time
  int32_t bSollFuellNotiz = 0, bSollFuellNotiz20 = 0;
  Fixed<3> szSollFuellSpalte;                        // "Tgs", "Hvs" or "Hns"
  int32_t lRahmenVonDatum = 0, lRahmenBisDatum = 0;  // the day frame
  Fixed<4> szRahmenVonUhr, szRahmenBisUhr;
  int32_t lAbrVonTage = 0, lAbrBisTage = 0;  // accounting-day frame, from the day loop
  Fixed<4> szAbrVonUhr, szAbrBisUhr;
  Fixed<5> szAbtLst;  // the department's list key, from the day loop
  int32_t lSollTag = 0, lPauseTag = 0, lGleitRahmen = 0, lMehrRahmen = 0;
  int32_t lMabGerundet = 0, lRestStunden = 0;
  AzvSatz azvTagesbeginn;  // the shift as the day started; each pass starts from it
  int32_t savedAzvSolTagesbeginn = 0;
};

DayState& Day();

// A fresh day: every record cleared and every array emptied (their memory
// freed).
void ClearDayState();

// A result of the day's minute arithmetic, taken in 64 bits where a sum or a
// difference can leave 32: kept where it fits; otherwise the nearest bound
// (+-2147483647), never a wrapped value, and reported (once a day for each source) under the
// error number and routine of the read that brought the value in.
int32_t DayMinutes(int64_t minutes, int32_t errNr, const char* readRoutine);

// Error numbers of the reads whose values the day's minutes come from.
inline constexpr int32_t kFehlerSchichtLesen = 1021;  // the shift, SQLReadNek140Azv
inline constexpr int32_t kFehlerFcdLesen = 1031;      // a function code, SQLReadNek131Fcd
// A day list that cannot hold what it adds up, as for its other failures.
inline constexpr int32_t kFehlerTagesliste = 2001;

// Appends one element to a day array or list. An allocation failure is fatal:
// "out of memory: <name> malloc" (error number 2) for the first element,
// "out of memory: <name> realloc" (3) for a growth, reported for the routine.
template <class T>
T& AppendDayElement(std::vector<T>& v, const char* name, const char* routine);

// Reports a failed allocation of a day array or list; ends the process.
[[noreturn]] void ReportOutOfMemory(const char* name, bool growth, const char* routine);

template <class T>
T& AppendDayElement(std::vector<T>& v, const char* name, const char* routine) {
  const bool growth = !v.empty();
  try {
    v.emplace_back();
  } catch (const std::bad_alloc&) {
    ReportOutOfMemory(name, growth, routine);
  }
  return v.back();
}

}  // namespace qel
