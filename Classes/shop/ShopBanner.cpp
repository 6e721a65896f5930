/*
 * Sorts banner addresses into web and app paths, and turns a downloaded body into a cached texture
 * that a sprite can show whole.
 */
#include "shop/ShopBanner.h"

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

bool ShopBanner::isWebAddress(const std::string& address) {
  return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}

bool ShopBanner::isAssetPath(const std::string& path) {
  // Two dots are refused anywhere, even inside a name such as "a..b.png".
  return !path.empty() && path.front() != '/' && path.find("..") == std::string::npos &&
         path.find("://") == std::string::npos;
}

engine::Texture2D* ShopBanner::decodeIntoCache(const HttpManager::Data& body, const std::string& key) {
  if (body.empty()) return nullptr;
  engine::Image* image = engine::Image::create();
  if (!image || !image->initWithImageData(reinterpret_cast<const unsigned char*>(body.data()), body.size())) {
    return nullptr;
  }
  return engine::TextureCache::getInstance()->addImage(image, key);
}

void ShopBanner::giveTexture(engine::Sprite* sprite, engine::Texture2D* texture) {
  sprite->setTexture(texture);
  // The rect follows the new texture's size, as the old one may not fit it. Texture must not be
  // null.
  sprite->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
}
