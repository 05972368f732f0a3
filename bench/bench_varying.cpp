// The field templates with widths known only at run time, as a reader of a
// file whose layout comes from a schema has them, linked plainly: each call
// takes its width from the input, chosen at random, so that no branch on it
// can be predicted. Beside them, std::to_chars with the same '0' padding
// and std::from_chars with the same checks, and fmt::format_int padded.
// Also a signed 64-bit field of 11 characters, with random signs and with
// all values positive: the sign should cost no unpredictable branch.
//
//   bench_varying [google benchmark flags]
//   bench_varying --count CALLS   (for callgrind.sh)
#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <type_traits>
#include <vector>

#include "conversions.h"
#include "harness.h"

namespace {

using bench::g_buffer;
using bench::kInputs;
using bench::kStride;

// Input i: a value that fits its width, the width, and the value's text at
// that width ('0'-padded after any '-'), kStride bytes apart.
template <class T>
struct Varying {
  std::vector<T> values;
  std::vector<std::size_t> widths;
  std::vector<char> texts;
  int base;
  const char* text(std::size_t i) const { return &texts[i * kStride]; }

  // Widths low..high at random; Sign 0: all positive, 1: random signs.
  Varying(int base, std::size_t low, std::size_t high, int sign, unsigned seed)
      : base(base) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<std::size_t> width(low, high);
    texts.assign(kInputs * kStride, 0);
    for (std::size_t i = 0; i < kInputs; ++i) {
      const std::size_t w = width(rng);
      const bool negative = std::is_signed_v<T> && sign == 1 && rng() % 2;
      // Magnitudes of up to w digits (w - 1 with a '-'), of random size.
      const std::size_t digits = w - (negative ? 1 : 0);
      using U = std::make_unsigned_t<T>;
      U top = 1;  // base^digits, 0 when that passes U
      for (std::size_t k = 0; k < digits && top != 0; ++k) {
        top = top <= U(~U{0}) / U(base) ? static_cast<U>(top * U(base)) : 0;
      }
      auto magnitude = static_cast<U>(rng() >> (rng() % 64));
      if (top != 0) magnitude = static_cast<U>(magnitude % top);
      if constexpr (std::is_signed_v<T>) {
        magnitude = static_cast<U>(magnitude & (U(~U{0}) >> 1));
      }
      const T v =
          negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
      values.push_back(v);
      widths.push_back(w);
      char* s = &texts[i * kStride];
      if (conversions::to_chars_fixed(s, s + w, v, base).ec != std::errc{}) {
        std::abort();
      }
    }
  }
};

const Varying<std::uint32_t> u32(10, 1, 10, 0, 1);
const Varying<std::uint64_t> u64(10, 1, 20, 0, 2);
const Varying<std::uint32_t> hex(16, 1, 8, 0, 3);
const Varying<std::int64_t> mixed(10, 11, 11, 1, 4);
const Varying<std::int64_t> positive(10, 11, 11, 0, 5);

// The library, one call with a run-time width and base.
template <class T, const Varying<T>& In>
std::uintptr_t write_fixed(std::size_t i) {
  return static_cast<std::uintptr_t>(
      conversions::to_chars_fixed(g_buffer, g_buffer + In.widths[i],
                                  In.values[i], In.base)
          .ec);
}
template <class T, const Varying<T>& In>
std::uintptr_t read_fixed(std::size_t i) {
  T value = 0;
  const char* s = In.text(i);
  const auto r =
      conversions::from_chars_fixed(s, s + In.widths[i], value, In.base);
  return r.ec == std::errc{} ? static_cast<std::uintptr_t>(value) : 1;
}

// The same field from digits that a peer made: the sign first, then '0's.
std::uintptr_t place(const char* digits, std::size_t n, bool negative,
                     std::size_t width) {
  if (n + (negative ? 1 : 0) > width) return 1;  // too large
  char* out = g_buffer;
  if (negative) *out++ = '-';
  const std::size_t pad = width - n - (negative ? 1 : 0);
  std::memset(out, '0', pad);
  std::memcpy(out + pad, digits, n);
  return 0;
}
template <class T>
auto magnitude(T v) {
  using U = std::make_unsigned_t<T>;
  return v < 0 ? static_cast<U>(0 - static_cast<U>(v)) : static_cast<U>(v);
}
template <class T, const Varying<T>& In>
std::uintptr_t write_std(std::size_t i) {
  char digits[24];
  const T v = In.values[i];
  const char* end =
      std::to_chars(digits, digits + sizeof digits, magnitude(v), In.base).ptr;
  return place(digits, static_cast<std::size_t>(end - digits), v < 0,
               In.widths[i]);
}
template <class T, const Varying<T>& In>
std::uintptr_t write_fmt(std::size_t i) {
  const T v = In.values[i];
  const fmt::format_int f(magnitude(v));
  return place(f.data(), f.size(), v < 0, In.widths[i]);
}
template <class T, const Varying<T>& In>
std::uintptr_t read_std(std::size_t i) {
  T value = 0;
  const char* s = In.text(i);
  const char* last = s + In.widths[i];
  const auto r = std::from_chars(s, last, value, In.base);
  return r.ec == std::errc{} && r.ptr == last
             ? static_cast<std::uintptr_t>(value)
             : 1;
}

template <class T, const Varying<T>& In>
void add_row(std::vector<bench::Case>& all, const std::string& row,
             bool with_fmt) {
  using bench::make_case;
  all.push_back(make_case<write_fixed<T, In>>("write", "to_chars_fixed", row));
  all.push_back(make_case<write_std<T, In>>("write", "to_chars+pad", row));
  if (with_fmt) {
    all.push_back(make_case<write_fmt<T, In>>("write", "format_int+pad", row));
  }
  all.push_back(make_case<read_fixed<T, In>>("read", "from_chars_fixed", row));
  all.push_back(make_case<read_std<T, In>>("read", "from_chars", row));
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::Case> all;
  add_row<std::uint32_t, u32>(all, "u32 w1-10", true);
  add_row<std::uint64_t, u64>(all, "u64 w1-20", true);
  add_row<std::uint32_t, hex>(all, "u32 hex w1-8", false);
  add_row<std::int64_t, mixed>(all, "i64 w11 +-", true);
  add_row<std::int64_t, positive>(all, "i64 w11 +", true);
  return bench::main(argc, argv, all);
}
