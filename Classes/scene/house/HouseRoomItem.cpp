/*
 * Keeps one scaled picture under the root node, hidden until show() gives it a texture. The
 * constructor shows it at once when the slot's row still has time left. From then on update()
 * looks the row up again on each call, so a removed or replaced row counts immediately.
 */
#include "scene/house/HouseRoomItem.h"

#include "engine/2d/Sprite.h"
#include "scene/house/HouseParam.h"
#include "util/CheckedFormat.h"
#include "util/DateUtil.h"
#include "util/StringUtil.h"

namespace house {

namespace {
constexpr float kScale = 0.7f;
}  // namespace

HouseRoomItem::HouseRoomItem(HouseParam* param, HouseActiveType slot, const char* imagePattern,
                             const engine::Vec2& position, int zOrder)
    : _param(param), _slot(slot), _imagePattern(imagePattern) {
  _sprite = engine::Sprite::create();
  _sprite->setPosition(position);
  _sprite->setScale(kScale);
  _sprite->setVisible(false);
  _param->rootNode->addChild(_sprite, zOrder);
  const HouseActive* active = findSlot();
  if (active && DateUtil::isFutureFromNow(active->finish_time, true)) show(active->id);
}

HouseRoomItem::~HouseRoomItem() = default;

const HouseActive* HouseRoomItem::findSlot() const {
  auto it = _param->activeMap.find(_slot);
  return it == _param->activeMap.end() ? nullptr : &it->second;
}

void HouseRoomItem::show(const std::string& id) {
  _sprite->setTexture(CheckedFormat::format(_imagePattern, StringUtil::toInt(id)).text);
  _sprite->setVisible(true);
}

// Only ever hides: once the picture is gone, a renewed row needs show() to bring it back.
void HouseRoomItem::update() {
  if (!_sprite->isVisible()) return;
  const HouseActive* active = findSlot();
  if (!active || DateUtil::getDiffSec(active->finish_time) < 0) _sprite->setVisible(false);
}

}  // namespace house
