#pragma once
// The engine's own diagnostic log: one line per call, sent to a replaceable sink (stderr by default).
#include <functional>
#include <string>

namespace engine {

// Receives every engine log line (without a trailing newline).
using LogSink = std::function<void(const std::string& line)>;

// Replaces the sink; an empty sink restores the default (stderr). Returns the previous sink.
LogSink setLogSink(LogSink sink);

// printf-style engine log line.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
