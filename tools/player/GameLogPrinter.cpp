#include "tools/player/GameLogPrinter.h"

#include <cstdio>

namespace player {
namespace {

// "Classes/scene/title/SceneTitle" -> "SceneTitle".
std::string shortName(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

const char* levelText(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "warning ";
    case Log::Level::Error: return "error ";
    default: return "";
  }
}

}  // namespace

std::string stamp(long frame) {
  char text[32];
  std::snprintf(text, sizeof text, "[%7.2f s]", static_cast<double>(frame) / 60.0);
  return text;
}

void GameLogPrinter::write(const Log::Line& line) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::printf("%s %s%s: %s\n", stamp(frame_).c_str(), levelText(line.level), shortName(line.file).c_str(),
              line.text.c_str());
  std::fflush(stdout);
}

void GameLogPrinter::print(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::printf("%s %s\n", stamp(frame_).c_str(), text.c_str());
  std::fflush(stdout);
}

}  // namespace player
