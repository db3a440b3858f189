#pragma once
// A statement prepared once for the session, with the host variables it is
// bound to. Internal to the layer.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <soci/soci.h>

#include "db/pg_statement.h"
#include "db/sql.h"

namespace qel::db {

struct Slot {
  long long i = 0;
  double d = 0;
  std::string s;
  std::tm tm{};
  soci::indicator ind = soci::i_ok;
};

enum class StmtKind : uint8_t { Select, Insert, Update, Delete, Other };
StmtKind KindOfText(const char* text);

class Prepared {
 public:
  Prepared(Session& session, const char* text, const std::vector<Kind>& ins, const std::vector<Kind>& outs);

  StmtKind kind;
  std::vector<Kind> inKinds, outKinds;
  std::vector<Slot> uses, intos;
  std::unique_ptr<soci::statement> st;  // SQLite
  pg::Statement pg;                     // PostgreSQL: prepared with its first run
};

}  // namespace qel::db
