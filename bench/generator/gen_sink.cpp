/*
 * Implements the bulk writers for SQLite and PostgreSQL behind the common Sink interface. A table
 * is loaded by BeginTable, any number of Row calls and EndTable, and the next table may begin only
 * after that. A failing call returns false and leaves its message in error_. The open functions
 * hand out a sink only when connection and setup succeeded, and otherwise pass the message on.
 */
#include "gen_sink.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cctype>

#include "db/session.h"

namespace qel::bench {

namespace {

class SqliteSink : public Sink {
 public:
  ~SqliteSink() override {
    // SQLite refuses to close a connection that still has an open statement, so the statement goes
    // first.
    if (stmt_) sqlite3_finalize(stmt_);
    if (db_) sqlite3_close(db_);
  }
  bool Open(const std::string& file) {
    // SQLite usually sets the handle even when opening fails; the destructor then closes it.
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) return Fail("cannot open " + file);
    sqlite3_busy_timeout(db_, 10000);
    // Neither setting can be switched inside a transaction, so both are made here, before the
    // caller begins one. With foreign keys on, rows they refer to must be in place by the time the
    // key is checked.
    return Exec("pragma journal_mode = wal; pragma foreign_keys = on;");
  }
  bool Exec(const std::string& sql) override {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK) return true;
    std::string m = err ? err : "unknown error";
    sqlite3_free(err);
    return Fail(m);
  }
  bool BeginTable(const std::string& table, const std::vector<std::string>& cols) override {
    std::string sql = "insert into " + table + " (", marks;
    for (std::size_t i = 0; i < cols.size(); ++i) {
      sql += (i ? ", " : "") + cols[i];
      marks += i ? ", ?" : "?";
    }
    sql += ") values (" + marks + ")";
    table_ = table;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) return Fail(sqlite3_errmsg(db_));
    return true;
  }
  bool Row(const Cells& row) override {
    // A row needs one cell for each column. Texts are bound without a copy, and a reset keeps old
    // bindings, so a shorter row would leave a pointer to an earlier row's text.
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int at = static_cast<int>(i + 1);
      const Cell& c = row[i];
      if (c.kind == Cell::Int)
        sqlite3_bind_int64(stmt_, at, c.i);
      else if (c.kind == Cell::Text)
        sqlite3_bind_text(stmt_, at, c.s.data(), static_cast<int>(c.s.size()), SQLITE_STATIC);
      else
        sqlite3_bind_null(stmt_, at);
    }
    const int rc = sqlite3_step(stmt_);
    // Makes the statement ready for the next row, after a failed step as well; rc keeps the
    // outcome of the step.
    sqlite3_reset(stmt_);
    if (rc != SQLITE_DONE) return Fail(table_ + ": " + sqlite3_errmsg(db_));
    return true;
  }
  bool EndTable() override {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return true;
  }

 private:
  bool Fail(const std::string& m) {
    error_ = m;
    return false;
  }
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  std::string table_;
};

// COPY in text format: backslash, tab, newline and carriage return escaped.
void AppendCopyText(std::string& line, const std::string& s) {
  // A raw tab would start a new column and a raw newline a new row. Doubling the backslash also
  // keeps a text of backslash and N apart from the NULL mark.
  for (char ch : s) {
    switch (ch) {
      case '\\': line += "\\\\"; break;
      case '\t': line += "\\t"; break;
      case '\n': line += "\\n"; break;
      case '\r': line += "\\r"; break;
      default: line += ch;
    }
  }
}

