// The definitions behind conversions.h: the kernels, the field templates, and
// the four routines. Include conversions.h, not this file.
//
// The routines are compiled once by the library's source file, which defines
// CONVERSIONS_DEFINE_ROUTINES, or inline into every user in header-only mode
// (CONVERSIONS_HEADER_ONLY). The kernels and the templates are inline in both
// modes. The helpers are in conversions::detail, not in an anonymous
// namespace, so that every translation unit shares one copy of each.
//
// One core serves every routine: one writer (a width's digits in a radix,
// the padding, the fit check) under my_itoa and to_chars_fixed, and one
// reader under my_atoi and from_chars_fixed. Each has one place that tells a
// width and radix known at compile time, which take straight-line code
// inlined at the call site, from a run-time width, which takes one shared
// out-of-line body per type: put_number and read_number, below.
//
// The file reads top down: bytes and words, digits, writing, reversal,
// reading, then the public routines and templates. It needs C++17; the
// library itself is built as C++20.
#ifndef CONVERSIONS_INL_H
#define CONVERSIONS_INL_H

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "conversions.h"

// GCC and Clang get their builtins and attributes; any other compiler takes
// the plain C++ paths. Defining CONVERSIONS_PORTABLE forces the plain paths,
// so that GCC and Clang build and test them too.
#if defined(__GNUC__) && !defined(CONVERSIONS_PORTABLE)
#define CONVERSIONS_GNU 1
#define CONVERSIONS_NOINLINE [[gnu::noinline]]
#define CONVERSIONS_ALWAYS_INLINE [[gnu::always_inline]]
#define CONVERSIONS_INLINE_LAMBDA __attribute__((always_inline))
#define CONVERSIONS_UNROLL _Pragma("GCC unroll 16")
// Whether the optimiser knows x as a constant where the call is inlined.
// Asked only where a routine picks between straight-line code inlined for
// a constant width and radix and its shared out-of-line body for run-time
// ones: put_number (to_chars_fixed), read_number (from_chars_fixed), and
// my_itoa and my_atoi in header-only mode. Without the builtin every call
// takes the shared body.
#define CONVERSIONS_KNOWN(x) __builtin_constant_p(x)
#else
#define CONVERSIONS_GNU 0
#define CONVERSIONS_NOINLINE
#define CONVERSIONS_ALWAYS_INLINE
#define CONVERSIONS_INLINE_LAMBDA
#define CONVERSIONS_UNROLL
#define CONVERSIONS_KNOWN(x) false
#endif
// x86-64 with SSE2 (all of it, unless a build turns SSE off, as kernels do)
// takes 16-byte vector kernels; BMI2, where the compiler targets it, moves
// hex nibbles with pdep and pext. Everything else takes SWAR words.
#if CONVERSIONS_GNU && defined(__x86_64__) && defined(__SSE2__)
#define CONVERSIONS_SSE2 1
#include <emmintrin.h>
#else
#define CONVERSIONS_SSE2 0
#endif
// SSSE3 and SSE4.1 (x86-64-v2 and up, where the compiler targets them) add
// byte and word multiply-adds, which read checked fields in fewer steps.
#if CONVERSIONS_SSE2 && defined(__SSSE3__) && defined(__SSE4_1__)
#define CONVERSIONS_SSE41 1
#include <smmintrin.h>
#else
#define CONVERSIONS_SSE41 0
#endif
#if CONVERSIONS_GNU && defined(__x86_64__) && defined(__BMI2__)
#define CONVERSIONS_BMI2 1
#else
#define CONVERSIONS_BMI2 0
#endif
// Whether truncate converts in hardware: on 64-bit targets (one instruction)
// and on 32-bit x86 (x87's fistp, between two loads of its control word).
// Other 32-bit targets call a runtime helper, which costs more than
// truncate's integer-only path and may raise inexact for whole values; they
// take that path.
#if CONVERSIONS_GNU && (UINTPTR_MAX > 0xffffffffu || defined(__i386__))
#define CONVERSIONS_FLOAT_TO_INT64 1
#else
#define CONVERSIONS_FLOAT_TO_INT64 0
#endif
// In header-only mode my_itoa and my_atoi are forced inline, so that a
// constant width or radix leaves only its own code at the call site, and a
// run-time one only the checks and a call.
#if CONVERSIONS_GNU && defined(CONVERSIONS_HEADER_ONLY)
#define CONVERSIONS_DISPATCH [[gnu::always_inline]]
#else
#define CONVERSIONS_DISPATCH
#endif
#if defined(__cpp_lib_is_constant_evaluated)
#define CONVERSIONS_CONSTANT_EVALUATED() std::is_constant_evaluated()
#else
#define CONVERSIONS_CONSTANT_EVALUATED() false
#endif

