// The PostgreSQL form of the layer's placeholders.
#include "db/pg_statement.h"

#include <gtest/gtest.h>

namespace qel::db::pg {
namespace {

// Placeholders are numbered by their order of appearance, whatever their name: :name and then :1
// become $1 and $2, and a lone :9 becomes $1.
TEST(PgNumbered, PlaceholdersOutsideQuotesAndCasts) {
  struct Case {
    const char* text;
    const char* want;
    int params;
  } cases[] = {
      {"select a from t where b = :1 and c = :2", "select a from t where b = $1 and c = $2", 2},
      {"values (:1,:2)", "values ($1,$2)", 2},
      {"select ':1', \"x:2\" from t where k = :1", "select ':1', \"x:2\" from t where k = $1", 1},
      {"select :1::integer, x::text from t", "select $1::integer, x::text from t", 1},
      {"update t set a = :name where b = :1", "update t set a = $1 where b = $2", 2},
      {"select 1 where a = :9", "select 1 where a = $1", 1},
      {"select 'it''s :1' from t", "select 'it''s :1' from t", 0},
  };
  for (const Case& c : cases) {
    // Starts at -1, so the 0 expected for a text without placeholders must come from the call.
    int n = -1;
    EXPECT_EQ(Numbered(c.text, n), c.want) << c.text;
    EXPECT_EQ(n, c.params) << c.text;
  }
}

}  // namespace
}  // namespace qel::db::pg
