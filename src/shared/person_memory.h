#pragma once
// The person's rows that a run reads on many days and never writes, kept in
// memory from the first read of the person on: the employment periods whole,
// and by calendar months the transfer rules, manual carry-forward rows,
// personal working times, break corrections and standby days. The wrappers
// answer as their statements do: the same status, outputs, order, NULL
// handling and last status for the error reports. Where the statement's own
// order could not decide (two candidate rows of one rank, several rows for a
// single-row read) or the memory cannot serve (a failed load, an older column
// level, a date the statement refuses, no connection), the statement runs.
// Only the person the run is working is served: the person loop names it as
// the person begins. A new person, a new request or another schema starts
// afresh; edits of other processes to these tables are not seen while a
// person is worked.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "db/sql.h"
#include "sql/dayeval/employment.h"

namespace qel {

using MemoRow = std::vector<db::Value>;

// Rows of a table with a row date, loaded by calendar months.
struct MonthRows {
  std::set<int32_t> months;                      // yyyymm
  std::map<int32_t, std::vector<MemoRow>> days;  // by yyyymmdd, in the statement's order
  bool plain = false;                            // a load failed: the statements answer
};

// A cursor of a wrapper: answered from the rows it copied at the open, or
// handed on to the routine's own cursor.
struct MemoCursor {
  bool memory = false;
  std::vector<MemoRow> rows;
  std::size_t pos = 0;
};

// The rows of a range of persons read with one statement, for the persons
// after the first one asked for: the person cursor walks them in order.
struct RangeRows {
  bool plain = false;            // the range read failed: the persons' statements answer
  std::string schema, from, to;  // persons held: from to to (to itself when toHeld)
  bool toHeld = true;
  int32_t first = 0, after = 0;                      // the read's dates (none: 0)
  std::map<std::string, std::vector<MemoRow>> rows;  // by person, in the statement's order
  std::set<std::string> taken;                       // persons served (their rows went to the person's memory)
};

struct PersonMemory {
  bool on = true;
  std::string pnr;     // the person served; none: every read is a statement
  std::string schema;  // of the rows held
  bool bsvLoaded = false, bsvPlain = false;
  std::vector<MemoRow> bsv;
  bool personLoaded = false, personPlain = false;
  std::vector<MemoRow> person;  // PnrNum, PnrNam
  MonthRows ktk, svt, gaz, gps, brz;
  // The standby statement has run in this schema: its empty days need no test.
  bool standbyStatementOk = false;
  // Outlive a change of person or schema, as the routines' cursors do.
  MemoCursor ktkCursor, ktk2Cursor, gpsCursor, standbyCursor, bsvCursor, pnrCursor;
  // Range reads of the tables, by the person's own load statement; they
  // outlive a change of person, not of request or schema.
  std::map<const char*, RangeRows> ranges;
  int64_t hits = 0;   // reads answered from memory
  int64_t loads = 0;  // load statements run
};

PersonMemory& PersonMem();
// Forgets every entry (the switch and open cursors stay).
void ClearPersonMemory();
// Serves the person's reads from now on, with none of its rows held yet.
void BeginPerson(const char* pnr);
// Forgets the person's rows and serves none.
void ForgetPerson();
// Tests compare a run with the memory to one without it.
void SetPersonMemoryOn(bool on);

// Employment periods, as SQLReadNek310Bsv... answer.
int32_t MemoReadNek310Bsv(const char* pnr, int32_t date, BsvSatz* bsv);
int32_t MemoReadNek310BsvVonBis(const char* pnr, int32_t from, int32_t to, BsvSatz* bsv);
int32_t MemoReadNek310BsvAkr(const char* pnr, int32_t date, int32_t* firstDay, char* akr);
int32_t MemoReadNek310BsvAbrKal(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date);
int32_t MemoReadNek310BsvAbrKalMon(Fixed<13>* abr, Fixed<5>* kal, const char* pnr, int32_t date, int32_t* mon);
int32_t MemoReadNek310BsvNextGvo(const char* pnr, int32_t date, int32_t* gvo);
int32_t MemoOpenNek310Bsv(const char* akr, const char* pnrVon, const char* pnrBis, int32_t von, int32_t bis);
int32_t MemoFetchNek310Bsv(char* pnr, int32_t* gvo, int32_t* gbi, char* akr, char* abr, char* lug, char* sal);
int32_t MemoCloseNek310Bsv();

// The person's row, as SQLReadNek300PnrNam and the period sums' person
// cursor over the person alone answer.
int32_t MemoReadNek300PnrNam(const char* pnr, char* name);
int32_t MemoCurOpen_Pnr(const char* from, const char* to);
int32_t MemoCurFetch_Pnr(char* pnr);
int32_t MemoCurClose_Pnr();

// Shared with the wrappers of the month tables.
namespace person_memory {

// The memory for the person, or null when the statements must answer.
PersonMemory* For(const char* pnr);
// Sets the session's last status as the statement would have.
void Answered(int32_t status);
// Delivers the row's columns from `first` on into the destinations: 0, or
// -1405 when a NULL met a destination without indicator.
int32_t DeliverRow(const MemoRow& row, std::size_t first, const std::vector<db::Dest>& dests);
// Orders of stamps and midnights, as the database compares them.
int64_t StampKey(const db::Value& v);
int64_t MidnightKey(int32_t date);
// Declares the column kinds of a load (the outputs of an open).
void Declare(db::Sql& q, const std::vector<db::Kind>& kinds);
// Loads the months around the date's month not loaded yet: the statement
// takes the person and [first day, day after); key() gives a row's day, or
// 0 for a row the per-day statements never match. False when the table
// answers by statement. rangeText, where given, reads the same rows for the
// persons from the person on to the request's last (binds: the person, the
// last person, the dates; the person's number as an extra last column,
// ordered by it and then as text orders; at most kRangeRows rows and one).
bool EnsureMonth(MonthRows& t, const char* pnr, int32_t date, const char* text, const std::vector<db::Kind>& kinds,
                 int32_t (*key)(const MemoRow&), const char* rangeText = nullptr);
// Rows a range read holds at most; its statements read one more.
inline constexpr std::size_t kRangeRows = 4096;
// The person's rows as text would read them, from a range read where one
// serves (true), or false when text must run.
bool FromRange(const char* text, const char* rangeText, const char* pnr, int32_t first, int32_t after,
               const std::vector<db::Kind>& kinds, std::vector<MemoRow>* rows);
// The day's rows (null when there are none).
const std::vector<MemoRow>* DayOf(const MonthRows& t, int32_t date);

}  // namespace person_memory

}  // namespace qel
