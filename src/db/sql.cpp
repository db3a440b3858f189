/*
 * Runs one bound statement on SQLite or PostgreSQL and turns its result into a status, filled
 * destinations or cursor rows. The in and out calls collect values and destinations. run then
 * refuses bad dates, fires the watch hooks, finds the session's prepared entry and either runs
 * SQLite itself or passes on to runPg, which may pass on to runAhead. What ran with success ends
 * in finish, except a write sent ahead. Spare lists, row buffers, watches and the profile are
 * process-wide and used without a lock, so statements must not run on two threads at once.
 */
#include "db/sql.h"

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>  // brings sqlite3.h inside namespace sqlite_api

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/civil_date.h"
#include "db/prepared.h"

namespace qel::db {
using namespace sqlite_api;

// The pointer loses its type here, so kind and wide are all Deliver has to cast it back. For Int,
// wide false means int32_t with a range check and wide true means int64_t.
Dest To(int32_t& v, Ind ind) { return Dest{Kind::Int, ind, &v, 0, false}; }
Dest To(int64_t& v, Ind ind) { return Dest{Kind::Int, ind, &v, 0, true}; }
Dest To(double& v, Ind ind) { return Dest{Kind::Double, ind, &v, 0, false}; }
Dest ToText(char* buf, std::size_t cap, Ind ind) { return Dest{Kind::Text, ind, buf, cap, false}; }
// For Text, wide marks a std::string, which needs no cap; a char buffer has wide false and depends
// on cap.
Dest ToText(std::string& s, Ind ind) { return Dest{Kind::Text, ind, &s, 0, true}; }
Dest ToDate(int32_t& v, Ind ind) { return Dest{Kind::Date, ind, &v, 0, false}; }
Dest ToStamp(std::tm& tm, Ind ind) { return Dest{Kind::Stamp, ind, &tm, 0, false}; }

namespace {

// Worked out in 64 bits because tm_year may be any int. Example: tm_year 124, tm_mon 2, tm_mday 5
// gives 20240000 + 300 + 5 = 20240305.
int64_t DateOf64(const std::tm& tm) {
  return (static_cast<int64_t>(tm.tm_year) + 1900) * 10000 + (static_cast<int64_t>(tm.tm_mon) + 1) * 100 + tm.tm_mday;
}

bool Fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

}  // namespace

// On false the target is left untouched, which Deliver needs to keep a destination as it was. Year
// 214748 still fits, since 2147481231 is below INT32_MAX; 214749 does not.
bool DateOf(const std::tm& tm, int32_t* yyyymmdd) {
  const int64_t d = DateOf64(tm);
  if (!Fits32(d)) return false;
  *yyyymmdd = static_cast<int32_t>(d);
  return true;
}

int32_t DateOf(const std::tm& tm) {
  const int64_t d = DateOf64(tm);
  return static_cast<int32_t>(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX));
}

// Splits the number without checking it: 20240305 gives tm_year 124, tm_mon 2 and tm_mday 5. The
// other fields stay zero, weekday and day of year included.
std::tm MidnightOf(int32_t d) {
  std::tm tm{};
  tm.tm_year = d / 10000 - 1900;
  tm.tm_mon = d / 100 % 100 - 1;
  tm.tm_mday = d % 100;
  return tm;
}

// The destination's kind alone picks the member of v that is read; v.kind is not looked at. The
// row must therefore have been read with the kinds OutKinds made from these same destinations. A
// NULL met with an indicator is kOk and writes nothing.
int32_t Deliver(const Value& v, const Dest& d) {
  if (v.null) return d.ind == Ind::With ? kOk : kNullWithoutIndicator;
  switch (d.kind) {
    case Kind::Int:
      if (d.wide) {
        *static_cast<int64_t*>(d.p) = v.i;
      } else {
        if (!Fits32(v.i)) return kColumnOverflow;
        *static_cast<int32_t*>(d.p) = static_cast<int32_t>(v.i);
      }
      break;
    case Kind::Double: *static_cast<double*>(d.p) = v.d; break;
    case Kind::Text:
      if (d.wide) {
        *static_cast<std::string*>(d.p) = v.s;
      } else if (d.cap > 0) {
        // One byte is kept for the terminator, and longer text is cut while the status stays kOk:
        // with cap 5, "ABCDEF" arrives as "ABCD".
        std::size_t n = std::min(v.s.size(), d.cap - 1);
        std::memcpy(d.p, v.s.data(), n);
        static_cast<char*>(d.p)[n] = '\0';
      }
      break;
    case Kind::Date:
      // A Date column was asked for as a Stamp (see Bound), so its value sits in v.tm and becomes
      // a number only here.
      if (!DateOf(v.tm, static_cast<int32_t*>(d.p))) return kColumnOverflow;
      break;
    case Kind::Stamp: *static_cast<std::tm*>(d.p) = v.tm; break;
  }
  return kOk;
}

