#pragma once
// The days on which the person being evaluated has rows of the kinds the
// day's deletes remove, read in one statement at the person's first delete;
// every write of the run to those tables adds its day. A delete that memory
// knows can find no row is not sent and gives what the statement gives then.
// Entries belong to one person, client schema and session; a request, a
// rollback and a new connection start afresh.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sql/dayeval/booking_pairs.h"
#include "sql/dayeval/day_balance.h"
#include "sql/dayeval/row_days.h"

namespace qel {

struct RowDaysMemory {
  bool on = true;
  bool loaded = false;
  std::string pnr, schema;
  int32_t first = 0, last = 0;
  std::set<std::pair<RowKind, int32_t>> days;  // days that may hold rows
  // Pairs that may be stored, by start date: start and end as yyyymmddHHMM;
  // an empty text stands for one not known, which every window may meet.
  std::multimap<int32_t, std::pair<std::string, std::string>> pairs;
  int64_t saved = 0;  // deletes not sent
};

RowDaysMemory& RowDays();
// Forgets every entry (the switch and the count stay).
void ClearRowDaysMemory();
// Tests compare a run with the memory to one without it.
void SetRowDaysMemoryOn(bool on);

// Called before each write of a row of the kind dated day.
void NoteRowWrite(RowKind kind, const char* pnr, int32_t day);

// The deletes as the day calls them, with their results.
int32_t MemoDeleteNek331Zka(const char* pnr, int32_t date);
int32_t MemoDeleteNek331Zkn(const char* pnr, int32_t date);
int32_t MemoDeleteNEk320Sv2(const char* pnr, int32_t day);
int32_t MemoDeleteNek321Bch29(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                              const char* szBisUhr);
// Called before a pair is written (in its stored form).
void NotePairWrite(const BupSatz* bup);
int32_t MemoDeleteNek328Bup2(const char* pnr, int32_t day, int32_t nVorTag, const char* szVonUhr, int32_t nNachTag,
                             const char* szBisUhr);
// The reset of the day's balance row: 1403 without a statement where memory
// knows the row is not there yet.
int32_t MemoUpdateNek320Qel0(const char* pnr, int32_t day, int32_t ztr);
// The balances of a day's balance row, as SQLReadNek320QelSaldo: 1403
// without a statement where memory knows the day has no row of period type 1.
int32_t MemoReadNek320QelSaldo(const char* pnr, int32_t date, int32_t ztr, int32_t saldo[7]);
// Notes a balance row written by the period sums (period types 1 to 3 count).
void NoteQelWrite(const char* pnr, int32_t ztr, int32_t day);
// The update of a period sum's row, as SQLNek320QelUpd, and of the next
// row's carry-forward, as SQLUpdateNek320QelVortrag: 1403 without a
// statement where memory knows the row is not there.
int32_t MemoNek320QelUpd(const QelSatz* qel);
int32_t MemoUpdateNek320QelVortrag(const char* pnr, int32_t date, int32_t ztr, const int32_t vt[7]);
// Called before each write of a posting (period types 1 to 3 count).
void NoteZkbWrite(const char* pnr, int32_t ztr, int32_t day);
// The delete of a period's postings, as SQLDeleteNek331ZkbRange: 1403
// without a statement where memory knows there are none (period types 2, 3).
int32_t MemoDeleteNek331ZkbRange(const char* pnr, int32_t von, int32_t bis, int32_t ztr);
// The delete of the day's postings of a period type, and of its postings of 0.
int32_t MemoDeleteNek331ZkbAll(const char* pnr, int32_t date, int32_t ztr);
int32_t MemoDeleteNek331ZkbNull(const char* pnr, int32_t date, int32_t ztr, const std::vector<std::string>& kept);

}  // namespace qel
