#pragma once
// Reference-counted, copy-on-write text. Copies share one buffer until one of them is
// written; every empty text points at one shared, never counted buffer. A failed
// allocation never throws: the text is left empty or unchanged, as each operation says.
// Not thread-safe (plain counts).
#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace qel {

// Header in front of the characters of a buffer.
struct CTextData {
  int32_t nRefs;         // sharers; -1 marks the shared empty buffer
  int32_t nDataLength;   // characters without the terminator
  int32_t nAllocLength;  // capacity without the terminator

  char* data() { return reinterpret_cast<char*>(this + 1); }
  const char* data() const { return reinterpret_cast<const char*>(this + 1); }
};

// Allocation of text buffers. Tests replace it to let allocations fail; what it
// returns is released with std::free. nullptr restores std::malloc. Returns the
// function replaced.
using CTextAllocator = void* (*)(std::size_t bytes);
CTextAllocator SetCTextAllocator(CTextAllocator allocator);

class CText {
 public:
  CText() { Init(); }
  CText(const CText& src);
  CText(const char* s);  // NOLINT: texts are built from plain character strings
  ~CText();

  CText& operator=(const CText& src);
  CText& operator=(const char* s);

  int GetLength() const { return GetData()->nDataLength; }
  bool IsEmpty() const { return GetData()->nDataLength == 0; }
  void Empty();

  char operator[](int i) const { return m_pchData[i]; }
  operator const char*() const { return m_pchData; }  // NOLINT

  // Byte-wise, as strcmp; a null pointer compares as "".
  int Compare(const char* s) const;

  CText Left(int n) const;
  CText Right(int n) const;

  // printf into the text; false (text unchanged) when no buffer can be had.
  bool Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
  bool FormatV(const char* format, va_list args);

  // Private buffer of at least minLength characters, keeping the text; nullptr (text
  // unchanged) when the allocation fails. The empty text's characters must not be written.
  char* GetBuffer(int minLength);
  // After writing through GetBuffer: length n, or up to the first zero byte for -1.
  void ReleaseBuffer(int n = -1);

  const CTextData* GetData() const { return reinterpret_cast<const CTextData*>(m_pchData) - 1; }

 private:
  CTextData* MutableData() { return reinterpret_cast<CTextData*>(m_pchData) - 1; }
  void Init();
  bool AllocBuffer(int n);
  void Release();
  static void Release(CTextData* data);
  void AssignCopy(int n, const char* s);
  bool AllocBeforeWrite(int n);
  void CopyBeforeWrite();
  void AllocCopy(CText& dest, int count, int index, int extra) const;

  char* m_pchData;
};

inline bool operator==(const CText& a, const char* b) { return a.Compare(b) == 0; }

}  // namespace qel