namespace conversions {
namespace detail {

// A test build defines CONVERSIONS_COUNT_PLAIN_LOOPS to count the runs of the
// plain one-digit-per-step loops, and so to see that the fast paths are taken
// wherever they should be: a fast path that quietly stopped being taken would
// still give the right bytes.
#if defined(CONVERSIONS_COUNT_PLAIN_LOOPS)
inline long plain_loops = 0;
#define CONVERSIONS_PLAIN_LOOP()                                  \
  do {                                                            \
    if (!CONVERSIONS_CONSTANT_EVALUATED()) ++detail::plain_loops; \
  } while (false)
#else
#define CONVERSIONS_PLAIN_LOOP() static_cast<void>(0)
#endif

// ---------------------------------------------------------------------------
// Bytes and words
//
// The kernels work on SWAR words: eight characters in a 64-bit integer, the
// character at the lowest address in the low byte, whatever the target's
// byte order. Words are moved with memcpy, which is how to load and store
// unaligned bytes without aliasing trouble; compilers make it one
// instruction.
// ---------------------------------------------------------------------------

#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__)
inline constexpr bool kBigEndian = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__;
#else
inline constexpr bool kBigEndian = false;  // MSVC: little-endian targets only
#endif

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;  // 1 in each byte
inline constexpr std::uint64_t kZeros = 0x30 * kOnes;        // eight '0's

// One instruction with GCC and Clang; plain shifts elsewhere.
inline std::uint64_t byte_swap(std::uint64_t w) noexcept {
#if CONVERSIONS_GNU
  return __builtin_bswap64(w);
#else
  w = (w & 0x00ff00ff00ff00ffu) << 8 | (w >> 8 & 0x00ff00ff00ff00ffu);
  w = (w & 0x0000ffff0000ffffu) << 16 | (w >> 16 & 0x0000ffff0000ffffu);
  return w << 32 | w >> 32;
#endif
}
inline std::uint32_t byte_swap(std::uint32_t w) noexcept {
  return static_cast<std::uint32_t>(byte_swap(std::uint64_t{w}) >> 32);
}
inline std::uint16_t byte_swap(std::uint16_t w) noexcept {
  return static_cast<std::uint16_t>(w << 8 | w >> 8);
}
inline std::uint8_t byte_swap(std::uint8_t w) noexcept { return w; }

template <class Word>
CONVERSIONS_ALWAYS_INLINE inline Word load_le(const char* p) noexcept {
  Word w;
  std::memcpy(&w, p, sizeof w);
  if constexpr (kBigEndian) w = byte_swap(w);
  return w;
}
template <class Word>
CONVERSIONS_ALWAYS_INLINE inline void store_le(char* p, Word w) noexcept {
  if constexpr (kBigEndian) w = byte_swap(w);
  std::memcpy(p, &w, sizeof w);
}

// The low n bytes of w stored at p, 1 <= n <= 8, and the n bytes at p
// loaded into the low bytes of a word, its other bytes 0. Two accesses of
// the largest power of two up to n, one at p and one ending at p + n, which
// overlap where n is not a power of two: three sizes to choose from, and
// nothing outside [p, p + n) touched. A constant n folds to its accesses.
CONVERSIONS_ALWAYS_INLINE inline void store_n(char* p, std::size_t n,
                                              std::uint64_t w) noexcept {
  if (n == 8) {
    store_le(p, w);
  } else if (n >= 4) {
    store_le(p, static_cast<std::uint32_t>(w));
    store_le(p + n - 4, static_cast<std::uint32_t>(w >> (8 * (n - 4))));
  } else if (n >= 2) {
    store_le(p, static_cast<std::uint16_t>(w));
    store_le(p + n - 2, static_cast<std::uint16_t>(w >> (8 * (n - 2))));
  } else {
    *p = static_cast<char>(w);
  }
}
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t load_n(const char* p,
                                                      std::size_t n) noexcept {
  // The second access repeats bytes of the first; or-ing it in is exact.
  if (n == 8) return load_le<std::uint64_t>(p);
  if (n >= 4) {
    return load_le<std::uint32_t>(p) |
           std::uint64_t{load_le<std::uint32_t>(p + n - 4)} << (8 * (n - 4));
  }
  if (n >= 2) {
    return load_le<std::uint16_t>(p) |
           std::uint64_t{load_le<std::uint16_t>(p + n - 2)} << (8 * (n - 2));
  }
  return static_cast<unsigned char>(*p);
}

// ---------------------------------------------------------------------------
// Digits
//
// Two alphabets share one rule: the digit of value d is '0' + d below 10 and
// letter + d - 10 from 10 on (its low 8 bits). my_itoa's letter is ':', so
// that every digit is 48 + d and 10..15 are ':'..'?'; the field templates'
// is 'a' (or 'A'). Reading, a character's value in my_atoi's alphabet is its
// code as a signed 8-bit number, minus 48; in the fields' it is 0..35 for
// '0'..'9' and either case of 'a'..'z', 36 or more for anything else.
// ---------------------------------------------------------------------------

constexpr char digit_char(std::uint32_t d, char letter) noexcept {
  const auto gap = static_cast<std::uint32_t>(letter - ':');
  const std::uint32_t code = 48u + d + (d >= 10 ? gap : 0);
  return static_cast<char>(static_cast<unsigned char>(code));
}

// Letters false: my_atoi's alphabet, modulo 2^32, for any byte. Going through
// unsigned char keeps plain char's signedness out. Letters true: the
// fields'; setting bit 5 makes 'A'..'Z' 'a'..'z' and moves no other
// character into either range.
template <bool Letters>
constexpr std::uint32_t digit_value(char c) noexcept {
  const unsigned code = static_cast<unsigned char>(c);
  if constexpr (!Letters) {
    return static_cast<std::uint32_t>(static_cast<std::int8_t>(code)) - 48u;
  } else {
    if (code - '0' < 10) return code - '0';
    const unsigned letter = (code | 0x20u) - 'a';
    return letter < 26 ? letter + 10 : 36;
  }
}

// 10^k for k < 20, the digit counts of the largest magnitudes, and the
// "00".."99" pairs, first digit first. Plain arrays in a struct, so that the
// header needs no <array>.
struct PowersOf10 {
  std::uint64_t at[20];
};
inline constexpr PowersOf10 kPowersOf10 = [] {
  PowersOf10 powers{};
  std::uint64_t p = 1;
  for (auto& power : powers.at) {
    power = p;
    p *= 10;
  }
  return powers;
}();
inline constexpr std::uint32_t kTenTo8 = 100000000u;
inline constexpr std::uint64_t kTenTo16 = 10000000000000000u;

struct DigitPairs {
  char at[200];
};
inline constexpr DigitPairs kDigitPairs = [] {
  DigitPairs pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs.at[2 * i] = static_cast<char>('0' + i / 10);
    pairs.at[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

template <class U>
inline constexpr std::size_t kDecimalDigits = sizeof(U) == 4 ? 10 : 20;
template <class U>
inline constexpr std::size_t kHexDigits = 2 * sizeof(U);

// Whether v has at most width digits in base (a base below 2 holds only 0).
template <class U>
CONVERSIONS_ALWAYS_INLINE constexpr bool fits(U v, std::size_t width,
                                              std::uint32_t base) noexcept {
  if (base == 10) {
    return width >= kDecimalDigits<U> || v < kPowersOf10.at[width];
  }
  if (base == 16) return width >= kHexDigits<U> || v >> (4 * width) == 0;
  if (base < 2) return v == 0;
  for (; width > 0 && v != 0; --width) v /= base;
  return v == 0;
}

// ---------------------------------------------------------------------------
// Writing
//
// A width is known before the first digit is made, so the digits come in
// reading order, straight into a word, and exact stores write them: no
// loop, no reversal. Decimal words come from the pair table; hex words from
// moving each nibble into a byte.
// ---------------------------------------------------------------------------

// The N decimal digits of v < 10^N, N <= 8, as a word: the first digit in
// the low byte, 0 bytes above the last. Below 10^4, v / 100 is
// (v * 5243) >> 19: the compiler, not knowing the bound, cannot use that.
template <std::size_t N>
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t decimal_word(
    std::uint32_t v) noexcept {
  // Where the last two and the last four digits start; 0 where N is too
  // small for them to be used.
  constexpr unsigned kLastTwo = N >= 2 ? 8 * (N - 2) : 0;
  constexpr unsigned kLastFour = N >= 4 ? 8 * (N - 4) : 0;
  if constexpr (N == 1) {
    return v + std::uint64_t{'0'};
  } else if constexpr (N == 2) {
    return load_le<std::uint16_t>(&kDigitPairs.at[2 * std::size_t{v}]);
  } else if constexpr (N <= 4) {
    const std::uint32_t high = (v * 5243) >> 19;
    return decimal_word<N - 2>(high) | decimal_word<2>(v - high * 100)
                                           << kLastTwo;
  } else if constexpr (N <= 6) {
    // v / 10^4 and v / 100 side by side, not one from the other: a shorter
    // chain of multiplications.
    const std::uint32_t high = v / 10000;
    const std::uint32_t middle = v / 100;
    return decimal_word<N - 4>(high) |
           decimal_word<2>(middle - high * 100) << kLastFour |
           decimal_word<2>(v - middle * 100) << kLastTwo;
  } else {
    const std::uint32_t high = v / 10000;
    return decimal_word<N - 4>(high) | decimal_word<4>(v - high * 10000)
                                           << kLastFour;
  }
}

// Hex digit bytes from a word of nibbles, one per byte at the bytes that
// ones marks: '0' + nibble, and gap = letter - ':' more for 10..15. A nibble
// of 10 or more carries into bit 4 once 6 is added: that bit, moved down,
// picks the bytes that take the gap.
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t hex_digits(
    std::uint64_t nibbles, std::uint64_t ones, std::uint32_t gap) noexcept {
  return nibbles + 0x30 * ones + ((nibbles + 6 * ones) >> 4 & ones) * gap;
}
// The two nibbles of a byte v, the high one in the low byte.
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t nibble_pair(
    std::uint64_t v) noexcept {
  return (v >> 4) | (v & 15) << 8;
}
// The N hex digits of v < 16^N, N <= 8, as decimal_word has them: the eight
// nibbles spread one per byte, least significant first (pdep does it in
// one), then byte-swapped, and v's leading '0' digits shifted out.
template <std::size_t N>
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t hex_word(
    std::uint32_t v, std::uint32_t gap) noexcept {
  if constexpr (N == 1) {
    return hex_digits(v, 1, gap);
  } else if constexpr (N == 2) {
    return hex_digits(nibble_pair(v), 0x0101, gap);
  } else if constexpr (N <= 4) {
    const std::uint64_t nibbles = nibble_pair(v >> 8) | nibble_pair(v & 255)
                                                            << 16;
    return hex_digits(nibbles, 0x01010101, gap) >> (8 * (4 - N));
  } else {
#if CONVERSIONS_BMI2
    std::uint64_t w = __builtin_ia32_pdep_di(v, 0x0f0f0f0f0f0f0f0fu);
#else
    std::uint64_t w = v;
    w = (w | w << 16) & 0x0000ffff0000ffffu;
    w = (w | w << 8) & 0x00ff00ff00ff00ffu;
    w = (w | w << 4) & 0x0f0f0f0f0f0f0f0fu;
#endif
    return byte_swap(hex_digits(w, kOnes, gap)) >> (8 * (8 - N));
  }
}

template <std::uint32_t Radix, std::size_t N>
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t digits_word(
    std::uint32_t v, std::uint32_t gap) noexcept {
  if constexpr (Radix == 10) {
    return decimal_word<N>(v);
  } else {
    return hex_word<N>(v, gap);
  }
}

// The sixteen decimal digits of v < 10^16, the first in the low byte, as a
// 16-byte vector: the two runs of eight in 64-bit lanes, split into fours
// (pmuludq by 2^40 / 10^4), twos and ones (pmulhuw by 2^19 / 100 and
// 2^16 / 10, exact below 10^4 and 100), each quotient beside its remainder
// in digit order, then '0' added to every byte.
#if CONVERSIONS_SSE2
CONVERSIONS_ALWAYS_INLINE inline __m128i decimal16_vector(
    std::uint64_t v) noexcept {
  const auto high = static_cast<long long>(v / kTenTo8);
  const auto low = static_cast<long long>(v % kTenTo8);
  const __m128i eights = _mm_set_epi64x(low, high);
  const __m128i fours_high =
      _mm_srli_epi64(_mm_mul_epu32(eights, _mm_set1_epi32(109951163)), 40);
  const __m128i fours_low =
      _mm_sub_epi32(eights, _mm_mul_epu32(fours_high, _mm_set1_epi32(10000)));
  const __m128i fours = _mm_or_si128(fours_high, _mm_slli_epi64(fours_low, 32));
  const __m128i twos_high =
      _mm_srli_epi16(_mm_mulhi_epu16(fours, _mm_set1_epi16(5243)), 3);
  const __m128i twos_low =
      _mm_sub_epi16(fours, _mm_mullo_epi16(twos_high, _mm_set1_epi16(100)));
  const __m128i twos = _mm_or_si128(twos_high, _mm_slli_epi32(twos_low, 16));
  const __m128i ones_high = _mm_mulhi_epu16(twos, _mm_set1_epi16(6554));
  const __m128i ones_low =
      _mm_sub_epi16(twos, _mm_mullo_epi16(ones_high, _mm_set1_epi16(10)));
  const __m128i ones = _mm_or_si128(ones_high, _mm_slli_epi16(ones_low, 8));
  return _mm_add_epi8(ones, _mm_set1_epi8('0'));
}
#endif

// Writes v < Radix^N, Radix 10 or 16, as exactly N digits at out (N up to
// 20 decimal or 16 hex digits):
// up to eight from one word; more as the digits above the low eight (or,
// past sixteen, the low sixteen) and then those, each part by this same
// code.
template <std::uint32_t Radix, std::size_t N, class U>
CONVERSIONS_ALWAYS_INLINE inline void put_digits(char* out, U v,
                                                 std::uint32_t gap) noexcept {
  static_assert(N >= 1 && N <= (Radix == 10 ? 20 : 16));
  if constexpr (N <= 8) {
    store_n(out, N, digits_word<Radix, N>(static_cast<std::uint32_t>(v), gap));
  } else if constexpr (N <= 16) {
    if constexpr (Radix == 16) {
      std::uint32_t high = 0;  // a 32-bit value has only '0's there
      if constexpr (sizeof(U) > 4) high = static_cast<std::uint32_t>(v >> 32);
      put_digits<16, N - 8>(out, high, gap);
      store_le(out + N - 8, hex_word<8>(static_cast<std::uint32_t>(v), gap));
    } else {
#if CONVERSIONS_SSE2
      if constexpr (N == 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), decimal16_vector(v));
        return;
      }
#endif
      put_digits<10, N - 8>(out, v / kTenTo8, gap);
      store_le(out + N - 8,
               decimal_word<8>(static_cast<std::uint32_t>(v % kTenTo8)));
    }
  } else {
    put_digits<Radix, N - 16>(out, std::uint64_t{v} / kTenTo16, gap);
    put_digits<Radix, 16>(out + N - 16, std::uint64_t{v} % kTenTo16, gap);
  }
}

// Any radix: the width digits of v at out, one division per digit, '0's
// once v is used up, most significant first, or with Reversed least
// significant first; returns what is left of v, not 0 when it did not fit
// (its digits above the width are dropped). The one slow writer.
template <bool Reversed = false, class U>
CONVERSIONS_ALWAYS_INLINE constexpr U put_digits_loop(char* out,
                                                      std::size_t width, U v,
                                                      std::uint32_t base,
                                                      char letter) noexcept {
  CONVERSIONS_PLAIN_LOOP();
  char* const end = out + width;
  char* p = Reversed ? out : end;
  // A power of two divides by a shift: cheaper to go on than to test for
  // the end of v (which then only gives '0' digits).
  const bool shifts = (base & (base - 1)) == 0;
  for (; p != (Reversed ? end : out) && (shifts || v != 0); v /= base) {
    const char digit = digit_char(static_cast<std::uint32_t>(v % base), letter);
    if constexpr (Reversed) {
      *p++ = digit;
    } else {
      *--p = digit;
    }
  }
  if constexpr (Reversed) {
    while (p != end) *p++ = '0';
  } else {
    while (p != out) *--p = '0';
  }
  return v;
}

// Calls f with the width as a std::integral_constant, for widths 1 to Max
// (Max <= 20), and with 0 for any other width: the one switch on a width,
// which folds away where the width is a constant.
template <std::size_t Max, class F>
CONVERSIONS_ALWAYS_INLINE inline auto with_width(std::size_t width,
                                                 F&& f) noexcept {
#define CONVERSIONS_WIDTH_CASE(n)                           \
  case (n):                                                 \
    if constexpr ((n) <= Max) {                             \
      return f(std::integral_constant<std::size_t, (n)>{}); \
    }                                                       \
    break;
  switch (width) {
    CONVERSIONS_WIDTH_CASE(1)
    CONVERSIONS_WIDTH_CASE(2)
    CONVERSIONS_WIDTH_CASE(3)
    CONVERSIONS_WIDTH_CASE(4)
    CONVERSIONS_WIDTH_CASE(5)
    CONVERSIONS_WIDTH_CASE(6)
    CONVERSIONS_WIDTH_CASE(7)
    CONVERSIONS_WIDTH_CASE(8)
    CONVERSIONS_WIDTH_CASE(9)
    CONVERSIONS_WIDTH_CASE(10)
    CONVERSIONS_WIDTH_CASE(11)
    CONVERSIONS_WIDTH_CASE(12)
    CONVERSIONS_WIDTH_CASE(13)
    CONVERSIONS_WIDTH_CASE(14)
    CONVERSIONS_WIDTH_CASE(15)
    CONVERSIONS_WIDTH_CASE(16)
    CONVERSIONS_WIDTH_CASE(17)
    CONVERSIONS_WIDTH_CASE(18)
    CONVERSIONS_WIDTH_CASE(19)
    CONVERSIONS_WIDTH_CASE(20)
    default: break;
  }
#undef CONVERSIONS_WIDTH_CASE
  return f(std::integral_constant<std::size_t, 0>{});
}

// '0' in the n bytes at out, by 8-byte stores that may run up to 7 bytes
// past them, into the digits that follow, which are at least eight and are
// written afterwards. A loop with no call, so that the body that pads keeps
// no register across one: the asm hides that the bytes are all '0', or GCC
// would make the loop a call of memset. (Inlined at a call site, such a
// loop of unknown count over a caller's array reads to GCC as overflowing
// it, so the constant widths above pad with memset, which folds.)
CONVERSIONS_ALWAYS_INLINE inline void pad_zeros(char* out,
                                                std::size_t n) noexcept {
  std::uint64_t zeros = kZeros;
#if CONVERSIONS_GNU
  asm("" : "+r"(zeros));
#endif
  for (std::size_t i = 0; i < n; i += 8) store_le(out + i, zeros);
}

// A field wider than digits: '0's in front, and out and width moved to the
// digits. memset at a constant width, where it folds to a few stores;
// pad_zeros at a run-time one.
template <bool Constant>
CONVERSIONS_ALWAYS_INLINE inline void pad_front(char*& out, std::size_t& width,
                                                std::size_t digits) noexcept {
  if (width <= digits) return;
  if (Constant) {
    std::memset(out, '0', width - digits);
  } else {
    pad_zeros(out, width - digits);
  }
  out += width - digits;
  width = digits;
}

// Radix 10 or 16 at a constant width: that width's straight-line code.
// Widths past the largest magnitude's digits are '0' padding and then
// those digits.
template <std::uint32_t Radix, class U>
CONVERSIONS_ALWAYS_INLINE inline void put_fixed(char* out, std::size_t width,
                                                U v,
                                                std::uint32_t gap) noexcept {
  constexpr std::size_t kDigits =
      Radix == 10 ? kDecimalDigits<U> : kHexDigits<U>;
  pad_front<true>(out, width, kDigits);
  with_width<kDigits>(width, [&](auto n) CONVERSIONS_INLINE_LAMBDA {
    if constexpr (n() > 0) put_digits<Radix, n()>(out, v, gap);
  });
}

// Radix 10 or 16 at a run-time width, branch-light: the digits of the
// width's size class (2, 4, 8, 16 or 20 digits) made at once,
// those of the width kept, and written with store_n's overlapping stores.
// Widths past the largest magnitude's digits are '0' padding first.
template <std::uint32_t Radix, class U>
CONVERSIONS_ALWAYS_INLINE inline void put_varying(char* out, std::size_t width,
                                                  U v,
                                                  std::uint32_t gap) noexcept {
  pad_front<false>(out, width, Radix == 10 ? kDecimalDigits<U> : kHexDigits<U>);
  // Up to eight digits hold a value of 32 bits.
  const auto low = static_cast<std::uint32_t>(v);
  if (width <= 2) {
    store_n(out, width, digits_word<Radix, 2>(low, gap) >> (8 * (2 - width)));
  } else if (width <= 4) {
    store_n(out, width, digits_word<Radix, 4>(low, gap) >> (8 * (4 - width)));
  } else if (width <= 8) {
    store_n(out, width, digits_word<Radix, 8>(low, gap) >> (8 * (8 - width)));
  } else if constexpr (Radix == 16) {
    // The low eight digits, and the high word's digits above them.
    const auto high = static_cast<std::uint32_t>(std::uint64_t{v} >> 32);
    store_le(out + width - 8, hex_word<8>(low, gap));
    store_n(out, width - 8, hex_word<8>(high, gap) >> (8 * (16 - width)));
  } else if (sizeof(U) == 4 || width <= 16) {
    // The low eight digits, and above them one or two (32 bits) or up to
    // eight more.
    const auto high = static_cast<std::uint32_t>(v / kTenTo8);
    const std::size_t rest = width - 8;
    if constexpr (sizeof(U) == 4) {
      store_le(out + width - 8, decimal_word<8>(low % kTenTo8));
      store_n(out, rest, decimal_word<2>(high) >> (8 * (2 - rest)));
    } else {
#if CONVERSIONS_SSE2
      // All sixteen at once; the high half is the low eight.
      const __m128i digits = decimal16_vector(v);
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + width - 8),
                       _mm_unpackhi_epi64(digits, digits));
      store_n(out, rest,
              static_cast<std::uint64_t>(_mm_cvtsi128_si64(digits)) >>
                  (8 * (8 - rest)));
#else
      store_le(out + width - 8,
               decimal_word<8>(static_cast<std::uint32_t>(v % kTenTo8)));
      store_n(out, rest, decimal_word<8>(high) >> (8 * (8 - rest)));
#endif
    }
  } else {
    put_digits<10, 16>(out + width - 16, std::uint64_t{v} % kTenTo16, 0);
    const auto top = static_cast<std::uint32_t>(std::uint64_t{v} / kTenTo16);
    const std::size_t rest = width - 16;
    store_n(out, rest, decimal_word<4>(top) >> (8 * (4 - rest)));
  }
}

