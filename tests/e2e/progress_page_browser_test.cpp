// The progress page of output mode 2 as a real browser reads it: the page
// parses, its table holds one row per reported day and error, and outside
// texts holding & < > " are shown as they were. A screenshot of each page is
// kept beside the test binary (test-artefacts/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/harness.h"
#include "generator.h"
#include "support/browser.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// The texts the database reports, with every character the page must escape.
const std::string kNasty = "Schicht & <Plan> \"gesperrt\"";

class ProgressPageBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    browser = test::FindBrowser();
    if (browser.empty()) GTEST_SKIP() << "no headless Chromium on PATH (scripts/setup.sh installs it)";
  }

  // The page as the browser built it, its header row dropped; a screenshot kept.
  Rows Load(const Harness& h, const std::string& page, const std::string& name) {
    const std::string file = h.Path(name + ".html");
    h.WriteFile(name + ".html", page);
    auto dom = test::DumpDom(browser, file);
    EXPECT_TRUE(dom) << "the browser did not load " << file;
    if (!dom) return {};
    // One table, which the parser gave its body: the rows were read as table rows.
    EXPECT_NE(dom->find("<tbody>"), std::string::npos) << *dom;
    EXPECT_EQ(dom->find("<table", dom->find("<table") + 1), std::string::npos) << *dom;
    const fs::path artefacts = fs::path(QEL_BINARY).parent_path() / "test-artefacts";
    std::error_code ec;
    fs::create_directories(artefacts, ec);
    const char* backend = std::getenv("QEL_TEST_BACKEND");
    const fs::path png = artefacts / (name + "_" + (backend ? backend : "sqlite") + ".png");
    EXPECT_TRUE(test::Screenshot(browser, file, png.string())) << png;
    Rows rows = test::TableRows(*dom);
    EXPECT_FALSE(rows.empty());
    if (!rows.empty()) {
      EXPECT_EQ(rows.front(), (std::vector<std::string>{"Personalnummer", "Datum", "Status", "Code", "Nachricht"}));
      rows.erase(rows.begin());
    }
    return rows;
  }

  std::string browser;
};

TEST_F(ProgressPageBrowser, FailedLogInShowsTheDatabaseMessageAsItWas) {
  Harness h;
  // The database message names the missing directory, characters and all.
  const std::string dir = h.Path("db " + kNasty);
  h.WriteCredentials("sqlite:" + dir, "MANDANT1X", "qel", "secret");
  h.SetEnv("QEL_AUSGABE", "2");
  Result r = h.Run({"cred.ini", "00000001", "00000003", "20261116", "20261118"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  const Rows rows = Load(h, r.out, "login_failed");
  ASSERT_EQ(rows.size(), 1u) << r.out;
  EXPECT_EQ(rows[0], (std::vector<std::string>{"", "0", "Fehler", "DB-Anmeldung", "no database at " + dir}));
}

TEST_F(ProgressPageBrowser, RunWithReportedErrorsHasOneRowPerDayAndError) {
  std::string why;
  auto db = test::TestDb::Create({"MANDANT1"}, why);
  if (!db) GTEST_SKIP() << why;
  bench::GenConfig config;
  config.persons = 3;
  config.days = 3;
  config.firstDay = 20261116;
  config.client = "MANDANT1";
  {
    std::string error;
    std::unique_ptr<bench::Sink> nek, client;
    if (db->isPg()) {
      const std::string conn = bench::PgConnInfo(db->service(), db->user());
      nek = bench::OpenPgSink(conn, "NEKBASIS", error);
      client = bench::OpenPgSink(conn, "MANDANT1", error);
    } else {
      nek = bench::OpenSqliteSink(db->dir(), "NEKBASIS", error);
      client = bench::OpenSqliteSink(db->dir(), "MANDANT1", error);
    }
    bench::GenCounts counts;
    ASSERT_TRUE(nek && client && bench::Generate(config, *nek, *client, counts, error)) << error;
  }
  // Person 2's day frame cannot be written back: the database refuses with
  // kNasty. Person 3 has no employment period: every day of the range is reported.
  if (db->isPg()) {
    db->Exec("MANDANT1", "create function tag_refuse() returns trigger language plpgsql as $$ begin raise exception '" +
                             kNasty + "'; end $$");
    db->Exec("MANDANT1",
             "create trigger tag_refuse before update of TagVon on Nek327Tag for each row when "
             "(old.TagPnr = '00000002') execute function tag_refuse()");
  } else {
    db->Exec("MANDANT1",
             "create trigger tag_refuse before update of TagVon on Nek327Tag when old.TagPnr = '00000002' "
             "begin select raise(abort, '" +
                 kNasty + "'); end");
  }
  db->Exec("MANDANT1", "delete from Nek310Bsv where BsvPnr = '00000003'");

  Harness h;
  h.WriteCredentials(*db);
  h.SetEnv("QEL_AUSGABE", "2");
  Result r = h.Run({"cred.ini", "00000001", "00000003", "20261116", "20261118"}, 120000);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const Rows rows = Load(h, r.out, "errors");

  // Every report of the run is a row of the log table, in the order made;
  // each one and each day done is a row of the page, in the same order.
  std::vector<std::vector<std::string>> errors;
  for (const auto& row : db->Query("NEKBASIS",
                                   "select LogPnr, LogDtm, LogMsg, LogSTxt, LogTyp from Nek001Log "
                                   "where LogTErr <> 0 order by LogDat, LogStz"))
    errors.push_back(
        {row[0].value_or(""), row[1].value_or(""), row[2].value_or(""), row[3].value_or(""), row[4].value_or("")});
  std::size_t nasty = 0, noBsv = 0, done = 0, e = 0;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 5u);
    if (row[2] == "Fertig") {
      ++done;
      EXPECT_EQ(row[0], "00000001");
      continue;
    }
    ASSERT_EQ(row[2], "Fehler");
    ASSERT_LT(e, errors.size()) << "more error rows on the page than reports";
    EXPECT_EQ(row[0], errors[e][0]);
    EXPECT_EQ(row[3], errors[e][2]);
    // The page shows the database's last message; the log keeps it for reports of that kind.
    if (errors[e][4] == "1") {
      EXPECT_EQ(row[4], errors[e][3]);
    }
    ++e;
    if (row[4].find(kNasty) != std::string::npos) ++nasty;
    if (row[3] == "NoBsv") ++noBsv;
  }
  EXPECT_EQ(e, errors.size()) << r.out;
  // A day with a report shows the report in place of its row.
  EXPECT_EQ(done, 3u) << "one row per evaluated day of person 1\n" << r.out;
  EXPECT_EQ(nasty, 3u) << "person 2's three refused day frames\n" << r.out;
  EXPECT_EQ(noBsv, 3u) << r.out;
}

}  // namespace
}  // namespace qel::e2e
