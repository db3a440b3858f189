/*
 * Creates the schemas and then fills them, with all SQL going through two sinks. CreateSchemas has
 * to run before Generate, which expects the tables to exist. Generate settles the calendar span,
 * opens a transaction on both sinks, writes and commits the shared rows, and then writes the
 * client's rows. The two commits are separate, so a failure on the client side leaves the shared
 * rows in place.
 */
#include "generator.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/civil_date.h"
#include "gen_master.h"
#include "gen_persons.h"
#include "gen_table.h"

namespace fs = std::filesystem;

namespace qel::bench {

std::string Stamp(int32_t date, int minutes) {
  // Whole days move the date and the rest becomes the time: 20261130 with 1500 minutes is one day
  // and 60 minutes, which reads 2026-12-01 01:00:00.
  const int32_t d = AddDays(date, minutes / 1440);
  const int m = minutes % 1440;
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d %02d:%02d:00", d / 10000, d / 100 % 100, d % 100, m / 60, m % 60);
  return b;
}

uint64_t Mix(uint64_t seed, uint64_t a, uint64_t b, uint64_t c) {
  // splitmix64 steps over the keys: the same numbers on every platform.
  uint64_t x = seed;
  // Each key is folded into the state the previous one left, so the order of the keys counts. Keys
  // left at 0 still take their round.
  for (uint64_t k : {a, b, c}) {
    x += 0x9E3779B97F4A7C15ull + k;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
  }
  return x;
}

int32_t LastDay(const GenConfig& config) { return AddDays(config.firstDay, std::max(config.days, 1) - 1); }

namespace {

bool WriteShared(const GenConfig& config, int32_t calFrom, int32_t calTo, Sink& s, GenCounts& n) {
  bool ok = true;
  {
    TableWriter t(s, n, "Nek133Bak", {"BakDtm", "BakWtg", "BakTag"});
    for (int32_t d = calFrom; d != 0 && d <= calTo; d = AddDays(d, 1)) t.Row({Stamp(d), WeekdayOf(d), d % 100});
    ok &= t.End();
  }
  {
    TableWriter t(s, n, "Nek112Mnd", {"MndSch", "MndKon", "MndBiv", "MndNum", "MndSto"});
    t.Row({config.client, 0, 0, "00001", "00001"});
    ok &= t.End();
  }
  {
    TableWriter t(s, n, "Nek100Vsn", {"VsnPrd", "VsnVer"});
    t.Row({"4817-2050", "05.20"});
    ok &= t.End();
  }
  {
    TableWriter t(s, n, "Nek102Whl", {"FtxNumSpr", "FtxWhl", "FtxSpr", "FtxDok"});
    t.Row({8, 1000, 1, "Anmeldung an der Datenbank fehlgeschlagen"});
    ok &= t.End();
  }
  return ok;
}

std::string ReadText(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool RunDir(Sink& s, const fs::path& dir, std::string& error) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().extension() == ".sql") files.push_back(e.path());
  if (ec || files.empty()) {
    error = "no schema files in " + dir.string();
    return false;
  }
  // Directory order is unspecified; after sorting, the file names decide which DDL runs first.
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (!s.Exec(ReadText(f))) {
      error = f.string() + ": " + s.error();
      return false;
    }
  return true;
}

bool Finish(Sink& s, bool ok, std::string& error) {
  if (ok && s.Exec("commit")) return true;
  // The text is taken before the rollback, which runs on the same sink and could replace it. An
  // error already set is kept.
  if (error.empty()) error = s.error();
  s.Exec("rollback");
  return false;
}

}  // namespace

bool CreateSchemas(const std::string& schemaDir, Sink& nekbasis, Sink& client, std::string& error) {
  return RunDir(nekbasis, fs::path(schemaDir) / "nekbasis", error) &&
         RunDir(client, fs::path(schemaDir) / "client", error);
}

bool Generate(const GenConfig& config, Sink& nekbasis, Sink& client, GenCounts& counts, std::string& error) {
  if (config.persons < 0 || config.days < 1 || !IsValidDate(config.firstDay) || config.firstPerson < 1 ||
      config.firstPerson + config.persons > 100000000) {
    error = "persons, days or first day out of range";
    return false;
  }
  int32_t from = config.calendarFrom, to = config.calendarTo;
  // One missing bound replaces both. With the default first day and 30 days, a run in 2025 gets
  // 20240101 to 20271231.
  if (from == 0 || to == 0) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const int thisYear = tm.tm_year + 1900;
    from = (std::min(config.firstDay / 10000, thisYear) - 1) * 10000 + 101;
    to = (std::max(LastDay(config) / 10000, thisYear) + 1) * 10000 + 1231;
  }
  if (!nekbasis.Exec("begin") || !client.Exec("begin")) {
    error = nekbasis.error().empty() ? client.error() : nekbasis.error();
    return false;
  }
  bool ok = WriteShared(config, from, to, nekbasis, counts);
  if (!ok) error = nekbasis.error();
  ok = Finish(nekbasis, ok, error) && ok;
  // Nothing is written to the client unless the shared rows were committed; Finish then rolls back
  // the client's open transaction and keeps the first error.
  bool okClient = ok && WriteMasterData(from, to, client, counts) && WritePersons(config, client, counts);
  if (ok && !okClient) error = client.error();
  return Finish(client, okClient, error) && ok;
}

}  // namespace qel::bench
