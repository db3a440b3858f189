#pragma once
// The layer's statements on PostgreSQL, on libpq directly: the brackets a
// statement needs (begin, savepoint) and its first-use prepare travel with it
// in one pipeline, so a protected write costs one round trip; in a day's work
// whole runs of statements share one. Values cross as text and are converted
// as SOCI's PostgreSQL backend converts them, so the routines see what they
// saw through SOCI. Internal to the layer.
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
  bool prepareSent = false;  // its prepare is in a pipeline not yet answered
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

// One statement sent in a pipeline and, after the sync, its answer.
struct Item {
  Statement* st = nullptr;
  const std::vector<Kind>* outKinds = nullptr;  // the rows to take, where the answer is wanted
  bool withPrepare = false;                     // its prepare went in front of it
  bool skipped = false;                         // the server skipped it after an earlier failure
  Outcome out;
};

// Statements sent one after another without waiting for their answers,
// which one sync brings back in order. After a failure the server skips
// everything up to the sync; inside a transaction the transaction is then
// failed until it is rolled back.
class Pipeline {
 public:
  // Sends the statement with its values, its prepare in front of it when it
  // is new. False when the connection took nothing more: the sync then fails
  // every item.
  bool Send(pg_conn* conn, Statement& st, const std::vector<Value>& ins, const std::vector<Kind>* outKinds);
  // The sync and every answer. False when the connection failed on the way.
  bool Sync(pg_conn* conn);
  std::vector<Item>& items() { return items_; }
  bool empty() const { return items_.empty(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<Item> items_;
  bool open_ = false;    // in libpq's pipeline mode
  bool broken_ = false;  // a send failed: nothing more goes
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