// Other radixes: the fit check and the loop, out of line.
template <class U>
CONVERSIONS_NOINLINE inline bool put_other(char* out, std::size_t width, U v,
                                           std::uint32_t base, char letter,
                                           std::size_t reserve) noexcept {
  if (!fits(v, width - reserve, base)) return false;
  static_cast<void>(put_digits_loop(out, width, v, base, letter));
  return true;
}

// The writer: v as exactly width digits in base, most significant first,
// padded on the left with '0', if v has at most width - reserve digits
// (reserve 1 keeps the first character for a sign); returns whether it
// wrote. letter is the character of digit 10. width >= 1.
template <class U>
CONVERSIONS_ALWAYS_INLINE inline bool put_any(char* out, std::size_t width, U v,
                                              std::uint32_t base, char letter,
                                              std::size_t reserve) noexcept {
  if (base == 10) {
    if (!fits(v, width - reserve, 10)) return false;
    put_varying<10>(out, width, v, 0);
    return true;
  }
  if (base == 16) {
    if (!fits(v, width - reserve, 16)) return false;
    put_varying<16>(out, width, v, static_cast<std::uint32_t>(letter - ':'));
    return true;
  }
  return put_other(out, width, v, base, letter, reserve);
}
// The shared body for run-time widths: one per magnitude type.
template <class U>
CONVERSIONS_NOINLINE inline bool put_call(char* out, std::size_t width, U v,
                                          std::uint32_t base, char letter,
                                          std::size_t reserve) noexcept {
  return put_any(out, width, v, base, letter, reserve);
}
// The writer's one choice: a constant width and radix (10 or 16) inline,
// everything else through the shared body.
template <class U>
CONVERSIONS_ALWAYS_INLINE constexpr bool put_number(
    char* out, std::size_t width, U v, std::uint32_t base, char letter,
    std::size_t reserve) noexcept {
  if (CONVERSIONS_CONSTANT_EVALUATED()) {
    if (!fits(v, width - reserve, base)) return false;
    static_cast<void>(put_digits_loop(out, width, v, base, letter));
    return true;
  }
  if (CONVERSIONS_KNOWN(width) && CONVERSIONS_KNOWN(base) &&
      CONVERSIONS_KNOWN(letter) && (base == 10 || base == 16)) {
    if (!fits(v, width - reserve, base)) return false;
    const auto gap = static_cast<std::uint32_t>(letter - ':');
    if (base == 10) {
      put_fixed<10>(out, width, v, gap);
    } else {
      put_fixed<16>(out, width, v, gap);
    }
    return true;
  }
  return put_call(out, width, v, base, letter, reserve);
}

