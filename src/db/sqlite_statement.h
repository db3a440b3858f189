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
};

struct Outcome {
  bool ok = false;
  bool prepareFailed = false;
  std::string message;
  long long affected = 0;
  std::size_t rows = 0;
  std::vector<Value> cells;  // rows x outKinds; a single-row read keeps only its first row
};

// Prepares on first use, binds, steps. `maxRows` 0 reads every row; 1 reads
// the first and only looks whether a second follows (rows is then 2).
Outcome Run(sqlite3* db, Statement& st, const char* text, const std::vector<Value>& ins,
            const std::vector<Kind>& outKinds, std::size_t maxRows);

}  // namespace qel::db::sq
