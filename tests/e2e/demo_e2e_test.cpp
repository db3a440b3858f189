// The demo installation: built by its tool, run by qel in range mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/harness.h"

namespace qel::e2e {
namespace {

namespace fs = std::filesystem;

TEST(DemoE2E, DemoInstallationRunsInRangeMode) {
  const fs::path tool = fs::path(QEL_BINARY).parent_path() / "qel_demo";
  if (!fs::exists(tool)) GTEST_SKIP() << "qel_demo is not built";
  Harness h;
  const std::string demo = h.Path("demo");
  ASSERT_EQ(std::system((tool.string() + " " + QEL_SOURCE_DIR + "/schema " + demo + " >/dev/null").c_str()), 0);
  // A second run refuses to overwrite the database.
  EXPECT_NE(std::system((tool.string() + " " + QEL_SOURCE_DIR + "/schema " + demo + " 2>/dev/null").c_str()), 0);

  h.WriteFile("registry.ini", h.ReadFile("demo/registry.ini"));
  fs::copy_file(demo + "/work/cred.ini", h.work() + "/cred.ini");
  h.SetEnv("QEL_AUSGABE", "1");
  Result r = h.Run({"cred.ini", "00000001", "00000003", "0", "0"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // The default range's days of the demo persons are evaluated without an
  // error, from their bookings to their balances.
  EXPECT_NE(r.out.find("00000003 am "), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("- Code  :"), std::string::npos) << r.out;
  const fs::path client = fs::path(demo) / "db" / "DEMO.db";
  EXPECT_EQ(std::system(("test \"$(sqlite3 " + client.string() + " 'select count(*) from Nek328Bup')\" -gt 0").c_str()),
            0);
  EXPECT_EQ(r.out.substr(r.out.size() - 12), "bup: Fertig\n");
  std::string log = h.ReadFile("demo/inst/htdocs/lumarvest/lumarvest_php/log/QELPARMLOG.txt");
  EXPECT_NE(log.find("***** QEL gestartet. Parm: cred.ini 00000001 00000003 0 0 *****"), std::string::npos) << log;
}

}  // namespace
}  // namespace qel::e2e
