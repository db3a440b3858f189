#pragma once
// A statement prepared once for the session. Internal to the layer.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "db/pg_statement.h"
#include "db/sql.h"
#include "db/sqlite_statement.h"

namespace qel::db {

enum class StmtKind : uint8_t { Select, Insert, Update, Delete, Other };
StmtKind KindOfText(const char* text);

class Prepared {
 public:
  Prepared(Session& session, const char* text, const std::vector<Kind>& ins, const std::vector<Kind>& outs);

  StmtKind kind;
  std::vector<Kind> inKinds, outKinds;
  uint32_t watched = 0;  // the before-statement hooks its text calls for, as of watchRound
  uint32_t watchRound = 0;
  sq::Statement sq;  // SQLite
  pg::Statement pg;  // PostgreSQL: prepared with its first run
  // PostgreSQL: an update or delete sent ahead of its answer where its
  // routine tells "changed nothing" apart. The same statement, failing when
  // it changes nothing, so the server skips what follows it in the pipeline
  // (a commit included). No name where the statement cannot take the form.
  pg::Statement pgGuarded;
};

}  // namespace qel::db
