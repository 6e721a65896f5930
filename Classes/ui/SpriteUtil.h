#pragma once
// Pictures that may be missing from the package.
#include <string>

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class SpriteUtil {
 public:
  // The picture, or an empty sprite when it is missing (the texture cache records the path), so a missing
  // picture shows nothing instead of breaking the screen that holds it.
  static engine::Sprite* createOrEmpty(const std::string& path);
  static engine::Scale9Sprite* createScale9OrEmpty(const std::string& path);
};
