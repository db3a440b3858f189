/*
 * Builds a throw-away database per test, with one file per schema on SQLite or one database
 * holding several schemas on PostgreSQL, and runs the same statement text on both. Create lays
 * down the DDL files; raw opens a connection per schema on first use and keeps it; Exec, Scalar
 * and the DDL runner go through Query. Connect adds a separate session, the one the code under
 * test works on. DbTest drives the order: reset process state, create, connect, and at the end
 * reset again before the database goes.
 */
#include "support/test_db.h"

#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/civil_date.h"
#include "support/process_state.h"

namespace fs = std::filesystem;

namespace qel::test {

// Owns one connection of the fixture; raw sets just the pointer of the backend in use, and the
// destructor closes it.
struct TestDb::Raw {
  sqlite3* lite = nullptr;
  PGconn* pg = nullptr;
  ~Raw() {
    if (lite) sqlite3_close(lite);
    if (pg) PQfinish(pg);
  }
};

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string PgConnText(const std::string& host, const std::string& port, const std::string& db,
                       const std::string& user) {
  std::string t = "host='" + host + "' dbname='" + db + "' user='" + user + "'";
  if (!port.empty()) t += " port='" + port + "'";
  return t;
}

void PgRun(PGconn* c, const std::string& sql) {
  PGresult* r = PQexec(c, sql.c_str());
  auto st = PQresultStatus(r);
  // Copied before the result is cleared and put into the exception together with the statement.
  std::string err = PQerrorMessage(c);
  PQclear(r);
  if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(sql + ": " + err);
}

// Statements of a DDL file: split at a semicolon that ends a line; "--" lines dropped.
std::vector<std::string> SplitDdl(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line, cur;
  while (std::getline(in, line)) {
    std::string t = line;
    // On a blank line the search gives npos, so the erase empties t instead of failing.
    t.erase(0, t.find_first_not_of(" \t"));
    if (t.rfind("--", 0) == 0) continue;
    cur += line + "\n";
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.pop_back();
    if (!t.empty() && t.back() == ';') {
      // Cuts the closing semicolon and the newline after it. Semicolons inside a line do not
      // split, so two statements on one line stay together.
      cur.erase(cur.find_last_of(';'));
      out.push_back(cur);
      cur.clear();
    }
  }
  // A last statement without a semicolon still counts; trailing blank lines do not.
  if (cur.find_first_not_of(" \t\n\r") != std::string::npos) out.push_back(cur);
  return out;
}

std::vector<fs::path> SqlFiles(const fs::path& dir) {
  std::vector<fs::path> files;
  if (fs::exists(dir))
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".sql") files.push_back(e.path());
  // Directory order is unspecified, so sorting makes the DDL run in file name order on every
  // machine. A missing directory gives an empty list.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Together with the process id it gives each database its own name, so tests in one process or in
// parallel processes do not collide.
std::atomic<int> g_counter{0};

}  // namespace

std::string Stamp(int32_t d, int hh, int mi, int ss) {
  char buf[32];
  // Takes the date apart by division: 20240305 gives 2024, 202403 % 100 = 3 and 5, printed as
  // "2024-03-05 00:00:00".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d / 10000, d / 100 % 100, d % 100, hh, mi, ss);
  return buf;
}

