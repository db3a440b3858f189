// Prints the calendar rows of NEKBASIS.Nek133Bak for a span of years as SQL
// that both backends take:  qel_calendar FROM_YEAR TO_YEAR | sqlite3 NEKBASIS.db
#include <cstdio>
#include <cstdlib>

#include "common/civil_date.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qel_calendar FROM_YEAR TO_YEAR\n");
    return 2;
  }
  int from = std::atoi(argv[1]), to = std::atoi(argv[2]);
  if (from < 1 || to > 9999 || from > to) {
    std::fprintf(stderr, "qel_calendar: years must lie in 1..9999, the first not after the last\n");
    return 2;
  }
  std::printf("BEGIN;\n");
  for (int32_t d = from * 10000 + 101; d != 0 && d <= to * 10000 + 1231; d = qel::AddDays(d, 1)) {
    std::printf("INSERT INTO Nek133Bak (BakDtm, BakWtg, BakTag) VALUES ('%04d-%02d-%02d 00:00:00', %d, %d);\n",
                d / 10000, d / 100 % 100, d % 100, qel::WeekdayOf(d), d % 100);
  }
  std::printf("COMMIT;\n");
  return 0;
}