// ---------------------------------------------------------------------------
// Reversal
//
// Byte-swapped words from both ends instead of one byte at a time.
// ---------------------------------------------------------------------------

inline void reverse_bytes(char* a, std::uint32_t len) noexcept {
  if (a == nullptr || len == 0) return;
  std::uint32_t i = 0;
  std::uint32_t j = len;  // [i, j) is still to be reversed
  // Sixteen or more left: the two words never overlap.
  for (; j - i >= 16; i += 8, j -= 8) {
    const auto front = load_le<std::uint64_t>(a + i);
    const auto back = load_le<std::uint64_t>(a + j - 8);
    store_le(a + i, byte_swap(back));
    store_le(a + j - 8, byte_swap(front));
  }
  // Under 16 left: one word from the front, and the bytes after it two at a
  // time from the back, into the front. Two-byte loads, so that no load
  // spans two of the caller's recent byte stores, which would stall until
  // they are written.
  const std::uint32_t n = j - i;
  const auto reverse_tail = [](char* dst, const char* end, std::uint32_t k) {
    std::uint32_t m = 0;
    for (; k - m >= 2; m += 2) {
      store_le(dst + m, byte_swap(load_le<std::uint16_t>(end - 2 - m)));
    }
    if (m < k) dst[m] = end[-1 - static_cast<std::ptrdiff_t>(m)];
  };
  if (n >= 8) {
    const auto front = load_le<std::uint64_t>(a + i);
    reverse_tail(a + i, a + j, n - 8);
    store_le(a + j - 8, byte_swap(front));
  } else if (n >= 4) {
    const auto front = load_le<std::uint32_t>(a + i);
    reverse_tail(a + i, a + j, n - 4);
    store_le(a + j - 4, byte_swap(front));
  } else if (n >= 2) {
    const char tmp = a[i];
    a[i] = a[j - 1];
    a[j - 1] = tmp;
  }
}

// ---------------------------------------------------------------------------
// Reading
//
// Horner's rule, sum = sum * radix + digit, regroups: eight digits are
// (10 * d0 + d1) pairs, pairs make fours, fours make eights, each step one
// multiply-add across all lanes of a word. A field shorter than its kernel's
// word is loaded to the word's end and '0's fill the bytes before it, so
// that every length of a class takes the same code. The sixteen-character
// kernel is exact modulo 2^32 for any byte (my_atoi's alphabet); the words
// of four and eight check their bytes first.
// ---------------------------------------------------------------------------

// True when every byte of w is '0'..'9'. Adding 0x46 sets the high bit of
// the bytes above '9' up to 0xb9 (so also of 0x80 to 0xaf, whose high bit
// is already set); subtracting 0x30 sets it for the bytes below '0' and
// from 0xb0 up. A carry or borrow starts only at a failing byte and moves
// up, so the lowest failing byte is always caught: no false positives, no
// misses.
template <class Word>
CONVERSIONS_ALWAYS_INLINE inline bool all_decimal(Word w) noexcept {
  constexpr auto ones = static_cast<Word>(kOnes);
  return (((w + 0x46 * ones) | (w - 0x30 * ones)) & (0x80 * ones)) == 0;
}

// The value of the eight digits '0'..'9' of w, the first most significant:
// each even byte becomes 10 * digit + next digit (at most 99, so no byte
// carries into the next), then two multiplications combine the four pairs,
// each product putting its two pairs' share in the high half, where the sum
// is below 10^8.
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t decimal8_value(
    std::uint64_t w) noexcept {
  w -= kZeros;
  w = (w * 10) + (w >> 8);
  w = (((w & 0x000000ff000000ffu) * (100 + (1000000ull << 32))) +
       (((w >> 16) & 0x000000ff000000ffu) * (1 + (10000ull << 32)))) >>
      32;
  return static_cast<std::uint32_t>(w);
}
// The same for the four digits of w: the product puts 100 * first pair +
// second pair (at most 9999) in bits 16 to 31.
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t decimal4_value(
    std::uint32_t w) noexcept {
  w -= 0x30303030u;
  w = (w * 10) + (w >> 8);
  return ((w & 0x00ff00ffu) * (1 + (100u << 16))) >> 16;
}

// The n <= 8 characters at p in the last n bytes of a word, '0's before
// them; fix is xor-ed into the first character (see read_decimal).
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t load_padded(
    const char* p, std::size_t n, std::uint64_t fix) noexcept {
  // Two shifts of 4 * n: 8 * n may be 64, which one shift may not be.
  return (load_n(p, n) ^ fix) << (8 * (8 - n)) | kZeros >> (4 * n) >> (4 * n);
}