int32_t WorseDelivery(int32_t status, int32_t delivered) {
  // A value that cannot be held fails the read; a NULL only marks it.
  if (delivered == kColumnOverflow || status == kColumnOverflow) return kColumnOverflow;
  // A later kOk does not erase an earlier NULL status, so one row can be folded column by column
  // starting from kOk.
  return delivered != kOk ? delivered : status;
}

// Only the first word counts, compared as a prefix in either case. A text that starts with
// anything else, a comment or a parenthesis for instance, is Other, and run treats Other as a
// write.
StmtKind KindOfText(const char* text) {
  while (*text && std::isspace(static_cast<unsigned char>(*text))) ++text;
  auto is = [&](const char* w) { return strncasecmp(text, w, std::strlen(w)) == 0; };
  if (is("select") || is("with")) return StmtKind::Select;
  if (is("insert")) return StmtKind::Insert;
  if (is("update")) return StmtKind::Update;
  if (is("delete")) return StmtKind::Delete;
  return StmtKind::Other;
}

namespace {

// QEL_STATEMENT_PROFILE=FILE: how often each statement text ran, written to
// FILE at the process's end (the benchmark's per-statement figures).
struct Profile {
  // Keyed by the text itself, so equal texts at different addresses share one count.
  std::unordered_map<std::string, uint64_t> counts;
  std::string file;
};
// The environment is read once, at the first call; unset or empty gives nullptr and callers count
// nothing. The object is never deleted, so the exit handler can still read it.
Profile* ActiveProfile() {
  static Profile* p = []() -> Profile* {
    const char* f = std::getenv("QEL_STATEMENT_PROFILE");
    if (!f || !*f) return nullptr;
    auto* prof = new Profile{{}, f};
    std::atexit([] {
      Profile* q = ActiveProfile();
      std::vector<std::pair<uint64_t, std::string>> rows;
      for (auto& [t, n] : q->counts) rows.emplace_back(n, t);
      // Sorting through reverse iterators puts the highest count first, and equal counts in
      // descending text order.
      std::sort(rows.rbegin(), rows.rend());
      if (FILE* out = std::fopen(q->file.c_str(), "w")) {
        for (auto& [n, t] : rows) std::fprintf(out, "%llu\t%s\n", static_cast<unsigned long long>(n), t.c_str());
        std::fclose(out);
      }
    });
    return prof;
  }();
  return p;
}

void Count(Stats& st, StmtKind sk, int mode) {
  switch (sk) {
    case StmtKind::Select:
      st.select++;
      // Mode 2 is a cursor open, which counts both as a select and as an open.
      if (mode == 2) st.cursorOpen++;
      break;
    case StmtKind::Insert: st.insert++; break;
    case StmtKind::Update: st.update++; break;
    case StmtKind::Delete: st.del++; break;
    case StmtKind::Other: st.other++; break;
  }
}

// Dates travel as timestamps at midnight.
Kind Bound(Kind k) { return k == Kind::Date ? Kind::Stamp : k; }

// These kinds are stored with the statement at its first use, and SameKinds holds later uses to
// them.
std::vector<Kind> InKinds(const std::vector<Value>& ins) {
  std::vector<Kind> k;
  k.reserve(ins.size());
  for (const Value& v : ins) k.push_back(Bound(v.kind));
  return k;
}

std::vector<Kind> OutKinds(const std::vector<Dest>& outs) {
  std::vector<Kind> k;
  k.reserve(outs.size());
  for (const Dest& d : outs) k.push_back(Bound(d.kind));
  return k;
}

// Compares number and order of binds and outputs. int32_t and int64_t are both Int, and Date
// equals Stamp, so those may be swapped between uses; a text first run with in(5) is refused with
// in("5").
bool SameKinds(const Prepared& p, const std::vector<Value>& ins, const std::vector<Dest>& outs) {
  if (p.inKinds.size() != ins.size() || p.outKinds.size() != outs.size()) return false;
  for (std::size_t i = 0; i < ins.size(); ++i)
    if (p.inKinds[i] != Bound(ins[i].kind)) return false;
  for (std::size_t i = 0; i < outs.size(); ++i)
    if (p.outKinds[i] != Bound(outs[i].kind)) return false;
  return true;
}

}  // namespace