std::time_t LocalStamp(int32_t d, int hh, int mi, int ss) {
  std::tm tm{};
  tm.tm_year = d / 10000 - 1900;
  tm.tm_mon = d / 100 % 100 - 1;
  tm.tm_mday = d % 100;
  tm.tm_hour = hh;
  tm.tm_min = mi;
  tm.tm_sec = ss;
  // Lets mktime work out whether daylight saving time applies on that date.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// An unreachable backend comes back as nullptr with why filled, which DbTest turns into a skip; a
// failing DDL statement throws instead.
std::unique_ptr<TestDb> TestDb::Create(const std::vector<std::string>& clients, std::string& why) {
  std::unique_ptr<TestDb> t(new TestDb());
  char tmpl[] = "/tmp/qeltest-XXXXXX";
  if (!mkdtemp(tmpl)) {
    why = "no temporary directory";
    return nullptr;
  }
  t->dir_ = tmpl;
  bool pg = Env("QEL_TEST_BACKEND") == "pg";
  const fs::path schemaDir = fs::path(QEL_SOURCE_DIR) / "schema";
  if (!pg) {
    t->backend_ = db::Backend::Sqlite;
    t->service_ = "sqlite:" + t->dir_;
    t->user_ = "qel";
    t->password_ = "secret";
  } else {
    std::string base = Env("QEL_TEST_PG");
    db::Service svc;
    if (base.empty() || !db::ParseService(base, svc) || svc.backend != db::Backend::Postgres) {
      why = "QEL_TEST_PG names no PostgreSQL server";
      return nullptr;
    }
    t->backend_ = db::Backend::Postgres;
    t->pgHost_ = svc.host;
    t->pgPort_ = svc.port;
    t->user_ = Env("QEL_TEST_PG_USER").empty() ? "postgres" : Env("QEL_TEST_PG_USER");
    t->password_ = "";
    t->pgDb_ = "qel_" + std::to_string(getpid()) + "_" + std::to_string(g_counter++);
    PGconn* admin = PQconnectdb(PgConnText(svc.host, svc.port, svc.database, t->user_).c_str());
    // Silences server notices, such as the one "drop database if exists" raises when there is
    // nothing to drop.
    PQsetNoticeProcessor(
        admin, [](void*, const char*) {}, nullptr);
    if (PQstatus(admin) != CONNECTION_OK) {
      why = std::string("cannot reach the test server: ") + PQerrorMessage(admin);
      PQfinish(admin);
      return nullptr;
    }
    // Kept for the destructor, since PostgreSQL cannot drop the database a connection is currently
    // in.
    t->pgBase_ = svc.database;
    PgRun(admin, "drop database if exists " + t->pgDb_);
    // template0 allows an encoding and locale other than the server's default; the C collation
    // sorts by bytes, as SQLite does by default.
    PgRun(admin, "create database " + t->pgDb_ + " template template0 encoding 'UTF8' lc_collate 'C' lc_ctype 'C'");
    PQfinish(admin);
    std::string port = svc.port.empty() ? "" : ":" + svc.port;
    t->service_ = "postgresql:" + svc.host + port + "/" + t->pgDb_;
  }
  // Shared schema, then each client schema.
  for (const auto& f : SqlFiles(schemaDir / "nekbasis")) t->RunDdlFile("NEKBASIS", f.string());
  for (const auto& c : clients) {
    // The client schema must exist before its DDL runs, because raw creates only nekbasis itself
    // and otherwise just sets the search path.
    if (t->isPg()) PgRun(t->raw("NEKBASIS").pg, "create schema \"" + Lower(c) + "\"");
    for (const auto& f : SqlFiles(schemaDir / "client")) t->RunDdlFile(c, f.string());
    if (!t->isPg()) t->raw(c);  // creates the file even without tables
  }
  return t;
}

TestDb::~TestDb() {
  // Unregisters the session before it is freed, but only if it is still the process's session, so
  // that one set by somebody else stays in place.
  if (session_ && db::HasDb() && &db::Db() == session_.get()) db::SetDb(nullptr);
  session_.reset();
  raws_.clear();
  if (isPg() && !pgDb_.empty()) {
    PGconn* admin = PQconnectdb(PgConnText(pgHost_, pgPort_, pgBase_, user_).c_str());
    if (PQstatus(admin) == CONNECTION_OK) {
      // Runs after the fixture's own connections are closed; force ends those still open
      // elsewhere, which would otherwise block the drop.
      PGresult* r = PQexec(admin, ("drop database if exists " + pgDb_ + " with (force)").c_str());
      PQclear(r);
    }
    PQfinish(admin);
  }
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

// Names are matched in upper case, so "nekbasis" and "NEKBASIS" share a connection. The reference
// survives later additions, as the vector holds pointers, but not DropConnections.
TestDb::Raw& TestDb::raw(const std::string& schema) {
  std::string key = Upper(schema);
  for (auto& [k, r] : raws_)
    if (k == key) return *r;
  auto r = std::make_unique<Raw>();
  if (isPg()) {
    r->pg = PQconnectdb(PgConnText(pgHost_, pgPort_, pgDb_, user_).c_str());
    if (PQstatus(r->pg) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(r->pg));
    PQsetNoticeProcessor(
        r->pg, [](void*, const char*) {}, nullptr);
    // Text crosses this connection in WIN1252 and the server converts it to and from the UTF-8 of
    // the database.
    PGresult* res = PQexec(r->pg, "set client_encoding = 'WIN1252'");
    PQclear(res);
    if (key == "NEKBASIS") PgRun(r->pg, "create schema if not exists nekbasis");
    PgRun(r->pg, "set search_path to \"" + Lower(key) + "\"");
  } else {
    std::string file = dir_ + "/" + key + ".db";
    if (sqlite3_open(file.c_str(), &r->lite) != SQLITE_OK) throw std::runtime_error("cannot open " + file);
    // Waits up to five seconds for a lock, such as one the session holds, before reporting busy;
    // WAL mode lets reads go on beside a writer.
    sqlite3_busy_timeout(r->lite, 5000);
    sqlite3_exec(r->lite, "pragma journal_mode = wal", nullptr, nullptr, nullptr);
    // SQLite enforces foreign keys per connection and has them off by default.
    sqlite3_exec(r->lite, "pragma foreign_keys = on", nullptr, nullptr, nullptr);
  }
  raws_.emplace_back(key, std::move(r));
  return *raws_.back().second;
}

std::vector<Row> TestDb::Query(const std::string& schema, const std::string& sql, const std::vector<Param>& params) {
  Raw& r = raw(schema);
  std::vector<Row> rows;
  if (isPg()) {
    // Numbered placeholders: the fixture writes ?1, ?2 ... for both backends.
    std::string text = sql;
    // Turns ?1 into $1 and so on. It replaces question marks inside string literals too, so
    // statements must use them for placeholders only.
    for (std::size_t i = text.find('?'); i != std::string::npos; i = text.find('?', i)) text[i] = '$';
    std::vector<const char*> vals;
    for (const auto& p : params) vals.push_back(p ? p->c_str() : nullptr);
    PGresult* res =
        PQexecParams(r.pg, text.c_str(), static_cast<int>(vals.size()), nullptr, vals.data(), nullptr, nullptr, 0);
    auto st = PQresultStatus(res);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      std::string err = PQerrorMessage(r.pg);
      PQclear(res);
      throw std::runtime_error(sql + ": " + err);
    }
    for (int i = 0; i < PQntuples(res); ++i) {
      Row row;
      for (int j = 0; j < PQnfields(res); ++j) {
        if (PQgetisnull(res, i, j))
          row.emplace_back(std::nullopt);
        else
          row.emplace_back(std::string(PQgetvalue(res, i, j)));
      }
      rows.push_back(std::move(row));
    }
    PQclear(res);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  // Compiles just the first statement of the text, so callers pass one at a time.
  if (sqlite3_prepare_v2(r.lite, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
    throw std::runtime_error(sql + ": " + sqlite3_errmsg(r.lite));
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (params[i])
      sqlite3_bind_text(st, static_cast<int>(i + 1), params[i]->c_str(), -1, SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(st, static_cast<int>(i + 1));
  }
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Row row;
    for (int j = 0; j < sqlite3_column_count(st); ++j) {
      if (sqlite3_column_type(st, j) == SQLITE_NULL)
        row.emplace_back(std::nullopt);
      else
        row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, j))));
    }
    rows.push_back(std::move(row));
  }
  // Read before finalize, while the message still belongs to the failed step.
  std::string err = sqlite3_errmsg(r.lite);
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) throw std::runtime_error(sql + ": " + err);
  return rows;
}

