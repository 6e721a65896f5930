/*
 * Prints the lines of the game and of the player as one stamped stream and keeps their text for
 * searching. write() puts the level and short file name in front, while print() takes the text as
 * it is. Printing and storing happen under one lock, so both orders agree. The mutex is not
 * recursive, so a method that holds it must not call another that locks.
 */
#include "tools/player/GameLogPrinter.h"

#include <cstdio>

namespace player {
namespace {

// "Classes/scene/title/SceneTitle" -> "SceneTitle".
std::string shortName(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cuts at the first dot, so "A.b.cpp" gives "A".
  const size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string levelText(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "warning ";
    case Log::Level::Error: return "error ";
    default: return "";
  }
}

}  // namespace

std::string stamp(long frame) {
  char text[32];
  // Counts 60 frames to the second: frame 147 is 147 / 60 = 2.45 s. The width of 7 keeps stamps
  // aligned up to 9999.99 s.
  std::snprintf(text, sizeof text, "[%7.2f s]", static_cast<double>(frame) / 60.0);
  return text;
}

void GameLogPrinter::write(const Log::Line& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::string text = levelText(line.level) + shortName(line.file) + ": " + line.text;
  std::printf("%s %s\n", stamp(frame_).c_str(), text.c_str());
  lines_.push_back(text);
  if (line.level == Log::Level::Error) errors_.push_back(text);
  std::fflush(stdout);
}

void GameLogPrinter::print(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::printf("%s %s\n", stamp(frame_).c_str(), text.c_str());
  std::fflush(stdout);
  lines_.push_back(text);
}

size_t GameLogPrinter::lineCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_.size();
}

// A start at or past the end finds nothing, so a lineCount() taken before an action limits the
// search to lines that came after it.
long GameLogPrinter::find(size_t from, const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (size_t i = from; i < lines_.size(); ++i) {
    if (lines_[i].find(text) != std::string::npos) return static_cast<long>(i);
  }
  return -1;
}

std::vector<std::string> GameLogPrinter::errorLines() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The copy is made under the lock, so the caller can read it while other threads add lines.
  return errors_;
}

}  // namespace player
