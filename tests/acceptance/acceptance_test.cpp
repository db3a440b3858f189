// The acceptance cases of tests/acceptance/cases (README.md there): each
// case's rows are loaded into a fresh installation, qel is run as its `run`
// file says, and every check of checks.sql is compared with what the database
// holds then; then the runs are made once more and the checks must hold
// again, with the result tables unchanged. One test per case and backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "support/test_db.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(QEL_SOURCE_DIR) / "tests" / "acceptance" / "cases";
constexpr const char* kSchema = "ACC";
// libfaketime sets the clock of a run whose case names the time.
constexpr const char* kFakeTime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

std::string ReadText(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

std::string Trim(std::string s) {
  s.erase(0, s.find_first_not_of(" \t\r"));
  s.erase(s.find_last_not_of(" \t\r") + 1);
  return s;
}

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// Statements of a file: split at a semicolon that ends a line; "--" lines dropped.
std::vector<std::string> Statements(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line, cur;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (StartsWith(t, "--")) continue;
    cur += line + "\n";
    if (!t.empty() && t.back() == ';') {
      cur.erase(cur.find_last_of(';'));
      if (!Trim(cur).empty()) out.push_back(cur);
      cur.clear();
    }
  }
  if (!Trim(cur).empty()) out.push_back(cur);
  return out;
}

// Every statement runs on the client schema's connection, which reaches the
// shared tables as "NEKBASIS.X" on both backends (SQLite attaches the file).
std::vector<test::Row> Query(test::TestDb& db, const std::string& sql) { return db.Query(kSchema, sql); }

void AttachShared(test::TestDb& db) {
  if (!db.isPg()) db.Exec(kSchema, "attach database '" + db.dir() + "/NEKBASIS.db' as NEKBASIS");
}

std::string RowText(const test::Row& row) {
  std::string s;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (i) s += '|';
    if (row[i]) s += *row[i];
  }
  return s;
}

struct Check {
  std::string name, sql;
  std::vector<std::string> expected;
};

std::vector<Check> ReadChecks(const fs::path& file) {
  std::vector<Check> checks;
  std::istringstream in(ReadText(file));
  std::string line;
  enum { Outside, Query, Expect } at = Outside;
  while (std::getline(in, line)) {
    const std::string t = Trim(line);
    if (StartsWith(t, "-- check:")) {
      checks.push_back({Trim(t.substr(9)), "", {}});
      at = Query;
    } else if (t == "-- expect:" && at == Query) {
      at = Expect;
    } else if (t == "-- end") {
      at = Outside;
    } else if (at == Query) {
      checks.back().sql += line + "\n";
    } else if (at == Expect) {
      checks.back().expected.push_back(t);
    }
  }
  for (Check& c : checks) {
    std::string& q = c.sql;
    q = Trim(q);
    while (!q.empty() && (q.back() == ';' || q.back() == '\n')) q.pop_back();
  }
  return checks;
}

// The tables a run writes, each as sorted lines; time stamps and the texts
// that name the run itself are left out, and a NULL reads as the 0 or empty
// text a re-evaluation writes in its place.
constexpr const char* kResultTables[] = {"Nek328Bup", "Nek327Tag", "Nek320Qel", "Nek331Zkb", "Nek331Zka",
                                         "Nek331Zkn", "Nek320Svt", "Nek320Sv2", "Nek332Jav", "Nek320Sal",
                                         "Nek329Ztg", "Nek320Lbr", "Nek320Lb2", "Nek320Lb3", "Nek321Bch"};

bool Skipped(std::string column) {
  for (char& ch : column) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return (column.size() > 3 && column.compare(column.size() - 3, 3, "dat") == 0) || column == "taglta";
}

