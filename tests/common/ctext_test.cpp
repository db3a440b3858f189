#include "common/ctext.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace qel {
namespace {

int g_attempts = 0;    // buffer allocations asked for
int g_failAfter = -1;  // allocations still granted before one fails; -1 never

void* TestAlloc(std::size_t bytes) {
  ++g_attempts;
  if (g_failAfter == 0) {
    g_failAfter = -1;
    return nullptr;
  }
  if (g_failAfter > 0) --g_failAfter;
  return std::malloc(bytes);
}

class CTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetCTextAllocator(TestAlloc);
    g_attempts = 0;
    g_failAfter = -1;
  }
  void TearDown() override { SetCTextAllocator(previous_); }
  static void FailNextAllocation() { g_failAfter = 0; }

  static const CTextData* EmptyData() { return CText().GetData(); }
  static int Refs(const CText& t) { return t.GetData()->nRefs; }
  static int Capacity(const CText& t) { return t.GetData()->nAllocLength; }

  // The shared empty buffer still reads {-1, 0, 0} with its zero byte.
  static void ExpectEmptyBufferIntact() {
    const CTextData* e = EmptyData();
    EXPECT_EQ(e->nRefs, -1);
    EXPECT_EQ(e->nDataLength, 0);
    EXPECT_EQ(e->nAllocLength, 0);
    EXPECT_EQ(e->data()[0], '\0');
  }

 private:
  CTextAllocator previous_ = nullptr;
};

TEST_F(CTextTest, CopiesShareUntilOneIsWritten) {
  CText a("hello");
  ASSERT_EQ(g_attempts, 1);
  CText b(a);
  EXPECT_EQ(b.GetData(), a.GetData());
  EXPECT_EQ(Refs(a), 2);
  EXPECT_EQ(g_attempts, 1);  // no characters copied

  b = "world";
  EXPECT_STREQ(a, "hello");
  EXPECT_STREQ(b, "world");
  EXPECT_NE(b.GetData(), a.GetData());
  EXPECT_EQ(Refs(a), 1);
  EXPECT_EQ(Refs(b), 1);

  b = a;  // assignment shares as well
  EXPECT_EQ(b.GetData(), a.GetData());
  EXPECT_EQ(Refs(a), 2);
  {
    CText c = b;
    EXPECT_EQ(Refs(a), 3);
  }
  EXPECT_EQ(Refs(a), 2);

  // Writing through GetBuffer detaches the writer first.
  char* p = b.GetBuffer(0);
  ASSERT_NE(p, nullptr);
  EXPECT_NE(p, static_cast<const char*>(a));
  p[0] = 'j';
  EXPECT_STREQ(a, "hello");
  EXPECT_STREQ(b, "jello");
  EXPECT_EQ(Refs(a), 1);
  EXPECT_EQ(Refs(b), 1);

  b.Empty();
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_EQ(b.GetData(), EmptyData());
  EXPECT_STREQ(a, "hello");
}

