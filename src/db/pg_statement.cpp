/*
 * Turns statements with typed values into libpq pipeline traffic and the answers back into typed
 * cells. Numbered rewrites the placeholders once. Pipeline::Send then queues a prepare where one
 * is needed and the execution, and records one Item per call even when nothing could be sent.
 * Pipeline::Sync walks those items in the same order, since answers carry no name and are matched
 * by position alone. Run wraps one such round for a single statement and its brackets. Statement's
 * prepared and prepareSent flags outlive the pipeline, so both sides must keep them true to what
 * the server holds.
 */
#include "db/pg_statement.h"

#include <libpq-fe.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qel::db::pg {
namespace {

void Trim(std::string& m) {
  while (!m.empty() && std::isspace(static_cast<unsigned char>(m.back()))) m.pop_back();
}

// Without a result, or with one that carries no text, the connection's own message is used; the
// state then stays empty unless the result had one.
void Fail(Outcome& o, const PGresult* r, PGconn* conn) {
  if (!o.state.empty() || !o.message.empty()) return;  // the first failure is the one reported
  const char* st = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
  o.state = st ? st : "";
  o.message = r ? PQresultErrorMessage(r) : "";
  if (o.message.empty()) o.message = PQerrorMessage(conn);
  Trim(o.message);
}

std::string TextOf(const Value& v) {
  char buf[64];
  switch (v.kind) {
    case Kind::Int: std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v.i)); return buf;
    // Seventeen significant digits are enough for a double to read back as exactly the same value.
    case Kind::Double: std::snprintf(buf, sizeof buf, "%.17g", v.d); return buf;
    case Kind::Text: return v.s;
    case Kind::Date:
    case Kind::Stamp:
      // The tm fields count years from 1900 and months from 0: tm_year 124, tm_mon 2, tm_mday 5 at
      // midnight gives "2024-03-05 00:00:00".
      std::snprintf(buf, sizeof buf, "%d-%02d-%02d %02d:%02d:%02d", v.tm.tm_year + 1900, v.tm.tm_mon + 1, v.tm.tm_mday,
                    v.tm.tm_hour, v.tm.tm_min, v.tm.tm_sec);
      return buf;
  }
  return {};
}

// Integers as SOCI reads them: the whole text a number, or a boolean.
bool ToInt(const char* s, int64_t& out) {
  if (s[0] == 't' && s[1] == '\0') {
    out = 1;
    return true;
  }
  if (s[0] == 'f' && s[1] == '\0') {
    out = 0;
    return true;
  }
  char* end = nullptr;
  // strtoll reports overflow only through errno and never clears it, so an old value would reject
  // a good number. Empty text is caught by end == s.
  errno = 0;
  long long v = std::strtoll(s, &end, 10);
  if (errno != 0 || end == s || *end != '\0') return false;
  out = v;
  return true;
}

bool ToDouble(const char* s, double& out) {
  char* end = nullptr;
  double v = std::strtod(s, &end);
  if (end == s || *end != '\0') return false;
  out = v;
  return true;
}

// "yyyy-mm-dd hh:mi:ss[.f][+tz]", "yyyy-mm-dd" or "hh:mi:ss"; weekday and
// day of year filled in without the local time zone, as SOCI does.
void ToTm(const char* s, std::tm& t) {
  long f[6] = {1900, 1, 1, 0, 0, 0};
  const char* p = s;
  auto next = [&]() {
    char* end = nullptr;
    long v = std::strtol(p, &end, 10);
    // Steps over one separator but stays on the terminating zero, so calls past the end of the
    // text keep returning 0.
    p = *end ? end + 1 : end;
    return std::make_pair(v, *end);
  };
  auto [a, sep] = next();
  auto [b, s2] = next();
  auto [c, s3] = next();
  (void)s2;
  // For "2024-03-05 10:20:30.5+02" the third number, 5, ends at a space, so three more are read;
  // seconds stop at the dot, and fraction and offset are ignored. "2024-03-05" ends without a
  // space and is told by its first separator. "10:20:30" falls to the last branch and keeps the
  // date 1900-01-01.
  if (s3 == ' ') {
    f[0] = a;
    f[1] = b;
    f[2] = c;
    f[3] = next().first;
    f[4] = next().first;
    f[5] = next().first;
  } else if (sep == '-') {
    f[0] = a;
    f[1] = b;
    f[2] = c;
  } else {
    f[3] = a;
    f[4] = b;
    f[5] = c;
  }
  t = std::tm{};
  t.tm_year = static_cast<int>(f[0] - 1900);
  t.tm_mon = static_cast<int>(f[1] - 1);
  t.tm_mday = static_cast<int>(f[2]);
  t.tm_hour = static_cast<int>(f[3]);
  t.tm_min = static_cast<int>(f[4]);
  t.tm_sec = static_cast<int>(f[5]);
  // Called for its side effect: it normalizes the fields and fills tm_wday and tm_yday, taking
  // them as UTC.
  timegm(&t);
}

