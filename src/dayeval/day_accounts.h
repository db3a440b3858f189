#pragma once
// Collecting the day's account postings into the day's account list
// (Day().vZaZuKonten): plain postings with their linked accounts, postings to
// every account of a balance number, the break credits of overtime runs, and
// the negative-balance correction.
#include <cstdint>
#include <vector>

#include "dayeval/zazu_lists.h"
#include "shared/run_state.h"
#include "sql/dayeval/day_rules.h"

namespace qel {

// Collects the account and its linked accounts: mode 1 a plain day posting
// (codes 999 and 998), other modes code 0. kst null or empty: the day's.
void AddKonto(const char* konto, int32_t minuten, int32_t modus, const char* kst = nullptr);

// AddKonto for every account of the balance number, without cost object; a
// pending bDirektBuchung makes it mode 1 and is cleared. Returns 1.
int32_t addEditSysZkt(int32_t minuten, int32_t saldoNr, int32_t modus);

// Break credits of overtime runs: the break model's rules (at most as many as
// it counts and as are loaded) whose threshold a run of M intervals (PsmZui)
// or the day's overtime (PsmUzi) reaches.
void MeldungspaarKonten(const PsmSatz& psm, const PseSatz* regeln, int32_t anzahlRegeln,
                        const ZaZuMeldungsListe* liste);

// The day's negative minutes on the first balance-2 account go to "NEG" and
// are written at once; both day lists are freed.
void NegativSaldoKorrektur(const char* pnr, int32_t date);
void NegativSaldoKorrektur();  // current person and day

// True, after one report per day, when the day's assignment lacks cost unit
// or cost type: nothing of the day is then collected or written.
bool LacksCostAssignment(const PersonDay& at);

}  // namespace qel
