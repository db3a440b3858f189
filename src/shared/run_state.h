#pragma once
// The process-wide state of a run: switches, modes, names, credentials, the
// run unit's range, the current person and day, the client record and the
// reporter's counters. One instance, reached through Run(); tests reset it.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/fixed_text.h"
#include "common/records.h"

namespace qel {

enum class RunMode { None, PipeServer, QueuePoller, SingleKey, ParmFile, Range };

struct RunState {
  // Switches of the start-up.
  int32_t AusgabeModus = 3;  // 1 text, 2 progress page, 3 error file, 4 error table
  int32_t bDebug = 0;
  int32_t bLogAufruf = 0;
  int32_t bDoBups = 0;

  RunMode mode = RunMode::None;
  Fixed<20> szArgSchema;  // the halves of a "PIPE:" or "USER:" argument
  Fixed<20> szArgUser;
  std::string szPipeName;
  std::string szLogDatei, szLogDateiAlt;  // run log and its OLD file, POSIX form
  std::string szFehlerDatei;              // error file of output mode 3
  std::string szRoot;                     // installation root, POSIX form
  std::string szCredFile;                 // credentials file (first argument)
  std::string szParmFile;                 // parameter file of a file run
  std::FILE* fParmFile = nullptr;         // opened at start-up, read by the request intake

  // Log-in. The password stays here and in the session only.
  Fixed<200> szNet8, szLogin, szPasswort;
  Fixed<20> szSchema;
  Fixed<20> szAktSchema;
  int32_t lProzessId = 0;

  double dProduktVersion = 0;
  MndSatz aktMndSatz;
  int32_t MndBiv = -1;  // minimum booking distance of the client, -1 while unknown
  int32_t bKundenVariante = 0;
  int32_t ParmKey = 0;

  // Run unit.
  Fixed<8> szPnrVon, szPnrBis;
  int32_t lRunVon = 0, lRunBis = 0;
  int32_t bStandardZeitraum = 0;
  int32_t lGestern = 0, lHeute = 0;

  // Current person and day; lVon/lBis are the range run's dates at start-up
  // and the person's working range later.
  Fixed<8> szPnr;
  int32_t lDatum = 0;
  int32_t lVon = 0, lBis = 0;
  int32_t lSperrTag = 0;
  int32_t bNurSaldo = 0, bNurSaldoLauf = 0;

  // Reporter and page.
  int32_t bTagFehler = 0;
  int32_t iZeilenKlasse = 1004;
  int32_t lFehlerLfd = 0;
  int32_t bOpenerReload = 0;
  char szLogText[257] = {};
  LogSatz aktLogSatz;
  bool bLogDateiGemeldet = false;  // the run log's failure is told once on standard error

  // Shared by the day's postings, the target-time fill, the reconciliation
  // and the balance clean-up.
  int32_t lAbgleichBis = 0;                      // last day of the latest weekly reconciliation
  int32_t lSollFuellVon = 0, lSollFuellBis = 0;  // target-time fill window, minutes
  std::string UKonten;                           // transfer accounts the clean-up has handled in this pass
};

RunState& Run();

// The person and day a helper works on. The loops that set the run's current
// person and day, and the routines that read them there, hand it down; pnr is
// borrowed from the caller and lives as long as the call.
struct PersonDay {
  const char* pnr;
  int32_t date;
};

inline PersonDay CurrentPersonDay() { return {Run().szPnr.c_str(), Run().lDatum}; }

// A fresh state, as at process start (closes a parameter file left open).
void ResetRunState();

}  // namespace qel
