// qel_replay CAPTURE DBDIR: runs a captured statement stream (a qel run with
// QEL_STATEMENT_CAPTURE=CAPTURE) again on DBDIR, a copy of the installation's
// database folder taken before that run, through the SQLite library alone:
// the same connection set-up, each text prepared once, values bound as
// captured (without a copy), every row stepped and its columns read as the
// engine reads them, the transaction's commands prepared once as well.
// What it takes is the floor of the engine's time: what the statements cost
// SQLite. Prints the counts and the seconds of the replay itself (the capture
// is read into memory first).
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/sql.h"
#include "db/sqlite_functions.h"
#include "db/sqlite_statement.h"

namespace {

using namespace qel::db;
namespace cap = qel::db::sq::capture;

struct Reader {
  const char* p;
  const char* end;
  bool ok = true;
  template <class T>
  T Get() {
    T v{};
    if (end - p < static_cast<std::ptrdiff_t>(sizeof v)) {
      ok = false;
      p = end;
      return v;
    }
    std::memcpy(&v, p, sizeof v);
    p += sizeof v;
    return v;
  }
  std::string_view Bytes() {
    const uint32_t n = Get<uint32_t>();
    if (end - p < static_cast<std::ptrdiff_t>(n)) {
      ok = false;
      p = end;
      return {};
    }
    std::string_view s(p, n);
    p += n;
    return s;
  }
};

struct Text {
  std::string text;
  sqlite3_stmt* st = nullptr;
  bool failed = false;  // its prepare failed (the engine dropped it as well)
};

struct Counts {
  uint64_t statements = 0, failed = 0, rows = 0, commands = 0, commits = 0;
};

bool Exec(sqlite3* db, const std::string& text) {
  return sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The engine's connection set-up (db/session.cpp), the statements of its stream aside.
bool Connect(sqlite3** db, const std::string& dir) {
  sq::ConfigureLibrary();
  if (sqlite3_open_v2(":memory:", db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) return false;
  sqlite3_busy_timeout(*db, 30000);
  RegisterSqliteFunctions(*db);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(*db, "attach database ?1 as NEKBASIS", -1, &st, nullptr) != SQLITE_OK) return false;
  const std::string shared = dir + "/NEKBASIS.db";
  sqlite3_bind_text(st, 1, shared.c_str(), -1, SQLITE_TRANSIENT);
  const int rc = sqlite3_step(st);
  sqlite3_finalize(st);
  return rc == SQLITE_DONE && Exec(*db, "pragma foreign_keys = on") &&
         Exec(*db, "pragma NEKBASIS.journal_mode = wal") && Exec(*db, "pragma NEKBASIS.synchronous = normal") &&
         Exec(*db, "pragma NEKBASIS.cache_size = -65536");
}

void Forget(std::vector<Text>& texts, std::map<std::string, sqlite3_stmt*>& commands) {
  for (Text& t : texts) {
    if (t.st) sqlite3_finalize(t.st);
    t.st = nullptr;
  }
  for (auto& [text, st] : commands) sqlite3_finalize(st);
  commands.clear();
}

// The transaction's commands prepared once, the others (pragmas, detach) run as they are.
void Command(sqlite3* db, const std::string& text, std::map<std::string, sqlite3_stmt*>& commands) {
  if (text.rfind("begin", 0) != 0 && text != "commit" && text != "rollback") {
    Exec(db, text);
    return;
  }
  sqlite3_stmt*& st = commands[text];
  if (!st && sqlite3_prepare_v3(db, text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) return;
  sqlite3_step(st);
  sqlite3_reset(st);
}

// One statement as the layer runs it: bound, stepped (a single-row read
// stops at the second row), the columns taken by their kinds, reset.
void Statement(sqlite3* db, Reader& r, std::vector<Text>& texts, Counts& n) {
  const uint32_t id = r.Get<uint32_t>();
  const uint8_t maxRows = r.Get<uint8_t>();
  const uint16_t nin = r.Get<uint16_t>();
  const char* values = r.p;
  for (uint16_t i = 0; i < nin && r.ok; ++i) {
    const char tag = r.Get<char>();
    if (tag == cap::kInt) r.Get<int64_t>();
    if (tag == cap::kDouble) r.Get<double>();
    if (tag == cap::kTextValue) r.Bytes();
  }
  const uint16_t nout = r.Get<uint16_t>();
  const char* kinds = r.p;
  for (uint16_t i = 0; i < nout; ++i) r.Get<uint8_t>();
  if (!r.ok || id == 0 || id >= texts.size()) {
    r.ok = false;
    return;
  }
  ++n.statements;
  Text& t = texts[id];
  if (t.failed) return;
  if (!t.st && sqlite3_prepare_v3(db, t.text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &t.st, nullptr) != SQLITE_OK) {
    if (t.st) sqlite3_finalize(t.st);
    t.st = nullptr;
    t.failed = true;
    ++n.failed;
    return;
  }
  sqlite3_stmt* st = t.st;
  if (sqlite3_bind_parameter_count(st) != nin || (nout > 0 && sqlite3_column_count(st) < nout)) {
    ++n.failed;
    return;
  }
  Reader v{values, kinds};
  for (int i = 1; i <= nin; ++i) {
    const char tag = v.Get<char>();
    int rc = SQLITE_OK;
    if (tag == cap::kNull) rc = sqlite3_bind_null(st, i);
    if (tag == cap::kInt) rc = sqlite3_bind_int64(st, i, v.Get<int64_t>());
    if (tag == cap::kDouble) rc = sqlite3_bind_double(st, i, v.Get<double>());
    if (tag == cap::kTextValue) {
      std::string_view s = v.Bytes();
      rc = sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (rc != SQLITE_OK) {
      sqlite3_reset(st);
      ++n.failed;
      return;
    }
  }
  int rc;
  std::size_t rows = 0;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (maxRows != 0 && ++rows > maxRows) break;
    for (int c = 0; c < nout; ++c) {
      if (sqlite3_column_type(st, c) == SQLITE_NULL) continue;
      switch (static_cast<Kind>(kinds[c])) {
        case Kind::Int: sqlite3_column_int64(st, c); break;
        case Kind::Double: sqlite3_column_double(st, c); break;
        default:
          sqlite3_column_text(st, c);
          sqlite3_column_bytes(st, c);
          break;
      }
    }
    ++n.rows;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) ++n.failed;
  sqlite3_changes64(db);
  sqlite3_reset(st);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qel_replay CAPTURE DBDIR\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < sizeof cap::kMagic || std::memcmp(data.data(), cap::kMagic, sizeof cap::kMagic) != 0) {
    std::fprintf(stderr, "qel_replay: %s is no statement capture\n", argv[1]);
    return 2;
  }
  const std::string dir = argv[2];
  const auto t0 = std::chrono::steady_clock::now();
  sqlite3* db = nullptr;
  if (!Connect(&db, dir)) {
    std::fprintf(stderr, "qel_replay: cannot open %s: %s\n", dir.c_str(), db ? sqlite3_errmsg(db) : "");
    return 1;
  }
  Reader r{data.data() + sizeof cap::kMagic, data.data() + data.size()};
  std::vector<Text> texts(1);
  std::map<std::string, sqlite3_stmt*> commands;
  Counts n;
  while (r.ok && r.p < r.end) {
    const char kind = r.Get<char>();
    switch (kind) {
      case cap::kText: {
        const uint32_t id = r.Get<uint32_t>();
        std::string_view text = r.Bytes();
        if (id != texts.size()) r.ok = false;
        texts.push_back(Text{std::string(text)});
        break;
      }
      case cap::kStatement: Statement(db, r, texts, n); break;
      case cap::kCommand: {
        const std::string text(r.Bytes());
        ++n.commands;
        if (text == "commit") ++n.commits;
        Command(db, text, commands);
        break;
      }
      case cap::kAttach: {
        const std::string file = dir + "/" + std::string(r.Bytes());
        const std::string alias(r.Bytes());
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("attach database ?1 as " + alias).c_str(), -1, &st, nullptr) == SQLITE_OK) {
          sqlite3_bind_text(st, 1, file.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_step(st);
        }
        sqlite3_finalize(st);
        ++n.commands;
        break;
      }
      case cap::kForget: Forget(texts, commands); break;
      default: r.ok = false;
    }
  }
  Forget(texts, commands);
  sqlite3_close(db);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!r.ok) {
    std::fprintf(stderr, "qel_replay: %s is cut short or damaged\n", argv[1]);
    return 1;
  }
  std::printf("replay: %llu statements (%llu failed), %llu rows, %llu commands (%llu commits), %.3f s\n",
              static_cast<unsigned long long>(n.statements), static_cast<unsigned long long>(n.failed),
              static_cast<unsigned long long>(n.rows), static_cast<unsigned long long>(n.commands),
              static_cast<unsigned long long>(n.commits), s);
  return 0;
}
