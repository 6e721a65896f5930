#pragma once
// What the run asked for and did not find: pictures (see TextureCache) and animation files (see
// AnimationLibrary). The player prints it and fails when it is not empty; screen tests expect it empty.
#include <string>
#include <vector>

namespace engine {

struct AssetReport {
  std::vector<std::string> pictures;
  std::vector<std::string> animations;

  static AssetReport collect();
  bool empty() const { return pictures.empty() && animations.empty(); }
  // One line per missing file, under a heading per kind; "" when nothing is missing.
  std::string format() const;
};

}  // namespace engine
