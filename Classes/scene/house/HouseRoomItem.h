#pragma once
// What the placed food and the placed goods share: one picture in the room, shown while its active slot
// has not run out.
#include <string>

#include "data/HouseActive.h"
#include "engine/math/Vec2.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseRoomItem {
 public:
  virtual ~HouseRoomItem();

  // The picture of this item (the id read as a decimal number into `_imagePattern`).
  void show(const std::string& id);
  void update();
  // Nothing: the picture goes with update() or changes with the next show().
  void hide() {}

  engine::Sprite* getSprite() const { return _sprite; }

 protected:
  HouseRoomItem(HouseParam* param, HouseActiveType slot, const char* imagePattern, const engine::Vec2& position,
                int zOrder);

  HouseParam* _param;

 private:
  // The slot's row, null when the room has none.
  const HouseActive* findSlot() const;

  HouseActiveType _slot;
  const char* _imagePattern;
  engine::Sprite* _sprite = nullptr;
};

}  // namespace house
