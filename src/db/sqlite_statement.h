#pragma once
// The layer's statements on SQLite, on the library directly: values are bound
// and read typed, as SOCI's SQLite backend binds and reads them (integers as
// 64-bit integers, timestamps as "yyyy-mm-dd hh:mi:ss" text), without its
// per-value conversions through text. Internal to the layer.
#include <cstdint>
#include <string>
#include <vector>

#include "db/sql.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qel::db::sq {

struct Statement {
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();
  sqlite3_stmt* st = nullptr;
  uint32_t captured = 0;  // the text's number in the capture, once written there
};

struct Outcome {
  bool ok = false;
  bool prepareFailed = false;
  std::string message;
  long long affected = 0;
  std::size_t rows = 0;
  std::size_t cells = 0;  // of the cell buffer: rows x outKinds; a single-row read keeps only its first row
};

// Prepares on first use, binds, steps. `maxRows` 0 reads every row; 1 reads
// the first and only looks whether a second follows (rows is then 2). The
// rows go to the front of `cells`, whose values are overwritten, so a buffer
// used again allocates nothing; it is never shrunk.
Outcome Run(sqlite3* db, Statement& st, const char* text, const std::vector<Value>& ins,
            const std::vector<Kind>& outKinds, std::size_t maxRows, std::vector<Value>& cells);

// A command without values or rows (begin, commit, rollback), prepared on
// first use: true when it ran. The connection's error text tells a failure.
bool Command(sqlite3* db, Statement& st, const char* text);

// One thread uses a connection: connections are opened without the
// library's mutexes, and its allocations are not counted. Takes effect when
// called before the library's first use in the process; after it, the library
// keeps the settings it started with (safe either way).
void ConfigureLibrary();

// QEL_STATEMENT_CAPTURE=FILE: what the connection is given, in order, for a
// replay through the library alone (bench/replay): every statement with its
// values as bound, the commands run as they are (begin, commit, pragmas), the
// attaches of a schema file by its name and the forgetting of the prepared
// statements. Nothing is written without the setting.
void CaptureCommand(const char* text);
void CaptureAttach(const std::string& file, const char* alias);
void CaptureForget();

// The record kinds of the capture file; each field is written as it lies in
// memory (the replay runs on the same machine).
namespace capture {
constexpr char kMagic[8] = {'Q', 'E', 'L', 'C', 'A', 'P', '1', '\n'};
enum Record : char {
  kText = 'P',       // u32 number, u32 length, text
  kStatement = 'S',  // u32 number, u8 rows wanted (0 all), u16 values, values, u16 outputs, u8 kinds
  kCommand = 'E',    // u32 length, text
  kAttach = 'A',     // u32 length, file name, u32 length, alias
  kForget = 'C',     // the prepared statements are finalized
};
enum ValueTag : char { kNull = 'n', kInt = 'i', kDouble = 'd', kTextValue = 't' };
}  // namespace capture

}  // namespace qel::db::sq