void TestDb::Exec(const std::string& schema, const std::string& sql, const std::vector<Param>& params) {
  Query(schema, sql, params);
}

std::string TestDb::Scalar(const std::string& schema, const std::string& sql, const std::vector<Param>& params) {
  auto rows = Query(schema, sql, params);
  // No row, NULL and an empty string all come back as "", so a caller cannot tell them apart.
  if (rows.empty() || rows[0].empty() || !rows[0][0]) return "";
  return *rows[0][0];
}

void TestDb::RunDdlFile(const std::string& schema, const std::string& path) {
  for (const auto& stmt : SplitDdl(ReadFile(path))) Exec(schema, stmt);
}

void TestDb::DropColumns(const std::string& schema, const std::string& table, const std::vector<std::string>& cols) {
  for (const auto& c : cols) Exec(schema, "alter table " + table + " drop column " + c);
}

// The next statement reopens its connection through raw; the session is not touched.
void TestDb::DropConnections() { raws_.clear(); }

void TestDb::AddCalendar(int32_t from, int32_t to) {
  // Rows go in batches of one statement each, so long spans stay quick.
  const int kBatch = 200;
  std::vector<Param> params;
  std::string sql;
  int n = 0;
  auto flush = [&] {
    if (n == 0) return;
    Exec("NEKBASIS", "insert into Nek133Bak (BakDtm, BakWtg, BakTag) values " + sql, params);
    sql.clear();
    params.clear();
    n = 0;
  };
  for (int32_t d = from; d <= to; d = AddDays(d, 1)) {
    if (n) sql += ",";
    // Three parameters per row: the second row has n = 1, so b = 3 and it uses ?4 to ?6. A full
    // batch of 200 rows binds 600.
    int b = n * 3;
    sql += "(?" + std::to_string(b + 1) + ", cast(?" + std::to_string(b + 2) + " as integer), cast(?" +
           std::to_string(b + 3) + " as integer))";
    params.push_back(Stamp(d));
    params.push_back(std::to_string(WeekdayOf(d)));
    params.push_back(std::to_string(d % 100));
    if (++n == kBatch) flush();
  }
  // Sends the rest of an unfinished batch; with exactly 200 rows nothing is left and flush returns
  // at once.
  flush();
}

db::Session& TestDb::Connect(const std::string& schema) {
  // A second call destroys the former session, so references to it become invalid.
  session_ = std::make_unique<db::Session>();
  db::SetDb(session_.get());
  int32_t rc = session_->Connect(user_, password_, service_);
  if (rc != 0) throw std::runtime_error("log-in failed: " + session_->lastMessage());
  if (!schema.empty()) {
    rc = session_->SetSchema(schema);
    if (rc != 0) throw std::runtime_error("schema " + schema + ": " + session_->lastMessage());
  }
  return *session_;
}

void DbTest::SetUp() {
  ResetProcessState();
  std::string why;
  tdb = TestDb::Create(Clients(), why);
  // Leaves s null and returns from this function only, so a derived SetUp must check IsSkipped
  // before using tdb.
  if (!tdb) GTEST_SKIP() << why;
  s = &tdb->Connect(Clients().front());
}

void DbTest::TearDown() {
  // Comes first so that state tied to the session is released while session and database still
  // exist.
  ResetProcessState();
  tdb.reset();
}

}  // namespace qel::test
