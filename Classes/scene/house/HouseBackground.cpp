#include "scene/house/HouseBackground.h"

#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "scene/house/HouseParam.h"

namespace house {

namespace {
struct RoomSprite {
  const char* path;
  float x;
  float y;
  int z;
};

constexpr RoomSprite kRoom[] = {
    {"image/house/bg/bg_back_outside_01.png", 722, 984, 0},
    {"image/house/bg/bg_main_01.png", 375, 667, 2},
    {"image/house/bg/bg_parts_door_ad_01.png", 99, 848, 3},
    {"image/house/bg/bg_parts_tv_ad_01.png", 379, 909, 3},
};

constexpr RoomSprite kFront[] = {
    {"image/house/bg/bg_front_01.png", 760, 358, HouseBackground::kFrontZOrder},
    {"image/house/bg/bg_front_02.png", -26, 317, HouseBackground::kFrontZOrder},
};

engine::Sprite* place(engine::Node* root, const RoomSprite& entry) {
  engine::Sprite* sprite = engine::Sprite::create(entry.path);
  sprite->setPosition(entry.x, entry.y);
  root->addChild(sprite, entry.z);
  return sprite;
}
}  // namespace

HouseBackground::HouseBackground(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  for (const RoomSprite& entry : kRoom) place(_param->rootNode, entry);
  for (const RoomSprite& entry : kFront) _frontObjects.push_back(place(_param->rootNode, entry));
}

void HouseBackground::update() {}

void HouseBackground::showTv() {}

void HouseBackground::hideTv() {}

bool HouseBackground::isShowingTv() const { return false; }

bool HouseBackground::isContainBackFrontObject(const engine::Vec2& point) const {
  for (const engine::Sprite* sprite : _frontObjects) {
    if (sprite->getBoundingBox().containsPoint(point)) return true;
  }
  return false;
}

}  // namespace house