Prepared::Prepared(Session& session, const char* text, const std::vector<Kind>& ins, const std::vector<Kind>& outs)
    : kind(KindOfText(text)), inKinds(ins), outKinds(outs) {
  if (session.backend() == Backend::Postgres) {
    pg.name = session.NextStatementName();
    // Puts the text into PostgreSQL's numbered form and fills pg.params, which the guarded twin
    // below shares.
    pg.text = pg::Numbered(text, pg.params);
    std::string lower = pg.text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The guarded twin makes "changed nothing" an error at the server: with no row changed, 1 /
    // count(*) divides by zero, while three rows give 1 / 3 = 0 in integer arithmetic and no
    // error. A text that already has a returning clause gets no twin, as a second clause could not
    // be added; its empty name tells runAhead so.
    if ((kind == StmtKind::Update || kind == StmtKind::Delete) && lower.find("returning") == std::string::npos) {
      pgGuarded.name = session.NextStatementName();
      pgGuarded.text = "with qel_w as (" + pg.text + " returning 1) select 1 / count(*) from qel_w";
      pgGuarded.params = pg.params;
    }
    return;
  }
}

namespace {

// Spare value lists of finished statements, cleared, their room kept.
template <class T>
struct Spares {
  std::vector<std::vector<T>> lists;
  // Expects a list without room. It comes back empty but with capacity, which push and out take as
  // the sign that a list was already fetched.
  void Take(std::vector<T>& v) {
    if (lists.empty()) {
      v.reserve(16);
      return;
    }
    v.swap(lists.back());
    lists.pop_back();
  }
  void Give(std::vector<T>& v) {
    // A list never used has nothing worth keeping, and the limit of 64 bounds what the pool holds.
    if (v.capacity() == 0 || lists.size() >= 64) return;
    v.clear();
    lists.emplace_back().swap(v);
  }
};
Spares<Value>& SpareIns() {
  static Spares<Value> s;
  return s;
}
Spares<Dest>& SpareOuts() {
  static Spares<Dest> s;
  return s;
}

// The row of the single-row read or statement that ran last on SQLite,
// until the routine's outputs took it.
std::vector<Value>& SqliteCells() {
  static std::vector<Value> cells;
  return cells;
}

// Row buffers of cursors that are gone, their values kept, for the next
// cursor's rows (a routine's cursor is often a local one). Never destroyed:
// cursors of the process's own end may still hand theirs back.
std::vector<std::vector<Value>>& SpareCells() {
  static auto* spares = new std::vector<std::vector<Value>>;
  return *spares;
}

// Tables whose statements wait for a memory's held-back write; a new entry
// starts a new round, so statements prepared before it are looked at again.
struct Watch {
  // Only the pointer is kept, so the name must outlive the watch. A null table marks a free place.
  const char* table;
  WorkHook hook;
};
// Filled from the front and never emptied, so a search may stop at the first free place.
Watch g_watches[4] = {};
// Zero means no watch is set, and run then skips the hooks and the second lookup.
uint32_t g_watchRound = 0;

// Bit i stands for g_watches[i], so a text naming tables 0 and 2 gives 5. The match is a substring
// in either case: a watch on AB also fires for a text that mentions ABC.
uint32_t WatchedBy(const char* text) {
  uint32_t mask = 0;
  for (uint32_t i = 0; i < 4 && g_watches[i].table; ++i)
    if (strcasestr(text, g_watches[i].table)) mask |= 1u << i;
  return mask;
}

// Runs the hooks the statement's text calls for, before it runs.
void BeforeStatement(const char* text, Prepared* known) {
  uint32_t mask;
  if (known) {
    // The stored mask holds only for the round it was made in; a watch added since then forces a
    // new search of the text.
    if (known->watchRound != g_watchRound) {
      known->watched = WatchedBy(text);
      known->watchRound = g_watchRound;
    }
    mask = known->watched;
  } else {
    mask = WatchedBy(text);
  }
  // Runs the hooks from the lowest place up, before every matching statement and not just the
  // first. The mask is a local copy, so statements a hook runs itself do not disturb this loop.
  for (uint32_t i = 0; mask; ++i, mask >>= 1)
    if (mask & 1) g_watches[i].hook();
}

}  // namespace

