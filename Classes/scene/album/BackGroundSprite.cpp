/*
 * Covers an area by repeating one picture as children of a batch node made from the same file.
 */
#include "scene/album/BackGroundSprite.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Macros.h"

namespace album {

BackGroundSprite* BackGroundSprite::create(const std::string& file, const engine::Size& area) {
  return engine::createWithInit<BackGroundSprite>(file, area);
}

bool BackGroundSprite::init(const std::string& file, const engine::Size& area) {
  if (!initWithFile(file, kCapacity)) return false;
  _file = file;
  _area = area;
  setTile();
  return true;
}

void BackGroundSprite::setTile() {
  engine::Sprite* probe = engine::Sprite::create(_file);
  if (!probe) return;
  _tileSize = probe->getContentSize();
  const float w = _tileSize.width;
  const float h = _tileSize.height;
  // With a zero step x and y would never pass the area and the loops would not end.
  if (w <= 0 || h <= 0) return;
  for (float y = -h / 2;; y += h) {
    for (float x = -w / 2;; x += w) {
      engine::Sprite* tile = engine::Sprite::create(_file);
      tile->setPosition(x, y);
      addChild(tile);
      // Tested after placing: width 750 with 200-wide tiles gives x = -100, 100, 300, 500, 700 and
      // 900.
      if (x > _area.width) break;
    }
    if (y > _area.height) break;
  }
}

}  // namespace album
