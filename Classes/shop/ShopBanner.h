#pragma once
// Campaign banners of the shop and the trade: an http(s) address is downloaded (the body must decode as a
// picture), anything else must be a relative path among the app's files.
#include <string>

#include "platform/HttpManager.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

class ShopBanner {
 public:
  static bool isWebAddress(const std::string& address);
  // Relative, and never climbing out of the app's files.
  static bool isAssetPath(const std::string& path);
  // A texture from a downloaded body, kept in the texture cache under the key; null when the body is no picture.
  static engine::Texture2D* decodeIntoCache(const HttpManager::Data& body, const std::string& key);
  // The sprite shows the whole texture.
  static void giveTexture(engine::Sprite* sprite, engine::Texture2D* texture);
};
