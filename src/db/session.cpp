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
WorkHook g_aheadSound = nullptr;

// Writes ahead are answered at the latest after this many: the answers the
// server holds back meanwhile stay small.
constexpr std::size_t kMostAhead = 256;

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

std::string PgConnectReason(std::string_view driverText) {
  std::string_view t = driverText;
  constexpr std::string_view kPrefix = "Cannot establish connection to the database.";
  if (t.substr(0, kPrefix.size()) == kPrefix) t.remove_prefix(kPrefix.size());
  std::vector<std::string> reasons, wheres, hints;
  while (!t.empty()) {
    std::size_t nl = t.find('\n');
    std::string line(t.substr(0, nl));
    t.remove_prefix(nl == std::string_view::npos ? t.size() : nl + 1);
    Trim(line);
    std::size_t lead = line.find_first_not_of(" \t");
    if (lead == std::string::npos) continue;
    const bool hint = lead > 0;
    line.erase(0, lead);
    constexpr std::string_view kFailed = " failed: ";
    const std::size_t f = line.find(kFailed);
    if (!hint && line.rfind("connection to server ", 0) == 0 && f != std::string::npos) {
      wheres.push_back(line.substr(0, f));
      line.erase(0, f + kFailed.size());
    }
    // The server's severity word says nothing a failed log-in does not.
    for (const char* sev : {"FATAL:  ", "ERROR:  "})
      if (line.rfind(sev, 0) == 0) line.erase(0, std::strlen(sev));
    (hint ? hints : reasons).push_back(line);
  }
  std::string out;
  auto add = [&out](const std::vector<std::string>& parts, const char* sep) {
    for (const std::string& p : parts) {
      if (p.empty()) continue;
      if (!out.empty()) out += sep;
      out += p;
    }
  };
  add(reasons, "; ");
  if (!wheres.empty()) {
    out += out.empty() ? "(" : " (";
    for (std::size_t i = 0; i < wheres.size(); ++i) out += (i ? "; " : "") + wheres[i];
    out += ")";
  }
  add(hints, "; ");
  return out;
}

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

Session& Db() {
  if (g_db) return *g_db;
  // Without a log-in every routine reaches a session that is not connected:
  // its statements fail with -3114 and run nothing.
  static Session none;
  return none;
}
void SetDb(Session* s) { g_db = s; }
bool HasDb() { return g_db != nullptr; }
void SetWorkDroppedHook(WorkHook hook) { g_workDropped = hook; }
void SetAheadSoundHook(WorkHook hook) { g_aheadSound = hook; }

// The day's work going ahead of its answers: the pipeline not yet synced and
// what each of its items is.
struct Session::Ahead {
  enum class What : uint8_t { Bracket, Write, Behind };
  struct Sent {
    What what;
    Prepared* p;
    bool anyCount;
  };
  pg::Pipeline pipe;
  std::vector<Sent> sent;    // one per item of the pipe
  bool begun = false;        // the day's first statement went
  bool savepoint = false;    // the day began inside open work, marked by qel_sp
  bool wrote = false;        // the day wrote
  bool lastPending = false;  // the last statement is still to be answered
  int syncs = 0;
  int voidAtSync = 0;  // test aid: the sync at which the day is made void, 0 for none
};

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
  if (ahead_) ahead_->lastPending = false;
}

int32_t Session::lastStatus() {
  if (ahead_ && ahead_->lastPending) Settle();
  return lastStatus_;
}

const std::string& Session::lastMessage() {
  if (ahead_ && ahead_->lastPending) Settle();
  return lastMessage_;
}

bool Session::Connected() const {
  if (!sql_) return false;
  if (backend_ == Backend::Postgres) return PQstatus(PgHandle(*sql_)) == CONNECTION_OK;
  return true;
}