// Sixteen characters: len (9..16) at p, '0's before them. Each character's
// value is its code as a signed 8-bit number c, minus 48; flipping the high
// bit makes it c + 128, a plain byte from 0 to 255, so every lane stays
// unsigned and nothing carries from one lane into the next: fours are at
// most 255 * 1111, eights 283305 * 10001 < 2^32. Each character then counts
// 176 too many (a '0' too: it is 0x30), which kExcess8 takes off each run of
// eight.
inline constexpr std::uint32_t kExcess8 = 176u * 11111111u;
#if CONVERSIONS_SSE2
using Chars16 = __m128i;
CONVERSIONS_ALWAYS_INLINE inline Chars16 load16(const char* p, std::size_t len,
                                                std::uint64_t fix) noexcept {
  const auto* bytes = reinterpret_cast<const __m128i*>(p);
  // fix is 0 but where a signed field's '-' is first, which load16_minus
  // takes instead; the test folds away where fix is a constant.
  const __m128i flip = fix != 0 ? _mm_cvtsi64_si128(static_cast<long long>(fix))
                                : _mm_setzero_si128();
  if (len == 16) return _mm_xor_si128(_mm_loadu_si128(bytes), flip);
  // The first eight moved up by 16 - len, '0's shifted in below them; the
  // last eight, which end at p + len, in the high half.
  const __m128i first = _mm_or_si128(
      _mm_slli_epi64(_mm_xor_si128(_mm_loadl_epi64(bytes), flip),
                     static_cast<int>(8 * (16 - len))),
      _mm_cvtsi64_si128(static_cast<long long>(kZeros >> (8 * (len - 8)))));
  return _mm_castps_si128(_mm_loadh_pi(
      _mm_castsi128_ps(first), reinterpret_cast<const __m64*>(p + len - 8)));
}
// The same for a field that may start with '-': a '-' first reads as '0'
// (an xor where the first character's lane equals '-'), with no branch,
// which a field of mixed signs would mispredict.
CONVERSIONS_ALWAYS_INLINE inline Chars16 load16_minus(
    const char* p, std::size_t len) noexcept {
  const __m128i x = load16(p, len, 0);
  const std::uint64_t lane = std::uint64_t{'-' ^ '0'} << (8 * (16 - len));
  const __m128i fix = _mm_cvtsi64_si128(static_cast<long long>(lane));
  return _mm_xor_si128(
      x, _mm_and_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('-')), fix));
}
// Fours with pmaddwd, from the even and the odd bytes of each 16-bit lane
// (1000 * a + 10 * c plus 100 * b + d); eights with pmuludq, whose 64-bit
// products keep the whole sum. The eights are the low halves of the two
// 64-bit lanes, the excess still in.
CONVERSIONS_ALWAYS_INLINE inline __m128i decimal16_eights(Chars16 x) noexcept {
  x = _mm_xor_si128(x, _mm_set1_epi8(static_cast<char>(0x80)));
  const __m128i fours = _mm_add_epi32(
      _mm_madd_epi16(_mm_and_si128(x, _mm_set1_epi16(0xff)),
                     _mm_set1_epi32(1000 + (10 << 16))),
      _mm_madd_epi16(_mm_srli_epi16(x, 8), _mm_set1_epi32(100 + (1 << 16))));
  return _mm_add_epi32(_mm_mul_epu32(fours, _mm_set1_epi32(10000)),
                       _mm_srli_epi64(fours, 32));
}
// The values of the first eight and of the last eight, low and high half.
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t decimal16_halves(
    Chars16 x) noexcept {
  const __m128i halves =
      _mm_sub_epi32(_mm_shuffle_epi32(decimal16_eights(x), 0x08),
                    _mm_set1_epi32(static_cast<int>(kExcess8)));
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
}
// first * 10^8 + last modulo 2^32, in the vector unit.
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t decimal16_value(
    Chars16 x) noexcept {
  constexpr std::uint32_t kExcess = kExcess8 * kTenTo8 + kExcess8;
  const __m128i eights = decimal16_eights(x);
  const __m128i sum =
      _mm_add_epi32(_mm_mul_epu32(eights, _mm_cvtsi32_si128(kTenTo8)),
                    _mm_unpackhi_epi64(eights, eights));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum)) - kExcess;
}
// As signed bytes, 0x80 and up are below '0'.
CONVERSIONS_ALWAYS_INLINE inline bool all_decimal(Chars16 x) noexcept {
  const __m128i bad = _mm_or_si128(_mm_cmplt_epi8(x, _mm_set1_epi8('0')),
                                   _mm_cmpgt_epi8(x, _mm_set1_epi8('9')));
  return _mm_movemask_epi8(bad) == 0;
}
#else
struct Chars16 {
  std::uint64_t first, last;
};
CONVERSIONS_ALWAYS_INLINE inline Chars16 load16(const char* p, std::size_t len,
                                                std::uint64_t fix) noexcept {
  return {(load_le<std::uint64_t>(p) ^ fix) << (8 * (16 - len)) |
              kZeros >> (4 * (len - 8)) >> (4 * (len - 8)),
          load_le<std::uint64_t>(p + len - 8)};
}
// One run of eight with the same lanes as the SSE2 code, in a 64-bit word.
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t decimal8_any(
    std::uint64_t w) noexcept {
  w ^= 0x80 * kOnes;
  w = (w & 0x00ff00ff00ff00ffu) * 10 + (w >> 8 & 0x00ff00ff00ff00ffu);
  w = (w & 0x0000ffff0000ffffu) * 100 + (w >> 16 & 0x0000ffff0000ffffu);
  return static_cast<std::uint32_t>((w & 0xffffffffu) * 10000 + (w >> 32)) -
         kExcess8;
}
CONVERSIONS_ALWAYS_INLINE inline std::uint64_t decimal16_halves(
    Chars16 x) noexcept {
  return decimal8_any(x.first) | std::uint64_t{decimal8_any(x.last)} << 32;
}
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t decimal16_value(
    Chars16 x) noexcept {
  return decimal8_any(x.first) * kTenTo8 + decimal8_any(x.last);
}
CONVERSIONS_ALWAYS_INLINE inline bool all_decimal(Chars16 x) noexcept {
  return all_decimal(x.first) && all_decimal(x.last);
}
#endif

// Whether the sixteen characters are all '0'..'9', and if so the values of
// the first eight and of the last eight, low and high half. With SSE4.1 the
// digits' values, bytes below 10, are multiplied and added in pairs, fours
// and eights (pmaddubsw, pmaddwd, packusdw, pmaddwd); without, the
// sixteen-character kernel, which takes any byte, after its own check.
CONVERSIONS_ALWAYS_INLINE inline bool digits16_halves(
    Chars16 x, std::uint64_t& halves) noexcept {
#if CONVERSIONS_SSE41
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i d = _mm_sub_epi8(x, _mm_set1_epi8('0'));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(d, nine), nine)) !=
      0xffff) {
    return false;
  }
  __m128i sums = _mm_maddubs_epi16(d, _mm_set1_epi16(0x010a));  // 10a + b
  sums = _mm_madd_epi16(sums, _mm_set1_epi32(0x00010064));      // 100a + b
  sums = _mm_packus_epi32(sums, sums);
  sums = _mm_madd_epi16(sums, _mm_set1_epi32(0x00012710));  // 10000a + b
  halves = static_cast<std::uint64_t>(_mm_cvtsi128_si64(sums));
  return true;
#else
  if (!all_decimal(x)) return false;
  halves = decimal16_halves(x);
  return true;
#endif
}

// With BMI2: the value of eight hex digits of either case, the first most
// significant, and whether all eight are hex digits. Per byte, on its low
// seven bits (so that no sum carries into the next byte): a digit is
// 0x30..0x39, a letter 0x61..0x66 once bit 5 is set; the value is the low
// nibble, plus 9 for a letter; pext gathers the nibbles.
#if CONVERSIONS_BMI2
CONVERSIONS_ALWAYS_INLINE inline bool hex8_value(std::uint64_t w,
                                                 std::uint32_t& v) noexcept {
  constexpr std::uint64_t kHigh = 0x80 * kOnes;
  const std::uint64_t x = w & ~kHigh;
  const std::uint64_t lower = x | 0x20 * kOnes;
  const std::uint64_t digit = (x + 0x50 * kOnes) & ~(x + 0x46 * kOnes);
  const std::uint64_t letter = (lower + 0x1f * kOnes) & ~(lower + 0x19 * kOnes);
  if (((digit | letter) & ~w & kHigh) != kHigh) return false;
  // (The letter bits by kHigh, which is at hand, rather than by kOnes.)
  const std::uint64_t nibbles =
      (x & 0x0f * kOnes) + ((letter & kHigh) >> 7) * 9;
  v = static_cast<std::uint32_t>(
      __builtin_ia32_pext_di(byte_swap(nibbles), 0x0f0f0f0f0f0f0f0fu));
  return true;
}
#endif

// Any radix, one digit per step: the one slow reader. my_atoi's alphabet
// (Checked false) takes any byte, modulo 2^32, two digits a step to halve
// the chain of dependent multiplications. The fields' (Checked true) stops
// at the first character that is not a digit of base, and past an overflow
// goes on looking for one, which is the first thing to report.
template <class U>
struct FieldValue {
  const char* bad;  // the first non-digit, or null
  bool overflow;    // the number does not fit U
  U value;
};
template <bool Checked, class U>
constexpr FieldValue<U> parse_loop(const char* p, const char* end,
                                   std::uint32_t base, U sum) noexcept {
  CONVERSIONS_PLAIN_LOOP();
  if constexpr (!Checked) {
    const std::uint32_t base2 = base * base;
    for (; end - p >= 2; p += 2) {
      sum = sum * base2 +
            (digit_value<false>(p[0]) * base + digit_value<false>(p[1]));
    }
    if (p != end) sum = sum * base + digit_value<false>(*p);
    return {nullptr, false, sum};
  } else {
    const U limit = static_cast<U>(~U{0}) / base;
    const auto last_digit =
        static_cast<std::uint32_t>(static_cast<U>(~U{0}) % base);
    FieldValue<U> r{nullptr, false, sum};
    for (; p != end; ++p) {
      const std::uint32_t d = digit_value<true>(*p);
      if (d >= base) return {p, false, 0};
      if (r.value > limit || (r.value == limit && d > last_digit)) {
        r.overflow = true;
      } else {
        r.value = static_cast<U>(r.value * base + d);
      }
    }
    return r;
  }
}

