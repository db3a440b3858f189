#pragma once
// The client's catalogues: circles and their periods, departments, accounts,
// function codes, shifts, week plans and replacements, rules, break models,
// accounting models with hour limits, supplement rules, year, standby and
// balance models.
#include "gen_table.h"

namespace qel::bench {

bool WriteMasterData(int32_t calFrom, int32_t calTo, Sink& client, GenCounts& counts);

// Names the person and day rows refer to.
inline constexpr const char* kCircles[] = {"AK1", "AK2"};
inline constexpr const char* kDepartments[] = {"ABT01", "ABT02", "ABT03"};
inline constexpr const char* kModels[] = {"BSD_GLZ", "BSD_WOCHE", "BSD_MONAT"};
inline constexpr const char* kRule = "VRA1";
// Week-plan groups: office (day shift with flexi time, five days), three
// shifts in a 21-day rotation, part time (three days).
inline constexpr const char* kGroups[] = {"BUERO", "WECHSEL", "TEIL"};
int PlanLength(int group);
const char* PlanShift(int group, int planDay);  // planDay 1..PlanLength

struct ShiftTimes {
  const char* code;
  int from, to, target;  // normal start and end (minutes, end may pass 1440), target minutes
};
const ShiftTimes& Shift(const char* code);

}  // namespace qel::bench
