/*
 * Formats printf-style messages and hands them to the attached sink. The level methods gather
 * their variable arguments and pass them to vPrint, which fetches the sink, formats the text and
 * writes the line. The sink pointer and the filter mask share one mutex, which is held only to
 * read or change them, not while a line is formatted or written.
 */
#include "util/Log.h"

#include <cstdio>
#include <vector>

#include "engine/base/Log.h"

namespace {

std::string formatText(const char* format, va_list args) {
  va_list copy;
  // Measuring uses up a va_list, so it works on a copy and leaves args for the second pass.
  va_copy(copy, args);
  int needed = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // Covers an empty message (0) and a formatting error (negative); the line is still written, with
  // empty text.
  if (needed <= 0) return std::string();
  // One extra byte for the terminator: "type 7" measures 6 and needs 7.
  std::vector<char> buffer(static_cast<size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  return std::string(buffer.data(), static_cast<size_t>(needed));
}

const char* levelName(Log::Level level) {
  switch (level) {
    case Log::Level::Print: return "print";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
    case Log::Level::Filter: return "filter";
  }
  return "?";
}

}  // namespace

void Log::EngineSink::write(const Line& line) {
  // The finished text goes in as an argument, so a percent sign in it is not interpreted again.
  engine::log("%s %s:%d %s", levelName(line.level), line.file.c_str(), line.line, line.text.c_str());
}

Log::Log() {
#ifdef WUMBLETON_DEV_LOG
  _sink = std::make_shared<EngineSink>();
#endif
}

std::shared_ptr<Log::Sink> Log::setSink(std::shared_ptr<Sink> sink) {
  std::lock_guard<std::mutex> lock(_mutex);
  // After the swap the parameter holds the previous sink, which is what the caller gets back.
  _sink.swap(sink);
  return sink;
}

std::shared_ptr<Log::Sink> Log::getSink() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _sink;
}

void Log::print(const char* file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vPrint(Level::Print, 0, file, line, format, args);
  va_end(args);
}

void Log::warning(const char* file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vPrint(Level::Warning, 0, file, line, format, args);
  va_end(args);
}

void Log::error(const char* file, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  vPrint(Level::Error, 0, file, line, format, args);
  va_end(args);
}

void Log::filter(std::uint64_t mask, const char* file, int line, const char* format, ...) {
  // A mask of 0 shares no bit with any filter, so such a line is dropped even when all bits are
  // set.
  if ((mask & getFilter()) == 0) return;
  va_list args;
  va_start(args, format);
  vPrint(Level::Filter, mask, file, line, format, args);
  va_end(args);
}

// Does not test the mask; filter does that before calling.
void Log::vPrint(Level level, std::uint64_t mask, const char* file, int line, const char* format,
                 va_list args) {
  // This copy keeps the sink alive through the write even if another thread detaches it meanwhile.
  std::shared_ptr<Sink> sink = getSink();
  if (!sink || !format) return;
  sink->write(Line{level, mask, file ? file : "", line, formatText(format, args)});
}

void Log::setFilter(std::uint64_t mask) {
  std::lock_guard<std::mutex> lock(_mutex);
  _filter = mask;
}

void Log::addFilter(std::uint64_t mask) {
  std::lock_guard<std::mutex> lock(_mutex);
  _filter |= mask;
}

void Log::removeFilter(std::uint64_t mask) {
  std::lock_guard<std::mutex> lock(_mutex);
  _filter &= ~mask;
}

void Log::clearFilter() {
  std::lock_guard<std::mutex> lock(_mutex);
  _filter = 0;
}

std::uint64_t Log::getFilter() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _filter;
}
