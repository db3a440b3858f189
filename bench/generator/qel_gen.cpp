// Writes a synthetic client for the benchmark and the crash test:
//
//   qel_gen DIR [--persons N] [--days D] [--from YYYYMMDD] [--seed S]
//               [--first-person K] [--client NAME] [--pg SERVICE --login USER] [--schema-dir DIR]
//
// DIR/db             SQLite: NEKBASIS.db and NAME.db (without --pg)
// DIR/work/cred.ini  credentials of the installation (SQLite or the --pg database)
// DIR/registry.ini, DIR/inst/htdocs/lumarvest   registry file and ini file (run log off)
// With --pg the schemas nekbasis and NAME are created in the named database
// (service "postgresql:HOST[:PORT]/DB") as the user of --login, whose password
// is the first line of standard input (asked for at a terminal); the same
// user and password go into the credentials file. Prints the rows per table.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/civil_date.h"
#include "db/session.h"
#include "driver/credentials.h"
#include "generator.h"
#include "platform/secret_input.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: qel_gen DIR [OPTION VALUE]...\n"
               "  --persons N         persons to generate (default 10)\n"
               "  --days D            days per person (default 30)\n"
               "  --from YYYYMMDD     first day (default 20261116)\n"
               "  --seed S            seed of the generated rows (default 1)\n"
               "  --first-person K    first person number (default 1)\n"
               "  --client NAME       client schema (default BENCH)\n"
               "  --pg SERVICE        PostgreSQL database postgresql:HOST[:PORT]/DB instead of SQLite in DIR/db\n"
               "  --login USER        the database user of --pg; its password is read from standard input\n"
               "  --schema-dir DIR    the DDL files (default the source tree's schema/)\n");
  return 2;
}

// A whole decimal number within [min, max]; anything else is refused rather
// than read as 0.
bool Number(const std::string& opt, const std::string& text, long long min, long long max, long long* out) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (!text.empty() && *end == '\0' && errno == 0 && v >= min && v <= max && text[0] != '+' && text[0] != ' ') {
    *out = v;
    return true;
  }
  std::fprintf(stderr, "qel_gen: %s wants a number from %lld to %lld, not \"%s\"\n", opt.c_str(), min, max,
               text.c_str());
  return false;
}

bool WriteText(const fs::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::trunc);
  f << text;
  return f.good();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argv[1][0] == '-') return Usage();
  qel::bench::GenConfig config;
  const fs::path dir = fs::absolute(argv[1]);
  std::string pg, login, schemaDir = QEL_SCHEMA_DIR;
  bool haveLogin = false;
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string k = argv[i], v = argv[i + 1];
    long long n = 0;
    if (k == "--persons" || k == "--days" || k == "--first-person") {
      if (!Number(k, v, k == "--first-person" ? 0 : 1, k == "--first-person" ? 99999999 : INT_MAX, &n)) return 2;
      (k == "--persons" ? config.persons : k == "--days" ? config.days : config.firstPerson) = static_cast<int>(n);
    } else if (k == "--from") {
      if (!Number(k, v, 10101, 99991231, &n)) return 2;
      if (!qel::IsValidDate(static_cast<int32_t>(n))) {
        std::fprintf(stderr, "qel_gen: --from wants a date YYYYMMDD, not \"%s\"\n", v.c_str());
        return 2;
      }
      config.firstDay = static_cast<int32_t>(n);
    } else if (k == "--seed") {
      if (!Number(k, v, 0, LLONG_MAX, &n)) return 2;
      config.seed = static_cast<uint64_t>(n);
    } else if (k == "--client") {
      if (v.size() > 20 || !qel::db::IsPlainIdentifier(v)) {
        std::fprintf(stderr,
                     "qel_gen: --client wants a schema name of at most 20 letters, digits, '_', '$' or '#', "
                     "beginning with a letter\n");
        return 2;
      }
      config.client = v;
    } else if (k == "--pg") {
      pg = v;
    } else if (k == "--login") {
      login = v;
      haveLogin = true;
    } else if (k == "--schema-dir") {
      schemaDir = v;
    } else {
      return Usage();
    }
  }
  if (pg.empty() == haveLogin) {
    std::fprintf(stderr, "qel_gen: --pg and --login go together\n");
    return 2;
  }
  std::string password;
  if (!pg.empty()) {
    std::string why;
    const std::string prompt = "Password of " + login + ": ";
    if (!qel::platform::ReadSecret(prompt.c_str(), false, &password, &why)) {
      std::fprintf(stderr, "qel_gen: password: %s\n", why.c_str());
      return 1;
    }
  }
  std::error_code ec;
  const fs::path dbDir = dir / "db", work = dir / "work", inst = dir / "inst" / "htdocs" / "lumarvest";
  for (const fs::path& d : {dbDir, work, inst / "cgi-bin", inst / "lumarvest_php" / "log"})
    fs::create_directories(d, ec);

  std::string error, service;
  std::unique_ptr<qel::bench::Sink> nek, client;
  if (pg.empty()) {
    if (fs::exists(dbDir / "NEKBASIS.db")) {
      std::fprintf(stderr, "qel_gen: %s already holds a database\n", dbDir.c_str());
      return 1;
    }
    nek = qel::bench::OpenSqliteSink(dbDir.string(), "NEKBASIS", error);
    if (nek) client = qel::bench::OpenSqliteSink(dbDir.string(), config.client, error);
    service = "sqlite:" + dbDir.string();
  } else {
    const std::string conn = qel::bench::PgConnInfo(pg, login, password);
    if (conn.empty()) {
      std::fprintf(stderr, "qel_gen: %s names no PostgreSQL database\n", pg.c_str());
      return 2;
    }
    nek = qel::bench::OpenPgSink(conn, "NEKBASIS", error);
    if (nek) client = qel::bench::OpenPgSink(conn, config.client, error);
    service = pg;
  }
  qel::bench::GenCounts counts;
  if (!client || !qel::bench::CreateSchemas(schemaDir, *nek, *client, error) ||
      !qel::bench::Generate(config, *nek, *client, counts, error)) {
    std::fprintf(stderr, "qel_gen: %s\n", error.c_str());
    return 1;
  }
  // The stored schema value carries one character more than the schema name.
  if (!qel::driver::WriteCredentialsFile((work / "cred.ini").string(), {{"NET8", service},
                                                                        {"SCHEMA", config.client + "_"},
                                                                        {"LOGIN", pg.empty() ? "bench" : login},
                                                                        {"PASS", pg.empty() ? "bench" : password}}) ||
      !WriteText(dir / "registry.ini", "[Software\\QUORVAL\\Lumarvest]\nPath=" + (dir / "inst").string() + "\n") ||
      !WriteText(inst / "cgi-bin" / "Qel.ini", "[QELAUFRUF]\nPARM=NO\nFILE=NO\nUSER=NO\n")) {
    std::fprintf(stderr, "qel_gen: cannot write the installation files in %s\n", dir.c_str());
    return 1;
  }
  for (const auto& [table, n] : counts) std::printf("%-16s %lld\n", table.c_str(), static_cast<long long>(n));
  return 0;
}
