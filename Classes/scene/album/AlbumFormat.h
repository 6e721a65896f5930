#pragma once
// printf into a string, for the album's file names and message ids.
#include <string>

namespace album {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace album
