/*
 * Tries the path first and falls back to a sprite created without a picture, so callers can add
 * and place the result either way.
 */
#include "ui/SpriteUtil.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"

engine::Sprite* SpriteUtil::createOrEmpty(const std::string& path) {
  if (engine::Sprite* sprite = engine::Sprite::create(path)) return sprite;
  return engine::Sprite::create();
}

engine::Scale9Sprite* SpriteUtil::createScale9OrEmpty(const std::string& path) {
  if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path)) return sprite;
  return engine::Scale9Sprite::create();
}
