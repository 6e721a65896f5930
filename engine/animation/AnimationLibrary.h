#pragma once
// The descriptions of animation files, read once per path. A file without a description (or with one
// that does not parse) is played with the fallback description and recorded as missing, like a missing
// picture, so that the player reports it. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationDescription.h"

namespace engine {

class AnimationLibrary {
 public:
  static constexpr const char* kSuffix = ".json";

  static AnimationLibrary& getInstance();

  // The description of the file at `path` (the animation file's own path, such as "flash/a/a.lwf").
  const AnimationDescription& describe(const std::string& path);
  bool isMissing(const std::string& path) const;

  // Every path without a usable description, once each, in the order first asked.
  const std::vector<std::string>& getMissingFiles() const { return missing_; }
  void clearMissingFiles() { missing_.clear(); }

  // Engine reset: descriptions read again, nothing recorded.
  void reset();

 private:
  AnimationLibrary() = default;

  std::map<std::string, AnimationDescription> descriptions_;
  std::vector<std::string> missing_;
};

}  // namespace engine
