/*
 * Writes frames as numbered pictures and keeps an entry for each, from which the closing page is
 * made. open() comes first and fixes the absolute folder that the paths are built on; an empty
 * folder means captures are off. take() labels a picture with the scene last given to setScene(),
 * so that has to be current before the capture.
 */
#include "tools/player/Captures.h"

#include <cstdio>
#include <filesystem>

#include "engine/files/FileUtils.h"
#include "engine/render/ScreenCapture.h"

namespace player {

bool Captures::open(const std::string& folder) {
  std::error_code ec;
  folder_ = std::filesystem::absolute(folder, ec).lexically_normal().string();
  // create_directories() also returns false, without an error, for a folder that already exists,
  // so false counts as failure only together with ec.
  if (ec || (!std::filesystem::create_directories(folder_, ec) && ec)) {
    std::fprintf(stderr, "wumbleton-play: cannot create the capture folder '%s'\n", folder.c_str());
    // Emptied so that enabled() answers false after a failed open().
    folder_.clear();
    return false;
  }
  // "shots/" keeps its slash through lexically_normal(), and the paths built later add their own.
  if (!folder_.empty() && folder_.back() == '/') folder_.pop_back();
  return true;
}

// The scene's own name is tested before the fixed words. Anything unlisted is turned into words
// itself: "dialog-ShopDialog" reads "dialog ShopDialog".
std::string Captures::describe(const std::string& what, const std::string& scene) {
  if (!scene.empty() && what == scene) return "the " + scene + " scene as it settled";
  if (what == "loading") return "the loading screen after the tap";
  if (what == "every") return "the screen at a --capture-every tick";
  if (what == "end") return "the last frame of the run";
  std::string words = what;
  for (char& c : words) {
    if (c == '-' || c == '_') c = ' ';
  }
  return words;
}

bool Captures::take(const std::string& what, const std::string& when, const std::string& shows) {
  // Only letters, digits and "-_." in file names, so every name is a plain file of the folder.
  std::string safe = what;
  for (char& c : safe) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.';
    if (!plain) c = '-';
  }
  char name[96];
  // The number is used up even when the write below fails, so a failure leaves a gap and the next
  // capture still gets a new number.
  std::snprintf(name, sizeof name, "%02d-%s.png", ++count_, safe.c_str());
  const std::string path = folder_ + "/" + name;
  if (!engine::utils::captureNow(path)) {
    std::fprintf(stderr, "wumbleton-play: cannot write %s\n", path.c_str());
    return false;
  }
  CaptureEntry entry;
  entry.number = count_;
  entry.file = name;
  entry.when = when;
  entry.scene = scene_.empty() ? "none" : scene_;
  entry.shows = shows.empty() ? describe(what, scene_) : shows;
  std::printf("%s capture %02d: %s (scene %s): %s\n", when.c_str(), entry.number, entry.shows.c_str(),
              entry.scene.c_str(), path.c_str());
  std::fflush(stdout);
  taken_.push_back(entry);
  return true;
}

bool Captures::writePage(const std::vector<std::string>& closing, const std::string& when) {
  const std::string path = folder_ + "/index.html";
  if (!engine::FileUtils::getInstance().writeStringToFile(capturePageHtml(taken_, closing), path)) {
    std::fprintf(stderr, "wumbleton-play: cannot write the capture page %s\n", path.c_str());
    return false;
  }
  std::printf("%s capture page: %s\n", when.c_str(), path.c_str());
  std::fflush(stdout);
  return true;
}

}  // namespace player
