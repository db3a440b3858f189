#pragma once
// One statement of a data-access routine: bind values in, outputs out, run.
// The statement is prepared on its first use and kept for the session.
//
//   int32_t w = 0, t = 0;
//   int32_t rc = Sql("select BakWtg, BakTag from NEKBASIS.Nek133Bak where BakDtm = :1")
//                    .inDate(date).out(w).out(t).one();
//
// Outputs are written as the database delivers them: on 0, on -1405 (all
// columns but the NULL ones) and on -1422 (the first row); the routine copies
// them on to its caller as its return family says. An output bound with
// indicator (the default) keeps its value on NULL; one bound without gives
// -1405 on NULL.
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "db/session.h"
#include "db/status.h"

namespace qel::db {

enum class Kind : uint8_t { Int, Double, Text, Date, Stamp };
enum class StmtKind : uint8_t;
enum class Ind : uint8_t { With, Without };
// Whether the routine of an update or delete tells "changed nothing" (1403)
// apart from success. One that does not (Any) lets a day's work sent ahead
// of its answers go on without that answer.
enum class Changed : uint8_t { Matters, Any };

struct Value {
  Kind kind = Kind::Int;
  bool null = false;
  int64_t i = 0;
  double d = 0;
  std::string s;
  std::tm tm{};
};

struct Dest {
  Kind kind = Kind::Int;
  Ind ind = Ind::With;
  void* p = nullptr;
  std::size_t cap = 0;  // text: room including the terminator
  bool wide = false;    // int: int64_t target
};

Dest To(int32_t& v, Ind ind = Ind::With);
Dest To(int64_t& v, Ind ind = Ind::With);
Dest To(double& v, Ind ind = Ind::With);
Dest ToText(char* buf, std::size_t cap, Ind ind = Ind::With);
Dest ToText(std::string& s, Ind ind = Ind::With);
template <std::size_t N>
Dest To(Fixed<N>& f, Ind ind = Ind::With) {
  return ToText(f.s, N + 1, ind);
}
Dest ToDate(int32_t& yyyymmdd, Ind ind = Ind::With);
Dest ToStamp(std::tm& tm, Ind ind = Ind::With);

class Cursor;

class Sql {
 public:
  // A text given as a pointer lives and stays as it is for the process (a
  // literal, a table of literals, a static string): the session finds its
  // statement by the pointer. A text built for one use goes as std::string.
  explicit Sql(const char* text) : text_(text), stable_(true) {}
  explicit Sql(std::string text) : owned_(std::move(text)), text_(owned_.c_str()) {}
  Sql(const Sql&) = delete;
  Sql& operator=(const Sql&) = delete;
  ~Sql();

  Sql& in(int32_t v);
  Sql& in(int64_t v);
  Sql& in(double v);
  Sql& in(std::string_view s);
  Sql& in(const char* s) { return in(std::string_view(s ? s : "")); }
  template <std::size_t N>
  Sql& in(const Fixed<N>& f) {
    return in(f.view());
  }
  Sql& inDate(int32_t yyyymmdd);  // a date as a timestamp at midnight
  // The whole day, as two binds for "col >= :n and col < :n+1": midnight of
  // the day and of the next, so a date column's index serves.
  Sql& inDay(int32_t yyyymmdd) { return inDays(yyyymmdd, yyyymmdd); }
  Sql& inDays(int32_t first, int32_t last);  // [first, last] likewise
  Sql& inStamp(const std::tm& tm);           // a date with its time of day
  Sql& inStamp(std::time_t t);               // local time of the process clock
  Sql& inNow() { return inStamp(Sysdate()); }
  Sql& inNull(Kind k);

  Sql& out(const Dest& d) {
    if (outs_.capacity() == 0) TakeOuts(outs_);
    outs_.push_back(d);
    return *this;
  }
  Sql& out(int32_t& v, Ind ind = Ind::With) { return out(To(v, ind)); }
  Sql& out(int64_t& v, Ind ind = Ind::With) { return out(To(v, ind)); }
  Sql& out(double& v, Ind ind = Ind::With) { return out(To(v, ind)); }
  template <std::size_t N>
  Sql& out(Fixed<N>& f, Ind ind = Ind::With) {
    return out(To(f, ind));
  }
  Sql& outText(char* buf, std::size_t cap, Ind ind = Ind::With) { return out(ToText(buf, cap, ind)); }
  Sql& outDate(int32_t& v, Ind ind = Ind::With) { return out(ToDate(v, ind)); }

