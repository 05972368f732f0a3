// The field templates with the width and base constants at the call, as a
// record's code has them: optimised, that takes the straight-line code
// inlined at the call instead of the shared body, so it is tested on its
// own, against the same oracle, at every width 1 to the type's digits + 3,
// in bases 10 and 16, with a bad byte at every position of a field.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "conversions.h"
#include "fields_oracle.h"

namespace {

template <class T>
std::vector<T> samples(int base) {
  using L = std::numeric_limits<T>;
  std::vector<T> v = {0, 1, L::max(), L::min(), static_cast<T>(L::max() - 1)};
  for (T p = 1; p <= L::max() / static_cast<T>(base);) {
    p = static_cast<T>(p * static_cast<T>(base));
    // push_back, not insert: GCC 12 at -O3 misreads the latter's bounds.
    v.push_back(p);
    v.push_back(static_cast<T>(p - 1));
    v.push_back(static_cast<T>(0 - p));
  }
  std::mt19937_64 rng(static_cast<unsigned>(base) * sizeof(T));
  for (int k = 0; k < 16; ++k) v.push_back(static_cast<T>(rng() >> rng() % 64));
  return v;
}

// One constant width W and base B: every sample written, read back, and
// read with each byte replaced by one that is no digit ('/', 'g', 'G', ' ').
// Returns the first field that differs from the oracle, or "". (Plain
// compares, not an assertion each: this is instantiated at every width.)
template <class T, int B, std::size_t W>
std::string check_width() {
  const auto same = [](const char* text, T before) {
    T value = before;
    const auto r = conversions::from_chars_fixed(text, text + W, value, B);
    return oracle::Read<T>{r.ptr - text, r.ec, value} ==
           oracle::read<T>(text, text + W, B, before);
  };
  for (const T v : samples<T>(B)) {
    char field[W];
    for (char& c : field) c = '#';
    const auto w = conversions::to_chars_fixed(field, field + W, v, B);
    const auto expected = oracle::field(v, W, B);
    const std::string what = "value " + std::to_string(+v) + ", width " +
                             std::to_string(W) + ", base " + std::to_string(B);
    if (w.ptr != field + W) return what + ": ptr";
    if (!expected) {
      if (w.ec != std::errc::value_too_large ||
          std::string(field, W) != std::string(W, '#')) {
        return what + ": not too large, or written";
      }
      continue;
    }
    if (w.ec != std::errc{} || std::string(field, W) != *expected) {
      return what + ": wrote " + std::string(field, W);
    }
    if (!same(field, 0)) return what + ": read back";
    for (std::size_t at = 0; at < W; ++at) {
      for (const char bad : {'/', 'g', 'G', ' '}) {
        char text[W];
        std::copy(field, field + W, text);
        text[at] = bad;
        if (!same(text, 7)) return what + ": read " + std::string(text, W);
      }
    }
  }
  return "";
}

template <class T, int B, std::size_t... W>
std::string check_widths(std::index_sequence<W...>) {
  std::string first;
  ((first.empty() ? first = check_width<T, B, W + 1>() : first), ...);
  return first;
}

template <class T>
class FieldsConstant : public testing::Test {};
using ConstantTypes =
    testing::Types<signed char, int, unsigned, long long, unsigned long long>;
TYPED_TEST_SUITE(FieldsConstant, ConstantTypes);

TYPED_TEST(FieldsConstant, EveryWidthInBases10And16) {
  using T = TypeParam;
  constexpr std::size_t kDigits = std::numeric_limits<T>::digits10 + 1;
  using Decimal = std::make_index_sequence<kDigits + 3>;
  using Hex = std::make_index_sequence<2 * sizeof(T) + 3>;
  EXPECT_EQ((check_widths<T, 10>(Decimal{})), "");
  EXPECT_EQ((check_widths<T, 16>(Hex{})), "");
}

}  // namespace