void SetBeforeStatementHook(const char* table, WorkHook hook) {
  for (Watch& w : g_watches) {
    // Setting the same pair again changes nothing. The hook is compared first, so strcmp is not
    // reached with the null table of a free place.
    if (w.hook == hook && std::strcmp(w.table, table) == 0) return;
    if (!w.hook) {
      w = Watch{table, hook};
      ++g_watchRound;
      return;
    }
  }
  std::abort();  // more watches than places: a programming error
}

void Sql::TakeIns(std::vector<Value>& v) { SpareIns().Take(v); }
void Sql::TakeOuts(std::vector<Dest>& v) { SpareOuts().Take(v); }

// Hands both lists back for the next statement; a list that was never filled has no capacity and
// is passed over.
Sql::~Sql() {
  SpareIns().Give(ins_);
  SpareOuts().Give(outs_);
}

// Binds are positional: the order of the in calls is the order of the values. The number is
// widened, so the statement sees the same kind as for int64_t.
Sql& Sql::in(int32_t v) {
  Value& x = push();
  x.kind = Kind::Int;
  x.i = v;
  return *this;
}
Sql& Sql::in(int64_t v) {
  Value& x = push();
  x.kind = Kind::Int;
  x.i = v;
  return *this;
}
Sql& Sql::in(double v) {
  Value& x = push();
  x.kind = Kind::Double;
  x.d = v;
  return *this;
}
// The characters are copied, so the caller's text may go away before the statement runs.
Sql& Sql::in(std::string_view s) {
  Value& x = push();
  x.kind = Kind::Text;
  x.s.assign(s.data(), s.size());
  return *this;
}
Sql& Sql::inDate(int32_t d) {
  // A bad date is still pushed and the chain goes on; only run refuses the statement, before
  // anything is sent.
  if (!IsValidDate(d)) badDate_ = true;
  Value& x = push();
  x.kind = Kind::Date;
  x.tm = MidnightOf(d);
  return *this;
}
Sql& Sql::inDays(int32_t first, int32_t last) {
  // last is checked here because inDate only sees the day after it. Example: inDays(20240228,
  // 20240229) binds midnight of 28 February and of 1 March.
  if (!IsValidDate(last)) badDate_ = true;
  return inDate(first).inDate(AddDays(last, 1));
}
Sql& Sql::inStamp(const std::tm& tm) {
  Value& x = push();
  x.kind = Kind::Stamp;
  x.tm = tm;
  return *this;
}
Sql& Sql::inStamp(std::time_t t) {
  // Many statements of a second bind its time: converted once.
  static std::time_t last = -1;
  static std::tm local{};
  if (t != last) {
    local = std::tm{};
    localtime_r(&t, &local);
    last = t;
  }
  return inStamp(local);
}
// The kind matters even without a value, since SameKinds compares it: a NULL date has to be bound
// as Date or Stamp.
Sql& Sql::inNull(Kind k) {
  Value& x = push();
  x.kind = k;
  x.null = true;
  return *this;
}

// The mode number goes through to finish: 0 reads a single row, 1 executes, 2 fills a cursor.
int32_t Sql::one() { return run(0, nullptr); }
int32_t Sql::exec(Changed changed) {
  // Only runAhead looks at this. On the direct paths an update that changed nothing gives kNoData
  // even with Any.
  anyCount_ = changed == Changed::Any;
  return run(1, nullptr);
}
int32_t Sql::open(Cursor& c) { return run(2, &c); }

