// Creates a small demo installation for qel on SQLite:
//
//   qel_demo SCHEMA_DIR DEMO_DIR
//
// DEMO_DIR/db        NEKBASIS.db and client schema DEMO.db, built from SCHEMA_DIR
//                    (nekbasis/, client/, then the demo rows of demo/), with a
//                    calendar from last year to next year, and the day rows and
//                    bookings of the three weeks before today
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

std::string DemoWeeks(int32_t today);

bool Build(const fs::path& file, const fs::path& ddl, const fs::path& data, int year, int32_t today = 0) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return Fail("cannot create " + file.string());
  // Created in WAL mode: runs started at once need not switch the file.
  sqlite3_exec(db, "pragma journal_mode = wal", nullptr, nullptr, nullptr);
  bool ok = RunDir(db, ddl) && Exec(db, ReadText(data), data.string());
  if (ok && today != 0) ok = Exec(db, DemoWeeks(today), "demo weeks");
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

std::string Stamp(int32_t d, int minutes = 0) {
  char t[32];
  std::snprintf(t, sizeof t, "'%04d-%02d-%02d %02d:%02d:00'", d / 10000, d / 100 % 100, d % 100, minutes / 60,
                minutes % 60);
  return t;
}

// The three weeks and more before today (the day rows up to tomorrow, which
// the last evaluated day looks into): Anna and Bernd on the day shift (a week of
// leave days, a day off, a forgotten go booking), Clara on nights from Monday
// to Thursday. Weekends are free days.
std::string DemoWeeks(int32_t today) {
  std::string sql = "BEGIN;\n";
  int32_t first = qel::AddDays(today, -21);
  while (qel::WeekdayOf(first) != 1) first = qel::AddDays(first, -1);
  const char* persons[] = {"00000001", "00000002", "00000003"};
  for (int p = 0; p < 3; ++p) {
    for (int32_t d = first; d <= qel::AddDays(today, 1); d = qel::AddDays(d, 1)) {
      const int wd = qel::WeekdayOf(d);
      const int week = qel::DayDiff(d, first) / 7;
      const bool free = wd >= 6 || (p == 2 && wd == 5);
      const char* shift = free ? "FREI" : p == 2 ? "NACHT" : "TAG";
      sql += std::string(
                 "INSERT INTO Nek329Ztg (ZtgPnr, ZtgVon, ZtgAkr, ZtgBsd, ZtgVra, ZtgAzt, ZtgTtp, ZtgKst, ZtgKtr, "
                 "ZtgKrt, ZtgSta) VALUES ('") +
             persons[p] + "', " + Stamp(d) + ", 'K1', 'B1', 'V1', '" + shift + "', 'AT', '4711', 'T1', '0', 0);\n";
      const bool leave = p == 0 && week == 1 && wd == 3;
      sql += std::string("INSERT INTO Nek327Tag (TagPnr, TagTag, TagQel, TagTgs) VALUES ('") + persons[p] + "', " +
             Stamp(d) + (leave ? ", 'U1', 480" : ", NULL, 0") + ");\n";
      if (free || leave || d >= today) continue;
      auto booking = [&](int32_t day, int minutes, int fkt) {
        sql += std::string("INSERT INTO Nek321Bch (BchPnr, BchVon, BchUhr, BchFkt, BchFcd) VALUES ('") + persons[p] +
               "', " + Stamp(day) + ", " + Stamp(day, minutes) + ", " + std::to_string(fkt) + ", '0');\n";
      };
      if (p == 2) {
        booking(d, 22 * 60, 21);
        booking(qel::AddDays(d, 1), 6 * 60 + (wd == 2 ? 30 : 0), 30);
        continue;
      }
      // Come between 07:00 and 08:15, go between 15:30 and 17:00.
      const int come = 420 + ((wd * 7 + p * 5 + week * 3) % 6) * 15;
      const int go = 930 + ((wd * 5 + p * 3 + week * 7) % 7) * 15;
      booking(d, come, 21);
      if (!(p == 1 && week == 1 && wd == 4)) booking(d, go, 30);
    }
  }
  return sql + "COMMIT;\n";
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
  for (const fs::path& d : {dbDir, work, inst / "cgi-bin", inst / "lumarvest_php" / "log"})
    fs::create_directories(d, ec);

  const std::tm now = qel::platform::LocalTime();
  const int year = now.tm_year + 1900;
  const int32_t today = year * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
  if (!Build(dbDir / "NEKBASIS.db", schema / "nekbasis", schema / "demo" / "nekbasis.sql", year) ||
      !Build(dbDir / "DEMO.db", schema / "client", schema / "demo" / "client.sql", 0, today))
    return 1;

  // The stored schema value carries one character more than the schema name.
  if (!qel::driver::WriteCredentialsFile(
          (work / "cred.ini").string(),
          {{"NET8", "sqlite:" + dbDir.string()}, {"SCHEMA", "DEMO_"}, {"LOGIN", "demo"}, {"PASS", "demo"}})) {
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
