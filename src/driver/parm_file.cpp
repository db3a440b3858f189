/*
 * Turns one line of a parameter file into a schema, a person number and a date range.
 * LeseParameterSatz takes the line from LeseZeile, cuts it by 1-based columns and converts the
 * dates to yyyymmdd numbers. Fields are filled from left to right, so a line that proves too short
 * returns 0 with the earlier outputs already set.
 */
#include "driver/parm_file.h"

#include <cctype>

namespace qel {
namespace {

std::string Trimmed(const std::string& s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\t' || s[n - 1] == '\n')) --n;
  return s.substr(0, n);
}

// A date is the decimal value of its leading digits; dd.mm.yyyy becomes yyyymmdd.
int32_t DateField(const std::string& text, bool dotted) {
  std::string digits = text;
  if (dotted) {
    std::string d = text.substr(0, 2), m = text.size() > 3 ? text.substr(3, 2) : "",
                y = text.size() > 6 ? text.substr(6, 4) : "";
    // "31.12.2024" becomes "2024" + "12" + "31", giving 20241231.
    digits = y + m + d;
  }
  int64_t v = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
    // Stops after a ninth digit at the latest, so the value is at most 999999999 and fits the
    // 32-bit result.
    if (v > 99999999) break;
  }
  return static_cast<int32_t>(v);
}

std::string Columns(const std::string& line, std::size_t from, std::size_t count) {
  // Columns count from 1. This test keeps from - 1 within the line, as substr throws for a start
  // beyond the end.
  if (line.size() < from) return "";
  return line.substr(from - 1, count);
}

}  // namespace

bool LeseZeile(std::FILE* f, std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    // Set for a bare line feed too, so an empty line counts as read and has length 0, not -1.
    any = true;
    if (c == '\n') break;
    if (line.size() < static_cast<std::size_t>(kParmLineMax)) line.push_back(static_cast<char>(c));
  }
  return any;
}

int32_t LeseParameterSatz(std::FILE* f, Fixed<20>* schema, Fixed<8>* pnrVon, Fixed<8>* pnrBis, int32_t* von,
                          int32_t* bis, int32_t peek, int32_t* lineLen, void (*logLine)(const std::string&)) {
  long pos = peek == 1 ? std::ftell(f) : 0;
  std::string line;
  bool read = LeseZeile(f, line);
  if (peek == 1) std::fseek(f, pos, SEEK_SET);
  if (lineLen) *lineLen = read ? static_cast<int32_t>(line.size()) : -1;
  if (logLine) logLine(line);
  if (line.size() < 21) return 0;
  *schema = Trimmed(Columns(line, 1, 20));
  if (line.size() < 30) return 0;
  *pnrVon = Trimmed(Columns(line, 22, 8));
  // No second number is taken from the record; TakeUnit puts pnrVon in for an empty one.
  pnrBis->clear();
  if (line.size() < 38) return 0;
  // Index 32 is column 33, the third character of the first date: a point there means dd.mm.yyyy
  // and moves the second date from column 40 to 42.
  bool dotted = line.size() >= 33 && line[32] == '.';
  *von = DateField(Columns(line, 31, dotted ? 10 : 8), dotted);
  *bis = line.size() >= 47 ? DateField(Columns(line, dotted ? 42 : 40, dotted ? 10 : 8), dotted) : 0;
  return 1;
}

}  // namespace qel