std::string Dump(test::TestDb& db, const std::vector<std::string>& ignored) {
  std::string out;
  for (const char* t : kResultTables) {
    if (std::find(ignored.begin(), ignored.end(), t) != ignored.end()) continue;
    std::vector<test::Row> cols =
        db.isPg() ? db.Query(kSchema,
                             "select column_name from information_schema.columns where table_schema = 'acc' and "
                             "table_name = lower(?1) order by ordinal_position",
                             {std::string(t)})
                  : db.Query(kSchema, std::string("select name from pragma_table_info('") + t + "')");
    std::string list;
    for (const test::Row& c : cols) {
      if (!c[0] || Skipped(*c[0])) continue;
      if (!list.empty()) list += ", ";
      list += "coalesce(cast(" + *c[0] + " as varchar(400)), '')";
    }
    if (list.empty()) continue;
    std::vector<std::string> lines;
    for (const test::Row& r : db.Query(kSchema, "select " + list + " from " + t)) {
      std::string line = RowText(r);
      // NULL and 0 alike: a first evaluation leaves NULL where a second writes 0.
      std::string norm;
      std::istringstream f(line);
      std::string field;
      bool first = true;
      while (std::getline(f, field, '|')) {
        if (!first) norm += '|';
        first = false;
        norm += field == "0" ? "" : field;
      }
      lines.push_back(norm);
    }
    std::sort(lines.begin(), lines.end());
    out += std::string("== ") + t + "\n";
    for (const std::string& l : lines) out += l + "\n";
  }
  return out;
}

// The lines only one of two dumps holds, each under its table.
std::string LineDiff(const std::string& a, const std::string& b) {
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l, table;
    while (std::getline(in, l)) {
      if (StartsWith(l, "== "))
        table = l.substr(3);
      else
        out.push_back(table + ": " + l);
    }
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::string> x = lines(a), y = lines(b);
  std::vector<std::string> gone, added;
  std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(gone));
  std::set_difference(y.begin(), y.end(), x.begin(), x.end(), std::back_inserter(added));
  std::string out;
  for (const std::string& l : gone) out += "  - " + l + "\n";
  for (const std::string& l : added) out += "  + " + l + "\n";
  return out;
}

class AcceptanceCase : public ::testing::TestWithParam<std::string> {
 protected:
  // Tables the rules themselves make differ on a second evaluation (the
  // case's derivation says why); the checks still hold for them.
  std::vector<std::string> rerunIgnores;
  fs::path dir() const { return kCases / GetParam(); }

  // One pass of the case's run file; false (with the reason) when a run did
  // not end as expected.
  bool RunAll(e2e::Harness& h, test::TestDb& db, std::string& failure) {
    std::istringstream in(ReadText(dir() / "run"));
    std::string line;
    e2e::Result last;
    bool ran = false;
    std::string what;
    while (std::getline(in, line)) {
      const std::string t = Trim(line);
      if (t.empty() || t[0] == '#') continue;
      std::istringstream words(t);
      std::string verb;
      words >> verb;
      std::string rest = Trim(t.substr(verb.size()));
      std::vector<std::string> args{"cred.ini"};
      if (verb == "now") {
        if (!fs::exists(kFakeTime)) {
          failure = "no libfaketime to set the clock (" + std::string(kFakeTime) + ")";
          return false;
        }
        h.SetEnv("LD_PRELOAD", kFakeTime);
        // A sanitizer build's runtime wants to be loaded first; the clock
        // library before it does no harm.
        h.SetEnv("ASAN_OPTIONS", "verify_asan_link_order=0");
        h.SetEnv("FAKETIME", "@" + rest);
        h.SetEnv("FAKETIME_DONT_RESET", "1");
        continue;
      }
      if (verb == "env") {
        const std::size_t eq = rest.find('=');
        h.SetEnv(rest.substr(0, eq), eq == std::string::npos ? "" : rest.substr(eq + 1));
        continue;
      }
      if (verb == "sql") {
        Query(db, rest);
        continue;
      }
      if (verb == "rerun-ignores") {
        std::string table;
        while (words >> table) rerunIgnores.push_back(table);
        continue;
      }
      if (verb == "exit") {
        if (!ran || last.exitCode != std::stoi(rest)) {
          failure =
              what + ": exit " + std::to_string(last.exitCode) + ", expected " + rest + "\n" + last.out + last.err;
          return false;
        }
        ran = false;
        continue;
      }
      if (ran && last.exitCode != 0) {
        failure = what + ": exit " + std::to_string(last.exitCode) + "\n" + last.out + last.err;
        return false;
      }
      if (verb == "range") {
        std::string a;
        while (words >> a) args.push_back(a);
      } else if (verb == "queue") {
        args.push_back(std::string("USER:") + kSchema + "#QEL");
        args.push_back("PARM:" + rest);
      } else if (verb == "parmfile") {
        h.WriteFile("work/" + rest, ReadText(dir() / rest));
        args.push_back(rest);
      } else {
        failure = "unknown instruction: " + t;
        return false;
      }
      what = t;
      last = h.Run(args, 120000);
      ran = true;
    }
    if (ran && last.exitCode != 0) {
      failure = what + ": exit " + std::to_string(last.exitCode) + "\n" + last.out + last.err;
      return false;
    }
    return true;
  }

