/*
 * Caches one description per animation path for the whole process. A lookup first tries the map;
 * otherwise it reads and parses the JSON file next to the animation, and the result is stored even
 * when it is only the fallback, so a failed file is not tried again until a reset.
 */
#include "engine/animation/AnimationLibrary.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

AnimationLibrary& AnimationLibrary::getInstance() {
  static AnimationLibrary* library = new AnimationLibrary();
  return *library;
}

// The reference points into the map, whose entries stay in place when others are added, so it
// holds until reset() clears them. Because the fallback is cached too, a path cleared from the
// missing list is not recorded again before a reset.
const AnimationDescription& AnimationLibrary::describe(const std::string& path) {
  auto it = descriptions_.find(path);
  if (it != descriptions_.end()) return it->second;
  AnimationDescription description = AnimationDescription::fallback();
  std::string text;
  const std::string file = path + kSuffix;
  if (!FileUtils::getInstance().readFile(file, text)) {
    log("Animation: no description '%s'; playing the default (100 x 100, 60 frames, FINISH at the end)",
        file.c_str());
    missing_.push_back(path);
  } else {
    std::string error;
    if (!AnimationDescription::parse(text, &description, &error)) {
      log("Animation: description '%s' is not valid (%s); playing the default", file.c_str(), error.c_str());
      description = AnimationDescription::fallback();
      missing_.push_back(path);
    }
  }
  return descriptions_.emplace(path, description).first->second;
}

bool AnimationLibrary::isMissing(const std::string& path) const {
  return std::find(missing_.begin(), missing_.end(), path) != missing_.end();
}

void AnimationLibrary::reset() {
  descriptions_.clear();
  missing_.clear();
}

}  // namespace engine
