#include "common/time_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qel {

char* MinToHHMM(int minutes, char* out) {
  // "%02d" pads a part below two characters only; a negative part keeps its sign.
  std::snprintf(out, kHHMMTextSize, "%02d%02d", minutes / 60, minutes % 60);
  return out;
}

namespace {
bool Digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int HHMMToMin(const char* text) {
  if (text == nullptr) return -1;
  // Four digits, the usual text, without the library's number parser.
  if (Digit(text[0]) && Digit(text[1]) && Digit(text[2]) && Digit(text[3]))
    return ((text[0] - '0') * 10 + (text[1] - '0')) * 60 + (text[2] - '0') * 10 + (text[3] - '0');
  if (std::strlen(text) < 4) return -1;
  char hh[3] = {text[0], text[1], '\0'};
  char mm[3] = {text[2], text[3], '\0'};
  return std::atoi(hh) * 60 + std::atoi(mm);
}

int32_t RundeZeit(int32_t ref32, int32_t value32, int32_t raster32, int32_t tolerance32, int direction) {
  // 64 bits inside, so extreme arguments cannot overflow.
  int64_t ref = ref32, value = value32, raster = raster32, tol = tolerance32;

  if (raster == 0) {
    if (direction == 0) return static_cast<int32_t>(value >= ref && value <= ref + tol ? ref : value);
    if (direction == 1) return static_cast<int32_t>(value >= ref - tol && value <= ref ? ref : value);
    return 0;
  }
  if (raster < 0) raster = -raster;
  if (ref == -1) ref = (value / raster + (direction == 0 ? 0 : 1)) * raster;
  if (ref == 0) ref = value;  // no reference: the value stays
  if (value == ref) return static_cast<int32_t>(ref);

  const int64_t rest = (value < ref ? ref - value : value - ref) % raster;
  int64_t result;
  if (direction == 0) {
    if (value < ref)
      result = value + rest;
    else
      result = rest == 0 ? value : value + (raster - rest);
    if (value >= ref && value <= ref + tol) result = ref;
  } else if (direction == 1) {
    if (value < ref)
      result = rest == 0 ? value : value - (raster - rest);
    else
      result = value - rest;
    if (value >= ref - tol && value <= ref) result = ref;
  } else {
    return 0;
  }
  return static_cast<int32_t>(result);
}

}  // namespace qel
