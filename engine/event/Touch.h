#pragma once
// One finger on the screen: the same object for every listener and phase of that finger, in design units.
#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previousLocation_; }
  Vec2 getStartLocation() const { return startLocation_; }
  // Movement since the previous location.
  Vec2 getDelta() const { return location_ - previousLocation_; }

  // A new location for the same finger; the current one becomes the previous one.
  void moveTo(const Vec2& location);

 private:
  friend class TouchInput;  // creates touches without the pool: it owns them until they end
  Touch(int id, const Vec2& location);

  int id_ = 0;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace engine
