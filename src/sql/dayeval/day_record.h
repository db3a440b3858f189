#pragma once
// Day record of a person (Nek327Tag): the day frame, the evaluation flags and
// the day notes. The rows are created elsewhere; the evaluation only reads and
// updates them.
#include <cstdint>
#include <vector>

#include "common/fixed_text.h"

namespace qel {

struct TagSatz {
  Fixed<8> TagPnr;
  int32_t TagTag = 0;  // yyyymmdd
  int32_t TagVon = 0;  // frame start date
  Fixed<4> TagUhr;     // frame start "HHMM"
  int32_t TagBis = 0;  // frame end date
  Fixed<4> TagEnd;     // frame end "HHMM"
  int32_t TagKzv = 0;  // core-time violation
  int32_t TagPzv = 0;  // break violation
  int32_t TagOne = 0;  // working day without bookings and notes
  int32_t TagKom = 0;  // come booking missing
  int32_t TagGeh = 0;  // go booking missing
  int32_t TagFhl = 0;  // booking error
  int32_t TagAze = 0;
  int32_t TagAzt = 0;
  int32_t TagGaz = 0;
  int32_t TagGps = 0;
  Fixed<3> TagQel;  // whole-day note
  int32_t TagTgs = 0;
  Fixed<3> TagHtv;  // first-half note
  int32_t TagHvs = 0;
  Fixed<3> TagHtn;  // second-half note
  int32_t TagHns = 0;
  int32_t TagNpk = 0;
  int32_t TagAmp = 0;
  int32_t TagVab = 0;  // 0 on older schemas
  int32_t TagNae = 0;
};

// The note-minutes column that SQLUpdateNek327TagSoll sets.
enum class TagSollColumn : int32_t { Tgs = 0, Hvs = 1, Hns = 2 };

// Truth family: 1 success, 0 failure; the record is copied on success only.
int32_t SQLReadNek327Tag(const char* pnr, int32_t day, TagSatz* rec);
// One row of a person's days: the record as SQLReadNek327Tag delivers it,
// whether its day is stored at midnight, and which of TagNpk and TagAmp are NULL.
struct TagRangeRow {
  TagSatz rec;
  bool midnight = true;
  bool nullNpk = false, nullAmp = false;
};

// Status family: every row dated from `from` to `to` (both included), read at
// the day reader's column level, which *level receives.
int32_t SQLReadNek327TagRange(const char* pnr, int32_t from, int32_t to, std::vector<TagRangeRow>* rows, int* level);
// The column level the reader and the flag update run at now.
int Nek327TagLevel();
// Frame of the day: start date and "HHMM", end date plus endOffset days and "HHMM".
int32_t SQLUpdateNek327TagZeit(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                               int32_t endOffset, const char* end);
// The frame, the six flags of the record and, on newer schemas, TagVab and TagNae.
int32_t SQLUpdateNek327TagFhl(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                              int32_t endOffset, const char* end, const TagSatz* rec);
// Whether the frame's times make SQLUpdateNek327TagFhl run its statement.
bool IsNek327TagFrame(int32_t von, const char* uhr, int32_t bis, int32_t endOffset, const char* end);
// Status family: the flag update at the newest level, the zero-point columns
// and, with lta, the time of the evaluation, in one statement.
int32_t SQLUpdateNek327TagFhlNpkAmp(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                                    int32_t endOffset, const char* end, const TagSatz* rec, bool lta, int32_t count,
                                    int32_t amp);
// 0 for a column code outside the set, before any statement.
int32_t SQLUpdateNek327TagSoll(const char* pnr, int32_t day, TagSollColumn column, int32_t minutes);
// Status family: the time of the last evaluation; 0 without a statement on
// schemas that lack the column.
int32_t SQLUpdateNek327TagLta(const char* pnr, int32_t day);
// Frame end of the day before / frame start of the day after; hhmm needs room
// for 5 bytes. 1 with both outputs written, 0 otherwise.
int32_t SQLReadNek327TagPrevEnd(const char* pnr, int32_t day, int32_t* endDate, char* hhmm);
int32_t SQLReadNek327TagNextBeg(const char* pnr, int32_t day, int32_t* startDate, char* hhmm);

}  // namespace qel
