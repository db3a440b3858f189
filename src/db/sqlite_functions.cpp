/*
 * Gives SQLite the functions to_char and to_timestamp, which turn stored timestamp text into a
 * format picture and back. Both walk the picture with NextToken and hold the parts in a Stamp.
 * Unreadable stored text makes to_char return NULL, while input that does not fit its picture
 * makes to_timestamp raise an SQL error. SQLite keeps functions per connection, so
 * RegisterSqliteFunctions must run on each one that uses them.
 */
#include "db/sqlite_functions.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

namespace qel::db {
namespace {

struct Stamp {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
};

// Stops at the first character that is no digit, the terminator included, so a short string is not
// read past its end. On false, out may hold a part of the number.
bool Digits(const char* p, int n, int& out) {
  out = 0;
  for (int i = 0; i < n; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(p[i]))) return false;
    out = out * 10 + (p[i] - '0');
  }
  return true;
}

// The stored form: "YYYY-MM-DD[ HH:MM[:SS[.fff]]]".
bool ParseStored(const char* t, Stamp& st) {
  // The length decides what is read: from 10 the date, from 16 hour and minute, from 19 the
  // seconds. A text of 11 to 15 characters keeps time zero, and a fraction is ignored.
  std::size_t n = std::strlen(t);
  if (n < 10 || t[4] != '-' || t[7] != '-') return false;
  if (!Digits(t, 4, st.y) || !Digits(t + 5, 2, st.mo) || !Digits(t + 8, 2, st.d)) return false;
  if (n >= 16) {
    if (!Digits(t + 11, 2, st.h) || t[13] != ':' || !Digits(t + 14, 2, st.mi)) return false;
    if (n >= 19 && (t[16] != ':' || !Digits(t + 17, 2, st.s))) return false;
  }
  return true;
}

// A number with at least `width` digits, zero-padded, as "%0*d" gives it.
void AppendNumber(std::string& out, int v, int width) {
  if (v < 0) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    out += buf;
    return;
  }
  // Digits are gathered lowest first and written backwards: 305 with width 4 is stored as 5, 0, 3,
  // gets one zero in front and gives "0305". The do loop lets 0 yield a digit.
  char digits[12];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  for (int i = n; i < width; ++i) out += '0';
  while (n > 0) out += digits[--n];
}

enum Tok { kYear, kMonth, kDay, kHour, kMinute, kSecond, kLiteral };

// Moves f past what it recognised, in either case. It must not be called at the end of the
// picture, since a literal steps one character on. Partial words such as "yy" or "hh" pass as
// literals.
Tok NextToken(const char*& f) {
  auto is = [&](const char* w) { return strncasecmp(f, w, std::strlen(w)) == 0; };
  if (is("yyyy")) {
    f += 4;
    return kYear;
  }
  if (is("hh24")) {
    f += 4;
    return kHour;
  }
  if (is("mm")) {
    f += 2;
    return kMonth;
  }
  if (is("dd")) {
    f += 2;
    return kDay;
  }
  if (is("mi")) {
    f += 2;
    return kMinute;
  }
  if (is("ss")) {
    f += 2;
    return kSecond;
  }
  ++f;
  return kLiteral;
}

bool Valid(const Stamp& s) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (s.y < 1 || s.mo < 1 || s.mo > 12 || s.d < 1) return false;
  bool leap = (s.y % 4 == 0 && s.y % 100 != 0) || s.y % 400 == 0;
  // February has 29 days in 2024 and 2000, but 28 in 1900.
  int dim = days[s.mo - 1] + (s.mo == 2 && leap ? 1 : 0);
  return s.d <= dim && s.h < 24 && s.mi < 60 && s.s < 60;
}

void ToChar(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const char* f = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  Stamp st;
  if (!t || !f || !ParseStored(t, st)) {
    sqlite3_result_null(ctx);
    return;
  }
  std::string out;
  out.reserve(std::strlen(f) + 4);
  while (*f) {
    // NextToken moves f, so the start is kept for copying a literal.
    const char* start = f;
    switch (NextToken(f)) {
      case kYear: AppendNumber(out, st.y, 4); break;
      case kMonth: AppendNumber(out, st.mo, 2); break;
      case kDay: AppendNumber(out, st.d, 2); break;
      case kHour: AppendNumber(out, st.h, 2); break;
      case kMinute: AppendNumber(out, st.mi, 2); break;
      case kSecond: AppendNumber(out, st.s, 2); break;
      case kLiteral: out += *start; break;
    }
  }
  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because out ends with this call.
  sqlite3_result_text(ctx, out.c_str(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

// Example: "05.03.2024" with "dd.mm.yyyy" gives "2024-03-05 00:00:00". NULL or empty input gives
// NULL.
void ToTimestamp(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  const char* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const char* f = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
  if (!t || !*t) {
    sqlite3_result_null(ctx);
    return;
  }
  Stamp st;
  // Month and day default to 1 when the picture lacks them; the year stays 0, which Valid refuses.
  st.d = 1;
  st.mo = 1;
  bool ok = true;
  while (*f && ok) {
    Tok k = NextToken(f);
    int width = k == kYear ? 4 : 2;
    int* field = nullptr;
    switch (k) {
      case kYear: field = &st.y; break;
      case kMonth: field = &st.mo; break;
      case kDay: field = &st.d; break;
      case kHour: field = &st.h; break;
      case kMinute: field = &st.mi; break;
      case kSecond: field = &st.s; break;
      case kLiteral:
        // A literal skips one input character without comparing it, so "05/03/2024" also fits
        // "dd.mm.yyyy".
        if (*t) ++t;
        continue;
    }
    ok = std::strlen(t) >= static_cast<std::size_t>(width) && Digits(t, width, *field);
    t += ok ? width : 0;
  }
  // Input left over is an error, as is a picture field with too few digits left for it.
  if (!ok || *t || !Valid(st)) {
    sqlite3_result_error(ctx, "date format picture ends before converting entire input string or value out of range",
                         -1);
    return;
  }
  std::string out;
  out.reserve(20);
  AppendNumber(out, st.y, 4);
  out += '-';
  AppendNumber(out, st.mo, 2);
  out += '-';
  AppendNumber(out, st.d, 2);
  out += ' ';
  AppendNumber(out, st.h, 2);
  out += ':';
  AppendNumber(out, st.mi, 2);
  out += ':';
  AppendNumber(out, st.s, 2);
  sqlite3_result_text(ctx, out.c_str(), static_cast<int>(out.size()), SQLITE_TRANSIENT);
}

}  // namespace

void RegisterSqliteFunctions(sqlite3* db) {
  // Deterministic holds because both results depend on the arguments alone; SQLite may then reuse
  // a result or allow the functions in an index.
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "to_char", 2, flags, nullptr, ToChar, nullptr, nullptr);
  sqlite3_create_function(db, "to_timestamp", 2, flags, nullptr, ToTimestamp, nullptr, nullptr);
}

}  // namespace qel::db
