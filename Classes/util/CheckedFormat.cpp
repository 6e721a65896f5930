/*
 * Formats printf-style text by walking the format once: literal runs are copied, and each
 * conversion is parsed into a Spec, checked by checkSpec, matched to its argument by fits and only
 * then printed by appendArgument. The format snprintf gets is rebuilt from the Spec, so its length
 * modifier agrees with the C++ value passed along. Arguments are taken from left to right, a star
 * before the value it belongs to. The walk goes on when the output is full, so a bad conversion
 * late in a long text still fails the whole call.
 */
#include "util/CheckedFormat.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using Arg = CheckedFormat::Arg;

// Widths and precisions beyond this cannot change the first kMaxBytes bytes of the output; capping them
// keeps the C library from building huge pieces.
constexpr int kMaxField = static_cast<int>(CheckedFormat::kMaxBytes) + 1;

enum class Length { None, hh, h, l, ll, j, z, t, L };

enum class Family { Integer, Char, Text, Float };

struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  Length length = Length::None;
  char conversion = 0;
  Family family = Family::Integer;
};

bool isInteger(const Arg& a) { return a.kind == Arg::Kind::Signed || a.kind == Arg::Kind::Unsigned; }

bool isFloat(const Arg& a) { return a.kind == Arg::Kind::Double || a.kind == Arg::Kind::LongDouble; }

// Width an integer is cut to before printing. Without a modifier the argument's own width counts,
// so a 64-bit 5000000000 prints whole under %d. L also lands in the default, but checkSpec rejects
// it for integers first.
int lengthBits(Length length, int argBits) {
  switch (length) {
    case Length::hh: return 8;
    case Length::h: return 16;
    case Length::l: return static_cast<int>(sizeof(long) * 8);
    case Length::ll: return static_cast<int>(sizeof(long long) * 8);
    case Length::j: return static_cast<int>(sizeof(intmax_t) * 8);
    case Length::z: return static_cast<int>(sizeof(size_t) * 8);
    case Length::t: return static_cast<int>(sizeof(ptrdiff_t) * 8);
    default: return argBits;
  }
}

// The argument's bits cut to `bits`, read back as signed or unsigned: what printf would print.
std::uint64_t cutBits(const Arg& a, int bits) {
  std::uint64_t raw = a.kind == Arg::Kind::Signed ? static_cast<std::uint64_t>(a.sint) : a.uint;
  // Shifting a 64-bit value by 64 is undefined, so full width skips the mask. With 8 bits, 300
  // becomes 300 & 255 = 44.
  return bits >= 64 ? raw : raw & ((std::uint64_t{1} << bits) - 1);
}

long long asSigned(std::uint64_t raw, int bits) {
  // Copies the sign bit into all higher bits: 200 cut to 8 bits has bit 7 set and reads back as
  // -56.
  if (bits < 64 && (raw >> (bits - 1)) & 1) raw |= ~std::uint64_t{0} << bits;
  return static_cast<long long>(raw);
}

// Integer argument for a `*`; false when it is not an integer or does not fit in int.
bool starValue(const Arg& a, int& value) {
  if (a.kind == Arg::Kind::Signed) {
    if (a.sint < INT_MIN || a.sint > INT_MAX) return false;
    value = static_cast<int>(a.sint);
    return true;
  }
  if (a.kind == Arg::Kind::Unsigned) {
    if (a.uint > static_cast<std::uint64_t>(INT_MAX)) return false;
    value = static_cast<int>(a.uint);
    return true;
  }
  return false;
}

int readDigits(const char*& p) {
  long value = 0;
  while (*p >= '0' && *p <= '9') {
    // Stops growing at the cap but keeps consuming digits, so a long number neither overflows nor
    // leaves digits to be taken for the conversion. Without digits the result is 0, which makes
    // %.f the same as %.0f.
    if (value < kMaxField) value = value * 10 + (*p - '0');
    ++p;
  }
  return static_cast<int>(value < kMaxField ? value : kMaxField);
}

Length readLength(const char*& p) {
  switch (*p) {
    case 'h':
      ++p;
      if (*p == 'h') {
        ++p;
        return Length::hh;
      }
      return Length::h;
    case 'l':
      ++p;
      if (*p == 'l') {
        ++p;
        return Length::ll;
      }
      return Length::l;
    case 'j': ++p; return Length::j;
    case 'z': ++p; return Length::z;
    case 't': ++p; return Length::t;
    case 'L': ++p; return Length::L;
    default: return Length::None;
  }
}

