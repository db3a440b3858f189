/*
 * Keeps the one row per person that a balance-only run fills, and writes the protocol row for a
 * cancelled note. ClearNurSaldo has to come first, because the other two balance writers only
 * update and do not create the row.
 */
#include "dayeval/balance_only.h"

#include <cstdio>

#include "platform/clock.h"
#include "shared/person_memory.h"
#include "shared/run_state.h"
#include "sql/dayeval/balance_only.h"
#include "sql/dayeval/persons.h"

namespace qel {
namespace {

void Trace(const char* format, int32_t rc) {
  if (Run().bDebug) std::printf(format, static_cast<long>(rc));
}

}  // namespace

int32_t ClearNurSaldo(const char* pnr) {
  BchSatz b;
  b.BchPnr = pnr;
  int32_t rc = SQLInsertNek320Sal(&b);
  // The insert normally fails because the row exists; the update then resets it. Its status
  // replaces that of the insert.
  if (rc != 0) rc = SQLUpdateNek320Sal(&b);
  Trace("ClearNurSaldo(). lRC = %ld\n", rc);
  return rc;
}

void WriteNurSaldoBch(int32_t date, BchSatz* b) {
  b->BchVon = date;
  int32_t rc = SQLUpdateNek320Sal(b);
  Trace("WriteNurSaldoBch(). lRC = %ld\n", rc);
}

int32_t WriteNurSaldo(const char* pnr, int32_t n, int32_t minutes) {
  int32_t rc = SQLUpdateNek320SalSa(pnr, n, minutes);
  Trace("WriteNurSaldo(). lRC = %ld\n", rc);
  return rc;
}

int32_t WriteProtokoll(const char* pnr, int32_t date) {
  char key[15] = "";
  // A nonzero status ends the method before a row is built.
  int32_t rc = SQLReadNek382BvfKey(pnr, date, key);
  if (rc != 0) return rc;

  std::tm now = platform::LocalTime();
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                now.tm_hour, now.tm_min, now.tm_sec);

  // The name is left empty when the person cannot be read.
  char name[51] = "";
  MemoReadNek300PnrNam(pnr, name);
  // The person number stands in for an empty name.
  return SQLInsertNek382Prt(key, stamp, name[0] ? name : pnr, 6, 542);
}

}  // namespace qel
