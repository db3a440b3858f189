#include "common/ctext.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

namespace qel {
namespace {

// The shared empty buffer: header {-1, 0, 0} and its zero byte. Read-only storage,
// so a stray write through GetBuffer(0) faults instead of corrupting every empty text.
struct EmptyBuffer {
  CTextData header;
  char zero;
};
constexpr EmptyBuffer kEmpty = {{-1, 0, 0}, '\0'};
static_assert(offsetof(EmptyBuffer, zero) == sizeof(CTextData));

void* DefaultAlloc(std::size_t bytes) { return std::malloc(bytes); }

CTextAllocator g_alloc = DefaultAlloc;

char* EmptyChars() { return const_cast<char*>(&kEmpty.zero); }

int SafeLength(const char* s) {
  return s == nullptr ? 0 : static_cast<int>(std::min<std::size_t>(std::strlen(s), INT32_MAX));
}

// Decimal digits of a width or precision; advances p.
int64_t ReadNumber(const char*& p) {
  int64_t n = 0;
  for (; *p >= '0' && *p <= '9'; ++p) n = std::min<int64_t>(n * 10 + (*p - '0'), INT32_MAX);
  return n;
}

// The walk over a format and its arguments that EstimateFormat makes.
struct FormatWalk {
  const char* p;
  va_list* args;
  int64_t total = 0;

  // Flags and width of a conversion; the argument when it is '*'.
  int64_t ReadFlagsAndWidth() {
    int64_t width = 0;
    bool widthFromArg = false;
    for (;; ++p) {
      if (*p == '#') {
        total += 2;  // "0x"
      } else if (*p == '*') {
        width = va_arg(*args, int);
        widthFromArg = true;
      } else if (*p != '-' && *p != '+' && *p != '0' && *p != ' ' && *p != '\'') {
        break;
      }
    }
    if (!widthFromArg) width = ReadNumber(p);
    if (width < 0) width = -width;  // '-' flag from the argument
    return width;
  }

  // -1 when none is given.
  int64_t ReadPrecision() {
    int64_t precision = -1;
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        precision = va_arg(*args, int);  // negative: as if none was given
        ++p;
      } else {
        precision = ReadNumber(p);
      }
    }
    return precision;
  }

  // Size prefixes. The walk must take the arguments as the formatter below takes them,
  // or a later text argument would be read from the wrong place: so 'F' is the
  // conversion it is here, and each argument is taken at its real size.
  int ReadSizePrefix() {
    int longs = 0;
    if (std::strncmp(p, "I64", 3) == 0) {
      longs = 2;
      p += 3;
    }
    for (; *p != '\0' && std::strchr("Lhlqjzt", *p) != nullptr; ++p) {
      if (*p == 'l' || *p == 'z' || *p == 't') ++longs;
      if (*p == 'q' || *p == 'j') longs = 2;
      if (*p == 'L') longs = 3;  // long double
    }
    return longs;
  }

  int64_t TakeText(int longs) {
    if (*p == 'S' || longs > 0) {
      const wchar_t* w = va_arg(*args, const wchar_t*);
      // A wide character can take several bytes in the output.
      return w == nullptr ? 6 : std::max<int64_t>(1, std::wcslen(w) * MB_LEN_MAX);
    }
    const char* s = va_arg(*args, const char*);
    return s == nullptr ? 6 : std::max(1, SafeLength(s));
  }

  void TakeInteger(int longs) {
    if (longs >= 2)
      (void)va_arg(*args, long long);
    else if (longs == 1)
      (void)va_arg(*args, long);
    else
      (void)va_arg(*args, int);
  }

  // Takes the conversion's argument; the length of a character or a text
  // (0 for the others, whose length goes to total here or is not estimated).
  int64_t TakeArgument(int longs, int64_t width, int64_t precision) {
    int64_t item = 0;
    switch (*p) {
      case 'c':
      case 'C':
        (void)va_arg(*args, int);
        item = 2;
        break;
      case 's':
      case 'S': item = TakeText(longs); break;
      case 'd':
      case 'i':
      case 'o':
      case 'u':
      case 'x':
      case 'X':
        TakeInteger(longs);
        total += std::max<int64_t>(32, width + std::max<int64_t>(precision, 0));
        break;
      case 'p':
        (void)va_arg(*args, void*);
        total += std::max<int64_t>(32, width + std::max<int64_t>(precision, 0));
        break;
      case 'n': (void)va_arg(*args, void*); break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        // Not estimated; the argument is still taken so the ones after it are read right.
        if (longs == 3)
          (void)va_arg(*args, long double);
        else
          (void)va_arg(*args, double);
        break;
      default: break;
    }
    return item;
  }

  int64_t Total() {
    while (*p != '\0') {
      if (*p != '%' || *++p == '%') {
        ++total;
        ++p;
        continue;
      }
      if (*p == '\0') break;  // a lone '%' at the end

      const int64_t width = ReadFlagsAndWidth();
      const int64_t precision = ReadPrecision();
      const int longs = ReadSizePrefix();
      if (*p == '\0') return total;
      int64_t item = TakeArgument(longs, width, precision);
      if (item != 0) {
        if (precision >= 0) item = std::min(item, precision);
        item = std::max(item, width);
        total += item;
      }
      ++p;
    }
    return total;
  }
};

// Estimate of the formatted length (the capacity the text gets), walking the
// arguments as printf will.
int64_t EstimateFormat(const char* p, va_list args) {
  // The steps share the arguments through a pointer, and a parameter's
  // address is not a va_list* on every platform: so a list of its own.
  va_list walk;
  va_copy(walk, args);
  const int64_t total = FormatWalk{p, &walk}.Total();
  va_end(walk);
  return total;
}

}  // namespace

