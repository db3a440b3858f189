/*
 * Checks how LeseParameterSatz splits a fixed-column parameter line and how LeseZeile limits the
 * length of a line. FileWith puts the text into a temporary stream and rewinds it so that reading
 * starts at the first byte; the test closes the stream. Line sets the fields at their columns, so
 * the character counts in the case names follow from it.
 */
#include "driver/parm_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace qel {
namespace {

std::FILE* FileWith(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Pads the schema to 21 characters and the whole to 30, so the dates start at offset 30. One date
// of 8 digits makes 38 characters, two with a blank between them 47.
std::string Line(const std::string& schema, const std::string& pnr, const std::string& rest) {
  std::string l = schema;
  l.resize(21, ' ');
  l += pnr;
  l.resize(30, ' ');
  return l + rest;
}

TEST(ParameterFile, RecordForms) {
  struct Case {
    const char* what;
    std::string line;
    int32_t ok, von, bis;
  } cases[] = {
      {"yyyymmdd both", Line("MANDANT1", "00001234", "20240201 20240229"), 1, 20240201, 20240229},
      {"dd.mm.yyyy both", Line("MANDANT1", "00001234", "01.02.2024 29.02.2024"), 1, 20240201, 20240229},
      {"46 characters: no last date", Line("MANDANT1", "00001234", "20240201 2024022"), 1, 20240201, 0},
      {"first date only", Line("MANDANT1", "00001234", "20240201"), 1, 20240201, 0},
      {"37 characters: no record", Line("MANDANT1", "00001234", "2024020"), 0, -1, -1},
      {"empty line", "", 0, -1, -1},
  };
  for (const auto& c : cases) {
    std::FILE* f = FileWith(c.line + "\n");
    Fixed<20> schema;
    // The preset x and the -1 values show what the call writes: an accepted line empties bis, a
    // rejected one leaves both dates alone.
    Fixed<8> von, bis("x");
    int32_t dv = -1, db = -1, len = 0;
    EXPECT_EQ(LeseParameterSatz(f, &schema, &von, &bis, &dv, &db, 0, &len), c.ok) << c.what;
    EXPECT_EQ(len, static_cast<int32_t>(c.line.size())) << c.what;
    if (c.ok) {
      EXPECT_EQ(schema, "MANDANT1") << c.what;
      EXPECT_EQ(von, "00001234") << c.what;
      EXPECT_EQ(bis, "") << c.what;
    }
    EXPECT_EQ(dv, c.von) << c.what;
    EXPECT_EQ(db, c.bis) << c.what;
    std::fclose(f);
  }
}

TEST(ParameterFile, PeekReturnsTheSameRecordAgainAndEndIsMinusOne) {
  std::FILE* f = FileWith(Line("A", "1", "20240101") + "\n" + Line("B", "2", "20240102") + "\r\n");
  Fixed<20> s;
  Fixed<8> v, b;
  int32_t dv = 0, db = 0, len = 0;
  ASSERT_EQ(LeseParameterSatz(f, &s, &v, &b, &dv, &db, 1), 1);
  ASSERT_EQ(LeseParameterSatz(f, &s, &v, &b, &dv, &db, 0), 1);
  EXPECT_EQ(s, "A");
  ASSERT_EQ(LeseParameterSatz(f, &s, &v, &b, &dv, &db, 0, &len), 1);
  EXPECT_EQ(s, "B");
  EXPECT_EQ(len, 39) << "the carriage return stays part of the line";
  // A line that is no record also returns 0, so only the length tells the end (-1) from an empty
  // line (0).
  EXPECT_EQ(LeseParameterSatz(f, &s, &v, &b, &dv, &db, 0, &len), 0);
  EXPECT_EQ(len, -1);
  std::fclose(f);
}

TEST(ParameterFile, OverLongLineKeepsFiveHundredCharactersAndTheNextLineIntact) {
  std::FILE* f = FileWith(std::string(600, 'x') + "\nnext\n");
  std::string line;
  ASSERT_TRUE(LeseZeile(f, line));
  EXPECT_EQ(line.size(), 500u);
  ASSERT_TRUE(LeseZeile(f, line));
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(LeseZeile(f, line));
  std::fclose(f);
}

}  // namespace
}  // namespace qel