// The unchecked loop out of line, for my_atoi's kernels' rare fallbacks,
// so that they stay small wherever they are inlined.
CONVERSIONS_NOINLINE inline std::uint32_t parse_slow(
    const char* p, const char* end, std::uint32_t base) noexcept {
  return parse_loop<false>(p, end, base, 0u).value;
}

// A field of len >= 1 characters, decimal: true, with its value in v, when
// every character is a digit and the number fits U; false for anything
// else, which the loop then sorts out. Up to three a digit at a time; up to
// eight one word; up to sixteen the sixteen-character kernel; a 64-bit field
// of 17 to 20 a word for the head and the kernel for the rest; longer ones
// false. fix, xor-ed into the first character, makes a '-' there read as
// '0' (or is 0).
// What a field kernel found: digits whose value it gives, a field it does
// not take (a character that is not a digit of the base, or a length past
// its reach), which the loop sorts out, or digits whose value passes U.
enum class Read : unsigned char { digits, other, too_large };

// Up to eight decimal characters in one word; at a constant length up to
// three, a digit at a time, which is shorter there (at a run-time length,
// a loop of one to three steps would cost a mispredicted exit).
template <bool Constant>
CONVERSIONS_ALWAYS_INLINE inline bool read_decimal8(const char* p,
                                                    std::size_t len,
                                                    std::uint64_t fix,
                                                    std::uint64_t& v) noexcept {
  if (Constant && len <= 3) {
    std::uint64_t sum = 0;
    CONVERSIONS_UNROLL
    for (std::size_t i = 0; i < len; ++i) {
      const std::uint64_t d =
          (static_cast<unsigned char>(p[i]) ^ (i == 0 ? fix : 0)) - 48u;
      if (d > 9) return false;
      sum = sum * 10 + d;
    }
    v = sum;
    return true;
  }
  const std::uint64_t w = load_padded(p, len, fix);
  if (!all_decimal(w)) return false;
  v = decimal8_value(w);
  return true;
}
template <class U, bool Constant, bool Minus>
CONVERSIONS_ALWAYS_INLINE inline Read read_decimal(
    const char* p, std::size_t len, std::uint64_t fix,
    std::uint64_t& value) noexcept {
  std::uint64_t v = 0;
  if (len <= 8) {
    if (!read_decimal8<Constant>(p, len, fix, v)) return Read::other;
  } else if (len <= 16 || (sizeof(U) > 4 && len <= 20)) {
    const std::size_t head = len > 16 ? len - 16 : 0;
    std::uint64_t top = 0;
    if (sizeof(U) > 4 && head > 0) {
      if (!read_decimal8<Constant>(p, head, fix, top)) return Read::other;
      fix = 0;
    }
#if CONVERSIONS_SSE2
    const Chars16 x = Minus && head == 0 ? load16_minus(p, len)
                                         : load16(p + head, len - head, fix);
#else
    const Chars16 x = load16(p + head, len - head, fix);
#endif
    std::uint64_t halves = 0;
    if (!digits16_halves(x, halves)) return Read::other;
    v = (halves & 0xffffffffu) * kTenTo8 + (halves >> 32);
    // 20 digits may pass 2^64 - 1 = 1844 6744073709551615.
    if (top > 1844 || (top == 1844 && v > 6744073709551615u)) {
      return Read::too_large;
    }
    v += top * kTenTo16;
  } else {
    return Read::other;
  }
  value = v;  // the caller checks it against T's range
  return Read::digits;
}

// Each byte's hex digit value, from digit_value: 0xff for a byte that is
// not a hex digit.
struct HexValues {
  unsigned char at[256];
};
inline constexpr HexValues kHexValues = [] {
  HexValues values{};
  for (unsigned c = 0; c < 256; ++c) {
    const std::uint32_t d = digit_value<true>(static_cast<char>(c));
    values.at[c] = static_cast<unsigned char>(d < 16 ? d : 0xff);
  }
  return values;
}();

// The same for hex, up to U's digits: a table lookup a character, the
// values or-ed together on the side, so that one test at the end finds any
// non-digit. With BMI2, runs of five to eight take hex8_value's SWAR word
// instead.
template <class U>
CONVERSIONS_ALWAYS_INLINE inline Read read_hex(const char* p, std::size_t len,
                                               std::uint64_t fix,
                                               std::uint64_t& value) noexcept {
  if (len > kHexDigits<U>) return Read::other;
#if CONVERSIONS_BMI2
  if (len >= 5 && len <= 8) {
    std::uint32_t v = 0;
    if (!hex8_value(load_padded(p, len, fix), v)) return Read::other;
    value = v;
    return Read::digits;
  }
#endif
  U v = 0;
  unsigned seen = 0;
  CONVERSIONS_UNROLL
  for (std::size_t i = 0; i < len; ++i) {
    const unsigned d =
        kHexValues.at[static_cast<unsigned char>(p[i]) ^ (i == 0 ? fix : 0)];
    seen |= d;
    v = static_cast<U>(v << 4 | d);
  }
  if (seen > 15) return Read::other;
  value = v;
  return Read::digits;
}

// -v if negative, else v, with no branch: fields of mixed signs would
// mispredict one.
template <class U>
CONVERSIONS_ALWAYS_INLINE constexpr U negate_if(bool negative, U v) noexcept {
  const U mask = U{0} - U{negative};
  return static_cast<U>((v ^ mask) - mask);
}

// T's largest value, as its magnitude type.
template <class T>
using Magnitude =
    std::conditional_t<sizeof(T) <= 4, std::uint32_t, std::uint64_t>;
template <class T>
inline constexpr Magnitude<T> kMax =
    static_cast<Magnitude<T>>(~Magnitude<T>{0}) >>
    (8 * (sizeof(Magnitude<T>) - sizeof(T)) + (std::is_signed_v<T> ? 1 : 0));

// The end of from_chars_fixed once the digits' value v is known: the range
// check (a negative value's magnitude may be one more than T's maximum),
// and value set.
template <class T>
CONVERSIONS_ALWAYS_INLINE constexpr std::from_chars_result read_result(
    const char* last, std::uint64_t v, bool negative, T& value) noexcept {
  if (v > std::uint64_t{kMax<T>} + (negative ? 1 : 0)) {
    return {last, std::errc::result_out_of_range};
  }
  value = static_cast<T>(negate_if(negative, static_cast<Magnitude<T>>(v)));
  return {last, std::errc{}};
}

// The reader: all of [first, last), first < last, as a number in base, '-'
// first for a signed T. Kernels says whether to try the kernels first (not
// in constant evaluation); the loop reports what they do not take: the
// first non-digit, or an overflow. A '-' reads as a leading '0' to the
// kernels: one code for both signs, and no branch on the sign.
template <bool Kernels, class T>
CONVERSIONS_ALWAYS_INLINE constexpr std::from_chars_result read_any(
    const char* first, const char* last, T& value,
    std::uint32_t base) noexcept {
  using U = Magnitude<T>;
  const auto len = static_cast<std::size_t>(last - first);
  const bool negative = std::is_signed_v<T> && *first == '-';
  if (negative && len == 1) return {first, std::errc::invalid_argument};
  if constexpr (Kernels) {
    const std::uint64_t fix = std::uint64_t{negative} * ('-' ^ '0');
    std::uint64_t v = 0;
    const Read found = base == 10 ? read_decimal<U, false, std::is_signed_v<T>>(
                                        first, len, fix, v)
                       : base == 16 ? read_hex<U>(first, len, fix, v)
                                    : Read::other;
    if (found == Read::digits) return read_result(last, v, negative, value);
    if (found == Read::too_large) {
      return {last, std::errc::result_out_of_range};
    }
  }
  const auto field =
      parse_loop<true, U>(first + (negative ? 1 : 0), last, base, 0);
  if (field.bad != nullptr) return {field.bad, std::errc::invalid_argument};
  if (field.overflow) return {last, std::errc::result_out_of_range};
  return read_result(last, field.value, negative, value);
}
// The shared body for run-time lengths and bases, and for the fields the
// kernels turn down: one per type.
// It returns the value beside the result instead of taking the caller's
// variable by address, which would keep that variable in memory on the
// inline path too.
// Up to 32 bits, it fits two registers.
template <class T>
struct Parsed {
  const char* ptr;
  std::errc ec;
  T value;
};
template <class T>
CONVERSIONS_NOINLINE inline Parsed<T> read_call(const char* first,
                                                const char* last,
                                                std::uint32_t base) noexcept {
  T value{};
  const auto result = read_any<true>(first, last, value, base);
  return {result.ptr, result.ec, value};
}
// The reader's one choice: a constant length and radix (10 or 16) take the
// kernels inline, and only a field they turn down (a bad character, a
// number out of range) the shared body, which finds out which; everything
// else goes there at once.
template <class T, class Out>
CONVERSIONS_ALWAYS_INLINE constexpr std::from_chars_result read_number(
    const char* first, const char* last, Out& value,
    std::uint32_t base) noexcept {
  if (CONVERSIONS_CONSTANT_EVALUATED()) {
    T v{};
    const auto result = read_any<false>(first, last, v, base);
    if (result.ec == std::errc{}) value = v;
    return result;
  }
  const auto len = static_cast<std::size_t>(last - first);
  if (CONVERSIONS_KNOWN(len) && CONVERSIONS_KNOWN(base) &&
      (base == 10 || base == 16)) {
    using U = Magnitude<T>;
    const bool negative = std::is_signed_v<T> && *first == '-';
    const std::uint64_t fix = std::uint64_t{negative} * ('-' ^ '0');
    std::uint64_t v = 0;
    if (len > (negative ? 1 : 0) &&
        (base == 10
             ? read_decimal<U, true, std::is_signed_v<T>>(first, len, fix, v)
             : read_hex<U>(first, len, fix, v)) == Read::digits &&
        v <= std::uint64_t{kMax<T>} + (negative ? 1 : 0)) {
      value = static_cast<T>(negate_if(negative, static_cast<U>(v)));
      return {last, std::errc{}};
    }
  }
  const Parsed<T> parsed = read_call<T>(first, last, base);
  if (parsed.ec == std::errc{}) value = parsed.value;
  return {parsed.ptr, parsed.ec};
}

