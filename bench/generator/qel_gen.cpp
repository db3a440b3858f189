// Writes a synthetic client for the benchmark and the crash test:
//
//   qel_gen DIR [--persons N] [--days D] [--from YYYYMMDD] [--seed S]
//               [--first-person K] [--client NAME] [--pg SERVICE] [--schema-dir DIR]
//
// DIR/db             SQLite: NEKBASIS.db and NAME.db (without --pg)
// DIR/work/cred.ini  credentials of the installation (SQLite or the --pg database)
// DIR/registry.ini, DIR/inst/htdocs/lumarvest   registry file and ini file (run log off)
// With --pg the schemas nekbasis and NAME are created in the named database
// (service "postgresql:HOST[:PORT]/DB", user postgres). Prints the rows per table.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/credentials.h"
#include "generator.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: qel_gen DIR [--persons N] [--days D] [--from YYYYMMDD] [--seed S] [--first-person K]\n"
               "               [--client NAME] [--pg SERVICE] [--schema-dir DIR]\n");
  return 2;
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
  std::string pg, schemaDir = QEL_SCHEMA_DIR;
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string k = argv[i], v = argv[i + 1];
    if (k == "--persons")
      config.persons = std::atoi(v.c_str());
    else if (k == "--days")
      config.days = std::atoi(v.c_str());
    else if (k == "--from")
      config.firstDay = std::atoi(v.c_str());
    else if (k == "--seed")
      config.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (k == "--first-person")
      config.firstPerson = std::atoi(v.c_str());
    else if (k == "--client")
      config.client = v;
    else if (k == "--pg")
      pg = v;
    else if (k == "--schema-dir")
      schemaDir = v;
    else
      return Usage();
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
    const std::string conn = qel::bench::PgConnInfo(pg, "postgres");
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
                                                                        {"LOGIN", pg.empty() ? "bench" : "postgres"},
                                                                        {"PASS", pg.empty() ? "bench" : ""}}) ||
      !WriteText(dir / "registry.ini", "[Software\\QUORVAL\\Lumarvest]\nPath=" + (dir / "inst").string() + "\n") ||
      !WriteText(inst / "cgi-bin" / "Qel.ini", "[QELAUFRUF]\nPARM=NO\nFILE=NO\nUSER=NO\n")) {
    std::fprintf(stderr, "qel_gen: cannot write the installation files in %s\n", dir.c_str());
    return 1;
  }
  for (const auto& [table, n] : counts) std::printf("%-16s %lld\n", table.c_str(), static_cast<long long>(n));
  return 0;
}