int32_t Session::Connect(const std::string& user, const std::string& password, const std::string& service) {
  ahead_.reset();  // what went ahead on the old connection is gone with it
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
      const char* pipe = std::getenv("QEL_PG_PIPELINE");
      aheadOn_ = !(pipe && std::strcmp(pipe, "off") == 0);
      // Test aid: every n-th day sent ahead is made void, at its first to
      // fifth answer in turn or else at its commit, and so evaluated again.
      const char* every = std::getenv("QEL_TEST_VOID_DAYS");
      voidEvery_ = every ? std::atoi(every) : 0;
    }
    sql_ = std::move(s);
    backend_ = svc.backend;
    stats_.overhead++;
    SetLast(kOk, "");
    return kOk;
  } catch (const std::exception& e) {
    // The driver's own words come first and would use up the reported text.
    std::string m = svc.backend == Backend::Postgres ? PgConnectReason(e.what()) : BackendText(e);
    int32_t code = -12541;
    if (Contains(m, "password authentication failed") || Contains(m, "role \"")) code = -1017;
    // The backend's reason as it gave it: the password is a quoted value the
    // server never echoes, and masking its letters would only tell them.
    SetLast(code, m);
    return code;
  }
}

bool Session::RunPlain(const char* text) {
  if (ahead_) Settle();
  stats_.overhead++;
  if (backend_ == Backend::Postgres) {
    stats_.roundTrips++;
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

pg_conn* Session::pgConn() {
  // A command of its own: what went ahead is answered first.
  if (ahead_) {
    Settle();
    LeaveAhead(true);
  }
  return PgHandle(*sql_);
}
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
  if (ahead_) {
    Settle();
    LeaveAhead(true);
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
        stats_.roundTrips++;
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
  if (ahead_) return CommitAhead();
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
  // What went ahead is answered first: a day it voids is evaluated again.
  if (ahead_) {
    Settle();
    LeaveAhead(true);
  }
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

bool Session::ahead() const { return ahead_ != nullptr; }

bool Session::BeginDayAhead() {
  BeginDayWork();
  if (ahead_) return true;
  if (backend_ != Backend::Postgres || !aheadOn_ || !Connected()) return false;
  ahead_ = std::make_unique<Ahead>();
  ++daysAhead_;
  if (voidEvery_ > 0 && daysAhead_ % static_cast<uint64_t>(voidEvery_) == 0)
    ahead_->voidAtSync = 1 + static_cast<int>(daysAhead_ / static_cast<uint64_t>(voidEvery_) % 5);
  return true;
}

void Session::EndDayAhead() {
  if (!ahead_) return;
  Settle();
  LeaveAhead(true);
}

Prepared& Session::Bracket(const char* text) {
  Prepared* p = Find(text);
  if (!p) p = Add(text, std::make_unique<Prepared>(*this, text, std::vector<Kind>{}, std::vector<Kind>{}));
  return *p;
}

void Session::AheadBrackets() {
  static const std::vector<Value> kNone;
  Ahead& a = *ahead_;
  if (!inTxn_) {
    a.pipe.Send(PgHandle(*sql_), Bracket("begin").pg, kNone, nullptr);
    a.sent.push_back({Ahead::What::Bracket, nullptr, false});
    inTxn_ = true;
    dirty_ = spValid_ = spExists_ = false;
  } else if (!a.begun && dirty_) {
    // The work open before the day stays whatever becomes of the day: the
    // savepoint of a protected statement marks where the day began.
    if (spExists_) {
      a.pipe.Send(PgHandle(*sql_), Bracket("release savepoint qel_sp").pg, kNone, nullptr);
      a.sent.push_back({Ahead::What::Bracket, nullptr, false});
    }
    a.pipe.Send(PgHandle(*sql_), Bracket("savepoint qel_sp").pg, kNone, nullptr);
    a.sent.push_back({Ahead::What::Bracket, nullptr, false});
    a.savepoint = true;
    spExists_ = true;
  }
  a.begun = true;
}

int32_t Session::SendAhead(Prepared& p, const std::vector<Value>& ins, bool anyCount) {
  Ahead& a = *ahead_;
  AheadBrackets();
  const bool guarded = !anyCount && (p.kind == StmtKind::Update || p.kind == StmtKind::Delete);
  a.pipe.Send(PgHandle(*sql_), guarded ? p.pgGuarded : p.pg, ins, nullptr);
  a.sent.push_back({Ahead::What::Write, &p, anyCount});
  a.wrote = true;
  dirty_ = true;
  spValid_ = false;
  SetLast(kOk, "");
  a.lastPending = true;
  if (a.pipe.items().size() >= kMostAhead) Settle();
  return kOk;
}

bool Session::AheadSync() {
  Ahead& a = *ahead_;
  stats_.roundTrips++;
  stats_.roundTripsAhead++;
  a.syncs++;
  return a.pipe.Sync(PgHandle(*sql_));
}

// The first n answers of the synced pipeline are the ones given: every
// statement ran (an update or delete that may not change nothing changed
// something, or it failed).
void Session::CheckAhead(std::size_t n) {
  Ahead& a = *ahead_;
  const std::vector<pg::Item>& items = a.pipe.items();
  bool sound = a.voidAtSync == 0 || a.syncs != a.voidAtSync;
  for (std::size_t i = 0; i < n && sound; ++i) sound = items[i].out.ok && !items[i].skipped;
  if (!sound) VoidDay();
}

void Session::Settle() {
  if (!ahead_ || ahead_->pipe.empty()) return;
  Ahead& a = *ahead_;
  AheadSync();
  CheckAhead(a.pipe.items().size());
  if (a.lastPending) {
    // The status the last write leaves, as it would have left it.
    const Ahead::Sent& last = a.sent.back();
    const StmtKind k = last.p ? last.p->kind : StmtKind::Other;
    if ((k == StmtKind::Update || k == StmtKind::Delete) && a.pipe.items().back().out.affected == 0)
      SetLast(kNoData, "no data found");
  }
  a.pipe.Clear();
  a.sent.clear();
  a.lastPending = false;
}

void Session::RunBehind(Prepared& p, const std::vector<Value>& ins, bool writes, pg::Outcome* out) {
  Ahead& a = *ahead_;
  AheadBrackets();
  a.pipe.Send(PgHandle(*sql_), p.pg, ins, &p.outKinds);
  a.sent.push_back({Ahead::What::Behind, &p, false});
  AheadSync();
  std::vector<pg::Item>& items = a.pipe.items();
  CheckAhead(items.size() - 1);
  *out = std::move(items.back().out);
  a.pipe.Clear();
  a.sent.clear();
  a.lastPending = false;
  if (out->ok) {
    if (writes) {
      a.wrote = true;
      dirty_ = true;
      spValid_ = false;
    }
    return;
  }
  // A failure after the day wrote cannot fail alone: the day is void. Before
  // that, the day's work starts over from where it began, as a failed
  // statement ends an empty transaction.
  if (a.wrote) VoidDay();
  if (!Connected()) {
    LeaveAhead(true);
    DropTxn();
  } else if (a.savepoint) {
    RunPlain("rollback to savepoint qel_sp");
  } else {
    RunPlain("rollback");
    ResetTxn();
  }
}

int32_t Session::CommitAhead() {
  Ahead& a = *ahead_;
  if (!inTxn_) {
    Settle();
    LeaveAhead(true);
    return kOk;
  }
  if (a.voidAtSync != 0) {
    Settle();
    VoidDay();
  }
  static const std::vector<Value> kNone;
  stats_.commit++;
  a.pipe.Send(PgHandle(*sql_), Bracket("commit").pg, kNone, nullptr);
  a.sent.push_back({Ahead::What::Bracket, nullptr, false});
  AheadSync();
  std::vector<pg::Item>& items = a.pipe.items();
  // A failed write ahead: the server skipped the commit, the work waits for
  // its rollback.
  CheckAhead(items.size() - 1);
  const bool ok = items.back().out.ok;
  const std::string message = items.back().out.message;
  ResetTxn();
  LeaveAhead(true);
  if (!ok) {
    const int32_t code = Connected() ? kOtherError : kNotConnected;
    SetLast(code, message);
    return code;
  }
  return kOk;
}

void Session::VoidDay() {
  const bool savepoint = ahead_->savepoint;
  ahead_.reset();
  ++daysVoided_;
  beginOnRead_ = false;
  if (Connected() && savepoint && RunPlain("rollback to savepoint qel_sp")) {
    inTxn_ = dirty_ = spExists_ = spValid_ = true;
    ++workDropped_;
    if (g_workDropped) g_workDropped();
  } else {
    if (Connected() && inTxn_) RunPlain("rollback");
    DropTxn();
  }
  throw DayVoid{};
}

void Session::LeaveAhead(bool sound) {
  ahead_.reset();
  spValid_ = false;
  if (sound && g_aheadSound) g_aheadSound();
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
