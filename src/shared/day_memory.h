#pragma once
// The person's day assignments (Nek329Ztg) and day records (Nek327Tag) of the
// evaluated range and the days around it, read with one statement per table
// when the person's first day needs them. The day loop reads each row several
// times (as the day itself and as a neighbour); the memory answers those reads
// exactly as the statements would, status and error text included, and sees
// every write the run makes to these rows, so a row the day just wrote reads
// as written. Only this process writes the rows while a person is evaluated:
// another person, another schema, a new request or dropped open work (a
// rollback) forget everything. A load that fails leaves the person's reads to
// the statements, so errors are made and reported as before; a day holding
// more than one row is always read by the statement.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sql/dayeval/day_assignment.h"
#include "sql/dayeval/day_record.h"

namespace qel {

// How the caller reports a failed write that the memory made later.
struct FailureReport {
  const char* text;
  int32_t errNr;
  const char* func;
};

struct DayMemory {
  template <class Row>
  struct Table {
    bool loaded = false;  // the days from..to are held
    bool failed = false;  // the load failed: the statements answer
    int32_t from = 0, to = 0;
    int level = 0;  // column level of the load
    std::map<int32_t, std::vector<Row>> days;
  };
  // The day's flag update, held back to go with the day's zero-point update
  // in one statement; any other use of the day records or a commit writes it first.
  struct PendingFlags {
    bool set = false;
    std::string pnr;
    int32_t day = 0, von = 0, bis = 0, endOffset = 0;
    std::string uhr, end;
    TagSatz rec;
    bool lta = false;  // the time of the evaluation goes with it
    uint64_t dropped = 0;
    FailureReport report{};
  };
  bool on = true;
  std::string schema, pnr;
  PendingFlags pending;
  uint64_t dropped = 0;  // the session's dropped-work count the rows belong to
  Table<ZtgRangeRow> ztg;
  Table<TagRangeRow> tag;
  int64_t hits = 0;     // reads answered
  int64_t skipped = 0;  // writes left out that would have changed nothing
};

const DayMemory& DayMemoryState();
// Forgets every row (the switch stays), writing a held-back update first.
void ClearDayMemory();
// Writes a held-back update now (before a commit, at the day's end).
void FlushDayMemory();
// An update waits to go out.
bool DayMemoryHoldsWrite();
// Tests compare a run with the memory to one without it.
void SetDayMemoryOn(bool on);

// The readers; results, outputs and the layer's last status as the statements give them.
int32_t MemoReadNek329Ztg(const char* pnr, int32_t day, ZtgSatz* rec);
int32_t MemoExistsNek329Ztg(const char* pnr, int32_t* date);
int32_t MemoReadNek327Tag(const char* pnr, int32_t day, TagSatz* rec);
int32_t MemoReadNek327TagPrevEnd(const char* pnr, int32_t day, int32_t* endDate, char* hhmm);
int32_t MemoReadNek327TagNextBeg(const char* pnr, int32_t day, int32_t* startDate, char* hhmm);
int32_t MemoReadNek327TagNpk(const char* pnr, int32_t date, int32_t* count);

// The model code of the day's assignment as stored, for reads joined on it.
enum class HeldModelCode {
  Unknown,  // the memory cannot say: the statement answers
  NoRow,    // the day has no assignment
  Null,     // the assignment's code is NULL
  Code,     // *code holds it
};
HeldModelCode MemoHeldModelCode(const char* pnr, int32_t day, std::string* code);
// True when memory knows the day has exactly one assignment, dated at
// midnight: a row the day's balance names by person and day finds it.
bool MemoDayAssignedAtMidnight(const char* pnr, int32_t day);
// True when memory knows the day has no assignment at all (its rows of the
// person's range are held, or read now).
bool MemoDayHasNoAssignment(const char* pnr, int32_t day);

// The writers: the statement, then the held rows as it left them. An update
// whose rows already hold its values is left out (its result is success).
int32_t MemoUpdateNek329ZtgAzt(const char* pnr, int32_t day, const char* azt, const char* bsd, const char* vra);
int32_t MemoInsertNek329Ztg(const char* pnr, int32_t date);
int32_t MemoUpdateNek327TagZeit(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                                int32_t endOffset, const char* end);
// With a report given, the update may be held back to go with the day's
// zero-point update; its result is then success, and a failure of the later
// write is reported as given.
int32_t MemoUpdateNek327TagFhl(const char* pnr, int32_t day, int32_t von, const char* uhr, int32_t bis,
                               int32_t endOffset, const char* end, const TagSatz* rec,
                               const FailureReport* report = nullptr);
int32_t MemoUpdateNek327TagLta(const char* pnr, int32_t day);
int32_t MemoUpdateNek327TagSoll(const char* pnr, int32_t day, TagSollColumn column, int32_t minutes);
int32_t MemoUpdateNek327TagNpkAmp(const char* pnr, int32_t date, int32_t count, int32_t amp);
int32_t MemoTgmHTmStorno(const char* pnr, int32_t day, int32_t part, const char* fcd);

}  // namespace qel
