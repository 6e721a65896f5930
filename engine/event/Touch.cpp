#include "engine/event/Touch.h"

namespace engine {

Touch::Touch(int id, const Vec2& location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

Touch* Touch::create(int id, const Vec2& location) {
  auto* touch = new Touch(id, location);
  touch->autorelease();
  return touch;
}

void Touch::moveTo(const Vec2& location) {
  // Has to come first: moving from (10, 10) to (13, 14) then gives a delta of (3, 4).
  previousLocation_ = location_;
  location_ = location;
}

}  // namespace engine
