#pragma once
// The layer's statements on PostgreSQL, on libpq directly: the brackets a
// statement needs (begin, savepoint) and its first-use prepare travel with it
// in one pipeline, so a protected write costs one round trip. Values cross as
// text and are converted as SOCI's PostgreSQL backend converts them, so the
// routines see what they saw through SOCI. Internal to the layer.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "db/sql.h"

struct pg_conn;

namespace qel::db::pg {

// ":1", ":name" become "$1", "$2", ... in order of appearance; quotes,
// quoted identifiers and "::" casts are left alone.
std::string Numbered(const char* text, int& params);

struct Statement {
  std::string name;  // server-side name, unique in the session
  std::string text;  // numbered form
  int params = 0;
  bool prepared = false;
};

struct Outcome {
  std::size_t bracketsDone = 0;  // leading bracket commands that succeeded
  bool ok = false;               // the statement ran
  bool prepareFailed = false;    // it never reached the server's statement list
  std::string state;             // SQLSTATE of the failure
  std::string message;
  long long affected = 0;
  std::size_t rows = 0;
  std::vector<Value> cells;  // rows x outKinds, read whole
};

// Sends the bracket commands, the statement with its values (each prepared
// in front of its first run), and one sync; reads every answer.
Outcome Run(pg_conn* conn, const std::vector<Statement*>& brackets, Statement& st, const std::vector<Value>& ins,
            const std::vector<Kind>& outKinds);

}  // namespace qel::db::pg

namespace qel::db {
// A timestamp's text as both backends deliver it, read as SOCI reads it.
void ParseStamp(const char* s, std::tm& t);
}  // namespace qel::db