// my_atoi in radix 10 for exactly Len characters of any byte, in
// straight-line code; every load lies inside the string. Up to three, and
// the one to three before a word of four, single digits, which take any
// byte; words of four and eight, which hand a string that is not all
// digits to the plain loop; 9 to 16 the sixteen-character kernel, which
// takes any byte.
template <std::size_t Len>
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t parse_decimal_fixed(
    const char* str) noexcept {
  if constexpr (Len > 8) {
    return decimal16_value(load16(str, Len, 0));
  } else {
    constexpr std::size_t kSingles = Len % 4;
    std::uint32_t sum = 0;
    if constexpr (kSingles > 0) sum = digit_value<false>(str[0]);
    if constexpr (kSingles > 1) sum = sum * 10 + digit_value<false>(str[1]);
    if constexpr (kSingles > 2) sum = sum * 10 + digit_value<false>(str[2]);
    if constexpr (Len == 8) {
      const auto w = load_le<std::uint64_t>(str);
      if (!all_decimal(w)) return parse_slow(str, str + Len, 10);
      sum = decimal8_value(w);
    } else if constexpr (Len >= 4) {
      const auto w = load_le<std::uint32_t>(str + kSingles);
      if (!all_decimal(w)) return parse_slow(str, str + Len, 10);
      sum = sum * 10000 + decimal4_value(w);
    }
    return sum;
  }
}

// Seventeen or more characters: sixteen at a time, then the last 0 to 15 by
// one more step of the kernel over the sixteen that end the string, less
// what it counts twice. Out of line: it calls strlen.
CONVERSIONS_NOINLINE inline std::uint32_t parse_decimal_long(
    const char* str) noexcept {
  const std::size_t len = 17 + std::strlen(str + 17);
  constexpr auto kTenTo16Mod32 = static_cast<std::uint32_t>(kTenTo16);
  std::uint32_t sum = 0;
  std::size_t i = 0;
  for (; len - i >= 16; i += 16) {
    sum = sum * kTenTo16Mod32 + decimal16_value(load16(str + i, 16, 0));
  }
  const std::size_t rest = len - i;
  const char* tail = str + i;
  const std::uint32_t low =
      with_width<15>(rest, [&](auto k) CONVERSIONS_INLINE_LAMBDA {
        if constexpr (k() == 0) {
          return 0u;
        } else {
          return parse_decimal_fixed<k()>(tail);
        }
      });
  return sum * static_cast<std::uint32_t>(kPowersOf10.at[rest]) + low;
}

// my_atoi in radix 10: finds the length one byte at a time, and goes to that
// length's code from the compare that finds the 0 byte: no strlen up to
// sixteen, so no call and no stack frame. Each compare reads a byte that the
// ones before it have shown to be inside the string.
template <std::size_t K>
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t parse_decimal_from(
    const char* str, const char* scan) noexcept {
  if (scan[K] == '\0') {
    if constexpr (K == 0) {
      return 0;
    } else {
      return parse_decimal_fixed<K>(str);
    }
  }
  if constexpr (K < 16) {
    return parse_decimal_from<K + 1>(str, scan);
  } else {
    return parse_decimal_long(str);
  }
}
// scan is str, read for the 0 byte only. The compiler is not told that they
// are equal, so that it does not keep the first bytes from the scan for the
// short lengths' digits: that would cost every longer string a register
// move per byte. Nor is it told what str points to: inlined on a string
// literal, GCC would warn (-Warray-bounds) of the longer lengths' loads,
// which the scan rules out. Two empty asm statements hide both.
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t parse_decimal(
    const char* str) noexcept {
  const char* scan = str;
#if CONVERSIONS_GNU
  asm("" : "+r"(scan));
  asm("" : "+r"(str));
#endif
  return parse_decimal_from<0>(str, scan);
}
// my_atoi's body: radix 10 by length, every other radix the loop (with
// strlen, and its stack frame, out of the radix-10 path).
CONVERSIONS_NOINLINE inline std::uint32_t parse_radix(
    const char* str, std::uint32_t r) noexcept {
  return parse_loop<false>(str, str + std::strlen(str), r, 0u).value;
}
CONVERSIONS_ALWAYS_INLINE inline std::uint32_t parse_string(
    const char* str, std::uint32_t r) noexcept {
  if (r == 10) return parse_decimal(str);
  return parse_radix(str, r);
}
CONVERSIONS_NOINLINE inline std::uint32_t parse_string_call(
    const char* str, std::uint32_t r) noexcept {
  return parse_string(str, r);
}

// A value too large for the width of a fast path: its n low digits, least
// significant first, and no 0 byte; a negative one (v from 2^31) writes
// nothing. Rare, so out of line.
template <std::uint32_t Radix>
CONVERSIONS_NOINLINE inline char* itoa_overflow(std::uint32_t v, char* buffer,
                                                std::uint32_t n) noexcept {
  if (v < 0x80000000u) put_digits_loop<true>(buffer, n, v, Radix, ':');
  return nullptr;
}
// my_itoa but for the fast paths below: the checks, widths of 0 and less,
// and the radixes other than 10 and 16.
CONVERSIONS_NOINLINE inline char* itoa_general(std::int32_t a, char* buffer,
                                               std::int32_t buff_size,
                                               std::int32_t radix) noexcept {
  if (buffer == nullptr || a < 0 || radix < 1) return nullptr;
  if (buff_size <= 0) {
    if (a != 0) return nullptr;
    buffer[0] = '\0';
    return buffer;
  }
  // The n low digits, radixes 2 and 8 with constant divisions; a value
  // that did not fit leaves them reversed, least significant first.
  const auto v = static_cast<std::uint32_t>(a);
  const auto n = static_cast<std::uint32_t>(buff_size);
  const auto r = static_cast<std::uint32_t>(radix);
  std::uint32_t rest = 0;
  switch (r) {
    case 2: rest = put_digits_loop(buffer, n, v, 2, ':'); break;
    case 8: rest = put_digits_loop(buffer, n, v, 8, ':'); break;
    default: rest = put_digits_loop(buffer, n, v, r, ':'); break;
  }
  if (rest != 0) {
    reverse_bytes(buffer, n);
    return nullptr;
  }
  buffer[n] = '\0';
  return buffer;
}
// Radix 10 or 16 past ten decimal or eight hex digits, which hold any value
// my_itoa takes: '0' padding, those digits and the 0 byte.
template <std::uint32_t Radix>
CONVERSIONS_NOINLINE inline char* itoa_wide(std::uint32_t v, char* buffer,
                                            std::uint32_t n) noexcept {
  constexpr std::uint32_t kDigits = Radix == 10 ? 10 : 8;
  pad_zeros(buffer, n - kDigits);
  put_digits<Radix, kDigits>(buffer + n - kDigits, v, 0);
  buffer[n] = '\0';
  return buffer;
}
// Radix 10 or 16 by the width's straight-line code, up to twelve: the fit
// check against a constant (which a negative a, 2^31 and up as v, fails
// too), the digits and, below eight, the 0 byte in the same store, the
// word's next byte being 0. A table jump, quickest where one caller's
// widths repeat. A value that does not fit goes to the slow writer, for
// its digits; a negative one writes nothing.
template <std::uint32_t Radix>
CONVERSIONS_ALWAYS_INLINE inline char* itoa_radix(
    std::int32_t a, char* buffer, std::int32_t buff_size) noexcept {
  constexpr std::uint32_t kDigits = Radix == 10 ? 10 : 8;
  const auto v = static_cast<std::uint32_t>(a);
  return with_width<12>(
      static_cast<std::size_t>(static_cast<std::uint32_t>(buff_size)),
      [&](auto n) CONVERSIONS_INLINE_LAMBDA -> char* {
        constexpr std::size_t N = n();
        if constexpr (N == 0) {
          if (buff_size > 12 && a >= 0) {
            return itoa_wide<Radix>(v, buffer,
                                    static_cast<std::uint32_t>(buff_size));
          }
          return itoa_general(a, buffer, buff_size, Radix);
        } else {
          constexpr std::uint64_t kLimit =
              N < kDigits ? (Radix == 10 ? kPowersOf10.at[N]
                                         : std::uint64_t{1} << (4 * N))
                          : 0x80000000u;
          if (v >= kLimit) return itoa_overflow<Radix>(v, buffer, N);
          if constexpr (N < 8) {
            store_n(buffer, N + 1, digits_word<Radix, N>(v, 0));
          } else {
            put_digits<Radix, N>(buffer, v, 0);
            buffer[N] = '\0';
          }
          return buffer;
        }
      });
}
// my_itoa whole: everything but the fast paths goes to calls that return
// the result, so that nothing here lives across a call and needs saving.
CONVERSIONS_ALWAYS_INLINE inline char* itoa(std::int32_t a, char* buffer,
                                            std::int32_t buff_size,
                                            std::int32_t radix) noexcept {
  if (buffer != nullptr) {
    if (radix == 10) return itoa_radix<10>(a, buffer, buff_size);
    if (radix == 16) return itoa_radix<16>(a, buffer, buff_size);
  }
  return itoa_general(a, buffer, buff_size, radix);
}
CONVERSIONS_NOINLINE inline char* itoa_call(std::int32_t a, char* buffer,
                                            std::int32_t buff_size,
                                            std::int32_t radix) noexcept {
  return itoa(a, buffer, buff_size, radix);
}

}  // namespace detail

