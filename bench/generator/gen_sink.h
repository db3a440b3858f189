#pragma once
// Where the generator writes: one schema of a SQLite installation (its own
// file) or of a PostgreSQL database. Rows go in bulk: SQLite through one
// prepared insert per table, PostgreSQL through COPY; the caller brackets
// everything in one transaction.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel::bench {

// One column value: NULL, a number or a text (dates as "YYYY-MM-DD HH:MM:SS").
struct Cell {
  enum Kind { Null, Int, Text } kind = Null;
  int64_t i = 0;
  std::string s;
  Cell() = default;
  Cell(int64_t v) : kind(Int), i(v) {}                  // NOLINT: rows read best as plain lists
  Cell(int v) : kind(Int), i(v) {}                      // NOLINT
  Cell(const char* v) : kind(Text), s(v) {}             // NOLINT
  Cell(std::string v) : kind(Text), s(std::move(v)) {}  // NOLINT
};
using Cells = std::vector<Cell>;

class Sink {
 public:
  virtual ~Sink() = default;
  // Statements without rows (DDL, BEGIN, COMMIT); several may be given at once.
  virtual bool Exec(const std::string& sql) = 0;
  virtual bool BeginTable(const std::string& table, const std::vector<std::string>& cols) = 0;
  virtual bool Row(const Cells& row) = 0;
  virtual bool EndTable() = 0;
  const std::string& error() const { return error_; }

 protected:
  std::string error_;
};

// DIR/SCHEMA.db, created when missing.
std::unique_ptr<Sink> OpenSqliteSink(const std::string& dir, const std::string& schema, std::string& error);
// A libpq connection text; the schema (lower case) is created when missing and
// becomes the search path.
std::unique_ptr<Sink> OpenPgSink(const std::string& conninfo, const std::string& schema, std::string& error);

// "postgresql:HOST[:PORT]/DB" (the layer's service text) as a libpq
// connection text for the user (and password); empty when the text names no
// server.
std::string PgConnInfo(const std::string& service, const std::string& user, const std::string& password = "");

}  // namespace qel::bench
