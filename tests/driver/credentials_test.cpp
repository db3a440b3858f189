/*
 * Checks the credentials file end to end: writing it, splitting it into two-line pairs, matching a
 * lookup, decrypting the value and choosing the key. The fixture gives each of its tests a private
 * directory and an environment without QEL_KEY, so a lookup decrypts with the default key that Enc
 * uses. Tests write either raw text or a real credentials file to the same path, then compare both
 * the result code and the entry, because failures differ in what they leave in the entry. The
 * string helpers are tested at the end without the fixture.
 */
#include "driver/credentials.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace qel::driver {
namespace {

std::string Enc(const std::string& plain) { return BlowfishEncryptHex(plain, kDefaultCredentialsKey); }

class CredentialsTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so the template has to be a writable array and not a
  // pointer to a literal. The old QEL_KEY is copied into a string before unsetenv, since the
  // pointer from getenv need not survive that call.
  void SetUp() override {
    char tmpl[] = "/tmp/qel_cred_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/qel.ini";
    if (const char* k = std::getenv("QEL_KEY")) savedKey_ = k;
    unsetenv("QEL_KEY");
  }
  // rmdir removes only an empty directory, so the file goes first. A test that creates another
  // file in dir_ has to delete it itself, or the directory stays behind.
  void TearDown() override {
    if (savedKey_)
      setenv("QEL_KEY", savedKey_->c_str(), 1);
    else
      unsetenv("QEL_KEY");
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }
  // The temporary stream closes at the end of the statement, so the content is on disk before a
  // lookup opens the file. Binary mode keeps CR and LF exactly as given.
  void Write(const std::string& content) { std::ofstream(path_, std::ios::binary | std::ios::trunc) << content; }
  CredentialsResult Lookup(const char* key, CredentialsEntry& e) { return ReadIniEntry("", key, 0, path_, e); }

  std::string dir_;
  std::string path_;
  // Without a value the variable was unset, which TearDown restores differently from a variable
  // set to an empty string.
  std::optional<std::string> savedKey_;
};

