/*
 * Checks ReadProfileString, which looks up one key in one section of an ini file and copies the
 * value, or else the default, into the caller's buffer. It returns the length without the
 * terminating zero.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/scratch.h"

namespace qel::platform {
namespace {

// The lines differ in what the reader has to cope with: blanks around key, value and section name,
// paired and single quotes, a commented-out key, and a CRLF line end.
const char* const kIni =
    "; run switches\n"
    "[QELAUFRUF]\n"
    "  PARM = yes  \n"
    ";FILE=YES\n"
    "=EMPTYKEY\n"
    "USER=  \"  quoted  \"  \n"
    "Single='one'\n"
    "Half=\"open\n"
    "Long=ABCDEFGHIJKL\n"
    "Blank=\n"
    "Inline=YES ; stays\n"
    "Crlf=crlf\r\n"
    "[Other]\n"
    "Only=here\n"
    "[ Spaced ]\n"
    "k = v\n";

TEST(PlatformProfileTest, ReadsOneValue) {
  test::ScratchDir dir;
  std::string file = dir.Write("Qel.ini", kIni);
  // Size counts the terminating zero: Long has 12 letters, so size 9 leaves ABCDEFGH and size 1 an
  // empty string. Blanks outside the quotes go and those inside stay; a quote without its partner
  // is part of the value, and so is a semicolon after it.
  struct Case {
    const char* section;
    const char* key;
    const char* def;
    int32_t size;
    const char* expect;
  } cases[] = {
      {"QELAUFRUF", "PARM", "NO", 9, "yes"},
      {"qelaufruf", "parm", "NO", 9, "yes"},
      {"QELAUFRUF", "USER", "NO", 64, "  quoted  "},
      {"QELAUFRUF", "single", "NO", 9, "one"},
      {"QELAUFRUF", "Half", "NO", 9, "\"open"},
      {"QELAUFRUF", "Long", "NO", 9, "ABCDEFGH"},
      {"QELAUFRUF", "Long", "NO", 1, ""},
      {"QELAUFRUF", "Blank", "NO", 9, ""},
      {"QELAUFRUF", "Inline", "NO", 64, "YES ; stays"},
      {"QELAUFRUF", "Crlf", "NO", 9, "crlf"},
      {"spaced", "K", "NO", 9, "v"},
      // Not found: the default, less trailing blanks, truncated like a value.
      {"QELAUFRUF", "FILE", "NO", 9, "NO"},
      {"QELAUFRUF", "", "NO", 9, "NO"},
      {"QELAUFRUF", "Only", "NO  ", 9, "NO"},
      {"Missing", "PARM", "NO", 9, "NO"},
      {"QELAUFRUF", "None", "DEFAULTLONG", 4, "DEF"},
      {"QELAUFRUF", "None", nullptr, 9, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    char buf[64];
    // The filling makes a missing terminating zero show up as extra x characters.
    std::memset(buf, 'x', sizeof buf);
    int32_t n = ReadProfileString(c.section, c.key, c.def, buf, c.size, file.c_str());
    EXPECT_STREQ(buf, c.expect);
    EXPECT_EQ(n, static_cast<int32_t>(std::strlen(c.expect)));
  }
}

TEST(PlatformProfileTest, MissingFileGivesDefault) {
  test::ScratchDir dir;
  char buf[9];
  EXPECT_EQ(ReadProfileString("QELAUFRUF", "PARM", "NO", buf, sizeof buf, dir.File("absent.ini").c_str()), 2);
  EXPECT_STREQ(buf, "NO");
}

TEST(PlatformProfileTest, NoRoomWritesNothing) {
  test::ScratchDir dir;
  std::string file = dir.Write("Qel.ini", kIni);
  char buf[4] = {'x', 'x', 'x', 'x'};
  // With size 0 there is no room even for the terminating zero, so the buffer stays untouched; a
  // null buffer gives 0 as well.
  EXPECT_EQ(ReadProfileString("QELAUFRUF", "PARM", "NO", buf, 0, file.c_str()), 0);
  EXPECT_EQ(buf[0], 'x');
  EXPECT_EQ(ReadProfileString("QELAUFRUF", "PARM", "NO", nullptr, 9, file.c_str()), 0);
}

}  // namespace
}  // namespace qel::platform