// The rows of a successful read, or false when a value does not convert.
bool TakeRows(const PGresult* r, const std::vector<Kind>& kinds, Outcome& o) {
  int n = PQntuples(r);
  // With no kinds asked for, the columns are not checked and only the row count is kept. Columns
  // beyond the kinds are ignored.
  if (!kinds.empty() && PQnfields(r) < static_cast<int>(kinds.size())) {
    o.message = "Invalid number of columns";
    return false;
  }
  o.cells.reserve(static_cast<std::size_t>(n) * kinds.size());
  for (int row = 0; row < n; ++row) {
    for (std::size_t c = 0; c < kinds.size(); ++c) {
      Value v;
      v.kind = kinds[c];
      int col = static_cast<int>(c);
      if (PQgetisnull(r, row, col)) {
        v.null = true;
      } else {
        const char* s = PQgetvalue(r, row, col);
        bool ok = true;
        switch (kinds[c]) {
          case Kind::Int: ok = ToInt(s, v.i); break;
          case Kind::Double: ok = ToDouble(s, v.d); break;
          case Kind::Text: v.s = s; break;
          case Kind::Date:
          case Kind::Stamp: ToTm(s, v.tm); break;
        }
        if (!ok) {
          o.message = "Cannot convert data.";
          return false;
        }
      }
      // Cells lie row after row, so column c of row i is at i * kinds.size() + c. A NULL takes its
      // place too, or the later cells would shift.
      o.cells.push_back(std::move(v));
    }
  }
  o.rows = static_cast<std::size_t>(n);
  return true;
}

}  // namespace

// "a = :x and b = :x::date" becomes "a = $1 and b = $2::date" with params 2: a repeated name gets
// a new number each time, so the caller binds one value per appearance.
std::string Numbered(const char* text, int& params) {
  std::string out;
  params = 0;
  enum { Normal, Quoted, Identifier, Name } state = Normal;
  for (const char* p = text; *p; ++p) {
    char c = *p;
    switch (state) {
      case Normal:
        // A doubled quote inside a literal needs no case of its own: the first ends the literal
        // and the second opens it again.
        if (c == '\'') state = Quoted;
        if (c == '"') state = Identifier;
        if (c == ':' && (p[1] == ':' || p[1] == '=')) {
          out += c;
          out += *++p;
          continue;
        }
        if (c == ':') {
          state = Name;
          out += '$' + std::to_string(++params);
          continue;
        }
        out += c;
        break;
      case Quoted:
        if (c == '\'') state = Normal;
        out += c;
        break;
      case Identifier:
        if (c == '"') state = Normal;
        out += c;
        break;
      case Name:
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') continue;
        state = Normal;
        --p;  // the character after the name is read again as normal text
        break;
    }
  }
  return out;
}

bool Pipeline::Send(PGconn* conn, Statement& st, const std::vector<Value>& ins, const std::vector<Kind>* outKinds) {
  Item item;
  // Only pointers are kept, so the statement and the kinds must outlive the Sync that reads the
  // answers.
  item.st = &st;
  item.outKinds = outKinds;
  if (broken_) {
    items_.push_back(std::move(item));
    return false;
  }
  if (!open_) {
    if (!PQenterPipelineMode(conn)) {
      broken_ = true;
      items_.push_back(std::move(item));
      return false;
    }
    open_ = true;
  }
  // Every statement is sent prepared; one that is new is prepared in front of it.
  bool ok = true;
  // prepareSent keeps a statement used twice in one pipeline from being prepared twice under the
  // same name, which the server would refuse.
  if (!st.prepared && !st.prepareSent) {
    ok = PQsendPrepare(conn, st.name.c_str(), st.text.c_str(), st.params, nullptr) == 1;
    if (ok) {
      st.prepareSent = true;
      item.withPrepare = true;
    }
  }
  if (ok) {
    std::vector<std::string> texts;
    std::vector<const char*> values;
    texts.reserve(ins.size());
    for (const Value& v : ins) texts.push_back(v.null ? std::string() : TextOf(v));
    // The pointers are taken only after texts is filled, so no later growth can move the strings
    // under them. A null pointer is how libpq is told of NULL; an empty string stays a value.
    for (std::size_t i = 0; i < ins.size(); ++i) values.push_back(ins[i].null ? nullptr : texts[i].c_str());
    const int n = static_cast<int>(values.size());
    ok = PQsendQueryPrepared(conn, st.name.c_str(), n, n ? values.data() : nullptr, nullptr, nullptr, 0) == 1;
  }
  if (!ok) broken_ = true;
  items_.push_back(std::move(item));
  return ok;
}

