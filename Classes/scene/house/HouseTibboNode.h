#pragma once
// The second character: waits and strolls anywhere in the field, can be dragged and dropped, is followed
// by a parade of the player's favourite servants and now and then shows a medal offer.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/2d/Node.h"

class FlashNode;
class ServantHouseNode;
class TouchLayer;

namespace engine {
class Touch;
}

namespace house {

struct HouseParam;

class HouseTibboNode : public engine::Node {
 public:
  enum eSTATE : int { WAIT = 0, MOVE = 1, PR_COIN = 2, PR_MEDAL = 3 };
  enum eMOTION : int { MOTION_WAIT = 0, MOTION_WALK = 1, MOTION_PR = 2, MOTION_PR_MEDAL = 3, MOTION_LIFTUP = 4 };
  struct Data {
    std::vector<engine::Node*> collisions;  // never filled
  };
  struct Events {
    std::function<void()> onTap;
    std::function<void()> onTouchPrCoin;
    std::function<void()> onTouchPrMedal;
    std::function<void()> onEndPrRewardEffect;
    std::function<void()> onDrop;
  };
  using ParadePair = std::pair<ServantHouseNode*, ServantHouseNode*>;
  using SeedSource = std::function<uint32_t()>;

  // Where the parade's shuffle takes its seed; empty (the default): the random device. The player and
  // tests set it so that runs repeat.
  static void setParadeSeedSource(SeedSource source);

  static constexpr float kStep = 0.4f;
  static constexpr int kMoveDrawStart = 239;
  static constexpr int kDrawEvery = 30;
  static constexpr int kOfferLastStep = 3599;
  static constexpr int kMedalDrawAfter = 9000;
  static constexpr float kMaxLeg = 300;
  static constexpr float kMinLeg = 150;
  static constexpr int kMotionZ = 500;
  static constexpr float kParadeScale = 0.3f;
  static const engine::Vec2 kStart;
  static const engine::Vec2 kLiftUpOffset;

  static HouseTibboNode* create(HouseParam* param, const Data& data, const Events& events);

  void update();
  void changeToWait();
  void changeState(eSTATE next);
  engine::Vec2 getPooPosition() const;
  FlashNode* getMotionNode(eMOTION motion) const;

  eSTATE getState() const { return _state; }
  int getCount() const { return _count; }
  int getWaitMoveCount() const { return _waitMoveCount; }
  void setWaitMoveCount(int count) { _waitMoveCount = count; }
  const engine::Vec2& getTarget() const { return _target; }
  bool isDragging() const { return _isDragging; }
  bool isDropLocked() const { return _isDropLocked; }
  const std::vector<ParadePair>& getParade() const { return _parade; }
  // The places of the parade, relative to the character, for this many pairs and side (+1 or -1).
  static std::vector<engine::Vec2> getParadePlaces(size_t pairs, float side);

 protected:
  HouseTibboNode(HouseParam* param, const Events& events) : _param(param), _events(events) {}
  bool init() override;

 private:
  void makeParade();
  void updateParade();
  void showMotion(eMOTION motion);
  void onMove(engine::Touch* touch);
  void onEnded();
  void onClick();
  void drop();

  HouseParam* _param;
  Events _events;
  eSTATE _state = WAIT;
  int _count = 0;
  int _waitMoveCount = 0;
  engine::Vec2 _target;
  bool _isDragging = false;
  bool _isDropLocked = false;
  std::map<eMOTION, FlashNode*> _motions;
  TouchLayer* _touchLayer = nullptr;
  std::vector<ParadePair> _parade;
};

}  // namespace house