class PgSink : public Sink {
 public:
  ~PgSink() override {
    if (pg_) PQfinish(pg_);
  }
  bool Open(const std::string& conninfo, const std::string& schema) {
    pg_ = PQconnectdb(conninfo.c_str());
    if (PQstatus(pg_) != CONNECTION_OK) return Fail(PQerrorMessage(pg_));
    // Drops server notices, such as the one for a schema that already exists.
    PQsetNoticeProcessor(
        pg_, [](void*, const char*) {}, nullptr);
    // Texts are sent as Windows-1252 bytes and converted by the server. The quoted schema name is
    // case-sensitive, which is why OpenPgSink lowers it first.
    return Exec("set client_encoding = 'WIN1252'; create schema if not exists \"" + schema +
                "\"; set search_path to \"" + schema + "\"");
  }
  bool Exec(const std::string& sql) override {
    PGresult* r = PQexec(pg_, sql.c_str());
    const auto st = PQresultStatus(r);
    PQclear(r);
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return true;
    return Fail(PQerrorMessage(pg_));
  }
  bool BeginTable(const std::string& table, const std::vector<std::string>& cols) override {
    std::string sql = "copy " + table + " (";
    for (std::size_t i = 0; i < cols.size(); ++i) sql += (i ? ", " : "") + cols[i];
    sql += ") from stdin";
    table_ = table;
    PGresult* r = PQexec(pg_, sql.c_str());
    const auto st = PQresultStatus(r);
    PQclear(r);
    if (st != PGRES_COPY_IN) return Fail(table + ": " + PQerrorMessage(pg_));
    // Drops rows left over from a table that failed before its flush.
    buf_.clear();
    return true;
  }
  bool Row(const Cells& row) override {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i) buf_ += '\t';
      const Cell& c = row[i];
      if (c.kind == Cell::Int)
        buf_ += std::to_string(c.i);
      else if (c.kind == Cell::Text)
        AppendCopyText(buf_, c.s);
      else
        buf_ += "\\N";
    }
    buf_ += '\n';
    // Collects about 1 MiB before sending, so true here does not yet mean that the server took the
    // row.
    return buf_.size() < (1u << 20) || Flush();
  }
  bool EndTable() override {
    if (!Flush()) return false;
    if (PQputCopyEnd(pg_, nullptr) != 1) return Fail(PQerrorMessage(pg_));
    bool ok = true;
    // Errors in the copied rows surface here. The results must be read until null before the
    // connection takes another command.
    while (PGresult* r = PQgetResult(pg_)) {
      if (PQresultStatus(r) != PGRES_COMMAND_OK) ok = Fail(table_ + ": " + PQerrorMessage(pg_));
      PQclear(r);
    }
    return ok;
  }

 private:
  bool Flush() {
    if (!buf_.empty() && PQputCopyData(pg_, buf_.data(), static_cast<int>(buf_.size())) != 1)
      return Fail(PQerrorMessage(pg_));
    buf_.clear();
    return true;
  }
  bool Fail(const std::string& m) {
    error_ = m;
    return false;
  }
  PGconn* pg_ = nullptr;
  std::string table_, buf_;
};

std::string Lower(std::string s) {
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::unique_ptr<Sink> OpenSqliteSink(const std::string& dir, const std::string& schema, std::string& error) {
  auto s = std::make_unique<SqliteSink>();
  if (!s->Open(dir + "/" + schema + ".db")) {
    error = s->error();
    return nullptr;
  }
  return s;
}

std::unique_ptr<Sink> OpenPgSink(const std::string& conninfo, const std::string& schema, std::string& error) {
  auto s = std::make_unique<PgSink>();
  if (!s->Open(conninfo, Lower(schema))) {
    error = s->error();
    return nullptr;
  }
  return s;
}

std::string PgConnInfo(const std::string& service, const std::string& user, const std::string& password) {
  db::Service svc;
  if (!db::ParseService(service, svc) || svc.backend != db::Backend::Postgres) return "";
  // Puts a value in single quotes with a backslash before quotes and backslashes, so that spaces
  // and such characters stay part of the value.
  auto quote = [](const std::string& v) {
    std::string r = "'";
    for (char c : v) {
      if (c == '\'' || c == '\\') r += '\\';
      r += c;
    }
    return r + "'";
  };
  std::string t = "host=" + quote(svc.host) + " dbname=" + quote(svc.database) + " user=" + quote(user);
  // An empty password or port is left out, and libpq then uses its own defaults.
  if (!password.empty()) t += " password=" + quote(password);
  if (!svc.port.empty()) t += " port=" + quote(svc.port);
  return t;
}

}  // namespace qel::bench
