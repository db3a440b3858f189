/*
 * Runs prepared statements straight through the SQLite C API and, when the environment asks for
 * it, logs them to a binary file. Run writes the capture record, prepares on first use, binds the
 * inputs through Bind, then steps and lets Take copy each row into the caller's buffer; Command
 * only prepares and steps. Timestamps travel as text: StampText writes them for both Bind and
 * Capture, ReadStamp reads them back. The prepared handle stays in the caller's Statement and is
 * left reset between runs. The capture is one process-wide object, reached through
 * Capture::Active().
 */
#include "db/sqlite_statement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "common/civil_date.h"
#include "db/pg_statement.h"

namespace qel::db::sq {
namespace {

// Writes the last two decimal digits without a terminator: 7 gives "07", 123 gives "23". v must
// not be negative.
void Two(char* p, int v) {
  p[0] = static_cast<char>('0' + v / 10 % 10);
  p[1] = static_cast<char>('0' + v % 10);
}

// "yyyy-mm-dd hh:mi:ss", as SOCI writes a timestamp for SQLite.
int StampText(const std::tm& tm, char* buf) {
  int y = tm.tm_year + 1900;
  // Four digits hold only the years 0 to 9999. Other years change the length of the text, so they
  // take the slower route and callers must use the returned length, not 19.
  if (y < 0 || y > 9999)
    return std::snprintf(buf, 32, "%d-%02d-%02d %02d:%02d:%02d", y, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                         tm.tm_sec);
  Two(buf, y / 100);
  Two(buf + 2, y % 100);
  buf[4] = '-';
  Two(buf + 5, tm.tm_mon + 1);
  buf[7] = '-';
  Two(buf + 8, tm.tm_mday);
  buf[10] = ' ';
  Two(buf + 11, tm.tm_hour);
  buf[13] = ':';
  Two(buf + 14, tm.tm_min);
  buf[16] = ':';
  Two(buf + 17, tm.tm_sec);
  buf[19] = '\0';
  return 19;
}

// Reads exactly n digits; on false, v holds only the digits before the bad character. The caller
// makes sure that n bytes are there, which is why ReadStamp tests the length first.
bool Digits(const unsigned char* s, int n, int& v) {
  v = 0;
  for (int i = 0; i < n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  return true;
}

void ReadStamp(const unsigned char* s, int len, std::tm& t) {
  // The time starts at zero because a ten-character date has no time part to fill it.
  int y, mo, d, h = 0, mi = 0, se = 0;
  // The form the layer writes, read without the general parser.
  if ((len == 19 || len == 10) && Digits(s, 4, y) && s[4] == '-' && Digits(s + 5, 2, mo) && s[7] == '-' &&
      Digits(s + 8, 2, d) &&
      (len == 10 || (s[10] == ' ' && Digits(s + 11, 2, h) && s[13] == ':' && Digits(s + 14, 2, mi) && s[16] == ':' &&
                     Digits(s + 17, 2, se)))) {
    t = std::tm{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = se;
    // The date as one yyyymmdd number: 2024-03-05 becomes 20240305.
    const int32_t date = y * 10000 + mo * 100 + d;
    if (y >= 1 && IsValidDate(date) && h < 24 && mi < 60 && se < 60) {
      // What timegm gives a time that needs no normalising, without it.
      t.tm_wday = WeekdayOf(date) % 7;
      // y * 10000 + 101 is January 1 of the same year, which makes that day 0; 2024-03-05 gives 31
      // + 29 + 4 = 64.
      t.tm_yday = DayNumber(date) - DayNumber(y * 10000 + 101);
      t.tm_zone = "GMT";
      return;
    }
    // Fields of the right shape but out of range are normalised here: February 30, 2024 becomes
    // March 1, with weekday and day of the year to match.
    timegm(&t);
    return;
  }
  ParseStamp(reinterpret_cast<const char*>(s), t);
}

// A cell of a buffer used again: a NULL as a fresh value holds it, a value
// with its kind's member set (readers look at no other); a text keeps its room.
void Take(sqlite3_stmt* st, int col, Kind k, Value& v) {
  v.kind = k;
  v.s.clear();
  if (sqlite3_column_type(st, col) == SQLITE_NULL) {
    v.null = true;
    v.i = 0;
    v.d = 0;
    v.tm = std::tm{};
    return;
  }
  v.null = false;
  switch (k) {
    case Kind::Int: v.i = sqlite3_column_int64(st, col); break;
    case Kind::Double: v.d = sqlite3_column_double(st, col); break;
    case Kind::Text: {
      const unsigned char* t = sqlite3_column_text(st, col);
      // The text is fetched before its length: sqlite3_column_text may convert the cell first, and
      // sqlite3_column_bytes then counts the converted text. The pointer lasts only until the next
      // step or reset, hence the copy.
      v.s.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
      break;
    }
    case Kind::Date:
    case Kind::Stamp: {
      const unsigned char* t = sqlite3_column_text(st, col);
      ReadStamp(t, sqlite3_column_bytes(st, col), v.tm);
      break;
    }
  }
}

// Texts of the stamps a statement binds, alive until its step is done, so
// the library need not copy them.
struct StampTexts {
  static constexpr int kMax = 16;
  char text[kMax][32];
  int used = 0;
};

// Values are bound without a copy: they outlive the statement's steps, and
// every run binds each parameter anew.
int Bind(sqlite3_stmt* st, int i, const Value& v, StampTexts& stamps) {
  if (v.null) return sqlite3_bind_null(st, i);
  switch (v.kind) {
    case Kind::Int: return sqlite3_bind_int64(st, i, v.i);
    case Kind::Double: return sqlite3_bind_double(st, i, v.d);
    case Kind::Text: return sqlite3_bind_text(st, i, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
    case Kind::Date:
    case Kind::Stamp: {
      // From the 17th stamp on, the shared room is used up. The local buffer is gone when Bind
      // returns, so SQLite has to take its own copy (SQLITE_TRANSIENT).
      if (stamps.used == StampTexts::kMax) {
        char buf[32];
        int n = StampText(v.tm, buf);
        return sqlite3_bind_text(st, i, buf, n, SQLITE_TRANSIENT);
      }
      char* buf = stamps.text[stamps.used++];
      int n = StampText(v.tm, buf);
      return sqlite3_bind_text(st, i, buf, n, SQLITE_STATIC);
    }
  }
  // Reached only by a kind outside the enumerators; Run then stops with an error instead of
  // stepping with a parameter left unbound.
  return SQLITE_MISUSE;
}

// The capture file, opened on first use when QEL_STATEMENT_CAPTURE names one,
// closed (flushed) when the process ends.
class Capture {
 public:
  static Capture* Active() {
    // The initialiser runs once, so a missing setting or a file that does not open turns the
    // capture off for the rest of the process.
    static Capture* c = []() -> Capture* {
      const char* f = std::getenv("QEL_STATEMENT_CAPTURE");
      if (!f || !*f) return nullptr;
      FILE* out = std::fopen(f, "wb");
      if (!out) return nullptr;
      // The stream uses this buffer until fclose, so it must have static lifetime. setvbuf must
      // also come before the first write, which is the magic in the constructor.
      static char buffer[1 << 20];
      std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
      auto* cap = new Capture(out);
      std::atexit([] { std::fclose(Active()->out_); });
      return cap;
    }();
    return c;
  }

  // Numbers start at 1, so that 0 in Statement::captured can mean "not written yet".
  uint32_t Text(const char* text) {
    const uint32_t n = ++texts_;
    Put(capture::kText);
    Put(n);
    Bytes(text, std::strlen(text));
    return n;
  }

  // The casts fix the width of each field. One integer, one NULL and one output make 1 + 4 + 1 + 2
  // + 9 + 1 + 2 + 1 = 21 bytes; a NULL is its tag alone.
  void Statement(uint32_t n, std::size_t maxRows, const std::vector<Value>& ins, const std::vector<Kind>& outs) {
    Put(capture::kStatement);
    Put(n);
    Put(static_cast<uint8_t>(maxRows));
    Put(static_cast<uint16_t>(ins.size()));
    for (const Value& v : ins) {
      if (v.null) {
        Put(capture::kNull);
        continue;
      }
      switch (v.kind) {
        case Kind::Int:
          Put(capture::kInt);
          Put(static_cast<int64_t>(v.i));
          break;
        case Kind::Double:
          Put(capture::kDouble);
          Put(v.d);
          break;
        case Kind::Text:
          Put(capture::kTextValue);
          Bytes(v.s.data(), v.s.size());
          break;
        case Kind::Date:
        case Kind::Stamp: {
          char buf[32];
          const int len = StampText(v.tm, buf);
          Put(capture::kTextValue);
          Bytes(buf, static_cast<std::size_t>(len));
          break;
        }
      }
    }
    Put(static_cast<uint16_t>(outs.size()));
    for (Kind k : outs) Put(static_cast<uint8_t>(k));
  }

  void Command(const char* text) {
    Put(capture::kCommand);
    Bytes(text, std::strlen(text));
  }

  void Attach(const std::string& file, const char* alias) {
    Put(capture::kAttach);
    Bytes(file.data(), file.size());
    Bytes(alias, std::strlen(alias));
  }

  void Forget() { Put(capture::kForget); }

 private:
  explicit Capture(FILE* out) : out_(out) { std::fwrite(capture::kMagic, 1, sizeof capture::kMagic, out_); }
  template <class T>
  void Put(T v) {
    // Writes as many bytes as the type of the argument has, so changing an argument's type changes
    // the file format the replay reads.
    std::fwrite(&v, sizeof v, 1, out_);
  }
  void Bytes(const char* p, std::size_t n) {
    Put(static_cast<uint32_t>(n));
    std::fwrite(p, 1, n, out_);
  }

  FILE* out_;
  uint32_t texts_ = 0;
};

}  // namespace

// The text counts only at the first call; later calls run whatever s holds, so one Statement
// belongs to one text. A command that yields a row returns false. No capture record is written
// here; that is CaptureCommand's part.
bool Command(sqlite3* db, Statement& s, const char* text) {
  if (!s.st && sqlite3_prepare_v3(db, text, -1, SQLITE_PREPARE_PERSISTENT, &s.st, nullptr) != SQLITE_OK) {
    if (s.st) sqlite3_finalize(s.st);
    s.st = nullptr;
    return false;
  }
  const int rc = sqlite3_step(s.st);
  // The reset comes before the result is judged, so a failed command can be run again too.
  sqlite3_reset(s.st);
  return rc == SQLITE_DONE;
}

void ConfigureLibrary() {
  // A local static makes the calls run once even when several threads arrive together;
  // sqlite3_config itself is not thread-safe.
  static const bool done = [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)done;
}

void CaptureCommand(const char* text) {
  if (Capture* c = Capture::Active()) c->Command(text);
}

void CaptureAttach(const std::string& file, const char* alias) {
  if (Capture* c = Capture::Active()) {
    // By its name: the replay runs on a copy of the installation elsewhere.
    const std::size_t slash = file.rfind('/');
    c->Attach(slash == std::string::npos ? file : file.substr(slash + 1), alias);
  }
}

void CaptureForget() {
  if (Capture* c = Capture::Active()) c->Forget();
}

Statement::~Statement() {
  // Has to happen before the connection is closed: sqlite3_close refuses with SQLITE_BUSY while a
  // prepared statement remains.
  if (st) sqlite3_finalize(st);
}

Outcome Run(sqlite3* db, Statement& s, const char* text, const std::vector<Value>& ins,
            const std::vector<Kind>& outKinds, std::size_t maxRows, std::vector<Value>& cells) {
  Outcome o;
  if (Capture* c = Capture::Active()) {
    // The text goes into the capture once per Statement, later runs name it by number. Recording
    // comes before preparing, so statements that fail are captured as well.
    if (!s.captured) s.captured = c->Text(text);
    c->Statement(s.captured, maxRows, ins, outKinds);
  }
  if (!s.st) {
    // A text with nothing but blanks or comments prepares without error yet gives no statement;
    // that counts as a failed prepare.
    if (sqlite3_prepare_v3(db, text, -1, SQLITE_PREPARE_PERSISTENT, &s.st, nullptr) != SQLITE_OK || !s.st) {
      o.message = sqlite3_errmsg(db);
      if (s.st) sqlite3_finalize(s.st);
      s.st = nullptr;
      o.prepareFailed = true;
      return o;
    }
  }
  sqlite3_stmt* st = s.st;
  // Surplus result columns are allowed and ignored, missing ones are not. The exact match of the
  // inputs also ensures that no parameter keeps a pointer bound by an earlier run.
  if (sqlite3_bind_parameter_count(st) != static_cast<int>(ins.size()) ||
      (!outKinds.empty() && sqlite3_column_count(st) < static_cast<int>(outKinds.size()))) {
    o.message = sqlite3_bind_parameter_count(st) != static_cast<int>(ins.size())
                    ? "Binding for use elements must be either by position or by name."
                    : "Invalid number of columns";
    return o;
  }
  // Lives in this frame because the bound stamps point into it; it must outlast the last step
  // below.
  StampTexts stamps;
  for (std::size_t i = 0; i < ins.size(); ++i) {
    if (Bind(st, static_cast<int>(i + 1), ins[i], stamps) != SQLITE_OK) {
      o.message = sqlite3_errmsg(db);
      sqlite3_reset(st);
      return o;
    }
  }
  const std::size_t cols = outKinds.size();
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    ++o.rows;
    // The surplus row is counted but not stored. With maxRows 1 and two matches, rows ends as 2
    // while cells covers one row, and rc stays SQLITE_ROW, which the check after the loop accepts.
    if (maxRows != 0 && o.rows > maxRows) break;
    const std::size_t base = o.cells;
    o.cells += cols;
    // Doubling keeps regrowth rare: with 3 columns the buffer goes 3, 6, 12, so the fourth row
    // fits without a resize. Values past o.cells are leftovers.
    if (cells.size() < o.cells) cells.resize(std::max(o.cells, cells.size() * 2));
    for (std::size_t c = 0; c < cols; ++c) Take(st, static_cast<int>(c), outKinds[c], cells[base + c]);
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    o.message = sqlite3_errmsg(db);
    // An error midway discards the rows already read; the buffer still holds their values, but the
    // counts say none are valid.
    o.cells = 0;
    o.rows = 0;
    sqlite3_reset(st);
    return o;
  }
  // SQLite keeps this count from the last completed insert, update or delete, so after a plain
  // read it still tells of an earlier statement.
  o.affected = sqlite3_changes64(db);
  // Releases the statement's read lock at once.
  sqlite3_reset(st);
  o.ok = true;
  return o;
}

}  // namespace qel::db::sq