// What a statement that ran gives its routine: the status of its mode, the
// first row's outputs or the cursor's rows.
int32_t Sql::finish(int mode, Cursor* cur, StmtKind sk, bool writes, long long affected, std::size_t rows,
                    std::vector<Value>& cells, std::size_t used) {
  Session& s = Db();
  // The default for used is the largest size_t, cut here to the whole buffer. SQLite passes a real
  // count, because its reused buffer may hold older cells behind the rows.
  if (used > cells.size()) used = cells.size();
  int32_t status = kOk;
  if (mode == 1) {
    // An insert that adds no row stays kOk; only update and delete report kNoData here.
    if ((sk == StmtKind::Update || sk == StmtKind::Delete) && affected == 0) status = kNoData;
  } else if (mode == 0) {
    if (rows == 0) {
      status = kNoData;
    } else {
      // Cells lie row after row, so the first outs_.size() of them are the first row. It is
      // delivered even when more rows came, and kTooManyRows then replaces whatever status the
      // delivery gave.
      for (std::size_t i = 0; i < outs_.size(); ++i) status = WorseDelivery(status, Deliver(cells[i], outs_[i]));
      if (rows > 1) status = kTooManyRows;
    }
  } else {
    cur->ncols_ = outs_.size();
    cur->pos_ = 0;
    // On SQLite the rows were read straight into the cursor's own buffer; on PostgreSQL they come
    // in the outcome and are swapped in without copying.
    if (&cells != &cur->cells_) cur->cells_.swap(cells);
    cur->used_ = used;
    cur->open_ = true;
  }
  // Reported as success even for kNoData or kTooManyRows, because the statement itself ran.
  s.After(true, writes);
  s.SetLast(status, status == kNoData ? "no data found" : "");
  if (status == kNullWithoutIndicator) s.SetLast(status, "fetched column value is NULL");
  if (status == kTooManyRows) s.SetLast(status, "exact fetch returns more than requested number of rows");
  if (status == kColumnOverflow) s.SetLast(status, "converting column overflows integer datatype");
  return status;
}

int32_t Sql::run(int mode, Cursor* cur) {
  // Closed before any check, so a failed open cannot leave old rows to fetch. failed_ then makes
  // fetch answer kInvalidCursor instead of an empty result.
  if (cur) cur->close();
  if (!HasDb()) {
    if (cur) cur->failed_ = true;
    return kNotConnected;
  }
  Session& s = Db();
  if (badDate_) {
    // SQLite would store the text as given; PostgreSQL refuses it. Both refuse.
    s.SetLast(kOtherError, "date/time field value out of range");
    if (cur) cur->failed_ = true;
    return kOtherError;
  }
  Prepared* known = stable_ ? s.FindStable(text_) : s.Find(text_);
  // The hooks run before s.Before and before the statement is counted, so the work they do is
  // complete when this statement starts.
  if (g_watchRound) {
    BeforeStatement(text_, known);
    // A held-back write made just now may have prepared this very text.
    if (!known) known = stable_ ? s.FindStable(text_) : s.Find(text_);
  }
  StmtKind sk = known ? known->kind : KindOfText(text_);
  bool writes = sk == StmtKind::Insert || sk == StmtKind::Update || sk == StmtKind::Delete || sk == StmtKind::Other;
  if (s.backend() == Backend::Postgres) return runPg(mode, cur, sk, writes, known);
  int32_t rc = s.Before(writes);
  if (rc != kOk) {
    if (cur) cur->failed_ = true;
    return rc;
  }

  Count(s.stats(), sk, mode);
  if (Profile* prof = ActiveProfile()) prof->counts[text_]++;

  Prepared* p = known;
  // s.Before has already run at this point, so the refusal is closed with After(false), as a
  // failed statement is.
  if (p && !SameKinds(*p, ins_, outs_)) {
    s.After(false, writes);
    s.SetLast(kOtherError, "statement used with other bind types");
    if (cur) cur->failed_ = true;
    return kOtherError;
  }
  if (!p) p = s.Add(text_, std::make_unique<Prepared>(s, text_, InKinds(ins_), OutKinds(outs_)));
  // A cursor reads into its own buffer, kept from its last open.
  if (cur && cur->cells_.empty() && !SpareCells().empty()) {
    cur->cells_.swap(SpareCells().back());
    SpareCells().pop_back();
  }
  std::vector<Value>& cells = cur ? cur->cells_ : SqliteCells();
  sq::Outcome o = sq::Run(s.sqliteHandle(), p->sq, text_, ins_, p->outKinds, mode == 2 ? 0 : 1, cells);
  if (!o.ok) {
    int32_t code = s.MapSqliteText(o.message, sk == StmtKind::Delete);
    s.After(false, writes);
    // A statement that failed to prepare is not kept.
    if (o.prepareFailed) s.Drop(text_);
    s.SetLast(code, o.message);
    if (cur) {
      // close also clears failed_, so the mark has to be set after it.
      cur->close();
      cur->failed_ = true;
    }
    return code;
  }
  return finish(mode, cur, sk, writes, o.affected, o.rows, cells, o.cells);
}