  // A single-row read: 0, 1403, -1422 (more than one row), -1405, or an error.
  int32_t one();
  // A statement without result rows: 0, 1403 when an update or delete changed
  // nothing, or an error.
  int32_t exec(Changed changed = Changed::Matters);
  // Opens a cursor: every row is read now, so the cursor outlives commits and
  // schema switches. The outputs given here only declare the column kinds.
  int32_t open(Cursor& c);

 private:
  // The value lists come from the process's spare ones and go back to them
  // when the statement is done, so a statement allocates none.
  static void TakeIns(std::vector<Value>& v);
  static void TakeOuts(std::vector<Dest>& v);
  Value& push() {
    if (ins_.capacity() == 0) TakeIns(ins_);
    return ins_.emplace_back();
  }
  Sql& push(Value&& v) {
    push() = std::move(v);
    return *this;
  }
  int32_t run(int mode, Cursor* c);
  int32_t runPg(int mode, Cursor* c, StmtKind sk, bool writes, Prepared* known);
  int32_t runAhead(int mode, Cursor* c, StmtKind sk, bool writes, Prepared* known);
  // `used` cells of `cells` hold the rows (all of them unless told).
  int32_t finish(int mode, Cursor* c, StmtKind sk, bool writes, long long affected, std::size_t rows,
                 std::vector<Value>& cells, std::size_t used = static_cast<std::size_t>(-1));

  std::string owned_;
  const char* text_;
  bool stable_ = false;   // text_ is the caller's and lives for the process
  bool badDate_ = false;  // a date number that is no calendar date: the statement fails unsent
  bool anyCount_ = false;
  std::vector<Value> ins_;
  std::vector<Dest> outs_;
};

class Cursor {
 public:
  Cursor() = default;
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;
  ~Cursor();
  bool isOpen() const { return open_; }
  std::size_t rows() const { return ncols_ ? used_ / ncols_ : 0; }
  // Next row into the destinations (by position): 0, 1403 at the end, -1405
  // when a NULL meets a destination without indicator, -1001 when the cursor
  // is not open (never opened, closed, or its last open failed: no empty
  // result).
  int32_t fetch(std::initializer_list<Dest> dests);
  int32_t fetch(const std::vector<Dest>& dests);
  // Next row as read, NULLs included, for a memory of rows above the
  // routines: 0, 1403 at the end, -1001 when the cursor is not open.
  int32_t fetchValues(std::vector<Value>* row);
  void close();
  // A copy made on purpose (the rows read and the place in them), for state
  // that is put back as it was; cursors are not copied otherwise.
  void CopyFrom(const Cursor& other);

 private:
  friend class Sql;
  bool open_ = false;
  bool failed_ = false;
  std::size_t ncols_ = 0;
  std::size_t pos_ = 0;
  std::size_t used_ = 0;      // cells holding rows; the buffer is kept for the next open
  std::vector<Value> cells_;  // rows x columns
};

// Writes one delivered value into a destination: 0, -1405 when it is NULL and
// the destination has no indicator, -1455 when a 32-bit destination cannot
// hold it (a number, or the yyyymmdd of a date); the destination is then left
// as it was. A value is never wrapped.
int32_t Deliver(const Value& v, const Dest& d);
// The status of a row after one more delivered value: -1455 wins over -1405.
int32_t WorseDelivery(int32_t status, int32_t delivered);

// yyyymmdd of a broken-down time; false when it does not fit 32 bits.
bool DateOf(const std::tm& tm, int32_t* yyyymmdd);
// The same for times the run made itself (the clock), the nearest bound past
// the range.
int32_t DateOf(const std::tm& tm);
// The broken-down midnight of a date.
std::tm MidnightOf(int32_t yyyymmdd);

}  // namespace qel::db
