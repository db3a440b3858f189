#pragma once
// The credentials file: pairs of lines whose values are Blowfish-encrypted
// bytes written as upper-case hex text. Nothing here prints or logs anything;
// the values are secrets.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/fixed_text.h"

namespace qel::driver {

inline constexpr const char* kDefaultCredentialsKey = "KWARLEP";

// Decryption key: QEL_KEY when set and not empty, else the default.
std::string CredentialsKey();

// Position of the n-th c in text; the last one when there are fewer; -1 for none.
int32_t StrFindNthChar(std::string_view text, char c, int32_t n);

// length characters from start (0: to the end), clipped to the text.
std::string_view SubStr(std::string_view text, int32_t start, int32_t length);

// count hex digits ("0"-"9", "A"-"F") into count/2 bytes. False on any
// other character; out is then incomplete.
bool HexToBin(const char* hexText, std::size_t count, unsigned char* out);

// Decrypts the hex text block by block (each 8-byte block read as two
// little-endian 32-bit halves) into out: the raw decoded bytes, in which the
// plain text ends at the first zero byte. Returns 1; 0 when the text is not a
// whole number of 16-digit blocks of upper-case hex (out is then empty).
int32_t BlowfishDecryptHex(std::string_view hexText, std::string& out, std::string_view key);

// The inverse: pads with zero bytes to a multiple of 8 and returns the hex text.
std::string BlowfishEncryptHex(std::string_view plainText, std::string_view key);

struct CredentialsEntry {
  int32_t number = 0;
  Fixed<200> name;
  Fixed<200> key;
  Fixed<200> value;  // decoded plain text after a match

  void clear() {
    number = 0;
    name.clear();
    key.clear();
    value.clear();
  }
};

enum class CredentialsResult {
  Found,       // entry holds the matching pair and its plain text
  NotFound,    // no pair matched; entry empty
  Unreadable,  // file missing or unreadable; entry empty
  BadValue,    // matching pair's value is not valid hex text or decodes to
               // more than 200 characters; entry holds the pair, value empty.
               // Also a line longer than its room (198 characters in a
               // pair's first line, 398 in its second): the look-up ends
               // there with the entry empty
};

// Looks up the first pair whose name equals name, or key equals key, or number
// equals number. The value is decoded with CredentialsKey().
CredentialsResult ReadIniEntry(std::string_view name, std::string_view key, int32_t number, const std::string& path,
                               CredentialsEntry& entry);

// Writes a credentials file (mode 0600) with one pair per (key, plain value),
// numbered from 1 and named after the key, so look-ups find them by key only.
// The file is replaced whole, in one step.
bool WriteCredentialsFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::string& key = CredentialsKey());

}  // namespace qel::driver
