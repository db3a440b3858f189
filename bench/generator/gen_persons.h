#pragma once
// The persons of the synthetic client and their days: employment, cost
// assignment, day assignments, day records with their notes, bookings,
// standby days and break corrections.
#include "gen_table.h"

namespace qel::bench {

bool WritePersons(const GenConfig& config, Sink& client, GenCounts& counts);

// What a generated day looks like (for the tests and the row writer).
struct GenDay {
  const char* shift = "FREI";
  const char* dayType = "AT";
  const char* note = "";      // whole-day note
  const char* halfNote = "";  // note of the first half
  int planDay = 1;
  struct Booking {
    int minute;  // from the day's midnight; 1440 and more fall on the next day
    int fkt;
    const char* fcd;
  };
  std::vector<Booking> bookings;
};
GenDay MakeDay(const GenConfig& config, int person, int32_t date);

}  // namespace qel::bench
