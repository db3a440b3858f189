// Creates a small demo installation for qel on SQLite:
//
//   qel_demo SCHEMA_DIR DEMO_DIR
//
// DEMO_DIR/db        NEKBASIS.db and client schema DEMO.db, built from SCHEMA_DIR
//                    (nekbasis/, client/, then the demo rows of demo/), with a
//                    calendar from last year to next year
// DEMO_DIR/work      working directory: cred.ini, the credentials file
// DEMO_DIR/registry.ini   registry file naming DEMO_DIR/inst as installation path
// DEMO_DIR/inst/htdocs/lumarvest   ini file with the run log on, run-log directory
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/civil_date.h"
#include "driver/credentials.h"
#include "platform/clock.h"

namespace fs = std::filesystem;

namespace {

bool Fail(const std::string& what) {
  std::fprintf(stderr, "qel_demo: %s\n", what.c_str());
  return false;
}

std::string ReadText(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Exec(sqlite3* db, const std::string& sql, const std::string& what) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) == SQLITE_OK) return true;
  std::string m = err ? err : "unknown error";
  sqlite3_free(err);
  return Fail(what + ": " + m);
}

// Runs the .sql files of a directory in name order.
bool RunDir(sqlite3* db, const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".sql") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (!Exec(db, ReadText(f), f.string())) return false;
  return true;
}

bool Build(const fs::path& file, const fs::path& ddl, const fs::path& data, int year) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return Fail("cannot create " + file.string());
  bool ok = RunDir(db, ddl) && Exec(db, ReadText(data), data.string());
  if (ok && year > 0) {
    // Calendar rows as the schema stores them: "YYYY-MM-DD 00:00:00".
    std::string sql = "BEGIN;\n";
    for (int32_t d = (year - 1) * 10000 + 101; d != 0 && d <= (year + 1) * 10000 + 1231; d = qel::AddDays(d, 1)) {
      char row[160];
      std::snprintf(row, sizeof row,
                    "INSERT INTO Nek133Bak (BakDtm, BakWtg, BakTag) VALUES ('%04d-%02d-%02d 00:00:00', %d, %d);\n",
                    d / 10000, d / 100 % 100, d % 100, qel::WeekdayOf(d), d % 100);
      sql += row;
    }
    sql += "COMMIT;\n";
    ok = Exec(db, sql, "calendar");
  }
  sqlite3_close(db);
  return ok;
}

bool WriteText(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::trunc);
  f << text;
  return f.good() || Fail("cannot write " + p.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qel_demo SCHEMA_DIR DEMO_DIR\n");
    return 2;
  }
  const fs::path schema = fs::absolute(argv[1]);
  const fs::path demo = fs::absolute(argv[2]);
  std::error_code ec;
  const fs::path dbDir = demo / "db", work = demo / "work", inst = demo / "inst" / "htdocs" / "lumarvest";
  if (fs::exists(dbDir / "NEKBASIS.db")) {
    Fail(dbDir.string() + " already holds a demo database");
    return 1;
  }
  for (const fs::path& d : {dbDir, work, inst / "cgi-bin", inst / "lumarvest_php" / "log"}) fs::create_directories(d, ec);

  const int year = qel::platform::LocalTime().tm_year + 1900;
  if (!Build(dbDir / "NEKBASIS.db", schema / "nekbasis", schema / "demo" / "nekbasis.sql", year) ||
      !Build(dbDir / "DEMO.db", schema / "client", schema / "demo" / "client.sql", 0))
    return 1;

  // The stored schema value carries one character more than the schema name.
  if (!qel::driver::WriteCredentialsFile((work / "cred.ini").string(), {{"NET8", "sqlite:" + dbDir.string()},
                                                                        {"SCHEMA", "DEMO_"},
                                                                        {"LOGIN", "demo"},
                                                                        {"PASS", "demo"}})) {
    Fail("cannot write the credentials file");
    return 1;
  }
  if (!WriteText(demo / "registry.ini", "[Software\\QUORVAL\\Lumarvest]\nPath=" + (demo / "inst").string() + "\n") ||
      !WriteText(inst / "cgi-bin" / "Qel.ini", "[QELAUFRUF]\nPARM=YES\nFILE=YES\nUSER=YES\n"))
    return 1;
  std::printf("demo installation in %s (database %s, calendar %d to %d)\n", demo.c_str(), dbDir.c_str(), year - 1,
              year + 1);
  return 0;
}
