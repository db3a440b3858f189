// The parsers of outside input under many mutated inputs: parameter files,
// credentials files, ini and registry files and pipe messages. Seeded, so a
// failure repeats; short, so it runs with every build (the sanitizer build
// included) and keeps the parsers free of crashes and out-of-bounds access.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "driver/credentials.h"
#include "driver/parm_file.h"
#include "driver/request_intake.h"
#include "platform/pipe.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "platform/scratch.h"

namespace qel {
namespace {

using platform::test::ScopedEnv;
using platform::test::ScratchDir;

constexpr int kRounds = 1000;

// Source of the random edits. Each test builds its own with a fixed seed, so its inputs do not
// depend on which other tests ran before. Adding or reordering a call to Below shifts all inputs
// that follow it.
class Mutator {
 public:
  explicit Mutator(uint32_t seed) : rng_(seed) {}
  // Gives a number from 0 to n - 1. Zero is handled apart because n - 1 would wrap around to the
  // largest size; callers that index must still check for an empty string themselves.
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
  char Byte() {
    static const char kTricky[] = {'\0',
                                   '\n',
                                   '\r',
                                   '\t',
                                   ' ',
                                   ';',
                                   '#',
                                   '=',
                                   '[',
                                   ']',
                                   '.',
                                   '"',
                                   '\'',
                                   '0',
                                   '9',
                                   'A',
                                   'F',
                                   'f',
                                   '-',
                                   '\\',
                                   static_cast<char>(0xFF),
                                   static_cast<char>(0xE4)};
    // About half the bytes come from the list of separators, quotes and edge values, so that edits
    // hit the syntax of the formats far more often than evenly spread bytes would.
    return Below(2) ? kTricky[Below(sizeof kTricky)] : static_cast<char>(Below(256));
  }
  // A few edits of one of the seeds: bytes changed, put in, taken out,
  // stretches repeated, the text cut, or a long run added.
  std::string Mutate(const std::vector<std::string>& seeds) {
    std::string s = seeds[Below(seeds.size())];
    for (std::size_t edits = 1 + Below(6); edits > 0; --edits) {
      // The position may equal the length, which insert takes as appending. The cases that
      // overwrite or erase draw their own position below the length and skip an empty text.
      std::size_t at = Below(s.size() + 1);
      switch (Below(7)) {
        case 0:
          if (!s.empty()) s[Below(s.size())] = Byte();
          break;
        case 1: s.insert(at, 1, Byte()); break;
        case 2:
          if (!s.empty()) s.erase(Below(s.size()), 1 + Below(8));
          break;
        case 3: s.insert(at, s.substr(Below(s.size() + 1), Below(60))); break;
        case 4: s.resize(Below(s.size() + 1)); break;
        // A run is either 1 to 600 bytes, which can just pass the 500 characters kept of a
        // parameter line, or 20000 bytes, well beyond the 4096-byte buffer used below.
        case 5: s.insert(at, std::string(Below(2) ? 1 + Below(600) : 20000, Byte())); break;
        case 6: s += seeds[Below(seeds.size())]; break;
      }
    }
    return s;
  }

