#include "driver/blowfish.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "driver/credentials.h"

namespace qel::driver {
namespace {

std::string Bytes(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

uint32_t Word(const std::string& hex8) { return static_cast<uint32_t>(std::stoul(hex8, nullptr, 16)); }

// The published vectors write a block as two big-endian halves; the credentials
// file stores each half little-endian.
std::string FileForm(const std::string& block) {
  std::string out;
  for (int half = 0; half < 2; ++half) {
    for (int b = 3; b >= 0; --b) out += block.substr(half * 8 + b * 2, 2);
  }
  return out;
}

struct Vector {
  const char* key;
  const char* plain;
  const char* cipher;
};

// Eric Young's ECB vectors for 16-round Blowfish.
const Vector kEcb[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"1111111111111111", "0123456789ABCDEF", "7D0CC630AFDA1EC7"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    {"0131D9619DC1376E", "5CD54CA83DEF57DA", "B1B8CC0B250F09A0"},
    {"07A1133E4A0B2686", "0248D43806F67172", "1730E5778BEA1DA4"},
    {"3849674C2602319E", "51454B582DDF440A", "A25E7856CF2651EB"},
    {"04B915BA43FEB5B6", "42FD443059577FA2", "353882B109CE8F1A"},
    {"0113B970FD34F2CE", "059B5E0851CF143A", "48F4D0884C379918"},
    {"0170F175468FB5E6", "0756D8E0774761D2", "432193B78951FC98"},
    {"43297FAD38E373FE", "762514B829BF486A", "13F04154D69D1AE5"},
    {"07A7137045DA2A16", "3BDD119049372802", "2EEDDA93FFD39C79"},
    {"04689104C2FD3B2F", "26955F6835AF609A", "D887E0393C2DA6E3"},
    {"37D06BB516CB7546", "164D5E404F275232", "5F99D04F5B163969"},
    {"1F08260D1AC2465E", "6B056E18759F5CCA", "4A057A3B24D3977B"},
    {"584023641ABA6176", "004BD6EF09176062", "452031C1E4FADA8E"},
    {"025816164629B007", "480D39006EE762F2", "7555AE39F59B87BD"},
    {"49793EBC79B3258F", "437540C8698F3CFA", "53C55F9CB49FC019"},
    {"4FB05E1515AB73A7", "072D43A077075292", "7A8E7BFA937E89A3"},
    {"49E95D6D4CA229BF", "02FE55778117F12A", "CF9C5D7A4986ADB5"},
    {"018310DC409B26D6", "1D9D5C5018F728C2", "D1ABB290658BC778"},
    {"1C587F1C13924FEF", "305532286D6F295A", "55CB3774D13EF201"},
};

TEST(BlowfishTest, PublishedVectorsInBigEndianBlockForm) {
  for (const Vector& v : kEcb) {
    SCOPED_TRACE(std::string("key ") + v.key + " plain " + v.plain);
    const std::string key = Bytes(v.key);
    BlowfishContext ctx;
    Blowfish_Init(ctx, key.data(), key.size());
    const std::string plain = v.plain;
    const std::string cipher = v.cipher;

    uint32_t l = Word(plain.substr(0, 8));
    uint32_t r = Word(plain.substr(8, 8));
    Blowfish_Encrypt(ctx, l, r);
    EXPECT_EQ(l, Word(cipher.substr(0, 8)));
    EXPECT_EQ(r, Word(cipher.substr(8, 8)));

    Blowfish_Decrypt(ctx, l, r);
    EXPECT_EQ(l, Word(plain.substr(0, 8)));
    EXPECT_EQ(r, Word(plain.substr(8, 8)));
  }
}

TEST(BlowfishTest, PublishedVectorsInFileForm) {
  EXPECT_EQ(FileForm("7D856F9A613063F2"), "9A6F857DF2633061");
  for (const Vector& v : kEcb) {
    SCOPED_TRACE(std::string("key ") + v.key + " plain " + v.plain);
    const std::string key = Bytes(v.key);
    const std::string plainBytes = Bytes(FileForm(v.plain));

    EXPECT_EQ(BlowfishEncryptHex(plainBytes, key), FileForm(v.cipher));

    std::string out;
    ASSERT_EQ(BlowfishDecryptHex(FileForm(v.cipher), out, key), 1);
    EXPECT_EQ(out, plainBytes);
  }
}

// Keys of every length from 1 to 24 bytes: the schedule must cycle through keys
// whose length is no multiple of four (the default key has seven bytes).
TEST(BlowfishTest, PublishedVariableKeyLengthVectors) {
  const std::string fullKey = Bytes("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
  const char* expected[] = {
      "F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05", "B39E44481BDB1E6E",
      "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82", "15750E7A4F4EC577", "122BA70B3AB64AE0",
      "3A833C9AFFC537F6", "9409DA87A90F6BF2", "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F",
      "93142887EE3BE15C", "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
      "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080",
  };
  for (std::size_t len = 1; len <= 24; ++len) {
    SCOPED_TRACE("key length " + std::to_string(len));
    BlowfishContext ctx;
    Blowfish_Init(ctx, fullKey.data(), len);
    uint32_t l = 0xFEDCBA98;
    uint32_t r = 0x76543210;
    Blowfish_Encrypt(ctx, l, r);
    const std::string c = expected[len - 1];
    EXPECT_EQ(l, Word(c.substr(0, 8)));
    EXPECT_EQ(r, Word(c.substr(8, 8)));
  }
}

}  // namespace
}  // namespace qel::driver
