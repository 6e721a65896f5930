#pragma once
// Reading a number from text that must hold that number and nothing else (an optional leading '+').
#include <charconv>
#include <string>

namespace engine {

template <typename T>
bool parseNumberText(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  if (first == last) return false;
  auto result = std::from_chars(first, last, out);
  return result.ec == std::errc() && result.ptr == last;
}

}  // namespace engine
