// Compiled by field_types_test.cmake, which expects each build to fail: a
// field template called with FIELD_TYPE, a type it refuses, or (below
// C++17) called at all. The error must name this file's calls.
#include <conversions.h>

enum class Color { red };

#if defined(FIELD_TYPE)
bool write(char* first, char* last, FIELD_TYPE value) {
  return conversions::to_chars_fixed(first, last, value).ec == std::errc{};
}
bool read(const char* first, const char* last, FIELD_TYPE& value) {
  return conversions::from_chars_fixed(first, last, value).ec == std::errc{};
}
#else
void below_cpp17(char* first, char* last, int value) {
  conversions::to_chars_fixed(first, last, value);
}
#endif
