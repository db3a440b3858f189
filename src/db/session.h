#pragma once
// The one database session of the process, over SOCI, with the behaviour the
// engine's routines expect of their database: implicit transactions (opened by
// the first write, or by a day's first statement), a failed statement that
// fails alone, statements prepared once, cursors read at open, the shared
// schema reachable as NEKBASIS and one current client schema, the lock that
// lets one process at a time evaluate a person, and on PostgreSQL a day's
// writes sent ahead of their answers.
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace soci {
class session;
}
struct pg_conn;
struct sqlite3;

namespace qel::db {

enum class Backend { None, Sqlite, Postgres };

// Where the credentials' service value points: "sqlite:<directory>" or
// "postgresql:<host>[:<port>]/<database>" (host may be a socket directory).
struct Service {
  Backend backend = Backend::None;
  std::string directory;             // sqlite
  std::string host, port, database;  // postgres
};
bool ParseService(std::string_view text, Service& out);

// A failed PostgreSQL log-in in one line, the server's reason first: the
// driver's "Cannot establish connection ..." and "connection to server ...
// failed:" move behind it (in brackets), its hints last.
std::string PgConnectReason(std::string_view driverText);

// Statements run, by kind, so a benchmark can report statements per day.
struct Stats {
  uint64_t select = 0, insert = 0, update = 0, del = 0, other = 0;
  uint64_t cursorOpen = 0;  // counted in select too
  uint64_t commit = 0;
  // begin, savepoints, schema attach run as round trips of their own, which
  // the routines do not see (on PostgreSQL a statement's brackets travel with it)
  uint64_t overhead = 0;
  uint64_t schemaSwitch = 0;
  // PostgreSQL: the answers waited for, each a round trip (a pipeline's
  // sync or a command of its own; the log-in not counted), and those of them
  // while a day's writes went ahead.
  uint64_t roundTrips = 0;
  uint64_t roundTripsAhead = 0;
  uint64_t Statements() const { return select + insert + update + del + other; }
};

class Prepared;
struct Value;
namespace pg {
struct Outcome;
}

// Thrown by the layer when a day's work that went ahead of its answers (see
// BeginDayAhead) got an answer its routine was not given. The day's work is
// rolled back by then; the day loop catches it and evaluates the day again,
// statement by statement. It never leaves the day loop.
struct DayVoid {};

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  friend class Prepared;

  // Log-in; the schema is set afterwards with SetSchema. Returns a status.
  int32_t Connect(const std::string& user, const std::string& password, const std::string& service);
  bool Connected() const;
  Backend backend() const { return backend_; }

  // Validates the name and makes it the current client schema; commits the
  // open work first on SQLite, where the switch re-attaches a file.
  int32_t SetSchema(std::string_view schema);
  const std::string& schema() const { return schema_; }

  int32_t Commit();
  int32_t Rollback();

  // A day's work: the transaction begins with the next statement, a read
  // included (SQLite: "begin immediate", so what the day reads is what it
  // writes on), and lasts to the next commit.
  void BeginDayWork() { beginOnRead_ = true; }

  // A day's work whose writes go ahead of their answers, on PostgreSQL (false
  // elsewhere, or switched off; the day's work begins all the same). Up to
  // the work's commit an insert, update or delete run with exec() is sent
  // without waiting and its routine is given success; the answers come back
  // with the next statement that needs its own (a read), the commit, or
  // EndDayAhead, all in one round trip, and no savepoints are set. An answer
  // other than the one given (a failure, or an update or delete that changed
  // nothing where its routine tells that apart) voids the day: its work is
  // rolled back to where the day began and DayVoid is thrown. Work that was
  // open already is kept by a savepoint.
  bool BeginDayAhead();
  // The writes still ahead are answered and the day's work goes on as usual
  // (DayVoid as above). The commit does the same.
  void EndDayAhead();
  bool ahead() const;
  // QEL_PG_PIPELINE=off at log-in switches the writes ahead off.
  void SetWritesAhead(bool on) { aheadOn_ = on; }
  // Days begun ahead, and those of them made void.
  uint64_t daysAhead() const { return daysAhead_; }
  uint64_t daysVoided() const { return daysVoided_; }

  // The lock of a person of a client schema that every process of the
  // installation takes before it evaluates the person: a PostgreSQL session
  // advisory lock, on SQLite a byte-range lock of "qel-persons.lock" in the
  // database directory, both keyed by schema and person. Taking one releases
  // the one held, so a process never holds two and never deadlocks. A
  // locked person is waited for, after the open work was committed (a
  // waiting process must hold nothing another one needs); *waitedMs tells
  // how long. Returns kOk, or the failure's status (nothing is then held).
  int32_t LockPerson(std::string_view schema, std::string_view pnr, int64_t* waitedMs);
  void UnlockPerson();

  // Status and message of the last statement run through the layer (one
  // that went ahead is answered first).
  int32_t lastStatus();
  const std::string& lastMessage();
  void SetLast(int32_t status, std::string message);
  // Statements that found the connection gone, over the session's life (a
  // new log-in keeps the count): work done meanwhile may be incomplete.
  uint64_t lostStatements() const { return lostStatements_; }

  // Counts the times open work was dropped (every rollback, a transaction the
  // database or a lost connection ended): memories of written rows compare it.
  uint64_t workDropped() const { return workDropped_; }