bool hasFlag(const Spec& s, char flag) { return s.flags.find(flag) != std::string::npos; }

// Checks that flags, precision and modifier apply to the conversion; sets the family. Empty when fine.
std::string checkSpec(Spec& s) {
  switch (s.conversion) {
    case 'd': case 'i':
      s.family = Family::Integer;
      if (hasFlag(s, '#')) return "flag # does not apply";
      break;
    case 'u': case 'o': case 'x': case 'X':
      s.family = Family::Integer;
      if (hasFlag(s, '#') && s.conversion == 'u') return "flag # does not apply";
      break;
    case 'c':
      s.family = Family::Char;
      break;
    case 's':
      s.family = Family::Text;
      break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
      s.family = Family::Float;
      if (s.length != Length::None && s.length != Length::l && s.length != Length::L) {
        return "length modifier does not apply";
      }
      return std::string();
    default:
      // %n and %p end here, and so does %1$d, where 1 was read as the width and $ as the
      // conversion.
      return std::string("unsupported conversion '") + (s.conversion ? s.conversion : ' ') + "'";
  }
  if (s.family == Family::Integer) {
    if (s.length == Length::L) return "length modifier does not apply";
    return std::string();
  }
  // %c and %s: plain only (a length modifier would make them wide).
  if (s.length != Length::None) return "length modifier does not apply";
  if (s.flags.find_first_not_of('-') != std::string::npos) return "flag does not apply";
  if (s.family == Family::Char && s.precision >= 0) return "precision does not apply";
  return std::string();
}

// Writes the Spec back as a printf format: flag -, width 5 and conversion d with length ll give
// %-5lld. Stars are already resolved to numbers here.
std::string pieceFormat(const Spec& s, const char* length) {
  std::string f = "%" + s.flags;
  if (s.width >= 0) f += std::to_string(s.width);
  if (s.precision >= 0) f += "." + std::to_string(s.precision);
  f += length;
  f += s.conversion;
  return f;
}

// Appends at most `room` bytes of the piece; returns false on an output error of the C library.
template <class V>
bool appendPiece(std::string& out, size_t room, const std::string& format, V value) {
  // Room is at most kMaxBytes + 1; the extra byte holds the terminator snprintf writes.
  char buffer[CheckedFormat::kMaxBytes + 2];
  if (room == 0) return true;
  int n = std::snprintf(buffer, room + 1, format.c_str(), value);
  if (n < 0) return false;
  // snprintf returns the full length even when it cut the piece: with room 3, abcdef gives n = 6
  // and three bytes are appended. Going by the count also keeps a zero byte printed by %c.
  out.append(buffer, static_cast<size_t>(n) < room ? static_cast<size_t>(n) : room);
  return true;
}

bool appendArgument(std::string& out, size_t room, const Spec& s, const Arg& a) {
  switch (s.family) {
    case Family::Integer: {
      // The modifier's effect goes into raw, so the printed format can use ll throughout. An int
      // -1 under %u is cut to 32 bits and prints 4294967295.
      int bits = lengthBits(s.length, a.bits);
      std::uint64_t raw = cutBits(a, bits);
      std::string f = pieceFormat(s, "ll");
      if (s.conversion == 'd' || s.conversion == 'i') return appendPiece(out, room, f, asSigned(raw, bits));
      return appendPiece(out, room, f, static_cast<unsigned long long>(raw));
    }
    case Family::Char:
      return appendPiece(out, room, pieceFormat(s, ""), static_cast<int>(asSigned(cutBits(a, 32), 32)));
    case Family::Text:
      return appendPiece(out, room, pieceFormat(s, ""), a.text);
    case Family::Float:
      if (a.kind == Arg::Kind::LongDouble) return appendPiece(out, room, pieceFormat(s, "L"), a.longDouble);
      // An L conversion makes printf read a long double, so a double has to be widened first.
      if (s.length == Length::L) {
        return appendPiece(out, room, pieceFormat(s, "L"), static_cast<long double>(a.real));
      }
      return appendPiece(out, room, pieceFormat(s, ""), a.real);
  }
  return false;
}