TEST_F(CTextTest, EmptyTextsShareOneBufferThatIsNeverCountedOrWritten) {
  std::vector<CText> texts;
  texts.reserve(4);
  texts.emplace_back();
  texts.emplace_back(static_cast<const char*>(nullptr));
  texts.emplace_back("");
  texts.emplace_back(texts[0]);
  for (const CText& t : texts) {
    EXPECT_EQ(t.GetData(), EmptyData());
    EXPECT_EQ(t.GetLength(), 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_STREQ(t, "");
  }
  EXPECT_EQ(g_attempts, 0);

  CText e;
  e = texts[1];
  e = "";
  e = static_cast<const char*>(nullptr);
  e.Empty();
  EXPECT_EQ(e.GetBuffer(0), static_cast<const char*>(CText()));  // readable, not writable
  e.ReleaseBuffer();
  EXPECT_TRUE(e.Format("%s", ""));
  EXPECT_TRUE(e.Format("%s", ""));
  EXPECT_EQ(e.GetData(), EmptyData());
  EXPECT_TRUE(e.Left(3).IsEmpty());
  EXPECT_TRUE(e.Right(3).IsEmpty());
  EXPECT_EQ(g_attempts, 0);
  texts.clear();  // destroying empty texts frees nothing
  ExpectEmptyBufferIntact();

  // A text of characters emptied by an empty text.
  CText a("abc");
  a = CText();
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_STREQ(a, "");
  ExpectEmptyBufferIntact();
}

// The shared empty buffer lies in read-only storage: a stray write faults at once
// instead of turning every empty text into garbage.
TEST_F(CTextTest, WritingTheSharedEmptyBufferFaults) {
  EXPECT_DEATH(
      {
        CText e;
        e.GetBuffer(0)[0] = 'x';
      },
      "");
}

TEST_F(CTextTest, AssignmentReusesAPrivateBufferLargeEnough) {
  CText a("hello world");
  const CTextData* d = a.GetData();
  a = "hi";
  EXPECT_EQ(a.GetData(), d);
  EXPECT_EQ(a.GetLength(), 2);
  EXPECT_EQ(Capacity(a), 11);
  EXPECT_STREQ(a, "hi");
  a = "hello world!";  // too long: a new buffer
  EXPECT_STREQ(a, "hello world!");
  EXPECT_EQ(g_attempts, 2);

  // A copy shares, so the next assignment cannot reuse it.
  CText b(a);
  a = "x";
  EXPECT_STREQ(b, "hello world!");
  EXPECT_STREQ(a, "x");
  EXPECT_EQ(g_attempts, 3);
}

TEST_F(CTextTest, SelfAssignment) {
  CText a("hello");
  const CTextData* d = a.GetData();
  a = a;
  EXPECT_EQ(a.GetData(), d);
  EXPECT_EQ(Refs(a), 1);
  EXPECT_STREQ(a, "hello");

  a = static_cast<const char*>(a);  // its own characters
  EXPECT_STREQ(a, "hello");
  a = static_cast<const char*>(a) + 2;  // a tail of them
  EXPECT_STREQ(a, "llo");
  EXPECT_EQ(a.GetData(), d);

  CText b(a);
  b = static_cast<const char*>(b) + 1;  // shared: copied out before the old buffer goes
  EXPECT_STREQ(b, "lo");
  EXPECT_STREQ(a, "llo");

  CText e;
  e = e;
  EXPECT_EQ(e.GetData(), EmptyData());
  EXPECT_EQ(g_attempts, 2);
}

TEST_F(CTextTest, FailedAllocationsLeaveTheTextAsTheOperationSays) {
  FailNextAllocation();
  CText a("abc");  // construction: empty
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetData(), EmptyData());

  a = "abc";
  CText b(a);
  FailNextAllocation();
  b = "longer text";  // assignment: empty, the other sharer untouched
  EXPECT_TRUE(b.IsEmpty());
  EXPECT_STREQ(a, "abc");
  EXPECT_EQ(Refs(a), 1);

  FailNextAllocation();
  EXPECT_TRUE(a.Left(2).IsEmpty());
  FailNextAllocation();
  EXPECT_TRUE(a.Right(100).IsEmpty());
  EXPECT_STREQ(a, "abc");

  b = a;
  FailNextAllocation();
  EXPECT_EQ(b.GetBuffer(10), nullptr);  // GetBuffer: unchanged, still shared
  EXPECT_STREQ(b, "abc");
  EXPECT_EQ(b.GetData(), a.GetData());
  EXPECT_EQ(Refs(a), 2);

  const CTextData* d = a.GetData();
  FailNextAllocation();
  EXPECT_FALSE(a.Format("%d-%s", 42, "x"));  // Format: false, unchanged
  EXPECT_STREQ(a, "abc");
  EXPECT_EQ(a.GetData(), d);
  EXPECT_EQ(Refs(a), 2);

  // Work that needs no allocation goes on while allocations fail.
  CText c("a longer text");
  FailNextAllocation();
  c = "short";
  EXPECT_STREQ(c, "short");
  EXPECT_NE(c.GetBuffer(5), nullptr);
  g_failAfter = -1;
  ExpectEmptyBufferIntact();
}

TEST_F(CTextTest, LeftAndRightClampTheCount) {
  const CText t("Hello");
  struct Case {
    int n;
    const char* left;
    const char* right;
  };
  const Case cases[] = {
      {-3, "", ""},        {0, "", ""},           {1, "H", "o"},           {2, "He", "lo"},
      {4, "Hell", "ello"}, {5, "Hello", "Hello"}, {100, "Hello", "Hello"},
  };
  for (const Case& c : cases) {
    const CText l = t.Left(c.n), r = t.Right(c.n);
    EXPECT_STREQ(l, c.left) << c.n;
    EXPECT_STREQ(r, c.right) << c.n;
    EXPECT_EQ(l.GetLength(), static_cast<int>(std::strlen(c.left))) << c.n;
    if (*c.left == '\0') {
      EXPECT_EQ(l.GetData(), EmptyData()) << c.n;
    }
  }
  EXPECT_STREQ(t, "Hello");
}

