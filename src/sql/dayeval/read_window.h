#pragma once
// The accounting day's read window as the booking statements compare it:
// yyyymmddHHMM texts, with the days they fall on for the index range.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/civil_date.h"

namespace qel {

inline std::string YmdText(int32_t date) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08d", static_cast<int>(date));
  return buf;
}

struct ReadWindow {
  int32_t fromDay = 0, toDay = 0;
  std::string lower, upper;
};

inline ReadWindow MakeReadWindow(int32_t day, int32_t nVorTag, const char* vonUhr, int32_t nNachTag,
                                 const char* bisUhr) {
  ReadWindow w;
  w.fromDay = AddDays(day, -nVorTag);
  w.toDay = AddDays(day, nNachTag);
  w.lower = YmdText(w.fromDay) + (vonUhr ? vonUhr : "");
  w.upper = YmdText(w.toDay) + (bisUhr ? bisUhr : "");
  return w;
}

}  // namespace qel