 private:
  std::mt19937 rng_;
};

TEST(ParsersFuzz, ParameterFiles) {
  const std::vector<std::string> seeds = {
      "MANDANT1             00000001 01.02.2024 05.02.2024\n",
      "MANDANT1             00000002 20240201 20240205\r\n",
      "MANDANT2\t            00000003 20240201 2024020\n\nkurz\n",
      "",
      "\n",
      std::string(600, 'x') + "\n" + "M                    1        19000101 19000101",
  };
  Mutator m(20240201);
  for (int round = 0; round < kRounds; ++round) {
    std::string text = m.Mutate(seeds);
    // The extra byte is the terminator that the string keeps behind its text, so the stream stays
    // inside the string's memory. The text must outlive the stream.
    std::FILE* f = fmemopen(text.data(), text.size() + 1, "rb");  // +1: fmemopen needs room for an empty text
    ASSERT_NE(f, nullptr);
    // Every third pass peeks first and then reads the same record for good; a peek alone would not
    // move forward. The limit of 2000 ends the loop even if the end of the file is never reported.
    for (int records = 0; records < 2000; ++records) {
      Fixed<20> schema;
      Fixed<8> von, bis;
      int32_t dv = 0, db = 0, len = 0;
      LeseParameterSatz(f, &schema, &von, &bis, &dv, &db, records % 3 == 0 ? 1 : 0, &len);
      if (records % 3 == 0) LeseParameterSatz(f, &schema, &von, &bis, &dv, &db, 0, &len);
      ASSERT_LE(schema.size(), 20u);
      ASSERT_LE(von.size(), 8u);
      ASSERT_GE(dv, 0);
      ASSERT_GE(db, 0);
      ASSERT_LE(len, kParmLineMax);
      if (len < 0) break;
    }
    std::fclose(f);
  }
}

TEST(ParsersFuzz, CredentialsFiles) {
  ScratchDir dir;
  const std::string path = dir.File("cred.ini");
  std::string seed;
  {
    // The first seed is a file written by the program's own writer, so the edits start from the
    // real format and go past the outer checks more often than made-up text would.
    ASSERT_TRUE(driver::WriteCredentialsFile(
        path, {{"NET8", "sqlite:/var/lib/qel"}, {"SCHEMA", "MANDANT1_"}, {"LOGIN", "qel"}, {"PASS", "geheim"}}));
    std::FILE* f = std::fopen(path.c_str(), "rb");
    char buf[4096];
    seed.assign(buf, std::fread(buf, 1, sizeof buf, f));
    std::fclose(f);
  }
  const std::vector<std::string> seeds = {seed, "0;;\n0;;\n", "x;Name;y\n7;KEY;" + std::string(16, 'F') + "\n", ";\n;"};
  Mutator m(1102);
  for (int round = 0; round < kRounds; ++round) {
    std::string text = m.Mutate(seeds);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    for (const char* key : {"NET8", "SCHEMA", "LOGIN", "PASS"}) {
      driver::CredentialsEntry e;
      // The rounds vary the arguments too: odd rounds pass an empty name, and every fifth round
      // passes 7 instead of 0. The result is ignored, since an edited file may or may not still
      // hold the entry; only the field lengths must keep their limit.
      driver::ReadIniEntry(round % 2 ? "" : "Name", key, round % 5 ? 0 : 7, path, e);
      ASSERT_LE(e.value.size(), 200u);
      ASSERT_LE(e.key.size(), 200u);
      ASSERT_LE(e.name.size(), 200u);
    }
  }
}

TEST(ParsersFuzz, IniAndRegistryFiles) {
  ScratchDir dir;
  // One file serves as both: the registry file is in ini form too.
  const std::string ini = dir.File("Qel.ini");
  // Points the registry reader at the same file, so each edited text goes through both parsers in
  // one round.
  ScopedEnv env("QEL_REGISTRY", ini.c_str());
  const std::vector<std::string> seeds = {
      "[QELAUFRUF]\nUSER=YES\nPARM = \"yes\" \nFILE='NO'\n; Kommentar\n",
      "[Software\\QUORVAL\\Lumarvest]\nPath=C:\\Programme\\Lumarvest\n[Other]\nPath=x\n",
      "[qelaufruf]\r\nuser=yes\r\n",
      "[\n=\n[]\n=x\n",
  };
  Mutator m(1101);
  for (int round = 0; round < kRounds; ++round) {
    std::string text = m.Mutate(seeds);
    std::FILE* f = std::fopen(ini.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    for (const char* key : {"USER", "PARM", "FILE", ""}) {
      char value[9];
      // The fill is not zero, so the check of value[n] proves that the call wrote the terminator
      // itself. With 9 bytes at most 8 characters fit, and longer values must be cut.
      std::memset(value, 'Z', sizeof value);
      int32_t n = platform::ReadProfileString("QELAUFRUF", key, "NO", value, sizeof value, ini.c_str());
      ASSERT_GE(n, 0);
      ASSERT_LT(n, static_cast<int32_t>(sizeof value));
      ASSERT_EQ(value[n], '\0');
    }
    auto path = platform::ReadRegistryValue("Software\\QUORVAL\\Lumarvest", "Path");
    if (path) {
      ASSERT_LT(path->size(), platform::kRegistryValueMax);
    }
  }
}

TEST(ParsersFuzz, PipeMessages) {
  ScratchDir dir;
  ScopedEnv env("QEL_PIPE_DIR", dir.File("pipes").c_str());
  constexpr const char* kName = "\\\\.\\pipe\\QEL#FUZZ";
  platform::MessagePipe pipe;
  int code = 0;
  std::string text;
  ASSERT_TRUE(pipe.Create(kName, false, &code, &text)) << text;
  platform::PipeClient client;
  ASSERT_TRUE(client.Connect(kName, &text)) << text;
  // The number seeds sit at the limits: 2147483647 is the largest key, 4294967338 would become 42
  // if cut to 32 bits, and 000000000042 has the value 42 but too many digits.
  const std::vector<std::string> seeds = {"42",         "*END",       "*PID",         "",
                                          "2147483647", "4294967338", "000000000042", "12345678901234567890"};
  Mutator m(1106);
  for (int round = 0; round < 3 * kRounds; ++round) {
    std::string msg = m.Mutate(seeds);
    // Keeps messages to at most 200 bytes, still far more than the 15 the reader offers, so
    // over-long messages stay covered.
    if (msg.size() > 200) msg.resize(m.Below(200));
    ASSERT_TRUE(client.Send(msg));
    char buf[16];
    std::memset(buf, 'Z', sizeof buf);
    int err = 0, n = -1;
    // Only "no data yet" is tried again, up to 1000 times with 100 microseconds between; any other
    // error ends the loop at once and shows up as a wrong length below.
    for (int i = 0; i < 1000 && (n = pipe.Read(buf, 15, &err)) < 0 && err == platform::kPipeNoData; ++i) usleep(100);
    ASSERT_EQ(n, static_cast<int>(msg.size())) << "the true length, also of an empty or over-long message";
    ASSERT_EQ(buf[15], 'Z') << "nothing written past the buffer";
    // Only the first 15 bytes of a longer message are delivered. The rest must be dropped, or it
    // would turn up as the next round's message, as all rounds share one connection.
    ASSERT_EQ(std::memcmp(buf, msg.data(), msg.size() < 15 ? msg.size() : 15), 0);

    // A key is decimal digits only, at most 10 of them, within 32 bits.
    int32_t key = -1;
    // The length is tested first because n is the true length of the message: a view of more than
    // 15 bytes would reach beyond what was read.
    bool isKey = n <= 15 && ParseParmKey(std::string_view(buf, static_cast<std::size_t>(n)), &key);
    bool digits = !msg.empty() && msg.size() <= 10 && msg.find_first_not_of("0123456789") == std::string::npos;
    // The conversion runs only for 1 to 10 digits, so it can neither throw nor overflow 64 bits.
    bool expected = digits && std::stoll(msg) <= INT32_MAX;
    ASSERT_EQ(isKey, expected) << msg;
    if (isKey) {
      ASSERT_EQ(key, std::stoll(msg));
    }
  }
}

}  // namespace
}  // namespace qel
