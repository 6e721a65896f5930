#pragma once
// The visiting servants. Every owned motion of every owned servant is one node: placed at one of the
// fourteen places of the room, or waiting in the pool. Every interval of steps one more is drawn by weight
// and shows up at a free place of its kind (walkers at the wandering places, standers at the fixed ones);
// a tap grants its reward and maybe a drop, counts the tap for the motion, may unlock the next motion, and
// sends the servant back into the pool. What happened while the game was closed is caught up from the
// saved room.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/ServantDefine.h"
#include "engine/math/Vec2.h"
#include "util/ItemDefine.h"

class FlashNode;
class ItemRewardDialog;
class ServantBase;
class ServantHouseNode;
struct ServantHouse;

namespace house {

struct HouseParam;

class HouseServant {
 public:
  struct Data {};
  struct Events {
    std::function<void(int points)> onTouchServantFriendly;
    std::function<void()> onTouchServantCoin;
    std::function<void(const ItemDefine::ItemInfo& item)> onTouchServantItem;
    std::function<void(const ItemDefine::ItemInfo& item)> onGetDropItem;
    std::function<void()> onAppearServant;
    std::function<void()> onGetAlbum;
  };

  static constexpr int kLocationCount = 14;
  static constexpr const char* kRushFlashPath = "flash/house/eff_charaboost/eff_charaboost.lwf";
  static constexpr const char* kTapFlashPath = "flash/servant/common/eff_tap/eff_tap.lwf";
  static constexpr int kRushZOrder = 27;
  static constexpr int kTapEffectZOrder = 20;
  static constexpr int kRewardEffectZOrder = 25;
  static constexpr int kDialogZOrder = 28;
  static constexpr int kRushSteps = 900;      // 15 s
  static constexpr int kRushInterval = 30;    // one more servant every half second of a rush
  static constexpr int kRushFewPlaced = 4;    // below this a rush step makes five at once
  static constexpr int kRushBurst = 5;
  static constexpr float kTutorialDelay = 11;  // seconds before the first servant fades in
  static constexpr float kWanderX = 0;
  static constexpr float kWanderY = 245;
  static constexpr float kWanderWidth = 750;
  static constexpr float kWanderHeight = 545;

  HouseServant(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseServant();

  void update();
  // Catch-up of the appearances since the snapshot (at construction and on the return to the foreground).
  void makeAutoServant();
  // Draws one servant from the pool and shows it; false when nothing could be placed.
  bool makeServant(bool withSound);
  bool canMakeServant(int interval) const;
  void showServant(ServantHouseNode* node, int place, float delay);
  void startServantRush();
  void changeAppearFrame(int frames);
  void resetAppearFrame();
  void changeAppearOdds(ServantDefine::eSERVANT_TYPE type, int odds);
  void changeAppearOdds(const std::string& servantId, int odds);
  void resetAppearOdds(ServantDefine::eSERVANT_TYPE type);
  void resetAppearOdds(const std::string& servantId);
  void resetAppearOddsAll();
  // A pool node for every owned motion that has none yet.
  void updateServant();
  void showModeServant();
  void hideModeServant();
  bool isServantAppearMax() const;
  // Servant "1" in motion 1 at place 1, fading in late; opens the servants for good.
  void makeTutorialServant();
  void onTouchServant(ServantBase* node);

  // The servants in the room for the snapshot, in place order, and the steps counted towards the next one.
  std::vector<HouseSnapshotServant> getHouseSnapshotServantVlist() const;
  int getFrameCount() const { return _frameCount; }

  // The golden bonus of a servant's tap, in percent.
  int getGoldenServantUpPercent(const std::string& servantId) const;
  // The chance drop of a tap: type NONE with quantity -1 when nothing drops.
  ItemDefine::ItemInfo makeDropItemReward(const ServantBase* node) const;

  // For the house's tests and reports.
  bool isEnabled() const { return _enabled; }
  bool isModeHidden() const { return _modeHidden; }
  bool isRush() const { return _isRush; }
  int getRushStepCount() const { return _rushStepCount; }
  int getAppearFrame() const { return _appearFrame; }
  int getDefaultAppearFrame() const { return _defaultAppearFrame; }
  void setFrameCount(int count) { _frameCount = count; }
  const std::map<int, ServantHouseNode*>& getPlacedMap() const { return _placed; }
  const std::list<ServantHouseNode*>& getPool() const { return _pool; }
  const std::map<ServantDefine::eSERVANT_TYPE, int>& getTypeOdds() const { return _typeOdds; }
  const std::map<std::string, int>& getIdOdds() const { return _idOdds; }
  size_t getQueuedDialogCount() const { return _dialogQueue.size(); }
  FlashNode* getRushFlash() const { return _rushFlash; }
  // The weight of a pool node in a draw.
  int getWeight(const ServantHouseNode* node) const;

  HouseServant(const HouseServant&) = delete;
  HouseServant& operator=(const HouseServant&) = delete;

 private:
  struct QueuedDialog {
    ItemRewardDialog* dialog;
    bool isNew;
  };

  // A node for the motion, hidden, touch set, under the root; null (logged once) when the master lacks it.
  ServantHouseNode* makeNode(const std::string& servantId, int motionNo);
  static std::string nodeKey(const std::string& servantId, int motionNo);
  const ServantHouse* findMaster(const std::string& servantId) const;
  bool isPositive(const ServantHouseNode* node) const;
  int eventUpOdds(const std::string& servantId) const;
  std::vector<int> freePlaces(bool wandering) const;
  void takeFromPool(const ServantHouseNode* node);
  // One catch-up run of `steps` at `interval`; `goodsSteps` counts down the goods still placed.
  void runAutoServant(std::int64_t steps, std::int64_t interval, std::int64_t& counter, std::int64_t& goodsSteps);
  void walk(ServantHouseNode* node, float speed);
  bool grantTap(const ServantHouseNode* node, const ItemDefine::ItemInfo& reward, const ItemDefine::ItemInfo& drop,
                const ItemDefine::ItemInfo* next, int tapCount);
  bool isMotionNew(const std::string& servantId, int motionNo) const;
  void makePushNewServantMotion(const ItemDefine::ItemInfo& item, bool isNew);
  void showQueuedDialog();
  void onCloseQueuedDialog(ItemRewardDialog* dialog);
  void makeAttackEffect(const engine::Vec2& position, const ItemDefine::ItemInfo& reward,
                        const ItemDefine::ItemInfo& drop, bool startDialogs);
  void makeDropRewardEffect(const ItemDefine::ItemInfo& drop, const engine::Vec2& position);
  void addEffect(FlashNode* flash, const engine::Vec2& position, int zOrder, const std::function<void()>& onFinish);

  HouseParam* _param;
  Events _events;
  bool _enabled = false;
  bool _modeHidden = false;
  std::map<int, ServantHouseNode*> _placed;
  std::list<ServantHouseNode*> _pool;
  std::map<std::string, ServantHouseNode*> _nodes;  // "%s_%d" -> every node made, placed or not
  std::set<std::string> _rejected;                  // motions the master lacks, logged once
  int _defaultAppearFrame = 0;
  int _appearFrame = 0;
  int _frameCount = 0;
  std::map<ServantDefine::eSERVANT_TYPE, int> _typeOdds;
  std::map<std::string, int> _idOdds;
  std::deque<QueuedDialog> _dialogQueue;
  FlashNode* _rushFlash = nullptr;
  bool _isRush = false;
  int _rushStepCount = 0;
  int _rushSpawnCount = 0;
  // Effects and dialogs may end after the component: they check this first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace house
