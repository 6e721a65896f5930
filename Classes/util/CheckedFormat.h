#pragma once
// printf-style formatting for format texts we do not control (message texts come from the cloud).
// Every conversion is judged against the C++ type of its argument before anything is printed, so a bad text
// can never read an argument as the wrong type:
//   - an integer of any width and signedness (bool, char and enums included) fits d i u o x X c;
//     without a length modifier it prints at its own width (a 64-bit value is not cut to 32 bits); the
//     modifiers hh h l ll j z t cut it to their width as printf would;
//   - a text (`const char*`, `char*`, a char array or `std::string`; not a null pointer) fits s;
//   - a floating-point value fits f F e E g G a A (modifier l or L);
//   - `*` for a width or precision takes an integer argument that fits in int;
//   - flags - + space # 0, width and precision are honoured; %% takes no argument;
//   - arguments left over are allowed, as in printf.
// Anything else (no argument left, an argument of the wrong kind, %n, %p, wide %ls/%lc, positional %1$d,
// a flag or modifier that does not apply to its conversion, a format that ends inside a conversion) fails:
// the result then says why, and its text is empty.
//
// The output is cut to at most kMaxBytes bytes, and the cut never splits a UTF-8 character.
//
//   CheckedFormat::Result r = CheckedFormat::format("%s has %d coins", name, coins);
//   if (r.ok) use(r.text); else log(r.problem);
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class CheckedFormat {
 public:
  static constexpr size_t kMaxBytes = 1023;

  // One argument, reduced to its kind and value. Unsupported argument types do not compile.
  class Arg {
   public:
    enum class Kind { Signed, Unsigned, Double, LongDouble, Text };

    template <class T>
    Arg(const T& value) {  // NOLINT: implicit on purpose, built from each argument
      using U = std::decay_t<T>;
      if constexpr (std::is_same_v<U, std::string>) {
        kind = Kind::Text;
        text = value.c_str();
      } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        kind = Kind::Text;
        text = value;
      } else if constexpr (std::is_enum_v<U>) {
        setInteger(static_cast<std::underlying_type_t<U>>(value));
      } else if constexpr (std::is_integral_v<U>) {
        setInteger(value);
      } else if constexpr (std::is_same_v<U, long double>) {
        kind = Kind::LongDouble;
        longDouble = value;
      } else if constexpr (std::is_floating_point_v<U>) {
        kind = Kind::Double;
        real = static_cast<double>(value);
      } else {
        static_assert(sizeof(U) == 0, "CheckedFormat takes integers, floating-point values and texts only");
      }
    }

    Kind kind = Kind::Signed;
    int bits = 32;  // width as printf receives it: types narrower than int arrive as int
    std::int64_t sint = 0;
    std::uint64_t uint = 0;
    double real = 0;
    long double longDouble = 0;
    const char* text = nullptr;

   private:
    template <class I>
    void setInteger(I value) {
      if constexpr (std::is_same_v<I, bool>) {
        kind = Kind::Signed;
        sint = value ? 1 : 0;
      } else if constexpr (sizeof(I) < sizeof(int) || std::is_signed_v<I>) {
        // Narrow types are promoted to (signed) int, as in a printf call.
        kind = Kind::Signed;
        sint = static_cast<std::int64_t>(value);
        bits = sizeof(I) <= sizeof(int) ? 32 : static_cast<int>(sizeof(I) * 8);
      } else {
        kind = Kind::Unsigned;
        uint = static_cast<std::uint64_t>(value);
        bits = static_cast<int>(sizeof(I) * 8);
      }
    }
  };

  struct Result {
    bool ok = false;
    std::string text;     // the formatted output when ok
    std::string problem;  // why it failed, for a log line
  };

  template <class... Args>
  static Result format(const char* format, const Args&... args) {
    const std::array<Arg, sizeof...(Args)> argv{{Arg(args)...}};
    return formatArgs(format, argv.data(), argv.size());
  }

  static Result formatArgs(const char* format, const Arg* args, size_t count);

  // Cuts the text to at most maxBytes, moving the cut back to the start of a UTF-8 character it would split.
  static void cutUtf8(std::string& text, size_t maxBytes);
};