// appendArgument relies on this check: it hands a.text to %s without testing the kind or for null.
bool fits(const Spec& s, const Arg& a) {
  switch (s.family) {
    case Family::Integer:
    case Family::Char: return isInteger(a);
    case Family::Text: return a.kind == Arg::Kind::Text && a.text != nullptr;
    case Family::Float: return isFloat(a);
  }
  return false;
}

const char* familyName(Family family) {
  switch (family) {
    case Family::Integer: return "an integer";
    case Family::Char: return "an integer";
    case Family::Text: return "a text";
    case Family::Float: return "a floating-point value";
  }
  return "?";
}

// Starts from a fresh Result, so text printed so far is dropped. The quoted part runs from the %
// to where parsing stopped, as in: conversion 2 "%q": unsupported conversion 'q'.
CheckedFormat::Result failure(size_t number, const char* start, const char* end, const std::string& why) {
  CheckedFormat::Result r;
  r.problem = "conversion " + std::to_string(number) + " \"" + std::string(start, end) + "\": " + why;
  return r;
}

}  // namespace

CheckedFormat::Result CheckedFormat::formatArgs(const char* format, const Arg* args, size_t count) {
  Result result;
  if (!format) {
    result.problem = "no format";
    return result;
  }
  // Up to one byte more than the limit is kept, so the final cut can see whether it splits a character.
  const size_t capacity = kMaxBytes + 1;
  std::string out;
  size_t next = 0;
  size_t number = 0;
  const char* p = format;
  while (*p) {
    if (*p != '%') {
      const char* end = std::strchr(p, '%');
      size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
      // out never grows past capacity, so the subtraction cannot wrap; once it is full, only p
      // moves on.
      out.append(p, std::min(length, capacity - out.size()));
      p += length;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      if (out.size() < capacity) out += '%';
      ++p;
      continue;
    }
    ++number;
    Spec s;
    while (*p && std::strchr("-+ #0", *p)) s.flags += *p++;
    if (*p == '*') {
      ++p;
      int value = 0;
      if (next >= count) return failure(number, start, p, "no argument for the width");
      if (!starValue(args[next++], value)) return failure(number, start, p, "the width is not an int");
      // A negative star width means left-justify: -8 becomes flag - and width 8. INT_MIN has no
      // positive int counterpart, so it is replaced instead of negated.
      if (value < 0) {
        s.flags += '-';
        value = value == INT_MIN ? INT_MAX : -value;
      }
      s.width = std::min(value, kMaxField);
    } else if (*p >= '0' && *p <= '9') {
      s.width = readDigits(p);
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        ++p;
        int value = 0;
        if (next >= count) return failure(number, start, p, "no argument for the precision");
        if (!starValue(args[next++], value)) return failure(number, start, p, "the precision is not an int");
        s.precision = value < 0 ? -1 : std::min(value, kMaxField);  // negative: as if none were given
      } else {
        s.precision = readDigits(p);
      }
    }
    s.length = readLength(p);
    // Without this test p would step over the terminator and the loop would read beyond the
    // format.
    if (!*p) return failure(number, start, p, "the format ends inside the conversion");
    s.conversion = *p++;
    std::string why = checkSpec(s);
    if (!why.empty()) return failure(number, start, p, why);
    if (next >= count) return failure(number, start, p, "no argument left");
    const Arg& arg = args[next++];
    if (!fits(s, arg)) return failure(number, start, p, std::string("needs ") + familyName(s.family));
    if (!appendArgument(out, capacity - out.size(), s, arg)) {
      return failure(number, start, p, "the C library could not print it");
    }
  }
  cutUtf8(out, kMaxBytes);
  result.ok = true;
  result.text = std::move(out);
  return result;
}

// The size test guarantees that text[maxBytes] exists. With limit 1023 and a character E2 82 AC
// starting at 1022, text[1023] is 82, the loop steps back once to E2, and 1022 bytes remain. A
// character starting exactly at the limit needs no step, as the plain cut drops it whole.
void CheckedFormat::cutUtf8(std::string& text, size_t maxBytes) {
  if (text.size() <= maxBytes) return;
  size_t cut = maxBytes;
  // A continuation byte (10xxxxxx) at the cut means a character straddles it; a character has at most three.
  for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++back) {
    --cut;
  }
  // Only a lead byte (11xxxxxx) starts the straddling character; anything else is not UTF-8: plain cut.
  if (cut != maxBytes && (static_cast<unsigned char>(text[cut]) & 0xC0) != 0xC0) cut = maxBytes;
  text.resize(cut);
}