TEST_F(CTextTest, FormatEstimatesTheLengthBeforeFormatting) {
  CText t;
  ASSERT_TRUE(t.Format("%02d%02d", 7, 5));
  EXPECT_STREQ(t, "0705");
  EXPECT_EQ(t.GetLength(), 4);
  EXPECT_GE(Capacity(t), 64);  // 32 for each integer conversion
  CText e;
  ASSERT_TRUE(e.Format("%s", ""));
  EXPECT_EQ(e.GetData(), EmptyData());  // an empty result allocates nothing

  const char* volatile none = nullptr;  // null on purpose, unknown to the compiler
  CText c;
  auto check = [&](bool ok, const char* text, int capacity) {
    EXPECT_TRUE(ok) << text;
    EXPECT_STREQ(c, text);
    EXPECT_EQ(c.GetLength(), static_cast<int>(std::strlen(text))) << text;
    EXPECT_EQ(Capacity(c), capacity) << text;
  };
  check(c.Format("%s", none), "(null)", 6);  // a null text counts 6
  check(c.Format("%s%d", none, 1), "(null)1", 38);
  check(c.Format("%s|", "abc"), "abc|", 4);
  check(c.Format("%s", ""), "", 4);      // empty: the private buffer stays
  check(c.Format("<%s>", ""), "<>", 3);  // an empty text counts 1
  check(c.Format("%8s", "ab"), "      ab", 8);
  check(c.Format("%5.2s", "abcdef"), "   ab", 5);
  check(c.Format("%-*s|", 6, "ab"), "ab    |", 7);
  check(c.Format("%.*s", 3, "abcdef"), "abc", 3);
  check(c.Format("%c%c", 'a', 'b'), "ab", 4);
  check(c.Format("100%%"), "100%", 4);
  check(c.Format("%#x", 255), "0xff", 34);
  check(c.Format("%40d", -1), "                                      -1", 40);
  check(c.Format("%ld", static_cast<long>(1) << 40), "1099511627776", 32);
  int written = 0;
  check(c.Format("%d%n", 5, &written), "5", 32);
  EXPECT_EQ(written, 1);
}

// Conversions beyond the estimate still get a buffer of the length printed.
TEST_F(CTextTest, FormatNeverTruncates) {
  CText t;
  ASSERT_TRUE(t.Format("%f|%s", 1.5, "x"));
  EXPECT_STREQ(t, "1.500000|x");
  ASSERT_TRUE(t.Format("%s %.3e %s %Lf %lld %s", "a", 12345.678, "b", 2.5L, -1234567890123LL, "c"));
  EXPECT_STREQ(t, "a 1.235e+04 b 2.500000 -1234567890123 c");
  const std::string big(1000, 'z');
  ASSERT_TRUE(t.Format("%.1000s%s", big.c_str(), "!"));
  EXPECT_EQ(t.GetLength(), 1001);
  EXPECT_EQ(t[1000], '!');
}

TEST_F(CTextTest, FormatMayUseTheTextItself) {
  CText t("abc");
  ASSERT_TRUE(t.Format("%s-%s-%s-%s-%s", static_cast<const char*>(t), static_cast<const char*>(t),
                       static_cast<const char*>(t), static_cast<const char*>(t), static_cast<const char*>(t)));
  EXPECT_STREQ(t, "abc-abc-abc-abc-abc");
}

TEST_F(CTextTest, GetBufferKeepsTheCharacters) {
  CText t("abc");
  char* p = t.GetBuffer(50);
  ASSERT_NE(p, nullptr);
  EXPECT_GE(Capacity(t), 50);
  EXPECT_STREQ(p, "abc");
  EXPECT_EQ(t.GetLength(), 3);
  std::strcpy(p, "abcdefgh");
  t.ReleaseBuffer();
  EXPECT_EQ(t.GetLength(), 8);
  EXPECT_STREQ(t, "abcdefgh");
  EXPECT_EQ(t.GetBuffer(10), p);  // private and large enough: the same buffer
  t.ReleaseBuffer(2);
  EXPECT_STREQ(t, "ab");
  EXPECT_EQ(t.GetLength(), 2);
}

TEST_F(CTextTest, CompareIsByteWise) {
  const CText t("abc");
  EXPECT_EQ(t.Compare("abc"), 0);
  EXPECT_LT(t.Compare("abd"), 0);
  EXPECT_GT(t.Compare("ab"), 0);
  EXPECT_GT(t.Compare(""), 0);
  EXPECT_GT(t.Compare(nullptr), 0);
  EXPECT_EQ(CText().Compare(nullptr), 0);
  EXPECT_GT(CText("\xE4").Compare("z"), 0);  // Windows-1252 letters above ASCII
  EXPECT_TRUE(t == "abc");
  EXPECT_TRUE("abc" == t);
  EXPECT_TRUE(t != "abd");
  EXPECT_TRUE("abd" != t);
  EXPECT_TRUE(t == CText(t));
  EXPECT_TRUE(CText() == "");
  EXPECT_EQ(t[0], 'a');
  EXPECT_EQ(t[2], 'c');
  EXPECT_EQ(t[3], '\0');
}

}  // namespace
}  // namespace qel
