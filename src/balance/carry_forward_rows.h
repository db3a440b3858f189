#pragma once
// The rows one carry-forward walk reads and writes, read in one statement when
// the walk reaches a person: the person's balance rows of period types 1 to 3
// and floating carry-forward rows of the walk's days, and for a walk of one
// person the walk's days themselves. The walk itself is the
// only writer while it runs, so the readers below answer from these rows and
// the values the walk wrote; an update that would find no row or change
// nothing is not sent. Kept for one walk only. A day with more than one row
// of a kind, a range the rows do not cover, a failed statement or the switch
// off: the statements run as before.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sql/dayeval/carry_forward.h"

namespace qel {

struct CarryForwardRows {
  bool on = true;
  bool loaded = false;
  std::string pnr;
  int32_t first = 0, last = 0;
  struct Row {
    int32_t v[14] = {};
    uint32_t nulls = 0;
    int count = 0;
  };
  std::map<std::pair<int32_t, int32_t>, Row> qel;  // (period type, day)
  std::map<int32_t, Row> sv2;                      // day
  // The walk's days when the rows gave them, as the person table spells the person.
  bool daysKnown = false;
  std::vector<std::pair<std::string, int32_t>> days;
  std::size_t next = 0;
  int64_t saved = 0;  // statements not sent
};

CarryForwardRows& WalkRows();
// Forgets the rows (the switch and the count of statements saved stay).
void ClearCarryForwardRows();
// Tests compare a walk with the rows to one without.
void SetCarryForwardRowsOn(bool on);

// The person's rows dated in [first, last]; without them the statements run.
// Rows already read for the person and range are kept.
void LoadCarryForwardRows(const char* pnr, int32_t first, int32_t last);

// The walk's persons and days: each day d of [von - 1, bis - 1] with n = d + 1,
// by person and day (the days cursor's results).
void WalkOpenDays(const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis);
int32_t WalkFetchDay(char* pnr, int32_t* d, int32_t* n);
void WalkCloseDays();

// The readers and the update as the walk calls them, with their results.
int32_t WalkReadQelVtSa(const char* pnr, int32_t date, QelVtSaSatz* rec);
int32_t WalkReadQelVt(const char* pnr, int32_t date, int32_t ztr, QelVtSaSatz* rec);
int32_t WalkReadSv2(const char* pnr, int32_t date, SvtSatz* svt);
int32_t WalkUpdateQelVtNext(const QelVtSaSatz* rec);

}  // namespace qel