TEST_F(CredentialsTest, WrittenFileAnswersTheFourLookupsAndHoldsNoPlainText) {
  ASSERT_TRUE(WriteCredentialsFile(
      path_, {{"NET8", "sqlite:/var/lib/qel"}, {"SCHEMA", "KUNDE1X"}, {"LOGIN", "qeluser"}, {"PASS", "geheim!42"}}));
  struct stat st {};
  ASSERT_EQ(stat(path_.c_str(), &st), 0);
  // The mask drops the file type bits; what remains must be read and write for the owner and
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::stringstream raw;
  raw << std::ifstream(path_).rdbuf();
  EXPECT_EQ(raw.str().find("geheim"), std::string::npos);
  EXPECT_EQ(raw.str().find("qeluser"), std::string::npos);

  // Lookups must print nothing. Google Test reports a failed check on stdout too, so a failure in
  // the loop also shows up in the stdout comparison below. Use EXPECT in the loop: an ASSERT would
  // return before the captures are fetched.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  CredentialsEntry e;
  // Numbers follow the order in which the pairs were handed to the writer, starting at 1. Had the
  // first pair number 0 or an empty name, it would answer all four lookups.
  const struct {
    const char* key;
    const char* value;
    int32_t number;
  } expected[] = {
      {"NET8", "sqlite:/var/lib/qel", 1}, {"SCHEMA", "KUNDE1X", 2}, {"LOGIN", "qeluser", 3}, {"PASS", "geheim!42", 4}};
  for (const auto& x : expected) {
    EXPECT_EQ(Lookup(x.key, e), CredentialsResult::Found) << x.key;
    EXPECT_EQ(e.value.view(), x.value);
    EXPECT_EQ(e.key.view(), x.key);
    EXPECT_EQ(e.number, x.number);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// How pairs are split and matched, asked as start-up asks (empty name, number 0)
// unless a case says otherwise.
TEST_F(CredentialsTest, PairSplittingAndMatching) {
  // The two plain texts tell which pair answered: "falsch" sits in the pair that comes first.
  const std::string net = Enc("dbhost");
  const std::string other = Enc("falsch");
  struct Case {
    const char* what;
    std::string file;
    std::string name;
    std::string key;
    int32_t number;
    std::optional<std::string> value;  // nullopt: not found
  };
  // One agreeing field is enough, be it name, number or key, and the first such pair wins. Asked
  // for "", "NET8" and 0, the pair "a;Eins;b" / "0;LOGIN;..." answers through its number although
  // its key differs. With 7 in place of 0 nothing agrees and the search moves on to the next pair.
  const Case cases[] = {
      {"second pair holds the key", "a;Dienst;b\n7;LOGIN;" + other + "\na;Netz;b\n8;NET8;" + net + "\n", "", "NET8", 0,
       "dbhost"},
      {"number 0 answers every look-up", "a;Eins;b\n0;LOGIN;" + other + "\na;Netz;b\n8;NET8;" + net + "\n", "", "NET8",
       0, "falsch"},
      {"number without digits reads as 0", "a;Eins;b\nx;LOGIN;" + other + "\na;Netz;b\n8;NET8;" + net + "\n", "",
       "NET8", 0, "falsch"},
      {"number read like atoi", "a;Eins;b\n12abc;LOGIN;" + net + "\n", "", "NET8", 12, "dbhost"},
      {"empty name field answers every look-up", "a;;b\n7;LOGIN;" + other + "\na;Netz;b\n8;NET8;" + net + "\n", "",
       "NET8", 0, "falsch"},
      {"first line without separators has an empty name",
       "[Datenbank]\n7;LOGIN;" + other + "\na;Netz;b\n8;NET8;" + net + "\n", "", "NET8", 0, "falsch"},
      {"match by name", "a;Eins;b\n7;LOGIN;" + other + "\na;Netz;b\n8;X;" + net + "\n", "Netz", "NET8", 0, "dbhost"},
      {"match by number", "a;Eins;b\n7;LOGIN;" + other + "\na;Netz;b\n8;X;" + net + "\n", "Keiner", "Y", 8, "dbhost"},
      {"key compared case-sensitively", "a;Netz;b\n8;net8;" + net + "\n", "", "NET8", 0, std::nullopt},
      {"CR before LF is part of the line end", "a;Netz;b\r\n8;NET8;" + net + "\r\n", "", "NET8", 0, "dbhost"},
      {"last line without line end", "a;Netz;b\n8;NET8;" + net, "", "NET8", 0, "dbhost"},
      {"lone first line at the end is no pair", "a;Eins;b\n7;LOGIN;" + other + "\na;;b\n", "", "NET8", 0, std::nullopt},
      {"second line with one separator has no key", "a;Netz;b\n8;NET8\n", "", "NET8", 0, std::nullopt},
      {"empty file", "", "", "NET8", 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.file);
    CredentialsEntry e;
    const CredentialsResult r = ReadIniEntry(c.name, c.key, c.number, path_, e);
    if (c.value) {
      EXPECT_EQ(r, CredentialsResult::Found);
      EXPECT_EQ(e.value.view(), *c.value);
    } else {
      EXPECT_EQ(r, CredentialsResult::NotFound);
      EXPECT_TRUE(e.key.empty());
      EXPECT_TRUE(e.value.empty());
      EXPECT_EQ(e.number, 0);
    }
  }
}

TEST_F(CredentialsTest, ValueDecoding) {
  // Blowfish works on blocks of 8 bytes, each written as 16 hex digits.
  const std::string eight = Enc("12345678");
  ASSERT_EQ(eight.size(), 16u);  // a full block, no padding
  std::string lower = Enc("abc");
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // If the digits held no letter, lowering them would change nothing and the lower-case case would
  // prove nothing.
  ASSERT_NE(lower, Enc("abc"));

  struct Case {
    const char* what;
    std::string hex;
    std::optional<std::string> value;  // nullopt: bad value
  };
  // 192 characters make 24 blocks or 384 digits; with "4;PASS;" the line has 391 characters and
  // fits into 398. The bad values each break one rule: the "G" keeps the length at 16, and "ABCD"
  // adds valid digits that fill no block. The text with a zero byte needs its explicit length, or
  // the string would end at "AB".
  const Case cases[] = {
      {"one block", Enc("KWA"), "KWA"},
      {"plain text filling its block", eight, "12345678"},
      {"two blocks", Enc("123456789"), "123456789"},
      {"text ends at the first zero byte", Enc(std::string("AB\0CD", 5)), "AB"},
      {"empty value", "", ""},
      {"192 characters, the most a line holds", Enc(std::string(192, 'p')), std::string(192, 'p')},
      {"lower-case digits", lower, std::nullopt},
      {"digit that is no hex", "G" + Enc("abc").substr(1), std::nullopt},
      {"odd digit count", eight.substr(0, 15), std::nullopt},
      {"partial last block", eight + "ABCD", std::nullopt},
      {"trailing blank", eight + " ", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("a;Pass;b\n4;PASS;" + c.hex + "\n");
    CredentialsEntry e;
    const CredentialsResult r = Lookup("PASS", e);
    if (c.value) {
      EXPECT_EQ(r, CredentialsResult::Found);
      EXPECT_EQ(e.value.view(), *c.value);
    } else {
      // The search still ends at this pair; only the value stays empty.
      EXPECT_EQ(r, CredentialsResult::BadValue);
      EXPECT_TRUE(e.value.empty());
      EXPECT_EQ(e.key.view(), "PASS");
      EXPECT_EQ(e.number, 4);
    }
  }
}

TEST_F(CredentialsTest, LinesAreReadWithinTheirRoom) {
  // A pair's first line holds 198 characters and its line end, the second 398.
  const std::string value = Enc("wert");
  // 7 is the length of "x;Netz;" and, in the next helper, 3 counts "5;" and the second separator.
  // For 398 that gives 2 + 379 + 1 + 16 characters. The subtractions are unsigned, so lengths
  // below 7 and 19 would wrap.
  auto first = [](std::size_t len) { return "x;Netz;" + std::string(len - 7, 'y'); };
  auto second = [&](std::size_t len) { return "5;" + std::string(len - 3 - value.size(), 'K') + ";" + value; };
  struct Case {
    const char* what;
    std::string text;
    bool found;
  } cases[] = {
      {"both lines at their room", first(198) + "\n" + second(398) + "\n", true},
      {"and with CR LF", first(198) + "\r\n" + second(398) + "\r\n", true},
      {"last line without line end", first(198) + "\n" + second(398), true},
      {"first line one over", first(199) + "\n" + second(398) + "\n", false},
      {"second line one over", first(198) + "\n" + second(399) + "\n", false},
      {"second line one over, no line end", first(198) + "\n" + second(399), false},
      {"a 25-block value is longer than its line", "x;Netz;\n5;K;" + Enc(std::string(193, 'p')) + "\n", false},
      {"an over-long line before the pair ends the look-up",
       "a;b;" + std::string(5000, 'c') + "\n5;X;" + value + "\nx;Netz;\n5;K;" + value + "\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.text);
    CredentialsEntry e;
    // No pair here has number -1 or an empty key, so only the name "Netz" can match.
    const CredentialsResult r = ReadIniEntry("Netz", "", -1, path_, e);
    if (c.found) {
      ASSERT_EQ(r, CredentialsResult::Found);
      EXPECT_EQ(e.value.view(), "wert");
      EXPECT_EQ(e.key.view(), std::string(200, 'K')) << "a field is held to its 200 characters";
    } else {
      // An over-long line leaves the whole entry empty, whereas a value that does not decode still
      // leaves key and number of its pair.
      EXPECT_EQ(r, CredentialsResult::BadValue);
      EXPECT_EQ(e.number, 0);
      EXPECT_TRUE(e.key.empty());
      EXPECT_TRUE(e.value.empty());
    }
  }
  // A device without line ends is not read on and on.
  if (std::FILE* z = std::fopen("/dev/zero", "r")) {
    std::fclose(z);
    CredentialsEntry e;
    // The device yields zero bytes without end and never a line feed, so only the limit on the
    // line length makes this call return.
    EXPECT_EQ(ReadIniEntry("", "NET8", 0, "/dev/zero", e), CredentialsResult::BadValue);
  }
}

TEST_F(CredentialsTest, MissingOrUnreadableFileLeavesEntryEmpty) {
  // The second path is the directory itself: it exists, and on Linux it can even be opened for
  // reading, but reading from it fails.
  for (const std::string& p : {dir_ + "/fehlt.ini", dir_}) {
    SCOPED_TRACE(p);
    CredentialsEntry e;
    // Old content is put in first, so the checks show that the entry is cleared and not merely
    // left alone.
    e.number = 3;
    e.key = "NET8";
    e.value = "alt";
    EXPECT_EQ(ReadIniEntry("", "NET8", 0, p, e), CredentialsResult::Unreadable);
    EXPECT_EQ(e.number, 0);
    EXPECT_TRUE(e.key.empty());
    EXPECT_TRUE(e.value.empty());
  }
}

TEST_F(CredentialsTest, KeyComesFromQelKey) {
  EXPECT_EQ(CredentialsKey(), "KWARLEP");
  // An empty variable counts as unset.
  setenv("QEL_KEY", "", 1);
  EXPECT_EQ(CredentialsKey(), "KWARLEP");

  ASSERT_TRUE(WriteCredentialsFile(path_, {{"PASS", "geheim"}}, "Anderer Schluessel"));
  CredentialsEntry e;
  ASSERT_EQ(Lookup("PASS", e), CredentialsResult::Found);
  // A wrong key goes unnoticed by the lookup: Found says that the digits decoded, not that the
  // text is right. The same file then reads correctly once QEL_KEY is set, so the key is taken
  // afresh for a lookup.
  EXPECT_NE(e.value.view(), "geheim");

  setenv("QEL_KEY", "Anderer Schluessel", 1);
  ASSERT_EQ(Lookup("PASS", e), CredentialsResult::Found);
  EXPECT_EQ(e.value.view(), "geheim");
}

TEST(CredentialsHelpersTest, StrFindNthCharAndSubStr) {
  // Occurrences count from 1, positions from 0.
  EXPECT_EQ(StrFindNthChar("a;b;c", ';', 1), 1);
  EXPECT_EQ(StrFindNthChar("a;b;c", ';', 2), 3);
  EXPECT_EQ(StrFindNthChar("a;b", ';', 2), 1);  // fewer: the last one
  EXPECT_EQ(StrFindNthChar("abc", ';', 1), -1);

  EXPECT_EQ(SubStr("abcdef", 2, 2), "cd");
  // Because 0 means the rest of the string, a length computed between two adjacent separators does
  // not give an empty field: for "a;;b" it is 2 - 1 - 1 = 0, and SubStr from 2 returns ";b". A
  // caller has to handle that case before the call.
  EXPECT_EQ(SubStr("abcdef", 2, 0), "cdef");  // 0: to the end
  EXPECT_EQ(SubStr("abcdef", 4, 10), "ef");
  EXPECT_EQ(SubStr("abcdef", 6, 1), "");
  EXPECT_EQ(SubStr("abcdef", -1, 1), "");
  EXPECT_EQ(SubStr("abcdef", 1, -1), "");
}

}  // namespace
}  // namespace qel::driver