// The PostgreSQL path. Unlike on SQLite, the statements s.Before asks for are collected in
// brackets and travel with the main one in a single pg::Run, counted as one round trip.
int32_t Sql::runPg(int mode, Cursor* cur, StmtKind sk, bool writes, Prepared* p) {
  Session& s = Db();
  if (s.ahead()) {
    // Without the connection the writes ahead are lost: the day is then void,
    // or, with nothing ahead, the statement meets the loss as usual.
    if (s.Connected()) return runAhead(mode, cur, sk, writes, p);
    s.EndDayAhead();
  }
  auto failCursor = [&] {
    if (cur) {
      cur->close();
      cur->failed_ = true;
    }
  };
  std::vector<const char*> brackets;
  int32_t rc = s.Before(writes, &brackets);
  if (rc != kOk) {
    failCursor();
    return rc;
  }
  Count(s.stats(), sk, mode);
  if (Profile* prof = ActiveProfile()) prof->counts[text_]++;
  if (p && !SameKinds(*p, ins_, outs_)) {
    // Refused before anything is sent: the open work is as it was.
    s.SetLast(kOtherError, "statement used with other bind types");
    failCursor();
    return kOtherError;
  }
  if (!p) p = s.Add(text_, std::make_unique<Prepared>(s, text_, InKinds(ins_), OutKinds(outs_)));
  // The brackets are statements of the session like any other, prepared once.
  std::vector<pg::Statement*> steps;
  for (const char* b : brackets) {
    Prepared* bp = s.Find(b);
    if (!bp) bp = s.Add(b, std::make_unique<Prepared>(s, b, std::vector<Kind>{}, std::vector<Kind>{}));
    // steps and p point into the session's entries while further ones may be added, so those
    // entries must stay where they are until pg::Run returns.
    steps.push_back(&bp->pg);
  }
  pg::Outcome o = pg::Run(s.pgConn(), steps, p->pg, ins_, p->outKinds);
  s.stats().roundTrips++;
  // A statement the server refused to prepare is not kept.
  if (o.prepareFailed) s.Drop(text_);
  // Looked at before the statement's own outcome: when a bracket fails, that status is returned
  // and the statement's error is not mapped.
  rc = s.Bracketed(brackets, o.bracketsDone, o.message);
  if (rc != kOk) {
    failCursor();
    return rc;
  }
  if (!o.ok) {
    int32_t code = s.MapPgState(o.state, sk == StmtKind::Delete);
    s.After(false, writes);
    s.SetLast(code, o.message);
    failCursor();
    return code;
  }
  return finish(mode, cur, sk, writes, o.affected, o.rows, o.cells);
}