bool Pipeline::Sync(PGconn* conn) {
  // A failed send suppresses the sync, and the loop below then reads no answers but fails the
  // items one by one.
  bool healthy = !broken_ && open_ && PQpipelineSync(conn) == 1;
  for (Item& x : items_) {
    Outcome& o = x.out;
    if (!healthy) {
      // Cleared so that a later Send prepares the statement again instead of relying on a prepare
      // that was never confirmed.
      if (x.withPrepare) x.st->prepareSent = false;
      Fail(o, nullptr, conn);
      continue;
    }
    if (x.withPrepare) {
      PGresult* r = PQgetResult(conn);
      if (!r) {
        healthy = false;
        x.st->prepareSent = false;
        Fail(o, nullptr, conn);
        continue;
      }
      ExecStatusType rs = PQresultStatus(r);
      x.st->prepareSent = false;
      if (rs == PGRES_COMMAND_OK) {
        x.st->prepared = true;
      } else if (rs == PGRES_PIPELINE_ABORTED) {
        // Skipped after an earlier failure: prepared stays false, so the next Send puts the
        // prepare in front again.
        x.skipped = true;
      } else {
        o.prepareFailed = true;
        Fail(o, r, conn);
      }
      PQclear(r);
      // Each command's answer ends with a null result.
      while ((r = PQgetResult(conn)) != nullptr) PQclear(r);
    }
    PGresult* r = PQgetResult(conn);
    if (!r) {
      healthy = false;
      Fail(o, nullptr, conn);
      continue;
    }
    ExecStatusType rs = PQresultStatus(r);
    if (rs == PGRES_COMMAND_OK || rs == PGRES_TUPLES_OK) {
      // After a failed prepare the execution is normally answered as aborted; this check also
      // keeps any other answer from counting as success.
      if (!o.prepareFailed) {
        const char* n = PQcmdTuples(r);
        // The count comes as text and is empty for commands such as begin, which gives 0.
        o.affected = n && *n ? std::atoll(n) : 0;
        o.ok = TakeRows(r, x.outKinds ? *x.outKinds : std::vector<Kind>{}, o);
      }
    } else if (rs == PGRES_PIPELINE_ABORTED) {
      x.skipped = true;
    } else {
      Fail(o, r, conn);
    }
    PQclear(r);
    while ((r = PQgetResult(conn)) != nullptr) PQclear(r);
    // Skipped items stay without a message, which lets Run tell them from the failure that caused
    // the skip.
    if (!o.ok && !x.skipped && o.message.empty()) Fail(o, nullptr, conn);
  }
  if (healthy) {
    // The sync's own result must be read before libpq agrees to leave pipeline mode. No null
    // result follows it, so the loop stops at the sync itself.
    while (PGresult* r = PQgetResult(conn)) {
      bool sync = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
      PQclear(r);
      if (sync) break;
    }
  }
  if (open_) PQexitPipelineMode(conn);
  open_ = false;
  broken_ = false;
  return healthy;
}

Outcome Run(PGconn* conn, const std::vector<Statement*>& brackets, Statement& st, const std::vector<Value>& ins,
            const std::vector<Kind>& outKinds) {
  static const std::vector<Value> kNone;
  Pipeline p;
  for (Statement* b : brackets) p.Send(conn, *b, kNone, nullptr);
  p.Send(conn, st, ins, &outKinds);
  p.Sync(conn);
  std::vector<Item>& items = p.items();
  // The statement was sent last, so its answer is the last item; those before it are the brackets.
  Outcome o = std::move(items.back().out);
  // The first failure is the one reported.
  std::string state, message;
  bool stillBrackets = true;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    const Item& b = items[i];
    // Only an unbroken run from the front counts: if "release savepoint" succeeds and "savepoint"
    // fails, bracketsDone is 1 and the caller can tell which command stopped.
    if (stillBrackets && b.out.ok && !b.skipped)
      o.bracketsDone++;
    else
      stillBrackets = false;
    if (message.empty() && (!b.out.state.empty() || !b.out.message.empty())) {
      state = b.out.state;
      message = b.out.message;
    }
  }
  // When a bracket fails, the statement itself was skipped and has no message, so the bracket's
  // state and message become the outcome's.
  if (!message.empty()) {
    o.state = state;
    o.message = message;
    o.ok = false;
  }
  if (!o.ok && o.message.empty()) Fail(o, nullptr, conn);
  return o;
}

}  // namespace qel::db::pg

namespace qel::db {
// ToTm has internal linkage, so other files reach it through this function.
void ParseStamp(const char* s, std::tm& t) { pg::ToTm(s, t); }
}  // namespace qel::db
