/*
 * Checks that PosixPath turns backslashes into slashes and leaves the rest of the path as it is,
 * also where both separators are mixed.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qel::platform {
namespace {

TEST(PlatformPathsTest, WindowsPathsBecomePosix) {
  struct Case {
    const char* windows;
    const char* posix;
  } cases[] = {
      {"..\\lumarvest_php\\log\\QELABCMEIERLOG.txt", "../lumarvest_php/log/QELABCMEIERLOG.txt"},
      {"/opt/lv\\htdocs\\lumarvest\\cgi-bin\\Qel.ini", "/opt/lv/htdocs/lumarvest/cgi-bin/Qel.ini"},
      {"qelerrorf.err", "qelerrorf.err"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PosixPath(c.windows), c.posix) << c.windows;
}

TEST(PlatformPathsTest, EmptyRootStartsAtFilesystemRoot) {
  char root[160];
  std::snprintf(root, sizeof root, "%s\\htdocs\\lumarvest", "");
  char ini[200];
  // The path is put together with backslashes in two steps and converted once, when it is
  // complete; the separator in front of htdocs becomes the leading slash.
  std::snprintf(ini, sizeof ini, "%s\\cgi-bin\\Qel.ini", root);
  EXPECT_EQ(PosixPath(ini), "/htdocs/lumarvest/cgi-bin/Qel.ini");
}

}  // namespace
}  // namespace qel::platform
