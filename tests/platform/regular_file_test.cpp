/*
 * Checks the pair OpenRegularFile and RemoveOpenedFile: a file is opened only if it is a regular
 * one, and its name is removed only while it still leads to the file that was opened.
 * RemoveOpenedFile therefore takes both the open stream and the path, and has to be called before
 * fclose.
 */
#include "platform/regular_file.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

namespace fs = std::filesystem;
using test::ScratchDir;

TEST(RegularFile, OnlyARegularFileIsReadAndDeleted) {
  ScratchDir dir;
  std::string file = dir.Write("parm.txt", "zeile\n");
  std::FILE* f = OpenRegularFile(file.c_str());
  ASSERT_NE(f, nullptr);
  char buf[8] = {};
  // The file holds 6 bytes, so the buffer of 8 is not filled.
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 6u);
  EXPECT_TRUE(RemoveOpenedFile(f, file.c_str()));
  EXPECT_FALSE(fs::exists(file));
  std::fclose(f);

  // What stands in a file's place is neither opened nor removed; a FIFO
  // without a writer does not hold the open up.
  std::string empty = dir.File("leer"), fifo = dir.File("fifo"), node = dir.File("null");
  ASSERT_EQ(::mkdir(empty.c_str(), 0700), 0);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    int err;
  } cases[] = {{empty, EISDIR}, {fifo, EINVAL}, {dir.File("fehlt"), ENOENT}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared first, so that an errno left by an earlier call cannot pass for this one's.
    errno = 0;
    EXPECT_EQ(OpenRegularFile(c.path.c_str()), nullptr);
    EXPECT_EQ(errno, c.err);
  }
  EXPECT_TRUE(fs::is_directory(empty));
  EXPECT_TRUE(fs::is_fifo(fifo));
  // Making a device node needs root and can be refused even then; this part is left out in that
  // case.
  if (::geteuid() == 0 && ::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    EXPECT_EQ(OpenRegularFile(node.c_str()), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_TRUE(fs::is_character_file(node));
  }
}

TEST(RegularFile, DeletesNothingThatReplacedTheFileRead) {
  ScratchDir dir;
  std::string file = dir.Write("parm.txt", "x\n");
  std::FILE* f = OpenRegularFile(file.c_str());
  ASSERT_NE(f, nullptr);
  // The open stream keeps the unlinked file alive, so its inode number cannot be given to what is
  // created under the same name next.
  ASSERT_EQ(::unlink(file.c_str()), 0);
  ASSERT_EQ(::mkdir(file.c_str(), 0700), 0);
  EXPECT_FALSE(RemoveOpenedFile(f, file.c_str()));
  EXPECT_TRUE(fs::is_directory(file));
  // The directory has to go before a new file can take the name.
  ASSERT_EQ(::rmdir(file.c_str()), 0);
  dir.Write("parm.txt", "other\n");
  EXPECT_FALSE(RemoveOpenedFile(f, file.c_str())) << "another file under the same name";
  EXPECT_TRUE(fs::exists(file));
  std::fclose(f);

  // Through a link the file is read; the link is what goes, not its target.
  std::string link = dir.File("link.txt");
  fs::create_symlink(file, link);
  f = OpenRegularFile(link.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(RemoveOpenedFile(f, link.c_str()));
  EXPECT_FALSE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_TRUE(fs::exists(file));
  std::fclose(f);
}

}  // namespace
}  // namespace qel::platform
