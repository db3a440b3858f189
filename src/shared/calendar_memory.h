#pragma once
// Lookups in the shared calendar (NEKBASIS.Nek133Bak) answered from the
// master data memory. Each wrapper gives its reader's result and outputs.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "db/sql.h"

namespace qel {

// SQLReadNek133BakPrevWtg, SQLReadNek133BakLastWtg, SQLReadNek133BakNextWtg.
int32_t MemoReadNek133BakPrevWtg(int32_t date, int32_t weekday, int32_t* found);
int32_t MemoReadNek133BakLastWtg(int32_t date, int32_t weekday, int32_t* found);
int32_t MemoReadNek133BakNextWtg(int32_t date, int32_t weekday, int32_t* found);
// SQLReadNek133BakWtg, SQLGetLastMonday, SQLGetWeekEnd.
int32_t MemoReadNek133BakWtg(int32_t date, int32_t* weekday);
int32_t MemoGetLastMonday(int32_t date, int32_t* monday);
int32_t MemoGetWeekEnd(int32_t date, int32_t* end, int32_t* weekday);
// SQLReadNek133BakNextWeek.
int32_t MemoReadNek133BakNextWeek(int32_t date, int32_t* next);
// SQLReadNek133BakWoche, SQLReadNek133BakMonat, SQLReadNek133BakLetzterWtg.
int32_t MemoReadNek133BakWoche(int32_t date, int32_t* von, int32_t* bis);
int32_t MemoReadNek133BakMonat(int32_t date, int32_t* von, int32_t* bis);
int32_t MemoReadNek133BakLetzterWtg(int32_t date, int32_t wtg, int32_t* day);
// SQLReadNek133BakFolgetag and SQLReadNek133BakMonth.
int32_t MemoReadNek133BakFolgetag(int32_t date, int32_t* next);
int32_t MemoReadNek133BakMonth(int32_t* date, int32_t* first, int32_t* last);
// SQLCurOpen_Dtm, with the calendar's days of the range remembered.
int32_t MemoCurOpen_Dtm(int32_t von, int32_t bis);
// The day loop's cursor (SQLOpenNek133Bak, SQLFetchNek133Bak,
// SQLCloseNek133Bak), the days of a range read once for the persons of a request.
int32_t MemoOpenNek133Bak(int32_t from, int32_t to);
int32_t MemoFetchNek133Bak(int32_t* day);
int32_t MemoCloseNek133Bak();
// The day loop's cursor as it stands, and put back: a day evaluated again
// finds the cursor its first evaluation found.
struct KeptDayCursor {
  bool memory = false;  // the days are the remembered ones
  std::vector<int32_t> days;
  std::size_t pos = 0;
  db::Cursor statement;  // the routine's own cursor otherwise
};
void MemoKeepNek133Bak(KeptDayCursor* kept);
void MemoPutBackNek133Bak(const KeptDayCursor& kept);

}  // namespace qel
