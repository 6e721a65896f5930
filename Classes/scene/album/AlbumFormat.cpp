/*
 * Formats printf-style into a 256-byte buffer; longer results are cut to 255 characters, and a
 * formatting error gives an empty string.
 */
#include "scene/album/AlbumFormat.h"

#include <cstdarg>
#include <cstdio>

namespace album {

std::string format(const char* fmt, ...) {
  char buffer[256];
  va_list args;
  va_start(args, fmt);
  const int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  if (n < 0) return std::string();
  return std::string(buffer, static_cast<size_t>(n) < sizeof buffer ? static_cast<size_t>(n) : sizeof buffer - 1);
}

}  // namespace album
