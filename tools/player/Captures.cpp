#include "tools/player/Captures.h"

#include <cstdio>
#include <filesystem>

#include "engine/render/ScreenCapture.h"

namespace player {

bool Captures::open(const std::string& folder) {
  std::error_code ec;
  folder_ = std::filesystem::absolute(folder, ec).lexically_normal().string();
  if (ec || (!std::filesystem::create_directories(folder_, ec) && ec)) {
    std::fprintf(stderr, "wumbleton-play: cannot create the capture folder '%s'\n", folder.c_str());
    folder_.clear();
    return false;
  }
  if (!folder_.empty() && folder_.back() == '/') folder_.pop_back();
  return true;
}

bool Captures::take(const std::string& what, const std::string& when) {
  char name[96];
  std::snprintf(name, sizeof name, "%02d-%s.png", ++count_, what.c_str());
  const std::string path = folder_ + "/" + name;
  if (!engine::utils::captureNow(path)) {
    std::fprintf(stderr, "wumbleton-play: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s capture: %s\n", when.c_str(), path.c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace player