// Used while a day's work runs ahead of its answers. Writes that need no answer are sent and
// return at once; everything else goes through RunBehind and ends as on the other paths.
int32_t Sql::runAhead(int mode, Cursor* cur, StmtKind sk, bool writes, Prepared* p) {
  Session& s = Db();
  Count(s.stats(), sk, mode);
  if (Profile* prof = ActiveProfile()) prof->counts[text_]++;
  if (p && !SameKinds(*p, ins_, outs_)) {
    s.SetLast(kOtherError, "statement used with other bind types");
    if (cur) cur->failed_ = true;
    return kOtherError;
  }
  if (!p) p = s.Add(text_, std::make_unique<Prepared>(s, text_, InKinds(ins_), OutKinds(outs_)));
  // A write whose routine is given success without waiting: an insert, or an
  // update or delete that fails at the server where "changed nothing" would
  // have told its routine otherwise.
  const bool changes = sk == StmtKind::Insert || sk == StmtKind::Update || sk == StmtKind::Delete;
  // An update run with Changed::Matters whose text has its own returning clause has no guarded
  // twin, so it fails this test and waits for its count.
  if (mode == 1 && changes && (sk == StmtKind::Insert || anyCount_ || !p->pgGuarded.name.empty()))
    return s.SendAhead(*p, ins_, anyCount_);
  pg::Outcome o;
  s.RunBehind(*p, ins_, writes, &o);
  if (o.prepareFailed) s.Drop(text_);
  if (!o.ok) {
    const int32_t code = s.MapPgState(o.state, sk == StmtKind::Delete);
    s.SetLast(code, o.message);
    if (cur) {
      cur->close();
      cur->failed_ = true;
    }
    return code;
  }
  return finish(mode, cur, sk, writes, o.affected, o.rows, o.cells);
}

// Destinations match columns by position; surplus ones on either side are ignored. With ncols_ 3
// and pos_ 3, two destinations take cells 3 and 4 and pos_ moves to 6.
int32_t Cursor::fetch(std::initializer_list<Dest> dests) {
  if (failed_ || !open_) return kInvalidCursor;
  if (ncols_ == 0 || pos_ >= used_) return kNoData;
  int32_t status = kOk;
  std::size_t i = 0;
  for (const Dest& d : dests) {
    if (i >= ncols_) break;
    status = WorseDelivery(status, Deliver(cells_[pos_ + i], d));
    ++i;
  }
  // Moves a whole row even after a NULL or overflow status, so the next fetch does not meet the
  // same row again.
  pos_ += ncols_;
  if (status == kColumnOverflow) Db().SetLast(status, "converting column overflows integer datatype");
  return status;
}

// The same steps for a destination list built at run time.
int32_t Cursor::fetch(const std::vector<Dest>& dests) {
  if (failed_ || !open_) return kInvalidCursor;
  if (ncols_ == 0 || pos_ >= used_) return kNoData;
  int32_t status = kOk;
  for (std::size_t i = 0; i < dests.size() && i < ncols_; ++i)
    status = WorseDelivery(status, Deliver(cells_[pos_ + i], dests[i]));
  pos_ += ncols_;
  if (status == kColumnOverflow) Db().SetLast(status, "converting column overflows integer datatype");
  return status;
}

int32_t Cursor::fetchValues(std::vector<Value>* row) {
  if (failed_ || !open_) return kInvalidCursor;
  if (ncols_ == 0 || pos_ >= used_) return kNoData;
  // Replaces what the caller's row held with copies, so the row outlives the cursor.
  row->assign(cells_.begin() + static_cast<std::ptrdiff_t>(pos_),
              cells_.begin() + static_cast<std::ptrdiff_t>(pos_ + ncols_));
  pos_ += ncols_;
  return kOk;
}

Cursor::~Cursor() {
  // The buffer goes to the next cursor that has none, with at most 16 kept.
  if (!cells_.empty() && SpareCells().size() < 16) SpareCells().emplace_back().swap(cells_);
}

void Cursor::CopyFrom(const Cursor& other) {
  // Needed because assign may not read from the vector it is filling.
  if (this == &other) return;
  open_ = other.open_;
  failed_ = other.failed_;
  ncols_ = other.ncols_;
  pos_ = other.pos_;
  used_ = other.used_;
  // Copies only the cells in use; leftovers of earlier opens stay behind.
  cells_.assign(other.cells_.begin(), other.cells_.begin() + static_cast<std::ptrdiff_t>(other.used_));
}

// The cells are not cleared: used_ at 0 hides them, and their room serves the next open.
void Cursor::close() {
  open_ = false;
  failed_ = false;
  ncols_ = 0;
  pos_ = 0;
  used_ = 0;
}

}  // namespace qel::db
