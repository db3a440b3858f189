#pragma once
// Bounded text field of a row record: N characters plus terminator. Assignment
// truncates to the width and always terminates, as the fixed records expect.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace qel {

template <std::size_t N>
struct Fixed {
  char s[N + 1] = {};

  static constexpr std::size_t width = N;

  Fixed() = default;
  Fixed(const char* v) { assign(v); }  // NOLINT: records are filled from plain texts
  Fixed(std::string_view v) { assign(v); }

  Fixed& operator=(const char* v) {
    assign(v);
    return *this;
  }
  Fixed& operator=(std::string_view v) {
    assign(v);
    return *this;
  }

  void assign(const char* v) { assign(v ? std::string_view(v) : std::string_view()); }
  void assign(std::string_view v) {
    std::size_t n = v.size() < N ? v.size() : N;
    if (n) std::memmove(s, v.data(), n);
    s[n] = '\0';
  }
  void clear() { s[0] = '\0'; }

  const char* c_str() const { return s; }
  char* data() { return s; }
  operator const char*() const { return s; }  // NOLINT
  std::string_view view() const { return std::string_view(s); }
  std::size_t size() const { return std::strlen(s); }
  bool empty() const { return s[0] == '\0'; }

  bool operator==(std::string_view o) const { return view() == o; }
  bool operator==(const char* o) const { return view() == std::string_view(o ? o : ""); }
  bool operator==(const std::string& o) const { return view() == std::string_view(o); }
  template <std::size_t M>
  bool operator==(const Fixed<M>& o) const {
    return view() == o.view();
  }
};

}  // namespace qel
