// Compiled, never run, by call_site_size.cmake: calls with a width and base
// known only at run time, one per function, whose sizes it reads.
#include <conversions.h>

#include <cstdint>

bool site_read_u32(const char* p, std::size_t n, std::uint32_t& v, int b) {
  return conversions::from_chars_fixed(p, p + n, v, b).ec == std::errc{};
}
bool site_write_u32(char* p, std::size_t n, std::uint32_t v, int b) {
  return conversions::to_chars_fixed(p, p + n, v, b).ec == std::errc{};
}
bool site_read_i64(const char* p, std::size_t n, std::int64_t& v, int b) {
  return conversions::from_chars_fixed(p, p + n, v, b).ec == std::errc{};
}
bool site_write_i64(char* p, std::size_t n, std::int64_t v, int b) {
  return conversions::to_chars_fixed(p, p + n, v, b).ec == std::errc{};
}
#if defined(CONVERSIONS_HEADER_ONLY)
char* site_itoa(std::int32_t a, char* buffer, std::int32_t w, std::int32_t r) {
  return conversions::my_itoa(a, buffer, w, r);
}
std::uint32_t site_atoi(const char* s, std::int32_t r) {
  return conversions::my_atoi(s, r);
}
#endif