CTextAllocator SetCTextAllocator(CTextAllocator allocator) {
  CTextAllocator old = g_alloc;
  g_alloc = allocator != nullptr ? allocator : DefaultAlloc;
  return old;
}

void CText::Init() { m_pchData = EmptyChars(); }

CText::CText(const CText& src) {
  if (src.GetData()->nRefs < 0) {
    Init();
  } else {
    m_pchData = src.m_pchData;
    ++MutableData()->nRefs;
  }
}

CText::CText(const char* s) {
  Init();
  const int n = SafeLength(s);
  if (n > 0 && AllocBuffer(n)) std::memcpy(m_pchData, s, n);
}

CText::~CText() { Release(MutableData()); }

bool CText::AllocBuffer(int n) {
  if (n <= 0) {
    Init();
    return true;
  }
  void* p = g_alloc(sizeof(CTextData) + static_cast<std::size_t>(n) + 1);
  if (p == nullptr) return false;
  CTextData* data = new (p) CTextData{1, n, n};
  data->data()[n] = '\0';
  m_pchData = data->data();
  return true;
}

void CText::Release(CTextData* data) {
  if (data->nRefs < 0) return;  // the shared empty buffer is never counted
  if (--data->nRefs < 1) std::free(data);
}

void CText::Release() {
  Release(MutableData());
  Init();
}

void CText::Empty() {
  if (GetData()->nDataLength == 0) return;
  Release();
}

bool CText::AllocBeforeWrite(int n) {
  if (GetData()->nRefs > 1 || n > GetData()->nAllocLength) {
    Release();
    return AllocBuffer(n);
  }
  return true;
}

void CText::AssignCopy(int n, const char* s) {
  if (!AllocBeforeWrite(n)) return;          // left empty
  if (GetData()->nRefs < 0) return;          // n is 0: the empty buffer stays as it is
  if (n > 0) std::memmove(m_pchData, s, n);  // s may lie in the own buffer
  MutableData()->nDataLength = n;
  m_pchData[n] = '\0';
}

CText& CText::operator=(const CText& src) {
  if (m_pchData == src.m_pchData) return *this;
  if (src.GetData()->nRefs < 0) {
    AssignCopy(src.GetData()->nDataLength, src.m_pchData);
  } else {
    Release();
    m_pchData = src.m_pchData;
    ++MutableData()->nRefs;
  }
  return *this;
}

CText& CText::operator=(const char* s) {
  AssignCopy(SafeLength(s), s);
  return *this;
}

int CText::Compare(const char* s) const { return std::strcmp(m_pchData, s != nullptr ? s : ""); }

void CText::CopyBeforeWrite() {
  if (GetData()->nRefs <= 1) return;
  CTextData* old = MutableData();
  Release();  // the other sharers keep old alive
  if (old->nDataLength > 0 && AllocBuffer(old->nDataLength)) std::memcpy(m_pchData, old->data(), old->nDataLength + 1);
}

void CText::AllocCopy(CText& dest, int count, int index, int extra) const {
  const int n = count + extra;
  if (n == 0) {
    dest.Init();
  } else if (dest.AllocBuffer(n)) {
    std::memcpy(dest.m_pchData, m_pchData + index, count);
  }
}

CText CText::Left(int n) const {
  n = std::clamp(n, 0, GetLength());
  CText dest;
  AllocCopy(dest, n, 0, 0);
  return dest;
}

CText CText::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  CText dest;
  AllocCopy(dest, n, GetLength() - n, 0);
  return dest;
}

char* CText::GetBuffer(int minLength) {
  CTextData* old = MutableData();
  if (old->nRefs < 2 && minLength <= old->nAllocLength) return m_pchData;
  const int oldLength = old->nDataLength;
  const int n = std::max(minLength, oldLength);
  if (n == 0) {  // a shared text of no characters
    Release();
    return m_pchData;
  }
  char* oldChars = m_pchData;
  if (!AllocBuffer(n)) return nullptr;  // m_pchData still the old buffer
  std::memcpy(m_pchData, oldChars, oldLength + 1);
  MutableData()->nDataLength = oldLength;
  Release(old);
  return m_pchData;
}

void CText::ReleaseBuffer(int n) {
  CopyBeforeWrite();
  CTextData* data = MutableData();
  if (data->nRefs < 0) return;  // nothing can have been written
  if (n < 0 || n > data->nAllocLength)
    n = static_cast<int>(strnlen(m_pchData, static_cast<std::size_t>(data->nAllocLength)));
  data->nDataLength = n;
  m_pchData[n] = '\0';
}

bool CText::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool ok = FormatV(format, args);
  va_end(args);
  return ok;
}

bool CText::FormatV(const char* format, va_list args) {
  if (format == nullptr) format = "";
  va_list walk;
  va_copy(walk, args);
  const int64_t estimate = EstimateFormat(format, walk);
  va_end(walk);
  // The estimate does not cover every conversion; the exact length guards the buffer.
  va_copy(walk, args);
  const int exact = std::vsnprintf(nullptr, 0, format, walk);
  va_end(walk);
  if (exact < 0) return false;
  if (exact == 0) {  // an empty result needs no buffer
    *this = CText();
    return true;
  }
  const int64_t capacity = std::min<int64_t>(std::max<int64_t>(estimate, exact), INT32_MAX);

  // Formatted into a buffer of its own: an argument may be this text's characters.
  CText result;
  char* buf = result.GetBuffer(static_cast<int>(capacity));
  if (buf == nullptr) return false;
  std::vsnprintf(buf, static_cast<std::size_t>(capacity) + 1, format, args);
  result.ReleaseBuffer(-1);
  *this = result;
  return true;
}

}  // namespace qel
