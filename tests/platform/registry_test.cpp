/*
 * Checks the registry kept as an ini file: where the file is looked for, and which values
 * ReadRegistryValue finds. A section name is the whole key path, and a value that cannot be given
 * comes back as nullopt.
 */
#include "platform/registry.h"

#include <gtest/gtest.h>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

TEST(PlatformRegistryTest, FileFromEnvironmentOrDefault) {
  {
    test::ScopedEnv env("QEL_REGISTRY", "/tmp/x/registry.ini");
    EXPECT_EQ(RegistryFile(), "/tmp/x/registry.ini");
  }
  for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
    // A null value makes ScopedEnv remove the variable, which leads to the default file.
    test::ScopedEnv env("QEL_REGISTRY", unset);
    EXPECT_EQ(RegistryFile(), "/etc/lumarvest/registry.ini");
  }
}

TEST(PlatformRegistryTest, ReadsValueOrReportsMissing) {
  test::ScratchDir dir;
  // One character less than kRegistryValueMax is the longest value that is returned. At
  // kRegistryValueMax it counts as missing and is not cut short.
  const std::string fits(kRegistryValueMax - 1, 'a');
  const std::string tooLong(kRegistryValueMax, 'a');
  std::string file = dir.Write("registry.ini",
                               "[Software\\QUORVAL\\Lumarvest]\n"
                               "Path=/opt/lumarvest\n"
                               "Expand=%SystemRoot%\\x\n"
                               "Fits=" +
                                   fits +
                                   "\n"
                                   "TooLong=" +
                                   tooLong +
                                   "\n"
                                   "[Software\\QUORVAL]\n"
                                   "Other=1\n");
  test::ScopedEnv env("QEL_REGISTRY", file.c_str());

  // Key and value names match in either case, but slashes do not stand for backslashes. Other
  // belongs to the parent key and is not found through Lumarvest. %SystemRoot% comes back
  // unexpanded.
  struct Case {
    const char* key;
    const char* value;
    std::optional<std::string> expect;
  } cases[] = {
      {"Software\\QUORVAL\\Lumarvest", "Path", "/opt/lumarvest"},
      {"SOFTWARE\\quorval\\LUMARVEST", "path", "/opt/lumarvest"},
      {"Software\\QUORVAL\\Lumarvest", "Expand", "%SystemRoot%\\x"},
      {"Software\\QUORVAL\\Lumarvest", "Fits", fits},
      {"Software\\QUORVAL\\Lumarvest", "TooLong", std::nullopt},
      {"Software\\QUORVAL\\Lumarvest", "Other", std::nullopt},
      {"Software\\QUORVAL\\Missing", "Path", std::nullopt},
      {"Software/QUORVAL/Lumarvest", "Path", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRegistryValue(c.key, c.value), c.expect) << c.key << " " << c.value;
}

TEST(PlatformRegistryTest, MissingFileIsMissingKey) {
  test::ScratchDir dir;
  test::ScopedEnv env("QEL_REGISTRY", dir.File("absent.ini").c_str());
  // A file that does not exist gives the same answer as a missing key, so callers have one case to
  // handle.
  EXPECT_EQ(ReadRegistryValue("Software\\QUORVAL\\Lumarvest", "Path"), std::nullopt);
}

}  // namespace
}  // namespace qel::platform
