#pragma once
// Requests: the rows of a parameter key, the records of a parameter file or
// the command-line range, each turned into run units that the person loop
// evaluates.
#include <cstdint>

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

// The person loop of a run unit, over the person cursor the intake opened.
using PersonLoopFn = void (*)();
void SetPersonLoop(PersonLoopFn fn);

// Reads the rows of Run().ParmKey into the list (a lost connection logs in
// again and reads anew; a failed log-in ends the process).
void LeseParmKeyDaten();

// Works the run units of the request and its end: the list's rows are
// deleted up to the last one taken, and the work is committed.
void RunRequest(RequestSource source);

}  // namespace qel