  // Every check against the database; the number that failed, each printed.
  int Verify(test::TestDb& db, const std::vector<Check>& checks, const char* pass) {
    int failed = 0;
    for (const Check& c : checks) {
      std::vector<std::string> got;
      std::string error;
      try {
        for (const test::Row& r : Query(db, c.sql)) got.push_back(RowText(r));
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (error.empty() && got == c.expected) continue;
      ++failed;
      std::string text = "  FAILED (" + std::string(pass) + ") " + c.name + "\n";
      if (!error.empty()) text += "    query failed: " + error + "\n";
      text += "    expected:\n";
      for (const std::string& l : c.expected) text += "      " + l + "\n";
      text += "    got:\n";
      for (const std::string& l : got) text += "      " + l + "\n";
      std::printf("%s", text.c_str());
    }
    return failed;
  }
};

TEST_P(AcceptanceCase, ChecksHoldAndARerunChangesNothing) {
  std::string why;
  auto db = test::TestDb::Create({kSchema}, why);
  if (!db) GTEST_SKIP() << why;
  db->AddCalendar(20240101, 20281231);
  AttachShared(*db);
  for (const fs::path& f : {fs::path(QEL_SOURCE_DIR) / "tests" / "acceptance" / "common.sql", dir() / "rows.sql"})
    for (const std::string& s : Statements(ReadText(f))) Query(*db, s);
  e2e::Harness h;
  h.WriteCredentials(db->service(), std::string(kSchema) + "_", db->user(), db->password());
  h.SetEnv("QEL_AUSGABE", "4");
  const std::vector<Check> checks = ReadChecks(dir() / "checks.sql");
  ASSERT_FALSE(checks.empty()) << "no checks in " << (dir() / "checks.sql");

  std::string failure;
  ASSERT_TRUE(RunAll(h, *db, failure)) << failure;
  const int failed = Verify(*db, checks, "first run");
  std::printf("case %s (%s): %zu of %zu checks passed\n", GetParam().c_str(), db->isPg() ? "PostgreSQL" : "SQLite",
              checks.size() - failed, checks.size());
  EXPECT_EQ(failed, 0) << GetParam();
  if (failed) {
    // What the run reported, for deciding a mismatch.
    for (const test::Row& r :
         Query(*db,
               "select LogPnr, LogDtm, LogTErr, LogFkt, LogMsg, LogSErr, LogSTxt from NEKBASIS.Nek001Log "
               "where coalesce(LogTErr, 0) <> 0 or coalesce(LogSErr, 0) <> 0"))
      std::printf("  reported: %s\n", RowText(r).c_str());
  }

  const std::string before = Dump(*db, rerunIgnores);
  ASSERT_TRUE(RunAll(h, *db, failure)) << "re-run: " << failure;
  const int again = Verify(*db, checks, "re-run");
  EXPECT_EQ(again, 0) << GetParam() << ": checks after a re-evaluation";
  const std::string after = Dump(*db, rerunIgnores);
  EXPECT_TRUE(before == after) << GetParam() << ": the result tables changed on a re-evaluation\n"
                               << LineDiff(before, after);
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(kCases, ec))
    if (e.is_directory() && fs::exists(e.path() / "run") && fs::exists(e.path() / "checks.sql"))
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Cases, AcceptanceCase, ::testing::ValuesIn(CaseNames()), TestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AcceptanceCase);

}  // namespace
}  // namespace qel
