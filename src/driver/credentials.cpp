/*
 * Looks up, decrypts and writes entries of a text file that stores each entry as two ';'-separated
 * lines. ReadIniEntry reads line pairs, cuts them into fields, stops at the first match and passes
 * the third field of the second line to BlowfishDecryptHex. WriteCredentialsFile goes the other
 * way through BlowfishEncryptHex and swaps the finished file in by rename. Both directions must
 * agree on the key, the byte order of the block halves and the zero padding. Decrypted text and
 * key schedules are overwritten before their memory is given up.
 */
#include "driver/credentials.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "driver/blowfish.h"

namespace qel::driver {

namespace {

constexpr std::size_t kBlockDigits = 16;
constexpr std::size_t kBlockBytes = 8;
constexpr std::size_t kValueWidth = 200;
// Room of the pair's two lines, their line end included.
constexpr std::size_t kFirstLineRoom = 199;
// Two separators in a line of 398 characters leave at most 396 digits, which is 24 whole blocks or
// 192 decoded bytes.
constexpr std::size_t kSecondLineRoom = 399;

// Built from shifts, so the result does not depend on the machine's byte order: 01 02 03 04 gives
// 0x04030201. StoreLE32 must stay its exact inverse.
uint32_t LoadLE32(const unsigned char* b) {
  return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void StoreLE32(uint32_t w, unsigned char* b) {
  b[0] = static_cast<unsigned char>(w);
  b[1] = static_cast<unsigned char>(w >> 8);
  b[2] = static_cast<unsigned char>(w >> 16);
  b[3] = static_cast<unsigned char>(w >> 24);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Plain text may be a password: do not leave it in freed memory.
void WipeString(std::string& s) {
  // Must come before clear(), which sets the size to zero. explicit_bzero is used because a plain
  // memset of memory about to be freed may be optimised away.
  if (!s.empty()) explicit_bzero(s.data(), s.size());
  s.clear();
}

// The field between the first and the second ';'; empty when the line lacks
// either separator. Empty results still point into the line, so copies never
// see a null pointer.
std::string_view SecondField(std::string_view line) {
  const int32_t first = StrFindNthChar(line, ';', 1);
  const int32_t second = StrFindNthChar(line, ';', 2);
  // With a single ';' both searches return the same position, which this test catches. It also
  // catches an empty field such as "1;;": there the length would be 0, which SubStr takes as "to
  // the end".
  if (first < 0 || second <= first + 1) return line.substr(0, 0);
  return SubStr(line, first + 1, second - first - 1);
}

// Everything after the second ';'.
std::string_view ThirdField(std::string_view line) {
  const int32_t first = StrFindNthChar(line, ';', 1);
  const int32_t second = StrFindNthChar(line, ';', 2);
  // Further ';' characters stay in the field; the hex check then refuses them.
  if (first < 0 || second <= first || std::size_t(second) + 1 >= line.size()) return line.substr(0, 0);
  return line.substr(std::size_t(second) + 1);
}

// Decimal value of the text before the first ';', read as atoi reads it;
// 0 for no digits, clamped to the 32-bit range.
int32_t FirstFieldNumber(std::string_view line) {
  const int32_t first = StrFindNthChar(line, ';', 1);
  std::string_view text = first < 0 ? line : line.substr(0, std::size_t(first));
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    // Capping at each digit keeps the 64-bit value from overflowing on long input. The cap is
    // 2147483648, one above INT32_MAX, so that -2147483648 can still be reached; a positive value
    // is cut to INT32_MAX below.
    if (v > int64_t(INT32_MAX) + 1) v = int64_t(INT32_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT32_MAX) v = INT32_MAX;
  return static_cast<int32_t>(v);
}

enum class LineRead { Line, End, TooLong };

// One line without its line end, of at most max characters; a CR before the
// LF is part of the line end, as the file's Windows writers put it there. A
// longer line is not read on (a device without line ends would never end).
LineRead ReadLine(FILE* f, std::size_t max, std::string& line) {
  line.clear();
  int c = 0;
  // Tells an empty line, which is a Line, from the end of the file. A last line without a line end
  // still counts as a Line.
  bool any = false;
  while ((c = std::getc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    // One more than max may still be the CR of the line end.
    if (line.size() > max) return LineRead::TooLong;
    line.push_back(static_cast<char>(c));
  }
  if (!any) return LineRead::End;
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  // With max 198, a line of 198 characters plus CR grows to 199, loses the CR and passes; 199
  // characters without a CR are refused here.
  return line.size() > max ? LineRead::TooLong : LineRead::Line;
}

}  // namespace

std::string CredentialsKey() {
  const char* v = std::getenv("QEL_KEY");
  return (v != nullptr && *v != '\0') ? std::string(v) : std::string(kDefaultCredentialsKey);
}

// An n below 1 acts like 1, since the first hit already satisfies the count. Callers that need
// exactly n hits must compare positions, as SecondField does.
int32_t StrFindNthChar(std::string_view text, char c, int32_t n) {
  int32_t found = -1;
  int32_t count = 0;
  // Positions are returned as 32-bit numbers, so the search goes no further than they can express.
  const std::size_t limit = text.size() < std::size_t(INT32_MAX) ? text.size() : std::size_t(INT32_MAX);
  for (std::size_t i = 0; i < limit; ++i) {
    if (text[i] != c) continue;
    found = static_cast<int32_t>(i);
    if (++count >= n) break;
  }
  return found;
}

std::string_view SubStr(std::string_view text, int32_t start, int32_t length) {
  // Out-of-range arguments give an empty view that still points into text, not a null one.
  if (start < 0 || length < 0 || std::size_t(start) >= text.size()) return text.substr(0, 0);
  return length == 0 ? text.substr(std::size_t(start)) : text.substr(std::size_t(start), std::size_t(length));
}

bool HexToBin(const char* hexText, std::size_t count, unsigned char* out) {
  // An odd last digit is ignored; out needs room for count / 2 bytes.
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const int hi = HexDigit(hexText[i]);
    const int lo = HexDigit(hexText[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i / 2] = static_cast<unsigned char>(hi * 16 + lo);
  }
  return true;
}

int32_t BlowfishDecryptHex(std::string_view hexText, std::string& out, std::string_view key) {
  // Wiped before the resize, so an earlier plain text is not left behind in a buffer the string
  // gives up while growing.
  WipeString(out);
  // An empty text passes, as 0 is a multiple of 16: the result is then 1 with an empty out.
  if (hexText.size() % kBlockDigits != 0) return 0;

  BlowfishContext ctx;
  Blowfish_Init(ctx, key.data(), key.size());
  out.resize(hexText.size() / 2);
  int32_t ok = 1;
  unsigned char block[kBlockBytes];
  for (std::size_t pos = 0; pos < hexText.size(); pos += kBlockDigits) {
    if (!HexToBin(hexText.data() + pos, kBlockDigits, block)) {
      // Leaves the loop instead of returning, so that the block and the key schedule are wiped on
      // this path too.
      ok = 0;
      break;
    }
    uint32_t left = LoadLE32(block);
    uint32_t right = LoadLE32(block + 4);
    Blowfish_Decrypt(ctx, left, right);
    // Two digits make one byte, so the block at digit 16 lands at byte 8.
    auto* dst = reinterpret_cast<unsigned char*>(out.data()) + pos / 2;
    StoreLE32(left, dst);
    StoreLE32(right, dst + 4);
  }
  explicit_bzero(block, sizeof block);
  BlowfishWipe(ctx);
  // Blocks before the bad one are already decrypted at this point, so they are wiped as well.
  if (!ok) WipeString(out);
  return ok;
}

std::string BlowfishEncryptHex(std::string_view plainText, std::string_view key) {
  static const char kHex[] = "0123456789ABCDEF";
  BlowfishContext ctx;
  Blowfish_Init(ctx, key.data(), key.size());
  std::string hex;
  // Rounds up to whole blocks: 10 bytes need (10 + 7) / 8 = 2 blocks, which is 32 digits.
  hex.reserve((plainText.size() + kBlockBytes - 1) / kBlockBytes * kBlockDigits);
  unsigned char block[kBlockBytes];
  for (std::size_t pos = 0; pos < plainText.size(); pos += kBlockBytes) {
    // Clears the previous block's output and supplies the padding: of 10 bytes, the second block
    // takes 2 and keeps 6 zeros. A length that is a multiple of 8 gets no padding.
    std::memset(block, 0, sizeof block);
    const std::size_t n = plainText.size() - pos < kBlockBytes ? plainText.size() - pos : kBlockBytes;
    std::memcpy(block, plainText.data() + pos, n);
    uint32_t left = LoadLE32(block);
    uint32_t right = LoadLE32(block + 4);
    Blowfish_Encrypt(ctx, left, right);
    StoreLE32(left, block);
    StoreLE32(right, block + 4);
    for (unsigned char b : block) {
      hex.push_back(kHex[b >> 4]);
      hex.push_back(kHex[b & 0x0F]);
    }
  }
  explicit_bzero(block, sizeof block);
  BlowfishWipe(ctx);
  return hex;
}

CredentialsResult ReadIniEntry(std::string_view name, std::string_view key, int32_t number, const std::string& path,
                               CredentialsEntry& entry) {
  entry.clear();
  FILE* f = std::fopen(path.c_str(), "r");
  if (f == nullptr) return CredentialsResult::Unreadable;

  std::string first;
  std::string second;
  CredentialsResult result = CredentialsResult::NotFound;
  for (;;) {
    LineRead got = ReadLine(f, kFirstLineRoom - 1, first);
    // Lines are paired purely by position, so a blank or extra line shifts every pair after it. A
    // first line without its partner ends the search.
    if (got == LineRead::Line) got = ReadLine(f, kSecondLineRoom - 1, second);
    if (got == LineRead::TooLong) {
      entry.clear();
      result = CredentialsResult::BadValue;
      break;
    }
    if (got == LineRead::End) {
      // ReadLine reports End for a read error as well; only ferror tells the two apart.
      if (std::ferror(f)) result = CredentialsResult::Unreadable;
      break;
    }
    // Views into first and second, valid only until the next turn of the loop reads into those
    // strings.
    const std::string_view pairName = SecondField(first);
    const std::string_view pairKey = SecondField(second);
    // The number is taken from the second line; the one in the first line is not looked at.
    const int32_t pairNumber = FirstFieldNumber(second);
    // A pair is skipped only when all three differ, so a single match is enough and the earliest
    // such pair in the file wins.
    if (pairName != name && pairKey != key && pairNumber != number) continue;

    // Filled in before decrypting, so that a BadValue result still shows which pair was met.
    entry.number = pairNumber;
    entry.name = pairName;
    entry.key = pairKey;
    std::string plain;
    if (BlowfishDecryptHex(ThirdField(second), plain, CredentialsKey()) == 0) {
      result = CredentialsResult::BadValue;
    } else {
      // Cuts off the zero padding: 16 decoded bytes with 10 characters of text give 10. A text
      // that fills its last block has no zero byte, hence the bound.
      const std::size_t len = strnlen(plain.data(), plain.size());
      if (len > kValueWidth) {
        result = CredentialsResult::BadValue;
      } else {
        entry.value = std::string_view(plain.data(), len);
        result = CredentialsResult::Found;
      }
    }
    WipeString(plain);
    break;
  }
  std::fclose(f);
  return result;
}

bool WriteCredentialsFile(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::string& key) {
  // Written aside and renamed: a reader never sees half a file, and an
  // existing file's wider mode does not carry over.
  std::string tmp = path + ".XXXXXX";
  // The temporary file sits beside the target, so the rename stays within one file system and
  // replaces the name in one step.
  const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // Until fdopen succeeds the descriptor is closed by hand; afterwards it belongs to f and goes
  // with fclose.
  FILE* f = ::fchmod(fd, 0600) == 0 ? ::fdopen(fd, "w") : nullptr;
  if (f == nullptr) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  bool ok = true;
  int32_t number = 0;
  for (const auto& [name, value] : entries) {
    ++number;
    const std::string hex = BlowfishEncryptHex(value, key);
    // The first entry, named db with a 6-byte value, becomes "1;db;" and "1;db;" followed by 16
    // hex digits.
    if (std::fprintf(f, "%d;%s;\n%d;%s;%s\n", number, name.c_str(), number, name.c_str(), hex.c_str()) < 0) {
      ok = false;
      break;
    }
  }
  // The data reaches the disk before the rename, so a crash cannot leave the final name on an
  // incomplete file.
  if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) ok = false;
  // Called even after an earlier error, since it releases the stream; a failure here also keeps
  // the old file in place.
  if (std::fclose(f) != 0) ok = false;
  if (ok && std::rename(tmp.c_str(), path.c_str()) == 0) return true;
  ::unlink(tmp.c_str());
  return false;
}

}  // namespace qel::driver