  Stats& stats() { return stats_; }
  void ResetStats() { stats_ = Stats{}; }

  // Column-level flags of the readers, per schema.
  int Level(const char* reader, int newest);
  int LowerLevel(const char* reader, int newest);

  // Internal to the layer.
  Prepared* Find(std::string_view text);
  // Find for a text that lives and stays as it is for the process: by its
  // address (the checking builds compare the text once more).
  Prepared* FindStable(const char* text);
  Prepared* Add(std::string_view text, std::unique_ptr<Prepared> p);
  void Drop(std::string_view text);
  soci::session& sql() { return *sql_; }
  pg_conn* pgConn();
  // Brackets of one statement: transaction start and, on PostgreSQL, the
  // savepoint that lets a failed statement fail alone. With `deferred` given
  // (PostgreSQL), the bracket commands are handed over to travel with the
  // statement, and Bracketed reports how many of them succeeded.
  int32_t Before(bool writes, std::vector<const char*>* deferred = nullptr);
  int32_t Bracketed(const std::vector<const char*>& brackets, std::size_t done, const std::string& message);
  void After(bool ok, bool writes);
  int32_t MapError(const std::exception& e, bool isDelete, std::string& message);
  int32_t MapPgState(const std::string& state, bool isDelete);
  int32_t MapSqliteText(const std::string& message, bool isDelete);
  ::sqlite3* sqliteHandle();
  std::string NextStatementName() { return "qel_" + std::to_string(++statementNames_); }
  void ClearCache();
  // A write of the day's work sent ahead; its routine's status (kOk).
  int32_t SendAhead(Prepared& p, const std::vector<Value>& ins, bool anyCount);
  // A statement of the day's work that needs its answer: sent behind the
  // writes ahead, answered with them.
  void RunBehind(Prepared& p, const std::vector<Value>& ins, bool writes, pg::Outcome* out);

 private:
  struct Ahead;
  void AheadBrackets();
  bool AheadSync();
  void CheckAhead(std::size_t upTo);
  [[noreturn]] void VoidDay();
  void LeaveAhead(bool sound);
  void Settle();
  int32_t CommitAhead();
  Prepared& Bracket(const char* text);
  bool RunPlain(const char* text);  // helper statement, never touches lastStatus_
  std::vector<const char*> Brackets(bool writes) const;
  void ResetTxn() { inTxn_ = dirty_ = spValid_ = spExists_ = false; }
  void DropTxn();
  bool TryPersonLock(int64_t key, bool* taken);
  bool WaitPersonLock(int64_t key);
  void ReleasePersonLock();

  std::unique_ptr<soci::session> sql_;
  Backend backend_ = Backend::None;
  Service service_;
  std::string schema_;
  bool inTxn_ = false;
  bool beginOnRead_ = false;
  bool lockHeld_ = false;
  int64_t lockKey_ = 0;
  int lockFd_ = -1;  // SQLite: the installation's lock file
  uint64_t workDropped_ = 0;
  bool dirty_ = false;    // writes since the transaction began
  bool spValid_ = false;  // a savepoint marks the current state
  bool spExists_ = false;
  uint64_t statementNames_ = 0;
  int32_t lastStatus_ = 0;
  uint64_t lostStatements_ = 0;
  std::string lastMessage_;
  Stats stats_;
  // Looked up by the statement's text without copying it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  std::unordered_map<std::string, std::unique_ptr<Prepared>, TextHash, std::equal_to<>> cache_;
  struct Known {
    Prepared* prepared;
    const std::string* text;  // the cache's key
  };
  std::unordered_map<const char*, Known> byAddress_;  // entries of cache_, by the caller's text
  std::map<std::string, int> levels_;                 // "<SCHEMA>/<reader>" -> level
  bool aheadOn_ = true;
  std::unique_ptr<Ahead> ahead_;  // the day's work going ahead, while it does
  uint64_t daysAhead_ = 0, daysVoided_ = 0;
  int voidEvery_ = 0;
};

// Called before every commit and schema switch, so that a write a memory
// holds back goes with the work it belongs to. Each hook is registered once,
// however often it is set.
using WorkHook = void (*)();
void SetBeforeCommitHook(WorkHook hook);
// Called after open work was dropped (a rollback, a transaction the database
// or a lost connection ended), so memories of the rows it wrote forget them.
void SetWorkDroppedHook(WorkHook hook);
// Called when the writes a day sent ahead turned out sound (the work then
// goes on as usual), so what the day held back for that may go out.
void SetAheadSoundHook(WorkHook hook);
// Called before any statement whose text names the table (any case), so that
// a write a memory holds back is made before anything reads or changes the
// rows it belongs to. Each hook is registered once, however often it is set.
void SetBeforeStatementHook(const char* table, WorkHook hook);

// The process's session; set by whoever logs in (the driver, a test fixture).
// Before that, a session that is not connected.
Session& Db();
void SetDb(Session* s);
bool HasDb();

// Plain identifier as the schema switch demands: a letter, then letters,
// digits, '_', '$' or '#'; at most 30 characters.
bool IsPlainIdentifier(std::string_view name);

// The database's current date and time: the process's clock.
std::time_t Sysdate();

}  // namespace qel::db
