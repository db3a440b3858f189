#pragma once
// Requests: the rows of a parameter key, the records of a parameter file or
// the command-line range, each turned into run units that the person loop
// evaluates.
#include <cstdint>
#include <string_view>

#include "shared/sql_hlp.h"

namespace qel {

// The rows of one request, in fetch order.
struct ParmArray {
  int32_t count = 0;
  int32_t capacity = 0;
  ParmSatz* rows = nullptr;
};

// 1, or 0 when the list cannot grow (it is then unchanged).
int32_t addParmArray(ParmArray* a, const ParmSatz* row);
int32_t FreeParmArray(ParmArray* a);  // always 1

enum class RequestSource { List, ParmFile, Range };

// State of the request in work, next to the run state.
struct IntakeState {
  ParmSatz aktParmSatz;
  ParmArray parmArray;
  int32_t lParmLfd = 0;  // running number of the last row taken from the list
  int32_t nextRow = 0;   // index of the next row of the list
  int32_t lHeuteWtg = 0, lHeuteTag = 0, lMontagHeute = 0;
  int64_t lLetzteLogBereinigung = 0;  // day number of the last log purge
};

IntakeState& Intake();
void ResetIntake();

// A parameter key as a client writes it: decimal digits only, within the
// key's 32 bits. False for anything else (nothing is run for it).
bool ParseParmKey(std::string_view text, int32_t* key);

// Reads the rows of Run().ParmKey into the list (a lost connection logs in
// again and reads anew; a failed log-in ends the process).
void ReadParmKeyRows();

// Works the run units of the request and its end: the work is committed,
// then the list's rows up to the last one taken are deleted and that is
// committed. A failed delete or commit is reported and tried again; when it
// cannot be done the process ends with a fatal report, the rows kept.
void RunRequest(RequestSource source);

}  // namespace qel
