#pragma once
// A fresh database for one test: the shared schema and the client schemas
// built from schema/, on SQLite in a temporary directory or, when the test
// runs in its PostgreSQL variant, in a database of its own on the test server.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/session.h"

namespace qel::test {

using Param = std::optional<std::string>;  // nullopt binds NULL
using Row = std::vector<std::optional<std::string>>;

class TestDb {
 public:
  // Nullptr with a reason when the chosen backend is not available.
  static std::unique_ptr<TestDb> Create(const std::vector<std::string>& clients, std::string& why);
  ~TestDb();

  db::Backend backend() const { return backend_; }
  bool isPg() const { return backend_ == db::Backend::Postgres; }
  const std::string& service() const { return service_; }
  const std::string& user() const { return user_; }
  const std::string& password() const { return password_; }
  const std::string& dir() const { return dir_; }  // temporary directory (both backends)

  // A layer session logged in and set to the schema, made the process's session.
  db::Session& Connect(const std::string& schema);
  db::Session& session() { return *session_; }

  // Statements on a connection of the fixture's own, committed at once.
  // schema "NEKBASIS" is the shared one. Dates bind as "YYYY-MM-DD HH:MM:SS".
  void Exec(const std::string& schema, const std::string& sql, const std::vector<Param>& params = {});
  std::vector<Row> Query(const std::string& schema, const std::string& sql, const std::vector<Param>& params = {});
  std::string Scalar(const std::string& schema, const std::string& sql, const std::vector<Param>& params = {});
  void RunDdlFile(const std::string& schema, const std::string& path);
  // An older column level of a table: the named columns are dropped.
  void DropColumns(const std::string& schema, const std::string& table, const std::vector<std::string>& cols);
  // Closes the fixture's own connections (after a server restart, say).
  void DropConnections();
  // Calendar rows for every day of [from, to] (yyyymmdd).
  void AddCalendar(int32_t from, int32_t to);

 private:
  TestDb() = default;
  struct Raw;
  Raw& raw(const std::string& schema);

  db::Backend backend_ = db::Backend::None;
  std::string dir_, service_, user_, password_;
  std::string pgBase_, pgDb_, pgHost_, pgPort_;
  std::vector<std::pair<std::string, std::unique_ptr<Raw>>> raws_;
  std::unique_ptr<db::Session> session_;
};

// Text of a yyyymmdd date as the schema stores it.
std::string Stamp(int32_t yyyymmdd, int hh = 0, int mi = 0, int ss = 0);
// The local time of a date and time of day, for the process clock.
std::time_t LocalStamp(int32_t yyyymmdd, int hh = 0, int mi = 0, int ss = 0);

// Base of database tests: a fresh shared schema and client schema "MANDANT1"
// (plus "MANDANT2"), the session logged in to MANDANT1.
class DbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual std::vector<std::string> Clients() const { return {"MANDANT1", "MANDANT2"}; }
  std::unique_ptr<TestDb> tdb;
  db::Session* s = nullptr;
};

}  // namespace qel::test
