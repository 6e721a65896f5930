#pragma once
// A picture tiled over an area, as one batch.
#include <string>

#include "engine/2d/SpriteBatchNode.h"
#include "engine/math/Size.h"

namespace album {

class BackGroundSprite : public engine::SpriteBatchNode {
 public:
  static constexpr size_t kCapacity = 29;

  static BackGroundSprite* create(const std::string& file, const engine::Size& area);
  bool init(const std::string& file, const engine::Size& area);

  const std::string& getFile() const { return _file; }
  const engine::Size& getArea() const { return _area; }
  const engine::Size& getTileSize() const { return _tileSize; }

 private:
  // Rows from y = -h/2 up to the first beyond the area's height, tiles from x = -w/2 to the first beyond
  // its width.
  void setTile();

  std::string _file;
  engine::Size _area;
  engine::Size _tileSize;
};

}  // namespace album
