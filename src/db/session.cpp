#include "db/session.h"

#include <libpq-fe.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>  // brings sqlite3.h inside namespace sqlite_api
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "db/prepared.h"
#include "db/sqlite_functions.h"
#include "platform/clock.h"

namespace qel::db {
using namespace sqlite_api;
namespace {

Session* g_db = nullptr;
WorkHook g_beforeCommit[4] = {};
WorkHook g_workDropped = nullptr;

void RunBeforeCommitHooks() {
  for (WorkHook h : g_beforeCommit)
    if (h) h();
}

constexpr const char* kClientAlias = "QELCLIENT";
// Longer than another process holds a write: a day's work and its commit.
constexpr int kSqliteBusyTimeoutMs = 30000;

// The switch to WAL mode needs the file to itself for a moment, which the
// busy wait does not cover: a fresh installation's first runs, started
// together, retry it as long as they would wait for a write.
bool SetWalMode(sqlite_api::sqlite3* h, const char* alias) {
  const std::string text = std::string("pragma ") + alias + ".journal_mode = wal";
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSqliteBusyTimeoutMs);
  for (;;) {
    sq::CaptureCommand(text.c_str());
    const int rc = sqlite3_exec(h, text.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    if ((rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Upper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// A value of a libpq connection string, quoted so no character of it can
// start another keyword.
std::string PqQuote(const std::string& v) {
  std::string r = "'";
  for (char c : v) {
    if (c == '\'' || c == '\\') r += '\\';
    r += c;
  }
  return r + "'";
}

sqlite_api::sqlite3* SqliteHandle(soci::session& s) {
  return static_cast<soci::sqlite3_session_backend*>(s.get_backend())->conn_;
}

PGconn* PgHandle(soci::session& s) {
  auto* be = static_cast<soci::postgresql_session_backend*>(s.get_backend());
  return be->conn_;
}

void Trim(std::string& m) {
  while (!m.empty() && (m.back() == ' ' || m.back() == '\n' || m.back() == '\t' || m.back() == '\r')) m.pop_back();
}

// SOCI puts its own location in front of the backend's text.
std::string BackendText(const std::exception& e) {
  std::string m = e.what();
  for (const char* prefix : {"sqlite3_statement_backend::loadOne: ", "sqlite3_statement_backend::loadRS: ",
                             "sqlite3_statement_backend::prepare: ", "sqlite3_statement_backend::bindAndExecute: "}) {
    if (m.rfind(prefix, 0) == 0) m.erase(0, std::strlen(prefix));
  }
  if (m.rfind("Cannot execute query. ", 0) == 0) m.erase(0, 22);
  if (m.rfind("Cannot prepare statement. ", 0) == 0) m.erase(0, 26);
  Trim(m);
  return m;
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

bool ParseService(std::string_view text, Service& out) {
  out = Service{};
  auto starts = [&](std::string_view p) { return text.substr(0, p.size()) == p; };
  if (starts("sqlite:")) {
    out.backend = Backend::Sqlite;
    out.directory = std::string(text.substr(7));
    return !out.directory.empty();
  }
  if (starts("postgresql:")) {
    std::string_view rest = text.substr(11);
    std::size_t slash = rest.rfind('/');
    if (slash == std::string_view::npos || slash + 1 >= rest.size()) return false;
    out.database = std::string(rest.substr(slash + 1));
    std::string_view hp = rest.substr(0, slash);
    std::size_t colon = hp.rfind(':');
    if (colon != std::string_view::npos && colon + 1 < hp.size() &&
        std::all_of(hp.begin() + colon + 1, hp.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
      out.port = std::string(hp.substr(colon + 1));
      hp = hp.substr(0, colon);
    }
    out.host = std::string(hp);
    out.backend = Backend::Postgres;
    return !out.host.empty();
  }
  return false;
}

bool IsPlainIdentifier(std::string_view name) {
  if (name.empty() || name.size() > 30) return false;
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (!(std::isalnum(u) || c == '_' || c == '$' || c == '#') || u > 127) return false;
  }
  return true;
}

std::time_t Sysdate() { return platform::Now(); }

Session& Db() { return *g_db; }
void SetDb(Session* s) { g_db = s; }
bool HasDb() { return g_db != nullptr; }
void SetWorkDroppedHook(WorkHook hook) { g_workDropped = hook; }

void SetBeforeCommitHook(WorkHook hook) {
  for (WorkHook& h : g_beforeCommit) {
    if (h == hook) return;
    if (!h) {
      h = hook;
      return;
    }
  }
  std::abort();  // more memories than places: a programming error
}

Session::Session() = default;
Session::~Session() {
  byAddress_.clear();
  cache_.clear();
  if (lockFd_ >= 0) ::close(lockFd_);
  if (g_db == this) g_db = nullptr;
}

void Session::SetLast(int32_t status, std::string message) {
  if (status == kNotConnected) ++lostStatements_;
  lastStatus_ = status;
  lastMessage_ = std::move(message);
}

bool Session::Connected() const {
  if (!sql_) return false;
  if (backend_ == Backend::Postgres) return PQstatus(PgHandle(*sql_)) == CONNECTION_OK;
  return true;
}

int32_t Session::Connect(const std::string& user, const std::string& password, const std::string& service) {
  byAddress_.clear();
  cache_.clear();
  sql_.reset();
  DropTxn();
  // A new connection holds no person lock (the server dropped the old one's).
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  lockHeld_ = false;
  backend_ = Backend::None;
  schema_.clear();
  Service svc;
  if (!ParseService(service, svc)) {
    SetLast(-12154, "could not resolve the connect identifier specified");
    return lastStatus_;
  }
  service_ = svc;
  try {
    auto s = std::make_unique<soci::session>();
    if (svc.backend == Backend::Sqlite) {
      std::string shared = svc.directory + "/NEKBASIS.db";
      if (!DirExists(svc.directory) || !FileExists(shared)) {
        SetLast(-12541, "no database at " + svc.directory);
        return lastStatus_;
      }
      sq::ConfigureLibrary();
      s->open(soci::sqlite3, "db=:memory:");
      sqlite_api::sqlite3* h = SqliteHandle(*s);
      // Other processes of the installation write the same files: wait for
      // their commit rather than fail. The wait is the connection's, so it
      // covers every file attached to it, from the first attach on.
      sqlite3_busy_timeout(h, kSqliteBusyTimeoutMs);
      RegisterSqliteFunctions(reinterpret_cast<::sqlite3*>(h));
      *s << "attach database :f as NEKBASIS", soci::use(shared);
      *s << "pragma foreign_keys = on";
      if (!SetWalMode(h, "NEKBASIS")) {
        SetLast(-12541, std::string(sqlite3_errmsg(h)) + " while executing pragma NEKBASIS.journal_mode = wal");
        return lastStatus_;
      }
      // In WAL mode NORMAL syncs at checkpoints only: a committed day survives
      // a crash of the process; a power loss may take the last commits back.
      *s << "pragma NEKBASIS.synchronous = normal";
      // A month of a company's days touches more pages than the default
      // cache holds; each file gets 64 MiB at most.
      *s << "pragma NEKBASIS.cache_size = -65536";
    } else {
      std::string conn = "host=" + PqQuote(svc.host) + " dbname=" + PqQuote(svc.database) + " user=" + PqQuote(user) +
                         " password=" + PqQuote(password) + " client_encoding='WIN1252' connect_timeout='10'";
      if (!svc.port.empty()) conn += " port=" + PqQuote(svc.port);
      s->open(soci::postgresql, conn);
      // Notices (a commit with nothing open, say) are the layer's business, not the terminal's.
      PQsetNoticeProcessor(
          PgHandle(*s), [](void*, const char*) {}, nullptr);
      PGresult* r = PQexec(PgHandle(*s), "set TimeZone = 'UTC'");
      PQclear(r);
      // A batch run may trade the last commits before a server crash for
      // commits that do not wait for the WAL flush; never by default.
      const char* sc = std::getenv("QEL_PG_SYNCHRONOUS_COMMIT");
      if (sc && std::strcmp(sc, "off") == 0) {
        r = PQexec(PgHandle(*s), "set synchronous_commit = off");
        PQclear(r);
      }
    }
    sql_ = std::move(s);
    backend_ = svc.backend;
    stats_.overhead++;
    SetLast(kOk, "");
    return kOk;
  } catch (const std::exception& e) {
    std::string m = BackendText(e);
    int32_t code = -12541;
    if (Contains(m, "password authentication failed") || Contains(m, "role \"")) code = -1017;
    // The backend's reason as it gave it: the password is a quoted value the
    // server never echoes, and masking its letters would only tell them.
    SetLast(code, m);
    return code;
  }
}

bool Session::RunPlain(const char* text) {
  stats_.overhead++;
  if (backend_ == Backend::Postgres) {
    PGresult* r = PQexec(PgHandle(*sql_), text);
    bool ok = r && (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK);
    PQclear(r);
    return ok;
  }
  sq::CaptureCommand(text);
  // The transaction's commands run for every day: prepared once, as statements are.
  if (std::strncmp(text, "begin", 5) == 0 || std::strcmp(text, "commit") == 0 || std::strcmp(text, "rollback") == 0) {
    Prepared* p = FindStable(text);
    if (!p) p = Add(text, std::make_unique<Prepared>(*this, text, std::vector<Kind>{}, std::vector<Kind>{}));
    return sq::Command(sqliteHandle(), p->sq, text);
  }
  return sqlite3_exec(SqliteHandle(*sql_), text, nullptr, nullptr, nullptr) == SQLITE_OK;
}

pg_conn* Session::pgConn() { return PgHandle(*sql_); }
::sqlite3* Session::sqliteHandle() { return reinterpret_cast<::sqlite3*>(SqliteHandle(*sql_)); }

std::vector<const char*> Session::Brackets(bool writes) const {
  std::vector<const char*> b;
  // A transaction starts with the first write: reads before it run on their
  // own, so each sees what others have committed (a long-lived read
  // transaction would keep SQLite's snapshot, and a poller would never see a
  // new key). A day's work begins with its first statement instead; on
  // SQLite it takes the write lock at once, so no other process writes
  // between what the day reads and what it writes. So does every SQLite
  // transaction of a person's evaluation: it takes the locks of all its files
  // at its start, in one order, as the days do (one that took the client
  // file's first and the shared file's at its first log row could wait for a
  // process waiting for it).
  if (!inTxn_ && (writes || beginOnRead_)) {
    b.push_back(backend_ == Backend::Sqlite && (beginOnRead_ || lockHeld_) ? "begin immediate" : "begin");
  } else if (backend_ == Backend::Postgres && inTxn_ && dirty_ && !spValid_) {
    // Only work done so far needs protecting: a failed statement before the
    // first write just ends the empty transaction.
    if (spExists_) b.push_back("release savepoint qel_sp");
    b.push_back("savepoint qel_sp");
  }
  return b;
}

int32_t Session::Before(bool writes, std::vector<const char*>* deferred) {
  if (!Connected()) {
    DropTxn();
    SetLast(kNotConnected, "not connected to the database");
    return kNotConnected;
  }
  std::vector<const char*> b = Brackets(writes);
  if (deferred && backend_ == Backend::Postgres) {
    *deferred = std::move(b);
    return kOk;
  }
  std::size_t done = 0;
  while (done < b.size() && RunPlain(b[done])) ++done;
  std::string message;
  if (done < b.size() && backend_ == Backend::Postgres) message = PQerrorMessage(PgHandle(*sql_));
  return Bracketed(b, done, message);
}

int32_t Session::Bracketed(const std::vector<const char*>& b, std::size_t done, const std::string& message) {
  for (std::size_t i = 0; i < done; ++i) {
    if (std::strncmp(b[i], "begin", 5) == 0) {
      inTxn_ = true;
      dirty_ = spValid_ = spExists_ = false;
    } else if (std::strcmp(b[i], "savepoint qel_sp") == 0) {
      spExists_ = spValid_ = true;
    } else {
      spExists_ = false;
    }
  }
  if (done == b.size()) return kOk;
  if (!Connected()) {
    DropTxn();
    SetLast(kNotConnected, "not connected to the database");
    return kNotConnected;
  }
  if (std::strncmp(b[done], "begin", 5) == 0) {
    SetLast(kOtherError,
            backend_ == Backend::Sqlite ? sqlite3_errmsg(SqliteHandle(*sql_)) : "cannot start a transaction");
    return kOtherError;
  }
  // The open work cannot be protected; the statement did not run.
  spValid_ = false;
  std::string m = message;
  Trim(m);
  SetLast(kOtherError, m.empty() ? "cannot set a savepoint" : m);
  return kOtherError;
}

void Session::After(bool ok, bool writes) {
  if (ok) {
    if (writes && inTxn_) {
      dirty_ = true;
      spValid_ = false;
    }
    return;
  }
  if (backend_ == Backend::Postgres) {
    if (!Connected()) {
      DropTxn();
      return;
    }
    if (!inTxn_) return;
    if (spValid_) {
      RunPlain("rollback to savepoint qel_sp");
    } else if (!dirty_) {
      RunPlain("rollback");
      ResetTxn();
    }
  } else if (sql_ && sqlite3_get_autocommit(SqliteHandle(*sql_))) {
    // SQLite rolls back by itself only on severe errors (disk full, I/O).
    DropTxn();
  }
}

int32_t Session::MapError(const std::exception& e, bool isDelete, std::string& message) {
  message = BackendText(e);
  if (backend_ == Backend::Postgres) {
    std::string state;
    if (auto* pe = dynamic_cast<const soci::postgresql_soci_error*>(&e)) state = pe->sqlstate();
    return MapPgState(state, isDelete);
  }
  return MapSqliteText(message, isDelete);
}

int32_t Session::MapSqliteText(const std::string& m, bool isDelete) {
  if (Contains(m, "UNIQUE constraint failed") || Contains(m, "PRIMARY KEY constraint failed")) return kDuplicateKey;
  if (Contains(m, "NOT NULL constraint failed")) return kNullNotAllowed;
  if (Contains(m, "FOREIGN KEY constraint failed")) return isDelete ? kChildExists : kParentMissing;
  if (Contains(m, "CHECK constraint failed")) return kCheckViolated;
  // An insert names its unknown column differently from the other statements.
  if (Contains(m, "no such column") || Contains(m, "has no column named")) return kUnknownColumn;
  if (Contains(m, "no such table")) return kUnknownTable;
  if (Contains(m, "syntax error")) return kSyntaxError;
  return kOtherError;
}

int32_t Session::MapPgState(const std::string& state, bool isDelete) {
  if (!Connected()) return kNotConnected;
  if (state == "23505") return kDuplicateKey;
  if (state == "23502") return kNullNotAllowed;
  if (state == "23503") return isDelete ? kChildExists : kParentMissing;
  if (state == "23514") return kCheckViolated;
  if (state == "42703") return kUnknownColumn;
  if (state == "42P01") return kUnknownTable;
  if (state == "42601") return kSyntaxError;
  if (state == "22001") return kValueTooLarge;
  if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0) return kNotConnected;
  return kOtherError;
}

int32_t Session::SetSchema(std::string_view schema) {
  if (!IsPlainIdentifier(schema)) {
    SetLast(kInvalidIdentifier, "invalid schema name");
    return kInvalidIdentifier;
  }
  if (!Connected()) {
    SetLast(kNotConnected, "not connected to the database");
    return kNotConnected;
  }
  RunBeforeCommitHooks();
  std::string name = Upper(schema);
  try {
    if (backend_ == Backend::Sqlite) {
      std::string file = service_.directory + "/" + name + ".db";
      if (!FileExists(file)) {
        SetLast(kUnknownSchema, "schema " + name + " does not exist");
        return kUnknownSchema;
      }
      // Detaching needs every statement finished; the engine never rolls
      // back, so committing here only moves a commit earlier.
      Commit();
      ClearCache();
      sqlite_api::sqlite3* h = SqliteHandle(*sql_);
      if (!schema_.empty()) {
        std::string det = std::string("detach database ") + kClientAlias;
        RunPlain(det.c_str());
      }
      sq::CaptureAttach(file, kClientAlias);
      sqlite_api::sqlite3_stmt* st = nullptr;
      std::string att = std::string("attach database ?1 as ") + kClientAlias;
      int rc = sqlite3_prepare_v2(h, att.c_str(), -1, &st, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_bind_text(st, 1, file.c_str(), -1, SQLITE_TRANSIENT);
        rc = sqlite3_step(st);
      }
      sqlite3_finalize(st);
      stats_.overhead++;
      if (rc != SQLITE_DONE) {
        schema_.clear();
        SetLast(kOtherError, sqlite3_errmsg(h));
        return kOtherError;
      }
      SetWalMode(h, kClientAlias);
      stats_.overhead++;
      std::string sync = std::string("pragma ") + kClientAlias + ".synchronous = normal";
      RunPlain(sync.c_str());
      RunPlain((std::string("pragma ") + kClientAlias + ".cache_size = -65536").c_str());
    } else {
      std::string lower = Lower(name);
      int32_t rc = Before(false);
      if (rc != kOk) return rc;
      long long n = 0;
      try {
        *sql_ << "select count(*) from pg_namespace where nspname = :1", soci::into(n), soci::use(lower);
        stats_.other++;
      } catch (const std::exception& e) {
        std::string m;
        int32_t code = MapError(e, false, m);
        After(false, false);
        SetLast(code, m);
        return code;
      }
      if (n == 0) {
        SetLast(kUnknownSchema, "schema " + name + " does not exist");
        return kUnknownSchema;
      }
      // The name is a validated identifier; it is quoted so '$' and '#' keep their case-folded form.
      std::string set = "set search_path to \"" + lower + "\"";
      if (!RunPlain(set.c_str())) {
        std::string m = PQerrorMessage(PgHandle(*sql_));
        Trim(m);
        After(false, false);
        SetLast(Connected() ? kOtherError : kNotConnected, m);
        return lastStatus_;
      }
      // The setting belongs to the open transaction: protect it like a write.
      After(true, true);
    }
  } catch (const std::exception& e) {
    std::string m;
    int32_t code = MapError(e, false, m);
    SetLast(code, m);
    return code;
  }
  schema_ = name;
  stats_.schemaSwitch++;
  SetLast(kOk, "");
  return kOk;
}

int32_t Session::Commit() {
  if (!sql_) {
    SetLast(kNotConnected, "not connected to the database");
    return kNotConnected;
  }
  RunBeforeCommitHooks();
  beginOnRead_ = false;
  if (!inTxn_) return kOk;
  stats_.commit++;
  bool ok = RunPlain("commit");
  stats_.overhead--;  // counted as a commit
  ResetTxn();
  if (!ok) {
    int32_t code = Connected() ? kOtherError : kNotConnected;
    SetLast(code,
            backend_ == Backend::Postgres ? PQerrorMessage(PgHandle(*sql_)) : sqlite3_errmsg(SqliteHandle(*sql_)));
    return code;
  }
  return kOk;
}

void Session::DropTxn() {
  const bool dropped = inTxn_;
  if (dropped) ++workDropped_;
  ResetTxn();
  if (dropped && g_workDropped) g_workDropped();
}

int32_t Session::Rollback() {
  // Counted also without open work: a write held back in memory is dropped too.
  ++workDropped_;
  beginOnRead_ = false;
  bool ok = true;
  if (sql_ && inTxn_) {
    ok = RunPlain("rollback");
    ResetTxn();
  }
  if (g_workDropped) g_workDropped();
  return ok ? kOk : kOtherError;
}

int Session::Level(const char* reader, int newest) {
  // Lowered levels are rare: most sessions hold none.
  if (levels_.empty()) return newest;
  auto it = levels_.find(schema_ + "/" + reader);
  return it == levels_.end() ? newest : it->second;
}

int Session::LowerLevel(const char* reader, int newest) {
  auto [it, fresh] = levels_.try_emplace(schema_ + "/" + reader, newest);
  (void)fresh;
  if (it->second > 0) it->second--;
  return it->second;
}

Prepared* Session::Find(std::string_view text) {
  auto it = cache_.find(text);
  return it == cache_.end() ? nullptr : it->second.get();
}

Prepared* Session::FindStable(const char* text) {
  auto known = byAddress_.find(text);
  if (known != byAddress_.end()) {
#ifndef NDEBUG
    // The checking builds hold the callers to their word: the text is as it was.
    const std::string& k = *known->second.text;
    if (std::strncmp(text, k.data(), k.size()) != 0 || text[k.size()] != '\0') std::abort();
#endif
    return known->second.prepared;
  }
  auto it = cache_.find(std::string_view(text));
  if (it == cache_.end()) return nullptr;
  byAddress_[text] = Known{it->second.get(), &it->first};
  return it->second.get();
}

Prepared* Session::Add(std::string_view text, std::unique_ptr<Prepared> p) {
  Prepared* raw = p.get();
  if (cache_.find(text) != cache_.end()) Drop(text);
  cache_.emplace(std::string(text), std::move(p));
  return raw;
}

void Session::Drop(std::string_view text) {
  auto it = cache_.find(text);
  if (it == cache_.end()) return;
  std::erase_if(byAddress_, [&](const auto& e) { return e.second.prepared == it->second.get(); });
  cache_.erase(it);
}

void Session::ClearCache() {
  if (backend_ == Backend::Sqlite) sq::CaptureForget();
  byAddress_.clear();
  cache_.clear();
}

}  // namespace qel::db
