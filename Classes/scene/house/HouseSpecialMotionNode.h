#pragma once
// Plays the characters' special motions: a catalogue of one animation per motion, a queue of requests that
// start as soon as the characters they need are free, the affection points of motions that start on their
// own, play counts, and the unlock of each character's first tap motion.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/HouseDefine.h"
#include "engine/2d/Node.h"
#include "engine/math/Vec2.h"

class FlashNode;
class TouchLayer;

namespace house {

struct HouseParam;

class HouseSpecialMotionNode : public engine::Node {
 public:
  using eTYPE = HouseDefine::eHOUSE_MOTION_TYPE;

  struct SpecialEffectInfo {
    int seq = 0;
    eTYPE type = HouseDefine::MOTION_FOOD;
    std::string id;  // food id, goods id or house motion id
    engine::Vec2 position;
    int friendly = 0;  // granted by the play; 0 unless it started on its own
    bool isEvent = false;
    std::string pointText;  // handed back when a food or goods motion ends
  };

  struct Events {
    std::function<void(const std::string& id, const std::string& pointText)> onEndFoodMotion;
    std::function<void(const std::string& id, const std::string& pointText)> onEndGoodsMotion;
    std::function<void()> onGetAlbum;
    std::function<void(std::int64_t points)> onEndAutoSpecialMotion;
    std::function<void()> onTapTvMotion;
    std::function<bool()> isShowingTv;
  };

  using MotionMap = std::map<int, std::map<std::string, FlashNode*>>;

  static constexpr float kTvTouchScale = 0.7f;
  static constexpr float kType6TallHeight = 400;
  static constexpr float kType6Raise = 65;

  static HouseSpecialMotionNode* create(HouseParam* param, const Events& events);
  bool init() override;

  void makeMotion(eTYPE type, const std::string& id, int friendly);
  void checkNewMotion();

  void startKemboSpecialEffect(const engine::Vec2& position, bool isAuto);
  void startTibboSpecialEffect(const engine::Vec2& position, bool isAuto);
  void startKemboTibboSpecialEffect(const engine::Vec2& position, bool isAuto);
  void startKemboSpecialEffectOnTap(const engine::Vec2& position);
  void startTibboSpecialEffectOnTap(const engine::Vec2& position);
  void startKemboTibboSpecialEffectOnListup(const engine::Vec2& position);
  void startFoodEffect(const std::string& foodId, const std::string& pointText);
  void startGoodsEffect(const std::string& goodsId, const std::string& pointText);
  void startTvEffect();
  void stopTvEffect();

  bool isExistsFoodGoodsMotion() const;
  void setVisibleOffAllMotion();
  bool canExecSpecialMotion() const;
  std::vector<std::string> getEventTargetMotionVlist(eTYPE type) const;

  void playStartMotionQueue(eTYPE type, const std::string& id, const engine::Vec2& position, bool isAuto,
                            bool isEvent, const std::string& pointText);
  // A random motion of the type.
  void playStartMotionQueue(eTYPE type, const engine::Vec2& position, bool isAuto, bool isEvent,
                            const std::string& pointText);
  void playStartMotionQueue();
  void playMotion(const SpecialEffectInfo& info);
  void endMotion(eTYPE type, const std::string& id, bool isEvent);
  void execFriendlyGain(const SpecialEffectInfo& info);
  FlashNode* getMotionNode(eTYPE type, const std::string& id, bool isEvent);

  // "flash/motion/special_%02d/special_%02d.lwf" of a house motion id.
  static std::string makeFlashPath(const std::string& houseMotionId);
  // The house motion a catalogue key stands for (a food's or goods' motion for types 0 and 1).
  static std::string getHouseMotionId(eTYPE type, const std::string& id);

  const MotionMap& getMotionMap() const { return _motionMap; }
  const MotionMap& getEventMotionMap() const { return _eventMotionMap; }
  const std::list<SpecialEffectInfo>& getQueue() const { return _queue; }
  const std::map<int, SpecialEffectInfo>& getPlayingMap() const { return _playingMap; }
  int getKemboFriendlyTotal() const { return _kemboFriendlyTotal; }
  int getTibboFriendlyTotal() const { return _tibboFriendlyTotal; }
  int getJointFriendlyTotal() const { return _jointFriendlyTotal; }

 protected:
  HouseSpecialMotionNode(HouseParam* param, const Events& events) : _param(param), _events(events) {}

 private:
  void startCharacterEffect(eTYPE defaultType, eTYPE ownType, const engine::Vec2& position, bool isAuto);
  bool canPlay(const SpecialEffectInfo& info) const;
  bool isFoodGoodsQueued() const;
  int& groupTotal(eTYPE type);
  void setBusy(eTYPE type, bool busy);
  void removeEffects();

  HouseParam* _param;
  Events _events;
  MotionMap _motionMap;
  MotionMap _eventMotionMap;
  int _kemboFriendlyTotal = 0;
  int _tibboFriendlyTotal = 0;
  int _jointFriendlyTotal = 0;
  int _seq = 0;
  std::list<SpecialEffectInfo> _queue;
  std::map<int, SpecialEffectInfo> _playingMap;
  std::vector<FlashNode*> _removeList;
  TouchLayer* _tvTouchLayer = nullptr;
  std::set<int> _missingDefaultLogged;
};

}  // namespace house
