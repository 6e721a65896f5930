#pragma once
// The first character: waits at its home spot and now and then walks a few legs through the room. A tap
// reaches the field.
#include <functional>
#include <map>

#include "engine/2d/Node.h"
#include "engine/math/Rect.h"

class FlashNode;
class TouchLayer;

namespace house {

struct HouseParam;

class HouseKemboNode : public engine::Node {
 public:
  enum eSTATE : int { WAIT = 0, GO_HOME = 1, WALK = 2 };
  enum eMOTION : int { MOTION_WAIT = 0, MOTION_WALK = 1 };
  struct Data {};
  struct Events {
    std::function<void()> onTap;
  };

  static constexpr float kStep = 0.9f;
  static constexpr int kWalkDrawStart = 7199;
  static constexpr int kDrawEvery = 30;
  static constexpr int kZWait = 8;
  static constexpr int kZWalk = 13;
  static constexpr float kTouchScale = 0.65f;
  static constexpr float kMaxLeg = 500;
  static constexpr float kMinLeg = 150;
  static const engine::Vec2 kHome;      // where it waits
  static const engine::Vec2 kWalkSpot;  // where its walks start and end
  static const engine::Rect kField;     // where both characters walk

  static HouseKemboNode* create(HouseParam* param, const Data& data, const Events& events);

  void update();
  // Sends it home.
  void changeToWaitPrepare();
  bool isContains(const engine::Vec2& point) const;
  bool isContainsWait(const engine::Vec2& point) const;
  FlashNode* getMotionNode(eMOTION motion);

  eSTATE getState() const { return _state; }
  int getCount() const { return _count; }
  int getLegCount() const { return _legCount; }
  const engine::Vec2& getTarget() const { return _target; }
  void changeState(eSTATE next);

  // The target pulled in to `maxDistance` or pushed out to `minDistance` from `from`, along its direction.
  static engine::Vec2 fitTarget(const engine::Vec2& from, const engine::Vec2& to, float minDistance,
                                float maxDistance);
  // A uniform point of the field inset by half of `size` on each side, fitted as above.
  static engine::Vec2 makeRandomTarget(const engine::Vec2& from, const engine::Size& size, float minDistance,
                                       float maxDistance);

 protected:
  HouseKemboNode(HouseParam* param, const Events& events) : _param(param), _events(events) {}
  bool init() override;

 private:
  void showMotion(eMOTION motion);
  void setTarget(const engine::Vec2& target);

  HouseParam* _param;
  Events _events;
  eSTATE _state = WAIT;
  int _count = 0;
  int _legCount = 0;
  engine::Vec2 _target;
  std::map<eMOTION, FlashNode*> _motions;
  TouchLayer* _touchLayer = nullptr;
};

}  // namespace house
