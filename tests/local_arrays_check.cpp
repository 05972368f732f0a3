// Compiled, never run, by local_arrays_test.cmake at -O2 and -O3 with
// -Werror: the field templates as callers write them, on local arrays of
// exactly the field's size, for every type, both fast bases and every width
// 1 to 20. The optimiser then sees the arrays' bounds, and GCC's bounds
// warnings (-Warray-bounds, -Wstringop-overflow) would fire on any access
// the library's code could make past them.
#include <conversions.h>

#include <cstddef>
#include <utility>

// Each caller a function of its own, as a user's would be (not all of them
// inlined into one).
template <class T, int Base, std::size_t Width>
[[gnu::noinline]] bool round_trip(T value, T& back) {
  char field[Width];
  if (conversions::to_chars_fixed(field, field + Width, value, Base).ec !=
      std::errc{}) {
    return false;
  }
  return conversions::from_chars_fixed(field, field + Width, back, Base).ec ==
         std::errc{};
}

template <class T, std::size_t... Widths>
bool every_width(T value, std::index_sequence<Widths...>) {
  T back{};
  return (... && (round_trip<T, 10, Widths + 1>(value, back) &&
                  round_trip<T, 16, Widths + 1>(value, back)));
}

template <class... Types>
bool every_type(int seed) {
  return (... && every_width(static_cast<Types>(seed),
                             std::make_index_sequence<20>{}));
}

int main(int argc, char**) {
  return every_type<char, signed char, unsigned char, short, unsigned short,
                    int, unsigned, long, unsigned long, long long,
                    unsigned long long>(argc)
             ? 0
             : 1;
}