// ---------------------------------------------------------------------------
// The public routines and templates
// ---------------------------------------------------------------------------

#if defined(CONVERSIONS_HEADER_ONLY) || defined(CONVERSIONS_DEFINE_ROUTINES)

CONVERSIONS_FUNC std::uint32_t truncate(float f) noexcept {
  // |f| >= 2^63, the infinities and NaN give the intermediate -2^63, whose
  // low 32 bits are zero. They are told by an integer compare on the bits,
  // which raises nothing even for a signalling NaN.
#if CONVERSIONS_SSE2
  // Out-of-range inputs are replaced by +0 before converting, so the
  // conversion only sees values it is defined for; in range, it truncates
  // toward zero whatever the rounding mode.
  const __m128 x = _mm_set_ss(f);
  const __m128i out = _mm_cmpgt_epi32(
      _mm_and_si128(_mm_castps_si128(x), _mm_set1_epi32(0x7fffffff)),
      _mm_set1_epi32(0x5effffff));  // |f| >= 2^63, or not a number
  const __m128 in_range = _mm_andnot_ps(_mm_castsi128_ps(out), x);
  return static_cast<std::uint32_t>(_mm_cvttss_si64(in_range));
#elif CONVERSIONS_FLOAT_TO_INT64
  // The same with a scalar select. The asm hides from the optimizer that
  // out-of-range inputs become 0; otherwise it may move the select past the
  // conversion and convert the original value.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  auto in_range = (bits & 0x7fffffffu) < 0x5f000000u ? bits : 0u;  // 2^63
  asm("" : "+r"(in_range));
  float g = 0;
  std::memcpy(&g, &in_range, sizeof g);
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(g));
#else
  // Integer arithmetic only, which no optimizer can turn into a conversion
  // of an out-of-range value, and which raises nothing at all: compilers
  // other than GCC and Clang, and 32-bit targets but x86. The value is
  // the 24-bit significand shifted by the exponent; for |f| < 2^63 that is
  // at most 63 bits.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &f, sizeof bits);
  const std::uint32_t exponent = bits >> 23 & 0xffu;
  if (exponent < 127 || exponent >= 127 + 63) return 0;  // |f| < 1 or out
  const std::uint64_t significand = (bits & 0x7fffffu) | 0x800000u;
  const std::uint64_t magnitude = exponent >= 150
                                      ? significand << (exponent - 150)
                                      : significand >> (150 - exponent);
  const auto low = static_cast<std::uint32_t>(magnitude);  // modulo 2^32
  return bits >> 31 != 0 ? 0u - low : low;
#endif
}

CONVERSIONS_FUNC void reverse_char(char* a, std::uint32_t len) noexcept {
  detail::reverse_bytes(a, len);
}

// In header-only mode a width or radix known only at run time goes to the
// shared body; the library's copy is that body.
CONVERSIONS_DISPATCH CONVERSIONS_FUNC char* my_itoa(
    std::int32_t a, char* buffer, std::int32_t buff_size,
    std::int32_t radix) noexcept {
#if defined(CONVERSIONS_HEADER_ONLY)
  if (!CONVERSIONS_KNOWN(buff_size) || !CONVERSIONS_KNOWN(radix)) {
    return detail::itoa_call(a, buffer, buff_size, radix);
  }
#endif
  return detail::itoa(a, buffer, buff_size, radix);
}

// Strings of 2^31 characters or more are read to their end: the length is a
// std::size_t throughout.
CONVERSIONS_DISPATCH CONVERSIONS_FUNC std::uint32_t my_atoi(
    const char* str, std::int32_t radix) noexcept {
  if (str == nullptr) return 0;
  const auto r = static_cast<std::uint32_t>(radix);
#if defined(CONVERSIONS_HEADER_ONLY)
  if (!CONVERSIONS_KNOWN(r)) return detail::parse_string_call(str, r);
#endif
  return detail::parse_string(str, r);
}

#endif  // CONVERSIONS_HEADER_ONLY || CONVERSIONS_DEFINE_ROUTINES

// A negative value is written as its magnitude at the full width, whose
// first digit is then a '0' (the fit check keeps a character for it), and
// that '0' becomes the '-': one code for both signs, and no branch on the
// sign.
template <class T>
CONVERSIONS_NODISCARD CONVERSIONS_ALWAYS_INLINE
    CONVERSIONS_CONSTEXPR20 inline std::to_chars_result
    to_chars_fixed(char* first, char* last, T value, int base) noexcept
    CONVERSIONS_FIELD_REQUIRES(T) {
  static_assert(detail::kFieldType<T>, CONVERSIONS_FIELD_TYPE_MESSAGE);
  using U = detail::Magnitude<T>;
  if (base < 2 || base > 36 || first > last) {
    return {first, std::errc::invalid_argument};
  }
  auto magnitude = static_cast<U>(value);
  bool negative = false;
  if constexpr (std::is_signed_v<T>) {
    negative = value < 0;
    magnitude = detail::negate_if(negative, magnitude);
  }
  const auto width = static_cast<std::size_t>(last - first);
  if (width == 0 || !detail::put_number(first, width, magnitude,
                                        static_cast<std::uint32_t>(base), 'a',
                                        negative ? 1 : 0)) {
    return {last, std::errc::value_too_large};
  }
  // The first digit is a '0' when negative: '0' - 3 is '-'.
  *first = static_cast<char>(*first - (negative ? '0' - '-' : 0));
  return {last, std::errc{}};
}

template <class T>
CONVERSIONS_NODISCARD CONVERSIONS_ALWAYS_INLINE
    CONVERSIONS_CONSTEXPR20 inline std::from_chars_result
    from_chars_fixed(const char* first, const char* last, T& value,
                     int base) noexcept CONVERSIONS_FIELD_REQUIRES(T) {
  static_assert(detail::kFieldType<T>, CONVERSIONS_FIELD_TYPE_MESSAGE);
  if (base < 2 || base > 36 || first >= last) {
    return {first, std::errc::invalid_argument};
  }
  return detail::read_number<std::remove_cv_t<T>>(
      first, last, value, static_cast<std::uint32_t>(base));
}

}  // namespace conversions

#undef CONVERSIONS_GNU
#undef CONVERSIONS_NOINLINE
#undef CONVERSIONS_ALWAYS_INLINE
#undef CONVERSIONS_INLINE_LAMBDA
#undef CONVERSIONS_UNROLL
#undef CONVERSIONS_KNOWN
#undef CONVERSIONS_SSE2
#undef CONVERSIONS_SSE41
#undef CONVERSIONS_BMI2
#undef CONVERSIONS_FLOAT_TO_INT64
#undef CONVERSIONS_DISPATCH
#undef CONVERSIONS_CONSTANT_EVALUATED
#undef CONVERSIONS_PLAIN_LOOP

#endif  // CONVERSIONS_INL_H
