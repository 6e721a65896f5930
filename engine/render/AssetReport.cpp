/*
 * Collects the missing paths noted by the texture cache and the animation library, and turns them
 * into text for a reader.
 */
#include "engine/render/AssetReport.h"

#include "engine/2d/TextureCache.h"
#include "engine/animation/AnimationLibrary.h"

namespace engine {

AssetReport AssetReport::collect() {
  AssetReport report;
  report.pictures = TextureCache::getInstance()->getMissingPaths();
  report.animations = AnimationLibrary::getInstance().getMissingFiles();
  return report;
}

// Each non-empty list gets a heading with its count and one indented path per line. With nothing
// missing the result is an empty string.
std::string AssetReport::format() const {
  std::string out;
  if (!pictures.empty()) {
    out += "missing pictures (" + std::to_string(pictures.size()) + "; add them or list their sizes in Resources/sizes.json):\n";
    for (const auto& path : pictures) out += "  " + path + "\n";
  }
  if (!animations.empty()) {
    out += "missing animation files (" + std::to_string(animations.size()) +
           "; add a description Resources/<path>.json):\n";
    for (const auto& path : animations) out += "  " + path + "\n";
  }
  return out;
}

}  // namespace engine
